// The component protocol: the file image of a typed value, the model lists and serial
// numbers, the selection and copy lists, the drawing operations, the distinct-value
// lists and the one reset of the model state.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include "ModellProba.h"
#include "model/Ellenorzes.h"
#include "model/InformacioKezelo.h"
#include "model/RajzMuveletek.h"
#include "model/TulajdonsagListak.h"

namespace {

// ---- TInformacio file image ----

std::uint64_t Le64(const TInformacioFajlKep& k, std::size_t h) {
  // Shifts the bytes in from the highest address down, so k[h] ends as the lowest eight bits:
  // bytes 02 01 followed by six zeros give 0x0102. It reads k[h] to k[h + 7], so h must leave
  // eight bytes before the end of the image.
  std::uint64_t x = 0;
  for (int b = 7; b >= 0; --b) x = (x << 8) | k[h + b];
  return x;
}

TEST(InformacioFajlKep, VectorSitsAtByte16AsThreeLittleEndianReals) {
  TInformacio i = InformacioVektor({1.5, -2.0, 1e300});
  i.Szoveg = "a text is never written";
  i.EgeszSzam = 77;  // not the type's field: not written
  const TInformacioFajlKep k = InformacioFajlKepbe(i);
  EXPECT_EQ(k[8], 1);
  // Bit patterns are compared rather than values, since the layout has to match to the last bit.
  EXPECT_EQ(Le64(k, 16), std::bit_cast<std::uint64_t>(1.5));
  EXPECT_EQ(Le64(k, 24), std::bit_cast<std::uint64_t>(-2.0));
  EXPECT_EQ(Le64(k, 32), std::bit_cast<std::uint64_t>(1e300));
  for (std::size_t b = 0; b < 16; ++b) {
    // Byte 8 holds the type. The other bytes below 16 must stay zero, which also proves that the
    // 77 did not reach the integer's place at 12 to 15.
    if (b == 8) continue;
    EXPECT_EQ(k[b], 0) << "byte " << b;
  }
}

TEST(InformacioFajlKep, IntegerRealAndSwitchOffsets) {
  const TInformacioFajlKep e = InformacioFajlKepbe(InformacioEgesz(-2));
  EXPECT_EQ(e[8], 3);
  // -2 is 0xFFFFFFFE in two's complement, so with the low byte first the image holds FE FF FF FF
  // at bytes 12 to 15.
  EXPECT_EQ(e[12], 0xFE);
  EXPECT_EQ(e[13], 0xFF);
  EXPECT_EQ(e[14], 0xFF);
  EXPECT_EQ(e[15], 0xFF);
  EXPECT_EQ(Le64(e, 16), 0u);

  const TInformacioFajlKep v = InformacioFajlKepbe(InformacioValos(0.1));
  EXPECT_EQ(v[8], 2);
  EXPECT_EQ(Le64(v, 16), std::bit_cast<std::uint64_t>(0.1));
  EXPECT_EQ(Le64(v, 24), 0u);

  const TInformacioFajlKep b = InformacioFajlKepbe(InformacioBool(true));
  EXPECT_EQ(b[8], 5);
  EXPECT_EQ(b[9], 1);

  const TInformacioFajlKep s = InformacioFajlKepbe(InformacioSzoveg("Csomópont"));
  // A text leaves nothing but its type in the image; the loop below finds every other byte zero.
  EXPECT_EQ(s[8], 4);
  for (std::size_t h = 0; h < InformacioFajlKepMeret; ++h) {
    if (h == 8) continue;
    EXPECT_EQ(s[h], 0) << "byte " << h;
  }
}

// Nev becomes the end of the test's name, so it must be unique among the cases and use only
// letters, digits and underscores.
struct KorbeEset {
  const char* Nev;
  TInformacio Info;
};

class InformacioKorbe : public ::testing::TestWithParam<KorbeEset> {};

TEST_P(InformacioKorbe, ImageReadsBackTheMeaningfulField) {
  const TInformacio& Be = GetParam().Info;
  TInformacio Ki;
  ASSERT_TRUE(InformacioFajlKepbol(InformacioFajlKepbe(Be), Ki));
  EXPECT_EQ(Ki.InformacioTipus, Be.InformacioTipus);
  // Holds for the text case too: "x" goes in and an empty string comes back, because the image
  // carries no text.
  EXPECT_TRUE(Ki.Szoveg.empty());
  switch (Be.InformacioTipus) {
    case itVektor:
    case itVektorKodolt:
      EXPECT_TRUE(EgyenloE(Ki.Vektor, Be.Vektor));
      break;
    case itValos:
      // Comparing bits also tells -0.0 from 0.0, which == would not.
      EXPECT_EQ(std::bit_cast<std::uint64_t>(Ki.ValosSzam), std::bit_cast<std::uint64_t>(Be.ValosSzam));
      break;
    case itEgesz:
      EXPECT_EQ(Ki.EgeszSzam, Be.EgeszSzam);
      break;
    case itBool:
      EXPECT_EQ(Ki.Kapcsolo, Be.Kapcsolo);
      break;
    // A text or a value without meaning has no field to compare; the type and the empty text were
    // checked above.
    default:
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Esetek, InformacioKorbe,
    ::testing::Values(KorbeEset{"Vektor", InformacioVektor({-0.0, 3.25, -7e-310})},
                      KorbeEset{"Kodolt", InformacioVektorKodolt({0, 0, -1})},
                      KorbeEset{"Valos", InformacioValos(-123.456e-7)},
                      KorbeEset{"EgeszMin", InformacioEgesz(std::numeric_limits<std::int32_t>::min())},
                      KorbeEset{"EgeszMax", InformacioEgesz(std::numeric_limits<std::int32_t>::max())},
                      KorbeEset{"BoolIgen", InformacioBool(true)},
                      KorbeEset{"BoolNem", InformacioBool(false)},
                      KorbeEset{"Szoveg", InformacioSzoveg("x")},
                      KorbeEset{"Erdektelen", InformacioErdektelen()}),
    [](const auto& i) { return std::string(i.param.Nev); });

TEST(InformacioFajlKep, ReaderTrustsNoTextReferenceNorReservedBytes) {
  TInformacioFajlKep k = InformacioFajlKepbe(InformacioEgesz(5));
  // Fills every byte an integer record does not use, apart from the switch at 9, which is set
  // next. The type at 8 and the number at 12 to 15 stay as written.
  for (std::size_t b : {0u, 1u, 2u, 3u, 4u, 5u, 6u, 7u, 10u, 11u}) k[b] = 0xAB;
  k[9] = 1;  // a switch left by a previous record: not this type's field
  TInformacio i;
  ASSERT_TRUE(InformacioFajlKepbol(k, i));
  EXPECT_EQ(i.InformacioTipus, itEgesz);
  EXPECT_EQ(i.EgeszSzam, 5);
  EXPECT_TRUE(i.Szoveg.empty());
  EXPECT_FALSE(i.Kapcsolo);
  // A switch byte other than 0 and 1 reads as True.
  TInformacioFajlKep b = InformacioFajlKepbe(InformacioBool(false));
  b[9] = 7;
  // The same i is read into again. Its switch was just seen to be false, so a true value can come
  // only from this record.
  ASSERT_TRUE(InformacioFajlKepbol(b, i));
  EXPECT_TRUE(i.Kapcsolo);
}

TEST(InformacioFajlKep, UnknownTypeIsRefusedAndLeavesTheValue) {
  TInformacioFajlKep k{};
  k[8] = 7;
  // The rest of the image is zero, so a reader that stored the number before checking the type
  // would leave 0 here instead of 9.
  TInformacio i = InformacioEgesz(9);
  EXPECT_FALSE(InformacioFajlKepbol(k, i));
  EXPECT_EQ(i.InformacioTipus, itEgesz);
  EXPECT_EQ(i.EgeszSzam, 9);
}

// ---- Model lists and serial numbers ----

using OsszetevoTeszt = ModellTeszt;

TEST_F(OsszetevoTeszt, DeletingTheSecondOfThreeLoadsRenumbersTheThird) {
  auto* t1 = new TProbaTetel(tkTeher);
  auto* t2 = new TProbaTetel(tkTeher);
  auto* t3 = new TProbaTetel(tkTeher);
  // The constructor has already put each load into TeherLista, so no Hozzaad is needed. The serial
  // number counts from 1 and is the place in that list plus one.
  EXPECT_EQ(OsszetevoSorszama(t3), 3);
  // Freeing an item takes it out of its list and closes the gap, so t3 moves from 3 to 2 while t1
  // keeps its number.
  delete t2;
  EXPECT_EQ(OsszetevoSorszama(t1), 1);
  EXPECT_EQ(OsszetevoSorszama(t3), 2);
  EXPECT_EQ(TeherLista.Darab(), 2);
}

TEST_F(OsszetevoTeszt, ListOfEachKindAndCopyability) {
  auto* e = new TProbaElem;
  // Unlike the constraints, loads and reactions, an element does not enter its list from the
  // constructor and must be added.
  VElemLista.Hozzaad(e);
  auto* k = new TProbaTetel(tkKenyszer);
  auto* t = new TProbaTetel(tkTeher);
  auto* r = new TProbaTetel(tkReakcio);
  TCsomoPont* n = CsomoPontLetrehozasa({0, 0, 0});
  EXPECT_EQ(OsszetevoListaja(e), &VElemLista);
  EXPECT_EQ(OsszetevoListaja(k), &KenyszerLista);
  EXPECT_EQ(OsszetevoListaja(t), &TeherLista);
  // A reaction does sit in ReakcioLista, at place 0 as checked at the end, yet it is reported
  // without a list. It therefore has no serial number, and like a node it cannot be copied.
  EXPECT_EQ(OsszetevoListaja(r), nullptr);
  EXPECT_EQ(OsszetevoListaja(n), nullptr);
  EXPECT_EQ(OsszetevoListaja(nullptr), nullptr);
  EXPECT_TRUE(MasolhatoE(e));
  EXPECT_TRUE(MasolhatoE(k));
  EXPECT_TRUE(MasolhatoE(t));
  EXPECT_FALSE(MasolhatoE(r));
  EXPECT_FALSE(MasolhatoE(n));
  EXPECT_EQ(OsszetevoSorszama(r), -1);
  EXPECT_EQ(OsszetevoSorszama(n), -1);
  EXPECT_EQ(ReakcioLista.HelyE(r), 0);
}

TEST_F(OsszetevoTeszt, InsertExchangeAndRemoveKeepPositions) {
  TModellLista<TProbaTetel> l;
  TProbaTetel a(tkReakcio), b(tkReakcio), c(tkReakcio);
  // A component can be in one list at a time, so the three must leave ReakcioLista before l will
  // take them.
  ReakcioLista.Kiurit();  // the items also entered their own list; this test uses its own
  l.Hozzaad(&a);
  l.Hozzaad(&c);
  l.Beszur(1, &b);
  EXPECT_EQ(l.HelyE(&a), 0);
  EXPECT_EQ(l.HelyE(&b), 1);
  EXPECT_EQ(l.HelyE(&c), 2);
  // The order goes from a, b, c to c, b, a. Removing c then closes the gap and leaves b at 0 and a
  // at 1.
  l.Csere(0, 2);
  EXPECT_EQ(l[0], &c);
  EXPECT_EQ(l.HelyE(&a), 2);
  l.Eltavolit(&c);
  EXPECT_EQ(l.HelyE(&b), 0);
  EXPECT_EQ(l.HelyE(&a), 1);
  EXPECT_EQ(l.HelyE(&c), -1);
  l.Eltavolit(&c);  // not a member: nothing happens
  EXPECT_EQ(l.Darab(), 2);
  EXPECT_THROW(l.Hozzaad(&a), EProgramHiba);  // already in a list
  // Emptying the list also clears the members' own link to it, so they can enter another list
  // afterwards.
  l.Kiurit();
  EXPECT_EQ(a.ModellListaja(), nullptr);
}

TEST_F(OsszetevoTeszt, AFreedComponentLeavesItsListEvenWithoutItsOwnCode) {
  TModellLista<TProbaElem> l;
  auto* e = new TProbaElem;
  l.Hozzaad(e);
  delete e;  // TVElem leaves VElemLista; the base leaves any other list
  EXPECT_TRUE(l.Ures());
}

// ---- Drawing, selection, copies ----

int Hivasok[rmDarab];
// The hook is a plain function pointer and is not told which operation called it. The template
// argument gives each slot its own function, and with it its own counter.
template <int S>
void Szamlalo(TAlapOsszetevo*, void*, std::int32_t, float, std::int32_t, const T3DVektor&,
              std::uint32_t) {
  ++Hivasok[S];
}

// The order must follow the rm constants: entry s is expected to forward to slot s of
// RajzMuveletMegvalositas, and the selection test below relies on the same indices.
constexpr TInterfeszFuggveny Muveletek[rmDarab] = {
    MuvSzinMelyseg,   MuvSzinMelysegGazda, MuvElSzinMelyseg,  MuvElSzinMelysegGazda,
    MuvBelsoEl,       MuvKijeloles,        MuvVaszonMelyseg,  MuvVaszon,
    MuvGazdaTorles,   MuvKiemeles,         MuvKiemelesVissza, MuvKiemelesMentve,
    MuvVisszaallitas};

TEST(RajzMuveletek, EachOperationForwardsToItsInstalledWork) {
  std::memset(Hivasok, 0, sizeof Hivasok);
  // S has to be a compile-time constant to name Szamlalo<S>, so an index sequence is unfolded here
  // instead of running a loop.
  [&]<int... S>(std::integer_sequence<int, S...>) {
    ((RajzMuveletMegvalositas[S] = Szamlalo<S>), ...);
  }(std::make_integer_sequence<int, rmDarab>{});
  // All operations run before any counter is checked. One that forwarded to the wrong slot would
  // leave its own counter at 0 and raise another to 2.
  for (int s = 0; s < rmDarab; ++s) Muveletek[s](nullptr, nullptr, 0, 0.0f, 0, NullVektor, 0);
  for (int s = 0; s < rmDarab; ++s) {
    EXPECT_EQ(Hivasok[s], 1) << s;
    // Operations are told apart by comparing their addresses, as with AktualisMuvelet below, so no
    // two may be the same function.
    for (int t = s + 1; t < rmDarab; ++t) EXPECT_NE(Muveletek[s], Muveletek[t]);
  }
  // The table is global and outlives this test; left installed, the counters would also be called
  // by the drawing in later tests.
  for (auto& f : RajzMuveletMegvalositas) f = nullptr;
  MuvVaszon(nullptr, nullptr, 0, 0.0f, 0, NullVektor, 0);  // nothing installed: no effect
  EXPECT_EQ(AktualisMuvelet, MuvSzinMelysegGazda);
}

TEST_F(OsszetevoTeszt, OnlyEraseAndClearOwnershipDropTheSelection) {
  TProbaTetel t(tkTeher);
  for (int s = 0; s < rmDarab; ++s) {
    // Selected again in every round, because two of the operations drop the selection and would
    // spoil the rounds after them.
    Kijelol(&t);
    t.Megjelenit(Muveletek[s]);
    const bool Elejtette = s == rmVaszonMelyseg || s == rmGazdaTorles;
    EXPECT_EQ(KijeloltE(&t), !Elejtette) << s;
  }
}

TEST_F(OsszetevoTeszt, SelectionHoldsEachComponentOnceAndForgetsFreedOnes) {
  auto* a = new TProbaTetel(tkTeher);
  auto* b = new TProbaTetel(tkTeher);
  Kijelol(a);
  Kijelol(b);
  Kijelol(a);
  ASSERT_EQ(KijeloltOsszetevok.size(), 2u);
  delete a;
  ASSERT_EQ(KijeloltOsszetevok.size(), 1u);
  EXPECT_EQ(KijeloltOsszetevok[0], b);
}

int Rajzolasok = 0;
void SzamoloRajzolas() { ++Rajzolasok; }

TEST_F(OsszetevoTeszt, SelectionKeepsItsOrderAtBothEndsAndForgetsMembershipWhenCleared) {
  std::vector<std::unique_ptr<TProbaTetel>> t;
  for (int n = 0; n < 5; ++n) t.push_back(std::make_unique<TProbaTetel>(tkTeher));
  KijeloltOsszetevok.push_back(t[0].get());
  KijeloltOsszetevok.insert(KijeloltOsszetevok.begin(), t[1].get());
  KijeloltOsszetevok.push_back(t[2].get());
  KijeloltOsszetevok.insert(KijeloltOsszetevok.begin(), t[3].get());
  // The list grows as t0; t1 t0; t1 t0 t2; t3 t1 t0 t2. Adding t1 again neither moves nor repeats
  // it.
  KijeloltOsszetevok.push_back(t[1].get());  // already a member: stays at the front side
  EXPECT_EQ(KijeloltOsszetevok, (std::vector<TAlapOsszetevo*>{t[3].get(), t[1].get(), t[0].get(), t[2].get()}));
  EXPECT_FALSE(KijeloltE(t[4].get()));

  KijelolesbolTorol(t[1].get());  // from the middle
  KijelolesbolTorol(t[4].get());  // not a member
  EXPECT_EQ(KijeloltOsszetevok, (std::vector<TAlapOsszetevo*>{t[3].get(), t[0].get(), t[2].get()}));
  EXPECT_FALSE(KijeloltE(t[1].get()));

  // Clearing must also forget who was a member. Otherwise the Kijelol of t[2] below would take it
  // for a member already and leave the list empty.
  KijeloltOsszetevok.clear();
  for (const auto& o : t) EXPECT_FALSE(KijeloltE(o.get()));
  Kijelol(t[2].get());
  EXPECT_EQ(KijeloltOsszetevok, std::vector<TAlapOsszetevo*>{t[2].get()});
  t.clear();  // freed members leave; freed former members do not touch the list
  EXPECT_TRUE(KijeloltOsszetevok.empty());
}

TEST_F(OsszetevoTeszt, ClearingTheSelectionRedraws) {
  Ujrarajzolas = SzamoloRajzolas;
  Rajzolasok = 0;
  Kijelol(new TProbaTetel(tkTeher));
  // The counter was zeroed before the load was made and selected, so a total of 1 also shows that
  // neither of those steps redraws.
  KijelolesTorlese();
  EXPECT_TRUE(KijeloltOsszetevok.empty());
  EXPECT_EQ(Rajzolasok, 1);
}

TEST_F(OsszetevoTeszt, RedrawPauseRestoresTheHook) {
  Ujrarajzolas = SzamoloRajzolas;
  Rajzolasok = 0;
  {
    // While Sz lives, a call through the hook does not reach SzamoloRajzolas. Its destructor puts
    // the hook back, so of the two calls just the second is counted.
    TUjrarajzolasSzunet Sz;
    Ujrarajzolas();
  }
  Ujrarajzolas();
  EXPECT_EQ(Rajzolasok, 1);
}

TEST_F(OsszetevoTeszt, FreeingCopiesFreesThemAndWhatOnlyTheyHeld) {
  // A copied bar on a node made for it, and a copied load on that node: freeing the
  // copies (last first) frees both and the node, whatever order the frees cascade in.
  Rud({0, 0, 0}, {1, 0, 0});
  // With the copy state set, the copy's ends get nodes of their own although nodes already stand
  // at the same positions. That is why the list holds 4 nodes below and not 2.
  MasolasFazis = 1;
  MasolasElottiCsomopontok = CsomoPontLista.Darab();
  auto* Masolat = new TProbaElem;
  VElemLista.Hozzaad(Masolat);
  MasoltOsszetevok.push_back(Masolat);
  CsomoPontHozzarendel(Masolat, 1, {0, 0, 0});
  CsomoPontHozzarendel(Masolat, 2, {1, 0, 0});
  ASSERT_EQ(CsomoPontLista.Darab(), 4);
  // Nodes 0 and 1 belong to the original bar, so index 2 is the first node made for the copy.
  auto* MasoltTeher = Tetel(CsomoPontLista[2], tkTeher);
  MasoltOsszetevok.push_back(MasoltTeher);
  Ujrarajzolas = SzamoloRajzolas;
  Rajzolasok = 0;
  MasolatokTorlese();
  EXPECT_TRUE(MasoltOsszetevok.empty());
  EXPECT_EQ(VElemLista.Darab(), 1);
  EXPECT_EQ(TeherLista.Darab(), 0);
  EXPECT_EQ(CsomoPontLista.Darab(), 2);
  // One redraw for the whole clearing, however many components were freed.
  EXPECT_EQ(Rajzolasok, 1);
}

T3DVektor Eltolas(const T3DVektor& p, std::span<const T3DVektor> d) {
  return VektorOsszeg({p, d[0]});
}

TEST_F(OsszetevoTeszt, VectorTransformMovesTheCopiesPairsOnly) {
  TCsomoPont* Eredeti = CsomoPontLetrehozasa({0, 0, 0});
  // Marks where the copies' pairs begin. The original node's pair lies before this index and must
  // not move.
  MasolasElottiPontok = static_cast<int>(VektorParLista.size());
  TCsomoPont* m1 = CsomoPontLetrehozasa({1, 0, 0});
  TCsomoPont* m2 = CsomoPontLetrehozasa({2, 0, 0});
  // The starting positions, in the order of the copies' pairs. Every transform is computed from
  // these.
  MasolatEredetiPontjai = {m1->GetMegjHelyVek(), m2->GetMegjHelyVek()};
  const T3DVektor d[] = {{0, 5, 0}};
  VektorTranszformalasa(Eltolas, d);
  EXPECT_TRUE(Egyenlo(Eredeti->GetMegjHelyVek(), {0, 0, 0}));
  EXPECT_TRUE(Egyenlo(m1->GetMegjHelyVek(), {1, 5, 0}));
  EXPECT_TRUE(Egyenlo(m2->GetMegjHelyVek(), {2, 5, 0}));
  EXPECT_TRUE(Egyenlo(m2->GetEredetiHelyVek(), {2, 0, 0}));  // the model stays
  delete m2;  // a pair went away: the saved list is longer than the pairs left
  // The same shift again gives {1, 5, 0} and not {1, 10, 0}, because it starts from the saved
  // position and not from the one already moved.
  VektorTranszformalasa(Eltolas, d);
  EXPECT_TRUE(Egyenlo(m1->GetMegjHelyVek(), {1, 5, 0}));
}

TEST(AbsztraktHivasTeszt, RaisesItsOwnError) {
  EXPECT_THROW(AbsztraktHivas("EredmenyKiterjedes"), EAbsztraktHivas);
  try {
    AbsztraktHivas("EredmenyKiterjedes");
  } catch (const EAbsztraktHivas& e) {
    EXPECT_NE(std::string(e.what()).find("EredmenyKiterjedes"), std::string::npos);
  }
}

// ---- Distinct-value lists ----

struct Szomszed {
  double x;
  bool Elore;
  double Vart;
};
class SzomszedosErtekTeszt : public ::testing::TestWithParam<Szomszed> {};

TEST_P(SzomszedosErtekTeszt, StepsCyclically) {
  // The lists are global and this fixture does not reset the model, so the test clears them before
  // and after itself.
  ListakTorlese();
  TErtekLista* l = TulajdonsagLista(tlKeresztmetszet);
  for (double v : {10.0, 20.0, 30.0}) ErtekFelvetele(l, v);
  double Ertek = -1;
  ASSERT_TRUE(SzomszedosErtek(l, GetParam().Elore, GetParam().x, Ertek));
  EXPECT_EQ(Ertek, GetParam().Vart);
  ListakTorlese();
}

// With 10, 20, 30 in the list, stepping forward from 30 wraps to 10 and back from 10 wraps to 30.
// A value not in the list, such as 25, gives the first one in either direction.
INSTANTIATE_TEST_SUITE_P(Esetek, SzomszedosErtekTeszt,
                         ::testing::Values(Szomszed{10, true, 20}, Szomszed{10, false, 30},
                                           Szomszed{30, true, 10}, Szomszed{20, false, 10},
                                           Szomszed{25, true, 10}, Szomszed{25, false, 10}));

TEST(TulajdonsagListakTeszt, AddOnceNumbersAndMissingLists) {
  ListakTorlese();
  EXPECT_EQ(TulajdonsagLista(0), nullptr);
  EXPECT_EQ(TulajdonsagLista(9), nullptr);
  TErtekLista* l = TulajdonsagLista(tlPoisson);
  ErtekFelvetele(l, 2.0);
  ErtekFelvetele(l, 2.0);
  ErtekFelvetele(l, std::nan(""));
  ErtekFelvetele(l, std::numeric_limits<double>::infinity());
  ErtekFelvetele(l, 0.3);
  // The repeated 2.0, the NaN and the infinity were not taken in. The values stay in the order
  // they were added and are not sorted.
  EXPECT_EQ(*l, (TErtekLista{2.0, 0.3}));
  EXPECT_TRUE(TulajdonsagLista(tlKeresztmetszet)->empty());
  double Ertek = 7;
  EXPECT_FALSE(SzomszedosErtek(TulajdonsagLista(tlKeresztmetszet), true, 1, Ertek));
  EXPECT_FALSE(SzomszedosErtek(nullptr, true, 1, Ertek));
  // A failed search leaves the output as it was.
  EXPECT_EQ(Ertek, 7);
  ErtekFelvetele(nullptr, 1.0);  // a missing list is ignored
  ListakTorlese();
  // The pointer taken before the clearing is still usable: the list is emptied in place.
  EXPECT_TRUE(l->empty());
}

TEST_F(OsszetevoTeszt, AValueLeavesItsListWhenNoElementUsesIt) {
  TErtekLista* l = TulajdonsagLista(tlKeresztmetszet);
  auto* a = new TProbaElem;
  auto* b = new TProbaElem;
  VElemLista.Hozzaad(a);
  VElemLista.Hozzaad(b);
  a->A = 2.5;
  b->A = 2.5;
  ErtekFelvetele(l, 2.5);
  ErtekFelvetele(l, 4.0);
  // The value is looked up in the elements through GetParam(8), which gives A, and is dropped from
  // the list once no element has it.
  ErtekTorlese(l, VElemLista, 8, 2.5);  // still used by both
  EXPECT_EQ(*l, (TErtekLista{2.5, 4.0}));
  b->A = 4.0;
  ErtekTorlese(l, VElemLista, 8, 2.5);  // still used by a
  EXPECT_EQ(l->size(), 2u);
  a->A = 1.0;
  ErtekTorlese(l, VElemLista, 8, 2.5);
  EXPECT_EQ(*l, TErtekLista{4.0});
  // A parameter index that is not a real of the elements counts no user.
  ErtekTorlese(l, VElemLista, 9, 4.0);
  // b still has A equal to 4.0, but GetParam(9) returns no real value, so b does not count as a
  // user and 4.0 goes.
  EXPECT_TRUE(l->empty());
}

// ---- The one reset ----

TEST_F(OsszetevoTeszt, ResetClearsModelListsAndStateButKeepsHooksAndLanguage) {
  Rud({0, 0, 0}, {1, 0, 0});
  auto* r = new TProbaTetel(tkReakcio);
  Kijelol(r);
  ErtekFelvetele(TulajdonsagLista(tlIzz), 3.0);
  MegjVezAllapot.CBReakciok = true;
  MegjVezAllapot.MutatottAbraTipus = 4;
  MasolasElottiCsomopontok = 5;
  ModellValtozott = true;
  // Language and hook are given values other than those TearDown sets, so that their survival
  // shows. Because the reset keeps them, TearDown has to restore both itself.
  Nyelv = 2;
  Ujrarajzolas = SzamoloRajzolas;
  ModellAlaphelyzet();
  EXPECT_TRUE(CsomoPontLista.Ures());
  EXPECT_TRUE(VElemLista.Ures());
  EXPECT_TRUE(ReakcioLista.Ures());
  EXPECT_TRUE(KijeloltOsszetevok.empty());
  EXPECT_TRUE(VektorParLista.empty());
  EXPECT_TRUE(TulajdonsagLista(tlIzz)->empty());
  EXPECT_TRUE(MegjVezAllapot.CBKenyszerek);
  EXPECT_FALSE(MegjVezAllapot.CBReakciok);
  EXPECT_EQ(MegjVezAllapot.MutatottAbraTipus, 0);
  EXPECT_EQ(MasolasElottiCsomopontok, 0);
  EXPECT_FALSE(ModellValtozott);
  EXPECT_EQ(Nyelv, 2);
  EXPECT_EQ(Ujrarajzolas, SzamoloRajzolas);
}

}  // namespace

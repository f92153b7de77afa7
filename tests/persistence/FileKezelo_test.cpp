// The model file: exact bytes of small models, round trips of a model that uses every
// record kind, the node numbering after reading, the safe replacement of the old file,
// and a table of damaged files, each refused with its section while the open model stays.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>

#include "display/KepernyoInterfesz.h"
#include "display/RajzElemKezelo.h"
#include "display/RajzKezelo.h"
#include "model/TulajdonsagListak.h"
#include "persistence/FileKezelo.h"
#include "persistence/Munkamenet.h"
#include "tests/persistence/PerzisztenciaProba.h"

namespace {

// NaN fails every ordered comparison, so a plain test such as x <= 0 lets it through. The
// damaged-file cases therefore pair it with zero, negative and infinite values.
const double NaN = std::numeric_limits<double>::quiet_NaN();


// Flattens the property lists, numbered from 1, into one vector so that their whole state can be
// compared with a single ==. The separator in front of each list makes the borders count: {1},{2}
// gives -1, 1, -1, 2, while {1,2},{} gives -1, 1, 2, -1.
std::vector<double> ErtekListak() {
  std::vector<double> v;
  for (int n = 1; n <= TulajdonsagListakSzama; ++n) {
    v.push_back(-1.0);  // separator
    for (double x : *TulajdonsagLista(n)) v.push_back(x);
  }
  return v;
}

using FileKezeloTeszt = FajlTeszt;

// ---- Exact bytes ----

TEST_F(FileKezeloTeszt, EmptyModelIs319BytesWithTheDefaultsInPlace) {
  // The size is 279 bytes of fixed header, three counts (drawing elements, nodes, elements) of 4
  // bytes, the 12 reserved bytes and four more counts (constraints, loads, systems, node systems):
  // 279 + 12 + 12 + 16 = 319.
  const std::string b = ModellFajlTartalma();
  ASSERT_EQ(b.size(), 319u);
  EXPECT_EQ(static_cast<std::uint32_t>(Olvas32(b, 0)), 0xBFBFBFu);   // wireframe
  EXPECT_EQ(static_cast<std::uint32_t>(Olvas32(b, 4)), 0x808080u);   // surface
  // The view system is 15 doubles from byte 32: i, j, k, the origin and the distortion, three
  // each. Double 4 (32 + 32) is therefore j.B, double 8 is k.C and double 12 is the first
  // distortion factor; the block ends at 32 + 120 = 152.
  EXPECT_EQ(Olvas64(b, 32), 1.0);                                     // view i.A
  EXPECT_EQ(Olvas64(b, 32 + 32), -1.0);                               // view j.B
  EXPECT_EQ(Olvas64(b, 32 + 64), -1.0);                               // view k.C
  EXPECT_EQ(Olvas64(b, 32 + 96), 1.0);                                // distortion A
  EXPECT_EQ(b[152], 0);                                               // "Teljes kép"
  // The flag before it takes a single byte and nothing is padded, so the doubles from here on
  // start at odd offsets. Fields have to be written and read one by one, not as a struct image.
  EXPECT_EQ(Olvas64(b, 153), 1.0);                                    // HosszLeptek
  EXPECT_EQ(Olvas64(b, 217), 1.0);                                    // deformation multiplier
  EXPECT_EQ(Olvas32(b, 225), 0);                                      // scaling mode
  EXPECT_EQ(Olvas32(b, 229), 0);                                      // text file mode
  EXPECT_EQ(Olvas32(b, 233), 18);                                     // SzoHossz
  EXPECT_EQ(Olvas32(b, 237), 9);
  EXPECT_EQ(Olvas32(b, 241), 3);                                      // NRkul
  EXPECT_EQ(b[245], 1);                                               // NRkulAlkalmaz
  // The length 3 is needed: without it the literal would end at its first zero byte and give an
  // empty string.
  EXPECT_EQ(std::string(b.substr(248, 3)), std::string("\0\0\1", 3));  // format kinds
  EXPECT_EQ(Olvas32(b, 251), 2);
  EXPECT_EQ(Olvas32(b, 255), 0);
  EXPECT_EQ(Olvas32(b, 259), 6);
  EXPECT_EQ(Olvas32(b, 263), 3);
  EXPECT_EQ(Olvas32(b, 267), 3);
  EXPECT_EQ(Olvas32(b, 275), 3);
  // In the empty model these are the counts of drawing elements, nodes and elements, directly
  // behind one another because no records stand between them.
  for (std::size_t h : {279u, 283u, 287u}) EXPECT_EQ(Olvas32(b, h), 0) << h;
  EXPECT_EQ(b.substr(291, 12), std::string(12, '\0'));  // reserved block
  EXPECT_EQ(Olvas32(b, 303), 0);
  EXPECT_EQ(Olvas32(b, 307), 0);
  EXPECT_EQ(Olvas32(b, 311), 1);  // the global system only
  EXPECT_EQ(Olvas32(b, 315), 0);
}

// Offsets follow from the empty file. The node count stays at 283, the two nodes fill 287 to 334,
// the element count moves to 335 and the only record starts at 339. The last 2 * 4 bytes of the
// size are the system numbers, one for each node.
TEST_F(FileKezeloTeszt, OneTrussBarWritesTwoNodesAnd105ByteRecord) {
  Racsrud({0, 0, 0}, {2, 0, 0});
  const std::string b = ModellFajlTartalma();
  ASSERT_EQ(b.size(), 319u + 2 * 24 + 105 + 2 * 4);
  EXPECT_EQ(Olvas32(b, 283), 2);
  EXPECT_EQ(Olvas64(b, 287 + 24), 2.0);  // node 2 x
  EXPECT_EQ(Olvas32(b, 335), 1);         // element count
  EXPECT_EQ(b[339], 1);                  // tag
  EXPECT_EQ(Olvas64(b, 340 + 72), 2.0);  // Hossz after the one-axis system
  // The record ends with the two node indices, at 97 and 101, and they count from 0: the bar from
  // node 1 to node 2 stores 0 and 1.
  EXPECT_EQ(Olvas32(b, 339 + 97), 0);
  EXPECT_EQ(Olvas32(b, 339 + 101), 1);
  // Behind the record come 12 reserved bytes and the constraint and load counts (4 + 4), so the
  // number of systems is at 339 + 105 + 12 + 8 = 464 and the number of node systems at 468. With
  // its two entries the file ends at 480, the size asserted above.
  EXPECT_EQ(Olvas32(b, 339 + 105 + 12 + 8), 1);  // the coordinate-system list
  EXPECT_EQ(Olvas32(b, 339 + 105 + 12 + 12), 2);  // two node system numbers
}

// The rich model holds one element of each length listed here. A record's length is measured as
// the distance to the next record, so a field added to or dropped from one class shows up here as
// a changed number.
TEST_F(FileKezeloTeszt, RecordLengthsOfEveryClassAndItem) {
  GazdagModell();
  const std::string b = ModellFajlTartalma();
  const TModellFajl M = ModellFajlElemzes(b);
  ASSERT_EQ(M.VElemek.size(), 4u);
  const std::size_t Hosszak[4] = {105, 187, 181, 182};
  for (std::size_t h = 0; h < 4; ++h) {
    EXPECT_EQ(M.VElemek[h].Helyem, h + 1);
    // The last element has no successor, so its record ends where the reserved block starts.
    const std::size_t Vege = h + 1 < 4 ? M.VElemek[h + 1].Hely : SzakaszHelyek(M).Fenntartott;
    EXPECT_EQ(Vege - M.VElemek[h].Hely, Hosszak[h]);
  }
  // The parser must have used up the whole file; a section read too short would leave bytes over.
  EXPECT_EQ(SzakaszHelyek(M).Vege, b.size());
  // Images of a constraint: node number, coded direction, group, value; a load's
  // direction is a plain vector.
  const TTetelRekord& k = M.Kenyszerek[3];
  EXPECT_EQ(k.Tipus, sfElfordulas);
  // Byte 8 of a 40-byte image holds the type of the information stored in it. The integer starts
  // at byte 12, and a vector or a real at byte 16.
  EXPECT_EQ(k.Kepek[0][8], itEgesz);
  EXPECT_EQ(k.Kepek[1][8], itVektorKodolt);
  EXPECT_EQ(k.Kepek[2][8], itEgesz);
  EXPECT_EQ(k.Kepek[3][8], itValos);
  // A constraint without a value in its group slot still writes that image, marked itErdektelen,
  // so all item records keep the same layout.
  EXPECT_EQ(M.Kenyszerek[0].Kepek[2][8], itErdektelen);
  EXPECT_EQ(M.Terhek[0].Kepek[1][8], itVektor);
  // Coordinate-system entries: the position as marker, -1 for the empty slot.
  ASSERT_EQ(M.Rendszerek.size(), 3u);
  EXPECT_EQ(M.Rendszerek[0].Jelzo, 1);
  // Slot 2 was emptied in the middle of the list. It has to stay in the file, because nodes refer
  // to systems by position: without it system 3 would become 2 and the reference of the eighth
  // node, checked below, would point elsewhere.
  EXPECT_TRUE(M.Rendszerek[1].Ures);
  EXPECT_EQ(M.Rendszerek[2].Jelzo, 3);
  EXPECT_EQ(M.CsomoPontRendszerek[4], 1);
  EXPECT_EQ(M.CsomoPontRendszerek[7], 3);
}

// ---- Round trips ----

TEST_F(FileKezeloTeszt, RoundTripGivesIdenticalBytesAndRestoresEverySetting) {
  // The bytes and the property lists are both taken before the session is reset. The lists are
  // compared separately because they are global state that building a model could leave with extra
  // or reordered values.
  GazdagModell();
  const std::string Elso = ModellFajlTartalma();
  const std::vector<double> Listak = ErtekListak();
  MunkamenetAlaphelyzet();
  // Guards the test itself: if the reset left the model in place, the comparison after reading
  // would succeed even when reading did nothing.
  ASSERT_NE(ModellFajlTartalma(), Elso);

  const TModellBeolvasasEredmenye Er = ModellFelepites(ModellFajlElemzes(Elso));
  EXPECT_TRUE(Er.Figyelmeztetesek.empty());
  // EXPECT_TRUE with == instead of EXPECT_EQ keeps a failure from printing kilobytes of binary
  // data.
  EXPECT_TRUE(ModellFajlTartalma() == Elso);
  EXPECT_EQ(ErtekListak(), Listak);

  // Identical bytes alone do not prove enough: a field that both writing and reading leave out
  // would still give equal files. The settings are therefore also compared with the values the
  // rich model sets.
  EXPECT_EQ(HatterSzin, 0x040506u);
  EXPECT_TRUE(Egyenlo(NezetRendszer.GetOrigo(), {1, 2, 3}));
  EXPECT_TRUE(TeljesKepBejelolve);
  EXPECT_EQ(Leptekek.NyomatekLeptek(), 0.125);
  EXPECT_TRUE(Egyenlo(HelytalloPont, {1.5, -2.5, 3.5}));
  EXPECT_EQ(Kepsik, -4.25);
  EXPECT_EQ(SkalazasiMod, smFelhasznaloi);
  EXPECT_EQ(SzovegFajlMod, fmInkrementalas);
  EXPECT_EQ(SzoHossz, 24);
  EXPECT_FALSE(NRkulAlkalmaz);
  EXPECT_TRUE(MegjVezAblakLathato);
  EXPECT_EQ(EgyenletFormatum.Pontossag, 9);
  EXPECT_EQ(SzovegFajlFormatum.Pontossag, 4);
  ASSERT_EQ(RajzElemKezelo::RajzElemLista.size(), 5u);
  const auto* Iv = dynamic_cast<const RajzElemKezelo::TKorIv*>(RajzElemKezelo::RajzElemLista[2]);
  ASSERT_NE(Iv, nullptr);
  EXPECT_EQ(Iv->Szog, 1.25);
  EXPECT_TRUE(Egyenlo(Iv->KezdoPont, {1, 0, 0}));
  EXPECT_EQ(CsomoPontLista.Darab(), 9);
  EXPECT_EQ(VElemLista.Darab(), 4);
  EXPECT_EQ(KenyszerLista.Darab(), 5);
  EXPECT_EQ(TeherLista.Darab(), 3);
  EXPECT_EQ(CsomoPontLista[4]->KoordinataRendszerSorSzam(), 1);
  EXPECT_TRUE(KoordRendszerLista.UresHelyE(2));
  EXPECT_TRUE(KijeloltOsszetevok.empty());
  // Building the model goes through many changes, yet a model just read counts as unchanged and
  // has nothing selected.
  EXPECT_FALSE(ModellValtozott);
  // The triangles got their display corners from the nodes.
  const auto* t = dynamic_cast<const TD2C3*>(VElemLista[2]);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->GetGeometria()->GetCsucsPont(0), CsomoPontLista[3]->GetMegjHelyMutato());
}

TEST_F(FileKezeloTeszt, RoundTripThroughAFileAndTheReadModelSolves) {
  GazdagModell();
  const std::string Nev = (Mappa / "gazdag.mdl").string();
  ModellFajlIrasa(Nev);
  const std::string Elso = FajlTartalom(Nev);
  MunkamenetAlaphelyzet();
  // Static, so the lambda can count without capturing anything. The initializer runs only once per
  // process, hence the separate assignment, which resets the counter when the test is repeated.
  static int Hivasok = 0;
  Hivasok = 0;
  ModellBetoltesUtan = [] { ++Hivasok; };
  ModellBeolvasas(Nev);
  // A read that fails must neither call the hook nor touch the file name, so the counter stays at
  // 1 and the name below is still the one from the successful read.
  EXPECT_THROW(ModellBeolvasas((Mappa / "nincs.mdl").string()), EFajlHiba);
  // The hook is a global and would otherwise stay set for the tests that follow.
  ModellBetoltesUtan = nullptr;
  EXPECT_EQ(Hivasok, 1);
  EXPECT_EQ(ModellFajlNev, Nev);
  EXPECT_EQ(FoAblakFelirata(), "fenodar - gazdag.mdl");
  ModellFajlIrasa(Nev);
  EXPECT_TRUE(FajlTartalom(Nev) == Elso);
}

// The elements refer to their nodes in another order than the node list's: the first
// references come B, A's second end; and a node carries only a load.
TEST_F(FileKezeloTeszt, ReadingKeepsEveryNodeSerialNumber) {
  TD1C2S2* A = Racsrud({0, 0, 0}, {1, 0, 0});   // nodes 1, 2
  TD1C2S2* B = Racsrud({1, 0, 0}, {2, 0, 0});   // node 3
  // B started at node 2, which it shared with A. Moving that end to a free point creates node 4
  // and leaves node 2 to A alone, so B now runs from node 4 to node 3, against the order of the
  // list.
  EXPECT_TRUE(B->SetParam(TD1C2::SorKezdopont, InformacioVektor({5, 5, 5})));  // a new node 4 behind 3
  CsomoPontLetrehozasa({9, 9, 9});                           // node 5: no element
  Tetel(false, 5, sfElmozdulas, {0, 0, 1}, 2.0);
  Tetel(true, 4, sfElmozdulas, {1, 0, 0}, 0.0);
  EXPECT_TRUE(CsomoPontLista[1]->KapcsolodoVElemek.size() == 1);
  (void)A;
  // Positions and end numbers are copied out as plain values, because the reset below discards the
  // model and its node pointers could not be used afterwards.
  std::vector<T3DVektor> Helyek;
  for (int h = 0; h < CsomoPontLista.Darab(); ++h) Helyek.push_back(CsomoPontLista[h]->GetEredetiHelyVek());
  std::vector<std::vector<int>> Vegek;
  for (int h = 0; h < VElemLista.Darab(); ++h) {
    Vegek.emplace_back();
    for (TCsomoPont* c : VElemLista[h]->CsomoPontok) Vegek.back().push_back(c->ModellListaHelye());
  }
  ASSERT_EQ(Vegek[1], (std::vector<int>{3, 2}));  // B runs from node 4 to node 3

  const std::string Elso = ModellFajlTartalma();
  MunkamenetAlaphelyzet();
  ModellFelepites(ModellFajlElemzes(Elso));
  // An ASSERT, because the loop after it indexes Helyek by node number and would run past the end
  // if reading gave more nodes.
  ASSERT_EQ(CsomoPontLista.Darab(), static_cast<int>(Helyek.size()));
  for (int h = 0; h < CsomoPontLista.Darab(); ++h)
    EXPECT_TRUE(Egyenlo(CsomoPontLista[h]->GetEredetiHelyVek(), Helyek[static_cast<std::size_t>(h)])) << h;
  for (int h = 0; h < VElemLista.Darab(); ++h)
    for (std::size_t k = 0; k < 2; ++k)
      EXPECT_EQ(VElemLista[h]->CsomoPontok[k]->ModellListaHelye(), Vegek[static_cast<std::size_t>(h)][k]);
  // Tetel takes node numbers from 1, the list is indexed from 0: the load on node 5 belongs to
  // entry 4, the constraint on node 4 to entry 3. Both are compared as pointers, so an item
  // attached to a copy of the node would fail.
  EXPECT_EQ(TeherLista[0]->CsomoPontomm(), CsomoPontLista[4]);
  EXPECT_EQ(KenyszerLista[0]->CsomoPontomm(), CsomoPontLista[3]);
  EXPECT_TRUE(ModellFajlTartalma() == Elso);
}

// A second system exists but no node uses it, so both stored numbers are 0, which means the global
// directions and not an index into the list.
TEST_F(FileKezeloTeszt, NodeSystemNumberZeroLeavesTheNodeGlobal) {
  Racsrud({0, 0, 0}, {1, 0, 0});
  KoordRendszerLista.Hozzaad(std::make_unique<T3DKoordinataRendszer>());
  const std::string b = ModellFajlTartalma();
  // Built over the model that is still open, without a reset. The two systems counted below (the
  // global one and the added one) thus also show that reading replaces the lists instead of
  // appending to them.
  ModellFelepites(ModellFajlElemzes(b));
  EXPECT_EQ(CsomoPontLista[0]->KoordinataRendszerSorSzam(), 0);
  EXPECT_EQ(CsomoPontLista[1]->KoordinataRendszerSorSzam(), 0);
  EXPECT_EQ(KoordRendszerLista.Darab(), 2);
}

// ---- Tolerated oddities: read, with a warning ----

TEST_F(FileKezeloTeszt, UnknownModeTagsKeepTheDefaultsWithAWarning) {
  std::string b = ModellFajlTartalma();
  // Offsets 225 and 229 are the scaling mode and the text file mode. Together with the three
  // surplus bytes at the end this makes three oddities, one warning for each.
  Ir32(b, 225, 7);
  Ir32(b, 229, -1);
  b += "xyz";
  // Set to something other than the default after the bytes were taken, so that smAllando below
  // can only come from reading.
  SkalazasiMod = smAutomatikus;
  const TModellBeolvasasEredmenye Er = ModellFelepites(ModellFajlElemzes(b));
  EXPECT_EQ(SkalazasiMod, smAllando);
  EXPECT_EQ(SzovegFajlMod, fmFelulIras);
  EXPECT_EQ(Er.Figyelmeztetesek.size(), 3u);
}

TEST_F(FileKezeloTeszt, ARefusedParameterOfAConstraintIsReportedAndReadingGoesOn) {
  Racsrud({0, 0, 0}, {1, 0, 0});
  Tetel(true, 1, sfElmozdulas, {1, 0, 0}, 0.0);
  Tetel(false, 2, sfElmozdulas, {0, 1, 0}, 1.0);
  std::string b = ModellFajlTartalma();
  const TModellFajl M = ModellFajlElemzes(b);
  // The constraint's direction becomes an oblique vector, which constraints refuse.
  const std::size_t Irany = M.Kenyszerek[0].Hely + 1 + 40 + 16;
  Ir64(b, Irany + 8, 1.0);
  const TModellBeolvasasEredmenye Er = ModellFelepites(ModellFajlElemzes(b));
  ASSERT_EQ(Er.Figyelmeztetesek.size(), 1u);
  EXPECT_NE(Er.Figyelmeztetesek[0].Angol.find("Constraint 1"), std::string::npos);
  EXPECT_EQ(TeherLista.Darab(), 1);
  // The constraint itself stays in the list; only its direction was refused. The load stored
  // behind it is read as usual.
  EXPECT_EQ(KenyszerLista.Darab(), 1);
}

// ---- Damaged files ----

struct TSerules {
  // Becomes the last part of the test's name, so it must be unique within the table.
  const char* Nev;
  // Changes the bytes of the rich model; M is its parse, s the section starts.
  std::function<void(std::string& b, const TModellFajl& M, const TSzakaszok& s)> Valtoztat;
  // The section the error must name, which is where the reader notices the damage.
  int Szakasz;
};

// The fixture and the parameter come from separate bases, so every case starts from the same
// set-up as the other file tests.
class SerultFajlTeszt : public FajlTeszt, public ::testing::WithParamInterface<TSerules> {};

TEST_P(SerultFajlTeszt, IsRefusedWithItsSectionAndTheOpenModelStays) {
  GazdagModell();
  std::string b = ModellFajlTartalma();
  // Parsed before the damage, since the offsets of records and sections can only be taken from an
  // intact file. A case uses them to find its target and may then shorten the file.
  const TModellFajl M = ModellFajlElemzes(b);
  GetParam().Valtoztat(b, M, SzakaszHelyek(M));
  const std::string Nev = (Mappa / "serult.mdl").string();
  FajlbaIr(Nev, b);
  // The rich model stays open under this name while the damaged copy is read, so a reader that
  // clears or changes anything before its checks are finished is caught by the three comparisons
  // at the end.
  ModellFajlNev = "nyitott.mdl";
  const std::string Elotte = ModellFajlTartalma();
  const std::vector<double> Listak = ErtekListak();
  try {
    ModellBeolvasas(Nev);
    ADD_FAILURE() << "a damaged file was read";
  } catch (const EModellFajlHiba& h) {
    EXPECT_EQ(h.Szakasz(), GetParam().Szakasz) << h.Szoveg().Angol;
    // Equality is allowed: in a file cut short, the missing data starts exactly at its end.
    EXPECT_LE(h.Hely(), b.size());
    EXPECT_NE(h.Szoveg().Magyar.find("Hibás modell file"), std::string::npos);
    EXPECT_NE(h.Szoveg().Angol.find("byte offset " + std::to_string(h.Hely())), std::string::npos)
        << h.Szoveg().Angol;
    EXPECT_NE(h.Szoveg().Angol.find(Nev), std::string::npos);
  }
  EXPECT_TRUE(ModellFajlTartalma() == Elotte);
  EXPECT_EQ(ErtekListak(), Listak);
  EXPECT_EQ(ModellFajlNev, "nyitott.mdl");
}

using B = std::string;
using S = TSzakaszok;
using F = TModellFajl;

// The offsets and limits rely on GazdagModell having 9 nodes, 4 elements and 3 system slots with
// slot 2 empty; changing it means revising this table. Elements number nodes from 0, so 9 is the
// first index too large. Constraints and loads number them from 1, so 0 and 10 are out of range.
// An item is a type byte and 40-byte images: + 1 + 40 + 24 is the second component of the vector
// in the second image. A system starts 8 bytes into its section, after the count and its marker.
INSTANTIATE_TEST_SUITE_P(
    Esetek, SerultFajlTeszt,
    ::testing::Values(
        // Truncations at the start of every section and inside its first record.
        TSerules{"Empty", [](B& b, const F&, const S&) { b.clear(); }, mszFejlec},
        TSerules{"InsideHeader", [](B& b, const F&, const S&) { b.resize(200); }, mszFejlec},
        TSerules{"AtDrawingElements", [](B& b, const F&, const S& s) { b.resize(s.RajzElemek); }, mszRajzElemek},
        TSerules{"InsideDrawingElement", [](B& b, const F&, const S& s) { b.resize(s.RajzElemek + 10); }, mszRajzElemek},
        TSerules{"AtNodes", [](B& b, const F&, const S& s) { b.resize(s.CsomoPontok); }, mszCsomoPontok},
        TSerules{"InsideNode", [](B& b, const F&, const S& s) { b.resize(s.CsomoPontok + 4 + 30); }, mszCsomoPontok},
        TSerules{"AtElements", [](B& b, const F&, const S& s) { b.resize(s.VElemek + 2); }, mszVEgesElemek},
        TSerules{"InsideElement", [](B& b, const F&, const S& s) { b.resize(s.VElemek + 4 + 50); }, mszVEgesElemek},
        TSerules{"InsideNodeIndices", [](B& b, const F& M, const S&) { b.resize(M.VElemek[1].Hely + 185); }, mszVEgesElemek},
        TSerules{"AtReserved", [](B& b, const F&, const S& s) { b.resize(s.Fenntartott + 5); }, mszFenntartott},
        TSerules{"AtConstraints", [](B& b, const F&, const S& s) { b.resize(s.Kenyszerek); }, mszKenyszerek},
        TSerules{"InsideConstraint", [](B& b, const F&, const S& s) { b.resize(s.Kenyszerek + 100); }, mszKenyszerek},
        TSerules{"AtLoads", [](B& b, const F&, const S& s) { b.resize(s.Terhek + 3); }, mszTerhek},
        TSerules{"AtSystems", [](B& b, const F&, const S& s) { b.resize(s.Rendszerek); }, mszKoordRendszerek},
        TSerules{"InsideSystem", [](B& b, const F&, const S& s) { b.resize(s.Rendszerek + 4 + 4 + 60); }, mszKoordRendszerek},
        TSerules{"AtNodeSystems", [](B& b, const F&, const S& s) { b.resize(s.CsomoPontRendszerek); }, mszCsomoPontRendszerek},
        TSerules{"LastByteMissing", [](B& b, const F&, const S&) { b.pop_back(); }, mszCsomoPontRendszerek},
        // Tags and types.
        TSerules{"ElementTag0", [](B& b, const F& M, const S&) { b[M.VElemek[0].Hely] = 0; }, mszVEgesElemek},
        TSerules{"ElementTag5", [](B& b, const F& M, const S&) { b[M.VElemek[2].Hely] = 5; }, mszVEgesElemek},
        TSerules{"ElementTag255", [](B& b, const F& M, const S&) { b[M.VElemek[3].Hely] = char(255); }, mszVEgesElemek},
        TSerules{"DrawingType5", [](B& b, const F&, const S& s) { b[s.RajzElemek + 4] = 5; }, mszRajzElemek},
        TSerules{"ItemType2", [](B& b, const F& M, const S&) { b[M.Terhek[1].Hely] = 2; }, mszTerhek},
        TSerules{"InfoTypeByte9", [](B& b, const F& M, const S&) { b[M.Kenyszerek[2].Hely + 1 + 40 + 8] = 9; }, mszKenyszerek},
        // Counts that the remaining bytes cannot hold, and negative ones.
        TSerules{"HugeDrawingCount", [](B& b, const F&, const S& s) { Ir32(b, s.RajzElemek, 0x7FFFFFFF); }, mszRajzElemek},
        TSerules{"HugeNodeCount", [](B& b, const F&, const S& s) { Ir32(b, s.CsomoPontok, 0x7FFFFFFF); }, mszCsomoPontok},
        TSerules{"NegativeNodeCount", [](B& b, const F&, const S& s) { Ir32(b, s.CsomoPontok, -1); }, mszCsomoPontok},
        TSerules{"HugeElementCount", [](B& b, const F&, const S& s) { Ir32(b, s.VElemek, 1 << 24); }, mszVEgesElemek},
        TSerules{"HugeConstraintCount", [](B& b, const F&, const S& s) { Ir32(b, s.Kenyszerek, 0x7FFFFFFF); }, mszKenyszerek},
        TSerules{"NegativeLoadCount", [](B& b, const F&, const S& s) { Ir32(b, s.Terhek, -5); }, mszTerhek},
        TSerules{"HugeSystemCount", [](B& b, const F&, const S& s) { Ir32(b, s.Rendszerek, 0x7FFFFFFF); }, mszKoordRendszerek},
        TSerules{"ZeroSystemCount", [](B& b, const F&, const S& s) { Ir32(b, s.Rendszerek, 0); }, mszKoordRendszerek},
        TSerules{"NodeSystemCountDiffers", [](B& b, const F&, const S& s) { Ir32(b, s.CsomoPontRendszerek, 8); }, mszCsomoPontRendszerek},
        TSerules{"HugeNodeSystemCount", [](B& b, const F&, const S& s) { Ir32(b, s.CsomoPontRendszerek, 0x40000000); }, mszCsomoPontRendszerek},
        // Indices.
        TSerules{"NodeIndexTooLarge", [](B& b, const F& M, const S&) { Ir32(b, M.VElemek[0].Hely + 101, 9); }, mszVEgesElemek},
        TSerules{"NodeIndexNegative", [](B& b, const F& M, const S&) { Ir32(b, M.VElemek[2].Hely + 169, -1); }, mszVEgesElemek},
        TSerules{"NodeIndexTwice", [](B& b, const F& M, const S&) { Ir32(b, M.VElemek[0].Hely + 101, 0); }, mszVEgesElemek},
        TSerules{"ConstraintNode0", [](B& b, const F& M, const S&) { Ir32(b, M.Kenyszerek[0].Hely + 1 + 12, 0); }, mszKenyszerek},
        TSerules{"LoadNodeTooLarge", [](B& b, const F& M, const S&) { Ir32(b, M.Terhek[0].Hely + 1 + 12, 10); }, mszTerhek},
        TSerules{"LoadNodeNotInteger", [](B& b, const F& M, const S&) { b[M.Terhek[0].Hely + 1 + 8] = itValos; }, mszTerhek},
        TSerules{"NodeSystemOutOfRange", [](B& b, const F&, const S& s) { Ir32(b, s.CsomoPontRendszerek + 4, 4); }, mszCsomoPontRendszerek},
        TSerules{"NodeSystemNegative", [](B& b, const F&, const S& s) { Ir32(b, s.CsomoPontRendszerek + 8, -1); }, mszCsomoPontRendszerek},
        TSerules{"NodeSystemEmptySlot", [](B& b, const F&, const S& s) { Ir32(b, s.CsomoPontRendszerek + 4, 2); }, mszCsomoPontRendszerek},
        // Numbers.
        TSerules{"NaNNode", [](B& b, const F&, const S& s) { Ir64(b, s.CsomoPontok + 4 + 24 * 3 + 8, NaN); }, mszCsomoPontok},
        TSerules{"InfiniteDrawingPoint", [](B& b, const F&, const S& s) { Ir64(b, s.RajzElemek + 5, HUGE_VAL); }, mszRajzElemek},
        TSerules{"NaNLengthScale", [](B& b, const F&, const S&) { Ir64(b, 153, NaN); }, mszFejlec},
        TSerules{"ZeroLengthScale", [](B& b, const F&, const S&) { Ir64(b, 153, 0.0); }, mszFejlec},
        TSerules{"NegativeForceScale", [](B& b, const F&, const S&) { Ir64(b, 201, -1.0); }, mszFejlec},
        TSerules{"NaNViewVector", [](B& b, const F&, const S&) { Ir64(b, 40, NaN); }, mszFejlec},
        TSerules{"ZeroViewDistortion", [](B& b, const F&, const S&) { Ir64(b, 32 + 96 + 8, 0.0); }, mszFejlec},
        TSerules{"NaNElementValue", [](B& b, const F& M, const S&) { Ir64(b, M.VElemek[1].Hely + 1 + 122 + 8, NaN); }, mszVEgesElemek},
        TSerules{"NaNLoadValue", [](B& b, const F& M, const S&) { Ir64(b, M.Terhek[2].Hely + 1 + 120 + 16, NaN); }, mszTerhek},
        TSerules{"InfiniteConstraintDirection", [](B& b, const F& M, const S&) { Ir64(b, M.Kenyszerek[1].Hely + 1 + 40 + 24, -HUGE_VAL); }, mszKenyszerek},
        TSerules{"NaNSystemVector", [](B& b, const F&, const S& s) { Ir64(b, s.Rendszerek + 8 + 24, NaN); }, mszKoordRendszerek},
        TSerules{"ZeroSystemDistortion", [](B& b, const F&, const S& s) { Ir64(b, s.Rendszerek + 8 + 96, 0.0); }, mszKoordRendszerek},
        // Values no model can have.
        TSerules{"NotAColour", [](B& b, const F&, const S&) { Ir32(b, 24, 0x01000000); }, mszFejlec},
        TSerules{"WordLength15", [](B& b, const F&, const S&) { Ir32(b, 233, 15); }, mszFejlec},
        TSerules{"HugeWordLength", [](B& b, const F&, const S&) { Ir32(b, 233, 0x7FFFFFFF); }, mszFejlec},
        TSerules{"FormatKind2", [](B& b, const F&, const S&) { b[249] = 2; }, mszFejlec},
        TSerules{"Precision16", [](B& b, const F&, const S&) { Ir32(b, 251, 16); }, mszFejlec},
        TSerules{"TextPrecision0", [](B& b, const F&, const S&) { Ir32(b, 263, 0); }, mszFejlec},
        TSerules{"NegativeCrossSection", [](B& b, const F& M, const S&) { Ir64(b, M.VElemek[0].Hely + 1 + 80, -1.0); }, mszVEgesElemek},
        TSerules{"TwoNodesWithin0.01", [](B& b, const F&, const S& s) { Ir64(b, s.CsomoPontok + 4 + 24 * 1, 0.005); }, mszCsomoPontok}),
    [](const ::testing::TestParamInfo<TSerules>& i) {
      std::string n = i.param.Nev;
      // Test names may hold only letters, digits and underscores, so TwoNodesWithin0.01 becomes
      // TwoNodesWithin001.
      std::erase(n, '.');
      return n;
    });

// Two stored nodes, the second within the node tolerance (0.01) of the first or just
// beyond it, on either side of the reader's search cells (0.02 wide) and far from the
// origin: only the close pairs are refused, naming the second node.
struct TKozeliPar {
  const char* Nev;
  T3DVektor Elso, Masodik;
  // True when the pair lies within the tolerance and the file must be refused.
  bool Elutasitva;
};
class KozeliCsomoPontTeszt : public FajlTeszt, public ::testing::WithParamInterface<TKozeliPar> {};

TEST_P(KozeliCsomoPontTeszt, OnlyNodesWithinTheToleranceAreRefused) {
  // Two nodes far apart give a valid file with two node records, which is needed to find the
  // section; their coordinates are then overwritten in the bytes.
  CsomoPontLetrehozasa({50, 50, 50});
  CsomoPontLetrehozasa({60, 60, 60});
  std::string b = ModellFajlTartalma();
  // The added 4 skips the node count. Each node is three doubles, so the six values cover exactly
  // the two records.
  const std::size_t Csomopontok = SzakaszHelyek(ModellFajlElemzes(b)).CsomoPontok + 4;
  const double Ertekek[6] = {GetParam().Elso.A,     GetParam().Elso.B,     GetParam().Elso.C,
                             GetParam().Masodik.A, GetParam().Masodik.B, GetParam().Masodik.C};
  for (std::size_t n = 0; n < 6; ++n) Ir64(b, Csomopontok + 8 * n, Ertekek[n]);
  try {
    const TModellFajl M = ModellFajlElemzes(b);
    // Reached only if parsing succeeded, so a close pair that slips through fails here; a distant
    // pair that is refused fails in the handler.
    EXPECT_FALSE(GetParam().Elutasitva);
    EXPECT_EQ(M.CsomoPontok.size(), 2u);
  } catch (const EModellFajlHiba& h) {
    EXPECT_TRUE(GetParam().Elutasitva) << h.Szoveg().Angol;
    EXPECT_EQ(h.Szakasz(), mszCsomoPontok);
    // Records count from 1, and the error belongs to the later node of the pair, the one that came
    // too close to a node already read.
    EXPECT_EQ(h.Rekord(), 2);
  }
}

// Distance decides, not the cell: 0.0199 and 0.0201 lie in different cells but only 0.0002 apart.
// The diagonal pairs differ by 0.0042 on three axes (about 0.0073, refused) and by 0.0072 on two
// (about 0.0102, accepted), so comparing axis by axis would be wrong. The far pair uses 0.0078125,
// a power of two that doubles near 1e12 still represent exactly, and its cell numbers, around
// 5e13, do not fit in 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Esetek, KozeliCsomoPontTeszt,
    ::testing::Values(
        TKozeliPar{"AcrossABoundaryUpwards", {0.0199, 0, 0}, {0.0201, 0, 0}, true},
        TKozeliPar{"AcrossABoundaryDownwards", {0, 0.0201, 0}, {0, 0.0199, 0}, true},
        TKozeliPar{"FromAQuarterCellToTheNextCell", {0, 0, 0.015}, {0, 0, 0.0249}, true},
        TKozeliPar{"FromTheNextCellBack", {0.0249, 0, 0}, {0.015, 0, 0}, true},
        TKozeliPar{"InOneCell", {0.001, 0.001, 0.001}, {0.009, 0.001, 0.001}, true},
        TKozeliPar{"DiagonalNeighbourCell", {0.0199, 0.0199, 0.0199}, {0.0241, 0.0241, 0.0241}, true},
        TKozeliPar{"AroundZero", {-0.0001, -0.0001, 0}, {0.0001, 0.0001, 0}, true},
        TKozeliPar{"FarFromTheOrigin", {1e12, -1e12, 3e11}, {1e12 + 0.0078125, -1e12, 3e11}, true},
        TKozeliPar{"JustBeyondInOneCell", {0, 0, 0}, {0.0101, 0, 0}, false},
        TKozeliPar{"JustBeyondAcrossABoundary", {0.0199, 0, 0}, {0.0300, 0, 0}, false},
        TKozeliPar{"JustBeyondDiagonally", {0.0199, 0.0199, 0}, {0.0271, 0.0271, 0}, false}),
    [](const ::testing::TestParamInfo<TKozeliPar>& i) { return std::string(i.param.Nev); });

// Every prefix of a file is refused, and never by anything but the file error.
TEST_F(FileKezeloTeszt, EveryTruncationIsRefused) {
  GazdagModell();
  const std::string b = ModellFajlTartalma();
  // Stops one byte short of the full length, because the whole file is valid. EXPECT_THROW also
  // fails on an exception of another type, such as one from an allocation or a string access.
  for (std::size_t n = 0; n < b.size(); ++n)
    EXPECT_THROW(ModellFajlElemzes(std::string_view(b).substr(0, n)), EModellFajlHiba) << n;
}

TEST_F(FileKezeloTeszt, MessagesNameSectionRecordAndOffsetInBothLanguages) {
  GazdagModell();
  std::string b = ModellFajlTartalma();
  const TModellFajl M = ModellFajlElemzes(b);
  b[M.VElemek[2].Hely] = 9;
  try {
    ModellFajlElemzes(b);
    FAIL();
  } catch (const EModellFajlHiba& h) {
    EXPECT_EQ(h.Rekord(), 3);
    // The offset is that of the tag byte itself, not of the position after reading it. The record
    // number is 3 for index 2, since messages count from 1.
    EXPECT_EQ(h.Hely(), M.VElemek[2].Hely);
    const std::string Hely = std::to_string(M.VElemek[2].Hely);
    EXPECT_EQ(h.Szoveg().Angol, "Damaged model file: unknown element class tag (9) (finite elements, record 3, byte offset " + Hely + ").");
    EXPECT_EQ(h.Szoveg().Magyar, "Hibás modell file: ismeretlen elem osztály (9) (véges elemek, 3. rekord, " + Hely + ". bájt).");
  }
}

TEST_F(FileKezeloTeszt, AFileThatCannotBeOpenedIsAFileError) {
  EXPECT_THROW(ModellBeolvasas((Mappa / "nincs.mdl").string()), EFajlHiba);
  // A folder exists, so a check for existence alone would let it through; it must end in the same
  // error as a missing file.
  EXPECT_THROW(ModellBeolvasas(Mappa.string()), EFajlHiba);
}

// ---- Saving ----

TEST_F(FileKezeloTeszt, SaveAsReplacesTheExtensionAndSetsNameAndCaption) {
  std::string Felirat;
  // The lambda captures nothing and reaches the local string through this static pointer. It is
  // assigned again on the next line because the initializer runs only once, and in a repeated test
  // it would still point to the string of the previous run.
  static std::string* Cel = &Felirat;
  Cel = &Felirat;
  FeliratBeallitas = [](const std::string& s) { *Cel = s; };
  ModellMentes(true, (Mappa / "modell.txt").string());
  // Cleared before Felirat goes out of scope; a later caption change would otherwise write through
  // a dangling pointer.
  FeliratBeallitas = nullptr;
  EXPECT_TRUE(std::filesystem::exists(Mappa / "modell.mdl"));
  EXPECT_FALSE(std::filesystem::exists(Mappa / "modell.txt"));
  EXPECT_EQ(ModellFajlNev, (Mappa / "modell.mdl").string());
  EXPECT_EQ(Felirat, "fenodar - modell.mdl");
  EXPECT_EQ(MdlFajlNev("a/b"), "a/b.mdl");
  // Only the last extension is replaced; a name without one, as above, gets .mdl appended.
  EXPECT_EQ(MdlFajlNev("a/b.c.d"), "a/b.c.mdl");
}

TEST_F(FileKezeloTeszt, SavingOverAnOldFileReplacesItAndLeavesNoTemporaryFile) {
  const auto Nev = Mappa / "m.mdl";
  FajlbaIr(Nev, "old contents");
  ModellFajlNev = Nev.string();
  Racsrud({0, 0, 0}, {1, 0, 0});
  ModellMentes(false);
  EXPECT_TRUE(FajlTartalom(Nev) == ModellFajlTartalma());
  int Fajlok = 0;
  // Counts whatever is left in the folder. One entry means the temporary file has become m.mdl or
  // was removed.
  for ([[maybe_unused]] const auto& f : std::filesystem::directory_iterator(Mappa)) ++Fajlok;
  EXPECT_EQ(Fajlok, 1);
}

// Every name the temporary file could take is taken: the save fails before anything
// is written, and the old file keeps its contents.
TEST_F(FileKezeloTeszt, ASaveThatCannotWriteKeepsTheOldFile) {
  const auto Nev = Mappa / "m.mdl";
  FajlbaIr(Nev, "old contents");
  // Folders block these names even for a user whose rights override file permissions. The pattern
  // and the count of 100 must match what the writer tries: with one more name to try, the save
  // would succeed and the test fail.
  for (int n = 0; n < 100; ++n) std::filesystem::create_directory(Mappa / (".m.mdl.mentes" + std::to_string(n)));
  ModellFajlNev = Nev.string();
  Racsrud({0, 0, 0}, {1, 0, 0});
  EXPECT_THROW(ModellMentes(false), EFajlHiba);
  EXPECT_EQ(FajlTartalom(Nev), "old contents");
}

TEST_F(FileKezeloTeszt, AFailedSaveLeavesTheOldFileAndTheNameAndSaysWhyInBothLanguages) {
  // The target is a folder: nothing can replace it.
  std::filesystem::create_directory(Mappa / "mappa.mdl");
  ModellFajlNev = "regi.mdl";
  try {
    // The extension is replaced first, so the target is mappa.mdl, the folder. Here the temporary
    // file can be written and the failure comes only when it should take the target's place.
    ModellMentes(true, (Mappa / "mappa.txt").string());
    FAIL();
  } catch (const EFajlHiba& h) {
    EXPECT_NE(h.Szoveg().Magyar.find("A modell nem menthető"), std::string::npos);
    EXPECT_NE(h.Szoveg().Angol.find("The previous file is unchanged"), std::string::npos);
  }
  // The new name may be taken over only after the save has succeeded; otherwise the next plain
  // save would go to a file that was not written.
  EXPECT_EQ(ModellFajlNev, "regi.mdl");
  // A folder that does not exist: not even the temporary file can be made.
  EXPECT_THROW(ModellFajlIrasa((Mappa / "nincs" / "x.mdl").string()), EFajlHiba);
  // Nothing was left behind: only the folder made above.
  int Fajlok = 0;
  // The folder mappa.mdl is the one entry expected, so the temporary file of the failed
  // replacement must have been deleted.
  for ([[maybe_unused]] const auto& f : std::filesystem::directory_iterator(Mappa)) ++Fajlok;
  EXPECT_EQ(Fajlok, 1);
}

}  // namespace

// The property table without a window: the rows of a new component and when it is
// complete, refused values, read-only rows skipped, EVALUATION, the vector editor's
// caret, and stepping values, node systems, constraint directions and the switch.
#include "display/TulajdonsagTabla.h"

#include <gtest/gtest.h>

#include <memory>

#include "elements/VElemek.h"
#include "elements/VElemekHaromszog.h"
#include "model/Beallitasok.h"
#include "model/InformacioSzovegek.h"
#include "model/ModellAllapot.h"
#include "model/Osszetevok.h"
#include "model/TerhekEsKenyszerek.h"
#include "model/TulajdonsagListak.h"
#include "model/VElemKezelo.h"
#include "numerics/Szamok.h"

namespace {

// Every table test starts from an emptied model, default settings and a blank table that hears
// model changes through Figyelo. The helpers address rows by a component's parameter number, so a
// test needn't know where a row stands.
class TulajdonsagTablaTeszt : public ::testing::Test {
 protected:
  // The subscription comes last: T is already blank and the resets above can't reach it. The
  // callback captures this and not a copy of T, so it always feeds the fixture's current table.
  void SetUp() override {
    ModellAlaphelyzet();
    BeallitasokAlaphelyzet();
    Nyelv = 1;
    TizedesJel = '.';
    T = TTulajdonsagTabla{};
    Figyelo = TFigyeloTag([this](const TErtesites& E) { T.Figyeles(E); }, TTulajdonsagTabla::FigyeltValtozasok);
  }
  void TearDown() override {
    // Released before the model is emptied, so the table isn't notified about components that are
    // going away.
    Figyelo.Elenged();
    ModellAlaphelyzet();
  }
  // Declared before T and so destroyed after it. The explicit release in TearDown keeps the
  // callback from outliving the table it uses.
  TFigyeloTag Figyelo;
  // The row that shows parameter Index.
  int Sor(int Index) const {
    // A parameter number is not a row position: on a truss bar parameter 3 is row 2 and parameter
    // 8 (the area) is row 4.
    for (std::size_t r = 0; r < T.Sorok.size(); ++r)
      if (T.Sorok[r].Azonosito == Index) return static_cast<int>(r);
    // Tests that cast the result to index Sorok need the row to be shown, as -1 would become the
    // largest size_t.
    return -1;
  }
  // Drops the text that Elfogadas writes back; tests that check that text call Elfogadas
  // themselves.
  TElfogadas Ir(int Index, const char* Szoveg) {
    std::string Kiirt;
    return T.Elfogadas(Sor(Index), Szoveg, Kiirt);
  }
  // Steps row Index and commits the stepped text as the window does.
  bool Leptet(int Index, bool Jobbra) {
    // Leptetes only proposes a text and the row it belongs to. The commit goes to Cel and not to
    // the stepped row, because the two can differ: stepping a node's basis-vector row changes its
    // system row. False means either that there was no step or that its value was refused.
    std::string Szoveg;
    int Cel = -1;
    if (!T.Leptetes(Sor(Index), Jobbra, Szoveg, Cel)) return false;
    std::string Kiirt;
    return T.Elfogadas(Cel, Szoveg, Kiirt) != elElutasitva;
  }
  // The bar enters the list with no end points or values set, which is the state the new-component
  // test needs; Rud fills them in.
  TD1C2S2* UjRud() {
    auto* e = new TD1C2S2;
    VElemLista.Hozzaad(e);
    return e;
  }
  // Setting the end points also creates the nodes, so one bar in an empty model leaves two in
  // CsomoPontLista. Tests that need nodes get them this way.
  TD1C2S2* Rud(const T3DVektor& P1, const T3DVektor& P2, double A = 1, double E = 100) {
    TD1C2S2* e = UjRud();
    e->SetParam(TD1C2::SorKezdopont, InformacioVektor(P1));
    e->SetParam(TD1C2::SorVegpont, InformacioVektor(P2));
    e->SetParam(TD1C2::SorA, InformacioValos(A));
    e->SetParam(TD1C2::SorE, InformacioValos(E));
    return e;
  }
  TKenyszer* Kenyszer(int Csp, const char* Irany) {
    auto* k = new TKenyszer;
    k->SetSzabadsagfokTipus(sfElmozdulas);
    // EXPECT and not ASSERT throughout, since a fatal assertion can't be used in a function that
    // returns a value.
    EXPECT_TRUE(k->SetParam(TTeherEsKenyszer::SorCsomoPont, InformacioEgesz(Csp)));
    // An empty name: a constraint still without a direction (as while it is created).
    if (*Irany) EXPECT_TRUE(k->SetParam(TTeherEsKenyszer::SorIrany, InformacioVektorKodolt(SzovegbolIrany(Irany))));
    EXPECT_TRUE(k->SetParam(TTeherEsKenyszer::SorErtek, InformacioValos(0)));
    return k;
  }
  TTulajdonsagTabla T;
};

// The four writable rows are 2 to 5, with parameter numbers 3, 4, 8 and 9. Completion depends on
// each of them having been accepted, not on how many entries were made.
TEST_F(TulajdonsagTablaTeszt, ANewTrussBarIsCompleteOnlyOnceEveryWritableRowWasAccepted) {
  T.Mod = tmUjOsszetevo;
  TD1C2S2* e = UjRud();
  T.OsszetevoMegjelenitese(e);
  ASSERT_EQ(T.Sorok.size(), 6u);
  EXPECT_EQ(T.Sorok[0].Ertek, "Rácsrúd");
  EXPECT_TRUE(T.Sorok[0].Ervenyes);
  EXPECT_EQ(T.Sorok[2].Nev, "Kezdőpont");
  EXPECT_EQ(T.Sorok[2].Ertek, "(  ;  ;  )");
  EXPECT_EQ(T.Sorok[4].Nev, "A  <->");
  // Rows 0 and 1 are read-only, so the selection starts at the first row that can be written.
  EXPECT_EQ(T.AktualisSor, 2);
  EXPECT_EQ(T.SzerkesztoSzovege(2), "(  ;  ;  )");
  EXPECT_EQ(Ir(3, "( 0 ; 0 ; 0 )"), elElfogadva);
  EXPECT_EQ(Ir(4, "( 2 ; 0 ; 0 )"), elElfogadva);
  EXPECT_EQ(Ir(8, "0.5"), elElfogadva);
  EXPECT_FALSE(T.MindErvenyes());
  EXPECT_EQ(Ir(8, "0.25"), elElfogadva);  // the same row again completes nothing
  // The fourth and last writable row: only now does the answer change from elElfogadva to elKesz.
  EXPECT_EQ(Ir(9, "210000"), elKesz);
  EXPECT_EQ(T.Sorok[4].Ertek, "0");  // shown in the scalar format (0 decimals)
  // Rounding affects the shown text alone; the component keeps the full 0.25.
  EXPECT_EQ(e->GetParam(TD1C2::SorA).ValosSzam, 0.25);
}

struct Elutasitas {
  int Index;
  const char* Szoveg;
};
class ElutasitasTeszt : public TulajdonsagTablaTeszt, public ::testing::WithParamInterface<Elutasitas> {};

// Nothing is half-changed and the model is not marked changed by a refused value.
TEST_P(ElutasitasTeszt, ARefusedValueChangesNothing) {
  // The area 1.5 and the end point (2, 0, 0) are the values that must survive every refused text
  // below.
  TD1C2S2* e = Rud({0, 0, 0}, {2, 0, 0}, 1.5, 100);
  T.OsszetevoErtekeivel(e);
  // Building the bar may have set the flag, so it is cleared to make the later check speak for the
  // refused edit only.
  ModellValtozott = false;
  const std::string Elotte = T.Sorok[static_cast<std::size_t>(Sor(GetParam().Index))].Ertek;
  std::string Kiirt;
  EXPECT_EQ(T.Elfogadas(Sor(GetParam().Index), GetParam().Szoveg, Kiirt), elElutasitva);
  // A refusal hands back the row's former text, so the editor has something valid to show again.
  EXPECT_EQ(Kiirt, Elotte);
  EXPECT_FALSE(ModellValtozott);
  EXPECT_EQ(e->GetParam(TD1C2::SorA).ValosSzam, 1.5);
  EXPECT_TRUE(EgyenloE(e->GetParam(TD1C2::SorVegpont).Vektor, {2, 0, 0}));
  // Still the bar's own two nodes: a refused end point must not leave a new node behind.
  EXPECT_EQ(CsomoPontLista.Darab(), 2);
}
// "1,5" fails because the decimal sign is '.', and "1e999" because it overflows a double. "( 0 ; 0
// ; 0 )" is a well-formed vector but equals the start point, which would give a bar of no length.
INSTANTIATE_TEST_SUITE_P(Esetek, ElutasitasTeszt,
                         ::testing::Values(Elutasitas{TD1C2::SorA, "-1"}, Elutasitas{TD1C2::SorA, "0"}, Elutasitas{TD1C2::SorA, "1,5"},
                                           Elutasitas{TD1C2::SorA, "inf"}, Elutasitas{TD1C2::SorA, "1e999"}, Elutasitas{TD1C2::SorA, ""},
                                           Elutasitas{TD1C2::SorVegpont, "( 0 ; 0 ; 0 )"}, Elutasitas{TD1C2::SorVegpont, "( 1 ; 2 )"},
                                           Elutasitas{TD1C2::SorVegpont, "( 1 ; nan ; 2 )"}, Elutasitas{TD1C2::SorVegpont, "2"}));

TEST_F(TulajdonsagTablaTeszt, AnAcceptedEditShowsTheHeldValueAndMarksTheModelChanged) {
  TD1C2S2* e = Rud({0, 0, 0}, {2, 0, 0});
  T.OsszetevoErtekeivel(e);
  EXPECT_EQ(T.SzerkesztoSzovege(Sor(TD1C2::SorA)), "1");
  ModellValtozott = false;
  std::string Kiirt;
  EXPECT_EQ(T.Elfogadas(Sor(TD1C2::SorVegpont), "( 3.25 ; 0 ; 0 )", Kiirt), elElfogadva);
  EXPECT_EQ(Kiirt, "( 3.25 ; 0 ; 0 )");
  EXPECT_TRUE(ModellValtozott);
  EXPECT_EQ(T.SzerkesztoSzovege(Sor(TD1C2::SorVegpont)), "( 3.25 ; 0 ; 0 )");
  // Refused even though the text is the one the row already shows: being read-only decides, not
  // the value.
  EXPECT_EQ(T.Elfogadas(0, "Rácsrúd", Kiirt), elElutasitva);  // a read-only row
}

TEST_F(TulajdonsagTablaTeszt, ReadOnlyRowsAreSkippedAndEvaluationSelectsNothing) {
  TD1C2S2* e = Rud({0, 0, 0}, {2, 0, 0});
  T.OsszetevoErtekeivel(e);
  EXPECT_FALSE(T.KivalaszthatoE(0));
  EXPECT_FALSE(T.KivalaszthatoE(1));
  // With no writable row in the asked direction, Szomszed returns the row it was given; the same
  // holds at the last row, 5.
  EXPECT_EQ(T.Szomszed(2, -1), 2);  // nothing writable above the first point
  EXPECT_EQ(T.Szomszed(5, +1), 5);
  EXPECT_EQ(T.Szomszed(3, +1), 4);
  T.Mod = tmKiertekeles;
  T.EredmenySorai = [](const TOsszetevo&) {
    return std::vector<std::pair<std::string, std::string>>{{"N", "1.00E+0000"}};
  };
  // The mode and the result callback take effect when the rows are built, so the component is
  // shown again: its 6 rows plus 1 result make 7.
  T.OsszetevoErtekeivel(e);
  ASSERT_EQ(T.Sorok.size(), 7u);
  EXPECT_EQ(T.Sorok[6].Nev, "N");
  EXPECT_EQ(T.Sorok[6].Ertek, "1.00E+0000");
  for (int r = 0; r < 7; ++r) EXPECT_FALSE(T.KivalaszthatoE(r));
  std::string s;
  int Cel;
  // Row 4 is the area, which can be stepped in the other modes.
  EXPECT_FALSE(T.Leptetes(4, true, s, Cel));
}

TEST_F(TulajdonsagTablaTeszt, AComponentsOwnChangeRefreshesOnlyItsRowWhenShown) {
  TD1C2S2* a = Rud({0, 0, 0}, {2, 0, 0});
  TD1C2S2* b = Rud({0, 1, 0}, {2, 1, 0});
  T.Mod = tmUjOsszetevo;
  T.OsszetevoMegjelenitese(a);
  // Neither a row nor the -1 of Sor, so a callback that never ran can be told from one that
  // reported a missing row.
  int Jelzett = -2;
  T.Valtozott = [&](int r) { Jelzett = r; };
  // The same parameter of a bar that isn't shown: the component must be compared, not just the
  // parameter number.
  T.ParameterFrissitese(*b, TD1C2::SorA, InformacioValos(7));
  EXPECT_EQ(Jelzett, -2);
  // Bar a was built with an area of 1 and isn't written to here, so the 7 in its row comes from
  // the argument. In new-component mode the refresh also makes the row valid.
  T.ParameterFrissitese(*a, TD1C2::SorA, InformacioValos(7));
  EXPECT_EQ(Jelzett, Sor(TD1C2::SorA));
  EXPECT_TRUE(T.Sorok[static_cast<std::size_t>(Sor(TD1C2::SorA))].Ervenyes);
  EXPECT_EQ(T.Sorok[static_cast<std::size_t>(Sor(TD1C2::SorA))].Ertek, "7");
  T.ParameterFrissitese(*a, 42, InformacioValos(7));  // no such row: nothing
  T.TulajdonsagokTorlese();
  EXPECT_EQ(T.AktualOsszetevo, nullptr);
  EXPECT_TRUE(T.Sorok.empty());
}

// ---- Vector editor ----

struct Kurzor {
  const char* Szoveg;
  std::size_t Hely;
  // Backspace arrives as '\b' through the typed-character check, while Delete has a check of its
  // own.
  char Kulcs;  // 'L' left, 'R' right, 'D' delete, else a typed character
  // Read for Delete and typed characters only; the Left and Right cases ignore it, as the others
  // ignore Uj.
  bool Elfogadva;
  std::size_t Uj;  // the caret after Left or Right
};
class VektorKurzorTeszt : public ::testing::TestWithParam<Kurzor> {};

TEST_P(VektorKurzorTeszt, TheFrameOfTheVectorStays) {
  const Kurzor& k = GetParam();
  TizedesJel = ',';
  switch (k.Kulcs) {
    // The caret stops only inside or at the ends of a number. Left from 7, the start of "3", jumps
    // over " ; " to 4, the end of "12"; at 2, the first stop, it stays.
    case 'L': EXPECT_EQ(VektorKurzorBalra(k.Szoveg, k.Hely), k.Uj); break;
    case 'R': EXPECT_EQ(VektorKurzorJobbra(k.Szoveg, k.Hely), k.Uj); break;
    // Delete takes the character at the caret: at 2 that is the '1', at 4 a space of the frame,
    // which must stay.
    case 'D': EXPECT_EQ(VektorTorlesElfogadhato(k.Szoveg, k.Hely), k.Elfogadva); break;
    // Backspace takes the character before the caret, so it is accepted at 3 but not at 2 or 7,
    // where a frame space would go. Other characters must suit a number and the caret must stand
    // in one: '5' is refused at 1 and 5.
    default: EXPECT_EQ(VektorKarakterElfogadhato(k.Szoveg, k.Hely, k.Kulcs), k.Elfogadva);
  }
  // The decimal sign is global and this suite has no fixture to reset it.
  TizedesJel = '.';
}
// "( 12 ; 3 ; 4 )": 0 '(' 1 ' ' 2 '1' 3 '2' 4 ' ' 5 ';' 6 ' ' 7 '3' ... 12 ' ' 13 ')'
INSTANTIATE_TEST_SUITE_P(
    Esetek, VektorKurzorTeszt,
    ::testing::Values(Kurzor{"( 12 ; 3 ; 4 )", 2, 'L', false, 2}, Kurzor{"( 12 ; 3 ; 4 )", 3, 'L', false, 2},
                      Kurzor{"( 12 ; 3 ; 4 )", 7, 'L', false, 4}, Kurzor{"( 12 ; 3 ; 4 )", 4, 'R', false, 7},
                      Kurzor{"( 12 ; 3 ; 4 )", 12, 'R', false, 12}, Kurzor{"( 12 ; 3 ; 4 )", 11, 'R', false, 12},
                      Kurzor{"( 12 ; 3 ; 4 )", 2, '5', true, 0}, Kurzor{"( 12 ; 3 ; 4 )", 3, ',', true, 0},
                      Kurzor{"( 12 ; 3 ; 4 )", 3, '.', false, 0}, Kurzor{"( 12 ; 3 ; 4 )", 3, 'x', false, 0},
                      Kurzor{"( 12 ; 3 ; 4 )", 3, 'E', true, 0}, Kurzor{"( 12 ; 3 ; 4 )", 3, '-', true, 0},
                      Kurzor{"( 12 ; 3 ; 4 )", 5, '5', false, 0}, Kurzor{"( 12 ; 3 ; 4 )", 1, '5', false, 0},
                      Kurzor{"( 12 ; 3 ; 4 )", 3, '\b', true, 0}, Kurzor{"( 12 ; 3 ; 4 )", 2, '\b', false, 0},
                      Kurzor{"( 12 ; 3 ; 4 )", 7, '\b', false, 0}, Kurzor{"( 12 ; 3 ; 4 )", 2, 'D', true, 0},
                      Kurzor{"( 12 ; 3 ; 4 )", 4, 'D', false, 0}, Kurzor{"( 12 ; 3 ; 4 )", 12, 'D', false, 0},
                      Kurzor{"(  ;  ;  )", 2, '7', true, 0}, Kurzor{"(  ;  ;  )", 2, 'R', false, 5}));

// ---- Stepping ----

TEST_F(TulajdonsagTablaTeszt, MaterialValuesStepThroughTheValuesInUse) {
  Rud({0, 0, 0}, {1, 0, 0}, 1, 10);
  Rud({0, 1, 0}, {1, 1, 0}, 2, 20);
  // The shown bar holds the last of the areas 1, 2 and 3, so a step to the right has to wrap. The
  // moduli differ from the areas, so stepping through the wrong parameter's values would show.
  TD1C2S2* c = Rud({0, 2, 0}, {1, 2, 0}, 3, 30);
  T.OsszetevoErtekeivel(c);
  ModellValtozott = false;
  ASSERT_TRUE(Leptet(TD1C2::SorA, true));  // 3 → the first again
  EXPECT_EQ(c->GetParam(TD1C2::SorA).ValosSzam, 1.0);
  EXPECT_TRUE(ModellValtozott);
  ASSERT_TRUE(Leptet(TD1C2::SorA, false));  // 1 → 3 is no longer in use: the last is 2
  EXPECT_EQ(c->GetParam(TD1C2::SorA).ValosSzam, 2.0);
}

TEST_F(TulajdonsagTablaTeszt, TheBendingTrianglesSwitchTogglesThroughSetParam) {
  auto* e = new TD2C3S15;
  VElemLista.Hozzaad(e);
  e->SetParam(TD2C3::SorPont1, InformacioVektor({0, 0, 0}));
  e->SetParam(TD2C3::SorPont2, InformacioVektor({1, 0, 0}));
  e->SetParam(TD2C3::SorPont3, InformacioVektor({0, 1, 0}));
  T.OsszetevoErtekeivel(e);
  ASSERT_GE(Sor(TD2C3::SorZElemek), 0);
  EXPECT_EQ(T.Sorok[static_cast<std::size_t>(Sor(TD2C3::SorZElemek))].Leptetes, ltKapcsolo);
  EXPECT_NE(T.Sorok[static_cast<std::size_t>(Sor(TD2C3::SorZElemek))].Nev.find("  <=>"), std::string::npos);
  // Read and not assumed, so the test holds whichever way the switch starts. Either direction
  // flips it, so a right and a left step restore it.
  const bool Elotte = e->GetParam(TD2C3::SorZElemek).Kapcsolo;
  ASSERT_TRUE(Leptet(TD2C3::SorZElemek, true));
  EXPECT_EQ(e->GetParam(TD2C3::SorZElemek).Kapcsolo, !Elotte);
  ASSERT_TRUE(Leptet(TD2C3::SorZElemek, false));
  EXPECT_EQ(e->GetParam(TD2C3::SorZElemek).Kapcsolo, Elotte);
}

// Stepping a node's system goes through SetParam, skips empty slots and wraps around.
TEST_F(TulajdonsagTablaTeszt, ANodesSystemStepsOverEmptySlotsThroughSetParam) {
  Rud({0, 0, 0}, {1, 0, 0});
  Rud({0, 1, 0}, {1, 1, 0});
  TCsomoPont* n = CsomoPontLista[0];
  TCsomoPont* m = CsomoPontLista[1];
  TCsomoPont* o = CsomoPontLista[2];
  // Slot 1 for n, slot 2 for m and o; then n back to the global system: slot 1 empty.
  ASSERT_TRUE(n->SetParam(TCsomoPont::SorAlapJ, InformacioVektor({0, 0, 1})));
  ASSERT_EQ(n->GetParam(TCsomoPont::SorRendszer).EgeszSzam, 1);
  // A direction different from n's, so m gets a new slot instead of sharing slot 1.
  ASSERT_TRUE(m->SetParam(TCsomoPont::SorAlapJ, InformacioVektor({0, 0, -1})));
  ASSERT_EQ(m->GetParam(TCsomoPont::SorRendszer).EgeszSzam, 2);
  // Keeps slot 2 in use when m steps away to the global system; otherwise the later steps back to
  // 2 would have nowhere to go.
  ASSERT_TRUE(o->SetParam(TCsomoPont::SorRendszer, InformacioEgesz(2)));
  // n was the only node in slot 1, so leaving empties it, while slot 2 keeps its number.
  ASSERT_TRUE(n->SetParam(TCsomoPont::SorRendszer, InformacioEgesz(0)));
  ASSERT_TRUE(KoordRendszerLista.UresHelyE(1));
  T.OsszetevoErtekeivel(m);
  ASSERT_EQ(T.Sorok[static_cast<std::size_t>(Sor(TCsomoPont::SorRendszer))].Leptetes, ltRendszer);
  EXPECT_NE(T.Sorok[static_cast<std::size_t>(Sor(TCsomoPont::SorAlapI))].Nev.find("  <->"), std::string::npos);
  ModellValtozott = false;
  ASSERT_TRUE(Leptet(TCsomoPont::SorAlapI, false));  // from a basis-vector row: 2 → (1 empty) → 0
  EXPECT_EQ(m->GetParam(TCsomoPont::SorRendszer).EgeszSzam, 0);
  EXPECT_TRUE(ModellValtozott);
  EXPECT_EQ(T.Sorok[static_cast<std::size_t>(Sor(TCsomoPont::SorRendszer))].Ertek, "0");
  ASSERT_TRUE(Leptet(TCsomoPont::SorRendszer, false));  // 0 → the last
  EXPECT_EQ(m->GetParam(TCsomoPont::SorRendszer).EgeszSzam, 2);
  ASSERT_TRUE(Leptet(TCsomoPont::SorRendszer, true));  // the last → 0
  EXPECT_EQ(m->GetParam(TCsomoPont::SorRendszer).EgeszSzam, 0);
  ASSERT_TRUE(Leptet(TCsomoPont::SorRendszer, true));  // 0 → (1 empty) → 2
  EXPECT_EQ(m->GetParam(TCsomoPont::SorRendszer).EgeszSzam, 2);
  // The basis rows follow the system the node now has.
  EXPECT_EQ(T.Sorok[static_cast<std::size_t>(Sor(TCsomoPont::SorAlapK))].Ertek, InformacioSzovegge(m->GetParam(TCsomoPont::SorAlapK)));
  // The vector m was given at the start, found again in slot 2 after the round of steps.
  EXPECT_EQ(InformacioSzovegge(m->GetParam(TCsomoPont::SorAlapJ)), "( 0 ; 0 ; -1 )");
}

struct IranyLepes {
  std::vector<const char*> Foglalt;  // the directions of other constraints at the node
  const char* Sajat;
  bool Jobbra;
  const char* Vart;  // nullptr: no step
};
class IranyLeptetesTeszt : public TulajdonsagTablaTeszt, public ::testing::WithParamInterface<IranyLepes> {};

TEST_P(IranyLeptetesTeszt, SkipsAxesHeldAtTheNodeButAllowsTheOpposite) {
  // Supplies the node that the constraints are attached to.
  Rud({0, 0, 0}, {1, 0, 0});
  for (const char* d : GetParam().Foglalt) Kenyszer(1, d);
  // Created after the others, so their axes are already held when its own direction is set. Its
  // own axis doesn't count as held, which is why "x" may step to "-x".
  TKenyszer* k = Kenyszer(1, GetParam().Sajat);
  T.OsszetevoErtekeivel(k);
  ASSERT_EQ(T.Sorok[static_cast<std::size_t>(Sor(TTeherEsKenyszer::SorIrany))].Leptetes, ltIrany);
  std::string Szoveg;
  int Cel;
  // Only the proposed text is tested; nothing is committed to the constraint.
  const bool Van = T.Leptetes(Sor(TTeherEsKenyszer::SorIrany), GetParam().Jobbra, Szoveg, Cel);
  if (!GetParam().Vart) {
    EXPECT_FALSE(Van);
    return;
  }
  ASSERT_TRUE(Van);
  EXPECT_EQ(Szoveg, GetParam().Vart);
}
// Stepping right goes round x, -x, y, -y, z, -z, and a held direction blocks both signs of its
// axis. With y held, "-x" skips y and -y to reach "z", and "x" to the left wraps to "-z". Without
// a direction the search to the right starts at x: with x and -z held it finds "y", and with all
// three axes held it finds nothing.
INSTANTIATE_TEST_SUITE_P(
    Esetek, IranyLeptetesTeszt,
    ::testing::Values(IranyLepes{{}, "x", true, "-x"}, IranyLepes{{}, "-x", true, "y"},
                      IranyLepes{{"y"}, "-x", true, "z"}, IranyLepes{{"y"}, "x", false, "-z"},
                      IranyLepes{{"y", "z"}, "x", true, "-x"}, IranyLepes{{"y", "z"}, "-x", true, "x"},
                      IranyLepes{{"x", "-y"}, "z", false, "-z"}, IranyLepes{{"x", "y", "z"}, "", true, nullptr}, IranyLepes{{"x", "-z"}, "", true, "y"},
                      IranyLepes{{"y"}, "z", false, "-x"}));

}  // namespace

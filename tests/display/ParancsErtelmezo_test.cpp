// The command line without a window: serial-number lists and entity texts, the view
// commands' rows, parsers and refusals, Esc, and the copy command's two phases.
#include "display/ParancsErtelmezo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/EgerKezelo.h"
#include "model/Ertesitesek.h"
#include "tests/display/MegjelenitesProba.h"

namespace {

// Returns a copy of the stored numbers, so that an expectation compares whole lists, order
// included, with a literal vector.
std::vector<std::int32_t> Lista(const TSorszamok& L) { return L.SSZ; }

// ---- Serial-number lists ----

TEST(Sorszamok, InsertKeepsOrderIgnoresDuplicatesAndRemoves) {
  TSorszamok L;
  // The input is unsorted and repeats 2 and 5, so a plain append would fail on the order as well
  // as on the count.
  for (int n : {5, 2, 9, 2, 5, 1}) L.SorszamHozzaadas(n);
  EXPECT_EQ(Lista(L), (std::vector<std::int32_t>{1, 2, 5, 9}));
  int Hely = 0;
  ASSERT_TRUE(L.SorszamKeresese(5, Hely));
  // Places count from 1: in 1, 2, 5, 9 the number 5 has index 2 and so place 3.
  EXPECT_EQ(Hely, 3);
  EXPECT_FALSE(L.SorszamKeresese(4, Hely));
  L.SorszamTorlese(2);
  L.SorszamTorlese(7);  // absent: nothing
  EXPECT_EQ(Lista(L), (std::vector<std::int32_t>{1, 5, 9}));
  // This call inserts by place, not by value. A place past the end appends, and place 1 is the
  // front, so the next call puts 0 before 1.
  L.SorszamBeszuras(99, 11);  // beyond the end: appended
  L.SorszamBeszuras(1, 0);
  EXPECT_EQ(Lista(L), (std::vector<std::int32_t>{0, 1, 5, 9, 11}));
}

// One round trip: Be is the text typed, V, K and T are the numbers expected in the three lists,
// and Ki is the text written back from them. Ki is the tidied form, so it may differ from Be.
struct EntitasSzoveg {
  const char* Nev;
  const char* Be;
  std::vector<std::int32_t> V, K, T;
  const char* Ki;
};
class EntitasSzovegTeszt : public ::testing::TestWithParam<EntitasSzoveg> {};

TEST_P(EntitasSzovegTeszt, TextGivesTheListsAndTheListsTheText) {
  const EntitasSzoveg& e = GetParam();
  ElemListaSzovegbol(e.Be);
  EXPECT_EQ(Lista(ElemSorszamok), e.V);
  EXPECT_EQ(Lista(KenyszerSorszamok), e.K);
  EXPECT_EQ(Lista(TeherSorszamok), e.T);
  EXPECT_EQ(ElemListaSzovegge(), e.Ki);
  // The three lists are global. They are emptied here so that the numbers of one case are not left
  // for the next test.
  SorszamListakTorlese();
}

// A letter holds for its own token only, so the 2 of "V1,2" is lost and does not become V2.
// Foreign characters are deleted before the numbers are read, so the digits around them join: "x
// V1é2; ,k3" becomes "V12,k3", which gives element 12 and constraint 3. The text written back
// groups the elements, then the constraints, then the loads, each in rising order.
INSTANTIATE_TEST_SUITE_P(
    Esetek, EntitasSzovegTeszt,
    ::testing::Values(
        EntitasSzoveg{"BlanksAndLowerCase", "V1, V3 ,k2", {1, 3}, {2}, {}, "V1,V3,K2"},
        EntitasSzoveg{"TokenWithoutLetterDropped", "V1,2", {1}, {}, {}, "V1"},
        EntitasSzoveg{"NumbersBelowOneIgnored", "V0,T00,K1", {}, {1}, {}, "K1"},
        EntitasSzoveg{"OrderAndDuplicates", "t4,V7,t2,V7,t4", {7}, {}, {2, 4}, "V7,T2,T4"},
        EntitasSzoveg{"TooLargeIgnored", "V99999999999,V2", {2}, {}, {}, "V2"},
        EntitasSzoveg{"LetterOnlyAndEmptyTokens", "V,,K,,,T3,", {}, {}, {3}, "T3"},
        EntitasSzoveg{"OtherCharactersDeleted", "x V1é2; ,k3", {12}, {3}, {}, "V12,K3"},
        EntitasSzoveg{"Empty", "", {}, {}, {}, ""}),
    [](const auto& i) { return std::string(i.param.Nev); });

// ---- The command line over a small model ----

class ParancsSorTeszt : public MegjelenitesTeszt {
 protected:
  // The command state, the line's announcement and the message hook are global, so each test
  // starts by resetting them. Messages go to a vector instead of a window, which lets the tests
  // count them and compare their text.
  void SetUp() override {
    MegjelenitesTeszt::SetUp();
    ParancsAlaphelyzet();
    ParancsRacs.Kozlemeny.clear();
    Uzenetek.clear();
    UzenetMegjelenites = [this](const std::string& s) { Uzenetek.push_back(s); };
    ModellValtozott = false;
  }
  // The hook set in SetUp holds a pointer to this fixture. It must be cleared before the fixture
  // is destroyed, or a later message would write into a dead object.
  void TearDown() override {
    ParancsAlaphelyzet();
    UzenetMegjelenites = nullptr;
    MegjelenitesTeszt::TearDown();
  }
  // Fills the three input cells of a row. Column 0 holds the row's label and is left alone;
  // callers pass "-" for the cells a row does not use.
  void Sor(int r, const char* a, const char* b, const char* c) {
    CellaBeirasa(r, 1, a);
    CellaBeirasa(r, 2, b);
    CellaBeirasa(r, 3, c);
  }
  // Types the text into the entity cell key by key, as the grid reports each key.
  void Begepel(const std::string& Szoveg) {
    // Starts from what the cell already holds, so successive calls continue the same text. The
    // whole text so far is written before each key-up, because the handler works from the cell and
    // not from the key.
    std::string Eddig = ParancsRacs.Cellak[0][1];
    for (char c : Szoveg) {
      Eddig.push_back(c);
      CellaBeirasa(0, 1, Eddig);
      ParancsSorBillentyuFel();
    }
  }
  std::vector<std::string> Uzenetek;
};

TEST_F(ParancsSorTeszt, ViewCommandsPrefillTheirRows) {
  // The view vector is shown at unit length with two decimals: 1 / √2 = 0.707 gives "0.71".
  NezetBeallitas({1, 1, 0}, {0, 0, 1});
  ZNezetParancs();
  EXPECT_EQ(Allapot, paNezet);
  EXPECT_TRUE(ParancsRacs.Engedelyezve);
  EXPECT_EQ(ParancsRacs.Cellak[0][0], "Nézet:");
  EXPECT_EQ(ParancsRacs.Cellak[0][1], "0.71");
  EXPECT_EQ(ParancsRacs.Cellak[0][3], "0");
  // This command has one input row. Its direction is not shown, yet it still takes part in the
  // parallel check below.
  EXPECT_EQ(ParancsSorok[1].Tipus, stNincs);
  Sor(0, "0", "0", "1");
  ParancsVegrehajtas();  // the hidden direction (0, 0, 1) is parallel
  EXPECT_EQ(Uzenetek.size(), 1u);
  EXPECT_EQ(Allapot, paNezet);

  // The labels follow the language in force when a command starts. The new command also replaces
  // the rows of the view command that is still pending.
  Nyelv = 2;
  AltalanosNezetParancs();
  EXPECT_EQ(ParancsRacs.Cellak[1][0], "Direction");
  EXPECT_EQ(ParancsRacs.Cellak[1][3], "1");  // -k of a view whose k points down
  KepsikParancs();
  EXPECT_EQ(ParancsRacs.Cellak[0][0], "View plane:");
  EXPECT_EQ(ParancsRacs.Cellak[0][1], "0");
  EXPECT_EQ(ParancsRacs.Cellak[0][2], "-");
  // A cell holding "-" takes no input and cannot be chosen.
  EXPECT_FALSE(CellaValasztasa(0, 2));
  EXPECT_TRUE(CellaValasztasa(0, 1));
}

// Refused rows: the message (or none), the cursor on the row, the command kept, the view
// and the changed flag untouched.
struct Elutasitas {
  // One refused input. Sorok is typed from row 0 downwards, and each row needs three texts because
  // the test reads all three. HibasSor is the row, counted from 0, where the cursor must stand
  // afterwards.
  const char* Nev;
  void (*Parancs)();
  std::vector<std::vector<const char*>> Sorok;
  int HibasSor;
  const char* Uzenet;  // "" when none
};
class ElutasitasTeszt : public ParancsSorTeszt, public ::testing::WithParamInterface<Elutasitas> {};

TEST_P(ElutasitasTeszt, RefusedInputKeepsTheCommandAndChangesNothing) {
  const Elutasitas& e = GetParam();
  e.Parancs();
  // Taken after the command has started, so it holds the command's own state and not the idle one.
  const TParancsAllapot Elotte = Allapot;
  for (std::size_t r = 0; r < e.Sorok.size(); ++r) Sor(int(r), e.Sorok[r][0], e.Sorok[r][1], e.Sorok[r][2]);
  // The view is saved after typing and before Enter, so the comparison below shows what Enter
  // alone did.
  const T3DVektor j = NezetRendszer.GetjEgysegVektor(), o = NezetRendszer.GetOrigo();
  const double k = Kepsik;
  ParancsSorBillentyu(pbEnter);
  EXPECT_EQ(Allapot, Elotte);
  EXPECT_TRUE(ParancsRacs.Engedelyezve);
  EXPECT_EQ(ParancsRacs.AktualisSor, e.HibasSor);
  EXPECT_TRUE(ParancsRacs.FokuszKell);
  if (*e.Uzenet) {
    ASSERT_EQ(Uzenetek.size(), 1u);
    EXPECT_EQ(Uzenetek[0], e.Uzenet);
  } else {
    EXPECT_TRUE(Uzenetek.empty());
  }
  EXPECT_TRUE(EgyenloE(NezetRendszer.GetjEgysegVektor(), j));
  EXPECT_TRUE(EgyenloE(NezetRendszer.GetOrigo(), o));
  EXPECT_EQ(Kepsik, k);
  EXPECT_FALSE(ModellValtozott);
}

// Several cases fix the order and the reach of the checks. Two null vectors could also pass for
// parallel, so the null check has to come first. Opposite vectors such as (0, 0, 2) and (0, 0, -1)
// count as parallel. "1E999" has the form of a number but exceeds the range of a double, so it is
// refused like text.
INSTANTIATE_TEST_SUITE_P(
    Esetek, ElutasitasTeszt,
    ::testing::Values(
        Elutasitas{"OtherDecimalSeparator", AltalanosNezetParancs, {{"1,5", "0", "0"}, {"0", "0", "1"}}, 0,
                   "Hibás parancs! Három számot írjon be!"},
        Elutasitas{"EmptyCellOfTheSecondRow", AltalanosNezetParancs, {{"1", "0", "0"}, {"0", "", "1"}}, 1,
                   "Hibás parancs! Három számot írjon be!"},
        Elutasitas{"NotFinite", HelytalloPontParancs, {{"1E999", "0", "0"}}, 0,
                   "Hibás parancs! Három számot írjon be!"},
        Elutasitas{"ZeroBeforeParallel", AltalanosNezetParancs, {{"0", "0", "0"}, {"0", "0", "0"}}, 0,
                   "A nézet és az irányvektor nem lehet nullvektor!"},
        Elutasitas{"Parallel", AltalanosNezetParancs, {{"0", "0", "2"}, {"0", "0", "-1"}}, 0,
                   "A nézetvektor és az irányvektor nem lehet párhuzamos egymással!"},
        Elutasitas{"CoincidentRotationPoints", ForgatasParancs, {{"1", "2", "3"}, {"1", "2", "3"}, {"30", "-", "-"}},
                   0, "A két pont nem eshet egybe."},
        Elutasitas{"ViewPlaneNotANumberSilently", KepsikParancs, {{"abc", "-", "-"}}, 0, ""},
        Elutasitas{"RotationAngleMissingSilently", ForgatasParancs, {{"0", "0", "0"}, {"1", "0", "0"}, {"", "-", "-"}},
                   2, ""}),
    [](const auto& i) { return std::string(i.param.Nev); });

TEST_F(ParancsSorTeszt, AcceptedViewCommandEndsAndMarksTheModelChanged) {
  KepsikParancs();
  Sor(0, "2.5", "-", "-");
  ParancsSorBillentyu(pbEnter);
  EXPECT_EQ(Kepsik, 2.5);
  EXPECT_EQ(Allapot, paAlap);
  EXPECT_FALSE(ParancsRacs.Engedelyezve);
  EXPECT_EQ(ParancsRacs.Cellak[0][0], "");
  EXPECT_TRUE(ModellValtozott);

  ModellValtozott = false;
  ForgatasParancs();
  // The first two rows are the points of the rotation axis, here the z axis, and the third holds
  // the angle in its first cell.
  Sor(0, "0", "0", "0");
  Sor(1, "0", "0", "1");
  Sor(2, "90", "-", "-");
  const T3DVektor i = NezetRendszer.GetiEgysegVektor();
  ParancsSorBillentyu(pbEnter);
  EXPECT_FALSE(EgyenloE(NezetRendszer.GetiEgysegVektor(), i));
  EXPECT_EQ(Allapot, paAlap);
  EXPECT_TRUE(ModellValtozott);
}

TEST_F(ParancsSorTeszt, EscAbandonsEveryCommandWithoutMarkingTheModelChanged) {
  for (void (*p)() : {ZNezetParancs, ForgatasParancs, KepsikParancs, ZoomParancs, EltolasParancs, MasolasParancs}) {
    p();
    // Something is typed first, so that Esc has input to throw away.
    Sor(0, "7", "7", "7");
    ParancsSorBillentyu(pbEsc);
    EXPECT_EQ(Allapot, paAlap);
    EXPECT_FALSE(ParancsRacs.Engedelyezve);
    EXPECT_FALSE(ModellValtozott);
  }
  // Enter does nothing to the two mouse commands.
  ZoomParancs();
  ParancsSorBillentyu(pbEnter);
  EXPECT_EQ(Allapot, paZoomKezdet);
}

// ---- Copy ----

class MasolasTeszt : public ParancsSorTeszt {
 protected:
  // The two bars meet at (2, 0, -10), so the model has three nodes. The numbers typed in the tests
  // follow the order of creation: V1 and V2 are the bars, K1 and K2 the constraints, T1 the load.
  // The changed flag is cleared again after building, so that only the command can set it.
  void SetUp() override {
    ParancsSorTeszt::SetUp();
    Rud1 = Racsrud({1, 0, -10}, {2, 0, -10});
    Rud2 = Racsrud({2, 0, -10}, {3, 0, -20});
    Kenyszer({1, 0, -10}, "x");
    Kenyszer({2, 0, -10}, "y");
    Teher({3, 0, -20}, {0, 0, 1}, 5.0);
    ModellValtozott = false;
  }
  TD1C2S2* Rud1 = nullptr;
  TD1C2S2* Rud2 = nullptr;
};

TEST_F(MasolasTeszt, EntityTextTypedKeyByKeyUpdatesTheSelectionAfterEveryKey) {
  MasolasParancs();
  EXPECT_EQ(Allapot, paMasolasKijeloles);
  EXPECT_EQ(RajzKurzor, rkKez);
  EXPECT_EQ(ParancsRacs.Cellak[2][0], "Relatív:");
  // A letter without a number names nothing yet, so the selection stays empty until the digit
  // arrives.
  Begepel("V");
  EXPECT_TRUE(KijeloltOsszetevok.empty());
  Begepel("1");
  EXPECT_EQ(KijeloltOsszetevok, std::vector<TAlapOsszetevo*>{Rud1});
  Begepel(", k2,");
  ASSERT_EQ(KijeloltOsszetevok.size(), 2u);
  EXPECT_EQ(KijeloltOsszetevok[1], KenyszerLista[1]);
  Begepel("V2");
  // Elements in front of constraints and loads.
  ASSERT_EQ(KijeloltOsszetevok.size(), 3u);
  // V2 was typed after V1 and K2 but comes first: a newly typed element goes to the front of the
  // selection.
  EXPECT_EQ(KijeloltOsszetevok[0], Rud2);
  EXPECT_EQ(KijeloltOsszetevok[2], KenyszerLista[1]);
  // Numbers beyond the lists are ignored.
  Begepel(",V9,T9");
  EXPECT_EQ(KijeloltOsszetevok.size(), 3u);
  CellaBeirasa(0, 1, "");
  ParancsSorBillentyuFel();
  EXPECT_TRUE(KijeloltOsszetevok.empty());
  EXPECT_FALSE(ModellValtozott);
}

TEST_F(MasolasTeszt, EmptyEntityListEndsTheCommandWithoutAWord) {
  MasolasParancs();
  // With nothing selected Enter does not go on to placement; the element count below confirms that
  // no copy was made.
  ParancsSorBillentyu(pbEnter);
  EXPECT_EQ(Allapot, paAlap);
  EXPECT_FALSE(ParancsRacs.Engedelyezve);
  EXPECT_TRUE(Uzenetek.empty());
  EXPECT_EQ(ParancsRacs.Kozlemeny, "");
  EXPECT_EQ(VElemLista.Darab(), 2);
}

struct Elhelyezes {
  const char* Nev;
  int Sor;           // the grid's current row at Enter
  T3DVektor Elso;    // the first node of the copy of Rud1
};
class ElhelyezesTeszt : public MasolasTeszt, public ::testing::WithParamInterface<Elhelyezes> {};

TEST_P(ElhelyezesTeszt, EnterOnRowOneUsesTheAbsolutePlaceOnRowTwoTheRelative) {
  MasolasParancs();
  Begepel("V1,V2,K1,T1");
  ParancsSorBillentyu(pbEnter);
  ASSERT_EQ(Allapot, paMasolasElhelyezes);
  EXPECT_EQ(MasolasFazis, 1);
  EXPECT_EQ(MasoltOsszetevok.size(), 4u);
  // The copies are already in the element list during placement, before their place is accepted.
  EXPECT_EQ(VElemLista.Darab(), 4);
  // The absolute place (5, 0, -30) is that of the origin of the first copy's source:
  // Rud2, the element typed last, whose origin is its first node (2, 0, -10). The
  // relative displacement is (5, 0, -30).
  Sor(1, "5", "0", "-30");
  // Both rows get the same numbers, so the result depends only on which row is current at Enter.
  Sor(2, "5", "0", "-30");
  ASSERT_TRUE(CellaValasztasa(GetParam().Sor, 2));
  ParancsSorBillentyu(pbEnter);
  EXPECT_EQ(Allapot, paAlap);
  EXPECT_EQ(MasolasFazis, 0);
  EXPECT_TRUE(MasoltOsszetevok.empty());
  EXPECT_TRUE(KijeloltOsszetevok.empty());
  EXPECT_TRUE(ModellValtozott);
  ASSERT_EQ(VElemLista.Darab(), 4);
  // The selection, and so the copies, hold the elements last typed first.
  const TVElem* m = VElemLista[3];
  const TVElem* m2 = VElemLista[2];
  ASSERT_EQ(m->Referencia, Rud1);
  ASSERT_EQ(m2->Referencia, Rud2);
  // The displacement is worked out from the first bar's copy and then applied to the second, which
  // checks that all copies move together.
  const T3DVektor d = VektorKulonbseg(GetParam().Elso, {1, 0, -10});
  EXPECT_TRUE(EgyenloE(m->CsomoPontok[0]->GetEredetiHelyVek(), GetParam().Elso));
  EXPECT_TRUE(EgyenloE(m2->CsomoPontok[1]->GetEredetiHelyVek(), VektorOsszeg({{3, 0, -20}, d})));
  // The copied bars share their middle node; the copied items sit on the copied nodes.
  EXPECT_EQ(m->CsomoPontok[1], m2->CsomoPontok[0]);
  // Three old nodes and three new ones: the copied bars have four ends, but the shared one is made
  // once.
  EXPECT_EQ(CsomoPontLista.Darab(), 6);
  ASSERT_EQ(KenyszerLista.Darab(), 3);
  EXPECT_EQ(KenyszerLista[2]->CsomoPontomm(), m->CsomoPontok[0]);
  ASSERT_EQ(TeherLista.Darab(), 2);
  EXPECT_EQ(TeherLista[1]->CsomoPontomm(), m2->CsomoPontok[1]);
  EXPECT_EQ(ParancsRacs.Kozlemeny, "");
}

// Absolute: the source's origin (2, 0, -10) goes to (5, 0, -30), a move of (3, 0, -20), so the
// first node of Rud1 goes from (1, 0, -10) to (4, 0, -30). Relative: the move is (5, 0, -30)
// itself, which gives (6, 0, -40).
INSTANTIATE_TEST_SUITE_P(Esetek, ElhelyezesTeszt,
                         ::testing::Values(Elhelyezes{"Absolute", 1, {4, 0, -30}},
                                           Elhelyezes{"Relative", 2, {6, 0, -40}}),
                         [](const auto& i) { return std::string(i.param.Nev); });

TEST_F(MasolasTeszt, CopiesThatCannotBePlacedAreCountedOnTheCommandLine) {
  // Constraint 1 (x at the first node) moved by +1 in x lands on the second node, which
  // already holds an x constraint: the copy is refused and freed.
  Kenyszer({2, 0, -10}, "x");
  MasolasParancs();
  Begepel("K1");
  ParancsSorBillentyu(pbEnter);
  Sor(2, "1", "0", "0");
  // Makes the relative row current, since Enter places the copies by the row the cursor is on.
  ASSERT_TRUE(CellaValasztasa(2, 1));
  ParancsSorBillentyu(pbEnter);
  EXPECT_EQ(KenyszerLista.Darab(), 3);
  EXPECT_EQ(ParancsRacs.Kozlemeny, "1 másolatot nem lehetett elhelyezni.");
  EXPECT_EQ(CsomoPontLista.Darab(), 3);
  EXPECT_EQ(Allapot, paAlap);
}

TEST_F(MasolasTeszt, EscDuringPlacementFreesTheCopiesAndKeepsTheModel) {
  MasolasParancs();
  Begepel("V1,V2,T1");
  ParancsSorBillentyu(pbEnter);
  // Confirms that the copies are in the list before Esc, so the count of 2 afterwards means they
  // were taken out again.
  ASSERT_EQ(VElemLista.Darab(), 4);
  ParancsSorBillentyu(pbEsc);
  EXPECT_EQ(VElemLista.Darab(), 2);
  EXPECT_EQ(TeherLista.Darab(), 1);
  EXPECT_EQ(CsomoPontLista.Darab(), 3);
  EXPECT_TRUE(MasoltOsszetevok.empty());
  EXPECT_TRUE(KijeloltOsszetevok.empty());
  EXPECT_EQ(MasolasFazis, 0);
  EXPECT_FALSE(ModellValtozott);
}

TEST_F(MasolasTeszt, CopiesFollowTheMouseAndTheRowsShowThePlace) {
  MasolasParancs();
  Begepel("V1");
  ParancsSorBillentyu(pbEnter);
  // The cast holds because only V1 was typed, so the single copy is an element.
  const TCsomoPont* Uj = MasoltOsszetevok[0] ? static_cast<TVElem*>(MasoltOsszetevok[0])->CsomoPontok[0] : nullptr;
  ASSERT_NE(Uj, nullptr);
  EgerMozgas({}, 30, 20);
  // The initial view: pixel (30, 20) is the model point (30, 0, -20).
  EXPECT_EQ(ParancsRacs.Cellak[1][1], "30");
  EXPECT_EQ(ParancsRacs.Cellak[1][3], "-20");
  // The relative row shows the mouse's place less the source's origin (1, 0, -10): 30 - 1 = 29 and
  // -20 + 10 = -10.
  EXPECT_EQ(ParancsRacs.Cellak[2][1], "29");
  EXPECT_EQ(ParancsRacs.Cellak[2][3], "-10");
  // Until Enter only the displayed place of the copy's nodes follows the mouse; the original place
  // still equals that of the source.
  EXPECT_TRUE(EgyenloE(Uj->GetMegjHelyVek(), {30, 0, -20}));
  EXPECT_TRUE(EgyenloE(Uj->GetEredetiHelyVek(), {1, 0, -10}));  // not yet committed
  ParancsSorBillentyu(pbEnter);                                   // the mouse's place
  // Index 2 is the copy, behind the two original bars. Enter has now written the displayed place
  // into the original one.
  EXPECT_TRUE(EgyenloE(VElemLista[2]->CsomoPontok[0]->GetEredetiHelyVek(), {30, 0, -20}));
}

}  // namespace

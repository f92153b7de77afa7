// The result text file: the exponent form of the numbers, the column widths, the whole
// report of small models in both languages, the two file-name modes, and the results
// as JSON read back with the JSON library.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "analysis/Megbizhatosag.h"
#include "tests/persistence/PerzisztenciaProba.h"

namespace {

// ---- Numbers ----

struct TKitevos {
  double x;
  // Significant digits including the one before the point: 3 digits turn 1234.5 into 1.23E+3.
  int Jegyek;
  // Places for the exponent, filled up with zeros: with 2, the value 5.0 ends in E+00.
  int KitevoJegyek;
  const char* Szoveg;
};
class KitevosSzamTeszt : public ::testing::TestWithParam<TKitevos> {
 protected:
  // The separator is a global, and the expected texts are written with a point, so it is put back
  // after each case.
  void TearDown() override { TizedesJel = '.'; }
};
TEST_P(KitevosSzamTeszt, HasTheDigitsAndTheExponentWidth) {
  const TKitevos& e = GetParam();
  EXPECT_EQ(KitevosSzam(e.x, e.Jegyek, e.KitevoJegyek), e.Szoveg);
}
// The edge cases: 9.996 rounds up to 10, so the mantissa returns to 1.00 and the exponent grows by
// one; negative zero loses its sign; one digit leaves no decimal point, and the tie 2.5 goes to
// the even 2; NaN and infinity become words without an exponent.
INSTANTIATE_TEST_SUITE_P(
    Esetek, KitevosSzamTeszt,
    ::testing::Values(TKitevos{1234.5, 3, 1, "1.23E+3"}, TKitevos{-0.00012, 3, 1, "-1.20E-4"},
                      TKitevos{5.0, 3, 2, "5.00E+00"}, TKitevos{1.0e12, 3, 2, "1.00E+12"},
                      TKitevos{0.0, 3, 1, "0.00E+0"}, TKitevos{-0.0, 3, 1, "0.00E+0"},
                      TKitevos{9.996, 3, 1, "1.00E+1"}, TKitevos{1.5e-300, 4, 3, "1.500E-300"},
                      TKitevos{2.5, 1, 1, "2E+0"}, TKitevos{123.0, 15, 1, "1.23000000000000E+2"},
                      TKitevos{std::numeric_limits<double>::quiet_NaN(), 3, 1, "NAN"},
                      TKitevos{-HUGE_VAL, 3, 1, "-INF"}));

TEST(KitevosSzam, UsesTheDecimalSeparator) {
  TizedesJel = ',';
  EXPECT_EQ(KitevosSzam(-1.5, 3, 2), "-1,50E+00");
  // Put back by hand because this test has no fixture. A failed EXPECT does not leave the
  // function, so this line is still reached.
  TizedesJel = '.';
}

using EredmenyFajlTeszt = FajlTeszt;

// The expected texts mark the end of a line that ends in blanks with "$".
std::string Varhato(const char* s) {
  std::string t;
  // Drops a "$" only where a newline or the end of the text follows; elsewhere it is kept. Looking
  // at p[1] stays inside the string, since the loop stops at the terminator.
  for (const char* p = s; *p; ++p)
    if (!(*p == '$' && (p[1] == '\n' || p[1] == '\0'))) t += *p;
  return t;
}

// ---- Whole reports ----

// One element of every class, a rotation constraint with its group, a node in a node
// system and no loads; no results.
void SzerkezetModell() {
  // Elements that meet at a point share its node: the bar makes nodes 1 and 2, the beam reuses 2
  // and adds 3, and the triangles bring 4 to 6 and 7 to 9. The expected texts rely on this order
  // of calls.
  Racsrud({0, 0, 0}, {1, 0, 0}, 2.0, 210.0);
  // Six different section values, so that a swapped column shows in the text: A is 1, E 2, G 3,
  // Ipo 4, Iyy 5 and Izz 6. The groups 2 and 13 differ in width to test the alignment of the group
  // column.
  Gerenda({1, 0, 0}, {1, 1, 0}, {0, 0, 1}, {1, 2, 3, 4, 5, 6}, 2, 13);
  Haromszog({0, 0, 1}, {1, 0, 1}, {0, 1, 1});
  Haromszog({2, 0, 0}, {3, 0, 0}, {2, 1, 0}, true, 0.2, 500.0, 0.25);
  Befogas(1);
  // Group 2 is the rotation group that the beam uses at its first end, node 2.
  Tetel(true, 2, sfElfordulas, {0, 0, 1}, 0.0, 2);
  auto R1 = std::make_unique<T3DKoordinataRendszer>();
  // The axes are perpendicular unit vectors and right-handed: (0, 1, 0) × (-1, 0, 0) = (0, 0, 1).
  // The call can refuse its input, so its answer is checked.
  ASSERT_TRUE(R1->Modosit({0, 1, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, 0}, {1, 1, 1}));
  // The list takes ownership, and R1 is empty afterwards.
  KoordRendszerLista.Hozzaad(std::move(R1));
  // The list counts from 0, so this is node 5, the one row of the node table that shows system 1
  // instead of the global one.
  EXPECT_TRUE(CsomoPontLista[4]->SetParam(4, InformacioEgesz(1)));
  // The folder is given to show that the report's first line keeps just the file name.
  ModellFajlNev = "/a/b/pelda.mdl";
}

// A truss bar pulled by 10 along its axis: u = 10·1/(1·100) = 0.1, N = f(1) = −10,
// the reaction 10 against the load.
void RudModell() {
  Racsrud({0, 0, 0}, {1, 0, 0}, 1.0, 100.0);
  // Holds the three displacements of node 1, which gives the first three rows of the constraint
  // table.
  Befogas(1);
  // The bar is stiff only along its axis, so y and z of node 2 must be held here and in the next
  // line, or the model would be singular.
  Tetel(true, 2, sfElmozdulas, {0, 1, 0}, 0.0);
  Tetel(true, 2, sfElmozdulas, {0, 0, 1}, 0.0);
  Tetel(false, 2, sfElmozdulas, {1, 0, 0}, 10.0);
  ModellFajlNev = "/a/b/pelda.mdl";
  // The results stay in global state, where EredmenyFajlSzovege finds them; the returned object is
  // needed here just for the check.
  const TSzamitasEredmenye Er = StatikusSzamitas();
  ASSERT_TRUE(Er.Sikeres) << Er.Uzenet();
}

// Without results the places of the two trial values stay as blank lines, the beam and the
// constant-strain triangle have no second table, and the reactions end after their title. The
// bending triangle's second title is there even so. Element numbers run on from 1 to 4 across the
// classes. With nine nodes, node numbers are set two places wide, against one place in the
// two-node report.
const char* const MagyarSzerkezet = R"(Modell file: pelda.mdl
Mentés időpontja: T




V É G E S   E L E M E K
-----------------------

TD1C2S2
-------
Ssz.|Glob.csp.|A       |E       $
--------------------------------
   1|     1  2| 2.00E+0| 2.10E+2

TD1C2S12-1
----------
Ssz.|Glob.csp.|Csoport|Y-teng.                   |A       |E       |G       |Ipo     |Iyy     |Izz     $
-------------------------------------------------------------------------------------------------------
   2|     2  3|   2 13| 0.00E+0  0.00E+0  1.00E+0| 1.00E+0| 2.00E+0| 3.00E+0| 4.00E+0| 5.00E+0| 6.00E+0


TD2C3S6-1
---------
Ssz.|Glob.csp.|Vast.   |E       |Poisson szám
---------------------------------------------
   3|  4  5  6| 1.00E-1| 1.00E+3|     3.00E-1


TD2C3S15-1
----------
Ssz.|Glob.csp.|Vast.   |E       |Poisson szám
---------------------------------------------
   4|  7  8  9| 2.00E-1| 5.00E+2|     2.50E-1

TD2C3S15-2
----------
Folyamatban...


C S O M Ó P O N T O K
---------------------
SSz.|Eredeti hely              |Módosult hely             |Rendszer
-------------------------------------------------------------------
   1| 0.00E+0  0.00E+0  0.00E+0| 0.00E+0  0.00E+0  0.00E+0|   Glob.
   2| 1.00E+0  0.00E+0  0.00E+0| 1.00E+0  0.00E+0  0.00E+0|   Glob.
   3| 1.00E+0  1.00E+0  0.00E+0| 1.00E+0  1.00E+0  0.00E+0|   Glob.
   4| 0.00E+0  0.00E+0  1.00E+0| 0.00E+0  0.00E+0  1.00E+0|   Glob.
   5| 1.00E+0  0.00E+0  1.00E+0| 1.00E+0  0.00E+0  1.00E+0|       1
   6| 0.00E+0  1.00E+0  1.00E+0| 0.00E+0  1.00E+0  1.00E+0|   Glob.
   7| 2.00E+0  0.00E+0  0.00E+0| 2.00E+0  0.00E+0  0.00E+0|   Glob.
   8| 3.00E+0  0.00E+0  0.00E+0| 3.00E+0  0.00E+0  0.00E+0|   Glob.
   9| 2.00E+0  1.00E+0  0.00E+0| 2.00E+0  1.00E+0  0.00E+0|   Glob.

C S O M Ó P O N T I   R E N D S Z E R E K
-----------------------------------------
SSz.|i                         |j                         |k                         $
-------------------------------------------------------------------------------------
   1| 0.00E+0  1.00E+0  0.00E+0|-1.00E+0  0.00E+0  0.00E+0| 0.00E+0  0.00E+0  1.00E+0


K É N Y S Z E R E K
-------------------
Glob.csp.|Tipus     |Csoport|Irány                     |Érték   $
----------------------------------------------------------------
        1|Elmozdulás|      -| 1.00E+0  0.00E+0  0.00E+0| 0.00E+0
        1|Elmozdulás|      -| 0.00E+0  1.00E+0  0.00E+0| 0.00E+0
        1|Elmozdulás|      -| 0.00E+0  0.00E+0  1.00E+0| 0.00E+0
        2|Elfordulás|      2| 0.00E+0  0.00E+0  1.00E+0| 0.00E+0


K O N C E N T R Á L T   T E R H E K
-----------------------------------
A modell nem tartalmaz koncentrált terheket.


R E A K C I Ó K
---------------
)";
// Not a word-for-word swap of the Hungarian text: column widths follow the headings too. "Poissons
// ratio" is 14 characters against 12 for "Poisson szám", so its numbers get two more blanks, while
// the number columns are one place narrower.
const char* const AngolSzerkezet = R"(Model file: pelda.mdl
Time of saving: T




F I N I T E   E L E M E N T S
-----------------------------

TD1C2S2
-------
No.|Glob.node|A       |E       $
-------------------------------
  1|     1  2| 2.00E+0| 2.10E+2

TD1C2S12-1
----------
No.|Glob.node|Group |Y-axis                    |A       |E       |G       |Ipo     |Iyy     |Izz     $
-----------------------------------------------------------------------------------------------------
  2|     2  3|  2 13| 0.00E+0  0.00E+0  1.00E+0| 1.00E+0| 2.00E+0| 3.00E+0| 4.00E+0| 5.00E+0| 6.00E+0


TD2C3S6-1
---------
No.|Glob.node|Width   |E       |Poissons ratio
----------------------------------------------
  3|  4  5  6| 1.00E-1| 1.00E+3|       3.00E-1


TD2C3S15-1
----------
No.|Glob.node|Width   |E       |Poissons ratio
----------------------------------------------
  4|  7  8  9| 2.00E-1| 5.00E+2|       2.50E-1

TD2C3S15-2
----------
Under construction...


N O D E S
---------
No.|Original place            |Modified place            |System
----------------------------------------------------------------
  1| 0.00E+0  0.00E+0  0.00E+0| 0.00E+0  0.00E+0  0.00E+0| Glob.
  2| 1.00E+0  0.00E+0  0.00E+0| 1.00E+0  0.00E+0  0.00E+0| Glob.
  3| 1.00E+0  1.00E+0  0.00E+0| 1.00E+0  1.00E+0  0.00E+0| Glob.
  4| 0.00E+0  0.00E+0  1.00E+0| 0.00E+0  0.00E+0  1.00E+0| Glob.
  5| 1.00E+0  0.00E+0  1.00E+0| 1.00E+0  0.00E+0  1.00E+0|     1
  6| 0.00E+0  1.00E+0  1.00E+0| 0.00E+0  1.00E+0  1.00E+0| Glob.
  7| 2.00E+0  0.00E+0  0.00E+0| 2.00E+0  0.00E+0  0.00E+0| Glob.
  8| 3.00E+0  0.00E+0  0.00E+0| 3.00E+0  0.00E+0  0.00E+0| Glob.
  9| 2.00E+0  1.00E+0  0.00E+0| 2.00E+0  1.00E+0  0.00E+0| Glob.

N O D A L   S Y S T E M S
-------------------------
No.|i                         |j                         |k                         $
------------------------------------------------------------------------------------
  1| 0.00E+0  1.00E+0  0.00E+0|-1.00E+0  0.00E+0  0.00E+0| 0.00E+0  0.00E+0  1.00E+0


C O N S T R A I N T S
---------------------
Glob.node|Type        |Group|Direction                 |Value   $
----------------------------------------------------------------
        1|Displacement|    -| 1.00E+0  0.00E+0  0.00E+0| 0.00E+0
        1|Displacement|    -| 0.00E+0  1.00E+0  0.00E+0| 0.00E+0
        1|Displacement|    -| 0.00E+0  0.00E+0  1.00E+0| 0.00E+0
        2|    Rotation|    2| 0.00E+0  0.00E+0  1.00E+0| 0.00E+0


C O N C E N T R A T E D   L O A D S
-----------------------------------
The model does not contain concentrated loads.


R E A C T I O N S
-----------------
)";
// With results the trial values appear, the truss table gains N, and node 2 moves from 1 to 1.10.
// Five displacements are constrained but there is one reaction row, since the other four carry no
// force. A reaction pointing against the constraint has its direction reversed and its value kept
// positive: direction -1 with 10, not 1 with -10.
const char* const MagyarEredmeny = R"(Modell file: pelda.mdl
Mentés időpontja: T


Max próba: 1.00E+0
Min próba: 1.00E+0


V É G E S   E L E M E K
-----------------------

TD1C2S2
-------
Ssz.|Glob.csp.|A       |E       |N       $
-----------------------------------------
   1|      1 2| 1.00E+0| 1.00E+2|-1.00E+1


C S O M Ó P O N T O K
---------------------
SSz.|Eredeti hely              |Módosult hely             |Rendszer
-------------------------------------------------------------------
   1| 0.00E+0  0.00E+0  0.00E+0| 0.00E+0  0.00E+0  0.00E+0|   Glob.
   2| 1.00E+0  0.00E+0  0.00E+0| 1.10E+0  0.00E+0  0.00E+0|   Glob.


K É N Y S Z E R E K
-------------------
Glob.csp.|Tipus     |Csoport|Irány                     |Érték   $
----------------------------------------------------------------
        1|Elmozdulás|      -| 1.00E+0  0.00E+0  0.00E+0| 0.00E+0
        1|Elmozdulás|      -| 0.00E+0  1.00E+0  0.00E+0| 0.00E+0
        1|Elmozdulás|      -| 0.00E+0  0.00E+0  1.00E+0| 0.00E+0
        2|Elmozdulás|      -| 0.00E+0  1.00E+0  0.00E+0| 0.00E+0
        2|Elmozdulás|      -| 0.00E+0  0.00E+0  1.00E+0| 0.00E+0


K O N C E N T R Á L T   T E R H E K
-----------------------------------
Glob.csp.|Tipus   |Csoport|Irány                     |Érték   $
--------------------------------------------------------------
        2|     Erő|      -| 1.00E+0  0.00E+0  0.00E+0| 1.00E+1


R E A K C I Ó K
---------------
Glob.csp.|Tipus   |Csoport|Irány                     |Érték   $
--------------------------------------------------------------
        1|     Erő|      -|-1.00E+0  0.00E+0  0.00E+0| 1.00E+1
)";
// The same model and numbers as the Hungarian report. The type column is two places narrower here,
// as its width follows the translated words.
const char* const AngolEredmeny = R"(Model file: pelda.mdl
Time of saving: T


Max trial: 1.00E+0
Min trial: 1.00E+0


F I N I T E   E L E M E N T S
-----------------------------

TD1C2S2
-------
No.|Glob.node|A       |E       |N       $
----------------------------------------
  1|      1 2| 1.00E+0| 1.00E+2|-1.00E+1


N O D E S
---------
No.|Original place            |Modified place            |System
----------------------------------------------------------------
  1| 0.00E+0  0.00E+0  0.00E+0| 0.00E+0  0.00E+0  0.00E+0| Glob.
  2| 1.00E+0  0.00E+0  0.00E+0| 1.10E+0  0.00E+0  0.00E+0| Glob.


C O N S T R A I N T S
---------------------
Glob.node|Type        |Group|Direction                 |Value   $
----------------------------------------------------------------
        1|Displacement|    -| 1.00E+0  0.00E+0  0.00E+0| 0.00E+0
        1|Displacement|    -| 0.00E+0  1.00E+0  0.00E+0| 0.00E+0
        1|Displacement|    -| 0.00E+0  0.00E+0  1.00E+0| 0.00E+0
        2|Displacement|    -| 0.00E+0  1.00E+0  0.00E+0| 0.00E+0
        2|Displacement|    -| 0.00E+0  0.00E+0  1.00E+0| 0.00E+0


C O N C E N T R A T E D   L O A D S
-----------------------------------
Glob.node|Type  |Group|Direction                 |Value   $
----------------------------------------------------------
        2| Force|    -| 1.00E+0  0.00E+0  0.00E+0| 1.00E+1


R E A C T I O N S
-----------------
Glob.node|Type  |Group|Direction                 |Value   $
----------------------------------------------------------
        1| Force|    -|-1.00E+0  0.00E+0  0.00E+0| 1.00E+1
)";

// Sets no language, so it depends on the fixture starting in Hungarian. The save time is passed in
// as "T", which keeps the text the same on every run.
TEST_F(EredmenyFajlTeszt, ModelWithoutResultsInHungarian) {
  SzerkezetModell();
  EXPECT_EQ(EredmenyFajlSzovege("T"), Varhato(MagyarSzerkezet));
}

TEST_F(EredmenyFajlTeszt, ModelWithoutResultsInEnglish) {
  SzerkezetModell();
  // Set after the model is built: the language is applied when the report is written, not stored
  // with the model.
  Nyelv = 2;
  EXPECT_EQ(EredmenyFajlSzovege("T"), Varhato(AngolSzerkezet));
}

TEST_F(EredmenyFajlTeszt, SolvedTrussInHungarian) {
  RudModell();
  EXPECT_EQ(EredmenyFajlSzovege("T"), Varhato(MagyarEredmeny));
}

TEST_F(EredmenyFajlTeszt, SolvedTrussInEnglish) {
  RudModell();
  // Changed after the calculation, so this also shows that stored results can be reported in
  // either language without solving again.
  Nyelv = 2;
  EXPECT_EQ(EredmenyFajlSzovege("T"), Varhato(AngolEredmeny));
}

// ---- Column rules ----

// The lines of the report between a title and the next empty line.
std::vector<std::string> Tabla(const std::string& Szoveg, const std::string& Cim) {
  std::vector<std::string> Sorok;
  // The newlines on both sides make this match a whole line, so a seven-dash title does not match
  // inside a longer rule. The first match is taken.
  const std::size_t h = Szoveg.find("\n" + Cim + "\n");
  EXPECT_NE(h, std::string::npos) << Cim;
  if (h == std::string::npos) return Sorok;
  // Skips the title and the two newlines around it, to the start of the line below.
  std::size_t p = h + Cim.size() + 2;
  while (p < Szoveg.size()) {
    const std::size_t v = Szoveg.find('\n', p);
    const std::string Sor = Szoveg.substr(p, v - p);
    // The rows are not empty even when a cell is blank, because the separators remain; a truly
    // empty line marks the end of the table.
    if (Sor.empty()) break;
    Sorok.push_back(Sor);
    p = v + 1;
  }
  return Sorok;
}

TEST_F(EredmenyFajlTeszt, AColumnTakesTheWidestExponentOfItsValues) {
  Racsrud({0, 0, 0}, {1, 0, 0}, 1.0, 1.0e12);
  Racsrud({1, 0, 0}, {2, 0, 0}, 1.0, 5.0);
  // The underline is as long as the class name, so seven dashes find the table of TD1C2S2. The
  // four lines are the heading, its rule and two bars.
  const auto T = Tabla(EredmenyFajlSzovege("T"), "-------");
  ASSERT_EQ(T.size(), 4u);
  // 1.0e12 needs two exponent digits, so E is one place wider in the heading and in both rows, and
  // 5 is written as 5.00E+00. A keeps its single exponent digit.
  EXPECT_EQ(T[0], "Ssz.|Glob.csp.|A       |E        ");
  EXPECT_EQ(T[2], "   1|      1 2| 1.00E+0| 1.00E+12");
  EXPECT_EQ(T[3], "   2|      2 3| 1.00E+0| 5.00E+00");
}

// A and E are shared by truss bars and beams: their widths come from both classes.
TEST_F(EredmenyFajlTeszt, LineClassesShareTheWidthsOfAAndE) {
  Racsrud({0, 0, 0}, {1, 0, 0}, 1.0, 1.0);
  // The beam's A of 1.0e-10 needs two exponent digits, which widens A in the truss table as well:
  // 1.00E+00. The E column stays at one digit, since both values of E are 1.
  Gerenda({1, 0, 0}, {2, 0, 0}, {0, 0, 1}, {1.0e-10, 1, 1, 1, 1, 1});
  const std::string s = EredmenyFajlSzovege("T");
  EXPECT_NE(s.find("   1|      1 2| 1.00E+00| 1.00E+0\n"), std::string::npos) << s;
}

// Thickness, E and Poisson's ratio are shared by the two triangle classes in the same way.
TEST_F(EredmenyFajlTeszt, TriangleClassesShareTheirMaterialWidths) {
  Haromszog({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, false, 0.1, 1.0e12, 0.3);
  Haromszog({2, 0, 0}, {3, 0, 0}, {2, 1, 0}, true, 0.1, 5.0, 0.3);
  // Ten dashes pick out TD2C3S15-1, as TD2C3S6-1 has nine; the model has no beam, whose title is
  // also ten characters long. The 1.0e12 of the other triangle class still gives this table's E
  // two exponent digits.
  const auto T = Tabla(EredmenyFajlSzovege("T"), "----------");
  ASSERT_EQ(T.size(), 3u);
  EXPECT_EQ(T[2], "   2|    4 5 6| 1.00E-1| 5.00E+00|     3.00E-1");
}

TEST_F(EredmenyFajlTeszt, PrecisionWidensEveryRealColumn) {
  Racsrud({0, 0, 0}, {1, 0, 0}, 1.0, 2.0);
  // Five significant digits are one before the point and four after it, so 1 becomes 1.0000E+0.
  SzovegFajlFormatum.Pontossag = 5;
  const auto T = Tabla(EredmenyFajlSzovege("T"), "-------");
  ASSERT_EQ(T.size(), 3u);
  EXPECT_EQ(T[2], "   1|      1 2| 1.0000E+0| 2.0000E+0");
  // The rule must follow the widened heading. Comparing byte counts works because this heading has
  // no accented letters.
  EXPECT_EQ(T[1], std::string(T[0].size(), '-'));
}

TEST_F(EredmenyFajlTeszt, WithoutConstraintsOnlyTheTitleAndWithoutNodeSystemsNoSection) {
  Racsrud({0, 0, 0}, {1, 0, 0});
  const std::string s = EredmenyFajlSzovege("T");
  // The title is followed directly by the two blank lines and the next title, with no table
  // heading and no message in between.
  EXPECT_NE(s.find("K É N Y S Z E R E K\n-------------------\n\n\nK O N C"), std::string::npos);
  // The spaced capitals occur in the section title alone, so the column heading "Rendszer" does
  // not disturb the search.
  EXPECT_EQ(s.find("R E N D S Z E R E K"), std::string::npos);
  EXPECT_NE(s.find("|   Glob.\n   2|"), std::string::npos);
}

// After a calculation the beams and the constant-strain triangles get their second
// table (end forces, stresses); the bending triangle's says it is under construction.
TEST_F(EredmenyFajlTeszt, ResultTablesOfBeamsAndTriangles) {
  Gerenda({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  Befogas(1);
  // Befogas holds displacements only; the three rotations must be held as well to clamp the beam,
  // or it could turn freely about node 1.
  for (const T3DVektor& d : {T3DVektor{1, 0, 0}, T3DVektor{0, 1, 0}, T3DVektor{0, 0, 1}})
    Tetel(true, 1, sfElfordulas, d, 0.0, 1);
  Tetel(false, 2, sfElmozdulas, {0, 0, -1}, 1.0);
  Haromszog({0, 0, 5}, {1, 0, 5}, {0, 1, 5});
  // A membrane triangle has no stiffness across its plane, so z is held at its three nodes.
  for (int n : {3, 4, 5}) Tetel(true, n, sfElmozdulas, {0, 0, 1}, 0.0);
  // This and the next two lines stop the rigid motions left in the plane: node 3 blocks the two
  // shifts, and y of node 4 blocks the turn.
  Tetel(true, 3, sfElmozdulas, {1, 0, 0}, 0.0);
  Tetel(true, 3, sfElmozdulas, {0, 1, 0}, 0.0);
  Tetel(true, 4, sfElmozdulas, {0, 1, 0}, 0.0);
  Tetel(false, 4, sfElmozdulas, {1, 0, 0}, 1.0);
  Haromszog({5, 0, 0}, {6, 0, 0}, {5, 1, 0}, true);
  // The bending triangle is held completely and carries no load; it is in the model for its table,
  // and its supports keep the whole system regular.
  for (int n : {6, 7, 8}) {
    Befogas(n);
    for (const T3DVektor& d : {T3DVektor{1, 0, 0}, T3DVektor{0, 1, 0}, T3DVektor{0, 0, 1}})
      Tetel(true, n, sfElfordulas, d, 0.0, 1);
  }
  ModellFajlNev = "m.mdl";
  const TSzamitasEredmenye Er = StatikusSzamitas();
  ASSERT_TRUE(Er.Sikeres) << Er.Uzenet();
  // A singular calculation can still report success, so regularity is checked separately.
  ASSERT_FALSE(Er.Szingularis) << Er.Uzenet();
  const std::string s = EredmenyFajlSzovege("T");

  // Searched together with its underline, since ten dashes alone would find the first beam table.
  const std::size_t h2 = s.find("\nTD1C2S12-2\n----------\n");
  ASSERT_NE(h2, std::string::npos) << s;
  // Cutting the text at h2 makes the second table the first match for Tabla.
  const auto G2 = Tabla(s.substr(h2), "----------");
  ASSERT_EQ(G2.size(), 3u) << s;
  // rfind with position 0 tests whether the text begins with the given prefix.
  EXPECT_EQ(G2[0].rfind("SSz.|N ", 0), 0u);
  for (const char* c : {"|Qy ", "|Qz ", "|T ", "|My1 ", "|My2 ", "|Mz1 ", "|Mz2 "})
    EXPECT_NE(G2[0].find(c), std::string::npos) << c;
  EXPECT_EQ(G2[2].rfind("   1|", 0), 0u);

  const std::size_t h3 = s.find("\nTD2C3S6-2\n---------\n");
  ASSERT_NE(h3, std::string::npos) << s;
  const auto T2 = Tabla(s.substr(h3), "---------");
  ASSERT_EQ(T2.size(), 3u);
  EXPECT_EQ(T2[0].rfind("SSz.|Lok x ", 0), 0u);
  for (const char* c : {"|Lok y ", "|Lok xy ", "|Fő 1 ", "|Fő 2 ", "|Fő 3 ", "|Fő1-Fő3 ", "|Red HMH"})
    EXPECT_NE(T2[0].find(c), std::string::npos) << c;
  // The row carries the element's number in the model, 2, not its place within the class.
  EXPECT_EQ(T2[2].rfind("   2|", 0), 0u);
  // Eight separators make nine columns: the number and eight stress values.
  EXPECT_EQ(std::count(T2[2].begin(), T2[2].end(), '|'), 8);
  EXPECT_NE(s.find("TD2C3S15-2\n----------\nFolyamatban...\n"), std::string::npos);
}

// ---- File names ----

TEST_F(EredmenyFajlTeszt, OverwriteModeReplacesTheExtensionAndOverwrites) {
  RudModell();
  ModellFajlNev = (Mappa / "modell.mdl").string();
  // An old file is put in place first, so the checks below show that its content is replaced and
  // not added to.
  FajlbaIr(Mappa / "modell.txt", "old");
  EXPECT_EQ(EredmenyFajlIras(), (Mappa / "modell.txt").string());
  const std::string s = FajlTartalom(Mappa / "modell.txt");
  // The comparison stops before the time, which differs from run to run.
  EXPECT_EQ(s.rfind("Modell file: modell.mdl\nMentés időpontja: ", 0), 0u);
  EXPECT_NE(s.find("R E A K C I Ó K"), std::string::npos);
}

TEST_F(EredmenyFajlTeszt, IncrementModeTakesTheFirstFreeNumber) {
  SzovegFajlMod = fmInkrementalas;
  FajlbaIr(Mappa / "m1.txt", "");
  // m1.txt is taken, so the number goes on to 2. Asking for the name is enough here; no result is
  // needed.
  EXPECT_EQ(EredmenyFajlNev((Mappa / "m.mdl").string()), (Mappa / "m2.txt").string());
  // A name with a dot in it: the number goes before ".txt", not in place of ".v2".
  FajlbaIr(Mappa / "m.v21.txt", "");
  EXPECT_EQ(EredmenyFajlNev((Mappa / "m.v2.mdl").string()), (Mappa / "m.v22.txt").string());
}

TEST_F(EredmenyFajlTeszt, NoTextFileModeWritesNothing) {
  RudModell();
  SzovegFajlMod = fmNemKeletkezik;
  ModellFajlNev = (Mappa / "modell.mdl").string();
  // An empty name tells the caller that no file was made. The model itself was built in memory, so
  // the folder must still be empty.
  EXPECT_EQ(EredmenyFajlIras(), "");
  EXPECT_TRUE(std::filesystem::is_empty(Mappa));
}

TEST_F(EredmenyFajlTeszt, AnUnwritableTextFileIsAFileErrorInBothLanguages) {
  RudModell();
  // The folder "nincs" does not exist and the writer does not create it, so opening the file
  // fails.
  ModellFajlNev = (Mappa / "nincs" / "modell.mdl").string();
  try {
    EredmenyFajlIras();
    FAIL();
  } catch (const EFajlHiba& h) {
    // The error carries both texts at once, so neither check depends on the language set.
    EXPECT_NE(h.Szoveg().Magyar.find("Az eredmény text file nem írható"), std::string::npos);
    EXPECT_NE(h.Szoveg().Angol.find("The result text file cannot be written"), std::string::npos);
  }
}

// ---- JSON ----

TEST_F(EredmenyFajlTeszt, JsonOfASolvedTrussHoldsEveryResult) {
  RudModell();
  // The true asks for the stiffness and loads as well. RudModell has already solved the model; it
  // is solved again here to get the result object that the function takes.
  const std::string t = EredmenyJson(StatikusSzamitas(), true);
  const nlohmann::json j = nlohmann::json::parse(t);
  // The fields in the order they have always had, the two new objects last.
  const nlohmann::ordered_json Sorrendben = nlohmann::ordered_json::parse(t);
  // The plain json type sorts its keys, so the order has to be checked on the ordered parse.
  std::vector<std::string> Kulcsok;
  for (const auto& [k, v] : Sorrendben.items()) Kulcsok.push_back(k);
  EXPECT_EQ(Kulcsok, (std::vector<std::string>{"OsszSzf", "ProbaMax", "ProbaMin", "singular", "singular_dof",
                                               "warnings", "nodes", "elements", "reactions", "stiffness",
                                               "loads", "certified", "equilibrium"}));
  // Two nodes with three displacements each, and no rotation group.
  EXPECT_EQ(j["OsszSzf"], 6);
  EXPECT_EQ(j["ProbaMax"], 1.0);
  EXPECT_EQ(j["ProbaMin"], 1.0);
  EXPECT_EQ(j["singular"], false);
  // The key stays in the document as null when the system is regular, so a reader need not test
  // whether it exists.
  EXPECT_TRUE(j["singular_dof"].is_null());
  EXPECT_EQ(j["warnings"], nlohmann::json::array());
  ASSERT_EQ(j["nodes"].size(), 2u);
  // Compared without a tolerance: 0.1 and 1.1 must read back as the very doubles written here.
  // Whole numbers match whether they are stored as integers or as doubles.
  EXPECT_EQ(j["nodes"][1], nlohmann::json::parse(R"({"serial": 2, "original": [1, 0, 0],
      "displaced": [1.1, 0, 0], "system": 0, "displacement": [0.1, 0, 0], "rotations": []})"));
  // A truss bar has one local value per end, both along its axis; the first end's force, -10, is
  // the N of the text report.
  EXPECT_EQ(j["elements"][0], nlohmann::json::parse(R"({"serial": 1, "tag": 1,
      "local_displacements": [0, 0.1], "local_forces": [-10, 10]})"));
  EXPECT_EQ(j["reactions"][0], nlohmann::json::parse(R"({"node": 1, "type": "force", "group": 0,
      "direction": [-1, 0, 0], "value": 10})"));
  // k = A·E/L = 100 at the free freedoms 1 and 4 (x of both nodes).
  EXPECT_EQ(j["stiffness"], nlohmann::json::parse("[[1, 1, 100], [1, 4, -100], [4, 1, -100], [4, 4, 100]]"));
  // Freedom 4 is x of node 2, 3·(2 − 1) + 1, and stands at index 3 because the array counts from
  // 0.
  EXPECT_EQ(j["loads"], nlohmann::json::parse("[0, 0, 0, 10, 0, 0]"));
  // A plain calculation has no certified digits, but every calculation its audit.
  EXPECT_TRUE(j["certified"].is_null());
  const nlohmann::json& e = j["equilibrium"];
  EXPECT_EQ(e["force"], 0.0);
  EXPECT_EQ(e["relative_moment"], 0.0);
  EXPECT_EQ(e["element"], 1);
  EXPECT_EQ(e["threshold"], 1e-9);
  // Numbers are the shortest text that reads back to the same double.
  EXPECT_NE(t.find("1.1,"), std::string::npos) << t;
  // This is 1.1 written with 17 digits, which reads back to the same double but is not the
  // shortest form.
  EXPECT_EQ(t.find("1.1000000000000001"), std::string::npos);
}

// A loose triangle: nothing holds it, and nothing is stiff across its plane (z).
TEST_F(EredmenyFajlTeszt, JsonNamesTheSingularDegreeOfFreedomAndGivesTriangleStresses) {
  Haromszog({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  Nyelv = 2;
  const TSzamitasEredmenye Er = StatikusSzamitas();
  // A singular system still counts as a successful calculation; it is told by the flag and the
  // warnings, so both conditions are needed for this test.
  ASSERT_TRUE(Er.Sikeres);
  ASSERT_TRUE(Er.Szingularis);
  const nlohmann::json j = nlohmann::json::parse(EredmenyJson(Er, false));
  EXPECT_EQ(j["singular"], true);
  // Freedoms 1 and 2, x and y of node 1, get stiffness from the triangle; z is the first that gets
  // none.
  EXPECT_EQ(j["singular_dof"],
            nlohmann::json::parse(R"({"dof": 3, "node": 1, "kind": "displacement", "axis": "z", "group": 0})"));
  ASSERT_FALSE(j["warnings"].empty());
  // The warning is in English because the language was set before the calculation.
  EXPECT_EQ(j["warnings"][0].get<std::string>().rfind("The modified", 0), 0u);
  EXPECT_EQ(j["elements"][0]["stress_max"].size(), 8u);
  EXPECT_EQ(j["elements"][0]["stress_min"].size(), 8u);
  // Called with false, the function leaves the two keys out entirely, unlike "certified", which is
  // written as null when it has no value.
  EXPECT_FALSE(j.contains("stiffness"));
  EXPECT_FALSE(j.contains("loads"));
}

// A bar along (1, 2, 3) held only at node 1: node 2 moves freely across the bar, which
// rounding shows as a tiny pivot, not a zero; the JSON still says singular.
TEST_F(EredmenyFajlTeszt, JsonCallsAMechanismOffTheAxesSingular) {
  Racsrud({0, 0, 0}, {1, 2, 3});
  Befogas(1);
  // The load has a part across the bar, which nothing can resist: the bar is stiff only along (1,
  // 2, 3).
  Tetel(false, 2, sfElmozdulas, {0, 0, -1}, 10);
  Nyelv = 2;
  const TSzamitasEredmenye Er = StatikusSzamitas();
  ASSERT_TRUE(Er.Sikeres);
  const nlohmann::json j = nlohmann::json::parse(EredmenyJson(Er, false));
  EXPECT_EQ(j["singular"], true);
  // Only the node is checked, not the axis, since all three axes have a part along the slanted bar
  // and rounding decides which pivot turns out tiny.
  EXPECT_EQ(j["singular_dof"]["node"], 2);
  ASSERT_FALSE(j["warnings"].empty());
  EXPECT_NE(j["warnings"][0].get<std::string>().find("of the size of rounding"), std::string::npos) << j["warnings"];
}

TEST_F(EredmenyFajlTeszt, JsonCarriesTheCertifiedDigitsAndWhereTheFewestAre) {
  RudModell();
  ASSERT_TRUE(MegbizhatoSzamitas(8).Sikeres);
  // The empty result object shows that the certified digits come from the global state left by the
  // calculation above.
  const nlohmann::json j = nlohmann::json::parse(EredmenyJson(TSzamitasEredmenye{}, false));
  const nlohmann::json& c = j["certified"];
  EXPECT_EQ(c["word_length"], 18);
  EXPECT_EQ(c["extra_digits"], 8);
  EXPECT_EQ(c["threshold"], 6);
  EXPECT_EQ(c["min_digits"], MegbizhatoJegyek.Legkevesebb);
  // Freedom 4 is the one that is free to move; the other five are held at zero, so the fewest
  // digits must be found here.
  EXPECT_EQ(c["at"], nlohmann::json::parse(R"({"dof": 4, "node": 2, "kind": "displacement", "axis": "x",
      "group": 0})"));
  // One count per degree of freedom, held ones included.
  EXPECT_EQ(c["digits"].size(), 6u);
  EXPECT_EQ(c["digits"][0], 18);  // node 1 is held
}

}  // namespace

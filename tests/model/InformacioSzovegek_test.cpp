// Typed values to display and editor texts and back, in both languages and with both
// decimal separators.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/Beallitasok.h"
#include "model/InformacioSzovegek.h"
#include "model/ModellAllapot.h"
#include "numerics/Szamok.h"

namespace {

// Keeps the language, the separator and the two formats of one test from the next.
class InformacioSzovegTeszt : public ::testing::Test {
 protected:
  // Language 1 writes the switch as Be and Ki, language 2 as On and Off. The tests rely on these
  // start values and change only what they are about.
  void SetUp() override {
    Nyelv = 1;
    TizedesJel = '.';
    VektorFormatum = {ffAltalanos, 2, 3};
    SkalarFormatum = {ffAltalanos, 0, 3};
  }
  // The same assignments undo the changes of a test, so a later test outside this fixture does not
  // inherit its language, separator or formats.
  void TearDown() override { SetUp(); }
};

TEST_F(InformacioSzovegTeszt, DisplayTextFollowsTheNumberFormatsAndTheLanguage) {
  // In the general format the precision is the number of decimals: with 2, 1.125 becomes 1.13 and
  // 0.001 becomes 0, and trailing zeros are dropped, so -2.5 stays short.
  EXPECT_EQ(InformacioSzovegge(InformacioVektor({1.125, -2.5, 1e-3})), "( 1.13 ; -2.5 ; 0 )");
  // With no decimals the half is rounded up to 3, not to the even 2.
  EXPECT_EQ(InformacioSzovegge(InformacioValos(2.5)), "3");
  SkalarFormatum = {ffNormal, 3, 0};
  // In the normal format the precision counts significant digits, so 3 gives 2.50, followed by a
  // signed exponent of four digits.
  EXPECT_EQ(InformacioSzovegge(InformacioValos(2.5)), "2.50E+0000");
  EXPECT_EQ(InformacioSzovegge(InformacioEgesz(-17)), "-17");
  EXPECT_EQ(InformacioSzovegge(InformacioSzoveg("Rúd")), "Rúd");
  EXPECT_EQ(InformacioSzovegge(InformacioBool(true)), "Be");
  // A unit vector along an axis is shown as its signed letter. The next line has the right
  // direction but length 0.5, and gets the slash.
  EXPECT_EQ(InformacioSzovegge(InformacioVektorKodolt({0, -1, 0})), "-y");
  EXPECT_EQ(InformacioSzovegge(InformacioVektorKodolt({0, 0.5, 0})), "/");
  EXPECT_EQ(InformacioSzovegge(InformacioErdektelen()), "");
  Nyelv = 2;
  EXPECT_EQ(InformacioSzovegge(InformacioBool(false)), "Off");
  // The separator changes only the decimals. The components are parted by semicolons, so a decimal
  // comma stays unambiguous.
  TizedesJel = ',';
  VektorFormatum = {ffAltalanos, 3, 2};
  EXPECT_EQ(InformacioSzovegge(InformacioVektor({0.25, 0, 1})), "( 0,25 ; 0 ; 1 )");
}

TEST_F(InformacioSzovegTeszt, EditorTextKeepsWhatTheFormatsRoundAway) {
  SkalarFormatum = {ffAltalanos, 0, 3};
  // The display format with no decimals would round this value to 0; the editor text ignores the
  // format, so opening and accepting a field cannot lose the value.
  EXPECT_EQ(InformacioSzerkesztoSzovege(InformacioValos(2.1e-7)), "2.1E-7");
  EXPECT_EQ(InformacioSzerkesztoSzovege(InformacioValos(0.123456789012345)), "0.123456789012345");
  EXPECT_EQ(InformacioSzerkesztoSzovege(InformacioVektor({1.23456789, 0, -4})),
            "( 1.23456789 ; 0 ; -4 )");
  EXPECT_EQ(InformacioSzerkesztoSzovege(InformacioBool(false)), "Ki");
  EXPECT_EQ(InformacioSzerkesztoSzovege(InformacioEgesz(3)), "3");
}

// Every text the editor offers reads back as the value it came from.
TEST_F(InformacioSzovegTeszt, EditorTextReadsBackToTheSameValue) {
  for (char Jel : {'.', ','}) {
    TizedesJel = Jel;
    for (double x : {0.0, -1.5, 2.1e11, 3.3e-9, 0.3, 1234.5678}) {
      TInformacio Ki;
      ASSERT_TRUE(SzovegbolInformacio(InformacioSzerkesztoSzovege(InformacioValos(x)), itValos, Ki));
      // The comparison is exact, so the text must carry enough digits to give the same double
      // back.
      EXPECT_EQ(Ki.ValosSzam, x);
      ASSERT_TRUE(SzovegbolInformacio(InformacioSzerkesztoSzovege(InformacioVektor({x, -x, 1})),
                                      itVektor, Ki));
      EXPECT_EQ(Ki.Vektor.A, x);
      // For x = 0 this compares with -0.0, which equals 0.0, so a lost sign of zero does not fail.
      EXPECT_EQ(Ki.Vektor.B, -x);
    }
  }
}

// One reading attempt: the language and separator in force, the text, the wanted type and whether
// it must succeed.
struct Olvasas {
  int Nyelve;
  char Jel;
  const char* Szoveg;
  TInfoTipus Tipus;
  bool Sikeres;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second Test base
// beside the one that InformacioSzovegTeszt already has.
class SzovegbolInformacioTeszt : public InformacioSzovegTeszt,
                                 public ::testing::WithParamInterface<Olvasas> {};

TEST_P(SzovegbolInformacioTeszt, AcceptsOnlyWhatTheTypeCanTake) {
  const Olvasas& e = GetParam();
  Nyelv = e.Nyelve;
  TizedesJel = e.Jel;
  TInformacio Ertek;
  EXPECT_EQ(SzovegbolInformacio(e.Szoveg, e.Tipus, Ertek), e.Sikeres) << e.Szoveg;
  // The result carries the requested type even when the text is refused, so the type alone does
  // not tell whether the reading succeeded.
  EXPECT_EQ(Ertek.InformacioTipus, e.Tipus);
}

// Some refusals come from the range: 1E400 exceeds a double, and 3000000000 exceeds the 32-bit
// maximum 2147483647. The switch words depend on the language and on their case, while axis
// letters are taken in both cases. The slash can be displayed but not read back, since it does not
// say which vector it stood for.
INSTANTIATE_TEST_SUITE_P(
    Esetek, SzovegbolInformacioTeszt,
    ::testing::Values(
        Olvasas{1, '.', "2.5", itValos, true}, Olvasas{1, '.', " -2.5E3 ", itValos, true},
        Olvasas{1, '.', "2,5", itValos, false}, Olvasas{1, ',', "2,5", itValos, true},
        Olvasas{1, ',', "2.5", itValos, false}, Olvasas{1, '.', "", itValos, false},
        Olvasas{1, '.', "inf", itValos, false}, Olvasas{1, '.', "nan", itValos, false},
        Olvasas{1, '.', "1E400", itValos, false}, Olvasas{1, '.', "2x", itValos, false},
        Olvasas{1, '.', "( 1 ; 2 ; 3 )", itVektor, true},
        Olvasas{1, '.', "( 1 ; 2 )", itVektor, false},
        Olvasas{1, '.', "( 1 ; inf ; 3 )", itVektor, false},
        Olvasas{1, '.', "12", itEgesz, true}, Olvasas{1, '.', " -3 ", itEgesz, true},
        Olvasas{1, '.', "+4", itEgesz, true}, Olvasas{1, '.', "1.0", itEgesz, false},
        Olvasas{1, '.', "++4", itEgesz, false}, Olvasas{1, '.', "", itEgesz, false},
        Olvasas{1, '.', "3000000000", itEgesz, false},
        Olvasas{1, '.', "bármi", itSzoveg, true}, Olvasas{1, '.', "", itSzoveg, true},
        Olvasas{1, '.', "Be", itBool, true}, Olvasas{1, '.', "Ki", itBool, true},
        Olvasas{1, '.', "On", itBool, false}, Olvasas{1, '.', "be", itBool, false},
        Olvasas{2, '.', "Off", itBool, true}, Olvasas{2, '.', "Ki", itBool, false},
        Olvasas{1, '.', "-Z", itVektorKodolt, true}, Olvasas{1, '.', "y", itVektorKodolt, true},
        Olvasas{1, '.', "/", itVektorKodolt, false}, Olvasas{1, '.', "w", itVektorKodolt, false},
        Olvasas{1, '.', "1", itErdektelen, false}));

TEST_F(InformacioSzovegTeszt, ReadValuesAreTheTypedOnes) {
  TInformacio Ertek;
  ASSERT_TRUE(SzovegbolInformacio("-Z", itVektorKodolt, Ertek));
  EXPECT_EQ(Ertek.Vektor.C, -1.0);
  ASSERT_TRUE(SzovegbolInformacio("Be", itBool, Ertek));
  EXPECT_TRUE(Ertek.Kapcsolo);
  ASSERT_TRUE(SzovegbolInformacio(" -3 ", itEgesz, Ertek));
  EXPECT_EQ(Ertek.EgeszSzam, -3);
  // The decimal comma in one component is enough to refuse the whole vector, because the fixture's
  // separator is the point.
  ASSERT_TRUE(SzovegbolInformacio("( 1 ; -2,5 ; 3E2 )", itVektor, Ertek) == false);
  ASSERT_TRUE(SzovegbolInformacio("( 1 ; -2.5 ; 3E2 )", itVektor, Ertek));
  EXPECT_EQ(Ertek.Vektor.B, -2.5);
  EXPECT_EQ(Ertek.Vektor.C, 300.0);
}

}  // namespace

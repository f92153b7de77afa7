// Certified digits and the equilibrium audit: a sound frame certifies nearly the whole
// word length, a stiff bar behind a soft one loses digits as the ratio grows and the
// warning names the node; the certified run leaves the results as they were; the audit
// stays at rounding level for skewed supports and prescribed displacements, reads the
// reactions before their filter and catches a wrong one; the status-bar texts.
#include "analysis/Megbizhatosag.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "SzamitasProba.h"
#include "elements/VElemProba.h"
#include "numerics/Megszakitas.h"

namespace {

class MegbizhatosagTeszt : public SzamitasTeszt {
 protected:
  void TearDown() override {
    SzamitasTeszt::TearDown();
    MegszakitasTorlese();
  }
};

// A portal frame of three beams, both feet fixed, a horizontal and a vertical load.
void Keret() {
  const TSzelveny Sz{0.01, 210e9, 81e9, 2e-5, 1e-5, 2e-5};
  Gerenda({0, 0, 0}, {0, 0, 4}, {1, 0, 0}, Sz);
  Gerenda({0, 0, 4}, {6, 0, 4}, {0, 0, 1}, Sz);
  Gerenda({6, 0, 4}, {6, 0, 0}, {1, 0, 0}, Sz);
  Befog(Csp({0, 0, 0}), 1);
  Befog(Csp({6, 0, 0}), 1);
  Terhel(Csp({0, 0, 4}), {1, 0, 0}, 2e4);
  Terhel(Csp({6, 0, 4}), {0, 0, -1}, 5e4);
}

// Support —soft bar (E ≈ 1)— node 2 —three stiff bars (E ≈ Arany)— node 5 ← a pull
// along x. Every bar carries the same force; the displacements are the soft bar's
// stretch plus tiny ones, and the elimination forms the soft stiffness from differences
// of stiff ones whatever rows it pivots on: about log10(Arany) digits cancel.
void LagyEsMerev(double Arany) {
  // Stiffnesses without short decimal forms, so that no quotient comes out exact.
  Racsrud({0, 0, 0}, {1, 0, 0}, 1, 1.2345678901234567);
  const double x[4] = {1, 2.7182818284590451, 4.1415926535897931, 5.4142135623730949};
  for (int n = 0; n < 3; ++n) Racsrud({x[n], 0, 0}, {x[n + 1], 0, 0}, 1, Arany * (1.7320508075688772 + n));
  Befog(1);
  for (int n = 2; n <= 5; ++n) {
    Kenyszer(n, "y");
    Kenyszer(n, "z");
  }
  Terhel(5, {1, 0, 0}, 1);
}

bool Tartalmaz(const std::vector<TKetNyelvuSzoveg>& F, const char* Magyar, const char* Angol) {
  for (const TKetNyelvuSzoveg& f : F)
    if (f.Magyar.find(Magyar) != std::string::npos && f.Angol.find(Angol) != std::string::npos) return true;
  return false;
}

// ---- Certified digits ----

TEST_F(MegbizhatosagTeszt, ASoundFrameCertifiesAllButAFewDigitsOfTheWordLength) {
  for (int w : {18, 24}) {
    Alaphelyzet();
    SzoHossz = w;
    Keret();
    const TSzamitasEredmenye Er = MegbizhatoSzamitas(8);
    ASSERT_TRUE(Er.Sikeres) << Er.Uzenet();
    EXPECT_EQ(SzoHossz, w);
    const TMegbizhatoJegyek& m = MegbizhatoJegyek;
    ASSERT_TRUE(m.Van);
    EXPECT_EQ(m.SzoHossz, w);
    EXPECT_EQ(m.Tobblet, 8);
    EXPECT_GE(m.Legkevesebb, w - 3) << w;
    EXPECT_LE(m.Legkevesebb, w);
    EXPECT_TRUE(Er.Figyelmeztetesek.empty()) << Er.Uzenet();
    // The fewest digits are at a free row, and the rows of the fixed feet are prescribed.
    ASSERT_EQ(m.Jegyek.size(), std::size_t{OsszSzf});
    EXPECT_GE(m.Hely.Sorszam, 1);
    EXPECT_EQ(m.Jegyek[static_cast<std::size_t>(m.Hely.Sorszam - 1)], m.Legkevesebb);
    EXPECT_EQ(m.Jegyek[0], w);
  }
}

TEST_F(MegbizhatosagTeszt, AStiffBarBehindASoftOneLosesDigitsAsTheRatioGrows) {
  int Elozo = 99;
  for (double Arany : {1e4, 1e8, 1e12}) {
    Alaphelyzet();
    LagyEsMerev(Arany);
    const TSzamitasEredmenye Er = MegbizhatoSzamitas(8);
    ASSERT_TRUE(Er.Sikeres) << Er.Uzenet();
    const int j = MegbizhatoJegyek.Legkevesebb;
    EXPECT_LT(j, Elozo) << Arany;
    Elozo = j;
    // About the word length less the digits the cancellation eats (and one or two
    // that the elimination's other steps lose).
    EXPECT_NEAR(j, 17 - std::log10(Arany), 2.0) << Arany;
    const bool Figyelmeztet = j < MegbizhatoJegyKuszob;
    EXPECT_EQ(Tartalmaz(Er.Figyelmeztetesek, "jegye megbízható", "digits of the results are certified"),
              Figyelmeztet)
        << Arany;
    if (Arany >= 1e12) {
      ASSERT_TRUE(Figyelmeztet) << j;
      // A free node along x: they all hang on the eroded soft stiffness.
      const TSzabadsagFokHelye& h = MegbizhatoJegyek.Hely;
      EXPECT_GE(h.CsomoPontSorszam, 2);
      EXPECT_EQ(h.Tipus, sfElmozdulas);
      EXPECT_EQ(h.Tengely, 0);
      const std::string n = std::to_string(h.CsomoPontSorszam);
      EXPECT_TRUE(Tartalmaz(Er.Figyelmeztetesek, ("a(z) " + n + ". csomópont x irányú elmozdulása").c_str(),
                            ("displacement along x of node " + n).c_str()));
    }
  }
}

TEST_F(MegbizhatosagTeszt, TheCertifiedRunLeavesEveryResultOfThePlainRunAsItWas) {
  Keret();
  NRkulAlkalmaz = true;
  ASSERT_TRUE(StatikusSzamitas().Sikeres);
  const std::vector<double> u = [] {
    std::vector<double> v;
    for (int i = 1; i <= OsszSzf; ++i) v.push_back(U(i));
    for (int i = 1; i <= OsszSzf; ++i) v.push_back(R(i));
    for (int h = 0; h < VElemLista.Darab(); ++h)
      for (int r = 1; r <= 12; ++r) v.push_back(Veger(TeljesVElem(VElemLista[h]), r));
    v.push_back(ProbaMax);
    v.push_back(ProbaMin);
    return v;
  }();
  const int Reakciok = ReakcioLista.Darab();
  ASSERT_TRUE(MegbizhatoSzamitas(8).Sikeres);
  std::size_t k = 0;
  for (int i = 1; i <= OsszSzf; ++i) EXPECT_EQ(u[k++], U(i)) << i;
  for (int i = 1; i <= OsszSzf; ++i) EXPECT_EQ(u[k++], R(i)) << i;
  for (int h = 0; h < VElemLista.Darab(); ++h)
    for (int r = 1; r <= 12; ++r) EXPECT_EQ(u[k++], Veger(TeljesVElem(VElemLista[h]), r));
  EXPECT_EQ(u[k++], ProbaMax);
  EXPECT_EQ(u[k++], ProbaMin);
  EXPECT_EQ(ReakcioLista.Darab(), Reakciok);
  EXPECT_EQ(SzoHossz, 18);
}

// A stop asked for while the second solution runs: the first run's results stay.
struct TMegallito : TJelentesNaplo {
  void MuveletKiiras(const std::string& s) override {
    TJelentesNaplo::MuveletKiiras(s);
    if (s.find("Megbízható jegyek") != std::string::npos) MegszakitasKerese();
  }
};

TEST_F(MegbizhatosagTeszt, AStopDuringTheSecondSolutionKeepsTheResultsWithoutDigits) {
  Keret();
  TMegallito J;
  const TSzamitasEredmenye Er = MegbizhatoSzamitas(J, 8);
  EXPECT_TRUE(Er.Sikeres);
  EXPECT_TRUE(VanSzamitasiEredm);
  EXPECT_FALSE(MegbizhatoJegyek.Van);
  EXPECT_TRUE(Egyensuly.Van);
  EXPECT_EQ(SzoHossz, 18);
  EXPECT_EQ(J.Bekapcsolva, 0);
  EXPECT_TRUE(Tartalmaz(Er.Figyelmeztetesek, "leállt. Az eredmények megmaradtak.", "was stopped. The results are kept."));
  EXPECT_EQ(MegbizhatosagSzovege().rfind("Egyensúly: ", 0), 0u) << MegbizhatosagSzovege();
}

// ---- The equilibrium audit ----

struct EgyensulyEset {
  const char* Nev;
  void (*Modell)();
};
class EgyensulyTeszt : public MegbizhatosagTeszt, public ::testing::WithParamInterface<EgyensulyEset> {};

TEST_P(EgyensulyTeszt, TheResidualsAreAtRoundingLevel) {
  GetParam().Modell();
  const TSzamitasEredmenye Er = Szamol();
  ASSERT_TRUE(Er.Sikeres) << Er.Uzenet();
  EXPECT_TRUE(Er.Figyelmeztetesek.empty()) << Er.Uzenet();
  const TEgyensulyEllenorzes& e = Egyensuly;
  ASSERT_TRUE(e.Van);
  EXPECT_LT(e.RelativEro, 1e-13);
  EXPECT_LT(e.RelativNyomatek, 1e-13);
  EXPECT_GE(e.Elem, 1);
  EXPECT_LT(e.ElemRelativ, 1e-13);
}

INSTANTIATE_TEST_SUITE_P(
    Modellek, EgyensulyTeszt,
    ::testing::Values(
        EgyensulyEset{"Keret", Keret},
        // Node 2 turned 45° about z, held along its j and k, loaded along global x.
        EgyensulyEset{"FerdeTamasz",
                      [] {
                        Racsrud({0, 0, 0}, {2, 0, 0}, 1, 100);
                        Racsrud({0, 0, 0}, {2, 1, 0}, 1, 100);
                        Racsrud({2, 0, 0}, {2, 1, 0}, 1, 100);
                        Befog(1);
                        const double c = std::sqrt(0.5);
                        EXPECT_TRUE(CsomoPontLista[1]->SetParam(5, InformacioVektor({c, c, 0})));
                        Kenyszer(2, "y");
                        Kenyszer(2, "z");
                        Kenyszer(3, "z");
                        Terhel(2, {1, 0, 0}, 3);
                        Terhel(3, {0.3, -1, 0}, 2);
                      }},
        // No loads at all: a support pushed by 0.1 along x and a beam end turned.
        EgyensulyEset{"ElorirtElmozdulas",
                      [] {
                        Gerenda({0, 0, 0}, {2, 0, 0}, {0, 1, 0}, {1, 1e3, 400, 3, 5, 2});
                        Gerenda({2, 0, 0}, {2, 3, 1}, {1, 0, 0}, {1, 1e3, 400, 3, 5, 2});
                        Befog(1, 1);
                        Kenyszer(3, "x", 0.1);
                        Kenyszer(3, "y");
                        Kenyszer(3, "z", -0.05);
                        Kenyszer(3, "x", 0.01, sfElfordulas, 1);
                      }}),
    [](const auto& i) { return std::string(i.param.Nev); });

TEST_F(MegbizhatosagTeszt, TheAuditReadsTheReactionsBeforeTheirFilter) {
  // A tiny load next to a large one: the filter drops the tiny reaction, which then
  // no longer balances its load; the audit still sees it.
  Racsrud({0, 0, 0}, {1, 0, 0}, 1, 100);
  Racsrud({0, 0, 0}, {0, 1, 0}, 1, 100);
  Befog(1);
  Kenyszer(2, "y");
  Kenyszer(2, "z");
  Kenyszer(3, "x");
  Kenyszer(3, "z");
  Terhel(2, {1, 0, 0}, 1e6);
  Terhel(3, {0, 1, 0}, 1e-2);
  NRkulAlkalmaz = true;
  NRkul = 3;
  const TSzamitasEredmenye Er = Szamol();
  ASSERT_TRUE(Er.Sikeres);
  EXPECT_EQ(R(Szf(1, 1)), 0.0);  // filtered away
  EXPECT_LT(Egyensuly.RelativEro, 1e-13);
  EXPECT_TRUE(Er.Figyelmeztetesek.empty()) << Er.Uzenet();
  // The filtered reactions themselves leave a hundred-millionth of the load over.
  const auto Szurt = TSzamMatrix::CreateMatrixbol(Reakc->Masol());
  EXPECT_GT(EgyensulyMerlege(*Szurt).RelativEro, 1e-9);

  // Without the filter the audit's reactions are the calculation's, digit for digit.
  NRkulAlkalmaz = false;
  ASSERT_TRUE(Szamol().Sikeres);
  const auto Rs = SzuretlenReakciok();
  ASSERT_TRUE(Rs);
  for (int i = 1; i <= OsszSzf; ++i) EXPECT_EQ(SzamValosba(Rs->SzamOlv(i, 1)), R(i)) << i;
}

struct HibasReakcioEset {
  const char* Nev;
  int Csp;
  TSzabadsagfokTipus Tipus;
  int Tengely;
  bool Ero, Nyomatek;  // which residual must report it
};
class HibasReakcioTeszt : public MegbizhatosagTeszt, public ::testing::WithParamInterface<HibasReakcioEset> {};

TEST_P(HibasReakcioTeszt, AWrongReactionIsCaughtAndNamed) {
  const HibasReakcioEset& p = GetParam();
  Keret();
  ASSERT_TRUE(Szamol().Sikeres);
  auto Rs = SzuretlenReakciok();
  ASSERT_TRUE(Rs);
  // One reaction off by a millionth of itself.
  const int i = Szf(p.Csp, (p.Tipus == sfElfordulas ? 3 : 0) + p.Tengely);
  TSzam d = Rs->SzamOlv(i, 1);
  SzamSzoroz(d, ValosbolSzam(1e-6));
  SzamHozzaad(*Rs->SzamElem(i, 1), d);
  const TEgyensulyEllenorzes e = EgyensulyMerlege(*Rs);
  const std::vector<TKetNyelvuSzoveg> F = EgyensulyFigyelmeztetesek(e);
  EXPECT_EQ(e.RelativEro > 1e-9, p.Ero);
  EXPECT_EQ(e.RelativNyomatek > 1e-9, p.Nyomatek);
  EXPECT_EQ(Tartalmaz(F, "maradék erő", "residual force is"), p.Ero);
  EXPECT_EQ(Tartalmaz(F, "maradék nyomaték", "residual moment"), p.Nyomatek);
  // The element forces do not come from the reactions.
  EXPECT_LT(e.ElemRelativ, 1e-13);
}

INSTANTIATE_TEST_SUITE_P(Esetek, HibasReakcioTeszt,
                         ::testing::Values(
                             // At the origin a force has no moment about it.
                             HibasReakcioEset{"EroAzOrigoban", 1, sfElmozdulas, 0, true, false},
                             HibasReakcioEset{"EroMesszebb", 4, sfElmozdulas, 2, true, true},
                             HibasReakcioEset{"Nyomatek", 1, sfElfordulas, 1, false, true}),
                         [](const auto& i) { return std::string(i.param.Nev); });

// ---- Texts ----

TEST_F(MegbizhatosagTeszt, TheStatusLineGivesTheDigitsAndTheResidualInBothLanguages) {
  EXPECT_EQ(MegbizhatosagSzovege(), "");
  Keret();
  ASSERT_TRUE(MegbizhatoSzamitas(8).Sikeres);
  const std::string j = std::to_string(MegbizhatoJegyek.Legkevesebb), r = RovidSzam(Egyensuly.Legnagyobb());
  EXPECT_EQ(MegbizhatosagSzovege(), "Megbízható jegyek: " + j + " · Egyensúly: " + r);
  Nyelv = 2;
  EXPECT_EQ(MegbizhatosagSzovege(), "Certified digits: " + j + " · Equilibrium: " + r);
  // A plain calculation has no certified digits.
  ASSERT_TRUE(Szamol().Sikeres);
  EXPECT_EQ(MegbizhatosagSzovege(), "Equilibrium: " + r);
  SzamitasiEredmenyekTorlese();
  EXPECT_EQ(MegbizhatosagSzovege(), "");
}

struct RovidEset {
  double x;
  const char* Szoveg;
};
class RovidSzamTeszt : public ::testing::TestWithParam<RovidEset> {};

TEST_P(RovidSzamTeszt, OneSignificantDigitAndAPlainExponent) {
  EXPECT_EQ(RovidSzam(GetParam().x), GetParam().Szoveg);
}

INSTANTIATE_TEST_SUITE_P(Esetek, RovidSzamTeszt,
                         ::testing::Values(RovidEset{3e-17, "3E-17"}, RovidEset{0.0, "0"},
                                           RovidEset{2.6e-5, "3E-5"}, RovidEset{1.0, "1E0"},
                                           RovidEset{9.7e-10, "1E-9"}, RovidEset{4.2e3, "4E3"}));

}  // namespace

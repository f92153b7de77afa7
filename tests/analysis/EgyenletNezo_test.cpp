// The equation viewer's content: cells of both matrices and of the vectors in the
// number format, empty zeros, the zero columns (both ways of finding them against a
// plain count), the check column in trial and error form, the numbering and the row of
// a named degree of freedom, the widest text of a number format, and no results.
#include "analysis/EgyenletNezo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "SzamitasProba.h"
#include "elements/VElemProba.h"

namespace {

std::string Szam(double x) { return SzamSzovegge(EgyenletFormatum.Fajta, EgyenletFormatum.Pontossag, x); }

// A truss bar of stiffness 50 along x: node 1 fixed, node 2 held in y and z, pulled
// by 10 in x. Its assembled matrix has nothing in the y and z columns.
class EgyenletNezoTeszt : public SzamitasTeszt {
 protected:
  void Rud() {
    Racsrud({0, 0, 0}, {2, 0, 0}, 1, 100);
    Befog(1);
    Kenyszer(2, "y");
    Kenyszer(2, "z");
    Terhel(2, {1, 0, 0}, 10);
    ASSERT_TRUE(Szamol().Sikeres);
  }
};

TEST_F(EgyenletNezoTeszt, CellsOfBothMatricesAndVectorsInTheNumberFormat) {
  Rud();
  TEgyenletNezo N(AktualisEgyenletRendszer());
  ASSERT_EQ(N.OsszSzf(), 6);
  N.SetModosult(false);
  EXPECT_EQ(N.MatrixCella(1, 1), Szam(50));
  EXPECT_EQ(N.MatrixCella(1, 4), Szam(-50));
  EXPECT_EQ(N.MatrixCella(2, 2), "");
  EXPECT_EQ(N.MatrixCella(0, 1), "");
  EXPECT_EQ(N.MatrixCella(7, 1), "");
  N.SetModosult(true);
  EXPECT_EQ(N.MatrixCella(2, 2), Szam(1));  // a constrained freedom's diagonal
  EXPECT_EQ(N.OszlopCella(eoTerhek, 4), Szam(10));
  EXPECT_EQ(N.OszlopCella(eoTerhek, 1), "");
  EXPECT_EQ(N.OszlopCella(eoSzabadsagFokok, 4), Szam(0.2));
  EXPECT_EQ(N.OszlopCella(eoReakciok, 1), Szam(-10));
  EXPECT_EQ(N.OszlopCella(eoReakciok, 4), "");

  EgyenletFormatum = {ffAltalanos, 1, 6};
  EXPECT_EQ(N.OszlopCella(eoSzabadsagFokok, 4), "0.2");
}

TEST_F(EgyenletNezoTeszt, ZeroColumnsOfEachMatrix) {
  Rud();
  TEgyenletNezo N(AktualisEgyenletRendszer());
  N.SetModosult(false);
  EXPECT_EQ(N.UresOszlopokSzama(), 4);
  for (int c = 1; c <= 6; ++c) EXPECT_EQ(N.UresOszlop(c), c != 1 && c != 4) << c;
  EXPECT_FALSE(N.UresOszlop(0));
  EXPECT_FALSE(N.UresOszlop(7));
  N.SetModosult(true);
  EXPECT_EQ(N.UresOszlopokSzama(), 0);
}

TEST_F(EgyenletNezoTeszt, ExactSolutionChecksAsOneAndZeroPerCent) {
  Rud();
  TEgyenletNezo N(AktualisEgyenletRendszer());
  for (int r = 1; r <= 6; ++r) EXPECT_EQ(N.OszlopCella(eoProba, r), Szam(1)) << r;
  N.SetHibaMod(true);
  for (int r = 1; r <= 6; ++r) EXPECT_EQ(N.OszlopCella(eoProba, r), Szam(0) + "%") << r;
  EXPECT_EQ(N.OszlopCella(eoProba, 7), "");
}

TEST_F(EgyenletNezoTeszt, NumberingAndTheRowOfANamedFreedom) {
  // A beam (group 1) and a truss bar meeting at node 2: nodes 1 and 2 have three
  // displacements and three rotations, node 3 only displacements.
  Gerenda({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  Racsrud({1, 0, 0}, {1, 1, 0});
  Befog(1, 1);
  Befog(3);
  Kenyszer(2, "z");
  Kenyszer(2, "x", 0, sfElfordulas, 1);
  Kenyszer(2, "y", 0, sfElfordulas, 1);
  Terhel(2, {1, 0, 0}, 1);
  ASSERT_TRUE(Szamol().Sikeres);
  TEgyenletNezo N(AktualisEgyenletRendszer());
  ASSERT_EQ(N.OsszSzf(), 15);
  const int k2 = Szf(2, 0), k3 = Szf(3, 0);
  EXPECT_EQ(N.CsomopontCella(Szf(1, 0)), "1");
  EXPECT_EQ(N.CsomopontCella(k2), "2");
  EXPECT_EQ(N.CsomopontCella(k2 + 1), "");
  EXPECT_EQ(N.CsomopontCella(k3), "3");
  for (int r = 1; r <= 15; ++r) EXPECT_EQ(N.SzabadsagFokCella(r), std::to_string(r));

  struct TEset { int Csp; TSzabadsagfokTipus Tipus; int Tengely, Csoport, Sor; };
  const TEset Esetek[] = {
      {2, sfElmozdulas, 0, 0, k2},      {2, sfElmozdulas, 2, 0, k2 + 2},
      {2, sfElfordulas, 1, 1, k2 + 4},  {3, sfElmozdulas, 1, 0, k3 + 1},
      {2, sfElfordulas, 0, 2, 0},       {3, sfElfordulas, 0, 1, 0},
      {4, sfElmozdulas, 0, 0, 0},       {0, sfElmozdulas, 0, 0, 0},
      {2, sfElmozdulas, 3, 0, 0},
  };
  for (const TEset& e : Esetek)
    EXPECT_EQ(N.SzabadsagFokSora(e.Csp, e.Tipus, e.Tengely, e.Csoport), e.Sor)
        << e.Csp << " " << int(e.Tipus) << " " << e.Tengely << " " << e.Csoport;
}

TEST_F(EgyenletNezoTeszt, WithoutResultsEverythingIsEmpty) {
  TEgyenletNezo N(AktualisEgyenletRendszer());
  EXPECT_EQ(N.OsszSzf(), 0);
  EXPECT_EQ(N.MatrixCella(1, 1), "");
  EXPECT_EQ(N.OszlopCella(eoProba, 1), "");
  EXPECT_EQ(N.UresOszlopokSzama(), 0);
  EXPECT_EQ(N.SzabadsagFokSora(1, sfElmozdulas, 0, 0), 0);
}

// Banded matrices with a given share of zero diagonals: few send the search through
// the rows column by column, many through one pass over the stored cells. Both must
// agree with a plain count.
struct TUresEset { int n; double NullaAtlo; double NullaOszlop; };
class UresOszlopTeszt : public ::testing::TestWithParam<TUresEset> {};

TEST_P(UresOszlopTeszt, AgreesWithAPlainCount) {
  const TUresEset& e = GetParam();
  std::mt19937 g(7);
  std::uniform_real_distribution<double> U(0, 1);
  TNegyzetesMatrix M(e.n);
  std::vector<bool> Ures(size_t(e.n) + 1);
  for (int c = 1; c <= e.n; ++c) Ures[size_t(c)] = U(g) < e.NullaOszlop;
  for (int r = 1; r <= e.n; ++r)
    for (int c = std::max(1, r - 3); c <= std::min(e.n, r + 3); ++c) {
      if (Ures[size_t(c)]) continue;
      const bool Atlo = r == c;
      if (Atlo && U(g) < e.NullaAtlo) continue;
      M.SzamIrr(r, c, Atlo ? 4.0 : -1.0);
    }
  // A stored zero inside a row's range must not count as an entry.
  M.SzamIrr(1, 1, 0.0);
  TEgyenletRendszer R;
  R.Eredeti = R.Modosult = &M;
  R.OsszSzf = e.n;
  TEgyenletNezo N(R);
  int Db = 0;
  for (int c = 1; c <= e.n; ++c) {
    bool Nulla = true;
    for (int r = 1; r <= e.n; ++r) Nulla = Nulla && M.SzamOlv(r, c) == 0.0;
    Db += Nulla;
    EXPECT_EQ(N.UresOszlop(c), Nulla) << c;
  }
  EXPECT_EQ(N.UresOszlopokSzama(), Db);
}

INSTANTIATE_TEST_SUITE_P(Esetek, UresOszlopTeszt,
                         ::testing::Values(TUresEset{40, 0.0, 0.0}, TUresEset{400, 0.01, 0.005},
                                           TUresEset{400, 0.6, 0.2}, TUresEset{50, 1.0, 0.5}));

// Every value's text fits the widest text of its format.
struct TFormatumEset { int Fajta, Pontossag; };
class LegszelesebbTeszt : public ::testing::TestWithParam<TFormatumEset> {};

TEST_P(LegszelesebbTeszt, NoValueWritesALongerText) {
  const TFormatumEset& e = GetParam();
  const std::vector<std::string> Alakok = LegszelesebbSzamSzovegek(e.Fajta, e.Pontossag);
  ASSERT_FALSE(Alakok.empty());
  std::string L;
  for (const std::string& s : Alakok) {
    EXPECT_EQ(s.find_first_of("012345679"), std::string::npos) << s;
    if (s.size() > L.size()) L = s;
  }
  // The exponent's signs of the normal form both stand among the longest shapes.
  if (e.Fajta == 1) {
    EXPECT_TRUE(std::any_of(Alakok.begin(), Alakok.end(), [&](const std::string& s) { return s.size() == L.size() && s.find("E+") != std::string::npos; }));
    EXPECT_TRUE(std::any_of(Alakok.begin(), Alakok.end(), [&](const std::string& s) { return s.size() == L.size() && s.find("E-") != std::string::npos; }));
  }
  std::mt19937 g(11);
  std::uniform_real_distribution<double> Mantissza(-10, 10);
  std::uniform_int_distribution<int> Kitevo(-320, 307);
  for (int i = 0; i < 20000; ++i) {
    const double x = Mantissza(g) * std::pow(10.0, Kitevo(g));
    ASSERT_LE(SzamSzovegge(e.Fajta, e.Pontossag, x).size(), L.size()) << x;
  }
  for (double x : {0.0, -0.0, 1.0, -1.0, 0.5, -123456789012345.6, -0.000123456789012345, -1.7976931348623157e308})
    ASSERT_LE(SzamSzovegge(e.Fajta, e.Pontossag, x).size(), L.size()) << x;
}

INSTANTIATE_TEST_SUITE_P(Esetek, LegszelesebbTeszt,
                         ::testing::Values(TFormatumEset{1, 6}, TFormatumEset{1, 1}, TFormatumEset{1, 15},
                                           TFormatumEset{0, 0}, TFormatumEset{0, 2}, TFormatumEset{0, 15}));

}  // namespace

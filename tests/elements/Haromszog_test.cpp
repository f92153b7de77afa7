// Tests of the triangle base and the constant-strain triangle: the plane coordinates,
// the parameters with their refusals (collinear points, Poisson's ratio 1 or more), the
// membrane stiffness against an independent plane-stress formula, rigid-body motion,
// patch tests with exact stresses, the principal stresses, a cantilever strip that
// converges to beam theory, node moves, copying, the file record, the flat display
// triangle and the drawing calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <sstream>

#include "HaromszogProba.h"

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();
const double NaN = std::numeric_limits<double>::quiet_NaN();

class CSTTeszt : public HaromszogTeszt {
 protected:
  THaromszogRogzito Rogzito;
};

// Every parameter value and the plane geometry, for "nothing changed" checks.
std::string Allapot(const TD2C3& e) {
  std::ostringstream s;
  for (int i = 1; i <= 9; ++i) {
    const TInformacio x = e.GetParam(i);
    s << int(x.InformacioTipus) << '|' << x.Szoveg << '|' << x.Kapcsolo << '|' << x.EgeszSzam
      << '|' << x.ValosSzam << '|' << x.Vektor.A << ';' << x.Vektor.B << ';' << x.Vektor.C << '\n';
  }
  s << e.MasodikY() << ' ' << e.HarmadikX() << ' ' << e.HarmadikY() << ' ' << CsomoPontLista.Darab();
  for (const TCsomoPont* c : e.CsomoPontok) s << ' ' << c;
  return s.str();
}

// ---- Plane coordinates ----

TEST_F(CSTTeszt, NodesGiveTheOwnSystemAndPlaneCoordinates) {
  auto* e = Haromszog<TD2C3S6>({0, 0, 0}, {0, 2, 0}, {3, 1, 0});
  const TKoordinataRendszer& R = *e->SajatKoordRendsz;
  EXPECT_TRUE(Egyenlo(R.GetjEgysegVektor(), {0, 1, 0}));
  EXPECT_TRUE(Egyenlo(R.GetiEgysegVektor(), {1, 0, 0}));
  EXPECT_TRUE(Egyenlo(R.GetkEgysegVektor(), {0, 0, 1}));
  EXPECT_TRUE(Egyenlo(R.GetOrigo(), {0, 0, 0}));
  EXPECT_EQ(e->MasodikY(), 2.0);
  EXPECT_EQ(e->HarmadikX(), 3.0);
  EXPECT_EQ(e->HarmadikY(), 1.0);
  EXPECT_EQ(e->Terulet(), 3.0);
  EXPECT_TRUE(Egyenlo(e->GetCsomoPont(3), {3, 1, 0}));
  EXPECT_TRUE(Egyenlo(e->GetCsomoPont(4), NullVektor));
}

TEST_F(CSTTeszt, TiltedTriangleHasAnOrthonormalSystemAndFindsItsNodesAgain) {
  const T3DVektor P[3] = {{1, -2, 0.5}, {2.5, 1, 3}, {-1, 2, 2}};
  auto* e = Haromszog<TD2C3S6>(P[0], P[1], P[2]);
  const TKoordinataRendszer& R = *e->SajatKoordRendsz;
  const T3DVektor i = R.GetiEgysegVektor(), j = R.GetjEgysegVektor(), k = R.GetkEgysegVektor();
  EXPECT_NEAR(SkalarSzorzat(i, j), 0.0, 1e-15);
  EXPECT_NEAR(Hossz(i), 1.0, 1e-15);
  EXPECT_NEAR(Hossz(j), 1.0, 1e-15);
  KozelVektor(k, VektorSzorzat(i, j), 0.0);
  EXPECT_GT(e->MasodikY(), 0.0);
  EXPECT_GT(e->HarmadikX(), 0.0);
  EXPECT_NEAR(e->MasodikY(), Hossz(VektorKulonbseg(P[1], P[0])), 1e-14);
  // Twice the area is the length of the cross product of two sides.
  EXPECT_NEAR(2 * e->Terulet(), Hossz(VektorSzorzat(VektorKulonbseg(P[1], P[0]), VektorKulonbseg(P[2], P[0]))), 1e-13);
  for (int n = 1; n <= 3; ++n) KozelVektor(e->GetCsomoPont(n), P[n - 1], 1e-14);
}

// ---- Parameters ----

struct Cimke {
  int Index;
  const char* Magyar;
  const char* Angol;
  TInfoTipus Tipus;
  bool Irhato;
};

TEST_F(CSTTeszt, ShowsEightRowsInBothLanguages) {
  auto* e = Haromszog<TD2C3S6>({0, 0, 0}, {0, 2, 0}, {3, 1, 0});
  EXPECT_EQ(e->ParameterekSzama(), 8);
  const Cimke Sorok[] = {
      {1, "Összetevő", "Entity", itSzoveg, false},     {2, "Sorszám", "Number", itEgesz, false},
      {3, "Pont 1", "Point 1", itVektor, true},        {4, "Pont 2", "Point 2", itVektor, true},
      {5, "Pont 3", "Point 3", itVektor, true},        {6, "Vastagság", "Width", itValos, true},
      {7, "E", "E", itValos, true},                    {8, "Poisson szám", "Poissons ratio", itValos, true},
  };
  for (const Cimke& c : Sorok) {
    Nyelv = 1;
    EXPECT_EQ(e->GetParamMegnevezes(c.Index), c.Magyar);
    Nyelv = 2;
    EXPECT_EQ(e->GetParamMegnevezes(c.Index), c.Angol);
    EXPECT_EQ(e->GetParamTipus(c.Index), c.Tipus) << c.Index;
    EXPECT_EQ(e->GetParamIrhato(c.Index), c.Irhato) << c.Index;
  }
  for (int i : {0, 9, 10}) {
    EXPECT_EQ(e->GetParamTipus(i), itErdektelen);
    EXPECT_FALSE(e->GetParamIrhato(i));
  }
  Nyelv = 1;
  EXPECT_EQ(e->GetParam(TD2C3::SorOsszetevo).Szoveg, "Lineáris háromszög (CST)");
  Nyelv = 2;
  EXPECT_EQ(e->GetParam(TD2C3::SorOsszetevo).Szoveg, "Constant strain triangle (CST)");
  EXPECT_EQ(e->GetParam(TD2C3::SorSorszam).EgeszSzam, 1);
  EXPECT_TRUE(Egyenlo(e->GetParam(TD2C3::SorPont3).Vektor, {3, 1, 0}));
  EXPECT_EQ(e->GetParam(TD2C3::SorVastagsag).ValosSzam, 0.1);
  EXPECT_EQ(e->GetParam(TD2C3::SorE).ValosSzam, 1000.0);
  EXPECT_EQ(e->GetParam(TD2C3::SorPoisson).ValosSzam, 0.25);
  EXPECT_EQ(e->GetParameterLista(TD2C3::SorVastagsag), TulajdonsagLista(7));
  EXPECT_EQ(e->GetParameterLista(TD2C3::SorE), TulajdonsagLista(2));
  EXPECT_EQ(e->GetParameterLista(TD2C3::SorPoisson), TulajdonsagLista(8));
  EXPECT_EQ(e->GetParameterLista(TD2C3::SorPont3), nullptr);
  EXPECT_EQ(e->GetParameterLista(TD2C3::SorZElemek), nullptr);
}

struct Elutasitas {
  const char* Nev;
  int Index;
  TInformacio Ertek;
};

class CSTElutasitas : public CSTTeszt, public ::testing::WithParamInterface<Elutasitas> {};

TEST_P(CSTElutasitas, RefusesAndChangesNothing) {
  auto* e = Haromszog<TD2C3S6>({0, 0, 0}, {0, 2, 0}, {3, 1, 0});
  const std::string Elotte = Allapot(*e);
  const TErtekLista Listak[3] = {*TulajdonsagLista(7), *TulajdonsagLista(2), *TulajdonsagLista(8)};
  EXPECT_FALSE(e->SetParam(GetParam().Index, GetParam().Ertek));
  EXPECT_EQ(Allapot(*e), Elotte);
  EXPECT_EQ(*TulajdonsagLista(7), Listak[0]);
  EXPECT_EQ(*TulajdonsagLista(2), Listak[1]);
  EXPECT_EQ(*TulajdonsagLista(8), Listak[2]);
}

INSTANTIATE_TEST_SUITE_P(
    Esetek, CSTElutasitas,
    ::testing::Values(Elutasitas{"VastagsagNulla", TD2C3::SorVastagsag, InformacioValos(0.0)},
                      Elutasitas{"VastagsagNegativ", TD2C3::SorVastagsag, InformacioValos(-1.0)},
                      Elutasitas{"VastagsagNaN", TD2C3::SorVastagsag, InformacioValos(NaN)},
                      Elutasitas{"RugmodulusVegtelen", TD2C3::SorE, InformacioValos(Inf)},
                      Elutasitas{"RugmodulusNulla", TD2C3::SorE, InformacioValos(0.0)},
                      Elutasitas{"PoissonNulla", TD2C3::SorPoisson, InformacioValos(0.0)},
                      Elutasitas{"PoissonEgy", TD2C3::SorPoisson, InformacioValos(1.0)},
                      Elutasitas{"PoissonTobb", TD2C3::SorPoisson, InformacioValos(1.5)},
                      Elutasitas{"PoissonNaN", TD2C3::SorPoisson, InformacioValos(NaN)},
                      Elutasitas{"RosszTipus", TD2C3::SorVastagsag, InformacioEgesz(2)},
                      Elutasitas{"Sorszam", TD2C3::SorSorszam, InformacioEgesz(5)},
                      Elutasitas{"Megnevezes", TD2C3::SorOsszetevo, InformacioSzoveg("x")},
                      Elutasitas{"ZElemekCSTben", TD2C3::SorZElemek, InformacioBool(true)},
                      Elutasitas{"PontEgyMasikCsomoponton", TD2C3::SorPont2, InformacioVektor({3, 1, 0})},
                      Elutasitas{"PontTureseBelulMasikon", TD2C3::SorPont2, InformacioVektor({3.004, 1, 0})},
                      Elutasitas{"HaromPontEgyEgyenesen", TD2C3::SorPont3, InformacioVektor({0, 7, 0})},
                      Elutasitas{"EgyenesenKerekitve", TD2C3::SorPont3, InformacioVektor({0, 0.3, 0})},
                      Elutasitas{"PontNemVeges", TD2C3::SorPont1, InformacioVektor({NaN, 0, 0})},
                      Elutasitas{"PontRosszTipus", TD2C3::SorPont1, InformacioValos(1.0)}),
    [](const auto& i) { return std::string(i.param.Nev); });

TEST_F(CSTTeszt, AcceptsAPoissonsRatioJustBelowOne) {
  auto* e = Haromszog<TD2C3S6>({0, 0, 0}, {0, 2, 0}, {3, 1, 0});
  EXPECT_TRUE(e->SetParam(TD2C3::SorPoisson, InformacioValos(0.9999)));
  EXPECT_EQ(e->Poissonszam(), 0.9999);
}

TEST_F(CSTTeszt, CollinearThirdPointIsRefusedWhileCreating) {
  auto* e = new TD2C3S6;
  VElemLista.Hozzaad(e);
  EXPECT_TRUE(e->SetParam(TD2C3::SorPont1, InformacioVektor({0.1, 0.2, 0})));
  EXPECT_TRUE(e->SetParam(TD2C3::SorPont2, InformacioVektor({0.2, 0.4, 0})));
  // Rounding puts 0.3·(1, 2) a hair off the line through the first two: still no triangle.
  EXPECT_FALSE(e->SetParam(TD2C3::SorPont3, InformacioVektor({0.3, 0.6, 0})));
  EXPECT_FALSE(e->SetParam(TD2C3::SorPont3, InformacioVektor({0.2, 0.4, 0})));
  EXPECT_EQ(e->CsomoPontok[2], nullptr);
  EXPECT_EQ(CsomoPontLista.Darab(), 2);
  EXPECT_TRUE(e->SetParam(TD2C3::SorPont3, InformacioVektor({0.3, 0.7, 0})));
  EXPECT_TRUE(e->SzamitasbaVehetoE());
  EXPECT_TRUE(KijeloltE(e));
  for (TCsomoPont* c : e->CsomoPontok) EXPECT_FALSE(KijeloltE(c));
}

TEST_F(CSTTeszt, DistinctValuesFollowTheElementsThatUseThem) {
  auto* a = Haromszog<TD2C3S6>({0, 0, 0}, {0, 2, 0}, {3, 1, 0}, 0.1, 1000, 0.25);
  auto* b = Haromszog<TD2C3S6>({0, 2, 0}, {3, 3, 0}, {3, 1, 0}, 0.2, 1000, 0.3);
  EXPECT_EQ(*TulajdonsagLista(7), (TErtekLista{0.1, 0.2}));
  EXPECT_EQ(*TulajdonsagLista(2), (TErtekLista{1000}));
  EXPECT_EQ(*TulajdonsagLista(8), (TErtekLista{0.25, 0.3}));
  EXPECT_TRUE(b->SetParam(TD2C3::SorVastagsag, InformacioValos(0.1)));
  EXPECT_EQ(*TulajdonsagLista(7), (TErtekLista{0.1}));
  delete a;
  EXPECT_EQ(*TulajdonsagLista(8), (TErtekLista{0.3}));
  EXPECT_EQ(*TulajdonsagLista(7), (TErtekLista{0.1}));
  EXPECT_EQ(CsomoPontLista.Darab(), 3);
}

// ---- Editing the nodes ----

TEST_F(CSTTeszt, EditMovesANodeAndRebuildsThePlaneGeometry) {
  auto* e = Haromszog<TD2C3S6>({0, 0, 0}, {0, 2, 0}, {3, 1, 0});
  Kijelol(e);
  const int Rajzok = Ujrarajzolasok;
  ASSERT_TRUE(e->SetParam(TD2C3::SorPont3, InformacioVektor({4, 0, 0})));
  EXPECT_EQ(Ujrarajzolasok, Rajzok + 1);
  EXPECT_EQ(CsomoPontLista.Darab(), 3);  // the old node had no other element
  EXPECT_NE(e->CsomoPontok[2], nullptr);
  EXPECT_TRUE(Egyenlo(e->CsomoPontok[2]->GetEredetiHelyVek(), {4, 0, 0}));
  EXPECT_EQ(e->HarmadikX(), 4.0);
  EXPECT_EQ(e->HarmadikY(), 0.0);
  EXPECT_EQ(e->Terulet(), 4.0);
  // The display triangle draws through the new node's pair.
  EXPECT_EQ(e->GetGeometria()->GetCsucsPont(2), e->CsomoPontok[2]->GetMegjHelyMutato());
}

TEST_F(CSTTeszt, MovedNodeTakesItsTrianglesAlong) {
  auto* a = Haromszog<TD2C3S6>({0, 0, 0}, {0, 2, 0}, {3, 1, 0});
  auto* b = Haromszog<TD2C3S6>({0, 2, 0}, {3, 3, 0}, {3, 1, 0});
  TCsomoPont* Kozos = a->CsomoPontok[2];
  ASSERT_EQ(Kozos, b->CsomoPontok[2]);
  ASSERT_TRUE(Kozos->SetParam(TCsomoPont::SorHely, InformacioVektor({4, 1, 0})));
  EXPECT_EQ(a->HarmadikX(), 4.0);
  EXPECT_EQ(a->Terulet(), 4.0);
  EXPECT_EQ(CsomoPontLista.Darab(), 4);
  KozelVektor(b->GetCsomoPont(3), {4, 1, 0}, 1e-15);
  EXPECT_TRUE(b->CsomoPontHelyeElfogadhato(3, {4, 1, 0}));
  // A node can be asked first whether its place leaves its triangles a triangle.
  EXPECT_FALSE(a->CsomoPontHelyeElfogadhato(3, {0, 5, 0}));
}

// A node asks every triangle at it before it moves: a place that leaves one of them
// without area, or with two corners on one place, is refused and nothing moves.
struct HaromszogMozgatas {
  const char* Nev;
  T3DVektor Hova;  // the new place of the node both triangles share
  bool Elfogadva;
};
class CSTMozgatas : public CSTTeszt, public ::testing::WithParamInterface<HaromszogMozgatas> {};

TEST_P(CSTMozgatas, NodeMoveIsRefusedWhenItLeavesATriangleDegenerate) {
  auto* a = Haromszog<TD2C3S6>({0, 0, 0}, {0, 2, 0}, {3, 1, 0});
  auto* b = Haromszog<TD2C3S6>({0, 2, 0}, {3, 3, 0}, {3, 1, 0});
  TCsomoPont* n = a->CsomoPontok[2];
  ASSERT_EQ(n, b->CsomoPontok[2]);
  const std::string Ea = Allapot(*a), Eb = Allapot(*b);
  const int Rajzok = Ujrarajzolasok;
  const T3DVektor P = GetParam().Hova;
  EXPECT_EQ(n->SetParam(TCsomoPont::SorHely, InformacioVektor(P)), GetParam().Elfogadva);
  if (!GetParam().Elfogadva) {
    EXPECT_EQ(Allapot(*a), Ea);
    EXPECT_EQ(Allapot(*b), Eb);
    EXPECT_TRUE(Egyenlo(n->GetEredetiHelyVek(), {3, 1, 0}));
    EXPECT_TRUE(Egyenlo(n->HelyVek, {3, 1, 0}));
    EXPECT_TRUE(Egyenlo(n->GetMegjHelyVek(), {3, 1, 0}));
    EXPECT_EQ(Ujrarajzolasok, Rajzok);
    return;
  }
  EXPECT_TRUE(Egyenlo(n->GetEredetiHelyVek(), P));
  for (const TD2C3S6* e : {a, b}) {
    EXPECT_GT(e->Terulet(), 0.0);
    KozelVektor(e->GetCsomoPont(3), P, 1e-14);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Esetek, CSTMozgatas,
    ::testing::Values(
        HaromszogMozgatas{"EgyenesenAzElsoben", {0, 5, 0}, false},
        // On the line through b's other corners, y = 2 + x/3; a is still a triangle.
        HaromszogMozgatas{"EgyenesenAMasodikban", {6, 4, 0}, false},
        HaromszogMozgatas{"EgyenesenKerekitve", {0.3, 2.1, 0}, false},
        // A sliver with area, but two corners within the coincidence tolerance.
        HaromszogMozgatas{"TuresenBelulMasikCsucson", {0.004, 2, 0}, false},
        HaromszogMozgatas{"NemVeges", {3, NaN, 0}, false},
        HaromszogMozgatas{"TuresenKivulMasikCsucstol", {0.02, 2, 0}, true},
        HaromszogMozgatas{"Sikban", {4, 1, 0}, true},
        HaromszogMozgatas{"SikbolKi", {3, 1, 2}, true}),
    [](const auto& i) { return std::string(i.param.Nev); });

// ---- Stiffness ----

// t·A·Bᵀ·D·B of the plane-stress triangle written afresh from the standard area
// coordinates of the three local points.
std::vector<std::vector<double>> SikfeszultsegiMerevseg(const TD2C3& e) {
  const double x[3] = {0, 0, e.HarmadikX()}, y[3] = {0, e.MasodikY(), e.HarmadikY()};
  const double Ket = (x[1] - x[0]) * (y[2] - y[0]) - (x[2] - x[0]) * (y[1] - y[0]);
  double B[3][6] = {};
  for (int i = 0; i < 3; ++i) {
    const int j = (i + 1) % 3, k = (i + 2) % 3;
    const double b = (y[j] - y[k]) / Ket, c = (x[k] - x[j]) / Ket;
    B[0][2 * i] = b;
    B[1][2 * i + 1] = c;
    B[2][2 * i] = c;
    B[2][2 * i + 1] = b;
  }
  const double E = e.Rugmodulus(), nu = e.Poissonszam(), f = E / (1 - nu * nu);
  const double D[3][3] = {{f, f * nu, 0}, {f * nu, f, 0}, {0, 0, f * (1 - nu) / 2}};
  std::vector<std::vector<double>> K(7, std::vector<double>(7, 0.0));
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 6; ++c)
      for (int p = 0; p < 3; ++p)
        for (int q = 0; q < 3; ++q) K[r + 1][c + 1] += B[p][r] * D[p][q] * B[q][c] * e.Vastagsag() * std::fabs(Ket) / 2;
  return K;
}

TEST_F(CSTTeszt, StiffnessIsThePlaneStressTriangleAndSymmetric) {
  auto* e = Haromszog<TD2C3S6>({1, -2, 0.5}, {2.5, 1, 3}, {-1, 2, 2}, 0.3, 2100, 0.3);
  const auto K = HelyiMerevseg(*e);
  const auto V = SikfeszultsegiMerevseg(*e);
  double Legnagyobb = 0;
  for (int r = 1; r <= 6; ++r)
    for (int c = 1; c <= 6; ++c) Legnagyobb = std::max(Legnagyobb, std::fabs(V[r][c]));
  for (int r = 1; r <= 6; ++r)
    for (int c = 1; c <= 6; ++c) {
      EXPECT_NEAR(K[r][c], V[r][c], 1e-13 * Legnagyobb) << r << "," << c;
      EXPECT_EQ(K[r][c], K[c][r]);
    }
}

TEST_F(CSTTeszt, RigidBodyMotionInSpaceCostsNoForce) {
  Haromszog<TD2C3S6>({1, -2, 0.5}, {2.5, 1, 3}, {-1, 2, 2}, 0.3, 2100, 0.3);
  auto K = Osszeallitas();
  ASSERT_EQ(K->SorokSzama(), 9);
  const T3DVektor Forgas[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  std::vector<std::vector<double>> Modusok;
  for (int a = 0; a < 3; ++a) {
    std::vector<double> u(9, 0.0);
    for (int n = 0; n < 3; ++n) u[3 * n + a] = 1.0;
    Modusok.push_back(u);
  }
  for (const T3DVektor& w : Forgas) {
    std::vector<double> u(9, 0.0);
    for (int n = 0; n < 3; ++n) {
      const T3DVektor d = VektorSzorzat(w, CsomoPontLista[n]->GetEredetiHelyVek());
      u[3 * n] = d.A, u[3 * n + 1] = d.B, u[3 * n + 2] = d.C;
    }
    Modusok.push_back(u);
  }
  double Skala = 0;
  for (int r = 1; r <= 9; ++r) Skala = std::max(Skala, std::fabs(K->SzamOlv(r, r)));
  for (const auto& u : Modusok)
    for (int r = 1; r <= 9; ++r) {
      double f = 0;
      for (int c = 1; c <= 9; ++c) f += K->SzamOlv(r, c) * u[static_cast<std::size_t>(c - 1)];
      EXPECT_NEAR(f, 0.0, 1e-12 * Skala * 4);
    }
}

// ---- Patch tests: a linear displacement field on the boundary of an irregular patch
// gives the same field inside and the exact constant stress in every triangle ----

// A constant stress state in the (x, y) plane (E = 1000, mu = 0.25) and its derived
// stresses; the displacement field comes from the plane-stress compliance.
struct Mezo {
  const char* Nev;
  double Sx, Sy, Txy;
  double S1, S2, S3, Mohr, HMH;
};

constexpr double FoltE = 1000.0, FoltMu = 0.25;

class CSTFoltTeszt : public CSTTeszt, public ::testing::WithParamInterface<Mezo> {};

TEST_P(CSTFoltTeszt, PatchGivesTheExactStress) {
  const Mezo& m = GetParam();
  const double ex = (m.Sx - FoltMu * m.Sy) / FoltE, ey = (m.Sy - FoltMu * m.Sx) / FoltE;
  const double Gamma = m.Txy * 2 * (1 + FoltMu) / FoltE;
  const double ux = ex, uy = Gamma / 2, vx = Gamma / 2, vy = ey;
  // Four corners and an interior node off the centre: four triangles of different shapes.
  const T3DVektor B[4] = {{0, 0, 0}, {2, 0, 0}, {2.2, 1.5, 0}, {-0.3, 1.8, 0}};
  const T3DVektor K{0.9, 0.6, 0};
  for (int n = 0; n < 4; ++n) Haromszog<TD2C3S6>(B[n], B[(n + 1) % 4], K, 0.1, FoltE, FoltMu);
  SzabadsagFokokSzama();
  std::map<int, double> Eloirt;
  for (int h = 0; h < CsomoPontLista.Darab(); ++h) {
    const TCsomoPont* c = CsomoPontLista[h];
    const T3DVektor P = c->GetEredetiHelyVek();
    Eloirt[Szf(c, 2)] = 0.0;  // out of the plane: no stiffness
    if (Egyenlo(P, K)) continue;
    Eloirt[Szf(c, 0)] = ux * P.A + uy * P.B;
    Eloirt[Szf(c, 1)] = vx * P.A + vy * P.B;
  }
  const TMegoldas M = Megoldas({}, Eloirt);
  const TCsomoPont* Belso = CsomoPontItt(K);
  EXPECT_NEAR(M.Ertek(Belso, 0), ux * K.A + uy * K.B, 1e-15);
  EXPECT_NEAR(M.Ertek(Belso, 1), vx * K.A + vy * K.B, 1e-15);
  for (int h = 0; h < VElemLista.Darab(); ++h) {
    const auto* e = static_cast<TD2C3S6*>(VElemLista[h]);
    // The own axes differ per triangle: turn the expected tensor into them.
    const TKoordinataRendszer& R = *e->SajatKoordRendsz;
    const double c = R.GetiEgysegVektor().A, s = R.GetiEgysegVektor().B;
    const double cj = R.GetjEgysegVektor().A, sj = R.GetjEgysegVektor().B;
    const double Sx = c * c * m.Sx + 2 * c * s * m.Txy + s * s * m.Sy;
    const double Sy = cj * cj * m.Sx + 2 * cj * sj * m.Txy + sj * sj * m.Sy;
    const double Txy = c * cj * m.Sx + (c * sj + s * cj) * m.Txy + s * sj * m.Sy;
    const double Tol = 2e-6 * (std::fabs(m.S1) + std::fabs(m.S3));
    EXPECT_NEAR(e->GetFeszultseg(0.3f, 0.3f, 0.0f, 1), Sx, Tol) << h;
    EXPECT_NEAR(e->GetFeszultseg(0.0f, 1.0f, 0.05f, 2), Sy, Tol) << h;
    EXPECT_NEAR(e->GetFeszultseg(0.5f, 0.1f, -0.05f, 3), Txy, Tol) << h;
    // The invariants do not depend on the axes.
    EXPECT_NEAR(e->GetFeszultseg(0, 0, 0, 4), m.S1, Tol) << h;
    EXPECT_NEAR(e->GetFeszultseg(0, 0, 0, 5), m.S2, Tol) << h;
    EXPECT_NEAR(e->GetFeszultseg(0, 0, 0, 6), m.S3, Tol) << h;
    EXPECT_NEAR(e->GetFeszultseg(0, 0, 0, 7), m.Mohr, Tol) << h;
    EXPECT_NEAR(e->GetFeszultseg(0, 0, 0, 8), m.HMH, Tol) << h;
    for (int Tipus = 1; Tipus <= 8; ++Tipus) {
      EXPECT_EQ(e->GetFeszMax(Tipus), e->GetFeszultseg(0, 0, 0, Tipus));
      EXPECT_EQ(e->GetFeszMin(Tipus), e->GetFeszultseg(1, 0, 0, Tipus));
    }
    EXPECT_EQ(e->GetFeszultseg(0, 0, 0, 9), 0.0f);
    EXPECT_EQ(e->GetFeszultseg(0, 0, 0, 0), 0.0f);
  }
}

double Hmh(double a, double b, double c) { return std::sqrt(((a - b) * (a - b) + (b - c) * (b - c) + (c - a) * (c - a)) / 2); }
const double Gy = std::sqrt(0.5);

INSTANTIATE_TEST_SUITE_P(
    Esetek, CSTFoltTeszt,
    ::testing::Values(
        // Uniform stretching (σy = 0 would need a strain across): u = ε·x, v = 0 gives
        // σx = E/(1 − mu²)·ε and σy = mu·σx; σ1 = σx, σ2 = σy, σ3 = 0, Mohr = σx.
        Mezo{"Nyujtas", 16.0 / 15, 4.0 / 15, 0, 16.0 / 15, 4.0 / 15, 0, 16.0 / 15, Hmh(16.0 / 15, 4.0 / 15, 0)},
        // Pure shear τ: σ1 = τ, σ2 = 0, σ3 = −τ, Mohr = 2τ, HMH = √3·τ.
        Mezo{"TisztaNyiras", 0, 0, 0.8, 0.8, 0, -0.8, 1.6, std::sqrt(3.0) * 0.8},
        // Uniaxial compression −σ: σ1 = 0 and σ2 the larger in-plane value, 0.
        Mezo{"EgytengelyuNyomas", -1, 0, 0, 0, 0, -1, 1, 1},
        // Tension in the plane with shear: principal 1 ± √0.5, the normal 0 is σ3.
        Mezo{"KetTengelyuHuzas", 1.5, 0.5, 0.5, 1 + Gy, 1 - Gy, 0, 1 + Gy, Hmh(1 + Gy, 1 - Gy, 0)},
        // Compression in the plane: σ1 = 0, σ2 = −1, σ3 = −2.
        Mezo{"KetTengelyuNyomas", -2, -1, 0, 0, -1, -2, 2, Hmh(0, -1, -2)},
        // Mixed signs: σ2 = 0.
        Mezo{"VegyesElojel", 1, -3, 0, 1, 0, -3, 4, Hmh(1, 0, -3)}),
    [](const auto& i) { return std::string(i.param.Nev); });

// ---- Recovery ----

TEST_F(CSTTeszt, RecoveryGivesEndForcesOfTheLocalStiffness) {
  auto* e = Haromszog<TD2C3S6>({1, -2, 0.5}, {2.5, 1, 3}, {-1, 2, 2}, 0.3, 2100, 0.3);
  const double Ertekek[9] = {0.01, -0.02, 0.005, 0.0, 0.03, -0.01, 0.02, 0.01, 0.0};
  Visszaallitas([&](const TCsomoPont* c, int j) { return Ertekek[3 * c->ModellListaHelye() + j]; });
  ASSERT_NE(e->SajatSzabadsagFokMatrix, nullptr);
  const auto K = HelyiMerevseg(*e);
  for (int r = 1; r <= 6; ++r) {
    double f = 0;
    for (int c = 1; c <= 6; ++c) f += K[r][c] * e->SajatSzabadsagFokMatrix->SzamOlv(c, 1);
    EXPECT_NEAR(e->SajatTeherMatrix->SzamOlv(r, 1), f, 1e-12 * 100);
  }
  // The local displacements are the node displacements along the own axes.
  const T3DVektor u3{0.02, 0.01, 0.0};
  EXPECT_NEAR(e->SajatSzabadsagFokMatrix->SzamOlv(5, 1), SkalarSzorzat(u3, e->SajatKoordRendsz->GetiEgysegVektor()), 1e-15);
  EXPECT_NEAR(e->SajatSzabadsagFokMatrix->SzamOlv(6, 1), SkalarSzorzat(u3, e->SajatKoordRendsz->GetjEgysegVektor()), 1e-15);
}

TEST_F(CSTTeszt, RigidMotionGivesNoStress) {
  auto* e = Haromszog<TD2C3S6>({1, -2, 0.5}, {2.5, 1, 3}, {-1, 2, 2}, 0.3, 2100, 0.3);
  // A translation and a small rotation about a skew axis, as node displacements.
  const T3DVektor Eltolas{0.3, -0.2, 0.1}, Forgas{0.002, -0.001, 0.003};
  Visszaallitas([&](const TCsomoPont* c, int j) {
    const T3DVektor d = VektorOsszeg({Eltolas, VektorSzorzat(Forgas, c->GetEredetiHelyVek())});
    return j == 0 ? d.A : j == 1 ? d.B : d.C;
  });
  // A strain of 1e-3 would give stresses of about 2: these are rounding.
  for (int Tipus = 1; Tipus <= 8; ++Tipus) EXPECT_NEAR(e->GetFeszultseg(0, 0, 0, Tipus), 0.0, 1e-10) << Tipus;
  for (int r = 1; r <= 6; ++r) EXPECT_NEAR(e->SajatTeherMatrix->SzamOlv(r, 1), 0.0, 1e-10);
}

TEST_F(CSTTeszt, ReleasingResultsZeroesTheEndForcesAndKeepsTheStresses) {
  auto* e = Haromszog<TD2C3S6>({0, 0, 0}, {0, 2, 0}, {3, 1, 0});
  Visszaallitas([](const TCsomoPont* c, int j) { return j == 0 ? 0.001 * c->GetEredetiHelyVek().A : 0.0; });
  const float Sx = e->GetFeszultseg(0, 0, 0, 1);
  EXPECT_NE(Sx, 0.0f);
  e->EredmenyekTorlese();
  for (int r = 1; r <= 6; ++r) EXPECT_EQ(e->SajatTeherMatrix->SzamOlv(r, 1), 0.0);
  EXPECT_EQ(e->GetFeszultseg(0, 0, 0, 1), Sx);
}

// ---- Convergence: a cantilever strip of constant-strain triangles ----

// The tip deflection of a strip L = 10, h = 1, t = 1, E = 1000, mu = 0.25, clamped at
// x = 0 (u = v = 0 at every root node) under an end shear P = 1 shared by the end
// nodes as a parabolic shear would load them. Timoshenko beam theory:
// P·L³/(3·E·I) + P·L/(κ·G·A) = 4 + 0.03 = 4.03 (κ = 5/6).
double KonzolLehajlasa(int nx, int ny) {
  const double L = 10, h = 1;
  Halo<TD2C3S6>(nx, ny, L, h, 1.0, 1000.0, 0.25);
  SzabadsagFokokSzama();
  std::map<int, double> Eloirt, Terhek;
  for (int hh = 0; hh < CsomoPontLista.Darab(); ++hh) {
    const TCsomoPont* c = CsomoPontLista[hh];
    Eloirt[Szf(c, 2)] = 0.0;
    if (c->GetEredetiHelyVek().A == 0.0) Eloirt[Szf(c, 0)] = Eloirt[Szf(c, 1)] = 0.0;
  }
  // The consistent loads of τ ∝ y(h − y) over the end, summed to P = 1.
  std::vector<double> Sulyok(static_cast<std::size_t>(ny + 1), 0.0);
  const int m = 64;
  for (int k = 0; k < ny * m; ++k) {
    const double y = (k + 0.5) * h / (ny * m);
    const double tau = 6 * y * (h - y) / (h * h * h) * h / (ny * m);
    const int e = k / m;
    const double s = (y - e * h / ny) / (h / ny);
    Sulyok[static_cast<std::size_t>(e)] += tau * (1 - s);
    Sulyok[static_cast<std::size_t>(e + 1)] += tau * s;
  }
  for (int j = 0; j <= ny; ++j) Terhek[Szf(CsomoPontItt({L, j * h / ny, 0}), 1)] = Sulyok[static_cast<std::size_t>(j)];
  const TMegoldas M = Megoldas(Terhek, Eloirt, false);
  // The deflection of the end's mid-height (the mean of the end nodes').
  double v = 0;
  for (int j = 0; j <= ny; ++j) v += M.Ertek(CsomoPontItt({L, j * h / ny, 0}), 1) / (ny + 1);
  ModellAlaphelyzet();
  return v;
}

TEST_F(CSTTeszt, CantileverStripConvergesToBeamTheory) {
  const double Elmelet = 4.03;
  // Measured: 10 × 1 → 0.934, 20 × 2 → 2.182, 40 × 4 → 3.318, 80 × 8 → 3.820 (error
  // 76.8 %, 45.9 %, 17.7 %, 5.2 %); the extrapolated limit 3.987 is 1.1 % below beam
  // theory (the fully clamped root is a little stiffer than the beam's).
  const int Halok[4][2] = {{10, 1}, {20, 2}, {40, 4}, {80, 8}};
  double v[4];
  for (int k = 0; k < 4; ++k) {
    v[k] = KonzolLehajlasa(Halok[k][0], Halok[k][1]);
    EXPECT_LT(v[k], Elmelet);  // the constant-strain triangle is too stiff
    if (k > 0) {
      EXPECT_GT(v[k], v[k - 1]);
    }
  }
  // The error falls with the square of the element size.
  const double Hiba2 = Elmelet - v[2], Hiba3 = Elmelet - v[3];
  EXPECT_GT(Hiba2 / Hiba3, 3.0);
  EXPECT_LT(Hiba3 / Elmelet, 0.06);
  const double Hatar = v[3] + (v[3] - v[2]) / 3;
  EXPECT_NEAR(Hatar, Elmelet, 0.02 * Elmelet);
}

// ---- Copying ----

TEST_F(CSTTeszt, CopyInheritsAttachesAndCommitsAtTheMovedPlaces) {
  auto* e = Haromszog<TD2C3S6>({0, 0, 0}, {0, 2, 0}, {3, 1, 0}, 0.2, 500, 0.3);
  e->GetGeometria()->SetSzinnn(0xABCDEF);
  MasolasFazis = 1;
  MasolasElottiCsomopontok = CsomoPontLista.Darab();
  auto* m = static_cast<TD2C3S6*>(e->Create());
  MasoltOsszetevok.push_back(m);
  m->Referencia = e;
  m->Orokol();
  EXPECT_EQ(m->MasodikY(), 2.0);
  EXPECT_EQ(m->HarmadikX(), 3.0);
  EXPECT_EQ(m->HarmadikY(), 1.0);
  EXPECT_EQ(m->Vastagsag(), 0.2);
  EXPECT_EQ(m->Rugmodulus(), 500.0);
  EXPECT_EQ(m->Poissonszam(), 0.3);
  EXPECT_EQ(m->GetGeometria()->Szinnn(), 0xABCDEFu);
  m->TranszformacioElott();
  ASSERT_TRUE(m->SzamitasbaVehetoE());
  EXPECT_EQ(CsomoPontLista.Darab(), 6);
  for (int k = 0; k < 3; ++k) EXPECT_NE(m->CsomoPontok[k], e->CsomoPontok[k]);
  // The copy machinery moves the displayed places by (−3, 3, 0): node 1's new place
  // lies on the line through the other two nodes' old places, which must not matter.
  for (TCsomoPont* n : m->CsomoPontok) n->SetMegjHelyVek(VektorOsszeg({n->GetEredetiHelyVek(), {-3, 3, 0}}));
  MasolasFazis = 2;
  m->TranszformacioUtan();
  MasolasFazis = 0;
  MasoltOsszetevok.clear();
  VElemLista.Hozzaad(m);
  ASSERT_TRUE(m->SzamitasbaVehetoE());
  EXPECT_TRUE(Egyenlo(m->CsomoPontok[0]->GetEredetiHelyVek(), {-3, 3, 0}));
  EXPECT_TRUE(Egyenlo(m->CsomoPontok[1]->GetEredetiHelyVek(), {-3, 5, 0}));
  EXPECT_TRUE(Egyenlo(m->CsomoPontok[2]->GetEredetiHelyVek(), {0, 4, 0}));
  EXPECT_EQ(CsomoPontLista.Darab(), 6);
  EXPECT_EQ(m->Terulet(), 3.0);
  EXPECT_TRUE(Egyenlo(m->SajatKoordRendsz->GetOrigo(), {-3, 3, 0}));
}

// ---- File record ----

std::string Rekord(const TD2C3& e) {
  std::stringstream s;
  TFolyam F(s);
  e.ElMent(F);
  return s.str();
}

TEST_F(CSTTeszt, RecordIs181BytesAndReadsBack) {
  auto* e = Haromszog<TD2C3S6>({1, 2, 3}, {4, 6, 3}, {2, 5, 7}, 0.2, 500, 0.3);
  std::stringstream s;
  TFolyam F(s);
  e->ElMent(F);
  e->PontMent(F);
  const std::string Kep = s.str();
  ASSERT_EQ(Kep.size(), 181u);
  EXPECT_EQ(static_cast<unsigned char>(Kep[0]), 3);
  std::int32_t Indexek[3];
  std::memcpy(Indexek, Kep.data() + 169, 12);
  EXPECT_EQ(Indexek[0], 0);
  EXPECT_EQ(Indexek[1], 1);
  EXPECT_EQ(Indexek[2], 2);

  ListakTorlese();
  std::stringstream be(Kep.substr(1));
  TFolyam G(be);
  TD2C3S6 r;
  ASSERT_TRUE(r.BeOlvas(G));
  EXPECT_EQ(r.MasodikY(), e->MasodikY());
  EXPECT_EQ(r.HarmadikX(), e->HarmadikX());
  EXPECT_EQ(r.HarmadikY(), e->HarmadikY());
  for (int k = 1; k <= 3; ++k) EXPECT_TRUE(Egyenlo(r.GetCsomoPont(k), e->GetCsomoPont(k)));
  EXPECT_EQ(*TulajdonsagLista(7), (TErtekLista{0.2}));
  EXPECT_EQ(*TulajdonsagLista(2), (TErtekLista{500}));
  EXPECT_EQ(*TulajdonsagLista(8), (TErtekLista{0.3}));
  EXPECT_EQ(Rekord(r), Kep.substr(0, 169));
}

TEST_F(CSTTeszt, DamagedRecordIsRefusedAndChangesNothing) {
  auto* e = Haromszog<TD2C3S6>({1, 2, 3}, {4, 6, 3}, {2, 5, 7}, 0.2, 500, 0.3);
  const std::string Kep = Rekord(*e).substr(1);
  auto Valos = [&](int Hely, double x) {
    std::string k = Kep;
    std::memcpy(k.data() + 120 + 8 * Hely, &x, 8);
    return k;
  };
  ListakTorlese();
  for (const std::string& Bajtok : {Kep.substr(0, Kep.size() - 3), Valos(5, 1.0), Valos(5, NaN),
                                    Valos(3, -0.1), Valos(0, Inf), Valos(1, -2.0)}) {
    TD2C3S6 r;
    const std::string Elotte = Allapot(r) + Rekord(r);
    std::stringstream be(Bajtok);
    TFolyam G(be);
    EXPECT_FALSE(r.BeOlvas(G));
    EXPECT_EQ(Allapot(r) + Rekord(r), Elotte);
  }
  for (int l = 6; l <= 8; ++l) EXPECT_TRUE(TulajdonsagLista(l)->empty());
}

// The reader takes exactly the plane coordinates that editing can give: a record
// without area (HaromX = 0, which the program once wrote for some thin triangles), with
// node 3 on the wrong side, or thinner than editing accepts, is refused.
struct SikRekord {
  const char* Nev;
  double KettoY, HaromX, HaromY;
  bool Elfogadva;
};
class SikRekordTeszt : public CSTTeszt, public ::testing::WithParamInterface<SikRekord> {};

TEST_P(SikRekordTeszt, TheReaderAppliesTheEditingRule) {
  const SikRekord& c = GetParam();
  EXPECT_EQ(TD2C3::SikKoordinatakElfogadhatok(c.KettoY, c.HaromX, c.HaromY), c.Elfogadva);
  auto* e = Haromszog<TD2C3S6>({0, 0, 0}, {0, 2, 0}, {3, 1, 0});
  std::string Kep = Rekord(*e).substr(1);
  const double Ertekek[3] = {c.KettoY, c.HaromX, c.HaromY};
  std::memcpy(Kep.data() + 120, Ertekek, 24);
  ListakTorlese();
  std::stringstream be(Kep);
  TFolyam G(be);
  TD2C3S6 r;
  const std::string Elotte = Allapot(r) + Rekord(r);
  ASSERT_EQ(r.BeOlvas(G), c.Elfogadva);
  if (c.Elfogadva)
    EXPECT_EQ(Rekord(r).substr(1), Kep);
  else
    EXPECT_EQ(Allapot(r) + Rekord(r), Elotte);
}

INSTANTIATE_TEST_SUITE_P(Esetek, SikRekordTeszt,
                         ::testing::Values(SikRekord{"Rendes", 2, 3, 1, true},
                                           SikRekord{"TeruletNelkul", 2, 0, 1, false},
                                           SikRekord{"RosszOldalon", 2, -1.18e-8, 1, false},
                                           SikRekord{"TulVekony", 2, 0.9e-12, 1, false},
                                           SikRekord{"EppenElfogadhato", 2, 1.1e-12, 1, true},
                                           SikRekord{"MasodikPontNelkul", 0, 3, 1, false}),
                         [](const auto& i) { return std::string(i.param.Nev); });

// ---- The flat display triangle and the drawing ----

TEST_F(CSTTeszt, DisplayTriangleDrawsThroughTheNodesPairs) {
  HaromszogKijelzo = &Rogzito;
  const std::size_t Elotte = OsztatlanHaromszogLista.size();
  auto* e = Haromszog<TD2C3S6>({0, 0, 0}, {0, 2, 0}, {3, 1, 1});
  EXPECT_EQ(OsztatlanHaromszogLista.size(), Elotte + 1);
  const THaromSzog* H = e->GetGeometria();
  for (int k = 0; k < 3; ++k) EXPECT_EQ(H->GetCsucsPont(k), e->CsomoPontok[k]->GetMegjHelyMutato());
  EXPECT_EQ(H->GetCsucsPont(3), nullptr);
  EXPECT_EQ(H->Szinnn(), Rogzito.Felulet);
  EXPECT_EQ(H->Tulaj(), e);
  EXPECT_EQ(Rogzito.Darab("EllekToltt"), 1);
  // The extent of the three images (x, −y, −z without a display's view).
  const TKiterjedes K = e->Kiterjedes();
  EXPECT_EQ(K.VizSzmin, 0.0);
  EXPECT_EQ(K.VizSzmax, 3.0);
  EXPECT_EQ(K.Fuggmin, -1.0);
  EXPECT_EQ(K.Fuggmax, 0.0);
  TKiterjedes R = e->EredmenyKiterjedes();
  EXPECT_EQ(R.VizSzmax, 3.0);

  // An edit releases the edges before anything changes and builds them again.
  Rogzito.Hivasok.clear();
  Kijelol(e);
  ASSERT_TRUE(e->SetParam(TD2C3::SorPont2, InformacioVektor({0, 3, 0})));
  ASSERT_EQ(Rogzito.Hivasok.size(), 2u);
  EXPECT_EQ(Rogzito.Hivasok[0].Mi, "EllekBonttt");
  EXPECT_EQ(Rogzito.Hivasok[1].Mi, "EllekToltt");
  // A refused edit releases them too; the next refresh builds them.
  Rogzito.Hivasok.clear();
  EXPECT_FALSE(e->SetParam(TD2C3::SorPont2, InformacioVektor({3, 1, 1})));
  EXPECT_EQ(Rogzito.Darab("EllekBonttt"), 1);
  EXPECT_EQ(Rogzito.Darab("EllekToltt"), 0);
  e->GeometriaFrissitt();
  EXPECT_EQ(Rogzito.Darab("EllekToltt"), 1);

  Rogzito.Hivasok.clear();
  delete e;
  EXPECT_EQ(Rogzito.Darab("EllekBonttt"), 1);
  EXPECT_EQ(OsztatlanHaromszogLista.size(), Elotte);
}

struct Rajzolas {
  const char* Nev;
  TInterfeszFuggveny Muvelet;
  bool Eredeti, Alakvaltozott, Felulet;
  int Kitoltes, Elek, Frissites;
  TInterfeszFuggveny Kereszt;  // the triad's operation, null: no triad
};

class CSTRajzolas : public CSTTeszt, public ::testing::WithParamInterface<Rajzolas> {};

TEST_P(CSTRajzolas, DrawsSurfaceEdgesAndTriadAsTheDisplayControllerSays) {
  const Rajzolas& p = GetParam();
  HaromszogKijelzo = &Rogzito;
  auto* e = Haromszog<TD2C3S6>({0, 0, 0}, {0, 2, 0}, {3, 1, 0});
  MegjVezAllapot.CBEredetiVElemek = p.Eredeti;
  MegjVezAllapot.CBAlakValtozottVElemek = p.Alakvaltozott;
  MegjVezAllapot.CBFelulett = p.Felulet;
  Rogzito.Hivasok.clear();
  RajzoltKeresztek.clear();
  AblakFrissitesek = 0;
  e->Megjelenit(p.Muvelet);
  EXPECT_EQ(Rogzito.Darab("Rajzol"), p.Kitoltes);
  EXPECT_EQ(Rogzito.Darab("Fesul"), p.Kitoltes);
  EXPECT_EQ(Rogzito.Darab("ElekRajzolll"), p.Elek);
  for (const auto& h : Rogzito.Hivasok) {
    if (h.Mi == "Rajzol" || h.Mi == "ElekRajzolll") {
      EXPECT_EQ(h.Muvelet, p.Muvelet);
    }
  }
  EXPECT_EQ(AblakFrissitesek, p.Frissites);
  ASSERT_EQ(RajzoltKeresztek.size(), p.Kereszt ? 1u : 0u);
  if (p.Kereszt) {
    EXPECT_EQ(RajzoltKeresztek[0].Muvelet, p.Kereszt);
    EXPECT_EQ(RajzoltKeresztek[0].R, e->SajatKoordRendsz.get());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Esetek, CSTRajzolas,
    ::testing::Values(
        Rajzolas{"Ujrarajzolas", MuvSzinMelysegGazda, true, false, true, 1, 0, 0, nullptr},
        Rajzolas{"Kiemeles", MuvKiemeles, true, false, true, 1, 1, 0, MuvKiemelesMentve},
        Rajzolas{"Kijeloles", MuvKijeloles, true, false, true, 1, 1, 0, MuvVisszaallitas},
        Rajzolas{"KiemelesVissza", MuvKiemelesVissza, true, false, true, 1, 1, 1, nullptr},
        Rajzolas{"FeluletNelkul", MuvKiemeles, true, false, false, 0, 1, 0, MuvKiemelesMentve},
        Rajzolas{"AlakvaltozottKereszNelkul", MuvKijeloles, false, true, true, 1, 1, 0, nullptr},
        Rajzolas{"SemmiSemLatszik", MuvKiemeles, false, false, true, 0, 0, 0, nullptr}),
    [](const auto& i) { return std::string(i.param.Nev); });

TEST_F(CSTTeszt, IncompleteTriangleDrawsNothingAndHasTheExtentOfItsOwnPoints) {
  HaromszogKijelzo = &Rogzito;
  auto* e = new TD2C3S6;
  VElemLista.Hozzaad(e);
  ASSERT_TRUE(e->SetParam(TD2C3::SorPont1, InformacioVektor({1, 2, 3})));
  MasoltOsszetevok.push_back(e);
  e->Megjelenit(MuvSzinMelysegGazda);
  MasoltOsszetevok.clear();
  e->Megjelenit(MuvSzinMelysegGazda);
  EXPECT_TRUE(Rogzito.Hivasok.empty());
  EXPECT_TRUE(RajzoltKeresztek.empty());
  EXPECT_FALSE(e->SzamitasbaVehetoE());
  auto K = Osszeallitas();
  for (int r = 1; r <= K->SorokSzama(); ++r) EXPECT_EQ(K->SzamOlv(r, r), 0.0);
}

TEST_F(CSTTeszt, FlatTriangleSetsOneVertexForBothSides) {
  TOsztatlanHaromszog H(nullptr);
  H.SetCsucsSzin(RacsOsztas, 0, 1, 7);
  H.SetCsucsSzin(0, 1, 0, 8);
  H.SetCsucsSzin(0, 0, 0, 9);
  H.SetCsucsSzin(1, 1, 0, 100);  // no vertex there
  EXPECT_EQ(H.CsucsSzinek, (std::array<int, 6>{7, 8, 9, 7, 8, 9}));
  H.SetDeff(0, 0, {1, 2, 3});  // no grid: nothing
  H.SetOldal(true);
  EXPECT_FALSE(H.vsyNagyobbMintNullaaa);
}

}  // namespace

// Tests of the flat shell triangle: the map to the generalized coordinates and the
// curvature matrices against the deflection function, reproduction of a quadratic
// deflection, the bending energy of a constant curvature, rigid-body motion, the
// Z-entries, a bending patch test, square plates under a central load against plate
// theory, a shell strip loaded in and out of its plane, the stresses at any point and
// depth with their extremes over both faces, the deflected display grid, the
// parameters and the file record; and the subdivided display triangle's data.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <sstream>

#include "HaromszogProba.h"

namespace {

class LemezTeszt : public HaromszogTeszt {
 protected:
  THaromszogRogzito Rogzito;
};

// A quadratic deflection w = a + b·x + c·y + (kx·x² + ky·y²)/2 + kxy·x·y in the own
// coordinates and its nodal bending freedoms (w, ∂w/∂y, −∂w/∂x).
struct TMasodfoku {
  double a, b, c, kx, ky, kxy;
  double w(double x, double y) const { return a + b * x + c * y + (kx * x * x + ky * y * y) / 2 + kxy * x * y; }
  double wx(double x, double y) const { return b + kx * x + kxy * y; }
  double wy(double x, double y) const { return c + ky * y + kxy * x; }
};

// The own (x, y) of node k (1..3) of a triangle.
std::pair<double, double> SajatPont(const TD2C3& e, int k) {
  if (k == 1) return {0, 0};
  if (k == 2) return {0, e.MasodikY()};
  return {e.HarmadikX(), e.HarmadikY()};
}

// α = etainv·δ for the nodal values of a field.
std::array<double, 10> Altalanositott(const TD2C3S15& e, const TMasodfoku& f) {
  double d[10] = {};
  for (int k = 1; k <= 3; ++k) {
    const auto [x, y] = SajatPont(e, k);
    d[3 * k - 2] = f.w(x, y);
    d[3 * k - 1] = f.wy(x, y);
    d[3 * k] = -f.wx(x, y);
  }
  std::array<double, 10> a{};
  for (int g = 1; g <= 9; ++g)
    for (int n = 1; n <= 9; ++n) a[g] += e.GetEtainv()[g][n] * d[n];
  return a;
}

// The area coordinates of an own point (x, y).
std::array<double, 3> Teruleti(const TD2C3& e, double x, double y) {
  const double X3 = e.HarmadikX(), Y2 = e.MasodikY(), Y3 = e.HarmadikY();
  // (x, y) = L2·(0, Y2) + L3·(X3, Y3); L1 the rest.
  const double L3 = x / X3;
  const double L2 = (y - L3 * Y3) / Y2;
  return {1 - L2 - L3, L2, L3};
}

// ---- The generalized coordinates and the curvature matrices ----

TEST_F(LemezTeszt, MapToGeneralizedCoordinatesHasItsTabledRows) {
  auto* e = Haromszog<TD2C3S15>({0, 0, 0}, {0, 2, 0}, {3, 1, 0});
  const auto& t = e->GetEtainv();
  const double Sor5[9] = {-1, 0, 0, 0, 0, 0, 1, -1, 3};
  for (int c = 1; c <= 9; ++c) EXPECT_EQ(t[5][c], Sor5[c - 1]) << c;
  EXPECT_EQ(t[4][5], -2.0);
  EXPECT_EQ(t[9][5], -1.0);
  EXPECT_EQ(t[9][6], -3.0);
}

TEST_F(LemezTeszt, MapInvertsTheNodalFreedomsOfTheDeflection) {
  // For every generalized coordinate alone, the deflection's nodal values (w, ∂w/∂y,
  // −∂w/∂x by central differences, exact for a cubic) mapped back give that unit vector.
  auto* e = Haromszog<TD2C3S15>({1, -2, 0.5}, {2.5, 1, 3}, {-1, 2, 2});
  const double h = 1e-3;
  for (int g = 1; g <= 9; ++g) {
    std::array<double, 10> a{};
    a[g] = 1.0;
    auto W = [&](double x, double y) {
      const auto L = Teruleti(*e, x, y);
      return TD2C3S15::Lehajlas(a, L[0], L[1], L[2]);
    };
    double d[10] = {};
    for (int k = 1; k <= 3; ++k) {
      const auto [x, y] = SajatPont(*e, k);
      d[3 * k - 2] = W(x, y);
      d[3 * k - 1] = (W(x, y + h) - W(x, y - h)) / (2 * h);
      d[3 * k] = -(W(x + h, y) - W(x - h, y)) / (2 * h);
    }
    for (int r = 1; r <= 9; ++r) {
      double Osszeg = 0;
      for (int n = 1; n <= 9; ++n) Osszeg += e->GetEtainv()[r][n] * d[n];
      EXPECT_NEAR(Osszeg, r == g ? 1.0 : 0.0, 1e-7) << g << " " << r;
    }
  }
}

TEST_F(LemezTeszt, CurvatureMatricesAreTheSecondDerivativesAtTheVertices) {
  auto* e = Haromszog<TD2C3S15>({1, -2, 0.5}, {2.5, 1, 3}, {-1, 2, 2});
  const double Negy = 4 * e->Terulet() * e->Terulet();
  const double h = 1e-2;
  for (int g = 4; g <= 9; ++g) {
    std::array<double, 10> a{};
    a[g] = 1.0;
    auto W = [&](double x, double y) {
      const auto L = Teruleti(*e, x, y);
      return TD2C3S15::Lehajlas(a, L[0], L[1], L[2]);
    };
    for (int v = 1; v <= 3; ++v) {
      const auto [x, y] = SajatPont(*e, v);
      const double wxx = (W(x + h, y) - 2 * W(x, y) + W(x - h, y)) / (h * h);
      const double wyy = (W(x, y + h) - 2 * W(x, y) + W(x, y - h)) / (h * h);
      const double wxy = (W(x + h, y + h) - W(x + h, y - h) - W(x - h, y + h) + W(x - h, y - h)) / (4 * h * h);
      const TAADoublePlusz& B = e->GetBhh(v);
      const double Tol = 1e-6 * Negy;
      EXPECT_NEAR(B[1][g], Negy * wxx, Tol) << "vertex " << v << " column " << g;
      EXPECT_NEAR(B[2][g], Negy * wyy, Tol) << "vertex " << v << " column " << g;
      EXPECT_NEAR(B[3][g], Negy * 2 * wxy, Tol) << "vertex " << v << " column " << g;
    }
    for (int v = 1; v <= 3; ++v)
      for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c) EXPECT_EQ(e->GetBhh(v)[r][c], 0.0);
  }
}

TEST_F(LemezTeszt, QuadraticDeflectionIsReproducedInsideTheTriangle) {
  auto* e = Haromszog<TD2C3S15>({1, -2, 0.5}, {2.5, 1, 3}, {-1, 2, 2});
  const TMasodfoku f{0.3, -0.2, 0.5, 0.7, -0.4, 0.25};
  const auto a = Altalanositott(*e, f);
  std::mt19937 g(5);
  std::uniform_real_distribution<double> u(0, 1);
  for (int n = 0; n < 20; ++n) {
    double l1 = u(g), l2 = u(g);
    if (l1 + l2 > 1) l1 = 1 - l1, l2 = 1 - l2;
    const double l3 = 1 - l1 - l2;
    const double x = l3 * e->HarmadikX(), y = l2 * e->MasodikY() + l3 * e->HarmadikY();
    EXPECT_NEAR(TD2C3S15::Lehajlas(a, l1, l2, l3), f.w(x, y), 1e-12);
  }
}

// ---- Stiffness ----

TEST_F(LemezTeszt, ConstantCurvatureStoresThePlateBendingEnergy) {
  const double E = 2000, t = 0.2, nu = 0.3;
  auto* e = Haromszog<TD2C3S15>({1, -2, 0.5}, {2.5, 1, 3}, {-1, 2, 2}, t, E, nu);
  const TMasodfoku f{0.1, 0.2, -0.3, 0.7, -0.4, 0.25};
  const auto K = HelyiMerevseg(*e);
  double d[19] = {};
  for (int k = 1; k <= 3; ++k) {
    const auto [x, y] = SajatPont(*e, k);
    d[6 * k - 3] = f.w(x, y);
    d[6 * k - 2] = f.wy(x, y);
    d[6 * k - 1] = -f.wx(x, y);
  }
  double Energia = 0;
  for (int r = 1; r <= 18; ++r)
    for (int c = 1; c <= 18; ++c) Energia += d[r] * K[r][c] * d[c] / 2;
  const double D = E * t * t * t / (12 * (1 - nu * nu));
  const double kx = f.kx, ky = f.ky, kxy = f.kxy;
  const double Elmelet = D / 2 * (kx * kx + ky * ky + 2 * nu * kx * ky + 2 * (1 - nu) * kxy * kxy) * e->Terulet();
  EXPECT_NEAR(Energia, Elmelet, 1e-12 * Elmelet);
}

TEST_F(LemezTeszt, StiffnessIsSymmetricAndRigidMotionInSpaceCostsNothing) {
  auto* e = Haromszog<TD2C3S15>({1, -2, 0.5}, {2.5, 1, 3}, {-1, 2, 2}, 0.2, 2000, 0.3);
  ASSERT_TRUE(e->SetParam(TD2C3::SorZElemek, InformacioBool(true)));
  const auto Kl = HelyiMerevseg(*e);
  for (int r = 1; r <= 18; ++r)
    for (int c = 1; c <= 18; ++c) EXPECT_EQ(Kl[r][c], Kl[c][r]);
  auto K = Osszeallitas();
  ASSERT_EQ(K->SorokSzama(), 18);
  double Skala = 0;
  for (int r = 1; r <= 18; ++r) Skala = std::max(Skala, std::fabs(K->SzamOlv(r, r)));
  for (int m = 0; m < 6; ++m) {
    // Translations along x, y, z and rotations about them (about the origin).
    std::vector<double> u(18, 0.0);
    for (int n = 0; n < 3; ++n) {
      const T3DVektor P = CsomoPontLista[n]->GetEredetiHelyVek();
      T3DVektor d, w;
      if (m < 3) {
        (m == 0 ? d.A : m == 1 ? d.B : d.C) = 1.0;
      } else {
        (m == 3 ? w.A : m == 4 ? w.B : w.C) = 1.0;
        d = VektorSzorzat(w, P);
      }
      const int s = CsomoPontLista[n]->SzfKSsz - 1;
      u[s] = d.A, u[s + 1] = d.B, u[s + 2] = d.C, u[s + 3] = w.A, u[s + 4] = w.B, u[s + 5] = w.C;
    }
    for (int r = 1; r <= 18; ++r) {
      double f = 0;
      for (int c = 1; c <= 18; ++c) f += K->SzamOlv(r, c) * u[static_cast<std::size_t>(c - 1)];
      EXPECT_NEAR(f, 0.0, 1e-12 * Skala * 10) << "mode " << m << " row " << r;
    }
  }
}

TEST_F(LemezTeszt, ZEntriesTieTheRotationsAboutTheNormal) {
  auto* e = Haromszog<TD2C3S15>({0, 0, 0}, {0, 2, 0}, {3, 1, 0}, 0.1, 1000, 0.25);
  auto K = HelyiMerevseg(*e);
  for (int r : {6, 12, 18})
    for (int c = 1; c <= 18; ++c) EXPECT_EQ(K[r][c], 0.0) << r << "," << c;
  ASSERT_TRUE(e->SetParam(TD2C3::SorZElemek, InformacioBool(true)));
  EXPECT_TRUE(e->ZtagKapcs());
  K = HelyiMerevseg(*e);
  for (int r : {6, 12, 18})
    for (int c : {6, 12, 18}) EXPECT_NEAR(K[r][c], r == c ? 9.0 : -4.5, 1e-12) << r << "," << c;
  for (int r : {6, 12, 18})
    for (int c = 1; c <= 18; ++c) {
      if (c % 6 != 0) {
        EXPECT_EQ(K[r][c], 0.0);
      }
    }
  ASSERT_TRUE(e->SetParam(TD2C3::SorZElemek, InformacioBool(false)));
  EXPECT_EQ(HelyiMerevseg(*e)[6][6], 0.0);
}

TEST_F(LemezTeszt, MembraneRowsAndBendingRowsKeepApart) {
  auto* e = Haromszog<TD2C3S15>({1, -2, 0.5}, {2.5, 1, 3}, {-1, 2, 2}, 0.2, 2000, 0.3);
  auto* m = Haromszog<TD2C3S6>({1, -2, 0.5}, {2.5, 1, 3}, {-1, 2, 2}, 0.2, 2000, 0.3);
  const auto K = HelyiMerevseg(*e);
  const auto Km = HelyiMerevseg(*m);
  const int Membran[6] = {1, 2, 7, 8, 13, 14};
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 6; ++c) EXPECT_EQ(K[Membran[r]][Membran[c]], Km[r + 1][c + 1]);
  for (int r : Membran)
    for (int c = 1; c <= 18; ++c) {
      if (std::find(std::begin(Membran), std::end(Membran), c) == std::end(Membran)) {
        EXPECT_EQ(K[r][c], 0.0);
      }
    }
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(e->MembranSzfSorszam(n), Membran[n - 1]);
  EXPECT_EQ(e->MembranSzfSorszam(7), 0);
  const int Hajlitas[9] = {3, 4, 5, 9, 10, 11, 15, 16, 17};
  for (int n = 1; n <= 9; ++n) EXPECT_EQ(TD2C3S15::HajlitasiSzfSorszam(n), Hajlitas[n - 1]);
  EXPECT_EQ(TD2C3S15::HajlitasiSzfSorszam(0), 0);
}

// ---- Plates in the (x, y) plane ----

// The plate's in-plane freedoms and the rotations about the normal carry no load: they
// are held, so only the bending remains.
void MembranRogzitese(std::map<int, double>& Eloirt) {
  for (int h = 0; h < CsomoPontLista.Darab(); ++h) {
    const TCsomoPont* c = CsomoPontLista[h];
    Eloirt[Szf(c, 0)] = Eloirt[Szf(c, 1)] = Eloirt[Szf(c, 5)] = 0.0;
  }
}

TEST_F(LemezTeszt, PatchOfConstantCurvatureGivesTheExactBendingStress) {
  // A 2 × 2 patch of squares cut by parallel diagonals (three families of parallel
  // lines, the meshes on which this element passes the patch test); the nodal values of
  // a quadratic deflection on the boundary, the interior node free.
  const double E = 1000, t = 0.1, nu = 0.25;
  Halo<TD2C3S15>(2, 2, 2.0, 2.0, t, E, nu);
  SzabadsagFokokSzama();
  const TMasodfoku f{0.01, 0.002, -0.003, 0.02, -0.01, 0.005};
  std::map<int, double> Eloirt;
  MembranRogzitese(Eloirt);
  for (int h = 0; h < CsomoPontLista.Darab(); ++h) {
    const TCsomoPont* c = CsomoPontLista[h];
    const T3DVektor P = c->GetEredetiHelyVek();
    if (P.A == 1.0 && P.B == 1.0) continue;
    // Global rotations: about x it is ∂w/∂y, about y −∂w/∂x.
    Eloirt[Szf(c, 2)] = f.w(P.A, P.B);
    Eloirt[Szf(c, 3)] = f.wy(P.A, P.B);
    Eloirt[Szf(c, 4)] = -f.wx(P.A, P.B);
  }
  const TMegoldas M = Megoldas({}, Eloirt);
  const TCsomoPont* Kozep = CsomoPontItt({1, 1, 0});
  EXPECT_NEAR(M.Ertek(Kozep, 2), f.w(1, 1), 1e-14);
  EXPECT_NEAR(M.Ertek(Kozep, 3), f.wy(1, 1), 1e-14);
  EXPECT_NEAR(M.Ertek(Kozep, 4), -f.wx(1, 1), 1e-14);
  // σ = −z·E/(1 − nu²)·(κx + nu·κy, κy + nu·κx, (1 − nu)·κxy) in global axes; the own
  // axes of each triangle turn it.
  const double g = E / (1 - nu * nu);
  const double Sx = -g * (f.kx + nu * f.ky), Sy = -g * (f.ky + nu * f.kx), Txy = -g * (1 - nu) * f.kxy;
  for (int h = 0; h < VElemLista.Darab(); ++h) {
    const auto* e = static_cast<const TD2C3S15*>(VElemLista[h]);
    const T3DVektor i = e->SajatKoordRendsz->GetiEgysegVektor(), j = e->SajatKoordRendsz->GetjEgysegVektor();
    const double Ex = i.A * i.A * Sx + 2 * i.A * i.B * Txy + i.B * i.B * Sy;
    const double Ey = j.A * j.A * Sx + 2 * j.A * j.B * Txy + j.B * j.B * Sy;
    const double Exy = i.A * j.A * Sx + (i.A * j.B + i.B * j.A) * Txy + i.B * j.B * Sy;
    // The own z is ±the global z.
    const double zk = e->SajatKoordRendsz->GetkEgysegVektor().C;
    for (float z : {0.05f, -0.03f})
      for (auto [l1, l2] : {std::pair{1.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.0f}, {0.2f, 0.5f}}) {
        const double zg = z * zk;
        EXPECT_NEAR(e->GetFeszultseg(l1, l2, z, 1), zg * Ex, 1e-5) << h;
        EXPECT_NEAR(e->GetFeszultseg(l1, l2, z, 2), zg * Ey, 1e-5) << h;
        EXPECT_NEAR(e->GetFeszultseg(l1, l2, z, 3), zg * Exy, 1e-5) << h;
      }
  }
}

// The centre deflections of a square plate a × a under a central load P on an n × n
// mesh, simply supported (w and the rotation along the edge held) and clamped, from one
// assembly.
std::pair<double, double> KozepLehajlasok(int n, double a, double t, double E, double nu, double P) {
  Halo<TD2C3S15>(n, n, a, a, t, E, nu);
  SzabadsagFokokSzama();
  const auto K = Osszeallitas();
  std::map<int, double> Eloirt[2];
  for (int Befogott = 0; Befogott < 2; ++Befogott) {
    MembranRogzitese(Eloirt[Befogott]);
    for (int h = 0; h < CsomoPontLista.Darab(); ++h) {
      const TCsomoPont* c = CsomoPontLista[h];
      const T3DVektor p = c->GetEredetiHelyVek();
      const bool xSzel = p.A == 0.0 || p.A == a, ySzel = p.B == 0.0 || p.B == a;
      if (!xSzel && !ySzel) continue;
      Eloirt[Befogott][Szf(c, 2)] = 0.0;
      if (Befogott || xSzel) Eloirt[Befogott][Szf(c, 3)] = 0.0;  // ∂w/∂y along x = const
      if (Befogott || ySzel) Eloirt[Befogott][Szf(c, 4)] = 0.0;  // ∂w/∂x along y = const
    }
  }
  const TCsomoPont* Kozep = CsomoPontItt({a / 2, a / 2, 0});
  const std::map<int, double> Teher{{Szf(Kozep, 2), -P}};
  const double Alatamasztott = -MegoldasMatrixszal(*K, Teher, Eloirt[0]).Ertek(Kozep, 2);
  const double Befogott = -MegoldasMatrixszal(*K, Teher, Eloirt[1]).Ertek(Kozep, 2);
  ModellAlaphelyzet();
  return {Alatamasztott, Befogott};
}

TEST_F(LemezTeszt, SquarePlateCentreDeflectionApproachesPlateTheory) {
  // Square plate a = 2, t = 0.05, E = 2.1e5, mu = 0.3, P = 1 at the centre, full plate on
  // n × n squares cut by parallel diagonals. w·D/(P·a²) measured:
  //   simply supported 4 × 4: 0.0124655 (+7.46 %), 8 × 8: 0.0118781 (+2.40 %),
  //                    16 × 16: 0.0116864 (+0.75 %), theory (Timoshenko) 0.01160;
  //   clamped          4 × 4: 0.0061256 (+9.39 %), 8 × 8: 0.0058433 (+4.34 %),
  //                    16 × 16: 0.0056883 (+1.58 %), theory (Timoshenko) 0.00560.
  const int Szalak = SzalakSzama;
  SzalakSzama = 1;
  const double a = 2.0, t = 0.05, E = 2.1e5, nu = 0.3, P = 1.0;
  const double D = E * t * t * t / (12 * (1 - nu * nu));
  const double Elmelet[2] = {0.01160, 0.00560};
  const double Mert[2][3] = {{0.0124655, 0.0118781, 0.0116864}, {0.0061256, 0.0058433, 0.0056883}};
  const int Halok[3] = {4, 8, 16};
  double Hiba[2][3];
  for (int k = 0; k < 3; ++k) {
    const auto [Ss, Bef] = KozepLehajlasok(Halok[k], a, t, E, nu, P);
    const double Egyutthato[2] = {Ss * D / (P * a * a), Bef * D / (P * a * a)};
    for (int m = 0; m < 2; ++m) {
      EXPECT_NEAR(Egyutthato[m], Mert[m][k], 1e-7) << Halok[k] << (m ? " clamped" : " simply supported");
      Hiba[m][k] = (Egyutthato[m] - Elmelet[m]) / Elmelet[m];
    }
  }
  SzalakSzama = Szalak;
  // From above (the element is too flexible here), the error falling by more than half
  // with every halving of the mesh.
  for (int m = 0; m < 2; ++m) {
    EXPECT_GT(Hiba[m][2], 0.0);
    EXPECT_GT(Hiba[m][0] / Hiba[m][1], 2.0);
    EXPECT_GT(Hiba[m][1] / Hiba[m][2], 2.0);
    EXPECT_LT(Hiba[m][2], 0.02);
  }
}

// ---- A shell strip in a skew plane, loaded in and out of its plane ----

// A strip L = 10 × b = 1, t = 0.1, E = 1000, mu = 0 (so that the strip bends as a beam)
// in the plane through (1, 2, 3) spanned by U (along the strip) and V, clamped at its
// root, with Z-entries. The tip carries an axial force N along U and a force P along
// the normal, each shared by the tip nodes as a uniform line load.
struct THejEredmeny {
  T3DVektor Csucs;  // the mean tip displacement, in (U, V, normal) components
  std::vector<std::array<float, 4>> Feszultsegek;  // per element: σ1 max, min; σx max, min
  std::vector<std::array<float, 3>> Membran;        // per element: z = 0 against the constant part
};

const TSik HejSik{{1, 2, 3}, {0.8, 0.6, 0}, {-0.36, 0.48, 0.8}};

THejEredmeny HejCsik(int nx, int ny, double N, double P, bool Feszultsegek = true) {
  const double L = 10, b = 1;
  const auto Elemek = Halo<TD2C3S15>(nx, ny, L, b, 0.1, 1000.0, 0.0, HejSik);
  for (TD2C3S15* e : Elemek) EXPECT_TRUE(e->SetParam(TD2C3::SorZElemek, InformacioBool(true)));
  SzabadsagFokokSzama();
  std::map<int, double> Eloirt, Terhek;
  for (int j = 0; j <= ny; ++j) {
    const TCsomoPont* c = CsomoPontItt(HejSik.Pont(0, j * b / ny));
    for (int k = 0; k < 6; ++k) Eloirt[Szf(c, k)] = 0.0;
  }
  const T3DVektor n = HejSik.Normalis();
  std::vector<const TCsomoPont*> Csucs;
  for (int j = 0; j <= ny; ++j) {
    const TCsomoPont* c = CsomoPontItt(HejSik.Pont(L, j * b / ny));
    Csucs.push_back(c);
    const double Resz = (j == 0 || j == ny) ? 0.5 / ny : 1.0 / ny;
    const T3DVektor F = VektorOsszeg({SzamSzorVektor(HejSik.U, N * Resz), SzamSzorVektor(n, P * Resz)});
    Terhek[Szf(c, 0)] = F.A, Terhek[Szf(c, 1)] = F.B, Terhek[Szf(c, 2)] = F.C;
  }
  const TMegoldas M = Megoldas(Terhek, Eloirt, Feszultsegek);
  THejEredmeny R;
  T3DVektor d;
  for (const TCsomoPont* c : Csucs) d = VektorOsszeg({d, SzamSzorVektor(M.Elmozdulas(c), 1.0 / Csucs.size())});
  R.Csucs = {SkalarSzorzat(d, HejSik.U), SkalarSzorzat(d, HejSik.V), SkalarSzorzat(d, n)};
  for (const TD2C3S15* e : Elemek) {
    if (!Feszultsegek) break;
    R.Feszultsegek.push_back({e->GetFeszMax(4), e->GetFeszMin(4), e->GetFeszMax(1), e->GetFeszMin(1)});
    R.Membran.push_back({e->GetFeszultseg(0.2f, 0.3f, 0.0f, 1) - e->GetFeszTenzMatrixaKonst()[0][0],
                         e->GetFeszultseg(0.0f, 0.0f, 0.0f, 2) - e->GetFeszTenzMatrixaKonst()[1][1],
                         e->GetFeszultseg(1.0f, 0.0f, 0.0f, 3) - e->GetFeszTenzMatrixaKonst()[0][1]});
  }
  ModellAlaphelyzet();
  return R;
}

TEST_F(LemezTeszt, ShellStripStretchesExactlyInItsPlane) {
  const THejEredmeny R = HejCsik(10, 2, 1.0, 0.0);
  // N·L/(E·b·t) = 10/100.
  EXPECT_NEAR(R.Csucs.A, 0.1, 1e-12);
  // Across and out of the plane only rounding: the bending stiffness is 10⁴ times smaller.
  EXPECT_NEAR(R.Csucs.B, 0.0, 1e-10);
  EXPECT_NEAR(R.Csucs.C, 0.0, 1e-10);
  // σ1 = N/(b·t) = 10 on both faces of every element.
  for (const auto& f : R.Feszultsegek) {
    EXPECT_NEAR(f[0], 10.0, 1e-5);
    EXPECT_NEAR(f[1], 10.0, 1e-5);
  }
}

TEST_F(LemezTeszt, ShellStripBendsOutOfItsPlaneAsABeam) {
  // P·L³/(3·E·I) with I = b·t³/12: 1e-3·1000/(3·1000·1e-3/12) = 4.
  // Measured: 10 × 1 → 4.001092, 20 × 2 → 4.000271 (40 × 4 → 4.000068): from above, the
  // error falling with the square of the element size.
  const int Halok[2][2] = {{10, 1}, {20, 2}};
  const double Mert[2] = {4.001092, 4.000271};
  double Hiba[2];
  for (int k = 0; k < 2; ++k) {
    // The stresses of the coarser mesh only: the recovery runs in extended precision.
    const THejEredmeny R = HejCsik(Halok[k][0], Halok[k][1], 0.0, 1e-3, k == 0);
    EXPECT_NEAR(R.Csucs.C, Mert[k], 1e-6);
    Hiba[k] = (R.Csucs.C - 4.0) / 4.0;
    EXPECT_NEAR(R.Csucs.A, 0.0, 1e-9);
    EXPECT_NEAR(R.Csucs.B, 0.0, 1e-9);
    // Pure bending: the faces mirror each other.
    for (const auto& f : R.Feszultsegek) EXPECT_NEAR(f[2], -f[3], 1e-6 * std::fabs(f[2]) + 1e-9);
  }
  EXPECT_GT(Hiba[1], 0.0);
  EXPECT_GT(Hiba[0] / Hiba[1], 3.5);
  EXPECT_LT(Hiba[1], 1e-4);
}

TEST_F(LemezTeszt, ShellStripCarriesBothLoadsApart) {
  const THejEredmeny Huzas = HejCsik(10, 2, 1.0, 0.0);
  const THejEredmeny Hajlitas = HejCsik(10, 2, 0.0, 1e-3);
  const THejEredmeny Egyutt = HejCsik(10, 2, 1.0, 1e-3);
  KozelVektor(Egyutt.Csucs, VektorOsszeg({Huzas.Csucs, Hajlitas.Csucs}), 1e-12);
  // The mid-plane carries the membrane stress alone.
  for (const auto& m : Egyutt.Membran)
    for (float x : m) EXPECT_EQ(x, 0.0f);
  // In one element the faces differ by the bending: σx max − σx min of the combined
  // state is that of the bending alone.
  for (std::size_t h = 0; h < Egyutt.Feszultsegek.size(); ++h)
    EXPECT_NEAR(Egyutt.Feszultsegek[h][2] - Egyutt.Feszultsegek[h][3],
                Hajlitas.Feszultsegek[h][2] - Hajlitas.Feszultsegek[h][3], 1e-4);
}

// ---- Recovery: stresses and the deflected grid ----

// The recovery of one triangle from a field in its own axes: in-plane u = ux·x,
// v = vy·y and the deflection f, turned into global node values.
void Mezobol(const TD2C3S15& e, const TMasodfoku& f, double ux, double vy) {
  const TKoordinataRendszer& R = *e.SajatKoordRendsz;
  Visszaallitas([&](const TCsomoPont* c, int j) {
    const T3DVektor q = R.AlaprendszeremPontjaBennemm(c->GetEredetiHelyVek());
    const T3DVektor d = R.PontomAlapRendszerembenV1t0({ux * q.A, vy * q.B, f.w(q.A, q.B)});
    const T3DVektor r = R.PontomAlapRendszerembenV1t0({f.wy(q.A, q.B), -f.wx(q.A, q.B), 0.0});
    const double Ertekek[6] = {d.A, d.B, d.C, r.A, r.B, r.C};
    return Ertekek[j];
  });
}

TEST_F(LemezTeszt, RigidDeflectionGivesNoBendingStress) {
  auto* e = Haromszog<TD2C3S15>({1, -2, 0.5}, {2.5, 1, 3}, {-1, 2, 2}, 0.2, 2000, 0.3);
  // All w equal, no rotation; then a rigid tilt w = a + b·x + c·y.
  for (const TMasodfoku& f : {TMasodfoku{0.3, 0, 0, 0, 0, 0}, TMasodfoku{0.3, 0.01, -0.02, 0, 0, 0}}) {
    Mezobol(*e, f, 0, 0);
    const auto a = Altalanositott(*e, f);
    if (f.b == 0.0) {
      for (int g = 1; g <= 3; ++g) EXPECT_NEAR(a[g], 0.3, 1e-15);
    }
    for (int g = 4; g <= 9; ++g) EXPECT_NEAR(a[g], 0.0, 1e-15);
    for (int Tipus = 1; Tipus <= 8; ++Tipus) {
      EXPECT_NEAR(e->GetFeszMax(Tipus), 0.0, 1e-9) << Tipus;
      EXPECT_NEAR(e->GetFeszMin(Tipus), 0.0, 1e-9) << Tipus;
    }
  }
}

TEST_F(LemezTeszt, StressAtAnyPointAndDepthAddsBendingToTheMembrane) {
  const double E = 2000, nu = 0.3, t = 0.2;
  auto* e = Haromszog<TD2C3S15>({1, -2, 0.5}, {2.5, 1, 3}, {-1, 2, 2}, t, E, nu);
  const TMasodfoku f{0, 0, 0, 0.02, -0.01, 0.005};
  const double ex = 0.001, ey = -0.0005;
  Mezobol(*e, f, ex, ey);
  const double g = E / (1 - nu * nu);
  const double Sx = g * (ex + nu * ey), Sy = g * (ey + nu * ex);
  const auto& Konst = e->GetFeszTenzMatrixaKonst();
  EXPECT_NEAR(Konst[0][0], Sx, 1e-5);
  EXPECT_NEAR(Konst[1][1], Sy, 1e-5);
  EXPECT_NEAR(Konst[0][1], 0.0, 1e-6);
  const double Bx = -g * (f.kx + nu * f.ky), By = -g * (f.ky + nu * f.kx), Bxy = -g * (1 - nu) * f.kxy;
  for (float z : {0.1f, 0.0f, -0.07f}) {
    const double Vx = Sx + z * Bx, Vy = Sy + z * By, Vxy = z * Bxy;
    const TFoFeszultsegek F = FoFeszultsegek(Vx, Vy, Vxy);
    const double Vart[9] = {0, Vx, Vy, Vxy, F.Fo1, F.Fo2, F.Fo3, F.Mohr, F.HMH};
    for (int Tipus = 1; Tipus <= 8; ++Tipus)
      EXPECT_NEAR(e->GetFeszultseg(0.2f, 0.5f, z, Tipus), Vart[Tipus], 2e-5) << Tipus << " z " << z;
  }
  for (int Tipus = 1; Tipus <= 8; ++Tipus)
    EXPECT_EQ(e->GetFeszultseg(0.3f, 0.3f, 0.0f, Tipus),
              static_cast<float>(Tipus == 1   ? Konst[0][0]
                                 : Tipus == 2 ? Konst[1][1]
                                 : Tipus == 3 ? Konst[0][1]
                                              : e->GetFeszultseg(0.9f, 0.0f, 0.0f, Tipus)));
  EXPECT_EQ(e->GetFeszultseg(0.2f, 0.2f, 0.1f, 9), 0.0f);
  // A constant curvature: the extremes are on the faces (z = ±t/2).
  EXPECT_NEAR(e->GetFeszMax(1), std::max(Sx + t / 2 * Bx, Sx - t / 2 * Bx), 2e-5);
  EXPECT_NEAR(e->GetFeszMin(1), std::min(Sx + t / 2 * Bx, Sx - t / 2 * Bx), 2e-5);
}

TEST_F(LemezTeszt, PureBendingHasOppositeExtremesOnTheTwoFaces) {
  auto* e = Haromszog<TD2C3S15>({1, -2, 0.5}, {2.5, 1, 3}, {-1, 2, 2}, 0.2, 2000, 0.3);
  Mezobol(*e, {0, 0, 0, 0.02, -0.01, 0.005}, 0, 0);
  for (int Tipus = 1; Tipus <= 3; ++Tipus) {
    EXPECT_GT(e->GetFeszMax(Tipus), 0.0f);
    EXPECT_FLOAT_EQ(e->GetFeszMax(Tipus), -e->GetFeszMin(Tipus));
  }
  // σ1 ≥ 0 ≥ σ3 everywhere.
  EXPECT_GE(e->GetFeszMin(4), 0.0f);
  EXPECT_LE(e->GetFeszMax(6), 0.0f);
}

TEST_F(LemezTeszt, DisplayGridTakesTheDeflectedShape) {
  auto* e = Haromszog<TD2C3S15>({1, -2, 0.5}, {2.5, 1, 3}, {-1, 2, 2}, 0.2, 2000, 0.3);
  const TMasodfoku f{0.05, 0.01, -0.02, 0.02, -0.01, 0.005};
  const double ux = 0.003, vy = -0.002;
  Mezobol(*e, f, ux, vy);
  const auto* H = static_cast<const TOsztottHaromSzog*>(e->GetGeometria());
  const TKoordinataRendszer& R = *e->SajatKoordRendsz;
  const int N = RacsOsztas;
  for (int i = 0; i <= N; ++i)
    for (int j = 0; j <= N - i; ++j) {
      const double l1 = double(i) / N, l2 = double(j) / N, l3 = 1 - l1 - l2;
      const double x = l3 * e->HarmadikX(), y = l2 * e->MasodikY() + l3 * e->HarmadikY();
      // The quadratic deflection is reproduced; the in-plane field is linear.
      const T3DVektor Vart = R.PontomAlapRendszerembenV1t0({ux * x, vy * y, f.w(x, y)});
      KozelVektor(H->DefRacs.ElemOlv(i, j), Vart, 1e-13);
    }
  // The corners carry the nodes' displacements.
  KozelVektor(H->DefRacs.ElemOlv(N, 0), R.PontomAlapRendszerembenV1t0({0, 0, f.w(0, 0)}), 1e-14);
}

// ---- Parameters, copying, the file record ----

TEST_F(LemezTeszt, ShowsNineRowsAndTheZEntriesSwitch) {
  auto* e = Haromszog<TD2C3S15>({0, 0, 0}, {0, 2, 0}, {3, 1, 0});
  EXPECT_EQ(e->ParameterekSzama(), 9);
  Nyelv = 1;
  EXPECT_EQ(e->GetParam(TD2C3::SorOsszetevo).Szoveg, "Hajlított háromszög");
  EXPECT_EQ(e->GetParamMegnevezes(TD2C3::SorZElemek), "Z-elemek");
  EXPECT_EQ(e->GetParamMegnevezes(TD2C3::SorVastagsag), "Vastagság");
  Nyelv = 2;
  EXPECT_EQ(e->GetParam(TD2C3::SorOsszetevo).Szoveg, "Triangular bent plate");
  EXPECT_EQ(e->GetParamMegnevezes(TD2C3::SorZElemek), "Z-entries");
  EXPECT_EQ(e->GetParamMegnevezes(TD2C3::SorPoisson), "Poissons ratio");
  EXPECT_EQ(e->GetParamTipus(TD2C3::SorZElemek), itBool);
  EXPECT_EQ(e->GetParamTipus(10), itErdektelen);
  EXPECT_EQ(e->GetParamTipus(TD2C3::SorPont1), itVektor);
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(e->GetParamIrhato(i), i >= 3 && i <= 9) << i;
  EXPECT_FALSE(e->GetParam(TD2C3::SorZElemek).Kapcsolo);
  EXPECT_FALSE(e->SetParam(TD2C3::SorZElemek, InformacioEgesz(1)));
  EXPECT_FALSE(e->SetParam(10, InformacioBool(true)));
  EXPECT_FALSE(e->SetParam(TD2C3::SorPoisson, InformacioValos(1.0)));
  EXPECT_TRUE(e->SetParam(TD2C3::SorZElemek, InformacioBool(true)));
  EXPECT_TRUE(e->GetParam(TD2C3::SorZElemek).Kapcsolo);
  EXPECT_EQ(e->GetCsoport(1), 1);
  EXPECT_EQ(e->GetCsoport(3), 1);
  EXPECT_EQ(e->SzabadsagFokFajtai(2), (TCsomopontiSzabadsagFokok{sfElmozdulas, sfElfordulas}));
  EXPECT_EQ(e->GetTRS(), 18);
  EXPECT_EQ(e->GetTRO(), 18);
  EXPECT_EQ(e->Helyem(), 4);
  EXPECT_THROW(e->EredmenyKiterjedes(), EAbsztraktHivas);
  EXPECT_EQ(e->SajatSzabadsagFokMatrix, nullptr);
  EXPECT_EQ(e->SajatTeherMatrix->SorokSzama(), 18);
  // Every node has six freedoms.
  EXPECT_EQ(SzabadsagFokokSzama(), 18);
}

TEST_F(LemezTeszt, CopyTakesTheSwitchAndTheRecordKeepsIt) {
  auto* e = Haromszog<TD2C3S15>({1, 2, 3}, {4, 6, 3}, {2, 5, 7}, 0.2, 500, 0.3);
  ASSERT_TRUE(e->SetParam(TD2C3::SorZElemek, InformacioBool(true)));
  std::unique_ptr<TD2C3S15> m(static_cast<TD2C3S15*>(e->Create()));
  m->Referencia = e;
  m->Orokol();
  EXPECT_TRUE(m->ZtagKapcs());
  EXPECT_EQ(m->Terulet(), e->Terulet());
  EXPECT_EQ(m->GetEtainv(), e->GetEtainv());

  std::stringstream s;
  TFolyam F(s);
  e->ElMent(F);
  e->PontMent(F);
  const std::string Kep = s.str();
  ASSERT_EQ(Kep.size(), 182u);
  EXPECT_EQ(static_cast<unsigned char>(Kep[0]), 4);
  EXPECT_EQ(static_cast<unsigned char>(Kep[169]), 1);
  ListakTorlese();
  TD2C3S15 r;
  std::stringstream be(Kep.substr(1));
  TFolyam G(be);
  ASSERT_TRUE(r.BeOlvas(G));
  EXPECT_TRUE(r.ZtagKapcs());
  EXPECT_EQ(r.Vastagsag(), 0.2);
  EXPECT_EQ(r.GetEtainv(), e->GetEtainv());
  for (int k = 1; k <= 3; ++k) EXPECT_TRUE(Egyenlo(r.GetCsomoPont(k), e->GetCsomoPont(k)));
  EXPECT_EQ(*TulajdonsagLista(8), (TErtekLista{0.3}));
  // Without its last byte the record is refused and nothing is taken.
  TD2C3S15 q;
  std::stringstream rov(Kep.substr(1, 168));
  TFolyam H(rov);
  EXPECT_FALSE(q.BeOlvas(H));
  EXPECT_EQ(q.Vastagsag(), 0.0);
  EXPECT_FALSE(q.ZtagKapcs());
}

// ---- The subdivided display triangle ----

TEST_F(LemezTeszt, SubdividedTriangleLaysOutItsGridAndSmallTriangles) {
  HaromszogKijelzo = &Rogzito;
  const std::size_t Parok = VektorParLista.size(), Kicsik = OsztatlanHaromszogLista.size();
  TOsztottHaromSzog H(nullptr);
  const int N = RacsOsztas;
  // Interior grid points and three sides of N − 1 points each, all registered.
  EXPECT_EQ(VektorParLista.size(), Parok + (N - 1) * (N - 2) / 2 + 3 * (N - 1));
  ASSERT_EQ(H.HaromSzogekk.size(), static_cast<std::size_t>(N * N));
  EXPECT_EQ(OsztatlanHaromszogLista.size(), Kicsik + N * N);
  EXPECT_EQ(Rogzito.Darab("OsztottLetrejott"), 1);
  int Forditott = 0, Kulso = 0;
  for (std::size_t h = 0; h < H.HaromSzogekk.size(); ++h) {
    const auto& K = *H.HaromSzogekk[h];
    Forditott += K.Forditott;
    EXPECT_EQ(K.OsztottGazda(), &H);
    // The map finds every triangle at its cell.
    const int a = K.Forditott ? N - K.RacsSor : K.RacsSor, b = K.Forditott ? N - K.RacsOszlop : K.RacsOszlop;
    EXPECT_EQ(HaromszogTerkep[a][b], static_cast<int>(h));
    EXPECT_EQ(H.TerkepHaromszoge(a, b), &K);
    // Outer exactly when a vertex lies on the boundary; a side on the boundary has its mark.
    bool Szelen = false;
    for (int v = 0; v < 3; ++v) {
      const auto [x, y] = K.CsucsRacsPontja(v);
      const bool Hatar = x == 0 || y == 0 || x + y == N;
      EXPECT_EQ(K.CsTipus[v] != 0.0f, Hatar);
      Szelen = Szelen || Hatar;
      const auto [x2, y2] = K.CsucsRacsPontja((v + 1) % 3);
      const bool OldalHatar = (x == 0 && x2 == 0) || (y == 0 && y2 == 0) || (x + y == N && x2 + y2 == N);
      EXPECT_EQ(K.ElTipus[v] != 0.0f, OldalHatar);
    }
    if (!K.Forditott) {
      Kulso += K.Tipus == htOsztottKulsoo;
      EXPECT_EQ(K.Tipus == htOsztottKulsoo, Szelen);
    } else {
      EXPECT_EQ(K.Tipus, htOsztottBelsoo);
    }
  }
  EXPECT_EQ(Forditott, N * (N - 1) / 2);
  EXPECT_EQ(Kulso, 3 * N - 3);
  // The corners are not set: the vertices on the boundary are null, the interior ones set.
  EXPECT_EQ(H.HaromSzogekk[HaromszogTerkep[0][0]]->CsucsPontok[0], nullptr);
  EXPECT_NE(H.TerkepHaromszoge(3, 3)->CsucsPontok[0], nullptr);
}

TEST_F(LemezTeszt, GridFollowsTheCornersAndItsPairsLeaveTheListWithIt) {
  const std::size_t Parok = VektorParLista.size();
  auto* e = Haromszog<TD2C3S15>({0, 0, 0}, {0, 2, 0}, {3, 1, 0});
  const auto* H = static_cast<const TOsztottHaromSzog*>(e->GetGeometria());
  const int N = RacsOsztas;
  for (int k = 0; k < 3; ++k) EXPECT_EQ(H->GetCsucsPont(k), e->CsomoPontok[k]->GetMegjHelyMutato());
  EXPECT_EQ(H->AlapRacs.ElemOlv(N, 0), e->CsomoPontok[0]->GetMegjHelyMutato());
  EXPECT_EQ(H->AlapRacs.ElemOlv(0, 0), e->CsomoPontok[2]->GetMegjHelyMutato());
  // Grid point (a, b) at L1 = a/N, L2 = b/N, with its image.
  for (int a = 0; a <= N; ++a)
    for (int b = 0; a + b <= N; ++b) {
      const TVektorPar* P = H->AlapRacs.ElemOlv(a, b);
      ASSERT_NE(P, nullptr);
      const double l1 = double(a) / N, l2 = double(b) / N, l3 = 1 - l1 - l2;
      KozelVektor(P->Mdb, {l3 * 3, l2 * 2 + l3 * 1, 0}, 1e-14);
      EXPECT_TRUE(Egyenlo(P->Kep, KepPontja(P->Mdb)));
    }
  // Every small triangle's vertices are the grid's pairs.
  for (const auto& K : H->HaromSzogekk)
    for (int v = 0; v < 3; ++v) {
      const auto [a, b] = K->CsucsRacsPontja(v);
      EXPECT_EQ(K->CsucsPontok[v], H->AlapRacs.ElemOlv(a, b));
    }
  EXPECT_EQ(H->NormEgysVek.A, 0.0);
  EXPECT_EQ(std::fabs(H->NormEgysVek.C), 1.0);
  const TKiterjedes Kit = e->Kiterjedes();
  EXPECT_EQ(Kit.VizSzmin, 0.0);
  EXPECT_EQ(Kit.VizSzmax, 3.0);
  EXPECT_EQ(Kit.Fuggmin, 0.0);  // the image row is −z
  EXPECT_EQ(Kit.Fuggmax, 0.0);
  delete e;
  EXPECT_EQ(VektorParLista.size(), Parok);
}

TEST_F(LemezTeszt, NeighboursShareTheirCommonSidesPoints) {
  // Two triangles on the side from (0, 2, 0) to (3, 1, 0), which runs the other way in
  // the second one.
  auto* a = Haromszog<TD2C3S15>({0, 0, 0}, {0, 2, 0}, {3, 1, 0});
  auto* b = Haromszog<TD2C3S15>({3, 1, 0}, {0, 2, 0}, {3, 3, 1});
  auto* Ha = static_cast<TOsztottHaromSzog*>(a->GetGeometria());
  auto* Hb = static_cast<TOsztottHaromSzog*>(b->GetGeometria());
  const int N = RacsOsztas;
  // a's side 1 (node 2 → node 3) is b's side 0 (node 1 = a's node 3 → node 2 = a's node 2).
  for (int e = 1; e < N; ++e) {
    const auto [x, y] = TOsztottHaromSzog::SzelsoPontHelye(1, e);
    const auto [u, v] = TOsztottHaromSzog::SzelsoPontHelye(0, N - e);
    EXPECT_EQ(Hb->AlapRacs.ElemOlv(u, v), Ha->AlapRacs.ElemOlv(x, y)) << e;
    EXPECT_EQ(Hb->AlapRacs.ElemOlv(u, v), &Ha->Szelsoo[1][e - 1]);
  }
  // The other sides are each triangle's own.
  const auto [x0, y0] = TOsztottHaromSzog::SzelsoPontHelye(0, 3);
  EXPECT_EQ(Ha->AlapRacs.ElemOlv(x0, y0), &Ha->Szelsoo[0][2]);
  // The first one freed gives the other its own points back, where they were.
  const T3DVektor Hely = Hb->AlapRacs.ElemOlv(TOsztottHaromSzog::SzelsoPontHelye(0, 4).first,
                                              TOsztottHaromSzog::SzelsoPontHelye(0, 4).second)->Mdb;
  HaromszogKijelzo = &Rogzito;
  delete a;
  EXPECT_GE(Rogzito.Darab("OsztottEllekBonttt"), 2);  // the freed one's, then b's
  EXPECT_EQ(Rogzito.Darab("OsztottEllekToltt"), 1);   // b's edges built again
  for (int e = 1; e < N; ++e) {
    const auto [u, v] = TOsztottHaromSzog::SzelsoPontHelye(0, e);
    EXPECT_EQ(Hb->AlapRacs.ElemOlv(u, v), &Hb->Szelsoo[0][e - 1]);
  }
  const auto [u4, v4] = TOsztottHaromSzog::SzelsoPontHelye(0, 4);
  EXPECT_TRUE(Egyenlo(Hb->AlapRacs.ElemOlv(u4, v4)->Mdb, Hely));
  for (const auto& K : Hb->HaromSzogekk)
    for (int v = 0; v < 3; ++v) {
      const auto [p, q] = K->CsucsRacsPontja(v);
      EXPECT_EQ(K->CsucsPontok[v], Hb->AlapRacs.ElemOlv(p, q));
    }
}

TEST_F(LemezTeszt, DeformedViewSharesOnlyPointsThatStayTogether) {
  auto* a = Haromszog<TD2C3S15>({0, 0, 0}, {0, 2, 0}, {3, 1, 0});
  auto* b = Haromszog<TD2C3S15>({3, 1, 0}, {0, 2, 0}, {3, 3, 0});
  auto* Ha = static_cast<TOsztottHaromSzog*>(a->GetGeometria());
  auto* Hb = static_cast<TOsztottHaromSzog*>(b->GetGeometria());
  const int N = RacsOsztas;
  // Along the common side the two deflected shapes agree except at a's point e = 3,
  // where b is 1 length unit (one pixel at scale 1) away.
  for (int e = 1; e < N; ++e) {
    const auto [x, y] = TOsztottHaromSzog::SzelsoPontHelye(1, e);
    const auto [u, v] = TOsztottHaromSzog::SzelsoPontHelye(0, N - e);
    Ha->SetDeff(x, y, {0, 0, 0.01 * e});
    Hb->SetDeff(u, v, {0, 0, 0.01 * e + (e == 3 ? 1.0 : 0.0)});
  }
  EredmenyVanTesztben = true;
  MegjVezAllapot.DeformaltNezet = 1;
  DeformacioSzorzo = 2.0;
  Ha->EllekToltt();
  Hb->EllekToltt();
  for (int e = 1; e < N; ++e) {
    const auto [x, y] = TOsztottHaromSzog::SzelsoPontHelye(1, e);
    const auto [u, v] = TOsztottHaromSzog::SzelsoPontHelye(0, N - e);
    if (e == 3) {
      EXPECT_NE(Hb->AlapRacs.ElemOlv(u, v), Ha->AlapRacs.ElemOlv(x, y));
    } else {
      EXPECT_EQ(Hb->AlapRacs.ElemOlv(u, v), Ha->AlapRacs.ElemOlv(x, y)) << e;
    }
    // Each own point at the undeformed division plus the displacement times 2.
    const T3DVektor Alap = OsztoPont({0, 2, 0}, {3, 1, 0}, N - e, e);
    KozelVektor(Ha->Szelsoo[1][e - 1].Mdb, VektorOsszeg({Alap, {0, 0, 0.02 * e}}), 1e-14);
  }
  // An interior point is displaced too; the corners are the nodes' (shown by the display).
  KozelVektor(Ha->AlapRacs.ElemOlv(3, 3)->Mdb, {0.4 * 3, 0.3 * 2 + 0.4, 0}, 1e-14);
  // While results exist the corners stay as they were set.
  TVektorPar Mas{{9, 9, 9}, {}};
  Ha->SetCsucsPont(0, &Mas);
  EXPECT_EQ(Ha->GetCsucsPont(0), a->CsomoPontok[0]->GetMegjHelyMutato());
  MegjVezAllapot.DeformaltNezet = 0;
  EredmenyVanTesztben = false;
  DeformacioSzorzo = 1.0;
}

TEST_F(LemezTeszt, VertexColourReachesEverySmallTriangleAtTheGridPoint) {
  TOsztottHaromSzog H(nullptr);
  const int N = RacsOsztas;
  struct Eset {
    int a, b, Darab;
  };
  // Inside: six triangles; on a side: three; each corner: one.
  for (const Eset& e : {Eset{3, 3, 6}, Eset{0, 4, 3}, Eset{4, 0, 3}, Eset{5, 5, 3}, Eset{0, 0, 1},
                        Eset{N, 0, 1}, Eset{0, N, 1}}) {
    for (auto& K : H.HaromSzogekk) K->CsucsSzinek.fill(-1);
    H.SetCsucsSzin(e.a, e.b, 1, 77);
    int Talalat = 0;
    for (const auto& K : H.HaromSzogekk)
      for (int v = 0; v < 3; ++v) {
        const bool Itt = K->CsucsRacsPontja(v) == std::pair{e.a, e.b};
        EXPECT_EQ(K->CsucsSzinek[3 + v], Itt ? 77 : -1);
        EXPECT_EQ(K->CsucsSzinek[v], -1);
        Talalat += Itt;
      }
    EXPECT_EQ(Talalat, e.Darab) << e.a << "," << e.b;
  }
  H.SetCsucsSzin(N, 1, 0, 5);  // outside the grid
  H.SetCsucsSzin(1, 1, 2, 5);  // no such side
  for (const auto& K : H.HaromSzogekk)
    for (int v = 0; v < 6; ++v) EXPECT_NE(K->CsucsSzinek[v], 5);
}

}  // namespace

// Plates and shells through the whole solution procedure: constant-strain patches under
// a uniform stretch and under prescribed linear fields with exact stresses, a simply
// supported square plate of bending triangles under a central load against plate
// theory, a flat shell strip in a skew plane loaded in and out of its plane, and a
// plate strip stiffened by edge beams that share its nodes; reactions balance the loads.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "SzamitasProba.h"
#include "elements/HaromszogProba.h"

namespace {

class LemezSzamitasTeszt : public SzamitasTeszt {
 protected:
  // Runs the procedure and expects a clean, non-singular run.
  void SikeresSzamitas() {
    const TSzamitasEredmenye Er = Szamol();
    ASSERT_TRUE(Er.Sikeres) << Er.Uzenet();
    EXPECT_FALSE(Er.Szingularis) << Er.Uzenet();
    EXPECT_NEAR(ProbaMax, 1.0, 1e-9);
    EXPECT_NEAR(ProbaMin, 1.0, 1e-9);
  }
};

// ---- Constant-strain patches ----

// A plane stress state (global x, y) and what each stress kind of a triangle must
// show of it: the components in the triangle's own axes, then σ1 ≥ σ2 ≥ σ3 with the
// zero normal stress among them, σ1 − σ3 and the von Mises stress.
struct TSikFeszultseg {
  double Sx, Sy, Txy;
  // Indexed by the stress kind (1..8).
  std::array<double, 9> Varhato(const TD2C3& e) const {
    const T3DVektor i = e.SajatKoordRendsz->GetiEgysegVektor();
    const T3DVektor j = e.SajatKoordRendsz->GetjEgysegVektor();
    auto Vetulet = [&](const T3DVektor& a, const T3DVektor& b) {
      return a.A * b.A * Sx + (a.A * b.B + a.B * b.A) * Txy + a.B * b.B * Sy;
    };
    // The in-plane principal stresses p ≥ q from Mohr's circle.
    const double Kozep = (Sx + Sy) / 2, Sugar = std::hypot((Sx - Sy) / 2, Txy);
    const double p = Kozep + Sugar, q = Kozep - Sugar;
    std::array<double, 3> Fo{p, q, 0.0};
    std::sort(Fo.begin(), Fo.end(), [](double x, double y) { return x > y; });
    return {0.0,   Vetulet(i, i), Vetulet(j, j), Vetulet(i, j), Fo[0],
            Fo[1], Fo[2],         Fo[0] - Fo[2], std::sqrt(p * p - p * q + q * q)};
  }
};

// Every triangle of the model shows the state S in each stress kind (single precision
// values: Tures allows for their rounding).
void FeszultsegekEgyeznek(const TSikFeszultseg& S, double Tures) {
  ASSERT_EQ(VElemLista.Darab(), 8);
  for (int h = 0; h < VElemLista.Darab(); ++h) {
    const auto* e = static_cast<const TD2C3S6*>(VElemLista[h]);
    const auto V = S.Varhato(*e);
    for (int Tipus = 1; Tipus <= 8; ++Tipus) {
      // Constant over the element: any point, any depth.
      EXPECT_NEAR(e->GetFeszultseg(0.2f, 0.5f, 0.01f, Tipus), V[Tipus], Tures) << h << " " << Tipus;
      EXPECT_NEAR(e->GetFeszMax(Tipus), V[Tipus], Tures) << h << " " << Tipus;
    }
  }
}

// The 2 × 2 square cut into eight triangles around an interior node off the centre,
// with their corners in varied order (so that their own axes differ); every node held
// out of the plane. The nodes of the outline are listed in Szel.
const T3DVektor Belso{1.2, 0.85, 0};
const std::vector<T3DVektor> Szel{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0},
                                  {2, 2, 0}, {1, 2, 0}, {0, 2, 0}, {0, 1, 0}};

void Folt(double t, double E, double mu) {
  for (std::size_t k = 0; k < Szel.size(); ++k) {
    const T3DVektor& P = Szel[k];
    const T3DVektor& Q = Szel[(k + 1) % Szel.size()];
    if (k % 2 == 0)
      Haromszog<TD2C3S6>(P, Q, Belso, t, E, mu);
    else
      Haromszog<TD2C3S6>(Belso, Q, P, t, E, mu);
  }
  for (int n = 1; n <= CsomoPontLista.Darab(); ++n) Kenyszer(n, "z");
}

TEST_F(LemezSzamitasTeszt, ConstantStrainPatchStretchedByEdgeLoadsHasTheExactStress) {
  // The left side held along x (its lower corner along y too), the right side pulled by
  // a uniform line load of F per unit length: σx = F/t everywhere, σy = τxy = 0, and
  // u = σx/E·x, v = −mu·σx/E·y.
  const double t = 0.1, E = 1000, mu = 0.25, F = 3;
  Folt(t, E, mu);
  for (const T3DVektor& P : {T3DVektor{0, 0, 0}, {0, 1, 0}, {0, 2, 0}}) Kenyszer(Csp(P), "x");
  Kenyszer(Csp({0, 0, 0}), "y");
  Terhel(Csp({2, 0, 0}), {1, 0, 0}, F / 2);
  Terhel(Csp({2, 1, 0}), {1, 0, 0}, F);
  Terhel(Csp({2, 2, 0}), {1, 0, 0}, F / 2);
  SikeresSzamitas();
  const double Sx = F / t;
  for (int n = 1; n <= CsomoPontLista.Darab(); ++n) {
    const T3DVektor P = CsomoPontLista[n - 1]->GetEredetiHelyVek();
    EXPECT_NEAR(U(Szf(n, 0)), Sx / E * P.A, 1e-13) << n;
    EXPECT_NEAR(U(Szf(n, 1)), -mu * Sx / E * P.B, 1e-13) << n;
  }
  FeszultsegekEgyeznek({Sx, 0, 0}, 1e-5);
  EgyensulyVan(1e-12);
}

// A linear field u = a·x + b·y, v = c·x + d·y prescribed on the outline; the interior
// node finds its place and every triangle the stress of the strains (a, d, b + c).
struct LinearisMezo {
  const char* Nev;
  double a, b, c, d;
};
class CSTFoltTeszt : public LemezSzamitasTeszt,
                     public ::testing::WithParamInterface<LinearisMezo> {};

TEST_P(CSTFoltTeszt, PrescribedLinearFieldGivesTheExactStressInEveryTriangle) {
  const double t = 0.2, E = 2000, mu = 0.3;
  const LinearisMezo& m = GetParam();
  Folt(t, E, mu);
  auto u = [&](const T3DVektor& P) { return m.a * P.A + m.b * P.B; };
  auto v = [&](const T3DVektor& P) { return m.c * P.A + m.d * P.B; };
  for (const T3DVektor& P : Szel) {
    Kenyszer(Csp(P), "x", u(P));
    Kenyszer(Csp(P), "y", v(P));
  }
  SikeresSzamitas();
  const int n = Csp(Belso);
  EXPECT_NEAR(U(Szf(n, 0)), u(Belso), 1e-14);
  EXPECT_NEAR(U(Szf(n, 1)), v(Belso), 1e-14);
  const double g = E / (1 - mu * mu);
  FeszultsegekEgyeznek({g * (m.a + mu * m.d), g * (m.d + mu * m.a), g * (1 - mu) / 2 * (m.b + m.c)},
                       1e-8 * g);
  // No loads: the reactions balance each other.
  EgyensulyVan(1e-9);
}

INSTANTIATE_TEST_SUITE_P(Mezok, CSTFoltTeszt,
                         ::testing::Values(LinearisMezo{"EgyiranyuNyujtas", 1e-3, 0, 0, 0},
                                           LinearisMezo{"TisztaNyiras", 0, 5e-4, 5e-4, 0},
                                           LinearisMezo{"Osszetett", 1e-3, -4e-4, 7e-4, -2e-4}),
                         [](const auto& i) { return std::string(i.param.Nev); });

// ---- A simply supported square plate ----

TEST_F(LemezSzamitasTeszt, SimplySupportedSquarePlateDeflectsAsPlateTheorySays) {
  // a = 2, t = 0.05, E = 2.1e5, mu = 0.3 on 8 × 8 squares cut by parallel diagonals;
  // P = 1 at the centre. Every node held in its plane and against turning about the
  // normal; the outline held in w and against turning about itself. Plate theory:
  // w = 0.01160·P·a²/D; this element is too flexible (2.40 % on this mesh).
  const double a = 2, t = 0.05, E = 2.1e5, mu = 0.3, P = 1;
  Halo<TD2C3S15>(8, 8, a, a, t, E, mu);
  for (int n = 1; n <= CsomoPontLista.Darab(); ++n) {
    const T3DVektor p = CsomoPontLista[n - 1]->GetEredetiHelyVek();
    Kenyszer(n, "x");
    Kenyszer(n, "y");
    Kenyszer(n, "z", 0, sfElfordulas, 1);
    const bool xSzel = p.A == 0.0 || p.A == a, ySzel = p.B == 0.0 || p.B == a;
    if (!xSzel && !ySzel) continue;
    Kenyszer(n, "z");
    if (xSzel) Kenyszer(n, "x", 0, sfElfordulas, 1);
    if (ySzel) Kenyszer(n, "y", 0, sfElfordulas, 1);
  }
  const int Kozep = Csp({a / 2, a / 2, 0});
  Terhel(Kozep, {0, 0, -1}, P);
  SikeresSzamitas();
  ASSERT_EQ(OsszSzf, 81 * 6);
  const double D = E * t * t * t / (12 * (1 - mu * mu));
  const double Egyutthato = -U(Szf(Kozep, 2)) * D / (P * a * a);
  EXPECT_GT(Egyutthato, 0.01160);
  EXPECT_LT(Egyutthato, 0.01160 * 1.03);
  // The same as the elements' own solve in double on this mesh.
  EXPECT_NEAR(Egyutthato, 0.0118781, 1e-7);
  // Symmetric about both centre lines: the centre does not turn.
  EXPECT_NEAR(U(Szf(Kozep, 3)), 0, 1e-12);
  EXPECT_NEAR(U(Szf(Kozep, 4)), 0, 1e-12);
  // The supports carry the load.
  double Fz = 0;
  for (int h = 0; h < ReakcioLista.Darab(); ++h) {
    const TTeherEsKenyszer* r = ReakcioLista[h];
    if (r->SzabadsagfokTipus() == sfElmozdulas) Fz += r->Iranyom().C * r->Ertekem();
  }
  EXPECT_NEAR(Fz, P, 1e-9);
  EgyensulyVan(1e-9);
}

// ---- A flat shell strip in a skew plane ----

// A strip L = 10 × b = 1 on 10 × 1 squares, t = 0.1, E = 1000, mu = 0 (so that it bends
// as a beam), with Z-entries, in the plane through (1, 2, 3) spanned by U (along the
// strip) and V; clamped at its root. The two tip nodes share an axial force N along U
// and a force P along the normal.
const TSik HejSik{{1, 2, 3}, {0.8, 0.6, 0}, {-0.36, 0.48, 0.8}};

struct HejTerheles {
  const char* Nev;
  double N, P;
};
class HejTeszt : public LemezSzamitasTeszt, public ::testing::WithParamInterface<HejTerheles> {};

TEST_P(HejTeszt, ShellStripCarriesItsLoadsInAndOutOfItsPlane) {
  const double L = 10, b = 1, t = 0.1, E = 1000;
  const double N = GetParam().N, P = GetParam().P;
  for (TD2C3S15* e : Halo<TD2C3S15>(10, 1, L, b, t, E, 0.0, HejSik))
    EXPECT_TRUE(e->SetParam(TD2C3::SorZElemek, InformacioBool(true)));
  for (int j = 0; j <= 1; ++j) Befog(Csp(HejSik.Pont(0, j * b)), 1);
  const T3DVektor n = HejSik.Normalis();
  const T3DVektor F = VektorOsszeg({SzamSzorVektor(HejSik.U, N / 2), SzamSzorVektor(n, P / 2)});
  int Csucs[2];
  for (int j = 0; j <= 1; ++j) {
    Csucs[j] = Csp(HejSik.Pont(L, j * b));
    Terhel(Csucs[j], EgysegVektor(F), Hossz(F));
  }
  SikeresSzamitas();
  ASSERT_EQ(OsszSzf, 22 * 6);
  T3DVektor d;
  for (int c : Csucs)
    d = VektorOsszeg({d, SzamSzorVektor({U(Szf(c, 0)), U(Szf(c, 1)), U(Szf(c, 2))}, 0.5)});
  // In the plane N·L/(E·b·t), exactly for the constant-strain membrane; out of it
  // P·L³/(3·E·I) with I = b·t³/12, which this mesh gives 2.73e-4 too large (as the
  // elements' own solve does); the two do not disturb each other.
  const double Hajlitas = P * L * L * L / (3 * E * b * t * t * t / 12);
  EXPECT_NEAR(SkalarSzorzat(d, HejSik.U), N * L / (E * b * t), 1e-10);
  EXPECT_NEAR(SkalarSzorzat(d, n), Hajlitas * 1.000273, 1e-6 * Hajlitas + 1e-10);
  EXPECT_NEAR(SkalarSzorzat(d, HejSik.V), 0, 1e-9);
  EgyensulyVan(1e-9);
  // The displaced nodes follow the solution.
  for (int c : Csucs) {
    const TCsomoPont* Csomo = CsomoPontLista[c - 1];
    Kozel(VektorKulonbseg(Csomo->HelyVek, Csomo->GetEredetiHelyVek()),
          {U(Szf(c, 0)), U(Szf(c, 1)), U(Szf(c, 2))}, 1e-12);
  }
}

INSTANTIATE_TEST_SUITE_P(Terhelesek, HejTeszt,
                         ::testing::Values(HejTerheles{"Sikjaban", 1, 0},
                                           HejTerheles{"Sikjara", 0, 1e-2},
                                           HejTerheles{"Egyutt", 1, 1e-2}),
                         [](const auto& i) { return std::string(i.param.Nev); });

// Without Z-entries nothing stiffens the rotations about the strip's normal, which in
// the skew plane lie along no axis: rounding leaves tiny pivots, not exact zeros, and
// the run must still say that the system is singular.
TEST_F(LemezSzamitasTeszt, ASkewPlateWithoutZEntriesIsReportedSingular) {
  Halo<TD2C3S15>(10, 1, 10, 1, 0.1, 1000, 0.0, HejSik);
  for (int j = 0; j <= 1; ++j) Befog(Csp(HejSik.Pont(0, j * 1.0)), 1);
  Terhel(Csp(HejSik.Pont(10, 0)), HejSik.Normalis(), 1e-2);
  const TSzamitasEredmenye Er = Szamol();
  ASSERT_TRUE(Er.Sikeres) << Er.Uzenet();
  EXPECT_TRUE(Er.Szingularis) << "check values " << ProbaMin << " .. " << ProbaMax;
  EXPECT_TRUE(Er.MegalltSzabadsagFok.Kerekitesben);
  EXPECT_EQ(Er.MegalltSzabadsagFok.Tipus, sfElfordulas);
}

// ---- Beams and a plate on the same nodes ----

TEST_F(LemezSzamitasTeszt, EdgeBeamsAndThePlateShareNodesAndTheLoad) {
  // The strip of the shell test in the (x, y) plane without Z-entries, with a beam
  // along each long side on the strip's own nodes (groups 1, as the plate's), so each
  // node has one set of rotations; the beams give the rotations about the normal their
  // stiffness. Plate E·I = E·b·t³/12 = 1/12, each beam E·Iyy = 1/24: the section bends
  // as one with E·I = 1/6, the beams taking a quarter of the moment each.
  const double L = 10, b = 1, t = 0.1, E = 1000, P = 1e-2;
  Halo<TD2C3S15>(10, 1, L, b, t, E, 0.0);
  const TSzelveny Sz{1, 1, 1, 1, 1.0 / 24, 1.0 / 24};
  std::vector<TD1C2S12*> Gerendak[2];
  for (int j = 0; j <= 1; ++j)
    for (int i = 0; i < 10; ++i)
      Gerendak[j].push_back(
          Gerenda({i * L / 10, j * b, 0}, {(i + 1) * L / 10, j * b, 0}, {0, 1, 0}, Sz));
  ASSERT_EQ(CsomoPontLista.Darab(), 22);
  for (int j = 0; j <= 1; ++j) Befog(Csp({0, j * b, 0}), 1);
  const int Csucs[2] = {Csp({L, 0, 0}), Csp({L, b, 0})};
  for (int c : Csucs) Terhel(c, {0, 0, 1}, P / 2);
  SikeresSzamitas();
  ASSERT_EQ(OsszSzf, 22 * 6);
  const double w = P * L * L * L / (3 * (1.0 / 6));
  for (int c : Csucs) {
    EXPECT_NEAR(U(Szf(c, 2)), w, 1e-3 * w) << c;
    // The beams and the plate turn together: the end slope of the combined section.
    const double Lejtes = P * L * L / (2 * (1.0 / 6));
    EXPECT_NEAR(-U(Szf(c, 4)), Lejtes, 2e-3 * Lejtes) << c;
  }
  // The root end moment of each beam, about its own y.
  for (int j = 0; j <= 1; ++j)
    EXPECT_NEAR(std::fabs(Veger(Gerendak[j][0], 5)), P * L / 4, 0.01 * P * L / 4) << j;
  EgyensulyVan(1e-10);
}

}  // namespace

// Tests of the spatial beam: the stiffness entries formed in extended precision, the
// closed-form cantilever through assembly, a constrained solve and result recovery, the
// displacement polynomials, the Y-axis rules, the rotation groups (hinges, loads that
// follow a group change, group 0), the file record, copying and the deformed shape.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "VElemProba.h"
#include "model/Ertesitesek.h"
#include "model/TerhekEsKenyszerek.h"

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();
const double NaN = std::numeric_limits<double>::quiet_NaN();

class GerendaTeszt : public ElemTeszt {};

// Every parameter and the own system, for "nothing changed" checks.
std::vector<std::string> Allapot(const TD1C2S12& g) {
  std::vector<std::string> s;
  for (int i = 1; i <= 13; ++i) {
    const TInformacio x = g.GetParam(i);
    std::ostringstream t;
    // All four value slots are written whatever the row's kind, so a value put in the wrong slot
    // shows up too. Because text is compared, a NaN in a slot also counts as equal to itself.
    t << int(x.InformacioTipus) << '|' << x.EgeszSzam << '|' << x.ValosSzam << '|' << x.Vektor.A
      << ';' << x.Vektor.B << ';' << x.Vektor.C;
    s.push_back(t.str());
  }
  std::ostringstream t;
  const TKoordinataRendszer& R = *g.SajatKoordRendsz;
  for (const T3DVektor& v : {R.GetiEgysegVektor(), R.GetjEgysegVektor(), R.GetkEgysegVektor(),
                             R.GetOrigo(), R.GetTengelyTorzitas()})
    t << v.A << ';' << v.B << ';' << v.C << '/';
  // The length and the size of the node list are taken as well: a refused edit that left an extra
  // node behind would show up here even if no row had changed.
  t << g.Hossz() << '/' << CsomoPontLista.Darab();
  s.push_back(t.str());
  return s;
}

// Records the property window's row refreshes.
struct TFrissitesFigyelo {
  std::vector<std::pair<int, T3DVektor>> Sorok;
  // Tag is declared after Sorok, so the vector exists before the callback is made and is destroyed
  // after it. The lambda holds this, so the recorder has to stay at one address. The mask has one
  // bit set, the one at position vaOsszetevo.
  TFigyeloTag Tag{[this](const TErtesites& E) { Sorok.push_back({E.Index, E.Ertek->Vektor}); },
                  1u << vaOsszetevo};
};

// ---- Stiffness ----

struct Cella {
  int r, c;
  double Ertek;
};

// L = 0.9, A = 0.1, E = 0.7, G = 0.3, Ito = 0.2, Iyy = 0.6, Izz = 0.3: the values are
// those of the decimal arithmetic (18 digits, truncating division, 12·E·I/L/L/L),
// which differ in the last bit from the same formulas in reals for most entries.
TEST_F(GerendaTeszt, StiffnessEntriesAreFormedInExtendedPrecision) {
  TD1C2S12* g =
      Gerenda({0, 0, 0}, {0.9, 0, 0}, {0, 1, 0}, TSzelveny{0.1, 0.7, 0.3, 0.2, 0.6, 0.3});
  ASSERT_EQ(g->Hossz(), 0.9);
  auto K = TSzimmetrikusMatrix::CreateNullakkal(12);
  g->MerevsegiMatrixToltt(*K);
  // AE = E·A/L = 0.07/0.9. The Z values use Izz = 0.3, for example Z12 = 12·0.7·0.3/0.9³ =
  // 2.52/0.729 = 3.4568. The Y values use Iyy = 0.6 and are therefore twice the Z values, so
  // exchanged inertias cannot pass. GI = G·Ito/L = 0.06/0.9.
  const double AE = 0.07777777777777778, Z12 = 3.45679012345679, Z6 = 1.5555555555555556,
               Z4 = 0.9333333333333333, Z2 = 0.4666666666666667, Y12 = 6.91358024691358,
               Y6 = 3.111111111111111, Y4 = 1.8666666666666667, Y2 = 0.9333333333333333,
               GI = 0.06666666666666667;
  // Freedoms 1 to 6 belong to node 1 and 7 to 12 to node 2, three displacements before three
  // rotations. The coupling at (3,5) is negative where that at (2,6) is positive, because a
  // positive rotation about y tips the x axis towards −z, while one about z turns it towards +y.
  const std::vector<Cella> Felso{
      {1, 1, AE},    {1, 7, -AE},  {2, 2, Z12},   {2, 6, Z6},    {2, 8, -Z12},  {2, 12, Z6},
      {3, 3, Y12},   {3, 5, -Y6},  {3, 9, -Y12},  {3, 11, -Y6},  {4, 4, GI},    {4, 10, -GI},
      {5, 5, Y4},    {5, 9, Y6},   {5, 11, Y2},   {6, 6, Z4},    {6, 8, -Z6},   {6, 12, Z2},
      {7, 7, AE},    {8, 8, Z12},  {8, 12, -Z6},  {9, 9, Y12},   {9, 11, Y6},   {10, 10, GI},
      {11, 11, Y4},  {12, 12, Z4}};
  // Sized 13 so that the indices match the 1-based matrix. Cells not listed above stay 0 and are
  // compared as well, so a coupling between independent freedoms would fail.
  double Vart[13][13] = {};
  for (const Cella& c : Felso) Vart[c.r][c.c] = Vart[c.c][c.r] = c.Ertek;
  // EXPECT_EQ is deliberate: a tolerance would hide the last-bit difference that distinguishes
  // this arithmetic from plain doubles.
  for (int r = 1; r <= 12; ++r)
    for (int c = 1; c <= 12; ++c) EXPECT_EQ(K->SzamOlv(r, c), Vart[r][c]) << r << "," << c;
}

// ---- Cantilever ----

struct Konzol {
  const char* Nev;
  T3DVektor Kezdo, Iranyu, Y;  // node 1, unit axis, Y direction given
  int Teher;                   // local freedom of node 2 loaded: 7 axial, 8 y, 9 z, 10 torque
};

class KonzolTeszt : public ElemTeszt, public ::testing::WithParamInterface<Konzol> {};

// Fixed at node 1, loaded at node 2: P·L/(E·A), P·L³/(3·E·Izz) and P·L²/(2·E·Izz) about
// z, P·L³/(3·E·Iyy) and −P·L²/(2·E·Iyy) about y, T·L/(G·Ito); the end forces give back
// the load and the reactions; the polynomials give the elastic line.
TEST_P(KonzolTeszt, TipMovesAsTheClosedFormSays) {
  const Konzol& p = GetParam();
  const double L = 3.0, P = 7.0;
  // Iyy and Izz differ so that a mix-up of the bending planes changes the result: the tip moves
  // 7·27/(3·210·2) = 0.15 in y but 7·27/(3·210·5) = 0.06 in z.
  const TSzelveny Sz{4.0, 210.0, 80.0, 1.5, 5.0, 2.0};
  TD1C2S12* g = Gerenda(p.Kezdo, VektorOsszeg({p.Kezdo, SzamSzorVektor(p.Iranyu, L)}), p.Y, Sz);
  // A tolerance is needed because the end of a skew beam is computed from a rounded unit vector.
  ASSERT_NEAR(g->Hossz(), L, 1e-14);
  auto K = Osszeallitas();
  ASSERT_EQ(K->SorokSzama(), 12);

  // The load in global orientation: along the local axis p.Teher − 6 of node 2.
  const TKoordinataRendszer& O = *g->SajatKoordRendsz;
  // The solve works in global components, so the load, given along a local axis, has to be
  // expressed through the beam's own unit vectors first.
  const T3DVektor Tengelyek[3] = {O.GetiEgysegVektor(), O.GetjEgysegVektor(),
                                  O.GetkEgysegVektor()};
  std::vector<double> f(12, 0.0);
  // Freedoms 7, 8 and 9 give axes 0, 1 and 2, and the torque, 10, wraps round to axis 0 again. The
  // offset then picks the global displacements of node 2 (f[6] to f[8]) for a force, or its
  // rotations (f[9] to f[11]) for the torque.
  const int Tengely = (p.Teher - 7) % 3;
  const int Eltolas = p.Teher <= 9 ? 6 : 9;
  const T3DVektor Fv = SzamSzorVektor(Tengelyek[Tengely], P);
  f[static_cast<std::size_t>(Eltolas + 0)] = Fv.A;
  f[static_cast<std::size_t>(Eltolas + 1)] = Fv.B;
  f[static_cast<std::size_t>(Eltolas + 2)] = Fv.C;
  // Freedoms 1 to 6 are the whole of node 1, which clamps it. The solution is global;
  // SajatMatrixokatToltt must run before the checks below, since it fills the element's local
  // displacements and end forces from it.
  auto u = KotottMegoldas(*K, f, {1, 2, 3, 4, 5, 6});
  g->SajatMatrixokatToltt(*u);

  std::vector<double> Vart(13, 0.0);
  switch (p.Teher) {
    case 7:
      Vart[7] = P * L / (Sz.E * Sz.A);
      break;
    case 8:
      Vart[8] = P * L * L * L / (3 * Sz.E * Sz.Izz);
      Vart[12] = P * L * L / (2 * Sz.E * Sz.Izz);
      break;
    case 9:
      Vart[9] = P * L * L * L / (3 * Sz.E * Sz.Iyy);
      // The rotation about y is negative because a beam rising towards +z has its x axis turned
      // the opposite way to a positive y rotation: −7·9/(2·210·5) = −0.03.
      Vart[11] = -P * L * L / (2 * Sz.E * Sz.Iyy);
      break;
    case 10:
      Vart[10] = P * L / (Sz.G * Sz.Ito);
      break;
  }
  const TMatrix& q = *g->SajatSzabadsagFokMatrix;
  for (int n = 1; n <= 12; ++n) EXPECT_NEAR(q.SzamOlv(n, 1), Vart[n], 1e-12) << p.Nev << " q" << n;

  // End forces: the load at node 2, the opposite force and the clamping moment at node 1.
  const TMatrix& fl = *g->SajatTeherMatrix;
  std::vector<double> Erok(13, 0.0);
  Erok[p.Teher] = P;
  Erok[p.Teher - 6] = -P;
  // A force P in y at distance L has the moment +P·L about z at the clamp, so the reaction is −21.
  // A force in z has the moment −P·L about y, which makes the reaction on the next line +21.
  if (p.Teher == 8) Erok[6] = -P * L;
  if (p.Teher == 9) Erok[5] = P * L;
  // The tolerance is wider than for the displacements, since rounding errors there are multiplied
  // by stiffness entries as large as 4·210·5/3 = 1400.
  for (int n = 1; n <= 12; ++n) EXPECT_NEAR(fl.SzamOlv(n, 1), Erok[n], 1e-10) << p.Nev << " f" << n;

  // The elastic line at mid-span: P·x²·(3L − x)/(6·E·I), the axial part linear.
  const double x = L / 2;
  const T3DVektor um = g->ElmozdulasHelyen(x);
  const T3DVektor uL = g->ElmozdulasHelyen(L);
  // For the y load this is 7·2.25·7.5/6 = 19.6875, and divided by E·Izz = 420 it gives 0.046875.
  // Half the tip value would be 0.075, so straight interpolation between the ends fails here.
  const double Vonal = P * x * x * (3 * L - x) / 6;
  EXPECT_NEAR(um.A, p.Teher == 7 ? Vart[7] / 2 : 0.0, 1e-12);
  EXPECT_NEAR(um.B, p.Teher == 8 ? Vonal / (Sz.E * Sz.Izz) : 0.0, 1e-12);
  EXPECT_NEAR(um.C, p.Teher == 9 ? Vonal / (Sz.E * Sz.Iyy) : 0.0, 1e-12);
  KozelVektor(uL, {Vart[7], Vart[8], Vart[9]}, 1e-12);
  EXPECT_EQ(g->GetEgyuttHatokk()[2], 0.0);
  EXPECT_EQ(g->GetEgyuttHatokk()[3], 0.0);
}

// The vector (2, 1, −2) has length 3, so with L = 3 the skew beam runs from (1, 2, 3) to about (3,
// 3, 1). The Y direction given with it, (0, 0, 1), is not perpendicular to this axis, so these
// cases also exercise its projection.
const T3DVektor Ferde = EgysegVektor({2, 1, -2});
INSTANTIATE_TEST_SUITE_P(
    Terhek, KonzolTeszt,
    ::testing::Values(Konzol{"x_axial", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 7},
                      Konzol{"x_Py", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 8},
                      Konzol{"x_Pz", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 9},
                      Konzol{"x_torque", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 10},
                      Konzol{"skew_Py", {1, 2, 3}, Ferde, {0, 0, 1}, 8},
                      Konzol{"skew_Pz", {1, 2, 3}, Ferde, {0, 0, 1}, 9},
                      Konzol{"skew_torque", {1, 2, 3}, Ferde, {0, 0, 1}, 10}),
    [](const auto& i) { return std::string(i.param.Nev); });

// ---- Y-axis direction ----

struct YEset {
  const char* Nev;
  T3DVektor v;
  bool Elfogadva;
  T3DVektor j;  // expected when accepted
};

class YIranyTeszt : public ElemTeszt, public ::testing::WithParamInterface<YEset> {};

TEST_P(YIranyTeszt, OnABeamAlongX) {
  const YEset& p = GetParam();
  TD1C2S12* g = Gerenda({0, 0, 0}, {4, 0, 0}, {0, 0, 1});
  const auto Elotte = Allapot(*g);
  // The redraw counter is taken before the edit: a refused direction must leave it as it was, an
  // accepted one must raise it.
  const int Rajzok = Ujrarajzolasok;
  ASSERT_EQ(g->SetParam(TD1C2::SorYIrany, InformacioVektor(p.v)), p.Elfogadva) << p.Nev;
  if (!p.Elfogadva) {
    EXPECT_EQ(Allapot(*g), Elotte);
    EXPECT_EQ(Ujrarajzolasok, Rajzok);
    return;
  }
  const TKoordinataRendszer& R = *g->SajatKoordRendsz;
  KozelVektor(R.GetjEgysegVektor(), p.j, 1e-15);
  // The row shows the direction in use, not the one typed in: after (1, 1, 0) it reads (0, 1, 0).
  EXPECT_TRUE(Egyenlo(g->GetParam(TD1C2::SorYIrany).Vektor, R.GetjEgysegVektor()));
  KozelVektor(R.GetkEgysegVektor(), VektorSzorzat({1, 0, 0}, p.j), 1e-15);
  // The diagram has a coordinate system of its own, which has to follow the beam's.
  EXPECT_TRUE(Egyenlo(g->Igenybevetel->SajatKoordRendsz->GetjEgysegVektor(), R.GetjEgysegVektor()));
  EXPECT_GT(Ujrarajzolasok, Rajzok);
}

// The part along the axis is dropped and the rest normalised: (−3, −2, 0) leaves (0, −2, 0), hence
// (0, −1, 0). In "tiny" the square of 1e-300 underflows to 0, so a length taken from plain squares
// would wrongly reject it. Directions parallel to the axis leave nothing to normalise and are
// refused.
INSTANTIATE_TEST_SUITE_P(
    Esetek, YIranyTeszt,
    ::testing::Values(YEset{"skew_in_xy", {1, 1, 0}, true, {0, 1, 0}},
                      YEset{"long_z", {0, 0, 2}, true, {0, 0, 1}},
                      YEset{"minus_y", {-3, -2, 0}, true, {0, -1, 0}},
                      YEset{"tiny", {0, 1e-300, 0}, true, {0, 1, 0}},
                      YEset{"along_axis", {1, 0, 0}, false, {}},
                      YEset{"against_axis", {-2, 0, 0}, false, {}},
                      YEset{"zero", {0, 0, 0}, false, {}},
                      YEset{"nan", {NaN, 1, 0}, false, {}},
                      YEset{"infinite", {0, Inf, 0}, false, {}}),
    [](const auto& i) { return std::string(i.param.Nev); });

TEST_F(GerendaTeszt, YGivenFirstForbidsAnAxisAlongIt) {
  TFrissitesFigyelo Figyelo;
  auto* g = new TD1C2S12;
  VElemLista.Hozzaad(g);
  ASSERT_TRUE(g->SetParam(TD1C2::SorYIrany, InformacioVektor({1, 1, 0})));
  // With no axis yet there is nothing to project against, so the direction is only normalised.
  EXPECT_TRUE(Egyenlo(g->SajatKoordRendsz->GetjEgysegVektor(), EgysegVektor({1, 1, 0})));
  ASSERT_TRUE(g->SetParam(TD1C2::SorKezdopont, InformacioVektor({0, 0, 0})));
  EXPECT_FALSE(g->SetParam(TD1C2::SorVegpont, InformacioVektor({2, 2, 0})));  // along the Y direction
  // The refused endpoint must not leave a node attached to the beam.
  EXPECT_EQ(g->CsomoPontok[1], nullptr);
  ASSERT_TRUE(g->SetParam(TD1C2::SorVegpont, InformacioVektor({5, 0, 0})));
  EXPECT_EQ(g->Hossz(), 5.0);
  // Now the axis is known, the stored (1, 1, 0)/√2 loses its x part and becomes (0, 1, 0).
  KozelVektor(g->SajatKoordRendsz->GetjEgysegVektor(), {0, 1, 0}, 1e-15);
  KozelVektor(g->SajatKoordRendsz->GetkEgysegVektor(), {0, 0, 1}, 1e-15);
  ASSERT_FALSE(Figyelo.Sorok.empty());
  // Row 7 is the Y direction. Setting the endpoint changed it as a side effect, so the last
  // refresh has to carry the projected vector or the property window would go on showing the old
  // one.
  EXPECT_EQ(Figyelo.Sorok.back().first, 7);
  KozelVektor(Figyelo.Sorok.back().second, {0, 1, 0}, 1e-15);
  EXPECT_TRUE(KijeloltE(g));
  EXPECT_FALSE(KijeloltE(g->CsomoPontok[0]));
}

TEST_F(GerendaTeszt, WithoutYTheAxisWaitsForIt) {
  auto* g = new TD1C2S12;
  VElemLista.Hozzaad(g);
  ASSERT_TRUE(g->SetParam(TD1C2::SorKezdopont, InformacioVektor({0, 0, 0})));
  ASSERT_TRUE(g->SetParam(TD1C2::SorVegpont, InformacioVektor({0, 0, 3})));
  // Both ends are accepted, but the length stays 0 until a Y direction completes the system.
  EXPECT_EQ(g->Hossz(), 0.0);
  ASSERT_TRUE(g->SetParam(TD1C2::SorYIrany, InformacioVektor({1, 0, 0})));
  EXPECT_EQ(g->Hossz(), 3.0);
  EXPECT_TRUE(Egyenlo(g->SajatKoordRendsz->GetiEgysegVektor(), {0, 0, 1}));
  // k = i × j = (0, 0, 1) × (1, 0, 0) = (0, 1, 0).
  EXPECT_TRUE(Egyenlo(g->SajatKoordRendsz->GetkEgysegVektor(), {0, 1, 0}));
  EXPECT_TRUE(Egyenlo(g->GetCsomoPont(2), {0, 0, 3}));
}

struct Mozgatas {
  const char* Nev;
  T3DVektor P1;
  bool CsomopontMozog;  // the node's own place is changed (else the beam is edited)
};

class YKovetiTeszt : public ElemTeszt, public ::testing::WithParamInterface<Mozgatas> {};

// Moving node 2 of a beam along x with j = (0, 1, 0) onto the line through node 1
// along y turns j with the axis to (−1, 0, 0), wherever node 1 lies.
TEST_P(YKovetiTeszt, YTurnsWithTheAxis) {
  const Mozgatas& p = GetParam();
  TD1C2S12* g = Gerenda(p.P1, VektorOsszeg({p.P1, {4, 0, 0}}), {0, 1, 0});
  const T3DVektor Uj = VektorOsszeg({p.P1, {0, 4, 0}});
  // Both routes must end in the same state: moving the node itself, which the beam has to notice,
  // or editing the beam's endpoint row.
  if (p.CsomopontMozog)
    ASSERT_TRUE(g->CsomoPontok[1]->SetParam(TCsomoPont::SorHely, InformacioVektor(Uj)));
  else
    ASSERT_TRUE(g->SetParam(TD1C2::SorVegpont, InformacioVektor(Uj)));
  EXPECT_TRUE(Egyenlo(g->CsomoPontok[1]->GetEredetiHelyVek(), Uj));
  const TKoordinataRendszer& R = *g->SajatKoordRendsz;
  // The axis turns by 90° about z, taking x to y and y to −x and leaving z alone. The old j would
  // now lie along the axis, so keeping it unchanged is not possible.
  KozelVektor(R.GetiEgysegVektor(), {0, 1, 0}, 1e-15);
  KozelVektor(R.GetjEgysegVektor(), {-1, 0, 0}, 1e-15);
  KozelVektor(R.GetkEgysegVektor(), {0, 0, 1}, 1e-15);
  EXPECT_EQ(g->Hossz(), 4.0);
  // Neither route may leave a node behind at the old place.
  EXPECT_EQ(CsomoPontLista.Darab(), 2);
}

INSTANTIATE_TEST_SUITE_P(Utak, YKovetiTeszt,
                         ::testing::Values(Mozgatas{"node_at_origin", {0, 0, 0}, true},
                                           Mozgatas{"edit_at_origin", {0, 0, 0}, false},
                                           Mozgatas{"node_elsewhere", {3, 4, -1}, true},
                                           Mozgatas{"edit_elsewhere", {3, 4, -1}, false}),
                         [](const auto& i) { return std::string(i.param.Nev); });

// ---- Parameters ----

TEST_F(GerendaTeszt, ShowsThirteenRowsAndRefusesBadValues) {
  TD1C2S12* g = Gerenda({0, 0, 0}, {4, 0, 0}, {0, 1, 0},
                        TSzelveny{1.5, 2.5, 3.5, 4.5, 5.5, 6.5}, 3, 4);
  Nyelv = 2;
  const std::vector<std::string> Cimkek{
      "Entity", "Number", "Beginning point", "Endpoint", "Group of beg. point",
      "Group of endpoint", "Y-axis direction", "A", "E", "G", "Ipo", "Iyy", "Izz"};
  for (int i = 1; i <= 13; ++i) {
    EXPECT_EQ(g->GetParamMegnevezes(i), Cimkek[static_cast<std::size_t>(i - 1)]);
    EXPECT_NE(g->GetParamTipus(i), itErdektelen);
    // Only the first two rows, the entity name and the number, are read-only.
    EXPECT_EQ(g->GetParamIrhato(i), i >= 3);
  }
  EXPECT_EQ(g->GetParamTipus(14), itErdektelen);
  EXPECT_EQ(g->GetParam(TD1C2::SorOsszetevo).Szoveg, "Beam");
  Nyelv = 1;
  EXPECT_EQ(g->GetParam(TD1C2::SorOsszetevo).Szoveg, "Gerenda");
  EXPECT_EQ(g->GetParamMegnevezes(TD1C2::SorKezdoCsoport), "Kezdőpont csop.");
  EXPECT_EQ(g->GetParam(TD1C2::SorKezdoCsoport).EgeszSzam, 3);
  EXPECT_EQ(g->GetParam(TD1C2::SorVegCsoport).EgeszSzam, 4);
  // Six different section values, 1.5 in row 8 up to 6.5 in row 13, so two exchanged rows would be
  // noticed.
  for (int i = 8; i <= 13; ++i) EXPECT_EQ(g->GetParam(i).ValosSzam, 1.5 + (i - 8));
  for (int l = 1; l <= 6; ++l)
    EXPECT_EQ(*TulajdonsagLista(l), (TErtekLista{1.5 + (l - 1)})) << l;

  const auto Elotte = Allapot(*g);
  // Besides values out of range, the list has a real number for a group, writes to the read-only
  // rows 1 and 2, a row past the end, an endpoint equal to the beginning point (zero length) and a
  // zero Y direction.
  const std::vector<std::pair<int, TInformacio>> Rossz{
      {5, InformacioEgesz(0)},       {5, InformacioEgesz(256)},  {6, InformacioEgesz(-1)},
      {6, InformacioValos(2)},       {8, InformacioValos(0)},    {9, InformacioValos(-2)},
      {10, InformacioValos(NaN)},    {11, InformacioValos(Inf)}, {12, InformacioValos(-Inf)},
      {13, InformacioValos(0)},      {1, InformacioSzoveg("x")}, {2, InformacioEgesz(1)},
      {14, InformacioValos(1)},      {4, InformacioVektor({0, 0, 0})},
      {7, InformacioVektor({0, 0, 0})}};
  for (const auto& [Index, Ertek] : Rossz) EXPECT_FALSE(g->SetParam(Index, Ertek)) << Index;
  EXPECT_EQ(Allapot(*g), Elotte);
  // A refused number must not be entered in the property value lists either, so each still holds
  // its single value.
  for (int l = 1; l <= 6; ++l) EXPECT_EQ(TulajdonsagLista(l)->size(), 1u);

  // The two ends of the accepted range; 0 and 256 were refused above.
  for (int Cs : {1, 255}) {
    ASSERT_TRUE(g->SetParam(TD1C2::SorVegCsoport, InformacioEgesz(Cs)));
    EXPECT_EQ(g->GetParam(TD1C2::SorVegCsoport).EgeszSzam, Cs);
    EXPECT_EQ(g->GetCsoport(2), Cs);
  }
  // The argument is the node's position in the beam, 1 or 2; another position gives 0.
  EXPECT_EQ(g->GetCsoport(3), 0);
}

// ---- Groups ----

TEST_F(GerendaTeszt, DifferentGroupsMakeAHinge) {
  Gerenda({0, 0, 0}, {2, 0, 0}, {0, 1, 0}, {}, 1, 1);
  Gerenda({2, 0, 0}, {2, 2, 0}, {1, 0, 0}, {}, 2, 2);
  ASSERT_EQ(CsomoPontLista.Darab(), 3);
  const TCsomoPont* Kozos = CsomoPontLista[1];
  ASSERT_EQ(Kozos->CsoportokSzama(), 2);
  auto K = Osszeallitas();
  // The shared node has three displacements and two sets of three rotations, nine in all; each
  // outer node has six.
  EXPECT_EQ(K->SorokSzama(), 6 + 9 + 6);
  const int s = Kozos->SzfKSsz;
  EXPECT_EQ(CsomoPontLista[2]->SzfKSsz, s + 9);
  // Rotations of group 1 (s+3..s+5) and of group 2 (s+6..s+8) are not coupled: no
  // moment passes the hinge; both are stiffened by their own beam.
  for (int a = 3; a <= 5; ++a)
    for (int b = 6; b <= 8; ++b) {
      EXPECT_EQ(K->SzamOlv(s + a, s + b), 0.0);
      EXPECT_EQ(K->SzamOlv(s + b, s + a), 0.0);
    }
  EXPECT_GT(K->SzamOlv(s + 5, s + 5), 0.0);  // beam 1 bends about z there
  EXPECT_GT(K->SzamOlv(s + 8, s + 8), 0.0);  // and so does beam 2
  // Both beams share the displacements of the node.
  EXPECT_GT(K->SzamOlv(s, s), 1.0);
}

TEST_F(GerendaTeszt, GroupZeroActsAsGroupOne) {
  TD1C2S12* g = Gerenda({0, 0, 0}, {2, 0, 0}, {0, 1, 0}, {}, 0, 0);
  EXPECT_EQ(g->GetParam(TD1C2::SorKezdoCsoport).EgeszSzam, 0);
  // The row keeps showing 0, while the group used for the freedoms is 1.
  EXPECT_EQ(g->GetCsoport(1), 1);
  EXPECT_EQ(g->CsomoPontok[0]->CsoportokSzama(), 1);
  Gerenda({2, 0, 0}, {4, 0, 0}, {0, 1, 0}, {}, 1, 1);
  // Joined rigidly with a beam of group 1: one set of rotations at the shared node.
  EXPECT_EQ(CsomoPontLista[1]->CsoportokSzama(), 1);
  auto K = Osszeallitas();
  EXPECT_EQ(K->SorokSzama(), 18);
  const std::vector<int> d = g->GlobalisSzabadsagFokok();
  EXPECT_EQ(d, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

TEST_F(GerendaTeszt, RotationItemsFollowTheirGroupToItsNewNumber) {
  TD1C2S12* g = Gerenda({0, 0, 0}, {2, 0, 0}, {0, 1, 0}, {}, 1, 1);
  auto* t = new TTeher;
  t->SetSzabadsagfokTipus(sfElfordulas);
  ASSERT_TRUE(t->SetParam(TTeherEsKenyszer::SorCsomoPont, InformacioEgesz(2)));
  ASSERT_TRUE(t->SetParam(TTeherEsKenyszer::SorCsoport, InformacioEgesz(1)));
  ASSERT_TRUE(t->SetParam(TTeherEsKenyszer::SorIrany, InformacioVektor({0, 0, 1})));
  ASSERT_TRUE(t->SetParam(TTeherEsKenyszer::SorErtek, InformacioValos(5)));
  auto* c = new TKenyszer;  // a displacement item keeps group 0
  ASSERT_TRUE(c->SetParam(TTeherEsKenyszer::SorCsomoPont, InformacioEgesz(2)));
  ASSERT_TRUE(c->SetParam(TTeherEsKenyszer::SorIrany, InformacioVektor({1, 0, 0})));
  // After this no beam at node 2 uses group 1, so a moment left in that group would have no
  // rotation to act on.
  ASSERT_TRUE(g->SetParam(TD1C2::SorVegCsoport, InformacioEgesz(7)));
  EXPECT_EQ(t->Csoport(), 7);
  EXPECT_EQ(c->Csoport(), 0);
  // The other end's items are untouched by a change at this end.
  ASSERT_TRUE(g->SetParam(TD1C2::SorKezdoCsoport, InformacioEgesz(3)));
  EXPECT_EQ(t->Csoport(), 7);
}

// ---- File record, copying ----

TEST_F(GerendaTeszt, RecordIs187BytesAndReadsBack) {
  TD1C2S12* g = Gerenda({1, 2, 3}, {4, 6, 3}, {0, 0, 1},
                        TSzelveny{1.5, 2.5, 3.5, 4.5, 5.5, 6.5}, 3, 250);
  std::stringstream s;
  TFolyam F(s);
  g->ElMent(F);
  g->PontMent(F);
  const std::string Kep = s.str();
  // ElMent writes 179 bytes: the kind (2) at 0, the groups at 121 and 122, the length at 123 and
  // the six section values from 131 to 178. PontMent adds the last 8.
  ASSERT_EQ(Kep.size(), 187u);
  EXPECT_EQ(static_cast<unsigned char>(Kep[0]), 2);
  EXPECT_EQ(static_cast<unsigned char>(Kep[121]), 3);
  EXPECT_EQ(static_cast<unsigned char>(Kep[122]), 250);
  double Hossz;
  std::memcpy(&Hossz, Kep.data() + 123, 8);
  EXPECT_EQ(Hossz, 5.0);

  ListakTorlese();
  // The kind byte is cut off because BeOlvas starts after it; the kind has already been used to
  // create the object.
  std::stringstream be(Kep.substr(1));
  TFolyam G(be);
  std::unique_ptr<TVElemTeljes> Uj(VElemLetrehozasa(2));
  ASSERT_TRUE(Uj->BeOlvas(G));
  auto* r = static_cast<TD1C2S12*>(Uj.get());
  EXPECT_EQ(r->GetCsop1(), 3);
  EXPECT_EQ(r->GetCsop2(), 250);
  EXPECT_EQ(r->Inerciazz(), 6.5);
  EXPECT_TRUE(Egyenlo(r->SajatKoordRendsz->GetkEgysegVektor(), g->SajatKoordRendsz->GetkEgysegVektor()));
  EXPECT_TRUE(Egyenlo(r->Igenybevetel->SajatKoordRendsz->GetjEgysegVektor(),
                      g->SajatKoordRendsz->GetjEgysegVektor()));
  for (int l = 1; l <= 6; ++l) EXPECT_EQ(*TulajdonsagLista(l), (TErtekLista{1.5 + (l - 1)}));
  std::stringstream s2;
  TFolyam F2(s2);
  r->ElMent(F2);
  EXPECT_EQ(s2.str(), Kep.substr(0, 179));

  std::string Rossz = Kep.substr(1);
  const double n = NaN;
  // In the full record Izz starts at 131 + 5·8 = 171. Without the kind byte that is 170 = 120 + 2
  // + 48: past the groups, the length and five section values.
  std::memcpy(Rossz.data() + 120 + 2 + 8 * 6, &n, 8);  // Izz
  std::unique_ptr<TVElemTeljes> Masik(VElemLetrehozasa(2));
  std::stringstream be2(Rossz);
  TFolyam H(be2);
  EXPECT_FALSE(Masik->BeOlvas(H));
  // The refused record must not leave its NaN in the element.
  EXPECT_EQ(static_cast<TD1C2S12*>(Masik.get())->Inerciazz(), 0.0);
}

TEST_F(GerendaTeszt, InheritsEverySectionValueGroupAndSystem) {
  TD1C2S12* g = Gerenda({1, 2, 3}, {4, 6, 3}, {0, 0, 1},
                        TSzelveny{1.5, 2.5, 3.5, 4.5, 5.5, 6.5}, 3, 4);
  TD1C2S12 m;
  m.Referencia = g;
  m.Orokol();
  for (int i = 5; i <= 13; ++i) {
    EXPECT_EQ(m.GetParam(i).ValosSzam, g->GetParam(i).ValosSzam) << i;
    EXPECT_EQ(m.GetParam(i).EgeszSzam, g->GetParam(i).EgeszSzam) << i;
    EXPECT_TRUE(Egyenlo(m.GetParam(i).Vektor, g->GetParam(i).Vektor)) << i;
  }
  EXPECT_EQ(m.Hossz(), 5.0);
  EXPECT_TRUE(Egyenlo(m.GetCsomoPont(2), {4, 6, 3}));
  EXPECT_TRUE(Egyenlo(m.Igenybevetel->SajatKoordRendsz->GetiEgysegVektor(),
                      g->SajatKoordRendsz->GetiEgysegVektor()));
  // The ends are inherited as coordinates only: GetCsomoPont(2) answers, yet no node is attached.
  EXPECT_EQ(m.CsomoPontok[0], nullptr);
}

// ---- Deformed shape and diagram ----

TEST_F(GerendaTeszt, DeformedShapeIsTenSegmentsAlongTheElasticLine) {
  const TSzelveny Sz{4.0, 210.0, 80.0, 1.5, 5.0, 2.0};
  TD1C2S12* g = Gerenda({1, 0, 0}, {4, 0, 0}, {0, 1, 0}, Sz);
  auto K = Osszeallitas();
  std::vector<double> f(12, 0.0);
  // f is 0-based, so f[8] is freedom 9, the z displacement of node 2.
  f[8] = 7.0;  // along global (= local) z at node 2: the image's vertical
  auto u = KotottMegoldas(*K, f, {1, 2, 3, 4, 5, 6});
  g->SajatMatrixokatToltt(*u);
  DeformacioSzorzo = 2.0;
  // With the undeformed drawing switched off, the ten segments counted below all belong to the
  // deformed curve.
  MegjVezAllapot.CBEredetiVElemek = false;
  MegjVezAllapot.CBAlakValtozottVElemek = true;
  g->Megjelenit(MuvSzinMelysegGazda);
  ASSERT_EQ(RajzoltSzakaszok.size(), 10u);
  // Node 1 is clamped, so the curve starts exactly at its undeformed image.
  EXPECT_TRUE(Egyenlo(RajzoltSzakaszok[0].Kep1, g->CsomoPontok[0]->GetMegjHelyMutato()->Kep));
  for (std::size_t s = 1; s < 10; ++s)
    EXPECT_TRUE(Egyenlo(RajzoltSzakaszok[s].Kep1, RajzoltSzakaszok[s - 1].Kep2));
  // The end of the curve: node 2 displaced by twice its deflection P·L³/(3·E·Iyy).
  const double w = 7.0 * 27.0 / (3 * Sz.E * Sz.Iyy);
  KozelVektor(RajzoltSzakaszok[9].Kep2, KepPontja({4, 0, 2 * w}), 1e-12);
  // Mid-curve follows the cubic, not the chord.
  const double x = 1.5;
  // Segments are 0.3 long, so the fifth ends at x = 1.5. The deflection there is
  // 7·2.25·7.5/(6·1050) = 0.01875, drawn as 0.0375; the chord would give 0.06.
  KozelVektor(RajzoltSzakaszok[4].Kep2,
              KepPontja({1 + x, 0, 2 * 7.0 * x * x * (9 - x) / (6 * Sz.E * Sz.Iyy)}), 1e-12);
  const TKiterjedes E = g->EredmenyKiterjedes();
  EXPECT_EQ(E.VizSzmin, 1.0);
  EXPECT_NEAR(E.VizSzmax, 4.0, 1e-12);
  EXPECT_NEAR(E.Fuggmin, -2 * w, 1e-12);  // image rows grow downwards
  EXPECT_EQ(E.Fuggmax, 0.0);
  for (const TRajzoltSzakasz& r : RajzoltSzakaszok) EXPECT_EQ(r.Gazda, g);
}

TEST_F(GerendaTeszt, DiagramTakesEveryTypeAndReadsTheEndMoments) {
  TD1C2S12* g = Gerenda({0, 0, 0}, {2, 0, 0}, {0, 1, 0});
  TIgenybevetel& a = *g->Igenybevetel;
  for (int t = 0; t <= 8; ++t) EXPECT_TRUE(a.SetParam(TIgenybevetel::SorTipus, InformacioEgesz(t))) << t;
  EXPECT_FALSE(a.SetParam(TIgenybevetel::SorTipus, InformacioEgesz(9)));
  // The loop ended on type 8 and the refused 9 must leave it in place.
  EXPECT_EQ(a.Tipus, ivM);
  // The end moments are written straight into the local end forces, with no solve: rows 6 and 12
  // are the moments about z at nodes 1 and 2. Opposite values without shear mean a constant
  // moment, which is why maximum and minimum are both −4 below.
  g->SajatTeherMatrix->SzamIrr(6, 1, -4.0);
  g->SajatTeherMatrix->SzamIrr(12, 1, 4.0);
  ASSERT_TRUE(a.SetParam(TIgenybevetel::SorTipus, InformacioEgesz(ivMy)));
  EXPECT_EQ(a.GetParam(TIgenybevetel::SorMaximum).ValosSzam, -4.0);
  EXPECT_EQ(a.GetParam(TIgenybevetel::SorMinimum).ValosSzam, -4.0);
  Nyelv = 2;
  EXPECT_EQ(a.GetParam(TIgenybevetel::SorTipus).Szoveg, "Bending moment - y");
  double F = 0.0, M = 0.0;
  g->TeherMaximumok(F, M);
  EXPECT_EQ(F, 0.0);
  // The maximum is by magnitude: −4 and 4 both count as 4.
  EXPECT_EQ(M, 4.0);
}

}  // namespace

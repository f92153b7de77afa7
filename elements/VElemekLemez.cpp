// The flat shell triangle TD2C3S15: the nine-term plate-bending triangle (the map from
// nodal freedoms to generalized coordinates, the curvature matrices at the vertices,
// the exactly integrated stiffness), the Z-entries, the deflected display grid, the
// bending stresses at any point and depth, and the parameters and file record.
#include <algorithm>
#include <cmath>

#include "elements/VElemekHaromszog.h"
#include "model/Ellenorzes.h"
#include "model/ModellAllapot.h"

namespace {

// The 18 local freedoms are split between two uncoupled parts, membrane and plate bending, and
// these tables place each part's freedoms in the element's vectors and stiffness matrix. They
// share no row, and 6, 12 and 18 belong to neither: those are the rotations about the normal,
// which get stiffness only from the Z-entries. Both tables ascend, so a pair r ≤ c in part
// numbering stays in the upper triangle of the element matrix.
constexpr int MembranSorok[6] = {1, 2, 7, 8, 13, 14};
constexpr int HajlitasiSorok[9] = {3, 4, 5, 9, 10, 11, 15, 16, 17};

// A zeroed n × n table used from index 1, so n is one more than the highest row: 10 holds rows
// 1..9, 4 holds rows 1..3. Row and column 0 stay 0.
TAADoublePlusz Tomb(int n) { return TAADoublePlusz(static_cast<std::size_t>(n), std::vector<double>(static_cast<std::size_t>(n), 0.0)); }

// The loops count in int because the 1-based formulas use differences such as p − 1; containers
// are indexed through this conversion.
std::size_t u(int i) { return static_cast<std::size_t>(i); }

}  // namespace

TD2C3S15::TD2C3S15()
    : BhhL1(Tomb(10)),
      BhhL2(Tomb(10)),
      BhhL3(Tomb(10)),
      FeszTenzMatrixaL1(Tomb(4)),
      FeszTenzMatrixaL2(Tomb(4)),
      FesztenzMatrixaL3(Tomb(4)) {
  OsztalyAllandok(*VElemLeiro(OsztalyHelye), 18, 18, false);
  Geometria = std::make_unique<TOsztottHaromSzog>(this);
}

TD2C3S15::~TD2C3S15() {
  // The display triangle was built with a pointer to this element, so it goes first, while the
  // element's own members still exist.
  Geometria.reset();
  Megszunes();
}

int TD2C3S15::MembranSzfSorszam(int n) const { return (n >= 1 && n <= 6) ? MembranSorok[n - 1] : 0; }

int TD2C3S15::HajlitasiSzfSorszam(int n) { return (n >= 1 && n <= 9) ? HajlitasiSorok[n - 1] : 0; }

// The index is not looked at: three displacements and three rotations at each of the three nodes
// make up the 18 local freedoms.
TCsomopontiSzabadsagFokok TD2C3S15::SzabadsagFokFajtai(int) const {
  return {sfElmozdulas, sfElfordulas};
}

// Any number other than 1 or 2 gives vertex 3; there is no range check.
const TAADoublePlusz& TD2C3S15::GetBhh(int Csucs) const {
  return Csucs == 1 ? BhhL1 : Csucs == 2 ? BhhL2 : BhhL3;
}

const TAADoublePlusz& TD2C3S15::GetFeszTenzMatrixa(int Csucs) const {
  return Csucs == 1 ? FeszTenzMatrixaL1 : Csucs == 2 ? FeszTenzMatrixaL2 : FesztenzMatrixaL3;
}

// At a vertex every product vanishes, so α1..α3 are the nodal deflections themselves. At the
// centroid each cubic term is 1/27 + 1/54 = 1/18, so w = (α1 + α2 + α3)/3 + (α4 + … + α9)/18.
double TD2C3S15::Lehajlas(const std::array<double, 10>& a, double L1, double L2, double L3) {
  const double P = L1 * L2 * L3 / 2.0;
  return a[1] * L1 + a[2] * L2 + a[3] * L3 + a[4] * (L1 * L2 * L2 + P) +
         a[5] * (L3 * L3 * L1 + P) + a[6] * (L1 * L1 * L2 + P) + a[7] * (L3 * L3 * L2 + P) +
         a[8] * (L1 * L1 * L3 + P) + a[9] * (L2 * L2 * L3 + P);
}

// Works from the plane coordinates alone and changes no member, so the const stiffness calculation
// can call it too. Unset cells, index 0 among them, stay 0.
TD2C3S15::TLemezMatrixok TD2C3S15::LemezMatrixok() const {
  const double X3 = HaromX, Y2 = KettoY, Y3 = HaromY;
  TLemezMatrixok M;

  // α = etainv·δ: rows are the generalized coordinates, columns the bending freedoms.
  auto& e = M.Etainv;
  e[1][1] = 1.0;
  e[2][4] = 1.0;
  e[3][7] = 1.0;
  // Rows 4..9 come from the end slopes along the edges. On edge 1 → 2 with L2 = s, w = α1(1 − s) +
  // α2·s + α4(1 − s)s² + α6(1 − s)²s. Its slope at s = 1 is α2 − α1 − α4 and must equal Y2 times
  // the rotation about x at node 2, giving α4 = −w1 + w2 − Y2·δ5. The slope at s = 0 gives α6 in
  // the same way. Edges 1 → 3 and 2 → 3 also have an x component, which brings in X3 and the
  // rotation about y.
  e[4][1] = -1.0, e[4][4] = 1.0, e[4][5] = -Y2, e[4][6] = 0.0;
  e[5][1] = -1.0, e[5][7] = 1.0, e[5][8] = -Y3, e[5][9] = X3;
  e[6][1] = 1.0, e[6][2] = Y2, e[6][3] = 0.0, e[6][4] = -1.0;
  e[7][4] = -1.0, e[7][7] = 1.0, e[7][8] = Y2 - Y3, e[7][9] = X3;
  e[8][1] = 1.0, e[8][2] = Y3, e[8][3] = -X3, e[8][7] = -1.0;
  e[9][4] = 1.0, e[9][5] = Y3 - Y2, e[9][6] = -X3, e[9][7] = -1.0;

  // Curvatures ×4A² (∂²w/∂x², ∂²w/∂y², 2∂²w/∂x∂y) of the generalized coordinates at the
  // vertices. Row 1 holds the b-terms, row 2 the same with c for b, row 3 the mixed
  // terms; columns 1..3 (the linear terms) are 0.
  const double b1 = Y2 - Y3, b2 = Y3, b3 = -Y2;
  // The b and c are the x and y derivatives of L1, L2, L3 times twice the signed area. That area
  // is negative for the clockwise nodes, but second derivatives hold products of two such factors,
  // so the sign drops out and 4A² is the only divisor. Each triple sums to 0.
  const double c1 = X3, c2 = -X3, c3 = 0.0;
  // Rows 1 and 2 of one column from the same expression in (b1, b2, b3) or (c1, c2, c3).
  using TKifejezes = double (*)(double, double, double);
  // The expression must not capture anything, since it is passed as a plain function pointer. The
  // mixed row cannot reuse it and is given ready as r3.
  auto Oszlop = [&](std::array<std::array<double, 10>, 4>& B, int Oszl, TKifejezes f, double r3) {
    B[1][u(Oszl)] = f(b1, b2, b3);
    B[2][u(Oszl)] = f(c1, c2, c3);
    B[3][u(Oszl)] = r3;
  };

  auto& B1 = M.B[0];
  // Example: column 4 is L1·L2² + L1·L2·L3/2. Its second x derivative is 2·b2²·L1 + 4·b1·b2·L2 +
  // b1·b2·L3 + b1·b3·L2 + b2·b3·L1, which at vertex 1 (L1 = 1) leaves 2·b2² + b2·b3. The other
  // columns and vertices follow the same way.
  Oszlop(B1, 4, [](double, double y2, double y3) { return 2 * y2 * y2 + y2 * y3; },
         4 * b2 * c2 + c2 * b3 + b2 * c3);
  Oszlop(B1, 5, [](double, double y2, double y3) { return 2 * y3 * y3 + y3 * y2; },
         b3 * c2 + b2 * c3 + 4 * b3 * c3);
  Oszlop(B1, 6, [](double y1, double y2, double y3) { return 4 * y1 * y2 + y2 * y3; },
         4 * b2 * c1 + 4 * b1 * c2 + c2 * b3 + b2 * c3);
  Oszlop(B1, 7, [](double, double y2, double y3) { return y2 * y3; }, b3 * c2 + b2 * c3);
  Oszlop(B1, 8, [](double y1, double y2, double y3) { return 4 * y1 * y3 + y3 * y2; },
         4 * b3 * c1 + b3 * c2 + 4 * b1 * c3 + c3 * b2);
  Oszlop(B1, 9, [](double, double y2, double y3) { return y2 * y3; }, b3 * c2 + b2 * c3);

  auto& B2 = M.B[1];
  Oszlop(B2, 4, [](double y1, double y2, double y3) { return 4 * y1 * y2 + y1 * y3; },
         4 * b2 * c1 + c1 * b3 + 4 * b1 * c2 + b1 * c3);
  Oszlop(B2, 5, [](double y1, double, double y3) { return y1 * y3; }, b3 * c1 + b1 * c3);
  Oszlop(B2, 6, [](double y1, double, double y3) { return 2 * y1 * y1 + y1 * y3; },
         4 * b1 * c1 + c1 * b3 + b1 * c3);
  Oszlop(B2, 7, [](double y1, double, double y3) { return 2 * y3 * y3 + y3 * y1; },
         b3 * c1 + b1 * c3 + 4 * b3 * c3);
  Oszlop(B2, 8, [](double y1, double, double y3) { return y1 * y3; }, b3 * c1 + b1 * c3);
  Oszlop(B2, 9, [](double y1, double y2, double y3) { return 4 * y2 * y3 + y3 * y1; },
         b3 * c1 + 4 * b3 * c2 + b1 * c3 + 4 * b2 * c3);

  auto& B3 = M.B[2];
  Oszlop(B3, 4, [](double y1, double y2, double) { return y1 * y2; }, b2 * c1 + b1 * c2);
  Oszlop(B3, 5, [](double y1, double y2, double y3) { return 4 * y1 * y3 + y1 * y2; },
         b2 * c1 + 4 * b3 * c1 + b1 * c2 + 4 * b1 * c3);
  Oszlop(B3, 6, [](double y1, double y2, double) { return y1 * y2; }, b2 * c1 + b1 * c2);
  Oszlop(B3, 7, [](double y1, double y2, double y3) { return 4 * y2 * y3 + y2 * y1; },
         b2 * c1 + b1 * c2 + 4 * b3 * c2 + 4 * b2 * c3);
  Oszlop(B3, 8, [](double y1, double y2, double) { return 2 * y1 * y1 + y1 * y2; },
         4 * b1 * c1 + b2 * c1 + b1 * c2);
  Oszlop(B3, 9, [](double y1, double y2, double) { return 2 * y2 * y2 + y2 * y1; },
         b2 * c1 + b1 * c2 + 4 * b2 * c2);
  return M;
}

// Only the used cells are written; the tables keep the size given by the constructor.
void TD2C3S15::LemezMatrixokTarolasa(const TLemezMatrixok& M) {
  etainv = M.Etainv;
  TAADoublePlusz* Cel[3] = {&BhhL1, &BhhL2, &BhhL3};
  for (int a = 0; a < 3; ++a)
    for (int r = 1; r <= 3; ++r)
      for (int c = 1; c <= 9; ++c) (*Cel[a])[u(r)][u(c)] = M.B[u(a)][u(r)][u(c)];
}

// Keeps the stored matrices in step with the plane coordinates, whichever way these changed.
void TD2C3S15::SikGeometriaValtozott() { LemezMatrixokTarolasa(LemezMatrixok()); }

// Needs a positive area and mu² < 1, as it divides by both A³ and 1 − mu²; MerevsegiMatrixToltt
// checks this before the call.
void TD2C3S15::HajlitasiMerevsegToltt(TSzimmetrikusMatrix& K) const {
  const double A = GetTerulet();
  // K0 = E·t·t·t/192/A/A/A/(1 − mu·mu), left to right in extended precision.
  TSzam MuNegyzet = ValosbolSzam(mu);
  SzamSzoroz(MuNegyzet, ValosbolSzam(mu));
  TSzam Nevezo = SzamEgy;
  SzamKivon(Nevezo, MuNegyzet);
  const TSzam St = ValosbolSzam(t), SA = ValosbolSzam(A);
  TSzam S = ValosbolSzam(E);
  SzamSzoroz(S, St);
  SzamSzoroz(S, St);
  SzamSzoroz(S, St);
  SzamOszt(S, ValosbolSzam(192.0));
  SzamOszt(S, SA);
  SzamOszt(S, SA);
  SzamOszt(S, SA);
  SzamOszt(S, Nevezo);
  // The 192 is 12 · 16: 12 from the plate stiffness E·t³/(12(1 − mu²)), 16 from the two curvature
  // factors 1/(4A²). Integrating over the area cancels one of the four powers of A, leaving A³.
  // The order of the steps can affect the last bits of the result.
  const double K0 = SzamValosba(S);

  const double D0[4][4] = {{0, 0, 0, 0}, {0, 1.0, mu, 0}, {0, mu, 1.0, 0}, {0, 0, 0, (1.0 - mu) / 2.0}};
  const TLemezMatrixok L = LemezMatrixok();
  const auto& e = L.Etainv;

  // Kα: the curvature is linear in the area coordinates, so the exact integral of the
  // product of the vertex weights over the triangle, divided by the area, is 1/6 for one
  // vertex with itself and 1/12 for two different vertices.
  double Ka[10][10] = {};
  for (int a = 0; a < 3; ++a)
    for (int b = 0; b < 3; ++b) {
      const auto& Ba = L.B[u(a)];
      const auto& Bb = L.B[u(b)];
      // The weights of the nine vertex pairs add up to 3/6 + 6/12 = 1, as they must because L1 +
      // L2 + L3 = 1.
      const double w = a == b ? 6.0 : 12.0;
      double M[10][4] = {};  // Bₐᵀ·D0, rows 4..9
      // Rows and columns 1..3 are left out because the linear terms have no curvature; Ka and,
      // below, P stay 0 there.
      for (int r = 4; r <= 9; ++r)
        for (int s = 1; s <= 3; ++s)
          for (int q = 1; q <= 3; ++q) M[r][s] += Ba[u(q)][u(r)] * D0[q][s];
      for (int r = 4; r <= 9; ++r)
        for (int c = 4; c <= 9; ++c) {
          double Osszeg = 0.0;
          for (int s = 1; s <= 3; ++s) Osszeg += M[r][s] * Bb[u(s)][u(c)];
          Ka[r][c] += Osszeg / w;
        }
    }

  // Kδ = etainvᵀ·Kα·etainv, scaled by K0.
  double P[10][10] = {};
  for (int r = 1; r <= 9; ++r)
    for (int c = 4; c <= 9; ++c)
      for (int s = 1; s <= 9; ++s) P[r][c] += e[u(s)][u(r)] * Ka[s][c];
  // The product is symmetric, so only pairs with r ≤ c are handed over.
  for (int r = 1; r <= 9; ++r)
    for (int c = r; c <= 9; ++c) {
      double Osszeg = 0.0;
      for (int s = 1; s <= 9; ++s) Osszeg += P[r][s] * e[u(s)][u(c)];
      K.SzamIrr(HajlitasiSzfSorszam(r), HajlitasiSzfSorszam(c), Osszeg * K0);
    }
}

// The three parts fill different cells of K, so their order does not matter.
void TD2C3S15::MerevsegiMatrixToltt(TSzimmetrikusMatrix& K) const {
  if (!MerevsegKepzheto()) return;
  MembranMerevsegToltt(K);
  HajlitasiMerevsegToltt(K);
  if (Ztag) {
    // A small stiffness for the rotations about the normal; an equal rotation of the
    // three nodes costs nothing.
    const double A = GetTerulet();
    // Each row sums to 0.03 − 0.015 − 0.015 = 0, so only differences between the nodes' normal
    // rotations are resisted.
    const double Atlo = 0.03 * E * t * A;
    const double Kivul = -0.015 * E * t * A;
    K.SzamIrr(6, 6, Atlo);
    K.SzamIrr(12, 12, Atlo);
    K.SzamIrr(18, 18, Atlo);
    K.SzamIrr(6, 12, Kivul);
    K.SzamIrr(6, 18, Kivul);
    K.SzamIrr(12, 18, Kivul);
  }
}

// The base recovery has to run first: the displacements read below are its result. The deflected
// grid needs only those displacements, while the bending stresses also need a triangle that can be
// given stiffness.
void TD2C3S15::SajatMatrixokatToltt(const TSzamMatrix& SzmSzf) {
  if (!SzamitasbaVehetoE()) return;
  TD2C3::SajatMatrixokatToltt(SzmSzf);
  const TLemezMatrixok L = LemezMatrixok();
  LemezMatrixokTarolasa(L);
  // Cleared before the returns below, so a recovery that stops early leaves zero bending stress
  // instead of that of an earlier calculation.
  for (TAADoublePlusz* T : {&FeszTenzMatrixaL1, &FeszTenzMatrixaL2, &FesztenzMatrixaL3}) AADoubleNullaz(*T);
  if (!SajatSzabadsagFokMatrix) return;
  const TMatrix& q = *SajatSzabadsagFokMatrix;

  std::array<double, 10> Alfa{};
  for (int g = 1; g <= 9; ++g)
    for (int n = 1; n <= 9; ++n) Alfa[u(g)] += etainv[u(g)][u(n)] * q.SzamOlv(HajlitasiSzfSorszam(n), 1);

  // The deflected display grid: the in-plane displacements are linear, the deflection
  // the cubic of the generalized coordinates; both turned into global orientation.
  auto Qm = [&](int n) { return q.SzamOlv(MembranSzfSorszam(n), 1); };
  const int N = TOsztottHaromSzog::N;
  for (int i = 0; i <= N; ++i)
    for (int j = 0; j <= N - i; ++j) {
      // i = N is node 1, j = N is node 2, and i = j = 0 is node 3.
      const double L1 = double(i) / N, L2 = double(j) / N, L3 = 1.0 - L1 - L2;
      const T3DVektor Sajat{L1 * Qm(1) + L2 * Qm(3) + L3 * Qm(5), L1 * Qm(2) + L2 * Qm(4) + L3 * Qm(6),
                            Lehajlas(Alfa, L1, L2, L3)};
      Geometria->SetDeff(i, j, SajatKoordRendsz->PontomAlapRendszerembent0(Sajat));
    }

  if (!MerevsegKepzheto()) return;
  // σ = −z·E/(1 − mu²)·D0·κ, κ = (B·α)/(4A²): per unit z at each vertex.
  const double A = GetTerulet();
  // The minus sign comes from the bending strain −z·κ, and 1/(4A²) undoes the scaling of the
  // curvature matrices. The distance z is left out here and multiplied in by GetFeszultseg.
  const double f = E / (1.0 - mu * mu) * (-1.0) / 4.0 / A / A;
  const double D0[4][4] = {{0, 0, 0, 0}, {0, 1.0, mu, 0}, {0, mu, 1.0, 0}, {0, 0, 0, (1.0 - mu) / 2.0}};
  TAADoublePlusz* Tenzorok[3] = {&FeszTenzMatrixaL1, &FeszTenzMatrixaL2, &FesztenzMatrixaL3};
  for (int a = 0; a < 3; ++a) {
    const auto& B = L.B[u(a)];
    double m[4] = {};
    for (int r = 1; r <= 3; ++r)
      for (int c = 1; c <= 9; ++c) {
        double DB = 0.0;
        for (int s = 1; s <= 3; ++s) DB += D0[r][s] * B[u(s)][u(c)];
        m[r] += DB * Alfa[u(c)];
      }
    TAADoublePlusz& T = *Tenzorok[a];
    T[1][1] = f * m[1];
    T[2][2] = f * m[2];
    // Row 3 of the curvature already holds 2∂²w/∂x∂y, so with (1 − mu)/2 from D0 this is the shear
    // stress without a further factor.
    T[1][2] = f * m[3];
    T[2][1] = T[1][2];
  }
}

// The curvature is linear in the area coordinates, so weighting the vertex tensors by L1, L2, L3
// gives the bending stress exactly. Derived kinds are formed from the combined stress at the
// point, because principal and equivalent stresses cannot be interpolated.
float TD2C3S15::GetFeszultseg(float L1, float L2, float z, int Tipus) const {
  if (Tipus < 1 || Tipus > 8) return 0.0f;
  const double l1 = L1, l2 = L2, l3 = 1.0 - l1 - l2;
  auto Cella = [&](int p, int r) {
    const double Hajlitas = l1 * FeszTenzMatrixaL1[u(p)][u(r)] + l2 * FeszTenzMatrixaL2[u(p)][u(r)] +
                            l3 * FesztenzMatrixaL3[u(p)][u(r)];
    // The membrane tensor is indexed from 0 and the bending tensors from 1, hence the shift.
    return double(z) * Hajlitas + FeszTenzMatrixaKonst[u(p - 1)][u(r - 1)];
  };
  const double Sx = Cella(1, 1), Sy = Cella(2, 2), Txy = Cella(1, 2);
  if (Tipus == 1) return static_cast<float>(Sx);
  if (Tipus == 2) return static_cast<float>(Sy);
  if (Tipus == 3) return static_cast<float>(Txy);
  const TFoFeszultsegek F = FoFeszultsegek(Sx, Sy, Txy);
  const double Ertekek[5] = {F.Fo1, F.Fo2, F.Fo3, F.Mohr, F.HMH};
  return static_cast<float>(Ertekek[Tipus - 4]);
}

// σx, σy and τxy are linear in L1, L2 and z, so their extremes lie at the corners of the two
// faces, which the grid includes. The derived kinds are not linear; for them the result is the
// extreme of the sampled points. The search starts from node 3 on the upper face, a real value, so
// an all-negative stress does not yield a maximum of 0.
float TD2C3S15::FeszSzelsoErtek(int Tipus, bool Legnagyobb) const {
  const float h = static_cast<float>(t / 2.0);
  float r = GetFeszultseg(0.0f, 0.0f, h, Tipus);
  auto Valaszt = [&](float x) { r = Legnagyobb ? std::max(r, x) : std::min(r, x); };
  const int N = TOsztottHaromSzog::N;
  for (int i = 0; i <= N; ++i)
    for (int j = 0; j <= N - i; ++j) {
      const float L1 = static_cast<float>(i) / N, L2 = static_cast<float>(j) / N;
      Valaszt(GetFeszultseg(L1, L2, h, Tipus));
      Valaszt(GetFeszultseg(L1, L2, -h, Tipus));
    }
  return r;
}

float TD2C3S15::GetFeszMax(int Tipus) const { return FeszSzelsoErtek(Tipus, true); }

float TD2C3S15::GetFeszMin(int Tipus) const { return FeszSzelsoErtek(Tipus, false); }

// The table is built at the first call and shared by all elements of the class, so the returned
// span stays valid. The readers and the writer cast without a check: the rows may be used only
// with a TD2C3S15.
std::span<const TVElemParamSor> TD2C3S15::SorTabla() {
  static const std::array<TVElemParamSor, 9> Sorok = HaromszogSorok(
      [](const TVElemTeljes&, int) {
        return InformacioSzoveg(NyelvSzerint("Hajlított háromszög", "Triangular bent plate"));
      },
      itBool, [](const TVElemTeljes& e, int) { return InformacioBool(static_cast<const TD2C3S15&>(e).Ztag); },
      [](TVElemTeljes& e, int, const TInformacio& Ertek) {
        static_cast<TD2C3S15&>(e).Ztag = Ertek.Kapcsolo;
        return true;
      });
  return Sorok;
}

// The reference must be of this same class; a null or different one fails the check. Results are
// not copied here.
void TD2C3S15::Orokol() {
  const auto* Ref = dynamic_cast<const TD2C3S15*>(Referencia);
  ELLENORIZ(Ref != nullptr);
  HaromszogOrokles(*Ref);
  Ztag = Ref->Ztag;
}

// Ztag must stay last, after the shared fields, where BeOlvas expects its byte.
void TD2C3S15::ElMent(TFolyam& Folyam) const {
  TD2C3::ElMent(Folyam);
  Folyam.IrBool(Ztag);
}

// The switch is read together with the shared fields, not after them, so a record that breaks off
// at the last byte is refused as a whole.
bool TD2C3S15::BeOlvas(TFolyam& Folyam) { return HaromszogMezokOlvasasa(Folyam, &Ztag); }

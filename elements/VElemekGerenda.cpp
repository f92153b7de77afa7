// The spatial beam TD1C2S12: its 12 × 12 stiffness formed in extended precision, the
// rotation groups at its ends, the Y-axis direction of its cross-section, the
// displacement polynomials of the last calculation and its deformed shape.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "elements/VElemek.h"
#include "elements/VElemekBelso.h"
#include "model/Beallitasok.h"
#include "model/Ellenorzes.h"
#include "model/TerhekEsKenyszerek.h"

using VElemBelso::KiterjedesBovites;
using VElemBelso::KiterjedesKezdes;

namespace {

// Szorzok[0]·Szorzok[1]·… ÷ L (Osztasok times), each step rounded in the extended
// arithmetic: 12·E·I/L³ is formed as 12·E·I/L/L/L.
double BovitettTag(std::initializer_list<double> Szorzok, int Osztasok, const TSzam& L) {
  // The first factor seeds the product, so the list must hold at least one value. With Osztasok =
  // 0 the plain product comes back.
  auto it = Szorzok.begin();
  TSzam s = ValosbolSzam(*it);
  for (++it; it != Szorzok.end(); ++it) SzamSzoroz(s, ValosbolSzam(*it));
  for (int n = 0; n < Osztasok; ++n) SzamOszt(s, L);
  return SzamValosba(s);
}

}  // namespace

// The own coordinate system is created here because the Y-direction setter, BazisBeallitasa and
// BeOlvas dereference it without a null test.
TD1C2S12::TD1C2S12() {
  SajatKoordRendsz = std::make_unique<T3DKoordinataRendszer>();
  OsztalyAllandok(*VElemLeiro(OsztalyHelye), 12, 12, true);
}

TD1C2S12::~TD1C2S12() { Megszunes(); }

// Both ends carry three displacements and three rotations, which makes the 2 × 6 = 12 rows of the
// stiffness matrix.
TCsomopontiSzabadsagFokok TD1C2S12::SzabadsagFokFajtai(int) const {
  return {sfElmozdulas, sfElfordulas};
}

// Index is the end, 1 or 2. Any other index gives 0, a value neither end can return.
std::uint8_t TD1C2S12::GetCsoport(int Index) const {
  // Group 0 (never set) acts as group 1.
  if (Index == 1) return Csop1 != 0 ? Csop1 : 1;
  if (Index == 2) return Csop2 != 0 ? Csop2 : 1;
  return 0;
}

// Unknowns 1..3 are the displacements and 4..6 the rotations of the first end, 7..12 the same for
// the second, all in the beam's own axes. Bending in y uses Izz and couples 2, 6, 8, 12; bending
// in z uses Iyy and couples 3, 5, 9, 11. There is no shear deformation. With E = Izz = 1 and L =
// 2, Z12 = 12/8 = 1.5, Z6 = 6/4 = 1.5, Z4 = 2 and Z2 = 1.
void TD1C2S12::MerevsegiMatrixToltt(TSzimmetrikusMatrix& K) const {
  const TSzam L = ValosbolSzam(HHH);
  const double AE_L = BovitettTag({A, E}, 1, L);
  const double Z12 = BovitettTag({12.0, E, Izz}, 3, L);
  const double Z6 = BovitettTag({6.0, E, Izz}, 2, L);
  const double Z4 = BovitettTag({4.0, E, Izz}, 1, L);
  const double Z2 = BovitettTag({2.0, E, Izz}, 1, L);
  const double Y12 = BovitettTag({12.0, E, Iyy}, 3, L);
  const double Y6 = BovitettTag({6.0, E, Iyy}, 2, L);
  const double Y4 = BovitettTag({4.0, E, Iyy}, 1, L);
  const double Y2 = BovitettTag({2.0, E, Iyy}, 1, L);
  const double GI_L = BovitettTag({G, Ito}, 1, L);
  // The upper triangle in its stated order; the symmetric matrix serves the lower one.
  K.SzamIrr(1, 1, AE_L);
  K.SzamIrr(1, 7, -AE_L);
  K.SzamIrr(2, 2, Z12);
  K.SzamIrr(2, 6, Z6);
  K.SzamIrr(2, 8, -Z12);
  K.SzamIrr(2, 12, Z6);
  K.SzamIrr(3, 3, Y12);
  // The Y6 terms have the opposite sign to their Z6 counterparts because a positive θy lowers z
  // along the beam, while a positive θz raises y.
  K.SzamIrr(3, 5, -Y6);
  K.SzamIrr(3, 9, -Y12);
  K.SzamIrr(3, 11, -Y6);
  K.SzamIrr(4, 4, GI_L);
  K.SzamIrr(4, 10, -GI_L);
  K.SzamIrr(5, 5, Y4);
  K.SzamIrr(5, 9, Y6);
  K.SzamIrr(5, 11, Y2);
  K.SzamIrr(6, 6, Z4);
  K.SzamIrr(6, 8, -Z6);
  K.SzamIrr(6, 12, Z2);
  K.SzamIrr(7, 7, AE_L);
  K.SzamIrr(8, 8, Z12);
  K.SzamIrr(8, 12, -Z6);
  K.SzamIrr(9, 9, Y12);
  K.SzamIrr(9, 11, Y6);
  K.SzamIrr(10, 10, GI_L);
  K.SzamIrr(11, 11, Y4);
  K.SzamIrr(12, 12, Z4);
}

void TD1C2S12::SajatMatrixokatToltt(const TSzamMatrix& SzmSzf) {
  if (!SzamitasbaVehetoE()) return;
  TVElemTeljes::SajatMatrixokatToltt(SzmSzf);
  // Cubic Hermite interpolation of the end deflections and slopes; the slope of the
  // deflection in z is −θy. Division by L² and L³ is repeated division by L.
  const TMatrix& u = *SajatSzabadsagFokMatrix;
  // q(n) counts from 1 in the same order as the stiffness rows.
  auto q = [&u](int n) { return u.SzamOlv(n, 1); };
  const double L = HHH;
  std::array<double, 12>& c = EgyuttHatokk;
  // Three polynomials in ascending powers of x, four coefficients each: c[0..3] along the axis,
  // c[4..7] in y, c[8..11] in z. The axial one is linear, so its upper two stay 0.
  c[0] = q(1);
  c[1] = (q(7) - q(1)) / L;
  c[2] = 0.0;
  c[3] = 0.0;
  c[4] = q(2);
  c[5] = q(6);
  // With L = 2, q(8) = 1 and the rest 0, c[6] = 0.75 and c[7] = −0.25; at x = 2 that gives 3 − 2 =
  // 1, the end deflection.
  c[6] = 3.0 * (q(8) - q(2)) / L / L - (2.0 * q(6) + q(12)) / L;
  c[7] = 2.0 * (q(2) - q(8)) / L / L / L + (q(6) + q(12)) / L / L;
  c[8] = q(3);
  c[9] = -q(5);
  c[10] = 3.0 * (q(9) - q(3)) / L / L - (-2.0 * q(5) - q(11)) / L;
  c[11] = 2.0 * (q(3) - q(9)) / L / L / L + (-q(5) - q(11)) / L / L;
}

// x runs along the beam's own axis from 0 at the first end to HHH, and the result is in the own
// axes. Twist is not part of it.
T3DVektor TD1C2S12::ElmozdulasHelyen(double x) const {
  const std::array<double, 12>& c = EgyuttHatokk;
  return {c[0] + c[1] * x, c[4] + c[5] * x + c[6] * x * x + c[7] * x * x * x,
          c[8] + c[9] * x + c[10] * x * x + c[11] * x * x * x};
}

// F and M are only ever raised, so one pair can be carried through several elements. They compare
// single components, not vector lengths: a force (3, −4, 0) counts as 4.
void TD1C2S12::TeherMaximumok(double& F, double& M) const {
  const TMatrix* t = SajatTeherMatrix.get();
  if (!t) return;
  for (int n = 1; n <= 3; ++n) F = std::max(F, std::fabs(t->SzamOlv(n, 1)));
  for (int n = 4; n <= 6; ++n) M = std::max(M, std::fabs(t->SzamOlv(n, 1)));
}

std::span<const TVElemParamSor> TD1C2S12::SorTabla() {
  using T = TD1C2S12;
  // Gives the stored number, so a group never set reads 0 here although GetCsoport answers 1. The
  // unchecked downcast requires that the table be used with this class's elements only.
  auto Csoport = [](const TVElemTeljes& e, int Index) {
    const T& g = static_cast<const T&>(e);
    return InformacioEgesz(Index == SorKezdoCsoport ? g.Csop1 : g.Csop2);
  };
  auto CsoportIras = [](TVElemTeljes& e, int Index, const TInformacio& Ertek) {
    return static_cast<T&>(e).CsoportBeallitasa(Index, Ertek.EgeszSzam);
  };
  auto YIrany = [](const TVElemTeljes& e, int) {
    return InformacioVektor(e.SajatKoordRendsz->GetjEgysegVektor());
  };
  auto YIranyIras = [](TVElemTeljes& e, int, const TInformacio& Ertek) {
    return static_cast<T&>(e).YIranyBeallitasa(Ertek.Vektor);
  };
  static const std::array<TVElemParamSor, 13> Sorok = [&] {
    auto s = VonalSorok([](const TVElemTeljes&, int) { return InformacioSzoveg(NyelvSzerint("Gerenda", "Beam")); });
    // Rows count from 1 and the array from 0, so each row replaces the general line row in slot
    // Index − 1.
    auto Sor = [&s](TVElemParamSor r) { s[static_cast<std::size_t>(r.Index - 1)] = r; };
    Sor(VonalSor(SorKezdoCsoport, itEgesz, true, Csoport, CsoportIras));
    Sor(VonalSor(SorVegCsoport, itEgesz, true, Csoport, CsoportIras));
    Sor(VonalSor(SorYIrany, itVektor, true, YIrany, YIranyIras));
    Sor(VonalSor(SorA, itValos, true, ValosOlvasas<T, &T::A>, AnyagIras<T, &T::A>));
    Sor(VonalSor(SorE, itValos, true, ValosOlvasas<T, &T::E>, AnyagIras<T, &T::E>));
    Sor(VonalSor(SorG, itValos, true, ValosOlvasas<T, &T::G>, AnyagIras<T, &T::G>));
    Sor(VonalSor(SorIpo, itValos, true, ValosOlvasas<T, &T::Ito>, AnyagIras<T, &T::Ito>));
    Sor(VonalSor(SorIyy, itValos, true, ValosOlvasas<T, &T::Iyy>, AnyagIras<T, &T::Iyy>));
    Sor(VonalSor(SorIzz, itValos, true, ValosOlvasas<T, &T::Izz>, AnyagIras<T, &T::Izz>));
    return s;
  }();
  return Sorok;
}

bool TD1C2S12::CsoportBeallitasa(int Index, std::int32_t Ertek) {
  // The group is kept in one byte, where 256 would wrap to 0, and 0 is reserved for "never set".
  if (Ertek < 1 || Ertek > 255) return false;
  const auto g = static_cast<std::uint8_t>(Ertek);
  (Index == SorKezdoCsoport ? Csop1 : Csop2) = g;
  // The subtraction picks the end, so SorVegCsoport must directly follow SorKezdoCsoport.
  if (TCsomoPont* Csp = CsomoPontok[static_cast<std::size_t>(Index - SorKezdoCsoport)]) {
    // Rotation items whose group has left the node follow the beam to its new group.
    const std::vector<TTeherEsKenyszer*> Tetelek = Csp->KapcsolodoTerhekEsKenyszerek;
    // The loop walks a copy, so a SetParam that alters the node's own list cannot invalidate it.
    for (TTeherEsKenyszer* t : Tetelek)
      if (t->Fajta() != tkReakcio && t->SzabadsagfokTipus() == sfElfordulas &&
          Csp->CsoportSorszama(t->Csoport()) == 0)
        t->SetParam(TTeherEsKenyszer::SorCsoport, InformacioEgesz(g));
  }
  Ujrarajzolas();
  return true;
}

// Every refusal comes before the first store, so the old direction survives it. For an axis along
// (1, 0, 0), v = (1, 1, 0) is reduced to j = (0, 1, 0).
bool TD1C2S12::YIranyBeallitasa(const T3DVektor& v) {
  if (!VegesVektorE(v) || NullaVektorE(v)) return false;
  const TCsomoPont* P1 = CsomoPontok[0];
  const TCsomoPont* P2 = CsomoPontok[1];
  if (P1 && P2) {
    const T3DVektor d = VektorKulonbseg(P2->GetEredetiHelyVek(), P1->GetEredetiHelyVek());
    if (ParhuzamosE(d, v)) return false;
    // The part of v perpendicular to the axis; rounding may leave nothing of a v that
    // is all but parallel, which is refused like a parallel one.
    const T3DVektor j = EgysegVektor(VektorKulonbseg(v, Vetulet(v, d)));
    if (NullaVektorE(j) || !VegesVektorE(j)) return false;
    // BazisBeallitasa takes j back from the stored system, so the new direction has to be in place
    // before the rebuild.
    YIranyTarolasa(j);
    SajatRendszerUjraepitese();
    Ujrarajzolas();
  } else {
    // Without both nodes there is no axis to be perpendicular to, so v is only brought to unit
    // length.
    const T3DVektor j = EgysegVektor(v);
    if (NullaVektorE(j) || !VegesVektorE(j)) return false;
    YIranyTarolasa(j);
  }
  IgenybevetelRendszerKovetese();
  return true;
}

void TD1C2S12::YIranyTarolasa(const T3DVektor& j) { SajatKoordRendsz->SetjEgysegVektor(j); }

// Keeps the stored j and completes a right-handed system with k = i × j; k has unit length only if
// i is a unit vector perpendicular to j.
void TD1C2S12::BazisBeallitasa(const T3DVektor& i, const T3DVektor& Origo) {
  const T3DVektor j = SajatKoordRendsz->GetjEgysegVektor();
  SajatKoordRendsz->Modosit(i, j, VektorSzorzat(i, j), Origo, {1.0, 1.0, 1.0});
}

void TD1C2S12::Orokol() {
  const auto* Ref = dynamic_cast<const TD1C2S12*>(Referencia);
  // Ref is dereferenced from the next line on, so Referencia must be a beam of this class.
  ELLENORIZ(Ref != nullptr);
  A = Ref->A;
  E = Ref->E;
  G = Ref->G;
  Ito = Ref->Ito;
  Iyy = Ref->Iyy;
  Izz = Ref->Izz;
  Csop1 = Ref->Csop1;
  Csop2 = Ref->Csop2;
  VonalOrokles(*Ref);
}

std::array<T3DVektor, 11> TD1C2S12::AlakValtozottPontok() const {
  const double f = DeformacioSzorzo;
  const double h = HHH / 10.0;
  std::array<T3DVektor, 11> P;
  const TCsomoPont* Csp = CsomoPontok[0];
  // The curve starts at the displayed image of the node itself, not at the polynomial's value for
  // x = 0.
  P[0] = Csp ? Csp->GetMegjHelyMutato()->Kep : SajatPontKepe(NullVektor);
  double x = 0.0;
  for (std::size_t s = 1; s <= 10; ++s) {
    x = x + h;
    const T3DVektor u = ElmozdulasHelyen(x);
    // Only the displacement is magnified, not the position: at x = 0.5 with f = 100, a deflection
    // of 0.002 is drawn as 0.2.
    P[s] = SajatPontKepe({x + f * u.A, f * u.B, f * u.C});
  }
  return P;
}

// Uses the same points as the drawing; the segments between them are straight, so the extent of
// the points covers the whole curve.
TKiterjedes TD1C2S12::EredmenyKiterjedes() const {
  const std::array<T3DVektor, 11> P = AlakValtozottPontok();
  TKiterjedes E;
  KiterjedesKezdes(P[0], E);
  for (std::size_t s = 1; s < P.size(); ++s) KiterjedesBovites(P[s], E);
  return E;
}

void TD1C2S12::AlakValtozottRajzol(TInterfeszFuggveny Muvelet) {
  if (!DrotvazSzakaszRajzolas) return;
  const std::array<T3DVektor, 11> P = AlakValtozottPontok();
  for (std::size_t s = 1; s < P.size(); ++s) DrotvazSzakaszRajzolas(this, P[s - 1], P[s], Muvelet);
}

bool TD1C2S12::AbraTipusEngedelyezett(TIgenybeveteliAbraTipus) const { return true; }

// BeOlvas reads the fields by position, so both must keep this order: base part, two group bytes,
// then seven reals starting with HHH.
void TD1C2S12::ElMent(TFolyam& Folyam) const {
  TVElemTeljes::ElMent(Folyam);
  Folyam.IrBajt(Csop1);
  Folyam.IrBajt(Csop2);
  for (double x : {HHH, A, E, G, Ito, Iyy, Izz}) Folyam.IrValos(x);
}

// Everything is read into locals and checked first, so a refused record leaves the beam unchanged.
// A group byte of 0 is accepted as "never set".
bool TD1C2S12::BeOlvas(TFolyam& Folyam) {
  auto R = SajatRendszerOlvasasa(Folyam);
  std::uint8_t c1 = 0, c2 = 0;
  std::array<double, 7> v{};
  bool Olvasva = Folyam.OlvasBajt(c1) && Folyam.OlvasBajt(c2);
  for (double& x : v) Olvasva = Olvasva && Folyam.OlvasValos(x);
  // A length or section value the program can never have written: a damaged record.
  const bool Jo = std::all_of(v.begin(), v.end(), [](double x) { return std::isfinite(x) && x >= 0.0; });
  if (!R || !Olvasva || !Jo) return false;
  SajatKoordRendsz->Orokol(*R);
  IgenybevetelRendszerKovetese();
  Csop1 = c1;
  Csop2 = c2;
  HHH = v[0];
  A = v[1];
  E = v[2];
  G = v[3];
  Ito = v[4];
  Iyy = v[5];
  Izz = v[6];
  // Runs after the members are set because GetParam reads them, and relies on the rows SorA to
  // SorIzz being consecutive.
  for (int Index = SorA; Index <= SorIzz; ++Index)
    ErtekFelvetele(GetParameterLista(Index), GetParam(Index).ValosSzam);
  return true;
}

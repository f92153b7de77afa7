// The symbol tables and their drawing and extent routines, the node, axis and diagram
// drawing, and the hooks through which the model and the elements reach them.
#include "display/Alakzatok.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "display/KepernyoInterfesz.h"
#include "display/RajzKezelo.h"
#include "elements/Igenybevetelek.h"
#include "elements/VElemek.h"
#include "model/Beallitasok.h"
#include "model/TerhekEsKenyszerek.h"
#include "model/VElemKezelo.h"

namespace {

constexpr float TeljesKor = 6.2831855f;
constexpr float NyitottIv = 5.434955f;

struct TSikPont {
  double x, y;
};
struct TSzakaszT {
  int Tol, Ig;
};

// The support tables: points, then segments (start → end).
constexpr TSikPont EltolasPontok[] = {{-5, 0}, {-34, 3}, {-34, -3}, {-16, 4}, {-16, -4}, {-34, 0}};
constexpr TSzakaszT EltolasVonalak[] = {{3, 0}, {4, 0}, {5, 0}, {2, 1}};
constexpr TSikPont ElfordulasPontok[] = {{-5, 0},  {-34, 4}, {-34, -4}, {-16, 5}, {-16, -5},
                                         {-34, 2}, {-34, -2}, {-9, 2},  {-9, -2}};
constexpr TSzakaszT ElfordulasVonalak[] = {{3, 0}, {4, 0}, {2, 1}, {7, 5}, {8, 6}};

T3DVektor Osszeg(const T3DVektor& a, const T3DVektor& b) { return {a.A + b.A, a.B + b.B, a.C + b.C}; }
T3DVektor Kulonbseg(const T3DVektor& a, const T3DVektor& b) { return {a.A - b.A, a.B - b.B, a.C - b.C}; }
T3DVektor Szor(const T3DVektor& a, double s) { return {a.A * s, a.B * s, a.C * s}; }

T3DVektor NezesIrany() { return NezetRendszer.GetjEgysegVektor(); }

// The image of a model direction d (the image of P + d less that of P).
T3DVektor KepIrany(const T3DVektor& P, const T3DVektor& d) {
  return Kulonbseg(KepPontja(Osszeg(P, d)), KepPontja(P));
}

// Where a symbol's strokes go: drawn with the line rasteriser, or gathered into an
// extent.
class TToll {
 public:
  TToll(TInterfeszFuggveny Muvelet, std::uint32_t Szin, TAlapOsszetevo* Gazda)
      : Muvelet(Muvelet), Szin(Szin), Gazda(Gazda) {}
  TToll() = default;  // gathers an extent

  void Vonal(const T3DVektor& P, const T3DVektor& Q) {
    if (Muvelet) {
      VonalRajzolas(P, Q, Muvelet, Szin, Gazda);
      return;
    }
    Pont(P);
    Pont(Q);
  }
  // Lepes: the image length of one symbol pixel. The number of chords follows the
  // radius in image units, so an arc is measured as it is drawn, in symbol pixels round
  // its centre, and that extent is scaled back about the centre.
  void Iv(const T3DVektor& Kozep, const T3DVektor& Tengely, const T3DVektor& Kezdo, float Szog, double Lepes) {
    if (Muvelet) {
      IvRajzolas(Kozep, Tengely, Kezdo, Szin, Gazda, Muvelet, Szog);
      return;
    }
    if (!(Lepes > 0.0)) {
      Pont(Kozep);
      return;
    }
    TKiterjedes E;
    IvKiterjedes(Kozep, Tengely, Osszeg(Kozep, Szor(Kulonbseg(Kezdo, Kozep), 1.0 / Lepes)), E, Szog);
    Egyesit({Kozep.A + (E.VizSzmin - Kozep.A) * Lepes, Kozep.A + (E.VizSzmax - Kozep.A) * Lepes,
             Kozep.C + (E.Fuggmin - Kozep.C) * Lepes, Kozep.C + (E.Fuggmax - Kozep.C) * Lepes});
  }
  void Pont(const T3DVektor& P) {
    if (!Van) KiterjedesKezdes(P, E);
    KiterjedesBovites(P, E);
    Van = true;
  }
  void Egyesit(const TKiterjedes& K) {
    if (Van)
      KiterjedesEgyesites(E, K);
    else
      E = K;
    Van = true;
  }
  TKiterjedes Eredmeny() const { return E; }

 private:
  TInterfeszFuggveny Muvelet = nullptr;
  std::uint32_t Szin = 0;
  TAlapOsszetevo* Gazda = nullptr;
  TKiterjedes E{};
  bool Van = false;
};

// The symbol plane of a component system: the image of the origin moved by the offset,
// and the images of one table unit along i and along the in-screen direction j; Lepes
// is the image length of one table unit, for strokes drawn along image directions.
struct TSzimbolumSik {
  T3DVektor O, U, V;
  double Lepes = 1.0;
  T3DVektor Pont(double x, double y) const { return Osszeg(O, Osszeg(Szor(U, x), Szor(V, y))); }
};

// Side-on: the plane of i that faces the viewer, j := unit(i × view direction).
TSzimbolumSik OldalSik(const TKoordinataRendszer& R, const T3DVektor& Eltolas) {
  const T3DVektor t = R.GetTengelyTorzitas();
  const T3DVektor Origo = Osszeg(R.GetOrigo(), Szor(Eltolas, Leptekek.AlakzatLeptek()));
  const T3DVektor i = R.GetiEgysegVektor();
  const T3DVektor j = EgysegVektor(VektorSzorzat(i, NezesIrany()));
  return {KepPontja(Origo), KepIrany(Origo, Szor(i, 1.0 / t.A)), KepIrany(Origo, Szor(j, 1.0 / t.B))};
}

// The image length of one symbol pixel along a view axis of distortion t: AlakzatLeptek
// model units, as for the side-on symbols. In a drawn view this is one pixel, but the
// total image measures the symbols with the distortion 1, where it is AlakzatLeptek.
// A product that misses 1 by a rounding error is taken as 1, so that the end-on
// strokes stay on whole pixel offsets.
double SzimbolumPixel(double t) {
  const double f = Leptekek.AlakzatLeptek() * t;
  return std::fabs(f - 1.0) <= 8.0 * std::numeric_limits<double>::epsilon() ? 1.0 : f;
}

// End-on: symbol pixels of the screen plane (y up) round the image of the moved origin.
TSzimbolumSik KepSik(const TKoordinataRendszer& R, const T3DVektor& Eltolas) {
  const T3DVektor Origo = Osszeg(R.GetOrigo(), Szor(Eltolas, Leptekek.AlakzatLeptek()));
  const T3DVektor t = NezetRendszer.GetTengelyTorzitas();
  const double a = SzimbolumPixel(t.A), c = SzimbolumPixel(t.C);
  return {KepPontja(Origo), {a, 0.0, 0.0}, {0.0, 0.0, -c}, (a + c) / 2.0};
}

constexpr T3DVektor KepMelyseg{0.0, 1.0, 0.0};

bool VegnezetbenE(double a) { return !(a > VegnezetAlso && a < VegnezetFelso); }

template <std::size_t NP, std::size_t NV>
void Tabla(TToll& T, const TSzimbolumSik& S, const TSikPont (&P)[NP], const TSzakaszT (&V)[NV]) {
  for (const TSzakaszT& v : V)
    T.Vonal(S.Pont(P[v.Tol].x, P[v.Tol].y), S.Pont(P[v.Ig].x, P[v.Ig].y));
}

double Tamasz(TToll& T, const TKoordinataRendszer& R, const T3DVektor& Eltolas, bool Elfordulas) {
  const double a = Szog(R.GetiEgysegVektor(), NezesIrany());
  if (!VegnezetbenE(a)) {
    const TSzimbolumSik S = OldalSik(R, Eltolas);
    if (Elfordulas)
      Tabla(T, S, ElfordulasPontok, ElfordulasVonalak);
    else
      Tabla(T, S, EltolasPontok, EltolasVonalak);
    return 34.0;
  }
  const TSzimbolumSik S = KepSik(R, Eltolas);
  if (!Elfordulas) {
    T.Iv(S.O, KepMelyseg, S.Pont(8, 0), TeljesKor, S.Lepes);
    T.Vonal(S.Pont(5, 5), S.Pont(-5, -5));
    T.Vonal(S.Pont(5, -5), S.Pont(-5, 5));
    return 0.0;
  }
  // A curved arrow round the point: an open arc through (−10, 11) and a short head at
  // its end, pointing along the arc.
  const T3DVektor Kezdo = S.Pont(-10, 11);
  T.Iv(S.O, KepMelyseg, Kezdo, NyitottIv, S.Lepes);
  const T3DVektor Veg = ForgatTengelyKorul(Kezdo, S.O, KepMelyseg, NyitottIv);
  const T3DVektor r = EgysegVektor(Kulonbseg(Veg, S.O));
  const T3DVektor e = EgysegVektor(VektorSzorzat(KepMelyseg, r));
  const T3DVektor Hat = Kulonbseg(Veg, Szor(e, 6.0 * S.Lepes));
  T.Vonal(Osszeg(Hat, Szor(r, 4.0 * S.Lepes)), Veg);
  T.Vonal(Kulonbseg(Hat, Szor(r, 4.0 * S.Lepes)), Veg);
  return 0.0;
}

// A shaft from A to B (symbol plane), broken when the arrow was raised to its least
// length: from A to 0.24 of the way and from B back to 0.5 of the way.
void Nyel(TToll& T, const TSzimbolumSik& S, TSikPont A, TSikPont B, bool Tort) {
  auto Kozte = [&](double f) { return S.Pont(A.x + (B.x - A.x) * f, A.y + (B.y - A.y) * f); };
  if (!Tort) {
    T.Vonal(S.Pont(A.x, A.y), S.Pont(B.x, B.y));
    return;
  }
  T.Vonal(S.Pont(A.x, A.y), Kozte(0.24));
  T.Vonal(S.Pont(B.x, B.y), Kozte(0.5));
}

double Nyil(TToll& T, const TKoordinataRendszer& R, const T3DVektor& Eltolas, double Ertek, double Leptek,
            bool Ellentett, bool Nyomatek) {
  const double a = Szog(R.GetiEgysegVektor(), NezesIrany());
  if (CsakNezetbenLevoVektorok && (a <= NezetsikAlso || a >= NezetsikFelso)) return 0.0;
  const double PixelCm = KepernyoPPI / 2.54;
  const double Pixel = std::fabs(Ertek * Leptek);
  double e = Pixel / PixelCm;
  const bool Emelt = !(e >= LegrovidebbNyil);
  if (Emelt) e = LegrovidebbNyil;
  if (std::sin(a) * e <= VegnezetiHossz && VegnezetbenE(a)) {
    const TSzimbolumSik S = KepSik(R, Eltolas);
    T.Iv(S.O, KepMelyseg, S.Pont(8, 0), TeljesKor, S.Lepes);
    T.Iv(S.O, KepMelyseg, S.Pont(5, 0), TeljesKor, S.Lepes);
    return 0.0;
  }
  const TSzimbolumSik S = OldalSik(R, Eltolas);
  const double s = e <= LegrovidebbNyil ? LegrovidebbNyil * PixelCm : Pixel;
  // The arrow covers 5 … 5 + s along i; a negative value points its head back at 5.
  const bool Vissza = Ellentett || Ertek < 0.0;
  const double Hegy = Vissza ? 5.0 : 5.0 + s, Irany = Vissza ? -1.0 : 1.0;
  const double Szel = Nyomatek ? 5.0 : 4.0;
  if (!Nyomatek) {
    Nyel(T, S, {5.0, 0.0}, {5.0 + s, 0.0}, Emelt);
  } else {
    // Two shafts that end where the wider head begins.
    const double Kezd = Vissza ? 9.0 : 5.0, Veg = Vissza ? 5.0 + s : 1.0 + s;
    Nyel(T, S, {Kezd, 2.0}, {Veg, 2.0}, Emelt);
    Nyel(T, S, {Kezd, -2.0}, {Veg, -2.0}, Emelt);
  }
  T.Vonal(S.Pont(Hegy - 11.0 * Irany, Szel), S.Pont(Hegy, 0.0));
  T.Vonal(S.Pont(Hegy - 11.0 * Irany, -Szel), S.Pont(Hegy, 0.0));
  return s + 5.0;
}

// ---- Nodes ----

constexpr int Gyuru[16][2] = {{3, 0},  {3, 1},   {2, 2},   {1, 3},   {0, 3},  {-1, 3}, {-2, 2}, {-3, 1},
                              {-3, 0}, {-3, -1}, {-2, -2}, {-1, -3}, {0, -3}, {1, -3}, {2, -2}, {3, -1}};

void CsomopontPixel(const T3DVektor& Kep, int dx, int dy, TInterfeszFuggveny Muv, TAlapOsszetevo* Csp,
                    std::uint32_t Szin) {
  const double A = std::trunc(Kep.A) + dx, C = std::trunc(Kep.C) + dy;
  if (!(A >= RajzAblak.Bal && A <= RajzAblak.Jobb && C >= RajzAblak.Felso && C <= RajzAblak.Also)) return;
  Muv(Csp, nullptr, static_cast<std::int32_t>(A), static_cast<float>(Kep.B + CsomoPontMelysegEltolas),
      static_cast<std::int32_t>(C), NullVektor, Szin);
}

void GyuruPixelei(const T3DVektor& Kep, TInterfeszFuggveny Muv, TAlapOsszetevo* Csp, std::uint32_t Szin) {
  for (const auto& p : Gyuru) CsomopontPixel(Kep, p[0], p[1], Muv, Csp, Szin);
}

// ---- The hooks ----

std::uint32_t TetelSzine(TTeherEsKenyszerFajta f) {
  return f == tkKenyszer ? KenyszerSzin : f == tkTeher ? TeherSzin : ReakcioSzin;
}

double TetelSzimbolum(TToll& T, const TTeherEsKenyszer& t) {
  const TKoordinataRendszer* R = t.SajatKoordRendsz.get();
  if (!R) return 0.0;
  const bool Elfordulas = t.SzabadsagfokTipus() == sfElfordulas;
  if (t.Fajta() == tkKenyszer) return Tamasz(T, *R, t.TamP, Elfordulas);
  const double Ertek = SkalazasiMod == smAllando ? 0.0 : std::fabs(t.Ertekem());
  const double Leptek = Elfordulas ? Leptekek.NyomatekLeptek() : Leptekek.EroLeptek();
  return Nyil(T, *R, t.TamP, Ertek, Leptek, t.Ertekem() < 0.0, Elfordulas);
}

void TetelRajzolas(TTeherEsKenyszer& t, TInterfeszFuggveny Muv) {
  if (!Muv) return;
  TToll T(Muv, TetelSzine(t.Fajta()), &t);
  t.TamH = TetelSzimbolum(T, t);
}

TKiterjedes TetelKiterjedes(const TTeherEsKenyszer& t) {
  TToll T;
  const TCsomoPont* Csp = t.CsomoPontomm();
  if (Csp) T.Pont(Csp->GetMegjHelyMutato()->Kep);
  TetelSzimbolum(T, t);
  return T.Eredmeny();
}

void CsomopontRajzolas(TCsomoPont& Csp, TInterfeszFuggveny Muv) {
  if (!Muv) return;
  CsomopontJele(Csp.GetMegjHelyMutato()->Kep, Csp.JelTipusa(), Muv, &Csp);
  if (Csp.KoordinataRendszerSorSzam() != 0)
    if (const TKoordinataRendszer* R = Csp.KoordinataRendszere()) CsomopontRendszerTengelyek(*R, Muv, &Csp, TengelySzin);
}

}  // namespace

// ---- Supports, forces, moments ----

void EltolasTamasz(const TKoordinataRendszer& R, const T3DVektor& Eltolas, TInterfeszFuggveny Muv, double& Hossz,
                   std::uint32_t Szin, TAlapOsszetevo* Gazda) {
  TToll T(Muv, Szin, Gazda);
  Hossz = Muv ? Tamasz(T, R, Eltolas, false) : 0.0;
}

void ElfordulasTamasz(const TKoordinataRendszer& R, const T3DVektor& Eltolas, TInterfeszFuggveny Muv,
                      double& Hossz, std::uint32_t Szin, TAlapOsszetevo* Gazda) {
  TToll T(Muv, Szin, Gazda);
  Hossz = Muv ? Tamasz(T, R, Eltolas, true) : 0.0;
}

TKiterjedes EltolasTamaszKiterjedes(const TKoordinataRendszer& R, const T3DVektor& Eltolas) {
  TToll T;
  Tamasz(T, R, Eltolas, false);
  return T.Eredmeny();
}

TKiterjedes ElfordulasTamaszKiterjedes(const TKoordinataRendszer& R, const T3DVektor& Eltolas) {
  TToll T;
  Tamasz(T, R, Eltolas, true);
  return T.Eredmeny();
}

void EroNyil(const TKoordinataRendszer& R, const T3DVektor& Eltolas, TInterfeszFuggveny Muv, double& Hossz,
             std::uint32_t Szin, TAlapOsszetevo* Gazda, double Ertek, double Leptek, bool Ellentett) {
  TToll T(Muv, Szin, Gazda);
  Hossz = Muv ? Nyil(T, R, Eltolas, Ertek, Leptek, Ellentett, false) : 0.0;
}

void NyomatekNyil(const TKoordinataRendszer& R, const T3DVektor& Eltolas, TInterfeszFuggveny Muv, double& Hossz,
                  std::uint32_t Szin, TAlapOsszetevo* Gazda, double Ertek, double Leptek, bool Ellentett) {
  TToll T(Muv, Szin, Gazda);
  Hossz = Muv ? Nyil(T, R, Eltolas, Ertek, Leptek, Ellentett, true) : 0.0;
}

TKiterjedes EroNyilKiterjedes(const TKoordinataRendszer& R, const T3DVektor& Eltolas, double Ertek, double Leptek) {
  TToll T;
  T.Pont(KepPontja(R.GetOrigo()));
  Nyil(T, R, Eltolas, Ertek, Leptek, false, false);
  return T.Eredmeny();
}

TKiterjedes NyomatekNyilKiterjedes(const TKoordinataRendszer& R, const T3DVektor& Eltolas, double Ertek,
                                   double Leptek) {
  TToll T;
  T.Pont(KepPontja(R.GetOrigo()));
  Nyil(T, R, Eltolas, Ertek, Leptek, false, true);
  return T.Eredmeny();
}

// ---- Nodes ----

void CsomopontGyuru(const T3DVektor& Kep, TInterfeszFuggveny Muv, TAlapOsszetevo* Csp, std::uint32_t Szin) {
  if (Muv) GyuruPixelei(Kep, Muv, Csp, Szin);
}

void CsomopontTele(const T3DVektor& Kep, TInterfeszFuggveny Muv, TAlapOsszetevo* Csp, std::uint32_t Szin) {
  if (!Muv) return;
  GyuruPixelei(Kep, Muv, Csp, Szin);
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx <= 2; ++dx) CsomopontPixel(Kep, dx, dy, Muv, Csp, Szin);
}

void CsomopontFelig(const T3DVektor& Kep, TInterfeszFuggveny Muv, TAlapOsszetevo* Csp, std::uint32_t Szin) {
  if (!Muv) return;
  GyuruPixelei(Kep, Muv, Csp, Szin);
  for (int dy = 0; dy <= 1; ++dy)
    for (int dx = -2; dx <= 2; ++dx) CsomopontPixel(Kep, dx, dy, Muv, Csp, Szin);
  for (int dx = -1; dx <= 1; ++dx) CsomopontPixel(Kep, dx, 2, Muv, Csp, Szin);
}

void CsomopontJele(const T3DVektor& Kep, TCsomoPontJel Jel, TInterfeszFuggveny Muv, TAlapOsszetevo* Csp) {
  switch (Jel) {
    case cjSima: CsomopontGyuru(Kep, Muv, Csp, CsomopontSzin); break;
    case cjEgyCsoportos: CsomopontTele(Kep, Muv, Csp, CsomopontSzin); break;
    case cjVegyes: CsomopontFelig(Kep, Muv, Csp, CsomopontSzin); break;
  }
}

TKiterjedes CsomopontKiterjedes(const T3DVektor& Kep) {
  const double d = 3.0 * Leptekek.AlakzatLeptek();
  return {Kep.A - d, Kep.A + d, Kep.C - d, Kep.C + d};
}

// ---- Axes ----

void CsomopontRendszerTengelyek(const TKoordinataRendszer& R, TInterfeszFuggveny Muv, TAlapOsszetevo* Csp,
                                std::uint32_t Szin) {
  if (!Muv) return;
  const double AL = Leptekek.AlakzatLeptek();
  const T3DVektor O = R.GetOrigo();
  for (const T3DVektor& e : {R.GetiEgysegVektor(), R.GetjEgysegVektor(), R.GetkEgysegVektor()})
    VonalRajzolas(KepPontja(Osszeg(O, Szor(e, -10.0 * AL))), KepPontja(Osszeg(O, Szor(e, 25.0 * AL))), Muv, Szin,
                  Csp);
}

namespace {
void ElemTengelyPontok(const TKoordinataRendszer& R, T3DVektor (&P)[4]) {
  const double AL = Leptekek.AlakzatLeptek();
  const T3DVektor O = R.GetOrigo();
  P[0] = KepPontja(O);
  P[1] = KepPontja(Osszeg(O, Szor(R.GetiEgysegVektor(), 40.0 * AL)));
  P[2] = KepPontja(Osszeg(O, Szor(R.GetjEgysegVektor(), 40.0 * AL)));
  P[3] = KepPontja(Osszeg(O, Szor(R.GetkEgysegVektor(), 40.0 * AL)));
  for (T3DVektor& p : P) p.B += 1.0;
}
}  // namespace

void ElemTengelyek(const TKoordinataRendszer& R, TInterfeszFuggveny Muv, TAlapOsszetevo* Elem, std::uint32_t Szin) {
  if (!Muv) return;
  T3DVektor P[4];
  ElemTengelyPontok(R, P);
  for (int n = 1; n <= 3; ++n) VonalRajzolas(P[0], P[n], Muv, Szin, Elem);
}

TKiterjedes ElemTengelyekKiterjedes(const TKoordinataRendszer& R) {
  T3DVektor P[4];
  ElemTengelyPontok(R, P);
  TKiterjedes E;
  KiterjedesKezdes(P[0], E);
  for (int n = 1; n <= 3; ++n) KiterjedesBovites(P[n], E);
  return E;
}

void TengelyHarmasRajz(const TKoordinataRendszer& R, TInterfeszFuggveny Muv, TAlapOsszetevo* Gazda,
                       std::uint32_t Szin) {
  if (!Muv) return;
  // The letters as strokes of screen pixels, y up.
  static constexpr TSikPont BetuX[][2] = {{{-4, -4}, {4, 4}}, {{4, -4}, {-4, 4}}};
  static constexpr TSikPont BetuY[][2] = {{{0, 0}, {4, 4}}, {{0, 0}, {-4, 4}}, {{0, 0}, {0, -4}}};
  static constexpr TSikPont BetuZ[][2] = {{{3, 4}, {-3, 4}}, {{-3, -4}, {3, 4}}, {{3, -4}, {-3, -4}}};
  const T3DVektor Kezd = KepPontja(R.GetOrigo());
  const T3DVektor j = NezesIrany();
  const T3DVektor Tengelyek[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (int n = 0; n < 3; ++n) {
    VonalRajzolas(Kezd, KepPontja(R.PontomAlapRendszeremben(Szor(Tengelyek[n], 24.0))), Muv, Szin, Gazda);
    const T3DVektor e = R.PontomAlapRendszerembenV1t0(Tengelyek[n]);
    if (!(std::fabs(SkalarSzorzat(EgysegVektor(e), j)) < 0.75)) continue;
    const T3DVektor C = KepPontja(R.PontomAlapRendszeremben(Szor(Tengelyek[n], 38.0)));
    auto Betu = [&](const auto& Vonasok) {
      for (const auto& v : Vonasok)
        VonalRajzolas({C.A + v[0].x, C.B, C.C - v[0].y}, {C.A + v[1].x, C.B, C.C - v[1].y}, Muv, Szin, Gazda);
    };
    if (n == 0) Betu(BetuX);
    if (n == 1) Betu(BetuY);
    if (n == 2) Betu(BetuZ);
  }
}

// ---- Internal-force diagram ----

void IgenybevetelAbraRajzolas(TIgenybevetel& Abra, TInterfeszFuggveny Muv) {
  const TKoordinataRendszer* R = Abra.SajatKoordRendsz.get();
  if (!Muv || !R) return;
  const double L = Abra.VElemem ? Abra.VElemem->Hossz() : Abra.VegsoVektor.A;
  if (!(L > 0.0) || !std::isfinite(L)) return;
  auto Kep = [R](const T3DVektor& p) { return KepPontja(R->PontomAlapRendszeremben(p)); };
  const T3DVektor K = Abra.KezdoVektor, V = Abra.VegsoVektor;
  auto Csucs = [&](double x) { return Osszeg(K, Szor(Kulonbseg(V, K), x / L)); };
  TVagottSzakasz vb, vt;
  const bool Alap = VonalVagas(Kep({0, 0, 0}), Kep({L, 0, 0}), vb);
  const bool Teto = VonalVagas(Kep(K), Kep(V), vt);
  if (!Alap && !Teto) return;
  double xmin = L, xmax = 0.0;
  auto Bovit = [&](const TVagottSzakasz& v) {
    xmin = std::min({xmin, v.KezdSzorzo * L, v.VegSzorzo * L});
    xmax = std::max({xmax, v.KezdSzorzo * L, v.VegSzorzo * L});
  };
  if (Alap) Bovit(vb);
  if (Teto) Bovit(vt);

  // Hatch lines about 10 pixels apart across the band, twice as many when it is seen
  // nearly edge-on.
  const T3DVektor B0 = Kep({xmin, 0, 0}), B1 = Kep({xmax, 0, 0});
  const double ba = B1.A - B0.A, bc = B1.C - B0.C, Hossz = std::hypot(ba, bc);
  const T3DVektor Harant = KepIrany(R->GetOrigo(), VektorSzorzat(R->GetiEgysegVektor(), Abra.RajzSikjaraMeroleges));
  const double ha = Harant.A, hc = Harant.C, hh = std::hypot(ha, hc);
  const double SinTheta = Hossz > 0.0 && hh > 0.0 ? std::fabs(ba * hc - bc * ha) / (Hossz * hh) : 0.0;
  const double Alfa = Szog(Abra.RajzSikjaraMeroleges, NezesIrany());
  const double Alapszam = std::trunc(SinTheta * Hossz / 10.0) + 1.0;
  const double n = std::min((Alfa <= 1.222 || Alfa >= 1.92) ? Alapszam : 2.0 * Alapszam, 100000.0);
  const int Darab = static_cast<int>(n);
  for (int k = 0; k <= Darab; ++k) {
    const double x = xmin + k * (xmax - xmin) / Darab;
    const T3DVektor B = Kep({x, 0, 0}), T = Kep(Csucs(x));
    const double d = std::hypot(T.A - B.A, T.C - B.C);
    if (d > 2.0) VonalRajzolas(Osszeg(B, Szor(Kulonbseg(T, B), 2.0 / d)), T, Muv, IgenybevetelSzin, &Abra);
  }
  VonalRajzolas(Kep(Csucs(xmin)), Kep(Csucs(xmax)), Muv, IgenybevetelSzin, &Abra);
}

// ---- Installation ----

bool CsomopontJelekKotve() { return CsomoPontRajzolas == CsomopontRajzolas; }

void AlakzatokKotese() {
  TeherEsKenyszerRajzolas = TetelRajzolas;
  TeherEsKenyszerKiterjedese = TetelKiterjedes;
  CsomoPontRajzolas = CsomopontRajzolas;
  TengelyKeresztRajzolas = [](const TKoordinataRendszer& R, TInterfeszFuggveny Muv) {
    ElemTengelyek(R, Muv, nullptr, ElemTengelySzin);
  };
  IgenybevetelRajzolas = IgenybevetelAbraRajzolas;
}

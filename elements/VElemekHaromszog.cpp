// The triangle base TD2C3 (plane geometry, node-position rules, membrane stiffness and
// stress, parameters, drawing, file record) and the constant-strain triangle TD2C3S6.
#include "elements/VElemekHaromszog.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "elements/VElemekBelso.h"
#include "model/Ellenorzes.h"
#include "model/ModellAllapot.h"

using VElemBelso::KiterjedesBovites;
using VElemBelso::KiterjedesKezdes;
using VElemBelso::TKetNyelvu;

namespace {

// One table for both triangle classes; the constant-strain triangle shows rows 1..8.
constexpr std::array<TKetNyelvu, 9> HaromszogCimkek{{
    {"Összetevő", "Entity"},
    {"Sorszám", "Number"},
    {"Pont 1", "Point 1"},
    {"Pont 2", "Point 2"},
    {"Pont 3", "Point 3"},
    {"Vastagság", "Width"},
    {"E", "E"},
    {"Poisson szám", "Poissons ratio"},
    {"Z-elemek", "Z-entries"},
}};

// x rounded to the extended numbers (as every real enters them).
TSzam Sz(double x) { return ValosbolSzam(x); }

// ---- Twice the working precision, for the plane geometry ----

// h + l with |l| at most half a unit in the last place of h.
struct TKettos {
  double h = 0.0, l = 0.0;
};

// a + b exactly.
TKettos OsszegPontosan(double a, double b) {
  const double s = a + b;
  const double bv = s - a, av = s - bv;
  return {s, (a - av) + (b - bv)};
}

TKettos Normal(double h, double l) {
  const double s = h + l;
  return {s, l - (s - h)};
}

TKettos Kulonbseg(const TKettos& a, const TKettos& b) {
  const TKettos s = OsszegPontosan(a.h, -b.h);
  return Normal(s.h, s.l + (a.l - b.l));
}

TKettos Szorzat(const TKettos& a, const TKettos& b) {
  const double p = a.h * b.h;
  const double e = std::fma(a.h, b.h, -p) + (a.h * b.l + a.l * b.h);
  return Normal(p, e);
}

// The accurate half of the plane geometry: the cross product c = (P2 − P1) × (P3 − P1)
// from the sides taken exactly, so that nothing cancels however thin the triangle;
// HaromX = |c| / |P2 − P1|, and i along c × (P2 − P1): in the plane, perpendicular to
// the first side, towards P3.
struct TPontosSik {
  double HaromX = 0.0;
  T3DVektor i;
};

TPontosSik PontosSik(const T3DVektor& P1, const T3DVektor& P2, const T3DVektor& P3) {
  const TKettos u[3] = {OsszegPontosan(P2.A, -P1.A), OsszegPontosan(P2.B, -P1.B), OsszegPontosan(P2.C, -P1.C)};
  const TKettos w[3] = {OsszegPontosan(P3.A, -P1.A), OsszegPontosan(P3.B, -P1.B), OsszegPontosan(P3.C, -P1.C)};
  auto Komponens = [&](int a, int b) { return Kulonbseg(Szorzat(u[a], w[b]), Szorzat(u[b], w[a])).h; };
  const T3DVektor c{Komponens(1, 2), Komponens(2, 0), Komponens(0, 1)};
  const T3DVektor oldal{u[0].h, u[1].h, u[2].h};
  TPontosSik R;
  R.HaromX = std::hypot(c.A, c.B, c.C) / std::hypot(oldal.A, oldal.B, oldal.C);
  R.i = EgysegVektor(VektorSzorzat(c, oldal));
  return R;
}

// a and b agree within a few rounding units of b.
bool Egyezik(double a, double b) { return std::fabs(a - b) <= 4 * std::numeric_limits<double>::epsilon() * std::fabs(b); }
bool Egyezik(const T3DVektor& a, const T3DVektor& b) {
  const double t = 4 * std::numeric_limits<double>::epsilon();
  return std::fabs(a.A - b.A) <= t && std::fabs(a.B - b.B) <= t && std::fabs(a.C - b.C) <= t;
}

}  // namespace

// ---- TD2C3 ----

TD2C3::TD2C3() { SajatKoordRendsz = std::make_unique<T3DKoordinataRendszer>(); }

double TD2C3::GetTerulet() const { return HaromX * 0.5 * KettoY; }

int TD2C3::MembranSzfSorszam(int n) const { return (n >= 1 && n <= 6) ? n : 0; }

TCsomopontiSzabadsagFokok TD2C3::SzabadsagFokFajtai(int) const { return {sfElmozdulas}; }

T3DVektor TD2C3::GetCsomoPont(int Index) const {
  switch (Index) {
    case 1:
      return SajatKoordRendsz->PontomAlapRendszeremben(NullVektor);
    case 2:
      return SajatKoordRendsz->PontomAlapRendszeremben({0.0, KettoY, 0.0});
    case 3:
      return SajatKoordRendsz->PontomAlapRendszeremben({HaromX, HaromY, 0.0});
    default:
      return NullVektor;
  }
}

bool TD2C3::SikKoordinatakElfogadhatok(double KettoY, double HaromX, double HaromY) {
  if (!std::isfinite(KettoY) || !std::isfinite(HaromX) || !std::isfinite(HaromY)) return false;
  return KettoY > 0.0 && HaromX > 1e-12 * std::hypot(HaromX, HaromY);
}

TD2C3::TSikAdatok TD2C3::SikAdatok(const T3DVektor& P1, const T3DVektor& P2, const T3DVektor& P3) {
  TSikAdatok R;
  R.j = EgysegVektor(VektorKulonbseg(P2, P1));
  const T3DVektor w = VektorKulonbseg(P3, P1);
  // The plain projection of the second side off the first: it loses digits as the
  // angle at P1 closes, so the accurate axis replaces it where the two differ.
  R.i = EgysegVektor(VektorKulonbseg(w, SzamSzorVektor(R.j, SkalarSzorzat(w, R.j))));
  const TPontosSik Pontos = PontosSik(P1, P2, P3);
  if (!Egyezik(R.i, Pontos.i)) R.i = Pontos.i;
  R.k = VektorSzorzat(R.i, R.j);
  T3DKoordinataRendszer S;
  S.Modosit(R.i, R.j, R.k, P1, {1.0, 1.0, 1.0});
  R.KettoY = S.AlaprendszeremPontjaBennemm(P2).B;
  const T3DVektor Q3 = S.AlaprendszeremPontjaBennemm(P3);
  R.HaromX = Egyezik(Q3.A, Pontos.HaromX) ? Q3.A : Pontos.HaromX;
  R.HaromY = Q3.B;
  return R;
}

bool TD2C3::ElfajultHaromszog(const T3DVektor& P1, const T3DVektor& P2, const T3DVektor& P3) {
  const TSikAdatok S = SikAdatok(P1, P2, P3);
  return !SikKoordinatakElfogadhatok(S.KettoY, S.HaromX, S.HaromY);
}

bool TD2C3::MerevsegKepzheto() const {
  const double A = GetTerulet();
  return std::isfinite(A) && A > 0.0 && std::isfinite(E) && std::isfinite(t) &&
         std::isfinite(mu) && mu > -1.0 && mu < 1.0 && std::isfinite(HaromY);
}

void TD2C3::SikGeometriaUjraepitese() {
  if (!SzamitasbaVehetoE()) return;
  const T3DVektor& P1 = CsomoPontok[0]->HelyVek;
  const T3DVektor& P2 = CsomoPontok[1]->HelyVek;
  const T3DVektor& P3 = CsomoPontok[2]->HelyVek;
  const TSikAdatok S = SikAdatok(P1, P2, P3);
  SajatKoordRendsz->Modosit(S.i, S.j, S.k, P1, {1.0, 1.0, 1.0});
  KettoY = S.KettoY;
  HaromX = S.HaromX;
  HaromY = S.HaromY;
  SikGeometriaValtozott();
}

void TD2C3::GeometriaFrissitt() {
  if (!Geometria || !SzamitasbaVehetoE()) return;
  for (int k = 0; k < 3; ++k)
    Geometria->SetCsucsPont(k, CsomoPontok[static_cast<std::size_t>(k)]->GetMegjHelyMutato());
  Geometria->SetSzinnn(HaromszogKijelzo ? HaromszogKijelzo->FeluletSzine() : AlapFeluletSzin);
  Geometria->EllekToltt();
}

TCsomoPont* TD2C3::HozzarendelesCelja(const T3DVektor& P) {
  // The search range of the attachment: while copies are placed only the nodes made
  // for them, while they are committed only the model's nodes.
  const int Darab = CsomoPontLista.Darab();
  const int Hatar = std::clamp(MasolasElottiCsomopontok, 0, Darab);
  int Tol = 0, Ig = Darab;
  if (MasolasFazis == 1)
    Tol = Hatar;
  else if (MasolasFazis == 2)
    Ig = Hatar;
  return CsomoPontLista.KozeliCsomoPont(P, Tol, Ig);
}

bool TD2C3::CsomoPontHelyeElfogadhato(int k, const T3DVektor& P) const {
  if (k < 1 || k > 3 || !VegesVektorE(P)) return false;
  std::array<T3DVektor, 3> Q;
  for (int m = 1; m <= 3; ++m) {
    const TCsomoPont* Csp = CsomoPontok[static_cast<std::size_t>(m - 1)];
    if (m == k)
      Q[static_cast<std::size_t>(m - 1)] = P;
    else if (Csp)
      Q[static_cast<std::size_t>(m - 1)] = Csp->HelyVek;
    else
      return true;
  }
  // Two corners closer than the coincidence tolerance are one place to the model: an
  // edit would have merged them (and refused), so a move may not bring them there.
  for (int m = 1; m <= 3; ++m)
    if (m != k && !(Hossz(VektorKulonbseg(Q[static_cast<std::size_t>(m - 1)], P)) > CsomoPontTures))
      return false;
  return !ElfajultHaromszog(Q[0], Q[1], Q[2]);
}

bool TD2C3::CsomoPontBeallitasa(int k, const T3DVektor& p) {
  // The edges go first: they are rebuilt by the next GeometriaFrissitt, also after a
  // refusal.
  if (Geometria) Geometria->EllekBonttt();
  const std::size_t h = static_cast<std::size_t>(k - 1);
  TCsomoPont* const Sajat = CsomoPontok[h];
  const bool MindHarom = SzamitasbaVehetoE();

  if (MindHarom && Sajat && MozgatottCsomoPont == Sajat) {
    // The node itself moved (its HelyVek holds the new place): the geometry follows.
    // The node asked CsomoPontHelyeElfogadhato first, so the answer is true; were the
    // triangle still left without area, it would report it and take no stiffness.
    SikGeometriaUjraepitese();
    GeometriaFrissitt();
    return !ElfajultHaromszog(CsomoPontok[0]->HelyVek, CsomoPontok[1]->HelyVek,
                              CsomoPontok[2]->HelyVek);
  }

  if (!VegesVektorE(p)) return false;
  // The first node of the triangle at exactly this place must be node k itself (no
  // place matches while a copy is committed).
  if (MasolasFazis != 2)
    for (std::size_t m = 0; m < 3; ++m)
      if (CsomoPontok[m] && EgyenloE(CsomoPontok[m]->GetEredetiHelyVek(), p)) {
        if (m != h) return false;
        break;
      }
  // Two positions on one node, or three places on one line, make no triangle. The
  // places are the displayed ones: while a copy is committed they are where the other
  // nodes are going.
  TCsomoPont* const Cel = HozzarendelesCelja(p);
  std::array<T3DVektor, 3> Q;
  bool Teljes = true;
  for (std::size_t m = 0; m < 3; ++m) {
    if (m == h) {
      Q[m] = Cel ? Cel->GetMegjHelyVek() : p;
      continue;
    }
    if (!CsomoPontok[m]) {
      Teljes = false;
      continue;
    }
    if (Cel == CsomoPontok[m]) return false;
    Q[m] = CsomoPontok[m]->GetMegjHelyVek();
  }
  if (Teljes && ElfajultHaromszog(Q[0], Q[1], Q[2])) return false;

  // The old node may be freed by the attachment: the display triangle lets go of its
  // pair first.
  if (Geometria) Geometria->SetCsucsPont(k - 1, nullptr);
  if (MindHarom) {
    CsomoPontHozzarendel(this, k, p);
    SikGeometriaUjraepitese();
    CsomoPontok[h]->Megjelenit(MuvSzinMelyseg);
    // Every pair that moved has its image already: the node's from the attachment, the
    // grid points' from their placing.
    GeometriaFrissitt();
    Ujrarajzolas();
    return true;
  }

  // Creation: the element gets its nodes one by one.
  if (Sajat) Sajat->Megjelenit(MuvVaszonMelyseg);
  CsomoPontHozzarendel(this, k, p);
  Kijelol(CsomoPontok[h]);
  if (SzamitasbaVehetoE()) {
    for (TCsomoPont* Csp : CsomoPontok) Csp->Megjelenit(MuvVaszonMelyseg);
    SikGeometriaUjraepitese();
    Kijelol(this);
    GeometriaFrissitt();
  }
  Ujrarajzolas();
  return true;
}

void TD2C3::MembranMerevsegToltt(TSzimmetrikusMatrix& K) const {
  if (!MerevsegKepzheto()) return;
  const double X3 = HaromX, Y2 = KettoY, Y3 = HaromY;
  const double A = GetTerulet();
  // a = E·t/4/A/(1 − mu·mu) and c = E·t/8/A/(1 + mu), left to right in extended
  // precision.
  TSzam MuNegyzet = Sz(mu);
  SzamSzoroz(MuNegyzet, Sz(mu));
  TSzam Nevezo = SzamEgy;
  SzamKivon(Nevezo, MuNegyzet);
  TSzam Sa = Sz(E);
  SzamSzoroz(Sa, Sz(t));
  SzamOszt(Sa, SzamJegyek[4]);
  SzamOszt(Sa, Sz(A));
  SzamOszt(Sa, Nevezo);
  TSzam EgyPluszMu = SzamEgy;
  SzamHozzaad(EgyPluszMu, Sz(mu));
  TSzam Sc = Sz(E);
  SzamSzoroz(Sc, Sz(t));
  SzamOszt(Sc, SzamJegyek[8]);
  SzamOszt(Sc, Sz(A));
  SzamOszt(Sc, EgyPluszMu);
  const double a = SzamValosba(Sa);
  const double c = SzamValosba(Sc);
  const double d = Y3 - Y2;

  auto Ir = [&](int r, int s, double v) {
    K.SzamIrr(MembranSzfSorszam(r), MembranSzfSorszam(s), v);
  };
  // t·A·Bᵀ·D·B of the plane-stress triangle, upper triangle row by row.
  Ir(1, 1, c * (X3 * X3) + a * (d * d));
  Ir(1, 2, -a * mu * d * X3 - c * X3 * d);
  Ir(1, 3, -a * d * Y3 - c * (X3 * X3));
  Ir(1, 4, c * X3 * Y3 + a * mu * d * X3);
  Ir(1, 5, a * d * Y2);
  Ir(1, 6, -c * X3 * Y2);
  Ir(2, 2, c * (d * d) + a * (X3 * X3));
  Ir(2, 3, c * d * X3 + a * mu * X3 * Y3);
  Ir(2, 4, -a * (X3 * X3) - c * d * Y3);
  Ir(2, 5, -a * mu * X3 * Y2);
  Ir(2, 6, c * d * Y2);
  Ir(3, 3, c * (X3 * X3) + a * (Y3 * Y3));
  Ir(3, 4, -a * mu * Y3 * X3 - c * X3 * Y3);
  Ir(3, 5, -a * Y3 * Y2);
  Ir(3, 6, c * X3 * Y2);
  Ir(4, 4, c * (Y3 * Y3) + a * (X3 * X3));
  Ir(4, 5, a * mu * X3 * Y2);
  Ir(4, 6, -c * Y3 * Y2);
  Ir(5, 5, a * (Y2 * Y2));
  Ir(5, 6, 0.0);
  Ir(6, 6, c * (Y2 * Y2));
}

void TD2C3::MerevsegiMatrixToltt(TSzimmetrikusMatrix& K) const { MembranMerevsegToltt(K); }

void TD2C3::SajatMatrixokatToltt(const TSzamMatrix& SzmSzf) {
  if (!SzamitasbaVehetoE()) return;
  TVElemTeljes::SajatMatrixokatToltt(SzmSzf);
  FeszTenzMatrixaKonst = {};
  if (!MerevsegKepzheto() || !SajatSzabadsagFokMatrix) return;

  const double X3 = HaromX, Y2 = KettoY, Y3 = HaromY;
  const double D0[3][3] = {{1.0, mu, 0.0}, {mu, 1.0, 0.0}, {0.0, 0.0, (1.0 - mu) / 2.0}};
  const double B0[3][6] = {{Y3 - Y2, 0.0, -Y3, 0.0, Y2, 0.0},
                           {0.0, -X3, 0.0, X3, 0.0, 0.0},
                           {-X3, Y3 - Y2, X3, -Y3, 0.0, Y2}};
  double q[6];
  for (int n = 1; n <= 6; ++n) q[n - 1] = SajatSzabadsagFokMatrix->SzamOlv(MembranSzfSorszam(n), 1);
  // The strain sums run in double and are rounded once into the single cells: a
  // large rigid displacement with a small strain would lose the strain otherwise.
  double S[3];
  for (int r = 0; r < 3; ++r) {
    double Osszeg = 0.0;
    for (int n = 0; n < 6; ++n) {
      double DB = 0.0;
      for (int s = 0; s < 3; ++s) DB += D0[r][s] * B0[s][n];
      Osszeg += DB * q[n];
    }
    S[r] = Osszeg * E / (1.0 - mu * mu) / 2.0 / GetTerulet();
  }
  FeszTenzMatrixaKonst[0][0] = static_cast<float>(S[0]);
  FeszTenzMatrixaKonst[1][1] = static_cast<float>(S[1]);
  FeszTenzMatrixaKonst[0][1] = static_cast<float>(S[2]);
  FeszTenzMatrixaKonst[1][0] = FeszTenzMatrixaKonst[0][1];
}

TKiterjedes TD2C3::Kiterjedes() const {
  // Until the display triangle has its corners (a model file being read), the own
  // geometry's points stand for them.
  if (Geometria && Geometria->GetCsucsPont(0) && Geometria->GetCsucsPont(1) && Geometria->GetCsucsPont(2))
    return Geometria->Kiterjedes();
  TKiterjedes E;
  for (int k = 1; k <= 3; ++k) {
    const T3DVektor P = KepPontja(GetCsomoPont(k));
    if (k == 1)
      KiterjedesKezdes(P, E);
    else
      KiterjedesBovites(P, E);
  }
  return E;
}

void TD2C3::Megjelenit(TInterfeszFuggveny Muvelet) {
  if (!SzamitasbaVehetoE()) {
    const bool Masolat = std::find(MasoltOsszetevok.begin(), MasoltOsszetevok.end(),
                                   static_cast<TTranszfOsszetevo*>(this)) != MasoltOsszetevok.end();
    if (Masolat && Geometria) Geometria->Rajzol(Muvelet);
    return;
  }
  TAlapOsszetevo::Megjelenit(Muvelet);
  if (!MegjVezAllapot.CBEredetiVElemek && !MegjVezAllapot.CBAlakValtozottVElemek) return;
  if (Muvelet == MuvKiemelesVissza && RajzAblakFrissites) RajzAblakFrissites();
  if (MegjVezAllapot.CBFelulett) Geometria->RajzolFesul(Muvelet);
  if (Muvelet == MuvKiemeles || Muvelet == MuvKijeloles || Muvelet == MuvKiemelesVissza)
    Geometria->ElekRajzolll(Muvelet);
  if (MegjVezAllapot.CBEredetiVElemek && TengelyKeresztRajzolas) {
    if (Muvelet == MuvKiemeles)
      TengelyKeresztRajzolas(*SajatKoordRendsz, MuvKiemelesMentve);
    else if (Muvelet == MuvKijeloles)
      TengelyKeresztRajzolas(*SajatKoordRendsz, MuvVisszaallitas);
  }
}

std::array<TVElemParamSor, 9> TD2C3::HaromszogSorok(TVElemParamSor::TOlvas Nev, TInfoTipus ZTipus,
                                                     TVElemParamSor::TOlvas ZOlvas,
                                                     TVElemParamSor::TIr ZIras) {
  using T = TD2C3;
  auto PontIras = [](TVElemTeljes& e, int Index, const TInformacio& Ertek) {
    return static_cast<T&>(e).CsomoPontBeallitasa(Index - SorPont1 + 1, Ertek.Vektor);
  };
  auto PoissonIras = [](TVElemTeljes& e, int Index, const TInformacio& Ertek) {
    // 1 − mu² must stay positive: plane stress has no material with mu ≥ 1.
    if (!(Ertek.ValosSzam < 1.0)) return false;
    return AnyagIras<T, &T::mu>(e, Index, Ertek);
  };
  auto Sor = [](int Index, TInfoTipus Tipus, bool Irhato, int Lista, TVElemParamSor::TOlvas Olvas,
                TVElemParamSor::TIr Ir) {
    const TKetNyelvu& c = HaromszogCimkek[static_cast<std::size_t>(Index - 1)];
    return TVElemParamSor{Index, c.Magyar, c.Angol, Tipus, Irhato, Lista, Olvas, Ir};
  };
  return {{
      Sor(SorOsszetevo, itSzoveg, false, 0, Nev, nullptr),
      Sor(SorSorszam, itEgesz, false, 0, SorszamOlvasas, nullptr),
      Sor(SorPont1, itVektor, true, 0, CsomoPontOlvasas<SorPont1>, PontIras),
      Sor(SorPont2, itVektor, true, 0, CsomoPontOlvasas<SorPont1>, PontIras),
      Sor(SorPont3, itVektor, true, 0, CsomoPontOlvasas<SorPont1>, PontIras),
      Sor(SorVastagsag, itValos, true, tlVastagsag, ValosOlvasas<T, &T::t>, AnyagIras<T, &T::t>),
      Sor(SorE, itValos, true, tlRugalmassagiModulus, ValosOlvasas<T, &T::E>, AnyagIras<T, &T::E>),
      Sor(SorPoisson, itValos, true, tlPoisson, ValosOlvasas<T, &T::mu>, PoissonIras),
      Sor(SorZElemek, ZTipus, ZIras != nullptr, 0, ZOlvas, ZIras),
  }};
}

void TD2C3::HaromszogOrokles(const TD2C3& Ref) {
  KettoY = Ref.KettoY;
  HaromX = Ref.HaromX;
  HaromY = Ref.HaromY;
  SajatKoordRendsz->Orokol(*Ref.SajatKoordRendsz);
  t = Ref.t;
  E = Ref.E;
  mu = Ref.mu;
  if (Geometria && Ref.Geometria) Geometria->SetSzinnn(Ref.Geometria->Szinnn());
  SikGeometriaValtozott();
}

void TD2C3::ElMent(TFolyam& Folyam) const {
  TVElemTeljes::ElMent(Folyam);
  Folyam.IrValos(KettoY);
  Folyam.IrValos(HaromX);
  Folyam.IrValos(HaromY);
  Folyam.IrValos(t);
  Folyam.IrValos(E);
  Folyam.IrValos(mu);
}

bool TD2C3::HaromszogMezokOlvasasa(TFolyam& Folyam, bool* Kapcsolo) {
  auto R = SajatRendszerOlvasasa(Folyam);
  double y2 = 0.0, x3 = 0.0, y3 = 0.0, tt = 0.0, e = 0.0, m = 0.0;
  bool k = false;
  const bool Olvasva = Folyam.OlvasValos(y2) && Folyam.OlvasValos(x3) && Folyam.OlvasValos(y3) &&
                       Folyam.OlvasValos(tt) && Folyam.OlvasValos(e) && Folyam.OlvasValos(m) &&
                       (!Kapcsolo || Folyam.OlvasBool(k));
  if (!R || !Olvasva) return false;
  // Values the program can never have written: a damaged record.
  // The plane coordinates obey the rule the property window applies, so whatever it
  // accepted reads back.
  auto NemNegativ = [](double x) { return std::isfinite(x) && x >= 0.0; };
  if (!SikKoordinatakElfogadhatok(y2, x3, y3) || !NemNegativ(tt) || !NemNegativ(e) || !NemNegativ(m) ||
      !(m < 1.0))
    return false;
  SajatKoordRendsz->Orokol(*R);
  KettoY = y2;
  HaromX = x3;
  HaromY = y3;
  t = tt;
  E = e;
  mu = m;
  if (Kapcsolo) *Kapcsolo = k;
  SikGeometriaValtozott();
  ErtekFelvetele(GetParameterLista(SorVastagsag), t);
  ErtekFelvetele(GetParameterLista(SorE), E);
  ErtekFelvetele(GetParameterLista(SorPoisson), mu);
  return true;
}

bool TD2C3::BeOlvas(TFolyam& Folyam) { return HaromszogMezokOlvasasa(Folyam, nullptr); }

// ---- Principal stresses ----

TFoFeszultsegek FoFeszultsegek(double Sx, double Sy, double Txy) {
  const double s = (Sx - Sy) * (Sx - Sy) + (2.0 * Txy) * (2.0 * Txy);
  const double Gyok = std::sqrt(s);
  const double p = (Sx + Sy + Gyok) / 2.0;  // the larger in-plane value
  const double q = (Sx + Sy - Gyok) / 2.0;
  TFoFeszultsegek F;
  // The stress normal to the plane is 0 and takes its place among the three.
  F.Fo1 = std::max({p, q, 0.0});
  F.Fo3 = std::min({p, q, 0.0});
  if (F.Fo1 == 0.0)
    F.Fo2 = p;
  else if (F.Fo3 == 0.0)
    F.Fo2 = q;
  else
    F.Fo2 = 0.0;
  F.Mohr = F.Fo1 - F.Fo3;
  const double a = F.Fo1 - F.Fo2, b = F.Fo2 - F.Fo3, c = F.Fo3 - F.Fo1;
  F.HMH = std::sqrt((a * a + b * b + c * c) / 2.0);
  return F;
}

// ---- TD2C3S6 ----

TD2C3S6::TD2C3S6() {
  OsztalyAllandok(*VElemLeiro(OsztalyHelye), 6, 9, true);
  Geometria = std::make_unique<TOsztatlanHaromszog>(this);
}

TD2C3S6::~TD2C3S6() {
  Geometria.reset();
  Megszunes();
}

void TD2C3S6::SajatMatrixokatToltt(const TSzamMatrix& SzmSzf) {
  if (!SzamitasbaVehetoE()) return;
  TD2C3::SajatMatrixokatToltt(SzmSzf);
  const TFoFeszultsegek F = FoFeszultsegek(FeszTenzMatrixaKonst[0][0], FeszTenzMatrixaKonst[1][1],
                                           FeszTenzMatrixaKonst[0][1]);
  FoFesz = {static_cast<float>(F.Fo1), static_cast<float>(F.Fo2), static_cast<float>(F.Fo3)};
  MohrFesz = static_cast<float>(F.Mohr);
  HMHFesz = static_cast<float>(F.HMH);
}

float TD2C3S6::GetFeszultseg(float, float, float, int Tipus) const {
  switch (Tipus) {
    case 1:
      return FeszTenzMatrixaKonst[0][0];
    case 2:
      return FeszTenzMatrixaKonst[1][1];
    case 3:
      return FeszTenzMatrixaKonst[0][1];
    case 4:
    case 5:
    case 6:
      return FoFesz[static_cast<std::size_t>(Tipus - 4)];
    case 7:
      return MohrFesz;
    case 8:
      return HMHFesz;
    default:
      return 0.0f;
  }
}

float TD2C3S6::GetFeszMax(int Tipus) const { return GetFeszultseg(0.0f, 0.0f, 0.0f, Tipus); }

float TD2C3S6::GetFeszMin(int Tipus) const { return GetFeszultseg(0.0f, 0.0f, 0.0f, Tipus); }

std::span<const TVElemParamSor> TD2C3S6::SorTabla() {
  static const std::array<TVElemParamSor, 9> Sorok = HaromszogSorok(
      [](const TVElemTeljes&, int) {
        return InformacioSzoveg(NyelvSzerint("Lineáris háromszög (CST)", "Constant strain triangle (CST)"));
      },
      itErdektelen, nullptr, nullptr);
  return Sorok;
}

void TD2C3S6::Orokol() {
  const auto* Ref = dynamic_cast<const TD2C3S6*>(Referencia);
  ELLENORIZ(Ref != nullptr);
  HaromszogOrokles(*Ref);
}

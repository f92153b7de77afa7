// Operations on T3DVektor, the planar segment and triangle tests of the display, and
// the text form of a vector. Text conversion is locale-free (std::to_chars and
// std::from_chars) with the separator TizedesJel swapped in and out, so the result
// does not depend on what the C locale of the process happens to be.
#include "numerics/Vektorok3D.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "numerics/Szamok.h"

T3DVektor Vektor(double a, double b, double c) { return T3DVektor{a, b, c}; }

bool NullaVektorE(const T3DVektor& v) { return v.A == 0.0 && v.B == 0.0 && v.C == 0.0; }

bool EgyenloE(const T3DVektor& u, const T3DVektor& v) {
  return u.A == v.A && u.B == v.B && u.C == v.C;
}

bool ParhuzamosE(const T3DVektor& u, const T3DVektor& v) {
  return NullaVektorE(VektorSzorzat(u, v));
}

bool VegesVektorE(const T3DVektor& v) {
  return std::isfinite(v.A) && std::isfinite(v.B) && std::isfinite(v.C);
}

namespace {

double LegnagyobbAbszKomponens(const T3DVektor& v) {
  return std::max({std::fabs(v.A), std::fabs(v.B), std::fabs(v.C)});
}

// The squares of very small or very large components underflow (losing digits or
// giving 0) or overflow to infinity although the length itself is representable.
// Only for lengths that far out the vector is first scaled by the power of two of its
// largest component, so ordinary vectors keep the plain formula's rounding.
bool HosszNemJo(const T3DVektor& v, double h) {
  return !(h >= 0x1p-450 && h <= 0x1p450) && !NullaVektorE(v) && VegesVektorE(v);
}

// v · 2^e component by component: exact, and finite even where 2^e itself is not.
T3DVektor KettoHatvannyal(const T3DVektor& v, int e) {
  return T3DVektor{std::ldexp(v.A, e), std::ldexp(v.B, e), std::ldexp(v.C, e)};
}

}  // namespace

double Hossz(const T3DVektor& v) {
  const double h = std::sqrt(HosszNegyzet(v));
  if (!HosszNemJo(v, h)) return h;
  const int e = std::ilogb(LegnagyobbAbszKomponens(v));
  return std::ldexp(std::sqrt(HosszNegyzet(KettoHatvannyal(v, -e))), e);
}

double HosszNegyzet(const T3DVektor& v) { return v.A * v.A + v.B * v.B + v.C * v.C; }

T3DVektor SzamSzorVektor(const T3DVektor& v, double s) {
  return T3DVektor{s * v.A, s * v.B, s * v.C};
}

void EgysegVektor(const T3DVektor& v, T3DVektor& Cel) {
  if (NullaVektorE(v)) return;
  const double h = std::sqrt(HosszNegyzet(v));
  if (!HosszNemJo(v, h)) {
    Cel = SzamSzorVektor(v, 1.0 / h);
    return;
  }
  const T3DVektor w = KettoHatvannyal(v, -std::ilogb(LegnagyobbAbszKomponens(v)));
  Cel = SzamSzorVektor(w, 1.0 / std::sqrt(HosszNegyzet(w)));
}

T3DVektor EgysegVektor(const T3DVektor& v) {
  T3DVektor e = NullVektor;
  EgysegVektor(v, e);
  return e;
}

T3DVektor VektorOsszeg(std::initializer_list<T3DVektor> Tagok) {
  if (Tagok.size() == 0) return NullVektor;
  auto it = Tagok.begin();
  T3DVektor s = *it;
  for (++it; it != Tagok.end(); ++it) {
    s.A += it->A;
    s.B += it->B;
    s.C += it->C;
  }
  return s;
}

T3DVektor VektorKulonbseg(const T3DVektor& u, const T3DVektor& v) {
  return T3DVektor{u.A - v.A, u.B - v.B, u.C - v.C};
}

double SkalarSzorzat(const T3DVektor& u, const T3DVektor& v) {
  return u.A * v.A + u.B * v.B + u.C * v.C;
}

T3DVektor VektorSzorzat(const T3DVektor& u, const T3DVektor& v) {
  return T3DVektor{u.B * v.C - u.C * v.B, u.C * v.A - u.A * v.C, u.A * v.B - v.A * u.B};
}

T3DVektor MerolegesVektor(const T3DVektor& v) {
  T3DVektor w = VektorSzorzat(v, Vektor(v.A + 1.0, 0.0, 0.0));
  if (NullaVektorE(w)) w = VektorSzorzat(v, Vektor(v.A + 1.0, v.B + 1.0, 0.0));
  // Both candidates vanish for A = B = -1 (the helper vectors are then zero or along
  // v); the z axis is not parallel to such a v.
  if (NullaVektorE(w)) w = VektorSzorzat(v, Vektor(0.0, 0.0, 1.0));
  return w;
}

double Szog(const T3DVektor& u, const T3DVektor& v) {
  const double hu = Hossz(u);
  const double hv = Hossz(v);
  if (hu == 0.0 || hv == 0.0) return 0.0;
  const double c = SkalarSzorzat(u, v) / hu / hv;
  if (c < -1.0) return std::numbers::pi;
  if (!(c <= 1.0)) return 0.0;  // above 1 through rounding, or NaN
  return std::acos(c);
}

T3DVektor ForgatTengelyKorul(const T3DVektor& p, const T3DVektor& o, const T3DVektor& n,
                             double Szog) {
  const T3DVektor f = VektorOsszeg({o, SzamSzorVektor(n, SkalarSzorzat(VektorKulonbseg(p, o), n))});
  const T3DVektor r = VektorKulonbseg(p, f);
  if (NullaVektorE(r)) return f;
  const T3DVektor r2 = VektorOsszeg(
      {SzamSzorVektor(r, std::cos(Szog)), SzamSzorVektor(VektorSzorzat(n, r), std::sin(Szog))});
  return VektorOsszeg({f, r2});
}

T3DVektor Vetulet(const T3DVektor& v, const T3DVektor& d) {
  if (NullaVektorE(d)) return NullVektor;
  const T3DVektor e = EgysegVektor(d);
  return SzamSzorVektor(e, SkalarSzorzat(v, e));
}

T3DVektor MerolegesOsszetevo(const T3DVektor& v, const T3DVektor& d) {
  if (NullaVektorE(d)) return NullVektor;
  return VektorKulonbseg(v, Vetulet(v, d));
}

T3DVektor OsztoPont(const T3DVektor& a, const T3DVektor& b, double p, double q) {
  const double f = p / (p + q);
  if (p + q == 0.0 || !std::isfinite(f)) return a;
  return VektorOsszeg({a, SzamSzorVektor(VektorKulonbseg(b, a), f)});
}

namespace {

// The outcome of one of the cases of the segment test: written to the caller's
// destinations only when every quantity came out finite.
bool MetszesEredmeny(const T3DVektor& x, double t, T3DVektor& Pont, float& tKi) {
  if (!VegesVektorE(x) || !std::isfinite(t)) return false;
  Pont = x;
  tKi = static_cast<float>(t);
  return true;
}

bool Egybeesik(const T3DVektor& u, const T3DVektor& v) { return u.A == v.A && u.C == v.C; }

}  // namespace

bool SzakaszokMetszespontja(const T3DVektor& p1, const T3DVektor& p2, const T3DVektor& q1,
                            const T3DVektor& q2, T3DVektor& Pont, float& t) {
  const double dPa = p2.A - p1.A, dPc = p2.C - p1.C;
  const double dQa = q2.A - q1.A, dQc = q2.C - q1.C;
  const bool PPont = Egybeesik(p1, p2);
  const bool QPont = Egybeesik(q1, q2);

  if (PPont && QPont) {
    // Two points: they meet when they are the same point of the plane.
    if (!Egybeesik(p1, q1)) return false;
    const T3DVektor x{q1.A, std::min(q1.B, q2.B), q1.C};
    return MetszesEredmeny(x, x.B != q1.B ? 1.0 : 0.0, Pont, t);
  }
  if (PPont) {
    // The first segment is the point p1: it must lie on the closed second segment.
    const double LQ = dQa * dQa + dQc * dQc;
    const double d = (p1.A - q1.A) * dQc - dQa * (p1.C - q1.C);
    const double c = (dQa * (p1.A - q1.A) + dQc * (p1.C - q1.C)) / LQ;
    if (!(d == 0.0 && c >= 0.0 && c <= 1.0)) return false;
    // The parameter along the second segment from whichever ratios exist: a segment
    // parallel to an axis of the plane has a zero difference in the other axis.
    double h;
    if (dQa != 0.0 && dQc != 0.0)
      h = ((p1.A - q1.A) / dQa + (p1.C - q1.C) / dQc) / 2.0;
    else if (dQa != 0.0)
      h = (p1.A - q1.A) / dQa;
    else
      h = (p1.C - q1.C) / dQc;
    const T3DVektor x{p1.A, q1.B + (q2.B - q1.B) * h, p1.C};
    return MetszesEredmeny(x, h, Pont, t);
  }
  if (QPont) {
    // The second segment is the point q1: it must lie on the closed first segment.
    const double LP = dPa * dPa + dPc * dPc;
    const double d = dPa * (q1.C - p1.C) - (q1.A - p1.A) * dPc;
    const double c = (dPa * (q1.A - p1.A) + dPc * (q1.C - p1.C)) / LP;
    if (!(d == 0.0 && c >= 0.0 && c <= 1.0)) return false;
    const T3DVektor x{q1.A, std::min(q1.B, q2.B), q1.C};
    return MetszesEredmeny(x, x.B != q1.B ? 1.0 : 0.0, Pont, t);
  }

  const double g = dQc * dPa - dPc * dQa;
  if (g == 0.0) return false;  // parallel
  const double s = ((p1.C - q1.C) * dQa - (p1.A - q1.A) * dQc) / g;
  const double tt = ((p1.C - q1.C) * dPa - (p1.A - q1.A) * dPc) / g;
  // Comparisons with NaN are false, so a failed quotient falls out here too.
  if (!(s >= 0.0 && s <= 1.0 && tt > 0.0 && tt < 1.0)) return false;
  const T3DVektor x{p1.A + dPa * s, q1.B + (q2.B - q1.B) * tt, p1.C + dPc * s};
  return MetszesEredmeny(x, tt, Pont, t);
}

bool TalppontSzakaszon(T3DVektor& x, const T3DVektor& a, const T3DVektor& b) {
  const double da = b.A - a.A, dc = b.C - a.C;
  const double n = da * da + dc * dc;
  // A point segment; also one so short that the squared length underflows.
  if (Egybeesik(a, b) || n == 0.0) {
    x = a;
    return true;
  }
  const double u = ((x.A - a.A) * da + (x.C - a.C) * dc) / n;
  if (!(u >= 0.0 && u <= 1.0)) return false;
  const T3DVektor y{a.A + da * u, a.B + u * (b.B - a.B), a.C + dc * u};
  if (!VegesVektorE(y)) return false;
  x = y;
  return true;
}

bool PontHaromszogbenE(const T3DVektor& a, const T3DVektor& b, const T3DVektor& c,
                       const T3DVektor& p) {
  const T3DVektor* Csucsok[4] = {&a, &b, &c, &a};
  for (int n = 0; n < 3; ++n) {
    const T3DVektor& e = *Csucsok[n];
    const T3DVektor& f = *Csucsok[n + 1];
    if (!((f.C - e.C) * (p.A - e.A) + (e.A - f.A) * (p.C - e.C) >= 0.0)) return false;
  }
  return true;
}

namespace {

// Non-finite values in the upper-case spelling of the exponent forms.
std::string NemVegesSzovegge(double x) {
  if (std::isnan(x)) return "NAN";
  return x < 0 ? "-INF" : "INF";
}

// The text of to_chars with 'E' for the exponent and TizedesJel for the point.
std::string Atiras(const char* Eleje, const char* Vege) {
  std::string s(Eleje, Vege);
  for (char& ch : s) {
    if (ch == 'e') ch = 'E';
    else if (ch == '.') ch = TizedesJel;
  }
  return s;
}

// Shortest general form: at most 15 significant digits, exponent without a plus sign
// or leading zeros ("1.5E20", "1E-7").
std::string AltalanosAlak(double x) {
  if (!std::isfinite(x)) return NemVegesSzovegge(x);
  x += 0.0;  // -0 becomes +0
  char Puffer[64];
  const auto r = std::to_chars(Puffer, Puffer + sizeof Puffer, x, std::chars_format::general, 15);
  std::string s = Atiras(Puffer, r.ptr);
  const auto e = s.find('E');
  if (e == std::string::npos) return s;
  std::string Kitevo = s.substr(e + 1);
  bool Negativ = false;
  if (!Kitevo.empty() && (Kitevo[0] == '+' || Kitevo[0] == '-')) {
    Negativ = Kitevo[0] == '-';
    Kitevo.erase(0, 1);
  }
  const auto Elso = Kitevo.find_first_not_of('0');
  Kitevo = Elso == std::string::npos ? "0" : Kitevo.substr(Elso);
  return s.substr(0, e + 1) + (Negativ ? "-" : "") + Kitevo;
}

// Exponent form with Jegyek significant digits and a signed four-digit exponent.
std::string KitevosAlak(double x, int Jegyek) {
  if (!std::isfinite(x)) return NemVegesSzovegge(x);
  x += 0.0;
  Jegyek = std::clamp(Jegyek, 1, 17);
  char Puffer[64];
  const auto r = std::to_chars(Puffer, Puffer + sizeof Puffer, x, std::chars_format::scientific,
                               Jegyek - 1);
  std::string s = Atiras(Puffer, r.ptr);
  const auto e = s.find('E');
  std::string Kitevo = s.substr(e + 2);
  Kitevo.insert(0, 4 - std::min<std::size_t>(4, Kitevo.size()), '0');
  return s.substr(0, e + 2) + Kitevo;
}

}  // namespace

namespace {

// A vector component: mode 1 the exponent form, any other mode the rounded general form.
std::string Komponens(int Mod, int Jegyek, double x) {
  if (Mod == 1) return KitevosAlak(x, Jegyek);
  return AltalanosAlak(std::isfinite(x) ? KerekitTizedesre(-Jegyek, x) : x);
}

}  // namespace

std::string VektorSzovegge(const T3DVektor& v, int Mod, int Jegyek) {
  return "( " + Komponens(Mod, Jegyek, v.A) + " ; " + Komponens(Mod, Jegyek, v.B) + " ; " +
         Komponens(Mod, Jegyek, v.C) + " )";
}

std::string AltalanosSzovegge(double x) { return AltalanosAlak(x); }

std::string SzamSzovegge(int Fajta, int Pontossag, double x) {
  if (Fajta != 0 && Fajta != 1) return std::string();
  return Komponens(Fajta, Pontossag, x);
}

namespace {

// One component of the text form; see SzovegbolVektor.
bool ValosSzovegbol(std::string_view Darab, double& x) {
  const auto Eleje = Darab.find_first_not_of(" \t");
  if (Eleje == std::string_view::npos) return false;
  Darab = Darab.substr(Eleje, Darab.find_last_not_of(" \t") - Eleje + 1);
  // from_chars takes a minus sign only; a plus sign is taken here, once.
  if (Darab.front() == '+') {
    Darab.remove_prefix(1);
    if (Darab.empty() || Darab.front() == '+' || Darab.front() == '-') return false;
  }
  std::string s(Darab);
  if (TizedesJel != '.') {
    if (s.find('.') != std::string::npos) return false;
    std::replace(s.begin(), s.end(), TizedesJel, '.');
  }
  double y = 0.0;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), y, std::chars_format::general);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(y)) return false;
  x = y;
  return true;
}

// The text before the first occurrence of Jel; Maradek is what follows the mark.
// A missing mark gives an empty piece, which no component accepts.
std::string_view DarabJelig(std::string_view Szoveg, std::string_view Jel,
                            std::string_view& Maradek) {
  const auto n = Szoveg.find(Jel);
  if (n == std::string_view::npos) {
    Maradek = std::string_view();
    return std::string_view();
  }
  Maradek = Szoveg.substr(n + Jel.size());
  return Szoveg.substr(0, n);
}

}  // namespace

bool SzovegbolVektor(std::string_view Szoveg, T3DVektor& v) {
  Szoveg.remove_prefix(std::min<std::size_t>(2, Szoveg.size()));
  std::string_view Maradek;
  const std::string_view a = DarabJelig(Szoveg, " ; ", Maradek);
  const std::string_view b = DarabJelig(Maradek, " ; ", Maradek);
  const std::string_view c = DarabJelig(Maradek, " )", Maradek);
  return ValosSzovegbol(a, v.A) && ValosSzovegbol(b, v.B) && ValosSzovegbol(c, v.C);
}

bool SzovegbolSzam(std::string_view Szoveg, double& x) { return ValosSzovegbol(Szoveg, x); }

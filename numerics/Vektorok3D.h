// Three-dimensional vectors: the value type T3DVektor (a point or a direction in
// space), the free operations on it, three planar tests of the display's hidden-line
// and picking work (they work in the A-C plane, the image plane), and the program's
// one text form of a vector: "( A ; B ; C )".
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// A plain value record of three 8-byte reals: A (x), B (y), C (z). Copied by value,
// no identity. The members start at zero so that a default-made vector is NullVektor.
struct T3DVektor {
  double A = 0.0;
  double B = 0.0;
  double C = 0.0;
};

// The zero vector: "no vector" as a result, and the origin.
inline constexpr T3DVektor NullVektor{0.0, 0.0, 0.0};

// The empty template that the property grid shows in a writable vector cell.
inline constexpr char UresVektorSzoveg[] = "(  ;  ;  )";

// Equality and zero tests below are exact: no tolerance.
T3DVektor Vektor(double a, double b, double c);
bool NullaVektorE(const T3DVektor& v);
bool EgyenloE(const T3DVektor& u, const T3DVektor& v);
// True when the cross product is exactly the zero vector (also when either is zero).
bool ParhuzamosE(const T3DVektor& u, const T3DVektor& v);
// True when all three components are finite (neither infinite nor NaN). Every
// setter of a basis vector, origin or distortion refuses a vector that is not.
bool VegesVektorE(const T3DVektor& v);

double Hossz(const T3DVektor& v);
double HosszNegyzet(const T3DVektor& v);
T3DVektor SzamSzorVektor(const T3DVektor& v, double s);

// v / |v| written into Cel. For the zero vector nothing is written: Cel keeps its
// previous value (callers that care test NullaVektorE first).
void EgysegVektor(const T3DVektor& v, T3DVektor& Cel);
// The same as a value; having no destination to keep, the zero vector gives NullVektor.
T3DVektor EgysegVektor(const T3DVektor& v);

// Component-wise sum, added from the first member to the last (the order fixes the
// rounding). An empty list gives NullVektor.
T3DVektor VektorOsszeg(std::initializer_list<T3DVektor> Tagok);
T3DVektor VektorKulonbseg(const T3DVektor& u, const T3DVektor& v);
double SkalarSzorzat(const T3DVektor& u, const T3DVektor& v);
T3DVektor VektorSzorzat(const T3DVektor& u, const T3DVektor& v);

// Some vector perpendicular to v, not normalised: v × (v.A + 1, 0, 0), or when that is
// zero v × (v.A + 1, v.B + 1, 0), or when that is zero too (v.A = v.B = -1) v × (0, 0, 1).
// Non-zero for every non-zero v; the zero vector gives the zero vector.
T3DVektor MerolegesVektor(const T3DVektor& v);

// The angle between u and v in radians, in [0, π]. A zero vector gives 0; a cosine
// that rounding pushed below -1 gives π, above 1 gives 0.
double Szog(const T3DVektor& u, const T3DVektor& v);

// Point p rotated by Szog radians (right-hand rule) about the axis through o with
// direction n. n must be a unit vector: it is not normalised here.
T3DVektor ForgatTengelyKorul(const T3DVektor& p, const T3DVektor& o, const T3DVektor& n,
                             double Szog);

// The component of v along d, and the rest of v; both NullVektor when d is zero.
T3DVektor Vetulet(const T3DVektor& v, const T3DVektor& d);
T3DVektor MerolegesOsszetevo(const T3DVektor& v, const T3DVektor& d);

// The point of segment a→b at the fraction p/(p + q) of its length from a.
// p + q = 0 has no such point; the result is then a (nothing is divided by zero).
T3DVektor OsztoPont(const T3DVektor& a, const T3DVektor& b, double p, double q);

// Intersection of segments p1→p2 and q1→q2 in the A-C plane. On True, Pont is the
// meeting point (its B interpolated along the second segment) and t the parameter
// along the second segment. The first segment is closed (0 ≤ s ≤ 1), the second open
// (0 < t < 1): touching an end of the second segment is no intersection. Parallel
// segments, and any arithmetic failure (a non-finite quotient), give False. Pont and
// t are written only on True.
bool SzakaszokMetszespontja(const T3DVektor& p1, const T3DVektor& p2, const T3DVektor& q1,
                            const T3DVektor& q2, T3DVektor& Pont, float& t);

// Perpendicular foot of x on segment a→b in the A-C plane (B interpolated). True and x
// moved to the foot when the foot lies on the closed segment; False and x unchanged
// otherwise. A point segment (a, b equal in A and C) gives x := a and True.
bool TalppontSzakaszon(T3DVektor& x, const T3DVektor& a, const T3DVektor& b);

// Point p in triangle a, b, c in the A-C plane, edges included. Only one winding of the
// vertices is accepted: with the other winding every interior point is outside.
bool PontHaromszogbenE(const T3DVektor& a, const T3DVektor& b, const T3DVektor& c,
                       const T3DVektor& p);

// The text "( A ; B ; C )" with the decimal separator TizedesJel.
// Mod 0 (and any value other than 1): each component rounded half away from zero to
//   Jegyek decimal places, then written in the shortest general form: at most 15
//   significant digits, no trailing zeros; the exponent form "1.5E20" / "1E-7" (no plus
//   sign, no leading zeros) when the decimal exponent is below -4 or at least 15, as
//   printf's "%.15G" chooses it; -0 is written "0".
// Mod 1: exponent form with Jegyek significant digits (clamped to 1..17), a signed
//   exponent of four digits: 1.5 with 3 digits is "1.50E+0000".
// Components that are not finite are written "NAN", "INF" or "-INF".
std::string VektorSzovegge(const T3DVektor& v, int Mod, int Jegyek);

// One real as text by a number format: Fajta 0, the general form of x rounded half away
// from zero to Pontossag decimals (as a vector component of mode 0); Fajta 1, the
// exponent form with Pontossag significant digits (as mode 1); any other Fajta, the
// empty text. The decimal separator is TizedesJel.
std::string SzamSzovegge(int Fajta, int Pontossag, double x);

// One real in the shortest general form without rounding (at most 15 significant digits,
// as a vector component of mode 0 writes it after its rounding).
std::string AltalanosSzovegge(double x);

// One real from text, by the rules of one component of SzovegbolVektor: blanks around
// it, an optional sign, an optional exponent, the separator TizedesJel only; infinities
// and NaN refused. On False x is unchanged.
bool SzovegbolSzam(std::string_view Szoveg, double& x);

// Parses the text form: the first two characters are skipped (the parentheses are not
// checked), A runs up to the first " ; ", B up to the next " ; ", C up to " )".
// Each piece is a real with the decimal separator TizedesJel (the other separator is
// refused), blanks around it allowed, an optional sign, an optional exponent with E or
// e; nothing else may remain in the piece. Infinities and NaN are refused.
// True when all three pieces convert; on False the components converted before the
// failing one are already written and the rest of v is unchanged.
bool SzovegbolVektor(std::string_view Szoveg, T3DVektor& v);

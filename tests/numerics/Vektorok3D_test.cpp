// Tests of the vector unit: the basic operations, the angle, the rotation, the three
// planar tests of the display and the text form under both decimal separators.
#include "numerics/Vektorok3D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <ostream>
#include <string>

#include "numerics/Szamok.h"

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();
const double NaN = std::numeric_limits<double>::quiet_NaN();
const T3DVektor Jelzo{-777.0, -888.0, -999.0};  // an "untouched" destination

// Restores the decimal separator whatever a test set it to.
class TizedesJelOr {
 public:
  // The old separator is saved in the initializer list, before the body overwrites it. The order
  // matters: afterwards the previous value would be gone.
  explicit TizedesJelOr(char Jel) : Regi(TizedesJel) { TizedesJel = Jel; }
  // Runs on every way out of the scope, also when a failed ASSERT returns early. The tests here
  // have no fixture that resets the setting.
  ~TizedesJelOr() { TizedesJel = Regi; }

 private:
  char Regi;
};

// Meant for labels in test output only: std::to_string writes six decimals, so 1e-200 appears as
// 0.000000.
std::string Kiir(const T3DVektor& v) {
  return "(" + std::to_string(v.A) + ", " + std::to_string(v.B) + ", " + std::to_string(v.C) + ")";
}

// A tolerance of zero, the default, selects exact comparison with EgyenloE. Any other value is an
// absolute bound on each component, so it suits expected values of ordinary size.
void VarhatoVektor(const T3DVektor& v, const T3DVektor& e, double tol = 0.0) {
  if (tol == 0.0) {
    EXPECT_TRUE(EgyenloE(v, e)) << "(" << v.A << ", " << v.B << ", " << v.C << ") != (" << e.A
                                << ", " << e.B << ", " << e.C << ")";
  } else {
    EXPECT_NEAR(v.A, e.A, tol);
    EXPECT_NEAR(v.B, e.B, tol);
    EXPECT_NEAR(v.C, e.C, tol);
  }
}

// ---- basic operations ----

TEST(Vektorok3D, ExactComparisons) {
  EXPECT_TRUE(NullaVektorE(NullVektor));
  EXPECT_TRUE(NullaVektorE(T3DVektor{}));
  EXPECT_TRUE(NullaVektorE(Vektor(-0.0, 0.0, -0.0)));
  EXPECT_FALSE(NullaVektorE(Vektor(0, 0, 1e-300)));
  EXPECT_TRUE(EgyenloE(Vektor(1, 2, 3), Vektor(1, 2, 3)));
  EXPECT_FALSE(EgyenloE(Vektor(1, 2, 3), Vektor(1, 2, std::nextafter(3.0, 4.0))));
  EXPECT_TRUE(ParhuzamosE(Vektor(1, 2, 3), Vektor(-2, -4, -6)));
  EXPECT_TRUE(ParhuzamosE(Vektor(1, 2, 3), NullVektor));
  EXPECT_FALSE(ParhuzamosE(Vektor(1, 0, 0), Vektor(1, 1e-300, 0)));
  EXPECT_TRUE(VegesVektorE(Vektor(1e308, -1e308, 0)));
  EXPECT_FALSE(VegesVektorE(Vektor(0, Inf, 0)));
  EXPECT_FALSE(VegesVektorE(Vektor(0, 0, NaN)));
}

TEST(Vektorok3D, ArithmeticAndProducts) {
  VarhatoVektor(VektorSzorzat(Vektor(1, 0, 0), Vektor(0, 1, 0)), Vektor(0, 0, 1));
  VarhatoVektor(VektorSzorzat(Vektor(1, 2, 3), Vektor(4, 5, 6)), Vektor(-3, 6, -3));
  EXPECT_EQ(SkalarSzorzat(Vektor(1, 2, 3), Vektor(4, 5, 6)), 32.0);
  VarhatoVektor(VektorKulonbseg(Vektor(1, 2, 3), Vektor(4, 6, 8)), Vektor(-3, -4, -5));
  VarhatoVektor(SzamSzorVektor(Vektor(1, -2, 3), -2), Vektor(-2, 4, -6));
  EXPECT_EQ(Hossz(Vektor(3, 4, 12)), 13.0);
  EXPECT_EQ(HosszNegyzet(Vektor(3, 4, 12)), 169.0);
  // Added from the first to the last: 1e16 + 1 rounds back to 1e16.
  EXPECT_EQ(VektorOsszeg({Vektor(1e16, 0, 0), Vektor(1, 0, 0), Vektor(-1e16, 0, 0)}).A, 0.0);
  VarhatoVektor(VektorOsszeg({Vektor(1, 2, 3)}), Vektor(1, 2, 3));
  VarhatoVektor(VektorOsszeg({Vektor(1, 2, 3), Vektor(4, 5, 6), Vektor(-5, -7, -9)}), NullVektor);
}

// Lengths whose squares leave the range of reals are still found.
TEST(Vektorok3D, LengthAndUnitVectorOutsideTheRangeOfSquares) {
  EXPECT_DOUBLE_EQ(Hossz(Vektor(3e200, 4e200, 0)), 5e200);
  EXPECT_DOUBLE_EQ(Hossz(Vektor(3e-200, 0, 4e-200)), 5e-200);
  VarhatoVektor(EgysegVektor(Vektor(0, 3e-200, 4e-200)), Vektor(0, 0.6, 0.8), 1e-15);
  VarhatoVektor(EgysegVektor(Vektor(3e200, 0, -4e200)), Vektor(0.6, 0, -0.8), 1e-15);
  // The reciprocal of the smallest positive real overflows to infinity, so multiplying by 1/length
  // would not give (1, 0, 0).
  VarhatoVektor(EgysegVektor(Vektor(std::numeric_limits<double>::denorm_min(), 0, 0)),
                Vektor(1, 0, 0));
  // The square 1e-322 is subnormal with three digits left; the length keeps all.
  EXPECT_DOUBLE_EQ(Hossz(Vektor(0, 1e-161, 0)), 1e-161);
  VarhatoVektor(EgysegVektor(Vektor(-1e-161, 1e-161, 0)),
                Vektor(-std::numbers::sqrt2 / 2, std::numbers::sqrt2 / 2, 0), 1e-15);
}

// The form with a destination writes nothing when there is no direction, so the caller keeps its
// previous vector. The form that returns a value has nothing to keep and gives the null vector.
TEST(Vektorok3D, UnitVectorOfZeroLeavesTheDestination) {
  T3DVektor e = Jelzo;
  EgysegVektor(NullVektor, e);
  VarhatoVektor(e, Jelzo);
  EgysegVektor(Vektor(0, -2, 0), e);
  VarhatoVektor(e, Vektor(0, -1, 0));
  VarhatoVektor(EgysegVektor(NullVektor), NullVektor);
}

class MerolegesVektorTeszt : public ::testing::TestWithParam<T3DVektor> {};

// Non-zero and perpendicular for every direction, including the family A = B = -1 for
// which both of the usual candidates vanish.
TEST_P(MerolegesVektorTeszt, IsPerpendicularAndNonZero) {
  const T3DVektor v = GetParam();
  const T3DVektor w = MerolegesVektor(v);
  EXPECT_FALSE(NullaVektorE(w));
  // The bound grows with both lengths, because the rounding error of a scalar product does as
  // well.
  EXPECT_NEAR(SkalarSzorzat(v, w), 0.0, 1e-12 * Hossz(v) * Hossz(w));
}

INSTANTIATE_TEST_SUITE_P(Iranyok, MerolegesVektorTeszt,
                         ::testing::Values(Vektor(1, 0, 0), Vektor(-1, 0, 0), Vektor(0, 1, 0),
                                           Vektor(0, 0, 1), Vektor(1, 1, 1), Vektor(-1, -1, 0),
                                           Vektor(-1, -1, 5), Vektor(-1, 2, 3),
                                           Vektor(0.3, -0.4, 0.5), Vektor(1e-200, 0, 0)));

TEST(Vektorok3D, PerpendicularFollowsTheCandidatesInOrder) {
  // (1,0,0) × (2,0,0) is zero; (1,0,0) × (2,1,0) = (0,0,1).
  VarhatoVektor(MerolegesVektor(Vektor(1, 0, 0)), Vektor(0, 0, 1));
  // The first candidate already succeeds here and gives (0, 0, -1). The order of the factors fixes
  // the sign, so swapping them would turn the result round.
  VarhatoVektor(MerolegesVektor(Vektor(0, 1, 0)), VektorSzorzat(Vektor(0, 1, 0), Vektor(1, 0, 0)));
  // The null vector is the exception to the non-zero result: it has no direction to be
  // perpendicular to.
  VarhatoVektor(MerolegesVektor(NullVektor), NullVektor);
}

// Only the direction of the second vector counts, not its length: (1,2,3) onto (0,0,2) is 6/4
// times (0,0,2) = (0,0,3). The two parts add up to the original, except for a null direction,
// where both are null and the vector is lost.
TEST(Vektorok3D, ProjectionAndRest) {
  VarhatoVektor(Vetulet(Vektor(1, 2, 3), Vektor(0, 0, 2)), Vektor(0, 0, 3));
  VarhatoVektor(MerolegesOsszetevo(Vektor(1, 2, 3), Vektor(0, 0, 2)), Vektor(1, 2, 0));
  VarhatoVektor(Vetulet(Vektor(1, 2, 3), NullVektor), NullVektor);
  VarhatoVektor(MerolegesOsszetevo(Vektor(1, 2, 3), NullVektor), NullVektor);
}

// The weights belong to the opposite ends: 1 and 3 give (3·P + 1·Q)/4, a quarter of the way from
// the first point, and 2 and 0 give the second point. Weights that add up to zero would divide by
// zero; the first point is returned instead.
TEST(Vektorok3D, DividingPoint) {
  VarhatoVektor(OsztoPont(Vektor(0, 0, 0), Vektor(4, 8, -4), 1, 3), Vektor(1, 2, -1));
  VarhatoVektor(OsztoPont(Vektor(1, 1, 1), Vektor(3, 1, 1), 2, 0), Vektor(3, 1, 1));
  VarhatoVektor(OsztoPont(Vektor(1, 2, 3), Vektor(3, 1, 1), 1, -1), Vektor(1, 2, 3));
}

// ---- angle ----

struct SzogEset {
  T3DVektor u, v;
  double Szog;
};
// gtest finds this overload through the type of its argument and labels the case with the two
// vectors instead of a dump of raw bytes.
void PrintTo(const SzogEset& e, std::ostream* os) { *os << Kiir(e.u) << " " << Kiir(e.v); }
class SzogTeszt : public ::testing::TestWithParam<SzogEset> {};

TEST_P(SzogTeszt, AngleInZeroToPi) {
  const auto& e = GetParam();
  EXPECT_DOUBLE_EQ(Szog(e.u, e.v), e.Szog);
}

// The angle is undirected and does not depend on the lengths. A null vector on either side gives 0
// and not the NaN of 0/0.
INSTANTIATE_TEST_SUITE_P(
    Esetek, SzogTeszt,
    ::testing::Values(SzogEset{Vektor(1, 0, 0), Vektor(-1, 0, 0), std::numbers::pi},
                      SzogEset{Vektor(1, 0, 0), Vektor(0, 3, 0), std::numbers::pi / 2},
                      SzogEset{Vektor(1, 1, 0), Vektor(2, 0, 0), std::numbers::pi / 4},
                      SzogEset{Vektor(2, 2, 2), Vektor(1, 1, 1), 0.0},
                      SzogEset{NullVektor, Vektor(1, 0, 0), 0.0},
                      SzogEset{Vektor(1, 0, 0), NullVektor, 0.0},
                      SzogEset{NullVektor, NullVektor, 0.0}));

// A cosine that rounding pushes just beyond ±1 still gives π and 0, not NaN.
TEST(Vektorok3D, AngleWhenRoundingLeavesTheCosineRange) {
  const T3DVektor u = Vektor(0.1, 1.2, 0.7);
  const T3DVektor v = SzamSzorVektor(u, -1);
  // Makes sure that these inputs really push the quotient past -1; otherwise the check below would
  // pass without testing anything. The arc cosine of such a value is NaN unless it is brought back
  // into range first. The same applies to the second pair.
  ASSERT_LT(SkalarSzorzat(u, v) / Hossz(u) / Hossz(v), -1.0);
  EXPECT_EQ(Szog(u, v), 3.141592653589793);
  ASSERT_GT(SkalarSzorzat(u, u) / Hossz(u) / Hossz(u), 1.0);
  EXPECT_EQ(Szog(u, u), 0.0);
}

// ---- rotation about an axis ----

struct ForgatasEset {
  T3DVektor p, o, n;
  double Szog;
  T3DVektor Varhato;
};
void PrintTo(const ForgatasEset& e, std::ostream* os) { *os << Kiir(e.p) << " by " << e.Szog; }
class ForgatasTeszt : public ::testing::TestWithParam<ForgatasEset> {};

TEST_P(ForgatasTeszt, RightHandRule) {
  const auto& e = GetParam();
  VarhatoVektor(ForgatTengelyKorul(e.p, e.o, e.n, e.Szog), e.Varhato, 1e-12);
}

// The rotation acts on the offset from the axis point: (2,1,5) - (1,1,0) = (1,0,5), half a turn
// gives (-1,0,5), and adding the axis point back yields (0,1,5). A third of a turn about the space
// diagonal carries each axis onto the next.
INSTANTIATE_TEST_SUITE_P(
    Esetek, ForgatasTeszt,
    ::testing::Values(
        ForgatasEset{Vektor(1, 0, 0), NullVektor, Vektor(0, 0, 1), std::numbers::pi / 2,
                     Vektor(0, 1, 0)},
        ForgatasEset{Vektor(0, 1, 0), NullVektor, Vektor(1, 0, 0), std::numbers::pi / 2,
                     Vektor(0, 0, 1)},
        ForgatasEset{Vektor(2, 1, 5), Vektor(1, 1, 0), Vektor(0, 0, 1), std::numbers::pi,
                     Vektor(0, 1, 5)},
        ForgatasEset{Vektor(1, 0, 0), NullVektor,
                     Vektor(1 / std::numbers::sqrt3, 1 / std::numbers::sqrt3,
                            1 / std::numbers::sqrt3),
                     2 * std::numbers::pi / 3, Vektor(0, 1, 0)}));

// Compared without tolerance: the offset (0, 0, 7.25) lies along n, so the angle must not
// introduce even a rounding error.
TEST(Vektorok3D, RotationKeepsAPointOnTheAxis) {
  const T3DVektor p = Vektor(1, 2, 7.25);
  VarhatoVektor(ForgatTengelyKorul(p, Vektor(1, 2, 0), Vektor(0, 0, 1), 1.234), p);
}

// ---- planar segment intersection (A-C plane) ----

struct MetszesEset {
  const char* Nev;
  T3DVektor p1, p2, q1, q2;
  bool Van;
  T3DVektor Pont;
  float t;
};
void PrintTo(const MetszesEset& e, std::ostream* os) { *os << e.Nev; }
class MetszesTeszt : public ::testing::TestWithParam<MetszesEset> {};

TEST_P(MetszesTeszt, Outcome) {
  const auto& e = GetParam();
  T3DVektor x = Jelzo;
  // A value outside 0 to 1, so a write to t on a failed search would be seen.
  float t = -5.0f;
  // Fatal, because the checks below depend on which outcome was expected.
  ASSERT_EQ(SzakaszokMetszespontja(e.p1, e.p2, e.q1, e.q2, x, t), e.Van) << e.Nev;
  if (e.Van) {
    VarhatoVektor(x, e.Pont, 1e-12);
    EXPECT_FLOAT_EQ(t, e.t) << e.Nev;
  } else {
    VarhatoVektor(x, Jelzo);  // nothing written on failure
    EXPECT_EQ(t, -5.0f) << e.Nev;
  }
}

// The two segments are not treated alike. For crossing segments the ends of the first count as
// hits and the ends of the second do not. In "at the start of the first" the second runs from C =
// -1 to 3 and meets C = 0 after a quarter, so t is 0.25. When the second is a single point in the
// plane, its two ends differ only in B, and the rows expect the end with the smaller B. Parallel
// and collinear segments, overflowing quotients and NaN give no hit.
INSTANTIATE_TEST_SUITE_P(
    Esetek, MetszesTeszt,
    ::testing::Values(
        MetszesEset{"crossing", Vektor(0, 0, 0), Vektor(2, 0, 2), Vektor(0, 1, 2), Vektor(2, 3, 0),
                    true, Vektor(1, 2, 1), 0.5f},
        MetszesEset{"at the start of the second", Vektor(0, 0, 0), Vektor(2, 0, 0),
                    Vektor(1, 0, 0), Vektor(1, 0, 2), false, {}, 0},
        MetszesEset{"at the end of the second", Vektor(0, 0, 0), Vektor(2, 0, 0),
                    Vektor(1, 0, -2), Vektor(1, 0, 0), false, {}, 0},
        MetszesEset{"at the end of the first", Vektor(0, 0, 0), Vektor(1, 0, 0),
                    Vektor(1, 4, -1), Vektor(1, 6, 1), true, Vektor(1, 5, 0), 0.5f},
        MetszesEset{"at the start of the first", Vektor(1, 0, 0), Vektor(3, 0, 0),
                    Vektor(1, 0, -1), Vektor(1, 0, 3), true, Vektor(1, 0, 0), 0.25f},
        MetszesEset{"parallel", Vektor(0, 0, 0), Vektor(2, 0, 2), Vektor(0, 0, 1), Vektor(2, 0, 3),
                    false, {}, 0},
        MetszesEset{"collinear overlapping", Vektor(0, 0, 0), Vektor(2, 0, 0), Vektor(1, 0, 0),
                    Vektor(3, 0, 0), false, {}, 0},
        MetszesEset{"apart", Vektor(0, 0, 0), Vektor(1, 0, 1), Vektor(3, 0, 0), Vektor(3, 0, 5),
                    false, {}, 0},
        MetszesEset{"two points at one place, t 1", Vektor(1, 5, 1), Vektor(1, 9, 1),
                    Vektor(1, 3, 1), Vektor(1, 2, 1), true, Vektor(1, 2, 1), 1.0f},
        MetszesEset{"two points at one place, t 0", Vektor(1, 5, 1), Vektor(1, 5, 1),
                    Vektor(1, 2, 1), Vektor(1, 3, 1), true, Vektor(1, 2, 1), 0.0f},
        MetszesEset{"two points apart", Vektor(1, 0, 1), Vektor(1, 0, 1), Vektor(2, 0, 1),
                    Vektor(2, 0, 1), false, {}, 0},
        MetszesEset{"first a point on the second", Vektor(1, 9, 1), Vektor(1, 9, 1),
                    Vektor(0, 0, 0), Vektor(2, 4, 2), true, Vektor(1, 2, 1), 0.5f},
        MetszesEset{"first a point, second along A", Vektor(1.5, 9, 0), Vektor(1.5, 9, 0),
                    Vektor(0, 0, 0), Vektor(2, 4, 0), true, Vektor(1.5, 3, 0), 0.75f},
        MetszesEset{"first a point, second along C", Vektor(0, 9, 0.5), Vektor(0, 9, 0.5),
                    Vektor(0, 0, 0), Vektor(0, 4, 2), true, Vektor(0, 1, 0.5), 0.25f},
        MetszesEset{"first a point beyond the second", Vektor(3, 0, 3), Vektor(3, 0, 3),
                    Vektor(0, 0, 0), Vektor(2, 4, 2), false, {}, 0},
        MetszesEset{"first a point beside the second", Vektor(1, 0, 0), Vektor(1, 0, 0),
                    Vektor(0, 0, 0), Vektor(2, 4, 2), false, {}, 0},
        MetszesEset{"second a point on the first", Vektor(0, 0, 0), Vektor(2, 0, 2),
                    Vektor(1, 7, 1), Vektor(1, 5, 1), true, Vektor(1, 5, 1), 1.0f},
        MetszesEset{"second a point at the end of the first", Vektor(0, 0, 0), Vektor(2, 0, 2),
                    Vektor(2, 5, 2), Vektor(2, 7, 2), true, Vektor(2, 5, 2), 0.0f},
        MetszesEset{"second a point beside the first", Vektor(0, 0, 0), Vektor(2, 0, 2),
                    Vektor(1, 0, 0), Vektor(1, 0, 0), false, {}, 0},
        MetszesEset{"overflowing quotients", Vektor(0, 0, 0), Vektor(1e300, 0, 1e300),
                    Vektor(0, 0, 1e300), Vektor(1e300, 0, 0), false, {}, 0},
        MetszesEset{"NaN input", Vektor(0, 0, 0), Vektor(2, 0, 2), Vektor(0, 0, NaN),
                    Vektor(2, 0, 0), false, {}, 0}),
    [](const auto& info) {
      // gtest allows only letters, digits and underscores in a test name and requires the names of
      // a suite to differ. Two descriptions that differ only in punctuation would therefore
      // collide. The cast keeps isalnum away from negative character values, for which it is
      // undefined.
      std::string s = info.param.Nev;
      for (char& c : s)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return s;
    });

// ---- perpendicular foot on a segment ----

struct TalppontEset {
  T3DVektor x, a, b;
  bool Van;
  T3DVektor Varhato;  // x afterwards
};
void PrintTo(const TalppontEset& e, std::ostream* os) { *os << Kiir(e.x); }
class TalppontTeszt : public ::testing::TestWithParam<TalppontEset> {};

TEST_P(TalppontTeszt, Outcome) {
  const auto& e = GetParam();
  // Works on a copy, since the call overwrites its argument on success. On failure the copy must
  // still equal the input.
  T3DVektor x = e.x;
  EXPECT_EQ(TalppontSzakaszon(x, e.a, e.b), e.Van);
  VarhatoVektor(x, e.Varhato, 1e-12);
}

// The foot is sought in the A-C plane, and B is then taken from the segment: for (1,50,3) it lies
// at A = 1, a quarter of the way along, so B is 2 and the 50 has no influence. Both ends belong to
// the segment, while A = -1 and 4.5 fall outside. If a and b coincide in the plane, a is returned
// for a point anywhere.
INSTANTIATE_TEST_SUITE_P(
    Esetek, TalppontTeszt,
    ::testing::Values(
        TalppontEset{Vektor(1, 50, 3), Vektor(0, 0, 0), Vektor(4, 8, 0), true, Vektor(1, 2, 0)},
        TalppontEset{Vektor(0, 9, 5), Vektor(0, 0, 0), Vektor(4, 8, 0), true, Vektor(0, 0, 0)},
        TalppontEset{Vektor(4, 9, -5), Vektor(0, 0, 0), Vektor(4, 8, 0), true, Vektor(4, 8, 0)},
        TalppontEset{Vektor(-1, 9, 5), Vektor(0, 0, 0), Vektor(4, 8, 0), false, Vektor(-1, 9, 5)},
        TalppontEset{Vektor(4.5, 9, 5), Vektor(0, 0, 0), Vektor(4, 8, 0), false,
                     Vektor(4.5, 9, 5)},
        TalppontEset{Vektor(9, 9, 9), Vektor(1, 2, 3), Vektor(1, 7, 3), true, Vektor(1, 2, 3)}));

// ---- point in triangle ----

TEST(Vektorok3D, PointInTriangleAcceptsOneWindingAndItsEdges) {
  // In the A-C plane this is the right triangle with legs of 4 on the axes. Its long side is A + C
  // = 4, so (2,0,2) lies on the edge and (3,0,3) outside.
  const T3DVektor a = Vektor(0, 0, 0), b = Vektor(0, 5, 4), c = Vektor(4, -5, 0);
  const T3DVektor Belso = Vektor(1, 0, 1);
  EXPECT_TRUE(PontHaromszogbenE(a, b, c, Belso));
  EXPECT_TRUE(PontHaromszogbenE(a, b, c, a));
  EXPECT_TRUE(PontHaromszogbenE(a, b, c, b));
  EXPECT_TRUE(PontHaromszogbenE(a, b, c, c));
  EXPECT_TRUE(PontHaromszogbenE(a, b, c, Vektor(2, 0, 2)));  // on the edge b-c
  EXPECT_FALSE(PontHaromszogbenE(a, b, c, Vektor(3, 0, 3)));
  EXPECT_FALSE(PontHaromszogbenE(a, b, c, Vektor(-1, 0, 1)));
  // The other winding: every interior point is outside.
  EXPECT_FALSE(PontHaromszogbenE(a, c, b, Belso));
  EXPECT_FALSE(PontHaromszogbenE(c, b, a, Belso));
}

// ---- text form ----

struct SzovegEset {
  T3DVektor v;
  int Mod, Jegyek;
  char Jel;
  const char* Szoveg;
};
void PrintTo(const SzovegEset& e, std::ostream* os) { *os << e.Szoveg; }
class VektorSzoveggeTeszt : public ::testing::TestWithParam<SzovegEset> {};

TEST_P(VektorSzoveggeTeszt, Formats) {
  const auto& e = GetParam();
  TizedesJelOr Jel(e.Jel);
  EXPECT_EQ(VektorSzovegge(e.v, e.Mod, e.Jegyek), e.Szoveg);
}

// Mod 0 drops trailing zeros, rounds halves away from zero and shows no minus on a result of zero:
// -0.004 at two decimals is "0". With -2 it rounds to hundreds, 1234.5 to 1200. However many
// decimals are asked for, at most fifteen significant digits appear, and very large or small
// values switch to an exponent. Mod 1 keeps its zeros and a four-digit exponent, so 1.5 with three
// digits is 1.50E+0000.
INSTANTIATE_TEST_SUITE_P(
    Esetek, VektorSzoveggeTeszt,
    ::testing::Values(
        SzovegEset{Vektor(1, 2, 3), 0, 2, '.', "( 1 ; 2 ; 3 )"},
        SzovegEset{Vektor(2.5, -2.5, 0), 0, 0, '.', "( 3 ; -3 ; 0 )"},
        SzovegEset{Vektor(1.25, -0.004, 0.125), 0, 2, '.', "( 1.25 ; 0 ; 0.13 )"},
        SzovegEset{Vektor(1.5, -2, 300), 0, 3, ',', "( 1,5 ; -2 ; 300 )"},
        SzovegEset{Vektor(1.0 / 3, 2.0 / 3, -1e20), 0, 15, ',',
                   "( 0,333333333333333 ; 0,666666666666667 ; -1E20 )"},
        SzovegEset{Vektor(1e-7, 0.0001, 123456789012345678.0), 0, 20, '.',
                   "( 1E-7 ; 0.0001 ; 1.23456789012346E17 )"},
        SzovegEset{Vektor(1234.5, 0, 0), 0, -2, '.', "( 1200 ; 0 ; 0 )"},
        SzovegEset{Vektor(1.5, -2, 300), 1, 3, '.', "( 1.50E+0000 ; -2.00E+0000 ; 3.00E+0002 )"},
        SzovegEset{Vektor(1.5, 1e-300, -0.0), 1, 2, ',', "( 1,5E+0000 ; 1,0E-0300 ; 0,0E+0000 )"},
        SzovegEset{Vektor(123456, 0, 0), 1, 1, '.', "( 1E+0005 ; 0E+0000 ; 0E+0000 )"},
        SzovegEset{Vektor(NaN, Inf, -Inf), 0, 2, '.', "( NAN ; INF ; -INF )"}));

// The components are stored one by one, so a failed read can leave the vector partly changed.
// Callers that need all or nothing must read into a temporary.
struct OlvasasEset {
  const char* Szoveg;
  char Jel;
  bool Jo;
  T3DVektor Varhato;  // starting from Jelzo: the components written so far
};
void PrintTo(const OlvasasEset& e, std::ostream* os) { *os << e.Szoveg; }
class SzovegbolVektorTeszt : public ::testing::TestWithParam<OlvasasEset> {};

TEST_P(SzovegbolVektorTeszt, Parses) {
  const auto& e = GetParam();
  TizedesJelOr Jel(e.Jel);
  T3DVektor v = Jelzo;
  EXPECT_EQ(SzovegbolVektor(e.Szoveg, v), e.Jo) << e.Szoveg;
  VarhatoVektor(v, e.Varhato);
}

// Unlike SzamSzovegbol, this reader accepts only the separator currently set. Spaces are part of
// the format: "(1;2;3)" is refused, while extra blanks and tabs are skipped. The third component
// needs something after it, so a text that ends at the 3 fails, but whatever follows the closing
// mark is ignored. Infinity, NaN, overflowing numbers and doubled signs are refused.
INSTANTIATE_TEST_SUITE_P(
    Esetek, SzovegbolVektorTeszt,
    ::testing::Values(
        OlvasasEset{"( 1,5 ; -2 ; 3E2 )", ',', true, Vektor(1.5, -2, 300)},
        OlvasasEset{"( 1.5 ; -2 ; 3e2 )", '.', true, Vektor(1.5, -2, 300)},
        OlvasasEset{"( a ; 1 ; 2 )", ',', false, Jelzo},
        OlvasasEset{"( 1 ; b ; 2 )", '.', false, Vektor(1, Jelzo.B, Jelzo.C)},
        OlvasasEset{"( 1 ; 2 ; 3x )", '.', false, Vektor(1, 2, Jelzo.C)},
        OlvasasEset{"( 1.5 ; 2 ; 3 )", ',', false, Jelzo},
        OlvasasEset{"( 1,5 ; 2 ; 3 )", '.', false, Jelzo},
        OlvasasEset{"( +1 ; -2,5E-1 ; ,5 )", ',', true, Vektor(1, -0.25, 0.5)},
        OlvasasEset{"(  7  ;   -8  ; \t9\t )", '.', true, Vektor(7, -8, 9)},
        OlvasasEset{"( 1 ; 2 ; 3 ) trailing", '.', true, Vektor(1, 2, 3)},
        OlvasasEset{"[ 1 ; 2 ; 3 )", '.', true, Vektor(1, 2, 3)},  // parentheses not checked
        OlvasasEset{"( inf ; 1 ; 2 )", '.', false, Jelzo},
        OlvasasEset{"( 1 ; nan ; 2 )", '.', false, Vektor(1, Jelzo.B, Jelzo.C)},
        OlvasasEset{"( 1e400 ; 1 ; 2 )", '.', false, Jelzo},
        OlvasasEset{"( ++1 ; 1 ; 2 )", '.', false, Jelzo},
        OlvasasEset{"( +-1 ; 1 ; 2 )", '.', false, Jelzo},
        OlvasasEset{"( 1 2 ; 1 ; 2 )", '.', false, Jelzo},
        OlvasasEset{"( 1 ; 2 ; 3", '.', false, Vektor(1, 2, Jelzo.C)},
        OlvasasEset{"( 1 ; 2 )", '.', false, Vektor(1, Jelzo.B, Jelzo.C)},
        OlvasasEset{"(1;2;3)", '.', false, Jelzo},
        OlvasasEset{UresVektorSzoveg, ',', false, Jelzo},
        OlvasasEset{"(", '.', false, Jelzo},
        OlvasasEset{"", '.', false, Jelzo}));

// The template has the punctuation of a vector with nothing between it. The table above shows that
// reading it back is refused and writes nothing.
TEST(Vektorok3D, EmptyTemplateText) { EXPECT_STREQ(UresVektorSzoveg, "(  ;  ;  )"); }

// Seventeen significant digits identify every real: text and back is exact, under
// both separators.
TEST(Vektorok3D, TextRoundTripIsExact) {
  // Besides ordinary values, these include the ends of the range: the smallest normal real, the
  // largest one and the smallest subnormal, where lost digits would show first.
  const T3DVektor Tagok[] = {Vektor(0.1, -1.0 / 3, 6.02214076e23),
                             Vektor(-2.2250738585072014e-308, 1.7976931348623157e308, 5e-324),
                             Vektor(std::numbers::pi, -std::numbers::e, 0)};
  for (char Jel : {'.', ','}) {
    TizedesJelOr Or(Jel);
    for (const T3DVektor& v : Tagok) {
      T3DVektor w;
      const std::string s = VektorSzovegge(v, 1, 17);
      ASSERT_TRUE(SzovegbolVektor(s, w)) << s;
      VarhatoVektor(w, v);
    }
    T3DVektor w;
    // Fifteen decimals in the plain form do not identify every real. The way back is exact here
    // because these three values have short decimal forms.
    ASSERT_TRUE(SzovegbolVektor(VektorSzovegge(Vektor(0.1, -2.5, 1e-7), 0, 15), w));
    VarhatoVektor(w, Vektor(0.1, -2.5, 1e-7));
  }
}

}  // namespace

// ---- one real by a number format ----

struct SzamSzovegEset {
  int Fajta, Pontossag;
  double x;
  char Jel;
  const char* Szoveg;
};
void PrintTo(const SzamSzovegEset& e, std::ostream* os) { *os << e.Szoveg; }
class SzamSzoveggeTeszt : public ::testing::TestWithParam<SzamSzovegEset> {};

TEST_P(SzamSzoveggeTeszt, FormatsAndReadsBack) {
  const auto& e = GetParam();
  TizedesJelOr Jel(e.Jel);
  const std::string s = SzamSzovegge(e.Fajta, e.Pontossag, e.x);
  EXPECT_EQ(s, e.Szoveg);
  // An empty text cannot be read back, because SzovegbolSzam refuses it, so the second half
  // applies only to real output.
  if (!s.empty()) {
    double y = 12345;
    ASSERT_TRUE(SzovegbolSzam(s, y)) << s;
    // The number itself may change through rounding, but its text must not: 1234.5 gives
    // 1.23E+0003, which reads as 1230 and prints the same again.
    EXPECT_EQ(SzamSzovegge(e.Fajta, e.Pontossag, y), s);  // the text is a fixed point
  }
}

INSTANTIATE_TEST_SUITE_P(
    Esetek, SzamSzoveggeTeszt,
    ::testing::Values(SzamSzovegEset{0, 2, 1.25, '.', "1.25"},
                      SzamSzovegEset{0, 1, -0.25, ',', "-0,3"},
                      SzamSzovegEset{0, 0, 2.5, '.', "3"},
                      SzamSzovegEset{1, 3, 1234.5, '.', "1.23E+0003"},
                      SzamSzovegEset{1, 6, -0.00012, ',', "-1,20000E-0004"},
                      SzamSzovegEset{2, 3, 1.0, '.', ""}));

// With a comma as separator "1.5" is refused like any other bad text. One x serves all the
// refusals, so the 7 checked afterwards proves that none of them wrote to it. Blanks around a
// valid number are accepted.
TEST(Vektorok3D, SzovegbolSzamRefusesWhatAComponentRefuses) {
  TizedesJelOr Jel(',');
  double x = 7;
  for (const char* s : {"", " ", "1.5", "1,5x", "inf", "nan", "1e400", "++1"})
    EXPECT_FALSE(SzovegbolSzam(s, x)) << s;
  EXPECT_EQ(x, 7);
  EXPECT_TRUE(SzovegbolSzam(" -2,5E-1 ", x));
  EXPECT_EQ(x, -0.25);
}

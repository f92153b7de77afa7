// Tests of the coordinate systems: the transformations and their inverses, the basis
// rules of the three classes, the change notification, the refusal of bad vectors and
// the file records (byte layout and write-read round trip).
#include "model/KoordinataRendszer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Pins down how a coordinate system maps points, accepts changes and is stored. The first tests
// compare the transformations with numbers worked out by hand, with their definitions and with
// their inverses. The next follow a change from the setter to its acceptance, which calls
// ModositasUtann, or to its refusal, which must leave the system as it was. The last write systems
// through TFolyam and read them back, whole or damaged. Rendszer and Kitoltott build the systems,
// and AzonosRendszer compares two of them with the derived rows included.
constexpr double Inf = std::numeric_limits<double>::infinity();
const double NaN = std::numeric_limits<double>::quiet_NaN();

// A tolerance of 0 asks for exact equality and prints both vectors on failure; any other value is
// an absolute limit for each component separately.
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

// All five vectors of two systems are identical, bit for bit.
void AzonosRendszer(const TKoordinataRendszer& a, const TKoordinataRendszer& b) {
  VarhatoVektor(a.GetiEgysegVektor(), b.GetiEgysegVektor());
  VarhatoVektor(a.GetjEgysegVektor(), b.GetjEgysegVektor());
  VarhatoVektor(a.GetkEgysegVektor(), b.GetkEgysegVektor());
  VarhatoVektor(a.GetOrigo(), b.GetOrigo());
  VarhatoVektor(a.GetTengelyTorzitas(), b.GetTengelyTorzitas());
  // The derived rows are compared too, so a refused change that restored the axes but left
  // recomputed rows behind would be noticed.
  for (int n = 0; n < 3; ++n) {
    VarhatoVektor(a.GetVA()[n], b.GetVA()[n]);
    VarhatoVektor(a.GetAinvVinv()[n], b.GetAinvVinv()[n]);
  }
}

// An orthonormal right-handed basis: the standard one turned about a skew axis.
struct Bazis {
  T3DVektor i, j, k;
};
// The axis (1, 2, 2) has length 3, so its unit vector is (1/3, 2/3, 2/3). Turning all three
// standard axes about it keeps them orthonormal, which the round trips need: only then do the axes
// written as columns undo the axes written as rows.
Bazis ElforgatottBazis(double Szog) {
  const T3DVektor n = EgysegVektor(Vektor(1, 2, 2));
  return {ForgatTengelyKorul(Vektor(1, 0, 0), NullVektor, n, Szog),
          ForgatTengelyKorul(Vektor(0, 1, 0), NullVektor, n, Szog),
          ForgatTengelyKorul(Vektor(0, 0, 1), NullVektor, n, Szog)};
}

std::unique_ptr<T3DKoordinataRendszer> Rendszer(const Bazis& b, const T3DVektor& ori,
                                                const T3DVektor& tt) {
  auto r = std::make_unique<T3DKoordinataRendszer>();
  // A refusal only records a failure here; the caller still gets the system, then without the
  // wanted vectors.
  EXPECT_TRUE(r->Modosit(b.i, b.j, b.k, ori, tt));
  return r;
}

const Bazis Alapbazis{Vektor(1, 0, 0), Vektor(0, 1, 0), Vektor(0, 0, 1)};

// ---- creation and the examples of the transformations ----

TEST(KoordinataRendszer, CreateGivesZeroVectorsAndUnitDistortion) {
  T3DKoordinataRendszer r;
  VarhatoVektor(r.GetiEgysegVektor(), NullVektor);
  VarhatoVektor(r.GetjEgysegVektor(), NullVektor);
  VarhatoVektor(r.GetkEgysegVektor(), NullVektor);
  VarhatoVektor(r.GetOrigo(), NullVektor);
  // The distortion starts at 1 and not at 0, since a zero distortion is a value the setter
  // refuses.
  VarhatoVektor(r.GetTengelyTorzitas(), Vektor(1, 1, 1));
  EXPECT_FALSE(r.ModositasUtann);
}

TEST(KoordinataRendszer, TurnedAndShiftedSystem) {
  // The own first axis points along the base's y. The point (1, 3, 3) lies at (0, 1, 0) from the
  // origin (1, 2, 3), so its own first coordinate is 1 and the others are 0.
  auto r = Rendszer({Vektor(0, 1, 0), Vektor(-1, 0, 0), Vektor(0, 0, 1)}, Vektor(1, 2, 3),
                    Vektor(1, 1, 1));
  VarhatoVektor(r->AlaprendszeremPontjaBennemm(Vektor(1, 3, 3)), Vektor(1, 0, 0));
  VarhatoVektor(r->PontomAlapRendszeremben(Vektor(1, 0, 0)), Vektor(1, 3, 3));
}

TEST(KoordinataRendszer, DistortionScalesOwnCoordinates) {
  // The distortion multiplies on the way in and divides on the way out: 1·2 = 2 and 2/2 = 1.
  auto r = Rendszer(Alapbazis, NullVektor, Vektor(2, 1, 1));
  VarhatoVektor(r->AlaprendszeremPontjaBennemm(Vektor(1, 0, 0)), Vektor(2, 0, 0));
  VarhatoVektor(r->PontomAlapRendszeremben(Vektor(2, 0, 0)), Vektor(1, 0, 0));
}

TEST(KoordinataRendszer, DerivedRows) {
  // Each VA row is one axis times its distortion, as in (4, 5, 6)·4 = (16, 20, 24). Row n of
  // AinvVinv takes component n of the three axes, each divided by its distortion: 1/2, 4/4 and
  // 7/-8 give (0.5, 1, -0.875). The axes are deliberately not orthogonal, so a transposed table
  // shows, and the distortions are powers of two, so the results are exact. The origin enters
  // neither table.
  auto r = Rendszer({Vektor(1, 2, 3), Vektor(4, 5, 6), Vektor(7, 8, 9)}, Vektor(5, 5, 5),
                    Vektor(2, 4, -8));
  VarhatoVektor(r->GetVA()[0], Vektor(2, 4, 6));
  VarhatoVektor(r->GetVA()[1], Vektor(16, 20, 24));
  VarhatoVektor(r->GetVA()[2], Vektor(-56, -64, -72));
  VarhatoVektor(r->GetAinvVinv()[0], Vektor(0.5, 1, -0.875));
  VarhatoVektor(r->GetAinvVinv()[1], Vektor(1, 1.25, -1));
  VarhatoVektor(r->GetAinvVinv()[2], Vektor(1.5, 1.5, -1.125));
}

// Each transformation written out from its definition on one skew system, so that a
// swapped row, a missing origin or a multiplied-for-divided factor shows.
TEST(KoordinataRendszer, TransformationsFollowTheirDefinitions) {
  const Bazis b = ElforgatottBazis(0.7);
  // Three different distortions, one of them negative and one below 1 in size, so that mixed-up
  // axes or a lost sign change the result.
  const T3DVektor ori = Vektor(1, -2, 3), tt = Vektor(2, -0.5, 4);
  auto r = Rendszer(b, ori, tt);
  const T3DVektor P = Vektor(0.3, 5, -7), d = VektorKulonbseg(P, ori);
  const double e = 1e-12;
  VarhatoVektor(r->AlaprendszeremPontjaBennemm(P),
                Vektor(2 * SkalarSzorzat(b.i, d), -0.5 * SkalarSzorzat(b.j, d),
                       4 * SkalarSzorzat(b.k, d)), e);
  VarhatoVektor(r->PontomAlapRendszeremben(P),
                VektorOsszeg({SzamSzorVektor(b.i, P.A / 2), SzamSzorVektor(b.j, P.B / -0.5),
                              SzamSzorVektor(b.k, P.C / 4), ori}), e);
  // The t0 pair leaves the origin out and uses P itself instead of d; it suits directions and
  // differences of points.
  VarhatoVektor(r->AlaprendszeremPontjaBennemt0(P),
                Vektor(2 * SkalarSzorzat(b.i, P), -0.5 * SkalarSzorzat(b.j, P),
                       4 * SkalarSzorzat(b.k, P)), e);
  VarhatoVektor(r->PontomAlapRendszerembent0(P),
                VektorOsszeg({SzamSzorVektor(b.i, P.A / 2), SzamSzorVektor(b.j, P.B / -0.5),
                              SzamSzorVektor(b.k, P.C / 4)}), e);
  // This pair drops the distortion as well as the origin, so only the turning of the axes remains.
  VarhatoVektor(r->AlapRendszeremPontjaBennemV1t0(P),
                Vektor(SkalarSzorzat(b.i, P), SkalarSzorzat(b.j, P), SkalarSzorzat(b.k, P)), e);
  VarhatoVektor(r->PontomAlapRendszerembenV1t0(P),
                VektorOsszeg({SzamSzorVektor(b.i, P.A), SzamSzorVektor(b.j, P.B),
                              SzamSzorVektor(b.k, P.C)}), e);
  // This pair does the opposite: it shifts and distorts but does not turn, so the components of d
  // are scaled where they stand.
  VarhatoVektor(r->AlapRendszeremPontjaBennemA1(P), Vektor(2 * d.A, -0.5 * d.B, 4 * d.C), e);
  VarhatoVektor(r->PontomAlapRendszerembenA1(P),
                VektorOsszeg({Vektor(P.A / 2, P.B / -0.5, P.C / 4), ori}), e);
}

// ---- round trips: base point into the system and back, for every pair ----

struct OdaVissza {
  // The two member pointers must be inverses of each other on the same system; the test calls them
  // in both orders.
  const char* Nev;
  T3DVektor (TKoordinataRendszer::*Be)(const T3DVektor&) const;
  T3DVektor (TKoordinataRendszer::*Ki)(const T3DVektor&) const;
};
// GoogleTest finds this by its name and shows the case name in its messages instead of the raw
// bytes of the struct.
void PrintTo(const OdaVissza& e, std::ostream* os) { *os << e.Nev; }
class OdaVisszaTeszt : public ::testing::TestWithParam<OdaVissza> {};

TEST_P(OdaVisszaTeszt, PointToOwnSystemAndBack) {
  const auto& e = GetParam();
  // The angle 0 gives the unturned axes; the other two give skew ones.
  for (double Szog : {0.0, 0.7, 2.9}) {
    for (const T3DVektor& tt : {Vektor(1, 1, 1), Vektor(2, -0.5, 1e-3), Vektor(1e3, 3, 7)}) {
      auto r = Rendszer(ElforgatottBazis(Szog), Vektor(-4, 2.5, 10), tt);
      for (const T3DVektor& P : {NullVektor, Vektor(1, 2, 3), Vektor(-50, 0.25, 1e3)}) {
        // The allowed error grows with the length of the point, because distortions from 1e-3 to
        // 1e3 magnify rounding. The added 1 keeps the limit above zero for the null vector.
        VarhatoVektor(((*r).*e.Ki)(((*r).*e.Be)(P)), P, 1e-9 * (1 + Hossz(P)));
        VarhatoVektor(((*r).*e.Be)(((*r).*e.Ki)(P)), P, 1e-9 * (1 + Hossz(P)));
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Parok, OdaVisszaTeszt,
    ::testing::Values(
        OdaVissza{"Pontok", &TKoordinataRendszer::AlaprendszeremPontjaBennemm,
                  &TKoordinataRendszer::PontomAlapRendszeremben},
        OdaVissza{"Iranyok", &TKoordinataRendszer::AlaprendszeremPontjaBennemt0,
                  &TKoordinataRendszer::PontomAlapRendszerembent0},
        OdaVissza{"Forgatas", &TKoordinataRendszer::AlapRendszeremPontjaBennemV1t0,
                  &TKoordinataRendszer::PontomAlapRendszerembenV1t0},
        OdaVissza{"Torzitas", &TKoordinataRendszer::AlapRendszeremPontjaBennemA1,
                  &TKoordinataRendszer::PontomAlapRendszerembenA1}),
    [](const auto& info) { return std::string(info.param.Nev); });

TEST(KoordinataRendszer, PointOfAnotherSystem) {
  auto m = Rendszer(ElforgatottBazis(1.1), Vektor(3, 0, -1), Vektor(2, 2, 0.5));
  auto r = Rendszer(ElforgatottBazis(-0.4), Vektor(-1, 5, 2), Vektor(1, 4, 1));
  const T3DVektor Q = Vektor(0.5, -2, 7);
  // The expected value goes out of m into the base system and from there into r. No tolerance is
  // given, so a shortcut that merges the two steps and rounds differently would fail.
  VarhatoVektor(r->PontMasikRendszerbol(Q, *m),
                r->AlaprendszeremPontjaBennemm(m->PontomAlapRendszeremben(Q)));
  VarhatoVektor(r->PontMasikRendszerbolt00(Q, *m),
                r->AlaprendszeremPontjaBennemt0(m->PontomAlapRendszerembent0(Q)));
  // Through r and back into m is the identity.
  VarhatoVektor(m->PontMasikRendszerbol(r->PontMasikRendszerbol(Q, *m), *r), Q, 1e-12);
  VarhatoVektor(m->PontMasikRendszerbolt00(r->PontMasikRendszerbolt00(Q, *m), *r), Q, 1e-12);
  // With the same system on both sides the point must come back to itself, here only within
  // rounding.
  VarhatoVektor(m->PontMasikRendszerbol(Q, *m), Q, 1e-12);
}

// ---- the three classes' basis rules ----

TEST(KoordinataRendszer, OneAxisSystemDerivesTheOtherTwo) {
  T1DKoordinataRendszer r;
  // The third axis is i × j, and (1, 0, 0) × (0, 0, 1) gives (0, -1, 0), which fixes the sign of
  // k.
  ASSERT_TRUE(r.SetiEgysegVektor(Vektor(1, 0, 0)));
  VarhatoVektor(r.GetiEgysegVektor(), Vektor(1, 0, 0));
  VarhatoVektor(r.GetjEgysegVektor(), Vektor(0, 0, 1));
  VarhatoVektor(r.GetkEgysegVektor(), Vektor(0, -1, 0));
  // Both other axes belong to the rule of this class, so setting them is refused and the derived
  // ones stay.
  EXPECT_FALSE(r.SetjEgysegVektor(Vektor(5, 5, 5)));
  EXPECT_FALSE(r.SetkEgysegVektor(Vektor(5, 5, 5)));
  VarhatoVektor(r.GetjEgysegVektor(), Vektor(0, 0, 1));
  VarhatoVektor(r.GetkEgysegVektor(), Vektor(0, -1, 0));

  // Any axis: j is a unit vector perpendicular to i, k = i × j.
  const T3DVektor i = EgysegVektor(Vektor(-1, 2, 0.5));
  ASSERT_TRUE(r.SetiEgysegVektor(i));
  EXPECT_NEAR(Hossz(r.GetjEgysegVektor()), 1.0, 1e-15);
  EXPECT_NEAR(SkalarSzorzat(i, r.GetjEgysegVektor()), 0.0, 1e-15);
  VarhatoVektor(r.GetkEgysegVektor(), VektorSzorzat(i, r.GetjEgysegVektor()));
}

TEST(KoordinataRendszer, TwoAxisSystemDerivesK) {
  T2DKoordinataRendszer r;
  // The axes may be set in either order. Until both are there, k is the product with a zero vector
  // and therefore zero.
  ASSERT_TRUE(r.SetjEgysegVektor(Vektor(0, 1, 0)));
  VarhatoVektor(r.GetkEgysegVektor(), NullVektor);  // i is still zero
  ASSERT_TRUE(r.SetiEgysegVektor(Vektor(1, 0, 0)));
  VarhatoVektor(r.GetkEgysegVektor(), Vektor(0, 0, 1));
  // Nothing is normalised: (1, 0, 0) × (0, 0, 2) gives k the length 2. A caller who wants unit
  // axes must pass perpendicular unit vectors.
  ASSERT_TRUE(r.SetjEgysegVektor(Vektor(0, 0, 2)));
  VarhatoVektor(r.GetiEgysegVektor(), Vektor(1, 0, 0));
  VarhatoVektor(r.GetkEgysegVektor(), Vektor(0, -2, 0));
  EXPECT_FALSE(r.SetkEgysegVektor(Vektor(7, 7, 7)));
  VarhatoVektor(r.GetkEgysegVektor(), Vektor(0, -2, 0));
}

TEST(KoordinataRendszer, ThreeAxisSystemSetsEachAxisAlone) {
  auto r = Rendszer(Alapbazis, NullVektor, Vektor(1, 1, 1));
  // This class accepts an axis that is neither of unit length nor perpendicular to the others, and
  // it does not adjust the other two.
  ASSERT_TRUE(r->SetiEgysegVektor(Vektor(3, 3, 3)));
  VarhatoVektor(r->GetiEgysegVektor(), Vektor(3, 3, 3));
  VarhatoVektor(r->GetjEgysegVektor(), Vektor(0, 1, 0));
  VarhatoVektor(r->GetkEgysegVektor(), Vektor(0, 0, 1));
  ASSERT_TRUE(r->SetjEgysegVektor(Vektor(0, 2, 0)));
  ASSERT_TRUE(r->SetkEgysegVektor(Vektor(0, 0, 2)));
  VarhatoVektor(r->GetiEgysegVektor(), Vektor(3, 3, 3));
  VarhatoVektor(r->GetVA()[1], Vektor(0, 2, 0));  // the rows follow
}

// ---- change notification and refusal of bad input ----

// Counts the calls of ModositasUtann and checks that each call gets this very system.
struct Szamlalo {
  int Hivasok = 0;
  void Felszerel(TKoordinataRendszer& r) {
    // The callback holds the address of this counter and of the system, so neither may be moved or
    // destroyed while changes are still made. Comparing addresses shows that the system passes
    // itself and not a copy.
    r.ModositasUtann = [this, p = &r](TKoordinataRendszer& m) {
      EXPECT_EQ(&m, p);
      ++Hivasok;
    };
  }
};

// One operation with its expected answer. The flag does not consider the class: the test works out
// the exceptions for derived axes from the names SetjFinite and SetkFinite, so renaming those rows
// breaks it.
struct Muvelet {
  const char* Nev;
  std::function<bool(TKoordinataRendszer&)> Vegrehajt;
  bool Elfogadva;
};
void PrintTo(const Muvelet& e, std::ostream* os) { *os << e.Nev; }
class MuveletTeszt : public ::testing::TestWithParam<Muvelet> {};

// An accepted change calls ModositasUtann once; a refused or ignored one changes
// nothing and calls nothing.
TEST_P(MuveletTeszt, NotifiesExactlyWhenAccepted) {
  const auto& e = GetParam();
  for (int Osztaly = 1; Osztaly <= 3; ++Osztaly) {
    std::unique_ptr<TKoordinataRendszer> r;
    if (Osztaly == 1) r = std::make_unique<T1DKoordinataRendszer>();
    if (Osztaly == 2) r = std::make_unique<T2DKoordinataRendszer>();
    if (Osztaly == 3) r = std::make_unique<T3DKoordinataRendszer>();
    // The start system has no zero axis and no unit distortion, so an operation that wrongly
    // resets something is visible.
    ASSERT_TRUE(r->Modosit(Vektor(0, 1, 0), Vektor(-1, 0, 0), Vektor(0, 0, 1), Vektor(1, 2, 3),
                           Vektor(2, 2, 2)));
    // The copy is made before the counter is installed, so the counter belongs to the tested
    // system alone.
    const auto Elotte = r->Masolat();
    Szamlalo s;
    s.Felszerel(*r);
    const bool Ered = e.Vegrehajt(*r);
    // The basis setters that a class ignores are refused as well.
    const bool Varhato = e.Elfogadva && !(std::string(e.Nev) == "SetjFinite" && Osztaly == 1) &&
                         !(std::string(e.Nev) == "SetkFinite" && Osztaly < 3);
    EXPECT_EQ(Ered, Varhato) << e.Nev << " class " << Osztaly;
    EXPECT_EQ(s.Hivasok, Varhato ? 1 : 0) << e.Nev << " class " << Osztaly;
    if (!Varhato) AzonosRendszer(*r, *Elotte);
  }
}

// Its length is about 0.87, so the cases also show that a finite vector need not be a unit vector.
// Modosit even takes it for all three axes at once.
const T3DVektor V = Vektor(0.5, 0.5, 0.5);
// The refused distortions fail for different reasons: 0 cannot be divided by, Inf is not finite,
// and 1e-310 is finite and not zero, but its reciprocal 1e310 is too large for a double. A zero
// axis, by contrast, is accepted. The last three rows show that Modosit is all or nothing: one bad
// vector among good ones refuses the whole call.
INSTANTIATE_TEST_SUITE_P(
    Esetek, MuveletTeszt,
    ::testing::Values(
        Muvelet{"SetiFinite", [](auto& r) { return r.SetiEgysegVektor(V); }, true},
        Muvelet{"SetjFinite", [](auto& r) { return r.SetjEgysegVektor(V); }, true},
        Muvelet{"SetkFinite", [](auto& r) { return r.SetkEgysegVektor(V); }, true},
        Muvelet{"SetiZero", [](auto& r) { return r.SetiEgysegVektor(NullVektor); }, true},
        Muvelet{"SetOrigo", [](auto& r) { return r.SetOrigo(V); }, true},
        Muvelet{"SetTorzitas", [](auto& r) { return r.SetTengelyTorzitas(Vektor(1, -2, 3)); },
                true},
        Muvelet{"Modosit",
                [](auto& r) { return r.Modosit(V, V, V, V, Vektor(1, 1, 1)); }, true},
        Muvelet{"SetiNaN", [](auto& r) { return r.SetiEgysegVektor(Vektor(NaN, 0, 0)); }, false},
        Muvelet{"SetjInf", [](auto& r) { return r.SetjEgysegVektor(Vektor(0, Inf, 0)); }, false},
        Muvelet{"SetkMinusInf", [](auto& r) { return r.SetkEgysegVektor(Vektor(0, 0, -Inf)); },
                false},
        Muvelet{"SetOrigoNaN", [](auto& r) { return r.SetOrigo(Vektor(0, NaN, 0)); }, false},
        Muvelet{"SetTorzitasZero",
                [](auto& r) { return r.SetTengelyTorzitas(Vektor(1, 0, 1)); }, false},
        Muvelet{"SetTorzitasInf",
                [](auto& r) { return r.SetTengelyTorzitas(Vektor(Inf, 1, 1)); }, false},
        Muvelet{"SetTorzitasTiny",
                [](auto& r) { return r.SetTengelyTorzitas(Vektor(1, 1, 1e-310)); }, false},
        Muvelet{"ModositNaNOrigo",
                [](auto& r) { return r.Modosit(V, V, V, Vektor(NaN, 0, 0), Vektor(1, 1, 1)); },
                false},
        Muvelet{"ModositZeroTorzitas",
                [](auto& r) { return r.Modosit(V, V, V, V, Vektor(0, 1, 1)); }, false},
        Muvelet{"ModositInfBasis",
                [](auto& r) { return r.Modosit(V, Vektor(0, 0, Inf), V, V, Vektor(1, 1, 1)); },
                false}),
    [](const auto& info) { return std::string(info.param.Nev); });

// Finite vectors whose derived axes overflow: the refusal keeps the whole system as
// it was.
TEST(KoordinataRendszer, OverflowInDerivedAxisIsRefused) {
  T2DKoordinataRendszer r;
  // Accepted on its own, because i is still zero and so is the product k. Only the second long
  // axis makes the product overflow.
  ASSERT_TRUE(r.SetjEgysegVektor(Vektor(0, 1e300, 0)));
  const auto Elotte = r.Masolat();
  EXPECT_FALSE(r.SetiEgysegVektor(Vektor(1e300, 0, 0)));  // k.C = 1e600
  AzonosRendszer(r, *Elotte);

  T1DKoordinataRendszer Egy;
  ASSERT_TRUE(Egy.SetiEgysegVektor(Vektor(0, 0, 1)));
  const auto EgyElotte = Egy.Masolat();
  EXPECT_FALSE(Egy.SetiEgysegVektor(Vektor(1e300, 1e300, 0)));  // the perpendicular overflows
  AzonosRendszer(Egy, *EgyElotte);

  T3DKoordinataRendszer Harom;
  // Both values are finite by themselves; 1e300·1e10 = 1e310 is not. The check must therefore look
  // at the derived rows and not just at the arguments.
  ASSERT_TRUE(Harom.SetTengelyTorzitas(Vektor(1e300, 1, 1)));
  EXPECT_FALSE(Harom.SetiEgysegVektor(Vektor(1e10, 0, 0)));  // ta · i overflows
  VarhatoVektor(Harom.GetiEgysegVektor(), NullVektor);
}

TEST(KoordinataRendszer, OrokolCopiesVectorsAndCallbackThenCalls) {
  auto Forras = Rendszer(ElforgatottBazis(0.3), Vektor(1, 2, 3), Vektor(4, 5, 6));
  int ForrasHivasai = 0;
  TKoordinataRendszer* Kapott = nullptr;
  Forras->ModositasUtann = [&](TKoordinataRendszer& m) {
    ++ForrasHivasai;
    Kapott = &m;
  };
  T3DKoordinataRendszer Cel;
  Cel.Orokol(*Forras);
  AzonosRendszer(Cel, *Forras);
  EXPECT_EQ(ForrasHivasai, 1);
  // The copied callback is called with the target, not with the source it came from.
  EXPECT_EQ(Kapott, &Cel);
  // The two callbacks are separate copies but refer to the same counter, so a change of the target
  // counts there as the second call.
  Cel.SetOrigo(NullVektor);  // the copied callback stays installed
  EXPECT_EQ(ForrasHivasai, 2);
}

TEST(KoordinataRendszer, MasolatKeepsClassVectorsAndCallbackWithoutCalling) {
  int Hivasok = 0;
  T1DKoordinataRendszer r;
  // Of length 5 on purpose: a copy that normalised the axis would differ.
  r.SetiEgysegVektor(Vektor(0, 3, 4));
  r.SetOrigo(Vektor(7, 8, 9));
  // Installed after the setters, so the counter stays 0 unless making the copy itself calls it.
  r.ModositasUtann = [&](TKoordinataRendszer&) { ++Hivasok; };
  const auto m = r.Masolat();
  // The copy is made through the base interface, yet it must keep the one-axis class, because the
  // class decides how the other axes are derived.
  EXPECT_NE(dynamic_cast<T1DKoordinataRendszer*>(m.get()), nullptr);
  AzonosRendszer(*m, r);
  EXPECT_EQ(Hivasok, 0);
  m->SetOrigo(NullVektor);
  EXPECT_EQ(Hivasok, 1);
  VarhatoVektor(r.GetOrigo(), Vektor(7, 8, 9));  // an independent copy
}

// ---- file records ----

struct Rekord {
  // The factory gives a fresh, empty system of one class; the length is the size of its record in
  // bytes.
  const char* Nev;
  std::function<std::unique_ptr<TKoordinataRendszer>()> Letrehoz;
  std::size_t Hossz;
};
void PrintTo(const Rekord& e, std::ostream* os) { *os << e.Nev; }
class RekordTeszt : public ::testing::TestWithParam<Rekord> {};

std::unique_ptr<TKoordinataRendszer> Kitoltott(const Rekord& e) {
  auto r = e.Letrehoz();
  const Bazis b = ElforgatottBazis(0.9);
  // Values such as 0.1 and 1/3 have no exact binary form and 5e-300 is very small, so a record
  // that went through text or a shorter real would not come back identical.
  EXPECT_TRUE(r->SetTengelyTorzitas(Vektor(0.1, -3, 1e-7)));
  EXPECT_TRUE(r->SetOrigo(Vektor(1.0 / 3, -2e10, 5e-300)));
  // Each class takes what it lets be set; what it derives follows its own rule.
  r->SetjEgysegVektor(b.j);
  r->SetiEgysegVektor(b.i);
  r->SetkEgysegVektor(b.k);
  return r;
}

std::string Kiiras(const TKoordinataRendszer& r) {
  std::ostringstream s;
  TFolyam f(s);
  r.Elment(f);
  EXPECT_FALSE(f.Hibas());
  return s.str();
}

TEST_P(RekordTeszt, WriteReadIsIdentical) {
  const auto& e = GetParam();
  const auto r = Kitoltott(e);
  const std::string Bajtok = Kiiras(*r);
  ASSERT_EQ(Bajtok.size(), e.Hossz);

  auto Olvasott = e.Letrehoz();
  int Hivasok = 0;
  Olvasott->ModositasUtann = [&](TKoordinataRendszer&) { ++Hivasok; };
  std::istringstream s(Bajtok);
  TFolyam f(s);
  ASSERT_TRUE(Olvasott->Beolvas(f));
  EXPECT_EQ(Hivasok, 0);  // reading does not notify
  // The comparison includes the axes that are not in the record, so the reader must have derived
  // them just as the setters did.
  AzonosRendszer(*Olvasott, *r);
  EXPECT_EQ(Kiiras(*Olvasott), Bajtok);
}

// The record is the class's vectors in order, each as three little-endian reals.
TEST_P(RekordTeszt, ByteLayout) {
  const auto& e = GetParam();
  const auto r = Kitoltott(e);
  const std::string Bajtok = Kiiras(*r);
  std::vector<T3DVektor> Sorrend{r->GetiEgysegVektor()};
  // The length tells which axes the class stores: from 96 bytes on also j, and only at 120 also k.
  if (e.Hossz >= 96) Sorrend.push_back(r->GetjEgysegVektor());
  if (e.Hossz == 120) Sorrend.push_back(r->GetkEgysegVektor());
  Sorrend.push_back(r->GetOrigo());
  Sorrend.push_back(r->GetTengelyTorzitas());
  // Stops here if the sizes disagree, since the loops below index the bytes by the expected
  // vectors.
  ASSERT_EQ(Sorrend.size() * 24, Bajtok.size());
  for (std::size_t n = 0; n < Sorrend.size(); ++n) {
    const double x[3] = {Sorrend[n].A, Sorrend[n].B, Sorrend[n].C};
    for (int m = 0; m < 3; ++m) {
      std::uint64_t Bitek;
      // Copying the bits and shifting them gives the bytes from the lowest up on any machine, so
      // the expected order does not depend on the host.
      std::memcpy(&Bitek, &x[m], 8);
      for (int b = 0; b < 8; ++b)
        ASSERT_EQ(static_cast<unsigned char>(Bajtok[n * 24 + m * 8 + b]),
                  static_cast<unsigned char>(Bitek >> (8 * b)))
            << e.Nev << " vector " << n << " component " << m << " byte " << b;
    }
  }
}

// A short record fails without touching the system; a record with a NaN or a zero
// distortion is refused, but its bytes are consumed so that the next value is read
// from the right place.
TEST_P(RekordTeszt, DamagedRecordIsRefused) {
  const auto& e = GetParam();
  const std::string Jo = Kiiras(*Kitoltott(e));
  {
    auto r = Kitoltott(e);
    const auto Elotte = r->Masolat();
    // One missing byte is enough: the reader must gather the whole record before it changes the
    // system.
    std::istringstream s(Jo.substr(0, Jo.size() - 1));
    TFolyam f(s);
    EXPECT_FALSE(r->Beolvas(f));
    EXPECT_TRUE(f.Hibas());
    AzonosRendszer(*r, *Elotte);
  }
  const double nan = NaN, nulla = 0.0;
  // Byte 0 is i.A in each class. The other two places are counted from the end, where origin and
  // distortion stand last: in a 72-byte record origin A is at 24 and distortion B at 56, in a
  // 120-byte one at 72 and 104.
  for (const auto& [Hely, Ertek] : {std::pair{std::size_t{0}, nan},
                                    std::pair{Jo.size() - 24 + 8, nulla},  // distortion B
                                    std::pair{Jo.size() - 48, nan}}) {    // origin A
    std::string Rossz = Jo;
    std::memcpy(&Rossz[Hely], &Ertek, 8);  // the test machine is little-endian
    // The integer 42 follows the record. Reading it back correctly shows that the reader took
    // exactly the record's bytes and, unlike after a short record, left the stream usable.
    Rossz += std::string("\x2A\x00\x00\x00", 4);
    auto r = e.Letrehoz();
    const auto Elotte = r->Masolat();
    std::istringstream s(Rossz);
    TFolyam f(s);
    EXPECT_FALSE(r->Beolvas(f)) << e.Nev << " at " << Hely;
    AzonosRendszer(*r, *Elotte);
    std::int32_t Kovetkezo = 0;
    EXPECT_TRUE(f.OlvasEgesz(Kovetkezo));
    EXPECT_EQ(Kovetkezo, 42);
  }
}

// A vector takes 24 bytes. The one-axis record holds i, origin and distortion, 3·24 = 72; storing
// j makes it 96, and storing k as well makes it 120. Derived axes take no space.
INSTANTIATE_TEST_SUITE_P(
    Osztalyok, RekordTeszt,
    ::testing::Values(
        Rekord{"OneAxis", [] { return std::make_unique<T1DKoordinataRendszer>(); }, 72},
        Rekord{"TwoAxes", [] { return std::make_unique<T2DKoordinataRendszer>(); }, 96},
        Rekord{"ThreeAxes", [] { return std::make_unique<T3DKoordinataRendszer>(); }, 120}),
    [](const auto& info) { return std::string(info.param.Nev); });

// The one-axis reader completes j and k by the same rule as setting i.
TEST(KoordinataRendszer, OneAxisRecordDerivesJAndK) {
  T1DKoordinataRendszer r;
  r.SetiEgysegVektor(Vektor(1, 0, 0));
  T1DKoordinataRendszer Olvasott;
  // Only i is in this record, so the j and k expected below can come from nothing but the rule.
  std::istringstream s(Kiiras(r));
  TFolyam f(s);
  ASSERT_TRUE(Olvasott.Beolvas(f));
  VarhatoVektor(Olvasott.GetjEgysegVektor(), Vektor(0, 0, 1));
  VarhatoVektor(Olvasott.GetkEgysegVektor(), Vektor(0, -1, 0));
}

// ---- the binary stream itself ----

TEST(Folyam, LittleEndianValues) {
  std::ostringstream s;
  TFolyam f(s);
  f.IrBajt(0xAB);
  f.IrBool(true);
  f.IrBool(false);
  f.IrEgesz(-2);
  f.IrEgesz(0x01020304);
  f.IrValos(1.0);
  f.IrVektor(Vektor(-2.0, 0.0, 0.5));
  ASSERT_FALSE(f.Hibas());
  // The pieces with zero bytes carry an explicit length, because a plain literal would end at the
  // first zero. The integer -2 appears in two's complement with its lowest byte FE first.
  const std::string Varhato = std::string("\xAB\x01\x00", 3) + "\xFE\xFF\xFF\xFF" +
                              "\x04\x03\x02\x01" + std::string("\0\0\0\0\0\0\xF0\x3F", 8) +
                              std::string("\0\0\0\0\0\0\x00\xC0", 8) + std::string(8, '\0') +
                              std::string("\0\0\0\0\0\0\xE0\x3F", 8);
  EXPECT_EQ(s.str(), Varhato);

  std::istringstream b(Varhato);
  TFolyam g(b);
  std::uint8_t Bajt = 0;
  // The start values are the opposite of what is expected, so a read that reports success without
  // storing anything fails.
  bool Igaz = false, Hamis = true;
  std::int32_t e1 = 0, e2 = 0;
  double x = 0;
  T3DVektor v;
  ASSERT_TRUE(g.OlvasBajt(Bajt) && g.OlvasBool(Igaz) && g.OlvasBool(Hamis) &&
              g.OlvasEgesz(e1) && g.OlvasEgesz(e2) && g.OlvasValos(x) && g.OlvasVektor(v));
  EXPECT_EQ(Bajt, 0xAB);
  EXPECT_TRUE(Igaz);
  EXPECT_FALSE(Hamis);
  EXPECT_EQ(e1, -2);
  EXPECT_EQ(e2, 0x01020304);
  EXPECT_EQ(x, 1.0);
  VarhatoVektor(v, Vektor(-2.0, 0.0, 0.5));
  EXPECT_FALSE(g.OlvasBajt(Bajt));  // at the end
  EXPECT_TRUE(g.Hibas());
  EXPECT_EQ(Bajt, 0xAB);  // unchanged
}

// A vector whose last real is cut short is not read at all: the vector keeps its value
// and the stream has failed.
TEST(Folyam, AShortVectorIsNotRead) {
  // The lengths stand for no data at all, one whole real, and two reals with half of the third (16
  // + 4). Even components that were complete must not reach the vector.
  for (std::size_t Hossz : {0u, 8u, 20u}) {
    std::istringstream b(std::string(Hossz, '\x11'));
    TFolyam g(b);
    T3DVektor v = Vektor(1.0, 2.0, 3.0);
    EXPECT_FALSE(g.OlvasVektor(v)) << Hossz;
    EXPECT_TRUE(g.Hibas()) << Hossz;
    VarhatoVektor(v, Vektor(1.0, 2.0, 3.0));
  }
}

TEST(Folyam, FailureIsSticky) {
  // Three bytes are one short of an integer, but enough for the single byte asked for afterwards.
  std::istringstream b(std::string("\x01\x02\x03", 3));
  TFolyam g(b);
  std::int32_t e = 77;
  EXPECT_FALSE(g.OlvasEgesz(e));
  EXPECT_EQ(e, 77);
  std::uint8_t Bajt = 0;
  EXPECT_FALSE(g.OlvasBajt(Bajt));  // stays failed even though bytes were there

  std::ostringstream s;
  // Built over an output stream only, so the read has no source; it must report a failure in the
  // usual way.
  TFolyam Csak(s);
  EXPECT_FALSE(Csak.OlvasBajt(Bajt));  // a write-only stream cannot be read
  EXPECT_TRUE(Csak.Hibas());
}

}  // namespace

// Tests of the internal-force diagram: the ordinates, non-zero tests and extreme values
// of every type from the end forces, the screen-plane direction of the axial-force and
// twisting-moment diagrams, the drawing plane, the choice of type with the truss
// restriction, the parameters in both languages, the extent, the lookup by element
// number and the reset of all diagrams.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "HaromszogProba.h"
#include "elements/Igenybevetelek.h"

namespace {

std::vector<TIgenybevetel*> Rajzolt;
void RajzolasRogzites(TIgenybevetel& Abra, TInterfeszFuggveny) { Rajzolt.push_back(&Abra); }

class AbraTeszt : public HaromszogTeszt {
 protected:
  void SetUp() override {
    HaromszogTeszt::SetUp();
    Rajzolt.clear();
    IgenybevetelRajzolas = RajzolasRogzites;
  }
  void TearDown() override {
    IgenybevetelRajzolas = nullptr;
    AbraNezetRendszere = nullptr;
    HaromszogTeszt::TearDown();
  }
};

void Vegero(TVElemTeljes& e, std::initializer_list<double> f) {
  int n = 1;
  for (double x : f) e.SajatTeherMatrix->SzamIrr(n++, 1, x);
}

// The image of an ordinate's tip minus the image of the base point, both at x = 0.
T3DVektor KepiIrany(const TIgenybevetel& a) {
  const TKoordinataRendszer& R = *a.SajatKoordRendsz;
  return VektorKulonbseg(KepPontja(R.PontomAlapRendszeremben(a.KezdoVektor)),
                         KepPontja(R.PontomAlapRendszeremben(NullVektor)));
}

// ---- The truss bar ----

TEST_F(AbraTeszt, TrussInTensionShowsItsAxialForceUpwards) {
  TD1C2S2* e = Racsrud({0, 0, 0}, {2, 0, 0});
  Vegero(*e, {-5, 5});
  TIgenybevetel& a = *e->Igenybevetel;
  EXPECT_EQ(a.VElemem, e);
  ASSERT_TRUE(a.SetParam(TIgenybevetel::SorTipus, InformacioEgesz(ivN)));
  EXPECT_EQ(Rajzolt.size(), 1u);  // a new type draws at once
  EXPECT_TRUE(a.NemZeroVagyok);
  EXPECT_EQ(a.Maximum(), 5.0);
  EXPECT_EQ(a.Minimum(), 5.0);
  EXPECT_EQ(a.GetParam(TIgenybevetel::SorMaximum).ValosSzam, 5.0);
  EXPECT_EQ(a.GetParam(TIgenybevetel::SorMinimum).ValosSzam, 5.0);
  // Across the bar, five long, towards smaller image rows.
  KozelVektor(a.SajatKoordRendsz->PontomAlapRendszerembenV1t0(a.KezdoVektor), {0, 0, 5}, 1e-15);
  const T3DVektor d = KepiIrany(a);
  EXPECT_LT(d.C, 0.0);
  EXPECT_NEAR(d.A, 0.0, 1e-15);
  EXPECT_TRUE(Egyenlo(a.VegsoVektor, VektorOsszeg({a.KezdoVektor, {2, 0, 0}})));
  // Compression goes the other way.
  Vegero(*e, {5, -5});
  a.OrdinatakSzamitasa();
  EXPECT_GT(KepiIrany(a).C, 0.0);
  EXPECT_EQ(a.Maximum(), -5.0);
}

TEST_F(AbraTeszt, TrussRefusesEveryOtherTypeAndSwitchesOff) {
  TD1C2S2* e = Racsrud({0, 0, 0}, {2, 0, 0});
  TIgenybevetel& a = *e->Igenybevetel;
  ASSERT_TRUE(a.SetParam(TIgenybevetel::SorTipus, InformacioEgesz(ivN)));
  for (int t = 2; t <= 8; ++t) {
    EXPECT_FALSE(a.SetParam(TIgenybevetel::SorTipus, InformacioEgesz(t))) << t;
    EXPECT_EQ(a.Tipus, ivSemmi);
    ASSERT_TRUE(a.SetParam(TIgenybevetel::SorTipus, InformacioEgesz(ivN)));
  }
  EXPECT_TRUE(a.SetParam(TIgenybevetel::SorTipus, InformacioEgesz(0)));
  EXPECT_EQ(a.Tipus, ivSemmi);
}

TEST_F(AbraTeszt, TypeOutsideTheRangeOrOtherParametersAreRefused) {
  TD1C2S12* e = Gerenda({0, 0, 0}, {3, 0, 0}, {0, 1, 0});
  TIgenybevetel& a = *e->Igenybevetel;
  ASSERT_TRUE(a.SetParam(TIgenybevetel::SorTipus, InformacioEgesz(ivMy)));
  for (const TInformacio& x : {InformacioEgesz(9), InformacioEgesz(-1), InformacioValos(2.0)}) {
    EXPECT_FALSE(a.SetParam(TIgenybevetel::SorTipus, x));
    EXPECT_EQ(a.Tipus, ivMy);
  }
  EXPECT_FALSE(a.SetParam(TIgenybevetel::SorMaximum, InformacioEgesz(1)));
  EXPECT_FALSE(a.SetParam(TIgenybevetel::SorSorszam, InformacioEgesz(1)));
  // The same type again draws nothing; another one draws.
  Rajzolt.clear();
  ASSERT_TRUE(a.SetParam(TIgenybevetel::SorTipus, InformacioEgesz(ivMy)));
  EXPECT_TRUE(Rajzolt.empty());
  EXPECT_TRUE(a.SetParam(TIgenybevetel::SorTipus, InformacioEgesz(ivSemmi)));
  EXPECT_EQ(a.Tipus, ivSemmi);
}

// ---- Every type on a beam ----

struct Tipusok {
  const char* Nev;
  TIgenybeveteliAbraTipus Tipus;
  T3DVektor Kezdo, Vegso;  // the end before its x becomes the length
  bool NemZero;
  double Max, Min;
};

// The beam's end forces f(1..12): forces along x, y, z and moments about x, y, z at
// node 1, then at node 2.
constexpr double F[12] = {-2, 3, -1.5, 0.7, 4, -6, 2, -3, 1.5, -0.7, 2.5, 1};

class AbraTipusTeszt : public AbraTeszt, public ::testing::WithParamInterface<Tipusok> {};

TEST_P(AbraTipusTeszt, OrdinatesAndExtremesFollowTheEndForces) {
  const Tipusok& p = GetParam();
  TD1C2S12* e = Gerenda({0, 0, 0}, {3, 0, 0}, {0, 1, 0});
  for (int n = 1; n <= 12; ++n) e->SajatTeherMatrix->SzamIrr(n, 1, F[n - 1]);
  TIgenybevetel& a = *e->Igenybevetel;
  ASSERT_TRUE(a.SetParam(TIgenybevetel::SorTipus, InformacioEgesz(p.Tipus)));
  a.OrdinatakSzamitasa();
  EXPECT_EQ(a.NemZeroVagyok, p.NemZero);
  EXPECT_DOUBLE_EQ(a.Maximum(), p.Max);
  EXPECT_DOUBLE_EQ(a.Minimum(), p.Min);
  EXPECT_EQ(a.VegsoVektor.A, 3.0);
  if (p.Tipus == ivN || p.Tipus == ivT) {
    // Across the element in the screen plane, |x| long.
    const double x = p.Tipus == ivN ? -F[0] : F[3];
    EXPECT_NEAR(Hossz(a.KezdoVektor), std::fabs(x), 1e-15);
    EXPECT_EQ(a.KezdoVektor.A, 0.0);
    EXPECT_TRUE(Egyenlo({0, a.VegsoVektor.B, a.VegsoVektor.C}, a.KezdoVektor));
    EXPECT_LT(KepiIrany(a).C, 0.0);  // both positive here: upwards
  } else {
    EXPECT_TRUE(Egyenlo(a.KezdoVektor, p.Kezdo));
    EXPECT_TRUE(Egyenlo({0, a.VegsoVektor.B, a.VegsoVektor.C}, p.Vegso));
  }
  // The drawing plane contains the axis and the ordinates' direction.
  const T3DVektor i = e->SajatKoordRendsz->GetiEgysegVektor();
  EXPECT_EQ(SkalarSzorzat(a.RajzSikjaraMeroleges, i), 0.0);
  EXPECT_FALSE(NullaVektorE(a.RajzSikjaraMeroleges));
  EXPECT_EQ(a.GetParam(TIgenybevetel::SorMaximum).ValosSzam, a.Maximum());
  EXPECT_EQ(a.GetParam(TIgenybevetel::SorMinimum).ValosSzam, a.Minimum());
}

const double Q = std::sqrt(3.0 * 3.0 + 1.5 * 1.5);
const double M1 = std::sqrt(6.0 * 6.0 + 4.0 * 4.0), M2 = std::sqrt(1.0 + 2.5 * 2.5);

INSTANTIATE_TEST_SUITE_P(
    Esetek, AbraTipusTeszt,
    ::testing::Values(Tipusok{"N", ivN, {}, {}, true, 2, 2},
                      Tipusok{"Qy", ivQy, {0, 3, 0}, {0, 3, 0}, true, 3, 3},
                      Tipusok{"Qz", ivQz, {0, 0, -1.5}, {0, 0, -1.5}, true, -1.5, -1.5},
                      Tipusok{"Q", ivQ, {0, 3, -1.5}, {0, 3, -1.5}, true, Q, Q},
                      Tipusok{"T", ivT, {}, {}, true, 0.7, 0.7},
                      Tipusok{"My", ivMy, {0, -6, 0}, {0, -1, 0}, true, -1, -6},
                      Tipusok{"Mz", ivMz, {0, 0, -4}, {0, 0, 2.5}, true, 2.5, -4},
                      Tipusok{"M", ivM, {0, -6, -4}, {0, -1, 2.5}, true, M1, M2}),
    [](const auto& i) { return std::string(i.param.Nev); });

TEST_F(AbraTeszt, ConstantMomentHasEqualOrdinatesAndExtremes) {
  TD1C2S12* e = Gerenda({0, 0, 0}, {3, 0, 0}, {0, 1, 0});
  Vegero(*e, {0, 0, 0, 0, 0, -4, 0, 0, 0, 0, 0, 4});
  TIgenybevetel& a = *e->Igenybevetel;
  ASSERT_TRUE(a.SetParam(TIgenybevetel::SorTipus, InformacioEgesz(ivMy)));
  a.OrdinatakSzamitasa();
  EXPECT_TRUE(Egyenlo(a.KezdoVektor, {0, -4, 0}));
  EXPECT_TRUE(Egyenlo(a.VegsoVektor, {3, -4, 0}));
  EXPECT_EQ(a.Maximum(), -4.0);
  EXPECT_EQ(a.Minimum(), -4.0);
  // The plane holds the axis and the beam's j: its normal is along k.
  KozelVektor(a.RajzSikjaraMeroleges, {0, 0, -4}, 1e-15);
}

TEST_F(AbraTeszt, ChangingMomentDrawsInThePlaneOfTheChord) {
  TD1C2S12* e = Gerenda({0, 0, 0}, {3, 0, 0}, {0, 1, 0});
  Vegero(*e, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -2});
  TIgenybevetel& a = *e->Igenybevetel;
  ASSERT_TRUE(a.SetParam(TIgenybevetel::SorTipus, InformacioEgesz(ivM)));
  a.OrdinatakSzamitasa();
  // Start (0, 0, 0), end (0, 2, 0): the chord (3, 2, 0) lies in the x–y plane of the beam.
  KozelVektor(a.RajzSikjaraMeroleges, VektorSzorzat({1, 0, 0}, {3, 2, 0}), 1e-15);
}

TEST_F(AbraTeszt, ZeroEndForcesShowNoDiagramOfAnyType) {
  TD1C2S12* e = Gerenda({0, 0, 0}, {3, 0, 0}, {0, 1, 0});
  TIgenybevetel& a = *e->Igenybevetel;
  for (int t = 1; t <= 8; ++t) {
    ASSERT_TRUE(a.SetParam(TIgenybevetel::SorTipus, InformacioEgesz(t)));
    Rajzolt.clear();
    a.Megjelenit(MuvSzinMelysegGazda);
    EXPECT_FALSE(a.NemZeroVagyok) << t;
    EXPECT_TRUE(Rajzolt.empty());
    TKiterjedes K{1, 2, 3, 4};
    EXPECT_FALSE(a.AbraKiterjedes(K));
    EXPECT_EQ(K.VizSzmin, 1.0);
    EXPECT_EQ(a.VegsoVektor.A, 3.0);
  }
}

// ---- The screen-plane direction ----

TEST_F(AbraTeszt, ElementPointingAtTheViewerDrawsAlongTheScreensVertical) {
  // The initial view looks along −y.
  TD1C2S2* e = Racsrud({0, 0, 0}, {0, 2, 0});
  Vegero(*e, {-5, 5});
  TIgenybevetel& a = *e->Igenybevetel;
  ASSERT_TRUE(a.SetParam(TIgenybevetel::SorTipus, InformacioEgesz(ivN)));
  const T3DVektor d = KepiIrany(a);
  EXPECT_NEAR(d.A, 0.0, 1e-15);
  EXPECT_NEAR(d.C, -5.0, 1e-15);
}

TEST_F(AbraTeszt, AlongTheScreenRowsAPositiveValueGoesRight) {
  // A bar along z: across it in the screen plane is the image's row direction.
  TD1C2S2* e = Racsrud({0, 0, 0}, {0, 0, 2});
  Vegero(*e, {-5, 5});
  TIgenybevetel& a = *e->Igenybevetel;
  ASSERT_TRUE(a.SetParam(TIgenybevetel::SorTipus, InformacioEgesz(ivN)));
  EXPECT_NEAR(KepiIrany(a).A, 5.0, 1e-15);
  EXPECT_NEAR(KepiIrany(a).C, 0.0, 1e-15);
  Vegero(*e, {5, -5});
  a.OrdinatakSzamitasa();
  EXPECT_NEAR(KepiIrany(a).A, -5.0, 1e-15);
}

TEST_F(AbraTeszt, TheDisplaysViewDecidesTheDirection) {
  // A view looking along x (i = y, j = x, k = −z): a bar along x points at the viewer.
  static T3DKoordinataRendszer Nezet;
  Nezet.Modosit({0, 1, 0}, {1, 0, 0}, {0, 0, -1}, NullVektor, {1, 1, 1});
  AbraNezetRendszere = [] { return static_cast<const TKoordinataRendszer*>(&Nezet); };
  TD1C2S12* e = Gerenda({0, 0, 0}, {3, 0, 0}, {0, 1, 0});
  Vegero(*e, {0, 0, 0, 2});
  TIgenybevetel& a = *e->Igenybevetel;
  ASSERT_TRUE(a.SetParam(TIgenybevetel::SorTipus, InformacioEgesz(ivT)));
  // Upwards on that screen is +z.
  KozelVektor(a.SajatKoordRendsz->PontomAlapRendszerembenV1t0(a.KezdoVektor), {0, 0, 2}, 1e-15);
}

// ---- Parameters ----

TEST_F(AbraTeszt, ShowsFiveReadOnlyRowsInBothLanguages) {
  Racsrud({5, 0, 0}, {6, 0, 0});
  TD1C2S12* e = Gerenda({0, 0, 0}, {3, 0, 0}, {0, 1, 0});
  TIgenybevetel& a = *e->Igenybevetel;
  ASSERT_TRUE(a.SetParam(TIgenybevetel::SorTipus, InformacioEgesz(ivQz)));
  EXPECT_EQ(a.ParameterekSzama(), 5);
  const char* Magyar[5] = {"Összetevő", "Véges elem sorszám", "Tipus", "Maximum", "Minimum"};
  const char* Angol[5] = {"Entity", "Number of finite element", "Type", "Maximum", "Minimum"};
  const TInfoTipus Tipus[6] = {itSzoveg, itEgesz, itSzoveg, itValos, itValos, itSzoveg};
  for (int i = 1; i <= 6; ++i) {
    Nyelv = 1;
    EXPECT_EQ(a.GetParamMegnevezes(i), i <= 5 ? Magyar[i - 1] : "");
    Nyelv = 2;
    EXPECT_EQ(a.GetParamMegnevezes(i), i <= 5 ? Angol[i - 1] : "");
    EXPECT_EQ(a.GetParamTipus(i), Tipus[i - 1]);
    EXPECT_FALSE(a.GetParamIrhato(i));
  }
  Nyelv = 1;
  EXPECT_EQ(a.GetParam(TIgenybevetel::SorOsszetevo).Szoveg, "Igénybevétel");
  EXPECT_EQ(a.GetParam(TIgenybevetel::SorTipus).Szoveg, "z irányú nyíróerő");
  Nyelv = 2;
  EXPECT_EQ(a.GetParam(TIgenybevetel::SorOsszetevo).Szoveg, "Force/moment diagram");
  EXPECT_EQ(a.GetParam(TIgenybevetel::SorTipus).Szoveg, "Shear force - z");
  EXPECT_EQ(a.GetParam(TIgenybevetel::SorSorszam).EgeszSzam, 2);
  EXPECT_EQ(a.Listam(), nullptr);
  const char* Nevek[2][8] = {
      {"Normálerő", "y irányú nyíróerő", "z irányú nyíróerő", "Nyíróerő", "Csavarónyomaték", "y nyomaték",
       "z nyomaték", "Nyomaték"},
      {"Tension / compression", "Shear force - y", "Shear force - z", "Shear force", "Torsion moment",
       "Bending moment - y", "Bending moment - z", "Moment"}};
  for (int Ny = 1; Ny <= 2; ++Ny) {
    Nyelv = Ny;
    for (int t = 1; t <= 8; ++t) EXPECT_EQ(TIgenybevetel::TipusMegnevezes(t), Nevek[Ny - 1][t - 1]);
    EXPECT_EQ(TIgenybevetel::TipusMegnevezes(0), "");
    EXPECT_EQ(TIgenybevetel::TipusMegnevezes(9), "");
  }
}

// ---- Extent, lookup, reset ----

TEST_F(AbraTeszt, ExtentIsThatOfTheOrdinateTips) {
  TD1C2S12* e = Gerenda({0, 0, 0}, {3, 0, 0}, {0, 0, 1});
  Vegero(*e, {0, 2});
  TIgenybevetel& a = *e->Igenybevetel;
  EXPECT_FALSE(a.AbraKiterjedes(*std::make_unique<TKiterjedes>()));
  ASSERT_TRUE(a.SetParam(TIgenybevetel::SorTipus, InformacioEgesz(ivQy)));
  TKiterjedes K;
  ASSERT_TRUE(a.AbraKiterjedes(K));
  // Tips at (0, 0, 2) and (3, 0, 2) (j of the beam is z): images (x, −y, −z).
  EXPECT_EQ(K.VizSzmin, 0.0);
  EXPECT_EQ(K.VizSzmax, 3.0);
  EXPECT_EQ(K.Fuggmin, -2.0);
  EXPECT_EQ(K.Fuggmax, -2.0);
  EXPECT_EQ(a.Kiterjedes().VizSzmax, 3.0);
}

TEST_F(AbraTeszt, LookupByElementNumberFindsOnlyLineElements) {
  TD1C2S2* r = Racsrud({0, 0, 0}, {2, 0, 0});
  TD1C2S12* g = Gerenda({0, 0, 0}, {0, 3, 0}, {1, 0, 0});
  Haromszog<TD2C3S6>({5, 0, 0}, {5, 2, 0}, {7, 1, 0});
  EXPECT_EQ(ElemIgenybevetele(0), r->Igenybevetel.get());
  EXPECT_EQ(ElemIgenybevetele(1), g->Igenybevetel.get());
  EXPECT_EQ(ElemIgenybevetele(2), nullptr);
  EXPECT_EQ(ElemIgenybevetele(3), nullptr);
  EXPECT_EQ(ElemIgenybevetele(-1), nullptr);
  ASSERT_TRUE(r->Igenybevetel->SetParam(TIgenybevetel::SorTipus, InformacioEgesz(ivN)));
  ASSERT_TRUE(g->Igenybevetel->SetParam(TIgenybevetel::SorTipus, InformacioEgesz(ivM)));
  IgenybevetelekAlaphelyzet();
  EXPECT_EQ(r->Igenybevetel->Tipus, ivSemmi);
  EXPECT_EQ(g->Igenybevetel->Tipus, ivSemmi);
}

TEST_F(AbraTeszt, DrawingTakesTheBaseBehaviourAndDrawsOnlyANonZeroType) {
  TD1C2S12* e = Gerenda({0, 0, 0}, {3, 0, 0}, {0, 1, 0});
  TIgenybevetel& a = *e->Igenybevetel;
  Vegero(*e, {0, 0, 0, 0, 0, 1});
  a.Megjelenit(MuvSzinMelysegGazda);
  EXPECT_TRUE(Rajzolt.empty());  // ivSemmi
  a.Tipus = ivMy;
  a.Megjelenit(MuvSzinMelysegGazda);
  EXPECT_EQ(Rajzolt.size(), 1u);
  EXPECT_TRUE(Egyenlo(a.KezdoVektor, {0, 1, 0}));
  // The erase operation drops a selected diagram from the selection.
  Kijelol(&a);
  a.Megjelenit(MuvVaszonMelyseg);
  EXPECT_FALSE(KijeloltE(&a));
}

}  // namespace

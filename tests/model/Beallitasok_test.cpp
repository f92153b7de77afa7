// The model-wide settings: defaults and their reset, the limits of the word length and
// of the number formats, the side effects of the scale setters, and the automatic force
// and moment scales.
#include "model/Beallitasok.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ModellProba.h"
#include "model/TerhekEsKenyszerek.h"

namespace {

// Checks the process-wide settings and what follows from setting them. A scale set through
// Leptekek reaches further state: the distortion of the symbols and of the legend's triad, the
// diagram distortions and the node symbol depth offset. The automatic scales go the other way,
// from the largest stored force and moment to a scale whose centimetre stands for a round value.
// Three global hooks link the settings to other parts of the program; the tests put lambdas into
// them, and the fixture clears them and resets the settings after each test.
class BeallitasTeszt : public ModellTeszt {
 protected:
  void SetUp() override {
    ModellTeszt::SetUp();
    BeallitasokAlaphelyzet();
  }
  void TearDown() override {
    // The hooks are cleared first, so that neither the base teardown nor the reset can still call
    // a lambda of the finished test.
    AbraTorzitasFrissitese = nullptr;
    VElemTeherMaximumai = nullptr;
    MeretJelmagyarazatRajzolasa = nullptr;
    ModellTeszt::TearDown();
    BeallitasokAlaphelyzet();
  }
};

void Egyezik(const T3DVektor& v, const T3DVektor& e) {
  EXPECT_DOUBLE_EQ(v.A, e.A);
  EXPECT_DOUBLE_EQ(v.B, e.B);
  EXPECT_DOUBLE_EQ(v.C, e.C);
}

bool FormatumEgyenlo(const TSzamFormatum& a, const TSzamFormatum& b) {
  return a.Fajta == b.Fajta && a.Pontossag == b.Pontossag && a.MasikPontossag == b.MasikPontossag;
}

TEST_F(BeallitasTeszt, TheResetRestoresEveryDefault) {
  // Each value set here differs from its default, so a reset that forgets one setting shows in the
  // checks below.
  SkalaKijelzes = false;
  DeformacioSzorzo = 12;
  SkalazasiMod = smFelhasznaloi;
  CsakNezetbenLevoVektorok = true;
  SzoHossz = 30;
  KerekitesJegyei = 2;
  NRkul = 7;
  NRkulAlkalmaz = false;
  SzovegFajlMod = fmNemKeletkezik;
  SavosSzinSkala = true;
  VektorFormatum = SkalarFormatum = EgyenletFormatum = SzovegFajlFormatum = {ffNormal, 9, 9};
  Leptekek.SetHosszLeptek(3);
  Leptekek.SetAlakzatLeptek(4);
  Leptekek.SetEroLeptek(5);
  Leptekek.SetNyomatekLeptek(6);
  BeallitasokAlaphelyzet();
  EXPECT_TRUE(SkalaKijelzes);
  EXPECT_EQ(DeformacioSzorzo, 1);
  EXPECT_EQ(SkalazasiMod, smAllando);
  EXPECT_FALSE(CsakNezetbenLevoVektorok);
  EXPECT_EQ(SzoHossz, 18);
  EXPECT_EQ(KerekitesJegyei, 9);
  EXPECT_EQ(NRkul, 3);
  EXPECT_TRUE(NRkulAlkalmaz);
  EXPECT_EQ(SzovegFajlMod, fmFelulIras);
  EXPECT_FALSE(SavosSzinSkala);
  EXPECT_TRUE(FormatumEgyenlo(VektorFormatum, {ffAltalanos, 2, 3}));
  EXPECT_TRUE(FormatumEgyenlo(SkalarFormatum, {ffAltalanos, 0, 3}));
  EXPECT_TRUE(FormatumEgyenlo(EgyenletFormatum, {ffNormal, 6, 3}));
  // Only the kind and the precision are compared for the text file format; its other precision is
  // left open.
  EXPECT_EQ(SzovegFajlFormatum.Fajta, ffNormal);
  EXPECT_EQ(SzovegFajlFormatum.Pontossag, 3);
  EXPECT_EQ(Leptekek.HosszLeptek(), 1);
  EXPECT_EQ(Leptekek.AlakzatLeptek(), 1);
  EXPECT_EQ(Leptekek.EroLeptek(), 1);
  EXPECT_EQ(Leptekek.NyomatekLeptek(), 1);
  Egyezik(JelmagyarazatRendszer.GetTengelyTorzitas(), {1, 1, 1});
  Egyezik(EroAbraTorzitas, {1, 1, 1});
  // The stored codes of the two three-way choices.
  EXPECT_EQ(int(smAutomatikus), 1);
  EXPECT_EQ(int(fmInkrementalas), 1);
}

TEST_F(BeallitasTeszt, TheWordLengthAndThePrecisionsHaveTheirLimits) {
  // A refused length leaves the old one in place: after 15 the default 18 remains. 16 is the
  // smallest accepted value.
  EXPECT_FALSE(SzoHosszBeallitasa(15));
  EXPECT_EQ(SzoHossz, 18);
  EXPECT_TRUE(SzoHosszBeallitasa(16));
  EXPECT_EQ(SzoHossz, 16);
  EXPECT_TRUE(SzoHosszBeallitasa(40));
  EXPECT_EQ(SzoHossz, 40);
  struct Eset {
    std::uint8_t Fajta;
    int p;
    bool Jo;
  };
  // The general kind takes 0 to 15, the normal kind 1 to 15, so a precision of 0 tells the two
  // apart. An unknown kind, here 2, is refused even with a precision that both known kinds accept.
  for (const Eset& e : {Eset{ffAltalanos, 0, true}, Eset{ffAltalanos, 15, true},
                        Eset{ffAltalanos, 16, false}, Eset{ffAltalanos, -1, false},
                        Eset{ffNormal, 0, false}, Eset{ffNormal, 1, true}, Eset{ffNormal, 15, true},
                        Eset{ffNormal, 16, false}, Eset{2, 5, false}})
    EXPECT_EQ(PontossagElfogadhatoE(e.Fajta, e.p), e.Jo) << int(e.Fajta) << " " << e.p;
}

// ---- Scale side effects ----

struct TTorzitasHivas {
  bool Nyomatek;
  T3DVektor Torzitas;
};
// Global, because the hook lambda captures nothing and has to reach it by name.
std::vector<TTorzitasHivas> TorzitasHivasok;

TEST_F(BeallitasTeszt, TheSymbolScaleDistortsEveryItemAndTheTriadAndReappliesTheDiagramScales) {
  Rud({0, 0, 0}, {1, 0, 0});
  auto* k = new TKenyszer;
  auto* t = new TTeher;
  TReakcio* r = TReakcio::LetreHoz(CsomoPontLista[0], {1, 0, 0}, 1, sfElmozdulas, 0);
  // These two scales are set before the hook is installed, so the list later holds only the calls
  // caused by the symbol scale.
  Leptekek.SetEroLeptek(2);
  Leptekek.SetNyomatekLeptek(8);
  TorzitasHivasok.clear();
  AbraTorzitasFrissitese = [](bool Ny, const T3DVektor& T) { TorzitasHivasok.push_back({Ny, T}); };
  // The distortion is the reciprocal of the scale, 1/0.25 = 4. The items get it on their first two
  // axes and keep 1 on the third, whereas the legend's triad gets it on all three.
  Leptekek.SetAlakzatLeptek(0.25);
  for (TTeherEsKenyszer* x : {static_cast<TTeherEsKenyszer*>(k), static_cast<TTeherEsKenyszer*>(t),
                              static_cast<TTeherEsKenyszer*>(r)})
    Egyezik(x->SajatKoordRendsz->GetTengelyTorzitas(), {4, 4, 1});
  Egyezik(JelmagyarazatRendszer.GetTengelyTorzitas(), {4, 4, 4});
  // w = 1/(scale · AL): forces 1/(2·0.25) = 2, moments 1/(8·0.25) = 0.5.
  ASSERT_EQ(TorzitasHivasok.size(), 2u);
  EXPECT_FALSE(TorzitasHivasok[0].Nyomatek);
  Egyezik(TorzitasHivasok[0].Torzitas, {1, 2, 2});
  EXPECT_TRUE(TorzitasHivasok[1].Nyomatek);
  Egyezik(TorzitasHivasok[1].Torzitas, {1, 0.5, 0.5});
  Egyezik(EroAbraTorzitas, {1, 2, 2});
  Egyezik(NyomatekAbraTorzitas, {1, 0.5, 0.5});
  // An item made now takes the current symbol scale.
  auto* u = new TTeher;
  Egyezik(u->SajatKoordRendsz->GetTengelyTorzitas(), {4, 4, 1});
  // A zero scale cannot distort: the systems keep their last distortion.
  Leptekek.SetAlakzatLeptek(0);
  Egyezik(u->SajatKoordRendsz->GetTengelyTorzitas(), {4, 4, 1});
  // The zero itself is stored, although the systems still carry the 4 from the earlier scale 0.25.
  EXPECT_EQ(Leptekek.AlakzatLeptek(), 0);
}

TEST_F(BeallitasTeszt, TheLengthScaleResetsTheNodeSymbolDepthOffset) {
  // 7.5 is only a mark that differs from the expected 1, so the check shows that the setter wrote
  // the offset.
  CsomoPontMelysegEltolas = 7.5f;
  Leptekek.SetHosszLeptek(0.3);
  EXPECT_EQ(Leptekek.HosszLeptek(), 0.3);
  EXPECT_EQ(CsomoPontMelysegEltolas, 1.0f);
}

// ---- Automatic scales ----

struct LeptekEset {
  const char* Nev;
  double F;
  // A zero here marks the rows without a usable force, for which the scale 1 is expected instead
  // of a quotient.
  double Egyseg;  // what 1 cm stands for
};
class AutomatikusLeptekTeszt : public ::testing::TestWithParam<LeptekEset> {};

TEST_P(AutomatikusLeptekTeszt, OneCentimetreStandsForARoundValue) {
  // The start value -1 is never a valid result, so a call that returns true without writing the
  // scale fails.
  double Skala = -1;
  ASSERT_TRUE(AutomatikusLeptek(GetParam().F, Skala));
  if (GetParam().Egyseg == 0)
    EXPECT_EQ(Skala, 1.0);
  else
    EXPECT_DOUBLE_EQ(Skala, KepernyoPPI / 2.54 / GetParam().Egyseg);
}

// For the positive forces the drawn length comes out from 2 up to below 5 cm: 350 at 100 per cm
// gives 3.5 cm, 9.9 at 2 gives 4.95 cm, and 1 at 0.5 gives exactly 2 cm. Zero and negative forces
// have no such length and take the scale 1.
INSTANTIATE_TEST_SUITE_P(
    Esetek, AutomatikusLeptekTeszt,
    ::testing::Values(LeptekEset{"HaromNegyed", 0.75, 0.2}, LeptekEset{"Egy", 1, 0.5},
                      LeptekEset{"Haromszazotven", 350, 100}, LeptekEset{"Ot", 5, 2},
                      LeptekEset{"KilencEgesz", 9.9, 2}, LeptekEset{"Ketezer", 2000, 1000},
                      LeptekEset{"Kicsi", 3e-7, 1e-7}, LeptekEset{"Nulla", 0, 0},
                      LeptekEset{"Negativ", -40, 0}),
    [](const auto& i) { return std::string(i.param.Nev); });

// The largest forces whose scale a double cannot hold keep the scale they had, like a
// rounding at a power of ten; the smallest that still gets one gets a finite one.
TEST(AutomatikusLeptekHatar, AScaleThatWouldOverflowIsLeftUnchanged) {
  for (const double F : {3e-308, 1e-307, 2.2250738585072014e-308}) {
    double Skala = 7;
    EXPECT_FALSE(AutomatikusLeptek(F, Skala)) << F;
    EXPECT_EQ(Skala, 7) << F;
  }
  double Skala = 7;
  // The unit for 3e-306 is 1e-306, and dividing by it still stays below the largest double, about
  // 1.8e308.
  ASSERT_TRUE(AutomatikusLeptek(3e-306, Skala));
  EXPECT_TRUE(std::isfinite(Skala));
  EXPECT_DOUBLE_EQ(Skala, KepernyoPPI / 2.54 / 1e-306);
}

int JelmagyarazatRajzok = 0;

TEST_F(BeallitasTeszt, TheAutomaticScalesTakeTheLargestStoredForceAndMoment) {
  Rud({0, 0, 0}, {1, 0, 0}, 2, 1, 1);
  // The freedom type decides whether the value counts as a force or as a moment. A failed ASSERT
  // leaves only this lambda, so the test itself would go on.
  auto Terhel = [](int n, TSzabadsagfokTipus Tip, double Ertek) {
    auto* t = new TTeher;
    t->SetSzabadsagfokTipus(Tip);
    ASSERT_TRUE(t->SetParam(TTeherEsKenyszer::SorCsomoPont, InformacioEgesz(n)));
    ASSERT_TRUE(t->SetParam(TTeherEsKenyszer::SorIrany, InformacioVektor({0, 0, 1})));
    ASSERT_TRUE(t->SetParam(TTeherEsKenyszer::SorErtek, InformacioValos(Ertek)));
  };
  Terhel(1, sfElmozdulas, -5000);  // as stored: a negative value does not count
  Terhel(2, sfElmozdulas, 0.75);
  Terhel(1, sfElfordulas, 3);
  TReakcio::LetreHoz(CsomoPontLista[1], {1, 0, 0}, 35, sfElfordulas, 1);
  JelmagyarazatRajzok = 0;
  MeretJelmagyarazatRajzolasa = [] { ++JelmagyarazatRajzok; };
  AutomatikusLeptekek();
  // With -5000 ignored the largest force is 0.75, drawn at 0.2 per cm. The largest moment is the
  // reaction's 35, not the load's 3, so reactions are searched as well as loads.
  EXPECT_DOUBLE_EQ(Leptekek.EroLeptek(), KepernyoPPI / 2.54 / 0.2);
  EXPECT_DOUBLE_EQ(Leptekek.NyomatekLeptek(), KepernyoPPI / 2.54 / 10);  // 35: 1 cm for 10
  EXPECT_EQ(JelmagyarazatRajzok, 1);
  // The elements' end forces count too.
  VElemTeherMaximumai = [](double& F, double& M) {
    F = std::max(F, 350.0);
    M = std::max(M, 1.0);
  };
  SkalaKijelzes = false;
  AutomatikusLeptekek();
  EXPECT_DOUBLE_EQ(Leptekek.EroLeptek(), KepernyoPPI / 2.54 / 100);
  EXPECT_DOUBLE_EQ(Leptekek.NyomatekLeptek(), KepernyoPPI / 2.54 / 10);
  EXPECT_EQ(JelmagyarazatRajzok, 1);  // the legend is not shown: not redrawn
}

TEST_F(BeallitasTeszt, AModelWithoutForcesGetsTheForceScaleOne) {
  // Odd earlier scales show that a model without loads has its scales overwritten with 1 and does
  // not keep the old ones.
  Leptekek.SetEroLeptek(123);
  Leptekek.SetNyomatekLeptek(456);
  AutomatikusLeptekek();
  EXPECT_EQ(Leptekek.EroLeptek(), 1);
  EXPECT_EQ(Leptekek.NyomatekLeptek(), 1);
}

}  // namespace

// The settings as one value: a snapshot restores every stored setting (the scales
// through their properties), and the list of changed settings names each of them.
#include "model/BeallitasPillanatkep.h"

#include <gtest/gtest.h>

#include <functional>

#include "model/ModellAllapot.h"

namespace {

// Takes the global settings as one value, compares two such values and puts an earlier one back.
// Each test takes a snapshot at the defaults, changes globals directly or through the setters of
// Leptekek, then looks either at the list of differing names or at a side effect of the restore.
// The settings are shared by the whole process, so the fixture resets them before and after each
// test.
class PillanatkepTeszt : public ::testing::Test {
 protected:
  void SetUp() override { BeallitasokAlaphelyzet(); }
  void TearDown() override { BeallitasokAlaphelyzet(); }
};

struct TValtozas {
  const char* Nev;
  std::function<void()> Valtoztat;
};

// One change per stored setting.
const TValtozas Valtozasok[] = {
    {"SkalazasiMod", [] { SkalazasiMod = smFelhasznaloi; }},
    {"HosszLeptek", [] { Leptekek.SetHosszLeptek(0.25); }},
    {"EroLeptek", [] { Leptekek.SetEroLeptek(3); }},
    {"NyomatekLeptek", [] { Leptekek.SetNyomatekLeptek(4); }},
    {"CsakNezetbenLevoVektorok", [] { CsakNezetbenLevoVektorok = true; }},
    {"DeformacioSzorzo", [] { DeformacioSzorzo = 50; }},
    {"SkalaKijelzes", [] { SkalaKijelzes = false; }},
    {"SzoHossz", [] { SzoHossz = 30; }},
    {"KerekitesJegyei", [] { KerekitesJegyei = 4; }},
    {"NRkul", [] { NRkul = 7; }},
    {"NRkulAlkalmaz", [] { NRkulAlkalmaz = false; }},
    {"SzovegFajlMod", [] { SzovegFajlMod = fmInkrementalas; }},
    {"VektorFormatum", [] { VektorFormatum.Fajta = ffNormal; }},
    {"SkalarFormatum", [] { SkalarFormatum.Pontossag = 5; }},
    {"EgyenletFormatum", [] { EgyenletFormatum.Pontossag = 9; }},
    {"SzovegFajlFormatum", [] { SzovegFajlFormatum.Pontossag = 8; }},
    {"SavosSzinSkala", [] { SavosSzinSkala = true; }},
};

TEST_F(PillanatkepTeszt, EachSettingIsListedWhenChangedAndRestored) {
  const TBeallitasPillanatkep Eredeti = BeallitasPillanatkep();
  EXPECT_TRUE(ElteroBeallitasok(Eredeti, BeallitasPillanatkep()).empty());
  for (const TValtozas& V : Valtozasok) {
    V.Valtoztat();
    // Exactly one name is expected, so a change that spills into a second setting fails too. The
    // restore below lets the next row start from the defaults again.
    EXPECT_EQ(ElteroBeallitasok(Eredeti, BeallitasPillanatkep()), std::vector<std::string>{V.Nev});
    BeallitasVisszaallitas(Eredeti);
    EXPECT_TRUE(ElteroBeallitasok(Eredeti, BeallitasPillanatkep()).empty()) << V.Nev;
  }
}

TEST_F(PillanatkepTeszt, RestoredScalesGoThroughTheirProperties) {
  const TBeallitasPillanatkep Eredeti = BeallitasPillanatkep();
  // The restore does not bring this scale back: the force scale returns from 5 to 1 while the 2
  // stays, hence 1/(1·2) = 0.5 below.
  Leptekek.SetAlakzatLeptek(2);
  Leptekek.SetEroLeptek(5);
  BeallitasVisszaallitas(Eredeti);
  // The force scale's side effect: the force diagrams' distortion 1/(EL·AL).
  EXPECT_DOUBLE_EQ(EroAbraTorzitas.B, 1.0 / (1.0 * 2.0));
}

TEST_F(PillanatkepTeszt, TheOtherPrecisionAloneIsNoChange) {
  const TBeallitasPillanatkep Eredeti = BeallitasPillanatkep();
  VektorFormatum.MasikPontossag = 12;
  EXPECT_TRUE(ElteroBeallitasok(Eredeti, BeallitasPillanatkep()).empty());
}

}  // namespace

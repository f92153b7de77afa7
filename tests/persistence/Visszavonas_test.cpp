// Undo and redo over model file images: every step restores the model exactly, the view
// stays as it is, view changes are no steps, and the history is bounded by memory.
#include "persistence/Visszavonas.h"

#include <gtest/gtest.h>

#include "display/RajzKezelo.h"
#include "model/Ertesitesek.h"
#include "model/Osszetevok.h"
#include "tests/persistence/PerzisztenciaProba.h"

namespace {

class VisszavonasTeszt : public FajlTeszt {
 protected:
  void SetUp() override {
    FajlTeszt::SetUp();
    VisszavonasAlaphelyzet();
  }
  void TearDown() override {
    VisszavonasiMemoriaKorlat = std::size_t{256} << 20;
    VisszaallitasUtan = nullptr;
    FajlTeszt::TearDown();
    VisszavonasAlaphelyzet();
  }
  // A cantilever frame in four user actions; Kepek gets the image after each of them,
  // the empty model's first.
  void Epites(std::vector<std::string>& Kepek) {
    Kepek.push_back(ModellFajlTartalma());
    auto Lepes = [&] {
      EXPECT_TRUE(VisszavonasiLepes());
      Kepek.push_back(ModellFajlTartalma());
    };
    Gerenda({0, 0, 0}, {2, 0, 0}, {0, 1, 0});
    Lepes();
    Befogas(1);
    Lepes();
    Tetel(false, 2, sfElmozdulas, {0, 0, -1}, 5.0);
    Lepes();
    Haromszog({0, 0, 0}, {2, 0, 0}, {0, 2, 0});
    Lepes();
  }
};

TEST_F(VisszavonasTeszt, UndoesToTheEmptyModelAndRedoesToTheEndByteForByte) {
  std::vector<std::string> Kepek;
  Epites(Kepek);
  ASSERT_EQ(VisszavonasiLepesekSzama(), 5u);
  for (std::size_t n = Kepek.size() - 1; n-- > 0;) {
    ASSERT_TRUE(Visszavonas());
    EXPECT_EQ(ModellFajlTartalma(), Kepek[n]) << "step " << n;
    EXPECT_TRUE(ModellValtozott);
  }
  EXPECT_EQ(VElemLista.Darab(), 0);
  EXPECT_EQ(CsomoPontLista.Darab(), 0);
  EXPECT_FALSE(Visszavonas());
  for (std::size_t n = 1; n < Kepek.size(); ++n) {
    ASSERT_TRUE(Ujra());
    EXPECT_EQ(ModellFajlTartalma(), Kepek[n]) << "step " << n;
  }
  EXPECT_FALSE(Ujra());
  EXPECT_EQ(KenyszerLista.Darab(), 3);
  EXPECT_EQ(TeherLista.Darab(), 1);
}

TEST_F(VisszavonasTeszt, ARestoredStepKeepsTheViewAndViewChangesAreNoSteps) {
  std::vector<std::string> Kepek;
  Epites(Kepek);
  ASSERT_TRUE(NezetForgatas({0, 0, 0}, {0, 0, 1}, 30.0));
  HelytalloPontBeallitas({1, 2, 3});
  Leptekek.SetHosszLeptek(0.25);
  EXPECT_FALSE(VisszavonasiLepes());
  const std::string Nezettel = ModellFajlTartalma();
  ASSERT_TRUE(Visszavonas());
  const std::string Most = ModellFajlTartalma();
  // The header's view bytes are today's, the rest is the earlier step's.
  EXPECT_EQ(Most.substr(32, 129), Nezettel.substr(32, 129));
  EXPECT_EQ(Most.substr(169, 32), Nezettel.substr(169, 32));
  EXPECT_EQ(Most.substr(FejlecHossz), Kepek[3].substr(FejlecHossz));
  EXPECT_EQ(Leptekek.HosszLeptek(), 0.25);
  ASSERT_TRUE(Ujra());
  EXPECT_EQ(ModellFajlTartalma(), Nezettel);
}

TEST_F(VisszavonasTeszt, ANewStepAfterUndoDropsTheRedoBranch) {
  std::vector<std::string> Kepek;
  Epites(Kepek);
  ASSERT_TRUE(Visszavonas());
  ASSERT_TRUE(Visszavonas());
  EXPECT_TRUE(UjrazhatoE());
  Racsrud({5, 5, 5}, {6, 5, 5});
  EXPECT_TRUE(VisszavonasiLepes());
  EXPECT_FALSE(UjrazhatoE());
  EXPECT_EQ(VisszavonasiLepesekSzama(), 4u);
  ASSERT_TRUE(Visszavonas());
  EXPECT_EQ(ModellFajlTartalma(), Kepek[2]);
}

TEST_F(VisszavonasTeszt, RestoringDropsTheSelectionAndTellsTheWindows) {
  std::vector<std::string> Kepek;
  Epites(Kepek);
  KijeloltOsszetevok.push_back(VElemLista[0]);
  static int Hivasok;
  Hivasok = 0;
  VisszaallitasUtan = [] { ++Hivasok; };
  int Modell = 0;
  TFigyeloTag Tag([&](const TErtesites&) { ++Modell; }, 1u << vaModell);
  ModellValtozott = false;
  ASSERT_TRUE(Visszavonas());
  EXPECT_TRUE(KijeloltOsszetevok.empty());
  EXPECT_TRUE(MasoltOsszetevok.empty());
  EXPECT_TRUE(ModellValtozott);
  EXPECT_EQ(Hivasok, 1);
  EXPECT_EQ(Modell, 1);
}

// With room for about three images the oldest steps go, the newest stay restorable.
TEST_F(VisszavonasTeszt, TheOldestStepsGoAboveTheMemoryLimit) {
  std::vector<std::string> Kepek;
  Epites(Kepek);
  VisszavonasiMemoriaKorlat = 3 * Kepek.back().size();
  Racsrud({5, 5, 5}, {6, 5, 5});
  ASSERT_TRUE(VisszavonasiLepes());
  EXPECT_LE(VisszavonasiMemoria(), VisszavonasiMemoriaKorlat);
  EXPECT_LT(VisszavonasiLepesekSzama(), 6u);
  EXPECT_GE(VisszavonasiLepesekSzama(), 2u);
  ASSERT_TRUE(Visszavonas());
  EXPECT_EQ(ModellFajlTartalma(), Kepek[4]);
  while (Visszavonas()) {
  }
  EXPECT_GT(VElemLista.Darab(), 0);  // the empty model's step is gone
  VisszavonasiMemoriaKorlat = 1;     // even then the current step stays
  ASSERT_TRUE(Ujra());
  Racsrud({7, 5, 5}, {8, 5, 5});
  ASSERT_TRUE(VisszavonasiLepes());
  EXPECT_EQ(VisszavonasiLepesekSzama(), 1u);
  EXPECT_FALSE(Visszavonas());
}

TEST_F(VisszavonasTeszt, AtLeastAHundredStepsDeep) {
  for (int n = 0; n < 120; ++n) {
    Racsrud({double(n), 0, 0}, {double(n) + 1, 0, 0});
    ASSERT_TRUE(VisszavonasiLepes());
  }
  int Vissza = 0;
  while (Visszavonas()) ++Vissza;
  EXPECT_EQ(Vissza, 120);
  EXPECT_EQ(VElemLista.Darab(), 0);
}

}  // namespace

namespace {

// A new model and an opened one start a history of their own: nothing of the model
// before them can be restored into them.
TEST_F(VisszavonasTeszt, ANewOrOpenedModelStartsItsOwnHistory) {
  std::vector<std::string> Kepek;
  Epites(Kepek);
  const std::string Nev = (Mappa / "m.mdl").string();
  ModellMentes(true, Nev);
  MunkamenetAlaphelyzet();
  EXPECT_FALSE(VisszavonhatoE());
  EXPECT_EQ(VisszavonasiLepesekSzama(), 1u);
  Racsrud({0, 0, 0}, {1, 0, 0});
  ASSERT_TRUE(VisszavonasiLepes());
  ModellBeolvasas(Nev);
  EXPECT_FALSE(VisszavonhatoE());
  EXPECT_FALSE(UjrazhatoE());
  Racsrud({5, 5, 5}, {6, 5, 5});
  ASSERT_TRUE(VisszavonasiLepes());
  ASSERT_TRUE(Visszavonas());
  EXPECT_EQ(ModellFajlTartalma(), Kepek.back());
}

}  // namespace

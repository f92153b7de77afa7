// The session's two resets over every layer: the new model brings every piece of
// model-wide state back to a fresh start, and the return to model building shows the
// original model again; "results released" reaches a listener on New, Open and the
// return, and the calculation's results reach one that reads them.
#include <gtest/gtest.h>

#include <vector>

#include "PerzisztenciaProba.h"
#include "display/KepernyoInterfesz.h"
#include "display/MegjelenitesVezerlo.h"
#include "display/RajzElemKezelo.h"
#include "display/RajzKezelo.h"
#include "model/Ertesitesek.h"

namespace {

// What an equation viewer needs: it keeps a pointer to the stiffness matrix while
// results exist and must drop it when they are released. It records the events and
// whether the results were still there when each one came.
struct TEgyenletNezoFigyelo {
  const TNegyzetesMatrix* Matrix = nullptr;
  std::vector<TValtozas> Esemenyek;
  std::vector<bool> EredmenyVolt;
  TFigyeloTag Tag{[this](const TErtesites& E) {
    Esemenyek.push_back(E.Valtozas);
    EredmenyVolt.push_back(VanSzamitasiEredm || GlobMerevs || ReakcioLista.Darab() > 0);
    if (E.Valtozas == vaEredmenyekLetrejottek) Matrix = GlobMerevs.get();
    if (E.Valtozas == vaEredmenyekTorolve) Matrix = nullptr;
  }};
  void Torles() {
    Esemenyek.clear();
    EredmenyVolt.clear();
  }
};

class MunkamenetTeszt : public FajlTeszt {
 protected:
  // The frame example, calculated: results exist.
  void Szamolt() {
    ModellBeolvasas(std::string(FENODAR_SOURCE_DIR) + "/examples/keret.mdl");
    ASSERT_TRUE(StatikusSzamitas().Sikeres);
    ASSERT_TRUE(VanSzamitasiEredm);
  }
};

TEST_F(MunkamenetTeszt, TheCalculationHandsItsResultsToAListenerThatReadsThem) {
  TEgyenletNezoFigyelo F;
  Szamolt();
  ASSERT_FALSE(F.Esemenyek.empty());
  EXPECT_EQ(F.Esemenyek.back(), vaEredmenyekLetrejottek);
  ASSERT_NE(F.Matrix, nullptr);
  EXPECT_EQ(F.Matrix, GlobMerevs.get());
  EXPECT_EQ(F.Matrix->SorokSzama(), OsszSzf);
}

TEST_F(MunkamenetTeszt, NewModelReleasesTheResultsForEveryListenerAndResetsEverything) {
  Szamolt();
  // The session in every part away from a new model's state.
  ModellFajlNev = "valami.mdl";
  ModellValtozott = true;
  DeformacioSzorzo = 7.0;
  SzoHossz = 40;
  Leptekek.SetEroLeptek(3.0);
  DrotvazSzin = 0x123456;
  TeljesKepBejelolve = true;
  ASSERT_TRUE(NezetBeallitas({1.0, -2.0, 1.2}, {0.0, 0.0, 1.0}));
  ASSERT_TRUE(AlakValtozottNezet(true));
  MegjVezAllapot.MutatottFeszultsegTipus = 4;
  Kijelol(VElemLista[0]);
  TEgyenletNezoFigyelo F, Masik;
  F.Matrix = GlobMerevs.get();

  MunkamenetAlaphelyzet();

  const std::vector<TValtozas> Vart{vaEredmenyekTorolve, vaModell, vaBeallitasok, vaNezet};
  EXPECT_EQ(F.Esemenyek, Vart);
  EXPECT_EQ(Masik.Esemenyek, Vart) << "every listener hears it";
  EXPECT_EQ(F.EredmenyVolt, std::vector<bool>(4, false)) << "released before anyone hears it";
  EXPECT_EQ(F.Matrix, nullptr);
  EXPECT_TRUE(VElemLista.Ures());
  EXPECT_TRUE(CsomoPontLista.Ures());
  EXPECT_TRUE(ReakcioLista.Ures());
  EXPECT_EQ(KoordRendszerLista.Darab(), 1);
  EXPECT_TRUE(KijeloltOsszetevok.empty());
  EXPECT_TRUE(ModellFajlNev.empty());
  EXPECT_FALSE(ModellValtozott);
  EXPECT_EQ(DeformacioSzorzo, 1.0);
  EXPECT_EQ(SzoHossz, AlapSzoHossz);
  EXPECT_EQ(Leptekek.EroLeptek(), 1.0);
  EXPECT_EQ(DrotvazSzin, 0xBFBFBFu);
  EXPECT_FALSE(TeljesKepBejelolve);
  EXPECT_EQ(MegjVezAllapot.DeformaltNezet, 0);
  EXPECT_TRUE(MegjVezAllapot.CBEredetiVElemek);
  EXPECT_EQ(MegjVezAllapot.MutatottFeszultsegTipus, 0);
  EXPECT_TRUE(EgyenloE(NezetRendszer.GetjEgysegVektor(), {0.0, -1.0, 0.0})) << "the initial view";
  EXPECT_EQ(HelytalloPont.A, 0.0);
}

TEST_F(MunkamenetTeszt, OpeningAModelReleasesTheResultsThenTellsOfTheNewModel) {
  Szamolt();
  TEgyenletNezoFigyelo F;
  F.Matrix = GlobMerevs.get();
  ModellBeolvasas(std::string(FENODAR_SOURCE_DIR) + "/examples/lemez.mdl");
  ASSERT_GE(F.Esemenyek.size(), 2u);
  EXPECT_EQ(F.Esemenyek.front(), vaEredmenyekTorolve);
  EXPECT_FALSE(F.EredmenyVolt.front());
  EXPECT_EQ(F.Matrix, nullptr);
  EXPECT_NE(std::find(F.Esemenyek.begin(), F.Esemenyek.end(), vaModell), F.Esemenyek.end());
  EXPECT_GT(VElemLista.Darab(), 0) << "the model is built when the listeners hear of it";
}

TEST_F(MunkamenetTeszt, AFileThatIsRefusedTellsNothingAndKeepsTheResults) {
  Szamolt();
  TEgyenletNezoFigyelo F;
  const std::filesystem::path Rossz = Mappa / "rossz.mdl";
  FajlbaIr(Rossz, "nem modell");
  EXPECT_ANY_THROW(ModellBeolvasas(Rossz.string()));
  EXPECT_TRUE(F.Esemenyek.empty());
  EXPECT_TRUE(VanSzamitasiEredm);
}

TEST_F(MunkamenetTeszt, ReturnToModelBuildingShowsTheOriginalModelAndReleasesTheResults) {
  Szamolt();
  TEgyenletNezoFigyelo F;
  F.Matrix = GlobMerevs.get();
  DeformacioSzorzo = 50.0;
  ASSERT_TRUE(IgenybevetelAbraValasztas(ivMz));
  ASSERT_TRUE(AlakValtozottNezet(true));
  MegjVezAllapot.CBReakciok = true;
  MegjVezAllapot.CBKenyszerek = false;
  // A window toolkit ticks " Eredeti" without running its click handler.
  MegjVezAllapot.CBEredetiVElemek = true;

  ModellEpitesreVissza();

  EXPECT_EQ(F.Esemenyek, (std::vector<TValtozas>{vaEredmenyekTorolve, vaNezet}));
  EXPECT_FALSE(F.EredmenyVolt.front());
  EXPECT_EQ(F.Matrix, nullptr);
  EXPECT_FALSE(VanSzamitasiEredm);
  EXPECT_TRUE(ReakcioLista.Ures());
  for (int h = 0; h < CsomoPontLista.Darab(); ++h) {
    const TCsomoPont* n = CsomoPontLista[h];
    EXPECT_TRUE(EgyenloE(n->GetMegjHelyVek(), n->GetEredetiHelyVek())) << h;
    EXPECT_TRUE(EgyenloE(n->HelyVek, n->GetEredetiHelyVek())) << h;
  }
  const TMegjVezAllapot& A = MegjVezAllapot;
  EXPECT_EQ(A.DeformaltNezet, 0);
  EXPECT_FALSE(A.CBAlakValtozottVElemek);
  EXPECT_TRUE(A.CBKenyszerek);
  EXPECT_FALSE(A.CBReakciok);
  EXPECT_FALSE(A.CBIgenybeVetelek);
  EXPECT_EQ(A.MutatottAbraTipus, 0);
  EXPECT_EQ(A.MutatottFeszultsegTipus, 0);
  EXPECT_EQ(DeformacioSzorzo, 50.0) << "settings stay";
  EXPECT_GT(VElemLista.Darab(), 0) << "the model stays";
}

}  // namespace

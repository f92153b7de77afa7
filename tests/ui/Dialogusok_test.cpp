// The small windows with real clicks and keys: the question window's buttons, width and
// Esc; the display controller's check boxes and buttons with and without results and its
// colour panels; the start-up window's language choice and acceptance.
#include <QColorDialog>
#include <QRadioButton>

#include "FoAblakProba.h"
#include "analysis/StatikusSzamitas.h"
#include "display/KepernyoInterfesz.h"
#include "model/ModellAllapot.h"
#include "persistence/FileKezelo.h"
#include "ui/FoAblak.h"
#include "ui/InditoAblak.h"
#include "ui/MegjelenitesVezerlo.h"
#include "ui/Platform.h"
#include "ui/RajzTerulet.h"
#include "ui/RakerdezoAblak.h"

namespace {

// ---- The question window ----

struct TKerdesEset {
  const char* Nev;
  QStringList Gombok;
  // Number of the button that Esc stands for, counted from 1; a window asked with 0 has no such
  // button and ignores Esc.
  int Megse;
  const char* Valasz;  // the caption to press, or "ESC"
  // The 1-based place of the pressed caption in Gombok: pressing "Mégsem" in {"Igen", "Nem",
  // "Mégsem"} gives 3.
  int Eredmeny;
};
class KerdesTeszt : public ::testing::TestWithParam<TKerdesEset> {};

TEST_P(KerdesTeszt, AnswersTheNumberOfTheButton) {
  const TKerdesEset& e = GetParam();
  // The answer has to be prepared before Kerdes is called, because Kerdes returns only once a
  // button has been chosen.
  TValaszolo v;
  if (QString(e.Valasz) == "ESC") v.Esc();
  else v.Gomb(e.Valasz);
  EXPECT_EQ(Kerdes("?", e.Gombok, e.Megse), e.Eredmeny);
  EXPECT_TRUE(v.Elfogyott());
}
INSTANTIATE_TEST_SUITE_P(
    Esetek, KerdesTeszt,
    ::testing::Values(TKerdesEset{"First", {"Igen", "Nem", "Mégsem"}, 3, "Igen", 1},
                      TKerdesEset{"Third", {"Igen", "Nem", "Mégsem"}, 3, "Mégsem", 3},
                      TKerdesEset{"EscIsCancel", {"Igen", "Nem", "Mégsem"}, 3, "ESC", 3},
                      TKerdesEset{"EscOfYesNoIsNo", {"Igen", "Nem"}, 2, "ESC", 2},
                      TKerdesEset{"Second", {"Igen", "Nem"}, 2, "Nem", 2}),
    [](const auto& i) { return std::string(i.param.Nev); });

TEST(RakerdezoTeszt, WidthFollowsTheButtonsOrTheQuestion) {
  // The windows here are built but not shown, so the width must already be final after
  // construction. The third button accounts for the 74 pixels between 160 and 234.
  EXPECT_EQ(TRakerdezoForm("?", {"Igen", "Nem", "Mégsem"}, 3).width(), 234);
  EXPECT_EQ(TRakerdezoForm("?", {"Igen", "Nem"}, 2).width(), 160);
  const QString Hosszu(120, QChar('x'));
  TRakerdezoForm Szeles(Hosszu, {"Igen", "Nem"}, 2);
  // With 120 characters the label is wider than the row of two buttons, so the width is the
  // label's plus 32 pixels; the next check makes sure that this case was really reached.
  EXPECT_EQ(Szeles.width(), Szeles.LabelKerdes->width() + 32);
  EXPECT_GT(Szeles.width(), 160);
  EXPECT_EQ(Szeles.windowTitle(), "ZUT");
}

TEST(RakerdezoTeszt, WithoutCancelEscDoesNotCloseIt) {
  TValaszolo v;
  // This step runs while the window is open and must end by closing it, or Kerdes would not
  // return. Gombok is indexed from 0, but the answer for its first button is 1.
  v.Hozzaad([](QWidget* w) {
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_TRUE(w->isVisible());
    auto* k = qobject_cast<TRakerdezoForm*>(w);
    QTest::mouseClick(k->Gombok.at(0), Qt::LeftButton);
  });
  EXPECT_EQ(Kerdes("!", {"OK"}, 0), 1);
}

// ---- The display controller and the start-up window, on the main window ----

class AblakokTeszt : public TFoAblakAlap {
 protected:
  // The base class goes first because it supplies Ablak and Mappa. If the example model does not
  // open, the assertion ends SetUp with M still null, and GoogleTest then skips the test body.
  void SetUp() override {
    TFoAblakAlap::SetUp();
    ASSERT_TRUE(Ablak->FajlMegnyitasa(PeldaMasolat(Mappa, "keret.mdl")));
    M = Ablak->MegjVezForm();
    M->show();
  }
  // Obtained from the main window in SetUp and not deleted by the tests.
  TMegjVezForm* M = nullptr;
};

TEST_F(AblakokTeszt, WithoutResultsTheResultControlsSpringBack) {
  // The model has been opened but not calculated, so a click on a result control must undo itself
  // and leave its counterpart (the original elements, the constraints) checked.
  Kattintas(M->CBAlakValtozottVElemek);
  EXPECT_FALSE(M->CBAlakValtozottVElemek->isChecked());
  EXPECT_TRUE(M->CBEredetiVElemek->isChecked());
  Kattintas(M->CBReakciok);
  EXPECT_FALSE(M->CBReakciok->isChecked());
  EXPECT_TRUE(M->CBKenyszerek->isChecked());
  QTest::mouseClick(M->Piv[5], Qt::LeftButton);
  QTest::mouseClick(M->Pfe[7], Qt::LeftButton);
  EXPECT_FALSE(M->Piv[5]->Lenyomva());
  EXPECT_FALSE(M->Pfe[7]->Lenyomva());
  // A type of 0 means that no diagram or stress is shown; the refused clicks must not leave a
  // chosen type behind, nor mark the model as changed.
  EXPECT_EQ(MegjVezAllapot.MutatottAbraTipus, 0);
  EXPECT_EQ(MegjVezAllapot.MutatottFeszultsegTipus, 0);
  EXPECT_FALSE(ModellValtozott);
}

TEST_F(AblakokTeszt, WithResultsConstraintsAndReactionsExcludeEachOther) {
  Ablak->Akcio("MVSzamitas")->trigger();
  // Everything below needs results, so a failed calculation stops the test here instead of
  // producing misleading failures later.
  ASSERT_TRUE(VanSzamitasiEredm);
  Kattintas(M->CBReakciok);
  EXPECT_TRUE(MegjVezAllapot.CBReakciok);
  EXPECT_FALSE(M->CBKenyszerek->isChecked());
  Kattintas(M->CBKenyszerek);
  EXPECT_TRUE(MegjVezAllapot.CBKenyszerek);
  EXPECT_FALSE(M->CBReakciok->isChecked());
  // A diagram: the button stays down, the (disabled) box follows; again switches it off.
  QTest::mouseClick(M->Piv[0], Qt::LeftButton);
  EXPECT_TRUE(M->Piv[0]->Lenyomva());
  EXPECT_TRUE(M->CBIgenybeVetelek->isChecked());
  QTest::mouseClick(M->Piv[0], Qt::LeftButton);
  EXPECT_FALSE(M->Piv[0]->Lenyomva());
  EXPECT_FALSE(M->CBIgenybeVetelek->isChecked());
  // The deformed view; a diagram is refused there.
  Kattintas(M->CBAlakValtozottVElemek);
  EXPECT_TRUE(MegjVezAllapot.CBAlakValtozottVElemek);
  EXPECT_FALSE(M->CBEredetiVElemek->isChecked());
  // Besides the button springing back, the shown type must stay 0, the value it has when no
  // diagram is chosen.
  QTest::mouseClick(M->Piv[6], Qt::LeftButton);
  EXPECT_FALSE(M->Piv[6]->Lenyomva());
  EXPECT_EQ(MegjVezAllapot.MutatottAbraTipus, 0);
  // Back to model building resets the controller.
  TValaszolo v;
  // Prepared before the click, since a question window opened by the click would wait for its
  // answer.
  v.Gomb("Igen");
  QTest::mouseClick(Ablak->ModellEpitesPanel, Qt::LeftButton);
  EXPECT_TRUE(M->CBEredetiVElemek->isChecked());
  EXPECT_FALSE(M->CBAlakValtozottVElemek->isChecked());
}

TEST_F(AblakokTeszt, AColourChangeIsDrawnAndMarksTheModelChanged) {
  TValaszolo v;
  v.Hozzaad([](QWidget* w) {
    auto* d = qobject_cast<QColorDialog*>(w);
    // A failed assertion leaves only this lambda, not the whole test.
    ASSERT_NE(d, nullptr);
    d->setCurrentColor(QColor(10, 20, 30));
    d->accept();
  });
  QTest::mouseClick(M->PHatter, Qt::LeftButton);
  EXPECT_TRUE(v.Elfogyott());
  // Colours are stored with blue in the high byte: 10, 20, 30 are 0A, 14, 1E in hexadecimal,
  // giving 0x1E140A. QImage's pixel has red high instead, so the same colour reads 0x0A141E below
  // once the mask has removed the alpha byte.
  EXPECT_EQ(HatterSzin, 0x1E140Au);
  EXPECT_EQ(M->PHatter->Szin(), 0x1E140Au);
  EXPECT_TRUE(ModellValtozott);
  EXPECT_EQ(Ablak->RajzImage()->Vaszon().Kep().pixel(2, 2) & 0xFFFFFFu, 0x0A141Eu);
  // Cancelled: nothing changes.
  ModellValtozott = false;
  v.Esc();
  QTest::mouseClick(M->PDrotVaz, Qt::LeftButton);
  EXPECT_FALSE(ModellValtozott);
}

TEST_F(AblakokTeszt, StartUpWindowChoosesTheLanguageBeforeTheAcceptance) {
  TInditoForm* I = Ablak->InditoForm();
  TInditoForm::TValasztas Valasztas = TInditoForm::ivKilep;
  TValaszolo v;
  // Queued first because Inditas returns only after a choice. The accept panel stays hidden until
  // a language is picked, so the radio button must be clicked before BTElfogad.
  v.Hozzaad([I](QWidget* w) {
    ASSERT_EQ(w, I);
    EXPECT_FALSE(I->BTPanel->isVisible());
    Kattintas(I->RBAngol);
    EXPECT_TRUE(I->BTPanel->isVisible());
    EXPECT_EQ(I->BTElfogad->text(), "Accept");
    QTest::mouseClick(I->BTElfogad, Qt::LeftButton);
  });
  Valasztas = I->Inditas();
  EXPECT_EQ(Valasztas, TInditoForm::ivElfogad);
  EXPECT_EQ(Nyelv, 2);
  // The choice must reach the main window too: its own language button and its menu texts follow.
  EXPECT_TRUE(Ablak->RBNyAngol->isChecked());
  EXPECT_EQ(Ablak->Akcio("MFKilep")->text(), "Exit");
  // Esc means "Kilépek".
  v.Esc();
  EXPECT_EQ(I->Inditas(), TInditoForm::ivKilep);
}

}  // namespace

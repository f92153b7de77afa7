// The main window driven with real clicks and keys: the menu states of the two modes,
// every question path of New, Open, Save and closing, a damaged file that leaves the
// open model alone, the calculation through the status window and its outcomes, the
// language switch, the hand-over of a second start.
#include "ui/FoAblak.h"

#include <QAction>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <cmath>

#include "AblakProba.h"
#include "FoAblakProba.h"
#include "analysis/Megbizhatosag.h"
#include "analysis/StatikusSzamitas.h"
#include "elements/VElemek.h"
#include "model/Beallitasok.h"
#include "model/ModellAllapot.h"
#include "model/TerhekEsKenyszerek.h"
#include "model/VElemKezelo.h"
#include "persistence/FileKezelo.h"
#include "ui/InditoAblak.h"
#include "ui/MegjelenitesVezerlo.h"
#include "ui/NevjegyAblak.h"
#include "ui/Platform.h"
#include "ui/RajzTerulet.h"
#include "ui/SzamolasAblak.h"

namespace {

// Fixture of the window tests. They drive Ablak and then read the program's global state directly
// (ModellValtozott, ModellFajlNev, MunkaMod, the lists). A command that opens a modal window does
// not return until that window is answered, so a test queues its TValaszolo answers before it
// gives the command.
class FoAblakTeszt : public TFoAblakAlap {
 protected:
  // A copy of the example opened as "Megnyitás" opens it.
  QString Nyitas(const char* Nev = "keret.mdl") {
    // Works on a copy in Mappa, so a test may change, overwrite or delete the file without
    // touching the examples.
    const QString f = PeldaMasolat(Mappa, Nev);
    // EXPECT, not ASSERT: gtest's ASSERT macros return without a value and so do not compile in a
    // function that returns a QString.
    EXPECT_TRUE(Ablak->FajlMegnyitasa(f));
    return f;
  }
  // The menu item's shortcut pressed on the main window.
  void Gyorsbill(const char* Azonosito) {
    // The key goes through the window's own shortcut handling, so a disabled item does not react.
    // The key sequence is taken from the action itself and follows any change of the shortcut.
    const QKeySequence k = Ablak->Akcio(Azonosito)->shortcut();
    // As a window manager does once a dialog closed: the main window is active again.
    Ablak->activateWindow();
    // A failed ASSERT here leaves only this helper; the calling test runs on with the key not
    // pressed.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Ablak.get()));
    QTest::keySequence(Ablak.get(), k);
  }
  // Runs the item's handler before it returns, without needing the window to be active. Like the
  // shortcut, it does nothing on a disabled action.
  void Menubol(const char* Azonosito) { Ablak->Akcio(Azonosito)->trigger(); }
  static QByteArray Tartalom(const QString& f) {
    // A file that cannot be opened gives an empty array, the same result as an empty file.
    QFile F(f);
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
  }
};

// ---- Modes and menus ----

TEST_F(FoAblakTeszt, MenuStatesFollowTheMode) {
  // The first list is enabled in model building and disabled in evaluation; the second must stay
  // enabled in evaluation too. MVEgyrendszNezo goes the opposite way to the first list and is
  // checked by itself.
  const char* CsakEpites[] = {"MVD1C2S2", "MVD2C3S15", "MVNyomatek", "MVSzamitas", "MMMasol", "MMTorol", "MMVisszavonas"};
  const char* Mindig[] = {"MFUj", "MFMentes", "MNTeljesKep", "MBMegjVez", "MSNevjegy"};
  for (const char* a : CsakEpites) EXPECT_TRUE(Ablak->Akcio(a)->isEnabled()) << a;
  EXPECT_FALSE(Ablak->Akcio("MVEgyrendszNezo")->isEnabled());
  EXPECT_TRUE(Ablak->ModellEpitesPanel->Lenyomva());
  EXPECT_FALSE(Ablak->KiertekelesPanel->Lenyomva());

  Nyitas();
  // Returns only after the whole calculation has ended, so the results can be asserted on the next
  // line.
  Gyorsbill("MVSzamitas");
  ASSERT_TRUE(VanSzamitasiEredm);
  EXPECT_EQ(MunkaMod, mmKiertekeles);
  for (const char* a : CsakEpites) EXPECT_FALSE(Ablak->Akcio(a)->isEnabled()) << a;
  for (const char* a : Mindig) EXPECT_TRUE(Ablak->Akcio(a)->isEnabled()) << a;
  EXPECT_TRUE(Ablak->Akcio("MVEgyrendszNezo")->isEnabled());
  EXPECT_FALSE(Ablak->ModellEpitesPanel->Lenyomva());
  EXPECT_TRUE(Ablak->KiertekelesPanel->Lenyomva());
  // The status bar gives the equilibrium audit of the run.
  EXPECT_TRUE(Ablak->MegbizhatosagPanel()->text().startsWith("Egyensúly: "))
      << Ablak->MegbizhatosagPanel()->text().toStdString();

  // Ctrl+S in EVALUATION: the item is disabled, nothing starts.
  const int Szamitasok = Ablak->SzamolasForm()->SzamitasSzamlalo;
  Gyorsbill("MVSzamitas");
  EXPECT_EQ(Ablak->SzamolasForm()->SzamitasSzamlalo, Szamitasok);

  // The mode panel leads back after its question: No stays, Yes returns.
  TValaszolo v;
  // One answer for each of the two clicks below, in this order. With the captions swapped the
  // first click would already leave evaluation and the checks after it would fail.
  v.Gomb("Nem");
  v.Gomb("Igen");
  QTest::mouseClick(Ablak->ModellEpitesPanel, Qt::LeftButton);
  EXPECT_EQ(MunkaMod, mmKiertekeles);
  EXPECT_TRUE(VanSzamitasiEredm);
  QTest::mouseClick(Ablak->ModellEpitesPanel, Qt::LeftButton);
  EXPECT_EQ(MunkaMod, mmModellEpites);
  EXPECT_FALSE(VanSzamitasiEredm);
  EXPECT_TRUE(Ablak->MegbizhatosagPanel()->text().isEmpty());
  EXPECT_TRUE(Ablak->Akcio("MVSzamitas")->isEnabled());
  EXPECT_FALSE(Ablak->Akcio("MVEgyrendszNezo")->isEnabled());
  ASSERT_EQ(v.Kerdesek.size(), 2u);
  EXPECT_EQ(v.Kerdesek[0], "Biztosan visszalépsz tervező módba ?");
  // In MODEL BUILDING the panel asks nothing.
  QTest::mouseClick(Ablak->ModellEpitesPanel, Qt::LeftButton);
  EXPECT_EQ(v.Kerdesek.size(), 2u);
  // Kerdesek records only TRakerdezoForm windows; Varatlan also catches any other modal window
  // that came without an answer waiting.
  EXPECT_EQ(v.Varatlan, 0);
}

// The item is enabled but has no command behind it at first: triggering it must leave the element
// count and the changed flag alone. KezeloBeallitasa then gives it a handler, which one trigger
// runs once.
TEST_F(FoAblakTeszt, CommandsWithoutHandlerDoNothingUntilOneIsSet) {
  Nyitas();
  const int Elemek = VElemLista.Darab();
  Menubol("MVKoordRendsz");
  EXPECT_EQ(VElemLista.Darab(), Elemek);
  EXPECT_FALSE(ModellValtozott);
  int Hivasok = 0;
  // The handler holds Hivasok by reference, so the item must not be triggered after this test body
  // ends.
  Ablak->KezeloBeallitasa("MVKoordRendsz", [&] { ++Hivasok; });
  Menubol("MVKoordRendsz");
  EXPECT_EQ(Hivasok, 1);
}

// ---- New ----

TEST_F(FoAblakTeszt, NewOnAnUnchangedModelAsksTheCloseQuestion) {
  // A freshly opened model counts as unchanged, which is why New asks about closing and not about
  // saving.
  Nyitas();
  TValaszolo v;
  v.Gomb("Nem");
  v.Gomb("Igen");
  Menubol("MFUj");
  EXPECT_GT(CsomoPontLista.Darab(), 0);
  Menubol("MFUj");
  EXPECT_EQ(CsomoPontLista.Darab(), 0);
  EXPECT_TRUE(ModellFajlNev.empty());
  EXPECT_EQ(Ablak->windowTitle(), "fenodar - ");
  ASSERT_EQ(v.Kerdesek.size(), 2u);
  EXPECT_EQ(v.Kerdesek[0], "Aktuális modell bezárása és új modell építése ?");
}

// One row of the save question of New: the answers to give and what must be true afterwards.
struct TUjEset {
  const char* Nev;
  std::vector<const char*> Gombok;  // answers in order; "ESC" presses Esc, "DIALOG-ESC" cancels the save dialog
  bool Marad;                       // the old model stays
  bool Irt;                         // the file was written
};
// FoAblakTeszt already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class UjKerdesTeszt : public FoAblakTeszt, public ::testing::WithParamInterface<TUjEset> {};

// Each row opens keret.mdl, marks it changed, calls New with the row's answers and compares model,
// name and file with the row. Row "No" (Nem, false, false) must end with no nodes, no changed
// flag, an empty name and the file's old bytes; row "Yes" differs only in that the bytes have
// changed.
TEST_P(UjKerdesTeszt, SaveQuestionOfNew) {
  const TUjEset& e = GetParam();
  const QString f = Nyitas();
  const QByteArray Elotte = Tartalom(f);
  // A change that the file stores.
  DeformacioSzorzo = 7.5;
  // This flag is what turns the close question into the save question.
  ModellValtozott = true;
  TValaszolo v;
  for (const char* g : e.Gombok) {
    if (QString(g) == "ESC") v.Esc();
    else v.Gomb(QString::fromUtf8(g));
  }
  Menubol("MFUj");
  // Together these two checks say that exactly the listed windows came: no answer was left over
  // and no window came without one.
  EXPECT_TRUE(v.Elfogyott());
  EXPECT_EQ(v.Varatlan, 0);
  ASSERT_FALSE(v.Kerdesek.empty());
  EXPECT_EQ(v.Kerdesek[0], "Menti \"keret.mdl\"-t ?");
  EXPECT_EQ(CsomoPontLista.Darab() > 0, e.Marad);
  EXPECT_EQ(ModellValtozott, e.Marad);
  EXPECT_EQ(ModellFajlNev.empty(), !e.Marad);
  if (e.Irt) {
    // The bytes can be expected to differ because the saved DeformacioSzorzo was changed above;
    // setting the flag alone would not promise that.
    EXPECT_NE(Tartalom(f), Elotte);
  } else {
    EXPECT_EQ(Tartalom(f), Elotte);
  }
}
// The last argument names the cases after Nev, so each Nev must be unique and hold only letters,
// digits or underscores, as gtest requires of test names.
INSTANTIATE_TEST_SUITE_P(Esetek, UjKerdesTeszt,
                         ::testing::Values(TUjEset{"Cancel", {"Mégsem"}, true, false},
                                           TUjEset{"Esc", {"ESC"}, true, false},
                                           TUjEset{"No", {"Nem"}, false, false},
                                           TUjEset{"Yes", {"Igen"}, false, true}),
                         [](const auto& i) { return std::string(i.param.Nev); });

TEST_F(FoAblakTeszt, NewStopsWhenItsSaveDialogIsCancelled) {
  // A model never saved: Yes opens the save dialog; cancelling it keeps the model.
  const QString f = Nyitas();
  // An empty name is what makes a model count as never saved. The file on disk stays, but the
  // question can no longer quote a name and the save needs a dialog.
  ModellFajlNev.clear();
  ModellValtozott = true;
  const int Csomopontok = CsomoPontLista.Darab();
  TValaszolo v;
  v.Gomb("Igen");
  // Meant for the save dialog, which opens after "Igen" has closed the question.
  v.Esc();
  Menubol("MFUj");
  EXPECT_TRUE(v.Elfogyott());
  EXPECT_EQ(CsomoPontLista.Darab(), Csomopontok);
  EXPECT_TRUE(ModellValtozott);
  EXPECT_EQ(v.Kerdesek.at(0), "Menti a modellt ?");
}

// ---- Save ----

TEST_F(FoAblakTeszt, SaveFallsBackToSaveAsWhenTheFileVanished) {
  const QString f = Nyitas();
  ModellValtozott = true;
  // The file goes behind the window's back: ModellFajlNev still names it, so a plain Save must
  // notice by itself that it is missing.
  ASSERT_TRUE(QFile::remove(f));
  // Given without a suffix on purpose: "uj" must be saved as "uj.mdl", and the name and title must
  // show the full form.
  const QString Uj = Mappa.filePath("uj");
  TValaszolo v;
  v.Fajl(Uj);
  Menubol("MFMentes");
  EXPECT_TRUE(v.Elfogyott());
  EXPECT_FALSE(QFileInfo::exists(f));
  EXPECT_TRUE(QFileInfo::exists(Uj + ".mdl"));
  EXPECT_EQ(QSz(ModellFajlNev), Uj + ".mdl");
  EXPECT_FALSE(ModellValtozott);
  EXPECT_EQ(Ablak->windowTitle(), "fenodar - uj.mdl");
}

TEST_F(FoAblakTeszt, SaveAsAsksBeforeReplacingTheMdlName) {
  const QString f = Nyitas();
  const QString Masik = PeldaMasolat(Mappa, "lemez.mdl");
  const QByteArray Elotte = Tartalom(Masik);
  ModellValtozott = true;
  TValaszolo v;
  v.Fajl(Mappa.filePath("lemez.dat"));  // becomes lemez.mdl, which exists
  v.Gomb("Nem");
  Menubol("MFMentesMaskent");
  EXPECT_TRUE(v.Elfogyott());
  EXPECT_EQ(Tartalom(Masik), Elotte);
  EXPECT_EQ(QSz(ModellFajlNev), f);
  EXPECT_TRUE(ModellValtozott);
  // Two windows were answered but one question is recorded, because the file dialog is not a
  // TRakerdezoForm.
  ASSERT_EQ(v.Kerdesek.size(), 1u);
  EXPECT_TRUE(v.Kerdesek[0].contains("lemez.mdl"));
  // Yes replaces it.
  v.Fajl(Mappa.filePath("lemez.dat"));
  v.Gomb("Igen");
  Menubol("MFMentesMaskent");
  // Elotte still serves as the baseline, since "Nem" left the file alone. The content now differs
  // because the open model came from keret.mdl.
  EXPECT_NE(Tartalom(Masik), Elotte);
  EXPECT_EQ(QSz(ModellFajlNev), Masik);
  EXPECT_FALSE(ModellValtozott);
}

TEST_F(FoAblakTeszt, AFailedSaveIsReportedAndChangesNothing) {
  const QString f = Nyitas();
  ModellValtozott = true;
  // A folder where no file can be made, whoever runs the test.
  const QString Ut = "/proc/fenodar-teszt.mdl";
  if (!QFileInfo("/proc").isDir()) GTEST_SKIP() << "no /proc";
  TValaszolo v;
  v.Fajl(Ut);
  v.Gomb("OK");  // the fault
  Menubol("MFMentesMaskent");
  EXPECT_TRUE(v.Elfogyott());
  // Name, changed flag and title must move to the new file only after a successful write;
  // otherwise a later Save would go to a file that does not exist.
  EXPECT_EQ(QSz(ModellFajlNev), f);
  EXPECT_TRUE(ModellValtozott);
  EXPECT_EQ(Ablak->windowTitle(), "fenodar - keret.mdl");
  ASSERT_EQ(v.Kerdesek.size(), 1u);
  EXPECT_FALSE(v.Kerdesek[0].isEmpty());
  EXPECT_FALSE(QFileInfo::exists(Ut));
}

// ---- Open ----

TEST_F(FoAblakTeszt, ADamagedFileLeavesTheOpenModelUntouched) {
  const QString f = Nyitas();
  ModellValtozott = true;
  const int Csomopontok = CsomoPontLista.Darab(), Elemek = VElemLista.Darab();
  const QString Rossz = Mappa.filePath("rossz.mdl");
  {
    // The inner block ends R's life, which closes the file and flushes its bytes before the window
    // reads it.
    QFile R(Rossz);
    ASSERT_TRUE(R.open(QIODevice::WriteOnly));
    // At most the first 300 bytes of a good file, so the beginning is genuine and the data breaks
    // off.
    R.write(Tartalom(PeldaMasolat(Mappa, "lemez.mdl")).left(300));
  }
  TValaszolo v;
  // The save question comes before the file is read, so the fault is only found after the user has
  // agreed to drop the changes.
  v.Gomb("Nem");  // the save question of the changed model
  v.Gomb("OK");   // the fault
  EXPECT_FALSE(Ablak->FajlMegnyitasa(Rossz));
  EXPECT_TRUE(v.Elfogyott());
  EXPECT_EQ(CsomoPontLista.Darab(), Csomopontok);
  EXPECT_EQ(VElemLista.Darab(), Elemek);
  EXPECT_EQ(QSz(ModellFajlNev), f);
  // "Nem" alone must not clear the flag: the old model is still there with its unsaved change,
  // because the load failed.
  EXPECT_TRUE(ModellValtozott);
  EXPECT_EQ(Ablak->windowTitle(), "fenodar - keret.mdl");
  ASSERT_EQ(v.Kerdesek.size(), 2u);
  EXPECT_FALSE(v.Kerdesek[1].isEmpty());
}

// Three rounds share one TValaszolo: cancelling the save question, cancelling the file dialog, and
// opening. The first two must leave the name as it was.
TEST_F(FoAblakTeszt, OpenThroughItsDialogAndItsCancelButtons) {
  const QString f = Nyitas();
  const QString Masik = PeldaMasolat(Mappa, "lemez.mdl");
  ModellValtozott = true;
  TValaszolo v;
  // Cancel must end the command before the file dialog. A dialog that came anyway would find the
  // queue empty and be counted in Varatlan.
  v.Gomb("Mégsem");
  Menubol("MFMegnyitas");
  EXPECT_EQ(QSz(ModellFajlNev), f);
  v.Gomb("Nem");
  v.Esc();  // the open dialog
  Menubol("MFMegnyitas");
  EXPECT_EQ(QSz(ModellFajlNev), f);
  EXPECT_TRUE(ModellValtozott);
  v.Gomb("Nem");
  v.Fajl(Masik);
  Menubol("MFMegnyitas");
  EXPECT_TRUE(v.Elfogyott());
  EXPECT_EQ(QSz(ModellFajlNev), Masik);
  EXPECT_FALSE(ModellValtozott);
  EXPECT_EQ(Ablak->windowTitle(), "fenodar - lemez.mdl");
  EXPECT_EQ(v.Varatlan, 0);
}

// ---- Closing ----

struct TZarasEset {
  // Becomes the test's name through the generator below, so the same limits hold as for TUjEset.
  const char* Nev;
  const char* Gomb;  // "ESC": Esc
  bool Nyitva;       // the window stays open
};
// Takes its parameter through WithParamInterface for the same reason as UjKerdesTeszt.
class ZarasTeszt : public FoAblakTeszt, public ::testing::WithParamInterface<TZarasEset> {};

TEST_P(ZarasTeszt, ClosingAChangedModel) {
  const TZarasEset& e = GetParam();
  const QString f = Nyitas();
  const QByteArray Elotte = Tartalom(f);
  // The time is kept besides the bytes because rewriting the file with identical content would not
  // show in the bytes.
  const QDateTime Ido = QFileInfo(f).lastModified();
  ModellValtozott = true;
  TValaszolo v;
  if (QString(e.Gomb) == "ESC") v.Esc();
  else v.Gomb(QString::fromUtf8(e.Gomb));
  Menubol("MFKilep");
  EXPECT_TRUE(v.Elfogyott());
  // Closing hides the window but Ablak still owns the object, so it can be queried here and is
  // destroyed in TearDown.
  EXPECT_EQ(Ablak->isVisible(), e.Nyitva);
  if (e.Nyitva) {
    EXPECT_GT(CsomoPontLista.Darab(), 0);
    EXPECT_TRUE(ModellValtozott);
  }
  // Only the answers that do not save are held to an untouched file. "Igen" may write it, and as
  // nothing but the flag was changed, no difference in content is expected.
  if (QString(e.Gomb) != "Igen") {
    EXPECT_EQ(Tartalom(f), Elotte);
    EXPECT_EQ(QFileInfo(f).lastModified(), Ido);
  }
}
INSTANTIATE_TEST_SUITE_P(Esetek, ZarasTeszt,
                         ::testing::Values(TZarasEset{"Cancel", "Mégsem", true}, TZarasEset{"Esc", "ESC", true},
                                           TZarasEset{"No", "Nem", false}, TZarasEset{"Yes", "Igen", false}),
                         [](const auto& i) { return std::string(i.param.Nev); });

// ---- Calculation ----

TEST_F(FoAblakTeszt, CalculationNeedsASavedModel) {
  Nyitas();
  // Only the name is emptied; the model itself is complete, so the refusal can come from nothing
  // but the missing file.
  ModellFajlNev.clear();
  TValaszolo v;
  v.Gomb("OK");
  Gyorsbill("MVSzamitas");
  ASSERT_EQ(v.Kerdesek.size(), 1u);
  EXPECT_EQ(v.Kerdesek[0], "A számítás csak akkor hajtható végre, ha a modell fájl-t legalább egyszer elmentette!");
  EXPECT_EQ(MunkaMod, mmModellEpites);
  EXPECT_FALSE(VanSzamitasiEredm);
}

TEST_F(FoAblakTeszt, CalculationThroughTheStatusWindow) {
  const QString f = Nyitas();
  // The same form serves all the calculations of the window, so its fields and its counter carry
  // over from one run to the next.
  TSzamolasForm* s = Ablak->SzamolasForm();
  Gyorsbill("MVSzamitas");
  ASSERT_TRUE(VanSzamitasiEredm);
  EXPECT_FALSE(s->isVisible());
  EXPECT_TRUE(Ablak->MegjVezForm()->isVisible());
  // The result file takes the model's base name and folder: keret.mdl gives keret.txt beside it.
  EXPECT_TRUE(QFileInfo::exists(QFileInfo(f).absolutePath() + "/keret.txt"));
  EXPECT_EQ(s->windowTitle(), "Számítás státusza");
  // The last operation and the memory figure; the trace of the first calculation.
  EXPECT_NE(s->MuveletPanel->text(), "-");
  EXPECT_TRUE(s->MemPanelElotte->text().endsWith(" MB"));
  const QString Nyom = s->Memo1->toPlainText();
  // Checks that each step left its line in the trace; their order is not checked.
  for (const char* c : {"Menük, gombok aktualizálása", "OsszegzettMatrix előtt", "OsszegzettMatrix után",
                        "Teherlépték frissít", "MegjVezForm.Show", "EredmTextFileIr", "Objektum = nil",
                        "KijeloltOsszetevokAtrajzolasa"})
    EXPECT_TRUE(Nyom.contains(QString::fromUtf8(c))) << c;
  EXPECT_TRUE(Nyom.contains("  Foglalt: "));
  EXPECT_TRUE(s->Memo2->toPlainText().isEmpty());

  // The second calculation traces into the second field, the third nowhere.
  TValaszolo v;
  // One "Igen" for each of the two returns to model building below.
  v.Gomb("Igen");
  v.Gomb("Igen");
  QTest::mouseClick(Ablak->ModellEpitesPanel, Qt::LeftButton);
  // Going back to model building still writes to the field of the calculation just finished.
  EXPECT_TRUE(s->Memo1->toPlainText().contains("ModellEpitesClick után"));
  Gyorsbill("MVSzamitas");
  EXPECT_FALSE(s->Memo2->toPlainText().isEmpty());
  QTest::mouseClick(Ablak->ModellEpitesPanel, Qt::LeftButton);
  // Taken after the return, because the return traces too; taken earlier, the snapshot would miss
  // those lines.
  const QString Masodik = s->Memo2->toPlainText();
  Gyorsbill("MVSzamitas");
  EXPECT_EQ(s->Memo2->toPlainText(), Masodik);
  // Shows that the third calculation did run, though it left no trace.
  EXPECT_EQ(s->SzamitasSzamlalo, 3);
}

TEST_F(FoAblakTeszt, CalculationWithCertifiedDigitsShowsThemInTheStatusBar) {
  Nyitas();
  EXPECT_EQ(Ablak->Akcio("MVSzamitasMegbizhato")->text(), "Számítás megbízható jegyekkel");
  Menubol("MVSzamitasMegbizhato");
  ASSERT_TRUE(VanSzamitasiEredm);
  EXPECT_EQ(MunkaMod, mmKiertekeles);
  ASSERT_TRUE(MegbizhatoJegyek.Van);
  // A sound frame keeps nearly every digit of the word.
  EXPECT_GE(MegbizhatoJegyek.Legkevesebb, SzoHossz - 3);
  EXPECT_TRUE(Ablak->MegbizhatosagPanel()->text().startsWith(
      "Megbízható jegyek: " + QString::number(MegbizhatoJegyek.Legkevesebb) + " · Egyensúly: "))
      << Ablak->MegbizhatosagPanel()->text().toStdString();
  EXPECT_FALSE(Ablak->Akcio("MVSzamitasMegbizhato")->isEnabled());
  // A plain calculation afterwards certifies nothing.
  TValaszolo v;
  v.Gomb("Igen");
  QTest::mouseClick(Ablak->ModellEpitesPanel, Qt::LeftButton);
  EXPECT_TRUE(Ablak->MegbizhatosagPanel()->text().isEmpty());
  Gyorsbill("MVSzamitas");
  // The plain run must clear the earlier certificate, or the status bar would show digits that
  // belong to another calculation.
  EXPECT_FALSE(MegbizhatoJegyek.Van);
  EXPECT_TRUE(Ablak->MegbizhatosagPanel()->text().startsWith("Egyensúly: "));
}

// The loop ends because deleting a support also takes it out of KenyszerLista; it goes from the
// end and reads the count anew each time.
TEST_F(FoAblakTeszt, ASingularModelCompletesAndNamesItsFreedom) {
  Nyitas();
  // Without supports the frame is a mechanism.
  while (KenyszerLista.Darab() > 0) delete KenyszerLista[KenyszerLista.Darab() - 1];
  TValaszolo v;
  v.Gomb("OK");
  Gyorsbill("MVSzamitas");
  EXPECT_TRUE(v.Elfogyott());
  ASSERT_TRUE(Ablak->UtolsoSzamitas().Szingularis);
  // A singular run still counts as having results, unlike a stopped one, and its message is shown
  // in a window.
  EXPECT_TRUE(VanSzamitasiEredm);
  EXPECT_EQ(MunkaMod, mmKiertekeles);
  ASSERT_EQ(v.Kerdesek.size(), 1u);
  EXPECT_EQ(v.Kerdesek[0], QSz(Ablak->UtolsoSzamitas().Uzenet()));
  EXPECT_FALSE(v.Kerdesek[0].isEmpty());
}

// ---- Language ----

TEST_F(FoAblakTeszt, LanguageSwitchChangesEveryCaptionAndKeepsTheFileName) {
  Nyitas();
  TValaszolo v;
  // The caption is already English, since the language changes before the acceptance window opens;
  // the way back needs "Elfogadom" for the same reason.
  v.Gomb("Accept");
  Kattintas(Ablak->RBNyAngol);
  EXPECT_TRUE(v.Elfogyott());
  EXPECT_EQ(Nyelv, 2);
  EXPECT_EQ(Ablak->windowTitle(), "fenodar - keret.mdl");
  EXPECT_EQ(Ablak->Akcio("MVSzamitas")->text(), "Calculation");
  EXPECT_EQ(Ablak->Akcio("MFMegnyitas")->text(), "Open ...");
  QStringList Menuk;
  for (QAction* a : Ablak->menuBar()->actions()) Menuk << a->text();
  // The list comparison covers the number and order of the menus as well as their texts.
  EXPECT_EQ(Menuk, QStringList({"File", "View", "Settings", "Modify", "Finite elements", "Help"}));
  EXPECT_EQ(Ablak->ModellEpitesPanel->text(), "MODEL BUILDING");
  EXPECT_EQ(Ablak->KiertekelesPanel->text(), "EVALUATION");
  EXPECT_EQ(Ablak->SzamolasForm()->windowTitle(), "Status of calculation");
  EXPECT_EQ(Ablak->MegjVezForm()->windowTitle(), "Display control");
  EXPECT_EQ(Ablak->MegjVezForm()->CBReakciok->text(), " Reactions");
  // The acceptance was asked again without its language panel.
  EXPECT_FALSE(Ablak->InditoForm()->RBPanel->isVisible());
  // And back.
  v.Gomb("Elfogadom");
  Kattintas(Ablak->RBNyMagyar);
  EXPECT_EQ(Ablak->Akcio("MVSzamitas")->text(), "Számítás");
  EXPECT_EQ(Ablak->windowTitle(), "fenodar - keret.mdl");
}

TEST_F(FoAblakTeszt, ExitOfTheRepeatedAcceptanceAsksTheSaveQuestion) {
  Nyitas();
  ModellValtozott = true;
  TValaszolo v;
  // "Exit" answers the acceptance window and "Cancel" the save question that follows. Cancelling
  // must keep the window open and the change unsaved.
  v.Gomb("Exit");
  v.Gomb("Cancel");
  Kattintas(Ablak->RBNyAngol);
  EXPECT_TRUE(v.Elfogyott());
  EXPECT_TRUE(Ablak->isVisible());
  EXPECT_TRUE(ModellValtozott);
  // The acceptance window is not a TRakerdezoForm, so only the save question is recorded.
  ASSERT_EQ(v.Kerdesek.size(), 1u);
  EXPECT_EQ(v.Kerdesek[0], "Do you save keret.mdl ?");
}

// ---- A second start ----

TEST_F(FoAblakTeszt, SecondStartHandsOverItsFileWhenIdle) {
  // The process id keeps test programs that run at the same time from reaching each other's
  // listener.
  const QString Nev = "fenodar-teszt-" + QString::number(QCoreApplication::applicationPid());
  // Plays the first start, listening under Nev; what it receives goes to the window's Atadas slot,
  // as the connection below sets up.
  TEgyPeldany Elso(Nev);
  ASSERT_TRUE(Elso.Figyeles());
  QObject::connect(&Elso, &TEgyPeldany::atadva, Ablak.get(), &TFoForm::Atadas);
  Nyitas();
  const QString Masik = PeldaMasolat(Mappa, "lemez.mdl");
  Ablak->showMinimized();
  // While the About window is open the file waits; it opens once the window closed.
  TNevjegyForm* Nevjegy = nullptr;
  TValaszolo v;
  v.Hozzaad([&](QWidget* w) {
    Nevjegy = qobject_cast<TNevjegyForm*>(w);
    ASSERT_TRUE(TEgyPeldany::Atadas(Nev, {Masik}));
    // Keeps the event loop running so that the message can arrive while the window is still modal.
    // TValaszolo's timer ticks meanwhile too, but this window left Mutatott before its answer
    // began, so it is not answered twice.
    QTest::qWait(400);
    EXPECT_EQ(QSz(ModellFajlNev), Mappa.filePath("keret.mdl"));
    QTest::mouseClick(Nevjegy->Button1, Qt::LeftButton);
  });
  Menubol("MSNevjegy");
  EXPECT_NE(Nevjegy, nullptr);
  // Polls, because the waiting file is opened from the event loop some time after the About window
  // closes.
  QTRY_COMPARE(QSz(ModellFajlNev), Masik);
  EXPECT_FALSE(Ablak->isMinimized());
  // Nobody listens under this name, so the hand-over must report failure.
  EXPECT_FALSE(TEgyPeldany::Atadas(Nev + "-senki", {Masik}));
}

}  // namespace

namespace {

// Csomopontok nodes on a helix, every pair joined by a truss bar, every node held in z,
// the first fixed, a pull at the last; a long word length; saved under FajlNev. Its
// stiffness matrix is full, so that the decomposition runs for many seconds.
void SuruRacs(int Csomopontok, const QString& FajlNev) {
  TUjrarajzolasSzunet Szunet;
  // Radius 10, 0.7 radian and a rise of 0.5 per node: node 0 lies at (10, 0, 0), and with 70 nodes
  // the last has z = 34.5.
  auto Hely = [](int i) { return T3DVektor{std::cos(0.7 * i) * 10, std::sin(0.7 * i) * 10, 0.5 * i}; };
  // n nodes give n(n - 1) / 2 bars: 2415 for 70. The round i = 0 already reaches every node, in
  // rising order.
  for (int i = 0; i < Csomopontok; ++i)
    for (int j = i + 1; j < Csomopontok; ++j) {
      auto* e = new TD1C2S2;
      VElemLista.Hozzaad(e);
      e->SetParam(TD1C2::SorKezdopont, InformacioVektor(Hely(i)));
      e->SetParam(TD1C2::SorVegpont, InformacioVektor(Hely(j)));
      e->SetParam(TD1C2::SorA, InformacioValos(1));
      e->SetParam(TD1C2::SorE, InformacioValos(100));
      KijeloltOsszetevok.clear();
    }
  // Three supports on node 1, two on node 2 and one on node 3: six in all, as many as a body in
  // space has rigid motions.
  for (const char* d : {"x", "y", "z"}) ProbaKenyszer(1, d);
  ProbaKenyszer(2, "y");
  ProbaKenyszer(2, "z");
  ProbaKenyszer(3, "z");
  auto* t = new TTeher;
  t->SetParam(TTeherEsKenyszer::SorCsomoPont, InformacioEgesz(Csomopontok));
  t->SetParam(TTeherEsKenyszer::SorIrany, InformacioVektor({1, 0, 0}));
  t->SetParam(TTeherEsKenyszer::SorErtek, InformacioValos(10));
  KijeloltOsszetevok.clear();
  SzoHosszBeallitasa(200);
  // Saved because a calculation refuses a model without a file name.
  ModellMentes(true, SSz(FajlNev));
}

TEST_F(FoAblakTeszt, StopEndsALongCalculationAsAFailedRun) {
  SuruRacs(70, Mappa.filePath("lanc.mdl"));
  TSzamolasForm* s = Ablak->SzamolasForm();
  QElapsedTimer Ido;
  // Once the run is under way the stop button is pressed; the status window must close
  // well within the time the whole run would take.
  QObject::connect(s, &TSzamolasForm::elindult, s, [s, &Ido] {
    QTimer::singleShot(300, s, [s, &Ido] {
      // Started right before the click, so the time measured is that from pressing the button to
      // the end of the command, without the 300 ms of waiting.
      Ido.start();
      QTest::mouseClick(s->BTMegszakitas, Qt::LeftButton);
    });
  });
  TValaszolo v;
  v.Gomb("OK");
  Gyorsbill("MVSzamitas");
  EXPECT_LT(Ido.elapsed(), 3000);
  EXPECT_TRUE(Ablak->UtolsoSzamitas().Megszakitva);
  EXPECT_FALSE(VanSzamitasiEredm);
  // A stopped run has no results but still leaves the program in evaluation, so the user must go
  // back through the mode panel as after a finished run.
  EXPECT_EQ(MunkaMod, mmKiertekeles);
  EXPECT_FALSE(s->isVisible());
  ASSERT_EQ(v.Kerdesek.size(), 1u);
  EXPECT_EQ(v.Kerdesek[0], "A számítás megszakítva.");
  // lanc.txt would be this model's result file; a stopped run must not write it.
  EXPECT_FALSE(QFileInfo::exists(Mappa.filePath("lanc.txt")));
  // The way back is the mode panel's.
  v.Gomb("Igen");
  QTest::mouseClick(Ablak->ModellEpitesPanel, Qt::LeftButton);
  EXPECT_EQ(MunkaMod, mmModellEpites);
}

}  // namespace

namespace {

// ---- Picture, help, About ----

TEST_F(FoAblakTeszt, SavePictureWritesTheDrawingAreaAsPng) {
  Nyitas();
  TValaszolo v;
  // Given without a suffix: "kep" must be saved as "kep.png".
  v.Fajl(Mappa.filePath("kep"));
  Menubol("MFKepMentes");
  EXPECT_TRUE(v.Elfogyott());
  const QImage Kep(Mappa.filePath("kep.png"));
  ASSERT_FALSE(Kep.isNull());
  // QImage's comparison takes the pixel format into account and the PNG reader chooses its own, so
  // the loaded picture is converted first.
  EXPECT_EQ(Kep.convertToFormat(QImage::Format_RGB32), Ablak->RajzImage()->Vaszon().Kep());
}

TEST_F(FoAblakTeszt, HelpPageOfTheLanguageAndTheAboutWindow) {
  std::vector<QUrl> Megnyitott;
  const auto Elozo = OldalMegnyitas;
  // Replaces the program-wide hook, so no browser opens and the addresses are collected. The
  // function refers to the local Megnyitott, hence the old one must be put back before the test
  // ends.
  OldalMegnyitas = [&](const QUrl& u) {
    Megnyitott.push_back(u);
    return true;
  };
  Menubol("MSSugoOldal");
  ASSERT_EQ(Megnyitott.size(), 1u);
  EXPECT_TRUE(Megnyitott[0].toLocalFile().endsWith("sugo_hu.html"));
  EXPECT_TRUE(QFileInfo::exists(Megnyitott[0].toLocalFile()));
  TValaszolo v;
  v.Gomb("Accept");
  Kattintas(Ablak->RBNyAngol);
  Menubol("MSSugoOldal");
  ASSERT_EQ(Megnyitott.size(), 2u);
  EXPECT_TRUE(Megnyitott[1].toLocalFile().endsWith("sugo_en.html"));
  // The About window: the build's version; its link opens the help page and closes it.
  v.Hozzaad([](QWidget* w) {
    auto* n = qobject_cast<TNevjegyForm*>(w);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->Label7->text(), TNevjegyForm::Verzio());
    EXPECT_EQ(n->Button1->text(), "Close");
    // Emits the link's signal directly, which spares finding the link's place within the label.
    emit n->Label6->linkActivated("sugo");
  });
  // Returns only once the About window has closed, so reaching the next line shows that the link
  // closed it; the third address shows that it also opened the page.
  Menubol("MSNevjegy");
  EXPECT_EQ(Megnyitott.size(), 3u);
  OldalMegnyitas = Elozo;
}

}  // namespace

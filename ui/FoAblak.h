// The main window: the drawing area, the place of the command line, the status bar with
// the language and mode panels, and the menu, built from one command table. It owns the
// two modes (MODEL BUILDING, EVALUATION), the file commands with their questions, the
// calculation and the return to model building.
//
// Command identifiers (the menu items; KezeloBeallitasa gives one a handler):
//   File:        MFUj MFMegnyitas MFMentesMaskent MFMentes MFKepMentes MFKilep
//   View:        MNZnezet MNAltalanosNezet MNForgatas MNKepsik MNHelytalloPont
//                MNTeljesKep MNZoom MNEltol
//   Settings:    MBMegjVez MBTervezoAblak (Ctrl+T) MBBeallitasok (Ctrl+B)
//   Modify:      MMVisszavonas (Ctrl+Z) MMUjra (Ctrl+Y) MMMasol MMTorol
//   Elements:    MVD1C2S2 MVD1C2S12 MVD2C3S6 MVD2C3S15 MVElmozdulasKenyszer
//                MVElfordulasKenyszer MVKoncentraltEro MVNyomatek MVKoordRendsz
//                MVSzamitas (Ctrl+S) MVEgyrendszNezo
//   Help:        MSSugoOldal MSNevjegy
// and, not a menu item, "ParancsAlaphelyzet": what the window does besides the core's
// ParancsAlaphelyzet when a running command ends (before every command that saves,
// replaces the model or changes the mode).
#pragma once

#include <QHash>
#include <QMainWindow>
#include <QStringList>
#include <functional>

#include "analysis/StatikusSzamitas.h"
#include "model/Ertesitesek.h"
#include "model/MunkaMod.h"
#include "ui/Nyelvek.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QRadioButton;
class QVBoxLayout;
class TPanel;
class TRajzTerulet;
class TMegjVezForm;
class TSzamolasForm;
class TTulajdonsagForm;
class TNevjegyForm;
class TInditoForm;
class QTimer;
class TFoForm;

// The modes in which a command is enabled.
enum TModok : unsigned { mdEpites = 1u, mdKiertekeles = 2u, mdMindketto = 3u };

// One row per command: its menu, captions, shortcut, modes and handler. A row with the
// identifier "-" is a separator of its menu.
struct TParancs {
  const char* Azonosito;
  const char* Menu;
  const char* Felirat[2];
  const char* Gyorsbill;  // as QKeySequence reads it; empty: none
  unsigned Engedelyezve;
  void (TFoForm::*Kezelo)();  // null: set by KezeloBeallitasa (until then nothing)
  bool Pipas;                 // the item carries a tick mark
};

class TFoForm : public QMainWindow, public TFeliratos {
  Q_OBJECT
 public:
  explicit TFoForm(QWidget* Szulo = nullptr);
  ~TFoForm() override;

  // ---- Seams for the other windows ----
  // Puts the command line below the drawing (the place is empty until then).
  void ParancsSorBeillesztese(QWidget* w);
  // The handler of the command Azonosito (see above).
  void KezeloBeallitasa(const QString& Azonosito, std::function<void()> Kezelo);
  QAction* Akcio(const QString& Azonosito) const { return Akciok.value(Azonosito); }
  TRajzTerulet* RajzImage() const { return FRajzTerulet; }
  TMegjVezForm* MegjVezForm() const { return FMegjVez; }
  TSzamolasForm* SzamolasForm() const { return FSzamolas; }
  TInditoForm* InditoForm() const { return FIndito; }
  TTulajdonsagForm* TulajdonsagForm() const { return FTulajdonsag; }
  QLabel* KoordinataPanel() const { return FKoordinataPanel; }
  // After a calculation: the certified digits and the equilibrium residual; empty without
  // results.
  QLabel* MegbizhatosagPanel() const { return FMegbizhatosagPanel; }

  // ---- The modes and the model ----
  // A new, empty model: the file name, the changed flag, the results, the model, the
  // settings, the view and the colours as at a fresh start.
  void UjModell();
  // Back to MODEL BUILDING: the controller's reset, results released, no contour or
  // diagram, the automatic scales, the menus and panels of the mode.
  void ModellEpitesModba();
  // Ends a running command-line or mouse command: the core's ParancsAlaphelyzet, then
  // the handler "ParancsAlaphelyzet" when one is set.
  void ParancsAlaphelyzet();
  // Redraws the picture and shows it.
  void Atrajzolas();
  // No modal window is open and no command runs: a handed-over file may be opened.
  bool Tetlen() const;
  // Opens FajlNev as "Megnyitás" does after its dialog: the save question first (false
  // when it was cancelled or the save failed), then the file. False when the file could
  // not be read (the open model stays).
  bool FajlMegnyitasa(const QString& FajlNev);
  // A second start handed over its arguments: to the front, restored; a model file
  // among them opens once the program is idle.
  void Atadas(const QStringList& Argumentumok);

  // ---- Handlers of the main window's own commands ----
  void MFUjClick();
  void MFMegnyitasClick();
  void MFMentesMaskentClick();
  void MFMentesClick();
  void MFKepMentesClick();
  void MFKilepClick();
  void MNTeljesKepClick();
  void MBMegjVezClick();
  void MVSzamitasClick();
  // The calculation, then the same system solved again with more digits: how many
  // digits of the displacements and rotations are certain.
  void MVSzamitasMegbizhatoClick();
  void MSSugoOldalClick();
  void MSNevjegyClick();
  void ModellEpitesPanelClick();
  void RBNyClick(int Index);

  // The last calculation's outcome (for the windows that show it).
  const TSzamitasEredmenye& UtolsoSzamitas() const { return FUtolsoSzamitas; }
  // The closing asks no question (the start-up window's "Kilépek" before work began).
  void KerdesNelkuliZaras() { FKerdesNelkul = true; }

  void Feliratok() override;

  // The language radio buttons and the mode panels.
  QRadioButton* RBNyMagyar;
  QRadioButton* RBNyAngol;
  TPanel* ModellEpitesPanel;
  TPanel* KiertekelesPanel;

  // The page of the help in the current language (a file next to the program).
  static QUrl SugoOldal();

 signals:
  // The mode changed (MunkaMod holds the new one).
  void modValtozott();
  // A model was built from a file (the windows show or hide themselves as stored).
  void modellBetoltve();

 protected:
  void closeEvent(QCloseEvent* E) override;

 private:
  enum TMentesFajta { mfMaskent, mfMentes };
  // Writes the model; false when the dialog was cancelled, the overwrite refused or the
  // writing failed (the message was shown; nothing changed).
  bool Mentes(TMentesFajta Fajta);
  // The save question with "Igen", "Nem", "Mégsem" for a changed model: true when the
  // caller may go on (saved, or No; or nothing to ask).
  bool MentesKerdesUtan();
  // Reads FajlNev; false (message shown, nothing changed) on failure.
  bool ModellMegnyitas(const QString& FajlNev);
  void MenukBeallitasa();
  void AllapotMenukhoz();
  void ModJelzok();
  void FeliratFrissites();
  void MegjVezElhelyezes();

  TRajzTerulet* FRajzTerulet;
  QWidget* FSzovegPanel;
  QVBoxLayout* FSzovegElrendezes;
  QLabel* FKoordinataPanel;
  QLabel* FMegbizhatosagPanel;
  void MegbizhatosagFrissites();
  QFrame* FNyelvPanel;
  TMegjVezForm* FMegjVez;
  TSzamolasForm* FSzamolas;
  TInditoForm* FIndito;
  class TBeallitasForm* FBeallitas;
  TTulajdonsagForm* FTulajdonsag;
  class TEgyenletForm* FEgyenlet;
  QTimer* FVarakozas;
  bool FSzamitasFolyik = false;
  QHash<QString, QAction*> Akciok;
  QHash<QString, std::function<void()>> Kezelok;
  QList<QMenu*> Menuk;
  QString NyitasMappa;
  QStringList VarakozoFajlok;
  TSzamitasEredmenye FUtolsoSzamitas;
  bool FKerdesNelkul = false;
  bool FZarasFolyik = false;
  QString FUtolsoKoordinata;
  TFigyeloTag FNyelvFigyelo;
  TFigyeloTag FEredmenyFigyelo;
  bool FMegbizhato = false;  // the running calculation certifies its digits
};

// The command table, in menu order.
extern const std::vector<TParancs> Parancsok;

// The main window while it exists (the installed redraw shows its picture); null
// otherwise.
extern TFoForm* FoForm;

// The property window: a two-column grid of parameter names and values over the one
// property table of the core (display/TulajdonsagTabla), with the in-place editor, the
// arrow-key stepping, column resizing with the mouse and the modal filling of a
// component created from the menu. The window only turns Qt's keys and clicks into
// the table's calls and draws its rows.
#pragma once

#include <QLineEdit>
#include <QTableWidget>
#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

#include "display/TulajdonsagTabla.h"
#include "model/Ertesitesek.h"

class QEventLoop;

// How a modal filling ended.
enum TKitoltesEredmeny : int {
  keMegse = 0,     // the window was closed: the component is discarded
  keRendben = 1,   // every row was accepted
  keKihagyva = 2,  // Esc: the component is discarded
};

class TTulajdonsagForm;

// The kinds that the "Véges elemek" menu creates.
enum TUjOsszetevoFajta : int {
  uoRud, uoGerenda, uoHaromszog, uoLemez,              // the four elements
  uoElmozdulasKenyszer, uoElfordulasKenyszer, uoEro, uoNyomatek,
};

// A menu item of "Véges elemek": the selection cleared, the component created (an
// element appended to the element list) as Objektum and filled in modally in Ablak. When
// every row was accepted it stays, the window shows its values, the model is marked
// changed and the creation is one undo step (True); otherwise it is freed and the
// window cleared (False). The window is shown again unless it was closed.
bool UjOsszetevoFelvetele(TTulajdonsagForm& Ablak, TUjOsszetevoFajta Fajta);

// The main window's menu rows that this window serves, by command identifier, for its
// KezeloBeallitasa: the eight creations of "Véges elemek" ("MVD1C2S2" … "MVNyomatek"),
// "Tervező ablak" ("MBTervezoAblak": close the window when shown, else show it and give
// the focus back to FoAblak), "Visszavonás" ("MMVisszavonas") and "Újra" ("MMUjra"):
// a running command ends first; the restored model is shown with the selection, the
// current component and the property window cleared.
std::vector<std::pair<QString, std::function<void()>>> TulajdonsagAblakParancsai(TTulajdonsagForm& Ablak,
                                                                               QWidget* FoAblak);

class TTulajdonsagForm : public QWidget {
  Q_OBJECT
 public:
  explicit TTulajdonsagForm(QWidget* Szulo = nullptr);
  ~TTulajdonsagForm() override;

  QTableWidget* StringGrid1 = nullptr;
  QLineEdit* Edit1 = nullptr;

  // The tag: 0 editing, 1 filling a new component, 2 read-only (EVALUATION).
  void CimkeBeallitasa(TTulajdonsagMod Mod);
  TTulajdonsagMod Cimke() const { return TulajdonsagTabla.Mod; }

  // Tag 1: shows the window modally filled with C until every writable row is accepted
  // (keRendben), Esc (keKihagyva) or the window is closed (keMegse). The caller frees a
  // discarded component.
  TKitoltesEredmeny UjOsszetevoKitoltese(TOsszetevo* C);

  // The modal message of a refused value; a test may answer it. Default: a warning box.
  std::function<void(const QString&)> Uzenet;
  // Esc in the grid with tag 0 (the main window's handling). Default: the command line
  // core's TulajdonsagAblakEsc, then the rows cleared.
  std::function<void()> EscKezeles;
  // After an accepted edit with tag 0 (one user action). Default: one undo step.
  std::function<void()> ModositasUtan;

  bool SzerkesztoNyitva() const { return Edit1->isVisible(); }

 protected:
  bool eventFilter(QObject* Obj, QEvent* E) override;
  void closeEvent(QCloseEvent* E) override;
  void resizeEvent(QResizeEvent* E) override;
  void showEvent(QShowEvent* E) override;
  void hideEvent(QHideEvent* E) override;

 private:
  void TablaFrissitese(int Sor);
  void SorRajzolasa(int Sor);
  void SorValasztasa(int Sor);
  void SzerkesztoMegnyitasa();
  void SzerkesztoElhagyasa();
  // Commits Szoveg to row Sor (the editor's text or a stepped value).
  void Elfogadas(int Sor, const QString& Szoveg);
  bool RacsBillentyu(QKeyEvent* K);
  bool SzerkesztoBillentyu(QKeyEvent* K);
  bool RacsEger(QEvent* E);
  void OszlopSzelessegek();
  void Befejezes(TKitoltesEredmeny Eredmeny);

  bool OszlopMeretezes = false;
  int UtolsoBillentyu = 0;
  QEventLoop* ModalisHurok = nullptr;
  TKitoltesEredmeny KitoltesEredmenye = keMegse;
  TFigyeloTag Figyelo;
};

// The property window's widgets and their events.
#include "ui/TulajdonsagAblak.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include "analysis/EredmenySorok.h"
#include "display/ParancsErtelmezo.h"
#include "display/RajzKezelo.h"
#include "elements/VElemek.h"
#include "elements/VElemekHaromszog.h"
#include "model/ModellAllapot.h"
#include "model/Osszetevok.h"
#include "model/TerhekEsKenyszerek.h"
#include "persistence/FileKezelo.h"
#include "persistence/Visszavonas.h"

namespace {

constexpr int SorMagassag = 20;
constexpr int AlapOszlopSzelesseg = 87;
// A press this close to the border between the columns starts resizing them.
constexpr int OszlopHatarSav = 10;

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// Builds the grid with its floating editor and connects the window to the global TulajdonsagTabla.
// Both widgets and the grid's viewport report to eventFilter, so this class sees keys and clicks
// before Qt's own handling.
TTulajdonsagForm::TTulajdonsagForm(QWidget* Szulo) : QWidget(Szulo, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setWindowTitle(QString::fromUtf8(NyelvSzerint("Tulajdonságok", "Features")));
  resize(234, 320);
  auto* Elrendezes = new QVBoxLayout(this);
  Elrendezes->setContentsMargins(0, 0, 0, 0);
  StringGrid1 = new QTableWidget(0, 2, this);
  StringGrid1->setObjectName("StringGrid1");
  StringGrid1->horizontalHeader()->hide();
  StringGrid1->verticalHeader()->hide();
  StringGrid1->verticalHeader()->setDefaultSectionSize(SorMagassag);
  StringGrid1->setColumnWidth(0, AlapOszlopSzelesseg);
  StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
  StringGrid1->setTabKeyNavigation(false);
  StringGrid1->installEventFilter(this);
  // Mouse events of a table widget arrive at its viewport, key events at the table itself, hence a
  // filter on both.
  StringGrid1->viewport()->installEventFilter(this);
  StringGrid1->viewport()->setMouseTracking(true);
  Elrendezes->addWidget(StringGrid1);
  // The editor is a child of the viewport, so the cell rectangles from visualRect and the x
  // positions in RacsEger can be used for it unconverted.
  Edit1 = new QLineEdit(StringGrid1->viewport());
  Edit1->setObjectName("Edit1");
  Edit1->setFrame(false);
  Edit1->hide();
  Edit1->installEventFilter(this);

  if (QScreen* s = QGuiApplication::primaryScreen()) {
    const QRect g = s->availableGeometry();
    // Puts the window in the lower right corner, 60 pixels above the bottom. With an available
    // area of 1920 x 1040, right() is 1919 and bottom() 1039, so a 234 x 320 window goes to (1685,
    // 659).
    move(g.right() - width(), g.bottom() - height() - 60);
  }

  Uzenet = [this](const QString& Szoveg) { QMessageBox::warning(this, windowTitle(), Szoveg); };
  EscKezeles = [] {
    TulajdonsagAblakEsc();
    TulajdonsagTabla.TulajdonsagokTorlese();
  };
  ModositasUtan = [] { VisszavonasiLepes(); };
  // From here on a change in the table redraws the grid: a row index redraws that row, -1 refills
  // everything.
  TulajdonsagTabla.Valtozott = [this](int Sor) { TablaFrissitese(Sor); };
  TulajdonsagTabla.EredmenySorai = OsszetevoEredmenySorai;
  // Hovering and clicking in the drawing name the component to show; components tell
  // their own changed rows.
  Figyelo = TFigyeloTag([](const TErtesites& E) { TulajdonsagTabla.Figyeles(E); },
                        TTulajdonsagTabla::FigyeltValtozasok);
}

TTulajdonsagForm::~TTulajdonsagForm() {
  // The table is global and its callback captures this window, so it must be detached before the
  // window is gone.
  TulajdonsagTabla.Valtozott = nullptr;
}

void TTulajdonsagForm::CimkeBeallitasa(TTulajdonsagMod Mod) {
  TulajdonsagTabla.Mod = Mod;
  StringGrid1->setSelectionMode(Mod == tmKiertekeles ? QAbstractItemView::NoSelection
                                                     : QAbstractItemView::SingleSelection);
  TablaFrissitese(-1);
}

// ---- Drawing the rows ----

void TTulajdonsagForm::TablaFrissitese(int Sor) {
  const auto& Sorok = TulajdonsagTabla.Sorok;
  // An index outside the grid's present rows, -1 included, falls through to the full refill below.
  if (Sor >= 0 && Sor < StringGrid1->rowCount()) {
    SorRajzolasa(Sor);
    return;
  }
  // A refill abandons an open editor: its text belongs to the component shown before.
  SzerkesztoElhagyasa();
  StringGrid1->setRowCount(static_cast<int>(Sorok.size()));
  for (int r = 0; r < static_cast<int>(Sorok.size()); ++r) SorRajzolasa(r);
  // Goes through SorValasztasa so that the grid's highlight follows the table's current row again
  // after the refill.
  SorValasztasa(TulajdonsagTabla.AktualisSor);
  OszlopSzelessegek();
}

void TTulajdonsagForm::SorRajzolasa(int Sor) {
  const TTulajdonsagSor& s = TulajdonsagTabla.Sorok[static_cast<std::size_t>(Sor)];
  const bool Kiertekeles = TulajdonsagTabla.Mod == tmKiertekeles;
  for (int Oszlop = 0; Oszlop < 2; ++Oszlop) {
    QTableWidgetItem* c = StringGrid1->item(Sor, Oszlop);
    // Cells are created on first use and kept afterwards; later redraws only change their text and
    // background.
    if (!c) {
      c = new QTableWidgetItem;
      c->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      StringGrid1->setItem(Sor, Oszlop, c);
    }
    c->setText(Q(Oszlop == 0 ? s.Nev : s.Ertek));
    // Read-only values, and in EVALUATION every cell, are grey.
    const bool Szurke = Kiertekeles || (Oszlop == 1 && !s.Irhato);
    c->setBackground(Szurke ? palette().button() : palette().base());
  }
}

// Moves the table's current row and the grid's highlight together. A row that can't be selected
// leaves both as they were, except in evaluation mode, where the highlight is removed.
void TTulajdonsagForm::SorValasztasa(int Sor) {
  if (TulajdonsagTabla.Mod == tmKiertekeles || !TulajdonsagTabla.KivalaszthatoE(Sor)) {
    if (TulajdonsagTabla.Mod == tmKiertekeles) {
      StringGrid1->setCurrentCell(-1, -1);
      StringGrid1->clearSelection();
    }
    return;
  }
  TulajdonsagTabla.AktualisSor = Sor;
  StringGrid1->setCurrentCell(Sor, 1);
}

void TTulajdonsagForm::OszlopSzelessegek() {
  const int w = StringGrid1->viewport()->width();
  // The second column takes what the first leaves: a viewport 230 wide with the first column at 87
  // gives 143. The lower limit of 0 covers a viewport narrower than the first column.
  StringGrid1->setColumnWidth(1, std::max(0, w - StringGrid1->columnWidth(0)));
}

// The model file stores whether the window is showing.
void TTulajdonsagForm::showEvent(QShowEvent* E) {
  QWidget::showEvent(E);
  // Showing and hiding for a modal filling is temporary and must not alter the stored flag, so
  // tmUjOsszetevo is left out here and in hideEvent.
  if (TulajdonsagTabla.Mod != tmUjOsszetevo) TulajdonsagAblakLathato = true;
}

void TTulajdonsagForm::hideEvent(QHideEvent* E) {
  QWidget::hideEvent(E);
  if (TulajdonsagTabla.Mod != tmUjOsszetevo) TulajdonsagAblakLathato = false;
}

void TTulajdonsagForm::resizeEvent(QResizeEvent* E) {
  QWidget::resizeEvent(E);
  OszlopSzelessegek();
}

// ---- The editor ----

void TTulajdonsagForm::SzerkesztoMegnyitasa() {
  // Opens the editor over the value cell of the current row. Without a component or a selectable
  // row nothing happens, which also keeps the row index below valid.
  const int Sor = TulajdonsagTabla.AktualisSor;
  if (!TulajdonsagTabla.AktualOsszetevo || !TulajdonsagTabla.KivalaszthatoE(Sor)) return;
  const QRect Cella = StringGrid1->visualRect(StringGrid1->model()->index(Sor, 1));
  Edit1->setGeometry(Cella.adjusted(1, 1, -1, -1));
  Edit1->setText(Q(TulajdonsagTabla.SzerkesztoSzovege(Sor)));
  // setText leaves the cursor at the end of the text; for a vector it is put after the first two
  // characters, so typing begins at the front of the frame.
  if (TulajdonsagTabla.Sorok[static_cast<std::size_t>(Sor)].Tipus == itVektor) Edit1->setCursorPosition(2);
  Edit1->show();
  Edit1->setFocus();
}

void TTulajdonsagForm::SzerkesztoElhagyasa() {
  if (!Edit1->isVisible()) return;
  // Focus has to be read before hide(), which takes it from the editor. It is handed to the grid
  // only if the editor had it, so the arrow keys go on working there.
  const bool Fokusz = Edit1->hasFocus();
  Edit1->hide();
  if (Fokusz) StringGrid1->setFocus();
}

// Shared by typed text and arrow-key steps. The table judges the text; the editor is closed
// whatever the verdict, and before any message box opens, so a refused text is not kept for
// correction.
void TTulajdonsagForm::Elfogadas(int Sor, const QString& Szoveg) {
  std::string Kiirt;
  const TElfogadas e = TulajdonsagTabla.Elfogadas(Sor, Szoveg.toStdString(), Kiirt);
  SzerkesztoElhagyasa();
  if (e == elElutasitva) {
    Uzenet(QString::fromUtf8(TTulajdonsagTabla::ElutasitasSzovege()));
    return;
  }
  // Only ordinary editing reports each accepted value. While a new component is being filled no
  // step is made per row; UjOsszetevoFelvetele makes one for the whole creation.
  if (TulajdonsagTabla.Mod == tmSzerkesztes && ModositasUtan) ModositasUtan();
  if (e == elKesz) {
    setWindowTitle(QString::fromUtf8(NyelvSzerint("Elem tulajdonságok", "Features")));
    Befejezes(keRendben);
  }
}

// Returning true swallows the key, false lets the line edit process it. Enter, Up, Down and Esc
// act on every row type; the rules after the first switch apply to vectors only.
bool TTulajdonsagForm::SzerkesztoBillentyu(QKeyEvent* K) {
  const int Sor = TulajdonsagTabla.AktualisSor;
  switch (K->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Up:
    case Qt::Key_Down: {
      const int Billentyu = K->key();
      Elfogadas(Sor, Edit1->text());
      if (Billentyu == Qt::Key_Up || Billentyu == Qt::Key_Down)
        SorValasztasa(TulajdonsagTabla.Szomszed(TulajdonsagTabla.AktualisSor, Billentyu == Qt::Key_Up ? -1 : 1));
      return true;
    }
    case Qt::Key_Escape:
      SzerkesztoElhagyasa();
      return true;
    default: break;
  }
  // The test for a negative row must come first, because the cast would turn -1 into a huge index.
  if (Sor < 0 || TulajdonsagTabla.Sorok[static_cast<std::size_t>(Sor)].Tipus != itVektor) return false;
  // The vector's frame "( ; ; )" stays as it is.
  const std::string t = Edit1->text().toStdString();
  const std::size_t k = static_cast<std::size_t>(Edit1->cursorPosition());
  // Combinations with Ctrl or Alt, such as Ctrl+C, go to the line edit without passing the vector
  // rules below.
  if (K->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
  switch (K->key()) {
    case Qt::Key_Left:
      Edit1->setCursorPosition(static_cast<int>(VektorKurzorBalra(t, k)));
      return true;
    case Qt::Key_Right:
      Edit1->setCursorPosition(static_cast<int>(VektorKurzorJobbra(t, k)));
      return true;
    // The helper tells whether the deletion is allowed, while the filter's true means swallow,
    // hence the negation here and in the next case.
    case Qt::Key_Backspace: return !VektorKarakterElfogadhato(t, k, '\b');
    case Qt::Key_Delete: return !VektorTorlesElfogadhato(t, k);
    // Swallowed so that the cursor doesn't jump to the ends of the text, outside the frame.
    case Qt::Key_Home:
    case Qt::Key_End: return true;
    default: break;
  }
  const QString s = K->text();
  // Keys without printable text, such as Shift alone, are left to the line edit. The empty test
  // protects at(0).
  if (s.isEmpty() || !s.at(0).isPrint()) return false;
  // Only a single character up to code 127 can get through: "5" (53) is put to
  // VektorKarakterElfogadhato, "á" (225) is swallowed at once. For typed text this also keeps k,
  // counted in QString units, equal to the byte index in t.
  return s.size() != 1 || s.at(0).unicode() > 127 ||
         !VektorKarakterElfogadhato(t, k, static_cast<char>(s.at(0).unicode()));
}

// ---- The grid ----

bool TTulajdonsagForm::RacsBillentyu(QKeyEvent* K) {
  const bool Van = TulajdonsagTabla.AktualOsszetevo != nullptr;
  const TTulajdonsagMod Mod = TulajdonsagTabla.Mod;
  const int Sor = TulajdonsagTabla.AktualisSor;
  int Billentyu = K->key();
  // Tab and Shift+Tab become Down and Up, so they walk the rows instead of moving the focus. Qt
  // usually reports Shift+Tab as Key_Backtab; the other form is accepted too.
  if (Billentyu == Qt::Key_Backtab || (Billentyu == Qt::Key_Tab && (K->modifiers() & Qt::ShiftModifier)))
    Billentyu = Qt::Key_Up;
  else if (Billentyu == Qt::Key_Tab)
    Billentyu = Qt::Key_Down;
  // Esc is handled before the test for a component, so it also works on an empty grid and in
  // evaluation mode.
  if (Billentyu == Qt::Key_Escape) {
    UtolsoBillentyu = Billentyu;
    if (Mod == tmUjOsszetevo) Befejezes(keKihagyva);
    else if (EscKezeles) EscKezeles();
    return true;
  }
  // With nothing to edit the remaining keys are swallowed, so the table widget can't move a cell
  // cursor of its own.
  if (!Van || Mod == tmKiertekeles) return Billentyu != Qt::Key_Escape;
  UtolsoBillentyu = Billentyu;
  switch (Billentyu) {
    case Qt::Key_Return:
    case Qt::Key_Enter: SzerkesztoMegnyitasa(); return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
      SorValasztasa(TulajdonsagTabla.Szomszed(Sor, Billentyu == Qt::Key_Up ? -1 : 1));
      return true;
    case Qt::Key_Left:
    case Qt::Key_Right: {
      std::string Szoveg;
      int Cel = Sor;
      // Leptetes supplies the stepped text and the row it belongs to. The text is then committed
      // like a typed one, with the same refusal message, undo step and end of filling.
      if (TulajdonsagTabla.Leptetes(Sor, Billentyu == Qt::Key_Right, Szoveg, Cel))
        Elfogadas(Cel, Q(Szoveg));
      return true;
    }
    default: return false;
  }
}

bool TTulajdonsagForm::RacsEger(QEvent* E) {
  // The cast holds because eventFilter passes on only the four mouse event types.
  auto* M = static_cast<QMouseEvent*>(E);
  const int x = static_cast<int>(M->position().x());
  const int Hatar = StringGrid1->columnWidth(0);
  const int w = StringGrid1->viewport()->width();
  switch (E->type()) {
    case QEvent::MouseButtonPress: {
      // With the border at 87 a press from x = 77 to 97 starts a resize, and the row under it is
      // not selected.
      if (std::abs(x - Hatar) <= OszlopHatarSav) {
        OszlopMeretezes = true;
        return true;
      }
      SzerkesztoElhagyasa();
      const int Sor = StringGrid1->rowAt(static_cast<int>(M->position().y()));
      // rowAt gives -1 below the last row, so the row is checked before it is selected.
      if (TulajdonsagTabla.KivalaszthatoE(Sor)) SorValasztasa(Sor);
      StringGrid1->setFocus();
      return true;
    }
    case QEvent::MouseButtonDblClick: {
      const int Sor = StringGrid1->rowAt(static_cast<int>(M->position().y()));
      if (TulajdonsagTabla.AktualOsszetevo && TulajdonsagTabla.KivalaszthatoE(Sor)) {
        SorValasztasa(Sor);
        SzerkesztoMegnyitasa();
      }
      return true;
    }
    case QEvent::MouseMove:
      // Mouse tracking sends moves without a button too, so the button is checked again. The
      // border stays more than 15 pixels from either edge: in a viewport 230 wide x may run from
      // 16 to 214.
      if (OszlopMeretezes && M->buttons() == Qt::LeftButton && x > 15 && x < w - 15) {
        StringGrid1->setColumnWidth(0, x);
        OszlopSzelessegek();
        // An open editor is not part of the column layout and has to be moved and resized along
        // with the value column.
        if (Edit1->isVisible()) {
          Edit1->move(x + 2, Edit1->y());
          Edit1->resize(StringGrid1->columnWidth(1) - 2, Edit1->height());
        }
      }
      return OszlopMeretezes;
    case QEvent::MouseButtonRelease: {
      // The old state is returned so that the release ending a resize is swallowed, while other
      // releases reach the grid.
      const bool Volt = OszlopMeretezes;
      OszlopMeretezes = false;
      return Volt;
    }
    default: return false;
  }
}

bool TTulajdonsagForm::eventFilter(QObject* Obj, QEvent* E) {
  if (E->type() == QEvent::KeyPress || E->type() == QEvent::ShortcutOverride) {
    auto* K = static_cast<QKeyEvent*>(E);
    // Accepting the override makes Qt deliver undo and redo to the editor as ordinary key presses
    // instead of triggering a menu shortcut.
    if (E->type() == QEvent::ShortcutOverride) {
      // The editor keeps its own text undo; the grid's keys are its own too.
      if (Obj == Edit1 && (K->matches(QKeySequence::Undo) || K->matches(QKeySequence::Redo))) E->accept();
      return false;
    }
    if (Obj == Edit1) return SzerkesztoBillentyu(K);
    if (Obj == StringGrid1) return RacsBillentyu(K);
  }
  if (Obj == StringGrid1->viewport() &&
      (E->type() == QEvent::MouseButtonPress || E->type() == QEvent::MouseButtonDblClick ||
       E->type() == QEvent::MouseMove || E->type() == QEvent::MouseButtonRelease))
    return RacsEger(E);
  return QWidget::eventFilter(Obj, E);
}

// ---- Modal filling and closing ----

TKitoltesEredmeny TTulajdonsagForm::UjOsszetevoKitoltese(TOsszetevo* C) {
  // The modality changes only while the window is hidden (Qt keeps its list of modal
  // windows then).
  hide();
  // The mode is set before the component is shown in the table and before show(), since row
  // selection, key handling and showEvent all depend on it.
  CimkeBeallitasa(tmUjOsszetevo);
  TulajdonsagTabla.OsszetevoMegjelenitese(C);
  // Preset, so that a loop ended by anything other than Befejezes counts as a closed window.
  KitoltesEredmenye = keMegse;
  setWindowModality(Qt::ApplicationModal);
  show();
  activateWindow();
  StringGrid1->setFocus();
  QEventLoop Hurok;
  ModalisHurok = &Hurok;
  // Blocks here while events go on being processed, until Befejezes calls quit(). The loop lives
  // on this stack frame, so ModalisHurok is valid only during exec() and is cleared right after.
  Hurok.exec();
  ModalisHurok = nullptr;
  SzerkesztoElhagyasa();
  hide();
  setWindowModality(Qt::NonModal);
  // Comes after hide(), so that hiding is still ignored by hideEvent, while a later show() by the
  // caller is recorded as visible.
  CimkeBeallitasa(tmSzerkesztes);
  return KitoltesEredmenye;
}

void TTulajdonsagForm::Befejezes(TKitoltesEredmeny Eredmeny) {
  KitoltesEredmenye = Eredmeny;
  // Outside a modal filling there is no loop, and only the result is stored.
  if (ModalisHurok) ModalisHurok->quit();
}

void TTulajdonsagForm::closeEvent(QCloseEvent* E) {
  if (TulajdonsagTabla.Mod == tmUjOsszetevo) {
    if (ModalisHurok) Befejezes(keMegse);
  } else if (TulajdonsagTabla.Mod == tmSzerkesztes) {
    // Closing acts as Esc: the editor is abandoned, the selection and the rows cleared.
    SzerkesztoElhagyasa();
    if (EscKezeles) EscKezeles();
  }
  QWidget::closeEvent(E);
}

// ---- Creating a component from the menu ----

namespace {

TOsszetevo* Letrehozas(TUjOsszetevoFajta Fajta) {
  TVElem* e = nullptr;
  switch (Fajta) {
    case uoRud: e = new TD1C2S2; break;
    case uoGerenda: e = new TD1C2S12; break;
    case uoHaromszog: e = new TD2C3S6; break;
    case uoLemez: e = new TD2C3S15; break;
    default: {
      // Two choices cover the four remaining kinds: the class and the degree of freedom. uoEro
      // gives a TTeher with sfElmozdulas, uoNyomatek a TTeher with sfElfordulas,
      // uoElfordulasKenyszer a TKenyszer with sfElfordulas.
      const bool Kenyszer = Fajta == uoElmozdulasKenyszer || Fajta == uoElfordulasKenyszer;
      TTeherEsKenyszer* t = Kenyszer ? static_cast<TTeherEsKenyszer*>(new TKenyszer)
                                     : static_cast<TTeherEsKenyszer*>(new TTeher);
      t->SetSzabadsagfokTipus(Fajta == uoElmozdulasKenyszer || Fajta == uoEro ? sfElmozdulas : sfElfordulas);
      return t;
    }
  }
  // Only the elements get here; constraints and loads have already returned and are not put into
  // this list.
  VElemLista.Hozzaad(e);
  return e;
}

const char* LetrehozasFelirata(TUjOsszetevoFajta Fajta) {
  switch (Fajta) {
    case uoElmozdulasKenyszer:
    case uoElfordulasKenyszer: return NyelvSzerint("ÚJ KÉNYSZER", "NEW CONSTRAINT");
    case uoEro: return NyelvSzerint("ÚJ KONCENTRÁLT ERŐ", "NEW FORCE");
    case uoNyomatek: return NyelvSzerint("ÚJ NYOMATÉK", "NEW MOMENT");
    default: return NyelvSzerint("ÚJ VÉGES ELEM", "NEW FINITE ELEMENT");
  }
}

}  // namespace

bool UjOsszetevoFelvetele(TTulajdonsagForm& Ablak, TUjOsszetevoFajta Fajta) {
  KijelolesTorlese();
  // A discarded component leaves the model as it was, its changed flag included.
  const bool Valtozott = ModellValtozott;
  Ablak.setWindowTitle(QString::fromUtf8(LetrehozasFelirata(Fajta)));
  TOsszetevo* C = Letrehozas(Fajta);
  Objektum = C;
  Ablak.hide();
  const TKitoltesEredmeny Eredmeny = Ablak.UjOsszetevoKitoltese(C);
  const bool Elfogadva = Eredmeny == keRendben;
  if (!Elfogadva) {
    // The selection is cleared while C still exists, and Objektum is reset after the delete so
    // that it doesn't keep a dangling pointer.
    KijelolesTorlese();
    delete C;
    Objektum = nullptr;
    TulajdonsagTabla.TulajdonsagokTorlese();
    Allapot = paAlap;
    // Restored last, so that a change of the flag during the creation or the clean-up doesn't
    // remain.
    ModellValtozott = Valtozott;
  } else {
    // With "Teljes kép" ticked the view fits the grown model.
    if (TeljesKepBejelolve && TeljesKepLetrehozas()) Ujrarajzolas();
    TulajdonsagTabla.OsszetevoErtekeivel(C);
    ModellValtozott = true;
    Allapot = paKijelolve;
    Ertesit(vaModell);
    // The undo step comes after the values, the changed flag and the state are set, and stands for
    // the whole creation.
    VisszavonasiLepes();
  }
  // Esc and acceptance bring the window back; after keMegse it stays hidden, as the user closed
  // it.
  if (Eredmeny != keMegse) Ablak.show();
  Ablak.setWindowTitle(QString::fromUtf8(NyelvSzerint("Elem tulajdonságok", "Features")));
  return Elfogadva;
}

// ---- The menu rows ----

namespace {

// Shared by undo and redo, which are passed in as Lepes. A running command is ended even if there
// turns out to be no step; the state and the rows are cleared only when Lepes succeeds.
void LepesVisszaallitasa(bool (*Lepes)()) {
  if (Allapot >= paNezet) ParancsAlaphelyzet();
  if (!Lepes()) return;
  Allapot = paAlap;
  TulajdonsagTabla.TulajdonsagokTorlese();
}

}  // namespace

std::vector<std::pair<QString, std::function<void()>>> TulajdonsagAblakParancsai(TTulajdonsagForm& Ablak,
                                                                               QWidget* FoAblak) {
  std::vector<std::pair<QString, std::function<void()>>> Parancsok;
  const std::pair<const char*, TUjOsszetevoFajta> Letrehozasok[] = {
      {"MVD1C2S2", uoRud},
      {"MVD1C2S12", uoGerenda},
      {"MVD2C3S6", uoHaromszog},
      {"MVD2C3S15", uoLemez},
      {"MVElmozdulasKenyszer", uoElmozdulasKenyszer},
      {"MVElfordulasKenyszer", uoElfordulasKenyszer},
      {"MVKoncentraltEro", uoEro},
      {"MVNyomatek", uoNyomatek},
  };
  // The commands keep this pointer, so the window must outlive the returned list and its copies.
  TTulajdonsagForm* A = &Ablak;
  for (const auto& [Azonosito, Fajta] : Letrehozasok)
    Parancsok.emplace_back(Azonosito, [A, Fajta = Fajta] { UjOsszetevoFelvetele(*A, Fajta); });
  Parancsok.emplace_back("MBTervezoAblak", [A, FoAblak] {
    if (A->isVisible()) {
      // close() rather than hide(), so that closeEvent runs and abandons the editor and clears the
      // rows in editing mode.
      A->close();
      return;
    }
    A->show();
    if (FoAblak) FoAblak->activateWindow();
  });
  Parancsok.emplace_back("MMVisszavonas", [] { LepesVisszaallitasa(Visszavonas); });
  Parancsok.emplace_back("MMUjra", [] { LepesVisszaallitasa(Ujra); });
  return Parancsok;
}

// The command grid over the core's ParancsRacs and the mouse translation of the drawing
// widget.
#include "ui/ParancsErtelmezo.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <cmath>
#include <QKeyEvent>
#include <QMouseEvent>

#include "display/ParancsErtelmezo.h"
#include "persistence/Visszavonas.h"

namespace {

// Joins Qt's keyboard and mouse input to the core's plain command and mouse functions. The grid
// copies ParancsRacs to the screen and sends edits, cell choices, Enter and Esc back, while the
// core asks for a refresh through ParancsSorFrissitese. TRajzEgerKotes filters the drawing
// widget's events, converts positions to image pixels and then updates the cursor and the picture.
// The core's callbacks are single global slots: the grid or binding made last holds them, and a
// destructor clears them only if its own object is still the holder.
QString Szoveg(const std::string& s) { return QString::fromStdString(s); }

// The bounds are tested first, so ParancsSorok is indexed only with an existing row. A row of type
// stSzam offers column 1 alone; other rows offer every column after the prompt.
bool Valaszthato(int Sor, int Oszlop) {
  const TParancsRacs& R = ParancsRacs;
  // Column 0 holds the prompts.
  return Sor >= 0 && Sor < R.Sorok && Oszlop >= 1 && Oszlop < ParancsOszlopokSzama &&
         !(ParancsSorok[Sor].Tipus == stSzam && Oszlop >= 2);
}

}  // namespace

// ---- Grid ----

TParancsSorRacs::TParancsSorRacs(QWidget* Szulo) : QTableWidget(3, ParancsOszlopokSzama, Szulo) {
  horizontalHeader()->hide();
  verticalHeader()->hide();
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
  // No cell editor ever opens, so typed keys arrive in keyPressEvent, which edits the current cell
  // itself.
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTabKeyNavigation(false);
  connect(this, &QTableWidget::currentCellChanged, this, [this](int Sor, int Oszlop, int, int) {
    // Frissul is true while Frissites or Lepes moves the current cell, so only the user's own move
    // is reported to the core. Without it, setCurrentCell would lead back into Frissites.
    if (Frissul) return;
    // A prompt or a "-" cell cannot be chosen: the current cell stays.
    if (!CellaValasztasa(Sor, Oszlop) || Oszlop == 0) Frissites();
  });
  ParancsSorFrissitese = [this] { Frissites(); };
  Tukor = this;
  Frissites();
}

TParancsSorRacs::~TParancsSorRacs() {
  // A grid made later has taken the core over already.
  if (Tukor != this) return;
  // The callback captured this grid, so it must not outlive it.
  ParancsSorFrissitese = nullptr;
  Tukor = nullptr;
}

void TParancsSorRacs::Frissites() {
  Frissul = true;
  TParancsRacs& R = ParancsRacs;
  // Removes the span that an earlier notice may have laid over the first row.
  clearSpans();
  setRowCount(R.Sorok);
  for (int r = 0; r < R.Sorok; ++r)
    for (int c = 0; c < ParancsOszlopokSzama; ++c) {
      QTableWidgetItem* i = item(r, c);
      // Items are created on first need and reused afterwards; the table owns them and drops those
      // of rows cut off by setRowCount.
      if (!i) {
        i = new QTableWidgetItem;
        setItem(r, c, i);
      }
      i->setText(Szoveg(R.Cellak[r][c]));
      i->setFlags(Valaszthato(r, c) ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::ItemIsEnabled);
    }
  if (!R.Engedelyezve && !R.Kozlemeny.empty()) {
    // The notice of the last command over the whole first row.
    item(0, 0)->setText(Szoveg(R.Kozlemeny));
    setSpan(0, 0, 1, ParancsOszlopokSzama);
  }
  setEnabled(R.Engedelyezve);
  setCurrentCell(R.AktualisSor, R.AktualisOszlop);
  if (R.FokuszKell && R.Engedelyezve) setFocus(Qt::OtherFocusReason);
  // The focus request is good for one refresh and is cleared even if the grid was disabled and
  // could not take it.
  R.FokuszKell = false;
  Frissul = false;
  emit kurzorValtozott();
}

// The core's cell is written first, then the same text goes straight into the shown item, without
// a full Frissites.
void TParancsSorRacs::CellaIras(const QString& s) {
  const TParancsRacs& R = ParancsRacs;
  if (!Valaszthato(R.AktualisSor, R.AktualisOszlop)) return;
  CellaBeirasa(R.AktualisSor, R.AktualisOszlop, s.toStdString());
  if (QTableWidgetItem* i = item(R.AktualisSor, R.AktualisOszlop)) i->setText(s);
}

// Steps until a selectable cell is found and gives up without any change at the edge. With four
// columns, Tab from row 0, column 3 goes to row 1, column 1; from column 1 of a stSzam row it
// passes columns 2 and 3 and also wraps. Moving down in column 2 skips stSzam rows.
void TParancsSorRacs::Lepes(int dSor, int dOszlop) {
  int r = ParancsRacs.AktualisSor, c = ParancsRacs.AktualisOszlop;
  for (;;) {
    c += dOszlop;
    if (c >= ParancsOszlopokSzama && dSor == 0 && dOszlop > 0) {  // Tab: on to the next row
      c = 1;
      ++r;
    }
    r += dSor;
    if (r < 0 || r >= ParancsRacs.Sorok || c < 1 || c >= ParancsOszlopokSzama) return;
    if (Valaszthato(r, c)) break;
  }
  CellaValasztasa(r, c);
  // The core already knows the new cell, so the signal of setCurrentCell is ignored.
  Frissul = true;
  setCurrentCell(r, c);
  Frissul = false;
}

void TParancsSorRacs::keyPressEvent(QKeyEvent* e) {
  const QString Jelenlegi = Szoveg(ParancsRacs.Cellak[ParancsRacs.AktualisSor][ParancsRacs.AktualisOszlop]);
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: ParancsSorBillentyu(pbEnter); return;
    case Qt::Key_Escape: ParancsSorBillentyu(pbEsc); return;
    // On an empty cell left(-1) returns the whole, still empty, string, so the key does no harm.
    case Qt::Key_Backspace: CellaIras(Jelenlegi.left(Jelenlegi.size() - 1)); return;
    case Qt::Key_Delete: CellaIras(QString()); return;
    case Qt::Key_Left: Lepes(0, -1); return;
    case Qt::Key_Right:
    case Qt::Key_Tab: Lepes(0, 1); return;
    case Qt::Key_Up: Lepes(-1, 0); return;
    case Qt::Key_Down: Lepes(1, 0); return;
    default: break;
  }
  const QString t = e->text();
  // Combinations with Ctrl or Alt are not typed text; they fall through to ignore, so that a
  // parent widget can handle them.
  if (!t.isEmpty() && t.at(0).isPrint() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    CellaIras(Jelenlegi + t);
    return;
  }
  e->ignore();
}

void TParancsSorRacs::keyReleaseEvent(QKeyEvent* e) {
  ParancsSorBillentyuFel();
  e->accept();
}

void TParancsSorRacs::resizeEvent(QResizeEvent* e) {
  QTableWidget::resizeEvent(e);
  // One pixel per column is set aside when grid lines are shown: a viewport 405 wide gives (405 -
  // 4) / 4 = 100. The base class has run first, so the viewport already has its new width.
  const int w = (viewport()->width() - ParancsOszlopokSzama * (showGrid() ? 1 : 0)) / ParancsOszlopokSzama;
  for (int c = 0; c < ParancsOszlopokSzama; ++c) setColumnWidth(c, w);
}

// ---- Mouse ----

TGombAllas GombAllasa(Qt::MouseButtons Gombok, Qt::KeyboardModifiers Modositok) {
  return {Gombok.testFlag(Qt::LeftButton), Gombok.testFlag(Qt::RightButton), Gombok.testFlag(Qt::MiddleButton),
          Modositok.testFlag(Qt::ShiftModifier)};
}

// Cel is written only when the answer is true.
bool EgerGombja(Qt::MouseButton Gomb, TEgerGomb& Cel) {
  switch (Gomb) {
    case Qt::LeftButton: Cel = egBal; return true;
    case Qt::RightButton: Cel = egJobb; return true;
    case Qt::MiddleButton: Cel = egKozep; return true;
    default: return false;
  }
}

TRajzEgerKotes::TRajzEgerKotes(QWidget* r, TParancsSorRacs* Racs) : QObject(r), Rajz(r) {
  if (Racs) connect(Racs, &TParancsSorRacs::kurzorValtozott, this, &TRajzEgerKotes::KurzorFrissitese);
  Rajz->setMouseTracking(true);
  Rajz->installEventFilter(this);
  KoordinataKiiras = [this](const std::string& s) { emit koordinata(Szoveg(s)); };
  // Marks this binding as the holder of the read-out callback, taking it over from any earlier
  // one.
  Kiiro = this;
  KurzorFrissitese();
}

TRajzEgerKotes::~TRajzEgerKotes() {
  if (Kiiro == this) {
    KoordinataKiiras = nullptr;
    Kiiro = nullptr;
  }
  // Rajz is already null when the widget itself is being destroyed and takes this child with it.
  if (Rajz) Rajz->removeEventFilter(this);
}

void TRajzEgerKotes::KurzorFrissitese() {
  if (Rajz) Rajz->setCursor(RajzKurzor == rkKez ? Qt::PointingHandCursor : Qt::CrossCursor);
}

bool EgerEsemenyAtadasa(const QMouseEvent& e, QPoint P) {
  const QEvent::Type t = e.type();
  // buttons() is the state after the event: a pressed button is already in Allas, a released one
  // no longer is. The button that changed comes from button().
  const TGombAllas Allas = GombAllasa(e.buttons(), e.modifiers());
  TEgerGomb g = egBal;
  if (t == QEvent::MouseMove) {
    EgerMozgas(Allas, P.x(), P.y());
  } else if (t != QEvent::MouseButtonPress && t != QEvent::MouseButtonRelease) {
    return false;
  } else if (!EgerGombja(e.button(), g)) {
    return false;
  } else if (t == QEvent::MouseButtonPress) {
    EgerLe(g, Allas, P.x(), P.y());
  } else {
    EgerFel(g, Allas, P.x(), P.y());
  }
  return true;
}

// Every path returns false, so the widget still receives each event that is watched here.
bool TRajzEgerKotes::eventFilter(QObject* o, QEvent* e) {
  const QEvent::Type t = e->type();
  if (o != Rajz) return false;
  if (t == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
    FoAblakEsc();
    KurzorFrissitese();
    return false;
  }
  if (t != QEvent::MouseButtonPress && t != QEvent::MouseMove && t != QEvent::MouseButtonRelease) return false;
  const auto* m = static_cast<QMouseEvent*>(e);
  // The image pixel under the mouse: the image has the widget's size in device pixels.
  const double r = Rajz->devicePixelRatioF();
  // With a ratio of 1.5, position 10.5 becomes 15.75 and so pixel 15. floor matters during a drag
  // beyond the left or top edge: -0.5 gives -1, where a bare cast would give 0.
  const QPoint P(static_cast<int>(std::floor(m->position().x() * r)),
                 static_cast<int>(std::floor(m->position().y() * r)));
  if (EgerEsemenyAtadasa(*m, P)) {
    KurzorFrissitese();
    Rajz->update();
  }
  return false;
}

void ParancsErtelmezoKotese() {
  FelhasznaloiLepesVege = [] { VisszavonasiLepes(); };
}

TRajzEgerKotes* AblakokKotese(QWidget* Rajz, TParancsSorRacs* Racs, QWidget* Tulajdonsag) {
  ParancsErtelmezoKotese();
  // The callbacks may outlive the property window; the guarded pointer then turns null, which also
  // covers a null argument, and the window counts as not focusable.
  QPointer<QWidget> Ablak(Tulajdonsag);
  TulajdonsagAblakKapcsolat.FokuszalhatoE = [Ablak] { return Ablak && Ablak->isVisible() && Ablak->isEnabled(); };
  TulajdonsagAblakKapcsolat.Fokuszba = [Ablak] {
    if (!Ablak) return;
    Ablak->activateWindow();
    Ablak->setFocus(Qt::MouseFocusReason);
  };
  return new TRajzEgerKotes(Rajz, Racs);
}

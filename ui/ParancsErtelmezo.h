// The Qt half of the command line and of the mouse over the drawing area: the four-column
// grid that mirrors the core's ParancsRacs and hands its keys over, and the translation
// of a drawing widget's mouse events into the core's plain ones (display/EgerKezelo.h).
#pragma once

#include <QObject>
#include <QPointer>
#include <QTableWidget>

#include "display/EgerKezelo.h"

class QMouseEvent;

// The command grid (StringGridSzovegMezo). Every cell is edited in place by the keys
// typed into the grid: printable keys append to the current cell, Backspace takes the
// last character, Delete empties the cell, the arrow keys and Tab move between the
// selectable cells; Enter executes and Esc abandons the command. While it lives it is the
// one mirror of the core grid.
class TParancsSorRacs : public QTableWidget {
  Q_OBJECT
 public:
  explicit TParancsSorRacs(QWidget* Szulo = nullptr);
  ~TParancsSorRacs() override;

  // Shows ParancsRacs: row count, texts, enabled state, current cell; takes the focus
  // when the core asks for it.
  void Frissites();

 signals:
  // The drawing area's cursor changed in the core.
  void kurzorValtozott();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Lepes(int dSor, int dOszlop);
  void CellaIras(const QString& Szoveg);
  bool Frissul = false;
  // The grid that mirrors the core now (the last one made).
  static inline TParancsSorRacs* Tukor = nullptr;
};

// The buttons and the Shift key of a Qt event as the core reads them.
TGombAllas GombAllasa(Qt::MouseButtons Gombok, Qt::KeyboardModifiers Modositok);
// The core's button of a Qt button; False for any other button.
bool EgerGombja(Qt::MouseButton Gomb, TEgerGomb& Cel);

// A press, motion or release of a drawing widget at the image pixel P handed to the core;
// False (nothing done) for another event or a button the core does not know.
bool EgerEsemenyAtadasa(const QMouseEvent& e, QPoint P);

// Watches a drawing widget: its mouse presses, motions and releases go to the core at
// the image pixel under the mouse (the image has one pixel per device pixel), with the
// widget's mouse tracking switched on so that hovering is seen; Esc pressed in it is the
// main window's Esc (FoAblakEsc); its cursor follows the core's RajzKurzor (also when a
// command of the grid Racs changes it); the coordinate read-out is passed on as a
// signal. The events go on to the widget itself. Neither widget is owned; the binding is
// the drawing widget's child.
class TRajzEgerKotes : public QObject {
  Q_OBJECT
 public:
  explicit TRajzEgerKotes(QWidget* Rajz, TParancsSorRacs* Racs = nullptr);
  ~TRajzEgerKotes() override;
  void KurzorFrissitese();

 signals:
  void koordinata(const QString& Szoveg);

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  QPointer<QWidget> Rajz;
  // The binding that shows the read-out now (the last one made).
  static inline TRajzEgerKotes* Kiiro = nullptr;
};

// Binds the core's action ends to the undo recorder (one step per deletion and per whole
// copy command).
void ParancsErtelmezoKotese();

// The program's windows bound to the interaction: the drawing widget Rajz watched, the
// grid Racs, the property window Tulajdonsag (may be null) given the focus by a click on
// a component when it is visible and enabled, the undo recorder. The binding returned is
// Rajz's child.
TRajzEgerKotes* AblakokKotese(QWidget* Rajz, TParancsSorRacs* Racs, QWidget* Tulajdonsag);


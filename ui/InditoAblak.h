// The start-up window: the language choice, then the acceptance of the program's terms
// ("Elfogadom" / "Kilépek"). Shown before the main window, and again (only the
// acceptance) after every language switch while working.
#pragma once

#include <QDialog>

#include "ui/Nyelvek.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QFrame;
class TFoForm;

class TInditoForm : public QDialog, public TFeliratos {
  Q_OBJECT
 public:
  enum TValasztas { ivElfogad = 1, ivKilep = 2 };
  explicit TInditoForm(TFoForm* FoAblak);

  // At start: the language panel, the acceptance once a language is chosen. Returns
  // what was pressed (the window's close button and Esc mean "Kilépek").
  TValasztas Inditas();
  // After a language switch: only the acceptance panel.
  TValasztas Ujra();
  void Feliratok() override;

  QFrame* RBPanel;
  QRadioButton* RBMagyar;
  QRadioButton* RBAngol;
  QFrame* BTPanel;
  QLabel* MEFigySzoveg;
  QPushButton* BTElfogad;
  QPushButton* BTKilep;

 protected:
  void reject() override;

 private:
  void RBClick(int Index);
  void Kozepre();
  TFoForm* FFoAblak;
};

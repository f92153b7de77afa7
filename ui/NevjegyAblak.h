// The About window: the program's name and version (from the build), what it does, and
// the way to the help page.
#pragma once

#include <QDialog>

#include "ui/Nyelvek.h"

class QLabel;
class QPushButton;

class TNevjegyForm : public QDialog, public TFeliratos {
  Q_OBJECT
 public:
  explicit TNevjegyForm(QWidget* Szulo = nullptr);
  void Feliratok() override;

  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label7;
  QLabel* LabelLeiras;
  QLabel* Label6;
  QPushButton* Button1;

  // The program's version as the build gives it.
  static QString Verzio();
};

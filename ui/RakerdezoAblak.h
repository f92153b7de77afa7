// The question window: a question and a row of buttons made for each question; the
// number of the pressed button is the answer.
#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QPushButton;

class TRakerdezoForm : public QDialog {
  Q_OBJECT
 public:
  // Megse: the answer of Esc and of the window's close button (0: neither closes it).
  TRakerdezoForm(const QString& Szoveg, const QStringList& Gombok, int Megse, QWidget* Szulo = nullptr);
  QLabel* LabelKerdes;
  QList<QPushButton*> Gombok;

 protected:
  void reject() override;

 private:
  void GombNyomi(int Sorszam);
  int FMegse;
};

// Shows the question modally and returns 1 … k for the button pressed.
int Rakerdez(const QString& Szoveg, const QStringList& Gombok, int Megse);

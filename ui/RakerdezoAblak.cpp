// The question window: the label, the buttons 74 pixels apart, the width from the
// button row or the question, whichever is wider.
#include "ui/RakerdezoAblak.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "ui/Nyelvek.h"
#include "ui/Platform.h"

// Turns a question into a fixed-size dialog and the way it is closed into a number. The
// constructor lays out the label and the buttons by hand and connects button i to GombNyomi(i +
// 1), which ends exec() through done(); reject() is the other way out and gives FMegse. Rakerdez
// runs the window, and Kerdes and its three shorthands go through it, so their caption order
// decides what each number means.
TRakerdezoForm::TRakerdezoForm(const QString& Szoveg, const QStringList& Gombok_, int Megse,
                               QWidget* Szulo)
    : QDialog(Szulo ? Szulo : QApplication::activeWindow()), FMegse(Megse) {
  setWindowTitle("ZUT");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 (Megse > 0 ? Qt::WindowCloseButtonHint : Qt::WindowType(0)));
  setModal(true);
  LabelKerdes = new QLabel(Szoveg, this);
  LabelKerdes->move(16, 16);
  LabelKerdes->adjustSize();
  const int k = static_cast<int>(Gombok_.size());
  // The buttons' width and pitch follow the font, so that a caption always fits.
  int GombSzel = 70;
  for (const QString& g : Gombok_) GombSzel = std::max(GombSzel, fontMetrics().horizontalAdvance(g) + 16);
  const int Lepes = GombSzel + 4;
  // With two buttons of width 70, Lepes is 74: they stand at x = 4 and 78, and the row asks for 2
  // * 74 + 12 = 160 pixels.
  int Szel = k * Lepes + 12;
  Szel = std::max(Szel, LabelKerdes->width() + 32);
  const int GombMag = std::max(25, fontMetrics().height() + 10);
  const int GombTeto = LabelKerdes->y() + LabelKerdes->height() + 16;
  for (int i = 0; i < k; ++i) {
    auto* b = new QPushButton(Gombok_[i], this);
    b->setGeometry(i * Lepes + 4, GombTeto, GombSzel, GombMag);
    b->setAutoDefault(i == 0);
    connect(b, &QPushButton::clicked, this, [this, i] { GombNyomi(i + 1); });
    Gombok.push_back(b);
  }
  if (!Gombok.isEmpty()) Gombok.front()->setDefault(true);
  setFixedSize(Szel, GombTeto + GombMag + 8);
}

void TRakerdezoForm::GombNyomi(int Sorszam) { done(Sorszam); }

// Qt brings Esc and the close button here; with FMegse 0 nothing is done and the window stays
// open.
void TRakerdezoForm::reject() {
  if (FMegse > 0) done(FMegse);
}

int Rakerdez(const QString& Szoveg, const QStringList& Gombok, int Megse) {
  TRakerdezoForm Ablak(Szoveg, Gombok, Megse);
  const int Eredmeny = Ablak.exec();
  return Eredmeny >= 1 && Eredmeny <= Gombok.size() ? Eredmeny : Megse;
}

int Kerdes(const QString& Szoveg, const QStringList& Gombok, int Megse) { return Rakerdez(Szoveg, Gombok, Megse); }

void Uzenet(const QString& Szoveg) { Kerdes(Szoveg, {"OK"}, 1); }

TValasz IgenNemMegse(const QString& Szoveg) {
  // The captions stand in the order of TValasz, so the button's number casts straight to the
  // answer.
  return static_cast<TValasz>(Kerdes(Szoveg, {F("Igen", "Yes"), F("Nem", "No"), F("Mégsem", "Cancel")}, vMegse));
}

bool IgenNem(const QString& Szoveg) { return Kerdes(Szoveg, {F("Igen", "Yes"), F("Nem", "No")}, 2) == 1; }

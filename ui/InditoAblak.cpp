// The start-up window: language radios, the notice and its two buttons.
#include "ui/InditoAblak.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include "ui/FoAblak.h"

// Builds both panels once; Inditas and Ujra then choose which are visible and run the same dialog
// modally. Each button ends that loop through done() with its TValasztas value, which exec() hands
// back to the caller.
TInditoForm::TInditoForm(TFoForm* FoAblak) : QDialog(FoAblak), FFoAblak(FoAblak) {
  setWindowTitle("fenodar");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
  setModal(true);
  auto* Fo = new QVBoxLayout(this);
  RBPanel = new QFrame(this);
  RBPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  auto* RBElrendezes = new QVBoxLayout(RBPanel);
  RBElrendezes->addWidget(new QLabel("Válassz nyelvet ... / Choose language ...", RBPanel));
  RBMagyar = new QRadioButton("magyar", RBPanel);
  RBAngol = new QRadioButton("English", RBPanel);
  RBElrendezes->addWidget(RBMagyar);
  RBElrendezes->addWidget(RBAngol);
  connect(RBMagyar, &QRadioButton::clicked, this, [this] { RBClick(0); });
  connect(RBAngol, &QRadioButton::clicked, this, [this] { RBClick(1); });
  Fo->addWidget(RBPanel);
  BTPanel = new QFrame(this);
  BTPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  auto* BTElrendezes = new QVBoxLayout(BTPanel);
  MEFigySzoveg = new QLabel(BTPanel);
  MEFigySzoveg->setWordWrap(true);
  BTElrendezes->addWidget(MEFigySzoveg);
  auto* Gombok = new QHBoxLayout;
  BTElfogad = new QPushButton(BTPanel);
  BTKilep = new QPushButton(BTPanel);
  Gombok->addStretch(1);
  Gombok->addWidget(BTElfogad);
  Gombok->addWidget(BTKilep);
  BTElrendezes->addLayout(Gombok);
  Fo->addWidget(BTPanel);
  connect(BTElfogad, &QPushButton::clicked, this, [this] { done(ivElfogad); });
  connect(BTKilep, &QPushButton::clicked, this, [this] { done(ivKilep); });
  // The notice and both buttons were created without text and get it here.
  Feliratok();
  setMinimumWidth(329);
}

void TInditoForm::Feliratok() {
  MEFigySzoveg->setText(F("Figyelem !\nA programot a saját felelősségedre használod.",
                          "Attention !\nThis program is used at the user's own risk."));
  BTElfogad->setText(F("Elfogadom", "Accept"));
  BTKilep->setText(F("Kilépek", "Exit"));
}

void TInditoForm::RBClick(int Index) {
  // Through the main window's radio button, as a switch made there.
  (Index == 1 ? FFoAblak->RBNyAngol : FFoAblak->RBNyMagyar)->setChecked(true);
  // Index counts from 0 but NyelvValtas from 1: English is Index 1 and passes 2.
  NyelvValtas(Index + 1);
  BTPanel->show();
  BTElfogad->setDefault(true);
  adjustSize();
}

// QDialog's own reject() would end with 0, which is no TValasztas value.
void TInditoForm::reject() { done(ivKilep); }

TInditoForm::TValasztas TInditoForm::Inditas() {
  RBPanel->show();
  // Qt will not uncheck the checked button of an auto-exclusive group. With RBMagyar taken out,
  // RBAngol stands alone, so both can be cleared.
  RBMagyar->setAutoExclusive(false);
  RBMagyar->setChecked(false);
  RBAngol->setChecked(false);
  RBMagyar->setAutoExclusive(true);
  // Stays hidden until RBClick, so accepting requires choosing a language first.
  BTPanel->hide();
  adjustSize();
  Kozepre();
  const int e = exec();
  // Any result other than ivElfogad counts as ivKilep.
  return e == ivElfogad ? ivElfogad : ivKilep;
}

void TInditoForm::Kozepre() {
  // For an area of 1920x1040 at (0,0) and a 329x201 dialog: (959,519) - (164,100) = (795,419).
  if (const QScreen* k = screen()) move(k->availableGeometry().center() - rect().center());
}

TInditoForm::TValasztas TInditoForm::Ujra() {
  RBPanel->hide();
  BTPanel->show();
  // Must precede Kozepre, which centres using the current size.
  adjustSize();
  Kozepre();
  const int e = exec();
  return e == ivElfogad ? ivElfogad : ivKilep;
}

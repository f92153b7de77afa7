// The About window.
#include "ui/NevjegyAblak.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/FoAblak.h"
#include "ui/Platform.h"

#ifndef FENODAR_VERSION
// Builds the dialog with the program's name, version, short description and help link. The
// constructor makes the controls and Feliratok fills in the texts that depend on the language,
// both at the end of construction and at each later language switch. When the build defines no
// FENODAR_VERSION, the version reads "?".
#define FENODAR_VERSION "?"
#endif

QString TNevjegyForm::Verzio() { return FENODAR_VERSION; }

TNevjegyForm::TNevjegyForm(QWidget* Szulo) : QDialog(Szulo) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  auto* E = new QVBoxLayout(this);
  Label1 = new QLabel("fenodar", this);
  QFont f = Label1->font();
  f.setBold(true);
  f.setPointSizeF(f.pointSizeF() * 1.4);
  Label1->setFont(f);
  Label2 = new QLabel(this);
  Label7 = new QLabel(Verzio(), this);
  LabelLeiras = new QLabel(this);
  LabelLeiras->setWordWrap(true);
  Label6 = new QLabel(this);
  Label6->setCursor(Qt::PointingHandCursor);
  Label6->setTextFormat(Qt::RichText);
  // The link's "sugo" target is only a trigger: the handler ignores it, opens the page given by
  // TFoForm::SugoOldal through OldalMegnyitas and closes the dialog.
  connect(Label6, &QLabel::linkActivated, this, [this] {
    OldalMegnyitas(TFoForm::SugoOldal());
    accept();
  });
  Button1 = new QPushButton(this);
  connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
  for (QLabel* l : {Label1, Label2, Label7}) l->setAlignment(Qt::AlignHCenter);
  E->addWidget(Label1);
  E->addWidget(Label2);
  E->addWidget(Label7);
  E->addWidget(LabelLeiras);
  E->addWidget(Label6);
  E->addWidget(Button1, 0, Qt::AlignHCenter);
  // Feliratok writes into the labels and the button, so it has to follow their creation.
  Feliratok();
  setMinimumWidth(260);
}

void TNevjegyForm::Feliratok() {
  setWindowTitle(F("Névjegy", "About"));
  Label2->setText(F("Verzió:", "Version:"));
  LabelLeiras->setText(F("Térbeli rúd-, gerenda- és lemezszerkezetek lineáris statikai végeselemes számítása.",
                         "Linear static finite-element analysis of small spatial structures of bars, beams and plates."));
  Label6->setText(QString("<a href=\"sugo\">%1</a>").arg(F("Súgó oldal", "Help page")));
  Button1->setText(F("Bezár", "Close"));
}

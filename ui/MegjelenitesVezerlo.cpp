// The display controller window: the controls, their handlers on the core state.
#include "ui/MegjelenitesVezerlo.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>

#include "analysis/StatikusSzamitas.h"
#include "display/Arnyalas.h"
#include "display/KepernyoInterfesz.h"
#include "model/ModellAllapot.h"
#include "model/Osszetevok.h"
#include "persistence/FileKezelo.h"
#include "display/MegjelenitesVezerlo.h"
#include "ui/Platform.h"

namespace {
// Builds the tool window of check boxes, press-down buttons and colour swatches that stands over
// the shared MegjVezAllapot and the global display colours. The check box, diagram and stress
// handlers change the core state, or ask AlakValtozottNezet, IgenybevetelAbraValasztas or
// FeszultsegValasztas to do it, then call Frissites to copy the state back into the controls and
// Ujrarajzolas for the image. A refused choice therefore undoes itself on the screen without
// special handling. Colours go the other way round: PanelClick writes the swatches into the
// globals through PanelSzinei, whose order has to match the Panelek arrays in Frissites and
// PanelClick.
constexpr const char* AbraNevek[8] = {"N", "Qy", "Qz", "Q", "T", "My", "Mz", "M"};
// Index i stands for type i + 1 in both name tables, so "HMH" at index 7 is type 8; type 0 means
// that nothing is chosen.
constexpr const char* FeszultsegNevek[8] = {"x", "y", "xy", "1", "2", "3", "1-3", "HMH"};

// The display colours in the order of the panels.
std::uint32_t* PanelSzinei[9] = {&DrotvazSzin,  &FeluletSzin, &IgenybevetelSzin, &CsomopontSzin, &TeherSzin,
                                 &KenyszerSzin, &ReakcioSzin, &HatterSzin,       &KijelolesSzin};
}  // namespace

TMegjVezForm::TMegjVezForm(QWidget* Szulo) : QWidget(Szulo) {
  FelulMaradoAblak(this);
  auto* R = new QGridLayout(this);
  R->setHorizontalSpacing(4);
  R->setVerticalSpacing(3);
  auto Cb = [this](QCheckBox*& c) {
    c = new QCheckBox(this);
    // The signal is clicked, which setChecked does not emit, so only the user reaches CBClick. The
    // lambda copies the pointer, so the box has to be created before this line.
    connect(c, &QCheckBox::clicked, this, [this, c] { CBClick(c); });
    return c;
  };
  auto Szin = [this](TPanel*& p) {
    p = new TPanel({}, this);
    p->setFixedSize(28, 16);
    p->setCursor(Qt::PointingHandCursor);
    connect(p, &TPanel::kattintas, this, [this, p] { PanelClick(p); });
    return p;
  };
  // s is the running grid row; the s++ in the last addWidget of a row moves on to the next one.
  int s = 0;
  LaVElemek = new QLabel(this);
  R->addWidget(LaVElemek, s++, 0, 1, 5);
  R->addWidget(Cb(CBEredetiVElemek), s, 0, 1, 4);
  ++s;
  R->addWidget(Cb(CBAlakValtozottVElemek), s++, 0, 1, 4);
  R->addWidget(Cb(CBDrotVazz), s, 0, 1, 4);
  R->addWidget(Szin(PDrotVaz), s++, 4);
  R->addWidget(Cb(CBFelulett), s, 0, 1, 4);
  R->addWidget(Szin(PFelulet), s++, 4);
  R->addWidget(Cb(CBIgenybeVetelek), s, 0, 1, 4);
  // This box only displays whether diagrams are on: CBClick has no branch for it, and the buttons
  // below make the choice.
  CBIgenybeVetelek->setEnabled(false);
  R->addWidget(Szin(PIgenybevetel), s++, 4);
  for (int i = 0; i < 8; ++i) {
    Piv[i] = new TPanel(AbraNevek[i], this);
    Piv[i]->setFixedWidth(40);
    connect(Piv[i], &TPanel::kattintas, this, [this, i] { PivClick(i + 1); });
    // Two rows of four in columns 1 to 4: i = 5 lands in row s + 1, column 2.
    R->addWidget(Piv[i], s + i / 4, i % 4 + 1);
  }
  s += 2;
  Label6 = new QLabel(this);
  R->addWidget(Label6, s++, 0, 1, 5);
  Label3 = new QLabel(this);
  Label4 = new QLabel(this);
  Label5 = new QLabel(this);
  QLabel* Sorok[3] = {Label3, Label4, Label5};
  // Indexes into Pfe and FeszultsegNevek for each labelled row; -1 leaves the cell empty. Each of
  // 0 to 7 must occur once, because Frissites dereferences all eight buttons.
  const int Oszlopok[3][3] = {{0, 1, 2}, {3, 4, 5}, {6, 7, -1}};
  for (int r = 0; r < 3; ++r) {
    R->addWidget(Sorok[r], s, 0);
    for (int o = 0; o < 3; ++o) {
      const int i = Oszlopok[r][o];
      if (i < 0) continue;
      Pfe[i] = new TPanel(FeszultsegNevek[i], this);
      Pfe[i]->setFixedWidth(40);
      connect(Pfe[i], &TPanel::kattintas, this, [this, i] { PfeClick(i + 1); });
      R->addWidget(Pfe[i], s, o + 1);
    }
    ++s;
  }
  R->addWidget(Cb(CBCsomoPontok), s, 0, 1, 4);
  R->addWidget(Szin(PCsomopontok), s++, 4);
  R->addWidget(Cb(CBTerhek), s, 0, 1, 4);
  R->addWidget(Szin(PTerhek), s++, 4);
  R->addWidget(Cb(CBKenyszerek), s, 0, 1, 4);
  R->addWidget(Szin(PKenyszerek), s++, 4);
  R->addWidget(Cb(CBReakciok), s, 0, 1, 4);
  R->addWidget(Szin(PReakciok), s++, 4);
  R->addWidget(Cb(CBSorszamok), s++, 0, 1, 4);
  Label1 = new QLabel(this);
  R->addWidget(Label1, s, 0, 1, 4);
  R->addWidget(Szin(PHatter), s++, 4);
  Label2 = new QLabel(this);
  R->addWidget(Label2, s, 0, 1, 4);
  R->addWidget(Szin(PKijeloles), s++, 4);
  // Both calls use the controls made above, so they come after the last of them. The size is fixed
  // last, when the captions that determine it are in place.
  Frissites();
  Feliratok();
  adjustSize();
  setFixedSize(sizeHint());
}

void TMegjVezForm::Feliratok() {
  setWindowTitle(F("Megjelenítés beállításai", "Display control"));
  LaVElemek->setText(F("Véges elemek", "Finite elements"));
  CBEredetiVElemek->setText(F(" Eredeti", " Original"));
  CBAlakValtozottVElemek->setText(F(" Alakváltozott", " Deformed"));
  CBDrotVazz->setText(F(" Drótváz", " Wireframe"));
  CBFelulett->setText(F(" Felület", " Surface"));
  CBIgenybeVetelek->setText(F(" Igénybevételek (1D elemek)", " Force/moment diag. (1D elements)"));
  CBCsomoPontok->setText(F(" Csomópontok", " Nodes"));
  CBTerhek->setText(F(" Terhek", " Loads"));
  CBKenyszerek->setText(F(" Kényszerek", " Constraints"));
  CBReakciok->setText(F(" Reakciók", " Reactions"));
  CBSorszamok->setText(F(" Sorszámok", " Numbers"));
  Label1->setText(F(" Háttér", " Background"));
  Label2->setText(F(" Kijelölés", " Assignment"));
  Label3->setText(F(" Lokális", " Local"));
  Label4->setText(F(" Fő", " Principal"));
  Label5->setText(F(" Redukált", " Reduced"));
  Label6->setText(F(" Feszültségek (2D elemek)", " Stresses (2D elements)"));
}

void TMegjVezForm::Frissites() {
  const TMegjVezAllapot& A = MegjVezAllapot;
  const std::pair<QCheckBox*, bool> Allasok[] = {
      {CBEredetiVElemek, A.CBEredetiVElemek}, {CBAlakValtozottVElemek, A.CBAlakValtozottVElemek},
      {CBDrotVazz, A.CBDrotVazz},             {CBFelulett, A.CBFelulett},
      {CBIgenybeVetelek, A.CBIgenybeVetelek}, {CBCsomoPontok, A.CBCsomoPontok},
      {CBTerhek, A.CBTerhek},                 {CBKenyszerek, A.CBKenyszerek},
      {CBReakciok, A.CBReakciok},             {CBSorszamok, A.CBSorszamok}};
  for (const auto& [c, b] : Allasok) {
    // Copying the state in is not a user's choice, so the box sends no signals until the end of
    // this loop turn.
    const QSignalBlocker Tiltas(c);
    c->setChecked(b);
  }
  for (int i = 0; i < 8; ++i) {
    // At most one button in each group is down; type 0 matches none of them and leaves all eight
    // raised.
    Piv[i]->SetLenyomva(A.MutatottAbraTipus == i + 1);
    Pfe[i]->SetLenyomva(A.MutatottFeszultsegTipus == i + 1);
  }
  TPanel* Panelek[9] = {PDrotVaz, PFelulet, PIgenybevetel, PCsomopontok, PTerhek,
                        PKenyszerek, PReakciok, PHatter, PKijeloles};
  for (int i = 0; i < 9; ++i) Panelek[i]->SetSzin(*PanelSzinei[i]);
}

// Qt has already flipped the box when this runs, so isChecked gives the state the user wants. The
// branches only settle the core state; the common end puts the boxes right and redraws.
void TMegjVezForm::CBClick(QCheckBox* Kuldo) {
  TMegjVezAllapot& A = MegjVezAllapot;
  const bool Be = Kuldo->isChecked();
  if (Kuldo == CBEredetiVElemek) {
    // Ticking switches the whole view, while unticking merely clears the flag and leaves the nodes
    // where they are.
    if (Be) AlakValtozottNezet(false);
    else A.CBEredetiVElemek = false;
  } else if (Kuldo == CBAlakValtozottVElemek) {
    if (Be) AlakValtozottNezet(true);  // refused without results: the box springs back
    else A.CBAlakValtozottVElemek = false;
  } else if (Kuldo == CBKenyszerek) {
    A.CBKenyszerek = Be;
    // Constraints and reactions exclude each other: ticking one clears the other, and unticking
    // one leaves the other as it was.
    if (Be) A.CBReakciok = false;
  } else if (Kuldo == CBReakciok) {
    // Reactions need results; without them the flag stays false and Frissites takes the tick away
    // again.
    if (!VanSzamitasiEredm) {
      A.CBReakciok = false;
    } else {
      A.CBReakciok = Be;
      if (Be) A.CBKenyszerek = false;
    }
  } else if (Kuldo == CBDrotVazz) {
    A.CBDrotVazz = Be;
    ElekFesuEljarasValtasa();
  } else if (Kuldo == CBFelulett) {
    A.CBFelulett = Be;
  } else if (Kuldo == CBCsomoPontok) {
    A.CBCsomoPontok = Be;
  } else if (Kuldo == CBTerhek) {
    A.CBTerhek = Be;
  } else if (Kuldo == CBSorszamok) {
    A.CBSorszamok = Be;
  }
  Frissites();
  Ujrarajzolas();
}

void TMegjVezForm::PanelClick(TPanel* Kuldo) {
  std::uint32_t Szin = Kuldo->Szin();
  // The dialog works on a local copy, so cancelling leaves the panel, the globals and the model's
  // changed mark untouched.
  if (!SzinValasztas(this, Szin)) return;
  Kuldo->SetSzin(Szin);
  TPanel* Panelek[9] = {PDrotVaz, PFelulet, PIgenybevetel, PCsomopontok, PTerhek,
                        PKenyszerek, PReakciok, PHatter, PKijeloles};
  // All nine are written back though only one has changed. This relies on the other panels showing
  // the current colours, so Frissites has to run after anything else alters them.
  for (int i = 0; i < 9; ++i) *PanelSzinei[i] = Panelek[i]->Szin();
  // The call is handed no colour, so it follows the write to the globals.
  if (Kuldo == PDrotVaz || Kuldo == PFelulet) SzurkeTablakFeltoltese();
  if (Kuldo == PDrotVaz) ElekFesuEljarasValtasa();
  ModellValtozott = true;
  Ujrarajzolas();
}

void TMegjVezForm::PivClick(int Cimke) {
  const TMegjVezAllapot& A = MegjVezAllapot;
  if (!A.CBEredetiVElemek) return;
  // Pressing the button of the shown diagram turns it off: with type 3 shown, 3 passes 0 and 5
  // passes 5. The answer can be ignored because Frissites shows what the state has become.
  IgenybevetelAbraValasztas(A.MutatottAbraTipus == Cimke ? 0 : Cimke);
  Frissites();
  Ujrarajzolas();
}

void TMegjVezForm::PfeClick(int Cimke) {
  const TMegjVezAllapot& A = MegjVezAllapot;
  // The same on-off rule as in PivClick, but without the condition on the original view.
  FeszultsegValasztas(A.MutatottFeszultsegTipus == Cimke ? 0 : Cimke);
  Frissites();
  Ujrarajzolas();
}

void TMegjVezForm::showEvent(QShowEvent* E) {
  MegjVezAblakLathato = true;
  // The state may have changed while the window was hidden, so the controls are brought up to date
  // before they appear.
  Frissites();
  QWidget::showEvent(E);
}

void TMegjVezForm::closeEvent(QCloseEvent* E) {
  MegjVezAblakLathato = false;
  QWidget::closeEvent(E);
}

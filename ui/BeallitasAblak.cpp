// The settings window: its four pages, the edits that apply checked values at every
// key, the validation when an edit is left and again at OK, the snapshot, apply and
// restore around the modal display.
#include "ui/BeallitasAblak.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <charconv>
#include <cstdio>
#include <filesystem>

#include "display/KepernyoInterfesz.h"
#include "display/RajzKezelo.h"
#include "model/ModellAllapot.h"
#include "model/Osszetevok.h"
#include "persistence/FileKezelo.h"

namespace {

// Both literals go to NyelvSzerint, and the one it returns is decoded as UTF-8, so accented
// letters such as "á" come out as single characters.
QString Fel(const char* Magyar, const char* Angol) { return QString::fromUtf8(NyelvSzerint(Magyar, Angol)); }

// x in the shortest general form with at most Jegy significant digits, with the
// locale's decimal separator.
QString RovidSzam(double x, int Jegy) {
  char Puffer[64];
  // With Jegy = 4, 0.0264583 becomes "0.02646" and 1234567 becomes "1.235E+06". %G drops trailing
  // zeros, so 18.8976 shows as "18.9".
  std::snprintf(Puffer, sizeof Puffer, "%.*G", Jegy, x);
  QString s = QString::fromLatin1(Puffer);
  s.replace(QLatin1Char('.'), QLatin1Char(TizedesJel));
  return s;
}

// The result tells whether the text was a number. Range is not looked at here; Ellenorzes does
// that.
bool Valos(const QLineEdit* Ed, double& x) { return SzovegbolSzam(Ed->text().toStdString(), x); }

// Reads the whole trimmed text as a decimal integer. An empty text or a number too large for int
// returns false and leaves n as the caller set it, which FormatumRadio uses as its fallback.
bool Egesz(const QLineEdit* Ed, int& n) {
  const std::string s = Ed->text().trimmed().toStdString();
  if (s.empty()) return false;
  // std::from_chars does not accept a leading plus sign, so it is stepped over here.
  const char* Eleje = s.data() + (s[0] == '+' ? 1 : 0);
  const auto [Vege, Hiba] = std::from_chars(Eleje, s.data() + s.size(), n);
  // The end pointer must reach the end of the text, otherwise "12a" would pass as 12.
  return Hiba == std::errc() && Vege == s.data() + s.size();
}

// The pixels per logical centimetre.
double PerCm() { return KepernyoPPI / 2.54; }

// Index 0 is the Hungarian text and index 1 the English one, in the order Fel takes its arguments.
const char* const NemMegfelelo[2] = {"Nem megfelelő paraméter", "Unsuitable parameter."};

}  // namespace

// Without a model file there is no name to derive, so the sample is empty. Otherwise only the last
// path component is kept, without the folder.
std::string SzovegFajlMinta(const std::string& ModellFajl) {
  if (ModellFajl.empty()) return {};
  return std::filesystem::path(EredmenyFajlNev(ModellFajl)).filename().string();
}

// Builds the widgets page by page without captions or values. Feliratok and Kitoltes fill those in
// at the end, and both need every widget and every entry of FSorok to exist by then.
TBeallitasForm::TBeallitasForm(QWidget* Szulo) : QDialog(Szulo) {
  // The message box is only the default: an Uzenet that is already set is kept, so messages can be
  // directed elsewhere.
  if (!Uzenet)
    Uzenet = [](QWidget* Ablak, const QString& Szoveg) { QMessageBox::warning(Ablak, QString(), Szoveg); };
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  // The labels are created before the pages because the layouts below pick them by index.
  // Feliratok uses the same indices, so an index changed in one place must be changed in the
  // other.
  for (QLabel*& L : FCimkek) L = new QLabel(this);
  // Makes an edit that is watched in two ways: eventFilter sees it lose focus, and
  // SzerkesztesKozben runs at every key. textEdited is sent only for user input, not for setText,
  // so handlers can write into other edits without setting off a chain of updates.
  auto Edit = [this] {
    auto* Ed = new QLineEdit(this);
    Ed->installEventFilter(this);
    connect(Ed, &QLineEdit::textEdited, this, [this, Ed] { SzerkesztesKozben(Ed); });
    return Ed;
  };
  auto Radio = [this](QButtonGroup* Cs) {
    auto* R = new QRadioButton(this);
    Cs->addButton(R);
    return R;
  };

  // ---- Skálázás ----
  auto* Skalazas = new QWidget;
  SkCBSkalaKijelzes = new QCheckBox(Skalazas);
  SkEDDeformacioSzorzo = Edit();
  SkEDHosszPerCm = Edit();
  SkEDHosszPerPixel = Edit();
  SkEDEroPerCm = Edit();
  SkEDEroPerPixel = Edit();
  SkEDNyomatekPerCm = Edit();
  SkEDNyomatekPerPixel = Edit();
  // The button group makes the three scaling radios exclude one another. The dialog owns the
  // group.
  auto* SkCsoport = new QButtonGroup(this);
  SkRBAllando = Radio(SkCsoport);
  SkRBAutomatikus = Radio(SkCsoport);
  SkRBFelhasznaloi = Radio(SkCsoport);
  SkCBCsakNezetben = new QCheckBox(Skalazas);
  QFont Alahuzott = font();
  Alahuzott.setUnderline(true);
  FCimkek[2]->setFont(Alahuzott);
  FCimkek[12]->setFont(Alahuzott);
  {
    auto* L = new QGridLayout(Skalazas);
    L->addWidget(SkCBSkalaKijelzes, 0, 0, 1, 4);
    L->addWidget(FCimkek[1], 1, 0);
    L->addWidget(SkEDDeformacioSzorzo, 1, 1);
    L->addWidget(FCimkek[2], 2, 0);
    L->addWidget(FCimkek[3], 3, 1);
    L->addWidget(FCimkek[4], 3, 2);
    L->addWidget(FCimkek[5], 3, 3);
    L->addWidget(FCimkek[6], 4, 0);
    L->addWidget(FCimkek[7], 5, 0);
    L->addWidget(SkEDHosszPerCm, 4, 1);
    L->addWidget(SkEDHosszPerPixel, 5, 1);
    L->addWidget(SkEDEroPerCm, 4, 2);
    L->addWidget(SkEDEroPerPixel, 5, 2);
    L->addWidget(SkEDNyomatekPerCm, 4, 3);
    L->addWidget(SkEDNyomatekPerPixel, 5, 3);
    L->addWidget(SkRBAllando, 6, 0, 1, 4);
    L->addWidget(SkRBAutomatikus, 7, 0, 1, 4);
    L->addWidget(SkRBFelhasznaloi, 8, 0, 1, 4);
    L->addWidget(SkCBCsakNezetben, 9, 0, 1, 4);
    L->setRowStretch(10, 1);
  }
  // The handlers use clicked, which setChecked does not send. Kitoltes can therefore set the boxes
  // and radios without writing settings back or causing redraws.
  connect(SkCBSkalaKijelzes, &QCheckBox::clicked, this, [](bool Be) {
    SkalaKijelzes = Be;
    Ujrarajzolas();
  });
  connect(SkCBCsakNezetben, &QCheckBox::clicked, this, [](bool Be) {
    CsakNezetbenLevoVektorok = Be;
    Ujrarajzolas();
  });
  connect(SkRBAllando, &QRadioButton::clicked, this, [this] { SkalazasRadio(smAllando); });
  connect(SkRBAutomatikus, &QRadioButton::clicked, this, [this] { SkalazasRadio(smAutomatikus); });
  connect(SkRBFelhasznaloi, &QRadioButton::clicked, this, [this] { SkalazasRadio(smFelhasznaloi); });

  // ---- Számítás ----
  auto* Szamitas = new QWidget;
  SzEDSzamitasEnnyiJegyig = Edit();
  SzEDKerekitesEnnyiJegyig = Edit();
  SzEDNrkultmm = Edit();
  SzCBNRkulalkalmaz = new QCheckBox(Szamitas);
  auto* SzCsoport = new QButtonGroup(this);
  SzRBNemKeletk = Radio(SzCsoport);
  SzRBFelulIras = Radio(SzCsoport);
  SzRBInkrementalas = Radio(SzCsoport);
  // The sample is only displayed, so it is not made by Edit: leaving it starts no check, and
  // OKKattintas skips it by name.
  SzEDMinta = new QLineEdit(this);
  SzEDMinta->setReadOnly(true);
  // The rounding digits are stored and read back only: no calculation uses them.
  FCimkek[9]->hide();
  // An explicitly hidden widget answers true to isHidden, so OKKattintas passes over this edit.
  SzEDKerekitesEnnyiJegyig->hide();
  {
    auto* L = new QGridLayout(Szamitas);
    L->addWidget(FCimkek[8], 0, 0);
    L->addWidget(SzEDSzamitasEnnyiJegyig, 0, 1);
    L->addWidget(FCimkek[9], 1, 0);
    L->addWidget(SzEDKerekitesEnnyiJegyig, 1, 1);
    L->addWidget(FCimkek[10], 2, 0, 1, 2);
    L->addWidget(FCimkek[11], 3, 0);
    L->addWidget(SzEDNrkultmm, 3, 1);
    L->addWidget(SzCBNRkulalkalmaz, 3, 2);
    L->addWidget(FCimkek[12], 4, 0, 1, 3);
    L->addWidget(SzRBNemKeletk, 5, 0, 1, 3);
    L->addWidget(SzRBFelulIras, 6, 0, 1, 3);
    L->addWidget(SzRBInkrementalas, 7, 0, 1, 3);
    L->addWidget(FCimkek[13], 8, 0);
    L->addWidget(SzEDMinta, 8, 1, 1, 2);
    L->setRowStretch(9, 1);
  }
  // Switching the limit off also disables its edit, and a disabled edit is checked neither when it
  // loses focus nor at OK.
  connect(SzCBNRkulalkalmaz, &QCheckBox::clicked, this, [this](bool Be) {
    NRkulAlkalmaz = Be;
    SzEDNrkultmm->setEnabled(Be);
  });
  connect(SzRBNemKeletk, &QRadioButton::clicked, this, [this] { SzovegFajlRadio(fmNemKeletkezik); });
  connect(SzRBFelulIras, &QRadioButton::clicked, this, [this] { SzovegFajlRadio(fmFelulIras); });
  connect(SzRBInkrementalas, &QRadioButton::clicked, this, [this] { SzovegFajlRadio(fmInkrementalas); });

  // ---- Számábrázolás ----
  auto* Szamok = new QWidget;
  // Formatumok, Radiok and Editek are parallel: index s means the same row in each, in FSorok and
  // in the labels from 16 on. Row 3 is the result text file, which Kitoltes treats separately.
  TSzamFormatum* Formatumok[4] = {&VektorFormatum, &SkalarFormatum, &EgyenletFormatum, &SzovegFajlFormatum};
  // The tables hold the addresses of the member pointers, so the loop below can create the widgets
  // and store them in the members. Column 0 is the general form, column 1 the normal form.
  QRadioButton** Radiok[4][2] = {{&SaRBVekKooAlt, &SaRBVekKooNorm},
                                 {&SaRBSkalarParAlt, &SaRBSkalarParNorm},
                                 {&SaRBEgyrendszAlt, &SaRBEgyrendszNorm},
                                 {&SaRBEredmTextAlt, &SaRBEredmTextNorm}};
  QLineEdit** Editek[4][2] = {{&SaEDVekKooTiz, &SaEDVekKooJegy},
                              {&SaEDSkalarParTiz, &SaEDSkalarParJegy},
                              {&SaEDEgyrendszTiz, &SaEDEgyrendszJegy},
                              {&SaEDEredmTextTiz, &SaEDEredmTextJegy}};
  {
    auto* L = new QGridLayout(Szamok);
    L->addWidget(FCimkek[20], 0, 1, 1, 2, Qt::AlignCenter);
    L->addWidget(FCimkek[21], 0, 3, 1, 2, Qt::AlignCenter);
    L->addWidget(FCimkek[22], 1, 1);
    L->addWidget(FCimkek[23], 1, 2);
    L->addWidget(FCimkek[24], 1, 3);
    L->addWidget(FCimkek[25], 1, 4);
    for (int s = 0; s < 4; ++s) {
      // Each row needs its own group. All eight radios end up on the same page, and without groups
      // only one of them could be on at a time.
      auto* Cs = new QButtonGroup(this);
      *Radiok[s][0] = Radio(Cs);
      *Radiok[s][1] = Radio(Cs);
      *Editek[s][0] = Edit();
      *Editek[s][1] = Edit();
      FSorok[s] = {Formatumok[s], *Radiok[s][0], *Radiok[s][1], *Editek[s][0], *Editek[s][1]};
      L->addWidget(FCimkek[16 + s], 2 + s, 0);
      L->addWidget(*Radiok[s][0], 2 + s, 1, Qt::AlignCenter);
      L->addWidget(*Editek[s][0], 2 + s, 2);
      L->addWidget(*Radiok[s][1], 2 + s, 3, Qt::AlignCenter);
      L->addWidget(*Editek[s][1], 2 + s, 4);
      // The lambdas copy this pointer to the row in FSorok, so they do not depend on the loop
      // variable after the loop has ended.
      TFormatumSor* S = &FSorok[s];
      connect(S->Alt, &QRadioButton::clicked, this, [this, S] { FormatumRadio(*S, false); });
      connect(S->Norm, &QRadioButton::clicked, this, [this, S] { FormatumRadio(*S, true); });
    }
    L->setRowStretch(6, 1);
  }
  // The result text file is always written in the normal form.
  SaRBEredmTextAlt->setEnabled(false);
  // Being disabled, this edit is also left out of the checks at focus loss and at OK.
  SaEDEredmTextTiz->setEnabled(false);

  // ---- Rajzolás ----
  auto* Rajzolas = new QWidget;
  RaCBSavosSzinSkala = new QCheckBox(Rajzolas);
  {
    auto* L = new QVBoxLayout(Rajzolas);
    L->addWidget(RaCBSavosSzinSkala);
    L->addStretch();
  }
  connect(RaCBSavosSzinSkala, &QCheckBox::clicked, this, [](bool Be) { SavosSzinSkala = Be; });

  LapVezerlo = new QTabWidget(this);
  LapVezerlo->addTab(Skalazas, QString());
  LapVezerlo->addTab(Szamitas, QString());
  LapVezerlo->addTab(Szamok, QString());
  LapVezerlo->addTab(Rajzolas, QString());
  ButtonOK = new QPushButton(this);
  ButtonOK->setDefault(true);
  ButtonMegse = new QPushButton(this);
  // Cancel does not become the default button when it gets the focus, so OK keeps that role.
  ButtonMegse->setAutoDefault(false);
  ButtonMegse->setAttribute(Qt::WA_Hover);
  connect(ButtonOK, &QPushButton::clicked, this, [this] { OKKattintas(); });
  // reject makes exec return Rejected, and Megjelenites then undoes what the edits have already
  // applied.
  connect(ButtonMegse, &QPushButton::clicked, this, &QDialog::reject);
  auto* Gombok = new QHBoxLayout;
  Gombok->addStretch();
  Gombok->addWidget(ButtonOK);
  Gombok->addWidget(ButtonMegse);
  auto* Fo = new QVBoxLayout(this);
  Fo->addWidget(LapVezerlo);
  Fo->addLayout(Gombok);
  // A fixed border: the window keeps the size its captions need.
  Fo->setSizeConstraint(QLayout::SetFixedSize);

  Feliratok();
  // The mask has only the vaNyelv bit set, so the captions are rewritten on a language change and
  // not on other notifications. The values in the edits are not touched.
  FFigyelo = TFigyeloTag([this](const TErtesites&) { Feliratok(); }, 1u << vaNyelv);
  Kitoltes();
}

TBeallitasForm::~TBeallitasForm() = default;

// Sets texts only and can be run again at any time. The constructor calls it once, and the
// language observer calls it after that.
void TBeallitasForm::Feliratok() {
  setWindowTitle(Fel("Beállítások", "Settings"));
  LapVezerlo->setTabText(0, Fel("Skálázás", "Scaling"));
  LapVezerlo->setTabText(1, Fel("Számítás", "Calculation"));
  LapVezerlo->setTabText(2, Fel("Számábrázolás", "Number format"));
  LapVezerlo->setTabText(3, Fel("Rajzolás", "Drawing"));
  ButtonOK->setText("OK");
  ButtonMegse->setText(Fel("Mégsem", "Cancel"));
  SkCBSkalaKijelzes->setText(Fel("Skála kijelzés", "Scale display"));
  FCimkek[1]->setText(Fel("Deformáció szorzó", "Deformation multiplier"));
  FCimkek[2]->setText(Fel("Léptékek", "Scales"));
  FCimkek[3]->setText(Fel("Hossz", "Length"));
  FCimkek[4]->setText(Fel("Erő", "Force"));
  FCimkek[5]->setText(Fel("Nyomaték", "Moment"));
  FCimkek[6]->setText(Fel("egység per logikai cm", "unit per logic cm"));
  FCimkek[7]->setText(Fel("egység per pixel", "unit per pixel"));
  SkRBAllando->setText(Fel("Állandó vektorhossz", "Constant vector length"));
  SkRBAutomatikus->setText(Fel("Automatikus skála", "Automatic scale"));
  SkRBFelhasznaloi->setText(Fel("Felhasználói skála", "User defined scale"));
  SkCBCsakNezetben->setText(Fel("Csak nézetben levő vektorok", "Vectors only from the side"));
  FCimkek[8]->setText(Fel("Aritmetikai műveletekben alkalmazott szóhossz:",
                          "Word length applied in arithmetic operations:"));
  FCimkek[9]->setText(Fel("Számjegyek az eredményekben kerekítés után:",
                          "Number of digits in results after rounding:"));
  FCimkek[10]->setText(Fel("Maximális nagyságrend különbség", "Maximum difference of orders"));
  FCimkek[11]->setText(Fel(" a reakció vektor elemei között:", " amongst the elements of the reaction vector:"));
  SzCBNRkulalkalmaz->setText(Fel("Alkalmaz", "Apply"));
  FCimkek[12]->setText(Fel("Számítás után automatikusan létrehozott text file beállításai",
                           "Settings for the text file automatically created after calculation"));
  FCimkek[12]->setWordWrap(true);
  SzRBNemKeletk->setText(Fel("Nincs text file", "No text file"));
  SzRBFelulIras->setText(Fel("Automatikus felülírás", "Automatic overwriting"));
  SzRBInkrementalas->setText(Fel("Fájlnév automatikus inkrementálása", "Automatic increment of file name"));
  FCimkek[13]->setText(Fel("Filenév minta:", "File name sample:"));
  FCimkek[16]->setText(Fel(" Vektor koordináták", " Vektor koordináták"));
  FCimkek[17]->setText(Fel(" Skalár paraméterek", " Skalár paraméterek"));
  FCimkek[18]->setText(Fel(" Egyenletrendszer elemei", " Egyenletrendszer elemei"));
  FCimkek[19]->setText(Fel(" Eredmény text file", " Eredmény text file"));
  FCimkek[20]->setText(Fel("Általános alak", "General format"));
  FCimkek[21]->setText(Fel("Normál alak", "Normal format"));
  FCimkek[22]->setText(Fel("Be", "On"));
  FCimkek[23]->setText(Fel("Tizedesek", "Decimals"));
  FCimkek[24]->setText(Fel("Be", "On"));
  FCimkek[25]->setText(Fel("Kiírt jegyek", "Displayed digits"));
  RaCBSavosSzinSkala->setText(Fel(" Sávos színskála mozgatás közben.", " Stepped color scale during moving."));
}

// ---- Showing the settings ----

void TBeallitasForm::LeptekSzovegek() {
  // The length scale is already in units per pixel and is shown as it is. At 96 pixels per inch
  // PerCm is about 37.8, so a scale of 0.5 shows "0.5" per pixel and "18.9" per centimetre.
  const double HL = Leptekek.HosszLeptek();
  SkEDHosszPerPixel->setText(RovidSzam(HL, 4));
  SkEDHosszPerCm->setText(RovidSzam(HL * PerCm(), 4));
  // Force and moment scales are stored the other way round, as pixels per unit, so the reciprocal
  // is displayed: a stored 2 appears as 0.5 units per pixel. A stored zero must be replaced before
  // this point, as SkalazasRadio does.
  const double Ero = 1.0 / Leptekek.EroLeptek();
  SkEDEroPerPixel->setText(RovidSzam(Ero, 4));
  SkEDEroPerCm->setText(RovidSzam(Ero * PerCm(), 4));
  const double Nyomatek = 1.0 / Leptekek.NyomatekLeptek();
  SkEDNyomatekPerPixel->setText(RovidSzam(Nyomatek, 4));
  SkEDNyomatekPerCm->setText(RovidSzam(Nyomatek * PerCm(), 4));
}

// Copies the current settings into the widgets, never the other way. It runs in the constructor,
// at each show and after a restore, and overwrites whatever was typed.
void TBeallitasForm::Kitoltes() {
  FUtolsoHibas = nullptr;
  SkCBSkalaKijelzes->setChecked(SkalaKijelzes);
  SkCBCsakNezetben->setChecked(CsakNezetbenLevoVektorok);
  (SkalazasiMod == smAutomatikus ? SkRBAutomatikus : SkalazasiMod == smFelhasznaloi ? SkRBFelhasznaloi : SkRBAllando)
      ->setChecked(true);
  // Force and moment scales can be typed only in the user defined mode. The length edits stay
  // enabled in every mode.
  const bool Felhasznaloi = SkalazasiMod == smFelhasznaloi;
  for (QLineEdit* Ed : {SkEDEroPerCm, SkEDEroPerPixel, SkEDNyomatekPerCm, SkEDNyomatekPerPixel})
    Ed->setEnabled(Felhasznaloi);
  LeptekSzovegek();
  // Fifteen digits are used here instead of four, so that a multiplier typed with many digits is
  // shown unshortened.
  SkEDDeformacioSzorzo->setText(RovidSzam(DeformacioSzorzo, 15));
  SzEDSzamitasEnnyiJegyig->setText(QString::number(SzoHossz));
  SzEDKerekitesEnnyiJegyig->setText(QString::number(KerekitesJegyei));
  SzEDNrkultmm->setText(QString::number(NRkul));
  SzEDNrkultmm->setEnabled(NRkulAlkalmaz);
  SzCBNRkulalkalmaz->setChecked(NRkulAlkalmaz);
  (SzovegFajlMod == fmInkrementalas ? SzRBInkrementalas : SzovegFajlMod == fmNemKeletkezik ? SzRBNemKeletk : SzRBFelulIras)
      ->setChecked(true);
  SzEDMinta->setText(QString::fromStdString(SzovegFajlMinta(ModellFajlNev)));
  for (int s = 0; s < 4; ++s) {
    TFormatumSor& S = FSorok[s];
    // Row 3 counts as normal whatever its Fajta holds, because its general radio is disabled.
    const bool Normal = s == 3 || S.Formatum->Fajta == ffNormal;
    (Normal ? S.Norm : S.Alt)->setChecked(true);
    (Normal ? S.Jegy : S.Tiz)->setText(QString::number(S.Formatum->Pontossag));
    // Pontossag belongs to the kind in use and MasikPontossag to the other one. With the normal
    // kind, 6 and 3 show 6 in the enabled Jegy and 3 in the disabled Tiz. Row 3 has no second
    // value to show.
    if (s < 3) {
      (Normal ? S.Tiz : S.Jegy)->setText(QString::number(S.Formatum->MasikPontossag));
      S.Tiz->setEnabled(!Normal);
      S.Jegy->setEnabled(Normal);
    }
  }
  RaCBSavosSzinSkala->setChecked(SavosSzinSkala);
}

// Refilling at each show picks up settings that changed while the window was closed.
void TBeallitasForm::showEvent(QShowEvent* E) {
  Kitoltes();
  QDialog::showEvent(E);
}

// ---- Handlers ----

void TBeallitasForm::SkalazasRadio(TSkalazasiMod Mod) {
  SkalazasiMod = Mod;
  // Switching to the user defined mode keeps the scales in force as a starting point. They are
  // recomputed only if one is zero, since LeptekSzovegek divides by both. The other two modes
  // always recompute.
  if (Mod != smFelhasznaloi || Leptekek.EroLeptek() == 0.0 || Leptekek.NyomatekLeptek() == 0.0)
    AutomatikusLeptekek();
  for (QLineEdit* Ed : {SkEDEroPerCm, SkEDEroPerPixel, SkEDNyomatekPerCm, SkEDNyomatekPerPixel})
    Ed->setEnabled(Mod == smFelhasznaloi);
  LeptekSzovegek();
  Ujrarajzolas();
}

void TBeallitasForm::SzovegFajlRadio(TSzovegFajlMod Mod) {
  SzovegFajlMod = Mod;
  SzEDMinta->setText(QString::fromStdString(SzovegFajlMinta(ModellFajlNev)));
}

// The two edits of a row swap roles. With 3 in Tiz and 6 in Jegy, choosing the normal form makes 6
// the Pontossag and 3 the MasikPontossag. If an edit is empty, the value stored before the click
// stands in for it.
void TBeallitasForm::FormatumRadio(TFormatumSor& S, bool Normal) {
  int Aktiv = S.Formatum->Pontossag, Masik = S.Formatum->MasikPontossag;
  Egesz(Normal ? S.Jegy : S.Tiz, Aktiv);
  Egesz(Normal ? S.Tiz : S.Jegy, Masik);
  S.Formatum->Fajta = Normal ? ffNormal : ffAltalanos;
  // A precision that the new kind does not accept stays as it was; the enabled edit
  // then fails its check when it is left or at OK.
  if (PontossagElfogadhatoE(S.Formatum->Fajta, Aktiv)) S.Formatum->Pontossag = Aktiv;
  S.Formatum->MasikPontossag = Masik;
  S.Tiz->setEnabled(!Normal);
  S.Jegy->setEnabled(Normal);
}

// Runs at every key and writes an accepted value straight into the live settings. Cancelling
// therefore relies on the snapshot taken by Pillanatkep.
void TBeallitasForm::SzerkesztesKozben(QLineEdit* Ed) {
  // The text has changed, so the earlier message no longer counts as shown and OKKattintas may
  // report this edit again.
  FUtolsoHibas = nullptr;
  int n = 0;
  // A precision is applied when its own row's kind accepts it, whatever the other rows
  // hold at the moment.
  for (TFormatumSor& S : FSorok)
    if (Ed == S.Tiz || Ed == S.Jegy) {
      // Typing "12" applies 1 and then 12. An empty or refused text leaves the last accepted
      // precision in force.
      if (Egesz(Ed, n) && PontossagElfogadhatoE(S.Formatum->Fajta, n)) S.Formatum->Pontossag = n;
      return;
    }
  // Only a value that passes its check is applied: typing "0.5" passes through "0",
  // which must never become a scale.
  if (!Ellenorzes(Ed).isEmpty()) {
    if (Ed == SkEDDeformacioSzorzo) Ujrarajzolas();
    return;
  }
  double x = 0.0;
  if (Ed == SkEDHosszPerCm && Valos(Ed, x)) {
    // The scale takes the typed value at full precision, while the partner edit shows it rounded
    // to four digits. The edit being typed in is not rewritten, so the cursor stays where it is.
    Leptekek.SetHosszLeptek(x / PerCm());
    SkEDHosszPerPixel->setText(RovidSzam(Leptekek.HosszLeptek(), 4));
  } else if (Ed == SkEDHosszPerPixel && Valos(Ed, x)) {
    Leptekek.SetHosszLeptek(x);
    SkEDHosszPerCm->setText(RovidSzam(x * PerCm(), 4));
  } else if (Ed == SkEDEroPerCm && Valos(Ed, x)) {
    SkEDEroPerPixel->setText(RovidSzam(x / PerCm(), 4));
    // Converted to units per pixel and then inverted, because the stored scale is pixels per unit.
    // The check above has already ruled out zero and negative values, so the division is defined.
    Leptekek.SetEroLeptek(1.0 / (x / PerCm()));
  } else if (Ed == SkEDEroPerPixel && Valos(Ed, x)) {
    SkEDEroPerCm->setText(RovidSzam(x * PerCm(), 4));
    Leptekek.SetEroLeptek(1.0 / x);
  } else if (Ed == SkEDNyomatekPerCm && Valos(Ed, x)) {
    SkEDNyomatekPerPixel->setText(RovidSzam(x / PerCm(), 4));
    Leptekek.SetNyomatekLeptek(1.0 / (x / PerCm()));
  } else if (Ed == SkEDNyomatekPerPixel && Valos(Ed, x)) {
    SkEDNyomatekPerCm->setText(RovidSzam(x * PerCm(), 4));
    Leptekek.SetNyomatekLeptek(1.0 / x);
  } else if (Ed == SkEDDeformacioSzorzo && Valos(Ed, x)) {
    DeformacioSzorzo = x;
    Ujrarajzolas();
    // Returns here because the redraw has been done; falling through would do it a second time.
    return;
  } else if (Ed == SzEDSzamitasEnnyiJegyig && Egesz(Ed, n)) {
    // Lengths below LegkisebbSzoHossz were stopped by the check above. With a minimum of 16,
    // typing "32" does nothing at "3" and applies 32 at the second digit.
    SzoHosszBeallitasa(n);
  } else if (Ed == SzEDKerekitesEnnyiJegyig && Egesz(Ed, n)) {
    KerekitesJegyei = n;
  } else if (Ed == SzEDNrkultmm && Egesz(Ed, n)) {
    NRkul = n;
  }
  // The three calculation edits do not affect the picture, so they cause no redraw.
  if (Ed != SzEDSzamitasEnnyiJegyig && Ed != SzEDKerekitesEnnyiJegyig && Ed != SzEDNrkultmm) Ujrarajzolas();
}

// Together with EgeszEdit this decides which rule Ellenorzes applies. A new edit must be added to
// one of the two, because Ellenorzes accepts any text in an edit that neither recognises.
bool TBeallitasForm::ValosEdit(QLineEdit* Ed) const {
  for (QLineEdit* V : {SkEDDeformacioSzorzo, SkEDHosszPerCm, SkEDHosszPerPixel, SkEDEroPerCm, SkEDEroPerPixel,
                       SkEDNyomatekPerCm, SkEDNyomatekPerPixel})
    if (Ed == V) return true;
  return false;
}

bool TBeallitasForm::EgeszEdit(QLineEdit* Ed) const {
  if (Ed == SzEDSzamitasEnnyiJegyig || Ed == SzEDKerekitesEnnyiJegyig || Ed == SzEDNrkultmm) return true;
  for (const TFormatumSor& S : FSorok)
    if (Ed == S.Tiz || Ed == S.Jegy) return true;
  return false;
}

QString TBeallitasForm::FormatumokEllenorzese() const {
  // Every row is tested, whichever edit was left: first the general forms, then the
  // normal forms and the result text's digits.
  for (int Fajta : {int(ffAltalanos), int(ffNormal)})
    for (const TFormatumSor& S : FSorok) {
      // Only the edit of the chosen form is read, so the text in a row's disabled edit cannot
      // cause an error.
      const bool Normal = S.Norm->isChecked();
      // If rows 0 and 2 are general and row 1 is normal, the order of testing is 0, 2, 1, 3. The
      // first failure supplies the message.
      if (int(Normal) != Fajta) continue;
      int n = 0;
      if (!Egesz(Normal ? S.Jegy : S.Tiz, n)) return Fel(NemMegfelelo[0], NemMegfelelo[1]);
      if (!PontossagElfogadhatoE(std::uint8_t(Fajta), n))
        return Fajta == ffAltalanos ? Fel("Az értéknek 0 és 15 közötti egész számnak kell lennie.",
                                          "The value has to be an integer in the range from 0 to 15.")
                                    : Fel("Az értéknek 1 és 15 közötti egész számnak kell lennie.",
                                          "The value has to be an integer in the range from 1 to 15.");
    }
  return {};
}

// Returns an empty string when the value is acceptable, otherwise the message to show. It changes
// nothing, so typing, leaving an edit and OK can all share it.
QString TBeallitasForm::Ellenorzes(QLineEdit* Ed) const {
  if (ValosEdit(Ed)) {
    double x = 0.0;
    if (!Valos(Ed, x)) return Fel(NemMegfelelo[0], NemMegfelelo[1]);
    // Written as a negated comparison so that a NaN is refused too; x <= 0.0 would let it through.
    if (!(x > 0.0))
      return Fel("A megadott érték nagyobb legyen, mint nulla !", "The entered value has to be bigger than 0.");
    return {};
  }
  if (!EgeszEdit(Ed)) return {};
  int n = 0;
  if (!Egesz(Ed, n)) return Fel(NemMegfelelo[0], NemMegfelelo[1]);
  if (Ed == SzEDSzamitasEnnyiJegyig && n < LegkisebbSzoHossz)
    return Fel("A szóhossz elfogadott legkisebb értéke 16 !", "Smallest accepted value of word length is 16.");
  // A negative order difference would filter out even the largest reaction.
  if ((Ed == SzEDNrkultmm || Ed == SzEDKerekitesEnnyiJegyig) && n < 0) return Fel(NemMegfelelo[0], NemMegfelelo[1]);
  if (Ed == SzEDSzamitasEnnyiJegyig || Ed == SzEDKerekitesEnnyiJegyig || Ed == SzEDNrkultmm) return {};
  // Only the precision edits get this far, and for them the whole table is tested.
  return FormatumokEllenorzese();
}

// Validation is held back while the mouse is over Cancel or Cancel has the focus. Otherwise a user
// with a bad value in an edit would get a message on the way to cancelling.
bool TBeallitasForm::ErvenyesitesBe() const {
  return !ButtonMegse->underMouse() && QApplication::focusWidget() != ButtonMegse;
}

bool TBeallitasForm::eventFilter(QObject* Obj, QEvent* E) {
  auto* Ed = qobject_cast<QLineEdit*>(Obj);
  // Losing focus because another window becomes active or a popup opens does not count as leaving
  // the edit. Without these conditions the message box itself, or the edit's context menu, could
  // set off a check.
  if (Ed && E->type() == QEvent::FocusOut && Ed->isEnabled() && isVisible() && ErvenyesitesBe() &&
      static_cast<QFocusEvent*>(E)->reason() != Qt::ActiveWindowFocusReason &&
      static_cast<QFocusEvent*>(E)->reason() != Qt::PopupFocusReason) {
    const QString Hiba = Ellenorzes(Ed);
    if (!Hiba.isEmpty()) {
      FUtolsoHibas = Ed;
      // The focus change is still in progress here, so taking the focus back is queued for the
      // event loop. With Ed as the context object, the call is dropped if the edit is destroyed
      // first.
      QTimer::singleShot(0, Ed, [Ed] { Ed->setFocus(); });
      if (Uzenet) Uzenet(this, Hiba);
    }
  }
  // The event is passed on in every case, so the edit still does its own focus handling.
  return QDialog::eventFilter(Obj, E);
}

// Checks the edits of all pages, not just the visible one. The first failure keeps the window open
// and brings the user to the edit concerned.
void TBeallitasForm::OKKattintas() {
  for (QLineEdit* Ed : findChildren<QLineEdit*>()) {
    // isHidden is true only for widgets hidden themselves, not for those on a tab page that is not
    // in front. Using isVisible here would skip the other pages.
    if (!Ed->isEnabled() || Ed->isHidden() || Ed == SzEDMinta) continue;
    const QString Hiba = Ellenorzes(Ed);
    if (Hiba.isEmpty()) continue;
    // The message of an edit just left is not repeated by the click that left it.
    if (Ed != FUtolsoHibas && Uzenet) Uzenet(this, Hiba);
    FUtolsoHibas = Ed;
    // Adding an edit to a page's layout made that page its parent, so parentWidget is the tab to
    // bring forward. This comes before setFocus so that the focused edit is in view.
    LapVezerlo->setCurrentWidget(Ed->parentWidget());
    Ed->setFocus();
    return;
  }
  // The window closes with OK only when something was changed.
  done(ElteroBeallitasok(FMentett, BeallitasPillanatkep()).empty() ? Rejected : Accepted);
}

// ---- Around the modal display ----

void TBeallitasForm::Pillanatkep() {
  // Must be taken before the first edit, because typing changes the live settings. It is the basis
  // both for detecting changes and for restoring.
  FMentett = BeallitasPillanatkep();
  // Remembers the model point at the middle of the drawing under the old length scale, so that
  // Alkalmazas can centre the view on it again.
  FKepKozep = EgerModellPontja(PufferSzelesseg / 2, PufferMagassag / 2);
}

// The values themselves are already in force from typing. What remains is to adjust the view,
// redraw and announce the change.
void TBeallitasForm::Alkalmazas() {
  const TBeallitasPillanatkep Most = BeallitasPillanatkep();
  bool Rajzol = false;
  if (Most.HosszLeptek != FMentett.HosszLeptek) {
    TeljesKepBejelolve = false;
    Leptekek.SetAlakzatLeptek(Most.HosszLeptek);
    // The axis factor is the reciprocal of the units per pixel: a length scale of 0.5 gives a
    // factor of 2 on all three axes.
    const double t = 1.0 / Most.HosszLeptek;
    NezetRendszer.SetTengelyTorzitas({t, t, t});
    NezetRendszer.SetOrigo(NullVektor);
    // The new origin is the old centre plus the model point of minus half the buffer, which is
    // (-400, -300) for 800 by 600. The axis factors and the zero origin have to be set first, so
    // that this point is computed in the new scale.
    NezetRendszer.SetOrigo(VektorOsszeg({FKepKozep, EgerModellPontja(-PufferSzelesseg / 2, -PufferMagassag / 2)}));
    Rajzol = true;
  }
  Rajzol |= Most.EroLeptek != FMentett.EroLeptek || Most.NyomatekLeptek != FMentett.NyomatekLeptek ||
            Most.Skalazas != FMentett.Skalazas || Most.CsakNezetben != FMentett.CsakNezetben ||
            Most.Jelmagyarazat != FMentett.Jelmagyarazat;
  if (Rajzol) Ujrarajzolas();
  // Decided by ElteroBeallitasok and not by Rajzol, so a difference that needs no redraw can still
  // mark the model as changed and notify the observers.
  if (!ElteroBeallitasok(FMentett, Most).empty()) {
    ModellValtozott = true;
    Ertesit(vaBeallitasok);
  }
}

void TBeallitasForm::Visszaallitas() {
  // The comparison has to come before the restore; afterwards the settings would match the
  // snapshot and the redraw would be left out.
  const bool Valtozott = !ElteroBeallitasok(FMentett, BeallitasPillanatkep()).empty();
  BeallitasVisszaallitas(FMentett);
  Kitoltes();
  if (Valtozott) Ujrarajzolas();
}

// The snapshot, the modal loop and the follow-up belong together in this order. Calling exec
// directly would leave FMentett without a snapshot of the settings as they were at opening.
int TBeallitasForm::Megjelenites() {
  Pillanatkep();
  const int Eredmeny = exec();
  // OK without any change also returns Rejected. Visszaallitas then puts back equal values and
  // finds no difference, so it does not redraw.
  if (Eredmeny == Accepted)
    Alkalmazas();
  else
    Visszaallitas();
  return Eredmeny;
}

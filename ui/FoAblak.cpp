// The main window: the command table and the menus it builds, the modes, the file
// commands and their questions, the calculation, closing.
#include "ui/FoAblak.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include "analysis/Megbizhatosag.h"
#include "display/Arnyalas.h"
#include "display/MegjelenitesVezerlo.h"
#include "display/ParancsErtelmezo.h"
#include "display/RajzKezelo.h"
#include "model/Beallitasok.h"
#include "model/ModellAllapot.h"
#include "model/Osszetevok.h"
#include "persistence/FileKezelo.h"
#include "persistence/Munkamenet.h"
#include "persistence/Visszavonas.h"
#include "ui/BeallitasAblak.h"
#include "ui/EgyenletNezoAblak.h"
#include "ui/InditoAblak.h"
#include "ui/MegjelenitesVezerlo.h"
#include "ui/NevjegyAblak.h"
#include "ui/Platform.h"
#include "ui/RajzTerulet.h"
#include "ui/ParancsErtelmezo.h"
#include "ui/SzamolasAblak.h"
#include "ui/TulajdonsagAblak.h"

// Runs the program's main window around one command table, from which the menus, their captions
// and their availability in each mode are derived. A menu click goes to a member function named in
// the table or to a handler registered under the command's identifier. The core calls back through
// global hooks that find the window through this pointer, set by the constructor and cleared by
// the destructor. Commands that replace the model first end the running command and ask about
// unsaved changes, change the state with redraws paused, then refresh menus and picture once.
TFoForm* FoForm = nullptr;

// The order of rows is the order in the menus. A row without a member function needs a handler
// from KezeloBeallitasa under the same identifier, or its click does nothing. The identifier is
// the key of Akciok and must be unique, except "-", which makes a separator. The mode bits decide
// when the entry is enabled.
const std::vector<TParancs> Parancsok = {
    {"MFUj", "MFile", {"Új ...", "New ..."}, "", mdMindketto, &TFoForm::MFUjClick, false},
    {"MFMegnyitas", "MFile", {"Megnyitás", "Open ..."}, "", mdMindketto, &TFoForm::MFMegnyitasClick, false},
    {"-", "MFile", {"", ""}, "", mdMindketto, nullptr, false},
    {"MFMentesMaskent", "MFile", {"Mentés másként ...", "Save as ..."}, "", mdMindketto,
     &TFoForm::MFMentesMaskentClick, false},
    {"MFMentes", "MFile", {"Mentés", "Save"}, "", mdMindketto, &TFoForm::MFMentesClick, false},
    {"MFKepMentes", "MFile", {"Kép mentése ...", "Save picture ..."}, "", mdMindketto, &TFoForm::MFKepMentesClick,
     false},
    {"-", "MFile", {"", ""}, "", mdMindketto, nullptr, false},
    {"MFKilep", "MFile", {"Kilép", "Exit"}, "", mdMindketto, &TFoForm::MFKilepClick, false},
    {"MNZnezet", "MNezet", {"Z-nézet", "Z-view"}, "", mdMindketto, nullptr, false},
    {"MNAltalanosNezet", "MNezet", {"Általános nézet", "General view"}, "Ctrl+A", mdMindketto, nullptr, false},
    {"MNForgatas", "MNezet", {"Forgatás", "Rotation"}, "", mdMindketto, nullptr, false},
    {"MNKepsik", "MNezet", {"Képsík", "View plane"}, "", mdMindketto, nullptr, false},
    {"-", "MNezet", {"", ""}, "", mdMindketto, nullptr, false},
    {"MNHelytalloPont", "MNezet", {"Helytálló pont", "Fixed point"}, "", mdMindketto, nullptr, false},
    {"MNTeljesKep", "MNezet", {"Teljes kép", "Total image"}, "", mdMindketto, &TFoForm::MNTeljesKepClick, true},
    {"MNZoom", "MNezet", {"Zoom", "Zoom"}, "", mdMindketto, nullptr, false},
    {"MNEltol", "MNezet", {"Eltol", "Pan"}, "", mdMindketto, nullptr, false},
    {"MBMegjVez", "MBeallitasok", {"Megjelenítés vezérlő", "Display control"}, "Ctrl+M", mdMindketto,
     &TFoForm::MBMegjVezClick, false},
    {"MBTervezoAblak", "MBeallitasok", {"Tervező ablak", "Construct window"}, "Ctrl+T", mdMindketto, nullptr, false},
    {"MBBeallitasok", "MBeallitasok", {"Beállítások", "Settings"}, "Ctrl+B", mdMindketto, nullptr, false},
    {"MMVisszavonas", "MModosit", {"Visszavonás", "Undo"}, "Ctrl+Z", mdEpites, nullptr, false},
    {"MMUjra", "MModosit", {"Újra", "Redo"}, "Ctrl+Y", mdEpites, nullptr, false},
    {"-", "MModosit", {"", ""}, "", mdEpites, nullptr, false},
    {"MMMasol", "MModosit", {"Másol", "Copy"}, "", mdEpites, nullptr, false},
    {"MMTorol", "MModosit", {"Töröl", "Erase"}, "", mdEpites, nullptr, false},
    {"MVD1C2S2", "MVElemek", {"Rácsrúd", "Truss"}, "", mdEpites, nullptr, false},
    {"MVD1C2S12", "MVElemek", {"Gerenda", "Beam"}, "", mdEpites, nullptr, false},
    {"MVD2C3S6", "MVElemek", {"Lineáris háromszög (CST)", "Constant strain triangle (CST)"}, "", mdEpites, nullptr,
     false},
    {"MVD2C3S15", "MVElemek", {"Hajlított háromszög", "Triangular bent plate"}, "", mdEpites, nullptr, false},
    {"-", "MVElemek", {"", ""}, "", mdEpites, nullptr, false},
    {"MVElmozdulasKenyszer", "MVElemek", {"Elmozdulás kényszer", "Displacement constraint"}, "", mdEpites, nullptr,
     false},
    {"MVElfordulasKenyszer", "MVElemek", {"Elfordulás kényszer", "Rotation constraint"}, "", mdEpites, nullptr,
     false},
    {"MVKoncentraltEro", "MVElemek", {"Koncentrált erő", "Concentrated force"}, "", mdEpites, nullptr, false},
    {"MVNyomatek", "MVElemek", {"Nyomaték", "Concentrated moment"}, "", mdEpites, nullptr, false},
    {"-", "MVElemek", {"", ""}, "", mdEpites, nullptr, false},
    {"MVKoordRendsz", "MVElemek", {"Koordináta rendszer", "Coordinate system"}, "", mdEpites, nullptr, false},
    {"-", "MVElemek", {"", ""}, "", mdEpites, nullptr, false},
    {"MVSzamitas", "MVElemek", {"Számítás", "Calculation"}, "Ctrl+S", mdEpites, &TFoForm::MVSzamitasClick, false},
    {"MVSzamitasMegbizhato", "MVElemek", {MegbizhatoSzamitasFelirata[0], MegbizhatoSzamitasFelirata[1]}, "",
     mdEpites, &TFoForm::MVSzamitasMegbizhatoClick, false},
    {"MVEgyrendszNezo", "MVElemek", {"Egyenletrendszer-néző", "Equation system viewer"}, "", mdKiertekeles, nullptr,
     false},
    {"MSSugoOldal", "MSugo", {"Súgó oldal", "Help page"}, "", mdMindketto, &TFoForm::MSSugoOldalClick, false},
    {"MSNevjegy", "MSugo", {"Névjegy", "About"}, "", mdMindketto, &TFoForm::MSNevjegyClick, false},
};

namespace {

struct TMenuFelirat {
  const char* Azonosito;
  const char* Felirat[2];
};
// The identifiers must cover each menu name used in Parancsok, because MenukBeallitasa uses the
// menu it looks up without a check.
constexpr TMenuFelirat MenuFeliratok[] = {
    {"MFile", {"File", "File"}},           {"MNezet", {"Nézet", "View"}},
    {"MBeallitasok", {"Beállítások", "Settings"}}, {"MModosit", {"Módosít", "Modify"}},
    {"MVElemek", {"Véges elemek", "Finite elements"}}, {"MSugo", {"Súgó", "Help"}},
};

// The redraw of the windowed program: the full redraw, then the picture is shown.
void AblakUjrarajzolas() {
  // The picture is drawn completely before the widget is told to show it. The check of FoForm
  // keeps the hook usable while no window exists.
  RajzKezeloUjrarajzolas();
  if (FoForm) FoForm->RajzImage()->Frissites();
}

void CimBeallitas(const std::string& Felirat) {
  if (FoForm) FoForm->setWindowTitle(QSz(Felirat));
}

void BetoltesUtan() {
  if (FoForm) emit FoForm->modellBetoltve();
}

// The message box of the view operations.
void NezetUzenet(const std::string& Szoveg) {
  // An empty text means there is nothing to report, so no empty message box appears.
  if (!Szoveg.empty()) Uzenet(QSz(Szoveg));
}

QString Hibaszoveg(const EFajlHiba& h) { return QSz(h.Szoveg().Aktualis()); }

}  // namespace

TFoForm::TFoForm(QWidget* Szulo) : QMainWindow(Szulo) {
  // Set before the hooks below are installed, since they do nothing while it is null.
  FoForm = this;
  setMinimumSize(300, 200);
  KijelzesBekotese();
  // These hooks are global and outlive the window, so the destructor has to take back what is set
  // here.
  Ujrarajzolas = AblakUjrarajzolas;
  FeliratBeallitas = CimBeallitas;
  ModellBetoltesUtan = BetoltesUtan;
  UzenetMegjelenites = NezetUzenet;
  NyitasMappa = QDir::currentPath();

  auto* Kozep = new QWidget(this);
  auto* Elrendezes = new QVBoxLayout(Kozep);
  Elrendezes->setContentsMargins(0, 0, 0, 0);
  Elrendezes->setSpacing(0);
  FRajzTerulet = new TRajzTerulet(Kozep);
  Elrendezes->addWidget(FRajzTerulet, 1);
  FSzovegPanel = new QWidget(Kozep);
  FSzovegElrendezes = new QVBoxLayout(FSzovegPanel);
  FSzovegElrendezes->setContentsMargins(0, 0, 0, 0);
  Elrendezes->addWidget(FSzovegPanel, 0);
  setCentralWidget(Kozep);
  connect(FRajzTerulet, &TRajzTerulet::atmeretezve, this, [] { Ujrarajzolas(); });

  // The status bar: language, coordinates, the two mode panels, left to right.
  FNyelvPanel = new QFrame(this);
  FNyelvPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  auto* NyElrendezes = new QHBoxLayout(FNyelvPanel);
  NyElrendezes->setContentsMargins(4, 0, 4, 0);
  RBNyMagyar = new QRadioButton("Magyar", FNyelvPanel);
  RBNyAngol = new QRadioButton("English", FNyelvPanel);
  NyElrendezes->addWidget(RBNyMagyar);
  NyElrendezes->addWidget(RBNyAngol);
  (Nyelv == 2 ? RBNyAngol : RBNyMagyar)->setChecked(true);
  // The clicked signal comes from the user alone. Feliratok sets the radios from code after a
  // switch made elsewhere, and that must not start another language change.
  connect(RBNyMagyar, &QRadioButton::clicked, this, [this] { RBNyClick(0); });
  connect(RBNyAngol, &QRadioButton::clicked, this, [this] { RBNyClick(1); });
  FKoordinataPanel = new QLabel(this);
  FKoordinataPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  ModellEpitesPanel = new TPanel({}, this);
  KiertekelesPanel = new TPanel({}, this);
  for (TPanel* p : {ModellEpitesPanel, KiertekelesPanel}) p->setMinimumWidth(120);
  connect(ModellEpitesPanel, &TPanel::kattintas, this, &TFoForm::ModellEpitesPanelClick);
  statusBar()->addWidget(FNyelvPanel);
  statusBar()->addWidget(FKoordinataPanel);
  statusBar()->addWidget(ModellEpitesPanel);
  statusBar()->addWidget(KiertekelesPanel);
  FMegbizhatosagPanel = new QLabel(this);
  statusBar()->addWidget(FMegbizhatosagPanel);
  // The label is created before the listener that writes to it. The mask limits the calls to
  // results appearing and results being deleted.
  FEredmenyFigyelo = TFigyeloTag([this](const TErtesites&) { MegbizhatosagFrissites(); },
                                 (1u << vaEredmenyekLetrejottek) | (1u << vaEredmenyekTorolve));
  statusBar()->setSizeGripEnabled(false);

  // Creates the actions in Akciok, which AllapotMenukhoz and Feliratok look up at the end of the
  // constructor. Handlers may be registered later, since they are looked up at the click.
  MenukBeallitasa();
  FMegjVez = new TMegjVezForm(this);
  FSzamolas = new TSzamolasForm(this);
  FIndito = new TInditoForm(this);
  // The settings window and the equation viewer; their messages go the one way.
  TBeallitasForm::Uzenet = [](QWidget*, const QString& s) { Uzenet(s); };
  // Set before the viewer is built further down; its constructor installs its own message box only
  // when this is empty.
  TEgyenletForm::Uzenet = [](QWidget*, const QString& s) { Uzenet(s); };
  // Has to exist before the mouse binding below, which receives it, and before AllapotMenukhoz,
  // which switches it between editing and read-only.
  FTulajdonsag = new TTulajdonsagForm(this);
  FTulajdonsag->Uzenet = [](const QString& s) { Uzenet(s); };
  for (auto& [Azonosito, Kezelo] : TulajdonsagAblakParancsai(*FTulajdonsag, this))
    KezeloBeallitasa(Azonosito, std::move(Kezelo));
  // The command line below the drawing and the mouse over it; the view, copy and delete
  // commands start there.
  auto* Racs = new TParancsSorRacs;
  ParancsSorBeillesztese(Racs);
  // Three rows of the grid, as the panel below the drawing holds them.
  FSzovegPanel->setFixedHeight(3 * (Racs->fontMetrics().height() + 4) + 2 * Racs->frameWidth() + 2);
  // A click on a component gives the property window the focus.
  auto* Eger = AblakokKotese(FRajzTerulet, Racs, FTulajdonsag);
  connect(Eger, &TRajzEgerKotes::koordinata, this, [this](const QString& Szoveg) {
    // The read-out comes with its caption; the point is kept for a language switch.
    FUtolsoKoordinata = Szoveg.mid(Szoveg.indexOf(": ") + 2);
    FKoordinataPanel->setText(Szoveg);
  });
  const std::pair<const char*, void (*)()> Parancsaik[] = {
      {"MNZnezet", ZNezetParancs},         {"MNAltalanosNezet", AltalanosNezetParancs},
      {"MNForgatas", ForgatasParancs},     {"MNKepsik", KepsikParancs},
      {"MNHelytalloPont", HelytalloPontParancs}, {"MNZoom", ZoomParancs},
      {"MNEltol", EltolasParancs},         {"MMMasol", MasolasParancs},
      {"MMTorol", TorlesParancs}};
  for (const auto& [Azonosito, Parancs] : Parancsaik)
    KezeloBeallitasa(Azonosito, [this, Parancs] {
      // A command still waiting for input is ended before the next one starts.
      ParancsAlaphelyzet();
      Parancs();
    });
  FBeallitas = new TBeallitasForm(this);
  FEgyenlet = new TEgyenletForm(this);
  KezeloBeallitasa("MBBeallitasok", [this] {
    ParancsAlaphelyzet();
    FBeallitas->Megjelenites();
    VisszavonasiLepes();  // an accepted settings change is one undo step
  });
  KezeloBeallitasa("MVEgyrendszNezo", [this] {
    // EVALUATION mode enables the menu entry, but a failed calculation also leaves the window in
    // that mode, without results to show.
    if (!VanSzamitasiEredm) return;
    FEgyenlet->Frissites();
    FEgyenlet->exec();
  });
  FVarakozas = new QTimer(this);
  FVarakozas->setInterval(200);
  // Each tick opens one file at most, and only when the program is idle. A question shown while
  // opening is modal, which makes Tetlen false, so later ticks wait for it. The timer stops at the
  // first tick that finds the queue empty.
  connect(FVarakozas, &QTimer::timeout, this, [this] {
    if (VarakozoFajlok.isEmpty()) {
      FVarakozas->stop();
    } else if (Tetlen()) {
      FajlMegnyitasa(VarakozoFajlok.takeFirst());
    }
  });
  connect(this, &TFoForm::modellBetoltve, this, [this] {
    // Placed only when it is about to appear, so a window the user has moved stays where it is.
    if (MegjVezAblakLathato && !FMegjVez->isVisible()) MegjVezElhelyezes();
    FMegjVez->setVisible(MegjVezAblakLathato);
    FTulajdonsag->setVisible(TulajdonsagAblakLathato);
  });

  MunkaMod = mmModellEpites;
  Allapot = paAlap;
  AllapotMenukhoz();
  Feliratok();
}

TFoForm::~TFoForm() {
  {
    // Resetting the session changes much of the state; the pause keeps the redraw hook from
    // drawing from it halfway. The hooks are taken down only after that.
    TUjrarajzolasSzunet Szunet;
    MunkamenetAlaphelyzet();
  }
  MunkaMod = mmModellEpites;
  // The plain redraw is put back only if the hook is still this window's own; a function installed
  // by someone else since then is left alone.
  if (Ujrarajzolas == AblakUjrarajzolas) Ujrarajzolas = RajzKezeloUjrarajzolas;
  FeliratBeallitas = nullptr;
  ModellBetoltesUtan = nullptr;
  UzenetMegjelenites = nullptr;
  FoForm = nullptr;
}

void TFoForm::MenukBeallitasa() {
  QHash<QString, QMenu*> MenuSzerint;
  for (const TMenuFelirat& m : MenuFeliratok) {
    QMenu* Menu = menuBar()->addMenu(QString());
    Menu->setObjectName(m.Azonosito);
    MenuSzerint.insert(m.Azonosito, Menu);
    Menuk.push_back(Menu);
    // The full-picture state can change without its menu entry being used, so the tick is set
    // again each time a menu opens.
    connect(Menu, &QMenu::aboutToShow, this, [this] { Akciok["MNTeljesKep"]->setChecked(TeljesKepBejelolve); });
  }
  for (const TParancs& p : Parancsok) {
    QMenu* Menu = MenuSzerint.value(p.Menu);
    // A separator gets no action and no entry in Akciok, which is why the loops over Parancsok
    // test for a missing action.
    if (QString(p.Azonosito) == "-") {
      Menu->addSeparator();
      continue;
    }
    QAction* a = Menu->addAction(QString());
    a->setObjectName(p.Azonosito);
    if (*p.Gyorsbill) a->setShortcut(QKeySequence(p.Gyorsbill));
    // The shortcuts work from the tool windows above the main window too (a modal
    // window still blocks them).
    a->setShortcutContext(Qt::ApplicationShortcut);
    a->setCheckable(p.Pipas);
    const QString Azonosito = p.Azonosito;
    auto Kezelo = p.Kezelo;
    connect(a, &QAction::triggered, this, [this, Azonosito, Kezelo] {
      // The member function from the table has priority; a registered handler is used only when
      // the table has none. The lookup happens at the click, so a handler registered or replaced
      // later takes effect.
      if (Kezelo) {
        (this->*Kezelo)();
      } else if (auto k = Kezelok.value(Azonosito)) {
        k();
      }
      // Qt flips the tick of a checkable action before this code runs. Setting it from
      // TeljesKepBejelolve makes it show the real state even if the command changed nothing.
      Akciok["MNTeljesKep"]->setChecked(TeljesKepBejelolve);
    });
    Akciok.insert(Azonosito, a);
  }
}

void TFoForm::KezeloBeallitasa(const QString& Azonosito, std::function<void()> Kezelo) {
  // A second registration under the same identifier replaces the first.
  Kezelok.insert(Azonosito, std::move(Kezelo));
}

void TFoForm::ParancsSorBeillesztese(QWidget* w) {
  w->setParent(FSzovegPanel);
  FSzovegElrendezes->addWidget(w);
}

void TFoForm::Feliratok() {
  FeliratFrissites();
  // Menus are matched by object name and not by position, and the actions below by identifier, so
  // a language switch changes texts without rebuilding anything.
  for (QMenu* m : Menuk)
    for (const TMenuFelirat& f : MenuFeliratok)
      if (m->objectName() == f.Azonosito) m->setTitle(F(f.Felirat[0], f.Felirat[1]));
  for (const TParancs& p : Parancsok)
    if (QAction* a = Akciok.value(p.Azonosito)) a->setText(F(p.Felirat[0], p.Felirat[1]));
  if (FUtolsoKoordinata.isEmpty()) FKoordinataPanel->setText(F("Munkadarab koordináta: ...", "Workpiece coordinates: ..."));
  else FKoordinataPanel->setText(F("Munkadarab koordináta: ", "Workpiece coordinates: ") + FUtolsoKoordinata);
  MegbizhatosagFrissites();
  ModellEpitesPanel->setText(F("MODELL ÉPÍTÉS", "MODEL BUILDING"));
  KiertekelesPanel->setText(F("KIÉRTÉKELÉS", "EVALUATION"));
  // The radios follow a switch made elsewhere (the start-up window).
  (Nyelv == 2 ? RBNyAngol : RBNyMagyar)->setChecked(true);
}

void TFoForm::FeliratFrissites() { setWindowTitle(QSz(FoAblakFelirata())); }

// ---- Modes ----

void TFoForm::AllapotMenukhoz() {
  // The current mode gives one bit, and an entry is enabled when its mask contains it: building
  // commands go grey in EVALUATION, entries for both modes stay. Disabling an action also switches
  // off its shortcut.
  const unsigned Bit = MunkaMod == mmKiertekeles ? mdKiertekeles : mdEpites;
  // The property window shows read-only in EVALUATION.
  FTulajdonsag->CimkeBeallitasa(MunkaMod == mmKiertekeles ? tmKiertekeles : tmSzerkesztes);
  for (const TParancs& p : Parancsok)
    if (QAction* a = Akciok.value(p.Azonosito)) a->setEnabled((p.Engedelyezve & Bit) != 0);
  ModJelzok();
}

void TFoForm::ModJelzok() {
  ModellEpitesPanel->SetLenyomva(MunkaMod == mmModellEpites);
  KiertekelesPanel->SetLenyomva(MunkaMod == mmKiertekeles);
  // The hand appears only in EVALUATION, the one mode in which ModellEpitesPanelClick reacts to a
  // click.
  ModellEpitesPanel->setCursor(MunkaMod == mmKiertekeles ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TFoForm::Atrajzolas() { Ujrarajzolas(); }

void TFoForm::ParancsAlaphelyzet() {
  ::ParancsAlaphelyzet();
  // After the core's reset, an optional handler stored under this name can clear its own state. It
  // shares the table with the menu handlers but belongs to no menu entry.
  if (auto k = Kezelok.value("ParancsAlaphelyzet")) k();
}

bool TFoForm::Tetlen() const {
  // Idle means no modal window, no command waiting for input and no calculation running. The queue
  // of files to open relies on this, as opening one replaces the model.
  return QApplication::activeModalWidget() == nullptr && (Allapot == paAlap || Allapot == paKijelolve) &&
         !FSzamitasFolyik;
}

void TFoForm::ModellEpitesModba() {
  {
    // The pause ends with the block, so the picture is drawn once, by Atrajzolas below, when mode,
    // menus and windows already agree. The signal comes last for the same reason.
    TUjrarajzolasSzunet Szunet;
    ModellEpitesreVissza();
  }
  Objektum = nullptr;
  MunkaMod = mmModellEpites;
  AllapotMenukhoz();
  FMegjVez->Frissites();
  FEgyenlet->EgyenletNezoAlaphelyzet();
  Atrajzolas();
  emit modValtozott();
}

void TFoForm::UjModell() {
  ParancsAlaphelyzet();
  {
    TUjrarajzolasSzunet Szunet;
    // Discards the current model without asking; callers get the user's consent first.
    MunkamenetAlaphelyzet();
  }
  FeliratFrissites();
  ModellEpitesModba();
}

// ---- Files ----

bool TFoForm::Mentes(TMentesFajta Fajta) {
  ParancsAlaphelyzet();
  try {
    // A plain save writes directly only when the model has a name and that file still exists. A
    // new model, or one whose file has been removed or renamed, goes through the file dialog like
    // "Save as".
    if (Fajta == mfMentes && !ModellFajlNev.empty() && QFileInfo::exists(QSz(ModellFajlNev))) {
      ModellMentes(false);
    } else {
      const QString Javasolt =
          ModellFajlNev.empty() ? QDir(NyitasMappa).filePath(F("modell.mdl", "model.mdl")) : QSz(ModellFajlNev);
      const QString Nev = MentesFajlNev(this, Javasolt, F("Modell file (*.mdl)", "Model file (*.mdl)"));
      // False means nothing was written, and a caller about to close or replace the model must
      // then stop. A cancelled dialog, a refused overwrite and a write error all return it.
      if (Nev.isEmpty()) return false;
      // The file that will be written is the one with ".mdl": that is the one to ask about.
      const QString Vegso = QSz(MdlFajlNev(SSz(Nev)));
      if (QFileInfo::exists(Vegso) &&
          !IgenNem(F("A(z) \"%1\" file már létezik. Felülírja ?", "The file \"%1\" already exists. Do you replace it ?")
                       .arg(QFileInfo(Vegso).fileName())))
        return false;
      ModellMentes(true, SSz(Vegso));
      NyitasMappa = QFileInfo(Vegso).absolutePath();
    }
  } catch (const EFajlHiba& h) {
    Uzenet(Hibaszoveg(h));
    return false;
  }
  Objektum = nullptr;
  // Reached only after a successful write; after an error the model still counts as changed and
  // the question about saving comes again.
  ModellValtozott = false;
  FeliratFrissites();
  return true;
}

bool TFoForm::MentesKerdesUtan() {
  if (!ModellValtozott) return true;
  // True lets the caller discard the model. "Yes" counts only if the save succeeded, so cancelling
  // its file dialog also keeps the model open. Cancel and any other answer stop the caller.
  switch (IgenNemMegse(MentesKerdes(QSz(ModellFajlNev)))) {
    case vIgen:
      return Mentes(mfMentes);
    case vNem:
      return true;
    default:
      return false;
  }
}

bool TFoForm::ModellMegnyitas(const QString& FajlNev) {
  TModellBeolvasasEredmenye Er;
  {
    // Reading and the state changes after it happen under one pause. Leaving the block ends it,
    // also on the error return, and the new picture is drawn below.
    TUjrarajzolasSzunet Szunet;
    try {
      Er = ModellBeolvasas(SSz(FajlNev));
    } catch (const EFajlHiba& h) {
      Uzenet(Hibaszoveg(h));
      return false;
    }
    // The window's side of a new model, now that the file is in.
    ModellValtozott = false;
    Objektum = nullptr;
    KijeloltOsszetevok.clear();
    NyitasMappa = QFileInfo(FajlNev).absolutePath();
    MunkaMod = mmModellEpites;
    AlakValtozottNezet(false);
    KepPontokFrissitese();
  }
  AllapotMenukhoz();
  FeliratFrissites();
  FMegjVez->Frissites();
  Atrajzolas();
  emit modValtozott();
  // Warnings do not stop the opening. They are joined into one message, shown after the new model
  // has been drawn and the mode change announced.
  if (!Er.Figyelmeztetesek.empty()) {
    QString s;
    for (const TKetNyelvuSzoveg& f : Er.Figyelmeztetesek) s += QSz(f.Aktualis()) + "\n";
    Uzenet(s.trimmed());
  }
  return true;
}

bool TFoForm::FajlMegnyitasa(const QString& FajlNev) {
  ParancsAlaphelyzet();
  // The question belongs here and not in ModellMegnyitas, which replaces the model without asking.
  // MFMegnyitasClick asks even earlier, before its file dialog.
  if (!MentesKerdesUtan()) return false;
  return ModellMegnyitas(FajlNev);
}

void TFoForm::Atadas(const QStringList& Argumentumok) {
  if (isMinimized()) showNormal();
  show();
  raise();
  activateWindow();
  // Arguments starting with "-" are options and not file names. The files are queued instead of
  // opened at once, because a command, a modal window or a calculation may be in progress.
  for (const QString& a : Argumentumok)
    if (!a.startsWith('-')) VarakozoFajlok.push_back(a);
  if (!VarakozoFajlok.isEmpty()) FVarakozas->start();
}

void TFoForm::MFUjClick() {
  ParancsAlaphelyzet();
  // The user gets one question: for a changed model the save question, which can also cancel,
  // otherwise a plain confirmation.
  if (ModellValtozott) {
    if (MentesKerdesUtan()) UjModell();
  } else if (IgenNem(F("Aktuális modell bezárása és új modell építése ?",
                       "Do you want to close the current model and start building a new one ?"))) {
    UjModell();
  }
}

void TFoForm::MFMegnyitasClick() {
  ParancsAlaphelyzet();
  if (!MentesKerdesUtan()) return;
  const QString Nev = MegnyitasFajlNev(this, NyitasMappa);
  if (Nev.isEmpty()) return;
  ModellMegnyitas(Nev);
}

void TFoForm::MFMentesMaskentClick() { Mentes(mfMaskent); }

void TFoForm::MFMentesClick() { Mentes(mfMentes); }

void TFoForm::MFKepMentesClick() {
  QString Javasolt = QDir(NyitasMappa).filePath("kep.png");
  if (!ModellFajlNev.empty()) {
    const QFileInfo m(QSz(ModellFajlNev));
    // Only the last suffix is replaced: "hid.v2.mdl" suggests "hid.v2.png" in the model's folder.
    Javasolt = m.absolutePath() + "/" + m.completeBaseName() + ".png";
  }
  QString Nev = MentesFajlNev(this, Javasolt, F("PNG kép (*.png)", "PNG image (*.png)"));
  if (Nev.isEmpty()) return;
  // Added before the existence check, so the overwrite question concerns the file that will really
  // be written.
  if (QFileInfo(Nev).suffix().isEmpty()) Nev += ".png";
  if (QFileInfo::exists(Nev) &&
      !IgenNem(F("A(z) \"%1\" file már létezik. Felülírja ?", "The file \"%1\" already exists. Do you replace it ?")
                   .arg(QFileInfo(Nev).fileName())))
    return;
  // The format is given explicitly, so a name with another suffix still receives PNG data.
  if (!FRajzTerulet->Vaszon().Kep().save(Nev, "PNG"))
    Uzenet(F("A kép file nem írható: %1", "The image file cannot be written: %1").arg(Nev));
}

void TFoForm::MFKilepClick() { close(); }

void TFoForm::closeEvent(QCloseEvent* E) {
  // The calculation lets window events through while its call is still on the stack. Closing then
  // would reset the model it is working on.
  if (FSzamitasFolyik) {
    E->ignore();
    return;
  }
  if (!FKerdesNelkul) {
    ParancsAlaphelyzet();
    if (!MentesKerdesUtan()) {
      E->ignore();
      return;
    }
  }
  // Stopped before the reset, so no queued file is opened into a window that is closing.
  FVarakozas->stop();
  VarakozoFajlok.clear();
  {
    TUjrarajzolasSzunet Szunet;
    MunkamenetAlaphelyzet();
  }
  FMegjVez->hide();
  E->accept();
  // A tool window may still be open, so the event loop is ended explicitly and does not depend on
  // the last window closing.
  QCoreApplication::quit();
}

// ---- View, settings, help ----

void TFoForm::MegjVezElhelyezes() {
  // The upper right corner of the main window's screen, clear of its menu.
  const QRect Terulet = screen() ? screen()->availableGeometry() : geometry();
  // The size is settled first because the position is computed from the width. On a 1920 pixel
  // wide screen starting at 0, right() is 1919, and a 300 pixel wide window lands at 1919 - 300 -
  // 5 = 1614.
  FMegjVez->adjustSize();
  FMegjVez->move(Terulet.right() - FMegjVez->frameGeometry().width() - 5, Terulet.top() + 40);
}

void TFoForm::MNTeljesKepClick() { TeljesKepValtas(); }

void TFoForm::MBMegjVezClick() {
  // Only a hidden window is placed; one already open is just raised where the user left it.
  if (!FMegjVez->isVisible()) MegjVezElhelyezes();
  FMegjVez->show();
  FMegjVez->raise();
}

QUrl TFoForm::SugoOldal() {
  const QString Nev = Nyelv == 2 ? "sugo_en.html" : "sugo_hu.html";
  const QDir Program(QCoreApplication::applicationDirPath());
  // Beside the program in the build tree, under share/ when installed; programs built
  // into other folders of the build tree (the tests) find the program's copy.
  for (const QString& Hely : {QString("sugo"), QString("../share/fenodar/sugo"), QString("../app/sugo")}) {
    // The places are tried in order and the first existing page wins. The canonical path removes
    // the ".." parts from the address.
    const QString Ut = Program.filePath(Hely + "/" + Nev);
    if (QFileInfo::exists(Ut)) return QUrl::fromLocalFile(QFileInfo(Ut).canonicalFilePath());
  }
  // With no page found, the first place is still returned, so that MSSugoOldalClick can name a
  // path in its message.
  return QUrl::fromLocalFile(Program.filePath("sugo/" + Nev));
}

void TFoForm::MSSugoOldalClick() {
  const QUrl Cim = SugoOldal();
  if (!QFileInfo::exists(Cim.toLocalFile()) || !OldalMegnyitas(Cim))
    Uzenet(F("A súgó oldal nem nyitható meg: %1", "The help page cannot be opened: %1").arg(Cim.toLocalFile()));
}

void TFoForm::MSNevjegyClick() {
  TNevjegyForm Nevjegy(this);
  Nevjegy.exec();
}

// ---- Calculation ----

void TFoForm::MVSzamitasClick() {
  ParancsAlaphelyzet();
  // Checked before the mode changes, so a refused calculation leaves the window in MODEL BUILDING.
  if (ModellFajlNev.empty()) {
    Uzenet(F("A számítás csak akkor hajtható végre, ha a modell fájl-t legalább egyszer elmentette!",
             "Calculation can only be made if the model file was saved at least once."));
    return;
  }
  // The mode changes before the calculation starts, so the editing commands are already disabled
  // while events are handled during the run.
  MunkaMod = mmKiertekeles;
  AllapotMenukhoz();
  emit modValtozott();
  FSzamolas->SzamitasKezdete();
  FSzamolas->LepesKiiras("Menük, gombok aktualizálása");
  FSzamolas->LepesKiiras("OsszegzettMatrix előtt");
  QString Hiba;
  // While it is set, closeEvent refuses to close and Tetlen holds back queued files. It is cleared
  // after the try block, so an exception caught below cannot leave it set.
  FSzamitasFolyik = true;
  try {
    FUtolsoSzamitas = FSzamolas->Szamitas();
    // The reliability step works on finished results, so it is skipped when the calculation gave
    // none. It lies inside the same try block and the same busy period.
    if (FMegbizhato && VanSzamitasiEredm)
      FSzamolas->Utomunka([this] {
        MegbizhatoJegyekSzamitasa(*FSzamolas, MegbizhatoTobbletJegyek, FUtolsoSzamitas);
      });
  } catch (const std::exception& e) {
    // Emptied so that no partial result of this run, or of an earlier one, supplies the messages
    // below.
    FUtolsoSzamitas = TSzamitasEredmenye{};
    Hiba = F("Hiba a számítás közben: %1", "Error during the calculation: %1").arg(QString::fromUtf8(e.what()));
  }
  FSzamitasFolyik = false;
  FSzamolas->LepesKiiras("OsszegzettMatrix után");
  // In these two modes the scales are computed again for the new results; in any other mode they
  // are left as they are.
  if (SkalazasiMod == smAllando || SkalazasiMod == smAutomatikus) AutomatikusLeptekek();
  FSzamolas->LepesKiiras("Teherlépték frissít");
  if (!VanSzamitasiEredm) {
    // The window stays in EVALUATION; the mode panel leads back.
    Atrajzolas();
    // The text of an exception has priority over the calculation's own error text. When both are
    // empty, the return is silent.
    if (Hiba.isEmpty()) Hiba = QSz(FUtolsoSzamitas.Hiba.Aktualis());
    if (!Hiba.isEmpty()) Uzenet(Hiba);
    return;
  }
  FMegjVez->Frissites();
  if (!FMegjVez->isVisible()) MegjVezElhelyezes();
  FMegjVez->show();
  FSzamolas->LepesKiiras("MegjVezForm.Show");
  QString Szoveg;
  if (SzovegFajlMod != fmNemKeletkezik) {
    try {
      EredmenyFajlIras();
    } catch (const EFajlHiba& h) {
      // The error is only remembered: a result file that cannot be written does not spoil the
      // results, so the picture is drawn first and the message comes last.
      Szoveg = Hibaszoveg(h);
    }
  }
  FSzamolas->LepesKiiras("EredmTextFileIr");
  Objektum = nullptr;
  FSzamolas->LepesKiiras("Objektum = nil");
  // Cleared before the redraw, so the evaluated picture shows no component as selected.
  KijeloltOsszetevok.clear();
  Atrajzolas();
  FSzamolas->LepesKiiras("KijeloltOsszetevokAtrajzolasa");
  // Both messages are modal and wait until the picture is complete. The warning about the
  // calculation comes before the one about the file.
  const QString Figyelmeztetes = QSz(FUtolsoSzamitas.Uzenet());
  if (!Figyelmeztetes.isEmpty()) Uzenet(Figyelmeztetes);
  if (!Szoveg.isEmpty()) Uzenet(Szoveg);
}

void TFoForm::MVSzamitasMegbizhatoClick() {
  // The flag lasts for this one call, in which MVSzamitasClick reads it after the main
  // calculation; a later plain calculation runs without the extra step.
  FMegbizhato = true;
  MVSzamitasClick();
  FMegbizhato = false;
  // The listener refreshes the label only when results appear or are deleted; this call also
  // covers what the extra step left behind.
  MegbizhatosagFrissites();
}

void TFoForm::MegbizhatosagFrissites() {
  FMegbizhatosagPanel->setText(QSz(MegbizhatosagSzovege()));
}

void TFoForm::ModellEpitesPanelClick() {
  // In MODEL BUILDING the panel already shows the active mode, so a click has no effect.
  if (MunkaMod != mmKiertekeles) return;
  if (!IgenNem(F("Biztosan visszalépsz tervező módba ?", "Are you sure to return to Model Building mode ?"))) return;
  ParancsAlaphelyzet();
  ModellEpitesModba();
  FSzamolas->LepesKiiras("ModellEpitesClick után");
}

// ---- Language ----

void TFoForm::RBNyClick(int Index) {
  // The radios count from 0 and Nyelv from 1: "Magyar" is 0 and gives 1, "English" is 1 and gives
  // 2. Clicking the language already in use must not bring up the start-up window again.
  if (Nyelv == Index + 1) return;
  NyelvValtas(Index + 1);
  // While working, the acceptance is asked again; its "Kilépek" closes the window the
  // normal way, with the save question.
  if (!FIndito->isVisible() && FIndito->Ujra() == TInditoForm::ivKilep) close();
}

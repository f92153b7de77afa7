// The property window driven by real keys and mouse clicks: a cantilever built from the
// menu's creation, saved, calculated and checked against P·L³/(3EI), then undone to the
// empty model and redone to a byte-identical file; refusals, Esc and closing while a
// component is created, the hover refill abandoning an open editor, EVALUATION's grey
// read-only cells, column resizing and stepping with the arrow keys.
#include "ui/TulajdonsagAblak.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>

#include "analysis/StatikusSzamitas.h"
#include "display/KepernyoInterfesz.h"
#include "display/Kotes.h"
#include "display/MemoriaVaszon.h"
#include "display/ParancsErtelmezo.h"
#include "display/RajzKezelo.h"
#include "elements/VElemek.h"
#include "model/Beallitasok.h"
#include "model/Ertesitesek.h"
#include "model/ModellAllapot.h"
#include "model/Osszetevok.h"
#include "model/TerhekEsKenyszerek.h"
#include "model/VElemKezelo.h"
#include "numerics/Szamok.h"
#include "persistence/FileKezelo.h"
#include "persistence/Munkamenet.h"
#include "persistence/Visszavonas.h"
#include "tests/ui/QtProba.h"

namespace {

const auto* const Kornyezet = ::testing::AddGlobalTestEnvironment(new TQtKornyezet<QApplication>);

std::string Fajl(const std::filesystem::path& p) {
  std::ifstream Be(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(Be), {});
}

class TulajdonsagAblakTeszt : public ::testing::Test {
 protected:
  void SetUp() override {
    MunkamenetAlaphelyzet();
    ModellFajlNev.clear();
    Nyelv = 1;
    TizedesJel = '.';
    Allapot = paAlap;
    Ablak = std::make_unique<TTulajdonsagForm>();
    Ablak->Uzenet = [this](const QString& s) { Uzenetek << s; };
    Ablak->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Ablak.get()));
    VisszavonasAlaphelyzet();
  }
  void TearDown() override {
    Ablak.reset();
    SzamitasiEredmenyekTorlese();
    MunkamenetAlaphelyzet();
    TulajdonsagTabla = TTulajdonsagTabla{};
    VisszavonasAlaphelyzet();
  }
  QTableWidget* Racs() const { return Ablak->StringGrid1; }
  QLineEdit* Szerkeszto() const { return Ablak->Edit1; }

  // Types one value into the current row as a user does: Enter opens the editor, a
  // vector "a;b;c" is typed component by component with Right over each " ; ", Enter
  // commits; then Down goes to the next writable row. While a new component is filled,
  // rows that another row's value already filled (a node's place after its number) are
  // passed with Down first.
  void Beir(const QString& Ertek) {
    for (int n = 0; n < 20 && Ablak->Cimke() == tmUjOsszetevo; ++n) {
      const int r = TulajdonsagTabla.AktualisSor;
      if (r < 0 || !TulajdonsagTabla.Sorok[static_cast<std::size_t>(r)].Ervenyes) break;
      QTest::keyClick(Racs(), Qt::Key_Down);
    }
    QTest::keyClick(Racs(), Qt::Key_Return);
    ASSERT_TRUE(Szerkeszto()->isVisible());
    if (Ertek.contains(';')) {
      const QStringList Reszek = Ertek.split(';');
      for (int n = 0; n < 3; ++n) {
        if (n > 0) QTest::keyClick(Szerkeszto(), Qt::Key_Right);
        QTest::keyClicks(Szerkeszto(), Reszek[n]);
      }
    } else {
      Szerkeszto()->selectAll();
      QTest::keyClicks(Szerkeszto(), Ertek);
    }
    QTest::keyClick(Szerkeszto(), Qt::Key_Return);
    if (Ablak->isVisible() && Ablak->Cimke() == tmUjOsszetevo) QTest::keyClick(Racs(), Qt::Key_Down);
  }
  // Creates a component from the menu and answers the modal window with the values of
  // its writable rows in order (from inside the window's own loop).
  bool Letrehoz(TUjOsszetevoFajta Fajta, const QStringList& Ertekek) {
    QTimer::singleShot(0, [&] {
      for (const QString& e : Ertekek) Beir(e);
    });
    return UjOsszetevoFelvetele(*Ablak, Fajta);
  }

  std::unique_ptr<TTulajdonsagForm> Ablak;
  QStringList Uzenetek;
};

// ---- The whole way: build, save, calculate, undo, redo ----

TEST_F(TulajdonsagAblakTeszt, ACantileverBuiltInTheWindowBendsAsTheFormulaSaysAndUndoesToNothing) {
  const double L = 2, E = 1000, I = 2, P = 3;
  // Beam: beginning, end, the two groups, Y direction, A, E, G, Ipo, Iyy, Izz.
  ASSERT_TRUE(Letrehoz(uoGerenda, {"0;0;0", "2;0;0", "1", "1", "0;1;0", "1", "1000", "400", "1", "2", "2"}));
  ASSERT_EQ(VElemLista.Darab(), 1);
  EXPECT_EQ(Allapot, paKijelolve);
  EXPECT_EQ(Ablak->windowTitle(), QString::fromUtf8("Elem tulajdonságok"));
  // The support: three displacements and three rotations (group 1) of node 1.
  for (const char* d : {"x", "y", "z"}) {
    ASSERT_TRUE(Letrehoz(uoElmozdulasKenyszer, {"1", d, "0"})) << d;
    ASSERT_TRUE(Letrehoz(uoElfordulasKenyszer, {"1", d, "1", "0"})) << d;
  }
  ASSERT_TRUE(Letrehoz(uoEro, {"2", "0;0;-1", "3"}));
  EXPECT_TRUE(Uzenetek.isEmpty()) << Uzenetek.join('|').toStdString();
  ASSERT_EQ(KenyszerLista.Darab(), 6);
  ASSERT_EQ(TeherLista.Darab(), 1);
  EXPECT_EQ(VisszavonasiLepesekSzama(), 9u);

  const auto Mappa = std::filesystem::temp_directory_path() / ("fenodar_tul_" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(Mappa);
  const std::string Nev = (Mappa / "konzol.mdl").string();
  ModellMentes(true, Nev);
  const std::string Mentett = Fajl(Nev);

  const TSzamitasEredmenye Er = StatikusSzamitas();
  ASSERT_TRUE(VanSzamitasiEredm);
  const TCsomoPont* Veg = CsomoPontLista[1];
  const double w = EredmSzf->SzamOlv(Veg->SzfKSsz + 2, 1);
  EXPECT_NEAR(w, -P * L * L * L / (3 * E * I), 1e-12);
  (void)Er;
  SzamitasiEredmenyekTorlese();

  while (Visszavonas()) {
  }
  EXPECT_EQ(VElemLista.Darab(), 0);
  EXPECT_EQ(KenyszerLista.Darab(), 0);
  EXPECT_EQ(TeherLista.Darab(), 0);
  EXPECT_EQ(CsomoPontLista.Darab(), 0);
  while (Ujra()) {
  }
  ModellMentes(false);
  EXPECT_EQ(Fajl(Nev), Mentett);
  std::filesystem::remove_all(Mappa);
}

// A triangular truss built in the window, copied three times with the copy command (each
// whole copy one undo step), one plate triangle on it; the reactions carry all four
// loads; undone to the empty model and redone to a byte-identical file.
TEST_F(TulajdonsagAblakTeszt, ATrussCopiedThreeTimesWithAPlateUndoesAndRedoesByteForByte) {
  TMemoriaVaszon Vaszon;
  Vaszon.Atmeretezes(64, 48);
  RajzVaszon = &Vaszon;
  MegjelenitesKotese();
  NezetAlaphelyzet();
  PufferekLetrehozasa();
  FelhasznaloiLepesVege = [] { VisszavonasiLepes(); };
  VisszavonasAlaphelyzet();

  // Supports and the load of the truss in the plane y = Y: node (0,Y,0) held in x, y, z,
  // (2,Y,0) in y, z, (1,Y,1) in y; 2 downwards at (1,Y,1).
  auto TamaszokEsTeher = [&](double Y) {
    auto Szam = [&](double x, double z) {
      return QString::number(CsomoPontKeres({x, Y, z}, CsomoPontLista.Darab()));
    };
    const QString a = Szam(0, 0), b = Szam(2, 0), c = Szam(1, 1);
    for (const auto& [Csp, Irany] : {std::pair{a, "x"}, {a, "y"}, {a, "z"}, {b, "y"}, {b, "z"}, {c, "y"}})
      ASSERT_TRUE(Letrehoz(uoElmozdulasKenyszer, {Csp, Irany, "0"}));
    ASSERT_TRUE(Letrehoz(uoEro, {c, "0;0;-1", "2"}));
  };
  for (const char* Vegek : {"0;0;0|2;0;0", "2;0;0|1;0;1", "1;0;1|0;0;0"}) {
    const QStringList v = QString(Vegek).split('|');
    ASSERT_TRUE(Letrehoz(uoRud, {v[0], v[1], "1", "1000"}));
  }
  TamaszokEsTeher(0);
  EXPECT_EQ(VisszavonasiLepesekSzama(), 11u);

  for (int k = 1; k <= 3; ++k) {
    MasolasParancs();
    CellaBeirasa(0, 1, "V1,V2,V3");
    ParancsSorBillentyuFel();
    ParancsSorBillentyu(pbEnter);
    ASSERT_EQ(Allapot, paMasolasElhelyezes);
    CellaBeirasa(2, 1, "0");
    CellaBeirasa(2, 2, std::to_string(2 * k));
    CellaBeirasa(2, 3, "0");
    ASSERT_TRUE(CellaValasztasa(2, 1));
    ParancsSorBillentyu(pbEnter);
    ASSERT_EQ(Allapot, paAlap);
    EXPECT_EQ(ParancsRacs.Kozlemeny, "") << k;
    EXPECT_EQ(VisszavonasiLepesekSzama(), 11u + static_cast<std::size_t>(k));
  }
  EXPECT_EQ(VElemLista.Darab(), 12);
  EXPECT_EQ(CsomoPontLista.Darab(), 12);
  for (int k = 1; k <= 3; ++k) TamaszokEsTeher(2 * k);
  EXPECT_EQ(KenyszerLista.Darab(), 24);
  EXPECT_EQ(TeherLista.Darab(), 4);
  ASSERT_TRUE(Letrehoz(uoHaromszog, {"0;0;0", "2;0;0", "1;0;1", "0.1", "1000", "0.3"}));
  EXPECT_TRUE(Uzenetek.isEmpty()) << Uzenetek.join('|').toStdString();
  EXPECT_EQ(VisszavonasiLepesekSzama(), 36u);

  const auto Mappa = std::filesystem::temp_directory_path() / ("fenodar_racs_" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(Mappa);
  const std::string Nev = (Mappa / "racs.mdl").string();
  ModellMentes(true, Nev);
  const std::string Mentett = Fajl(Nev);

  StatikusSzamitas();
  ASSERT_TRUE(VanSzamitasiEredm);
  double Fz = 0;
  for (int h = 0; h < ReakcioLista.Darab(); ++h) Fz += ReakcioLista[h]->Ertekem() * ReakcioLista[h]->Iranyom().C;
  EXPECT_NEAR(Fz, 4 * 2.0, 1e-9);
  SzamitasiEredmenyekTorlese();

  int Vissza = 0;
  while (Visszavonas()) ++Vissza;
  EXPECT_EQ(Vissza, 35);
  EXPECT_EQ(VElemLista.Darab(), 0);
  EXPECT_EQ(CsomoPontLista.Darab(), 0);
  while (Ujra()) {
  }
  ModellMentes(false);
  EXPECT_EQ(Fajl(Nev), Mentett);
  std::filesystem::remove_all(Mappa);
  FelhasznaloiLepesVege = nullptr;
  MunkamenetAlaphelyzet();
  Ujrarajzolas = UresUjrarajzolas;
  RajzVaszon = nullptr;
}

// ---- Creating: completion, refusals, Esc and closing ----

TEST_F(TulajdonsagAblakTeszt, ANewTrussBarClosesItselfOnlyAfterItsFourRows) {
  int Zaras = 0;
  QTimer::singleShot(0, [&] {
    EXPECT_EQ(Racs()->rowCount(), 6);
    EXPECT_EQ(Racs()->currentRow(), 2);
    EXPECT_EQ(Racs()->item(2, 0)->text(), QString::fromUtf8("Kezdőpont"));
    EXPECT_EQ(Ablak->windowTitle(), QString::fromUtf8("ÚJ VÉGES ELEM"));
    Beir("0;0;0");
    Beir("1;0;0");
    Beir("2");
    EXPECT_TRUE(Ablak->isVisible());
    ModellValtozott = false;
    // A malformed number is refused with the message, the cell keeps its text.
    QTest::keyClick(Racs(), Qt::Key_Return);
    QTest::keyClicks(Szerkeszto(), "1,5");
    QTest::keyClick(Szerkeszto(), Qt::Key_Return);
    EXPECT_EQ(Uzenetek, QStringList{QString::fromUtf8("Nem megfelelő paraméter")});
    EXPECT_EQ(Racs()->item(5, 1)->text(), QString());
    EXPECT_FALSE(ModellValtozott);
    EXPECT_FALSE(Szerkeszto()->isVisible());
    ++Zaras;
    Beir("100");
  });
  ASSERT_TRUE(UjOsszetevoFelvetele(*Ablak, uoRud));
  EXPECT_EQ(Zaras, 1);
  EXPECT_EQ(VElemLista[0]->GetParam(TD1C2::SorE).ValosSzam, 100.0);
  EXPECT_TRUE(Ablak->isVisible());
  EXPECT_EQ(Ablak->Cimke(), tmSzerkesztes);
  EXPECT_EQ(Racs()->item(4, 1)->text(), "2");
}

TEST_F(TulajdonsagAblakTeszt, EscDiscardsTheNewComponentAndClosingAlsoLeavesTheWindowClosed) {
  ModellValtozott = false;
  QTimer::singleShot(0, [&] {
    Beir("0;0;0");
    QTest::keyClick(Racs(), Qt::Key_Escape);
  });
  EXPECT_FALSE(UjOsszetevoFelvetele(*Ablak, uoRud));
  EXPECT_EQ(VElemLista.Darab(), 0);
  EXPECT_EQ(CsomoPontLista.Darab(), 0);
  EXPECT_FALSE(ModellValtozott);
  EXPECT_TRUE(Ablak->isVisible());
  EXPECT_EQ(Racs()->rowCount(), 0);
  EXPECT_EQ(VisszavonasiLepesekSzama(), 1u);

  QTimer::singleShot(0, [&] { Ablak->close(); });
  EXPECT_FALSE(UjOsszetevoFelvetele(*Ablak, uoEro));
  EXPECT_EQ(TeherLista.Darab(), 0);
  EXPECT_FALSE(Ablak->isVisible());
}

// The rows the main window gives this window: creation, undo and redo, the window's
// own show and hide.
TEST_F(TulajdonsagAblakTeszt, TheMenuRowsCreateUndoRedoAndToggleTheWindow) {
  QWidget Fo;
  std::map<QString, std::function<void()>> Parancs;
  for (auto& [Azonosito, Kezelo] : TulajdonsagAblakParancsai(*Ablak, &Fo)) Parancs[Azonosito] = Kezelo;
  ASSERT_EQ(Parancs.size(), 11u);
  QTimer::singleShot(0, [&] {
    for (const char* e : {"0;0;0", "1;0;0", "2", "100"}) Beir(e);
  });
  Parancs["MVD1C2S2"]();
  ASSERT_EQ(VElemLista.Darab(), 1);
  const std::string Utana = ModellFajlTartalma();
  ModellValtozott = false;
  Parancs["MMVisszavonas"]();
  EXPECT_EQ(VElemLista.Darab(), 0);
  EXPECT_TRUE(ModellValtozott);
  EXPECT_EQ(Racs()->rowCount(), 0);
  EXPECT_EQ(Objektum, nullptr);
  EXPECT_EQ(Allapot, paAlap);
  Parancs["MMUjra"]();
  EXPECT_EQ(ModellFajlTartalma(), Utana);
  Parancs["MMUjra"]();  // nothing more to redo
  EXPECT_EQ(ModellFajlTartalma(), Utana);
  ASSERT_TRUE(Ablak->isVisible());
  EXPECT_TRUE(TulajdonsagAblakLathato);
  Parancs["MBTervezoAblak"]();
  EXPECT_FALSE(Ablak->isVisible());
  EXPECT_FALSE(TulajdonsagAblakLathato);
  Parancs["MBTervezoAblak"]();
  EXPECT_TRUE(Ablak->isVisible());
}

// ---- Editing ----

class SzerkesztesTeszt : public TulajdonsagAblakTeszt {
 protected:
  void SetUp() override {
    TulajdonsagAblakTeszt::SetUp();
    for (double y : {0.0, 1.0}) {
      auto* e = new TD1C2S2;
      VElemLista.Hozzaad(e);
      e->SetParam(TD1C2::SorKezdopont, InformacioVektor({0, y, 0}));
      e->SetParam(TD1C2::SorVegpont, InformacioVektor({2, y, 0}));
      e->SetParam(TD1C2::SorA, InformacioValos(1.5 + y));
      e->SetParam(TD1C2::SorE, InformacioValos(100));
      Rudak.push_back(e);
    }
    ModellValtozott = false;
    VisszavonasAlaphelyzet();
    Mutat(Rudak[0]);
  }
  // What hovering does: the component to show goes out with vaKijeloles.
  void Mutat(TOsszetevo* C) { Ertesit(TErtesites{vaKijeloles, C, 0}); }
  std::vector<TD1C2S2*> Rudak;
};

TEST_F(SzerkesztesTeszt, AnEditShowsTheHeldValueIsOneUndoStepAndEscChangesNothing) {
  int Lepesek = 0;
  Ablak->ModositasUtan = [&] { ++Lepesek; };
  EXPECT_EQ(Racs()->item(4, 1)->text(), "2");  // 1.5 in the scalar format
  QTest::keyClick(Racs(), Qt::Key_Down);
  QTest::keyClick(Racs(), Qt::Key_Down);
  ASSERT_EQ(Racs()->currentRow(), 4);
  QTest::keyClick(Racs(), Qt::Key_Return);
  EXPECT_EQ(Szerkeszto()->text(), "1.5");  // full precision in the editor
  Szerkeszto()->selectAll();
  QTest::keyClicks(Szerkeszto(), "2.25");
  QTest::keyClick(Szerkeszto(), Qt::Key_Escape);  // abandons
  EXPECT_EQ(Rudak[0]->GetParam(TD1C2::SorA).ValosSzam, 1.5);
  EXPECT_FALSE(ModellValtozott);
  QTest::keyClick(Racs(), Qt::Key_Return);
  Szerkeszto()->selectAll();
  QTest::keyClicks(Szerkeszto(), "2.25");
  // The editor keeps its own text undo: Ctrl+Z there undoes typing, not the model.
  QTest::keyClick(Szerkeszto(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Szerkeszto()->text(), "1.5");
  EXPECT_TRUE(Szerkeszto()->isVisible());
  Szerkeszto()->selectAll();
  QTest::keyClicks(Szerkeszto(), "2.25");
  QTest::keyClick(Szerkeszto(), Qt::Key_Return);
  EXPECT_EQ(Rudak[0]->GetParam(TD1C2::SorA).ValosSzam, 2.25);
  EXPECT_EQ(Racs()->item(4, 1)->text(), "2");
  EXPECT_TRUE(ModellValtozott);
  EXPECT_EQ(Lepesek, 1);
  // Esc in the grid clears it and leaves the model's flag as it is.
  ModellValtozott = false;
  QTest::keyClick(Racs(), Qt::Key_Escape);
  EXPECT_EQ(Racs()->rowCount(), 0);
  EXPECT_FALSE(ModellValtozott);
}

TEST_F(SzerkesztesTeszt, UpAndDownSkipReadOnlyRowsAndClicksOnThemSelectNothing) {
  EXPECT_EQ(Racs()->currentRow(), 2);
  QTest::keyClick(Racs(), Qt::Key_Up);
  EXPECT_EQ(Racs()->currentRow(), 2);
  QTest::keyClick(Racs(), Qt::Key_Tab);
  EXPECT_EQ(Racs()->currentRow(), 3);
  QTest::keyClick(Racs(), Qt::Key_Backtab);
  EXPECT_EQ(Racs()->currentRow(), 2);
  const QRect Csak = Racs()->visualRect(Racs()->model()->index(1, 1));
  QTest::mouseClick(Racs()->viewport(), Qt::LeftButton, {}, Csak.center());
  EXPECT_EQ(Racs()->currentRow(), 2);
  const QRect Irhato = Racs()->visualRect(Racs()->model()->index(5, 1));
  QTest::mouseClick(Racs()->viewport(), Qt::LeftButton, {}, Irhato.center());
  EXPECT_EQ(Racs()->currentRow(), 5);
  QTest::mouseDClick(Racs()->viewport(), Qt::LeftButton, {}, Irhato.center());
  EXPECT_TRUE(Szerkeszto()->isVisible());
  EXPECT_EQ(Szerkeszto()->text(), "100");
  // A press that is not a double click hides the editor.
  QTest::mouseClick(Racs()->viewport(), Qt::LeftButton, {}, Irhato.center());
  EXPECT_FALSE(Szerkeszto()->isVisible());
}

// Hovering another component while the editor is open must not write the edit to it.
TEST_F(SzerkesztesTeszt, AHoverRefillAbandonsTheOpenEditor) {
  QTest::keyClick(Racs(), Qt::Key_Return);
  ASSERT_TRUE(Szerkeszto()->isVisible());
  Szerkeszto()->selectAll();
  QTest::keyClicks(Szerkeszto(), "( 9 ; 9 ; 9 )");
  Mutat(Rudak[1]);
  EXPECT_FALSE(Szerkeszto()->isVisible());
  QTest::keyClick(Racs(), Qt::Key_Down);
  EXPECT_TRUE(EgyenloE(Rudak[0]->GetParam(TD1C2::SorKezdopont).Vektor, {0, 0, 0}));
  EXPECT_TRUE(EgyenloE(Rudak[1]->GetParam(TD1C2::SorKezdopont).Vektor, {0, 1, 0}));
  EXPECT_FALSE(ModellValtozott);
  EXPECT_EQ(Racs()->item(2, 1)->text(), "( 0 ; 1 ; 0 )");
}

// In a vector cell the caret stays inside the frame and jumps over " ; ".
// With the comma as decimal separator a point cannot be typed.
TEST_F(SzerkesztesTeszt, TheVectorEditorKeepsItsFrame) {
  TizedesJel = ',';
  QTest::keyClick(Racs(), Qt::Key_Return);
  EXPECT_EQ(Szerkeszto()->text(), "( 0 ; 0 ; 0 )");
  EXPECT_EQ(Szerkeszto()->cursorPosition(), 2);
  QTest::keyClick(Szerkeszto(), Qt::Key_Left);
  EXPECT_EQ(Szerkeszto()->cursorPosition(), 2);
  QTest::keyClick(Szerkeszto(), Qt::Key_Backspace);
  QTest::keyClicks(Szerkeszto(), ".x;)");  // neither a point nor the frame's characters
  EXPECT_EQ(Szerkeszto()->text(), "( 0 ; 0 ; 0 )");
  QTest::keyClick(Szerkeszto(), Qt::Key_Right);
  EXPECT_EQ(Szerkeszto()->cursorPosition(), 3);
  QTest::keyClick(Szerkeszto(), Qt::Key_Right);
  EXPECT_EQ(Szerkeszto()->cursorPosition(), 6);
  QTest::keyClick(Szerkeszto(), Qt::Key_Left);
  EXPECT_EQ(Szerkeszto()->cursorPosition(), 3);
  QTest::keyClicks(Szerkeszto(), ",5E1");
  QTest::keyClick(Szerkeszto(), Qt::Key_End);
  QTest::keyClick(Szerkeszto(), Qt::Key_Delete);
  EXPECT_EQ(Szerkeszto()->text(), "( 0,5E1 ; 0 ; 0 )");
  QTest::keyClick(Szerkeszto(), Qt::Key_Return);
  EXPECT_TRUE(EgyenloE(Rudak[0]->GetParam(TD1C2::SorKezdopont).Vektor, {5, 0, 0}));
  TizedesJel = '.';
}

TEST_F(SzerkesztesTeszt, ArrowKeysStepAMaterialValueThroughTheValuesInUse) {
  QTest::keyClick(Racs(), Qt::Key_Down);
  QTest::keyClick(Racs(), Qt::Key_Down);
  QTest::keyClick(Racs(), Qt::Key_Right);  // 1.5 → 2.5
  EXPECT_EQ(Rudak[0]->GetParam(TD1C2::SorA).ValosSzam, 2.5);
  EXPECT_TRUE(ModellValtozott);
  EXPECT_EQ(Racs()->item(4, 1)->text(), "3");
}

TEST_F(SzerkesztesTeszt, InEvaluationEveryCellIsGreyAndNothingCanBeSelected) {
  Ablak->CimkeBeallitasa(tmKiertekeles);
  TulajdonsagTabla.EredmenySorai = [](const TOsszetevo&) {
    return std::vector<std::pair<std::string, std::string>>{{"N", "1.5E+0000"}};
  };
  Mutat(Rudak[1]);
  ASSERT_EQ(Racs()->rowCount(), 7);
  EXPECT_EQ(Racs()->item(6, 1)->text(), "1.5E+0000");
  const QColor Szurke = Ablak->palette().button().color();
  for (int r = 0; r < 7; ++r)
    for (int c = 0; c < 2; ++c) EXPECT_EQ(Racs()->item(r, c)->background().color(), Szurke);
  const QRect Cella = Racs()->visualRect(Racs()->model()->index(3, 1));
  QTest::mouseClick(Racs()->viewport(), Qt::LeftButton, {}, Cella.center());
  QTest::keyClick(Racs(), Qt::Key_Return);
  QTest::mouseDClick(Racs()->viewport(), Qt::LeftButton, {}, Cella.center());
  EXPECT_FALSE(Szerkeszto()->isVisible());
  EXPECT_TRUE(Racs()->selectedItems().isEmpty());
  TulajdonsagTabla.EredmenySorai = nullptr;
}

TEST_F(SzerkesztesTeszt, TheColumnBorderIsDraggedWithTheMouse) {
  const int Hatar = Racs()->columnWidth(0);
  const int y = Racs()->visualRect(Racs()->model()->index(0, 0)).center().y();
  QTest::mousePress(Racs()->viewport(), Qt::LeftButton, {}, QPoint(Hatar + 4, y));
  QMouseEvent Mozgas(QEvent::MouseMove, QPointF(120, y), Racs()->viewport()->mapToGlobal(QPointF(120, y)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Racs()->viewport(), &Mozgas);
  QTest::mouseRelease(Racs()->viewport(), Qt::LeftButton, {}, QPoint(120, y));
  EXPECT_EQ(Racs()->columnWidth(0), 120);
  EXPECT_EQ(Racs()->columnWidth(0) + Racs()->columnWidth(1), Racs()->viewport()->width());
  EXPECT_EQ(Racs()->currentRow(), 2);  // the press on the border selected nothing
}

}  // namespace

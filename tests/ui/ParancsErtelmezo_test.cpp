// The command grid and the drawing area's mouse translation driven by real Qt key and
// mouse events (offscreen): the grid mirrors the core, keys edit its cells and run or
// abandon commands, the buttons and Shift reach the core as they are held, and a truss
// is built by copying a panel three times with the copy command, undone to the empty
// model and redone to the end, its file byte-identical, and calculated.
#include "ui/ParancsErtelmezo.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "analysis/StatikusSzamitas.h"
#include "display/Kotes.h"
#include "display/MegjelenitesVezerlo.h"
#include "display/ParancsErtelmezo.h"
#include "display/RajzKezelo.h"
#include "elements/VElemek.h"
#include "model/Beallitasok.h"
#include "model/ModellAllapot.h"
#include "model/TerhekEsKenyszerek.h"
#include "model/VElemKezelo.h"
#include "persistence/FileKezelo.h"
#include "persistence/Visszavonas.h"
#include "tests/ui/QtProba.h"
#include "ui/QtVaszon.h"

namespace {

::testing::Environment* const QtKornyezet =
    ::testing::AddGlobalTestEnvironment(new TQtKornyezet<QApplication>);

// A drawing widget that shows the Qt canvas, the command grid below it, the display
// bound to the canvas.
class AblakTeszt : public ::testing::Test {
 protected:
  static constexpr int W = 200, H = 150;
  void SetUp() override {
    ModellAlaphelyzet();
    BeallitasokAlaphelyzet();
    Vaszon.Atmeretezes(W, H);
    RajzVaszon = &Vaszon;
    MegjelenitesKotese();
    NezetAlaphelyzet();
    PufferekLetrehozasa();
    ParancsAlaphelyzet();
    Uzenetek.clear();
    UzenetMegjelenites = [this](const std::string& s) { Uzenetek.push_back(s); };
    Rajz = new QWidget(&Ablak);
    Rajz->setGeometry(0, 0, W, H);
    Racs = new TParancsSorRacs(&Ablak);
    Racs->setGeometry(0, H, W, 60);
    Kotes = new TRajzEgerKotes(Rajz, Racs);
    Ablak.resize(W, H + 60);
    Ablak.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Ablak));
    ModellValtozott = false;
  }
  void TearDown() override {
    delete Kotes;
    delete Racs;
    Ablak.hide();
    ParancsAlaphelyzet();
    UzenetMegjelenites = nullptr;
    FelhasznaloiLepesVege = nullptr;
    ModellAlaphelyzet();
    BeallitasokAlaphelyzet();
    VisszavonasAlaphelyzet();
    Ujrarajzolas = UresUjrarajzolas;
    RajzVaszon = nullptr;
    Nyelv = 1;
  }
  // A mouse event with the buttons and keys held, as the window system sends it.
  void Eger(QEvent::Type t, Qt::MouseButton g, Qt::MouseButtons Tartott, Qt::KeyboardModifiers m, QPoint p) {
    QMouseEvent e(t, QPointF(p), Rajz->mapToGlobal(QPointF(p)), g, Tartott, m);
    QApplication::sendEvent(Rajz, &e);
  }
  QString Cella(int r, int c) const { return Racs->item(r, c) ? Racs->item(r, c)->text() : QString(); }
  void Sor(int r, const char* a, const char* b, const char* c) {
    // From the grid's current cell to column 1 of row r with the arrow keys.
    while (ParancsRacs.AktualisSor < r) QTest::keyClick(Racs, Qt::Key_Down);
    while (ParancsRacs.AktualisSor > r) QTest::keyClick(Racs, Qt::Key_Up);
    while (ParancsRacs.AktualisOszlop > 1) QTest::keyClick(Racs, Qt::Key_Left);
    for (const char* s : {a, b, c}) {
      QTest::keyClick(Racs, Qt::Key_Delete);
      QTest::keyClicks(Racs, s);
      QTest::keyClick(Racs, Qt::Key_Tab);
    }
    while (ParancsRacs.AktualisSor > r) QTest::keyClick(Racs, Qt::Key_Up);
  }

  QWidget Ablak;
  QWidget* Rajz = nullptr;
  TParancsSorRacs* Racs = nullptr;
  TRajzEgerKotes* Kotes = nullptr;
  TQtVaszon Vaszon;
  std::vector<std::string> Uzenetek;
};

TEST_F(AblakTeszt, GridMirrorsTheCommandAndSkipsItsDashCells) {
  EXPECT_FALSE(Racs->isEnabled());
  ForgatasParancs();
  EXPECT_TRUE(Racs->isEnabled());
  EXPECT_EQ(Racs->rowCount(), 3);
  EXPECT_EQ(Cella(0, 0), "Pont 1:");
  EXPECT_EQ(Cella(2, 0), "Szög:");
  EXPECT_EQ(Cella(2, 3), "-");
  EXPECT_EQ(Racs->currentRow(), 0);
  EXPECT_EQ(Racs->currentColumn(), 1);
  QTRY_VERIFY(Racs->hasFocus());
  // Tab through row 2: column 1 only, the "-" cells are passed over.
  for (int n = 0; n < 6; ++n) QTest::keyClick(Racs, Qt::Key_Tab);
  EXPECT_EQ(ParancsRacs.AktualisSor, 2);
  EXPECT_EQ(ParancsRacs.AktualisOszlop, 1);
  QTest::keyClick(Racs, Qt::Key_Right);
  EXPECT_EQ(ParancsRacs.AktualisOszlop, 1);
  // Choosing a prompt or a dash cell with the mouse keeps the current cell.
  Racs->setCurrentCell(2, 2);
  EXPECT_EQ(Racs->currentColumn(), 1);
  QTest::keyClick(Racs, Qt::Key_Escape);
  EXPECT_FALSE(Racs->isEnabled());
  EXPECT_EQ(Cella(0, 0), "");
}

TEST_F(AblakTeszt, TypedVectorRunsOnEnterAndABadOneIsRefusedWithItsMessage) {
  HelytalloPontParancs();
  Sor(0, "1.5", "-2", "3E1");
  EXPECT_EQ(Cella(0, 1), "1.5");
  // Backspace takes the last character, Delete the whole cell.
  QTest::keyClicks(Racs, "79");
  QTest::keyClick(Racs, Qt::Key_Backspace);
  EXPECT_EQ(Cella(0, 1), "1.57");
  QTest::keyClick(Racs, Qt::Key_Delete);
  QTest::keyClicks(Racs, "1.5");
  QTest::keyClick(Racs, Qt::Key_Return);
  EXPECT_TRUE(EgyenloE(HelytalloPont, {1.5, -2, 30}));
  EXPECT_FALSE(Racs->isEnabled());
  EXPECT_TRUE(ModellValtozott);

  ModellValtozott = false;
  HelytalloPontParancs();
  Sor(0, "1,5", "0", "0");
  QTest::keyClick(Racs, Qt::Key_Enter);
  ASSERT_EQ(Uzenetek.size(), 1u);
  EXPECT_EQ(Uzenetek[0], "Hibás parancs! Három számot írjon be!");
  EXPECT_TRUE(Racs->isEnabled());
  EXPECT_TRUE(EgyenloE(HelytalloPont, {1.5, -2, 30}));
  QTest::keyClick(Racs, Qt::Key_Escape);
  EXPECT_FALSE(ModellValtozott);
}

TEST(GombAllas, ButtonsAndShiftReachTheCoreAsHeld) {
  const TGombAllas a = GombAllasa(Qt::LeftButton | Qt::MiddleButton, Qt::ShiftModifier | Qt::ControlModifier);
  EXPECT_TRUE(a.Bal && a.Kozep && a.Shift && !a.Jobb);
  const TGombAllas b = GombAllasa(Qt::RightButton, Qt::NoModifier);
  EXPECT_TRUE(b.Jobb && !b.Bal && !b.Kozep && !b.Shift);
  TEgerGomb g = egBal;
  EXPECT_TRUE(EgerGombja(Qt::MiddleButton, g));
  EXPECT_EQ(g, egKozep);
  EXPECT_FALSE(EgerGombja(Qt::BackButton, g));
}

TEST_F(AblakTeszt, MouseEventsDriveTheCoreWithTheHeldCombination) {
  QString Kiiras;
  QObject::connect(Kotes, &TRajzEgerKotes::koordinata, [&Kiiras](const QString& s) { Kiiras = s; });
  QTest::mouseMove(Rajz, QPoint(30, 20));
  EXPECT_TRUE(Kiiras.startsWith("Munkadarab koordináta: "));
  EXPECT_EQ(Rajz->cursor().shape(), Qt::CrossCursor);
  // Shift + left starts a zoom drag; the Shift released mid-drag stops the zooming.
  Eger(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier, {120, 75});
  EXPECT_EQ(Allapot, paZoomHuzas);
  const double HL = Leptekek.HosszLeptek();
  Eger(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier, {130, 75});
  EXPECT_LT(Leptekek.HosszLeptek(), HL);
  const double HL2 = Leptekek.HosszLeptek();
  Eger(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, Qt::NoModifier, {140, 75});
  EXPECT_EQ(Leptekek.HosszLeptek(), HL2);
  Eger(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, Qt::NoModifier, {140, 75});
  EXPECT_EQ(Allapot, paAlap);
  EXPECT_TRUE(ModellValtozott);
  // A right-button drag pans.
  const T3DVektor O = NezetRendszer.GetOrigo();
  Eger(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, Qt::NoModifier, {50, 50});
  Eger(QEvent::MouseMove, Qt::NoButton, Qt::RightButton, Qt::NoModifier, {60, 50});
  EXPECT_FALSE(EgyenloE(NezetRendszer.GetOrigo(), O));
  Eger(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, Qt::NoModifier, {60, 50});
  TorlesParancs();
  QTest::mouseMove(Rajz, QPoint(31, 20));
  EXPECT_EQ(Rajz->cursor().shape(), Qt::PointingHandCursor);
  QTest::mouseClick(Rajz, Qt::RightButton, Qt::NoModifier, QPoint(31, 20));
  EXPECT_EQ(Allapot, paAlap);
  EXPECT_EQ(Rajz->cursor().shape(), Qt::CrossCursor);
}

TEST_F(AblakTeszt, AClickFocusesThePropertyWindowAndEscInTheDrawingEndsACommand) {
  delete Kotes;
  QWidget Tulajdonsag;
  Tulajdonsag.setFocusPolicy(Qt::StrongFocus);
  Kotes = AblakokKotese(Rajz, Racs, &Tulajdonsag);
  EXPECT_FALSE(TulajdonsagAblakKapcsolat.FokuszalhatoE());
  Tulajdonsag.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Tulajdonsag));
  EXPECT_TRUE(TulajdonsagAblakKapcsolat.FokuszalhatoE());

  auto* e = new TD1C2S2;
  VElemLista.Hozzaad(e);
  ASSERT_TRUE(e->SetParam(TD1C2::SorKezdopont, InformacioVektor({20, 0, -40})));
  ASSERT_TRUE(e->SetParam(TD1C2::SorVegpont, InformacioVektor({180, 0, -40})));
  KijeloltOsszetevok.clear();
  Ujrarajzolas();
  QTest::mouseMove(Rajz, QPoint(100, 40));
  ASSERT_EQ(Objektum, e);
  QTest::mouseClick(Rajz, Qt::LeftButton, Qt::NoModifier, QPoint(100, 40));
  EXPECT_EQ(Allapot, paKijelolve);
  QTRY_VERIFY(Tulajdonsag.hasFocus());

  // Esc in the drawing area ends the delete command and clears the selection.
  TorlesParancs();
  QTest::keyClick(Rajz, Qt::Key_Escape);
  EXPECT_EQ(Allapot, paAlap);
  EXPECT_TRUE(KijeloltOsszetevok.empty());
  TulajdonsagAblakKapcsolat = {};
}

// ---- A truss built by the copy command ----

TCsomoPont* Csomopont(const T3DVektor& P) {
  const int n = CsomoPontKeres(P, CsomoPontLista.Darab());
  return n > 0 ? CsomoPontLista[n - 1] : nullptr;
}

// The panel's members and supports as the property window writes them.
void Rud(const T3DVektor& a, const T3DVektor& b) {
  auto* e = new TD1C2S2;
  VElemLista.Hozzaad(e);
  ASSERT_TRUE(e->SetParam(TD1C2::SorKezdopont, InformacioVektor(a)));
  ASSERT_TRUE(e->SetParam(TD1C2::SorVegpont, InformacioVektor(b)));
  ASSERT_TRUE(e->SetParam(TD1C2::SorA, InformacioValos(0.01)));
  ASSERT_TRUE(e->SetParam(TD1C2::SorE, InformacioValos(2.1e11)));
}
void Tetel(TTeherEsKenyszer* t, const T3DVektor& P, const char* Irany, double Ertek) {
  const int n = CsomoPontKeres(P, CsomoPontLista.Darab());
  ASSERT_GT(n, 0);
  ASSERT_TRUE(t->SetParam(TTeherEsKenyszer::SorCsomoPont, InformacioEgesz(n)));
  ASSERT_TRUE(t->SetParam(TTeherEsKenyszer::SorIrany, InformacioVektorKodolt(SzovegbolIrany(Irany))));
  ASSERT_TRUE(t->SetParam(TTeherEsKenyszer::SorErtek, InformacioValos(Ertek)));
}

TEST_F(AblakTeszt, TrussCopiedThreeTimesUndoneAndRedoneToTheSameFileAndCalculated) {
  ParancsErtelmezoKotese();
  // The drawing-element colour that the file keeps changes at the first redraw.
  Ujrarajzolas();
  VisszavonasAlaphelyzet();
  const std::string Ures = ModellFajlTartalma();
  // The left panel: bottom, top, diagonal and right post in the x-z plane; the left end
  // pinned at both nodes; the right post's nodes held out of the plane.
  Rud({0, 0, 0}, {1, 0, 0});
  Rud({0, 0, 1}, {1, 0, 1});
  Rud({0, 0, 0}, {1, 0, 1});
  Rud({1, 0, 0}, {1, 0, 1});
  for (const T3DVektor& P : {T3DVektor{0, 0, 0}, T3DVektor{0, 0, 1}})
    for (const char* d : {"x", "y", "z"}) Tetel(new TKenyszer, P, d, 0.0);
  Tetel(new TKenyszer, {1, 0, 0}, "y", 0.0);
  Tetel(new TKenyszer, {1, 0, 1}, "y", 0.0);
  KijeloltOsszetevok.clear();
  ASSERT_TRUE(VisszavonasiLepes());
  std::vector<std::string> Kepek{Ures, ModellFajlTartalma()};

  // Copy the panel (its four bars and the two out-of-plane constraints) three times, by
  // relative displacements typed into row 2; the first time by the absolute place of
  // row 1 instead: the first copy's source is the bar typed last, the post, whose origin
  // (1, 0, 0) goes to (2, 0, 0).
  for (int n = 1; n <= 3; ++n) {
    MasolasParancs();
    EXPECT_EQ(Rajz->cursor().shape(), Qt::PointingHandCursor);
    QTest::keyClicks(Racs, QString("v%1,V%2, v%3,v%4,K%5,k%6").arg(4 * n - 3).arg(4 * n - 2).arg(4 * n - 1)
                               .arg(4 * n).arg(6 + 2 * n - 1).arg(6 + 2 * n));
    ASSERT_EQ(KijeloltOsszetevok.size(), 6u) << n;
    QTest::keyClick(Racs, Qt::Key_Return);
    ASSERT_EQ(Allapot, paMasolasElhelyezes);
    // The copies follow the mouse until the place is typed.
    QTest::mouseMove(Rajz, QPoint(100, 60));
    if (n == 1) {
      Sor(1, "2", "0", "0");
      ASSERT_EQ(ParancsRacs.AktualisSor, 1);
    } else {
      Sor(2, "1", "0", "0");
    }
    QTest::keyClick(Racs, Qt::Key_Return);
    ASSERT_EQ(Allapot, paAlap);
    EXPECT_EQ(ParancsRacs.Kozlemeny, "");
    Kepek.push_back(ModellFajlTartalma());
  }
  // 4 panels: 16 bars, 10 nodes (the copies join at their shared posts), 6 + 8 supports.
  EXPECT_EQ(VElemLista.Darab(), 16);
  EXPECT_EQ(CsomoPontLista.Darab(), 10);
  EXPECT_EQ(KenyszerLista.Darab(), 14);
  ASSERT_NE(Csomopont({4, 0, 1}), nullptr);
  EXPECT_EQ(Csomopont({4, 0, 1})->KapcsolodoVElemek.size(), 3u);
  EXPECT_EQ(VisszavonasiLepesekSzama(), 5u);

  // Back to the empty model and forward to the end, one copy command a step.
  for (std::size_t n = Kepek.size() - 1; n-- > 0;) {
    ASSERT_TRUE(Visszavonas());
    EXPECT_EQ(ModellFajlTartalma(), Kepek[n]) << n;
  }
  EXPECT_EQ(VElemLista.Darab(), 0);
  while (Ujra()) {
  }
  EXPECT_EQ(ModellFajlTartalma(), Kepek.back());

  // A tip load; the cantilever truss sags at its tip and the supports carry the load.
  Tetel(new TTeher, {4, 0, 0}, "-z", 1000.0);
  ASSERT_TRUE(StatikusSzamitas().Sikeres);
  EXPECT_LT(Csomopont({4, 0, 0})->HelyVek.C, -1e-9);
  double Fz = 0;
  for (int h = 0; h < ReakcioLista.Darab(); ++h) {
    const auto* r = ReakcioLista[h];
    const T3DVektor d = r->GetParam(TTeherEsKenyszer::SorIrany).Vektor;
    Fz += d.C * r->GetParam(TTeherEsKenyszer::SorErtek).ValosSzam;
  }
  EXPECT_NEAR(Fz, 1000.0, 1e-6);
  SzamitasiEredmenyekTorlese();
}

}  // namespace

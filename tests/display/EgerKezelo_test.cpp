// The mouse over the memory canvas: hover and picking through the owner buffer, the
// selection, delete, choosing copies, the zoom window and the two-click pan, the drags
// with their exact button combinations, the colour table while dragging, the read-out.
#include "display/EgerKezelo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "display/ParancsErtelmezo.h"
#include "model/Ertesitesek.h"
#include "tests/display/MegjelenitesProba.h"

namespace {

// The flags stand for the left, right and middle button and Shift, in that order. A state says
// what is held during the event, so a release is sent with Semmi.
constexpr TGombAllas Semmi{};
constexpr TGombAllas Bal{true, false, false, false};
constexpr TGombAllas BalShift{true, false, false, true};
constexpr TGombAllas Jobb{false, true, false, false};
constexpr TGombAllas Kozep{false, false, true, false};

class EgerTeszt : public MegjelenitesTeszt {
 protected:
  void SetUp() override {
    MegjelenitesTeszt::SetUp();
    ParancsAlaphelyzet();
    // A bar along image row 24 from column 10 to 50 (the initial view shows (x, y, z)
    // at column x, row −z).
    Rud = Racsrud({10, 0, -24}, {50, 0, -24});
    // Only the vaKijeloles kind passes the mask, so Mutatott holds just the components announced
    // for the property window, in order; a null entry means that the window was cleared.
    Figyelo = TFigyeloTag([this](const TErtesites& e) { Mutatott.push_back(e.Kitol); }, 1u << vaKijeloles);
    Lepesek = 0;
    FelhasznaloiLepesVege = [this] { ++Lepesek; };
    Rajz();
    // Cleared last, after the bar and the first drawing, so that a test that finds it true knows
    // its own mouse events set it.
    ModellValtozott = false;
  }
  void TearDown() override {
    FelhasznaloiLepesVege = nullptr;
    // The read-out test stores a lambda that refers to a local string of its body. That string is
    // gone by now, so the hook must be emptied before another mouse event can call it.
    KoordinataKiiras = nullptr;
    // The listener writes to Mutatott, which is declared after Figyelo and so destroyed before it;
    // leaving here means that no later notification reaches a dead vector.
    Figyelo.Elenged();
    ParancsAlaphelyzet();
    Objektum = nullptr;
    MegjelenitesTeszt::TearDown();
  }
  // Press and release at one pixel with no motion between them. The click acts on what Objektum
  // already holds, so a test first hovers or calls ObjektumBeallitasa; the pixel alone does not
  // choose the component.
  void Kattintas(TEgerGomb g, TGombAllas a, int x, int y) {
    EgerLe(g, a, x, y);
    EgerFel(g, Semmi, x, y);
  }

  TD1C2S2* Rud = nullptr;
  TFigyeloTag Figyelo;
  std::vector<const TOsszetevo*> Mutatott;
  int Lepesek = 0;
};

TEST_F(EgerTeszt, HoverHighlightsAndFillsThePropertyWindowEmptySpaceClearsIt) {
  const std::vector<std::uint32_t> Eredeti = Vaszon.Pixelek();
  EgerMozgas(Semmi, 30, 24);
  EXPECT_EQ(Objektum, Rud);
  ASSERT_EQ(Mutatott.size(), 1u);
  EXPECT_EQ(Mutatott[0], Rud);
  EXPECT_NE(Vaszon.Pixelek(), Eredeti);
  EgerMozgas(Semmi, 31, 24);  // the same component: nothing new to show
  EXPECT_EQ(Mutatott.size(), 1u);
  // Row 5 is 19 rows above the bar, so the owner there is empty: one null notification, and the
  // canvas must return pixel for pixel to the copy taken before the hover.
  EgerMozgas(Semmi, 30, 5);
  EXPECT_EQ(Objektum, nullptr);
  ASSERT_EQ(Mutatott.size(), 2u);
  EXPECT_EQ(Mutatott[1], nullptr);
  EXPECT_EQ(Vaszon.Pixelek(), Eredeti);
  EXPECT_FALSE(ModellValtozott);
}

TEST_F(EgerTeszt, AClickSelectsAfterwardsHoverIsInertAndAClickRotates) {
  EgerMozgas(Semmi, 30, 24);
  Kattintas(egBal, Bal, 30, 24);
  EXPECT_EQ(Allapot, paKijelolve);
  EXPECT_EQ(KijeloltOsszetevok, std::vector<TAlapOsszetevo*>{Rud});
  // Empty space would have cleared Objektum before the selection; now it must keep the bar.
  EgerMozgas(Semmi, 30, 5);
  EXPECT_EQ(Objektum, Rud);
  // A left click in paKijelolve starts a rotation even over a component.
  EgerLe(egBal, Bal, 30, 24);
  EXPECT_EQ(Allapot, paForgatasHuzas);
  // A copy taken after the press, so that the difference below comes from the motion alone.
  const T3DVektor i = NezetRendszer.GetiEgysegVektor();
  EgerMozgas(Bal, 40, 24);
  EXPECT_FALSE(EgyenloE(NezetRendszer.GetiEgysegVektor(), i));
  EXPECT_EQ(UtolsoEger, (TPixelPont{40, 24}));
  EXPECT_TRUE(ModellValtozott);
  EgerFel(egBal, Semmi, 40, 24);
  EXPECT_EQ(Allapot, paKijelolve);
  // During the drag nodes and elements may be drawn without owners; the release must bring back
  // the operation that writes them, or the next hover would have nothing to read.
  EXPECT_EQ(AktualisMuvelet, MuvSzinMelysegGazda);
}

// One zoom-drag step from column 42 of row 24 (10 pixels right of the centre (32, 24)):
// the length scale is multiplied by d / (d + 2Δ), d = √(64² + 48²) = 80.
struct ZoomLepes {
  const char* Nev;
  TGombAllas Allas;
  int X;
  // Δ is the change of the distance from the centre. From column 42 to 52 it grows from 10 to 20,
  // so the factor is 80 / (80 + 20); to column 37 it falls to 5, so Δ = −5 and the factor is 80 /
  // (80 − 10).
  double Szorzo;
};
class ZoomLepesTeszt : public EgerTeszt, public ::testing::WithParamInterface<ZoomLepes> {};

TEST_P(ZoomLepesTeszt, StepMultipliesTheScaleByTheDiagonalRule) {
  const ZoomLepes& z = GetParam();
  EgerLe(z.Allas.Kozep ? egKozep : egBal, z.Allas, 42, 24);
  ASSERT_EQ(Allapot, paZoomHuzas);
  // Read after the press, so that the product checks a single motion step.
  const double HL = Leptekek.HosszLeptek();
  EgerMozgas(z.Allas, z.X, 24);
  EXPECT_NEAR(Leptekek.HosszLeptek(), HL * z.Szorzo, 1e-12);
  EXPECT_EQ(TeljesKepBejelolve, false);
}

INSTANTIATE_TEST_SUITE_P(Esetek, ZoomLepesTeszt,
                         ::testing::Values(ZoomLepes{"AwayFromTheCentre", BalShift, 52, 80.0 / 100.0},
                                           ZoomLepes{"TowardTheCentre", BalShift, 37, 80.0 / 70.0},
                                           ZoomLepes{"MiddleButton", Kozep, 52, 80.0 / 100.0}),
                         [](const auto& i) { return std::string(i.param.Nev); });

TEST_F(EgerTeszt, TheCombinationIsReadAtEveryMotion) {
  EgerLe(egBal, BalShift, 42, 5);
  ASSERT_EQ(Allapot, paZoomHuzas);
  const double HL = Leptekek.HosszLeptek();
  // Together with the scale this tells the two drags apart: a zoom would change HL, a rotation
  // would turn j.
  const T3DVektor j = NezetRendszer.GetjEgysegVektor();
  // Shift released: the left button alone neither zooms nor rotates in a zoom drag.
  EgerMozgas(Bal, 52, 5);
  EXPECT_EQ(Leptekek.HosszLeptek(), HL);
  EXPECT_TRUE(EgyenloE(NezetRendszer.GetjEgysegVektor(), j));
  EXPECT_FALSE(ModellValtozott);
  // Right and left together is no drag at all.
  EgerMozgas({true, true, false, false}, 20, 30);
  EXPECT_EQ(Leptekek.HosszLeptek(), HL);
  EgerFel(egBal, Semmi, 20, 30);
  EXPECT_EQ(Allapot, paAlap);
}

TEST_F(EgerTeszt, DeleteRemovesTheComponentUnderTheCursorButNoNode) {
  // Shares no node with Rud, so the two nodes left at the end are its own and those of Rud went
  // with the deleted bar.
  auto* Masik = Racsrud({10, 0, -40}, {50, 0, -40});
  Rajz();
  TorlesParancs();
  EXPECT_EQ(RajzKurzor, rkKez);
  // Empty space, then a node: nothing.
  Kattintas(egBal, Bal, 30, 5);
  ObjektumBeallitasa(Masik->CsomoPontok[0]);  // as the hover sets it
  Kattintas(egBal, Bal, 10, 40);
  EXPECT_EQ(VElemLista.Darab(), 2);
  EXPECT_FALSE(ModellValtozott);
  EXPECT_EQ(Lepesek, 0);
  EgerMozgas(Semmi, 30, 24);
  ASSERT_EQ(Objektum, Rud);
  // Forgets the notification of the hover, so that the single null entry below belongs to the
  // deletion.
  Mutatott.clear();
  Kattintas(egBal, Bal, 30, 24);
  EXPECT_EQ(VElemLista.Darab(), 1);
  EXPECT_EQ(VElemLista[0], Masik);
  EXPECT_EQ(CsomoPontLista.Darab(), 2);
  EXPECT_EQ(Objektum, nullptr);
  ASSERT_EQ(Mutatott.size(), 1u);
  EXPECT_EQ(Mutatott[0], nullptr);
  EXPECT_TRUE(ModellValtozott);
  // One user step for the one deletion; the two refused clicks before it counted none.
  EXPECT_EQ(Lepesek, 1);
  EXPECT_EQ(Allapot, paTorles);  // the command stays for further clicks
  Kattintas(egJobb, Jobb, 30, 24);
  EXPECT_EQ(Allapot, paAlap);
  EXPECT_EQ(RajzKurzor, rkKereszt);
}

// With loads of 5 and 500 the force scale depends on both. Once the larger is deleted, it must
// equal exactly what AutomatikusLeptek gives for 5 alone, and differ from the scale before.
TEST_F(EgerTeszt, DeletingALoadUnderAutomaticScalesRescalesTheRest) {
  Teher({10, 0, -24}, {0, 0, 1}, 5.0);
  TTeher* Nagy = Teher({50, 0, -24}, {0, 0, 1}, 500.0);
  SkalazasiMod = smAutomatikus;
  AutomatikusLeptekek();
  const double Elotte = Leptekek.EroLeptek();
  TorlesParancs();
  ObjektumBeallitasa(Nagy);  // as the hover sets it
  Kattintas(egBal, Bal, 50, 24);
  EXPECT_EQ(TeherLista.Darab(), 1);
  double Var = 0;
  ASSERT_TRUE(AutomatikusLeptek(5.0, Var));
  EXPECT_EQ(Leptekek.EroLeptek(), Var);
  EXPECT_NE(Leptekek.EroLeptek(), Elotte);
}

TEST_F(EgerTeszt, ClicksInTheCopyCommandToggleAndWriteTheEntityText) {
  Kenyszer({50, 0, -24}, "z");
  MasolasParancs();
  Rajz();
  EgerMozgas(Semmi, 30, 24);
  Kattintas(egBal, Bal, 30, 24);
  EXPECT_EQ(KijeloltOsszetevok, std::vector<TAlapOsszetevo*>{Rud});
  EXPECT_EQ(ParancsRacs.Cellak[0][1], "V1");
  ObjektumBeallitasa(KenyszerLista[0]);
  // The pixel still lies on the bar, but Objektum is the constraint, so K1 joins the text after
  // V1.
  Kattintas(egBal, Bal, 30, 24);
  EXPECT_EQ(ParancsRacs.Cellak[0][1], "V1,K1");
  // A node cannot be chosen.
  ObjektumBeallitasa(Rud->CsomoPontok[0]);
  Kattintas(egBal, Bal, 10, 24);
  EXPECT_EQ(KijeloltOsszetevok.size(), 2u);
  ObjektumBeallitasa(Rud);
  Kattintas(egBal, Bal, 30, 24);
  // The second click on the bar takes it out again and leaves the constraint, in the list and in
  // the text alike.
  EXPECT_EQ(KijeloltOsszetevok, std::vector<TAlapOsszetevo*>{KenyszerLista[0]});
  EXPECT_EQ(ParancsRacs.Cellak[0][1], "K1");
  EXPECT_EQ(Allapot, paMasolasKijeloles);
  EXPECT_FALSE(ModellValtozott);
}

TEST_F(EgerTeszt, ZoomWindowFollowsWithARubberRectangleAndZoomsOnTheSecondClick) {
  ZoomParancs();
  Kattintas(egBal, Bal, 10, 8);
  EXPECT_EQ(Allapot, paZoomVeg);
  EgerMozgas(Semmi, 30, 30);
  // The rectangle runs from (10, 8) to (30, 30): this pixel is on its top side, the next one on
  // its right side.
  EXPECT_EQ(Pixel(20, 8), HatterSzin ^ 0xFFFFFF);   // the rubber rectangle, XOR white
  EXPECT_EQ(Pixel(30, 20), HatterSzin ^ 0xFFFFFF);
  // Inverting the same pixels twice restores them. The right side is now at column 20, so (30, 20)
  // must be plain background again.
  EgerMozgas(Semmi, 20, 20);                         // the old one is erased
  EXPECT_EQ(Pixel(30, 20), HatterSzin);
  const double HL = Leptekek.HosszLeptek();
  Kattintas(egBal, Bal, 30, 30);
  // The window is 20 columns by 22 rows on a picture of 64 × 48. Of 20/63 and 22/47 the second is
  // larger, so the height decides and the whole window fits.
  EXPECT_DOUBLE_EQ(Leptekek.HosszLeptek(), HL * (22.0 / 47.0));
  EXPECT_EQ(Allapot, paAlap);
  EXPECT_FALSE(ParancsRacs.Engedelyezve);
}

TEST_F(EgerTeszt, TwoClickPanShowsThePixelDisplacementAndMovesTheView) {
  EltolasParancs();
  Kattintas(egBal, Bal, 10, 10);
  EXPECT_EQ(Allapot, paEltolasVeg);
  // The model point under the first click; after the second click it must lie under (15, 20).
  const T3DVektor Alatta = EgerModellPontja(10, 10);
  EgerMozgas(Semmi, 15, 20);
  // First click minus cursor: 10 − 15 = −5 and 10 − 20 = −10.
  EXPECT_EQ(ParancsRacs.Cellak[1][1], "-5");
  EXPECT_EQ(ParancsRacs.Cellak[1][3], "-10");
  Kattintas(egBal, Bal, 15, 20);
  EXPECT_TRUE(EgyenloE(EgerModellPontja(15, 20), Alatta));
  EXPECT_EQ(Allapot, paAlap);
  EXPECT_TRUE(ModellValtozott);
}

TEST_F(EgerTeszt, RightDragInTheCopyCommandPansWithoutLeavingIt) {
  MasolasParancs();
  ObjektumBeallitasa(Rud);
  Kattintas(egBal, Bal, 30, 24);
  ParancsSorBillentyu(pbEnter);
  ASSERT_EQ(Allapot, paMasolasElhelyezes);
  // The copied bar's first node, taken before the drag, to show that the pan moves this same copy
  // and does not make a new one.
  const TCsomoPont* Uj = static_cast<TVElem*>(MasoltOsszetevok.at(0))->CsomoPontok[0];
  EgerLe(egJobb, Jobb, 10, 10);
  EgerMozgas(Jobb, 20, 10);
  EXPECT_EQ(Allapot, paMasolasElhelyezes);
  // The view moved by 10 pixels and the copy is at the cursor's model point.
  EXPECT_TRUE(EgyenloE(EgerModellPontja(20, 10), {10, 0, -10}));
  EXPECT_TRUE(EgyenloE(Uj->GetMegjHelyVek(), EgerModellPontja(20, 10)));
  EgerFel(egJobb, Semmi, 20, 10);
  EXPECT_EQ(Allapot, paMasolasElhelyezes);
}

// The banded table needs three things at once: SavosSzinSkala, a stress type other than 0 and a
// held button. The second press, with type 0, keeps the continuous table though the button is
// down.
TEST_F(EgerTeszt, BandedColourTableAndOwnerlessDrawingOnlyWhileAButtonIsHeld) {
  SavosSzinSkala = true;
  MegjVezAllapot.MutatottFeszultsegTipus = 1;
  EgerLe(egBal, Bal, 30, 5);
  EXPECT_EQ(SzinTabla, SavosSzinTabla.data());
  EXPECT_EQ(AktualisMuvelet, MuvSzinMelyseg);
  EgerFel(egBal, Semmi, 30, 5);
  EXPECT_EQ(SzinTabla, FolytonosSzinTabla.data());
  EXPECT_EQ(AktualisMuvelet, MuvSzinMelysegGazda);
  EXPECT_EQ(Gazda(30, 24), Rud);  // the release redraws with owners
  MegjVezAllapot.MutatottFeszultsegTipus = 0;
  EgerLe(egBal, Bal, 30, 5);
  EXPECT_EQ(SzinTabla, FolytonosSzinTabla.data());
  EgerFel(egBal, Semmi, 30, 5);
}

TEST_F(EgerTeszt, CoordinateReadOutShowsTheCursorsModelPoint) {
  std::string Kiiras;
  // Replaces the text at each call, so Kiiras holds the read-out of the latest motion.
  KoordinataKiiras = [&Kiiras](const std::string& s) { Kiiras = s; };
  EgerMozgas(Semmi, 30, 20);
  EXPECT_EQ(Kiiras, "Munkadarab koordináta: " + VektorSzovegge({30, 0, -20}, 0, 2));
  Nyelv = 2;
  EgerMozgas(Semmi, 31, 20);
  // Finding the text at position 0 checks the prefix only; the language set above takes effect at
  // the next motion.
  EXPECT_EQ(Kiiras.rfind("Workpiece coordinates: ", 0), 0u);
}

TEST_F(EgerTeszt, EscOfTheMainWindowEndsDeleteAndClearsTheSelection) {
  EgerMozgas(Semmi, 30, 24);
  Kattintas(egBal, Bal, 30, 24);
  TorlesParancs();
  // Drops what the hover and the click announced, so that exactly one null notification is left
  // for Esc to send.
  Mutatott.clear();
  FoAblakEsc();
  EXPECT_EQ(Allapot, paAlap);
  EXPECT_TRUE(KijeloltOsszetevok.empty());
  ASSERT_EQ(Mutatott.size(), 1u);
  EXPECT_EQ(Mutatott[0], nullptr);
}

}  // namespace

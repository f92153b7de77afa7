// The view: projection, the view operations with their messages and the fixed point,
// the total image, zooms and pans, the extents, the redraw's order and check boxes, the
// scale legend, and the display controller's reset.
#include "display/RajzKezelo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "display/KepernyoInterfesz.h"
#include "display/MegjelenitesVezerlo.h"
#include "display/MemoriaVaszon.h"
#include "elements/Igenybevetelek.h"
#include "elements/VElemek.h"
#include "model/Beallitasok.h"
#include "model/InformacioKezelo.h"
#include "model/ModellAllapot.h"
#include "model/TerhekEsKenyszerek.h"
#include "model/VElemAlap.h"
#include "model/VElemKezelo.h"
#include "persistence/Munkamenet.h"

namespace {

// One shared sequence of events from the canvas, the elements, the nodes and the hooks, so that a
// test can compare the order of a whole redraw with one list.
std::vector<std::string> Naplo;
std::vector<std::string> Uzenetek;
int Ujrarajzolasok = 0;

// Counts and then really redraws, so tests can check both how often an operation redraws and what
// ends up in the buffers and on the canvas.
void SzamoltUjrarajzolas() {
  ++Ujrarajzolasok;
  RajzKezeloUjrarajzolas();
}

// Every text written on the canvas, with its top-left corner: "V1@9,5".
std::vector<std::string> Szovegek;

// A canvas that notes when the output of the colour buffer (as polygons or as rows) and
// the legend text begin.
class TNaplozoVaszon : public TMemoriaVaszon {
 public:
  using TMemoriaVaszon::TMemoriaVaszon;
  // Only the first polygon of a run is noted, so the expected lists do not depend on how many
  // polygons the colours are put out with.
  void Poligon(std::span<const TPixelPont> Cs) override {
    if (Naplo.empty() || Naplo.back() != "poligon") Naplo.push_back("poligon");
    TMemoriaVaszon::Poligon(Cs);
  }
  // Noted under the same word as the polygons, so the order tests hold whichever way the colours
  // reach the canvas.
  void SzinekSoronkent(int X0, int Y0, int X1, int Y1, const std::uint32_t* Forras, std::size_t SorHossz,
                       TReszFuttato Futtato) override {
    if (Naplo.empty() || Naplo.back() != "poligon") Naplo.push_back("poligon");
    TMemoriaVaszon::SzinekSoronkent(X0, Y0, X1, Y1, Forras, SorHossz, Futtato);
  }
  // X and Y are where the text starts; the other four numbers are the rectangle around it. SetUp
  // does not empty Szovegek, so a test that compares it clears it first.
  void SzovegTeglalapba(int X0, int Y0, int X1, int Y1, int X, int Y, std::string_view s) override {
    if (Naplo.empty() || Naplo.back() != "szoveg") Naplo.push_back("szoveg");
    Szovegek.push_back(std::string(s) + "@" + std::to_string(X) + "," + std::to_string(Y));
    TMemoriaVaszon::SzovegTeglalapba(X0, Y0, X1, Y1, X, Y, s);
  }
};

// A two-node bar (tag 1) or a three-node triangle (tag 3) that notes its drawing; the
// bar draws the segment between its nodes' images in the wireframe colour.
class TProbaElem : public TVElem {
 public:
  // A tag of 3 or more gives three nodes, a smaller one two. The drawing code below relies on this
  // count to tell the bar from the triangle.
  TProbaElem(std::uint8_t Tag, std::string Nev) : Tag(Tag), Nev(std::move(Nev)) {
    CsomoPontokSzamanakBeallitasa(Tag >= 3 ? 3 : 2);
    PSZ = 2;
  }
  TCsomopontiSzabadsagFokok SzabadsagFokFajtai(int) const override { return {sfElmozdulas}; }
  // The redraw sorts elements by this value: the order test expects tag 3 before the edges and tag
  // 1 after them.
  std::uint8_t Helyem() const override { return Tag; }
  bool SetParam(int, const TInformacio&) override { return false; }
  bool GetParamIrhato(int) const override { return false; }
  std::string GetParamMegnevezes(int) const override { return {}; }
  TInfoTipus GetParamTipus(int) const override { return itErdektelen; }
  TInformacio GetParam(int) const override { return InformacioErdektelen(); }
  // Uses the images of the first two nodes, which must be assigned by then; a third node does not
  // widen the result.
  TKiterjedes Kiterjedes() const override {
    return SzakaszKiterjedes(CsomoPontok[0]->GetMegjHelyMutato()->Kep,
                             CsomoPontok[1]->GetMegjHelyMutato()->Kep);
  }
  void Orokol() override {}
  void TranszformacioElott() override {}
  void TranszformacioUtan() override {}
  // Copies the tag and the name only; the new element starts without the nodes of this one.
  TTranszfOsszetevo* Create() const override { return new TProbaElem(Tag, Nev); }
  // Runs the base class first, then notes the call, then draws. The suffix tells the extra pass
  // for a selected element from its ordinary drawing, and the three-node kind draws nothing of its
  // own.
  void Megjelenit(TInterfeszFuggveny Muvelet) override {
    TAlapOsszetevo::Megjelenit(Muvelet);
    Naplo.push_back(Nev + (Muvelet == MuvKijeloles ? "/kijeloles" : ""));
    if (CSSZ == 2 && CsomoPontok[0] && CsomoPontok[1])
      VonalRajzolas(CsomoPontok[0]->GetMegjHelyMutato()->Kep,
                    CsomoPontok[1]->GetMegjHelyMutato()->Kep, Muvelet, DrotvazSzin, this);
  }

  std::uint8_t Tag;
  std::string Nev;
};

// The element joins the list before it gets its nodes. Node places are counted from 1 in the call,
// while the CsomoPontok array starts at 0.
TProbaElem* Elem(std::uint8_t Tag, std::string Nev, std::initializer_list<T3DVektor> Pontok) {
  auto* e = new TProbaElem(Tag, std::move(Nev));
  VElemLista.Hozzaad(e);
  int a = 1;
  for (const T3DVektor& P : Pontok) CsomoPontHozzarendel(e, a++, P);
  return e;
}

// The node whose drawing is to fail, or null for none. It is compared by address, so TearDown
// clears it before the next test.
const TCsomoPont* Hibas = nullptr;
// The entry is made before the throw, so the faulty node also appears in the sequence and the
// total equals the number of nodes visited.
void CsomoPontNaplo(TCsomoPont& Csp, TInterfeszFuggveny) {
  Naplo.push_back("csomopont");
  if (&Csp == Hibas) throw std::runtime_error("a faulty node");
}

class Nezet : public ::testing::Test {
 protected:
  static constexpr int W = 40, H = 30;

  void SetUp() override {
    RajzKezeloBekotese();
    // Must follow the binding call, which installs RajzKezeloUjrarajzolas in the same hook and
    // would replace the counting wrapper.
    Ujrarajzolas = SzamoltUjrarajzolas;
    MunkamenetAlaphelyzet();
    Vaszon.Atmeretezes(W, H);
    // The canvas has its size and is in place before the buffers are made, since they take their
    // dimensions from it.
    RajzVaszon = &Vaszon;
    PufferekLetrehozasa();
    UzenetMegjelenites = [](const std::string& s) { Uzenetek.push_back(s); };
    // The records are emptied late, so that nothing the setup steps reported or drew counts in a
    // test.
    Uzenetek.clear();
    Naplo.clear();
    Ujrarajzolasok = 0;
    TeljesKepBejelolve = false;
    TeljesKepKiterjedes = {};
  }
  void TearDown() override {
    CsomoPontRajzolas = nullptr;
    Hibas = nullptr;
    RajzKiegeszitok = {};
    MunkamenetAlaphelyzet();
    // Vaszon is a member of the fixture and dies with it, so the global pointer has to let go of
    // it first. The buffers are then made again without a canvas.
    RajzVaszon = nullptr;
    PufferekLetrehozasa();
    UzenetMegjelenites = nullptr;
    Ujrarajzolas = UresUjrarajzolas;
    // These globals are put back here and not only in the tests, because a failed ASSERT leaves a
    // test before its last lines.
    HatterSzin = 0;
    Nyelv = 1;
    DeformacioSzorzo = 1.0;
    SkalaKijelzes = true;
  }

  // The view's five vectors, for "unchanged" checks.
  static std::vector<T3DVektor> Allapot() {
    // Covers directions, origin and axis factors. Leptekek and Kepsik are not part of it, so tests
    // that care about those check them separately.
    const auto& R = NezetRendszer;
    return {R.GetiEgysegVektor(), R.GetjEgysegVektor(), R.GetkEgysegVektor(), R.GetOrigo(),
            R.GetTengelyTorzitas()};
  }
  // A tolerance of 0 asks for exactly equal coordinates; the tests use it where both sides should
  // come from the same calculation.
  static void Kozel(const T3DVektor& a, const T3DVektor& b, double Tures = 1e-9) {
    EXPECT_NEAR(a.A, b.A, Tures);
    EXPECT_NEAR(a.B, b.B, Tures);
    EXPECT_NEAR(a.C, b.C, Tures);
  }

  TNaplozoVaszon Vaszon;
};

bool Azonos(const std::vector<T3DVektor>& a, const std::vector<T3DVektor>& b) {
  for (std::size_t n = 0; n < a.size(); ++n)
    if (!EgyenloE(a[n], b[n])) return false;
  return a.size() == b.size();
}

// ---- Projection ----

TEST_F(Nezet, InitialViewLooksFromMinusYWithXRightAndZUp) {
  // Image coordinates hold the column in A, the depth in B and the row in C.
  const T3DVektor O = KepPontja({0, 0, 0});
  const T3DVektor X = KepPontja({1, 0, 0});
  const T3DVektor Z = KepPontja({0, 0, 1});
  const T3DVektor Y = KepPontja({0, -1, 0});
  EXPECT_EQ(X.A - O.A, 1.0);
  EXPECT_EQ(X.C, O.C);
  // Rows grow downwards as on the canvas, so a point one unit higher has a C smaller by one.
  EXPECT_EQ(Z.C - O.C, -1.0);
  EXPECT_EQ(Z.A, O.A);
  // The point at y = -1 is nearer to the viewer and has the larger B, so depth values grow towards
  // the viewer.
  EXPECT_GT(Y.B, O.B);
  Kozel(EgerModellPontja(7, 3), {7, 0, -3});
}

TEST_F(Nezet, ImagePointsFollowEveryViewChange) {
  TVektorPar Par{{2, 3, 4}, {}};
  // Registering hands over the address of the pair; from then on each change of view refreshes its
  // Kep from its Mdb.
  VektorParRegisztralasa(&Par);
  ASSERT_TRUE(NezetBeallitas({1, 1, 1}, {0, 0, 1}));
  Kozel(Par.Kep, NezetRendszer.AlaprendszeremPontjaBennemm(Par.Mdb), 0);
  Kozel(ModellPontja(Par.Kep), Par.Mdb);
  // The pair lives on the stack, so it must be taken off the register before it goes out of scope,
  // or a later view change would write to a dead address.
  VektorParTorlese(&Par);
}

TEST_F(Nezet, BindingInstallsTheDisplayIntoTheLowerLayers) {
  EXPECT_EQ(Ujrarajzolas, SzamoltUjrarajzolas);  // the fixture's counting wrapper
  // Binding again replaces the counting wrapper, which lets the next line see the function that is
  // really installed. The wrapper is put back at the end.
  RajzKezeloBekotese();
  EXPECT_EQ(Ujrarajzolas, RajzKezeloUjrarajzolas);
  EXPECT_EQ(RajzAblakFrissites, PoligonKimenet);
  EXPECT_EQ(AbraNezetRendszere(), &NezetRendszer);
  ASSERT_TRUE(NezetBeallitas({1, 2, 3}, {0, 0, 1}));
  Kozel(NezetJIranya(), NezetRendszer.GetjEgysegVektor(), 0);
  Kozel(KepPontja({4, 5, 6}), NezetRendszer.AlaprendszeremPontjaBennemm({4, 5, 6}), 0);
  // The view change above has just redrawn, so the buffers are emptied to leave only the segment
  // drawn below.
  PufferekTorlese();
  TAlapOsszetevo a;
  // The ends are image points, not model points: row 4, columns 3 to 6, both ends included.
  DrotvazSzakaszRajzolas(&a, {3, 0, 4}, {6, 0, 4}, MuvSzinMelysegGazda);
  for (int V = 3; V <= 6; ++V) EXPECT_EQ(GazdaKeres(V, 4), &a);
  EXPECT_EQ(SzinPuffer[PufferIndex(5, 4)], DrotvazSzin);
  Ujrarajzolas = SzamoltUjrarajzolas;
}

// ---- View direction ----

TEST_F(Nezet, ZViewWithADiagonalViewVectorKeepsZUp) {
  // The direction (0, 0, 1) is not at right angles to the view vector (1, 1, 1). Only its part
  // across the line of sight can point up in the picture, which keeps the z axis on one column.
  ASSERT_TRUE(NezetBeallitas({1, 1, 1}, {0, 0, 1}));
  const T3DVektor O = KepPontja({0, 0, 0}), Z = KepPontja({0, 0, 1});
  EXPECT_NEAR(Z.A, O.A, 1e-12);
  EXPECT_LT(Z.C, O.C);
  EXPECT_EQ(Ujrarajzolasok, 1);
  EXPECT_TRUE(Uzenetek.empty());
}

// Nyelv is 1 for Hungarian and 2 for English; N is the view vector and D the direction vector.
struct TUzenetEset {
  const char* Nev;
  int Nyelv;
  T3DVektor N, D;
  const char* Szoveg;
};
class NezetUzenetek : public Nezet, public ::testing::WithParamInterface<TUzenetEset> {};

TEST_P(NezetUzenetek, RefusedVectorsShowTheTextAndChangeNothing) {
  const TUzenetEset& e = GetParam();
  Nyelv = e.Nyelv;
  // Taken before the call, as a refusal must leave every view vector alone and also cause no
  // redraw.
  const auto Elotte = Allapot();
  EXPECT_FALSE(NezetBeallitas(e.N, e.D));
  EXPECT_TRUE(Azonos(Allapot(), Elotte));
  EXPECT_EQ(Uzenetek, std::vector<std::string>{e.Szoveg});
  EXPECT_EQ(Ujrarajzolasok, 0);
}

// The parallel cases differ from the direction vector in length, and one also in sign, so
// comparing the two vectors for equality would not catch them.
INSTANTIATE_TEST_SUITE_P(
    Esetek, NezetUzenetek,
    ::testing::Values(
        TUzenetEset{"ParallelHu",
                    1,
                    {0, 0, 2},
                    {0, 0, 1},
                    "A nézetvektor és az irányvektor nem lehet párhuzamos egymással!"},
        TUzenetEset{"ParallelEn",
                    2,
                    {0, 0, -2},
                    {0, 0, 1},
                    "The view and the direction vector must not be parallel to each other."},
        TUzenetEset{"ZeroViewHu",
                    1,
                    {0, 0, 0},
                    {0, 0, 1},
                    "A nézet és az irányvektor nem lehet nullvektor!"},
        TUzenetEset{"ZeroDirectionEn",
                    2,
                    {1, 0, 0},
                    {0, 0, 0},
                    "The view and the direction vector must not be nullvector."}),
    [](const auto& i) { return std::string(i.param.Nev); });

TEST_F(Nezet, RotationBy360DegreesReturnsTheSameView) {
  ASSERT_TRUE(NezetBeallitas({1, -2, 0.5}, {0, 0, 1}));
  const auto Elotte = Allapot();
  // The axis misses the origin, so a full turn has to bring back the origin of the view as well as
  // its directions. The small tolerance is for the rounding of the sine and cosine.
  ASSERT_TRUE(NezetForgatas({1, 2, 3}, {2, 0, 5}, 360.0));
  const auto Utana = Allapot();
  for (std::size_t n = 0; n < Elotte.size(); ++n) Kozel(Utana[n], Elotte[n], 1e-12);
}

TEST_F(Nezet, RotationAboutEqualPointsIsRefusedInBothLanguages) {
  for (int Ny : {1, 2}) {
    Nyelv = Ny;
    EXPECT_FALSE(NezetForgatas({1, 2, 3}, {1, 2, 3}, 45.0));
  }
  EXPECT_EQ(Uzenetek, (std::vector<std::string>{"A két pont nem eshet egybe.",
                                                "The two points must not overlap each other."}));
  EXPECT_EQ(Ujrarajzolasok, 0);
}

TEST_F(Nezet, RotationKeepsTheFirstAxisPointOnItsPixelAndRestoresTheFixedPoint) {
  // Chosen away from the axis: the rotation holds P1 on its pixel instead, and the user's fixed
  // point must come back unchanged afterwards.
  HelytalloPont = {5, 5, 5};
  const T3DVektor P1{1, 2, 3};
  const T3DVektor Elotte = KepPontja(P1);
  // The second point lies one unit above the first, so the axis is +z.
  ASSERT_TRUE(NezetForgatas(P1, {1, 2, 4}, 30.0));
  const T3DVektor Utana = KepPontja(P1);
  EXPECT_NEAR(Utana.A, Elotte.A, 1e-9);
  EXPECT_NEAR(Utana.C, Elotte.C, 1e-9);
  Kozel(HelytalloPont, {5, 5, 5}, 0);
  // The view turns by the negative angle about +z: j = (0, -1, 0) becomes (-1/2, -√3/2, 0).
  Kozel(NezetRendszer.GetjEgysegVektor(), {-0.5, -std::sqrt(3.0) / 2, 0}, 1e-12);
}

// After a change of direction or view plane the fixed point stays on its pixel.
struct TMegtartas {
  const char* Nev;
  void (*Muvelet)();
};
class FixPont : public Nezet, public ::testing::WithParamInterface<TMegtartas> {};

TEST_P(FixPont, StaysOnItsPixel) {
  // A zoom and a slanted view come first, so the scale is not 1 and no axis is lined up with the
  // screen. An operation that held the point only in the initial view would fail.
  ASSERT_TRUE(ZoomTeglalap(3, 2, 22, 17));
  ASSERT_TRUE(NezetBeallitas({0.3, -1, 0.4}, {0, 0.2, 1}));
  HelytalloPont = {3, -2, 5};
  const T3DVektor Elotte = KepPontja(HelytalloPont);
  GetParam().Muvelet();
  const T3DVektor Utana = KepPontja(HelytalloPont);
  // Only column and row are compared; the depth may change, as it does when the view plane moves.
  EXPECT_NEAR(Utana.A, Elotte.A, 1e-9);
  EXPECT_NEAR(Utana.C, Elotte.C, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Muveletek, FixPont,
    ::testing::Values(TMegtartas{"NezetBeallitas",
                                 [] {
                                   NezetBeallitas({1, 2, 3}, {0, 0, 1});
                                 }},
                      TMegtartas{"NezetBeallitasOblique",
                                 [] {
                                   NezetBeallitas({-1, 0.5, 0.2}, {1, 0, 1});
                                 }},
                      TMegtartas{"KepsikBeallitas", [] { KepsikBeallitas(7.5); }},
                      TMegtartas{"ForgatasHuzas", [] { ForgatasHuzas(10, 10, 14, 7); }},
                      TMegtartas{"HelytalloPontMegtartas",
                                 [] { HelytalloPontMegtartas(KepPontja(HelytalloPont)); }}),
    [](const auto& i) { return std::string(i.param.Nev); });

TEST_F(Nezet, ViewPlanePutsItsModelPlaneAtDepthZero) {
  ASSERT_TRUE(NezetBeallitas({1, -1, 0.5}, {0, 0, 1}));
  KepsikBeallitas(4.0);
  const T3DVektor j = NezetRendszer.GetjEgysegVektor();
  // Two points of the plane j·X = −4.
  for (const T3DVektor& m : {T3DVektor{0, 0, 0}, T3DVektor{7, 1, -3}}) {
    // Taking the j part away gives j·P = 0, and subtracting 4j from that gives j·P = -4, since j
    // has unit length. With a view plane of 4 the depth becomes -4 + 4 = 0.
    const T3DVektor P = VektorKulonbseg(MerolegesOsszetevo(m, j), SzamSzorVektor(j, 4.0));
    EXPECT_NEAR(KepPontja(P).B, 0.0, 1e-9);
  }
  EXPECT_EQ(Kepsik, 4.0);
  // One redraw for the new direction and one for the new plane.
  EXPECT_EQ(Ujrarajzolasok, 2);
}

// ---- Total image ----

class TeljesKep : public Nezet, public ::testing::WithParamInterface<int> {};

TEST_P(TeljesKep, OfOneNodeFailsWithItsMessageAndLeavesTheView) {
  Nyelv = GetParam();
  CsomoPontLetrehozasa({3, 0, 4});
  // Zooming first makes the view differ from the initial one, so a failure that reset the view
  // instead of keeping it would be noticed.
  ASSERT_TRUE(ZoomTeglalap(3, 2, 22, 17));
  const auto Elotte = Allapot();
  const double HL = Leptekek.HosszLeptek();
  // The zoom has already redrawn once, so counting starts again here.
  Ujrarajzolasok = 0;
  // A single node has neither width nor height to derive a scale from. The tick is therefore taken
  // back, yet the picture is still redrawn once.
  TeljesKepValtas();
  EXPECT_FALSE(TeljesKepBejelolve);
  EXPECT_TRUE(Azonos(Allapot(), Elotte));
  EXPECT_EQ(Leptekek.HosszLeptek(), HL);
  EXPECT_EQ(Uzenetek,
            std::vector<std::string>{GetParam() == 1 ? "A teljes kép létrehozása nem értelmezhető."
                                                     : "The total image cannot be created."});
  EXPECT_EQ(Ujrarajzolasok, 1);
}

INSTANTIATE_TEST_SUITE_P(Nyelvek, TeljesKep, ::testing::Values(1, 2));

// Szeles says which dimension should fill the image. Wide is 10 by 4 units: 10 / 37 is more than 4
// / 27, so the width sets the scale. Tall is 1 by 10, and its height does.
struct TKetPont {
  const char* Nev;
  T3DVektor P, Q;
  bool Szeles;  // the width decides
};
class TeljesKepKetPont : public Nezet, public ::testing::WithParamInterface<TKetPont> {};

TEST_P(TeljesKepKetPont, SpansTheImageMinusThreeAndIsCentred) {
  const TKetPont& e = GetParam();
  CsomoPontLetrehozasa(e.P);
  CsomoPontLetrehozasa(e.Q);
  ASSERT_TRUE(TeljesKepLetrehozas());
  const T3DVektor a = KepPontja(e.P), b = KepPontja(e.Q);
  if (e.Szeles)
    EXPECT_NEAR(std::abs(a.A - b.A), W - 3, 1e-9);
  else
    EXPECT_NEAR(std::abs(a.C - b.C), H - 3, 1e-9);
  // The centre is column (40 - 2) / 2 + 1 = 20 and row (30 - 2) / 2 + 1 = 15.
  EXPECT_NEAR((a.A + b.A) / 2, (W - 2) / 2.0 + 1, 1e-9);
  EXPECT_NEAR((a.C + b.C) / 2, (H - 2) / 2.0 + 1, 1e-9);
  EXPECT_EQ(Leptekek.AlakzatLeptek(), Leptekek.HosszLeptek());
  // The axis factors are the reciprocal of the length scale, the same in all three directions.
  Kozel(NezetRendszer.GetTengelyTorzitas(),
        {1 / Leptekek.HosszLeptek(), 1 / Leptekek.HosszLeptek(), 1 / Leptekek.HosszLeptek()},
        1e-12);
  EXPECT_TRUE(Uzenetek.empty());
}

INSTANTIATE_TEST_SUITE_P(Esetek, TeljesKepKetPont,
                         ::testing::Values(TKetPont{"Wide", {0, 0, 0}, {10, 0, 4}, true},
                                           TKetPont{"Tall", {0, 5, 0}, {1, -3, 10}, false}),
                         [](const auto& i) { return std::string(i.param.Nev); });

TEST_F(Nezet, TotalImageTickRefitsAfterAChangeOfDirection) {
  CsomoPontLetrehozasa({0, 0, 0});
  CsomoPontLetrehozasa({10, 3, 4});
  TeljesKepValtas();
  ASSERT_TRUE(TeljesKepBejelolve);
  // No fitting is asked for here; the change of direction itself does it while the tick is set.
  ASSERT_TRUE(NezetBeallitas({1, -1, 0}, {0, 0, 1}));
  const T3DVektor a = KepPontja({0, 0, 0}), b = KepPontja({10, 3, 4});
  // Which dimension decides is left open: the larger of the two fill ratios has to be 1.
  EXPECT_NEAR(std::max(std::abs(a.A - b.A) / (W - 3), std::abs(a.C - b.C) / (H - 3)), 1.0, 1e-9);
  TeljesKepValtas();  // ticked: only unticks
  EXPECT_FALSE(TeljesKepBejelolve);
}

// ---- Zoom and pan ----

struct TZoomEset {
  const char* Nev;
  int x0, y0, x1, y1;
  double r;
};
class Zoom : public Nezet, public ::testing::WithParamInterface<TZoomEset> {};

TEST_P(Zoom, TheLargerRatioWinsAndTheRectangleCentreBecomesTheImageCentre) {
  const TZoomEset& e = GetParam();
  // Set by hand to show that a zoom clears it; otherwise the next change of direction would fit
  // the picture again and lose the zoom.
  TeljesKepBejelolve = true;
  const T3DVektor Kozep = EgerModellPontja(0, 0);
  // The model point is read before the zoom, because afterwards the same pixels stand for other
  // places.
  const T3DVektor M = ModellPontja({(e.x0 + e.x1) / 2.0, 0.0, (e.y0 + e.y1) / 2.0});
  ASSERT_TRUE(ZoomTeglalap(e.x0, e.y0, e.x1, e.y1));
  EXPECT_DOUBLE_EQ(Leptekek.HosszLeptek(), e.r);
  EXPECT_EQ(Leptekek.AlakzatLeptek(), Leptekek.HosszLeptek());
  const T3DVektor K = KepPontja(M);
  // The zoom centres on (40 - 1) / 2 = 19.5, half a pixel from the centre of 20 that the total
  // image uses.
  EXPECT_NEAR(K.A, (W - 1) / 2.0, 1e-9);
  EXPECT_NEAR(K.C, (H - 1) / 2.0, 1e-9);
  EXPECT_FALSE(TeljesKepBejelolve);
  EXPECT_EQ(AktualisMuvelet, MuvSzinMelysegGazda);
  (void)Kozep;
}

// The ratios are taken to W - 1 = 39 and H - 1 = 29. Tall compares 4 / 39 with 22 / 29 and takes
// the second; the rectangle larger than the image gives 78 / 39 = 2, which zooms out.
INSTANTIATE_TEST_SUITE_P(Esetek, Zoom,
                         ::testing::Values(TZoomEset{"TwiceAsWide", 4, 6, 30, 12,
                                                     26.0 / 39.0},  // 26/39 > 6/29
                                           TZoomEset{"Tall", 10, 2, 14, 24, 22.0 / 29.0},
                                           TZoomEset{"ReversedCorners", 30, 12, 4, 6, 26.0 / 39.0},
                                           TZoomEset{"LargerThanTheImage", -20, 0, 58, 10, 2.0}),
                         [](const auto& i) { return std::string(i.param.Nev); });

TEST_F(Nezet, ZoomRectangleOfOnePixelIsIgnored) {
  const auto Elotte = Allapot();
  // With both sides 0 the ratio would be 0 and so would the scale, so the call is refused before
  // anything changes.
  EXPECT_FALSE(ZoomTeglalap(5, 5, 5, 5));
  EXPECT_TRUE(Azonos(Allapot(), Elotte));
  EXPECT_EQ(Leptekek.HosszLeptek(), 1.0);
  EXPECT_EQ(Ujrarajzolasok, 0);
}

TEST_F(Nezet, PanMovesTheModelPointUnderTheFirstPixelUnderTheSecond) {
  ASSERT_TRUE(NezetBeallitas({1, -2, 0.5}, {0, 0, 1}));
  TeljesKepBejelolve = true;
  // Read while the old view is in force; after the pan this same point must be found under the
  // second pixel.
  const T3DVektor M = EgerModellPontja(3, 4);
  EltolasKetPont(3, 4, 10, 12);
  const T3DVektor K = KepPontja(M);
  EXPECT_NEAR(K.A, 10, 1e-9);
  EXPECT_NEAR(K.C, 12, 1e-9);
  EXPECT_FALSE(TeljesKepBejelolve);
  EltolasHuzas(10, 12, 3, 4);
  // The expected depth is the point's own, so only column and row are really tested.
  Kozel(KepPontja(M), {3, KepPontja(M).B, 4});
}

TEST_F(Nezet, DragZoomKeepsTheCentreAndZoomsInAwayFromIt) {
  const T3DVektor Kozep = ModellPontja({W / 2.0, 0, H / 2.0});
  // The pointer goes from 2 to 10 pixels from the centre, 8 farther out. With half the diagonal of
  // 40 by 30 being 25, the scale becomes 25 / (25 + 8), written below as 50 / 66.
  ZoomHuzas(W / 2 + 2, H / 2, W / 2 + 10, H / 2);
  EXPECT_LT(Leptekek.HosszLeptek(), 1.0);
  EXPECT_NEAR(Leptekek.HosszLeptek(), 50.0 / (50.0 + 16.0), 1e-12);
  const T3DVektor K = KepPontja(Kozep);
  EXPECT_NEAR(K.A, W / 2.0, 1e-9);
  EXPECT_NEAR(K.C, H / 2.0, 1e-9);
  // A drag toward the centre longer than half the diagonal zooms out ten times at most.
  const double HL = Leptekek.HosszLeptek();
  // This moves 100 pixels inwards, well past the half diagonal of 25, where the same formula would
  // have no usable result; the factor stops at 10.
  ZoomHuzas(W / 2 + 100, H / 2, W / 2, H / 2);
  EXPECT_NEAR(Leptekek.HosszLeptek(), 10.0 * HL, 1e-12);
}

TEST_F(Nezet, NewModelResetRestoresTheInitialView) {
  // Direction, zoom, fixed point, view plane and scaling mode are all moved off their defaults, so
  // each check below can fail by itself.
  ASSERT_TRUE(NezetBeallitas({1, -2, 0.5}, {0, 0, 1}));
  ASSERT_TRUE(ZoomTeglalap(3, 2, 22, 17));
  HelytalloPont = {1, 2, 3};
  Kepsik = 5;
  SkalazasiMod = smAutomatikus;
  NezetAlaphelyzet();
  EXPECT_TRUE(Azonos(Allapot(), {{1, 0, 0}, {0, -1, 0}, {0, 0, -1}, {0, 0, 0}, {1, 1, 1}}));
  EXPECT_EQ(Leptekek.HosszLeptek(), 1.0);
  EXPECT_EQ(Leptekek.AlakzatLeptek(), 1.0);
  EXPECT_TRUE(NullaVektorE(HelytalloPont));
  EXPECT_EQ(Kepsik, 0.0);
  EXPECT_EQ(SkalazasiMod, smAllando);
}

// ---- Extents ----

TEST_F(Nezet, ExtentsGrowAndUniteAndANotANumberGivesWay) {
  TKiterjedes E;
  // The first point sets all four limits. Its middle coordinate, the depth, plays no part in an
  // extent.
  KiterjedesKezdes({2, 9, 3}, E);
  KiterjedesBovites({-1, 0, 7}, E);
  KiterjedesBovites({1, 0, 5}, E);
  EXPECT_EQ(E.VizSzmin, -1);
  EXPECT_EQ(E.VizSzmax, 2);
  EXPECT_EQ(E.Fuggmin, 3);
  EXPECT_EQ(E.Fuggmax, 7);
  // Comparisons with a not-a-number are false, so limits in that state would never move by an
  // ordinary smaller or larger test; the new point has to replace them.
  TKiterjedes N{NAN, NAN, NAN, NAN};
  KiterjedesBovites({4, 0, 6}, N);
  EXPECT_EQ(N.VizSzmin, 4);
  EXPECT_EQ(N.Fuggmax, 6);
  // The four numbers are the column limits 0 and 10, then the row limits -2 and 4; each limit of E
  // moves only if the other extent reaches farther.
  KiterjedesEgyesites(E, {0, 10, -2, 4});
  EXPECT_EQ(E.VizSzmin, -1);
  EXPECT_EQ(E.VizSzmax, 10);
  EXPECT_EQ(E.Fuggmin, -2);
  EXPECT_EQ(E.Fuggmax, 7);
  // The ends come in falling column order, to show that the limits are sorted.
  const TKiterjedes S = SzakaszKiterjedes({5, 0, 1}, {3, 0, 8});
  EXPECT_EQ(S.VizSzmin, 3);
  EXPECT_EQ(S.VizSzmax, 5);
  EXPECT_EQ(S.Fuggmin, 1);
  EXPECT_EQ(S.Fuggmax, 8);
}

std::vector<T3DVektor> IvVegek;
// Keeps every pixel of the chords, with the column in A and the row in C as in image points, so
// that they compare directly with the extent.
void IvRogzito(TAlapOsszetevo*, void*, std::int32_t V, float, std::int32_t F, const T3DVektor&,
               std::uint32_t) {
  IvVegek.push_back({double(V), 0, double(F)});
}

TEST_F(Nezet, ArcExtentHoldsWhatTheArcDraws) {
  IvVegek.clear();
  // r = 6 pixels: trunc(1.5·√36) = 9 chords of a full circle in the screen plane.
  const T3DVektor Kozep{20, 0, 15}, Kezdo{26, 0, 15}, Tengely{0, 1, 0};
  TKiterjedes E;
  IvKiterjedes(Kozep, Tengely, Kezdo, E, 6.2831855f);
  IvRajzolas(Kozep, Tengely, Kezdo, 0, nullptr, IvRogzito, 6.2831855f);
  ASSERT_FALSE(IvVegek.empty());
  // The start point is itself a chord end and the rightmost point of the circle, so this limit is
  // exact.
  EXPECT_EQ(E.VizSzmax, 26);
  // Nine chords turn 40 degrees each, so the leftmost ends stand at 160 degrees: 20 + 6·cos 160°
  // is about 14.36, not the 14 of a true circle.
  EXPECT_NEAR(E.VizSzmin, 20 + 6 * std::cos(4 * 2 * M_PI / 9), 1e-6);
  for (const T3DVektor& p : IvVegek) {
    // Pixels are whole numbers while the extent is not, so its limits are rounded outwards before
    // comparing.
    EXPECT_GE(p.A, std::floor(E.VizSzmin));
    EXPECT_LE(p.A, std::ceil(E.VizSzmax));
    EXPECT_GE(p.C, std::floor(E.Fuggmin));
    EXPECT_LE(p.C, std::ceil(E.Fuggmax));
  }
  // A point circle has no chords: nothing drawn, the extent is the start point.
  IvVegek.clear();
  IvRajzolas(Kozep, Tengely, Kozep, 0, nullptr, IvRogzito, 6.2831855f);
  EXPECT_TRUE(IvVegek.empty());
  IvKiterjedes(Kozep, Tengely, Kozep, E, 6.2831855f);
  EXPECT_EQ(E.VizSzmin, 20);
  EXPECT_EQ(E.VizSzmax, 20);
}

// ---- Redraw ----

TEST_F(Nezet, RedrawRunsInItsFixedOrderAndSwallowsAFaultyNode) {
  RajzKiegeszitok.ElekAlaphelyzet = [] { Naplo.push_back("elalap"); };
  RajzKiegeszitok.RajzElemekMegjelenitese = [](TInterfeszFuggveny) {
    Naplo.push_back("rajzelemek");
  };
  RajzKiegeszitok.OsszesElRajzolasa = [](TInterfeszFuggveny) { Naplo.push_back("elek"); };
  CsomoPontRajzolas = CsomoPontNaplo;
  // The bar is added first but has to be drawn after the triangle and the edges, so the expected
  // list shows sorting by tag, not by order of creation.
  TProbaElem* Rud = Elem(1, "rud", {{2, 0, -3}, {8, 0, -3}});
  Elem(3, "haromszog", {{2, 0, -10}, {8, 0, -10}, {5, 0, -14}});
  // The first node throws; five node entries in the expected list show that the other four are
  // still drawn.
  Hibas = CsomoPontLista[0];
  // A selected element is drawn a second time after the nodes, which puts its highlight on top.
  Kijelol(Rud);
  // Making and selecting elements may leave entries of its own, so the sequence starts here.
  Naplo.clear();
  RajzKezeloUjrarajzolas();
  const std::vector<std::string> Vart = {
      "elalap",    "rajzelemek", "haromszog", "elek",          "rud",     "csomopont", "csomopont",
      "csomopont", "csomopont",  "csomopont", "rud/kijeloles", "poligon", "szoveg"};
  EXPECT_EQ(Naplo, Vart);
  // The redraw sets this colour itself; it differs from the 0xA00000 that the colour reset gives.
  EXPECT_EQ(RajzElemSzin, 0xAB0000u);
}

TEST_F(Nezet, RedrawSkipsWhatTheCheckBoxesHide) {
  RajzKiegeszitok.RajzElemekMegjelenitese = [](TInterfeszFuggveny) {
    Naplo.push_back("rajzelemek");
  };
  RajzKiegeszitok.OsszesElRajzolasa = [](TInterfeszFuggveny) { Naplo.push_back("elek"); };
  CsomoPontRajzolas = CsomoPontNaplo;
  Elem(1, "rud", {{2, 0, -3}, {8, 0, -3}});
  // Without the legend no text is written, so the text entry drops out of the sequence as well.
  SkalaKijelzes = false;
  MegjVezAllapot.CBRajzElemek = false;
  MegjVezAllapot.CBEredetiVElemek = false;
  MegjVezAllapot.CBCsomoPontok = false;
  Naplo.clear();
  RajzKezeloUjrarajzolas();
  // The colour buffer goes to the canvas even when nothing is shown, which is how the background
  // gets there.
  EXPECT_EQ(Naplo, std::vector<std::string>{"poligon"});
  // Deformed elements are drawn too; edges need wireframe or surface.
  MegjVezAllapot.CBAlakValtozottVElemek = true;
  // With both off the edge hook is not called, while the bar still appears because deformed
  // elements are switched on.
  MegjVezAllapot.CBDrotVazz = MegjVezAllapot.CBFelulett = false;
  Naplo.clear();
  RajzKezeloUjrarajzolas();
  EXPECT_EQ(Naplo, (std::vector<std::string>{"rud", "poligon"}));
  SkalaKijelzes = true;
}

TEST_F(Nezet, NumbersStandBesideTheShownNodesAndElements) {
  // The legend writes text too and would add its own entries to Szovegek.
  SkalaKijelzes = false;
  Elem(1, "rud", {{2, 0, -3}, {8, 0, -3}});
  Szovegek.clear();
  RajzKezeloUjrarajzolas();
  EXPECT_TRUE(Szovegek.empty());
  // The element's number beside the middle of its nodes' images, each node's beside it.
  MegjVezAllapot.CBSorszamok = true;
  RajzKezeloUjrarajzolas();
  // Each number stands 4 columns right and 2 rows below its point. The nodes are at (2, 3) and (8,
  // 3), which gives 6,5 and 12,5; the middle (5, 3) gives 9,5.
  EXPECT_EQ(Szovegek, (std::vector<std::string>{"V1@9,5", "1@6,5", "2@12,5"}));
  // Hidden nodes and elements have no numbers.
  MegjVezAllapot.CBCsomoPontok = false;
  Szovegek.clear();
  RajzKezeloUjrarajzolas();
  EXPECT_EQ(Szovegek, std::vector<std::string>{"V1@9,5"});
  MegjVezAllapot.CBEredetiVElemek = false;
  Szovegek.clear();
  RajzKezeloUjrarajzolas();
  EXPECT_TRUE(Szovegek.empty());
  SkalaKijelzes = true;
}

TEST_F(Nezet, RedrawPutsALineOnTheCanvasAndItsOwnerIntoThePickingBuffer) {
  SkalaKijelzes = false;
  TProbaElem* Rud = Elem(1, "rud", {{2, 0, -3}, {8, 0, -3}});
  HatterSzin = 0x102030;
  Ujrarajzolas();
  // The whole row is scanned, so a line that is too long or one pixel off at either end shows up
  // as well as a missing one. Both end columns, 2 and 8, belong to the line.
  for (int V = 0; V < W; ++V) {
    const bool Vonal = V >= 2 && V <= 8;
    EXPECT_EQ(Vaszon.GetPixel(V, 3), Vonal ? DrotvazSzin : 0x102030u) << V;
    EXPECT_EQ(GazdaKeres(V, 3), Vonal ? Rud : nullptr) << V;
  }
  // The line is three rows above this pixel, so a near miss of that size still picks the bar.
  EXPECT_EQ(KozeliGazda(5, 6), Rud);
  SkalaKijelzes = true;
}

TEST_F(Nezet, RedrawFollowsAResizedImage) {
  // Only the canvas changes size; the redraw has to notice this and make the buffers again.
  Vaszon.Atmeretezes(25, 15);
  RajzKezeloUjrarajzolas();
  EXPECT_EQ(PufferSzelesseg, 25);
  EXPECT_EQ(PufferMagassag, 15);
  // The right limit of the drawing window is two less than the width: 25 - 2 = 23.
  EXPECT_EQ(RajzAblak.Jobb, 23);
}

// ---- Legend ----

struct TJelSzin {
  std::uint32_t Hatter, Szoveg, Tengely;
};
class JelmagyarazatSzinek : public Nezet, public ::testing::WithParamInterface<TJelSzin> {};

TEST_P(JelmagyarazatSzinek, TextIsTheComplementUnlessTooCloseToTheBackground) {
  HatterSzin = GetParam().Hatter;
  // The canvas is filled with the background, so the pixel checked inside the scale bar shows that
  // only its outline is drawn.
  Vaszon.Atmeretezes(W, H, HatterSzin);
  MeretJelmagyarazat();
  EXPECT_EQ(Vaszon.GetPixel(5, H - 5), GetParam().Szoveg);   // the scale bar's corner
  EXPECT_EQ(Vaszon.GetPixel(29, H - 8), GetParam().Szoveg);  // its end tick
  EXPECT_EQ(Vaszon.GetPixel(6, H - 6), HatterSzin);
  EXPECT_EQ(TengelySzin, GetParam().Tengely);
}

// On mid grey the complement nearly equals the background, so each channel is expected 50 lower:
// 0x80 gives 127 - 50 = 77 = 0x4D, and 0x7F gives 128 - 50 = 78 = 0x4E. On black the axes are
// light blue; on the other three they share the text colour.
INSTANTIATE_TEST_SUITE_P(Esetek, JelmagyarazatSzinek,
                         ::testing::Values(TJelSzin{0x000000, 0xFFFFFF, 0xABABFF},
                                           TJelSzin{0x808080, 0x4D4D4D, 0x4D4D4D},
                                           TJelSzin{0x7F7F7F, 0x4E4E4E, 0x4E4E4E},
                                           TJelSzin{0x00FF00, 0xFF00FF, 0xFF00FF}));

// Szelesseg is the room in pixels for the prefix and the number together.
struct TSzamEset {
  double Ertek;
  const char* Elotag;
  int Szelesseg;
  const char* Szoveg;
};
class JelmagyarazatSzamok : public Nezet, public ::testing::WithParamInterface<TSzamEset> {};

// The memory canvas writes 7 pixels per character at the legend's font height 13.
TEST_P(JelmagyarazatSzamok, UseTheMostDigitsThatFit) {
  const TSzamEset& e = GetParam();
  Vaszon.SetBetuMagassag(13);
  EXPECT_EQ(JelmagyarazatSzam(Vaszon, e.Ertek, e.Elotag, e.Szelesseg), e.Szoveg);
}

// A width of 42 holds 6 characters and 56 holds 8. With the prefix, x1.0E+0 would need 7, so the
// decimals go. Extra room does not add digits without end, and a width too small for anything
// still gives the shortest form.
INSTANTIATE_TEST_SUITE_P(Esetek, JelmagyarazatSzamok,
                         ::testing::Values(TSzamEset{25, "", 42, "2.5E+1"},
                                           TSzamEset{0, "", 42, "0"},
                                           TSzamEset{1, "x", 42, "x1E+0"},
                                           TSzamEset{0.000123456, "", 42, "1.2E-4"},
                                           TSzamEset{123456789, "", 56, "1.235E+8"},
                                           TSzamEset{25, "", 1000, "2.50000000000000000E+1"},
                                           TSzamEset{1e300, "", 1, "1E+300"}));

TEST_F(Nezet, AxisTriadIsDrawnInTheLowerLeftCorner) {
  // The triad and its letters reach farther than the fixture's 40 by 30 image, so a larger canvas
  // is needed, and the buffers have to be made again to match.
  Vaszon.Atmeretezes(200, 150);
  PufferekLetrehozasa();
  // Comes before the triad because it sets TengelySzin to suit the background, and the axes are
  // drawn in that colour.
  MeretJelmagyarazat();
  TengelyHarmas();
  // Origin at (38, H − 68) moved by −10 symbol pixels in each model coordinate: in the
  // initial view the x axis runs right from (28, 92), z up, y is seen end-on.
  const std::uint32_t T = 0xABABFF;
  EXPECT_EQ(Vaszon.GetPixel(28 + 12, 92), T);
  // The last pixel of the axis; the next one is background, so the axis is exactly 24 long.
  EXPECT_EQ(Vaszon.GetPixel(28 + 24, 92), T);
  EXPECT_EQ(Vaszon.GetPixel(28 + 25, 92), 0u);
  EXPECT_EQ(Vaszon.GetPixel(28, 92 - 12), T);
  // The letters are centred 38 pixels from the origin, clear of the end of the axis.
  EXPECT_EQ(Vaszon.GetPixel(28 + 38, 92), T);          // the crossing of the letter x
  EXPECT_EQ(Vaszon.GetPixel(28 + 38 + 4, 92 - 4), T);  // and its upper right end
  EXPECT_EQ(Vaszon.GetPixel(28 - 3, 92 - 38 - 4), T);  // the top stroke of the letter z
  // Lies between the strokes of the letter z, so the letter is made of lines and not of a filled
  // block.
  EXPECT_EQ(Vaszon.GetPixel(28 + 2, 92 - 38 + 2), 0u);
}

// ---- Display controller reset ----

TEST_F(Nezet, NullazzReturnsToTheUndeformedViewWithConstraints) {
  auto& A = MegjVezAllapot;
  // Each switch gets the opposite of what the reset should leave, and the two type selectors get
  // values that it should keep.
  A.CBEredetiVElemek = false;
  A.CBAlakValtozottVElemek = true;
  A.DeformaltNezet = 1;
  A.CBReakciok = true;
  A.CBKenyszerek = false;
  A.CBIgenybeVetelek = true;
  A.MutatottAbraTipus = 3;
  A.MutatottFeszultsegTipus = 5;
  TCsomoPont* n = CsomoPontLetrehozasa({1, 2, 3});
  // Moves the shown position away from the node's own, as a deformed view does.
  n->SetMegjHelyVek({4, 5, 6});
  Nullazz();
  EXPECT_TRUE(A.CBEredetiVElemek);
  EXPECT_FALSE(A.CBAlakValtozottVElemek);
  EXPECT_EQ(A.DeformaltNezet, 0);
  EXPECT_TRUE(A.CBKenyszerek);
  EXPECT_FALSE(A.CBReakciok);
  EXPECT_FALSE(A.CBIgenybeVetelek);
  // The kinds of diagram and stress last chosen survive; only their display is switched off.
  EXPECT_EQ(A.MutatottAbraTipus, 3);
  EXPECT_EQ(A.MutatottFeszultsegTipus, 5);
  Kozel(n->GetMegjHelyVek(), {1, 2, 3}, 0);
  // The image point must be worked out again too, or the node would still be drawn at its
  // displaced place.
  Kozel(n->GetMegjHelyMutato()->Kep, KepPontja({1, 2, 3}), 0);
}

TEST_F(Nezet, ColourResetKeepsBackgroundAndSelection) {
  HatterSzin = 0x010203;
  KijelolesSzin = 0x040506;
  // All nine get the same odd value, so every expected colour below has to come from the reset.
  DrotvazSzin = FeluletSzin = CsomopontSzin = TeherSzin = KenyszerSzin = ReakcioSzin = 7;
  IgenybevetelSzin = RajzElemSzin = TengelySzin = 7;
  MegjelenitesiSzinekAlaphelyzet();
  EXPECT_EQ(HatterSzin, 0x010203u);
  EXPECT_EQ(KijelolesSzin, 0x040506u);
  // Listed in the same order as the expected values; a failure prints the index in this list.
  const std::uint32_t Szinek[] = {DrotvazSzin,      FeluletSzin,  CsomopontSzin,
                                  TeherSzin,        KenyszerSzin, ReakcioSzin,
                                  IgenybevetelSzin, RajzElemSzin, TengelySzin};
  const std::uint32_t Vart[] = {0xBFBFBF, 0x808080, 0xFF00FF, 0xFFFF00, 0x82C13C,
                                0x00B1FC, 0x646464, 0xA00000, 0xABABFF};
  for (int n = 0; n < 9; ++n) EXPECT_EQ(Szinek[n], Vart[n]) << n;
  // The reset leaves this colour alone and TearDown does not set it, so it is put back here by
  // hand, while TearDown sees to the background.
  KijelolesSzin = 0x00FFFF;
}

}  // namespace

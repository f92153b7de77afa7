// The symbols: node rings and squares (placement, depth, the window border), supports
// side-on and end-on, forces and moments at constant length and scaled by value (the
// broken shortest shaft, along the view, only vectors in the view, negative values),
// node, element and legend axes, their extents (end-on ones in symbol pixels, so that
// the total image of a model with end-on symbols fills the image), the hatched
// internal-force diagram, the symbol choice of the model's hooks, and a reference
// picture of a small frame.
#include <cmath>

#include "MegjelenitesProba.h"
#include "display/Alakzatok.h"
#include "elements/Igenybevetelek.h"

namespace {

// One call of the pixel callback: column V, row F (growing downwards), depth M, colour and the
// element the pixel is drawn for.
struct TRogzitettPixel {
  int V, F;
  float M;
  std::uint32_t Szin;
  TAlapOsszetevo* Elem;
};
// Holds one entry per call, not per distinct pixel, so a pixel where two strokes meet counts twice
// in the size checks.
std::vector<TRogzitettPixel> Rogzitett;
// Stands in for the drawing callback. The depth comes between column and row in the parameters,
// while the record keeps V and F together. The unnamed arguments are ignored.
void Rogzito(TAlapOsszetevo* Elem, void*, std::int32_t V, float M, std::int32_t F, const T3DVektor&,
             std::uint32_t Szin) {
  Rogzitett.push_back({V, F, M, Szin, Elem});
}
// Linear search over the calls; depth, colour and element play no part in the match.
bool Rajzolt(int V, int F) {
  for (const auto& p : Rogzitett)
    if (p.V == V && p.F == F) return true;
  return false;
}

// A symbol system: i along Irany, origin at P, distortion 1/AlakzatLeptek on i and j.
T2DKoordinataRendszer Rendszer(const T3DVektor& P, const T3DVektor& Irany) {
  // The distortion is read from Leptekek at the moment of the call. A system built before
  // SetAlakzatLeptek keeps the old scale and has to be built again. At AlakzatLeptek 0.25 the
  // factor on i and j is 4; k keeps 1.
  T2DKoordinataRendszer R;
  const double AL = Leptekek.AlakzatLeptek();
  R.Modosit(Irany, EgysegVektor(MerolegesVektor(Irany)), VektorSzorzat(Irany, EgysegVektor(MerolegesVektor(Irany))), P,
            {1.0 / AL, 1.0 / AL, 1.0});
  return R;
}

}  // namespace

class AlakzatokTeszt : public MegjelenitesTeszt {
 protected:
  void SetUp() override {
    MegjelenitesTeszt::SetUp();
    // The recorder lives at namespace scope and outlasts a test, so without this the pixels of the
    // previous test would count in the next one.
    Rogzitett.clear();
  }
  // The pixels inside the drawn extent of a gathering, all of them.
  static void KiterjedesbenVan(const TKiterjedes& E) {
    // With nothing recorded the loop below would pass without checking anything. ASSERT leaves
    // only this helper; the calling test goes on.
    ASSERT_FALSE(Rogzitett.empty());
    for (const auto& p : Rogzitett) {
      // The extent is real-valued and the pixels are whole, so the bounds are widened to the next
      // whole pixel plus a half: a right edge of 43.6 admits column 44. This proves that the
      // extent is large enough, not that it is tight.
      EXPECT_GE(p.V, std::floor(E.VizSzmin) - 0.5);
      EXPECT_LE(p.V, std::ceil(E.VizSzmax) + 0.5);
      EXPECT_GE(p.F, std::floor(E.Fuggmin) - 0.5);
      EXPECT_LE(p.F, std::ceil(E.Fuggmax) + 0.5);
    }
  }
};

// ---- Nodes ----

struct TCsomopontEset {
  const char* Nev;
  void (*Rutin)(const T3DVektor&, TInterfeszFuggveny, TAlapOsszetevo*, std::uint32_t);
  // Calls for a symbol wholly inside the window. The ring makes 16; the full symbol adds a 5 × 5
  // square, 16 + 25 = 41, whose corners at (±2, ±2) repeat ring pixels; the half one adds 13.
  int Hivasok;
  int Hatarnal;  // calls with the node's pixel at column 1, row 1
};
class CsomopontJelTeszt : public AlakzatokTeszt, public ::testing::WithParamInterface<TCsomopontEset> {};
TEST_P(CsomopontJelTeszt, PixelsRoundTheTruncatedImagePoint) {
  const auto& e = GetParam();
  // The routine takes an image point, not a model point: column, depth, row. 20.7 and 30.2
  // truncate to the pixel (20, 30), where rounding would give column 21.
  e.Rutin({20.7, 5.0, 30.2}, Rogzito, nullptr, 0x123456);
  EXPECT_EQ(static_cast<int>(Rogzitett.size()), e.Hivasok);
  for (const auto& p : Rogzitett) {
    EXPECT_LE(std::abs(p.V - 20), 3);
    EXPECT_LE(std::abs(p.F - 30), 3);
    EXPECT_FLOAT_EQ(p.M, 6.0f) << "one depth unit in front of the node";
    EXPECT_EQ(p.Szin, 0x123456u);
  }
  // Offsets on the ring, which all three symbols contain.
  for (const auto& d : {std::pair{3, 0}, std::pair{0, -3}, std::pair{-2, 2}, std::pair{1, 3}})
    EXPECT_TRUE(Rajzolt(20 + d.first, 30 + d.second));
  Rogzitett.clear();
  // Truncates to (1, 1). Column 0 and row 0 count as outside, so only offsets from 0 upwards
  // remain: five ring pixels, (3, 0), (3, 1), (2, 2), (1, 3) and (0, 3), and 3 × 3 = 9 of the full
  // square.
  e.Rutin({1.5, 0.0, 1.5}, Rogzito, nullptr, 0x123456);
  EXPECT_EQ(static_cast<int>(Rogzitett.size()), e.Hatarnal) << "only the pixels inside the window";
}
// Nev becomes part of the test's name, where googletest accepts only ASCII letters, digits and
// underscores, and no duplicates.
INSTANTIATE_TEST_SUITE_P(Jelek, CsomopontJelTeszt,
                         ::testing::Values(TCsomopontEset{"gyuru", CsomopontGyuru, 16, 5},
                                           TCsomopontEset{"tele", CsomopontTele, 41, 5 + 9},
                                           TCsomopontEset{"felig", CsomopontFelig, 29, 5 + 6 + 2}),
                         [](const auto& i) { return std::string(i.param.Nev); });

TEST_F(AlakzatokTeszt, NodeSymbolFollowsTheAttachedElements) {
  MegjVezAllapot.CBKenyszerek = false;
  Racsrud({5, 0, -10}, {25, 0, -10});                 // truss only: ring
  Gerenda({35, 0, -10}, {55, 0, -10});                // beams in one group: filled
  // This beam and the truss bar after it meet at (25, 0, −35), which makes a node with both kinds
  // attached. It appears at the pixel (25, 35), because x gives the column and −z the row.
  Gerenda({5, 0, -35}, {25, 0, -35});                 // beam and truss: half filled
  Racsrud({25, 0, -35}, {25, 0, -20});
  Rajz();
  auto Jel = [&](int x, int y) {
    // (−1, −1) only in the full square, (−1, 1) in the half one too; neither in the ring.
    return std::pair{Pixel(x - 1, y - 1) == CsomopontSzin, Pixel(x - 1, y + 1) == CsomopontSzin};
  };
  EXPECT_EQ(Jel(5, 10), (std::pair{false, false}));
  EXPECT_EQ(Jel(35, 10), (std::pair{true, true}));
  EXPECT_EQ(Jel(25, 35), (std::pair{false, true}));
  EXPECT_EQ(Pixel(8, 10), CsomopontSzin) << "every node has its ring";
  EXPECT_EQ(Gazda(8, 10), CsomoPontLista[0]);
}

// ---- Supports ----

TEST_F(AlakzatokTeszt, DisplacementSupportSideOnFacesTheViewer) {
  // The node is at the pixel (30, 10) and the direction points up the screen, so the symbol hangs
  // below it.
  const auto R = Rendszer({30, 0, -10}, {0, 0, 1});
  double Hossz = -1;
  EltolasTamasz(R, NullVektor, Rogzito, Hossz, 0xABCDEF, nullptr);
  // Measured from the node to the far end: row 10 + 34 = 44. The drawing itself starts 5 pixels
  // off the node, at row 15.
  EXPECT_EQ(Hossz, 34.0);
  for (int y = 15; y <= 44; ++y) EXPECT_TRUE(Rajzolt(30, y)) << y;  // P5 → P0
  for (int x = 27; x <= 33; ++x) EXPECT_TRUE(Rajzolt(x, 44)) << x;  // the base P2 → P1
  EXPECT_TRUE(Rajzolt(34, 26));                                      // P3
  EXPECT_TRUE(Rajzolt(26, 26));                                      // P4
  // Two slanted sides over rows 15 to 26 (12 each), the axis over rows 15 to 44 (30) and the base
  // over columns 27 to 33 (7). Shared end pixels count once for each line.
  EXPECT_EQ(Rogzitett.size(), 12u + 12u + 30u + 7u);
  KiterjedesbenVan(EltolasTamaszKiterjedes(R, NullVektor));
}

TEST_F(AlakzatokTeszt, SupportsAlongTheViewAreDrawnEndOn) {
  // The direction is parallel to the line of sight, so the symbol has no length in the image. The
  // routines then report 0 and draw a round form about the node.
  const auto R = Rendszer({30, 0, -24}, {0, -1, 0});
  double Hossz = -1;
  EltolasTamasz(R, NullVektor, Rogzito, Hossz, 1, nullptr);
  EXPECT_EQ(Hossz, 0.0);
  EXPECT_TRUE(Rajzolt(38, 24)) << "the circle of radius 8";
  EXPECT_TRUE(Rajzolt(22, 24));
  EXPECT_TRUE(Rajzolt(35, 19)) << "the cross";
  EXPECT_TRUE(Rajzolt(25, 29));
  KiterjedesbenVan(EltolasTamaszKiterjedes(R, NullVektor));
  Rogzitett.clear();
  ElfordulasTamasz(R, NullVektor, Rogzito, Hossz, 1, nullptr);
  EXPECT_EQ(Hossz, 0.0);
  // Left 10 and up 11 from (30, 24) gives (20, 13).
  EXPECT_TRUE(Rajzolt(20, 13)) << "the arc starts at (−10, 11)";
  for (const auto& p : Rogzitett) EXPECT_LE(std::hypot(p.V - 30, p.F - 24), 20.0) << "round the point";
  KiterjedesbenVan(ElfordulasTamaszKiterjedes(R, NullVektor));
}

// The total image measures with the distortion 1, where a symbol pixel is AlakzatLeptek
// model units: end-on symbols (arcs included, whose chords follow the radius) scale
// with it exactly as side-on ones do.
TEST_F(AlakzatokTeszt, EndOnExtentsAreInSymbolPixelsLikeSideOnOnes) {
  // One pixel per model unit, with the row axis along −z, so the extents below come out directly
  // in model units.
  NezetRendszer.Modosit({1, 0, 0}, {0, -1, 0}, {0, 0, -1}, NullVektor, {1, 1, 1});
  // Builds the systems afresh on each call, because Rendszer takes the current AlakzatLeptek. The
  // order of the list fixes the indices used below: 0 is the side-on support, 1 to 4 are end-on
  // symbols, 5 is the end-on support with an offset.
  auto Kiterjedesek = [] {
    const auto VegE = Rendszer({0, 0, 0}, {0, -1, 0}), OldalE = Rendszer({0, 0, 0}, {0, 0, 1});
    return std::vector<TKiterjedes>{EltolasTamaszKiterjedes(OldalE, NullVektor),
                                    EltolasTamaszKiterjedes(VegE, NullVektor),
                                    ElfordulasTamaszKiterjedes(VegE, NullVektor),
                                    EroNyilKiterjedes(VegE, NullVektor, 0.0, 1.0),
                                    NyomatekNyilKiterjedes(VegE, NullVektor, 0.0, 1.0),
                                    EltolasTamaszKiterjedes(VegE, {20, 0, 0})};
  };
  // At 1 a symbol pixel equals a model unit, so this run gives the reference sizes in symbol
  // pixels.
  Leptekek.SetAlakzatLeptek(1.0);
  const std::vector<TKiterjedes> Pixelben = Kiterjedesek();
  EXPECT_NEAR(Pixelben[0].Fuggmax, 34.0, 1e-9) << "side-on: 34 pixels below the point";
  EXPECT_NEAR(Pixelben[1].VizSzmax, 8.0, 1e-9) << "end-on: the circle of radius 8";
  EXPECT_NEAR(Pixelben[1].VizSzmin, -8.0, 1e-9);
  EXPECT_NEAR(Pixelben[2].VizSzmin, -std::hypot(10.0, 11.0), 0.5) << "the arc through (−10, 11)";
  // 20 − 8 = 12: the offset is in symbol pixels too, so it has to scale along with the circle.
  EXPECT_NEAR(Pixelben[5].VizSzmin, 12.0, 1e-9) << "moved by its offset";
  // Scales below and above 1. At 0.25 the side-on 34 must become 8.5 and the offset edge 12 must
  // become 3; at 4 they become 136 and 48.
  for (const double AL : {0.25, 0.02, 4.0}) {
    Leptekek.SetAlakzatLeptek(AL);
    const std::vector<TKiterjedes> E = Kiterjedesek();
    for (std::size_t n = 0; n < E.size(); ++n) {
      EXPECT_NEAR(E[n].VizSzmin, Pixelben[n].VizSzmin * AL, 1e-9 * AL) << AL << " symbol " << n;
      EXPECT_NEAR(E[n].VizSzmax, Pixelben[n].VizSzmax * AL, 1e-9 * AL) << AL << " symbol " << n;
      EXPECT_NEAR(E[n].Fuggmin, Pixelben[n].Fuggmin * AL, 1e-9 * AL) << AL << " symbol " << n;
      EXPECT_NEAR(E[n].Fuggmax, Pixelben[n].Fuggmax * AL, 1e-9 * AL) << AL << " symbol " << n;
    }
  }
}

// A model a few units long with an end-on symbol: the total image fills the drawing
// area with the model, and the symbol, now a few pixels, still lies inside it.
struct TVegnezetiEset {
  const char* Nev;
  // A plain function pointer, which the lambdas below convert to because they capture nothing.
  // Each one puts a single support or load at P, directed along y in one sense or the other.
  void (*Letrehoz)(const T3DVektor& P);
};
class TeljesKepVegnezet : public AlakzatokTeszt, public ::testing::WithParamInterface<TVegnezetiEset> {};
TEST_P(TeljesKepVegnezet, ModelSpansMostOfTheImage) {
  constexpr int Sz = 400, M = 300;
  Vaszon.Atmeretezes(Sz, M);
  // The buffers are made again after the canvas changes size, before anything is drawn.
  PufferekLetrehozasa();
  // The bar lies across the view and is shorter than the symbol is in pixels. A circle 16 wide
  // taken as model units would outgrow the 10-unit bar and shrink it in the image.
  const T3DVektor P{0, 0, 0}, Q{10, 0, 0};
  Racsrud(P, Q);
  GetParam().Letrehoz(P);
  ASSERT_TRUE(TeljesKepLetrehozas());
  Rajz();
  // Each case fills just one of the two lists. The casts give both branches the common base type,
  // which the conditional operator needs.
  TTeherEsKenyszer* t = KenyszerLista.Darab() ? static_cast<TTeherEsKenyszer*>(KenyszerLista[0])
                                              : static_cast<TTeherEsKenyszer*>(TeherLista[0]);
  // Rajz writes TamH while drawing, so it can be read only after it.
  EXPECT_EQ(t->TamH, 0.0) << "drawn end-on";
  const double Hossz = KepPontja(Q).A - KepPontja(P).A;
  // 0.9 × 397 = 357.3 pixels for the 10 units of the bar.
  EXPECT_GE(Hossz, 0.9 * (Sz - 3)) << "the model spans most of the width";
  const TKiterjedes E = t->Kiterjedes();
  EXPECT_GE(E.VizSzmin, 0.0);
  EXPECT_LE(E.VizSzmax, Sz - 1.0);
  EXPECT_GE(E.Fuggmin, 0.0);
  EXPECT_LE(E.Fuggmax, M - 1.0);
  // Leaves room for the rotation arc, whose radius of about 14.9 spans at most 30 pixels.
  EXPECT_LT(E.VizSzmax - E.VizSzmin, 40.0) << "a symbol of pixels, not of model units";
  int Jelpixelek = 0;
  // Counts by owner, not by colour, so the pixels of the bar and of the nodes do not count.
  for (int y = 0; y < M; ++y)
    for (int x = 0; x < Sz; ++x) Jelpixelek += Gazda(x, y) == t;
  EXPECT_GT(Jelpixelek, 10) << "the symbol is drawn";
}
INSTANTIATE_TEST_SUITE_P(
    Jelek, TeljesKepVegnezet,
    ::testing::Values(TVegnezetiEset{"EltolasTamasz", [](const T3DVektor& P) { Kenyszer(P, "y"); }},
                      TVegnezetiEset{"ElfordulasTamasz", [](const T3DVektor& P) { Kenyszer(P, "-y", sfElfordulas); }},
                      TVegnezetiEset{"EroNyil", [](const T3DVektor& P) { Teher(P, {0, 1, 0}, 5.0); }},
                      TVegnezetiEset{"NyomatekNyil",
                                     [](const T3DVektor& P) { Teher(P, {0, -1, 0}, 5.0, sfElfordulas); }}),
    [](const auto& i) { return std::string(i.param.Nev); });

TEST_F(AlakzatokTeszt, RotationSupportSideOnAndItsOffset) {
  const auto R = Rendszer({30, 0, -10}, {0, 0, 1});
  double Hossz = -1;
  // The offset moves the symbol sideways only; its reported length stays 34. The checked line
  // falls in column 30 + 3 + 2 = 35 and would be in column 32 without the offset.
  ElfordulasTamasz(R, {3, 0, 0}, Rogzito, Hossz, 1, nullptr);
  EXPECT_EQ(Hossz, 34.0);
  // Moved 3 symbol pixels along x: P7 → P5 runs from (−9, 2) to (−34, 2).
  for (int y = 19; y <= 44; ++y) EXPECT_TRUE(Rajzolt(35, y)) << y;
  EXPECT_FALSE(Rajzolt(30, 30));
}

// ---- Forces and moments ----

TEST_F(AlakzatokTeszt, ConstantLengthArrowIsTheShortestWithABrokenShaft) {
  const auto R = Rendszer({10, 0, -24}, {1, 0, 0});
  double Hossz = 0;
  EroNyil(R, NullVektor, Rogzito, Hossz, 1, nullptr, 0.0, 1.0);
  // 0.9 cm in screen pixels. At 96 pixels per inch this is 34.0, so the length is 39.0 and the tip
  // falls in column 10 + 39 = 49.
  const double s = 0.9 * KepernyoPPI / 2.54;
  EXPECT_DOUBLE_EQ(Hossz, s + 5.0);
  // The shaft starts 5 pixels from the node, which is the 5 added to the length.
  EXPECT_TRUE(Rajzolt(15, 24));
  EXPECT_TRUE(Rajzolt(23, 24));
  for (int x = 24; x <= 31; ++x) EXPECT_FALSE(Rajzolt(x, 24)) << "the gap at " << x;
  EXPECT_TRUE(Rajzolt(32, 24));
  EXPECT_TRUE(Rajzolt(49, 24)) << "the head's tip";
  // The head's rear corners: 11 pixels back from the tip and 4 to each side.
  EXPECT_TRUE(Rajzolt(38, 20));
  EXPECT_TRUE(Rajzolt(38, 28));
  KiterjedesbenVan(EroNyilKiterjedes(R, NullVektor, 0.0, 1.0));
}

TEST_F(AlakzatokTeszt, ValueScaledArrowAndItsNegative) {
  const auto R = Rendszer({5, 0, -24}, {1, 0, 0});
  double Hossz = 0;
  // 100 × 0.5 = 50 pixels of arrow after the 5-pixel clearance, so it covers columns 10 to 60. It
  // is long enough for an unbroken shaft.
  EroNyil(R, NullVektor, Rogzito, Hossz, 1, nullptr, 100.0, 0.5);
  EXPECT_DOUBLE_EQ(Hossz, 55.0);
  for (int x = 10; x <= 60; ++x) EXPECT_TRUE(Rajzolt(x, 24)) << x;
  EXPECT_TRUE(Rajzolt(49, 20)) << "the head 11 pixels back from the tip at 60";
  Rogzitett.clear();
  EroNyil(R, NullVektor, Rogzito, Hossz, 1, nullptr, 100.0, 0.5, true);
  EXPECT_DOUBLE_EQ(Hossz, 55.0) << "the same place";
  // The arrow still covers columns 10 to 60 but its tip is now at 10, which puts the corners of
  // the head at 10 + 11 = 21.
  EXPECT_TRUE(Rajzolt(21, 20)) << "the head at the node end, pointing back";
  EXPECT_TRUE(Rajzolt(21, 28));
  EXPECT_FALSE(Rajzolt(49, 20));
  // A zero value scaled by value: the broken shortest arrow.
  Rogzitett.clear();
  EroNyil(R, NullVektor, Rogzito, Hossz, 1, nullptr, 0.0, 0.5);
  EXPECT_DOUBLE_EQ(Hossz, 0.9 * KepernyoPPI / 2.54 + 5.0);
  // The gap of the shortest arrow, columns 24 to 31 for a node at 10, moves to 19 to 26 for this
  // node at 5.
  EXPECT_FALSE(Rajzolt(24, 24));
}

TEST_F(AlakzatokTeszt, MomentHasTwoShaftsAndTheWiderHead) {
  const auto R = Rendszer({5, 0, -24}, {1, 0, 0});
  double Hossz = 0;
  NyomatekNyil(R, NullVektor, Rogzito, Hossz, 1, nullptr, 100.0, 0.5);
  EXPECT_DOUBLE_EQ(Hossz, 55.0);
  // The shafts run 2 pixels above and below the axis at row 24, which itself stays empty between
  // them.
  for (int x = 10; x <= 50; ++x) {
    EXPECT_TRUE(Rajzolt(x, 22)) << x;
    EXPECT_TRUE(Rajzolt(x, 26)) << x;
  }
  EXPECT_FALSE(Rajzolt(30, 24));
  // Same distance from the tip as a force's head, but 5 to the side instead of 4, so row 19 tells
  // the two apart.
  EXPECT_TRUE(Rajzolt(49, 19)) << "head half-width 5";
  KiterjedesbenVan(NyomatekNyilKiterjedes(R, NullVektor, 100.0, 0.5));
}

TEST_F(AlakzatokTeszt, ArrowAlongTheViewIsTwoCirclesOrNothing) {
  const auto R = Rendszer({30, 0, -24}, {0, -1, 0});
  double Hossz = -1;
  EroNyil(R, NullVektor, Rogzito, Hossz, 1, nullptr, 0.0, 1.0);
  EXPECT_EQ(Hossz, 0.0);
  // Circles of radius 8 and 5 about (30, 24).
  EXPECT_TRUE(Rajzolt(38, 24));
  EXPECT_TRUE(Rajzolt(35, 24));
  Rogzitett.clear();
  CsakNezetbenLevoVektorok = true;
  EroNyil(R, NullVektor, Rogzito, Hossz, 1, nullptr, 0.0, 1.0);
  // With the switch on, an arrow along the view is left out altogether. The length is 0 in both
  // cases, so only the pixels show the difference.
  EXPECT_TRUE(Rogzitett.empty());
  EXPECT_EQ(Hossz, 0.0);
  // In the view plane it is drawn as before.
  EroNyil(Rendszer({10, 0, -24}, {1, 0, 0}), NullVektor, Rogzito, Hossz, 1, nullptr, 0.0, 1.0);
  EXPECT_FALSE(Rogzitett.empty());
  // The switch is global and outlasts this test. Failed EXPECT checks do not end the test, so the
  // reset is still reached after one.
  CsakNezetbenLevoVektorok = false;
}

TEST_F(AlakzatokTeszt, ItemsThroughTheModelWriteTheirSymbolLength) {
  // Node symbols are switched off so that they cannot cover the pixels read below.
  MegjVezAllapot.CBCsomoPontok = false;
  Racsrud({10, 0, -10}, {50, 0, -10});
  TKenyszer* K = Kenyszer({10, 0, -10}, "z");
  TKenyszer* V = Kenyszer({50, 0, -10}, "y");
  TTeher* T = Teher({50, 0, -10}, {1, 0, 0}, 5.0);
  Rajz();
  EXPECT_EQ(K->TamH, 34.0);
  EXPECT_EQ(V->TamH, 0.0) << "along the view: end-on";
  EXPECT_DOUBLE_EQ(T->TamH, 0.9 * KepernyoPPI / 2.54 + 5.0);
  EXPECT_EQ(Pixel(10, 25), KenyszerSzin) << "below the node: the support faces away from +z";
  EXPECT_EQ(Gazda(10, 25), K);
  // Column 50 + 8, on the circle round the second node.
  EXPECT_EQ(Pixel(58, 10), KenyszerSzin) << "the end-on circle";
  const TKiterjedes E = K->Kiterjedes();
  // The extent runs from the node's row 10 to the base at row 44, although the drawing starts only
  // at row 15; half a pixel is allowed at both ends.
  EXPECT_GE(E.Fuggmax, 43.5);
  EXPECT_LE(E.Fuggmin, 10.5);
}

// ---- Axes ----

TEST_F(AlakzatokTeszt, ElementAxesAreFortySymbolPixelsInFront) {
  // Forty symbol pixels at 0.25 are 10 model units, and here one unit is one pixel: the ends are
  // at column 30 + 10 = 40 and row 24 − 10 = 14.
  Leptekek.SetAlakzatLeptek(0.25);
  T3DKoordinataRendszer R;
  R.Modosit({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {30, 0, -24}, {1, 1, 1});
  ElemTengelyek(R, Rogzito, nullptr, ElemTengelySzin);
  EXPECT_TRUE(Rajzolt(40, 24));
  EXPECT_TRUE(Rajzolt(30, 14));
  EXPECT_FALSE(Rajzolt(41, 24));
  for (const auto& p : Rogzitett) {
    EXPECT_EQ(p.Szin, 0x0000FFu);
    EXPECT_GE(p.M, 1.0f);
  }
  KiterjedesbenVan(ElemTengelyekKiterjedes(R));
}

TEST_F(AlakzatokTeszt, NodeSystemAxesReachTenBackAndTwentyFiveAhead) {
  T3DKoordinataRendszer R;
  R.Modosit({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {30, 0, -24}, {1, 1, 1});
  CsomopontRendszerTengelyek(R, Rogzito, nullptr, TengelySzin);
  EXPECT_TRUE(Rajzolt(20, 24));
  EXPECT_TRUE(Rajzolt(55, 24));
  EXPECT_FALSE(Rajzolt(19, 24));
  EXPECT_FALSE(Rajzolt(56, 24));
  EXPECT_TRUE(Rajzolt(30, 34));
  // Upwards the axis would end at 24 − 25 = −1, outside the window, so the topmost row still drawn
  // is checked instead.
  EXPECT_TRUE(Rajzolt(30, 1));
}

TEST_F(AlakzatokTeszt, TriadLettersOnlyForAxesNotSeenEndOn) {
  T3DKoordinataRendszer R;
  R.Modosit({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {10, 0, -40}, {1, 1, 1});
  TengelyHarmasRajz(R, Rogzito, nullptr, 7);
  // The axes are 24 units long: column 10 + 24 = 34 and row 40 − 24 = 16.
  EXPECT_TRUE(Rajzolt(34, 40)) << "x axis";
  EXPECT_TRUE(Rajzolt(10, 16)) << "z axis";
  EXPECT_TRUE(Rajzolt(48, 40)) << "the letter x crosses at 38 units";
  // The letters reach 4 pixels from their centre, so the x centred on (48, 40) has a corner at
  // (44, 36).
  EXPECT_TRUE(Rajzolt(44, 36));
  // The z is centred on row 40 − 38 = 2, with its lower stroke at row 2 + 4 = 6.
  EXPECT_TRUE(Rajzolt(13, 6)) << "the letter z's lower stroke";
  // The y axis points away from the viewer: no letter at 38 units along it (the image
  // of that place is the origin's pixel, which the letters would leave crossed).
  int Kozel = 0;
  // Column 10 and row 40 are left out because the z and x axes themselves run there. The slanted
  // strokes of a letter would leave pixels beside them.
  for (const auto& p : Rogzitett) Kozel += std::abs(p.V - 10) <= 4 && std::abs(p.F - 40) <= 4 && p.V != 10 && p.F != 40;
  EXPECT_EQ(Kozel, 0);
}

// ---- Internal-force diagram ----

class AbraTeszt : public AlakzatokTeszt {
 protected:
  // A truss bar from P to Q in tension with the force 5, its N diagram switched on at
  // 2 pixels per unit of force.
  TD1C2S2* Rud(const T3DVektor& P, const T3DVektor& Q) {
    TD1C2S2* e = Racsrud(P, Q);
    // No calculation runs here: the results are declared present and the end forces are written by
    // hand. −5 at the start and +5 at the end pull the bar apart, which is tension.
    ProbaEredmenyVan = true;
    e->SajatTeherMatrix->SzamIrr(1, 1, -5.0);
    e->SajatTeherMatrix->SzamIrr(2, 1, 5.0);
    EXPECT_TRUE(e->Igenybevetel->SetParam(3, InformacioEgesz(ivN)));
    Leptekek.SetEroLeptek(2.0);
    MegjVezAllapot.CBIgenybeVetelek = true;
    MegjVezAllapot.CBCsomoPontok = false;
    return e;
  }
};

TEST_F(AbraTeszt, TensionIsHatchedAboveTheBar) {
  Rud({10, 0, -30}, {50, 0, -30});
  Rajz();
  for (int x = 10; x <= 50; ++x) EXPECT_EQ(Pixel(x, 20), IgenybevetelSzin) << "the top line at " << x;
  // Hatch lines come every 8 pixels from the start of the bar at column 10.
  for (int x : {18, 26, 34, 42})
    for (int y = 20; y <= 28; ++y) EXPECT_EQ(Pixel(x, y), IgenybevetelSzin) << x << ", " << y;
  EXPECT_EQ(Pixel(26, 29), HatterSzin) << "2 pixels short of the bar";
  EXPECT_EQ(Pixel(22, 24), HatterSzin) << "between the hatch lines";
  // ASSERT stops at the first wrong pixel instead of reporting each one in the area.
  for (int y = 31; y < H; ++y)
    for (int x = 0; x < W; ++x) ASSERT_NE(Pixel(x, y), IgenybevetelSzin) << "nothing below the bar";
}

TEST_F(AbraTeszt, BarPointingAtTheViewerIsHatchedUpTheScreen) {
  Rud({30, 0, -30}, {30, 10, -30});
  Rajz();
  // The bar shrinks to the pixel (30, 30), so the whole diagram falls into one column, with the
  // same height of 10 and the same gap of 2 pixels as side-on.
  for (int y = 20; y <= 28; ++y) EXPECT_EQ(Pixel(30, y), IgenybevetelSzin) << y;
  EXPECT_EQ(Pixel(30, 19), HatterSzin);
}

TEST_F(AbraTeszt, DiagramOutsideTheWindowDrawsNothing) {
  TD1C2S2* e = Rud({10, 0, -30}, {50, 0, -30});
  // Moves the view 500 units along x, far past the bar's columns 10 to 50. The diagram routine is
  // then called directly, so the recorder sees its pixels and no others.
  NezetRendszer.SetOrigo({500, 0, 0});
  Rogzitett.clear();
  IgenybevetelAbraRajzolas(*e->Igenybevetel, Rogzito);
  EXPECT_TRUE(Rogzitett.empty());
}

// ---- Reference picture ----

TEST_F(AlakzatokTeszt, ReferencePictureOfAFrame) {
  // In the image A, B, C and D are at (6, 40), (6, 12), (34, 12) and (34, 40). E, at (56, 12), is
  // the only point off the plane y = 0, so the truss bar also changes depth.
  const T3DVektor A{6, 0, -40}, B{6, 0, -12}, C{34, 0, -12}, D{34, 0, -40}, E{56, 8, -12};
  Gerenda(A, B, {1, 0, 0});
  Gerenda(B, C);
  Gerenda(C, D, {1, 0, 0});
  Racsrud(C, E);
  // The supports and loads mix the cases tested one by one above: those along x and z appear
  // side-on, the y support at A and the moment at E end-on.
  for (const char* i : {"x", "y", "z"}) Kenyszer(A, i);
  Kenyszer(D, "z");
  Kenyszer(D, "x", sfElfordulas);
  Teher(B, {1, 0, 0}, 10.0);
  Teher(C, {0, 0, -1}, 10.0);
  Teher(E, {0, 1, 0}, 3.0, sfElfordulas);
  Rajz();
  // Compares the whole image, so a change in shape, colour or overlap that the single-pixel checks
  // miss can show up here.
  KepOsszevetes("keret");
}

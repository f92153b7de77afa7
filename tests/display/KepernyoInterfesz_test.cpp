// The rasteriser at pixel level: buffers and their initial values, the drawing
// operations, line clipping with interpolated depth, the polygon output, picking,
// hover highlighting and the rubber band.
#include "display/KepernyoInterfesz.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "display/MemoriaVaszon.h"
#include "model/Osszetevok.h"
#include "numerics/Matrixok.h"

namespace {

// A canvas that also keeps what the polygon output asked of it.
class TNaplozoVaszon : public TMemoriaVaszon {
 public:
  using TMemoriaVaszon::TMemoriaVaszon;
  // One Poligon call: the brush colour at that moment and a copy of the vertices, since the span
  // is only a view of the caller's storage.
  struct TPoligon {
    std::uint32_t Szin;
    std::vector<TPixelPont> Csucsok;
  };
  std::vector<TPoligon> Poligonok;
  std::vector<TPixelPont> Pontok;
  // Records first and then forwards, so a test can check both the vertex list and the pixels that
  // result. The call carries no colour, so it is read from the brush.
  void Poligon(std::span<const TPixelPont> Cs) override {
    Poligonok.push_back({GetEcsetSzin(), {Cs.begin(), Cs.end()}});
    TMemoriaVaszon::Poligon(Cs);
  }
  // Collects every pixel set singly, including those a test sets itself.
  // EmptyPictureIsOnePolygonOverTheWindow expects the list to be empty after a polygon fill, so a
  // base Poligon that filled through this virtual method would break it.
  void SetPixel(int X, int Y, std::uint32_t Szin) override {
    Pontok.push_back({X, Y});
    TMemoriaVaszon::SetPixel(X, Y, Szin);
  }
};

// A component made of single pixels (column, row, depth) in one colour.
struct TPixelek : TAlapOsszetevo {
  struct TPx {
    int V, F;
    float M;
  };
  std::vector<TPx> Px;
  std::uint32_t Szin = 0;
  TPixelek(std::vector<TPx> p, std::uint32_t s) : Px(std::move(p)), Szin(s) {}
  // The base runs first, then each pixel goes to the operation with this component as owner and no
  // edge. Mind the argument order: depth stands between column and row.
  void Megjelenit(TInterfeszFuggveny Muvelet) override {
    TAlapOsszetevo::Megjelenit(Muvelet);
    for (const TPx& p : Px) Muvelet(this, nullptr, p.V, p.M, p.F, NullVektor, Szin);
  }
};

struct THivas {
  int V, F;
  float M;
};
// Rogzito has no state of its own, so its calls gather here in call order. SetUp empties the list
// before each test.
std::vector<THivas> Hivasok;
// Stands in for a drawing operation in the line tests. It touches no buffer and makes no depth
// test, so the list shows exactly which pixels VonalRajzolas asked for and in which order.
void Rogzito(TAlapOsszetevo*, void*, std::int32_t V, float M, std::int32_t F, const T3DVektor&,
             std::uint32_t) {
  Hivasok.push_back({V, F, M});
}

// Binds the global buffers and the global canvas pointer to a canvas owned by the test. As that
// state is shared by the whole program, whatever a test changes has to be put back in TearDown.
class Raszter : public ::testing::Test {
 protected:
  static constexpr int W = 12, H = 10;  // window: columns 1..10, rows 1..8
  // Fills the canvas before drawing, so a pixel wrongly written outside the window shows up as a
  // changed colour.
  static constexpr std::uint32_t Kivul = 0xABCDEF;

  // The order matters: the buffers take their size from the canvas, so it must be resized and
  // bound before PufferekLetrehozasa, and the cells exist only after that for PufferekTorlese to
  // fill.
  void SetUp() override {
    KepernyoInterfeszBekotese();
    Vaszon.Atmeretezes(W, H, Kivul);
    RajzVaszon = &Vaszon;
    PufferekLetrehozasa();
    PufferekTorlese();
    Hivasok.clear();
  }
  // The canvas pointer is dropped first, because some tests leave it at a local canvas that no
  // longer exists by now; the buffers are then set up again with no canvas bound. The colours, the
  // inner-edge hook and the selection return to fixed values for the next test.
  void TearDown() override {
    RajzVaszon = nullptr;
    PufferekLetrehozasa();
    HatterSzin = 0;
    KijelolesSzin = 0x00FFFF;
    BelsoElLathato = nullptr;
    // The selection may still name a component that was local to the test body.
    KijeloltOsszetevok.clear();
  }
  static std::size_t I(int V, int F) { return PufferIndex(V, F); }

  TNaplozoVaszon Vaszon;
};

// ---- Buffers ----

TEST_F(Raszter, BuffersStartClearedWithBorderRingAndWindow) {
  EXPECT_EQ(RajzAblak.Bal, 1);
  EXPECT_EQ(RajzAblak.Felso, 1);
  EXPECT_EQ(RajzAblak.Jobb, W - 2);
  EXPECT_EQ(RajzAblak.Also, H - 2);
  // Comparing the bits pins the exact float. The value is finite, so negative infinity still lies
  // below it, which OnlyStrictlyNearerPixelsAreStored relies on.
  EXPECT_EQ(std::bit_cast<std::uint32_t>(TorloltMelyseg), 0xFF7FC99Eu);
  EXPECT_EQ(double(TorloltMelyseg), -3.3999999521443642E38);
  for (int F = 0; F < H; ++F)
    for (int V = 0; V < W; ++V) {
      // The outermost ring of cells is the border. With 12 × 10 cells the window has 10 × 8 = 80
      // of them and the ring the other 40, which start out marked as finished.
      const bool Szel = V == 0 || F == 0 || V == W - 1 || F == H - 1;
      EXPECT_EQ(SzinPuffer[I(V, F)], Szel ? KeszSzin : HatterSzin) << V << "," << F;
      EXPECT_EQ(MelysegPuffer[I(V, F)], TorloltMelyseg);
      EXPECT_EQ(GazdaPuffer[I(V, F)], nullptr);
      EXPECT_EQ(ElPuffer[I(V, F)], nullptr);
    }
  // The layout is row by row.
  EXPECT_EQ(I(3, 2), std::size_t(2 * W + 3));
  EXPECT_EQ(SorBalHatar.size(), std::size_t(H));
}

TEST_F(Raszter, ClearingResetsEveryCellButKeepsTheBorder) {
  // A pixel is stored first so that colour, depth and owner all have something to lose. The
  // background is changed before the clear, so the cell must show the new colour and not one left
  // from SetUp.
  TPixelek a({{2, 2, 5.0f}}, 0x123456);
  a.Megjelenit(MuvElSzinMelysegGazda);
  HatterSzin = 0x0A0B0C;
  PufferekTorlese();
  EXPECT_EQ(SzinPuffer[I(2, 2)], 0x0A0B0Cu);
  EXPECT_EQ(MelysegPuffer[I(2, 2)], TorloltMelyseg);
  EXPECT_EQ(GazdaPuffer[I(2, 2)], nullptr);
  EXPECT_EQ(SzinPuffer[I(0, 0)], KeszSzin);
  EXPECT_EQ(SzinPuffer[I(W - 1, 4)], KeszSzin);
}

// A large image is cleared in bands of cells side by side: every cell of every buffer
// and every edge mark, whichever band it falls in, on any number of threads.
TEST_F(Raszter, ClearingALargeImageOnThreadsResetsEveryCell) {
  constexpr int GW = 333, GH = 250;  // more cells than one band clears
  Vaszon.Atmeretezes(GW, GH, Kivul);
  PufferekLetrehozasa();
  std::mt19937 g(17);
  std::uniform_int_distribution<int> x(1, GW - 2), y(1, GH - 2);
  // The thread count is a global setting. It is put back right after each clear, so neither the
  // checks nor later tests run with the value under test.
  const int Regi = SzalakSzama.load();
  for (int Szalak : {1, 3, 15}) {
    SCOPED_TRACE(std::to_string(Szalak) + " threads");
    // Every row's first and last window cell (band borders fall anywhere), and random
    // ones, written by the edge-storing operation.
    TPixelek a({}, 0x123456);
    // The component serves as owner and as edge, so one call dirties the colour, depth, owner and
    // edge buffers along with the edge mark. Depth 1 beats the cleared depth, so each first write
    // to a cell is stored.
    auto Pont = [&a](int V, int F) { MuvElSzinMelysegGazda(&a, &a, V, 1.0f, F, NullVektor, 0x123456); };
    for (int F = 1; F <= GH - 2; ++F) Pont(1, F), Pont(GW - 2, F);
    for (int k = 0; k < 5000; ++k) Pont(x(g), y(g));
    SzalakSzama = Szalak;
    HatterSzin = 0x0A0B0C;
    PufferekTorlese();
    SzalakSzama = Regi;
    // Counts bad cells instead of checking each with its own EXPECT, which would mean 333 × 250 =
    // 83250 cells per round. The whole || expression is added, so a cell counts once however many
    // of its buffers are wrong.
    int Rossz = 0;
    for (int F = 0; F < GH; ++F)
      for (int V = 0; V < GW; ++V) {
        const std::size_t i = PufferIndex(V, F);
        const bool Szel = V == 0 || F == 0 || V == GW - 1 || F == GH - 1;
        Rossz += SzinPuffer[i] != (Szel ? KeszSzin : 0x0A0B0Cu) || MelysegPuffer[i] != TorloltMelyseg ||
                 GazdaPuffer[i] != nullptr || ElPuffer[i] != nullptr || ElJelolt(i);
      }
    EXPECT_EQ(Rossz, 0);
  }
}

// In a 2 × 2 image all four cells belong to the border ring, so no window is left. The line would
// cross the image, yet the operation must not be called, and the output must leave the finished
// marks alone.
TEST_F(Raszter, TinyImageHasNoWindowAndDrawsNothing) {
  TMemoriaVaszon Kicsi(2, 2);
  RajzVaszon = &Kicsi;
  PufferekLetrehozasa();
  PufferekTorlese();
  EXPECT_TRUE(RajzAblak.Ures());
  VonalRajzolas({-5, 0, 0}, {5, 0, 1}, Rogzito, 0, nullptr);
  EXPECT_TRUE(Hivasok.empty());
  PoligonKimenet();
  for (std::uint32_t c : SzinPuffer) EXPECT_EQ(c, KeszSzin);
}

// ---- Depth ----

TEST_F(Raszter, OnlyStrictlyNearerPixelsAreStored) {
  // A larger depth is nearer. A pixel exactly at the cleared depth is not nearer than an empty
  // cell, so it is not stored.
  TPixelek a({{3, 3, TorloltMelyseg}}, 0x111111);
  a.Megjelenit(MuvSzinMelysegGazda);
  EXPECT_EQ(GazdaPuffer[I(3, 3)], nullptr);
  TPixelek b({{3, 3, -INFINITY}}, 0x111111);
  b.Megjelenit(MuvSzinMelysegGazda);
  EXPECT_EQ(GazdaPuffer[I(3, 3)], nullptr);
  // The smallest float step above the cleared depth is enough to be stored, which shows that the
  // comparison has no tolerance.
  TPixelek c({{3, 3, std::nextafter(TorloltMelyseg, 0.0f)}}, 0x222222);
  c.Megjelenit(MuvSzinMelysegGazda);
  EXPECT_EQ(GazdaPuffer[I(3, 3)], &c);
  EXPECT_EQ(SzinPuffer[I(3, 3)], 0x222222u);
}

// Because an equal depth does not overwrite, the drawing order decides between coinciding
// surfaces: a is drawn first and keeps the cell.
TEST_F(Raszter, TheFirstOfTwoEqualDepthsKeepsThePixel) {
  TPixelek a({{4, 4, 2.5f}}, 0x111111), b({{4, 4, 2.5f}}, 0x222222);
  a.Megjelenit(MuvSzinMelysegGazda);
  b.Megjelenit(MuvSzinMelysegGazda);
  EXPECT_EQ(GazdaPuffer[I(4, 4)], &a);
  EXPECT_EQ(SzinPuffer[I(4, 4)], 0x111111u);
}

// ---- Operations ----

// One cell prepared with depth 5, colour R, owner Regi, canvas pixel V; the operation is
// called with owner Uj, colour S and depth M. What each cell holds afterwards.
constexpr std::uint32_t R = 0x111111, Vp = 0x222222, S = 0x333333, Kij = 0x00FFFF;
// M is the depth passed in; the fields after it are what the cell and the canvas must hold
// afterwards. UjGazda false means that the old owner stays, UjEl false that the cell still has no
// edge.
struct TMuveletEset {
  const char* Nev;
  TInterfeszFuggveny Op;
  float M;
  float Melyseg;
  std::uint32_t Szin;
  bool UjGazda;
  bool UjEl;
  std::uint32_t VaszonPixel;
};
class Muveletek : public Raszter, public ::testing::WithParamInterface<TMuveletEset> {};

// Each row runs on freshly cleared buffers, since SetUp runs per parameter. The owners and the
// edge are told apart by address alone, so empty objects and a plain int will do.
TEST_P(Muveletek, ChangeTheCellsAsTheTableSays) {
  const TMuveletEset& e = GetParam();
  TAlapOsszetevo Regi, Uj;
  int El = 0;
  const std::size_t i = I(5, 5);
  MelysegPuffer[i] = 5.0f;
  SzinPuffer[i] = R;
  GazdaPuffer[i] = &Regi;
  Vaszon.SetPixel(5, 5, Vp);
  const T3DVektor Vek{5.25, 5.0, 4.75};
  e.Op(&Uj, &El, 5, e.M, 5, Vek, S);
  EXPECT_EQ(MelysegPuffer[i], e.Melyseg);
  EXPECT_EQ(SzinPuffer[i], e.Szin);
  EXPECT_EQ(GazdaPuffer[i], e.UjGazda ? &Uj : &Regi);
  EXPECT_EQ(ElPuffer[i], e.UjEl ? static_cast<void*>(&El) : nullptr);
  // The stored point is compared only where the operation stores an edge; the test puts no known
  // point into the cell beforehand.
  if (e.UjEl) {
    EXPECT_TRUE(EgyenloE(PontPuffer[i], Vek));
  }
  EXPECT_EQ(Vaszon.GetPixel(5, 5), e.VaszonPixel);
}

// The cell is prepared at depth 5, so M = 6 is nearer, 5 equal and 4 farther. The storing
// operations need a strictly nearer depth, while the selection and canvas operations accept an
// equal one, as they redraw pixels already stored. MuvKiemeles rejects even a nearer depth.
// KiemelesMentveEqual moves the canvas pixel Vp into the colour buffer while S goes to the canvas;
// VisszaallitasNearer goes the other way, putting the buffered R on the canvas and storing S.
INSTANTIATE_TEST_SUITE_P(
    Tabla, Muveletek,
    ::testing::Values(
        TMuveletEset{"SzinMelysegNearer", MuvSzinMelyseg, 6, 6, S, false, false, Vp},
        TMuveletEset{"SzinMelysegEqual", MuvSzinMelyseg, 5, 5, R, false, false, Vp},
        TMuveletEset{"SzinMelysegGazdaNearer", MuvSzinMelysegGazda, 6, 6, S, true, false, Vp},
        TMuveletEset{"SzinMelysegGazdaFarther", MuvSzinMelysegGazda, 4, 5, R, false, false, Vp},
        TMuveletEset{"ElSzinMelysegNearer", MuvElSzinMelyseg, 6, 6, S, false, true, Vp},
        TMuveletEset{"ElSzinMelysegGazdaNearer", MuvElSzinMelysegGazda, 6, 6, S, true, true, Vp},
        TMuveletEset{"ElSzinMelysegGazdaEqual", MuvElSzinMelysegGazda, 5, 5, R, false, false, Vp},
        TMuveletEset{"KijelolesEqual", MuvKijeloles, 5, 5, Kij, false, false, Vp},
        TMuveletEset{"KijelolesFarther", MuvKijeloles, 4, 5, R, false, false, Vp},
        TMuveletEset{"VaszonMelysegEqual", MuvVaszonMelyseg, 5, 5, R, false, false, S},
        TMuveletEset{"VaszonMelysegFarther", MuvVaszonMelyseg, 4, 5, R, false, false, Vp},
        TMuveletEset{"VaszonFarther", MuvVaszon, 4, 5, R, false, false, S},
        TMuveletEset{"KiemelesEqual", MuvKiemeles, 5, 5, R, false, false, Kij},
        TMuveletEset{"KiemelesNearer", MuvKiemeles, 6, 5, R, false, false, Vp},
        TMuveletEset{"KiemelesVisszaEqual", MuvKiemelesVissza, 5, 5, R, false, false, S},
        TMuveletEset{"KiemelesVisszaFarther", MuvKiemelesVissza, 4, 5, R, false, false, Vp},
        TMuveletEset{"KiemelesMentveEqual", MuvKiemelesMentve, 5, 5, Vp, false, false, S},
        TMuveletEset{"KiemelesMentveFarther", MuvKiemelesMentve, 4, 5, R, false, false, Vp},
        TMuveletEset{"VisszaallitasNearer", MuvVisszaallitas, 6, 6, S, false, false, R},
        TMuveletEset{"VisszaallitasFarther", MuvVisszaallitas, 4, 5, R, false, false, Vp}),
    [](const auto& i) { return std::string(i.param.Nev); });

TEST_F(Raszter, SavedPixelIsNotSavedTwiceAndFinishedCellRestoresNothing) {
  const std::size_t i = I(2, 2);
  MelysegPuffer[i] = 1.0f;
  SzinPuffer[i] = R;
  // With S already on the canvas, another save would replace the saved colour R by the highlight
  // colour itself, and the original pixel would be lost.
  Vaszon.SetPixel(2, 2, S);
  // The canvas already shows the colour: nothing to save.
  MuvKiemelesMentve(nullptr, nullptr, 2, 1.0f, 2, NullVektor, S);
  EXPECT_EQ(SzinPuffer[i], R);
  // A finished cell holds no saved pixel: restoring leaves the canvas as it is.
  SzinPuffer[i] = KeszSzin;
  // The passed colour still enters the buffer although the canvas keeps S; only the copy from
  // buffer to canvas is left out.
  MuvVisszaallitas(nullptr, nullptr, 2, 1.0f, 2, NullVektor, 0x0000FF);
  EXPECT_EQ(Vaszon.GetPixel(2, 2), S);
  EXPECT_EQ(SzinPuffer[i], 0x0000FFu);
}

// Both calls are made in the name of a, but the second cell belongs to b and must keep its owner.
// A component overlapped by another may therefore clear along its full shape.
TEST_F(Raszter, ClearingOwnershipTouchesOnlyTheComponentsOwnCells) {
  TAlapOsszetevo a, b;
  GazdaPuffer[I(2, 2)] = &a;
  GazdaPuffer[I(3, 2)] = &b;
  MuvGazdaTorles(&a, nullptr, 2, 0, 2, NullVektor, 0);
  MuvGazdaTorles(&a, nullptr, 3, 0, 2, NullVektor, 0);
  EXPECT_EQ(GazdaPuffer[I(2, 2)], nullptr);
  EXPECT_EQ(GazdaPuffer[I(3, 2)], &b);
}

// A visibility test that refuses every inner edge, for the BelsoElLathato hook.
bool Elutasit(void*, const T3DVektor&, void*) { return false; }

TEST_F(Raszter, InnerEdgeDrawsOverAStoredOuterEdgeOnlyWhenTheTestAllows) {
  int Kulso = 0, Belso = 0;
  BelsoElLathato = Elutasit;
  MuvElSzinMelyseg(nullptr, &Kulso, 2, 1.0f, 2, {2, 1, 2}, R);
  // Depth 2 is nearer than the stored 1, so the depth test would let the pixel through; it is the
  // hook that keeps it out.
  MuvBelsoEl(nullptr, &Belso, 2, 2.0f, 2, NullVektor, S);
  EXPECT_EQ(SzinPuffer[I(2, 2)], R);
  // A cell without an edge takes the nearer inner-edge pixel.
  MuvBelsoEl(nullptr, &Belso, 3, 2.0f, 2, NullVektor, S);
  EXPECT_EQ(SzinPuffer[I(3, 2)], S);
  // With no hook set, the inner edge is drawn over the outer one on depth alone, so the same call
  // that was refused before now succeeds.
  BelsoElLathato = nullptr;
  MuvBelsoEl(nullptr, &Belso, 2, 2.0f, 2, NullVektor, S);
  EXPECT_EQ(SzinPuffer[I(2, 2)], S);
}

// Depth 9 beats the cleared depth, so a depth test alone would accept these pixels. The positions
// cover the four sides of the border ring as well as points far outside the buffers, where a
// missing check would index out of range.
TEST_F(Raszter, PixelsOutsideTheWindowAreIgnoredByEveryOperation) {
  TAlapOsszetevo a;
  for (TInterfeszFuggveny Op :
       {MuvSzinMelysegGazda, MuvElSzinMelysegGazda, MuvKijeloles, MuvVaszon, MuvVisszaallitas})
    for (auto [V, F] : {std::pair{0, 3}, {W - 1, 3}, {3, 0}, {3, H - 1}, {-7, 2}, {2, 1000}})
      Op(&a, nullptr, V, 9.0f, F, NullVektor, S);
  for (std::size_t i = 0; i < SzinPuffer.size(); ++i) EXPECT_NE(GazdaPuffer[i], &a);
  EXPECT_EQ(Vaszon.GetPixel(0, 3), Kivul);
}

// A cell holding KeszSzin counts as finished, so a pixel stored in that very colour would be
// skipped by the polygon output. Black is stored in its place.
TEST_F(Raszter, AColourEqualToTheFinishedMarkIsWrittenAsBlack) {
  TPixelek a({{2, 3, 1.0f}}, KeszSzin);
  a.Megjelenit(MuvSzinMelyseg);
  EXPECT_EQ(SzinPuffer[I(2, 3)], 0u);
}

// ---- Lines ----

struct TVonalEset {
  const char* Nev;
  // A is the column, C the row and B the depth: {2, 0, 3} is column 2, row 3 at depth 0.
  T3DVektor P, Q;
  int Darab;
  int V0, F0, V1, F1;  // first and last pixel
};
class Vonalak : public Raszter, public ::testing::WithParamInterface<TVonalEset> {};

TEST_P(Vonalak, CallTheOperationOncePerPixelOfTheClippedSegment) {
  const TVonalEset& e = GetParam();
  VonalRajzolas(e.P, e.Q, Rogzito, 0, nullptr);
  ASSERT_EQ(int(Hivasok.size()), e.Darab);
  // Rows that expect no pixel hold zeros as their ends, and front() and back() must not be called
  // on an empty list.
  if (e.Darab == 0) return;
  EXPECT_EQ(Hivasok.front().V, e.V0);
  EXPECT_EQ(Hivasok.front().F, e.F0);
  EXPECT_EQ(Hivasok.back().V, e.V1);
  EXPECT_EQ(Hivasok.back().F, e.F1);
  for (const THivas& h : Hivasok) EXPECT_TRUE(RajzAblak.Benne(h.V, h.F));
  // Consecutive pixels are neighbours (8-connected), none repeated.
  for (std::size_t n = 1; n < Hivasok.size(); ++n) {
    EXPECT_LE(std::abs(Hivasok[n].V - Hivasok[n - 1].V), 1);
    EXPECT_LE(std::abs(Hivasok[n].F - Hivasok[n - 1].F), 1);
    EXPECT_FALSE(Hivasok[n].V == Hivasok[n - 1].V && Hivasok[n].F == Hivasok[n - 1].F);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, Vonalak,
    ::testing::Values(
        TVonalEset{"HorizontalFivePixelsLongCallsSixTimes", {2, 0, 3}, {7, 0, 3}, 6, 2, 3, 7, 3},
        TVonalEset{"SinglePointCallsOnce", {4, 0, 4}, {4, 0, 4}, 1, 4, 4, 4, 4},
        TVonalEset{"Diagonal", {2, 0, 2}, {5, 0, 8}, 7, 2, 2, 5, 8},
        TVonalEset{"EndsRoundHalfToEven", {2.5, 0, 3.5}, {6.5, 0, 3.5}, 5, 2, 4, 6, 4},
        TVonalEset{"WindowCornersAreInside", {1, 0, 1}, {10, 0, 8}, 10, 1, 1, 10, 8},
        TVonalEset{"EntirelyLeftOfTheWindow", {-5, 0, -5}, {0.4, 0, 20}, 0, 0, 0, 0, 0},
        TVonalEset{"EntirelyBelowTheWindow", {-3, 0, 9}, {30, 0, 12}, 0, 0, 0, 0, 0},
        TVonalEset{"CrossingLeftToRight", {-10, 0, 4}, {21, 0, 4}, 10, 1, 4, 10, 4},
        TVonalEset{
            "CrossingRightToLeftKeepsItsDirection", {21, 0, 4}, {-10, 0, 4}, 10, 10, 4, 1, 4},
        TVonalEset{"LeavingThroughTheTop", {5, 0, 5}, {5, 0, -20}, 5, 5, 5, 5, 1},
        TVonalEset{"EnteringFromTheBottom", {3, 0, 30}, {3, 0, 6}, 3, 3, 8, 3, 6},
        TVonalEset{"ThroughACornerFromOutside", {0, 0, 0}, {11, 0, 11}, 8, 1, 1, 8, 8},
        TVonalEset{"TouchingOnlyACorner", {0, 0, 2}, {2, 0, 0}, 1, 1, 1, 1, 1},
        TVonalEset{"FromTheBorderOutward", {1, 0, 4}, {-5, 0, 4}, 1, 1, 4, 1, 4},
        TVonalEset{"AlongTheTopSideFromOutside", {-5, 0, 1}, {30, 0, 1}, 10, 1, 1, 10, 1}),
    [](const auto& i) { return std::string(i.param.Nev); });

TEST_F(Raszter, ClippedDepthsAreInterpolatedFromTheUnclippedEnds) {
  // Depth grows by 1 per column from 0 at column -10 to 31 at column 21.
  VonalRajzolas({-10, 0, 4}, {21, 31, 4}, Rogzito, 0, nullptr);
  ASSERT_EQ(Hivasok.size(), 10u);
  // Column 1 must have depth 11 and column 10 depth 20. Spreading the original end depths over the
  // clipped part instead would give 0 and 31 there.
  for (const THivas& h : Hivasok) EXPECT_NEAR(h.M, float(h.V + 10), 1e-4f) << h.V;
}

TEST_F(Raszter, InsideSegmentDepthIsInterpolatedInSinglePrecision) {
  VonalRajzolas({2, 1.0, 3}, {6, 3.0, 3}, Rogzito, 0, nullptr);
  ASSERT_EQ(Hivasok.size(), 5u);
  // Five pixels make four steps, so the depth grows by (3 - 1) / 4 = 0.5 per pixel and both ends
  // are met.
  const float Vart[] = {1.0f, 1.5f, 2.0f, 2.5f, 3.0f};
  for (int n = 0; n < 5; ++n) EXPECT_FLOAT_EQ(Hivasok[n].M, Vart[n]);
}

TEST_F(Raszter, ClippingReportsTheParametersOfTheNewEnds) {
  TVagottSzakasz v;
  ASSERT_TRUE(VonalVagas({-10, 0, 4}, {21, 0, 4}, v));
  // The segment is 31 columns long and starts at -10, so it reaches column 1 after 11 columns and
  // column 10 after 20. The multipliers are fractions of the unclipped length, which is what the
  // depth interpolation needs.
  EXPECT_NEAR(v.KezdSzorzo, 11.0f / 31.0f, 1e-6f);
  EXPECT_NEAR(v.VegSzorzo, 20.0f / 31.0f, 1e-6f);
  EXPECT_DOUBLE_EQ(v.Kezd.A, 1.0);
  EXPECT_DOUBLE_EQ(v.Vege.A, 10.0);
  ASSERT_TRUE(VonalVagas({21, 0, 4}, {-10, 0, 4}, v));
  // Reversed, the start lies at column 21 and the window is entered at column 10, again after 11
  // of 31 columns. The multipliers thus run from the given start, whichever way the segment
  // points.
  EXPECT_NEAR(v.KezdSzorzo, 11.0f / 31.0f, 1e-6f);
  EXPECT_DOUBLE_EQ(v.Kezd.A, 10.0);
  EXPECT_FALSE(VonalVagas({-5, 0, -5}, {-1, 0, 20}, v));
  // A coordinate that is not a number must be rejected here, before any pixel position is worked
  // out from it.
  EXPECT_FALSE(VonalVagas({NAN, 0, 3}, {4, 0, 3}, v));
}

// ---- Polygon output ----

// A picture of the window: one character per cell, '.' the background.
std::uint32_t Betuszin(char c) { return c == '.' ? 0u : 0x010101u * static_cast<unsigned char>(c); }

// Character (0, 0) lands in cell (1, 1), past the border ring. Rows may be shorter than the
// window, the rest staying background, but the picture must not exceed 10 × 8 characters, as no
// bounds are checked. Only colours are written; depth and owner stay cleared.
void Rajzol(const std::vector<std::string>& Kep) {
  for (int F = 0; F < int(Kep.size()); ++F)
    for (int V = 0; V < int(Kep[F].size()); ++V)
      SzinPuffer[PufferIndex(V + 1, F + 1)] = Betuszin(Kep[F][V]);
}

// Vertices are positions of pixels that belong to the region, not of the lines between pixels: B
// covers columns 2 to 4 and rows 2 to 3, and exactly these numbers appear as corners. The single C
// must come out through SetPixel and not as a polygon.
TEST_F(Raszter, OnePixelRegionIsDrawnAsOnePixelAndARectangleAsFourVertices) {
  Rajzol({"..........", ".BBB......", ".BBB...C..", "..........", "..........", "..........",
          "..........", ".........."});
  PoligonKimenet();
  int Pontok = 0;
  for (const TPixelPont& p : Vaszon.Pontok) Pontok += (p == TPixelPont{8, 3}) ? 1 : 0;
  EXPECT_EQ(Pontok, 1);
  int B = 0;
  for (const auto& p : Vaszon.Poligonok) {
    EXPECT_NE(p.Szin, Betuszin('C'));
    if (p.Szin != Betuszin('B')) continue;
    ++B;
    EXPECT_EQ(p.Csucsok, (std::vector<TPixelPont>{{2, 2}, {4, 2}, {4, 3}, {2, 3}}));
  }
  EXPECT_EQ(B, 1);
  EXPECT_EQ(Vaszon.GetPixel(8, 3), Betuszin('C'));
  EXPECT_EQ(Vaszon.GetPixel(3, 3), Betuszin('B'));
}

// A region of one row is the polygon of its two end pixels, left one first; a run that
// touches a cell of its colour above or below belongs to a larger region.
TEST_F(Raszter, OneRowRegionIsTheSegmentOfItsEnds) {
  // The run CC ends at (7, 2) and the C below sits at (8, 3). They meet only at a corner, which
  // does not join them, so CC is a region of its own. The C at (8, 3) stands right above the end
  // of the run in row 4 and forms one region with it.
  Rajzol({"..........", ".AAA.CC...", "..BBB..C..", ".....CCC..", ".........."});
  PoligonKimenet();
  std::vector<std::vector<TPixelPont>> A, B, C;
  for (const auto& p : Vaszon.Poligonok) {
    if (p.Szin == Betuszin('A')) A.push_back(p.Csucsok);
    if (p.Szin == Betuszin('B')) B.push_back(p.Csucsok);
    if (p.Szin == Betuszin('C')) C.push_back(p.Csucsok);
  }
  EXPECT_EQ(A, (std::vector<std::vector<TPixelPont>>{{{2, 2}, {4, 2}}}));
  EXPECT_EQ(B, (std::vector<std::vector<TPixelPont>>{{{3, 3}, {5, 3}}}));
  ASSERT_EQ(C.size(), 2u);
  EXPECT_EQ(C[0], (std::vector<TPixelPont>{{6, 2}, {7, 2}}));
  EXPECT_GT(C[1].size(), 2u) << "the column end below a run joins it";
}

// The canvas must show exactly the picture inside the window and nothing outside, and
// every window cell must be finished afterwards: for shapes with holes, spikes, cut
// pixels and diagonal touches alike.
void OsszevetKep(const TMemoriaVaszon& Vaszon, const std::vector<std::uint32_t>& Kep, int W,
                 int H) {
  for (int F = 0; F < H; ++F)
    for (int V = 0; V < W; ++V) {
      // The border ring counts as outside: the canvas must keep its initial colour there, although
      // the buffers do have cells for it.
      const bool Ablak = V >= 1 && F >= 1 && V <= W - 2 && F <= H - 2;
      // Kep is indexed with the current buffer width, so this must run while the buffers still
      // belong to the same canvas. The canvas must have been filled with 0xABCDEF beforehand.
      EXPECT_EQ(Vaszon.GetPixel(V, F), Ablak ? Kep[PufferIndex(V, F)] : 0xABCDEFu) << V << "," << F;
      EXPECT_EQ(SzinPuffer[PufferIndex(V, F)], KeszSzin);
    }
}

// Regions without holes whose first pixel is no cut point are traced in one walk: one
// polygon, and every cell finished by the runs (no pixel of it drawn again singly).
struct TAlakzat {
  const char* Nev;
  std::vector<std::string> Kep;
};
class EgyPoligon : public Raszter, public ::testing::WithParamInterface<TAlakzat> {};

TEST_P(EgyPoligon, HoleFreeRegionIsOnePolygon) {
  Rajzol(GetParam().Kep);
  // The copy has to be taken before the output, which overwrites the cells with the finished mark
  // as it goes.
  const std::vector<std::uint32_t> Kep = SzinPuffer;
  PoligonKimenet();
  int A = 0;
  // Only polygons of the shape's colour are counted, because the background around it is output as
  // polygons too.
  for (const auto& p : Vaszon.Poligonok) A += p.Szin == Betuszin('A') ? 1 : 0;
  EXPECT_EQ(A, 1);
  for (const TPixelPont& p : Vaszon.Pontok) EXPECT_NE(Kep[PufferIndex(p.X, p.Y)], Betuszin('A'));
  OsszevetKep(Vaszon, Kep, W, H);
}

// The shapes have parts one pixel wide, where the walk must come back over pixels it has already
// passed: upward, downward and sideward spikes, comb teeth, a plain row and a plain column.
INSTANTIATE_TEST_SUITE_P(
    Alakzatok, EgyPoligon,
    ::testing::Values(TAlakzat{"Spikes", {"..A..A.", "AAAAAAA", "..AAA..", "AAAA...", "...A..."}},
                      TAlakzat{"CombDown", {"AAAAAAA", "A.A.A.A", "A.A...A"}},
                      TAlakzat{"Staircase", {"AA....", ".AA...", "..AAA.", "....AA"}},
                      TAlakzat{"U", {"A...A", "A...A", "AAAAA"}},
                      TAlakzat{"LeftSpikes", {"..AAA", "AAAA.", "..AA.", "AAAAA", "...A."}},
                      TAlakzat{"Line", {"AAAAAAAAAA"}}, TAlakzat{"Column", {"A", "A", "A", "A"}}),
    [](const auto& i) { return std::string(i.param.Nev); });

TEST_F(Raszter, PolygonVerticesAreTheCornersOfTheBoundaryClockwise) {
  Rajzol({"AA", "AA", "A."});
  PoligonKimenet();
  ASSERT_FALSE(Vaszon.Poligonok.empty());
  const auto& p = Vaszon.Poligonok.front();
  EXPECT_EQ(p.Szin, Betuszin('A'));
  // A vertex appears only where the direction changes. The walk goes right along the top to (2,
  // 1), down to (2, 2), left to (1, 2) and down to (1, 3); the closing side back to (1, 1) is
  // implied and not listed.
  EXPECT_EQ(p.Csucsok, (std::vector<TPixelPont>{{1, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 3}}));
}

TEST_F(Raszter, EmptyPictureIsOnePolygonOverTheWindow) {
  PoligonKimenet();
  ASSERT_EQ(Vaszon.Poligonok.size(), 1u);
  EXPECT_EQ(Vaszon.Poligonok[0].Csucsok,
            (std::vector<TPixelPont>{{1, 1}, {W - 2, 1}, {W - 2, H - 2}, {1, H - 2}}));
  EXPECT_TRUE(Vaszon.Pontok.empty());
  for (int V = 0; V < W; ++V) EXPECT_EQ(Vaszon.GetPixel(V, 0), Kivul);
}

// Nested rings, enclosed background and bays one cell wide in one picture. How many polygons this
// takes is left open; only the resulting pixels and the finished marks are checked.
TEST_F(Raszter, ShapesWithHolesAndSpikesComeOutExactly) {
  Rajzol({"AAAAAAAAAA", "A.....A..A", "A.AAA.A.AA", "A.A.A.....", "A.AAA.BB.B", "A.....B..B",
          "AAAAAAB.BB", "A.A.A.BBBB"});
  const std::vector<std::uint32_t> Kep = SzinPuffer;
  PoligonKimenet();
  OsszevetKep(Vaszon, Kep, W, H);
}

TEST_F(Raszter, RandomPicturesComeOutExactly) {
  // A fixed seed repeats the same pictures in each run, so a reported round number can be
  // reproduced.
  std::mt19937 g(12345);
  for (int Kor = 0; Kor < 300; ++Kor) {
    const int Szinek = 2 + Kor % 3;
    // Widths run from 3 to 20 and heights from 3 to 16. Three is the smallest size that leaves a
    // window cell inside the border ring.
    const int Ww = 3 + int(g() % 18), Hh = 3 + int(g() % 14);
    TMemoriaVaszon V(Ww, Hh, 0xABCDEF);
    // The size changes every round, so the canvas is bound first and the buffers are then made
    // anew to fit it.
    RajzVaszon = &V;
    PufferekLetrehozasa();
    PufferekTorlese();
    // With two to four colours, one of them the background 0, neighbouring cells often agree,
    // which produces tangled regions with holes and corner touches.
    for (int F = 1; F <= Hh - 2; ++F)
      for (int C = 1; C <= Ww - 2; ++C) SzinPuffer[PufferIndex(C, F)] = 0x100 * (g() % Szinek);
    const std::vector<std::uint32_t> Kep = SzinPuffer;
    PoligonKimenet();
    OsszevetKep(V, Kep, Ww, Hh);
    // Stops at the first bad round, as one wrong picture can already report many cells.
    if (HasFailure()) {
      ADD_FAILURE() << "round " << Kor;
      break;
    }
  }
}

TEST_F(Raszter, OutputOfSavedCellsRepaintsOnlyThem) {
  Rajzol({"..AAA....."});
  PoligonKimenet();
  // A highlighted axis saved two canvas pixels into the colour buffer.
  MelysegPuffer[I(3, 1)] = MelysegPuffer[I(4, 1)] = 0.0f;
  MuvKiemelesMentve(nullptr, nullptr, 3, 1.0f, 1, NullVektor, 0x0000FF);
  MuvKiemelesMentve(nullptr, nullptr, 4, 1.0f, 1, NullVektor, 0x0000FF);
  EXPECT_EQ(Vaszon.GetPixel(3, 1), 0x0000FFu);
  Vaszon.Poligonok.clear();
  Vaszon.Pontok.clear();
  PoligonKimenet();
  EXPECT_EQ(Vaszon.GetPixel(3, 1), Betuszin('A'));
  EXPECT_EQ(Vaszon.GetPixel(4, 1), Betuszin('A'));
  // The two saved cells form a run of one colour, hence one polygon and no single pixels. The
  // finished cells around them must not be output again.
  EXPECT_EQ(Vaszon.Poligonok.size(), 1u);
  EXPECT_TRUE(Vaszon.Pontok.empty());
}

// ---- Picking ----

TEST_F(Raszter, PickingFindsOwnersAtTheListedOffsetsOnly) {
  // The search looks along the row and the column of the given point, up to 4 cells away; diagonal
  // neighbours are not found, not even at distance 1.
  TAlapOsszetevo Vonal, Pont;
  for (int F = 1; F <= 8; ++F) GazdaPuffer[I(5, F)] = &Vonal;  // a vertical line
  EXPECT_EQ(KozeliGazda(2, 4), &Vonal);                        // 3 to the left
  EXPECT_EQ(KozeliGazda(9, 4), &Vonal);                        // 4 to the right
  EXPECT_EQ(KozeliGazda(10, 4), nullptr);                      // 5 away
  std::fill(GazdaPuffer.begin(), GazdaPuffer.end(), nullptr);
  GazdaPuffer[I(5, 5)] = &Pont;
  EXPECT_EQ(KozeliGazda(7, 7), nullptr);  // diagonally 2 away
  EXPECT_EQ(KozeliGazda(6, 6), nullptr);  // diagonally 1 away
  EXPECT_EQ(KozeliGazda(5, 1), &Pont);    // 4 above
  // Columns just outside the buffer must give no owner. Without the check, column -1 would read
  // the last cell of the row before.
  EXPECT_EQ(GazdaKeres(-1, 5), nullptr);
  EXPECT_EQ(GazdaKeres(W, 5), nullptr);
  EXPECT_EQ(GazdaKeres(5, 5), &Pont);
}

// Owners are removed one at a time in the expected order, so each call shows the next choice:
// left, below and right at distance 1, then the one 2 below.
TEST_F(Raszter, PickingPrefersTheNearerAndAtOneDistanceLeftThenBelow) {
  TAlapOsszetevo Bal, Lent, Jobb, Tavoli;
  GazdaPuffer[I(4, 5)] = &Bal;
  GazdaPuffer[I(5, 6)] = &Lent;
  GazdaPuffer[I(6, 5)] = &Jobb;
  GazdaPuffer[I(5, 7)] = &Tavoli;
  EXPECT_EQ(KozeliGazda(5, 5), &Bal);
  GazdaPuffer[I(4, 5)] = nullptr;
  EXPECT_EQ(KozeliGazda(5, 5), &Lent);
  GazdaPuffer[I(5, 6)] = nullptr;
  EXPECT_EQ(KozeliGazda(5, 5), &Jobb);
  GazdaPuffer[I(6, 5)] = nullptr;
  EXPECT_EQ(KozeliGazda(5, 5), &Tavoli);
}

// ---- Hover highlighting ----

TEST_F(Raszter, HoverPaintsOnlyVisiblePixelsAndRestoresThePrevious) {
  // Both components cover (3, 3), where Elol wins by its larger depth; Mogott stays visible at (3,
  // 4) alone.
  TPixelek Elol({{3, 3, 2.0f}, {4, 3, 2.0f}}, 0x0000AA);
  TPixelek Mogott({{3, 3, 1.0f}, {3, 4, 1.0f}}, 0x00AA00);
  TPixelek Masik({{8, 6, 1.0f}}, 0xAA0000);
  for (TPixelek* p : {&Elol, &Mogott, &Masik}) p->Megjelenit(MuvSzinMelysegGazda);
  // The canvas must show the finished picture first, because the highlight is painted onto the
  // canvas and later has to give way to the original colours.
  PoligonKimenet();

  EXPECT_EQ(KiemelesKovetes(3, 4), &Mogott);
  EXPECT_EQ(Vaszon.GetPixel(3, 4), KijelolesSzin);
  EXPECT_EQ(Vaszon.GetPixel(3, 3), 0x0000AAu);  // hidden behind Elol: not painted
  EXPECT_EQ(KiemelesKovetes(3, 4), &Mogott);    // the same one: nothing redrawn

  // Moving on to Elol does two things: Mogott's pixel gets its own colour back, and both pixels of
  // Elol are painted.
  EXPECT_EQ(KiemelesKovetes(4, 3), &Elol);
  EXPECT_EQ(Vaszon.GetPixel(3, 4), 0x00AA00u);
  EXPECT_EQ(Vaszon.GetPixel(3, 3), KijelolesSzin);

  // A selected component stays highlighted when the mouse leaves it.
  Kijelol(&Elol);
  EXPECT_EQ(KiemelesKovetes(8, 6), &Masik);
  EXPECT_EQ(Vaszon.GetPixel(4, 3), KijelolesSzin);
  EXPECT_EQ(Vaszon.GetPixel(8, 6), KijelolesSzin);
}

TEST_F(Raszter, TheHighlightForgetsAComponentThatClearsItsOwnership) {
  TPixelek a({{5, 5, 1.0f}}, 0x0000AA);
  a.Megjelenit(MuvSzinMelysegGazda);
  ASSERT_EQ(KiemelesKovetes(5, 5), &a);
  // Once its cells are given up, a component may be destroyed, so the highlight must not go on
  // pointing at it.
  a.Megjelenit(MuvGazdaTorles);
  EXPECT_EQ(KiemeltOsszetevo, nullptr);
  EXPECT_EQ(GazdaKeres(5, 5), nullptr);
  // Set by hand to check the second way: clearing the buffers drops all owners, and the highlight
  // has to go with them.
  KiemeltOsszetevo = &a;
  PufferekTorlese();
  EXPECT_EQ(KiemeltOsszetevo, nullptr);
}

// ---- Rubber band ----

std::vector<TPixelPont> NemNulla(const TMemoriaVaszon& V) {
  // Gathers positions row by row and left to right, so expected lists must be in that order. It
  // needs a canvas whose background is 0, which is why the rubber band tests resize with 0 first.
  std::vector<TPixelPont> p;
  for (int F = 0; F < V.Magassag(); ++F)
    for (int X = 0; X < V.Szelesseg(); ++X)
      if (V.GetPixel(X, F) != 0) p.push_back({X, F});
  return p;
}

TEST_F(Raszter, RubberRectangleErasesItsPreviousOutline) {
  Vaszon.Atmeretezes(W, H, 0);
  // An arbitrary pen colour, to show at the end that the rubber band puts back the pen it found.
  Vaszon.SetTollSzin(0x123456);
  GumiTeglalapKezd(5, 4);
  GumiTeglalap(2, 2);
  // Corners (5, 4) and (2, 2) span 4 × 3 = 12 pixels, of which the 2 inside stay empty.
  EXPECT_EQ(NemNulla(Vaszon).size(), 10u);  // the outline of 4 × 3 pixels
  EXPECT_EQ(Vaszon.GetPixel(2, 2), 0xFFFFFFu);
  EXPECT_EQ(Vaszon.GetPixel(3, 3), 0u);
  GumiTeglalap(6, 5);
  // A 2 × 2 rectangle is all outline. Its pixel (5, 4) was a corner of the previous figure too, so
  // it has to survive the erasing of the old outline and the drawing of the new one.
  EXPECT_EQ(NemNulla(Vaszon), (std::vector<TPixelPont>{{5, 4}, {6, 4}, {5, 5}, {6, 5}}));
  EXPECT_EQ(Vaszon.GetTollMod(), tmMasolas);
  EXPECT_EQ(Vaszon.GetTollSzin(), 0x123456u);
}

TEST_F(Raszter, RubberLineKeepsOnlyTheLatestLine) {
  Vaszon.Atmeretezes(W, H, 0);
  GumiVonalKezd(1, 1);
  GumiVonal(4, 1);
  EXPECT_EQ(NemNulla(Vaszon).size(), 4u);
  GumiVonal(1, 3);
  // Both lines share the fixed start (1, 1), which must still be set after the first line has been
  // erased.
  EXPECT_EQ(NemNulla(Vaszon), (std::vector<TPixelPont>{{1, 1}, {1, 2}, {1, 3}}));
  // A redraw paints over the figure: the next move must not erase what is not there.
  PufferekTorlese();
  Vaszon.Atmeretezes(W, H, 0);
  GumiVonal(2, 1);
  EXPECT_EQ(NemNulla(Vaszon), (std::vector<TPixelPont>{{1, 1}, {2, 1}}));
}

}  // namespace

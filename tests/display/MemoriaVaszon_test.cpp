// The memory canvas: polygons cover their outline, the rectangle shortcut and the fill of
// horizontal and vertical sides agree with the general fill, XOR figures erase
// themselves, text extents and clipping, rectangle copy.
#include "display/MemoriaVaszon.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

std::vector<TPixelPont> Szinu(const TMemoriaVaszon& V, std::uint32_t Szin) {
  std::vector<TPixelPont> p;
  for (int y = 0; y < V.Magassag(); ++y)
    for (int x = 0; x < V.Szelesseg(); ++x)
      if (V.GetPixel(x, y) == Szin) p.push_back({x, y});
  return p;
}

TEST(MemoriaVaszon, PolygonThroughCornerPixelsCoversExactlyTheBlock) {
  // The same 5 × 4 block as a rectangle (shortcut) and with a vertex in mid-side (general).
  TMemoriaVaszon a(10, 8), b(10, 8);
  for (TMemoriaVaszon* v : {&a, &b}) {
    v->SetTollSzin(7);
    v->SetEcsetSzin(7);
  }
  const std::vector<TPixelPont> Negy{{1, 1}, {5, 1}, {5, 4}, {1, 4}};
  const std::vector<TPixelPont> Ot{{1, 1}, {3, 1}, {5, 1}, {5, 4}, {1, 4}};
  a.Poligon(Negy);
  b.Poligon(Ot);
  EXPECT_EQ(Szinu(a, 7).size(), 20u);
  EXPECT_EQ(a.Pixelek(), b.Pixelek());
}

TEST(MemoriaVaszon, PenOutlinesAndBrushFillsInBothPaths) {
  for (const std::vector<TPixelPont>& Cs :
       {std::vector<TPixelPont>{{1, 1}, {4, 1}, {4, 4}, {1, 4}},
        std::vector<TPixelPont>{{1, 1}, {2, 1}, {4, 1}, {4, 4}, {1, 4}}}) {
    TMemoriaVaszon v(6, 6);
    v.SetTollSzin(1);
    v.SetEcsetSzin(2);
    v.Poligon(Cs);
    EXPECT_EQ(Szinu(v, 1).size(), 12u);
    EXPECT_EQ(Szinu(v, 2), (std::vector<TPixelPont>{{2, 2}, {3, 2}, {2, 3}, {3, 3}}));
  }
}

// The polygon output's regions have horizontal and vertical sides only, which have a
// fill of their own; it must give what the general fill gives. Random closed paths of
// such sides (crossing and retracing themselves, partly outside the image) are drawn
// as they are, and once more followed by a spike that goes up and down one pixel at the
// first vertex many times: more vertical sides than the own fill takes, so the general
// fill draws that one, and the spike changes no pixel but its own two.
TEST(MemoriaVaszon, PolygonOfHorizontalAndVerticalSidesFillsAsTheGeneralFill) {
  std::mt19937 g(2024);
  for (int Kor = 0; Kor < 2000; ++Kor) {
    const int W = 4 + int(g() % 24), H = 4 + int(g() % 24);
    std::vector<TPixelPont> P;
    int x = int(g() % static_cast<unsigned>(W + 4)) - 2, y = int(g() % static_cast<unsigned>(H + 4)) - 2;
    P.push_back({x, y});
    // Moves along either axis, so that sides also meet end to end and turn back.
    for (int i = 0, n = 1 + int(g() % 12); i < n; ++i) {
      const bool Fuggoleges = g() % 2;
      (Fuggoleges ? y : x) = int(g() % static_cast<unsigned>((Fuggoleges ? H : W) + 4)) - 2;
      P.push_back({x, y});
    }
    P.push_back({P[0].X, y});
    std::vector<TPixelPont> Tuskes = P;
    for (int n = 0; n < 40; ++n) {
      Tuskes.push_back({P[0].X, P[0].Y + 1});
      Tuskes.push_back(P[0]);
    }
    for (const bool Egyszinu : {true, false}) {
      TMemoriaVaszon a(W, H, 3), b(W, H, 3);
      for (TMemoriaVaszon* v : {&a, &b}) {
        v->SetTollSzin(Egyszinu ? 7 : 5);
        v->SetEcsetSzin(7);
      }
      a.Poligon(P);
      a.Poligon(std::vector<TPixelPont>{P[0], {P[0].X, P[0].Y + 1}});
      b.Poligon(Tuskes);
      ASSERT_EQ(a.Pixelek(), b.Pixelek()) << "round " << Kor << (Egyszinu ? ", pen = brush" : "");
    }
  }
}

TEST(MemoriaVaszon, TriangleFillsItsInsideAndOutline) {
  TMemoriaVaszon v(12, 12);
  v.SetTollSzin(5);
  v.SetEcsetSzin(5);
  v.Poligon(std::vector<TPixelPont>{{1, 1}, {9, 1}, {1, 9}});
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 12; ++x) {
      const bool Benne = x >= 1 && y >= 1 && x + y <= 10;
      EXPECT_EQ(v.GetPixel(x, y) == 5, Benne) << x << "," << y;
    }
}

TEST(MemoriaVaszon, XorFiguresDrawnTwiceLeaveNoTrace) {
  TMemoriaVaszon v(10, 10, 0x123456);
  const std::vector<std::uint32_t> Elotte = v.Pixelek();
  v.SetTollMod(tmXor);
  v.SetTollSzin(0xFFFFFF);
  v.Vonal(0, 0, 9, 4);
  v.Teglalap(2, 7, 6, 3);
  EXPECT_NE(v.Pixelek(), Elotte);
  EXPECT_EQ(v.GetPixel(0, 0), 0x123456u ^ 0xFFFFFFu);
  v.Vonal(0, 0, 9, 4);
  v.Teglalap(6, 3, 2, 7);
  EXPECT_EQ(v.Pixelek(), Elotte);
}

TEST(MemoriaVaszon, DrawingOutsideTheImageIsClipped) {
  TMemoriaVaszon v(4, 4);
  v.SetEcsetSzin(9);
  v.SetTollSzin(9);
  v.SetPixel(-1, 2, 9);
  v.Vonal(-5, -5, 10, 10);
  v.KitoltottTeglalap(-3, 2, 20, 9);
  v.Poligon(std::vector<TPixelPont>{{-4, -4}, {8, -4}, {8, 1}, {-4, 1}});
  EXPECT_EQ(v.GetPixel(-1, 2), 0u);
  EXPECT_EQ(Szinu(v, 9).size(), 16u);
}

TEST(MemoriaVaszon, TextCountsCharactersNotBytesAndStaysInItsBox) {
  TMemoriaVaszon v(60, 20);
  v.SetBetuMagassag(13);
  EXPECT_EQ(v.SzovegMerete("Erő"), (TPixelPont{21, 13}));
  EXPECT_EQ(v.SzovegMerete(""), (TPixelPont{0, 13}));
  v.SetEcsetSzin(3);
  v.SetBetuSzin(4);
  v.SzovegTeglalapba(10, 2, 20, 14, 10, 2, "888888");
  for (const TPixelPont& p : Szinu(v, 4)) {
    EXPECT_GE(p.X, 10);
    EXPECT_LE(p.X, 20);
  }
  EXPECT_FALSE(Szinu(v, 4).empty());
  EXPECT_EQ(Szinu(v, 3).size() + Szinu(v, 4).size(), 11u * 13u);
}

TEST(MemoriaVaszon, RectangleCopyMovesTheTopLeftCorner) {
  TMemoriaVaszon Forras(5, 5), Cel(10, 10);
  Forras.SetPixel(1, 2, 8);
  Forras.SetPixel(3, 3, 9);
  Cel.TeglalapMasolas(6, 6, Forras, 1, 2, 3, 3);
  EXPECT_EQ(Cel.GetPixel(6, 6), 8u);
  EXPECT_EQ(Cel.GetPixel(8, 7), 9u);
  EXPECT_EQ(Szinu(Cel, 0).size(), 100u - 2u);
}

}  // namespace

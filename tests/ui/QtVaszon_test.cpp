// The Qt canvas draws what the memory canvas draws: the same calls on both, compared
// pixel by pixel (lines in every direction, XOR, polygons of every shape, rectangles,
// pixels, rectangle copies, a whole redraw of each example model); its colours reach the
// image as red, green and blue; text stays inside its box.
#include "ui/QtVaszon.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "display/KepernyoInterfesz.h"
#include "display/MegjelenitesVezerlo.h"
#include "display/PufferKep.h"
#include "display/MemoriaVaszon.h"
#include "display/RajzKezelo.h"
#include "model/Beallitasok.h"
#include "model/ModellAllapot.h"
#include "persistence/FileKezelo.h"
#include "persistence/Munkamenet.h"

namespace {

// Fonts need a Qt application: one for the whole test program, made before the first
// test and destroyed after the last, so that Qt releases its font database (the
// platform is the offscreen one unless the environment says else).
class TQtKornyezet : public ::testing::Environment {
 public:
  void SetUp() override {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    App = new QGuiApplication(argc, argv);
  }
  void TearDown() override {
    delete App;
    App = nullptr;
  }
  static inline QGuiApplication* App = nullptr;

 private:
  static inline int argc = 1;
  static inline char Nev[] = "test_ui_QtVaszon_test";
  static inline char* argv[] = {Nev, nullptr};
};
::testing::Environment* const QtKornyezet = ::testing::AddGlobalTestEnvironment(new TQtKornyezet);

void Alkalmazas() { ASSERT_NE(TQtKornyezet::App, nullptr); }

// The first differing pixel and how many differ, or success.
::testing::AssertionResult Egyezik(const TMemoriaVaszon& M, const TQtVaszon& Q) {
  if (M.Szelesseg() != Q.Szelesseg() || M.Magassag() != Q.Magassag())
    return ::testing::AssertionFailure() << "sizes differ";
  int Elteres = 0;
  std::string Elso;
  for (int y = 0; y < M.Magassag(); ++y)
    for (int x = 0; x < M.Szelesseg(); ++x)
      if (M.GetPixel(x, y) != Q.GetPixel(x, y)) {
        if (Elteres++ == 0)
          Elso = "(" + std::to_string(x) + ", " + std::to_string(y) + "): memory " +
                 std::to_string(M.GetPixel(x, y)) + ", Qt " + std::to_string(Q.GetPixel(x, y));
      }
  if (Elteres == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << Elteres << " pixels differ, first at " << Elso;
}

// A background with a different colour on every pixel, so that XOR and copies show.
void Mintazat(TVaszon& V) {
  for (int y = 0; y < V.Magassag(); ++y)
    for (int x = 0; x < V.Szelesseg(); ++x)
      V.SetPixel(x, y, static_cast<std::uint32_t>((x * 37 + y * 101) * 2654435761u) & 0xFFFFFFu);
}

// ---- The same calls on both canvases ----

struct TRajzEset {
  const char* Nev;
  void (*Rajz)(TVaszon&);
};

class UgyanazARajz : public ::testing::TestWithParam<TRajzEset> {};

TEST_P(UgyanazARajz, OnTheQtCanvasAsOnTheMemoryCanvas) {
  Alkalmazas();
  TMemoriaVaszon M(61, 47, 0x102030);
  TQtVaszon Q(61, 47, 0x102030);
  GetParam().Rajz(M);
  GetParam().Rajz(Q);
  EXPECT_TRUE(Egyezik(M, Q));
}

std::vector<TPixelPont> VeletlenCsucsok(std::mt19937& g, int n, int Tol, int Ig) {
  std::uniform_int_distribution<int> d(Tol, Ig);
  std::vector<TPixelPont> p;
  for (int k = 0; k < n; ++k) p.push_back({d(g), d(g)});
  return p;
}

const TRajzEset RajzEsetek[] = {
    {"LinesInEveryDirectionAndAcrossTheBorder",
     [](TVaszon& V) {
       // Every slope from the centre, and lines that leave the image on every side.
       for (int k = 0; k < 72; ++k) {
         const double a = k * 5.0 * 3.14159265358979 / 180.0;
         V.SetTollSzin(0x010101u * static_cast<std::uint32_t>(k + 3));
         V.Vonal(30, 23, 30 + int(std::lround(40 * std::cos(a))), 23 + int(std::lround(35 * std::sin(a))));
       }
       V.SetTollSzin(0x00FF00);
       V.Vonal(-10, 5, 70, 9);
       V.Vonal(12, -8, 19, 60);
       V.Vonal(3, 3, 3, 3);
     }},
    {"RandomLinesInXorOverAPattern",
     [](TVaszon& V) {
       Mintazat(V);
       V.SetTollMod(tmXor);
       std::mt19937 g(7);
       std::uniform_int_distribution<int> d(-6, 66);
       std::uniform_int_distribution<std::uint32_t> s(0, 0xFFFFFF);
       for (int k = 0; k < 300; ++k) {
         V.SetTollSzin(s(g));
         V.Vonal(d(g), d(g), d(g), d(g));
       }
     }},
    {"RandomPolygonsConvexConcaveSelfIntersecting",
     [](TVaszon& V) {
       std::mt19937 g(11);
       for (int k = 0; k < 400; ++k) {
         V.SetTollSzin(0x000100u * static_cast<std::uint32_t>(k % 250 + 1));
         V.SetEcsetSzin(0x010000u * static_cast<std::uint32_t>(k % 240 + 2) + 7);
         V.Poligon(VeletlenCsucsok(g, 3 + k % 7, -8, 68));
       }
     }},
    {"PolygonsOfTheTracerStairsAndHorizontalRuns",
     [](TVaszon& V) {
       // What the polygon output gives: staircase outlines with horizontal and vertical
       // runs and single-pixel steps, and a ring traced around a hole.
       V.SetTollSzin(0x0000FF);
       V.SetEcsetSzin(0x0000FF);
       V.Poligon(std::vector<TPixelPont>{{2, 2}, {20, 2}, {20, 3}, {21, 3}, {21, 8}, {15, 8},
                                         {15, 9}, {4, 9}, {4, 5}, {2, 5}});
       V.SetTollSzin(0xFF00FF);
       V.SetEcsetSzin(0x00FF00);
       V.Poligon(std::vector<TPixelPont>{{25, 10}, {50, 10}, {50, 40}, {25, 40}, {25, 11},
                                         {30, 15}, {30, 35}, {45, 35}, {45, 15}, {30, 15}, {25, 11}});
       V.Poligon(std::vector<TPixelPont>{{5, 20}, {6, 21}, {7, 22}, {8, 23}, {8, 30}, {5, 30}});
     }},
    {"DegeneratePolygonsAndTheRectangleShortcut",
     [](TVaszon& V) {
       V.SetTollSzin(0x112233);
       V.SetEcsetSzin(0x445566);
       V.Poligon(std::vector<TPixelPont>{{3, 3}});
       V.Poligon(std::vector<TPixelPont>{{5, 3}, {15, 3}});
       V.Poligon(std::vector<TPixelPont>{{5, 6}, {5, 16}});
       V.Poligon(std::vector<TPixelPont>{{8, 6}, {19, 13}});
       V.Poligon(std::vector<TPixelPont>{{20, 2}, {30, 7}, {40, 12}});
       V.Poligon(std::vector<TPixelPont>{{22, 20}, {35, 20}, {35, 30}, {22, 30}});
       V.Poligon(std::vector<TPixelPont>{{40, 20}, {40, 44}, {55, 44}, {55, 20}});
       V.Poligon(std::vector<TPixelPont>{{-5, 35}, {10, 35}, {10, 60}, {-5, 60}});
       V.Poligon(std::vector<TPixelPont>{{12, 40}, {12, 40}, {18, 44}, {18, 44}, {12, 46}});
       // The pen mode does not apply to polygons.
       V.SetTollMod(tmXor);
       V.Poligon(std::vector<TPixelPont>{{45, 2}, {58, 2}, {52, 15}});
     }},
    {"RectanglesOutlinedFilledXoredAndClipped",
     [](TVaszon& V) {
       Mintazat(V);
       V.SetEcsetSzin(0x808000);
       V.KitoltottTeglalap(50, 40, -3, 30);
       V.KitoltottTeglalap(55, 2, 70, 12);
       V.SetTollSzin(0x00FFFF);
       V.Teglalap(3, 3, 20, 15);
       V.Teglalap(25, 18, 25, 18);
       V.Teglalap(30, 2, 30, 20);
       V.Teglalap(40, 5, 32, 5);
       V.Teglalap(-4, 20, 70, 60);
       V.SetTollMod(tmXor);
       V.SetTollSzin(0xFFFFFF);
       V.Teglalap(10, 10, 45, 35);
       V.Teglalap(44, 30, 5, 12);
     }},
    {"PixelsInsideOnTheBorderAndOutside",
     [](TVaszon& V) {
       for (int k = -2; k < 64; ++k) {
         V.SetPixel(k, k % 50, 0x010203u * static_cast<std::uint32_t>(k + 3));
         V.SetPixel(0, k, 0xABCDEF);
         V.SetPixel(60, k, 0x00FF00);
         V.SetPixel(k, 46, 0xFF0000);
       }
       V.SetPixel(-1, 0, 0xFFFFFF);
       V.SetPixel(61, 0, 0xFFFFFF);
       V.SetPixel(0, 47, 0xFFFFFF);
     }},
};

INSTANTIATE_TEST_SUITE_P(Esetek, UgyanazARajz, ::testing::ValuesIn(RajzEsetek),
                         [](const ::testing::TestParamInfo<TRajzEset>& i) { return std::string(i.param.Nev); });

// ---- XOR, colours, pixels ----

TEST(QtVaszon, XorFiguresDrawnTwiceRestoreTheImage) {
  Alkalmazas();
  TQtVaszon Q(40, 30);
  Mintazat(Q);
  const QImage Elotte = Q.Kep().copy();
  Q.SetTollMod(tmXor);
  Q.SetTollSzin(0xFFFFFF);
  Q.Vonal(-3, 2, 45, 27);
  Q.Teglalap(5, 5, 30, 20);
  Q.SetTollSzin(0x0F0F0F);
  Q.Vonal(39, 0, 0, 29);
  EXPECT_FALSE(Q.Kep() == Elotte);
  EXPECT_EQ(Q.GetPixel(5, 5), VaszonSzine(Elotte.pixel(5, 5)) ^ 0xFFFFFFu);
  // A line is erased by drawing it again from the same end (the rubber band does so: a
  // Bresenham line drawn the other way round may take other pixels at ties); a
  // rectangle by any two opposite corners.
  Q.Vonal(39, 0, 0, 29);
  Q.SetTollSzin(0xFFFFFF);
  Q.Teglalap(30, 20, 5, 5);
  Q.Vonal(-3, 2, 45, 27);
  EXPECT_TRUE(Q.Kep() == Elotte);
  // The image stays opaque however often it is XOR-ed.
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) ASSERT_EQ(qAlpha(Q.Kep().pixel(x, y)), 255);
}

TEST(QtVaszon, CanvasColoursReachTheImageAsRedGreenBlue) {
  struct TSzinEset {
    std::uint32_t Vaszon;
    QRgb Kep;
  };
  const TSzinEset Esetek[] = {{0x0000FF, qRgb(255, 0, 0)}, {0x00FF00, qRgb(0, 255, 0)},
                              {0xFF0000, qRgb(0, 0, 255)}, {0x82C13C, qRgb(0x3C, 0xC1, 0x82)},
                              {0x000000, qRgb(0, 0, 0)},   {0xFFFFFF, qRgb(255, 255, 255)}};
  TQtVaszon Q(3, 2);
  for (const TSzinEset& e : Esetek) {
    EXPECT_EQ(QRgbSzin(e.Vaszon), e.Kep);
    EXPECT_EQ(VaszonSzine(e.Kep), e.Vaszon);
    Q.SetPixel(1, 1, e.Vaszon);
    EXPECT_EQ(Q.Kep().pixel(1, 1), e.Kep);
    EXPECT_EQ(Q.GetPixel(1, 1), e.Vaszon);
  }
  // The image has no room for the top byte.
  Q.SetPixel(2, 0, 0x7F123456);
  EXPECT_EQ(Q.GetPixel(2, 0), 0x123456u);
  EXPECT_EQ(Q.GetPixel(-1, 0), 0u);
  EXPECT_EQ(Q.GetPixel(3, 1), 0u);
  TQtVaszon Ures(-4, 5);
  EXPECT_EQ(Ures.Szelesseg(), 0);
  Ures.SetPixel(0, 0, 1);
  Ures.Poligon(std::vector<TPixelPont>{{0, 0}, {3, 0}, {1, 2}});
  EXPECT_EQ(Ures.GetPixel(0, 0), 0u);
}

// ---- Rectangle copies ----

struct TMasolasEset {
  int CelX, CelY, X0, Y0, X1, Y1;
};

class Masolas : public ::testing::TestWithParam<TMasolasEset> {};

TEST_P(Masolas, FromAQtOrAMemoryCanvasAsTheGenericCopy) {
  const TMasolasEset& e = GetParam();
  TMemoriaVaszon FM(20, 15);
  TQtVaszon FQ(20, 15);
  Mintazat(FM);
  Mintazat(FQ);
  TMemoriaVaszon M(30, 25, 0x333333);
  TQtVaszon Q(30, 25, 0x333333), QM(30, 25, 0x333333);
  M.TeglalapMasolas(e.CelX, e.CelY, FM, e.X0, e.Y0, e.X1, e.Y1);
  Q.TeglalapMasolas(e.CelX, e.CelY, FQ, e.X0, e.Y0, e.X1, e.Y1);
  QM.TeglalapMasolas(e.CelX, e.CelY, FM, e.X0, e.Y0, e.X1, e.Y1);
  EXPECT_TRUE(Egyezik(M, Q));
  EXPECT_TRUE(Egyezik(M, QM));
}

INSTANTIATE_TEST_SUITE_P(Esetek, Masolas,
                         ::testing::Values(TMasolasEset{2, 3, 0, 0, 19, 14},   // the whole source
                                           TMasolasEset{5, 5, 12, 9, 3, 2},    // corners swapped
                                           TMasolasEset{22, 18, 0, 0, 19, 14},  // past the target
                                           TMasolasEset{-4, -2, 5, 5, 15, 12},  // before the target
                                           TMasolasEset{1, 1, 15, 10, 25, 20},  // partly outside the source
                                           TMasolasEset{0, 0, 7, 7, 7, 7}));    // one pixel

TEST(QtVaszon, CopyWithinOneImageTakesThePartBeforeOverwritingIt) {
  TQtVaszon Q(20, 10);
  Mintazat(Q);
  const TQtVaszon Eredeti = Q;
  Q.TeglalapMasolas(3, 2, Q, 0, 0, 9, 5);
  for (int y = 0; y <= 5; ++y)
    for (int x = 0; x <= 9; ++x) ASSERT_EQ(Q.GetPixel(x + 3, y + 2), Eredeti.GetPixel(x, y)) << x << "," << y;
}

// ---- Text ----

TEST(QtVaszon, TextExtentGrowsWithTheTextAndFitsTheFontHeight) {
  Alkalmazas();
  TQtVaszon Q(10, 10);
  for (int Magassag : {8, 13, 20}) {
    Q.SetBetuMagassag(Magassag);
    const TPixelPont Egy = Q.SzovegMerete("Hossz"), Ket = Q.SzovegMerete("Hossz.......");
    EXPECT_GT(Egy.X, 0);
    EXPECT_GT(Ket.X, Egy.X);
    EXPECT_EQ(Ket.Y, Egy.Y);
    EXPECT_GT(Egy.Y, Magassag / 2);
    EXPECT_LE(Egy.Y, Magassag);
    EXPECT_EQ(Q.SzovegMerete("").X, 0);
  }
  Q.SetBetuMagassag(13);
  // Accented letters are characters, not bytes: "Erő" is not wider than "Ero" by a byte's worth.
  EXPECT_GT(Q.SzovegMerete("Erő").X, 0);
  EXPECT_LT(Q.SzovegMerete("Erő").X, Q.SzovegMerete("Erooo").X);
}

TEST(QtVaszon, TextFillsItsBoxWritesInsideItAndTouchesNothingElse) {
  Alkalmazas();
  TQtVaszon Q(80, 30);
  Mintazat(Q);
  const TQtVaszon Elotte = Q;
  Q.SetBetuMagassag(13);
  Q.SetEcsetSzin(0x000000);
  Q.SetBetuSzin(0xFFFFFF);
  // The text is longer than its box: it is cut at the box's right side.
  Q.SzovegTeglalapba(10, 5, 44, 17, 10, 5, "Hossz.......WWWW");
  int Betu = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 80; ++x) {
      const std::uint32_t p = Q.GetPixel(x, y);
      if (x >= 10 && x <= 44 && y >= 5 && y <= 17) {
        ASSERT_TRUE(p == 0x000000 || p == 0xFFFFFF) << x << "," << y;
        Betu += p == 0xFFFFFF;
      } else {
        ASSERT_EQ(p, Elotte.GetPixel(x, y)) << x << "," << y;
      }
    }
  EXPECT_GT(Betu, 20);
}

// ---- A whole redraw ----

// The redraw of an example model on both canvases, without the legend (its text is the
// only part that differs by design).
class Ujrarajzolas : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    Alkalmazas();
    KijelzesBekotese();
    MunkamenetAlaphelyzet();
  }
  void TearDown() override {
    RajzVaszon = nullptr;
    PufferekLetrehozasa();
    SkalaKijelzes = true;
    MunkamenetAlaphelyzet();
  }
};

TEST_P(Ujrarajzolas, OfAnExampleIsTheSameOnBothCanvases) {
  ModellBeolvasas(std::string(FENODAR_SOURCE_DIR) + "/examples/" + GetParam());
  SkalaKijelzes = false;
  TMemoriaVaszon M(320, 240);
  TQtVaszon Q(320, 240);
  RajzVaszon = &M;
  PufferekLetrehozasa();
  TeljesKepBejelolve = true;
  ASSERT_TRUE(TeljesKepLetrehozas());
  RajzKezeloUjrarajzolas();
  RajzVaszon = &Q;
  RajzKezeloUjrarajzolas();
  EXPECT_TRUE(Egyezik(M, Q));
  // Something of the model is on it, not only the background.
  int Hatter = 0;
  for (int y = 0; y < 240; ++y)
    for (int x = 0; x < 320; ++x) Hatter += Q.GetPixel(x, y) == HatterSzin;
  EXPECT_LT(Hatter, 320 * 240 - 200);
}

// Drawn on 1, 2, 3 and 15 threads, each example gives the buffers and the picture of the
// plain redraw, on either canvas.
TEST_P(Ujrarajzolas, OfAnExampleIsTheSameOnAnyNumberOfThreads) {
  ModellBeolvasas(std::string(FENODAR_SOURCE_DIR) + "/examples/" + GetParam());
  SkalaKijelzes = false;
  TMemoriaVaszon M(331, 247);
  TQtVaszon Q(331, 247);
  for (TVaszon* V : std::initializer_list<TVaszon*>{&M, &Q}) {
    RajzVaszon = V;
    PufferekLetrehozasa();
    TeljesKepBejelolve = true;
    ASSERT_TRUE(TeljesKepLetrehozas());
    SzalakSzerintEgyezik();
  }
}

INSTANTIATE_TEST_SUITE_P(Peldak, Ujrarajzolas, ::testing::Values("keret.mdl", "lemez.mdl", "ter_racs.mdl"));

}  // namespace

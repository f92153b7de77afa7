// The drawing elements: their records (lengths, round trips, unknown and cut records),
// their listings, extents and drawing (a circle of radius 0, an arc of angle 0, the
// sides of a triangle and the edges of a tetrahedron), their place in the redraw and the
// total image, their deletion, and a reference picture.
#include <sstream>

#include "MegjelenitesProba.h"

using namespace RajzElemKezelo;

namespace {

// Filled by Rogzito and read by Rajzolt, in drawing order and with repeats. SetUp empties it, but
// a test that draws twice must clear it in between, or pixels of the first element would satisfy
// checks meant for the second.
std::vector<std::pair<int, int>> Pixelek;
// Has the signature of a drawing operation, so an element draws into this list instead of the
// buffers. Only column and row are kept; depth, normal and colour are dropped.
void Rogzito(TAlapOsszetevo*, void*, std::int32_t V, float, std::int32_t F, const T3DVektor&, std::uint32_t) {
  Pixelek.push_back({V, F});
}
bool Rajzolt(int V, int F) {
  return std::find(Pixelek.begin(), Pixelek.end(), std::pair{V, F}) != Pixelek.end();
}

// The type byte comes first in the string and the fields follow, which is why the tests split the
// result at index 1.
std::string Rekord(const TRajzElem& e) {
  std::stringstream s;
  TFolyam F(s);
  e.ElMent(F);
  return s.str();
}

// Hossz counts the type byte too: a segment is 1 + 6 doubles of 8 bytes = 49, a circle 1 + 7 × 8 =
// 57.
struct TRekordEset {
  const char* Nev;
  TRajzElem* (*Keszit)();
  std::size_t Hossz;
};

// Constructing an element also enters it in RajzElemLista, so the tests may call these makers
// without keeping the pointer, and they count list entries on that basis.
TRajzElem* Szakasz() { return new TSzakasz({1, 2, 3}, {4, 5, 6}); }
TRajzElem* Kor() { return new TKor({1, 2, 3}, {0, 0, 1}, 2.5); }
TRajzElem* KorIv() { return new TKorIv({1, 2, 3}, {0, 1, 0}, {3, 2, 3}, 1.25); }
TRajzElem* Haromszog3() { return new RajzElemKezelo::THaromSzog({0, 0, 0}, {1, 0, 0}, {0, 0, 1}); }
TRajzElem* Tetraeder() { return new TTetraeder({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}); }

}  // namespace

class RajzElemTeszt : public MegjelenitesTeszt {
 protected:
  void SetUp() override {
    MegjelenitesTeszt::SetUp();
    Pixelek.clear();
  }
};

class RajzElemRekordTeszt : public RajzElemTeszt, public ::testing::WithParamInterface<TRekordEset> {};

TEST_P(RajzElemRekordTeszt, RecordHasItsLengthAndReadsBackTheSame) {
  TRajzElem* e = GetParam().Keszit();
  const std::string r = Rekord(*e);
  EXPECT_EQ(r.size(), GetParam().Hossz);
  EXPECT_EQ(static_cast<std::uint8_t>(r[0]), e->Tipusa());
  // RajzElemOlvasas gets the type as an argument, so the stream has to start at the first field,
  // one byte into the record.
  std::stringstream s(r.substr(1));
  TFolyam F(s);
  TRajzElem* Uj = RajzElemOlvasas(static_cast<std::uint8_t>(r[0]), F);
  ASSERT_NE(Uj, nullptr);
  // The element made above and the one just read; the new one stands last.
  EXPECT_EQ(RajzElemLista.size(), 2u);
  EXPECT_EQ(RajzElemLista.back(), Uj);
  EXPECT_EQ(Rekord(*Uj), r) << "fields in the same order";
}

TEST_P(RajzElemRekordTeszt, CutRecordMakesNothing) {
  TRajzElem* e = GetParam().Keszit();
  const std::string r = Rekord(*e);
  // Drops the type byte at the front and one byte at the end: of a segment's 48 field bytes 47
  // remain, so the last double cannot be completed.
  std::stringstream s(r.substr(1, r.size() - 2));
  TFolyam F(s);
  EXPECT_EQ(RajzElemOlvasas(e->Tipusa(), F), nullptr);
  // Only the original is left; an element that could not be read in full must not stay in the
  // list.
  EXPECT_EQ(RajzElemLista.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Osztalyok, RajzElemRekordTeszt,
                         ::testing::Values(TRekordEset{"szakasz", Szakasz, 49}, TRekordEset{"kor", Kor, 57},
                                           TRekordEset{"koriv", KorIv, 81}, TRekordEset{"haromszog", Haromszog3, 73},
                                           TRekordEset{"tetraeder", Tetraeder, 97}),
                         [](const auto& i) { return std::string(i.param.Nev); });

TEST_F(RajzElemTeszt, UnknownTypeMakesNothingAndTheListRoundTrips) {
  std::stringstream Ures("");
  TFolyam F0(Ures);
  EXPECT_EQ(RajzElemOlvasas(5, F0), nullptr);
  EXPECT_TRUE(RajzElemLista.empty());

  Szakasz();
  Tetraeder();
  KorIv();
  std::stringstream s;
  TFolyam F(s);
  RajzElemekMentese(F);
  const std::string Kep = s.str();
  // A four-byte count stands before the records, each with its own type byte.
  EXPECT_EQ(Kep.size(), 4u + 49 + 97 + 81);
  RajzElemekTorlese();
  EXPECT_TRUE(RajzElemLista.empty());
  std::stringstream Be(Kep);
  TFolyam G(Be);
  ASSERT_TRUE(RajzElemekOlvasasa(G));
  ASSERT_EQ(RajzElemLista.size(), 3u);
  EXPECT_EQ(RajzElemLista[0]->Tipusa(), 0);
  EXPECT_EQ(RajzElemLista[1]->Tipusa(), 4);
  const auto* T = dynamic_cast<const TTetraeder*>(RajzElemLista[1]);
  ASSERT_TRUE(T);
  // The four vertices differ in these coordinates, so a swapped pair would show here even though
  // the record length stayed right.
  EXPECT_EQ(T->Csucs2.A, 1.0);
  EXPECT_EQ(T->Csucs3.B, 1.0) << "the vertex order is kept";
  std::stringstream s2;
  TFolyam F2(s2);
  RajzElemekMentese(F2);
  EXPECT_EQ(s2.str(), Kep);

  // A wrong type byte inside the list stops the reading; what was read stays.
  std::string Rossz = Kep;
  // Index 53 is the type byte of the second record, after the 4 bytes of the count and the 49 of
  // the segment.
  Rossz[4 + 49] = 7;
  RajzElemekTorlese();
  std::stringstream Be2(Rossz);
  TFolyam H2(Be2);
  EXPECT_FALSE(RajzElemekOlvasasa(H2));
  EXPECT_EQ(RajzElemLista.size(), 1u);
}

TEST_F(RajzElemTeszt, Listings) {
  // The decimal mark is a global setting, so it is put back at the end for the tests that follow.
  const char Elozo = TizedesJel;
  TizedesJel = '.';
  new TSzakasz({1, 2, 3}, {4, 5, 6});
  new TKor({0, 0, 0}, {0, 0, 1}, 2);
  // The angle is held in radians and listed in degrees: π/2 appears as 90.
  new TKorIv({0, 0, 0}, {0, 1, 0}, {1, 0, 0}, 3.14159265358979323846 / 2);
  new RajzElemKezelo::THaromSzog({0, 0, 0}, {1, 0, 0}, {0, 0, 1});
  new TTetraeder({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1});
  const std::vector<std::string> Var = {
      "SZAKASZ", "Kezdőpont: ( 1 ; 2 ; 3 )", "Végpont: ( 4 ; 5 ; 6 )",
      "KÖR", "Középpont: ( 0 ; 0 ; 0 )", "Normális: ( 0 ; 0 ; 1 )", "Sugár: 2",
      "KÖRIV", "Középpont: ( 0 ; 0 ; 0 )", "Normális: ( 0 ; 1 ; 0 )", "Kezdőpont: ( 1 ; 0 ; 0 )", "Szög: 90",
      "Tetraéder", "Csúcs 1: ( 0 ; 0 ; 0 )", "Csúcs 2: ( 1 ; 0 ; 0 )", "Csúcs 3: ( 0 ; 1 ; 0 )",
      "Csúcs 4: ( 0 ; 0 ; 1 )"};
  // The entries follow the order of creation. The triangle adds no lines, so the list goes from
  // the arc straight to the tetrahedron.
  EXPECT_EQ(RajzElemekListaja(), Var);
  TizedesJel = Elozo;
}

// ---- Extents and drawing (image of (x, y, z) is (x, −y, −z) in the initial view) ----

TEST_F(RajzElemTeszt, CircleOfRadiusZeroDrawsNothingAndArcOfZeroStaysAtItsStart) {
  // The centre (30, 0, -20) falls on column 30, row 20, and with no radius all four limits meet
  // there.
  TKor K({30, 0, -20}, {0, 1, 0}, 0.0);
  K.Rajzol(Rogzito);
  EXPECT_TRUE(Pixelek.empty());
  const TKiterjedes E = K.Kiterjedes();
  EXPECT_EQ(E.VizSzmin, 30.0);
  EXPECT_EQ(E.VizSzmax, 30.0);
  EXPECT_EQ(E.Fuggmin, 20.0);
  EXPECT_EQ(E.Fuggmax, 20.0);
  // The start point lies 10 to the right of the centre, so pixels at column 40 show that the arc
  // begins there and not at the centre.
  TKorIv I({30, 0, -20}, {0, 1, 0}, {40, 0, -20}, 0.0);
  I.Rajzol(Rogzito);
  ASSERT_FALSE(Pixelek.empty());
  for (const auto& p : Pixelek) EXPECT_EQ(p, (std::pair{40, 20}));
}

TEST_F(RajzElemTeszt, CircleLiesInItsPlaneAtItsRadius) {
  TKor K({30, 0, -24}, {0, 1, 0}, 10.0);  // in the screen plane
  K.Rajzol(Rogzito);
  ASSERT_FALSE(Pixelek.empty());
  // The tolerance covers chords running inside the true circle and the rounding to whole pixels.
  for (const auto& [x, y] : Pixelek) EXPECT_NEAR(std::hypot(x - 30, y - 24), 10.0, 1.5) << "chords of a decagon-like polygon";
  const TKiterjedes E = K.Kiterjedes();
  EXPECT_NEAR(E.VizSzmax - E.VizSzmin, 20.0, 0.5);
  EXPECT_NEAR(E.Fuggmax - E.Fuggmin, 20.0, 0.5);
  // Twice the zoom, twice the radius in pixels.
  Leptekek.SetHosszLeptek(0.5);
  // The length scale and the axis factors describe the same zoom and have to be set together: 0.5
  // units per pixel goes with a factor of 1 / 0.5 = 2.
  NezetRendszer.SetTengelyTorzitas({2, 2, 2});
  EXPECT_NEAR(K.Kiterjedes().VizSzmax - K.Kiterjedes().VizSzmin, 40.0, 1.0);
}

TEST_F(RajzElemTeszt, TriangleDrawsItsSidesAndTetrahedronItsSixEdges) {
  // On the screen the corners are (10, 10), (50, 10) and (10, 40); the points checked below are
  // the middles of the sides.
  RajzElemKezelo::THaromSzog T({10, 0, -10}, {50, 0, -10}, {10, 0, -40});
  T.Rajzol(Rogzito);
  EXPECT_TRUE(Rajzolt(30, 10));
  EXPECT_TRUE(Rajzolt(10, 25));
  EXPECT_TRUE(Rajzolt(30, 25) || Rajzolt(30, 24) || Rajzolt(30, 26)) << "the third side";
  // This point lies inside the triangle, so it shows that the sides are drawn without a fill.
  EXPECT_FALSE(Rajzolt(20, 20));
  const TKiterjedes E = T.Kiterjedes();
  EXPECT_EQ(E.VizSzmin, 10.0);
  EXPECT_EQ(E.VizSzmax, 50.0);
  EXPECT_EQ(E.Fuggmin, 10.0);
  EXPECT_EQ(E.Fuggmax, 40.0);
  Pixelek.clear();
  // The four vertices fall on the corners of a rectangle, so the six edges appear as its four
  // sides and two diagonals, which meet at (30, 25).
  TTetraeder Q({10, 0, -10}, {50, 0, -10}, {10, 0, -40}, {50, 0, -40});
  Q.Rajzol(Rogzito);
  EXPECT_TRUE(Rajzolt(50, 25)) << "an edge to the fourth vertex";
  EXPECT_TRUE(Rajzolt(30, 40));
  EXPECT_TRUE(Rajzolt(30, 25)) << "the two diagonals cross";
}

TEST_F(RajzElemTeszt, RedrawShowsThemAndTotalImageFitsThem) {
  auto* S = new TSzakasz({0, 0, 0}, {100, 0, -50});
  MegjVezAllapot.CBCsomoPontok = false;
  ASSERT_TRUE(TeljesKepLetrehozas());
  Rajz();
  EXPECT_EQ(RajzElemSzin, 0xAB0000u);
  EXPECT_GT(Darab(0xAB0000), 50);
  // The segment spans W − 3 columns of the image.
  const TKiterjedes E = S->Kiterjedes();
  EXPECT_NEAR(E.VizSzmax - E.VizSzmin, W - 3, 1e-6);
  // These starting values fail both checks below if no pixel of the colour is found.
  int Bal = W, Jobb = -1;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x)
      if (Pixel(x, y) == 0xAB0000) Bal = std::min(Bal, x), Jobb = std::max(Jobb, x);
  EXPECT_LE(Bal, 2);
  EXPECT_GE(Jobb, W - 3);
  // The pixel is looked up on the canvas in the middle column, so the ownership check does not
  // depend on how the line was rounded.
  const int x = (Bal + Jobb) / 2;
  int y = 0;
  while (y < H && Pixel(x, y) != 0xAB0000) ++y;
  ASSERT_LT(y, H);
  EXPECT_EQ(GazdaKeres(x, y), S) << "the element owns its pixels";
  // S must not be used after this call; the checks below need only the pixel position.
  S->Torol();
  EXPECT_TRUE(RajzElemLista.empty());
  EXPECT_EQ(GazdaKeres(x, y), nullptr);
  EXPECT_EQ(Darab(0xAB0000), 0) << "deleting redraws";
}

TEST_F(RajzElemTeszt, ReferencePictureOfDrawingElements) {
  new TSzakasz({2, 0, -2}, {60, 0, -44});
  new TKor({16, 0, -14}, {0, 1, 0}, 10);
  // The slanted normal makes this circle appear as an ellipse, unlike the first one, which faces
  // the viewer.
  new TKor({46, 0, -30}, {1, 1, 1}, 9);
  new TKorIv({16, 0, -36}, {0, 1, 0}, {26, 0, -36}, 4.0);
  new RajzElemKezelo::THaromSzog({34, 0, -30}, {60, 0, -30}, {46, 0, -46});
  new TTetraeder({40, 5, -2}, {58, 0, -4}, {50, -5, -20}, {44, 10, -12});
  Rajz();
  // The stored picture depends on every coordinate above, so changing an element here also calls
  // for a new reference.
  KepOsszevetes("rajzelemek");
}

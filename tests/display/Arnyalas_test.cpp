// The shaded triangles: the colour tables, the fill (edge-on faces, brightness, no gaps,
// depth, the window covered, contours, agreement with the plain rules), the front faces
// of shared edges, the edge records of flat and subdivided triangles, the inner-edge
// visibility and the edge buffer between redraws, the stress contours with their scale
// values and legend, and reference pictures of small models.
#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cmath>
#include <memory>
#include <random>
#include <sstream>
#include <vector>

#include "MegjelenitesProba.h"
#include "display/Alakzatok.h"
#include "numerics/Szamok.h"

namespace {

// A flat display triangle on given vertex pairs whose image points are set directly
// (model point = image point, so the edge orientation is fixed by the pictures).
// Triangles made on the same pairs share their edges.
struct TKepHaromszog {
  TOsztatlanHaromszog H{nullptr};
  // The vertices must be set before EllekToltt, which takes up the edges from them. CsucsSzinek
  // holds three values for either side of the face, so filling it with one value gives the same
  // colour from both sides. The default of -1 picks the row of the surface colour.
  TKepHaromszog(TVektorPar* a, TVektorPar* b, TVektorPar* c, int Szin = -1) {
    TVektorPar* Cs[3] = {a, b, c};
    for (int k = 0; k < 3; ++k) H.SetCsucsPont(k, Cs[k]);
    H.CsucsSzinek.fill(Szin);
    H.EllekToltt();
  }
};
// Both points of the pair get the same coordinates: A is the screen column, C the row counted
// downwards, B the depth, where the larger value is nearer.
inline TVektorPar Kp(double A, double B, double C) { return {{A, B, C}, {A, B, C}}; }

// True when (x, y) lies inside the triangle and farther than Tures from its three sides, so the
// pixels of the outline can be left out of a check. The sides must not have zero length on the
// screen, since Tav divides by it. For (10,10), (50,10), (10,40) and the point (20, 20) the three
// distances are 10, 10 and 10.
bool SikBelul(const T3DVektor& a, const T3DVektor& b, const T3DVektor& c, double x, double y, double Tures) {
  auto Tav = [&](const T3DVektor& p, const T3DVektor& q) {
    const double ea = q.A - p.A, ec = q.C - p.C;
    return (ea * (y - p.C) - ec * (x - p.A)) / std::hypot(ea, ec);
  };
  // The sign of the screen area turns the distances positive inside, whichever way round the
  // corners are given.
  const double s = (b.A - a.A) * (c.C - a.C) - (b.C - a.C) * (c.A - a.A) > 0 ? 1.0 : -1.0;
  return s * Tav(a, b) > Tures && s * Tav(b, c) > Tures && s * Tav(c, a) > Tures;
}

}  // namespace

class ArnyalasTeszt : public MegjelenitesTeszt {
 protected:
  // The buffers after the fill, the front faces and the edges of the given triangles.
  void Kitoltes(std::initializer_list<TKepHaromszog*> L, TInterfeszFuggveny Muv = MuvSzinMelysegGazda) {
    // Some tests call this twice on the same triangles with other settings, so the buffers and the
    // state of the edges have to start afresh on each call.
    PufferekTorlese();
    ElekAlaphelyzet();
    for (TKepHaromszog* h : L) {
      // The edges wait until the faces have been filled and offered through Fesul. A shared edge
      // takes its colour from the face in front, which is known only once both neighbours have had
      // their turn.
      h->H.Rajzol(Muv);
      h->H.Fesul();
    }
    OsszesElRajzolasa(Muv);
  }
  int PufferDarab(std::uint32_t Szin) const {
    // The outermost ring of pixels is left out of the count, which is why a fully covered window
    // gives (W - 2) * (H - 2).
    int n = 0;
    for (int y = 1; y < H - 1; ++y)
      for (int x = 1; x < W - 1; ++x) n += Puffer(x, y) == Szin;
    return n;
  }
  // Colour of the smooth table for colour parameter p and brightness q: p from 0 to 240 is a hue,
  // -1 the surface, -2 the wireframe; q runs from 0 to 128.
  static std::uint32_t Tabla(int p, int q) { return FolytonosSzinTabla[SzinTablaIndex(p, q)]; }
};

// ---- Colour tables ----

struct TSkalaSzin {
  int p;
  std::uint32_t Szin;
};
class SkalaSzinTeszt : public ::testing::TestWithParam<TSkalaSzin> {};
// Red is in the lowest byte and blue in the third. Between the main hues one channel moves
// linearly: at 30, halfway from red (0) to yellow (60), green has reached 0x80.
TEST_P(SkalaSzinTeszt, HueOfTheParameter) { EXPECT_EQ(SkalaSzin(GetParam().p), GetParam().Szin); }
INSTANTIATE_TEST_SUITE_P(Esetek, SkalaSzinTeszt,
                         ::testing::Values(TSkalaSzin{0, 0x0000FF}, TSkalaSzin{30, 0x0080FF}, TSkalaSzin{60, 0x00FFFF},
                                           TSkalaSzin{90, 0x00FF80}, TSkalaSzin{120, 0x00FF00},
                                           TSkalaSzin{180, 0xFFFF00}, TSkalaSzin{210, 0xFF8000},
                                           TSkalaSzin{240, 0xFF0000}));

TEST(SzinArnyalasTeszt, ShadesTheValueAboveTheFifth) {
  EXPECT_EQ(SzinArnyalas(0x0000FF, 0.5), 0x000099u);  // value 1 → 0.6
  EXPECT_EQ(SzinArnyalas(0x202020, 0.5), 0x202020u);  // value 0.125 stays
  // Only the part of the value above 0.2 is scaled: 0x80 is 0.502, and 0.2 + 0.302 · 30/128 =
  // 0.271, which is 69 or 0x45. A value already under 0.2 stays as it is.
  EXPECT_EQ(SzinArnyalas(0x808080, 30.0 / 128.0), 0x454545u);
  EXPECT_EQ(SzinArnyalas(0x123456, 1.0), 0x123456u);
}

TEST_F(ArnyalasTeszt, TablesHoldGreyRowsHuesAndBands) {
  // The wireframe row has the same colour at every brightness, so a line looks alike on a bright
  // and on a dark face.
  for (int q = 0; q <= 128; ++q) EXPECT_EQ(Tabla(-2, q), DrotvazSzin);
  EXPECT_EQ(Tabla(-1, 128), FeluletSzin);
  EXPECT_EQ(Tabla(-1, 0), 0x454545u);
  EXPECT_EQ(Tabla(-1, 0), Tabla(-1, 30)) << "brightness below 30 shades as 30";
  for (int p : {0, 77, 240}) {
    EXPECT_EQ(Tabla(p, 128), SkalaSzin(p));
    // The shading factor is q/128, so 128 leaves the hue untouched.
    EXPECT_EQ(Tabla(p, 127), SzinArnyalas(SkalaSzin(p), 127.0 / 128.0));
  }
  auto Savos = [](int p, int q) { return SavosSzinTabla[SzinTablaIndex(p, q)]; };
  // The bands are 24 parameters wide: 0 to 23 form the first, 24 opens the second, and 240 joins
  // the tenth, which begins at 216.
  EXPECT_EQ(Savos(0, 128), Savos(23, 128));
  EXPECT_NE(Savos(23, 128), Savos(24, 128)) << "a shared limit belongs to the later band";
  EXPECT_EQ(Savos(216, 128), Savos(240, 128));
  // A band is painted with the colour near its middle, parameter 11 for 0 to 23. Brightness is
  // stepped as well: 124 to 128 share one step, shaded as 126.
  EXPECT_EQ(Savos(0, 128), SzinArnyalas(SkalaSzin(11), 126.0 / 128.0));
  EXPECT_EQ(Savos(100, 0), Savos(100, 3));
  // The grey row of the smooth table treats brightness 3 like 30; the banded hues keep them apart.
  EXPECT_NE(Savos(100, 3), Savos(100, 30));
  EXPECT_EQ(Savos(100, 124), Savos(100, 128));
}

TEST_F(ArnyalasTeszt, GreyRowsNeverHoldTheFinishedMarkAndFollowTheColours) {
  // Both user colours are set to the reserved mark itself, the one input that could carry it into
  // the tables. The refill has to move them off that value.
  FeluletSzin = KeszSzin;
  DrotvazSzin = KeszSzin;
  // The tables hold finished colours, so a new FeluletSzin or DrotvazSzin has no effect on them
  // until they are filled again.
  SzurkeTablakFeltoltese();
  for (const TSzinTabla* T : {&FolytonosSzinTabla, &SavosSzinTabla})
    for (int q = 0; q <= 128; ++q) {
      EXPECT_NE((*T)[SzinTablaIndex(-1, q)], KeszSzin);
      EXPECT_NE((*T)[SzinTablaIndex(-2, q)], KeszSzin);
    }
  // A redraw rebuilds the grey rows after a colour change made behind its back.
  FeluletSzin = 0x404040;
  DrotvazSzin = 0x00C0C0;
  Rajz();
  EXPECT_EQ(Tabla(-1, 128), 0x404040u);
  EXPECT_EQ(Tabla(-2, 7), 0x00C0C0u);
}

// ---- The fill ----

TEST_F(ArnyalasTeszt, FaceParallelToTheScreenHasFullBrightnessAndSurfaceColour) {
  // The three depths are equal, so both slopes are zero and the brightness is the full 128.
  TVektorPar P[] = {Kp(10, 0, 10), Kp(50, 0, 10), Kp(10, 0, 40)};
  TKepHaromszog T(&P[0], &P[1], &P[2]);
  Kitoltes({&T});
  EXPECT_EQ(T.H.Fenyesseg, 128);
  EXPECT_EQ(Puffer(20, 20), FeluletSzin);
  EXPECT_EQ(Puffer(10, 20), DrotvazSzin) << "the edges of the wireframe";
  EXPECT_EQ(Puffer(30, 10), DrotvazSzin);
  EXPECT_EQ(Puffer(9, 20), HatterSzin);
  EXPECT_EQ(Puffer(30, 9), HatterSzin);
  // The edges are still drawn, now in the colour of their face. The fill stops one pixel short of
  // its sides, so leaving the edges out would leave the outline in the background colour.
  MegjVezAllapot.CBDrotVazz = false;
  Kitoltes({&T});
  EXPECT_EQ(Puffer(10, 20), FeluletSzin) << "without the wireframe an edge takes its face's colour";
  EXPECT_EQ(Puffer(30, 10), FeluletSzin);
}

TEST_F(ArnyalasTeszt, TriangleSeenEdgeOnDrawsNoFillButItsEdges) {
  // Collinear on the screen, apart only in depth.
  TVektorPar P[] = {Kp(10, 0, 10), Kp(30, 5, 20), Kp(50, 10, 30)};
  TKepHaromszog T(&P[0], &P[1], &P[2]);
  Kitoltes({&T});
  int Tobbi = 0;
  for (int y = 1; y < H - 1; ++y)
    for (int x = 1; x < W - 1; ++x) {
      const std::uint32_t p = Puffer(x, y);
      if (p == HatterSzin) continue;
      // The line climbs one row in two columns. In odd columns the exact row falls halfway between
      // two pixels and either is accepted: x = 11 allows y = 10 and y = 11.
      const bool Vonalon = std::abs(2 * (y - 10) - (x - 10)) <= 1;
      Tobbi += !(Vonalon && p == DrotvazSzin);
    }
  EXPECT_EQ(Tobbi, 0);
  // One pixel for each column from 10 to 50. The count also shows that the two short edges land on
  // the same pixels as the long one.
  EXPECT_EQ(PufferDarab(DrotvazSzin), 41);
}

TEST_F(ArnyalasTeszt, InclinedFaceTakesTheBrightnessOfItsSlope) {
  // Depth grows by one per column: 45°, arctan(1)/π·256 = 64.
  TVektorPar P[] = {Kp(10, 10, 10), Kp(50, 50, 10), Kp(10, 10, 40)};
  TKepHaromszog T(&P[0], &P[1], &P[2]);
  Kitoltes({&T});
  // The depth goes from 10 to 50 over 40 columns, hence 1 per column, and does not change from row
  // to row.
  EXPECT_FLOAT_EQ(T.H.MeroX, 1.0f);
  EXPECT_FLOAT_EQ(T.H.MeroZ, 0.0f);
  EXPECT_EQ(T.H.Fenyesseg, 64);
  EXPECT_EQ(Puffer(20, 20), Tabla(-1, 64));
  // The plane has depth 10 at column 10, so ten columns further it is 10 + 10 · 1 = 20.
  EXPECT_FLOAT_EQ(MelysegPuffer[PufferIndex(20, 20)], 20.0f);
}

TEST_F(ArnyalasTeszt, BrightnessIsTheArcTangentOfTheSlopeOverTheWholeRange) {
  // Slopes from almost flat to almost edge-on, spaced closer than the brightness steps.
  TVektorPar P[] = {Kp(10, 0, 10), Kp(50, 0, 10), Kp(10, 0, 40)};
  TKepHaromszog T(&P[0], &P[1], &P[2]);
  for (int k = 0; k <= 3000; ++k) {
    // The slope g goes from 0.001 to 1000 in equal ratios, about half a percent at a step.
    const double g = std::pow(10.0, -3.0 + 6.0 * k / 3000.0);
    // The triangle holds a pointer to this vertex pair, so changing the depth here is enough to
    // tilt it: 40 · g over 40 columns is a slope of g.
    P[1].Kep.B = 40.0 * g;
    T.H.Rajzol(MuvSzinMelyseg);
    const float Mx = T.H.MeroX;
    ASSERT_EQ(T.H.MeroZ, 0.0f);
    // The expected value is worked out from the stored float slope, not from g, so that the
    // narrowing to float cannot tip a result lying near a rounding limit.
    ASSERT_EQ(T.H.Fenyesseg, std::lround(std::atan(1.0 / Mx) / 3.14159265358979323846 * 256.0)) << g;
  }
}

TEST_F(ArnyalasTeszt, NeighboursLeaveNoGapAndShareTheirEdge) {
  TVektorPar P[] = {Kp(10, 0, 10), Kp(50, 0, 10), Kp(50, 0, 40), Kp(10, 0, 40)};
  TKepHaromszog A(&P[0], &P[1], &P[2]);
  TKepHaromszog B(&P[0], &P[2], &P[3]);
  EXPECT_EQ(SikElekSzama(), 5u);
  // Edge k joins corner k to the next one. The third edge of A runs from P[2] to P[0] and the
  // first of B from P[0] to P[2], so the record is found in either direction.
  EXPECT_EQ(A.H.Elekk[2], B.H.Elekk[0]) << "the diagonal is one record";
  MegjVezAllapot.CBDrotVazz = false;
  Kitoltes({&A, &B});
  for (int y = 10; y <= 40; ++y)
    for (int x = 10; x <= 50; ++x) ASSERT_EQ(Puffer(x, y), FeluletSzin) << x << ", " << y;
  // Columns 10 to 50 and rows 10 to 40. With the loop above having found each of these pixels, the
  // count proves that none was painted outside.
  EXPECT_EQ(PufferDarab(FeluletSzin), 41 * 31);
}

class MelysegSorrendTeszt : public ArnyalasTeszt, public ::testing::WithParamInterface<bool> {};
TEST_P(MelysegSorrendTeszt, NearerFaceWinsWhateverTheOrder) {
  MegjVezAllapot.CBDrotVazz = false;
  // The first three points have depth 5 and the others -5; the larger depth is the nearer one.
  TVektorPar P[] = {Kp(10, 5, 10), Kp(50, 5, 10), Kp(10, 5, 40), Kp(12, -5, 12), Kp(50, -5, 12), Kp(12, -5, 40)};
  TKepHaromszog Kozel(&P[0], &P[1], &P[2], 0);
  TKepHaromszog Tavol(&P[3], &P[4], &P[5], 240);
  if (GetParam())
    Kitoltes({&Kozel, &Tavol});
  else
    Kitoltes({&Tavol, &Kozel});
  // Colour 0 belongs to the near face. If the later triangle simply overwrote the earlier one, one
  // of the two orders would show 240 here.
  EXPECT_EQ(Puffer(20, 20), Tabla(0, 128));
  EXPECT_EQ(Puffer(13, 13), Tabla(0, 128));
  // This pixel is on the slanted side of the near triangle: in column 36 the exact line is at row
  // 20.5, which rounds to 20. The far face covers the same place.
  EXPECT_EQ(Puffer(36, 20), Tabla(0, 128)) << "the edges too";
}
INSTANTIATE_TEST_SUITE_P(Sorrend, MelysegSorrendTeszt, ::testing::Bool());

TEST_F(ArnyalasTeszt, TriangleLargerThanTheWindowCoversIt) {
  TVektorPar P[] = {Kp(-1000, 0, -1000), Kp(3000, 0, -1000), Kp(-1000, 0, 3000)};
  TKepHaromszog T(&P[0], &P[1], &P[2]);
  Kitoltes({&T});
  // The three sides run outside the window, so no edge pixel limits a row and the whole area has
  // to come from the fill.
  EXPECT_EQ(PufferDarab(FeluletSzin), (W - 2) * (H - 2));
}

TEST_F(ArnyalasTeszt, TriangleReachingInFromTheLeftFillsOnlyItsPart) {
  TVektorPar P[] = {Kp(-100, 0, 10), Kp(20, 0, 24), Kp(-100, 0, 40)};
  TKepHaromszog T(&P[0], &P[1], &P[2]);
  Kitoltes({&T});
  // The vertical side at column -100 is off the window. The row must then begin at the left border
  // of the window instead of at an edge.
  EXPECT_EQ(Puffer(1, 24), FeluletSzin);
  EXPECT_EQ(Puffer(15, 24), FeluletSzin);
  for (int y = 1; y < H - 1; ++y)
    for (int x = 1; x < W - 1; ++x)
      if (y < 10 || y > 40 || x > 20) {
        ASSERT_EQ(Puffer(x, y), HatterSzin) << x << ", " << y;
      }
}

TEST_F(ArnyalasTeszt, ContourInterpolatesTheColourParameter) {
  MegjVezAllapot.CBDrotVazz = false;
  TVektorPar P[] = {Kp(10, 0, 10), Kp(50, 0, 10), Kp(10, 0, 40)};
  TKepHaromszog T(&P[0], &P[1], &P[2]);
  // The same three parameters are given for both sides, so the result does not depend on which
  // side the corner order turns to the viewer.
  T.H.CsucsSzinek = {0, 120, 240, 0, 120, 240};
  Kitoltes({&T});
  for (const auto& [x, y] : {std::pair{12, 12}, std::pair{30, 15}, std::pair{14, 35}, std::pair{20, 20}}) {
    // The parameter is 0 at (10, 10) and grows by 120/40 = 3 per column and 240/30 = 8 per row. At
    // (20, 20) this gives 30 + 80 = 110.
    const double c = 0.0 + (x - 10) * double(T.H.SzinX) + (y - 10) * double(T.H.SzinZ);
    EXPECT_EQ(Puffer(x, y), Tabla(static_cast<int>(std::nearbyint(c)), 128)) << x << ", " << y;
  }
  // Here the parameter is 2 · 3 + 1 · 8 = 14, and red stays full up to 60. At (11, 38) it is 3 +
  // 224 = 227, where blue is full.
  EXPECT_EQ(Puffer(12, 11) & 0xFF, 0xFFu) << "red next to the Top corner";
  EXPECT_EQ(Puffer(11, 38) >> 16, 0xFFu) << "blue next to the Bottom corner";
}

// The folded pair: faces overlapping on the screen along their shared edge; the edge
// takes the colour of the face in front, whichever offers itself first.
class ElolapTeszt : public ArnyalasTeszt, public ::testing::WithParamInterface<bool> {};
TEST_P(ElolapTeszt, SharedEdgeTakesTheFrontFace) {
  MegjVezAllapot.CBDrotVazz = false;
  // The faces share the side from P[0] to P[1] and both hang below it on the screen. The second
  // one falls away to depth -20, so it lies behind the first.
  TVektorPar P[] = {Kp(10, 0, 10), Kp(50, 0, 10), Kp(30, 0, 40), Kp(30, -20, 35)};
  TKepHaromszog Elol(&P[0], &P[1], &P[2], 0);
  TKepHaromszog Hatul(&P[0], &P[1], &P[3], 240);
  if (GetParam())
    Kitoltes({&Elol, &Hatul});
  else
    Kitoltes({&Hatul, &Elol});
  TEll* e = Elol.H.Elekk[0];
  ASSERT_EQ(e, Hatul.H.Elekk[0]);
  // Harmadik names the corner of the winning face opposite the edge, so it tells which of the two
  // faces was kept.
  EXPECT_EQ(e->Harmadik, &P[2]);
  // The columns next to the two ends are left out, because other sides meet the shared edge there.
  for (int x = 12; x <= 48; ++x) EXPECT_EQ(Puffer(x, 10), Tabla(0, 128)) << x;
}
INSTANTIATE_TEST_SUITE_P(Sorrend, ElolapTeszt, ::testing::Bool());

// The fill against a plain one written from the rules directly: every pixel of every
// clipped edge walked alike, the row limits kept as they are, brightness from the arc
// tangent. The triangles of a case are drawn in order on shared vertex pairs, so shared
// edges and equal depths (the first drawn keeps the pixel) take part. The fill is run
// twice: writing the buffers itself, and through an operation it does not know (a
// forwarder), which it then calls pixel by pixel.
struct TKitoltesEset {
  // Also serves as the name of the generated test, so it must be made of letters, digits or
  // underscores and be unique among the cases.
  const char* Nev;
  std::vector<std::array<double, 3>> Pontok;    // image points (A, B, C)
  std::vector<std::array<int, 6>> Haromszogek;  // three points, three colour parameters
};

// Result of the plain fill for one triangle, compared field by field with the real one. For a
// triangle seen edge-on the brightness is 0 and the slopes keep their zeros.
struct TSimaEredmeny {
  float MeroX = 0, MeroZ = 0, SzinX = 0, SzinZ = 0;
  int Fenyesseg = 128;
};

// The clamp keeps the conversion to int defined for far-off points. In the default rounding mode
// halves go to the even neighbour: 10.5 becomes 10 and 11.5 becomes 12.
int SimaKerekites(double x) { return static_cast<int>(std::nearbyint(std::clamp(x, -1e9, 1e9))); }
// No clamp is needed here: the callers pass points between rounded ends of clipped edges, or
// colours already limited to the table.
int SimaKerekitesF(float x) { return static_cast<int>(std::nearbyint(x)); }

// Points on a side count as inside, and both corner orders are accepted. The triangle must have an
// area; the caller has ruled out zero before.
bool SimaBenne(const T3DVektor& a, const T3DVektor& b, const T3DVektor& c, double x, double y) {
  auto Oldal = [&](const T3DVektor& p, const T3DVektor& q) {
    return (q.A - p.A) * (y - p.C) - (q.C - p.C) * (x - p.A);
  };
  const double s0 = Oldal(a, b), s1 = Oldal(b, c), s2 = Oldal(c, a);
  return (s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0);
}

void SimaKitoltes(const TOsztatlanHaromszog& T, std::vector<float>& Z, std::vector<std::uint32_t>& S,
                  TSimaEredmeny& E) {
  const T3DVektor &P0 = T.CsucsPontok[0]->Kep, &P1 = T.CsucsPontok[1]->Kep, &P2 = T.CsucsPontok[2]->Kep;
  // Twice the signed area on the screen; its sign tells which side of the face is seen. For
  // (10,10), (50,10), (10,40) it is 0 · (-40) - 40 · 30 = -1200.
  const double m = (P1.C - P0.C) * (P2.A - P1.A) - (P1.A - P0.A) * (P2.C - P1.C);
  if (m == 0.0 || !std::isfinite(m)) {
    E.Fenyesseg = 0;
    return;
  }
  // The first three colours belong to the side with positive m, the last three to the other, so
  // the triangle with m = -1200 uses the last three.
  const int s = m > 0.0 ? 0 : 1;
  const double c0 = T.CsucsSzinek[3 * s], c1 = T.CsucsSzinek[3 * s + 1], c2 = T.CsucsSzinek[3 * s + 2];
  // Change of depth per column and per row, from the plane through the corners. With depths 10,
  // 50, 10 on the triangle above: -(40 · 30 - 0) / -1200 = 1. The sums are done in double and
  // narrowed once, because the test compares the floats exactly.
  E.MeroX = static_cast<float>(-((P1.B - P0.B) * (P2.C - P1.C) - (P1.C - P0.C) * (P2.B - P1.B)) / m);
  E.MeroZ = static_cast<float>(-((P1.A - P0.A) * (P2.B - P1.B) - (P1.B - P0.B) * (P2.A - P1.A)) / m);
  // The same plane equation with the colour parameters in place of the depths.
  E.SzinX = static_cast<float>(-((P2.C - P1.C) * (c1 - c0) - (P1.C - P0.C) * (c2 - c1)) / m);
  E.SzinZ = static_cast<float>(-((P1.A - P0.A) * (c2 - c1) - (P2.A - P1.A) * (c1 - c0)) / m);
  const float g = std::sqrt(E.MeroX * E.MeroX + E.MeroZ * E.MeroZ);
  // A face without slope is handled apart, as 1/g would divide by zero; its limit is a quarter
  // turn, π/2 / π · 256 = 128.
  E.Fenyesseg = g != 0.0f ? static_cast<int>(std::lround(std::atan(1.0 / g) / 3.14159265358979323846 * 256.0)) : 128;

  const TRajzAblak& A = RajzAblak;
  const int W = PufferSzelesseg;
  const int r0 = SimaKerekites(P0.C), r1 = SimaKerekites(P1.C), r2 = SimaKerekites(P2.C);
  const int ymin = std::max(A.Felso, std::min({r0, r1, r2})), ymax = std::min(A.Also, std::max({r0, r1, r2}));
  // Slopes and brightness are already recorded at this point, so they are compared for triangles
  // lying off the window too.
  if (ymin > ymax) return;
  const auto Sorok = static_cast<std::size_t>(PufferMagassag);
  // A row that no edge touches on one side keeps the full width there. Elso and Utolso start
  // crossed over, so without a visible edge the row loop stays empty.
  std::vector<int> Bal(Sorok, 0), Jobb(Sorok, W - 1);
  int Elso = INT_MAX, Utolso = INT_MIN;
  for (int k = 0; k < 3; ++k) {
    const TEll& e = *T.Elekk[static_cast<std::size_t>(k)];
    TVagottSzakasz v;
    // The edge is walked from the start to the end of its own record, not in the corner order of
    // this triangle. Two neighbours sharing the record therefore get the same pixels as their
    // common limit.
    if (!VonalVagas(e.Kezd->Kep, e.Vege->Kep, v)) continue;
    const int x0 = SimaKerekites(v.Kezd.A), y0 = SimaKerekites(v.Kezd.C);
    const int x1 = SimaKerekites(v.Vege.A), y1 = SimaKerekites(v.Vege.C);
    Elso = std::min({Elso, y0, y1});
    Utolso = std::max({Utolso, y0, y1});
    const double Ca = T.CsucsPontok[static_cast<std::size_t>(k)]->Kep.C;
    // For k = 2 this reads index 3, so the array must hold the first corner once more at its end.
    const double Cb = T.CsucsPontok[static_cast<std::size_t>(k + 1)]->Kep.C;
    // With negative m the edges going upwards are the left ones: in the triangle (10,10), (50,10),
    // (10,40) that is the side from row 40 back to row 10. A level side counts as right, which
    // closes its row, since those pixels belong to the edge.
    const bool BalOldal = m > 0.0 ? Ca < Cb : Ca > Cb;
    // As many steps as the longer extent, so that a steep edge has a pixel in each row and a
    // shallow one in each column.
    const int n = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    const float dx = n ? static_cast<float>(x1 - x0) / static_cast<float>(n) : 0.0f;
    const float dy = n ? static_cast<float>(y1 - y0) / static_cast<float>(n) : 0.0f;
    for (int i = 0; i <= n; ++i) {
      // The position is computed from the start every time instead of being summed up, so rounding
      // errors do not pile up along a long edge.
      const int x = SimaKerekitesF(static_cast<float>(x0) + static_cast<float>(i) * dx);
      const int y = SimaKerekitesF(static_cast<float>(y0) + static_cast<float>(i) * dy);
      if (y < ymin || y > ymax) continue;
      // A shallow edge has several pixels in one row. The innermost one sets the limit: the
      // largest x on the left side, the smallest on the right.
      if (BalOldal)
        Bal[static_cast<std::size_t>(y)] = std::max(Bal[static_cast<std::size_t>(y)], x);
      else
        Jobb[static_cast<std::size_t>(y)] = std::min(Jobb[static_cast<std::size_t>(y)], x);
    }
  }
  // When the triangle covers a left corner of the window, the visible edges may not reach that
  // border row, so the row range is extended. The right corners need no such step: if only the
  // right one is covered, an edge crosses the border row and its clipped end sets the limit.
  if (std::min({P0.A, P1.A, P2.A}) <= A.Bal) {
    if (SimaBenne(P0, P1, P2, A.Bal, A.Felso)) Elso = A.Felso;
    if (SimaBenne(P0, P1, P2, A.Bal, A.Also)) Utolso = A.Also;
  }
  Elso = std::max(Elso, ymin);
  Utolso = std::min(Utolso, ymax);
  // Depth of the plane at column 0, row 0, kept in double because it can be large for corners far
  // outside the window.
  const double D0 = P0.B - P0.A * double(E.MeroX) - P0.C * double(E.MeroZ);
  const bool Egyszinu = c0 == c1 && c1 == c2;
  const double C0 = Egyszinu ? c0 : c0 - P0.A * double(E.SzinX) - P0.C * double(E.SzinZ);
  // Rounding at the rim may carry the interpolated value past the corner values. It is held
  // between them and inside the rows -2 to 240 of the table: corners of -5, 120 and 300 give the
  // limits -2 and 240.
  const float cAlso = static_cast<float>(std::max(std::min({c0, c1, c2}), -2.0));
  const float cFelso = static_cast<float>(std::min(std::max({c0, c1, c2}), 240.0));
  auto Szin = [&](float c) {
    return SzinTabla[SzinTablaIndex(SimaKerekitesF(std::clamp(c, cAlso, cFelso)), E.Fenyesseg)];
  };
  for (int y = Elso; y <= Utolso; ++y) {
    // The edge pixels themselves are left to the drawing of the edges, hence one pixel inwards on
    // both sides. The window border is not an edge and is filled.
    const int xb = std::max(Bal[static_cast<std::size_t>(y)] + 1, A.Bal);
    const int xj = std::min(Jobb[static_cast<std::size_t>(y)] - 1, A.Jobb);
    // The row start is computed in double and narrowed, then the steps along the row are floats.
    // The order of these roundings matters, as the depths are compared bit by bit.
    const float d = static_cast<float>(D0 + double(xb) * E.MeroX + double(y) * E.MeroZ);
    const float c = static_cast<float>(C0 + double(xb) * E.SzinX + double(y) * E.SzinZ);
    for (int x = xb; x <= xj; ++x) {
      const float M = d + static_cast<float>(x - xb) * E.MeroX;
      const std::size_t i = PufferIndex(x, y);
      // Strictly greater, so at equal depth the triangle drawn first keeps the pixel. In this form
      // a depth that is not a number is skipped too.
      if (!(M > Z[i])) continue;
      Z[i] = M;
      S[i] = Egyszinu ? Szin(static_cast<float>(c0)) : Szin(c + static_cast<float>(x - xb) * E.SzinX);
    }
  }
}

// Many small triangles inside the window: corners on a quarter-pixel lattice (so that
// rounding ties and level sides occur), most of them one to three rows high.
TKitoltesEset AprokSokasaga() {
  TKitoltesEset e{"ManySmallOnes", {}, {}};
  // The fixed seed repeats the same triangles on a given standard library. Another library may
  // draw others, which does no harm, since the expected picture is computed and not stored.
  std::mt19937 g(20261220);
  std::uniform_int_distribution<int> Negyed(0, 16), Hely(8, 40), Szin(-2, 240);
  for (int k = 0; k < 400; ++k) {
    const double x = Hely(g), y = Hely(g);
    // Three new points are added per triangle, so none of them share an edge here. Odd ones are at
    // most 16/8 = 2 rows high, even ones at most 16/4 = 4.
    const int n = static_cast<int>(e.Pontok.size());
    for (int v = 0; v < 3; ++v)
      e.Pontok.push_back({x + Negyed(g) / 4.0, 0.01 * Negyed(g), y + (k % 2 ? Negyed(g) / 8.0 : Negyed(g) / 4.0)});
    e.Haromszogek.push_back({n, n + 1, n + 2, Szin(g), Szin(g), Szin(g)});
  }
  return e;
}

// Must be set before Tovabbito is put into the table of operations, as the forwarder calls it
// without a check.
TInterfeszFuggveny TovabbitottMunka = nullptr;
void Tovabbito(TAlapOsszetevo* Elem, void* El, std::int32_t V, float M, std::int32_t F, const T3DVektor& Vek,
               std::uint32_t Szin) {
  TovabbitottMunka(Elem, El, V, M, F, Vek, Szin);
}

class KitoltesTeszt : public ArnyalasTeszt, public ::testing::WithParamInterface<TKitoltesEset> {};
TEST_P(KitoltesTeszt, FillAgreesWithThePlainRules) {
  const TKitoltesEset& e = GetParam();
  // The points are complete before the first triangle is made: growth of the vector would move
  // them away from under the stored pointers. Being declared first, they also outlive the
  // triangles.
  std::vector<TVektorPar> P;
  for (const auto& p : e.Pontok) P.push_back(Kp(p[0], p[1], p[2]));
  std::vector<std::unique_ptr<TKepHaromszog>> T;
  for (const auto& h : e.Haromszogek) {
    T.push_back(std::make_unique<TKepHaromszog>(&P[static_cast<std::size_t>(h[0])], &P[static_cast<std::size_t>(h[1])],
                                                &P[static_cast<std::size_t>(h[2])]));
    T.back()->H.CsucsSzinek = {h[3], h[4], h[5], h[3], h[4], h[5]};
  }
  // The plain fill on buffers cleared as the redraw clears them.
  PufferekTorlese();
  // Copies taken right after clearing, so the plain fill starts from the same state and leaves the
  // real buffers alone. It also keeps the drawing order, on which the result at equal depths
  // depends.
  std::vector<float> Z = MelysegPuffer;
  std::vector<std::uint32_t> S = SzinPuffer;
  std::vector<TSimaEredmeny> Vart(T.size());
  for (std::size_t k = 0; k < T.size(); ++k) SimaKitoltes(T[k]->H, Z, S, Vart[k]);

  for (const bool Helyben : {true, false}) {
    SCOPED_TRACE(Helyben ? "buffers written in place" : "through an unknown operation");
    // The original operation is saved before the entry is replaced; taken afterwards, it would be
    // the forwarder calling itself without end.
    TovabbitottMunka = RajzMuveletMegvalositas[rmSzinMelysegGazda];
    if (!Helyben) RajzMuveletMegvalositas[rmSzinMelysegGazda] = Tovabbito;
    PufferekTorlese();
    ElekAlaphelyzet();
    for (auto& t : T) t->H.Rajzol(MuvSzinMelysegGazda);
    // Put back before the checks, so the second pass and the later tests find the original
    // operation.
    RajzMuveletMegvalositas[rmSzinMelysegGazda] = TovabbitottMunka;
    for (std::size_t k = 0; k < T.size(); ++k) {
      // Inside this loop H is the triangle and hides the window height, which the pixel loop below
      // uses again.
      const TOsztatlanHaromszog& H = T[k]->H;
      EXPECT_EQ(H.Fenyesseg, Vart[k].Fenyesseg) << k;
      if (Vart[k].Fenyesseg == 0) continue;  // seen edge-on: the slopes are not set
      EXPECT_EQ(H.MeroX, Vart[k].MeroX) << k;
      EXPECT_EQ(H.MeroZ, Vart[k].MeroZ) << k;
      EXPECT_EQ(H.SzinX, Vart[k].SzinX) << k;
      EXPECT_EQ(H.SzinZ, Vart[k].SzinZ) << k;
    }
    int Elteres = 0;
    // The outer ring of pixels is included as well, so a write beyond the drawing window would be
    // noticed.
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        const std::size_t i = PufferIndex(x, y);
        // Comparing the bits tells 0 from -0 and lets equal not-a-number patterns match, which a
        // float comparison would not do.
        const bool Egyezik = std::bit_cast<std::uint32_t>(MelysegPuffer[i]) == std::bit_cast<std::uint32_t>(Z[i]) &&
                             SzinPuffer[i] == S[i];
        // The first three differing pixels are reported by place, the rest are just counted.
        if (!Egyezik && Elteres++ < 3) ADD_FAILURE() << e.Nev << ": pixel " << x << ", " << y;
      }
    EXPECT_EQ(Elteres, 0);
  }
}
// Points are given as column, depth, row. The cases aim at the branches of the rules: window
// corners inside the triangle, sides off the window, halves (10.5 and 20.5 round to 10 and 20),
// equal depths, and shared vertices, where triangles using the same point numbers get common edge
// records.
INSTANTIATE_TEST_SUITE_P(
    Haromszogek, KitoltesTeszt,
    ::testing::Values(
        TKitoltesEset{"Small", {{10.3, 0, 10.7}, {14.2, 1, 12.9}, {11.6, 2, 15.1}}, {{0, 1, 2, -1, -1, -1}}},
        TKitoltesEset{"SmallOtherSide", {{10.3, 0, 10.7}, {14.2, 1, 12.9}, {11.6, 2, 15.1}}, {{0, 2, 1, 30, 60, 90}}},
        TKitoltesEset{"Sliver", {{5, 0, 5}, {58, 3, 40}, {58.4, 3.1, 40.6}}, {{0, 1, 2, 0, 240, 120}}},
        TKitoltesEset{"NearlyEdgeOn", {{10, 0, 10}, {50, 40, 30}, {30, 20, 20.05}}, {{0, 1, 2, 10, 200, 100}}},
        TKitoltesEset{"EdgeOn", {{10, 0, 10}, {30, 5, 20}, {50, 10, 30}}, {{0, 1, 2, -1, -1, -1}}},
        TKitoltesEset{"OffScreen", {{-40, 0, -30}, {-10, 0, -35}, {-20, 0, -5}}, {{0, 1, 2, -1, -1, -1}}},
        TKitoltesEset{"TopLeftCornerInside", {{-30, 0, -30}, {40, 5, -30}, {-30, -5, 40}}, {{0, 1, 2, 0, 120, 240}}},
        TKitoltesEset{"BottomLeftCornerInside", {{-20, 0, 70}, {30, 2, 70}, {-20, -2, 10}}, {{0, 1, 2, -1, -1, -1}}},
        TKitoltesEset{"RightAndBottom", {{40, 0, 30}, {90, 10, 35}, {50, 5, 80}}, {{0, 1, 2, 50, 60, 70}}},
        TKitoltesEset{"LargerThanTheWindow",
                      {{-1000, 0, -1000}, {3000, 7, -1000}, {-1000, -3, 3000}},
                      {{0, 1, 2, 0, 240, 0}}},
        TKitoltesEset{"OnTheBorder", {{1, 0, 1}, {62, 0, 1}, {1, 0, 46}}, {{0, 1, 2, -1, -1, -1}}},
        TKitoltesEset{"HalfPixelsSharedEdge",
                      {{10.5, 0, 10.5}, {20.5, 0, 10.5}, {10.5, 0, 20.5}, {20.5, 0, 20.5}},
                      {{0, 1, 2, 0, 0, 0}, {1, 3, 2, 240, 240, 240}}},
        TKitoltesEset{"CoplanarOverlapFirstKeeps",
                      {{10, 0, 10}, {40, 0, 10}, {10, 0, 40}, {20, 0, 5}, {50, 0, 20}, {15, 0, 35}},
                      {{0, 1, 2, 0, 0, 0}, {3, 4, 5, 240, 240, 240}}},
        TKitoltesEset{"FanAroundAPoint",
                      {{30, 0, 24}, {45, 3, 24}, {38, 5, 37}, {22, -2, 37}, {15, 1, 24}, {22, 4, 11}, {38, -3, 11}},
                      {{0, 1, 2, 0, 40, 80}, {0, 2, 3, 0, 80, 120}, {0, 3, 4, 0, 120, 160}, {0, 4, 5, 0, 160, 200},
                       {0, 5, 6, 0, 200, 240}, {0, 6, 1, 0, 240, 40}}},
        TKitoltesEset{"LongEdges", {{2, 0, 2}, {61, 20, 4}, {3, -10, 45}}, {{0, 1, 2, 0, 240, 120}}},
        TKitoltesEset{"ColoursBeyondTheTable", {{12, 0, 8}, {50, 10, 20}, {20, -5, 40}}, {{0, 1, 2, -5, 120, 300}}},
        TKitoltesEset{"ShallowEdges", {{5, 0, 20}, {60, 3, 22}, {6, 2, 25}}, {{0, 1, 2, 20, 220, 20}}},
        TKitoltesEset{"TinyOnes",
                      {{30, 0, 30}, {31.2, 0.5, 30.4}, {30.6, 1, 31.5}, {31.9, 0.2, 31.1}, {32.4, 0.7, 29.8}},
                      {{0, 1, 2, 0, 60, 120}, {1, 3, 2, 60, 180, 120}, {1, 4, 3, 60, 240, 180}}},
        AprokSokasaga()),
    [](const auto& i) { return std::string(i.param.Nev); });

// ---- Edge records of the elements ----

TEST_F(ArnyalasTeszt, EdgeRecordsAreSharedAndFreedWithTheirTriangles) {
  auto* A = Haromszog<TD2C3S6>({0, 0, 0}, {10, 0, 0}, {10, 0, 10});
  auto* B = Haromszog<TD2C3S6>({0, 0, 0}, {10, 0, 10}, {0, 0, 10});
  // Three sides each, with the diagonal common: 3 + 3 - 1.
  EXPECT_EQ(SikElekSzama(), 5u);
  auto* P = Haromszog<TD2C3S15>({20, 0, 0}, {30, 0, 0}, {30, 0, 10});
  auto* Q = Haromszog<TD2C3S15>({20, 0, 0}, {30, 0, 10}, {20, 0, 10});
  // Each side is cut into ten, and the pair has five different sides: 5 · 10.
  EXPECT_EQ(KulsoElekSzama(), 50u) << "the common side's ten edges once";
  // A plate is divided into 100 small triangles with 300 sides. Of these 30 are on the rim and the
  // others are counted twice: (300 - 30) / 2 = 135 for one plate, 270 for two.
  EXPECT_EQ(BelsoElekSzama(), 270u);
  // A node moved: the edges follow.
  ASSERT_TRUE(A->SetParam(4, InformacioVektor({12, 0, 0})));
  EXPECT_EQ(SikElekSzama(), 5u);
  delete B;
  // The diagonal stays, because the remaining triangle still uses it.
  EXPECT_EQ(SikElekSzama(), 3u);
  delete Q;
  EXPECT_EQ(KulsoElekSzama(), 30u);
  EXPECT_EQ(BelsoElekSzama(), 135u);
  delete A;
  delete P;
  // The counts are unsigned, so a sum of zero means that no kind of edge has a record left.
  EXPECT_EQ(SikElekSzama() + KulsoElekSzama() + BelsoElekSzama(), 0u);
}

TEST_F(ArnyalasTeszt, FlatPlateFaceOnShowsItsOutlineAndNoGrid) {
  // The node marks would otherwise be painted over some of the pixels checked here.
  MegjVezAllapot.CBCsomoPontok = false;
  Haromszog<TD2C3S15>({10, 0, -10}, {50, 0, -10}, {10, 0, -40});
  Rajz();
  for (int y = 11; y <= 39; ++y) EXPECT_EQ(Pixel(10, y), DrotvazSzin) << y;
  for (int x = 11; x <= 49; ++x) EXPECT_EQ(Pixel(x, 10), DrotvazSzin) << x;
  // The same triangle in image coordinates: in this view the row is the negated model z, so z =
  // -10 appears in row 10.
  const T3DVektor a{10, 0, 10}, b{50, 0, 10}, c{10, 0, 40};
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x)
      if (SikBelul(a, b, c, x, y, 1.5)) {
        ASSERT_EQ(Pixel(x, y), FeluletSzin) << x << ", " << y;
      }
}

TEST_F(ArnyalasTeszt, GridLinesHideTheOutlineOfAPlateBehind) {
  MegjVezAllapot.CBCsomoPontok = false;
  Haromszog<TD2C3S15>({10, -5, -10}, {50, -5, -10}, {10, -5, -40});  // in front
  Haromszog<TD2C3S15>({25, 0, -15}, {60, 0, -15}, {25, 0, -45});    // behind, crossing it
  Rajz();
  // The front plate on the screen. Inside its outline, any pixel that is not in the surface colour
  // is an edge of the plate behind showing through or a grid line left visible.
  const T3DVektor a{10, 0, 10}, b{50, 0, 10}, c{10, 0, 40};
  int Atlatszo = 0;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x)
      if (SikBelul(a, b, c, x, y, 1.5)) Atlatszo += Pixel(x, y) != FeluletSzin;
  EXPECT_EQ(Atlatszo, 0);
  // In column 25 the front plate ends near row 29, while the left side of the rear one runs down
  // to row 45.
  EXPECT_EQ(Pixel(25, 44), DrotvazSzin) << "the rear outline outside the front plate";
}

TEST_F(ArnyalasTeszt, InnerEdgeTestKeepsTheOwnOutlineOnly) {
  auto* P = Haromszog<TD2C3S15>({10, 0, -10}, {50, 0, -10}, {10, 0, -40});
  auto* Q = Haromszog<TD2C3S15>({10, 10, -10}, {50, 10, -10}, {10, 10, -40});  // behind P
  Rajz();
  auto* O = dynamic_cast<TOsztottHaromSzog*>(P->GetGeometria());
  auto* R = dynamic_cast<TOsztottHaromSzog*>(Q->GetGeometria());
  ASSERT_TRUE(O && R);
  // An inner edge of P ending at a side point, and P's and Q's outer edges there.
  TEll* Belso = nullptr;
  TEll* SajatKulso = nullptr;
  for (auto& K : O->HaromSzogekk)
    for (TEll* e : K->Elekk) {
      // ElemOlv(0, 5) is a grid point in the middle of a side. An inner edge starting there
      // touches the outline of its own plate, which is the situation the test needs. Entries of
      // Elekk may be null.
      if (e && e->Fajta == efBelso && !Belso && e->Kezd == O->AlapRacs.ElemOlv(0, 5)) Belso = e;
      if (e && e->Fajta == efKulso && !SajatKulso) SajatKulso = e;
    }
  TEll* IdegenKulso = nullptr;
  for (auto& K : R->HaromSzogekk)
    for (TEll* e : K->Elekk)
      if (e && e->Fajta == efKulso) IdegenKulso = e;
  ASSERT_TRUE(Belso && SajatKulso && IdegenKulso);
  // The clipped start of the edge belongs to the drawn picture, so the test draws before reading
  // it.
  const TKepPontF v = Belso->VagottKezd;
  const T3DVektor Pont{v.A, v.B, v.C};
  EXPECT_FALSE(BelsoElLathatoE(SajatKulso, Pont, Belso)) << "the plate's own outline stays";
  // The result is true where the inner edge wins the pixel over the stored outline. In image
  // coordinates a smaller B is farther away, so -10 puts the outline behind the face, while +0.2
  // in the next check leaves it practically on the face.
  EXPECT_TRUE(BelsoElLathatoE(IdegenKulso, {Pont.A, Pont.B - 10.0, Pont.C}, Belso)) << "an outline behind gives way";
  EXPECT_FALSE(BelsoElLathatoE(IdegenKulso, {Pont.A, Pont.B + 0.2, Pont.C}, Belso)) << "an outline on the face stays";
  EXPECT_TRUE(BelsoElLathatoE(IdegenKulso, {Pont.A + 30, Pont.B, Pont.C + 20}, Belso)) << "away from its triangles";
}

// The outer edges drawn in the last picture must not linger in the edge buffer: an
// inner edge meeting such a cell would test itself against an outline that is no longer
// there (or an edge record freed since).
TEST_F(ArnyalasTeszt, RedrawForgetsTheOutlineCellsOfTheLastPicture) {
  MegjVezAllapot.CBCsomoPontok = false;
  Haromszog<TD2C3S15>({4, 0, -4}, {44, 0, -4}, {44, 0, -40});
  Haromszog<TD2C3S15>({4, 0, -4}, {44, 0, -40}, {4, 0, -40});
  Haromszog<TD2C3S15>({20, 8, -10}, {60, 8, -10}, {20, 8, -44});
  Rajz();
  int Tarolt = 0;
  for (void* e : ElPuffer) Tarolt += e != nullptr;
  // Guards the check after clearing, which would prove nothing if no cell had been filled.
  ASSERT_GT(Tarolt, 0) << "the wireframe stores its outline";
  PufferekTorlese();
  for (void* e : ElPuffer) ASSERT_EQ(e, nullptr);
  // After a turn of the view the picture is the one that fresh buffers give.
  NezetBeallitas({0.4, -1.0, 0.7}, {0.0, 0.0, 1.0});
  TeljesKepLetrehozas();
  Rajz();
  const std::vector<std::uint32_t> Masodik = Vaszon.Pixelek();
  // Newly made buffers hold nothing of the earlier pictures, so this drawing serves as the
  // standard for the one made on reused buffers.
  PufferekLetrehozasa();
  Rajz();
  EXPECT_EQ(Vaszon.Pixelek(), Masodik);
}

// ---- Stress contours ----

TEST(SkalaHatarTeszt, RoundsOutwardToTwoDigits) {
  struct {
    double x;
    bool Top;
    double Var;
  } const Esetek[] = {{1234, true, 1300},  {-1234, false, -1300}, {1250, true, 1300}, {1200, true, 1200},
                      {9940, true, 10000}, {-1234, true, -1200},  {1234, false, 1200}, {0, true, 0},
                      {0.01234, true, 0.013}};
  // The upper limit goes up and the lower one down, at two significant digits: 1234 is 12.34
  // hundreds and gives 1300 above but 1200 below. 9940 carries into the next power, 99.4 to 100
  // hundreds, and 1200 is left as it is.
  for (const auto& e : Esetek) EXPECT_DOUBLE_EQ(SkalaHatar(e.x, e.Top), e.Var) << e.x;
}

TEST(SkalaHatarTeszt, ParameterRunsFromTopToBottom) {
  EXPECT_EQ(FeszultsegSzinParametere(1300, 1300, -1300), 0);
  EXPECT_EQ(FeszultsegSzinParametere(-1300, 1300, -1300), 240);
  // 240 · (1300 - 0) / 2600 = 120; the parameter counts down from the upper limit.
  EXPECT_EQ(FeszultsegSzinParametere(0, 1300, -1300), 120);
  // With no range the ratio would be 0/0, so the middle of the scale is taken. Values beyond the
  // limits, as in the next check, are held at the ends.
  EXPECT_EQ(FeszultsegSzinParametere(5, 7, 7), 120) << "equal limits";
  EXPECT_EQ(FeszultsegSzinParametere(2000, 1300, -1300), 0);
}

TEST(SkalaHatarTeszt, TickTexts) {
  // The decimal mark is a global setting, so it is saved here and put back at the end for the
  // other tests.
  const char Elozo = TizedesJel;
  TizedesJel = '.';
  EXPECT_EQ(SkalaErtekSzovege(1300), "1.3E+3");
  EXPECT_EQ(SkalaErtekSzovege(-260), "-2.6E+2");
  EXPECT_EQ(SkalaErtekSzovege(0.013), "1.3E-2");
  EXPECT_EQ(SkalaErtekSzovege(0), "0");
  TizedesJel = ',';
  EXPECT_EQ(SkalaErtekSzovege(1300), "1,3E+3");
  TizedesJel = Elozo;
}

TEST_F(ArnyalasTeszt, EqualStressesGiveGreenAndTheOffSwitchGivesGrey) {
  MegjVezAllapot.CBDrotVazz = false;
  MegjVezAllapot.CBCsomoPontok = false;
  Haromszog<TD2C3S6>({10, 0, -10}, {50, 0, -10}, {50, 0, -40});
  Haromszog<TD2C3S6>({10, 0, -10}, {50, 0, -40}, {10, 0, -40});
  // A uniform stretch whose largest principal stress is exactly 1000 in both (whatever
  // their own axes): E/(1 − ν²)·ε with ε = 0.9375, ν = 0.25.
  KitaltEredmenyek([](const T3DVektor& P, int j) { return j == 0 ? 0.9375 * P.A : 0.0; });
  // 1 - 0.25² is 0.9375, which cancels the strain exactly. The stress comes out as a round number,
  // and the limits rounded outward to two digits coincide with it.
  FeszultsegSzinezes(4);
  EXPECT_EQ(SkalaErtekek[10], 1000.0f);
  EXPECT_EQ(SkalaErtekek[0], SkalaErtekek[10]);
  // With equal limits the parameter is the middle one, 120, which is pure green on the scale.
  for (TOsztatlanHaromszog* h : OsztatlanHaromszogLista)
    for (int c : h->CsucsSzinek) EXPECT_EQ(c, 120);
  Rajz();
  EXPECT_EQ(Pixel(30, 25), 0x00FF00u);
  // Type 0 turns the contour off: the scale values go to zero and the faces return to the surface
  // colour.
  FeszultsegSzinezes(0);
  for (float s : SkalaErtekek) EXPECT_EQ(s, 0.0f);
  Rajz();
  EXPECT_EQ(Pixel(30, 25), FeluletSzin);
}

TEST_F(ArnyalasTeszt, ContourScaleSpansTheStressesAndTheFacesShowTheirSides) {
  auto* S = Haromszog<TD2C3S6>({0, 0, 0}, {10, 0, 0}, {10, 0, 10});
  Haromszog<TD2C3S6>({0, 0, 0}, {10, 0, 10}, {0, 0, 10});
  auto* L = Haromszog<TD2C3S15>({20, 0, 0}, {30, 0, 0}, {30, 0, 10});
  // The stretch grows with the square of x, so the strain, and with it the stress, differs from
  // element to element and the scale has a real range.
  KitaltEredmenyek([](const T3DVektor& P, int j) {
    if (j == 0) return 0.002 * P.A * P.A;  // membrane stresses differ per element
    if (j == 1) return 0.01 * P.A;          // the plate's deflection (the plate lies in x-z)
    return 0.0;
  });
  FeszultsegSzinezes(1);
  double Max = -1e300, Min = 1e300;
  for (int h = 0; h < VElemLista.Darab(); ++h) {
    const auto* e = dynamic_cast<const TD2C3*>(VElemLista[h]);
    Max = std::max(Max, double(e->GetFeszMax(1)));
    Min = std::min(Min, double(e->GetFeszMin(1)));
  }
  const double Top = SkalaErtekek[10], Bottom = SkalaErtekek[0];
  EXPECT_GE(Top, Max);
  EXPECT_LE(Bottom, Min);
  // The limits are stored as floats, so the expected value is narrowed in the same way before the
  // exact comparison.
  EXPECT_EQ(Top, float(SkalaHatar(Max, true)));
  EXPECT_EQ(Bottom, float(SkalaHatar(Min, false)));
  // Eleven values with ten equal steps from the lower limit at index 0 to the upper one at index
  // 10.
  for (int i = 1; i <= 9; ++i) EXPECT_NEAR(SkalaErtekek[i] - SkalaErtekek[i - 1], (Top - Bottom) / 10, 1e-3 * (Top - Bottom));

  auto* Sik = dynamic_cast<TOsztatlanHaromszog*>(S->GetGeometria());
  ASSERT_TRUE(Sik);
  // One stress serves the whole flat element, so both sides and all three corners must carry the
  // same parameter.
  const int p = FeszultsegSzinParametere(S->GetFeszultseg(0, 0, 0, 1), Top, Bottom);
  for (int c : Sik->CsucsSzinek) EXPECT_EQ(c, p);

  auto* O = dynamic_cast<TOsztottHaromSzog*>(L->GetGeometria());
  ASSERT_TRUE(O);
  const float h = static_cast<float>(L->Vastagsag());
  // Grid point (3, 4) is vertex 0 of the upright small triangle at [3][4].
  const auto* K = O->TerkepHaromszoge(3, 4);
  // Makes sure that corner 0 is the grid point meant, since the stresses below are taken at 3/10
  // and 4/10 of the plate.
  ASSERT_EQ(K->CsucsRacsPontja(0), (std::pair<int, int>{3, 4}));
  // Colours 0 to 2 belong to the face at -h/2 and 3 to 5 to the one at +h/2, so entries 0 and 3
  // are the same corner seen from the two sides.
  EXPECT_EQ(K->CsucsSzinek[0], FeszultsegSzinParametere(L->GetFeszultseg(0.3f, 0.4f, -h / 2, 1), Top, Bottom));
  EXPECT_EQ(K->CsucsSzinek[3], FeszultsegSzinParametere(L->GetFeszultseg(0.3f, 0.4f, h / 2, 1), Top, Bottom));
  EXPECT_NE(K->CsucsSzinek[0], K->CsucsSzinek[3]) << "the two faces of a bent plate differ";
}

TEST_F(ArnyalasTeszt, LegendShowsTheStripTicksAndValues) {
  // The strip and its ticks reach 290 rows above the lower border, more than the usual test window
  // has. The buffers must be made again after the canvas changes size.
  Vaszon.Atmeretezes(200, 320);
  PufferekLetrehozasa();
  SkalaKijelzes = true;
  Haromszog<TD2C3S6>({10, 0, -10}, {50, 0, -10}, {50, 0, -40});
  KitaltEredmenyek([](const T3DVektor& P, int j) { return j == 0 ? 0.001 * P.A * P.A : 0.0; });
  MegjVezAllapot.MutatottFeszultsegTipus = 1;
  FeszultsegSzinezes(1);
  Rajz();
  const int Hh = 320;
  // The strip has one row per colour parameter: row Hh - 290 is 0, Hh - 289 is 1 and Hh - 51 is
  // 239.
  EXPECT_EQ(Vaszon.GetPixel(10, Hh - 289), SkalaSzin(1)) << "red at the top (the top tick over row 0)";
  EXPECT_EQ(Vaszon.GetPixel(10, Hh - 51), SkalaSzin(239));
  const std::uint32_t Szoveg = 0xFFFFFF;  // the complement of the black background
  // Eleven ticks stand 24 rows apart, which spans the 240 rows of the strip. Both ends of the tick
  // are checked.
  for (int i = 0; i <= 10; ++i) {
    EXPECT_EQ(Vaszon.GetPixel(5, Hh - 50 - 24 * i), Szoveg) << i;
    EXPECT_EQ(Vaszon.GetPixel(33, Hh - 50 - 24 * i), Szoveg) << i;
  }
  // The banded strip while the banded table is in use.
  SavosSzinTablaValasztas(true);
  Rajz();
  EXPECT_EQ(Vaszon.GetPixel(10, Hh - 289), SavosSzinTabla[SzinTablaIndex(1, 128)]);
  // The choice of table is put back, as the drawing that follows uses it too.
  SavosSzinTablaValasztas(false);
  // No contour, no strip.
  MegjVezAllapot.MutatottFeszultsegTipus = 0;
  FeszultsegSzinezes(0);
  Rajz();
  EXPECT_NE(Vaszon.GetPixel(10, Hh - 289), SkalaSzin(1));
}

TEST_F(ArnyalasTeszt, DeformedViewRebuildsTheGridAndBack) {
  auto* P = Haromszog<TD2C3S15>({0, 0, 0}, {20, 0, 0}, {20, 0, 20});
  Haromszog<TD2C3S15>({0, 0, 0}, {20, 0, 20}, {0, 0, 20});
  KitaltEredmenyek([](const T3DVektor& X, int j) { return j == 1 ? 0.01 * X.A * X.C : 0.0; });
  auto* O = dynamic_cast<TOsztottHaromSzog*>(P->GetGeometria());
  // A copy, not a reference, because the grid point is changed in place by the deformed view.
  const T3DVektor Elotte = O->AlapRacs.ElemOlv(3, 3)->Mdb;
  MegjVezAllapot.CBEredetiVElemek = false;
  MegjVezAllapot.CBAlakValtozottVElemek = true;
  MegjVezAllapot.DeformaltNezet = 1;
  // The name without brackets tests that a handler is installed; the next line calls it.
  ASSERT_TRUE(DeformaltNezetValtasa);
  DeformaltNezetValtasa();
  KepPontokFrissitese();
  const T3DVektor Utana = O->AlapRacs.ElemOlv(3, 3)->Mdb;
  EXPECT_NE(Elotte.B, Utana.B) << "the grid follows the deflection";
  // A lower limit here, while the return to the original shape must give back exactly 50 and the
  // very same coordinate.
  EXPECT_GE(KulsoElekSzama(), 50u);
  Rajz();
  Nullazz();
  EXPECT_EQ(KulsoElekSzama(), 50u);
  EXPECT_EQ(O->AlapRacs.ElemOlv(3, 3)->Mdb.B, Elotte.B);
}

// ---- Reference pictures ----

TEST_F(ArnyalasTeszt, ReferencePictureOfTrianglesWithContour) {
  Haromszog<TD2C3S6>({8, 0, -6}, {40, 0, -6}, {40, 0, -30});
  Haromszog<TD2C3S6>({8, 0, -6}, {40, 0, -30}, {8, 0, -30});
  // This face turns away by 10 in depth over 16 columns. Its slope of 0.625 gives a brightness of
  // 82, so the picture holds shaded colours beside the full ones.
  Haromszog<TD2C3S6>({40, 0, -6}, {56, -10, -6}, {40, 0, -30});
  KitaltEredmenyek([](const T3DVektor& P, int j) { return j == 0 ? 0.001 * P.A * P.C : 0.0; });
  MegjVezAllapot.MutatottFeszultsegTipus = 8;
  FeszultsegSzinezes(8);
  Rajz();
  KepOsszevetes("haromszogek");
}

TEST_F(ArnyalasTeszt, ReferencePictureOfADeformedPlate) {
  NezetBeallitas({1.0, -2.0, 1.5}, {0.0, 0.0, 1.0});
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) {
      // Four squares of side 10, each cut along the diagonal from a to c, with neighbours meeting
      // at common corners.
      const T3DVektor a{10.0 * i, 10.0 * j, 0}, b{10.0 * i + 10, 10.0 * j, 0}, c{10.0 * i + 10, 10.0 * j + 10, 0},
          d{10.0 * i, 10.0 * j + 10, 0};
      Haromszog<TD2C3S15>(a, b, c);
      Haromszog<TD2C3S15>(a, c, d);
    }
  // Component 2 is the deflection, 3 its derivative by y and 4 the negative derivative by x, so
  // the rotations match the bent shape. 0.157 is about π/20, which brings the deflection to nearly
  // zero along the rim of the 20 by 20 plate.
  DeformaltNezetKonturral([](const T3DVektor& X, int j) {
    const double s = std::sin(X.A * 0.157), t = std::sin(X.B * 0.157);
    if (j == 2) return 2.0 * s * t;
    if (j == 3) return 2.0 * s * std::cos(X.B * 0.157) * 0.157;
    if (j == 4) return -2.0 * std::cos(X.A * 0.157) * 0.157 * t;
    return 0.0;
  });
  TeljesKepLetrehozas();
  Rajz();
  KepOsszevetes("lemez");
}

// ---- Highlighting ----

class KiemelesTeszt : public ArnyalasTeszt, public ::testing::WithParamInterface<bool> {};
TEST_P(KiemelesTeszt, HoverPaintsTheTriangleAndLeavingRestoresThePicture) {
  MegjVezAllapot.CBCsomoPontok = false;
  if (GetParam())
    Haromszog<TD2C3S15>({10, 0, -10}, {50, 0, -10}, {10, 0, -40});
  else
    Haromszog<TD2C3S6>({10, 0, -10}, {50, 0, -10}, {10, 0, -40});
  Rajz();
  // Kept to prove that leaving the element restores the picture pixel by pixel.
  const std::vector<std::uint32_t> Eredeti = Vaszon.Pixelek();
  ASSERT_EQ(KiemelesKovetes(20, 20), VElemLista[0]);
  EXPECT_EQ(Pixel(20, 20), KijelolesSzin);
  // In column 30 the slanted side is at row 40 - 20 · 0.75 = 25.
  EXPECT_EQ(Pixel(30, 25), KijelolesSzin) << "its edges too";
  EXPECT_EQ(Pixel(10, 25), ElemTengelySzin) << "and its own axes along its sides";
  EXPECT_EQ(Pixel(20, 10), ElemTengelySzin);
  // The margin of 1.5 keeps out the sides, where the element axes are painted in another colour.
  // Comparing the two counts then shows that no pixel in between was missed.
  int Kiemelt = 0;
  const T3DVektor a{10, 0, 10}, b{50, 0, 10}, c{10, 0, 40};
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x)
      if (SikBelul(a, b, c, x, y, 1.5)) Kiemelt += Pixel(x, y) == KijelolesSzin;
  int Belul = 0;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) Belul += SikBelul(a, b, c, x, y, 1.5);
  EXPECT_EQ(Kiemelt, Belul) << "every visible pixel, grid lines included";
  // This pixel lies outside the triangle, so nothing is hovered and the highlight has to go.
  EXPECT_EQ(KiemelesKovetes(60, 45), nullptr);
  EXPECT_EQ(Vaszon.Pixelek(), Eredeti);
}
INSTANTIATE_TEST_SUITE_P(Haromszogek, KiemelesTeszt, ::testing::Bool());

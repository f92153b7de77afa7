// Fills of one row against fills of several: random flat triangles and plates of one to
// several pixel rows between their top and bottom corners, a strip of them sharing
// sides and two at one place (ties of depth and of faces), with and without a stress
// contour, the node symbols hidden. On one thread a triangle with several rows to fill
// has its limits in the row arrays; on many threads the bands are about a row high, so
// that each band fills one row of it. Every buffer and the canvas must be the same.
#include <cmath>
#include <random>

#include "MegjelenitesProba.h"
#include "PufferKep.h"

namespace {

struct TKisJelenet {
  int Szelesseg, Magassag;
  bool Deformalt;
  unsigned Mag;
};

class EgySorosKitoltesTeszt : public MegjelenitesTeszt, public ::testing::WithParamInterface<TKisJelenet> {};

TEST_P(EgySorosKitoltesTeszt, OneRowAtATimeFillsWhatTheRowsTogetherFill) {
  const TKisJelenet& J = GetParam();
  Vaszon.Atmeretezes(J.Szelesseg, J.Magassag);
  PufferekLetrehozasa();
  std::mt19937 g(J.Mag);
  // The view of JelenetNezete fits the model into the picture: with corners spread over
  // a cube of side 44, a unit of the model is one or two pixels.
  std::uniform_real_distribution<double> Hely(-2.0, 42.0), Kicsi(-1.0, 1.0), Meret(1.0, 5.0);
  for (int i = 0; i < 160; ++i) {
    const T3DVektor C{Hely(g), Hely(g), Hely(g)};
    const double m = Meret(g);
    const T3DVektor P2{C.A + m * Kicsi(g), C.B + m * Kicsi(g), C.C + m * Kicsi(g)};
    const T3DVektor P3{C.A + m * Kicsi(g), C.B + m * Kicsi(g), C.C + m * Kicsi(g)};
    if (i % 4 == 0)
      Haromszog<TD2C3S15>(C, P2, P3);
    else
      Haromszog<TD2C3S6>(C, P2, P3);
  }
  // Ties of depth and of faces: a strip of flat triangles sharing sides, two at one place.
  for (int i = 0; i < 8; ++i) {
    Haromszog<TD2C3S6>({10.0 + i, 5, 20}, {11.0 + i, 5, 20}, {10.0 + i, 5, 20.7});
    Haromszog<TD2C3S6>({11.0 + i, 5, 20}, {11.0 + i, 5, 20.7}, {10.0 + i, 5, 20.7});
  }
  Haromszog<TD2C3S6>({3, 3, 3}, {4, 3, 3.2}, {3, 3.4, 4});
  Haromszog<TD2C3S6>({3, 3, 3}, {4, 3, 3.2}, {3, 3.4, 4});
  // The whole model as the corners' range: the frame of the cube.
  Gerenda({-2, -2, -2}, {42, 42, 42});
  if (J.Deformalt)
    DeformaltNezetKonturral([](const T3DVektor& X, int j) {
      if (j == 2) return 0.3 * std::sin(X.A * 0.4) * std::cos(X.B * 0.5);
      if (j == 3) return 0.1 * std::cos(X.A * 0.2);
      return 0.0;
    });
  JelenetNezete(false, false);
  MegjVezAllapot.CBCsomoPontok = false;
  SzalakSzerintEgyezik();
}

INSTANTIATE_TEST_SUITE_P(Jelenetek, EgySorosKitoltesTeszt,
                         ::testing::Values(TKisJelenet{120, 40, false, 1}, TKisJelenet{160, 64, true, 2},
                                           TKisJelenet{90, 90, true, 3}, TKisJelenet{240, 31, true, 4}));

}  // namespace

// The redraw on several threads against the plain one: random scenes of plates and flat
// triangles at several image sizes, with depth ties, shared edges across the bands of
// rows, the deformed view with a stress contour, the wireframe and the drag picture.
#include <cmath>
#include <random>

#include "MegjelenitesProba.h"
#include "PufferKep.h"

namespace {

struct TJelenet {
  int Szelesseg, Magassag;
  bool Deformalt, Drotvaz, Huzas;
  unsigned Mag;
};

class SzalakRajzTeszt : public MegjelenitesTeszt, public ::testing::WithParamInterface<TJelenet> {
 protected:
  void TearDown() override {
    AktualisMuvelet = MuvSzinMelysegGazda;
    SavosSzinTablaValasztas(false);
    MegjelenitesTeszt::TearDown();
  }
};

TEST_P(SzalakRajzTeszt, EveryBufferAndTheCanvasAreTheSameOnAnyNumberOfThreads) {
  const TJelenet& J = GetParam();
  Vaszon.Atmeretezes(J.Szelesseg, J.Magassag);
  PufferekLetrehozasa();
  std::mt19937 g(J.Mag);
  std::uniform_int_distribution<int> d(0, 30);
  auto P = [&] { return T3DVektor{double(d(g)), double(d(g)), double(d(g))}; };
  for (int i = 0; i < 14; ++i) Haromszog<TD2C3S15>(P(), P(), P());
  for (int i = 0; i < 10; ++i) Haromszog<TD2C3S6>(P(), P(), P());
  // Strips of plates and of flat triangles sharing their sides from the top of the
  // picture to its bottom, and two plates and a flat triangle at one place: ties of
  // depth in every band, and outline edges whose faces tie.
  for (int i = 0; i < 6; ++i) {
    Haromszog<TD2C3S15>({0, 0, 5.0 * i}, {8, 0, 5.0 * i}, {0, 0, 5.0 * i + 5});
    Haromszog<TD2C3S15>({8, 0, 5.0 * i}, {8, 0, 5.0 * i + 5}, {0, 0, 5.0 * i + 5});
  }
  for (int i = 0; i < 4; ++i) {
    Haromszog<TD2C3S6>({20, 10, 7.0 * i}, {28, 10, 7.0 * i}, {20, 10, 7.0 * i + 7});
    Haromszog<TD2C3S6>({28, 10, 7.0 * i}, {28, 10, 7.0 * i + 7}, {20, 10, 7.0 * i + 7});
  }
  Haromszog<TD2C3S15>({10, -5, 0}, {30, -5, 2}, {12, -5, 30});
  Haromszog<TD2C3S15>({10, -5, 0}, {30, -5, 2}, {12, -5, 30});
  Haromszog<TD2C3S6>({10, -5, 0}, {30, -5, 2}, {12, -5, 30});
  Gerenda({0, 0, 0}, {30, 30, 30});
  if (J.Deformalt)
    DeformaltNezetKonturral([](const T3DVektor& X, int j) {
      if (j == 2) return 0.5 * std::sin(X.A * 0.2) * std::cos(X.B * 0.3);
      if (j == 3) return 0.1 * std::cos(X.A * 0.2);
      if (j == 4) return -0.15 * std::sin(X.B * 0.3);
      return 0.0;
    });
  MegjVezAllapot.CBDrotVazz = J.Drotvaz;
  if (J.Huzas) {
    AktualisMuvelet = MuvSzinMelyseg;
    SavosSzinTablaValasztas(true);
  }
  NezetBeallitas({1.0, -2.0, 1.3}, {0.0, 0.0, 1.0});
  TeljesKepLetrehozas();
  SzalakSzerintEgyezik();
}

INSTANTIATE_TEST_SUITE_P(
    Jelenetek, SzalakRajzTeszt,
    ::testing::Values(TJelenet{64, 48, false, false, false, 1}, TJelenet{97, 61, true, false, false, 2},
                      TJelenet{200, 150, true, true, false, 3}, TJelenet{31, 211, true, false, true, 4},
                      TJelenet{320, 17, false, true, true, 5}, TJelenet{3, 3, true, false, false, 6},
                      TJelenet{150, 120, true, false, false, 7}));

}  // namespace

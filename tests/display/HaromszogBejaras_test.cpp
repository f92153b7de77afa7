// The walk over many triangle elements in parts on the threads against the plain
// redraw: a model with enough triangles for the walk to be split, every buffer and the
// canvas compared cell for cell on 1, 2, 3 and 15 threads, in the full picture and in
// the drag picture (its coarse grids made by the first drag redraw), with the same
// plates at one place in different parts (depth ties) and strips of plates whose shared
// sides cross the parts' borders.
#include <cmath>
#include <random>

#include "MegjelenitesProba.h"
#include "PufferKep.h"

namespace {

struct TBejarasJelenet {
  int Szelesseg, Magassag;
  bool Drotvaz, Huzas;
  unsigned Mag;
};

class HaromszogBejarasTeszt : public MegjelenitesTeszt, public ::testing::WithParamInterface<TBejarasJelenet> {
 protected:
  void TearDown() override {
    HuzasNelkul();
    MegjelenitesTeszt::TearDown();
  }
  // About 370 triangle elements: two strips of small plates across the picture (each
  // pair sharing a side, and each plate sharing a side with the next pair, whatever part
  // it falls in), a strip of flat triangles, and two plates and a flat triangle at one
  // place at the start (the stiff plate first), the middle and the end of the list.
  void Jelenet(const TBejarasJelenet& J) {
    Vaszon.Atmeretezes(J.Szelesseg, J.Magassag);
    PufferekLetrehozasa();
    // No redraw after each element: the pictures below are what is compared.
    Ujrarajzolas = UresUjrarajzolas;
    std::mt19937 g(J.Mag);
    std::uniform_real_distribution<double> d(0.0, 0.3);
    // Every triangle lies across z, the direction the nodes move in: the plates bend,
    // the flat triangles keep no stress, and the contour spreads over the plates. The
    // flat ones make a strip beside the plates, their corners shaken a little.
    auto Lapos = [&](int i) {
      const double x = 1.2 * i;
      Haromszog<TD2C3S6>({x, 42, 30 + d(g)}, {x + 1.2, 42, 30 + d(g)}, {x, 43, 30 + d(g)});
    };
    // The first of the three to be drawn wins every tie: the two plates at one place
    // differ in stiffness and so in the colours of their contours.
    auto Egyutt = [](bool MerevElol) {
      Haromszog<TD2C3S15>({5, 3, 20}, {35, 6, 20}, {8, 38, 21}, 0.1, MerevElol ? 1e6 : 1e3);
      Haromszog<TD2C3S6>({5, 3, 20}, {35, 6, 20}, {8, 38, 21});
      Haromszog<TD2C3S15>({5, 3, 20}, {35, 6, 20}, {8, 38, 21}, 0.1, MerevElol ? 1e3 : 1e6);
    };
    Egyutt(true);
    for (int i = 0; i < 100; ++i) {
      const double x = 0.4 * i;
      Haromszog<TD2C3S15>({x, 0, 5}, {x + 0.4, 0, 5}, {x, 0.5, 5});
      Haromszog<TD2C3S15>({x + 0.4, 0, 5}, {x + 0.4, 0.5, 5}, {x, 0.5, 5});
    }
    for (int i = 0; i < 30; ++i) Lapos(i);
    Egyutt(false);
    for (int i = 30; i < 60; ++i) Lapos(i);
    for (int i = 0; i < 50; ++i) {
      const double y = 0.8 * i;
      Haromszog<TD2C3S15>({40, y, 10}, {40.5, y, 10}, {40, y + 0.8, 10});
      Haromszog<TD2C3S15>({40.5, y, 10}, {40.5, y + 0.8, 10}, {40, y + 0.8, 10});
    }
    Egyutt(false);
    Gerenda({0, 0, 0}, {40, 40, 40});
    DeformaltNezetKonturral([](const T3DVektor& X, int j) {
      if (j == 2) return 0.3 * std::sin(X.A * 0.3) * std::cos(X.C * 0.2);
      if (j == 4) return -0.05 * std::sin(X.A * 0.2);
      return 0.0;
    });
    Ujrarajzolas = RajzKezeloUjrarajzolas;
    JelenetNezete(J.Drotvaz, J.Huzas);
  }
};

TEST_P(HaromszogBejarasTeszt, EveryBufferAndTheCanvasAreTheSameOnAnyNumberOfThreads) {
  Jelenet(GetParam());
  ASSERT_GE(VElemLista.Darab(), 300);
  SzalakSzerintEgyezik();
}

// The first drag picture makes the coarse grids on the threads: the next one, and the
// release's full picture, are the same as on one thread.
TEST_P(HaromszogBejarasTeszt, ThePictureAfterTheFirstDragIsTheSameOnAnyNumberOfThreads) {
  Jelenet(GetParam());
  const int Regi = SzalakSzama.load();
  SzalakSzama = 15;
  NezetHuzasKozben = true;
  RajzKezeloUjrarajzolas();
  NezetHuzasKozben = GetParam().Huzas;
  SzalakSzama = Regi;
  SzalakSzerintEgyezik();
}

INSTANTIATE_TEST_SUITE_P(Jelenetek, HaromszogBejarasTeszt,
                         ::testing::Values(TBejarasJelenet{160, 120, false, false, 1},
                                           TBejarasJelenet{97, 203, true, false, 2},
                                           TBejarasJelenet{240, 90, false, true, 3},
                                           TBejarasJelenet{121, 133, true, true, 4}));

}  // namespace

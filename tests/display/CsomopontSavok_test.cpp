// The nodes drawn in bands of rows on several threads against the plain way: hundreds of
// nodes of every symbol (bars only, beams only, both), crowded so that their symbols
// overlap at equal depth and cross the bands' borders and the window's edges, at several
// image sizes, with and without the drag's operation; every buffer and the canvas.
#include <random>

#include "MegjelenitesProba.h"
#include "PufferKep.h"

namespace {

struct TCsomopontJelenet {
  int Szelesseg, Magassag;
  bool Huzas;
  unsigned Mag;
};

class CsomopontSavokTeszt : public MegjelenitesTeszt, public ::testing::WithParamInterface<TCsomopontJelenet> {
 protected:
  void TearDown() override {
    HuzasNelkul();
    MegjelenitesTeszt::TearDown();
  }
  // Bars and beams between random grid points of three planes seen face on (y = 0 twice
  // as often as y = 4 or 9: equal depths), and a grid of 9 × 9 nodes one unit apart
  // whose symbols overlap on every picture size.
  void Jelenet(const TCsomopontJelenet& J) {
    Vaszon.Atmeretezes(J.Szelesseg, J.Magassag);
    PufferekLetrehozasa();
    std::mt19937 g(J.Mag);
    std::uniform_int_distribution<int> d(0, 40), s(1, 6), y(0, 3);
    auto Pont = [&] {
      const int k = y(g);
      return T3DVektor{double(d(g)), k <= 1 ? 0.0 : k == 2 ? 4.0 : 9.0, double(d(g))};
    };
    for (int i = 0; i < 120; ++i) {
      const T3DVektor P = Pont();
      Racsrud(P, {P.A + s(g), P.B, P.C + s(g) - 3});
    }
    for (int i = 0; i < 60; ++i) {
      const T3DVektor P = Pont();
      Gerenda(P, {P.A + s(g), P.B, P.C + s(g)}, {0.0, 1.0, 0.0});
    }
    for (int i = 0; i < 9; ++i)
      for (int k = 0; k < 8; ++k) {
        Racsrud({20.0 + i, 0, 20.0 + k}, {20.0 + i, 0, 21.0 + k});
        if (i % 3 == 0) Gerenda({20.0 + i, 0, 20.0 + k}, {21.0 + i, 0, 20.0 + k}, {0.0, 1.0, 0.0});
      }
    ASSERT_GE(CsomoPontLista.Darab(), 256);
    if (J.Huzas) NezetHuzasAllapot(true);
    NezetBeallitas({0.0, -1.0, 0.0}, {0.0, 0.0, 1.0});
    TeljesKepLetrehozas();
  }
};

TEST_P(CsomopontSavokTeszt, EveryBufferAndTheCanvasAreTheSameOnAnyNumberOfThreads) {
  Jelenet(GetParam());
  SzalakSzerintEgyezik();
}

// The nodes alone (no element drawn): only their symbols are in the buffers, so a pixel
// that a band lost or wrote twice shows at once; and after a pan that moves every
// symbol by a fraction of a pixel across the band borders.
TEST_P(CsomopontSavokTeszt, TheNodesAloneAreTheSameOnAnyNumberOfThreads) {
  Jelenet(GetParam());
  MegjVezAllapot.CBEredetiVElemek = false;
  SzalakSzerintEgyezik();
  EltolasKetPont(0, 0, 1, 2);
  SzalakSzerintEgyezik();
}

INSTANTIATE_TEST_SUITE_P(Jelenetek, CsomopontSavokTeszt,
                         ::testing::Values(TCsomopontJelenet{64, 48, false, 1}, TCsomopontJelenet{300, 230, false, 2},
                                           TCsomopontJelenet{97, 211, true, 3}, TCsomopontJelenet{320, 17, false, 4},
                                           TCsomopontJelenet{5, 5, true, 5}, TCsomopontJelenet{150, 120, true, 6}));

}  // namespace

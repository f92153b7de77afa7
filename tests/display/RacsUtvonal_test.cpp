// The grid path of the plates against the small-triangle-by-small-triangle path: random
// plates of every size on the screen (a few pixels per small triangle up to large ones),
// strips sharing their sides, twin plates whose faces and depths tie, a plate seen
// edge-on, a deformed plate folded over itself (small triangles seen from the back),
// plates cut by the window's sides and corners, the wireframe and the drag picture; every
// buffer and the canvas the same, cell for cell, on one thread and on three.
#include <cmath>
#include <random>

#include "MegjelenitesProba.h"
#include "PufferKep.h"

namespace {

struct TRacsJelenet {
  int Szelesseg, Magassag;
  bool Nagyitott;  // zoomed onto the middle: plates cut by the window
  bool Deformalt, Drotvaz, Huzas;
  unsigned Mag;
};

class RacsUtvonalTeszt : public MegjelenitesTeszt, public ::testing::WithParamInterface<TRacsJelenet> {
 protected:
  void TearDown() override {
    RacsUtvonal = true;
    NezetHuzasAllapot(false);
    MegjelenitesTeszt::TearDown();
  }
  void Jelenet(const TRacsJelenet& J);
  static void Nezet(const TRacsJelenet& J) {
    NezetBeallitas({1.0, -2.0, 1.3}, {0.0, 0.0, 1.0});
    TeljesKepLetrehozas();
    if (J.Nagyitott) ZoomTeglalap(J.Szelesseg / 4, J.Magassag / 3, 3 * J.Szelesseg / 4, 2 * J.Magassag / 3);
  }
  // The picture on Szalak threads drawn on the grid path or not, after a picture of
  // another view (whose clipping or faces a stale record would keep).
  static TPufferKep Kep(const TRacsJelenet& J, bool Racs, int Szalak) {
    RacsUtvonal = Racs;
    NezetBeallitas({-1.5, 0.7, -0.4}, {0.0, 1.0, 0.0});
    TeljesKepLetrehozas();
    Nezet(J);
    TPufferKep k = RajzoltPufferKep(Szalak);
    RacsUtvonal = true;
    return k;
  }
};

void RacsUtvonalTeszt::Jelenet(const TRacsJelenet& J) {
  Vaszon.Atmeretezes(J.Szelesseg, J.Magassag);
  PufferekLetrehozasa();
  std::mt19937 g(J.Mag);
  std::uniform_real_distribution<double> d(0.0, 30.0), kicsi(-1.5, 1.5);
  auto P = [&] { return T3DVektor{d(g), d(g), d(g)}; };
  // Large plates across the picture and small ones of a few pixels per small triangle.
  for (int i = 0; i < 6; ++i) Haromszog<TD2C3S15>(P(), P(), P());
  for (int i = 0; i < 30; ++i) {
    const T3DVektor C = P();
    Haromszog<TD2C3S15>(C, {C.A + kicsi(g), C.B + kicsi(g), C.C + kicsi(g)},
                        {C.A + kicsi(g), C.B + kicsi(g), C.C + kicsi(g)});
  }
  // A strip of plates sharing their sides, two plates at one place and a flat triangle
  // with them: shared outlines and ties of depth and of faces.
  for (int i = 0; i < 5; ++i) {
    Haromszog<TD2C3S15>({0, 0, 6.0 * i}, {6, 0, 6.0 * i}, {0, 0, 6.0 * i + 6});
    Haromszog<TD2C3S15>({6, 0, 6.0 * i}, {6, 0, 6.0 * i + 6}, {0, 0, 6.0 * i + 6});
  }
  Haromszog<TD2C3S15>({10, -5, 0}, {30, -5, 2}, {12, -5, 30});
  Haromszog<TD2C3S15>({10, -5, 0}, {30, -5, 2}, {12, -5, 30});
  Haromszog<TD2C3S6>({10, -5, 0}, {30, -5, 2}, {12, -5, 30});
  // Seen edge-on: its plane holds the direction of view.
  Haromszog<TD2C3S15>({20, 20, 5}, {21, 18, 6.3}, {20, 20, 15});
  // A plate that the deformation folds over itself.
  Haromszog<TD2C3S15>({-10, 10, 0}, {0, 10, 0}, {-10, 20, 0});
  if (J.Deformalt)
    DeformaltNezetKonturral([](const T3DVektor& X, int j) {
      if (j == 2) return X.A < 0 ? 8.0 * std::sin(X.A * 0.9) * std::cos(X.B * 0.7) : 0.5 * std::sin(X.A * 0.2);
      if (j == 3) return 0.1 * std::cos(X.A * 0.2);
      if (j == 4) return -0.15 * std::sin(X.B * 0.3);
      return 0.0;
    });
  MegjVezAllapot.CBDrotVazz = J.Drotvaz;
  NezetHuzasAllapot(J.Huzas);
  Nezet(J);
}

TEST_P(RacsUtvonalTeszt, TheGridPathDrawsWhatTheSmallTrianglesOneByOneDraw) {
  const TRacsJelenet& J = GetParam();
  Jelenet(J);
  for (int Szalak : {1, 3}) {
    SCOPED_TRACE(std::to_string(Szalak) + " threads");
    const TPufferKep Egyenkent = Kep(J, false, Szalak);
    const std::size_t Elotte = RacsUtvonalLemezei();
    const TPufferKep Racson = Kep(J, true, Szalak);
    // The comparison means something only when plates took the grid path.
    EXPECT_GT(RacsUtvonalLemezei() - Elotte, 10u);
    KepekEgyeznek(Egyenkent, Racson);
  }
}

// What the grid path found in order about a plate holds only until its small triangles
// or their edges change: a small triangle that has let its edges go since the last
// picture is left out of the fill as it is without the grid path (its neighbours too
// lose the shared grid lines' faces it offered), on one thread and on three.
TEST_F(RacsUtvonalTeszt, ASmallTriangleThatLetItsEdgesGoIsDrawnAsWithoutTheGridPath) {
  const TRacsJelenet J{160, 120, false, true, false, false, 8};
  Jelenet(J);
  RajzKezeloUjrarajzolas();
  for (TOsztottHaromSzog* O : OsztottHaromszogLista) {
    O->HaromSzogekk[45]->EllekBonttt();
    O->HaromSzogekk[3]->EllekBonttt();
  }
  for (int Szalak : {1, 3}) {
    SCOPED_TRACE(std::to_string(Szalak) + " threads");
    KepekEgyeznek(Kep(J, false, Szalak), Kep(J, true, Szalak));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Jelenetek, RacsUtvonalTeszt,
    ::testing::Values(TRacsJelenet{160, 120, false, false, false, false, 1},
                      TRacsJelenet{240, 180, false, true, false, false, 2},
                      TRacsJelenet{200, 150, true, true, false, false, 3},
                      TRacsJelenet{300, 90, true, true, true, false, 4},
                      TRacsJelenet{97, 211, false, true, false, true, 5},
                      TRacsJelenet{320, 240, true, false, false, false, 6},
                      TRacsJelenet{400, 300, false, true, true, false, 7}));

}  // namespace

// The redraw on several threads against the plain one: random scenes of plates and flat
// triangles at several image sizes, with depth ties, shared edges across the bands of
// rows, the deformed view with a stress contour, the wireframe and the drag picture
// (small plates on their coarse grid); and the drag's last picture, drawn in full.
#include <cmath>
#include <random>

#include "MegjelenitesProba.h"
#include "PufferKep.h"
#include "display/EgerKezelo.h"
#include "display/ParancsErtelmezo.h"

namespace {

struct TJelenet {
  int Szelesseg, Magassag;
  bool Deformalt, Drotvaz, Huzas;
  unsigned Mag;
};

class SzalakRajzTeszt : public MegjelenitesTeszt, public ::testing::WithParamInterface<TJelenet> {
 protected:
  void TearDown() override {
    HuzasNelkul();
    RajzolvaFesules = true;
    RacsPontokbolVagas = true;
    MegjelenitesTeszt::TearDown();
  }
  // The random scene of the parameters, in its view.
  void VeletlenJelenet(const TJelenet& J);
};

void SzalakRajzTeszt::VeletlenJelenet(const TJelenet& J) {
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
  JelenetNezete(J.Drotvaz, J.Huzas);
}

TEST_P(SzalakRajzTeszt, EveryBufferAndTheCanvasAreTheSameOnAnyNumberOfThreads) {
  VeletlenJelenet(GetParam());
  SzalakSzerintEgyezik();
}

// On one thread a plate's small triangles are offered to their edges as they are
// filled: the faces, and so every buffer and the canvas, are those of offering them
// all after the fills. Each picture follows one of another view, so that an offer
// that read its triangle's orientation or brightness before the fill would show.
TEST_P(SzalakRajzTeszt, OfferingEachSmallTriangleAsItIsFilledGivesTheSamePicture) {
  VeletlenJelenet(GetParam());
  auto Kep = [](bool Egyutt, int Szalak) {
    NezetBeallitas({-1.5, 0.7, -0.4}, {0.0, 1.0, 0.0});
    TeljesKepLetrehozas();
    // The view changes without a redraw between.
    Ujrarajzolas = UresUjrarajzolas;
    NezetBeallitas({1.0, -2.0, 1.3}, {0.0, 0.0, 1.0});
    TeljesKepLetrehozas();
    Ujrarajzolas = RajzKezeloUjrarajzolas;
    RajzolvaFesules = Egyutt;
    TPufferKep k = RajzoltPufferKep(Szalak);
    RajzolvaFesules = true;
    return k;
  };
  const TPufferKep Kulon = Kep(false, 1);
  KepekEgyeznek(Kulon, Kep(true, 1));
  KepekEgyeznek(Kulon, Kep(true, 0));
}

// A plate's grid lines clipped from its grid points at the start of its fill are the
// lines each one's own clipping gives: the same picture on one thread and on several,
// after a picture of another view (whose clipping a stale line would keep).
TEST_P(SzalakRajzTeszt, GridLinesClippedFromTheGridPointsGiveTheSamePicture) {
  VeletlenJelenet(GetParam());
  for (int Szalak : {1, 3}) {
    SCOPED_TRACE(std::to_string(Szalak) + " threads");
    auto Kep = [Szalak](bool Racsbol) {
      NezetBeallitas({-1.5, 0.7, -0.4}, {0.0, 1.0, 0.0});
      TeljesKepLetrehozas();
      NezetBeallitas({1.0, -2.0, 1.3}, {0.0, 0.0, 1.0});
      TeljesKepLetrehozas();
      RacsPontokbolVagas = Racsbol;
      TPufferKep k = RajzoltPufferKep(Szalak);
      RacsPontokbolVagas = true;
      return k;
    };
    KepekEgyeznek(Kep(false), Kep(true));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Jelenetek, SzalakRajzTeszt,
    ::testing::Values(TJelenet{64, 48, false, false, false, 1}, TJelenet{97, 61, true, false, false, 2},
                      TJelenet{200, 150, true, true, false, 3}, TJelenet{31, 211, true, false, true, 4},
                      TJelenet{320, 17, false, true, true, 5}, TJelenet{3, 3, true, false, false, 6},
                      TJelenet{150, 120, true, false, false, 7},
                      // Large enough for the clearing to go in bands too.
                      TJelenet{300, 230, true, true, false, 8}));

// The plate model of the drag tests: a deformed strip of plates with a stress contour,
// small on the screen (a few pixels per small triangle at most), with a plate drawn
// large across it and another standing on a side that two small ones share, in the view
// of NezetBeallitas(Nezet).
class HuzasRajzTeszt : public SzalakRajzTeszt {
 protected:
  void Jelenet() {
    Vaszon.Atmeretezes(160, 120);
    PufferekLetrehozasa();
    for (int i = 0; i < 8; ++i)
      for (int j = 0; j < 3; ++j) {
        const double x = 2.0 * i, z = 2.0 * j;
        Haromszog<TD2C3S15>({x, 0, z}, {x + 2, 0, z}, {x, 0, z + 2});
        Haromszog<TD2C3S15>({x + 2, 0, z}, {x + 2, 0, z + 2}, {x, 0, z + 2});
      }
    Haromszog<TD2C3S15>({-20, 3, -20}, {40, 3, -20}, {0, -3, 40});
    Haromszog<TD2C3S15>({2, 0, 0}, {2, 0, 2}, {2, 40, 1});
    DeformaltNezetKonturral([](const T3DVektor& X, int j) {
      if (j == 2) return 0.2 * std::sin(X.A * 0.5) * std::cos(X.C * 0.4);
      if (j == 4) return -0.05 * std::sin(X.A * 0.3);
      return 0.0;
    });
    SavosSzinSkala = true;
    MegjVezAllapot.MutatottFeszultsegTipus = 1;
    Nezet();
  }
  static void Nezet() {
    NezetBeallitas({1.0, -2.0, 1.3}, {0.0, 0.0, 1.0});
    TeljesKepLetrehozas();
  }
  // The plates drawn on their coarse grid by the last redraw.
  static int DurvaLemezek() {
    int n = 0;
    for (const TOsztottHaromSzog* O : OsztottHaromszogLista) n += O->DurvaKor == ElKor;
    return n;
  }
  void TearDown() override {
    SavosSzinSkala = false;
    MegjVezAllapot.MutatottFeszultsegTipus = 0;
    ParancsAlaphelyzet();
    SzalakRajzTeszt::TearDown();
  }
};

// A rotating drag draws the small plates coarse (and only those); its release draws the
// picture that a redraw of the same view with no drag ever gives, buffer for buffer, on
// one thread and on several.
TEST_F(HuzasRajzTeszt, TheReleaseOfADragDrawsTheFullPicture) {
  Jelenet();
  const int Lemezek = static_cast<int>(OsztottHaromszogLista.size());
  for (const auto [Szalak, Drotvaz] : {std::pair{1, false}, std::pair{3, false}, std::pair{1, true}, std::pair{3, true}}) {
    SCOPED_TRACE(std::to_string(Szalak) + " threads" + (Drotvaz ? ", wireframe" : ""));
    MegjVezAllapot.CBDrotVazz = Drotvaz;
    const int Regi = SzalakSzama.load();
    SzalakSzama = Szalak;
    Nezet();
    RajzKezeloUjrarajzolas();
    const TPufferKep Alap = PufferKepe();
    EXPECT_EQ(DurvaLemezek(), 0);

    const TGombAllas Bal{true, false, false, false};
    EgerLe(egBal, Bal, 80, 60);
    EgerMozgas(Bal, 84, 62);
    EXPECT_EQ(DurvaLemezek(), Lemezek - 2) << "the small plates, not the large ones";
    EXPECT_FALSE(NezetHuzasKozben);
    // Back to the view of the first picture while the button is held, then released.
    Nezet();
    EgerFel(egBal, TGombAllas{}, 84, 62);
    EXPECT_EQ(DurvaLemezek(), 0);
    const TPufferKep Vege = PufferKepe();
    SzalakSzama = Regi;
    KepekEgyeznek(Alap, Vege);
  }
}

TEST_F(HuzasRajzTeszt, TheDragPictureIsTheSameOnAnyNumberOfThreads) {
  Jelenet();
  AktualisMuvelet = MuvSzinMelyseg;
  SavosSzinTablaValasztas(true);
  NezetHuzasKozben = true;
  for (bool Drotvaz : {false, true}) {
    SCOPED_TRACE(Drotvaz ? "wireframe" : "surfaces");
    MegjVezAllapot.CBDrotVazz = Drotvaz;
    SzalakSzerintEgyezik();
    EXPECT_GT(DurvaLemezek(), 0);
  }
}

// The coarse picture covers the plates: no cell that the full drag picture (without the
// coarse grid, as a large plate gets it) fills stays empty on the coarse one, beyond
// the few cells where a coarse side cuts a corner of the bent surface.
TEST_F(HuzasRajzTeszt, TheCoarsePictureCoversThePlates) {
  Jelenet();
  MegjVezAllapot.CBDrotVazz = false;
  AktualisMuvelet = MuvSzinMelyseg;
  SavosSzinTablaValasztas(true);
  RajzKezeloUjrarajzolas();
  const TPufferKep Finom = PufferKepe();
  NezetHuzasKozben = true;
  RajzKezeloUjrarajzolas();
  ASSERT_GT(DurvaLemezek(), 0);
  const TPufferKep Durva = PufferKepe();
  int Teli = 0, Ures = 0;
  for (std::size_t i = 0; i < Finom.Melyseg.size(); ++i)
    if (Finom.Melyseg[i] != TorloltMelyseg) {
      ++Teli;
      Ures += Durva.Melyseg[i] == TorloltMelyseg;
    }
  EXPECT_GT(Teli, 1000);
  EXPECT_LE(Ures * 100, Teli) << Ures << " of " << Teli << " cells left empty";
}

}  // namespace

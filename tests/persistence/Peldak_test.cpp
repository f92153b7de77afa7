// The example models of the examples folder: built here through the parameter protocol
// (with FENODAR_PELDAK_IRASA=1 in the environment the files are written anew, each with
// an oblique view that shows the whole model in a 1280 × 800 image), and checked on
// every run: each file reads, writes back byte for byte and calculates
// without a singular system.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "display/Kotes.h"
#include "display/KepernyoInterfesz.h"
#include "display/MemoriaVaszon.h"
#include "display/RajzKezelo.h"
#include "tests/persistence/PerzisztenciaProba.h"

namespace {

// A tower of truss bars: a square base pinned at its corners, a square ring 3 above it
// (verticals, face diagonals, one ring diagonal), and an apex 2 above the ring, loaded
// down and pushed sideways at the ring.
void TerRacs() {
  const T3DVektor Also[4] = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
  const T3DVektor Gyuru[4] = {{0, 0, 3}, {2, 0, 3}, {2, 2, 3}, {0, 2, 3}};
  const T3DVektor Csucs{1, 1, 5};
  constexpr double A = 4.0e-4, E = 2.1e11;
  for (int n = 0; n < 4; ++n) {
    Racsrud(Also[n], Gyuru[n], A, E);
    Racsrud(Gyuru[n], Gyuru[(n + 1) % 4], A, E);
    Racsrud(Also[n], Gyuru[(n + 1) % 4], A, E);
    Racsrud(Gyuru[n], Csucs, A, E);
  }
  Racsrud(Gyuru[0], Gyuru[2], A, E);
  for (int h = 0; h < CsomoPontLista.Darab(); ++h)
    if (CsomoPontLista[h]->GetEredetiHelyVek().C == 0.0) Befogas(h + 1);
  const int CsucsSorszam = CsomoPontKeres(Csucs, CsomoPontLista.Darab());
  const int GyuruSorszam = CsomoPontKeres(Gyuru[0], CsomoPontLista.Darab());
  Tetel(false, CsucsSorszam, sfElmozdulas, {0, 0, -1}, 10000.0);
  Tetel(false, GyuruSorszam, sfElmozdulas, {1, 0, 0}, 2500.0);
}

// A portal frame of spatial beams: two columns 4 high clamped at their feet, a beam of
// 6 in two halves, a load down at midspan and a horizontal load at the top of a column.
void KeretSzerkezet() {
  const TSzelveny Szelveny{5.38e-3, 2.1e11, 8.1e10, 1.2e-7, 1.94e-5, 1.42e-6};
  const T3DVektor Y{0, 1, 0};
  Gerenda({0, 0, 0}, {0, 0, 4}, Y, Szelveny);
  Gerenda({0, 0, 4}, {3, 0, 4}, Y, Szelveny);
  Gerenda({3, 0, 4}, {6, 0, 4}, Y, Szelveny);
  Gerenda({6, 0, 4}, {6, 0, 0}, Y, Szelveny);
  for (const T3DVektor& Lab : {T3DVektor{0, 0, 0}, T3DVektor{6, 0, 0}}) {
    const int n = CsomoPontKeres(Lab, CsomoPontLista.Darab());
    Befogas(n);
    for (const T3DVektor& d : {T3DVektor{1, 0, 0}, T3DVektor{0, 1, 0}, T3DVektor{0, 0, 1}})
      Tetel(true, n, sfElfordulas, d, 0.0, 1);
  }
  Tetel(false, CsomoPontKeres({3, 0, 4}, CsomoPontLista.Darab()), sfElmozdulas, {0, 0, -1}, 20000.0);
  Tetel(false, CsomoPontKeres({0, 0, 4}, CsomoPontLista.Darab()), sfElmozdulas, {1, 0, 0}, 5000.0);
}

// A square plate of 2 × 2 in eight bending triangles on a 3 × 3 grid of nodes, simply
// supported along its edges, with a point load down at its centre. Nothing stiffens the
// rotations about the normal, so they are held at every node.
void Lemez() {
  auto P = [](int i, int j) { return T3DVektor{1.0 * i, 1.0 * j, 0.0}; };
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) {
      Haromszog(P(i, j), P(i + 1, j), P(i + 1, j + 1), true, 0.01, 2.1e11, 0.3);
      Haromszog(P(i, j), P(i + 1, j + 1), P(i, j + 1), true, 0.01, 2.1e11, 0.3);
    }
  for (int h = 0; h < CsomoPontLista.Darab(); ++h) {
    const T3DVektor p = CsomoPontLista[h]->GetEredetiHelyVek();
    if (p.A == 0.0 || p.A == 2.0 || p.B == 0.0 || p.B == 2.0) Tetel(true, h + 1, sfElmozdulas, {0, 0, 1}, 0.0);
    Tetel(true, h + 1, sfElfordulas, {0, 0, 1}, 0.0, 1);
  }
  const int Sarok = CsomoPontKeres(P(0, 0), CsomoPontLista.Darab());
  Tetel(true, Sarok, sfElmozdulas, {1, 0, 0}, 0.0);
  Tetel(true, Sarok, sfElmozdulas, {0, 1, 0}, 0.0);
  Tetel(true, CsomoPontKeres(P(2, 0), CsomoPontLista.Darab()), sfElmozdulas, {0, 1, 0}, 0.0);
  Tetel(false, CsomoPontKeres(P(1, 1), CsomoPontLista.Darab()), sfElmozdulas, {0, 0, -1}, 1000.0);
}

struct TPelda {
  const char* Fajl;
  void (*Epites)();
};

class PeldaTeszt : public FajlTeszt, public ::testing::WithParamInterface<TPelda> {};

// The view stored with an example: from the front, right and above, the whole model in
// the image the program opens with.
void PeldaNezete() {
  TMemoriaVaszon Vaszon;
  Vaszon.Atmeretezes(1280, 800);
  RajzVaszon = &Vaszon;
  MegjelenitesKotese();
  PufferekLetrehozasa();
  ASSERT_TRUE(NezetBeallitas({1.0, -2.0, 1.2}, {0.0, 0.0, 1.0}));
  ASSERT_TRUE(TeljesKepLetrehozas());
  RajzVaszon = nullptr;
}

TEST_P(PeldaTeszt, ReadsWritesBackAndCalculates) {
  const std::filesystem::path Nev = std::filesystem::path(FENODAR_SOURCE_DIR) / "examples" / GetParam().Fajl;
  const char* Iras = std::getenv("FENODAR_PELDAK_IRASA");
  if (Iras && std::string(Iras) == "1") {
    GetParam().Epites();
    KijeloltOsszetevok.clear();
    PeldaNezete();
    ModellFajlIrasa(Nev.string());
    MunkamenetAlaphelyzet();
  }
  ASSERT_TRUE(std::filesystem::exists(Nev)) << Nev;
  const std::string Bajtok = FajlTartalom(Nev);
  const TModellBeolvasasEredmenye Er = ModellFelepites(ModellFajlElemzes(Bajtok));
  EXPECT_TRUE(Er.Figyelmeztetesek.empty());
  EXPECT_TRUE(ModellFajlTartalma() == Bajtok);
  const TSzamitasEredmenye Sz = StatikusSzamitas();
  ASSERT_TRUE(Sz.Sikeres) << Sz.Uzenet();
  EXPECT_FALSE(Sz.Szingularis) << Sz.Uzenet();
  EXPECT_TRUE(Sz.Figyelmeztetesek.empty()) << Sz.Uzenet();
  EXPECT_NEAR(ProbaMax, 1.0, 1e-6);
  EXPECT_NEAR(ProbaMin, 1.0, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Peldak, PeldaTeszt,
                         ::testing::Values(TPelda{"ter_racs.mdl", TerRacs},
                                           TPelda{"keret.mdl", KeretSzerkezet},
                                           TPelda{"lemez.mdl", Lemez}),
                         [](const ::testing::TestParamInfo<TPelda>& i) {
                           std::string n = i.param.Fajl;
                           return n.substr(0, n.find('.'));
                         });

}  // namespace

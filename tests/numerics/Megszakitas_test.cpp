// The stop request in the long loops of the matrix unit: the decomposition stops in the
// middle of its columns when asked from another thread, the solution and the
// conversions stop at once when a request stands, and nothing stops without one.
#include "numerics/Megszakitas.h"

#include <gtest/gtest.h>

#include <atomic>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "numerics/Matrixok.h"

namespace {

// A banded n × n matrix of extended numbers with a dominant diagonal.
std::unique_ptr<TSzamNegyzetesMatrix> Savos(int n) {
  auto k = TNegyzetesMatrix::CreateNullakkal(n);
  for (int i = 1; i <= n; ++i)
    for (int j = std::max(1, i - 6); j <= std::min(n, i + 6); ++j) k->SzamIrr(i, j, i == j ? 20.0 : -1.0 / (i + j));
  return TSzamNegyzetesMatrix::CreateMatrixbol(std::move(k));
}

class MegszakitasTeszt : public ::testing::Test {
 protected:
  void SetUp() override {
    SzoHossz = 18;
    MegszakitasTorlese();
  }
  void TearDown() override { MegszakitasTorlese(); }
};

TEST_F(MegszakitasTeszt, TheDecompositionStopsAmongItsColumnsWhenAskedFromAnotherThread) {
  const int n = 3000;
  // The asking thread may be scheduled late on a loaded machine: a run that ended before
  // the request came is tried again with longer words (slower columns).
  bool Megallt = false;
  for (int Hossz : {18, 60, 200}) {
    SzoHossz = Hossz;
    MegszakitasTorlese();
    auto a = Savos(n);
    std::atomic<bool> vege{false};
    std::thread kero([&] {
      // Asks once the decomposition has done a third of its columns.
      while (!vege.load() && !(HaladasFazis.load() == 5 && HaladasKesz.load() >= n / 3))
        std::this_thread::yield();
      if (!vege.load()) MegszakitasKerese();
    });
    try {
      a->LUbont();
    } catch (const EMegszakitva&) {
      Megallt = true;
    }
    vege = true;
    kero.join();
    if (!Megallt) continue;
    EXPECT_EQ(HaladasFazis.load(), 5);
    EXPECT_GE(HaladasKesz.load(), n / 3);
    EXPECT_LT(HaladasKesz.load(), n);
    break;
  }
  EXPECT_TRUE(Megallt) << "the decomposition never saw the request";
}

// Each long operation, run while a request stands.
struct MegszakithatoMuvelet {
  const char* nev;
  std::function<void()> futtat;
};
class MegszakithatoTeszt : public MegszakitasTeszt,
                           public ::testing::WithParamInterface<MegszakithatoMuvelet> {};

TEST_P(MegszakithatoTeszt, AStandingRequestStopsItAndNothingStopsWithoutOne) {
  GetParam().futtat();  // no request: runs through
  MegszakitasKerese();
  EXPECT_THROW(GetParam().futtat(), EMegszakitva);
  EXPECT_TRUE(MegszakitasKert());  // the request stays until it is cleared
}

INSTANTIATE_TEST_SUITE_P(
    Muveletek, MegszakithatoTeszt,
    ::testing::Values(
        MegszakithatoMuvelet{"Felbontas",
                             [] {
                               static auto a = Savos(200);
                               auto b = a->Masol();
                               b->LUbont();
                             }},
        MegszakithatoMuvelet{"Megoldas",
                             [] {
                               static auto a = [] {
                                 auto m = TSzamNegyzetesMatrix::CreateNullakkal(40);
                                 for (int i = 1; i <= 40; ++i) m->SzamIr(i, i, SzamEgy);
                                 m->LUbont();
                                 return m;
                               }();
                               auto b = TSzamMatrix::CreateNullakkal(40, 1);
                               auto x = TSzamMatrix::CreateNullakkal(40, 1);
                               a->LUold(*x, *b);
                             }},
        MegszakithatoMuvelet{"Atalakitas",
                             [] {
                               auto m = TNegyzetesMatrix::CreateNullakkal(40);
                               for (int i = 1; i <= 40; ++i) m->SzamIrr(i, i, 2.0);
                               auto s = TSzamNegyzetesMatrix::CreateMatrixbol(std::move(m));
                               auto vissza = s->KonvertalMatrixba();
                             }}),
    [](const auto& i) { return std::string(i.param.nev); });

}  // namespace

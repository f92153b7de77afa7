// Building a spatial frame through the one attachment rule of element ends and nodes:
// every bar end goes through CsomoPontHozzarendel, as the element code and the model
// file reader attach them, so the node search dominates.
#include <benchmark/benchmark.h>

#include <cmath>

#include "model/ModellAllapot.h"
#include "model/VElemAlap.h"
#include "model/VElemKezelo.h"

namespace {

// A bar as the node code sees it: two ends, displacement freedoms only.
class TMeresiRud : public TVElem {
 public:
  TMeresiRud() { CsomoPontokSzamanakBeallitasa(2); }
  TCsomopontiSzabadsagFokok SzabadsagFokFajtai(int) const override { return {sfElmozdulas}; }
  std::uint8_t Helyem() const override { return 1; }
  bool SetParam(int, const TInformacio&) override { return false; }
  bool GetParamIrhato(int) const override { return false; }
  std::string GetParamMegnevezes(int) const override { return {}; }
  TInfoTipus GetParamTipus(int) const override { return itErdektelen; }
  TInformacio GetParam(int) const override { return {}; }
  TKiterjedes Kiterjedes() const override { return {}; }
  void Orokol() override {}
  void TranszformacioElott() override {}
  void TranszformacioUtan() override {}
  TTranszfOsszetevo* Create() const override { return new TMeresiRud; }
};

// A frame of a × a × h nodes at a spacing of 0.7: every node but the first is joined to
// one neighbour (along -x, else -y, else -z), so there is one bar per node. The bars are
// placed level by level, row by row, as a user or a file would list them.
void BM_ModellEpites(benchmark::State& State) {
  const int Rudak = static_cast<int>(State.range(0));
  const int a = static_cast<int>(std::cbrt(Rudak / 4.0)) + 1;
  const int h = (Rudak + a * a) / (a * a);
  const double d = 0.7;
  for (auto _ : State) {
    ModellAlaphelyzet();
    int Darab = 0;
    for (int z = 0; z < h && Darab < Rudak; ++z)
      for (int y = 0; y < a && Darab < Rudak; ++y)
        for (int x = 0; x < a && Darab < Rudak; ++x) {
          if (x == 0 && y == 0 && z == 0) continue;
          const T3DVektor P{x * d, y * d, z * d};
          const T3DVektor Q = x > 0   ? T3DVektor{(x - 1) * d, y * d, z * d}
                              : y > 0 ? T3DVektor{x * d, (y - 1) * d, z * d}
                                      : T3DVektor{x * d, y * d, (z - 1) * d};
          auto* e = new TMeresiRud;
          VElemLista.Hozzaad(e);
          CsomoPontHozzarendel(e, 1, Q);
          CsomoPontHozzarendel(e, 2, P);
          ++Darab;
        }
    benchmark::DoNotOptimize(CsomoPontLista.Darab());
    State.PauseTiming();
    if (CsomoPontLista.Darab() != Rudak + 1) State.SkipWithError("wrong node count");
    ModellAlaphelyzet();
    State.ResumeTiming();
  }
  State.SetItemsProcessed(State.iterations() * Rudak);
}
BENCHMARK(BM_ModellEpites)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Clearing the same frame: every element, node and pair leaves its list.
void BM_ModellTorles(benchmark::State& State) {
  const int Rudak = static_cast<int>(State.range(0));
  for (auto _ : State) {
    State.PauseTiming();
    ModellAlaphelyzet();
    for (int i = 0; i < Rudak; ++i) {
      auto* e = new TMeresiRud;
      VElemLista.Hozzaad(e);
      CsomoPontHozzarendel(e, 1, {i * 0.5, 0, 0});
      CsomoPontHozzarendel(e, 2, {(i + 1) * 0.5, 0, 0});
    }
    State.ResumeTiming();
    ModellTorlese();
  }
}
BENCHMARK(BM_ModellTorles)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

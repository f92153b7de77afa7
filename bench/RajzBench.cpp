// Benchmarks of the full redraw into a 1920 × 1080 memory canvas, polygon output
// included, of the scenes in bench/jelenetek: the beam frame and the deformed plate with
// its stress contour (2000 and 10 000 bending triangles), the latter also as drawn while
// the mouse drags the view. Only Ujrarajzolas is timed. The argument is the number of
// threads (SzalakSzama; 0: every core), so that a series reads /1, /2, /4, /8, /0.
#include <benchmark/benchmark.h>

#include "bench/jelenetek/RajzJelenetek.h"
#include "display/Arnyalas.h"
#include "display/MemoriaVaszon.h"
#include "display/RajzKezelo.h"
#include "model/VElemKezelo.h"
#include "numerics/Matrixok.h"

namespace {

TMemoriaVaszon Vaszon;

void Ujrarajzolasok(benchmark::State& State) {
  const int Regi = SzalakSzama.load();
  SzalakSzama = static_cast<int>(State.range(0));
  for (auto _ : State) {
    RajzKezeloUjrarajzolas();
    benchmark::DoNotOptimize(Vaszon.Pixelek().data());
  }
  SzalakSzama = Regi;
  State.counters["polygons"] = static_cast<double>(Vaszon.PoligonDarab) / static_cast<double>(State.iterations());
  Vaszon.PoligonDarab = Vaszon.PixelDarab = 0;
  JelenetVege();
}

void Szalak(benchmark::internal::Benchmark* b) {
  b->Unit(benchmark::kMillisecond);
  for (int t : {1, 2, 4, 8, 0}) b->Arg(t);
}

void BM_Ujrarajzolas_Frame(benchmark::State& State) {
  Vaszon.Atmeretezes(1920, 1080);
  KeretJelenet(Vaszon);
  State.counters["beams"] = VElemLista.Darab();
  Ujrarajzolasok(State);
}
BENCHMARK(BM_Ujrarajzolas_Frame)->Apply(Szalak);

void BM_Ujrarajzolas_Plate(benchmark::State& State) {
  Vaszon.Atmeretezes(1920, 1080);
  LemezJelenet(Vaszon);
  State.counters["triangles"] = VElemLista.Darab();
  Ujrarajzolasok(State);
}
BENCHMARK(BM_Ujrarajzolas_Plate)->Apply(Szalak);

// The same plate as it is redrawn while the mouse drags the view with the stepped colour
// scale setting on: the banded table, whose equal colours make fewer, larger polygons.
void BM_Ujrarajzolas_Plate_Huzas(benchmark::State& State) {
  Vaszon.Atmeretezes(1920, 1080);
  LemezJelenet(Vaszon);
  HuzasKozben(true);
  State.counters["triangles"] = VElemLista.Darab();
  Ujrarajzolasok(State);
}
BENCHMARK(BM_Ujrarajzolas_Plate_Huzas)->Apply(Szalak);

void BM_Ujrarajzolas_Plate10000(benchmark::State& State) {
  Vaszon.Atmeretezes(1920, 1080);
  LemezJelenet(Vaszon, 100, 50);
  State.counters["triangles"] = VElemLista.Darab();
  Ujrarajzolasok(State);
}
BENCHMARK(BM_Ujrarajzolas_Plate10000)->Apply(Szalak);

void BM_Ujrarajzolas_Plate10000_Huzas(benchmark::State& State) {
  Vaszon.Atmeretezes(1920, 1080);
  LemezJelenet(Vaszon, 100, 50);
  HuzasKozben(true);
  State.counters["triangles"] = VElemLista.Darab();
  Ujrarajzolasok(State);
}
BENCHMARK(BM_Ujrarajzolas_Plate10000_Huzas)->Apply(Szalak);

}  // namespace

// Benchmarks of the full redraw into a 1920 × 1080 memory canvas, polygon output
// included, of the scenes in bench/jelenetek: the beam frame and the deformed plate with
// its stress contour. Only Ujrarajzolas is timed.
#include <benchmark/benchmark.h>

#include "bench/jelenetek/RajzJelenetek.h"
#include "display/Arnyalas.h"
#include "display/MemoriaVaszon.h"
#include "display/RajzKezelo.h"
#include "model/VElemKezelo.h"

namespace {

TMemoriaVaszon Vaszon;

void Keret() {
  Vaszon.Atmeretezes(1920, 1080);
  KeretJelenet(Vaszon);
}
void Lemez() {
  Vaszon.Atmeretezes(1920, 1080);
  LemezJelenet(Vaszon);
}
void Vege() { JelenetVege(); }

void Ujrarajzolasok(benchmark::State& State) {
  for (auto _ : State) {
    RajzKezeloUjrarajzolas();
    benchmark::DoNotOptimize(Vaszon.Pixelek().data());
  }
  State.counters["polygons"] = static_cast<double>(Vaszon.PoligonDarab) / static_cast<double>(State.iterations());
  Vaszon.PoligonDarab = Vaszon.PixelDarab = 0;
}

void BM_Ujrarajzolas_Frame(benchmark::State& State) {
  Keret();
  State.counters["beams"] = VElemLista.Darab();
  Ujrarajzolasok(State);
  Vege();
}
BENCHMARK(BM_Ujrarajzolas_Frame)->Unit(benchmark::kMillisecond);

void BM_Ujrarajzolas_Plate(benchmark::State& State) {
  Lemez();
  State.counters["triangles"] = VElemLista.Darab();
  Ujrarajzolasok(State);
  Vege();
}
BENCHMARK(BM_Ujrarajzolas_Plate)->Unit(benchmark::kMillisecond);

// The same plate as it is redrawn while the mouse drags the view with the stepped colour
// scale setting on: the banded table, whose equal colours make fewer, larger polygons.
void BM_Ujrarajzolas_Plate_Stepped(benchmark::State& State) {
  Lemez();
  SavosSzinTablaValasztas(true);
  State.counters["triangles"] = VElemLista.Darab();
  Ujrarajzolasok(State);
  SavosSzinTablaValasztas(false);
  Vege();
}
BENCHMARK(BM_Ujrarajzolas_Plate_Stepped)->Unit(benchmark::kMillisecond);

}  // namespace

// The redraw benchmarks of bench/RajzBench.cpp on the windowed program's canvas (a
// QImage, under the offscreen platform unless the environment names another): what a
// redraw of the drawing area costs in the program, text of the legends included.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench/jelenetek/RajzJelenetek.h"
#include "display/RajzKezelo.h"
#include "numerics/Matrixok.h"
#include "ui/QtVaszon.h"

namespace {

TQtVaszon Vaszon;

// The argument is the number of threads (SzalakSzama; 0: every core).
void Ujrarajzolasok(benchmark::State& State) {
  const int Regi = SzalakSzama.load();
  SzalakSzama = static_cast<int>(State.range(0));
  for (auto _ : State) {
    RajzKezeloUjrarajzolas();
    benchmark::DoNotOptimize(Vaszon.Kep().constBits());
  }
  SzalakSzama = Regi;
  JelenetVege();
}

void Szalak(benchmark::internal::Benchmark* b) {
  b->Unit(benchmark::kMillisecond);
  for (int t : {1, 2, 4, 8, 0}) b->Arg(t);
}

void BM_Ujrarajzolas_Frame_QtCanvas(benchmark::State& State) {
  Vaszon.Atmeretezes(1920, 1080);
  KeretJelenet(Vaszon);
  Ujrarajzolasok(State);
}
BENCHMARK(BM_Ujrarajzolas_Frame_QtCanvas)->Apply(Szalak);

void BM_Ujrarajzolas_Plate_QtCanvas(benchmark::State& State) {
  Vaszon.Atmeretezes(1920, 1080);
  LemezJelenet(Vaszon);
  Ujrarajzolasok(State);
}
BENCHMARK(BM_Ujrarajzolas_Plate_QtCanvas)->Apply(Szalak);

void BM_Ujrarajzolas_Plate10000_QtCanvas(benchmark::State& State) {
  Vaszon.Atmeretezes(1920, 1080);
  LemezJelenet(Vaszon, 100, 50);
  Ujrarajzolasok(State);
}
BENCHMARK(BM_Ujrarajzolas_Plate10000_QtCanvas)->Apply(Szalak);

void BM_Ujrarajzolas_Plate10000_Huzas_QtCanvas(benchmark::State& State) {
  Vaszon.Atmeretezes(1920, 1080);
  LemezJelenet(Vaszon, 100, 50);
  HuzasKozben(true);
  Ujrarajzolasok(State);
}
BENCHMARK(BM_Ujrarajzolas_Plate10000_Huzas_QtCanvas)->Apply(Szalak);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication App(argc, argv);  // widgets: the equation viewer's benchmarks open windows
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

// The redraw benchmarks of bench/RajzBench.cpp on the windowed program's canvas (a
// QImage, under the offscreen platform unless the environment names another): what a
// redraw of the drawing area costs in the program, text of the legends included.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench/jelenetek/RajzJelenetek.h"
#include "display/RajzKezelo.h"
#include "ui/QtVaszon.h"

namespace {

TQtVaszon Vaszon;

void Ujrarajzolasok(benchmark::State& State) {
  for (auto _ : State) {
    RajzKezeloUjrarajzolas();
    benchmark::DoNotOptimize(Vaszon.Kep().constBits());
  }
}

void BM_Ujrarajzolas_Frame_QtCanvas(benchmark::State& State) {
  Vaszon.Atmeretezes(1920, 1080);
  KeretJelenet(Vaszon);
  Ujrarajzolasok(State);
  JelenetVege();
}
BENCHMARK(BM_Ujrarajzolas_Frame_QtCanvas)->Unit(benchmark::kMillisecond);

void BM_Ujrarajzolas_Plate_QtCanvas(benchmark::State& State) {
  Vaszon.Atmeretezes(1920, 1080);
  LemezJelenet(Vaszon);
  Ujrarajzolasok(State);
  JelenetVege();
}
BENCHMARK(BM_Ujrarajzolas_Plate_QtCanvas)->Unit(benchmark::kMillisecond);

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

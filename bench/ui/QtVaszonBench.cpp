// The redraw benchmarks of bench/RajzBench.cpp on the windowed program's canvas (a
// QImage, under the offscreen platform unless the environment names another): what a
// redraw of the drawing area costs in the program, text of the legends included.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench/jelenetek/RajzJelenetek.h"
#include "display/EgerKezelo.h"
#include "display/ParancsErtelmezo.h"
#include "display/RajzKezelo.h"
#include "elements/VElemek.h"
#include "model/VElemKezelo.h"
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

// One step of a left-button rotation drag over the frame: the view turned by a pixel
// and the whole picture redrawn (without owners, as while a button is held).
void BM_ForgatasHuzas_Frame(benchmark::State& State) {
  Vaszon.Atmeretezes(1920, 1080);
  KeretJelenet(Vaszon);
  ParancsAlaphelyzet();
  constexpr TGombAllas Bal{true, false, false, false};
  EgerLe(egBal, Bal, 900, 20);
  int x = 900;
  for (auto _ : State) {
    x += x == 900 ? 1 : -1;
    EgerMozgas(Bal, x, 20);
    benchmark::DoNotOptimize(Vaszon.Kep().constBits());
  }
  EgerFel(egBal, {}, x, 20);
  JelenetVege();
}
BENCHMARK(BM_ForgatasHuzas_Frame)->Unit(benchmark::kMillisecond);

// One mouse motion while the copies of the frame's first n beams follow the cursor:
// the copies moved, their image points recomputed, the picture redrawn.
void BM_MasolasKovetes(benchmark::State& State) {
  Vaszon.Atmeretezes(1920, 1080);
  KeretJelenet(Vaszon);
  ParancsAlaphelyzet();
  MasolasParancs();
  for (int h = 0; h < State.range(0) && h < VElemLista.Darab(); ++h) KijeloltOsszetevok.push_back(VElemLista[h]);
  ParancsVegrehajtas();
  int x = 900;
  for (auto _ : State) {
    x += x == 900 ? 1 : -1;
    EgerMozgas({}, x, 500);
    benchmark::DoNotOptimize(Vaszon.Kep().constBits());
  }
  ParancsSorBillentyu(pbEsc);
  JelenetVege();
}
BENCHMARK(BM_MasolasKovetes)->Arg(500)->Unit(benchmark::kMillisecond);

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

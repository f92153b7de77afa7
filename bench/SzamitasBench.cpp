// Benchmarks of the whole static solution on beam frames: a cube of N×N×N nodes and a
// tower of 3×3×k nodes, 1.0 apart, beams along every grid line, the bottom layer fully
// fixed, a horizontal force on every top node, nodes numbered layer by layer, word
// length 18. Only StatikusSzamitas is timed; the peak memory of the run (the model
// included) is reported as peak_MB.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <fstream>
#include <string>
#include <thread>

#include "analysis/Megbizhatosag.h"
#include "analysis/StatikusSzamitas.h"
#include "elements/VElemek.h"
#include "model/Beallitasok.h"
#include "model/ModellAllapot.h"
#include "model/TerhekEsKenyszerek.h"
#include "bench/jelenetek/Keretek.h"
#include "persistence/Munkamenet.h"

namespace {

// The process's peak resident memory in MB (VmHWM), or -1 when unknown.
double CsucsMemoriaMB() {
  std::ifstream f("/proc/self/status");
  std::string sor;
  while (std::getline(f, sor))
    if (sor.rfind("VmHWM:", 0) == 0) return std::stod(sor.substr(6)) / 1024.0;
  return -1.0;
}

// Returns freed memory to the system and starts the peak afresh from what is in use.
void CsucsMemoriaUjra() {
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
}

// Tobblet > 0: the calculation with certified digits at 18 + Tobblet digits.
void Futtat(benchmark::State& st, int Nx, int Ny, int Nz, int Tobblet = 0) {
  double Csucs = 0.0;
  for (auto _ : st) {
    st.PauseTiming();
    GerendaKeret(Nx, Ny, Nz);
    CsucsMemoriaUjra();
    st.ResumeTiming();
    const TSzamitasEredmenye Er = Tobblet > 0 ? MegbizhatoSzamitas(Tobblet) : StatikusSzamitas();
    st.PauseTiming();
    if (Tobblet > 0) st.counters["megbizhato_jegyek"] = MegbizhatoJegyek.Legkevesebb;
    Csucs = CsucsMemoriaMB();
    if (!Er.Sikeres || Er.Szingularis) st.SkipWithError(Er.Uzenet().c_str());
    st.counters["szabadsagfok"] = OsszSzf;
    MunkamenetAlaphelyzet();
    st.ResumeTiming();
  }
  st.counters["peak_MB"] = Csucs;
  st.counters["magok"] = std::thread::hardware_concurrency();
}

void BM_StatikusSzamitas_Kocka(benchmark::State& st) {
  const int N = static_cast<int>(st.range(0));
  Futtat(st, N, N, N);
}
BENCHMARK(BM_StatikusSzamitas_Kocka)->Arg(6)->Arg(10)->Iterations(1)->Unit(benchmark::kSecond);

// The same with certified digits (8 more digits): compare with BM_StatikusSzamitas_Kocka.
void BM_StatikusSzamitas_Kocka_Certify(benchmark::State& st) {
  const int N = static_cast<int>(st.range(0));
  Futtat(st, N, N, N, 8);
}
BENCHMARK(BM_StatikusSzamitas_Kocka_Certify)->Arg(6)->Arg(10)->Iterations(1)->Unit(benchmark::kSecond);

// The equilibrium audit alone, which every calculation makes at its end.
void BM_EgyensulyEllenorzes_Kocka(benchmark::State& st) {
  const int N = static_cast<int>(st.range(0));
  GerendaKeret(N, N, N);
  TSzamitasEredmenye Er = StatikusSzamitas();
  if (!Er.Sikeres) st.SkipWithError(Er.Uzenet().c_str());
  for (auto _ : st) EgyensulyEllenorzes(Er);
  SzamitasiEredmenyekTorlese();
  ModellAlaphelyzet();
}
BENCHMARK(BM_EgyensulyEllenorzes_Kocka)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_StatikusSzamitas_Torony(benchmark::State& st) {
  Futtat(st, 3, 3, static_cast<int>(st.range(0)));
}
BENCHMARK(BM_StatikusSzamitas_Torony)->Arg(370)->Arg(1110)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

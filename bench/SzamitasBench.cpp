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

void Rud(TD1C2S12* e, const T3DVektor& P1, const T3DVektor& P2, const T3DVektor& Y) {
  VElemLista.Hozzaad(e);
  e->SetParam(3, InformacioVektor(P1));
  e->SetParam(4, InformacioVektor(P2));
  e->SetParam(7, InformacioVektor(Y));
  const double Ertekek[6] = {0.01, 210e9, 81e9, 2e-5, 1e-5, 1e-5};  // A E G Ito Iyy Izz
  for (int n = 0; n < 6; ++n) e->SetParam(8 + n, InformacioValos(Ertekek[n]));
  KijeloltOsszetevok.clear();
}

void Kenyszer(int Csp, const char* Irany, TSzabadsagfokTipus Tip) {
  auto* k = new TKenyszer;
  k->SetSzabadsagfokTipus(Tip);
  k->SetParam(4, InformacioEgesz(Csp));
  k->SetParam(6, InformacioVektorKodolt(SzovegbolIrany(Irany)));
  if (Tip == sfElfordulas) k->SetParam(7, InformacioEgesz(1));
  k->SetParam(8, InformacioValos(0.0));
}

// Nx × Ny × Nz nodes, layer by layer (z outermost, then y, then x).
void Keret(int Nx, int Ny, int Nz) {
  MunkamenetAlaphelyzet();
  SzoHossz = 18;
  TUjrarajzolasSzunet Szunet;
  for (int z = 0; z < Nz; ++z)
    for (int y = 0; y < Ny; ++y)
      for (int x = 0; x < Nx; ++x) CsomoPontLetrehozasa({double(x), double(y), double(z)});
  // A first element without nodes keeps the old value 0 of every section parameter in
  // use, so that the distinct-value bookkeeping of each new element stops at once; it
  // takes part in no calculation and leaves before the run.
  auto* Elso = new TD1C2S12;
  VElemLista.Hozzaad(Elso);
  for (int z = 0; z < Nz; ++z)
    for (int y = 0; y < Ny; ++y)
      for (int x = 0; x < Nx; ++x) {
        const T3DVektor P{double(x), double(y), double(z)};
        if (x + 1 < Nx) Rud(new TD1C2S12, P, {P.A + 1, P.B, P.C}, {0, 0, 1});
        if (y + 1 < Ny) Rud(new TD1C2S12, P, {P.A, P.B + 1, P.C}, {0, 0, 1});
        if (z + 1 < Nz) Rud(new TD1C2S12, P, {P.A, P.B, P.C + 1}, {1, 0, 0});
      }
  delete Elso;
  const int Reteg = Nx * Ny;
  for (int n = 1; n <= Reteg; ++n)
    for (const char* i : {"x", "y", "z"}) {
      Kenyszer(n, i, sfElmozdulas);
      Kenyszer(n, i, sfElfordulas);
    }
  for (int n = (Nz - 1) * Reteg + 1; n <= Nz * Reteg; ++n) {
    auto* t = new TTeher;
    t->SetParam(4, InformacioEgesz(n));
    t->SetParam(6, InformacioVektor({1, 0, 0}));
    t->SetParam(8, InformacioValos(1e3));
  }
  KijeloltOsszetevok.clear();
}

// Tobblet > 0: the calculation with certified digits at 18 + Tobblet digits.
void Futtat(benchmark::State& st, int Nx, int Ny, int Nz, int Tobblet = 0) {
  double Csucs = 0.0;
  for (auto _ : st) {
    st.PauseTiming();
    Keret(Nx, Ny, Nz);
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

void BM_StatikusSzamitas_Torony(benchmark::State& st) {
  Futtat(st, 3, 3, static_cast<int>(st.range(0)));
}
BENCHMARK(BM_StatikusSzamitas_Torony)->Arg(370)->Arg(1110)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

// Benchmarks of the LU decomposition on envelope storage: a frame-like banded
// stiffness matrix in extended numbers (one thread and all threads, word lengths 18,
// 26 and 36), the same matrix and algorithm in reals, and a dense matrix. Only the
// decomposition is timed: copies and destruction happen with the clock paused.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <thread>

#include "numerics/Matrixok.h"

namespace {

// Symmetric positive definite, half-bandwidth b, with the mixed magnitudes of beam
// stiffness (axial 1e9, bending 1e5, torsion 1e3) and a dominant diagonal.
std::unique_ptr<TNegyzetesMatrix> KeretSav(int n, int b) {
  std::mt19937_64 g(42);
  std::uniform_real_distribution<double> d(-1.0, 1.0);
  const double nagysag[3] = {1e9, 1e5, 1e3};
  auto m = TNegyzetesMatrix::CreateNullakkal(n);
  std::vector<double> sorOsszeg(static_cast<size_t>(n) + 1, 0.0);
  for (int i = 1; i <= n; ++i)
    for (int j = i + 1; j <= std::min(n, i + b); ++j) {
      const double x = d(g) * nagysag[(i + j) % 3];
      m->SzamIrr(i, j, x);
      m->SzamIrr(j, i, x);
      sorOsszeg[size_t(i)] += std::fabs(x);
      sorOsszeg[size_t(j)] += std::fabs(x);
    }
  for (int i = 1; i <= n; ++i) m->SzamIrr(i, i, sorOsszeg[size_t(i)] + nagysag[i % 3] * (1.5 + d(g)));
  return m;
}

std::unique_ptr<TNegyzetesMatrix> Suru(int n) {
  std::mt19937_64 g(7);
  std::uniform_real_distribution<double> d(-1.0, 1.0);
  auto m = TNegyzetesMatrix::CreateNullakkal(n);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) m->SzamIrr(i, j, d(g) * (i == j ? 1e3 : 1e2));
  return m;
}

void Bont(benchmark::State& state, std::unique_ptr<TNegyzetesMatrix> valos, int szalak, int szoHossz = 18) {
  const int elozoHossz = SzoHossz, elozoSzalak = SzalakSzama.load();
  SzoHossz = szoHossz;
  SzalakSzama = szalak;
  const auto alap = TSzamNegyzetesMatrix::CreateMatrixbol(std::move(valos));
  for (auto _ : state) {
    state.PauseTiming();
    auto m = alap->Masol();
    state.ResumeTiming();
    m->LUbont();
    benchmark::DoNotOptimize(m->Elojel);
    state.PauseTiming();
    m.reset();
    state.ResumeTiming();
  }
  state.counters["szalak"] = szalak == 0 ? double(std::thread::hardware_concurrency()) : szalak;
  SzoHossz = elozoHossz;
  SzalakSzama = elozoSzalak;
}

void BM_LUbont_Band(benchmark::State& state) {
  Bont(state, KeretSav(int(state.range(0)), int(state.range(1))), 1, int(state.range(2)));
}

void BM_LUbont_Band_MT(benchmark::State& state) {
  Bont(state, KeretSav(int(state.range(0)), int(state.range(1))), 0, int(state.range(2)));
}

void BM_LUbont_Dense(benchmark::State& state) { Bont(state, Suru(int(state.range(0))), 1); }

void BM_LUdouble_Band(benchmark::State& state) {
  const int elozoSzalak = SzalakSzama.load();
  SzalakSzama = 1;
  const auto alap = KeretSav(int(state.range(0)), int(state.range(1)));
  std::vector<int> csere;
  for (auto _ : state) {
    state.PauseTiming();
    auto m = alap->Masol();
    state.ResumeTiming();
    benchmark::DoNotOptimize(BurkoltLUBontas(*m, csere));
    state.PauseTiming();
    m.reset();
    state.ResumeTiming();
  }
  SzalakSzama = elozoSzalak;
}

}  // namespace

// Arguments: size, half-bandwidth, word length.
BENCHMARK(BM_LUbont_Band)->Args({2000, 60, 18})->Args({2000, 60, 26})->Args({2000, 60, 36})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LUdouble_Band)->Args({2000, 60})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LUbont_Dense)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LUbont_Band_MT)->Args({2000, 60, 18})->Args({2000, 60, 26})->Unit(benchmark::kMillisecond);

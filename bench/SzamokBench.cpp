// Speed of the decimal numbers' operations at word lengths 18, 26 and 36, with a
// double multiply-add as the yardstick of the same run.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "numerics/Szamok.h"

namespace {

constexpr int Keszlet = 256;  // operands cycled through, a power of two

// Full-length operands of mixed sign and exponents near each other, as in an
// elimination step; every result is formed from fresh copies, so values neither
// grow nor vanish over the iterations.
std::vector<TSzam> Operandusok(int szoHossz, uint32_t mag) {
  std::mt19937 rnd(mag);
  std::vector<TSzam> v;
  for (int i = 0; i < Keszlet; ++i) {
    std::string s = rnd() % 2 ? "0." : "-0.";
    s += char('1' + rnd() % 9);
    for (int j = 1; j < szoHossz; ++j) s += char('0' + rnd() % 10);
    s += "E" + std::to_string(int(rnd() % 9) - 4);
    v.push_back(SzamSzovegbol(s));
  }
  return v;
}

template <void (*Muvelet)(TSzam&, const TSzam&)>
void SzamMuvelet(benchmark::State& state) {
  const int regi = SzoHossz;
  SzoHossz = int(state.range(0));
  const std::vector<TSzam> a = Operandusok(SzoHossz, 1), b = Operandusok(SzoHossz, 2);
  size_t i = 0;
  for (auto _ : state) {
    TSzam r = a[i];
    Muvelet(r, b[i]);
    benchmark::DoNotOptimize(r);
    i = (i + 1) & (Keszlet - 1);
  }
  SzoHossz = regi;
}

void BM_SzamSzoroz(benchmark::State& state) { SzamMuvelet<SzamSzoroz>(state); }
void BM_SzamHozzaad(benchmark::State& state) { SzamMuvelet<SzamHozzaad>(state); }
void BM_SzamOszt(benchmark::State& state) { SzamMuvelet<SzamOszt>(state); }

BENCHMARK(BM_SzamSzoroz)->Arg(18)->Arg(26)->Arg(36);
BENCHMARK(BM_SzamHozzaad)->Arg(18)->Arg(26)->Arg(36);
BENCHMARK(BM_SzamOszt)->Arg(18)->Arg(26)->Arg(36);

void BM_DoubleMulAdd(benchmark::State& state) {
  std::mt19937 rnd(3);
  std::uniform_real_distribution<double> d(-2, 2);
  std::vector<double> a(Keszlet), b(Keszlet), c(Keszlet);
  for (int i = 0; i < Keszlet; ++i) {
    a[i] = d(rnd);
    b[i] = d(rnd);
    c[i] = d(rnd);
  }
  size_t i = 0;
  for (auto _ : state) {
    double r = a[i] * b[i] + c[i];
    benchmark::DoNotOptimize(r);
    i = (i + 1) & (Keszlet - 1);
  }
}
BENCHMARK(BM_DoubleMulAdd);

}  // namespace

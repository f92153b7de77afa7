// The equation viewer on the beam tower of 3 × 3 × 1111 nodes (59 994 degrees of
// freedom): its assembled stiffness matrix, the matrix with the bottom layer built in
// and decomposed in place (reals), the solution, loads and check values. Opening
// (the window made, shown and its first screen painted) and scrolling one page deeper
// into the matrix (and painting it) are timed, under the offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>

#include "analysis/StatikusSzamitas.h"
#include "bench/jelenetek/Keretek.h"
#include "elements/VElemek.h"
#include "persistence/Munkamenet.h"
#include "ui/EgyenletNezoAblak.h"

namespace {

// The tower's equation system in the result objects, as a calculation leaves it (the
// decomposition in reals: what the viewer reads does not depend on the digits).
void ToronyEgyenletrendszere(int Emelet) {
  GerendaKeret(3, 3, Emelet);
  SzfKezdoSorszamok();
  int n = 0;
  for (int h = 0; h < CsomoPontLista.Darab(); ++h) {
    const TCsomoPont* c = CsomoPontLista[h];
    n = c->SzfKSsz - 1 + 3 + 3 * c->CsoportokSzama();
  }
  GlobMerevs = std::make_unique<TNegyzetesMatrix>(n);
  for (int h = 0; h < VElemLista.Darab(); ++h) TeljesVElem(VElemLista[h])->GlobMerevsegiMatrixba(*GlobMerevs);
  auto M = GlobMerevs->Masol();
  const int Kotott = 9 * 6;  // the bottom layer
  for (int s = 1; s <= Kotott; ++s) {
    for (int c = 1; c <= n; ++c) M->SzamIrr(s, c, 0.0);
    for (int r = 1; r <= n; ++r) M->SzamIrr(r, s, 0.0);
    M->SzamIrr(s, s, 1.0);
  }
  std::vector<int> Csere;
  BurkoltLUBontas(*M, Csere);
  std::vector<double> f(std::size_t(n), 0.0), u;
  for (int r = n - Kotott + 1; r <= n; r += 6) f[std::size_t(r - 1)] = 1e3;
  BurkoltLUMegoldas(*M, Csere, f, u);
  Teher = TMatrix::CreateNullakkal(n, 1);
  EredmSzf = TMatrix::CreateNullakkal(n, 1);
  Reakc = TMatrix::CreateNullakkal(n, 1);
  ProbaVektor = TMatrix::CreateNullakkal(n, 1);
  for (int r = 1; r <= n; ++r) {
    Teher->SzamIrr(r, 1, f[std::size_t(r - 1)]);
    EredmSzf->SzamIrr(r, 1, u[std::size_t(r - 1)]);
    ProbaVektor->SzamIrr(r, 1, 1.0 + 1e-12 * r);
    if (r <= Kotott) Reakc->SzamIrr(r, 1, -1e3 / 9);
  }
  ModGlobMerevs = std::move(M);
  OsszSzf = static_cast<std::uint16_t>(n);
  VanSzamitasiEredm = true;
}

void Torony(benchmark::State& State) {
  static int Kesz = 0;
  const int Emelet = static_cast<int>(State.range(0)) / 54;
  if (Kesz != Emelet) {
    ToronyEgyenletrendszere(Emelet);
    Kesz = Emelet;
  }
  State.counters["szabadsagfok"] = OsszSzf;
}

void BM_EgyenletNezoMegnyitas(benchmark::State& State) {
  Torony(State);
  for (auto _ : State) {
    auto* Ablak = new TEgyenletForm;
    Ablak->resize(1280, 800);
    Ablak->show();
    benchmark::DoNotOptimize(Ablak->grab());
    State.PauseTiming();
    delete Ablak;
    State.ResumeTiming();
  }
}
BENCHMARK(BM_EgyenletNezoMegnyitas)->Arg(60000)->Unit(benchmark::kMillisecond);

void BM_EgyenletNezoGorgetes(benchmark::State& State) {
  Torony(State);
  TEgyenletForm Ablak;
  Ablak.resize(1280, 800);
  Ablak.show();
  Ablak.grab();
  QScrollBar* Fuggoleges = Ablak.SGMerevsegiMatrix->verticalScrollBar();
  QScrollBar* Vizszintes = Ablak.SGMerevsegiMatrix->horizontalScrollBar();
  // Deep into the matrix, then one page further at each step (back to the start at
  // the end), the columns following the diagonal.
  const int Kezdet = Fuggoleges->maximum() / 2;
  int Lap = 0;
  for (auto _ : State) {
    const int v = Kezdet + (Lap++ % 1000) * Fuggoleges->pageStep();
    Fuggoleges->setValue(v);
    Vizszintes->setValue(int(double(v) / Fuggoleges->maximum() * Vizszintes->maximum()));
    benchmark::DoNotOptimize(Ablak.grab());
  }
}
BENCHMARK(BM_EgyenletNezoGorgetes)->Arg(60000)->Unit(benchmark::kMillisecond);

}  // namespace

// One undo step on a model of n elements: recording the model's image after an action,
// restoring a step (undo and redo in turn, so that after the first every restore starts
// from the model the last one built), and the first undo after an action, on the model
// the action made: a changed value, an added element, deleted elements. The model is a frame of beams on a square grid with supports at its
// feet and a load on every node of its top.
#include <benchmark/benchmark.h>

#include "elements/VElemek.h"
#include "model/TerhekEsKenyszerek.h"
#include "model/VElemKezelo.h"
#include "persistence/FileKezelo.h"
#include "persistence/Munkamenet.h"
#include "persistence/Visszavonas.h"

namespace {

void Gerenda(const T3DVektor& P1, const T3DVektor& P2) {
  auto* e = new TD1C2S12;
  VElemLista.Hozzaad(e);
  e->SetParam(3, InformacioVektor(P1));
  e->SetParam(4, InformacioVektor(P2));
  e->SetParam(7, InformacioVektor({0.3, 0.4, 1}));
  for (int n = 8; n <= 13; ++n) e->SetParam(n, InformacioValos(1.0 + n));
}

void Tetel(bool Kenyszer, int Csp, const T3DVektor& Irany) {
  TTeherEsKenyszer* t = Kenyszer ? static_cast<TTeherEsKenyszer*>(new TKenyszer)
                                 : static_cast<TTeherEsKenyszer*>(new TTeher);
  t->SetSzabadsagfokTipus(sfElmozdulas);
  t->SetParam(4, InformacioEgesz(Csp));
  t->SetParam(6, Kenyszer ? InformacioVektorKodolt(Irany) : InformacioVektor(Irany));
  t->SetParam(8, InformacioValos(2.0));
}

// Columns and beams of a grid a × a × h with about n elements in all.
void Keret(int n) {
  const int a = 24;
  const int Szintek = n / (3 * a * a) + 1;
  int Db = 0;
  for (int z = 0; z < Szintek && Db < n; ++z)
    for (int x = 0; x < a && Db < n; ++x)
      for (int y = 0; y < a && Db < n; ++y) {
        const T3DVektor P{double(x), double(y), double(z)};
        Gerenda(P, {P.A, P.B, P.C + 1});
        if (++Db < n && x + 1 < a) Gerenda({P.A, P.B, P.C + 1}, {P.A + 1, P.B, P.C + 1}), ++Db;
        if (Db < n && y + 1 < a) Gerenda({P.A, P.B, P.C + 1}, {P.A, P.B + 1, P.C + 1}), ++Db;
      }
  for (int h = 1; h <= CsomoPontLista.Darab(); ++h) {
    if (CsomoPontLista[h - 1]->GetEredetiHelyVek().C == 0)
      for (const T3DVektor& d : {T3DVektor{1, 0, 0}, T3DVektor{0, 1, 0}, T3DVektor{0, 0, 1}})
        Tetel(true, h, d);
    else if (h % 7 == 0)
      Tetel(false, h, {0, 0, -1});
  }
}

void BM_Visszavonas(benchmark::State& State) {
  MunkamenetAlaphelyzet();
  Keret(static_cast<int>(State.range(0)));
  VisszavonasAlaphelyzet();
  // Two steps that differ in one load, so that each recording is a new step.
  double Ertek = 2.0;
  for (auto _ : State) {
    Ertek += 1.0;
    TeherLista[0]->SetParam(8, InformacioValos(Ertek));
    benchmark::DoNotOptimize(VisszavonasiLepes());
  }
  State.counters["elemek"] = VElemLista.Darab();
  MunkamenetAlaphelyzet();
  VisszavonasAlaphelyzet();
}
BENCHMARK(BM_Visszavonas)->Arg(10000)->Unit(benchmark::kMillisecond);

// Undo and redo in turn of one action on a frame of n elements.
template <class TMuvelet>
void VisszaEsUjra(benchmark::State& State, TMuvelet Muvelet) {
  MunkamenetAlaphelyzet();
  Keret(static_cast<int>(State.range(0)));
  VisszavonasAlaphelyzet();
  Muvelet();
  VisszavonasiLepes();
  bool Vissza = true;
  for (auto _ : State) {
    benchmark::DoNotOptimize(Vissza ? Visszavonas() : Ujra());
    Vissza = !Vissza;
  }
  State.counters["elemek"] = VElemLista.Darab();
  MunkamenetAlaphelyzet();
  VisszavonasAlaphelyzet();
}

void BM_VisszavonasVisszaallitas(benchmark::State& State) {
  VisszaEsUjra(State, [] { TeherLista[0]->SetParam(8, InformacioValos(5.0)); });
}
BENCHMARK(BM_VisszavonasVisszaallitas)->Arg(10000)->Unit(benchmark::kMillisecond);

// The first undo after an action (untimed) on a frame of n elements.
template <class TMuvelet>
void ElsoVisszavonas(benchmark::State& State, TMuvelet Muvelet) {
  MunkamenetAlaphelyzet();
  Keret(static_cast<int>(State.range(0)));
  VisszavonasAlaphelyzet();
  for (auto _ : State) {
    State.PauseTiming();
    Muvelet();
    VisszavonasiLepes();
    State.ResumeTiming();
    benchmark::DoNotOptimize(Visszavonas());
  }
  State.counters["elemek"] = VElemLista.Darab();
  MunkamenetAlaphelyzet();
  VisszavonasAlaphelyzet();
}

// A load's value changed.
void BM_VisszavonasMuveletUtan(benchmark::State& State) {
  double Ertek = 2.0;
  ElsoVisszavonas(State, [&] { TeherLista[0]->SetParam(8, InformacioValos(Ertek += 1.0)); });
}
BENCHMARK(BM_VisszavonasMuveletUtan)->Arg(10000)->Unit(benchmark::kMillisecond);

// An element added at the end: just that element and its new node are freed.
void BM_VisszavonasLetrehozasUtan(benchmark::State& State) {
  ElsoVisszavonas(State, [] { Gerenda({-5, -5, 0}, {-5, -5, 1}); });
}
BENCHMARK(BM_VisszavonasLetrehozasUtan)->Arg(10000)->Unit(benchmark::kMillisecond);

// The first element deleted (with its foot node and the node's three constraints): the
// element, the node and the constraints are made again at their places.
void BM_VisszavonasTorlesUtan(benchmark::State& State) {
  ElsoVisszavonas(State, [] { delete VElemLista[0]; });
}
BENCHMARK(BM_VisszavonasTorlesUtan)->Arg(10000)->Unit(benchmark::kMillisecond);

// Ten elements from the middle deleted at once.
void BM_VisszavonasTobbTorlesUtan(benchmark::State& State) {
  ElsoVisszavonas(State, [] {
    for (int h = 0; h < 10; ++h) delete VElemLista[VElemLista.Darab() / 2 + 50 * h];
  });
}
BENCHMARK(BM_VisszavonasTobbTorlesUtan)->Arg(10000)->Unit(benchmark::kMillisecond);

// An element's end in the middle moved onto the node beside it (the end joins that node,
// its old node stays with the elements it holds), then back.
void BM_VisszavonasVegMozgatasUtan(benchmark::State& State) {
  bool Oda = true;
  ElsoVisszavonas(State, [&] {
    TVElem* e = VElemLista[VElemLista.Darab() / 2];
    const T3DVektor P = e->CsomoPontok[1]->GetEredetiHelyVek();
    e->SetParam(4, InformacioVektor({P.A, P.B + (Oda ? 1.0 : -1.0), P.C}));
    Oda = !Oda;
  });
}
BENCHMARK(BM_VisszavonasVegMozgatasUtan)->Arg(10000)->Unit(benchmark::kMillisecond);

// Undo and redo in turn of a deletion in the middle.
void BM_VisszavonasTorlesUjra(benchmark::State& State) {
  VisszaEsUjra(State, [] { delete VElemLista[VElemLista.Darab() / 2]; });
}
BENCHMARK(BM_VisszavonasTorlesUjra)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

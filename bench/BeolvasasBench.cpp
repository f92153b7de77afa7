// Reading a model file: N nodes on a square grid 0.5 apart, each held in x by a
// constraint, written once by the model-file writer; only ModellBeolvasas is timed (the
// file's bytes, the checks of the record sections and the building of the model).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "model/Beallitasok.h"
#include "model/ModellAllapot.h"
#include "model/Osszetevok.h"
#include "model/TerhekEsKenyszerek.h"
#include "model/VElemKezelo.h"
#include "persistence/FileKezelo.h"
#include "persistence/Munkamenet.h"

namespace {

std::string ModellFajl(int Csomopontok) {
  MunkamenetAlaphelyzet();
  {
    TUjrarajzolasSzunet Szunet;
    const int Oldal = static_cast<int>(std::ceil(std::sqrt(double(Csomopontok))));
    for (int i = 0; i < Csomopontok; ++i) CsomoPontLetrehozasa({0.5 * (i % Oldal), 0.5 * (i / Oldal), 0.0});
    for (int i = 1; i <= Csomopontok; ++i) {
      auto* k = new TKenyszer;
      k->SetSzabadsagfokTipus(sfElmozdulas);
      k->SetParam(TTeherEsKenyszer::SorCsomoPont, InformacioEgesz(i));
      k->SetParam(TTeherEsKenyszer::SorIrany, InformacioVektorKodolt(SzovegbolIrany("x")));
      k->SetParam(TTeherEsKenyszer::SorErtek, InformacioValos(0.0));
      KijeloltOsszetevok.clear();
    }
  }
  const std::string Nev = "fenodar_bench_beolvasas_" + std::to_string(Csomopontok) + ".mdl";
  ModellFajlIrasa(Nev);
  MunkamenetAlaphelyzet();
  return Nev;
}

void BM_ModellBeolvasas(benchmark::State& State) {
  const int Csomopontok = static_cast<int>(State.range(0));
  const std::string Nev = ModellFajl(Csomopontok);
  for (auto _ : State) {
    ModellBeolvasas(Nev);
    State.PauseTiming();
    if (CsomoPontLista.Darab() != Csomopontok || KenyszerLista.Darab() != Csomopontok)
      State.SkipWithError("the model read back is not the one written");
    MunkamenetAlaphelyzet();
    State.ResumeTiming();
  }
  std::remove(Nev.c_str());
  State.SetItemsProcessed(State.iterations() * Csomopontok);
}
BENCHMARK(BM_ModellBeolvasas)->Arg(50000)->Arg(200000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

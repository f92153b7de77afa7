// Shared pieces of the tests of the solution procedure: a recorder of what the
// procedure reports, the fresh-model fixture that runs it, builders of constraints and
// loads through their parameters, readers of the result vectors, and the check that
// the reactions balance the loads.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "analysis/StatikusSzamitas.h"
#include "elements/VElemek.h"
#include "model/Beallitasok.h"
#include "model/ModellAllapot.h"
#include "model/TerhekEsKenyszerek.h"
#include "model/VElemKezelo.h"
#include "persistence/Munkamenet.h"

// ---- Recording the reports ----

struct TJelentesNaplo : TSzamolasJelentes {
  std::vector<std::string> Muveletek, Lepesek;
  // Per HaladasBe: the counters passed and the phase values at that moment.
  struct THaladas {
    const std::atomic<int>* Fazis;
    const std::atomic<int>* Kesz;
    int FazisErtek, FazisokErtek;
  };
  std::vector<THaladas> Haladasok;
  int Bekapcsolva = 0;  // HaladasBe minus HaladasKi
  bool Kettos = false;  // HaladasBe while already on

  void MuveletKiiras(const std::string& s) override { Muveletek.push_back(s); }
  void LepesKiiras(const std::string& s) override { Lepesek.push_back(s); }
  void HaladasBe(const std::atomic<int>& F, const std::atomic<int>& Fs, const std::atomic<int>& K,
                 const std::atomic<int>&) override {
    Kettos |= Bekapcsolva != 0;
    ++Bekapcsolva;
    Haladasok.push_back({&F, &K, F.load(), Fs.load()});
  }
  void HaladasKi() override { --Bekapcsolva; }
};

// ---- Fixture and builders ----

// Every test starts from, and leaves, a fresh model without results; Szamol runs the
// procedure with the recorder.
class SzamitasTeszt : public ::testing::Test {
 protected:
  void SetUp() override { Alaphelyzet(); }
  void TearDown() override {
    Alaphelyzet();
    Nyelv = 1;
  }
  static void Alaphelyzet() {
    MunkamenetAlaphelyzet();
    Ujrarajzolas = UresUjrarajzolas;
  }

  TSzamitasEredmenye Szamol() {
    Naplo = TJelentesNaplo{};
    TSzamitasEredmenye Er = StatikusSzamitas(Naplo);
    EXPECT_EQ(Naplo.Bekapcsolva, 0);
    EXPECT_FALSE(Naplo.Kettos);
    return Er;
  }

  TJelentesNaplo Naplo;
};

// The 1-based number of the node at P (within the coincidence tolerance), −1 if none.
inline int Csp(const T3DVektor& P) { return CsomoPontKeres(P, CsomoPontLista.Darab()); }

inline TKenyszer* Kenyszer(int n, const char* Irany, double Ertek = 0,
                           TSzabadsagfokTipus Tip = sfElmozdulas, int Csop = 0) {
  auto* k = new TKenyszer;
  k->SetSzabadsagfokTipus(Tip);
  EXPECT_TRUE(k->SetParam(TTeherEsKenyszer::SorCsomoPont, InformacioEgesz(n)));
  EXPECT_TRUE(k->SetParam(TTeherEsKenyszer::SorIrany, InformacioVektorKodolt(SzovegbolIrany(Irany)))) << Irany;
  if (Tip == sfElfordulas) {
    EXPECT_TRUE(k->SetParam(TTeherEsKenyszer::SorCsoport, InformacioEgesz(Csop)));
  }
  EXPECT_TRUE(k->SetParam(TTeherEsKenyszer::SorErtek, InformacioValos(Ertek)));
  return k;
}

// Every displacement (and, with a group, every rotation) of node n fixed at zero.
inline void Befog(int n, int Csop = 0) {
  for (const char* i : {"x", "y", "z"}) Kenyszer(n, i);
  if (Csop)
    for (const char* i : {"x", "y", "z"}) Kenyszer(n, i, 0, sfElfordulas, Csop);
}

inline TTeher* Terhel(int n, const T3DVektor& Irany, double Ertek,
                      TSzabadsagfokTipus Tip = sfElmozdulas, int Csop = 0) {
  auto* t = new TTeher;
  t->SetSzabadsagfokTipus(Tip);
  EXPECT_TRUE(t->SetParam(TTeherEsKenyszer::SorCsomoPont, InformacioEgesz(n)));
  EXPECT_TRUE(t->SetParam(TTeherEsKenyszer::SorIrany, InformacioVektor(Irany)));
  if (Tip == sfElfordulas) {
    EXPECT_TRUE(t->SetParam(TTeherEsKenyszer::SorCsoport, InformacioEgesz(Csop)));
  }
  EXPECT_TRUE(t->SetParam(TTeherEsKenyszer::SorErtek, InformacioValos(Ertek)));
  return t;
}

// Row Sor of the solution and of the reactions.
inline double U(int Sor) { return EredmSzf->SzamOlv(Sor, 1); }
inline double R(int Sor) { return Reakc->SzamOlv(Sor, 1); }
// Row k (0-based) of node n's degrees of freedom.
inline int Szf(int n, int k) { return CsomoPontLista[n - 1]->SzfKSsz + k; }
// Row Sor of an element's end forces.
inline double Veger(const TVElemTeljes* e, int Sor) { return e->SajatTeherMatrix->SzamOlv(Sor, 1); }

inline void Kozel(const T3DVektor& v, const T3DVektor& e, double Tures) {
  EXPECT_NEAR(v.A, e.A, Tures);
  EXPECT_NEAR(v.B, e.B, Tures);
  EXPECT_NEAR(v.C, e.C, Tures);
}

// The global force and moment (about the origin) of items of a list, directions turned
// from their nodes' systems.
inline void Eredo(const TModellLista<TTeherEsKenyszer>& L, T3DVektor& F, T3DVektor& M) {
  for (int h = 0; h < L.Darab(); ++h) {
    const TTeherEsKenyszer* t = L[h];
    const TCsomoPont* c = t->CsomoPontomm();
    const T3DVektor v = SzamSzorVektor(c->KoordinataRendszere()->PontomAlapRendszerembenV1t0(t->Iranyom()),
                                       t->Ertekem());
    if (t->SzabadsagfokTipus() == sfElmozdulas) {
      F = VektorOsszeg({F, v});
      M = VektorOsszeg({M, VektorSzorzat(c->GetEredetiHelyVek(), v)});
    } else {
      M = VektorOsszeg({M, v});
    }
  }
}

// Reactions and loads together are in equilibrium.
inline void EgyensulyVan(double Tures) {
  T3DVektor F, M;
  Eredo(TeherLista, F, M);
  Eredo(ReakcioLista, F, M);
  Kozel(F, NullVektor, Tures);
  Kozel(M, NullVektor, Tures);
}

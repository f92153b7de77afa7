// Shared pieces of the window tests: a fresh model without results, a chain of truss
// bars along x solved in full (every node held in y and z, the first one fixed, a pull
// at the last), and a recorder that takes the windows' messages.
#pragma once

#include <QString>
#include <QStringList>

#include "analysis/StatikusSzamitas.h"
#include "elements/VElemek.h"
#include "model/Beallitasok.h"
#include "model/ModellAllapot.h"
#include "model/TerhekEsKenyszerek.h"
#include "persistence/FileKezelo.h"
#include "persistence/Munkamenet.h"

inline void FrissModell() {
  MunkamenetAlaphelyzet();
  Ujrarajzolas = UresUjrarajzolas;
  Nyelv = 1;
}

inline void ProbaKenyszer(int Csp, const char* Irany) {
  auto* k = new TKenyszer;
  k->SetSzabadsagfokTipus(sfElmozdulas);
  k->SetParam(TTeherEsKenyszer::SorCsomoPont, InformacioEgesz(Csp));
  k->SetParam(TTeherEsKenyszer::SorIrany, InformacioVektorKodolt(SzovegbolIrany(Irany)));
  k->SetParam(TTeherEsKenyszer::SorErtek, InformacioValos(0.0));
}

// Csomopontok nodes 2 apart on the x axis, bars of stiffness 50 (A 1, E 100): three
// degrees of freedom per node. True when the calculation succeeded.
inline bool RudLanc(int Csomopontok) {
  FrissModell();
  for (int i = 0; i + 1 < Csomopontok; ++i) {
    auto* e = new TD1C2S2;
    VElemLista.Hozzaad(e);
    e->SetParam(TD1C2::SorKezdopont, InformacioVektor({2.0 * i, 0, 0}));
    e->SetParam(TD1C2::SorVegpont, InformacioVektor({2.0 * (i + 1), 0, 0}));
    e->SetParam(TD1C2::SorA, InformacioValos(1));
    e->SetParam(TD1C2::SorE, InformacioValos(100));
    KijeloltOsszetevok.clear();
  }
  ProbaKenyszer(1, "x");
  for (int n = 1; n <= Csomopontok; ++n) {
    ProbaKenyszer(n, "y");
    ProbaKenyszer(n, "z");
  }
  auto* t = new TTeher;
  t->SetParam(TTeherEsKenyszer::SorCsomoPont, InformacioEgesz(Csomopontok));
  t->SetParam(TTeherEsKenyszer::SorIrany, InformacioVektor({1, 0, 0}));
  t->SetParam(TTeherEsKenyszer::SorErtek, InformacioValos(10));
  KijeloltOsszetevok.clear();
  return StatikusSzamitas().Sikeres;
}

// The messages the windows showed since Torles.
struct TUzenetNaplo {
  QStringList Uzenetek;
  void Torles() { Uzenetek.clear(); }
};

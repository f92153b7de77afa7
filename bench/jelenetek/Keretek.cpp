// The beam frames of the benchmarks, built through the components' parameters.
#include "bench/jelenetek/Keretek.h"

#include "elements/VElemek.h"
#include "model/Beallitasok.h"
#include "model/ModellAllapot.h"
#include "model/TerhekEsKenyszerek.h"
#include "persistence/Munkamenet.h"

namespace {

void KeretRud(TD1C2S12* e, const T3DVektor& P1, const T3DVektor& P2, const T3DVektor& Y) {
  VElemLista.Hozzaad(e);
  e->SetParam(TD1C2::SorKezdopont, InformacioVektor(P1));
  e->SetParam(TD1C2::SorVegpont, InformacioVektor(P2));
  e->SetParam(TD1C2::SorYIrany, InformacioVektor(Y));
  const double Ertekek[6] = {0.01, 210e9, 81e9, 2e-5, 1e-5, 1e-5};  // A E G Ito Iyy Izz
  for (int n = 0; n < 6; ++n) e->SetParam(TD1C2::SorA + n, InformacioValos(Ertekek[n]));
  KijeloltOsszetevok.clear();
}

void KeretKenyszer(int Csp, const char* Irany, TSzabadsagfokTipus Tip) {
  auto* k = new TKenyszer;
  k->SetSzabadsagfokTipus(Tip);
  k->SetParam(TTeherEsKenyszer::SorCsomoPont, InformacioEgesz(Csp));
  k->SetParam(TTeherEsKenyszer::SorIrany, InformacioVektorKodolt(SzovegbolIrany(Irany)));
  if (Tip == sfElfordulas) k->SetParam(TTeherEsKenyszer::SorCsoport, InformacioEgesz(1));
  k->SetParam(TTeherEsKenyszer::SorErtek, InformacioValos(0.0));
}

}  // namespace

// Nx × Ny × Nz nodes, layer by layer (z outermost, then y, then x).
void GerendaKeret(int Nx, int Ny, int Nz) {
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
        if (x + 1 < Nx) KeretRud(new TD1C2S12, P, {P.A + 1, P.B, P.C}, {0, 0, 1});
        if (y + 1 < Ny) KeretRud(new TD1C2S12, P, {P.A, P.B + 1, P.C}, {0, 0, 1});
        if (z + 1 < Nz) KeretRud(new TD1C2S12, P, {P.A, P.B, P.C + 1}, {1, 0, 0});
      }
  delete Elso;
  const int Reteg = Nx * Ny;
  for (int n = 1; n <= Reteg; ++n)
    for (const char* i : {"x", "y", "z"}) {
      KeretKenyszer(n, i, sfElmozdulas);
      KeretKenyszer(n, i, sfElfordulas);
    }
  for (int n = (Nz - 1) * Reteg + 1; n <= Nz * Reteg; ++n) {
    auto* t = new TTeher;
    t->SetParam(TTeherEsKenyszer::SorCsomoPont, InformacioEgesz(n));
    t->SetParam(TTeherEsKenyszer::SorIrany, InformacioVektor({1, 0, 0}));
    t->SetParam(TTeherEsKenyszer::SorErtek, InformacioValos(1e3));
  }
  KijeloltOsszetevok.clear();
}

// The scenes of the redraw benchmarks.
#include "bench/jelenetek/RajzJelenetek.h"

#include <cmath>

#include "display/Arnyalas.h"
#include "display/KepernyoInterfesz.h"
#include "display/Kotes.h"
#include "display/MegjelenitesVezerlo.h"
#include "display/RajzKezelo.h"
#include "elements/VElemek.h"
#include "elements/VElemekHaromszog.h"
#include "model/Beallitasok.h"
#include "model/InformacioKezelo.h"
#include "model/ModellAllapot.h"
#include "model/TerhekEsKenyszerek.h"
#include "model/VElemKezelo.h"
#include "numerics/Matrixok.h"
#include "persistence/Munkamenet.h"

namespace {

// Builds complete models to draw on a canvas supplied by the caller. Each scene starts with
// Kezdes, which resets the session and then binds the canvas, fills the model through component
// parameters, and ends with Nezet. The plate also writes an invented displacement vector and lets
// the elements recover their results from it, so no solver runs. The state is global, so one scene
// exists at a time, and JelenetVege has to release it. This reference makes a write to Eredmeny a
// write to VanSzamitasiEredm.
bool& Eredmeny = VanSzamitasiEredm;

void Kezdes(TVaszon& Vaszon) {
  MunkamenetAlaphelyzet();
  RajzVaszon = &Vaszon;
  MegjelenitesKotese();
  NezetAlaphelyzet();
  PufferekLetrehozasa();
}

}  // namespace

// All three settings follow from Be alone, so repeating a call changes nothing and false undoes
// true.
void HuzasKozben(bool Be) {
  AktualisMuvelet = Be ? MuvSzinMelyseg : MuvSzinMelysegGazda;
  SavosSzinTablaValasztas(Be);
  NezetHuzasKozben = Be;
}

// Drag settings and model go first, while the canvas is still bound; afterwards RajzVaszon no
// longer points to the caller's object.
void JelenetVege() {
  HuzasKozben(false);
  MunkamenetAlaphelyzet();
  RajzVaszon = nullptr;
  Ujrarajzolas = UresUjrarajzolas;
}

namespace {

void Nezet() {
  NezetBeallitas({1.0, -2.0, 1.2}, {0.0, 0.0, 1.0});
  TeljesKepLetrehozas();
}

// Finds a node by position, so the bars that create the nodes must be placed before any constraint
// or load.
int Csp(const T3DVektor& P) { return CsomoPontKeres(P, CsomoPontLista.Darab()); }

// Y must not run along the bar: the frame passes z for horizontal bars and x for vertical ones.
void Rud(const T3DVektor& P1, const T3DVektor& P2, const T3DVektor& Y) {
  auto* e = new TD1C2S12;
  VElemLista.Hozzaad(e);
  e->SetParam(3, InformacioVektor(P1));
  e->SetParam(4, InformacioVektor(P2));
  e->SetParam(7, InformacioVektor(Y));
  const double Ertekek[6] = {0.01, 210e9, 81e9, 2e-5, 1e-5, 1e-5};
  for (int n = 0; n < 6; ++n) e->SetParam(8 + n, InformacioValos(Ertekek[n]));
}

void Kenyszer(const T3DVektor& P, const char* Irany, TSzabadsagfokTipus Tip) {
  auto* k = new TKenyszer;
  k->SetSzabadsagfokTipus(Tip);
  k->SetParam(4, InformacioEgesz(Csp(P)));
  k->SetParam(6, InformacioVektorKodolt(SzovegbolIrany(Irany)));
  // Only rotations name a rotation group of the node; displacements have none.
  if (Tip == sfElfordulas) k->SetParam(7, InformacioEgesz(1));
  k->SetParam(8, InformacioValos(0.0));
}

void Teher(const T3DVektor& P, const T3DVektor& Irany, double Ertek, TSzabadsagfokTipus Tip) {
  auto* t = new TTeher;
  t->SetSzabadsagfokTipus(Tip);
  t->SetParam(4, InformacioEgesz(Csp(P)));
  t->SetParam(6, InformacioVektor(Irany));
  if (Tip == sfElfordulas) t->SetParam(7, InformacioEgesz(1));
  t->SetParam(8, InformacioValos(Ertek));
}

// A plane frame of 41 × 25 nodes in the x-z plane: 1984 beams, the bottom row fixed
// (three displacements and three rotations), a force and a moment on every top node.
}  // namespace

void KeretJelenet(TVaszon& Vaszon) {
  Kezdes(Vaszon);
  TUjrarajzolasSzunet Szunet;
  constexpr int Nx = 41, Nz = 25;
  // The two conditions drop bars beyond the last column and row: 40·25 horizontal and 41·24
  // vertical make 1000 + 984 = 1984.
  for (int z = 0; z < Nz; ++z)
    for (int x = 0; x < Nx; ++x) {
      const T3DVektor P{double(x), 0.0, double(z)};
      if (x + 1 < Nx) Rud(P, {x + 1.0, 0.0, double(z)}, {0.0, 0.0, 1.0});
      if (z + 1 < Nz) Rud(P, {double(x), 0.0, z + 1.0}, {1.0, 0.0, 0.0});
    }
  for (int x = 0; x < Nx; ++x) {
    const T3DVektor P{double(x), 0.0, 0.0};
    for (const char* i : {"x", "y", "z"}) {
      Kenyszer(P, i, sfElmozdulas);
      Kenyszer(P, i, sfElfordulas);
    }
    const T3DVektor Q{double(x), 0.0, Nz - 1.0};
    Teher(Q, {1.0, 0.0, -1.0}, 1000.0, sfElmozdulas);
    Teher(Q, {0.0, 1.0, 0.0}, 500.0, sfElfordulas);
  }
  KijeloltOsszetevok.clear();
  Nezet();
}

// A plate of Nx × Ny squares in the x-y plane, each cut into two bending triangles;
// deflection w = 0.5·sin(πx/Nx)·sin(πy/Ny) with its slopes, recovered by the elements;
// shown deformed (multiplier 1) with the von Mises contour.
void LemezJelenet(TVaszon& Vaszon, int Nx, int Ny) {
  Kezdes(Vaszon);
  TUjrarajzolasSzunet Szunet;
  auto Haromszog = [](const T3DVektor& P1, const T3DVektor& P2, const T3DVektor& P3) {
    auto* e = new TD2C3S15;
    VElemLista.Hozzaad(e);
    e->SetParam(3, InformacioVektor(P1));
    e->SetParam(4, InformacioVektor(P2));
    e->SetParam(5, InformacioVektor(P3));
    e->SetParam(6, InformacioValos(0.1));
    e->SetParam(7, InformacioValos(2.1e5));
    e->SetParam(8, InformacioValos(0.3));
  };
  for (int x = 0; x < Nx; ++x)
    for (int y = 0; y < Ny; ++y) {
      // Corners run counter-clockwise seen from +z, and both triangles keep that sense along the
      // shared diagonal a–c, so their normals agree.
      const T3DVektor a{double(x), double(y), 0}, b{x + 1.0, double(y), 0}, c{x + 1.0, y + 1.0, 0},
          d{double(x), y + 1.0, 0};
      Haromszog(a, b, c);
      Haromszog(a, c, d);
    }
  KijeloltOsszetevok.clear();

  constexpr double Pi = 3.14159265358979323846, A = 0.5;
  // Component j of the displacement at P: 0 to 2 are displacements, 3 to 5 rotations. On a 100 ×
  // 50 plate the centre (50, 25) gets w = 0.5 and zero slopes.
  auto u = [&](const T3DVektor& P, int j) {
    const double sx = std::sin(Pi * P.A / Nx), cx = std::cos(Pi * P.A / Nx);
    const double sy = std::sin(Pi * P.B / Ny), cy = std::cos(Pi * P.B / Ny);
    switch (j) {
      case 2: return A * sx * sy;
      case 3: return A * sx * cy * Pi / Ny;   // rotation about x: ∂w/∂y
      case 4: return -A * cx * sy * Pi / Nx;  // rotation about y: −∂w/∂x
      default: return 0.0;
    }
  };
  SzfKezdoSorszamok();
  int n = 0;
  for (int h = 0; h < CsomoPontLista.Darab(); ++h) {
    const TCsomoPont* c = CsomoPontLista[h];
    // Overwritten, not summed: the last node's final row number is the vector length. With six
    // freedoms per node, node 1066 starts at 6391, giving 6390 + 3 + 3 = 6396.
    n = c->SzfKSsz - 1 + (c->Szfokokk.Tartalmaz(sfElmozdulas) ? 3 : 0) +
        (c->Szfokokk.Tartalmaz(sfElfordulas) ? 3 * c->CsoportokSzama() : 0);
  }
  TSzamMatrix Szf(n, 1);
  for (int h = 0; h < CsomoPontLista.Darab(); ++h) {
    TCsomoPont* c = CsomoPontLista[h];
    // Rows count from 1. Six are written per node, which relies on three displacements and exactly
    // one rotation group; otherwise the writes would run into the next node's rows.
    for (int j = 0; j < 6; ++j) Szf.SzamIr(c->SzfKSsz + j, 1, ValosbolSzam(u(c->GetEredetiHelyVek(), j)));
    c->HelyVek = VektorOsszeg({c->GetEredetiHelyVek(), {0.0, 0.0, u(c->GetEredetiHelyVek(), 2)}});
  }
  Eredmeny = true;
  for (int h = 0; h < VElemLista.Darab(); ++h) TeljesVElem(VElemLista[h])->SajatMatrixokatToltt(Szf);

  TMegjVezAllapot& M = MegjVezAllapot;
  M.CBEredetiVElemek = false;
  M.CBAlakValtozottVElemek = true;
  M.DeformaltNezet = 1;
  // HelyVek already holds the deflected position at true scale, so it is copied unscaled, before
  // the screen points are refreshed.
  for (int h = 0; h < CsomoPontLista.Darab(); ++h) CsomoPontLista[h]->SetMegjHelyVek(CsomoPontLista[h]->HelyVek);
  if (DeformaltNezetValtasa) DeformaltNezetValtasa();
  M.MutatottFeszultsegTipus = 8;
  FeszultsegSzinezes(8);
  KepPontokFrissitese();
  Nezet();
}


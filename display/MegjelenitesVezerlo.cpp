// The display controller's reset and the display-colour reset.
#include "display/MegjelenitesVezerlo.h"

#include "display/KepernyoInterfesz.h"
#include "display/RajzKezelo.h"
#include "model/ModellAllapot.h"
#include "model/VElemKezelo.h"

TDeformaltNezetValtas DeformaltNezetValtasa = nullptr;

void Nullazz() {
  TMegjVezAllapot& A = MegjVezAllapot;
  if (!A.CBEredetiVElemek) {
    // What ticking "Eredeti" does: the deformed view goes, the nodes return.
    A.CBEredetiVElemek = true;
    A.CBAlakValtozottVElemek = false;
    for (int h = 0; h < CsomoPontLista.Darab(); ++h) {
      TCsomoPont* n = CsomoPontLista[h];
      n->SetMegjHelyVek(n->GetEredetiHelyVek());
    }
  }
  if (A.DeformaltNezet != 0) {
    A.DeformaltNezet = 0;
    if (DeformaltNezetValtasa) DeformaltNezetValtasa();
    KepPontokFrissitese();
  }
  if (A.CBReakciok) {
    A.CBKenyszerek = true;
    A.CBReakciok = false;
  }
  A.CBIgenybeVetelek = false;
}

void MegjelenitesiSzinekAlaphelyzet() {
  DrotvazSzin = 0xBFBFBF;
  FeluletSzin = 0x808080;
  CsomopontSzin = 0xFF00FF;
  TeherSzin = 0xFFFF00;
  KenyszerSzin = 0x82C13C;
  ReakcioSzin = 0x00B1FC;
  IgenybevetelSzin = 0x646464;
  RajzElemSzin = 0xA00000;
  TengelySzin = 0xABABFF;
}

// The display controller's core: the binding of the display, the controller's choices
// on the core state, its reset and the display-colour reset.
#include "display/MegjelenitesVezerlo.h"

#include "display/Arnyalas.h"
#include "display/KepernyoInterfesz.h"
#include "display/Kotes.h"
#include "display/RajzKezelo.h"
#include "elements/Igenybevetelek.h"
#include "elements/VElemek.h"
#include "model/Beallitasok.h"
#include "model/ModellAllapot.h"
#include "model/VElemKezelo.h"

// Moves the shared display state MegjVezAllapot between the original view, the deformed view, an
// internal-force diagram and a stress colouring. The operations that can refuse test the results
// and the type before they write anything, so a false answer leaves the state as it was. Changing
// the view runs in a fixed order: check boxes, shown node places, view flag, hook, image points.
// The image points come last because they follow from the node places written before them.
TDeformaltNezetValtas DeformaltNezetValtasa = nullptr;

void KijelzesBekotese() { MegjelenitesKotese(); }

namespace {

// Every node shown at original + Szorzo × (displaced − original), or at its original
// place exactly.
void CsomopontokMegjelenitese(bool AlakValtozott, double Szorzo) {
  for (int h = 0; h < CsomoPontLista.Darab(); ++h) {
    TCsomoPont* n = CsomoPontLista[h];
    const T3DVektor& E = n->GetEredetiHelyVek();
    // Each call starts again from the original place, so repeated calls do not add up. With
    // original 10, displaced 10.2 and Szorzo 50 the node is shown at 10 + 0.2 × 50 = 20.
    n->SetMegjHelyVek(AlakValtozott ? VektorOsszeg({E, SzamSzorVektor(VektorKulonbseg(n->HelyVek, E), Szorzo)})
                                    : E);
  }
}

void NezetJelzo(int Jelzo) {
  if (MegjVezAllapot.DeformaltNezet == Jelzo) return;
  // Stored before the hook runs, so that a hook reading the flag finds the new view.
  MegjVezAllapot.DeformaltNezet = Jelzo;
  if (DeformaltNezetValtasa) DeformaltNezetValtasa();
  KepPontokFrissitese();
}

}  // namespace

bool AlakValtozottNezet(bool AlakValtozott) {
  TMegjVezAllapot& A = MegjVezAllapot;
  if (AlakValtozott) {
    if (!VanSzamitasiEredm) return false;
    A.CBEredetiVElemek = false;
    A.CBAlakValtozottVElemek = true;
    A.CBIgenybeVetelek = false;
    CsomopontokMegjelenitese(true, DeformacioSzorzo);
    NezetJelzo(1);
  } else {
    A.CBEredetiVElemek = true;
    A.CBAlakValtozottVElemek = false;
    // The deformed view clears only the check box and keeps MutatottAbraTipus, which is how the
    // chosen diagram comes back here.
    if (A.MutatottAbraTipus != 0) A.CBIgenybeVetelek = true;
    CsomopontokMegjelenitese(false, 0.0);
    NezetJelzo(0);
  }
  return true;
}

bool IgenybevetelAbraValasztas(int Tipus) {
  TMegjVezAllapot& A = MegjVezAllapot;
  // The original view is required even for type 0, so the deformed view refuses every choice.
  if (Tipus < 0 || Tipus >= IgenybeveteliAbraTipusokSzama || !A.CBEredetiVElemek) return false;
  if (Tipus != 0 && !VanSzamitasiEredm) return false;
  A.MutatottAbraTipus = Tipus;
  A.CBIgenybeVetelek = Tipus != 0;
  if (!VanSzamitasiEredm) return true;
  // The diagram's system carries the force or the moment scale, then the type is set
  // through the diagram's own parameter.
  const T3DVektor& Torzitas = Tipus >= ivT ? NyomatekAbraTorzitas : EroAbraTorzitas;
  // With results present, type 0 runs through the elements too, so that each diagram takes over
  // the cleared type. Elements without a diagram are skipped.
  for (int h = 0; h < VElemLista.Darab(); ++h) {
    TIgenybevetel* a = ElemIgenybevetele(h);
    if (!a) continue;
    if (a->SajatKoordRendsz) a->SajatKoordRendsz->SetTengelyTorzitas(Torzitas);
    a->SetParam(TIgenybevetel::SorTipus, InformacioEgesz(Tipus));
  }
  return true;
}

bool FeszultsegValasztas(int Tipus) {
  TMegjVezAllapot& A = MegjVezAllapot;
  if (Tipus < 0 || Tipus > 8) return false;
  if (Tipus != 0 && !VanSzamitasiEredm) return false;
  if (Tipus != 0) A.CBFelulett = true;
  A.MutatottFeszultsegTipus = Tipus;
  FeszultsegSzinezes(Tipus);
  return true;
}

void Nullazz() {
  TMegjVezAllapot& A = MegjVezAllapot;
  A.CBEredetiVElemek = true;
  A.CBAlakValtozottVElemek = false;
  CsomopontokMegjelenitese(false, 0.0);
  if (A.DeformaltNezet != 0) {
    A.DeformaltNezet = 0;
    if (DeformaltNezetValtasa) DeformaltNezetValtasa();
  }
  // Recomputed outside the flag test, unlike in NezetJelzo, because the nodes were moved back
  // whatever the flag was.
  KepPontokFrissitese();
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

// Mouse press, motion and release over the drawing image, by interaction state.
#include "display/EgerKezelo.h"

#include "display/Arnyalas.h"
#include "display/KepernyoInterfesz.h"
#include "display/ParancsErtelmezo.h"
#include "display/RajzKezelo.h"
#include "model/Beallitasok.h"
#include "model/Ertesitesek.h"
#include "model/ModellAllapot.h"
#include "model/TerhekEsKenyszerek.h"
#include "model/VElemKezelo.h"

// Drives the shared interaction state Allapot from plain mouse events. Motion with no button held
// keeps Objektum equal to the component under the cursor, and a later press acts on that object. A
// press stores its pixel in UtolsoEger and picks the next state; held motions then turn the view
// step by step through HuzasLepes. A press also selects the drawing operation that leaves out
// owners, so the release has to restore the one with owners and redraw before picking works again.
std::function<void(const std::string&)> KoordinataKiiras;

namespace {

// These tests are exact: with left and right held together none of them matches, so that motion
// makes no drag step.
bool CsakBal(TGombAllas a) { return a.Bal && !a.Jobb && !a.Kozep && !a.Shift; }
bool BalShifttel(TGombAllas a) { return a.Bal && !a.Jobb && !a.Kozep && a.Shift; }
bool CsakKozep(TGombAllas a) { return a.Kozep && !a.Bal && !a.Jobb && !a.Shift; }
bool CsakJobb(TGombAllas a) { return a.Jobb && !a.Bal && !a.Kozep && !a.Shift; }
// Shift is not tested, so hovering goes on while the key is down.
bool Semmi(TGombAllas a) { return !a.Bal && !a.Jobb && !a.Kozep; }

bool MasolasAllapot() { return Allapot == paMasolasKijeloles || Allapot == paMasolasElhelyezes; }

void Torles() {
  TAlapOsszetevo* o = Objektum;
  // Nodes go with their last element, reactions with the results; what is not counted
  // in a model list (a diagram, a drawing element) belongs to its owner.
  if (!o || !MasolhatoE(o)) return;
  // Looked up before the delete, while the object still exists.
  const bool Teher = OsszetevoListaja(o) == &TeherLista;
  delete o;
  if (Teher && SkalazasiMod == smAutomatikus) {
    AutomatikusLeptekek();
    Ujrarajzolas();
  }
  ObjektumBeallitasa(nullptr);
  ModellValtozott = true;
  Ertesit(vaModell);
  if (FelhasznaloiLepesVege) FelhasznaloiLepesVege();
}

void MasolasraValtas() {
  TAlapOsszetevo* o = Objektum;
  if (!o) return;
  TSorszamok* L = OsszetevoSorszamListaja(o);
  if (KijeloltE(o)) {
    // Paints the canvas only where the component is not hidden, leaving the depth and colour
    // buffers alone, so a toggle needs no full redraw.
    o->Megjelenit(MuvVaszonMelyseg);
    KijelolesbolTorol(o);
    if (L) L->SorszamTorlese(OsszetevoSorszama(o));
  } else if (L) {
    // Elements go to the front and everything else to the back: choosing a node N, then elements
    // E1 and E2, gives E2, E1, N.
    if (L == &ElemSorszamok)
      KijeloltOsszetevok.insert(KijeloltOsszetevok.begin(), o);
    else
      KijeloltOsszetevok.push_back(o);
    L->SorszamHozzaadas(OsszetevoSorszama(o));
  } else {
    return;
  }
  ParancsRacs.Cellak[0][1] = ElemListaSzovegge();
  if (ParancsSorFrissitese) ParancsSorFrissitese();
}

void Hover(int x, int y) {
  TAlapOsszetevo* o = KiemelesKovetes(x, y);
  if (o != Objektum) ObjektumBeallitasa(o);
}

// One drag step: the view operation without its own redraw, the copies after the
// cursor, one redraw.
void HuzasLepes(void (*Muvelet)(int, int, int, int), int x, int y) {
  {
    // Lives only to the end of this block; the redraw below must stay outside it.
    TUjrarajzolasSzunet Szunet;
    // Steps are incremental: a press at x = 100 and motions to 103 and 105 pass 100 to 103, then
    // 103 to 105.
    Muvelet(UtolsoEger.X, UtolsoEger.Y, x, y);
    TeljesKepBejelolve = false;
    UtolsoEger = {x, y};
    // Comes after the view change, so the copies are placed under the new view.
    if (Allapot == paMasolasElhelyezes) MasolatokEgerhez(x, y, false);
  }
  {
    // Only the view's own drags draw the quick picture; placing copies shows them whole.
    struct THuzasRajz {
      const bool Regi = NezetHuzasKozben;
      THuzasRajz() {
        NezetHuzasKozben = Allapot == paForgatasHuzas || Allapot == paZoomHuzas || Allapot == paEltolasHuzas;
      }
      ~THuzasRajz() { NezetHuzasKozben = Regi; }
    } HuzasRajz;
    Ujrarajzolas();
  }
  ModellValtozott = true;
}

}  // namespace

std::string KoordinataSzoveg(int x, int y) {
  return std::string(NyelvSzerint("Munkadarab koordináta: ", "Workpiece coordinates: ")) +
         VektorSzovegge(EgerModellPontja(x, y), VektorFormatum.Fajta, VektorFormatum.Pontossag);
}

void EgerLe(TEgerGomb Gomb, TGombAllas Allas, int x, int y) {
  AktualisMuvelet = MuvSzinMelyseg;
  if (SavosSzinSkala && MegjVezAllapot.MutatottFeszultsegTipus != 0) SavosSzinTablaValasztas(true);

  if (Gomb == egBal) {
    switch (Allapot) {
      case paAlap:
        // The first press on a component only selects it; a rotation needs another press, from
        // paKijelolve.
        if (Objektum) {
          Allapot = paKijelolve;
          const TTulajdonsagAblakKapcsolat& T = TulajdonsagAblakKapcsolat;
          if (T.FokuszalhatoE && T.FokuszalhatoE() && T.Fokuszba) T.Fokuszba();
          Kijelol(Objektum);
          break;
        }
        [[fallthrough]];
      case paKijelolve:
        UtolsoEger = {x, y};
        Allapot = Allas.Shift ? paZoomHuzas : paForgatasHuzas;
        break;
      case paZoomKezdet:
        GumiTeglalapKezd(x, y);
        UtolsoEger = {x, y};
        Allapot = paZoomVeg;
        break;
      case paZoomVeg:
        // The first corner is still in UtolsoEger from the press in paZoomKezdet.
        ZoomTeglalap(UtolsoEger.X, UtolsoEger.Y, x, y);
        ParancsAlaphelyzet();
        break;
      case paEltolasKezdet:
        GumiVonalKezd(x, y);
        UtolsoEger = {x, y};
        Allapot = paEltolasVeg;
        break;
      case paEltolasVeg:
        EltolasKetPont(UtolsoEger.X, UtolsoEger.Y, x, y);
        // Restored here already, so that a redraw after this point records owners without waiting
        // for the release.
        AktualisMuvelet = MuvSzinMelysegGazda;
        ParancsAlaphelyzet();
        ModellValtozott = true;
        break;
      case paTorles: Torles(); break;
      case paMasolasKijeloles:
        UtolsoEger = {x, y};
        MasolasraValtas();
        break;
      // The state stays as it is; the pixel is stored because a held motion turns the view during
      // placing too.
      case paMasolasElhelyezes: UtolsoEger = {x, y}; break;
      default: break;
    }
  } else if (Gomb == egJobb) {
    if (Allapot == paKijelolve || Allapot == paAlap) {
      UtolsoEger = {x, y};
      Allapot = paEltolasHuzas;
    } else if (Allapot == paTorles) {
      ParancsAlaphelyzet();
    } else if (MasolasAllapot()) {
      UtolsoEger = {x, y};
    }
  } else if (Gomb == egKozep) {
    // As the right button: a middle drag from a clicked component zooms as well.
    if (Allapot == paAlap || Allapot == paKijelolve) {
      UtolsoEger = {x, y};
      Allapot = paZoomHuzas;
    } else if (MasolasAllapot()) {
      UtolsoEger = {x, y};
    }
  }
}

void EgerMozgas(TGombAllas Allas, int x, int y) {
  if (Allapot == paZoomVeg) {
    GumiTeglalap(x, y);
  } else if (Allapot == paEltolasVeg) {
    GumiVonal(x, y);
    // Runs from the cursor back to the anchor: anchor (200, 150) and cursor (230, 140) give (-30,
    // 0, 10).
    VektorSorba({double(UtolsoEger.X - x), 0.0, double(UtolsoEger.Y - y)}, 1);
  }
  // UtolsoMozgas filters out repeated events at one pixel; it is separate from UtolsoEger, the
  // start of the next drag step.
  if (Allapot == paMasolasElhelyezes && (x != UtolsoMozgas.X || y != UtolsoMozgas.Y))
    MasolatokEgerhez(x, y);
  UtolsoMozgas = {x, y};

  if (Semmi(Allas)) {
    if (Allapot == paAlap || Allapot == paTorles || Allapot == paMasolasKijeloles) Hover(x, y);
  } else if (CsakBal(Allas)) {
    if (MasolasAllapot() || Allapot == paForgatasHuzas) HuzasLepes(ForgatasHuzas, x, y);
  } else if (BalShifttel(Allas) || CsakKozep(Allas)) {
    HuzasLepes(ZoomHuzas, x, y);
  } else if (CsakJobb(Allas)) {
    if (MasolasAllapot() || Allapot == paEltolasHuzas) HuzasLepes(EltolasHuzas, x, y);
  }

  if (KoordinataKiiras) KoordinataKiiras(KoordinataSzoveg(x, y));
}

void EgerFel(TEgerGomb, TGombAllas, int, int) {
  // Has to precede the final redraw, which fills the owners through this operation.
  AktualisMuvelet = MuvSzinMelysegGazda;
  SavosSzinTablaValasztas(false);
  // The copy states are not listed, so choosing or placing copies continues after a view drag.
  if (Allapot == paForgatasHuzas || Allapot == paZoomHuzas || Allapot == paEltolasHuzas) {
    Allapot = Objektum ? paKijelolve : paAlap;
    if (ParancsSorFrissitese) ParancsSorFrissitese();
  }
  // The drag drew without owners: the pick buffer is filled again.
  Ujrarajzolas();
}

// State that windows show and change but the model reads or writes: the display
// controller's check boxes and shown types, the copy state, the changed-model flag,
// the language and the property window's refresh. Plain core objects: the windows bind
// to them later, and every model operation runs without windows. Also the one reset
// of the whole model state, used by a new model and by every test.
#pragma once

#include <cstdint>
#include <vector>

#include "model/InformacioKezelo.h"
#include "numerics/Vektorok3D.h"

class TOsszetevo;

// What the display controller window shows (its check boxes, with their initial
// states) and the types it has chosen.
struct TMegjVezAllapot {
  bool CBEredetiVElemek = true;
  bool CBAlakValtozottVElemek = false;
  bool CBDrotVazz = true;
  bool CBFelulett = true;
  bool CBIgenybeVetelek = false;
  bool CBCsomoPontok = true;
  bool CBTerhek = true;
  bool CBKenyszerek = true;
  bool CBReakciok = false;
  bool CBRajzElemek = true;
  // Serial numbers beside the nodes and the elements (not stored in the model file).
  bool CBSorszamok = false;
  int MutatottAbraTipus = 0;        // internal-force diagram: 0 none, 1..8 the tags
  int MutatottFeszultsegTipus = 0;  // stress contour: 0 none, 1..8 the tags
  int DeformaltNezet = 0;           // 0 original, 1 deformed
};
extern TMegjVezAllapot MegjVezAllapot;

// The copy command's state, read by the model classes while copies are made (phase 1)
// and committed (phase 2).
extern std::uint8_t MasolasFazis;           // 0 none, 1 placing, 2 committing
extern int MasolasElottiCsomopontok;        // the node boundary of the copy
extern int MasolasElsoCsomopontja;          // node count when the first item was copied
extern int MasolasElottiPontok;             // VektorParLista count when copies were made
extern std::vector<T3DVektor> MasolatEredetiPontjai;

// The model has changes that were not saved.
extern bool ModellValtozott;

// Calculation results exist (between a successful calculation and their release). The
// analysis sets it; the elements and the display read it to show results.
extern bool VanSzamitasiEredm;

// A calculation runs on its worker thread (from TSzamitasFutas::Inditas to Atadas): the
// model is being read by the worker, so the session's resets, reading a file and
// releasing results are refused (a programming error), and the windows refuse editing;
// a redraw shows the model as it was. Safe to ask from any thread.
bool SzamitasFolyik();
// Set by the run object only.
void SzamitasFolyikBeallitas(bool Folyik);

// The language: 1 Hungarian, 2 English.
extern int Nyelv;
inline int NyelvIndex() { return Nyelv - 1; }
// Picks the text of the current language (Hungarian for any other value).
inline const char* NyelvSzerint(const char* Magyar, const char* Angol) {
  return Nyelv == 2 ? Angol : Magyar;
}

// A component that changes one of its own parameters as a consequence of another's edit
// tells the listeners (vaOsszetevo with Kitol, Index and Ertek): the property window
// refreshes that row when it shows Kitol.
void ParameterFrissitese(const TOsszetevo& Kitol, int Index, const TInformacio& Ertek);

// Switches the language (1 Hungarian, 2 English); listeners hear vaNyelv when it
// changed. Any other value is refused (false).
bool NyelvValtas(int UjNyelv);

// Back to the state of a fresh start: the copies and the selection are dropped, the
// model is cleared (every list, the node coordinate systems but the global one), the
// distinct-value lists are emptied, and the display controller, the copy state and the
// changed flag take their initial values. The language, the installed hooks (redraw,
// view, drawing operations) and the listeners stay: a new model keeps them.
void ModellAlaphelyzet();

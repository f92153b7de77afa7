// The new-model reset and the return to model building over every layer's state.
#include "persistence/Munkamenet.h"

#include "analysis/StatikusSzamitas.h"
#include "display/Arnyalas.h"
#include "display/MegjelenitesVezerlo.h"
#include "display/RajzElemKezelo.h"
#include "display/RajzKezelo.h"
#include "model/Beallitasok.h"
#include "model/Ellenorzes.h"
#include "model/Ertesitesek.h"
#include "model/ModellAllapot.h"
#include "model/Osszetevok.h"
#include "persistence/FileKezelo.h"
#include "persistence/FileKezeloBelso.h"
#include "persistence/Visszavonas.h"

// Clears the session layer by layer, then starts it again under a file name, or drops only the
// evaluation state. Clearing and naming are separate steps, so a model can be built in between;
// listeners are told in the second. Clearing and the return to building both require that no
// calculation is running.
void MunkamenetTorlese() {
  ELLENORIZ(!SzamitasFolyik());
  TUjrarajzolasSzunet Szunet;
  TErtesitesSzunet Csend;
  SzamitasiEredmenyekElengedese();
  ModellAlaphelyzet();
  RajzElemKezelo::RajzElemekTorlese();
  BeallitasokTorlese();
}

void BeallitasokTorlese() {
  BeallitasokAlaphelyzet();
  NezetAlaphelyzet();
  MegjelenitesiSzinekAlaphelyzet();
  FeszultsegSzinezes(0);
  TeljesKepBejelolve = false;
  MegjVezAblakLathato = false;
  TulajdonsagAblakLathato = false;
}

// Clearing must come first, because MunkamenetKezdete records the model in memory as the first
// undo step.
void MunkamenetAlaphelyzet() {
  MunkamenetTorlese();
  MunkamenetKezdete(std::string());
}

void MunkamenetKezdete(const std::string& FajlNev) {
  ModellFajlNev = FajlNev;
  FeliratFrissitese();
  VisszavonasAlaphelyzet();
  Ertesit(vaEredmenyekTorolve);
  Ertesit(vaModell);
  Ertesit(vaBeallitasok);
  Ertesit(vaNezet);
}

// Scales are recomputed only under smAutomatikus; in other modes this function leaves them alone.
void ModellEpitesreVissza() {
  ELLENORIZ(!SzamitasFolyik());
  TUjrarajzolasSzunet Szunet;
  Nullazz();
  FeszultsegValasztas(0);
  IgenybevetelAbraValasztas(0);
  SzamitasiEredmenyekTorlese();
  if (SkalazasiMod == smAutomatikus) AutomatikusLeptekek();
  Ertesit(vaNezet);
}

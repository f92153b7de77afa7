// The core state objects that windows bind to, and the reset of the whole model state.
#include "model/ModellAllapot.h"

#include "model/Osszetevok.h"
#include "model/TulajdonsagListak.h"
#include "model/VElemKezelo.h"

TMegjVezAllapot MegjVezAllapot;

std::uint8_t MasolasFazis = 0;
int MasolasElottiCsomopontok = 0;
int MasolasElsoCsomopontja = 0;
int MasolasElottiPontok = 0;
std::vector<T3DVektor> MasolatEredetiPontjai;

bool ModellValtozott = false;
bool VanSzamitasiEredm = false;
int Nyelv = 1;

TTulajdonsagFigyelo* TulajdonsagFigyelo = nullptr;

void ParameterFrissitese(const TOsszetevo& Kitol, int Index, const TInformacio& Ertek) {
  if (TulajdonsagFigyelo) TulajdonsagFigyelo->ParameterFrissitese(Kitol, Index, Ertek);
}

void ModellAlaphelyzet() {
  TUjrarajzolasSzunet Szunet;
  // Copies first, in the copy phase they were made in; then nothing is being copied.
  MasolatokTorlese();
  MasolasFazis = 0;
  MasolasElottiCsomopontok = 0;
  MasolasElsoCsomopontja = 0;
  MasolasElottiPontok = 0;
  MasolatEredetiPontjai.clear();
  ModellTorlese();
  SzfLista.clear();
  ListakTorlese();
  MegjVezAllapot = TMegjVezAllapot{};
  ModellValtozott = false;
  MozgatottCsomoPont = nullptr;
}

// The core state objects that windows bind to, and the reset of the whole model state.
#include "model/ModellAllapot.h"

#include <atomic>

#include "model/Ertesitesek.h"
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

namespace {
std::atomic<bool> SzamitasFut{false};
}
bool SzamitasFolyik() { return SzamitasFut.load(std::memory_order_acquire); }
void SzamitasFolyikBeallitas(bool Folyik) { SzamitasFut.store(Folyik, std::memory_order_release); }
int Nyelv = 1;

void ParameterFrissitese(const TOsszetevo& Kitol, int Index, const TInformacio& Ertek) {
  Ertesit(TErtesites{vaOsszetevo, &Kitol, Index, &Ertek});
}

bool NyelvValtas(int UjNyelv) {
  if (UjNyelv != 1 && UjNyelv != 2) return false;
  if (UjNyelv == Nyelv) return true;
  Nyelv = UjNyelv;
  Ertesit(vaNyelv);
  return true;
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

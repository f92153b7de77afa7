// The calculation's worker thread and its hand-over.
#include "analysis/SzamitasFutas.h"

#include "model/Ellenorzes.h"
#include "model/Ertesitesek.h"
#include "numerics/Megszakitas.h"

TSzamitasFutas::~TSzamitasFutas() {
  if (!Munka) return;
  // Asked for first, since the join inside Atadas would otherwise wait out the whole calculation.
  MegszakitasKerese();
  try {
    Atadas();
  } catch (...) {
    // A destructor drops the outcome; the results are released either way.
  }
}

void TSzamitasFutas::Inditas(TSzamolasJelentes& Jelentes) {
  ELLENORIZ(!Munka);
  SzamitasElokeszitese();
  Munka = std::make_unique<TSzamitasMunka>(Jelentes);
  // An earlier run leaves this true, so it is cleared before the new worker can set it.
  FKesz.store(false, std::memory_order_release);
  SzamitasFolyikBeallitas(true);
  try {
    Szal = std::thread([this] {
      Munka->Szamitas();
      FKesz.store(true, std::memory_order_release);
    });
  } catch (...) {
    // No thread started, so Munka is emptied again; otherwise the next Inditas would fail its
    // check.
    Munka.reset();
    SzamitasFolyikBeallitas(false);
    throw;
  }
}

TSzamitasEredmenye TSzamitasFutas::Atadas() {
  ELLENORIZ(Munka != nullptr);
  if (Szal.joinable()) Szal.join();
  SzamitasFolyikBeallitas(false);
  // Moved out first, so this object can start another run even if the hand-over throws.
  const std::unique_ptr<TSzamitasMunka> M = std::move(Munka);
  TSzamitasEredmenye Er = M->Atadas();
  if (Er.Sikeres) Ertesit(vaEredmenyekLetrejottek);
  return Er;
}

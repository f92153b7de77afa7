// The calculation on a worker thread, as the status window runs it: started on the
// interface thread, watched through the report interface and Kesz, and handed over on
// the interface thread once the worker has ended.
#pragma once

#include <atomic>
#include <memory>
#include <thread>

#include "analysis/StatikusSzamitas.h"
#include "analysis/SzamolasJelentes.h"
#include "model/ModellAllapot.h"

class TSzamitasFutas {
 public:
  TSzamitasFutas() = default;
  // A run still going is asked to stop, joined and its outcome dropped (its partial
  // results released on this thread).
  ~TSzamitasFutas();
  TSzamitasFutas(const TSzamitasFutas&) = delete;
  TSzamitasFutas& operator=(const TSzamitasFutas&) = delete;

  // On the calling thread: the old results are released (vaEredmenyekTorolve), the stop
  // request cleared, SzamitasFolyik becomes true, and the worker starts solving. Jelentes
  // is called from the worker and must outlive the run. A programming error while a run
  // is going.
  void Inditas(TSzamolasJelentes& Jelentes);
  // The worker has ended (Atadas will not wait). Safe from any thread.
  bool Kesz() const { return FKesz.load(std::memory_order_acquire); }
  // On the calling thread: waits for the worker, rethrows its exception here and turns
  // it into the outcome, or hands the results over; SzamitasFolyik becomes false, and a
  // successful run tells vaEredmenyekLetrejottek. A programming error without a run.
  TSzamitasEredmenye Atadas();

 private:
  std::unique_ptr<TSzamitasMunka> Munka;
  std::thread Szal;
  std::atomic<bool> FKesz{false};
};

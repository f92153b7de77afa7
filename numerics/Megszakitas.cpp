// The stop request of a running calculation.
#include "numerics/Megszakitas.h"

namespace {
// The flag publishes no other data, so relaxed order is enough for its accesses.
std::atomic<bool> Kerve{false};
static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler sets the request");
}  // namespace

void MegszakitasKerese() { Kerve.store(true, std::memory_order_relaxed); }
void MegszakitasTorlese() { Kerve.store(false, std::memory_order_relaxed); }
bool MegszakitasKert() { return Kerve.load(std::memory_order_relaxed); }

void MegszakitasEllenorzese() {
  // The throw leaves the request set, so later checks throw again until MegszakitasTorlese.
  if (MegszakitasKert()) throw EMegszakitva();
}

// The request to stop a running calculation: set by the status window's "Stop" button
// or by an interrupt of a headless run, read by the long loops of the decomposition,
// the solution and the assembly, which end the run in order when they see it.
#pragma once

#include <atomic>
#include <stdexcept>

// Asks the running calculation to stop; harmless when none runs. Safe to call from any
// thread and from a signal handler (a lock-free atomic store).
void MegszakitasKerese();
// Clears the request; the calculation does this when it starts.
void MegszakitasTorlese();
// Has a stop been asked for since the last MegszakitasTorlese?
bool MegszakitasKert();

// Raised by a long loop that saw the request; the calculation turns it into its outcome
// (a failed run with the "stopped" text), so it never leaves the solution procedure.
class EMegszakitva : public std::runtime_error {
 public:
  EMegszakitva() : std::runtime_error("the calculation was stopped") {}
};

// Raises EMegszakitva when a stop has been asked for. Cheap enough for once per column
// or per element.
void MegszakitasEllenorzese();

// The model-file reader under libFuzzer: any bytes either are refused with the file
// error, or build a model whose own file reads back into a model of the same shape.
// Anything else (a crash, a sanitizer report, another exception, a written file that is
// refused or lays out differently) is a finding. The bytes themselves may differ in the
// last bits of a load's direction, which the load normalises again on every reading.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "analysis/StatikusSzamitas.h"
#include "persistence/FileKezelo.h"
#include "persistence/Munkamenet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Adat, std::size_t Meret) {
  try {
    ModellFelepites(ModellFajlElemzes(std::string_view(reinterpret_cast<const char*>(Adat), Meret)));
  } catch (const EModellFajlHiba&) {
    return 0;
  }
  const std::string Elso = ModellFajlTartalma();
  const TModellFajl M = ModellFajlElemzes(Elso);
  ModellFelepites(M);
  const std::string Masodik = ModellFajlTartalma();
  const TModellFajl N = ModellFajlElemzes(Masodik);
  if (Masodik.size() != Elso.size() || N.VElemek.size() != M.VElemek.size() ||
      N.Kenyszerek.size() != M.Kenyszerek.size() || N.Terhek.size() != M.Terhek.size() ||
      N.Rendszerek.size() != M.Rendszerek.size())
    std::abort();
  // The model lists do not free their members: clear the model, as closing the program
  // does, so that nothing is left when the fuzzer ends.
  MunkamenetAlaphelyzet();
  return 0;
}

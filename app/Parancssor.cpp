// The dispatcher of the command line: --help, --version, and the table of modes.
#include "app/Parancssor.h"

#include <charconv>
#include <cstring>

#include "model/ModellAllapot.h"
#include "numerics/Matrixok.h"

namespace {

using TModFuggveny = int (*)(const std::vector<std::string>& Argumentumok);

// Kapcsolo is compared with the whole first argument; Futtatas receives the arguments after it and
// returns the exit code.
struct TMod {
  const char* Kapcsolo;
  TModFuggveny Futtatas;
};

// One entry per headless mode.
constexpr TMod Modok[] = {
    {"--solve", MegoldasMod},
    {"--render", RajzolasMod},
};

}  // namespace

void Hasznalat(std::FILE* Ki) {
  std::fputs(
      "Usage: fenodar [MODEL.mdl]\n"
      "       fenodar --solve MODEL.mdl [--lang hu|en] [--json OUT.json] [--matrix] [--csv DIR]\n"
      "                              [--certify [K]] [--save OUT.mdl]\n"
      "       fenodar --render MODEL.mdl OUT.png [options]\n"
      "       fenodar --help | --version\n"
      "\n"
      "Linear static finite-element analysis of small spatial structures.\n"
      "\n"
      "--solve   reads the model, calculates it, writes the result text file as the\n"
      "          model's text-file setting says and prints a summary.\n"
      "  --lang hu|en     language of the summary, the messages and the text file (hu)\n"
      "  --json OUT.json  every result as JSON\n"
      "  --matrix         with --json: the stiffness matrix and the load vector too\n"
      "  --csv DIR        nodes.csv, elements.csv and reactions.csv into DIR\n"
      "  --certify [K]    solves again with K more digits (8) and prints how many\n"
      "                   digits of the displacements and rotations are certified\n"
      "  --save OUT.mdl   writes the model as read (results are never stored)\n"
      "\n"
      "          On a terminal it shows the calculation's progress on standard error;\n"
      "          an interrupt (Ctrl+C) stops it and leaves no result file.\n"
      "\n"
      "--threads N  (with any mode) the threads of the calculation and of the drawing;\n"
      "             0, the default, uses every core\n"
      "\n"
      "Exit status: 0 success, 1 the calculation failed, 2 the input could not be read,\n"
      "3 an output file could not be written, 130 interrupted.\n",
      Ki);
}

void HibaUzenet(const std::string& Szoveg) { std::fprintf(stderr, "fenodar: %s\n", Szoveg.c_str()); }

// Aktualis picks the text, and the overload above adds the prefix and the line end.
void HibaUzenet(const TKetNyelvuSzoveg& Szoveg) { HibaUzenet(Szoveg.Aktualis()); }

namespace {

// Takes "--threads N" out of the arguments and sets SzalakSzama (the threads of the solver
// and of the redraw alike; it is not stored in the model). False, with a message, for a
// count that is missing or not a whole number from 0 on.
bool SzalakKapcsolo(std::vector<std::string>& Argumentumok) {
  // Goes through the whole list, so the option may stand before or after the mode, and the last of
  // several counts wins.
  for (std::size_t i = 0; i < Argumentumok.size(); ++i) {
    if (Argumentumok[i] != "--threads") continue;
    int n = -1;
    // A missing value becomes an empty string, which the check below refuses.
    const std::string Ertek = i + 1 < Argumentumok.size() ? Argumentumok[i + 1] : std::string();
    const auto [Vege, Hiba] = std::from_chars(Ertek.data(), Ertek.data() + Ertek.size(), n);
    // The number must fill the whole value: "4x" parses as 4 but stops at the x and is refused.
    // "-2" parses fully and fails on n < 0, and a count too large for int comes back as an error.
    if (Ertek.empty() || Hiba != std::errc() || Vege != Ertek.data() + Ertek.size() || n < 0) {
      HibaUzenet("--threads needs a whole number from 0 on (0: every core)");
      return false;
    }
    SzalakSzama = n;
    // Removes the option and its value together; the check above has made sure that the value
    // exists.
    Argumentumok.erase(Argumentumok.begin() + static_cast<std::ptrdiff_t>(i),
                       Argumentumok.begin() + static_cast<std::ptrdiff_t>(i) + 2);
    // The next argument has moved into this place, so the loop must look at index i again. At i =
    // 0 the unsigned index wraps round, and the ++i of the loop brings it back to 0.
    --i;
  }
  return true;
}

}  // namespace

int Parancssor(int argc, char** argv) {
  std::vector<std::string> Argumentumok(argv + 1, argv + argc);
  // Done before the dispatch: "--threads 4 --solve m.mdl" becomes "--solve m.mdl", so --solve is
  // then the first argument and the modes need not know the option.
  if (!SzalakKapcsolo(Argumentumok)) return kkBemenetHiba;
  // No arguments, or a model file: the window.
  if (Argumentumok.empty() || Argumentumok[0].empty() || Argumentumok[0][0] != '-')
    return AblakMod(argc, argv, Argumentumok);
  const std::string Elso = Argumentumok[0];
  if (Elso == "--version") {
    std::printf("fenodar %s\n", FENODAR_VERSION);
    return kkSiker;
  }
  if (Elso == "--help" || Elso == "-h") {
    Hasznalat(stdout);
    return kkSiker;
  }
  // With "--solve m.mdl --matrix" the mode gets "m.mdl" and "--matrix", and its return value
  // becomes the exit code unchanged.
  for (const TMod& m : Modok)
    if (Elso == m.Kapcsolo) return m.Futtatas(std::vector<std::string>(Argumentumok.begin() + 1, Argumentumok.end()));
  // Reached only by a first argument that begins with a dash and matches nothing above; it counts
  // as unreadable input, exit code 2.
  HibaUzenet("unknown mode or option: " + Elso + " (see fenodar --help)");
  return kkBemenetHiba;
}

// Writes the seed corpus of the model-file fuzz target: sound models of every kind, a few
// damaged ones and copies of the examples.
//   fenodar_magok_irasa <corpus folder> <examples folder>
#include <cstdio>
#include <exception>
#include <filesystem>

#include "persistence/Munkamenet.h"
#include "tests/support/ProbaModellek.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <corpus folder> <examples folder>\n", argv[0]);
    return 2;
  }
  try {
    ProbaModell::FuzzMagokIrasa(argv[1], argv[2]);
    MunkamenetAlaphelyzet();  // the last model built is freed before the leak check at exit
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  if (ProbaModell::Elutasitasok != 0) {
    std::fprintf(stderr, "the model refused %d value(s) of the builders\n", ProbaModell::Elutasitasok);
    return 1;
  }
  return 0;
}

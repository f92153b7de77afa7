// The command line of the fenodar executable: the dispatcher that picks a mode by its
// first argument, and one function per mode (each in a file of its own), so that a new
// mode is one more entry in the table of Parancssor.cpp.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "analysis/StatikusSzamitas.h"

// The exit codes of every mode.
enum TKilepesiKod : int {
  kkSiker = 0,          // done
  kkSzamitasHiba = 1,   // the calculation failed
  kkBemenetHiba = 2,    // the input (arguments or the model file) could not be read
  kkKimenetHiba = 3,    // an output file could not be written
  kkMegszakitva = 130,  // interrupted (SIGINT, SIGTERM), as a shell reports 128 + SIGINT
};

// Runs the program for argv; returns the exit code. "--threads N" anywhere sets the
// threads of the calculation and of the drawing (SzalakSzama) and is taken out first.
int Parancssor(int argc, char** argv);

// The usage text (English, as every command-line convention expects).
void Hasznalat(std::FILE* Ki);

// Writes one line of the current language (Nyelv) to standard error, prefixed with the
// program name.
void HibaUzenet(const std::string& Szoveg);
void HibaUzenet(const TKetNyelvuSzoveg& Szoveg);

// --solve MODEL.mdl [--lang hu|en] [--json OUT.json] [--matrix] [--csv DIR] [--certify [K]]
// [--save OUT.mdl]
// Argumentumok are the arguments after "--solve".
int MegoldasMod(const std::vector<std::string>& Argumentumok);
// The window; a model file among Argumentumok (the arguments after the program's name,
// the common options taken out) is opened once it shows. argc and argv go to Qt.
int AblakMod(int argc, char** argv, const std::vector<std::string>& Argumentumok);
int RajzolasMod(const std::vector<std::string>& Argumentumok);  // --render MODEL.mdl OUT.png [options]

// Models built the way the windows build them (every value through the parameter
// protocol), shared by the file tests and the fuzz target's seed writer: the element,
// item and support builders, the model with every kind of record, where a model file's
// sections start, and the seed corpus itself. No test framework here: a refused value is
// counted, and each user decides what a refusal means.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "elements/VElemek.h"
#include "elements/VElemekHaromszog.h"
#include "model/TerhekEsKenyszerek.h"
#include "persistence/FileKezelo.h"

// A beam's section values (outside the namespace, so that a test's own builders taking
// one are not met by argument-dependent lookup).
struct TSzelveny {
  double A = 1.0, E = 1.0, G = 1.0, Ito = 1.0, Iyy = 1.0, Izz = 1.0;
};

namespace ProbaModell {

// Every value a builder wrote and the model refused (a SetParam or a system that was
// not accepted) since the program started.
extern int Elutasitasok;

TD1C2S2* Racsrud(const T3DVektor& P1, const T3DVektor& P2, double A = 1.0, double E = 100.0);

TD1C2S12* Gerenda(const T3DVektor& P1, const T3DVektor& P2, const T3DVektor& Y, const TSzelveny& Sz = {},
                  int Csop1 = 1, int Csop2 = 1);
// A constant-strain triangle (Hajlitott: a bending triangle) through three points.
TD2C3* Haromszog(const T3DVektor& P1, const T3DVektor& P2, const T3DVektor& P3, bool Hajlitott = false,
                 double t = 0.1, double E = 1000.0, double mu = 0.3);
// A constraint (Kenyszer) or a load on node number Csp (1-based).
TTeherEsKenyszer* Tetel(bool Kenyszer, int Csp, TSzabadsagfokTipus Tipus, const T3DVektor& Irany, double Ertek,
                        int Csoport = 0);
// Fixes all three displacements of node Csp.
void Befogas(int Csp);

// A model with every kind of record and every setting away from its default, built into
// the current (new) model.
void GazdagModell();

// Where the sections of a model file start, from its parsed records.
struct TSzakaszok {
  std::size_t RajzElemek = FejlecHossz, CsomoPontok, VElemek, Fenntartott, Kenyszerek, Terhek, Rendszerek,
              CsomoPontRendszerek, Vege;
};
TSzakaszok SzakaszHelyek(const TModellFajl& M);

// Little-endian 32-bit x at Hely of b.
void Ir32(std::string& b, std::size_t Hely, std::int32_t x);
void FajlbaIr(const std::filesystem::path& p, const std::string& s);

// The seed corpus of the model-file reader's fuzz target into Korpusz: sound models of
// every kind and a few damaged ones, and the example files of Peldak copied in. Each
// model is built from a new one, and a new model is left behind.
void FuzzMagokIrasa(const std::filesystem::path& Korpusz, const std::filesystem::path& Peldak);

}  // namespace ProbaModell

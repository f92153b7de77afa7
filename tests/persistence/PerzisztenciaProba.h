// Shared pieces of the file tests: the fixture that starts every test from a new model,
// the shared builders of elements, constraints, loads and a model with every record kind
// (a value they write and the model refuses fails the test), and little-endian patching
// of file bytes.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "analysis/StatikusSzamitas.h"
#include "elements/VElemek.h"
#include "elements/VElemekHaromszog.h"
#include "model/Beallitasok.h"
#include "model/ModellAllapot.h"
#include "model/TerhekEsKenyszerek.h"
#include "model/VElemKezelo.h"
#include "numerics/Szamok.h"
#include "persistence/FileKezelo.h"
#include "persistence/FileKezeloBelso.h"
#include "persistence/Munkamenet.h"
#include "tests/support/ProbaModellek.h"

// ---- Builders (each element is appended to VElemLista, as the main window does) ----
// The shared builders; a value they write and the model refuses fails the test.

template <class F>
auto Felepites(F Epito) {
  const int Elotte = ProbaModell::Elutasitasok;
  auto Eredmeny = Epito();
  EXPECT_EQ(ProbaModell::Elutasitasok, Elotte) << "the model refused a value of the builder";
  return Eredmeny;
}

inline TD1C2S2* Racsrud(const T3DVektor& P1, const T3DVektor& P2, double A = 1.0, double E = 100.0) {
  return Felepites([&] { return ProbaModell::Racsrud(P1, P2, A, E); });
}

inline TD1C2S12* Gerenda(const T3DVektor& P1, const T3DVektor& P2, const T3DVektor& Y,
                         const TSzelveny& Sz = {}, int Csop1 = 1, int Csop2 = 1) {
  return Felepites([&] { return ProbaModell::Gerenda(P1, P2, Y, Sz, Csop1, Csop2); });
}

// A constant-strain triangle (Hajlitott: a bending triangle) through three points.
inline TD2C3* Haromszog(const T3DVektor& P1, const T3DVektor& P2, const T3DVektor& P3,
                        bool Hajlitott = false, double t = 0.1, double E = 1000.0, double mu = 0.3) {
  return Felepites([&] { return ProbaModell::Haromszog(P1, P2, P3, Hajlitott, t, E, mu); });
}

// A constraint (Kenyszer) or a load on node number Csp (1-based).
inline TTeherEsKenyszer* Tetel(bool Kenyszer, int Csp, TSzabadsagfokTipus Tipus,
                               const T3DVektor& Irany, double Ertek, int Csoport = 0) {
  return Felepites([&] { return ProbaModell::Tetel(Kenyszer, Csp, Tipus, Irany, Ertek, Csoport); });
}

// Fixes all three displacements of node Csp.
inline void Befogas(int Csp) {
  Felepites([&] {
    ProbaModell::Befogas(Csp);
    return 0;
  });
}

// A model with every kind of record and every setting away from its default.
inline void GazdagModell() {
  Felepites([] {
    ProbaModell::GazdagModell();
    return 0;
  });
}

using ProbaModell::FajlbaIr;
using ProbaModell::Ir32;
using ProbaModell::SzakaszHelyek;
using ProbaModell::TSzakaszok;

inline bool Egyenlo(const T3DVektor& a, const T3DVektor& b) { return EgyenloE(a, b); }

// ---- Bytes ----

inline void Ir64(std::string& b, std::size_t Hely, double x) {
  std::uint64_t u;
  std::memcpy(&u, &x, 8);
  for (int n = 0; n < 8; ++n) b[Hely + n] = static_cast<char>(u >> (8 * n));
}
inline std::int32_t Olvas32(const std::string& b, std::size_t Hely) {
  std::uint32_t x = 0;
  for (int n = 0; n < 4; ++n) x |= std::uint32_t{static_cast<unsigned char>(b[Hely + n])} << (8 * n);
  return static_cast<std::int32_t>(x);
}
inline double Olvas64(const std::string& b, std::size_t Hely) {
  std::uint64_t u = 0;
  for (int n = 0; n < 8; ++n) u |= std::uint64_t{static_cast<unsigned char>(b[Hely + n])} << (8 * n);
  double x;
  std::memcpy(&x, &u, 8);
  return x;
}

inline std::string FajlTartalom(const std::filesystem::path& p) {
  std::ifstream Be(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(Be), {});
}

// ---- Fixture ----

// Every test starts from, and leaves, a new model with the default settings, Hungarian
// texts and a point as decimal separator; files go into a fresh folder of its own.
class FajlTeszt : public ::testing::Test {
 protected:
  void SetUp() override {
    Alaphelyzet();
    Mappa = std::filesystem::temp_directory_path() /
            ("fenodar_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
             "_" + std::to_string(std::random_device{}()));
    std::filesystem::remove_all(Mappa);
    std::filesystem::create_directories(Mappa);
  }
  void TearDown() override {
    Alaphelyzet();
    std::error_code Hk;
    std::filesystem::remove_all(Mappa, Hk);
  }
  static void Alaphelyzet() {
    MunkamenetAlaphelyzet();
    Nyelv = 1;
    TizedesJel = '.';
  }
  std::filesystem::path Mappa;
};

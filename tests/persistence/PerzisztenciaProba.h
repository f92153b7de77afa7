// Shared pieces of the file tests: the fixture that starts every test from a new model,
// builders of elements, constraints and loads through their parameter protocol, and
// little-endian patching of file bytes.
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

// ---- Builders (each element is appended to VElemLista, as the main window does) ----

inline TD1C2S2* Racsrud(const T3DVektor& P1, const T3DVektor& P2, double A = 1.0, double E = 100.0) {
  auto* e = new TD1C2S2;
  VElemLista.Hozzaad(e);
  EXPECT_TRUE(e->SetParam(TD1C2::SorKezdopont, InformacioVektor(P1)));
  EXPECT_TRUE(e->SetParam(TD1C2::SorVegpont, InformacioVektor(P2)));
  EXPECT_TRUE(e->SetParam(TD1C2::SorA, InformacioValos(A)));
  EXPECT_TRUE(e->SetParam(TD1C2::SorE, InformacioValos(E)));
  return e;
}

struct TSzelveny {
  double A = 1.0, E = 1.0, G = 1.0, Ito = 1.0, Iyy = 1.0, Izz = 1.0;
};

inline TD1C2S12* Gerenda(const T3DVektor& P1, const T3DVektor& P2, const T3DVektor& Y,
                         const TSzelveny& Sz = {}, int Csop1 = 1, int Csop2 = 1) {
  auto* e = new TD1C2S12;
  VElemLista.Hozzaad(e);
  EXPECT_TRUE(e->SetParam(TD1C2::SorKezdopont, InformacioVektor(P1)));
  EXPECT_TRUE(e->SetParam(TD1C2::SorVegpont, InformacioVektor(P2)));
  EXPECT_TRUE(e->SetParam(TD1C2::SorYIrany, InformacioVektor(Y)));
  const double Ertekek[6] = {Sz.A, Sz.E, Sz.G, Sz.Ito, Sz.Iyy, Sz.Izz};
  for (int n = 0; n < 6; ++n) EXPECT_TRUE(e->SetParam(TD1C2::SorA + n, InformacioValos(Ertekek[n])));
  EXPECT_TRUE(e->SetParam(TD1C2::SorKezdoCsoport, InformacioEgesz(Csop1)));
  EXPECT_TRUE(e->SetParam(TD1C2::SorVegCsoport, InformacioEgesz(Csop2)));
  return e;
}

// A constant-strain triangle (Hajlitott: a bending triangle) through three points.
inline TD2C3* Haromszog(const T3DVektor& P1, const T3DVektor& P2, const T3DVektor& P3,
                        bool Hajlitott = false, double t = 0.1, double E = 1000.0, double mu = 0.3) {
  TD2C3* e = Hajlitott ? static_cast<TD2C3*>(new TD2C3S15) : static_cast<TD2C3*>(new TD2C3S6);
  VElemLista.Hozzaad(e);
  EXPECT_TRUE(e->SetParam(TD2C3::SorPont1, InformacioVektor(P1)));
  EXPECT_TRUE(e->SetParam(TD2C3::SorPont2, InformacioVektor(P2)));
  EXPECT_TRUE(e->SetParam(TD2C3::SorPont3, InformacioVektor(P3)));
  EXPECT_TRUE(e->SetParam(TD2C3::SorVastagsag, InformacioValos(t)));
  EXPECT_TRUE(e->SetParam(TD2C3::SorE, InformacioValos(E)));
  EXPECT_TRUE(e->SetParam(TD2C3::SorPoisson, InformacioValos(mu)));
  return e;
}

// A constraint (Kenyszer) or a load on node number Csp (1-based).
inline TTeherEsKenyszer* Tetel(bool Kenyszer, int Csp, TSzabadsagfokTipus Tipus,
                               const T3DVektor& Irany, double Ertek, int Csoport = 0) {
  TTeherEsKenyszer* t = Kenyszer ? static_cast<TTeherEsKenyszer*>(new TKenyszer)
                                 : static_cast<TTeherEsKenyszer*>(new TTeher);
  t->SetSzabadsagfokTipus(Tipus);
  EXPECT_TRUE(t->SetParam(TTeherEsKenyszer::SorCsomoPont, InformacioEgesz(Csp)));
  EXPECT_TRUE(t->SetParam(TTeherEsKenyszer::SorIrany, Kenyszer ? InformacioVektorKodolt(Irany) : InformacioVektor(Irany)));
  if (Tipus == sfElfordulas) {
    EXPECT_TRUE(t->SetParam(TTeherEsKenyszer::SorCsoport, InformacioEgesz(Csoport)));
  }
  EXPECT_TRUE(t->SetParam(TTeherEsKenyszer::SorErtek, InformacioValos(Ertek)));
  return t;
}

// Fixes all three displacements of node Csp.
inline void Befogas(int Csp) {
  for (const T3DVektor& d : {T3DVektor{1, 0, 0}, T3DVektor{0, 1, 0}, T3DVektor{0, 0, 1}})
    Tetel(true, Csp, sfElmozdulas, d, 0.0);
}

inline bool Egyenlo(const T3DVektor& a, const T3DVektor& b) { return EgyenloE(a, b); }

// ---- Bytes ----

inline void Ir32(std::string& b, std::size_t Hely, std::int32_t x) {
  for (int n = 0; n < 4; ++n) b[Hely + n] = static_cast<char>(static_cast<std::uint32_t>(x) >> (8 * n));
}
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
inline void FajlbaIr(const std::filesystem::path& p, const std::string& s) {
  std::ofstream Ki(p, std::ios::binary);
  Ki << s;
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

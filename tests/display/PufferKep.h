// Everything a redraw leaves behind: the depth, colour, owner and edge buffers (with
// the edge bits and the image points of marked cells) and the canvas, taken after a
// redraw drawn the plain way (one thread, the polygon tracer) or the fast way on a
// given number of threads, for comparing the two cell by cell.
#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "display/Arnyalas.h"
#include "display/KepernyoInterfesz.h"
#include "display/RajzKezelo.h"
#include "model/ModellAllapot.h"
#include "numerics/Matrixok.h"

struct TPufferKep {
  std::vector<float> Melyseg;
  std::vector<std::uint32_t> Szin;
  std::vector<TAlapOsszetevo*> Gazda;
  std::vector<void*> El;
  std::vector<std::uint64_t> Jelzok;
  std::vector<T3DVektor> Pont;  // zero where no edge is marked
  std::vector<std::uint32_t> Vaszon;
};

inline TPufferKep PufferKepe() {
  TPufferKep k{MelysegPuffer, SzinPuffer, GazdaPuffer, ElPuffer, ElJelzok, {}, {}};
  k.Pont.assign(PontPuffer.size(), NullVektor);
  for (std::size_t i = 0; i < PontPuffer.size(); ++i)
    if (ElJelolt(i)) k.Pont[i] = PontPuffer[i];
  if (RajzVaszon)
    for (int y = 0; y < RajzVaszon->Magassag(); ++y)
      for (int x = 0; x < RajzVaszon->Szelesseg(); ++x) k.Vaszon.push_back(RajzVaszon->GetPixel(x, y));
  return k;
}

// A redraw the plain way (Szalak = 0) or the fast way on Szalak threads.
inline TPufferKep RajzoltPufferKep(int Szalak) {
  const int Regi = SzalakSzama.load();
  RajzGyorsutak = Szalak > 0;
  SzalakSzama = Szalak > 0 ? Szalak : 1;
  RajzKezeloUjrarajzolas();
  RajzGyorsutak = true;
  SzalakSzama = Regi;
  return PufferKepe();
}

// Cells compared bit for bit.
template <class T>
bool Azonos(const T& a, const T& b) {
  return a == b;
}
inline bool Azonos(const float& a, const float& b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }
inline bool Azonos(const T3DVektor& a, const T3DVektor& b) {
  return std::bit_cast<std::uint64_t>(a.A) == std::bit_cast<std::uint64_t>(b.A) &&
         std::bit_cast<std::uint64_t>(a.B) == std::bit_cast<std::uint64_t>(b.B) &&
         std::bit_cast<std::uint64_t>(a.C) == std::bit_cast<std::uint64_t>(b.C);
}

// The first cell where two buffers differ, or "".
template <class T>
std::string ElsoElteres(const std::vector<T>& a, const std::vector<T>& b, const char* Nev) {
  if (a.size() != b.size()) return std::string(Nev) + ": sizes differ";
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!Azonos(a[i], b[i])) return std::string(Nev) + " differs at cell " + std::to_string(i);
  return {};
}

// Every buffer and the canvas of two pictures the same, cell for cell.
inline void KepekEgyeznek(const TPufferKep& Alap, const TPufferKep& k) {
  EXPECT_EQ(ElsoElteres(Alap.Melyseg, k.Melyseg, "depth"), "");
  EXPECT_EQ(ElsoElteres(Alap.Szin, k.Szin, "colour (finished cells)"), "");
  EXPECT_EQ(ElsoElteres(Alap.Gazda, k.Gazda, "owner"), "");
  EXPECT_EQ(ElsoElteres(Alap.El, k.El, "edge"), "");
  EXPECT_EQ(ElsoElteres(Alap.Jelzok, k.Jelzok, "edge bits"), "");
  EXPECT_EQ(ElsoElteres(Alap.Pont, k.Pont, "edge point"), "");
  EXPECT_EQ(ElsoElteres(Alap.Vaszon, k.Vaszon, "canvas"), "");
}

// The picture drawn the plain way, then the fast way on 1, 2, 3 and 15 threads: every
// buffer and the canvas the same, cell for cell.
inline void SzalakSzerintEgyezik() {
  const TPufferKep Alap = RajzoltPufferKep(0);
  for (int Szalak : {1, 2, 3, 15}) {
    SCOPED_TRACE(std::to_string(Szalak) + " threads");
    KepekEgyeznek(Alap, RajzoltPufferKep(Szalak));
  }
}

// The wireframe or the surfaces, as drawn while the view is dragged (the banded colour
// table, no owners) or not, in the view of the thread comparisons.
inline void JelenetNezete(bool Drotvaz, bool Huzas) {
  MegjVezAllapot.CBDrotVazz = Drotvaz;
  if (Huzas) {
    AktualisMuvelet = MuvSzinMelyseg;
    SavosSzinTablaValasztas(true);
    NezetHuzasKozben = true;
  }
  NezetBeallitas({1.0, -2.0, 1.3}, {0.0, 0.0, 1.0});
  TeljesKepLetrehozas();
}
// Back to the drawing state of a redraw with no drag.
inline void HuzasNelkul() {
  AktualisMuvelet = MuvSzinMelysegGazda;
  SavosSzinTablaValasztas(false);
  NezetHuzasKozben = false;
}

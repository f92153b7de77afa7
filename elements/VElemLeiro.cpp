// The table of the finite-element classes.
#include "elements/VElemLeiro.h"

#include "elements/VElemek.h"
#include "elements/VElemekHaromszog.h"

namespace {

template <class T>
TVElemTeljes* Uj() {
  return new T;
}

// The triangles' stress field, through their own functions.
constexpr TFeszultsegMezo HaromszogFeszultseg{
    [](const TVElemTeljes& e, float L1, float L2, float z, int Tipus) {
      return static_cast<const TD2C3&>(e).GetFeszultseg(L1, L2, z, Tipus);
    },
    [](const TVElemTeljes& e, int Tipus) { return static_cast<const TD2C3&>(e).GetFeszMax(Tipus); },
    [](const TVElemTeljes& e, int Tipus) { return static_cast<const TD2C3&>(e).GetFeszMin(Tipus); },
};

// Own data of a bar: one-axis system, Hossz, A, E; of a beam: its system, two group
// bytes, seven section values; of the triangles: system, KettoY … mu (then the bending
// triangle's Ztag byte).
constexpr TVElemLeiro Leirok[] = {
    {TD1C2S2::OsztalyHelye, "TD1C2S2", 2, 105, {{{0, 12}, {0, 0}}}, nullptr, Uj<TD1C2S2>,
     TD1C2S2::SorTabla},
    {TD1C2S12::OsztalyHelye, "TD1C2S12", 2, 187, {{{0, 15}, {122, 7}}}, nullptr, Uj<TD1C2S12>,
     TD1C2S12::SorTabla},
    {TD2C3S6::OsztalyHelye, "TD2C3S6", 3, 181, {{{0, 21}, {0, 0}}}, &HaromszogFeszultseg, Uj<TD2C3S6>,
     TD2C3S6::SorTabla},
    {TD2C3S15::OsztalyHelye, "TD2C3S15", 3, 182, {{{0, 21}, {0, 0}}}, &HaromszogFeszultseg,
     Uj<TD2C3S15>,
     TD2C3S15::SorTabla},
};

}  // namespace

std::span<const TVElemLeiro> VElemLeirok() { return Leirok; }

const TVElemLeiro* VElemLeiro(std::uint8_t Helyem) {
  for (const TVElemLeiro& l : Leirok)
    if (l.Helyem == Helyem) return &l;
  return nullptr;
}

std::uint8_t LathatoSorokSzama(std::span<const TVElemParamSor> Sorok) {
  std::uint8_t n = 0;
  for (const TVElemParamSor& s : Sorok)
    if (s.Tipus != itErdektelen) ++n;
  return n;
}

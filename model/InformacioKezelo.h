// One typed parameter value of the component protocol (TInformacio, TInfoTipus), small
// builders for it, and its 40-byte image in the model file, written and read by an
// explicit little-endian encoder and decoder.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "numerics/Vektorok3D.h"

// The type of a parameter. The values are those of the file image (byte 8).
enum TInfoTipus : std::uint8_t {
  itErdektelen = 0,    // not applicable: the parameter is hidden
  itVektor = 1,        // a T3DVektor
  itValos = 2,         // a real
  itEgesz = 3,         // an integer
  itSzoveg = 4,        // a text
  itBool = 5,          // a switch
  itVektorKodolt = 6,  // a direction chosen by name from a fixed set
};

// Only the field that matches InformacioTipus is meaningful. In memory ValosSzam is a
// field of its own; in the file image it shares the first 8 bytes of Vektor.
struct TInformacio {
  std::string Szoveg;
  TInfoTipus InformacioTipus = itErdektelen;
  bool Kapcsolo = false;
  std::int32_t EgeszSzam = 0;
  T3DVektor Vektor;
  double ValosSzam = 0.0;
};

TInformacio InformacioErdektelen();
TInformacio InformacioVektor(const T3DVektor& v);
TInformacio InformacioVektorKodolt(const T3DVektor& v);
TInformacio InformacioValos(double x);
TInformacio InformacioEgesz(std::int32_t n);
TInformacio InformacioSzoveg(std::string s);
TInformacio InformacioBool(bool b);

// The file image: offset 0 text reference (4), 4 reserved (4), 8 InformacioTipus (1),
// 9 Kapcsolo (1), 10 reserved (2), 12 EgeszSzam (int32), 16 Vektor (3 reals) or
// ValosSzam (the first of them). All little-endian.
inline constexpr std::size_t InformacioFajlKepMeret = 40;
using TInformacioFajlKep = std::array<std::uint8_t, InformacioFajlKepMeret>;

// Writes the type byte and the one meaningful field; every other byte is 0, the text
// reference included (a text is never stored through the image).
TInformacioFajlKep InformacioFajlKepbe(const TInformacio& Info);

// Reads the type byte and the field that belongs to it; the other fields of Info are
// left at their defaults and the text reference is never read. A type byte outside
// 0..6 gives False and leaves Info unchanged.
bool InformacioFajlKepbol(const TInformacioFajlKep& Kep, TInformacio& Info);

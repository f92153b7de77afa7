// Every finite-element class described in one place: its tag, node count, the layout of
// its model-file record and whether it has a stress field. The class table of tags,
// the factory and the model file's reader and writer read this table; a new element
// class is one row here plus its class.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

class TVElemTeljes;

// A run of reals in an element's own record (after the tag): offset and count.
struct TValosSzakasz {
  std::size_t Kezdet = 0;
  std::size_t Darab = 0;
};

struct TVElemLeiro {
  std::uint8_t Helyem;        // the class tag of the model file
  const char* Nev;            // the class name
  std::uint8_t CsomoPontok;   // node count
  // The whole record in the model file: the tag, the element's own data (ElMent) and
  // one 32-bit node number per node.
  std::size_t RekordHossz;
  // The reals of the own data, which must be finite; unused runs have Darab 0.
  std::array<TValosSzakasz, 2> Valosak;
  bool Feszultseg;            // a stress field (the contours of the display)
  TVElemTeljes* (*Letrehozas)();  // a new, empty element; the caller owns it
};

// The rows, in tag order.
std::span<const TVElemLeiro> VElemLeirok();
// The row of a tag; null for a tag no class has.
const TVElemLeiro* VElemLeiro(std::uint8_t Helyem);

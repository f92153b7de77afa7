// Every finite-element class described in one place: its tag, node count, the layout of
// its model-file record, whether it has a stress field, and its table of parameter rows.
// The class table of tags, the factory, the parameter protocol and the model file's
// reader and writer read this table; a new element class is one row here plus its class.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "model/InformacioKezelo.h"

class TVElemTeljes;

// One parameter row of an element class: what GetParamMegnevezes, GetParamTipus,
// GetParamIrhato, GetParameterLista, GetParam and SetParam answer for its index.
struct TVElemParamSor {
  using TOlvas = TInformacio (*)(const TVElemTeljes& e, int Index);
  // Called only with a value of the row's type on a writable row; False: refused and
  // nothing changed.
  using TIr = bool (*)(TVElemTeljes& e, int Index, const TInformacio& Ertek);

  int Index;            // the parameter index, 1-based; the rows of a table are 1, 2, ...
  const char* Magyar;   // the row label in both languages
  const char* Angol;
  // itErdektelen: a hidden row, not shown and not counted; it keeps its label.
  TInfoTipus Tipus;
  bool Irhato;
  int Lista;            // the distinct-value list (TulajdonsagLista number); 0: none
  TOlvas Olvas;         // null: InformacioErdektelen
  TIr Ir;               // null: refused
};

// What the stress field of a class gives of an element of it: the stress of kind Tipus
// (1 σx, 2 σy, 3 τxy, 4 σ1, 5 σ2, 6 σ3, 7 σ1 − σ3, 8 von Mises; any other 0) at area
// coordinates (L1, L2) and distance z from the mid-plane, and its largest and smallest
// value over the element.
struct TFeszultsegMezo {
  float (*Ertek)(const TVElemTeljes& e, float L1, float L2, float z, int Tipus);
  float (*Max)(const TVElemTeljes& e, int Tipus);
  float (*Min)(const TVElemTeljes& e, int Tipus);
};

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
  // The stress field (the contours of the display, the result file's stress table, the
  // JSON output); null for a class without one.
  const TFeszultsegMezo* Feszultseg;
  TVElemTeljes* (*Letrehozas)();  // a new, empty element; the caller owns it
  std::span<const TVElemParamSor> (*ParamSorok)();  // the parameter rows, index order
};

// The rows, in tag order.
std::span<const TVElemLeiro> VElemLeirok();
// The row of a tag; null for a tag no class has.
const TVElemLeiro* VElemLeiro(std::uint8_t Helyem);
// The number of shown rows (those not hidden) of a parameter table: the class's
// parameter count.
std::uint8_t LathatoSorokSzama(std::span<const TVElemParamSor> Sorok);

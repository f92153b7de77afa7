// Every finite-element class described in one place: its tag, node count, the layout of
// its model-file record, whether it has a stress field, its table of parameter rows and
// its sections of the result text file. The class table of tags, the factory, the
// parameter protocol, the model file's reader and writer and the result text file read
// this table; a new element class is one row here plus its class.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "model/InformacioKezelo.h"
#include "numerics/Vektorok3D.h"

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
// value over the element. FelVastagsag, where the stress varies over the face and
// through the thickness, gives the distance of the two faces from the mid-plane (the
// contour colours every grid point of both faces); without it the stress is one value
// over the element, taken at the centre.
struct TFeszultsegMezo {
  float (*Ertek)(const TVElemTeljes& e, float L1, float L2, float z, int Tipus);
  float (*Max)(const TVElemTeljes& e, int Tipus);
  float (*Min)(const TVElemTeljes& e, int Tipus);
  float (*FelVastagsag)(const TVElemTeljes& e);
};

// A run of reals in an element's own record (after the tag): offset and count.
struct TValosSzakasz {
  std::size_t Kezdet = 0;
  std::size_t Darab = 0;
};

// ---- The result text file ----

// What a column of a class's result table shows of an element.
enum TEredmenyCellaFajta : std::uint8_t {
  ecSorszam,      // its serial number in the element list
  ecCsomoPontok,  // its node numbers, each as wide as the node count + 1 needs
  ecEgeszPar,     // the two integers of Par, each as wide as the widest of the table
  ecValos,        // the real of Valos
  ecVektor,       // the three reals of Vektor
};

// One column of a result table. Its width: a serial number as wide as the element count
// needs; node numbers and integer pairs one place wider each than their digits; a real
// or a vector as its exponent, the precision and sign, point and "E±" need; never less
// than MinSzel.
struct TEredmenyOszlop {
  const char* Magyar;  // the heading in both languages
  const char* Angol;
  TEredmenyCellaFajta Fajta;
  std::array<std::uint8_t, 2> MinSzel;  // the least width in Hungarian and in English
  // Reals: the classes (bit 1 << tag) whose elements' Valos share this column's exponent
  // width, wherever they are written; 0: only the values of this table count.
  std::uint32_t KozosKitevo = 0;
  bool EredmenyKell = false;  // shown only after a calculation
  double (*Valos)(const TVElemTeljes& e) = nullptr;
  T3DVektor (*Vektor)(const TVElemTeljes& e) = nullptr;
  std::array<int, 2> (*Par)(const TVElemTeljes& e) = nullptr;
};

// One section of a class in the result text file: a line before it, then (unless it
// needs results and there are none) its title, the class name and Utotag, and its table
// or, without columns, the fixed text.
struct TEredmenySzakasz {
  const char* Utotag;
  bool EredmenyKell;
  std::span<const TEredmenyOszlop> Oszlopok;
  const char* SzovegMagyar = nullptr;
  const char* SzovegAngol = nullptr;
};

// The stored end force f(Sor) of an element's last calculation; 0 without one.
double VegEro(const TVElemTeljes& e, int Sor);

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
  std::span<const TEredmenySzakasz> EredmenySzakaszok;  // in the result text file, in order
};

// The rows, in tag order.
std::span<const TVElemLeiro> VElemLeirok();
// The row of a tag; null for a tag no class has.
const TVElemLeiro* VElemLeiro(std::uint8_t Helyem);
// The number of shown rows (those not hidden) of a parameter table: the class's
// parameter count.
std::uint8_t LathatoSorokSzama(std::span<const TVElemParamSor> Sorok);

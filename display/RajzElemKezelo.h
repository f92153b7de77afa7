// Drawing elements: auxiliary figures of the model that take no part in the analysis
// (segment, circle, arc, triangle, tetrahedron), their one list, their model-file
// records, extents and text listings. All points are model points; the figures are
// drawn in RajzElemSzin with the element as the owner of its pixels.
// The classes live in their own namespace: the display triangle of the shaded surfaces
// has the name THaromSzog too.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/Folyam.h"
#include "model/Osszetevok.h"
#include "model/RajzMuveletek.h"
#include "numerics/Vektorok3D.h"

namespace RajzElemKezelo {

class TRajzElem : public TAlapOsszetevo {
 public:
  // Leaves RajzElemLista (and, through the base, the selection).
  ~TRajzElem() override;

  // The base behaviour, then the figure itself (Rajzol).
  void Megjelenit(TInterfeszFuggveny Muvelet) override;
  // The record: the type byte, then the fields in their declared order.
  void ElMent(TFolyam& Folyam) const;
  // Appends the text listing.
  virtual void Listaz(std::vector<std::string>& Sorok) const = 0;
  virtual TKiterjedes Kiterjedes() const = 0;
  virtual void Rajzol(TInterfeszFuggveny Muvelet) = 0;
  // The type byte of the record (0 segment … 4 tetrahedron).
  virtual std::uint8_t Tipusa() const = 0;
  // Clears its owner cells, leaves the list, is freed; then the redraw.
  void Torol();

 protected:
  // Appends the element to RajzElemLista.
  TRajzElem();
  virtual void MezokIrasa(TFolyam& Folyam) const = 0;
};

class TSzakasz : public TRajzElem {
 public:
  TSzakasz(const T3DVektor& Honnan, const T3DVektor& Hova);
  // Reads the fields (the type byte has been read); null when the stream ended.
  static TSzakasz* BeOlvas(TFolyam& Folyam);
  void Listaz(std::vector<std::string>& Sorok) const override;
  TKiterjedes Kiterjedes() const override;
  void Rajzol(TInterfeszFuggveny Muvelet) override;
  std::uint8_t Tipusa() const override { return 0; }
  T3DVektor KezdoPont, VegPont;

 protected:
  void MezokIrasa(TFolyam& Folyam) const override;
};

class TKor : public TRajzElem {
 public:
  TKor(const T3DVektor& Kozep, const T3DVektor& Normal, double Sug);
  static TKor* BeOlvas(TFolyam& Folyam);
  void Listaz(std::vector<std::string>& Sorok) const override;
  TKiterjedes Kiterjedes() const override;
  void Rajzol(TInterfeszFuggveny Muvelet) override;
  std::uint8_t Tipusa() const override { return 1; }
  // The point where the circle's chords start: KozepPont + Sugar·unit(MerolegesVektor(Normalis)).
  T3DVektor KezdoPontja() const;
  T3DVektor KozepPont, Normalis;
  double Sugar;

 protected:
  void MezokIrasa(TFolyam& Folyam) const override;
};

class TKorIv : public TRajzElem {
 public:
  // Szg in radians, turning KezdoPont about the axis Normal through Kozep.
  TKorIv(const T3DVektor& Kozep, const T3DVektor& Normal, const T3DVektor& Kezdo, double Szg);
  static TKorIv* BeOlvas(TFolyam& Folyam);
  void Listaz(std::vector<std::string>& Sorok) const override;
  TKiterjedes Kiterjedes() const override;
  void Rajzol(TInterfeszFuggveny Muvelet) override;
  std::uint8_t Tipusa() const override { return 2; }
  T3DVektor KozepPont, Normalis, KezdoPont;
  double Szog;

 protected:
  void MezokIrasa(TFolyam& Folyam) const override;
};

// Drawn as its three sides.
class THaromSzog : public TRajzElem {
 public:
  THaromSzog(const T3DVektor& CsucsPont1, const T3DVektor& CsucsPont2, const T3DVektor& CsucsPont3);
  static THaromSzog* BeOlvas(TFolyam& Folyam);
  // No lines.
  void Listaz(std::vector<std::string>& Sorok) const override;
  TKiterjedes Kiterjedes() const override;
  void Rajzol(TInterfeszFuggveny Muvelet) override;
  std::uint8_t Tipusa() const override { return 3; }
  T3DVektor Csucs1, Csucs2, Csucs3;

 protected:
  void MezokIrasa(TFolyam& Folyam) const override;
};

// Drawn as its six edges.
class TTetraeder : public TRajzElem {
 public:
  TTetraeder(const T3DVektor& CsucsPont1, const T3DVektor& CsucsPont2, const T3DVektor& CsucsPont3,
             const T3DVektor& CsucsPont4);
  static TTetraeder* BeOlvas(TFolyam& Folyam);
  void Listaz(std::vector<std::string>& Sorok) const override;
  TKiterjedes Kiterjedes() const override;
  void Rajzol(TInterfeszFuggveny Muvelet) override;
  std::uint8_t Tipusa() const override { return 4; }
  T3DVektor Csucs1, Csucs2, Csucs3, Csucs4;

 protected:
  void MezokIrasa(TFolyam& Folyam) const override;
};

// Every drawing element in order of creation. The elements own themselves: each is
// freed by Torol, or by RajzElemekTorlese.
extern std::vector<TRajzElem*> RajzElemLista;

// The element of type Tipus read from the stream (appended to the list); null for any
// other type byte, or when the stream ended inside the record (nothing is made then).
TRajzElem* RajzElemOlvasas(std::uint8_t Tipus, TFolyam& Folyam);
// The count (32-bit) and the records in list order.
void RajzElemekMentese(TFolyam& Folyam);
// The count and the records, each element made in file order. False when the stream
// ended or a type byte was not one of the five; the elements read until then stay.
bool RajzElemekOlvasasa(TFolyam& Folyam);
// Frees every drawing element (the new-model reset, the end of the program).
void RajzElemekTorlese();

// The listing of every element, in list order.
std::vector<std::string> RajzElemekListaja();

// Installs the drawing elements' part of the redraw and of the total image.
void RajzElemekKotese();

}  // namespace RajzElemKezelo

// The finite element base TVElem as the model sees it: the node positions and the two
// questions the node code asks an element (which freedoms it needs at a node, which
// rotation group it belongs to there). The element classes derive from it and add the
// rest of the element base (stiffness, results, file records).
#pragma once

#include <cstdint>
#include <vector>

#include "model/Osszetevok.h"
#include "model/VElemKezelo.h"

class TVElem : public TTranszfOsszetevo {
 public:
  // Detaches every attached node position (a node left without elements is destroyed)
  // and leaves VElemLista. A subclass that still has to read its own parameters while
  // leaving (the distinct-value lists) does that in its own destructor; taking itself
  // out of VElemLista first is harmless, this then does nothing more.
  ~TVElem() override;

  std::uint8_t CsomoPontokSzama() const { return CSSZ; }
  // Position k - 1 holds node k (k = 1..CSSZ); null until attached. Not owning.
  // Written by CsomoPontHozzarendel and CsomoPontLevalaszt.
  std::vector<TCsomoPont*> CsomoPontok;
  // The parameter row of node position k (1-based): rows 3 on in every class.
  static constexpr int CsomoPontSor(int k) { return SorSorszam + k; }

  // The freedom kinds the element needs at node position Index (1..CSSZ).
  virtual TCsomopontiSzabadsagFokok SzabadsagFokFajtai(int Index) const = 0;
  // The rotation group at node position Index: 0 unless the class has groups.
  virtual std::uint8_t GetCsoport(int Index) const;
  // The class tag: 1 truss bar, 2 spatial beam, 3 constant-strain triangle,
  // 4 bending triangle.
  virtual std::uint8_t Helyem() const = 0;
  // Whether the node at position k (1..CSSZ) may move to P: a node asks every element
  // before it moves, because a move it has made cannot be undone by an element that it
  // left without length or area. Changes nothing.
  virtual bool CsomoPontHelyeElfogadhato([[maybe_unused]] int k,
                                         [[maybe_unused]] const T3DVektor& P) const {
    return true;
  }

  TOsszetevoLista* Listam() const override;

  // The 0-based position of node n in CsomoPontok, -1 when n is not attached here.
  int CsomoPontHelye(const TCsomoPont* n) const;

 protected:
  TVElem() = default;
  // Sets CSSZ and makes every node position null.
  void CsomoPontokSzamanakBeallitasa(std::uint8_t n);

  std::uint8_t CSSZ = 0;
};

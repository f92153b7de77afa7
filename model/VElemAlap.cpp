// The node-facing part of the finite element base.
#include "model/VElemAlap.h"

#include <algorithm>

TVElem::~TVElem() {
  // ModellTorlese has already nulled the positions when the whole model is cleared, so nothing is
  // detached here then.
  for (int k = 1; k <= static_cast<int>(CsomoPontok.size()); ++k)
    if (CsomoPontok[static_cast<std::size_t>(k - 1)]) CsomoPontLevalaszt(this, k);
  VElemLista.Eltavolit(this);
}

std::uint8_t TVElem::GetCsoport(int) const { return 0; }

TOsszetevoLista* TVElem::Listam() const { return &VElemLista; }

int TVElem::CsomoPontHelye(const TCsomoPont* n) const {
  auto h = std::find(CsomoPontok.begin(), CsomoPontok.end(), n);
  // A null n is refused because unattached positions are null too and would match it.
  return (n && h != CsomoPontok.end()) ? static_cast<int>(h - CsomoPontok.begin()) : -1;
}

void TVElem::CsomoPontokSzamanakBeallitasa(std::uint8_t n) {
  CSSZ = n;
  // Overwrites the pointers without telling the nodes, so call it before any node is attached.
  CsomoPontok.assign(n, nullptr);
}

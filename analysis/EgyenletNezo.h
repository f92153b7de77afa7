// The equation viewer's content, read on demand: cells of the stiffness matrix (as
// assembled or as modified and decomposed) straight from its envelope storage, the
// degrees of freedom, loads, reactions, the numbering and the check column, all as
// text in the equation-system number format; which columns are entirely zero; the
// widest text the format can give; the row of a degree of freedom named by its node.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/VElemKezelo.h"
#include "numerics/Matrixok.h"

// The matrices and vectors of one calculation, borrowed (null where missing). The one
// place that knows where the results live.
struct TEgyenletRendszer {
  const TNegyzetesMatrix* Eredeti = nullptr;   // as assembled
  const TNegyzetesMatrix* Modosult = nullptr;  // modified, decomposed in place
  const TMatrix* Szabadsagfokok = nullptr;
  const TMatrix* Terhek = nullptr;
  const TMatrix* Reakciok = nullptr;
  const TMatrix* Proba = nullptr;
  int OsszSzf = 0;
};
// The results of the last calculation; all null and 0 without results.
TEgyenletRendszer AktualisEgyenletRendszer();

// The one-column grids of the viewer, in their order on screen.
enum TEgyenletOszlop : int {
  eoSzabadsagFokok,  // EredmSzf
  eoTerhek,          // Teher
  eoReakciok,        // Reakc
  eoProba,           // ProbaVektor: the trial value, or its error in per cent
  eoDarab
};

class TEgyenletNezo {
 public:
  TEgyenletNezo() = default;
  // Takes the system and the node numbering of the current model (CsomoPontLista).
  explicit TEgyenletNezo(const TEgyenletRendszer& R);

  int OsszSzf() const { return FR.OsszSzf; }
  // Which matrix is shown: the modified one (default) or the assembled one.
  bool Modosult() const { return FModosult; }
  void SetModosult(bool m) { FModosult = m; }
  // The check column shows (trial − 1)·100 followed by "%" instead of the trial value.
  bool HibaMod() const { return FHiba; }
  void SetHibaMod(bool h) { FHiba = h; }
  // The shown matrix (null when missing).
  const TNegyzetesMatrix* Matrix() const { return FModosult ? FR.Modosult : FR.Eredeti; }

  // Cell (r, c), 1-based, of the shown matrix in the number format; empty for a zero
  // and outside the matrix.
  std::string MatrixCella(int r, int c) const;
  // Column c of the shown matrix holds no non-zero entry. Worked out once per matrix,
  // at the first question (a column with a non-zero diagonal needs no scan).
  bool UresOszlop(int c) const;
  // The number of entirely zero columns of the shown matrix.
  int UresOszlopokSzama() const;
  // Row r of a one-column grid: empty for a zero entry, except in the check column,
  // which always shows its value.
  std::string OszlopCella(TEgyenletOszlop o, int r) const;
  // The numbering grid: the node's number at its first degree of freedom (else
  // empty), and the degree of freedom's number on every row that belongs to a node.
  std::string CsomopontCella(int r) const;
  std::string SzabadsagFokCella(int r) const;

  // The row of a degree of freedom: node Csp (1-based), displacement or rotation,
  // Tengely 0..2 (x, y, z of the node's system), for a rotation its group's ordinal
  // Csoport (1..the node's groups). 0 when the node or that freedom does not exist.
  int SzabadsagFokSora(int Csp, TSzabadsagfokTipus Tipus, int Tengely, int Csoport) const;

 private:
  struct TCsomopontSorai {
    int Elso = 0;       // SzfKSsz
    bool Elmozdulas = false;
    int Csoportok = 0;  // rotation groups (0: no rotations)
  };
  void UresOszlopokKeresese(const TNegyzetesMatrix* m) const;

  TEgyenletRendszer FR;
  bool FModosult = true;
  bool FHiba = false;
  std::vector<TCsomopontSorai> FCsomopontok;  // per node, list order
  std::vector<int> FSorCsomopontja;           // per row 0..n: the node's number, 0 none
  std::vector<std::uint8_t> FSorElso;         // per row: the node's first freedom
  // Per matrix (0 assembled, 1 modified): whether the columns were looked at and
  // which of them are zero (index c, 1-based).
  mutable bool FUresKeresve[2] = {false, false};
  mutable std::vector<std::uint8_t> FUres[2];
  mutable int FUresDb[2] = {0, 0};
};

// The texts among which the widest that the number format (Fajta, Pontossag) writes
// for any real is found, without formatting the entries: one per shape of text (sign,
// decimal point, exponent and its sign) that comes within a character of the longest,
// every digit written as 8. The window measures them in its font.
std::vector<std::string> LegszelesebbSzamSzovegek(int Fajta, int Pontossag);

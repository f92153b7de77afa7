// The equation viewer's content: cells read from the result matrices when asked for,
// the zero columns found once per matrix, the numbering from the nodes.
#include "analysis/EgyenletNezo.h"

#include <algorithm>
#include <cmath>

#include "analysis/StatikusSzamitas.h"
#include "model/Beallitasok.h"
#include "numerics/Vektorok3D.h"

// Serves the equation system of the last calculation as text, one cell at a time, and translates
// between matrix rows and node numbers. AktualisEgyenletRendszer gathers borrowed pointers to the
// global results. The TEgyenletNezo constructor copies that set and builds row tables from the
// current node list. The cell methods read only those tables and the borrowed matrices, so the
// results must outlive the viewer, and a renumbered model needs a new one. Zero columns are
// searched at the first question and cached separately for each of the two matrices.
TEgyenletRendszer AktualisEgyenletRendszer() {
  TEgyenletRendszer R;
  if (!VanSzamitasiEredm) return R;
  R.Eredeti = GlobMerevs.get();
  R.Modosult = ModGlobMerevs.get();
  R.Szabadsagfokok = EredmSzf.get();
  R.Terhek = Teher.get();
  R.Reakciok = Reakc.get();
  R.Proba = ProbaVektor.get();
  R.OsszSzf = OsszSzf;
  return R;
}

namespace {

// The global format is read at each call, so a changed setting shows in the next cell asked for.
std::string Szam(double x) { return SzamSzovegge(EgyenletFormatum.Fajta, EgyenletFormatum.Pontossag, x); }

// Row r of a one-column vector; 0 outside or when missing.
double VektorElem(const TMatrix* v, int r) {
  if (!v || r < 1 || r > v->SorokSzama() || v->OszlopokSzama() < 1) return 0.0;
  return v->SzamOlv(r, 1);
}

// The stored value of (r, c) of row-range storage, 0 outside the row's range.
double Cella(const TNegyzetesMatrix& m, int r, int c) {
  const double* p = m.ElemOlv(r, c);
  return p ? *p : 0.0;
}

}  // namespace

TEgyenletNezo::TEgyenletNezo(const TEgyenletRendszer& R) : FR(R) {
  const int n = FR.OsszSzf;
  // Both row tables have n + 1 entries so that the 1-based row number is itself the index.
  FSorCsomopontja.assign(static_cast<std::size_t>(n) + 1, 0);
  FSorElso.assign(static_cast<std::size_t>(n) + 1, 0);
  const int Db = CsomoPontLista.Darab();
  FCsomopontok.resize(static_cast<std::size_t>(Db));
  // The nodes are numbered in list order without gaps, so a node's rows run up to the
  // next node's first one: its rotation groups need not be counted again.
  for (int h = 0; h < Db; ++h) {
    const TCsomoPont* c = CsomoPontLista[h];
    TCsomopontSorai& S = FCsomopontok[static_cast<std::size_t>(h)];
    S.Elso = c->SzfKSsz;
    S.Elmozdulas = c->Szfokokk.Tartalmaz(sfElmozdulas);
    // The last node has no successor, so n + 1 closes its range. With n = 18 and first rows 1, 7
    // and 13, each node gets 6 rows.
    const int Kovetkezo = h + 1 < Db ? CsomoPontLista[h + 1]->SzfKSsz : n + 1;
    const int m = std::max(0, Kovetkezo - S.Elso);
    // A rotation group takes three rows: 9 rows with displacements give (9 - 3) / 3 = 2 groups,
    // without displacements 3.
    S.Csoportok = c->Szfokokk.Tartalmaz(sfElfordulas) ? std::max(0, m - (S.Elmozdulas ? 3 : 0)) / 3 : 0;
    // With an empty system (n = 0) every node is skipped here, and nothing is written past the
    // tables.
    if (S.Elso < 1 || S.Elso > n || m == 0) continue;
    FSorElso[static_cast<std::size_t>(S.Elso)] = 1;
    for (int r = S.Elso; r < S.Elso + m && r <= n; ++r) FSorCsomopontja[static_cast<std::size_t>(r)] = h + 1;
  }
}

std::string TEgyenletNezo::MatrixCella(int r, int c) const {
  const TNegyzetesMatrix* m = Matrix();
  if (!m || r < 1 || c < 1 || r > m->SorokSzama() || c > m->OszlopokSzama()) return {};
  const double x = Cella(*m, r, c);
  return x == 0.0 ? std::string() : Szam(x);
}

// The result goes into the slot chosen by FModosult, so m must be the matrix that flag shows. The
// slot is marked as searched first: a missing matrix then counts no zero columns and is not looked
// at again.
void TEgyenletNezo::UresOszlopokKeresese(const TNegyzetesMatrix* m) const {
  const int k = FModosult ? 1 : 0;
  FUresKeresve[k] = true;
  std::vector<std::uint8_t>& U = FUres[k];
  FUresDb[k] = 0;
  if (!m) return;
  const int n = std::min<int>(m->SorokSzama(), m->OszlopokSzama());
  U.assign(static_cast<std::size_t>(m->OszlopokSzama()) + 1, 0);
  // A non-zero diagonal settles its column; only the others are looked for in the rows.
  const std::vector<TBurkoltSor<double>>& Sorok = m->Sorok();
  std::vector<int> Jeloltek;
  for (int c = 1; c <= m->OszlopokSzama(); ++c) {
    // Columns beyond the diagonal's end have no diagonal cell and become candidates at once.
    const TBurkoltSor<double>* S = c <= n ? &Sorok[static_cast<std::size_t>(c - 1)] : nullptr;
    if (!S || !S->Tarolja(c) || S->E[static_cast<std::size_t>(c - S->Elso)] == 0.0) Jeloltek.push_back(c);
  }
  // U is all zeros and the count is 0 by now, which is already the answer when no diagonal is
  // zero.
  if (Jeloltek.empty()) return;
  // Weighs candidates times rows against the cell count. With 1000 rows and 50000 cells, 2
  // candidates cost 2000 and are searched one by one, while 60 cost 60000 and take the single
  // pass.
  if (Jeloltek.size() * Sorok.size() <= m->CellakSzama() + Sorok.size()) {
    for (int c : Jeloltek) {
      bool Nulla = true;
      for (const TBurkoltSor<double>& S : Sorok)
        if (S.Tarolja(c) && S.E[static_cast<std::size_t>(c - S.Elso)] != 0.0) {
          Nulla = false;
          break;
        }
      U[static_cast<std::size_t>(c)] = Nulla;
    }
  } else {
    // Many candidates: one pass over every stored cell.
    std::vector<std::uint8_t> NemNulla(U.size(), 0);
    for (const TBurkoltSor<double>& S : Sorok)
      for (std::size_t i = 0; i < S.E.size(); ++i)
        if (S.E[i] != 0.0) NemNulla[static_cast<std::size_t>(S.Elso) + i] = 1;
    for (int c : Jeloltek) U[static_cast<std::size_t>(c)] = !NemNulla[static_cast<std::size_t>(c)];
  }
  FUresDb[k] = static_cast<int>(std::count(U.begin(), U.end(), std::uint8_t{1}));
}

bool TEgyenletNezo::UresOszlop(int c) const {
  const int k = FModosult ? 1 : 0;
  if (!FUresKeresve[k]) UresOszlopokKeresese(Matrix());
  const std::vector<std::uint8_t>& U = FUres[k];
  // Without a matrix U stays empty, so the size test answers false for any column.
  return c >= 1 && static_cast<std::size_t>(c) < U.size() && U[static_cast<std::size_t>(c)];
}

int TEgyenletNezo::UresOszlopokSzama() const {
  const int k = FModosult ? 1 : 0;
  if (!FUresKeresve[k]) UresOszlopokKeresese(Matrix());
  return FUresDb[k];
}

std::string TEgyenletNezo::OszlopCella(TEgyenletOszlop o, int r) const {
  if (r < 1 || r > FR.OsszSzf) return {};
  switch (o) {
    case eoSzabadsagFokok:
    case eoTerhek:
    case eoReakciok: {
      const TMatrix* v = o == eoSzabadsagFokok ? FR.Szabadsagfokok : o == eoTerhek ? FR.Terhek : FR.Reakciok;
      const double x = VektorElem(v, r);
      return x == 0.0 ? std::string() : Szam(x);
    }
    case eoProba: {
      if (!FR.Proba) return {};
      const double p = VektorElem(FR.Proba, r);
      // A trial value of 1.02 shows as about 2% in error mode, because 1 means no error. A stored
      // 0 is written out, unlike in the other columns.
      return FHiba ? Szam((p - 1.0) * 100.0) + "%" : Szam(p);
    }
    case eoDarab:
      break;
  }
  return {};
}

std::string TEgyenletNezo::CsomopontCella(int r) const {
  // The range test must come first: a default-constructed viewer has OsszSzf 0 and empty tables.
  if (r < 1 || r > FR.OsszSzf || !FSorElso[static_cast<std::size_t>(r)]) return {};
  return std::to_string(FSorCsomopontja[static_cast<std::size_t>(r)]);
}

std::string TEgyenletNezo::SzabadsagFokCella(int r) const {
  if (r < 1 || r > FR.OsszSzf || FSorCsomopontja[static_cast<std::size_t>(r)] == 0) return {};
  return std::to_string(r);
}

int TEgyenletNezo::SzabadsagFokSora(int Csp, TSzabadsagfokTipus Tipus, int Tengely, int Csoport) const {
  if (Csp < 1 || Csp > static_cast<int>(FCsomopontok.size()) || Tengely < 0 || Tengely > 2) return 0;
  const TCsomopontSorai& S = FCsomopontok[static_cast<std::size_t>(Csp - 1)];
  int r = 0;
  if (Tipus == sfElmozdulas) {
    if (!S.Elmozdulas) return 0;
    r = S.Elso + Tengely;
  } else {
    if (Csoport < 1 || Csoport > S.Csoportok) return 0;
    // With first row 10, displacements present, group 2 and axis 1 the row is 10 + 3 + 3 + 1 = 17.
    r = S.Elso + (S.Elmozdulas ? 3 : 0) + 3 * (Csoport - 1) + Tengely;
  }
  // A node's record keeps its first row even when the constructor left it out of the row tables,
  // so the range is checked again here.
  return S.Elso >= 1 && r <= FR.OsszSzf ? r : 0;
}

std::vector<std::string> LegszelesebbSzamSzovegek(int Fajta, int Pontossag) {
  // Values of both signs and of every decimal exponent the reals reach, with the most
  // digits the form keeps.
  std::vector<std::string> Alakok;
  std::size_t Leghosszabb = 0;
  // The lowest powers underflow to zero, which brings in the texts of 0 and -0. At 308 the product
  // overflows to infinity and is skipped.
  for (int e = -330; e <= 308; ++e)
    for (double Elojel : {-1.0, 1.0}) {
      const double x = Elojel * 8.88888888888888 * std::pow(10.0, e);
      if (!std::isfinite(x)) continue;
      std::string s = SzamSzovegge(Fajta, Pontossag, x);
      // Equal digits merge the texts that differ only in value: -1.25E+07 and -3.41E+12 both
      // become -8.88E+88.
      for (char& c : s)
        if (c >= '0' && c <= '9') c = '8';
      Leghosszabb = std::max(Leghosszabb, s.size());
      if (std::find(Alakok.begin(), Alakok.end(), s) == Alakok.end()) Alakok.push_back(std::move(s));
    }
  // With a longest text of 10 characters those of 9 and 10 stay, since a shorter text can still be
  // wider in a proportional font.
  std::erase_if(Alakok, [&](const std::string& s) { return s.size() + 1 < Leghosszabb; });
  return Alakok;
}

// The extended-precision matrices: conversions to and from real matrices (row by
// row, each source row released at once), cell access, rounding, the product and
// difference, and the members of the square matrix around its LU decomposition.
#include <algorithm>
#include <utility>

#include "numerics/Matrixok.h"
#include "numerics/MatrixokBelso.h"
#include "numerics/Megszakitas.h"

namespace {

// Moves the cells of forras into the empty rows of cel, first cell first, converting
// each, and releases every source row as soon as it is done; forras ends up 0 × 0.
// A symmetric source is expanded to the full square.
template <class F, class C, class Konv>
void Atalakit(F& forras, C& cel, Konv konv) {
  const int sorok = forras.SorokSzama(), oszlopok = forras.OszlopokSzama();
  if (forras.FelsoHaromszog()) {
    const size_t cellak = size_t(sorok) * size_t(oszlopok);
    const bool cellankent = CellakbanSzamolhato(cellak);
    HaladasBeallit(1, 1, 0, cellankent ? int(cellak) : sorok);
    for (int r = 1; r <= sorok; ++r) {
      MegszakitasEllenorzese();
      auto& cs = cel.Sor(r);
      cs.Elso = 1;
      cs.E.clear();
      for (int c = 1; c <= oszlopok; ++c) cs.E.push_back(konv(forras.SzamOlv(r, c)));
      HaladasKesz.store(cellankent ? int(size_t(r) * size_t(oszlopok)) : r);
    }
  } else {
    const size_t cellak = forras.CellakSzama();
    const bool cellankent = CellakbanSzamolhato(cellak);
    HaladasBeallit(1, 1, 0, cellankent ? int(cellak) : sorok);
    // Rows are independent and are converted on the threads, a batch at a time. The
    // rows are allocated and released here, on the calling thread: memory freed by one
    // thread's rows then serves the next rows at once, and a batch is all that is ever
    // held twice.
    const int szalak = sorok < 256 ? 1 : HasznalandoSzalak();
    const int koteg = szalak == 1 ? 1 : 16 * szalak;
    for (int k0 = 1; k0 <= sorok; k0 += koteg) {
      MegszakitasEllenorzese();
      const int k1 = std::min(sorok, k0 + koteg - 1);
      for (int r = k0; r <= k1; ++r) {
        auto& cs = cel.Sor(r);
        cs.Elso = forras.Sor(r).Elso;
        cs.E.clear();
        cs.E.reserve(forras.Sor(r).E.size());
      }
      // Within the reserved room: the threads write the cells and allocate nothing.
      SzetosztvaFuttat(szalak, k1 - k0 + 1, [&](int x) {
        auto& fs = forras.Sor(k0 + x);
        auto& cs = cel.Sor(k0 + x);
        for (const auto& c : fs.E) cs.E.push_back(konv(c));
      });
      for (int r = k0; r <= k1; ++r) {
        auto& fs = forras.Sor(r);
        HaladasKesz.fetch_add(cellankent ? int(fs.E.size()) : 1);
        fs.Felszabadit();
      }
    }
  }
  forras.Meretez(0, 0);
}

TSzam SzamKent(double x) { return ValosbolSzam(x); }
double ValosKent(const TSzam& x) { return SzamValosba(x); }

}  // namespace

// ---- TSzamMatrix ----

TSzamMatrix::TSzamMatrix(int sorok, int oszlopok) : TBurkoltMatrix<TSzam>(sorok, oszlopok, false) {}

TSzamMatrix::TSzamMatrix(int sorok, int oszlopok, bool burkolo)
    : TBurkoltMatrix<TSzam>(sorok, oszlopok, burkolo) {}

std::unique_ptr<TSzamMatrix> TSzamMatrix::CreateNullakkal(int sorok, int oszlopok) {
  auto m = std::make_unique<TSzamMatrix>(sorok, oszlopok);
  for (TBurkoltSor<TSzam>& s : m->FSorok) {
    s.Elso = 1;
    s.E.assign(size_t(m->OSz), TSzam());
  }
  return m;
}

std::unique_ptr<TSzamMatrix> TSzamMatrix::CreateMatrixbol(std::unique_ptr<TMatrix> m) {
  if (!m) return nullptr;
  auto uj = std::make_unique<TSzamMatrix>(m->SorokSzama(), m->OszlopokSzama());
  Atalakit(*m, *uj, SzamKent);
  return uj;
}

std::unique_ptr<TMatrix> TSzamMatrix::KonvertalMatrixba() {
  auto uj = std::make_unique<TMatrix>(SSz, OSz);
  Atalakit(*this, *uj, ValosKent);
  return uj;
}

std::unique_ptr<TSzamMatrix> TSzamMatrix::Masol() const {
  std::unique_ptr<TSzamMatrix> m(new TSzamMatrix(SSz, OSz, FBurkolo));
  m->FSorok = FSorok;
  return m;
}

const TSzam& TSzamMatrix::SzamOlv(int sor, int oszlop) const {
  Ellenoriz(sor, oszlop);
  return Ertek(sor, oszlop);
}

PSzam TSzamMatrix::SzamElem(int sor, int oszlop) {
  Ellenoriz(sor, oszlop);
  return &Cella(sor, oszlop);
}

void TSzamMatrix::SzamIr(int sor, int oszlop, const TSzam& ertek) {
  if (sor < 1 || sor > SSz || oszlop < 1 || oszlop > OSz) return;
  Beir(sor, oszlop, ertek);
}

void TSzamMatrix::KerekitNagysagRendree(int NagysagRend) {
  for (TBurkoltSor<TSzam>& s : FSorok)
    for (TSzam& x : s.E) KerekitHelyiertekre(x, NagysagRend);
}

// ---- TSzamNegyzetesMatrix ----

TSzamNegyzetesMatrix::TSzamNegyzetesMatrix(int n) : TSzamMatrix(n, n, true) {}

std::unique_ptr<TSzamNegyzetesMatrix> TSzamNegyzetesMatrix::CreateNullakkal(int n) {
  return std::make_unique<TSzamNegyzetesMatrix>(n);
}

std::unique_ptr<TSzamNegyzetesMatrix> TSzamNegyzetesMatrix::CreateMatrixbol(std::unique_ptr<TNegyzetesMatrix> m) {
  if (!m) return nullptr;
  auto uj = std::make_unique<TSzamNegyzetesMatrix>(m->SorokSzama());
  uj->MeretBeallit(m->SorokSzama(), m->OszlopokSzama());
  Atalakit(*m, *uj, SzamKent);
  return uj;
}

std::unique_ptr<TNegyzetesMatrix> TSzamNegyzetesMatrix::KonvertalMatrixba() {
  auto uj = std::make_unique<TNegyzetesMatrix>(SSz);
  Atalakit(*this, *uj, ValosKent);
  CsereIndexek.reset();
  return uj;
}

std::unique_ptr<TSzamNegyzetesMatrix> TSzamNegyzetesMatrix::Masol() const {
  auto m = std::make_unique<TSzamNegyzetesMatrix>(SSz);
  m->MeretBeallit(SSz, OSz);
  m->FSorok = FSorok;
  m->Elojel = Elojel;
  m->MegalltOszlop = MegalltOszlop;
  m->KerekitesiFoelem = KerekitesiFoelem;
  if (CsereIndexek) {
    m->CsereIndexek = std::make_unique<TEgeszMatrix>(CsereIndexek->SorokSzama(), CsereIndexek->OszlopokSzama(), false);
    m->CsereIndexek->Sorok() = CsereIndexek->Sorok();
  }
  return m;
}

TSzam FoelemKuszob() {
  const int Jegyek = std::min(SzoHossz, ValosJegyek) - FoelemMaradekJegyek;
  return SzamLetrehoz(1, 1 - Jegyek, true);  // 0.1 × 10^(1 − Jegyek)
}

void TSzamNegyzetesMatrix::LUbont() {
  std::vector<int> csere;
  const TSzam Kuszob = FoelemKuszob();
  Elojel = BurkoltLUBontas(*this, csere, &MegalltOszlop, &Kuszob, &KerekitesiFoelem);
  CsereIndexek = std::make_unique<TEgeszMatrix>(SSz, 1, false);
  for (int i = 1; i <= SSz; ++i) {
    TBurkoltSor<int>& s = CsereIndexek->Sor(i);
    s.Elso = 1;
    s.E.assign(1, csere[size_t(i - 1)]);
  }
}

TSzam TSzamNegyzetesMatrix::LUdet() const {
  TSzam d = SzamEgy;
  if (Elojel == -1) SzamNegal(d);
  for (int i = 1; i <= SSz; ++i) SzamSzoroz(d, Ertek(i, i));
  return d;
}

void TSzamNegyzetesMatrix::LUold(TSzamMatrix& x, const TSzamMatrix& b) const {
  const int n = SSz;
  if (!CsereIndexek || CsereIndexek->SorokSzama() != n) return;
  if (x.SorokSzama() != n || b.SorokSzama() != n || x.OszlopokSzama() < 1 || b.OszlopokSzama() < 1) return;
  std::vector<int> csere(static_cast<size_t>(n));
  for (int i = 1; i <= n; ++i) {
    const int* c = CsereIndexek->ElemOlv(i, 1);
    if (!c || *c < 1 || *c > n) return;
    csere[size_t(i - 1)] = *c;
  }
  std::vector<TSzam> bv(static_cast<size_t>(n)), xv;
  for (int i = 1; i <= n; ++i) bv[size_t(i - 1)] = b.SzamOlv(i, 1);
  BurkoltLUMegoldas(*this, csere, bv, xv);
  for (int i = 1; i <= n; ++i) x.SzamIr(i, 1, xv[size_t(i - 1)]);
}

bool TSzamNegyzetesMatrix::InvertalEc() {
  const int n = SSz;
  std::vector<TSzam> a(size_t(n) * size_t(n));
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) a[size_t(i - 1) * n + size_t(j - 1)] = Ertek(i, j);
  if (!CsereModszerrelInvertal(a, n)) return false;
  Meretez(n, n);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) Beir(i, j, a[size_t(i - 1) * n + size_t(j - 1)]);
  return true;
}

// ---- Free operations ----

void SzamMatrixSzorzas(const TSzamMatrix& A, const TSzamMatrix& B, TSzamMatrix& C) {
  if (A.OszlopokSzama() != B.SorokSzama()) return;
  const int n = A.SorokSzama(), m = B.OszlopokSzama();
  // Built aside, so that C may be A or B. Terms outside A's row range are exact zeros
  // and adding them changes nothing, so each sum keeps the order k = 1, 2, ...
  std::vector<TBurkoltSor<TSzam>> uj(static_cast<size_t>(n));
  TSzam s, p;
  for (int i = 1; i <= n; ++i) {
    const TBurkoltSor<TSzam>& sa = A.Sor(i);
    std::vector<TSzam> sor(static_cast<size_t>(m));
    for (int j = 1; j <= m; ++j) {
      s = TSzam();
      for (size_t x = 0; x < sa.E.size(); ++x) {
        p = sa.E[x];
        SzamSzoroz(p, B.SzamOlv(sa.Elso + int(x), j));
        SzamHozzaad(s, p);
      }
      sor[size_t(j - 1)] = s;
    }
    TBurkoltSor<TSzam>& cel = uj[size_t(i - 1)];
    if (!C.Burkolo()) {
      cel.E = std::move(sor);
      continue;
    }
    size_t eleje = 0, vege = sor.size();
    while (eleje < vege && NullaE(sor[eleje])) ++eleje;
    while (vege > eleje && NullaE(sor[vege - 1])) --vege;
    if (eleje == vege) continue;
    cel.Elso = int(eleje) + 1;
    cel.E.assign(std::make_move_iterator(sor.begin() + std::ptrdiff_t(eleje)),
                 std::make_move_iterator(sor.begin() + std::ptrdiff_t(vege)));
  }
  C.SorokatAtvesz(std::move(uj), m);
}

void SzamMatrixKivonas(TSzamMatrix& A, const TSzamMatrix& B) {
  if (A.SorokSzama() != B.SorokSzama() || A.OszlopokSzama() != B.OszlopokSzama()) return;
  if (&A == &B) {
    const auto masolat = B.Masol();
    SzamMatrixKivonas(A, *masolat);
    return;
  }
  for (int r = 1; r <= A.SorokSzama(); ++r) {
    TBurkoltSor<TSzam>& sa = A.Sor(r);
    const TBurkoltSor<TSzam>& sb = B.Sor(r);
    // Every stored cell of A receives its subtraction, also of a zero, as in the
    // cell-by-cell difference; A widens only where B has a non-zero.
    int eleje = 0, vege = -1;
    for (size_t x = 0; x < sb.E.size(); ++x)
      if (!NullaE(sb.E[x])) {
        const int c = sb.Elso + int(x);
        if (vege < 0) eleje = c;
        vege = c;
      }
    if (vege >= 0) {
      sa.Kiterjeszt(eleje);
      sa.Kiterjeszt(vege);
    }
    for (size_t x = 0; x < sa.E.size(); ++x) {
      const int c = sa.Elso + int(x);
      SzamKivon(sa.E[x], sb.Tarolja(c) ? sb.E[size_t(c - sb.Elso)] : SzamNulla);
    }
  }
}

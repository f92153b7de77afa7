// The real matrices: the row-range cell storage, general, square and symmetric
// matrices with determinant and the two inversions, the free row operations, the
// real matrix product, the 2D array helpers and the progress counters.
#include "numerics/Matrixok.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "numerics/MatrixokBelso.h"

// Matrices here keep, for every row, one contiguous stretch of cells and the 1-based column where
// it starts, so editing mostly means moving, growing or trimming that stretch. A symmetric matrix
// holds the upper triangle only and mirrors its indices. Elimination therefore runs on a full
// square copy, and Atvesz puts the finished inverse back in the form the target needs. The product
// is likewise built in separate rows and handed over through SorokatAtvesz. The row and column
// counts are held apart from the row vector, so an operation that changes one must also bring the
// other into step.
std::atomic<int> HaladasFazis{0};
std::atomic<int> HaladasFazisokSzama{0};
std::atomic<int> HaladasKesz{0};
std::atomic<int> HaladasOsszes{0};
std::atomic<int> SzalakSzama{0};

// The four stores are not one atomic step, so a reader may catch a mixture. The phase goes last:
// with the default sequentially consistent order, a reader that sees the new phase also finds
// counts at least as new.
void HaladasBeallit(int fazis, int fazisok, int kesz, int osszes) {
  HaladasOsszes.store(osszes);
  HaladasKesz.store(kesz);
  HaladasFazisokSzama.store(fazisok);
  HaladasFazis.store(fazis);
}

// The limit itself still passes: 46340 x 46340 = 2147395600 cells fit in an int, 46341 x 46341 =
// 2147488281 do not.
bool CellakbanSzamolhato(size_t cellak) { return cellak <= size_t(INT_MAX); }

// ---- TAltalanosMatrix ----

TAltalanosMatrix::TAltalanosMatrix(int sorok, int oszlopok) { MeretBeallit(sorok, oszlopok); }

TAltalanosMatrix::~TAltalanosMatrix() = default;

uint16_t TAltalanosMatrix::Meret(int melyik) const {
  if (melyik == 1) return SSz;
  if (melyik == 2) return OSz;
  return 0;
}

// Sets the counts only; the caller must bring FSorok into step. The test comes before the
// narrowing because 65536 would wrap to 0 in uint16_t, and a throw leaves the old counts in place.
void TAltalanosMatrix::MeretBeallit(int sorok, int oszlopok) {
  if (sorok < 0 || sorok > MaxMatrixMeret || oszlopok < 0 || oszlopok > MaxMatrixMeret)
    throw std::length_error("matrix of " + std::to_string(sorok) + " x " + std::to_string(oszlopok) +
                            ": counts are limited to 0..65535");
  SSz = uint16_t(sorok);
  OSz = uint16_t(oszlopok);
}

void TAltalanosMatrix::IndexHiba(int sor, int oszlop) const {
  throw std::out_of_range("matrix cell (" + std::to_string(sor) + ", " + std::to_string(oszlop) +
                          ") outside " + std::to_string(SSz) + " x " + std::to_string(OSz));
}

// ---- TBurkoltMatrix ----

template <class T>
TBurkoltMatrix<T>::TBurkoltMatrix(int sorok, int oszlopok, bool burkolo)
    : TAltalanosMatrix(sorok, oszlopok), FSorok(SSz), FBurkolo(burkolo) {}

template <class T>
void TBurkoltMatrix<T>::Nullaz() {
  for (TBurkoltSor<T>& s : FSorok) s.Felszabadit();
}

template <class T>
void TBurkoltMatrix<T>::Meretez(int sorok, int oszlopok) {
  MeretBeallit(sorok, oszlopok);
  // Swapping with a fresh vector discards the old contents and their buffer; nothing is carried
  // over to the new size.
  std::vector<TBurkoltSor<T>>(SSz).swap(FSorok);
}

// The pointer leads into the row's own storage, so a later write that grows or trims the row can
// invalidate it. Null means the cell is not stored.
template <class T>
const T* TBurkoltMatrix<T>::ElemOlv(int sor, int oszlop) const {
  Ellenoriz(sor, oszlop);
  const TBurkoltSor<T>& s = FSorok[size_t(sor - 1)];
  return s.Tarolja(oszlop) ? &s.E[size_t(oszlop - s.Elso)] : nullptr;
}

template <class T>
void TBurkoltMatrix<T>::ElemIr(int sor, int oszlop, const T* ertek) {
  Ellenoriz(sor, oszlop);
  if (ertek) {
    const T masolat = *ertek;  // *ertek may live in this row
    Cella(sor, oszlop) = masolat;
    return;
  }
  // A null value removes the cell. With columns 3..6 stored, removing 3 leaves 4..6 and removing 6
  // leaves 3..5, but removing 4 only resets it to T{}, since the stretch must stay contiguous.
  // Only the one end cell is cut; zeros next to it remain.
  TBurkoltSor<T>& s = FSorok[size_t(sor - 1)];
  if (!s.Tarolja(oszlop)) return;
  if (oszlop == s.Elso) {
    s.E.erase(s.E.begin());
    ++s.Elso;
  } else if (oszlop == s.Utolso()) {
    s.E.pop_back();
  } else {
    s.E[size_t(oszlop - s.Elso)] = T{};
  }
}

template <class T>
void TBurkoltMatrix<T>::Transzponal() {
  const int ujSorok = OSz, ujOszlopok = SSz;
  // Range of every new row: the first and last old row that stores that column.
  std::vector<int> also(size_t(ujSorok) + 1, INT_MAX), felso(size_t(ujSorok) + 1, 0);
  for (int r = 1; r <= SSz; ++r) {
    const TBurkoltSor<T>& s = FSorok[size_t(r - 1)];
    for (int c = s.Elso; c <= s.Utolso(); ++c) {
      also[size_t(c)] = std::min(also[size_t(c)], r);
      felso[size_t(c)] = std::max(felso[size_t(c)], r);
    }
  }
  // For example, old row 1 storing columns 1..2 and old row 2 storing 2..3 give new rows with
  // ranges 1..1, 1..2 and 2..2. An old row that skips a column inside its range leaves a default T
  // there.
  std::vector<TBurkoltSor<T>> uj(static_cast<size_t>(ujSorok));
  for (int c = 1; c <= ujSorok; ++c) {
    // Rows count from 1, so 0 still means that no old row stores this column, and the new row
    // stays empty.
    if (felso[size_t(c)] == 0) continue;
    uj[size_t(c - 1)].Elso = also[size_t(c)];
    uj[size_t(c - 1)].E.resize(size_t(felso[size_t(c)] - also[size_t(c)] + 1));
  }
  for (int r = 1; r <= SSz; ++r) {
    TBurkoltSor<T>& s = FSorok[size_t(r - 1)];
    for (int c = s.Elso; c <= s.Utolso(); ++c)
      uj[size_t(c - 1)].E[size_t(r - also[size_t(c)])] = std::move(s.E[size_t(c - s.Elso)]);
    s.Felszabadit();
  }
  FSorok.swap(uj);
  // The counts change last because the loops above still walk the old rows by SSz.
  MeretBeallit(ujSorok, ujOszlopok);
}

template <class T>
void TBurkoltMatrix<T>::SorTorol(int k) {
  if (k < 1 || k > SSz) return;
  FSorok.erase(FSorok.begin() + (k - 1));
  --SSz;
}

template <class T>
void TBurkoltMatrix<T>::OszlopTorol(int k) {
  if (k < 1 || k > OSz) return;
  // Three cases for a row storing 3..5: deleting column 2 shifts it to 2..4, deleting 4 closes the
  // gap to 3..4, and deleting 7 leaves it as it is. When the first stored column goes, Elso stays,
  // because the next column moves into its place.
  for (TBurkoltSor<T>& s : FSorok) {
    if (s.E.empty()) continue;
    if (k < s.Elso)
      --s.Elso;
    else if (k <= s.Utolso())
      s.E.erase(s.E.begin() + (k - s.Elso));
  }
  --OSz;
}

// The empty row goes in after row k, so 0 puts it first and SSz puts it last. At the maximum size
// it refuses, since the 16-bit count would wrap.
template <class T>
bool TBurkoltMatrix<T>::SorralBovit(int k) {
  if (k < 0 || k > SSz || SSz == MaxMatrixMeret) return false;
  FSorok.insert(FSorok.begin() + k, TBurkoltSor<T>{});
  ++SSz;
  return true;
}

template <class T>
size_t TBurkoltMatrix<T>::CellakSzama() const {
  size_t db = 0;
  for (const TBurkoltSor<T>& s : FSorok) db += s.E.size();
  return db;
}

template <class T>
void TBurkoltMatrix<T>::SorokatAtvesz(std::vector<TBurkoltSor<T>>&& sorok, int oszlopok) {
  // Sizing comes first, so an oversized row list throws before the present rows are replaced. The
  // ranges of the rows must already lie within oszlopok.
  MeretBeallit(int(sorok.size()), oszlopok);
  FSorok = std::move(sorok);
}

// The template bodies are in this source file, so only the element types instantiated here can be
// linked from elsewhere.
template class TBurkoltMatrix<double>;
template class TBurkoltMatrix<TSzam>;
template class TBurkoltMatrix<int>;

// ---- TMatrix ----

TMatrix::TMatrix(int sorok, int oszlopok) : TBurkoltMatrix<double>(sorok, oszlopok, false) {}

TMatrix::TMatrix(int sorok, int oszlopok, bool burkolo) : TBurkoltMatrix<double>(sorok, oszlopok, burkolo) {}

std::unique_ptr<TMatrix> TMatrix::CreateNullakkal(int sorok, int oszlopok) {
  auto m = std::make_unique<TMatrix>(sorok, oszlopok);
  m->MeretezNullakkall(sorok, oszlopok);
  return m;
}

// Overwrites the stored cells but keeps each row's range, so the layout stays allocated.
void TMatrix::Nullaz() {
  for (TBurkoltSor<double>& s : FSorok) std::fill(s.E.begin(), s.E.end(), 0.0);
}

void TMatrix::MeretezNullakkall(int sorok, int oszlopok) {
  MeretBeallit(sorok, oszlopok);
  FSorok.resize(SSz);
  for (int r = 1; r <= SSz; ++r) {
    TBurkoltSor<double>& s = FSorok[size_t(r - 1)];
    s.Elso = FFelso ? r : 1;
    // In the upper-triangle form a 3 x 3 matrix gets rows of 3, 2 and 1 cells. The clamp covers
    // rows below the last column: with 4 rows and 2 columns, row 4 would give -1, a huge size_t.
    s.E.assign(size_t(std::max(0, OSz - s.Elso + 1)), 0.0);
  }
}

std::unique_ptr<TMatrix> TMatrix::Masol() const {
  std::unique_ptr<TMatrix> m(new TMatrix(SSz, OSz, FBurkolo));
  if (!FFelso) {
    m->FSorok = FSorok;
  } else {
    // The copy is an ordinary matrix with every cell written out, because the triangle's rows
    // alone would lose the mirrored half.
    for (int r = 1; r <= SSz; ++r)
      for (int c = 1; c <= OSz; ++c) m->Beir(r, c, SzamOlv(r, c));
  }
  return m;
}

// Writing outside the matrix is silently ignored, unlike reading, which goes through Ellenoriz.
void TMatrix::SzamIrr(int sor, int oszlop, double x) {
  if (sor < 1 || sor > SSz || oszlop < 1 || oszlop > OSz) return;
  Beir(sor, oszlop, x);
}

double TMatrix::SzamOlv(int sor, int oszlop) const {
  Ellenoriz(sor, oszlop);
  return Ertek(sor, oszlop);
}

// ---- TNegyzetesMatrix ----

TNegyzetesMatrix::TNegyzetesMatrix(int n) : TMatrix(n, n, true) {}

std::unique_ptr<TNegyzetesMatrix> TNegyzetesMatrix::CreateNullakkal(int n) {
  return std::make_unique<TNegyzetesMatrix>(n);
}

std::unique_ptr<TNegyzetesMatrix> TNegyzetesMatrix::Masol() const {
  auto m = std::make_unique<TNegyzetesMatrix>(SSz);
  // The constructor made the copy SSz x SSz; this restores the real column count, which differs
  // once a row or column has been deleted.
  m->MeretBeallit(SSz, OSz);
  if (!FFelso) {
    m->FSorok = FSorok;
  } else {
    for (int r = 1; r <= SSz; ++r)
      for (int c = 1; c <= OSz; ++c) m->Beir(r, c, SzamOlv(r, c));
  }
  return m;
}

// Eliminates below the diagonal on a copy and multiplies the diagonal. A zero pivot is met by a
// row swap, which flips the sign: for rows (0, 1) and (1, 0) the swap gives the identity, so the
// result is -1. With n = 0 the empty product gives 1.
double TNegyzetesMatrix::Determinans() const {
  auto w = Masol();
  const int n = SSz;
  double elojel = 1.0;
  for (int b = 2; b <= n; ++b) {
    // Cells left of the row's range are zero: the test below skips them anyway.
    const TBurkoltSor<double>& sb = w->Sor(b);
    const int c0 = sb.E.empty() ? b : std::max(1, sb.Elso);
    for (int c = c0; c < b; ++c) {
      const double wbc = w->Ertek(b, c);
      if (wbc == 0.0) continue;
      const double wcc = w->Ertek(c, c);
      if (wcc != 0.0) {
        SorHozzaadas(*w, b, c, -wbc / wcc);
      } else {
        SorCsere(*w, b, c);
        elojel = -elojel;
      }
    }
  }
  double szorzat = 1.0;
  for (int i = 1; i <= n; ++i) szorzat = szorzat * w->Ertek(i, i);
  return elojel * szorzat;
}

void TNegyzetesMatrix::InvertalEm() {
  if (Determinans() == 0.0) return;
  const int n = SSz;
  auto W = Masol();
  auto X = std::make_unique<TNegyzetesMatrix>(n);
  for (int i = 1; i <= n; ++i) X->Beir(i, i, 1.0);
  // Forward sweep: W becomes upper triangular, X follows every row operation.
  for (int a = 2; a <= n; ++a) {
    const TBurkoltSor<double>& sa = W->Sor(a);
    const int b0 = sa.E.empty() ? a : std::max(1, sa.Elso);
    for (int b = b0; b < a; ++b) {
      const double wab = W->Ertek(a, b);
      if (wab == 0.0) continue;
      const double wbb = W->Ertek(b, b);
      if (wbb != 0.0) {
        const double f = -wab / wbb;
        SorHozzaadas(*X, a, b, f);
        SorHozzaadas(*W, a, b, f);
        // Rounding can leave a residue here, which the backward sweep would carry into the rows
        // above, so the cell is set to an exact zero.
        W->Beir(a, b, 0.0);
      } else {
        SorCsere(*X, a, b);
        SorCsere(*W, a, b);
      }
    }
  }
  // Backward sweep: W becomes diagonal.
  for (int b = n; b >= 2; --b) {
    for (int r = b - 1; r >= 1; --r) {
      const double wrb = W->Ertek(r, b);
      if (wrb == 0.0) continue;
      const double f = -wrb / W->Ertek(b, b);
      SorHozzaadas(*X, r, b, f);
      SorHozzaadas(*W, r, b, f);
      W->Beir(r, b, 0.0);
    }
  }
  // W is diagonal by now, so dividing each row of X by its pivot completes the inverse.
  for (int b = 1; b <= n; ++b) SorSzorzas(*X, b, 1.0 / W->Ertek(b, b));
  Atvesz(std::move(*X));
}

bool TNegyzetesMatrix::InvertalEc() {
  if (Determinans() == 0.0) return false;
  const int n = SSz;
  // Flat row-major copy: with n = 3, cell (2, 3) is at index 5. This matrix is replaced only after
  // the inversion succeeds, so a false result leaves it intact.
  std::vector<double> a(size_t(n) * size_t(n));
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) a[size_t(i - 1) * n + size_t(j - 1)] = SzamOlv(i, j);
  if (!CsereModszerrelInvertal(a, n)) return false;
  TNegyzetesMatrix X(n);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) X.Beir(i, j, a[size_t(i - 1) * n + size_t(j - 1)]);
  Atvesz(std::move(X));
  return true;
}

void TNegyzetesMatrix::Atvesz(TNegyzetesMatrix&& m) {
  FSorok = std::move(m.FSorok);
  MeretBeallit(m.SSz, m.OSz);
  // Resizing the source to 0 x 0 brings its counts back into step with the rows it has lost.
  m.Meretez(0, 0);
}

// ---- TSzimmetrikusMatrix ----

TSzimmetrikusMatrix::TSzimmetrikusMatrix(int n) : TNegyzetesMatrix(n) { FFelso = true; }

std::unique_ptr<TSzimmetrikusMatrix> TSzimmetrikusMatrix::CreateNullakkal(int n) {
  auto m = std::make_unique<TSzimmetrikusMatrix>(n);
  m->MeretezNullakkall(n, n);
  return m;
}

const double* TSzimmetrikusMatrix::ElemOlv(int sor, int oszlop) const {
  if (oszlop < sor) std::swap(sor, oszlop);
  return TNegyzetesMatrix::ElemOlv(sor, oszlop);
}

// Both index orders reach one stored cell, so writing (3, 1) also changes what (1, 3) reads.
void TSzimmetrikusMatrix::ElemIr(int sor, int oszlop, const double* ertek) {
  if (oszlop < sor) std::swap(sor, oszlop);
  TNegyzetesMatrix::ElemIr(sor, oszlop, ertek);
}

void TSzimmetrikusMatrix::SzamIrr(int sor, int oszlop, double x) {
  if (sor < 1 || sor > SSz || oszlop < 1 || oszlop > OSz) return;
  if (oszlop < sor) std::swap(sor, oszlop);
  Beir(sor, oszlop, x);
}

double TSzimmetrikusMatrix::SzamOlv(int sor, int oszlop) const {
  Ellenoriz(sor, oszlop);
  if (oszlop < sor) std::swap(sor, oszlop);
  return Ertek(sor, oszlop);
}

// The copy is a plain square matrix, on which the row operations are allowed; on the triangle
// itself they throw.
double TSzimmetrikusMatrix::Determinans() const { return Masol()->Determinans(); }

// Takes only the cells on and above the diagonal, so any rounding difference in the lower half of
// m is dropped.
void TSzimmetrikusMatrix::Atvesz(TNegyzetesMatrix&& m) {
  Meretez(m.SorokSzama(), m.OszlopokSzama());
  for (int r = 1; r <= SSz; ++r)
    for (int c = r; c <= OSz; ++c) Beir(r, c, m.SzamOlv(r, c));
  m.Meretez(0, 0);
}

// ---- Free operations ----

namespace {

void NemSzimmetrikus(const TMatrix& m, const char* muvelet) {
  if (m.FelsoHaromszog())
    throw std::logic_error(std::string(muvelet) + " on a symmetric matrix: its rows hold only the upper triangle");
}

bool SorbanVan(const TMatrix& m, int a) { return a >= 1 && a <= m.SorokSzama(); }

// The cells of row i of A with their columns, in column order (the full row of a
// symmetric matrix).
template <class F>
void SorCellai(const TMatrix& A, int i, F&& f) {
  if (A.FelsoHaromszog()) {
    for (int k = 1; k <= A.OszlopokSzama(); ++k) f(k, A.SzamOlv(i, k));
    return;
  }
  const TBurkoltSor<double>& s = A.Sor(i);
  for (size_t x = 0; x < s.E.size(); ++x) f(s.Elso + int(x), s.E[x]);
}

// A finished row of a product: every cell stored in a general matrix, the non-zero
// stretch in an envelope matrix.
template <class T>
TBurkoltSor<T> KeszSor(std::vector<T>&& cellak, bool burkolo) {
  TBurkoltSor<T> s;
  if (!burkolo) {
    s.E = std::move(cellak);
    return s;
  }
  size_t eleje = 0, vege = cellak.size();
  while (eleje < vege && TSzamMuveletek<T>::NullaE(cellak[eleje])) ++eleje;
  while (vege > eleje && TSzamMuveletek<T>::NullaE(cellak[vege - 1])) --vege;
  // An all-zero row stores nothing. Otherwise 0, 0, 5, 0, 7, 0 becomes Elso = 3 with cells 5, 0,
  // 7; the inner zero stays.
  if (eleje == vege) return s;
  s.Elso = int(eleje) + 1;
  s.E.assign(std::make_move_iterator(cellak.begin() + std::ptrdiff_t(eleje)),
             std::make_move_iterator(cellak.begin() + std::ptrdiff_t(vege)));
  return s;
}

}  // namespace

void SorCsere(TMatrix& m, int a, int b) {
  NemSzimmetrikus(m, "SorCsere");
  if (!SorbanVan(m, a) || !SorbanVan(m, b) || a == b) return;
  // Swaps the row objects whole, so each range travels with its cells and no number is copied.
  std::swap(m.Sor(a), m.Sor(b));
}

void OszlopCsere(TNegyzetesMatrix& m, int a, int b) {
  NemSzimmetrikus(m, "OszlopCsere");
  if (!SorbanVan(m, a) || !SorbanVan(m, b) || a == b) return;
  for (int r = 1; r <= m.SorokSzama(); ++r) {
    const double va = m.SzamOlv(r, a), vb = m.SzamOlv(r, b);
    m.SzamIrr(r, a, vb);
    m.SzamIrr(r, b, va);
  }
}

void SorSzorzas(TNegyzetesMatrix& m, int a, double x) {
  NemSzimmetrikus(m, "SorSzorzas");
  if (!SorbanVan(m, a)) return;
  for (double& v : m.Sor(a).E) v = x * v;
}

void SorHozzaadas(TNegyzetesMatrix& m, int a, int b, double x) {
  NemSzimmetrikus(m, "SorHozzaadas");
  if (!SorbanVan(m, a) || !SorbanVan(m, b)) return;
  TBurkoltSor<double>& sa = m.Sor(a);
  // Adding a row to itself scales it by 1 + x in place, with no range to widen.
  if (a == b) {
    for (double& v : sa.E) v = v + x * v;
    return;
  }
  const TBurkoltSor<double>& sb = m.Sor(b);
  if (sb.E.empty()) return;
  // Where row b is empty it adds an exact zero, which changes nothing.
  sa.Kiterjeszt(sb.Elso);
  // Row a must cover all of row b before the loop indexes it: 3..4 plus 2..5 becomes 2..5. The
  // rows are separate vectors, so growing one leaves the reference to the other valid.
  sa.Kiterjeszt(sb.Utolso());
  for (size_t k = 0; k < sb.E.size(); ++k) {
    double& cel = sa.E[size_t(sb.Elso - sa.Elso) + k];
    cel = cel + x * sb.E[k];
  }
}

void MatrixSzorzas(const TMatrix& A, const TMatrix& B, TMatrix& C) {
  // Mismatched sizes leave C untouched, without an error. Otherwise C takes the product's size
  // whatever it had: 2 x 3 times 3 x 4 gives 2 x 4.
  if (A.OszlopokSzama() != B.SorokSzama()) return;
  NemSzimmetrikus(C, "MatrixSzorzas");
  const int n = A.SorokSzama(), m = B.OszlopokSzama();
  // Built aside, so that C may be A or B. Terms outside A's row range are exact
  // zeros and are left out: s := A(i,k)·B(k,j) + s over k upward is unchanged.
  std::vector<TBurkoltSor<double>> uj(static_cast<size_t>(n));
  for (int i = 1; i <= n; ++i) {
    std::vector<double> sor(size_t(m), 0.0);
    for (int j = 1; j <= m; ++j) {
      double s = 0.0;
      SorCellai(A, i, [&](int k, double aik) { s = aik * B.SzamOlv(k, j) + s; });
      sor[size_t(j - 1)] = s;
    }
    uj[size_t(i - 1)] = KeszSor(std::move(sor), C.Burkolo());
  }
  C.SorokatAtvesz(std::move(uj), m);
}

// ---- Arrays ----

void AADoubleNullaz(TAADoublePlusz& t) {
  if (t.empty()) return;
  // The first row sets the width: if it has 3 cells, a later row of 5 keeps its last two.
  const size_t oszlopok = t[0].size();
  for (auto& sor : t) std::fill(sor.begin(), sor.begin() + std::ptrdiff_t(std::min(oszlopok, sor.size())), 0.0);
}

// Adds over the common part only; the target never grows, and its cells beyond the source stay as
// they were.
void AADoubleHozzaad(const TAADoublePlusz& forras, TAADoublePlusz& cel) {
  if (forras.empty()) return;
  const size_t oszlopok = forras[0].size();
  for (size_t i = 0; i < std::min(forras.size(), cel.size()); ++i) {
    const size_t db = std::min({oszlopok, forras[i].size(), cel[i].size()});
    for (size_t j = 0; j < db; ++j) cel[i][j] = cel[i][j] + forras[i][j];
  }
}

// Overwrites the target instead of accumulating. Each cell depends only on its own source cell, so
// both arguments may be the same array.
void AADoubleSzorzas(const TAADoublePlusz& forras, TAADoublePlusz& cel, double x) {
  if (forras.empty()) return;
  const size_t oszlopok = forras[0].size();
  for (size_t i = 0; i < std::min(forras.size(), cel.size()); ++i) {
    const size_t db = std::min({oszlopok, forras[i].size(), cel[i].size()});
    for (size_t j = 0; j < db; ++j) cel[i][j] = x * forras[i][j];
  }
}

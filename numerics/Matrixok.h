// Matrices with 1-based indices and 16-bit counts: real matrices (general, square,
// symmetric), matrices of extended-precision numbers with the LU decomposition
// (Crout, scaled partial pivoting), the display's triangular grid container, the
// free row operations and products, and three helpers on 2D arrays of reals.
#pragma once

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "numerics/Szamok.h"

// ---- Progress of the long matrix operations ----
// Written by the calculation thread, read by the status window's clock thread.
// Conversions report phase 1 of 1 and count cells; LUbont reports phases 1..5 of 5
// and, in phase 5, the columns done of the order.
extern std::atomic<int> HaladasFazis;
extern std::atomic<int> HaladasFazisokSzama;
extern std::atomic<int> HaladasKesz;
extern std::atomic<int> HaladasOsszes;

// Threads used inside one column of LUbont: 0 = one per hardware thread, 1 = the
// calling thread only. Small matrices always run on one thread.
extern std::atomic<int> SzalakSzama;

// Runs munka(eleje, vege) over the items 1 .. db cut into contiguous runs, on the
// threads SzalakSzama allows (the calling thread included), for work whose items
// are independent; fewer than kuszob items stay on the calling thread. Returns when
// all runs are done; the first exception of a run is passed on.
void ReszekbenFuttat(int db, int kuszob, const std::function<void(int, int)>& munka);

// The largest row and column count: counts are 16-bit.
inline constexpr int MaxMatrixMeret = 65535;

// ---- Number operations used by the algorithms of this unit ----
// The same algorithm runs on reals and on extended numbers; a zero divisor leaves
// the dividend unchanged for both, as extended division does.
template <class T>
struct TSzamMuveletek;

template <>
struct TSzamMuveletek<double> {
  static bool NullaE(double a) { return a == 0.0; }
  static bool AbszNagyobb(double a, double b) { return std::fabs(a) > std::fabs(b); }
  static bool AbszEgyE(double a) { return std::fabs(a) == 1.0; }
  static double Egy() { return 1.0; }
  static void Szorzat(double& c, double a, double b) { c = a * b; }  // c := a·b
  // A running sum of products: s := s + a·b (the product formed first), a := a − s.
  using TOsszeg = double;
  static void OsszegNullaz(double& s) { s = 0.0; }
  static void SzorzatotHozzaad(double& s, double a, double b) {
    const double t = a * b;
    s = s + t;
  }
  static void OsszegetKivon(double& a, double s) { a = a - s; }
  // Whether the decomposition forms the sums of one column's rows side by side.
  static constexpr bool OsszefontOsszegek = false;
  // Reals have no unpacked form of their own (see TSzamMuveletek<TSzam>).
  struct TKicsomagolt {};
  static bool KicsomagolvaOlvas() { return false; }
  static void Hozzaad(double& a, double b) { a = a + b; }
  static void Kivon(double& a, double b) { a = a - b; }
  static void Oszt(double& a, double b) {
    if (b != 0.0) a = a / b;
  }
  static void Absz(double& a) { a = std::fabs(a); }
  static void Negal(double& a) { a = -a; }
  // Rough cost of one multiply-add in nanoseconds: decides when threads pay off.
  static constexpr int Koltseg = 1;
};

template <>
struct TSzamMuveletek<TSzam> {
  static bool NullaE(const TSzam& a) { return ::NullaE(a); }
  static bool AbszNagyobb(const TSzam& a, const TSzam& b) { return ::AbszNagyobb(a, b); }
  static bool AbszEgyE(const TSzam& a) { return AbszEgyenlo(a, SzamEgy); }
  static TSzam Egy() { return SzamEgy; }
  static void Szorzat(TSzam& c, const TSzam& a, const TSzam& b) {
    c = a;
    SzamSzoroz(c, b);
  }
  // The same chain of SzamSzoroz and SzamHozzaad, without a stored product per term.
  using TOsszeg = TSzorzatOsszeg;
  static void OsszegNullaz(TSzorzatOsszeg& s) { s.Nullaz(); }
  static void SzorzatotHozzaad(TSzorzatOsszeg& s, const TSzam& a, const TSzam& b) { s.Hozzaad(a, b); }
  static void OsszegetKivon(TSzam& a, const TSzorzatOsszeg& s) { s.KivonvaBeir(a); }
  static constexpr bool OsszefontOsszegek = true;
  // o[i] += a·b[i], and o[i] += *p[i]·b with p[i] moving on: rows of sums at once.
  static void SorraHozzaad(TSzorzatOsszeg* o, const TSzam& a, const TSzam* b, int n) {
    TSzorzatOsszeg::SorraHozzaad(o, a, b, n);
  }
  static void MutatokkalHozzaad(TSzorzatOsszeg* o, const TSzam** p, const TSzam& b, int n) {
    TSzorzatOsszeg::MutatokkalHozzaad(o, p, b, n);
  }
  // Rows that many sums read, unpacked once (when KicsomagolvaOlvas), and the row of
  // sums that reads its factors from such a copy.
  using TKicsomagolt = THosszuSzam;
  static bool KicsomagolvaOlvas() { return TSzorzatOsszeg::KicsomagolvaOlvas(); }
  static void Kicsomagol(const TSzam* b, int n, THosszuSzam* ki) { TSzorzatOsszeg::Kicsomagol(b, n, ki); }
  static void SorraHozzaad(TSzorzatOsszeg* o, const TSzam& a, const TSzam* b, const THosszuSzam* bk, int n) {
    TSzorzatOsszeg::SorraHozzaad(o, a, b, bk, n);
  }
  static void Hozzaad(TSzam& a, const TSzam& b) { SzamHozzaad(a, b); }
  static void Kivon(TSzam& a, const TSzam& b) { SzamKivon(a, b); }
  static void Oszt(TSzam& a, const TSzam& b) { SzamOszt(a, b); }
  static void Absz(TSzam& a) { SzamAbsz(a); }
  static void Negal(TSzam& a) { SzamNegal(a); }
  static constexpr int Koltseg = 60;
};

template <>
struct TSzamMuveletek<int> {
  static bool NullaE(int a) { return a == 0; }
};

// ---- The general matrix: the counts ----
// Base of every matrix. SorokSzama and OszlopokSzama are served by Meret.
class TAltalanosMatrix {
public:
  // Create(rows, columns): counts only, no cells. Counts above 65535 or below 0
  // throw std::length_error.
  TAltalanosMatrix(int sorok, int oszlopok);
  virtual ~TAltalanosMatrix();
  TAltalanosMatrix(const TAltalanosMatrix&) = delete;
  TAltalanosMatrix& operator=(const TAltalanosMatrix&) = delete;

  // 1: the row count, 2: the column count, anything else 0.
  virtual uint16_t Meret(int melyik) const;
  uint16_t SorokSzama() const { return Meret(1); }
  uint16_t OszlopokSzama() const { return Meret(2); }

protected:
  void MeretBeallit(int sorok, int oszlopok);
  [[noreturn]] void IndexHiba(int sor, int oszlop) const;

  uint16_t SSz = 0;
  uint16_t OSz = 0;
};

// ---- Cell storage: one contiguous column range per row ----
// Row r keeps the cells of columns Elso .. Utolso in E; the cells outside hold no
// storage and read as zero ("null" cells). The layout is row-major: rows in order,
// each from its first stored column. Memory grows with the stored ranges, so a
// banded matrix of 65535 rows costs rows × band, not rows².
template <class T>
struct TBurkoltSor {
  int Elso = 1;      // column of E[0]; meaningless while E is empty
  std::vector<T> E;  // the stored cells, column Elso first

  int Utolso() const { return Elso + int(E.size()) - 1; }
  bool Tarolja(int oszlop) const { return oszlop >= Elso && oszlop < Elso + int(E.size()); }
  // Extends the stored range to include the column; new cells are zero.
  void Kiterjeszt(int oszlop) {
    if (E.empty()) {
      Elso = oszlop;
      E.resize(1);
    } else if (oszlop < Elso) {
      Foglal(E.size() + size_t(Elso - oszlop));
      E.insert(E.begin(), size_t(Elso - oszlop), T{});
      Elso = oszlop;
    } else if (oszlop > Utolso()) {
      Foglal(size_t(oszlop - Elso + 1));
      E.resize(size_t(oszlop - Elso + 1));
    }
  }
  // Room for n cells. A row of a decomposition widens many times; growing by an
  // eighth instead of doubling keeps the spare room of the whole envelope small.
  void Foglal(size_t n) {
    if (n > E.capacity()) E.reserve(std::max(n, E.capacity() + E.capacity() / 8));
  }
  void Felszabadit() { std::vector<T>().swap(E); }
};

// A matrix of cells of type T on row-range storage. In envelope mode (the square
// matrices) writing an exact zero outside a row's range stores nothing, so zeroing
// rows and columns of a stiffness matrix never widens it; reading gives the same
// values either way.
template <class T>
class TBurkoltMatrix : public TAltalanosMatrix {
public:
  TBurkoltMatrix(int sorok, int oszlopok, bool burkolo);

  // Every cell becomes empty.
  void Nullaz();
  // New counts, every cell empty.
  void Meretez(int sorok, int oszlopok);
  // The cell's storage, or nullptr for an empty cell. A pointer stays valid until
  // the row's range changes. Indices outside the counts throw std::out_of_range.
  virtual const T* ElemOlv(int sor, int oszlop) const;
  // Stores *ertek into the cell (always, also a zero); nullptr empties the cell
  // when it ends its row's range, otherwise sets it to zero (ranges stay
  // contiguous). Indices outside the counts throw std::out_of_range.
  virtual void ElemIr(int sor, int oszlop, const T* ertek);
  // The accelerated accessors of resized matrices: rows are reached directly, so
  // they are the plain ones.
  const T* ElemOlvGyV(int sor, int oszlop) const { return ElemOlv(sor, oszlop); }
  void ElemIrGyVV(int sor, int oszlop, const T* ertek) { ElemIr(sor, oszlop, ertek); }
  // Rows become columns; an empty cell inside the new ranges becomes a zero.
  virtual void Transzponal();
  // Removes row k (1 ≤ k ≤ rows), or column k of every row (1 ≤ k ≤ columns).
  void SorTorol(int k);
  void OszlopTorol(int k);
  // Inserts an empty row after row k (0 ≤ k ≤ rows), so that it becomes row k + 1.
  // Returns false and changes nothing when k is out of range or there are 65535 rows.
  bool SorralBovit(int k);

  // The number of cells that hold storage.
  size_t CellakSzama() const;
  // Takes over complete rows: their number becomes the row count.
  void SorokatAtvesz(std::vector<TBurkoltSor<T>>&& sorok, int oszlopok);
  // True for the envelope mode described above.
  bool Burkolo() const { return FBurkolo; }
  // True when the rows hold only the upper triangle (the symmetric matrix).
  bool FelsoHaromszog() const { return FFelso; }

  // Row storage for the algorithms of this unit (1-based row).
  TBurkoltSor<T>& Sor(int sor) { return FSorok[size_t(sor - 1)]; }
  const TBurkoltSor<T>& Sor(int sor) const { return FSorok[size_t(sor - 1)]; }
  std::vector<TBurkoltSor<T>>& Sorok() { return FSorok; }
  const std::vector<TBurkoltSor<T>>& Sorok() const { return FSorok; }

protected:
  void Ellenoriz(int sor, int oszlop) const {
    if (sor < 1 || sor > SSz || oszlop < 1 || oszlop > OSz) IndexHiba(sor, oszlop);
  }
  // The stored value or a zero; no range check.
  const T& Ertek(int sor, int oszlop) const {
    const TBurkoltSor<T>& s = FSorok[size_t(sor - 1)];
    return s.Tarolja(oszlop) ? s.E[size_t(oszlop - s.Elso)] : FNulla;
  }
  // Stores a value, widening the row; in envelope mode a zero outside is dropped.
  void Beir(int sor, int oszlop, const T& ertek) {
    TBurkoltSor<T>& s = FSorok[size_t(sor - 1)];
    if (s.Tarolja(oszlop)) {
      s.E[size_t(oszlop - s.Elso)] = ertek;
      return;
    }
    if (FBurkolo && TSzamMuveletek<T>::NullaE(ertek)) return;
    T masolat = ertek;  // ertek may live in this row, which widening moves
    s.Kiterjeszt(oszlop);
    s.E[size_t(oszlop - s.Elso)] = std::move(masolat);
  }
  // The cell itself, widening the row when needed.
  T& Cella(int sor, int oszlop) {
    TBurkoltSor<T>& s = FSorok[size_t(sor - 1)];
    s.Kiterjeszt(oszlop);
    return s.E[size_t(oszlop - s.Elso)];
  }

  std::vector<TBurkoltSor<T>> FSorok;
  bool FBurkolo;
  bool FFelso = false;
  static inline const T FNulla{};
};

// An n × 1 (or larger) matrix of integers: the row exchanges of the decomposition.
using TEgeszMatrix = TBurkoltMatrix<int>;

extern template class TBurkoltMatrix<double>;
extern template class TBurkoltMatrix<TSzam>;
extern template class TBurkoltMatrix<int>;

// ---- Real matrices ----

// A matrix of 8-byte reals: element matrices, vectors (one column), the degree of
// freedom vector (an empty cell = a free degree of freedom).
class TMatrix : public TBurkoltMatrix<double> {
public:
  // Create(rows, columns): no cells.
  TMatrix(int sorok, int oszlopok);
  // Every cell a zero.
  static std::unique_ptr<TMatrix> CreateNullakkal(int sorok, int oszlopok);

  // Writes 0 into every stored cell.
  void Nullaz();
  // rows × columns, every cell a stored zero.
  void MeretezNullakkall(int sorok, int oszlopok);
  // A deep copy of counts and cells (of a symmetric matrix: the full square).
  std::unique_ptr<TMatrix> Masol() const;

  // Ignored when the row or column is outside the counts; otherwise stores x.
  virtual void SzamIrr(int sor, int oszlop, double x);
  // The cell's value, 0 for an empty cell; outside the counts std::out_of_range.
  virtual double SzamOlv(int sor, int oszlop) const;

protected:
  TMatrix(int sorok, int oszlopok, bool burkolo);
};

// A square real matrix on envelope storage: the global stiffness matrix. Created
// empty (all zero); writing a non-zero widens the row's range.
class TNegyzetesMatrix : public TMatrix {
public:
  explicit TNegyzetesMatrix(int n);
  static std::unique_ptr<TNegyzetesMatrix> CreateNullakkal(int n);
  // A full deep copy (of a symmetric matrix: the full square, both halves stored).
  std::unique_ptr<TNegyzetesMatrix> Masol() const;

  // Elimination with row swaps on a copy; the sign times the diagonal's product.
  virtual double Determinans() const;
  // Inversion by elementary row operations; a matrix with determinant exactly 0 is
  // left unchanged.
  void InvertalEm();
  // Inversion by the exchange method; a matrix with determinant exactly 0 (or one
  // for which no pivot can be found) is left unchanged. Returns true when inverted.
  bool InvertalEc();

protected:
  // Replaces the cells by those of the full square matrix m (same size).
  virtual void Atvesz(TNegyzetesMatrix&& m);
};

// A symmetric real matrix that stores the upper triangle with the diagonal, row by
// row; (r, c) with c < r is served from (c, r), so writing one writes both.
class TSzimmetrikusMatrix : public TNegyzetesMatrix {
public:
  explicit TSzimmetrikusMatrix(int n);
  // n(n+1)/2 zero cells.
  static std::unique_ptr<TSzimmetrikusMatrix> CreateNullakkal(int n);

  const double* ElemOlv(int sor, int oszlop) const override;
  void ElemIr(int sor, int oszlop, const double* ertek) override;
  void SzamIrr(int sor, int oszlop, double x) override;
  double SzamOlv(int sor, int oszlop) const override;
  double Determinans() const override;
  // A symmetric matrix is its own transpose.
  void Transzponal() override {}

protected:
  void Atvesz(TNegyzetesMatrix&& m) override;
};

// ---- The display's triangular grid container ----
// Indices are 0-based: row r (0 ≤ r < n) holds the columns 0 .. n − 1 − r, n(n+1)/2
// cells stored row after row; cell (r, c) is position Σ_{k<r}(n − k) + c. T is what
// a cell holds: a pointer the owner of the grid manages, or a value.
template <class T>
class TBalFelsoHaromszogMatrix : public TAltalanosMatrix {
public:
  explicit TBalFelsoHaromszogMatrix(int n)
      : TAltalanosMatrix(n, n), FElemek(size_t(n) * size_t(n + 1) / 2) {}

  static size_t Pozicio(int n, int sor, int oszlop) {
    return size_t(sor) * size_t(n) - size_t(sor) * size_t(sor - 1) / 2 + size_t(oszlop);
  }
  // Outside the triangle std::out_of_range.
  void ElemIr(int sor, int oszlop, T ertek) { FElemek[Hely(sor, oszlop)] = std::move(ertek); }
  T& ElemOlv(int sor, int oszlop) { return FElemek[Hely(sor, oszlop)]; }
  const T& ElemOlv(int sor, int oszlop) const { return FElemek[Hely(sor, oszlop)]; }
  // The cells in storage order.
  const std::vector<T>& Elemek() const { return FElemek; }

private:
  size_t Hely(int sor, int oszlop) const {
    if (sor < 0 || sor >= SSz || oszlop < 0 || oszlop > SSz - 1 - sor) IndexHiba(sor, oszlop);
    return Pozicio(SSz, sor, oszlop);
  }
  std::vector<T> FElemek;
};

// ---- Extended-precision matrices ----

// A reference to one cell's number, for in-place arithmetic.
using PSzam = TSzam*;

// A matrix of extended-precision numbers (vectors, element matrices).
class TSzamMatrix : public TBurkoltMatrix<TSzam> {
public:
  TSzamMatrix(int sorok, int oszlopok);
  // Every cell a zero.
  static std::unique_ptr<TSzamMatrix> CreateNullakkal(int sorok, int oszlopok);
  // Converts m cell by cell, first cell first, releasing each row of m as soon as it
  // is converted; m is destroyed. Progress: phase 1 of 1, cells.
  static std::unique_ptr<TSzamMatrix> CreateMatrixbol(std::unique_ptr<TMatrix> m);
  // The mirror: converts this matrix into a new real matrix, releasing this
  // matrix's rows as it goes; this matrix is left 0 × 0 for its owner to drop.
  std::unique_ptr<TMatrix> KonvertalMatrixba();
  // A deep copy.
  std::unique_ptr<TSzamMatrix> Masol() const;

  // The cell's number (zero for an empty cell); outside the counts std::out_of_range.
  const TSzam& SzamOlv(int sor, int oszlop) const;
  // The cell's number itself (storage is made for an empty cell); outside the counts
  // std::out_of_range. Valid until the row's range changes.
  PSzam SzamElem(int sor, int oszlop);
  // Ignored outside the counts; otherwise the cell receives a copy of ertek.
  void SzamIr(int sor, int oszlop, const TSzam& ertek);
  // KerekitHelyiertekre(cell, NagysagRend) on every stored cell, row by row.
  void KerekitNagysagRendree(int NagysagRend);

protected:
  TSzamMatrix(int sorok, int oszlopok, bool burkolo);
};

// A square matrix of extended numbers on envelope storage, with the LU decomposition.
class TSzamNegyzetesMatrix : public TSzamMatrix {
public:
  explicit TSzamNegyzetesMatrix(int n);
  // An n × n zero matrix (no cell stored).
  static std::unique_ptr<TSzamNegyzetesMatrix> CreateNullakkal(int n);
  // Converts m row by row keeping its envelope; m is destroyed.
  static std::unique_ptr<TSzamNegyzetesMatrix> CreateMatrixbol(std::unique_ptr<TNegyzetesMatrix> m);
  // Converts into a new square real matrix with the same envelope; this matrix is
  // left 0 × 0, without row exchanges.
  std::unique_ptr<TNegyzetesMatrix> KonvertalMatrixba();
  std::unique_ptr<TSzamNegyzetesMatrix> Masol() const;

  // In place P·A = L·U: L unit lower (below the diagonal), U upper (on and above).
  // Sets Elojel (0: singular, the decomposition stopped at that column) and
  // CsereIndexek. The results are those of the dense algorithm, digit for digit.
  void LUbont();
  // 1 with the sign of Elojel, times the diagonal from the first cell to the last.
  TSzam LUdet() const;
  // Solves A·x = b with the stored factors (x and b n × 1; b may be x). Does nothing
  // before LUbont or when the sizes do not fit.
  void LUold(TSzamMatrix& x, const TSzamMatrix& b) const;
  // Inversion in place by the exchange method. When no pivot can be found (a singular
  // matrix) the matrix is left unchanged and false is returned.
  bool InvertalEc();

  // After LUbont: +1 or −1, the sign of the row permutation; 0 when singular.
  int Elojel = 1;
  // After LUbont: the column at which the decomposition found no pivot and stopped
  // (1-based; 0 when it ran to the end). Tells the user where the model is unstable.
  int MegalltOszlop = 0;
  // After LUbont: the decomposition stopped at MegalltOszlop because the pivot there was
  // no larger than the rounding of the column's diagonal (not an exact zero).
  bool KerekitesiFoelem = false;
  // After LUbont (n × 1): cell i holds the number of the input row that stands in row i.
  std::unique_ptr<TEgeszMatrix> CsereIndexek;
};

// The relative pivot test of LUbont. A real enters the extended numbers with
// ValosJegyek significant digits (ValosbolSzam), so the entries of the modified
// stiffness matrix are known to min(SzoHossz, ValosJegyek) digits: a pivot that keeps
// fewer than FoelemMaradekJegyek of them after elimination is rounding left over from
// a zero. FoelemKuszob() = 10^−(min(SzoHossz, ValosJegyek) − FoelemMaradekJegyek).
inline constexpr int ValosJegyek = 15;
inline constexpr int FoelemMaradekJegyek = 2;
TSzam FoelemKuszob();

// ---- The decomposition on envelope storage, for reals and extended numbers ----
// Crout with scaled partial pivoting, identical in every digit to the dense
// algorithm: sums run from k = 1 upward from zero, and only terms that are exact
// zeros (outside the stored ranges) are skipped, never reordered. Rows are swapped
// with their ranges; fill-in widens the rows. Time ∝ rows × band².
// csere[i − 1] := the input row now in row i. Returns the sign (0: singular); then
// *megallt, when given, is the column (1-based) that found no pivot, else 0.
// With kuszob, a column whose pivot after elimination is no larger in magnitude than
// kuszob times the column's diagonal before elimination counts as singular too (the
// decomposition stops there as at an exact zero); *kerekitesben then tells that the
// pivot was such a remainder of rounding rather than an exact zero.
template <class T>
int BurkoltLUBontas(TBurkoltMatrix<T>& a, std::vector<int>& csere, int* megallt = nullptr,
                    const T* kuszob = nullptr, bool* kerekitesben = nullptr);
// x := the solution of A·x = b from the factors of BurkoltLUBontas (b in input order).
template <class T>
void BurkoltLUMegoldas(const TBurkoltMatrix<T>& a, const std::vector<int>& csere,
                       const std::vector<T>& b, std::vector<T>& x);

extern template int BurkoltLUBontas<double>(TBurkoltMatrix<double>&, std::vector<int>&, int*, const double*,
                                            bool*);
extern template int BurkoltLUBontas<TSzam>(TBurkoltMatrix<TSzam>&, std::vector<int>&, int*, const TSzam*, bool*);
extern template void BurkoltLUMegoldas<double>(const TBurkoltMatrix<double>&, const std::vector<int>&,
                                               const std::vector<double>&, std::vector<double>&);
extern template void BurkoltLUMegoldas<TSzam>(const TBurkoltMatrix<TSzam>&, const std::vector<int>&,
                                              const std::vector<TSzam>&, std::vector<TSzam>&);

// ---- Free operations (1-based indices) ----
// Row operations on the stored rows; a symmetric matrix throws std::logic_error.
void SorCsere(TMatrix& m, int a, int b);                          // nothing when a or b is outside
void OszlopCsere(TNegyzetesMatrix& m, int a, int b);              // nothing when a or b exceeds the rows
void SorSzorzas(TNegyzetesMatrix& m, int a, double x);            // row a := x · row a
void SorHozzaadas(TNegyzetesMatrix& m, int a, int b, double x);   // row a := row a + x · row b
// C := A·B; nothing when A's columns differ from B's rows. C may be A or B. A symmetric
// C throws std::logic_error (the product need not be symmetric).
void MatrixSzorzas(const TMatrix& A, const TMatrix& B, TMatrix& C);
void SzamMatrixSzorzas(const TSzamMatrix& A, const TSzamMatrix& B, TSzamMatrix& C);
// A := A − B cell by cell; nothing unless both counts agree.
void SzamMatrixKivonas(TSzamMatrix& A, const TSzamMatrix& B);

// ---- Two-dimensional dynamic arrays of reals (element integration) ----
// Rows come from the outer array, columns from its first row; rows shorter than
// that (or a shorter target) are only touched as far as they reach.
using TAADoublePlusz = std::vector<std::vector<double>>;
void AADoubleNullaz(TAADoublePlusz& t);
void AADoubleHozzaad(const TAADoublePlusz& forras, TAADoublePlusz& cel);            // cel += forras
void AADoubleSzorzas(const TAADoublePlusz& forras, TAADoublePlusz& cel, double x);  // cel := x · forras

// Tests of the real matrices, the triangular grid container, the free operations,
// the 2D array helpers and the cell-level behaviour of the extended matrices
// (conversions, access, rounding, product and difference).
#include "numerics/Matrixok.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

// Fills row by row: for 2 × 3 the list {1, 2, 3, 4, 5, 6} puts 4 in cell (2, 1). The iterator is
// not checked against the end, so the list must hold at least sorok·oszlopok values.
std::unique_ptr<TMatrix> Feltoltott(int sorok, int oszlopok, std::initializer_list<double> ertekek) {
  auto m = TMatrix::CreateNullakkal(sorok, oszlopok);
  auto it = ertekek.begin();
  for (int r = 1; r <= sorok; ++r)
    for (int c = 1; c <= oszlopok; ++c) m->SzamIrr(r, c, *it++);
  return m;
}

// Same row-by-row filling for a square matrix, and the list needs n·n values. Zeros outside a
// row's stored range take no storage there, yet they still have to be listed to keep the later
// values in place.
std::unique_ptr<TNegyzetesMatrix> Negyzetes(int n, std::initializer_list<double> ertekek) {
  auto m = TNegyzetesMatrix::CreateNullakkal(n);
  auto it = ertekek.begin();
  for (int r = 1; r <= n; ++r)
    for (int c = 1; c <= n; ++c) m->SzamIrr(r, c, *it++);
  return m;
}

// Walks the logical counts and not the storage, so the result has SorokSzama·OszlopokSzama values
// in row order. A symmetric matrix gives both halves, and the unstored cells of a square one
// appear as zeros.
std::vector<double> Cellak(const TMatrix& m) {
  std::vector<double> v;
  for (int r = 1; r <= m.SorokSzama(); ++r)
    for (int c = 1; c <= m.OszlopokSzama(); ++c) v.push_back(m.SzamOlv(r, c));
  return v;
}

// A well-conditioned random square matrix.
std::unique_ptr<TNegyzetesMatrix> Veletlen(int n, unsigned mag) {
  // The seed fixes the engine's sequence, so a failing matrix comes back on the next run with the
  // same standard library.
  std::mt19937 g(mag);
  std::uniform_real_distribution<double> d(-1.0, 1.0);
  auto m = TNegyzetesMatrix::CreateNullakkal(n);
  // The added 3 puts the diagonal in [2, 4) while the other cells stay in [-1, 1). That keeps the
  // matrices away from singular, which the tight tolerances of the inversion tests depend on.
  for (int r = 1; r <= n; ++r)
    for (int c = 1; c <= n; ++c) m->SzamIrr(r, c, d(g) + (r == c ? 3.0 : 0.0));
  return m;
}

// Checks A·B against the unit matrix. MatrixSzorzas leaves its target alone when the sizes do not
// fit, so C would stay 0 × 0 and the loops would pass without comparing a cell; the row count
// assertion catches that. A failed ASSERT leaves only this helper, and the calling test goes on.
void EgysegKozel(const TMatrix& A, const TMatrix& B, double tures) {
  TMatrix C(0, 0);
  MatrixSzorzas(A, B, C);
  ASSERT_EQ(C.SorokSzama(), A.SorokSzama());
  for (int r = 1; r <= C.SorokSzama(); ++r)
    for (int c = 1; c <= C.OszlopokSzama(); ++c) EXPECT_NEAR(C.SzamOlv(r, c), r == c ? 1.0 : 0.0, tures) << r << "," << c;
}

TSzam Szam(const char* s) { return SzamSzovegbol(s); }

// ---- Counts and cells ----

TEST(AltalanosMatrix, MeretServesRowsColumnsAndZero) {
  // Different row and column counts, so that a mix-up of the two shows. The constructor stores no
  // cells, hence the null pointer for a cell inside the counts, unlike CreateNullakkal, which
  // stores zeros in a plain matrix.
  TMatrix m(3, 5);
  EXPECT_EQ(m.Meret(1), 3);
  EXPECT_EQ(m.Meret(2), 5);
  EXPECT_EQ(m.Meret(0), 0);
  EXPECT_EQ(m.Meret(3), 0);
  EXPECT_EQ(m.SorokSzama(), 3);
  EXPECT_EQ(m.OszlopokSzama(), 5);
  EXPECT_EQ(m.CellakSzama(), 0u);
  EXPECT_EQ(m.ElemOlv(2, 4), nullptr);
}

TEST(AltalanosMatrix, CountsAreSixteenBit) {
  // 65535 is the largest 16-bit count. One more, or a negative one, must throw and not wrap
  // around: 65536 cut to 16 bits would be 0.
  EXPECT_NO_THROW(TMatrix(65535, 1));
  EXPECT_THROW(TMatrix(65536, 1), std::length_error);
  EXPECT_THROW(TMatrix(1, -1), std::length_error);
  TMatrix m(2, 2);
  // Resizing obeys the same limit as construction.
  EXPECT_THROW(m.Meretez(1, 70000), std::length_error);
}

TEST(AltalanosMatrix, CellAccessOutsideTheCountsIsAnIndexError) {
  auto m = TMatrix::CreateNullakkal(2, 3);
  EXPECT_THROW(m->SzamOlv(3, 1), std::out_of_range);
  EXPECT_THROW(m->SzamOlv(1, 4), std::out_of_range);  // would alias cell (2, 1) in a flat list
  EXPECT_THROW(m->SzamOlv(0, 1), std::out_of_range);
  EXPECT_THROW(m->ElemOlv(1, 0), std::out_of_range);
  const double x = 1;
  // ElemIr throws outside the counts, whereas SzamIrr ignores such a write (see
  // SzamIrrOutsideIsIgnored).
  EXPECT_THROW(m->ElemIr(3, 3, &x), std::out_of_range);
}

TEST(AltalanosMatrix, ElemIrStoresAndEmptiesCells) {
  TMatrix m(1, 5);
  const double a = 7, b = 8;
  m.ElemIr(1, 2, &a);
  m.ElemIr(1, 4, &b);
  EXPECT_EQ(m.CellakSzama(), 3u);  // the range 2..4 is contiguous; (1, 3) is a zero
  ASSERT_NE(m.ElemOlv(1, 3), nullptr);
  EXPECT_EQ(*m.ElemOlv(1, 3), 0.0);
  EXPECT_EQ(*m.ElemOlvGyV(1, 4), 8.0);
  m.ElemIr(1, 4, nullptr);  // the end of the range: storage released
  EXPECT_EQ(m.ElemOlv(1, 4), nullptr);
  // Emptying the first cell of the range shortens it from the left, so only the zero at (1, 3)
  // stays stored.
  m.ElemIr(1, 2, nullptr);
  EXPECT_EQ(m.ElemOlv(1, 2), nullptr);
  EXPECT_EQ(m.CellakSzama(), 1u);
  // Resizing leaves no stored cells behind, not even empty-looking zeros: the count goes from 1 to
  // 0.
  m.Meretez(2, 2);
  EXPECT_EQ(m.CellakSzama(), 0u);
  EXPECT_EQ(m.SorokSzama(), 2);
}

TEST(Matrix, TransposeOfTwoByThree) {
  auto m = Feltoltott(2, 3, {1, 2, 3, 4, 5, 6});
  m->Transzponal();
  EXPECT_EQ(m->SorokSzama(), 3);
  EXPECT_EQ(m->OszlopokSzama(), 2);
  EXPECT_EQ(Cellak(*m), (std::vector<double>{1, 4, 2, 5, 3, 6}));
}

TEST(Matrix, TransposeKeepsRowRanges) {
  TMatrix m(3, 4);
  // One cell each in rows 1 and 3, row 2 empty. Transposed they land at (2, 1) and (4, 3), and the
  // cells between must stay unstored: still two cells in all, with (1, 1) a null pointer.
  m.SzamIrr(1, 2, 5);
  m.SzamIrr(3, 4, 6);
  m.Transzponal();
  EXPECT_EQ(m.SorokSzama(), 4);
  EXPECT_EQ(m.ElemOlv(1, 1), nullptr);
  EXPECT_EQ(m.SzamOlv(2, 1), 5);
  EXPECT_EQ(m.SzamOlv(4, 3), 6);
  EXPECT_EQ(m.CellakSzama(), 2u);
}

TEST(Matrix, SorralBovitInsertsAnEmptyRow) {
  auto m = Feltoltott(2, 2, {1, 2, 3, 4});
  // The argument is the row after which the new one goes, so 0 inserts in front of the first row
  // and the old rows move down by one. The new row has no stored cells until it is written.
  EXPECT_TRUE(m->SorralBovit(0));
  EXPECT_EQ(m->SorokSzama(), 3);
  EXPECT_EQ(m->ElemOlv(1, 1), nullptr);
  EXPECT_EQ(m->ElemOlv(1, 2), nullptr);
  m->SzamIrr(1, 1, 9);
  m->SzamIrr(1, 2, 8);
  EXPECT_EQ(Cellak(*m), (std::vector<double>{9, 8, 1, 2, 3, 4}));
  EXPECT_TRUE(m->SorralBovit(3));  // after the last row
  EXPECT_EQ(m->SorokSzama(), 4);
  EXPECT_EQ(m->ElemOlv(4, 1), nullptr);
  // With four rows the valid positions are 0..4; 5 is refused by the return value, without an
  // exception, and the count stays.
  EXPECT_FALSE(m->SorralBovit(5));
  EXPECT_EQ(m->SorokSzama(), 4);
}

TEST(Matrix, SorralBovitStopsAtTheCountLimit) {
  TMatrix m(65535, 1);
  // The position is valid, right after the last row, so it is the 16-bit limit alone that refuses
  // the new row.
  EXPECT_FALSE(m.SorralBovit(65535));
  EXPECT_EQ(m.SorokSzama(), 65535);
}

TEST(Matrix, DegreeOfFreedomVectorKeepsEmptyAndZeroCellsApart) {
  TMatrix szf(0, 1);
  // Grows from no rows at all, appending after the current last row each time. The test then tells
  // a free row (null pointer) from a stored zero (pointer to 0.0), a difference that reading with
  // SzamOlv alone would not check.
  for (int i = 0; i < 4; ++i) szf.SorralBovit(szf.SorokSzama());
  szf.SzamIrr(2, 1, 0.0);  // a prescribed zero displacement is a constrained freedom
  szf.SzamIrr(4, 1, 0.5);
  EXPECT_EQ(szf.ElemOlv(1, 1), nullptr);
  ASSERT_NE(szf.ElemOlv(2, 1), nullptr);
  EXPECT_EQ(*szf.ElemOlv(2, 1), 0.0);
  EXPECT_EQ(szf.ElemOlv(3, 1), nullptr);
  EXPECT_EQ(szf.SzamOlv(4, 1), 0.5);
}

TEST(Matrix, SzamIrrOutsideIsIgnored) {
  auto m = Feltoltott(2, 2, {1, 2, 3, 4});
  // Row too large, column too large, row zero: each write must be dropped without widening the
  // matrix or spilling into a neighbouring cell.
  m->SzamIrr(3, 1, 9);
  m->SzamIrr(1, 3, 9);
  m->SzamIrr(0, 1, 9);
  EXPECT_EQ(m->SorokSzama(), 2);
  EXPECT_EQ(Cellak(*m), (std::vector<double>{1, 2, 3, 4}));
}

TEST(Matrix, SorTorolAndOszlopTorol) {
  auto m = Feltoltott(3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9});
  m->SorTorol(2);
  // Rows 0 and 4 do not exist, so nothing more is deleted and nothing is thrown.
  m->SorTorol(0);
  m->SorTorol(4);
  EXPECT_EQ(Cellak(*m), (std::vector<double>{1, 2, 3, 7, 8, 9}));
  m->OszlopTorol(1);
  // After the first deletion only two columns remain, so column 3 is now outside and ignored.
  m->OszlopTorol(3);
  EXPECT_EQ(m->OszlopokSzama(), 2);
  EXPECT_EQ(Cellak(*m), (std::vector<double>{2, 3, 8, 9}));
  TMatrix r(1, 5);  // a row stored in columns 3..4
  r.SzamIrr(1, 3, 30);
  r.SzamIrr(1, 4, 40);
  // The deleted column lies to the left of the stored range and holds no cell, but the range still
  // has to shift: columns 3..4 become 2..3.
  r.OszlopTorol(1);
  EXPECT_EQ(r.SzamOlv(1, 2), 30);
  EXPECT_EQ(r.SzamOlv(1, 3), 40);
}

TEST(Matrix, NullazAndMeretezNullakkall) {
  auto m = Feltoltott(2, 2, {1, 2, 3, 4});
  // Nullaz keeps the cells and sets them to zero, so four stay stored. MeretezNullakkall below
  // also changes the counts and stores a zero in every cell of the new size, 3 · 1 = 3.
  m->Nullaz();
  EXPECT_EQ(Cellak(*m), (std::vector<double>(4, 0.0)));
  EXPECT_EQ(m->CellakSzama(), 4u);
  m->MeretezNullakkall(3, 1);
  EXPECT_EQ(m->SorokSzama(), 3);
  EXPECT_EQ(m->OszlopokSzama(), 1);
  EXPECT_EQ(m->CellakSzama(), 3u);
  EXPECT_EQ(Cellak(*m), (std::vector<double>(3, 0.0)));
}

TEST(Matrix, MasolIsDeep) {
  auto m = Feltoltott(2, 2, {1, 2, 3, 4});
  auto k = m->Masol();
  // Writing to the source after copying would show up in k if the two shared their cells.
  m->SzamIrr(1, 1, 10);
  EXPECT_EQ(Cellak(*k), (std::vector<double>{1, 2, 3, 4}));
}

// ---- Square and symmetric matrices ----

TEST(NegyzetesMatrix, EnvelopeGrowsOnlyWithNonZeros) {
  // The largest possible square. Stored in full it would take 65535² doubles, about 34 GB, so the
  // test can run only while empty rows cost no cells.
  auto m = TNegyzetesMatrix::CreateNullakkal(65535);
  EXPECT_EQ(m->CellakSzama(), 0u);
  for (int c = 1; c <= 65535; ++c) m->SzamIrr(7, c, 0.0);  // zeroing a row stores nothing
  EXPECT_EQ(m->CellakSzama(), 0u);
  // Two non-zeros at columns 5 and 9 make row 7 store the whole range 5..9, five cells with zeros
  // between. Columns outside that range read as zero.
  m->SzamIrr(7, 5, 1.5);
  m->SzamIrr(7, 9, 2.5);
  EXPECT_EQ(m->CellakSzama(), 5u);
  EXPECT_EQ(m->SzamOlv(7, 9), 2.5);
  EXPECT_EQ(m->SzamOlv(7, 60000), 0.0);
  EXPECT_EQ(m->SzamOlv(65535, 1), 0.0);
  for (int r = 1; r <= 65535; ++r) m->SzamIrr(r, 6, 0.0);  // zeroing a column: only stored cells change
  EXPECT_EQ(m->CellakSzama(), 5u);
  EXPECT_EQ(m->SzamOlv(7, 6), 0.0);
  auto k = m->Masol();
  EXPECT_EQ(k->CellakSzama(), 5u);
}

TEST(SzimmetrikusMatrix, WritingOneHalfWritesBoth) {
  // Only the upper triangle is stored, zeros included: 4 · 5 / 2 = 10 cells. A write at (3, 1)
  // goes to (1, 3), so the count must not change whichever half is addressed.
  auto m = TSzimmetrikusMatrix::CreateNullakkal(4);
  EXPECT_EQ(m->CellakSzama(), 10u);
  m->SzamIrr(3, 1, 5.5);
  EXPECT_EQ(m->SzamOlv(1, 3), 5.5);
  EXPECT_EQ(*m->ElemOlv(1, 3), 5.5);
  m->SzamIrr(1, 3, 6.5);
  EXPECT_EQ(m->SzamOlv(3, 1), 6.5);
  const double x = 2;
  m->ElemIr(4, 2, &x);
  EXPECT_EQ(m->SzamOlv(2, 4), 2);
  EXPECT_EQ(m->CellakSzama(), 10u);
  // Storage order: row 1 columns 1..4, row 2 columns 2..4, ...
  EXPECT_EQ(m->Sor(2).Elso, 2);
  // Row 2 holds columns 2..4. In row 1, E[2] is column 1 + 2 = 3, where the last write through (1,
  // 3) left 6.5.
  EXPECT_EQ(m->Sor(2).E.size(), 3u);
  EXPECT_EQ(m->Sor(1).E[2], 6.5);
}

TEST(SzimmetrikusMatrix, CopyTransposeAndDeterminant) {
  auto m = TSzimmetrikusMatrix::CreateNullakkal(3);
  m->SzamIrr(1, 1, 4);
  m->SzamIrr(1, 2, 1);
  m->SzamIrr(2, 2, 3);
  m->SzamIrr(2, 3, 1);
  m->SzamIrr(3, 3, 2);
  // Copying a symmetric matrix gives a full square, so the copy can take row operations that the
  // symmetric one refuses.
  auto teljes = m->Masol();
  EXPECT_EQ(Cellak(*teljes), (std::vector<double>{4, 1, 0, 1, 3, 1, 0, 1, 2}));
  EXPECT_FALSE(teljes->FelsoHaromszog());
  // The same copy taken through the base class must also contain both halves.
  TMatrix& alap = *m;
  EXPECT_EQ(Cellak(*alap.Masol()), Cellak(*teljes));
  m->Transzponal();
  EXPECT_EQ(Cellak(*m), Cellak(*teljes));
  // Expansion along the first row: 4 · (3·2 − 1·1) − 1 · (1·2 − 1·0) = 20 − 2 = 18.
  EXPECT_DOUBLE_EQ(m->Determinans(), 4 * (3 * 2 - 1) - 1 * (1 * 2));
}

TEST(SzimmetrikusMatrix, RowOperationsAreRefused) {
  auto m = TSzimmetrikusMatrix::CreateNullakkal(3);
  // Changing a single row generally destroys the symmetry, and half storage could not represent
  // the result, so these operations throw.
  EXPECT_THROW(SorCsere(*m, 1, 2), std::logic_error);
  EXPECT_THROW(SorHozzaadas(*m, 1, 2, 1.0), std::logic_error);
  auto c = TSzimmetrikusMatrix::CreateNullakkal(3);
  // It is the symmetric target that is refused, even though m·m is itself symmetric. Symmetric
  // operands are allowed, as the MatrixSzorzas tests show.
  EXPECT_THROW(MatrixSzorzas(*m, *m, *c), std::logic_error);
}

TEST(SzimmetrikusMatrix, InversesKeepTheUpperTriangle) {
  auto m = TSzimmetrikusMatrix::CreateNullakkal(3);
  const double a[3][3] = {{4, 1, 0.5}, {1, 3, 1}, {0.5, 1, 2}};
  for (int r = 1; r <= 3; ++r)
    for (int c = r; c <= 3; ++c) m->SzamIrr(r, c, a[r - 1][c - 1]);
  // Both inversions work in place, so the full original is kept for the product check.
  auto eredeti = m->Masol();
  auto em = TSzimmetrikusMatrix::CreateNullakkal(3);
  for (int r = 1; r <= 3; ++r)
    for (int c = r; c <= 3; ++c) em->SzamIrr(r, c, a[r - 1][c - 1]);
  em->InvertalEm();
  // Six cells are the upper triangle of 3 × 3; more would mean that the inversion had left full
  // storage behind.
  EXPECT_EQ(em->CellakSzama(), 6u);
  EgysegKozel(*eredeti, *em, 1e-14);
  ASSERT_TRUE(m->InvertalEc());
  EXPECT_EQ(m->CellakSzama(), 6u);
  EgysegKozel(*eredeti, *m, 1e-14);
}

// One case: the n·n cells of a row after row, and the expected determinant. nev becomes part of
// the test's name, so it must be unique and hold only letters, digits and underscores.
struct DeterminansEset {
  const char* nev;
  int n;
  std::vector<double> a;
  double det;
};

class Determinans : public ::testing::TestWithParam<DeterminansEset> {};

TEST_P(Determinans, OfSmallMatrices) {
  const auto& e = GetParam();
  auto m = TNegyzetesMatrix::CreateNullakkal(e.n);
  for (int r = 1; r <= e.n; ++r)
    for (int c = 1; c <= e.n; ++c) m->SzamIrr(r, c, e.a[size_t((r - 1) * e.n + c - 1)]);
  // The cells are saved first because an elimination carried out in place would give the right
  // determinant and still ruin the matrix.
  const auto elotte = Cellak(*m);
  EXPECT_DOUBLE_EQ(m->Determinans(), e.det);
  EXPECT_EQ(Cellak(*m), elotte);  // works on a copy
}

// The cases cover a zero leading cell, a zero row and a single cell. Worked by hand, "haromszor"
// is 2·(0·5 + 1·4) + 3·(2·5 + 1·1) + 1·(2·4 − 0·1) = 8 + 33 + 8 = 49, and "ket_csere" becomes
// diagonal when rows 1 and 3 change places, giving −(5·3·2) = −30.
INSTANTIATE_TEST_SUITE_P(
    Esetek, Determinans,
    ::testing::Values(DeterminansEset{"csere", 2, {0, 1, 1, 0}, -1.0},
                      DeterminansEset{"nulla_sor", 3, {1, 2, 3, 0, 0, 0, 4, 5, 6}, 0.0},
                      DeterminansEset{"haromszor", 3, {2, -3, 1, 2, 0, -1, 1, 4, 5}, 49.0},
                      DeterminansEset{"ket_csere", 3, {0, 0, 2, 0, 3, 0, 5, 0, 0}, -30.0},
                      DeterminansEset{"egy", 1, {7}, 7.0}),
    [](const auto& i) { return std::string(i.param.nev); });

TEST(NegyzetesMatrix, SingularMatrixIsLeftUnchangedByBothInversions) {
  // The zero row makes the matrix singular. Here InvertalEm's failure shows only in the unchanged
  // cells, while InvertalEc also returns false. Neither may leave a half-finished elimination
  // behind.
  auto m = Negyzetes(3, {1, 2, 3, 0, 0, 0, 4, 5, 6});
  const auto elotte = Cellak(*m);
  m->InvertalEm();
  EXPECT_EQ(Cellak(*m), elotte);
  EXPECT_FALSE(m->InvertalEc());
  EXPECT_EQ(Cellak(*m), elotte);
}

TEST(NegyzetesMatrix, InversionsOfRandomMatrices) {
  for (unsigned mag : {1u, 2u, 3u}) {
    auto a = Veletlen(7, mag);
    // Each method gets a fresh copy, since inverting overwrites the matrix. The exchange method's
    // result is multiplied from both sides.
    auto em = a->Masol();
    em->InvertalEm();
    EgysegKozel(*a, *em, 1e-13);
    auto ec = a->Masol();
    ASSERT_TRUE(ec->InvertalEc());
    EgysegKozel(*a, *ec, 1e-13);
    EgysegKozel(*ec, *a, 1e-13);
  }
}

TEST(NegyzetesMatrix, InversionsThatNeedPivotChoices) {
  // A zero leading cell (row swap in InvertalEm) and unit cells off the diagonal (the
  // exchange method's preferred pivots), so the final reordering matters.
  auto a = Negyzetes(4, {0, 2, 1, 0, 1, 0, 3, 2, 4, 1, 0, -1, 2, 5, 1, 3});
  auto em = a->Masol();
  em->InvertalEm();
  EgysegKozel(*a, *em, 1e-13);
  auto ec = a->Masol();
  ASSERT_TRUE(ec->InvertalEc());
  EgysegKozel(*a, *ec, 1e-13);
  auto p = Negyzetes(3, {0, 0, 1, 1, 0, 0, 0, 1, 0});  // a permutation: the inverse is its transpose
  ASSERT_TRUE(p->InvertalEc());
  // Exact comparison is possible because inverting a permutation involves only zeros and ones,
  // with no rounding.
  EXPECT_EQ(Cellak(*p), (std::vector<double>{0, 1, 0, 0, 0, 1, 1, 0, 0}));
}

// ---- Free operations ----

TEST(SorMuveletek, SwapScaleAddAndOutOfRange) {
  auto m = Negyzetes(3, {1, 2, 3, 4, 5, 6, 7, 8, 9});
  SorCsere(*m, 1, 3);
  EXPECT_EQ(Cellak(*m), (std::vector<double>{7, 8, 9, 4, 5, 6, 1, 2, 3}));
  // Row 4 does not exist in a 3 × 3 matrix. This call and the later ones with index 0 or 4 must
  // change nothing, which the next comparison of all cells confirms.
  SorCsere(*m, 1, 4);
  OszlopCsere(*m, 1, 3);
  EXPECT_EQ(Cellak(*m), (std::vector<double>{9, 8, 7, 6, 5, 4, 3, 2, 1}));
  OszlopCsere(*m, 0, 2);
  SorSzorzas(*m, 2, 0.5);
  SorSzorzas(*m, 4, 2.0);
  EXPECT_EQ(Cellak(*m), (std::vector<double>{9, 8, 7, 3, 2.5, 2, 3, 2, 1}));
  // Adds −1 times row 1 to row 3: {3, 2, 1} − {9, 8, 7} = {−6, −6, −6}. The first index is the row
  // that changes.
  SorHozzaadas(*m, 3, 1, -1.0);
  SorHozzaadas(*m, 3, 4, 1.0);
  EXPECT_EQ(Cellak(*m), (std::vector<double>{9, 8, 7, 3, 2.5, 2, -6, -6, -6}));
  SorHozzaadas(*m, 1, 1, 1.0);  // row a := row a + x·row a
  EXPECT_EQ(Cellak(*m), (std::vector<double>{18, 16, 14, 3, 2.5, 2, -6, -6, -6}));
}

TEST(SorMuveletek, RowAdditionWidensTheEnvelope) {
  auto m = TNegyzetesMatrix::CreateNullakkal(6);
  m->SzamIrr(1, 1, 1);
  m->SzamIrr(4, 4, 2);
  m->SzamIrr(4, 6, 3);
  // Row 1 stores only column 1 and row 4 stores 4..6, so the sum must widen row 1 to 1..6 before
  // adding: 2·2 = 4 in column 4 and 2·3 = 6 in column 6.
  SorHozzaadas(*m, 1, 4, 2.0);
  EXPECT_EQ(m->Sor(1).Elso, 1);
  EXPECT_EQ(m->Sor(1).Utolso(), 6);
  EXPECT_EQ(Cellak(*m).size(), 36u);
  EXPECT_EQ(m->SzamOlv(1, 4), 4);
  EXPECT_EQ(m->SzamOlv(1, 6), 6);
  // Trades a non-zero for a zero in row 1, and in row 4 touches one column outside the stored
  // range and one inside it.
  OszlopCsere(*m, 1, 5);
  EXPECT_EQ(m->SzamOlv(1, 5), 1);
  EXPECT_EQ(m->SzamOlv(1, 1), 0);
}

TEST(MatrixSzorzas, ProductAndIncompatibleSizes) {
  auto a = Feltoltott(2, 3, {1, 2, 3, 4, 5, 6});
  auto b = Feltoltott(3, 2, {7, 8, 9, 10, 11, 12});
  auto c = Feltoltott(1, 1, {5});
  // The target starts as 1 × 1 and is resized to 2 × 2. First cell: 1·7 + 2·9 + 3·11 = 58.
  MatrixSzorzas(*a, *b, *c);
  EXPECT_EQ(c->SorokSzama(), 2);
  EXPECT_EQ(c->OszlopokSzama(), 2);
  EXPECT_EQ(Cellak(*c), (std::vector<double>{58, 64, 139, 154}));
  auto d = Feltoltott(2, 2, {1, 2, 3, 4});
  auto cel = Feltoltott(1, 1, {5});
  MatrixSzorzas(*a, *d, *cel);  // 2 × 3 by 2 × 2: the target stays as it was
  EXPECT_EQ(cel->SorokSzama(), 1);
  EXPECT_EQ(Cellak(*cel), (std::vector<double>{5}));
}

TEST(MatrixSzorzas, TargetMayBeAnOperandAndSymmetricOperandsAreFull) {
  auto a = Feltoltott(2, 2, {1, 2, 3, 4});
  // All three arguments are the same matrix. Writing cells straight into the target would spoil
  // factors still needed: 7 = 1·1 + 2·3 must not be read back when the second cell is formed.
  MatrixSzorzas(*a, *a, *a);
  EXPECT_EQ(Cellak(*a), (std::vector<double>{7, 10, 15, 22}));
  auto s = TSzimmetrikusMatrix::CreateNullakkal(2);
  s->SzamIrr(1, 1, 1);
  s->SzamIrr(1, 2, 2);
  s->SzamIrr(2, 2, 3);
  auto t = Feltoltott(2, 1, {1, 1});
  TMatrix c(0, 0);
  // The second cell needs the unstored lower half: 2·1 + 3·1 = 5. Reading only the stored triangle
  // would give 3.
  MatrixSzorzas(*s, *t, c);
  EXPECT_EQ(Cellak(c), (std::vector<double>{3, 5}));
  MatrixSzorzas(*t, *Feltoltott(1, 2, {1, 1}), c);
  // c holds four ones at this point and is both left factor and target, so each result row is the
  // column sums of s: 1 + 2 = 3 and 2 + 3 = 5.
  MatrixSzorzas(c, *s, c);
  EXPECT_EQ(Cellak(c), (std::vector<double>{3, 5, 3, 5}));
}

TEST(AADouble, ZeroAddScaleAndRaggedRows) {
  TAADoublePlusz a{{1, 2, 3}, {4, 5, 6}};
  TAADoublePlusz b{{1, 1, 1}, {2, 2, 2}};
  AADoubleHozzaad(a, b);
  EXPECT_EQ(b, (TAADoublePlusz{{2, 3, 4}, {6, 7, 8}}));
  // Overwrites b with 2·a and ignores what b held; AADoubleHozzaad above adds to its second
  // argument instead.
  AADoubleSzorzas(a, b, 2.0);
  EXPECT_EQ(b, (TAADoublePlusz{{2, 4, 6}, {8, 10, 12}}));
  AADoubleNullaz(b);
  EXPECT_EQ(b, (TAADoublePlusz{{0, 0, 0}, {0, 0, 0}}));
  TAADoublePlusz ures;
  AADoubleNullaz(ures);
  AADoubleHozzaad(ures, b);
  TAADoublePlusz rovid{{1, 1}, {1}};  // shorter rows and a shorter target are not overrun
  AADoubleHozzaad(a, rovid);
  EXPECT_EQ(rovid, (TAADoublePlusz{{2, 3}, {5}}));
  TAADoublePlusz egySor{{0, 0, 0}};
  // The target has one row, so only the first row of a is written and no row is appended.
  AADoubleSzorzas(a, egySor, 1.0);
  EXPECT_EQ(egySor, (TAADoublePlusz{{1, 2, 3}}));
}

// ---- The triangular grid container ----

TEST(BalFelsoHaromszogMatrix, ZeroBasedTriangularAddressing) {
  TBalFelsoHaromszogMatrix<int> m(4);
  EXPECT_EQ(m.SorokSzama(), 4);
  EXPECT_EQ(m.OszlopokSzama(), 4);
  // Row r has 4 − r cells, so the container holds 4 + 3 + 2 + 1 = 10.
  EXPECT_EQ(m.Elemek().size(), 10u);
  int db = 0;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c <= 3 - r; ++c) m.ElemIr(r, c, db++);
  // Stored row after row: the list position is Σ_{k<r}(n − k) + c.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(m.Elemek()[size_t(i)], i);
  // Row 1 starts after the four cells of row 0: 4 + 2 = 6. Row 3 starts after 4 + 3 + 2 = 9 cells.
  EXPECT_EQ(TBalFelsoHaromszogMatrix<int>::Pozicio(4, 1, 2), 6u);
  EXPECT_EQ(TBalFelsoHaromszogMatrix<int>::Pozicio(4, 3, 0), 9u);
  EXPECT_EQ(m.ElemOlv(2, 1), 8);
  EXPECT_THROW(m.ElemOlv(1, 3), std::out_of_range);  // beyond the row: another row's cell in a flat list
  EXPECT_THROW(m.ElemOlv(4, 0), std::out_of_range);
  EXPECT_THROW(m.ElemIr(-1, 0, 1), std::out_of_range);
}

TEST(BalFelsoHaromszogMatrix, HoldsPointersTheOwnerManages) {
  TBalFelsoHaromszogMatrix<const double*> m(3);
  // Cells start out value-initialised, so pointers are null before the first write. x is a local
  // variable, so the container must only hold its address and must not delete it.
  EXPECT_EQ(m.ElemOlv(0, 2), nullptr);
  const double x = 4;
  m.ElemIr(2, 0, &x);
  EXPECT_EQ(m.ElemOlv(2, 0), &x);
}

// ---- Extended matrices: cells and conversions ----

class SzamMatrixTeszt : public ::testing::Test {
protected:
  // SzoHossz is global, the word length in decimal digits. It is set before and after each test,
  // so a test that changes it, or stops halfway at an ASSERT, does not affect the next one.
  void SetUp() override { SzoHossz = 18; }
  void TearDown() override { SzoHossz = 18; }
};

TEST_F(SzamMatrixTeszt, CreateMatrixbolConsumesAndCountsCells) {
  auto m = Feltoltott(3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 0.1});
  // The source is handed over, and the caller's pointer is null afterwards. The progress counters
  // must end with done equal to total: nine cells in one phase.
  auto sz = TSzamMatrix::CreateMatrixbol(std::move(m));
  EXPECT_EQ(m, nullptr);
  EXPECT_EQ(HaladasFazis.load(), 1);
  EXPECT_EQ(HaladasFazisokSzama.load(), 1);
  EXPECT_EQ(HaladasKesz.load(), 9);
  EXPECT_EQ(HaladasOsszes.load(), 9);
  ASSERT_EQ(sz->SorokSzama(), 3);
  // The text form is a fraction with a power of ten, so 4 reads 0.4E1. The double nearest to 0.1
  // must arrive as exactly 0.1, without the digits of its binary expansion.
  EXPECT_EQ(TSzamSzovegge(sz->SzamOlv(3, 3)), "0.1E0");
  EXPECT_EQ(TSzamSzovegge(sz->SzamOlv(2, 1)), "0.4E1");
  // Converting back empties the source, leaving no rows and no cells, and counts its own nine
  // cells of progress.
  auto vissza = sz->KonvertalMatrixba();
  EXPECT_EQ(sz->SorokSzama(), 0);
  EXPECT_EQ(sz->CellakSzama(), 0u);
  EXPECT_EQ(HaladasKesz.load(), 9);
  EXPECT_EQ(Cellak(*vissza), (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, 0.1}));
}

TEST_F(SzamMatrixTeszt, SquareConversionKeepsTheEnvelope) {
  auto m = TNegyzetesMatrix::CreateNullakkal(1000);
  for (int i = 1; i <= 1000; ++i) {
    m->SzamIrr(i, i, 2.0 + i);
    if (i > 1) m->SzamIrr(i, i - 1, -1.25);
  }
  // 1000 diagonal cells and 999 below them, 1999 in all. Progress is counted in these stored
  // cells, not in the million logical ones.
  const size_t cellak = m->CellakSzama();
  auto sz = TSzamNegyzetesMatrix::CreateMatrixbol(std::move(m));
  EXPECT_EQ(sz->CellakSzama(), cellak);
  EXPECT_EQ(size_t(HaladasOsszes.load()), cellak);
  EXPECT_TRUE(NullaE(sz->SzamOlv(1, 1000)));
  sz->SzamIr(5, 900, SzamNulla);  // zeroing outside the envelope stores nothing
  EXPECT_EQ(sz->CellakSzama(), cellak);
  auto vissza = sz->KonvertalMatrixba();
  EXPECT_EQ(vissza->CellakSzama(), cellak);
  EXPECT_EQ(vissza->SzamOlv(700, 699), -1.25);
  EXPECT_EQ(vissza->SzamOlv(700, 700), 702.0);
}

TEST_F(SzamMatrixTeszt, SymmetricSourceConvertsToTheFullSquare) {
  auto s = TSzimmetrikusMatrix::CreateNullakkal(2);
  // The value is written in the upper half only, yet must appear at (2, 1) after conversion. The
  // progress total is the full 2 · 2 = 4 cells, not the three of the triangle.
  s->SzamIrr(1, 2, 3);
  s->SzamIrr(2, 2, 4);
  auto sz = TSzamNegyzetesMatrix::CreateMatrixbol(std::move(s));
  EXPECT_EQ(TSzamSzovegge(sz->SzamOlv(2, 1)), "0.3E1");
  EXPECT_EQ(HaladasOsszes.load(), 4);
}

TEST_F(SzamMatrixTeszt, CellAccess) {
  auto m = TSzamMatrix::CreateNullakkal(2, 2);
  EXPECT_EQ(m->CellakSzama(), 4u);
  m->SzamIr(1, 2, Szam("12.5"));
  m->SzamIr(3, 1, Szam("1"));  // outside: ignored
  m->SzamIr(1, 3, Szam("1"));
  EXPECT_EQ(TSzamSzovegge(m->SzamOlv(1, 2)), "0.125E2");
  EXPECT_THROW(m->SzamOlv(3, 1), std::out_of_range);
  EXPECT_THROW(m->SzamElem(1, 3), std::out_of_range);
  // SzamElem gives access to the cell itself, so the two additions of 0.5 collect in the matrix
  // and read back as 1.
  PSzam p = m->SzamElem(2, 2);
  SzamHozzaad(*p, Szam("0.5"));
  SzamHozzaad(*p, Szam("0.5"));
  EXPECT_EQ(TSzamSzovegge(m->SzamOlv(2, 2)), "0.1E1");
  m->SzamIr(2, 1, m->SzamOlv(1, 2));  // a deep copy
  // Raises the source cell to 13.5; the cell copied from it a line earlier must stay at 12.5.
  SzamHozzaad(*m->SzamElem(1, 2), SzamEgy);
  EXPECT_EQ(TSzamSzovegge(m->SzamOlv(2, 1)), "0.125E2");
  TSzamMatrix ures(1, 3);
  EXPECT_TRUE(NullaE(ures.SzamOlv(1, 2)));
  // This row now stores column 3 only. The next write extends it to 1..3 while its value still
  // comes from the old cell, so the value has to survive any move of the row's storage.
  ures.SzamIr(1, 3, m->SzamOlv(1, 2));
  ures.SzamIr(1, 1, ures.SzamOlv(1, 3));  // the value comes from the row that widens
  EXPECT_EQ(TSzamSzovegge(ures.SzamOlv(1, 1)), "0.135E2");
}

TEST_F(SzamMatrixTeszt, KerekitNagysagRendree) {
  auto m = TSzamMatrix::CreateNullakkal(1, 3);
  m->SzamIr(1, 1, Szam("123.456"));
  m->SzamIr(1, 2, Szam("-0.0049"));
  // Rounds to the digit 10^−2: 123.456 becomes 123.46, and −0.0049 becomes a plain zero without a
  // minus sign.
  m->KerekitNagysagRendree(-2);
  EXPECT_EQ(TSzamSzovegge(m->SzamOlv(1, 1)), "0.12346E3");
  EXPECT_EQ(TSzamSzovegge(m->SzamOlv(1, 2)), "0.0E0");
  EXPECT_TRUE(NullaE(m->SzamOlv(1, 3)));
}

TEST_F(SzamMatrixTeszt, ProductDifferenceAndSizeMismatch) {
  auto a = TSzamMatrix::CreateMatrixbol(Feltoltott(2, 3, {1, 2, 3, 4, 5, 6}));
  auto b = TSzamMatrix::CreateMatrixbol(Feltoltott(3, 1, {0.1, 0.2, 0.3}));
  auto c = TSzamMatrix::CreateNullakkal(1, 1);
  // 1·0.1 + 2·0.2 + 3·0.3 = 1.4 and 4·0.1 + 5·0.2 + 6·0.3 = 3.2; the 1 × 1 target grows to 2 × 1.
  SzamMatrixSzorzas(*a, *b, *c);
  ASSERT_EQ(c->SorokSzama(), 2);
  EXPECT_EQ(TSzamSzovegge(c->SzamOlv(1, 1)), "0.14E1");  // exact in decimal
  EXPECT_EQ(TSzamSzovegge(c->SzamOlv(2, 1)), "0.32E1");
  SzamMatrixSzorzas(*a, *a, *c);  // 2 × 3 by 2 × 3: nothing
  EXPECT_EQ(c->SorokSzama(), 2);
  auto d = TSzamMatrix::CreateMatrixbol(Feltoltott(2, 1, {1.4, 0.2}));
  // Subtracts in place, c := c − d: 1.4 − 1.4 = 0 and 3.2 − 0.2 = 3.
  SzamMatrixKivonas(*c, *d);
  EXPECT_TRUE(NullaE(c->SzamOlv(1, 1)));
  EXPECT_EQ(TSzamSzovegge(c->SzamOlv(2, 1)), "0.3E1");
  SzamMatrixKivonas(*c, *a);  // counts differ: nothing
  EXPECT_EQ(TSzamSzovegge(c->SzamOlv(2, 1)), "0.3E1");
  // Both operands are the same matrix, so each cell is subtracted from itself and must end as
  // zero.
  SzamMatrixKivonas(*c, *c);
  EXPECT_TRUE(NullaE(c->SzamOlv(2, 1)));
}

TEST_F(SzamMatrixTeszt, DifferenceIsTheCellByCellDifference) {
  // A cell longer than the word length, with nothing to subtract, and a cell that
  // exists only in B: each must come out as SzamKivon gives it.
  SzoHossz = 30;
  auto a = TSzamNegyzetesMatrix::CreateNullakkal(2);
  a->SzamIr(1, 1, Szam("1.00000000000000000000001"));
  a->SzamIr(1, 2, Szam("2.00000000000000000000003"));
  SzoHossz = 18;
  auto b = TSzamNegyzetesMatrix::CreateNullakkal(2);
  b->SzamIr(1, 2, Szam("1"));
  b->SzamIr(2, 2, Szam("1"));
  // The expected values are formed before the matrix subtraction, because that overwrites a. They
  // use the same word length of 18 digits, so any shortening of the long cells is the same on both
  // sides.
  TSzam e11 = a->SzamOlv(1, 1), e12 = a->SzamOlv(1, 2), e22 = SzamNulla;
  SzamKivon(e11, SzamNulla);
  SzamKivon(e12, b->SzamOlv(1, 2));
  SzamKivon(e22, b->SzamOlv(2, 2));
  SzamMatrixKivonas(*a, *b);
  EXPECT_TRUE(SzamEgyenlo(a->SzamOlv(1, 1), e11)) << TSzamSzovegge(a->SzamOlv(1, 1));
  EXPECT_TRUE(SzamEgyenlo(a->SzamOlv(1, 2), e12)) << TSzamSzovegge(a->SzamOlv(1, 2));
  EXPECT_EQ(TSzamSzovegge(a->SzamOlv(2, 2)), "-0.1E1");
  EXPECT_TRUE(SzamEgyenlo(a->SzamOlv(2, 2), e22));
  EXPECT_TRUE(NullaE(a->SzamOlv(2, 1)));
  EXPECT_EQ(a->CellakSzama(), 3u);  // row 2 widened only to the non-zero of B
}

TEST_F(SzamMatrixTeszt, EnvelopeProductOfABandedMatrixAndAVector) {
  // The largest count. The matrix stores at most three cells a row, so both memory and product
  // stay proportional to n; a full walk would visit over four thousand million cells.
  const int n = 65535;
  auto k = TSzamNegyzetesMatrix::CreateNullakkal(n);
  for (int i = 1; i <= n; ++i) {
    k->SzamIr(i, i, Szam("2"));
    if (i > 1) k->SzamIr(i, i - 1, Szam("-1"));
    if (i < n) k->SzamIr(i, i + 1, Szam("-1"));
  }
  auto u = TSzamMatrix::CreateNullakkal(n, 1);
  for (int i = 1; i <= n; ++i) u->SzamIr(i, 1, SzamEgy);
  TSzamMatrix r(0, 0);
  // Each row is multiplied by a column of ones, so the result is the row sum: −1 + 2 − 1 = 0
  // inside, and 2 − 1 = 1 in the first and last rows, which have one neighbour only.
  SzamMatrixSzorzas(*k, *u, r);
  ASSERT_EQ(r.SorokSzama(), n);
  EXPECT_EQ(TSzamSzovegge(r.SzamOlv(1, 1)), "0.1E1");
  EXPECT_TRUE(NullaE(r.SzamOlv(2, 1)));
  EXPECT_EQ(TSzamSzovegge(r.SzamOlv(n, 1)), "0.1E1");
}

}  // namespace

// Tests of the LU decomposition and solution on envelope storage: digit-for-digit
// agreement with a plain dense implementation of the algorithm (kept here, in the
// tests only) on dense, banded, frame-like, irregular and singular matrices, in
// reals and in extended numbers at several word lengths, on one and on several
// threads; the small worked cases; matrices of 65535 rows; progress; the thread pool;
// and the extended exchange-method inversion.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <chrono>
#include <mutex>
#include <random>
#include <set>
#include <thread>

#include "numerics/Matrixok.h"
#include "numerics/MatrixokBelso.h"

namespace {

// ---- The dense reference: the algorithm exactly as written, on a full n × n array ----

double Szor(double a, double b) { return a * b; }
TSzam Szor(const TSzam& a, const TSzam& b) {
  TSzam c = a;
  SzamSzoroz(c, b);
  return c;
}
void Hozza(double& a, double b) { a = a + b; }
void Hozza(TSzam& a, const TSzam& b) { SzamHozzaad(a, b); }
void Kiv(double& a, double b) { a = a - b; }
void Kiv(TSzam& a, const TSzam& b) { SzamKivon(a, b); }
void Osz(double& a, double b) {
  if (b != 0.0) a = a / b;  // a zero divisor leaves the dividend, as in extended division
}
void Osz(TSzam& a, const TSzam& b) { SzamOszt(a, b); }
bool Nagyobb(double a, double b) { return std::fabs(a) > std::fabs(b); }
bool Nagyobb(const TSzam& a, const TSzam& b) { return AbszNagyobb(a, b); }
bool Nulla(double a) { return a == 0.0; }
bool Nulla(const TSzam& a) { return NullaE(a); }
void Abs(double& a) { a = std::fabs(a); }
void Abs(TSzam& a) { SzamAbsz(a); }
void Neg(TSzam& a) { SzamNegal(a); }
template <class T>
T Egy();
template <>
double Egy<double>() {
  return 1.0;
}
template <>
TSzam Egy<TSzam>() {
  return SzamEgy;
}

template <class T>
struct TSuruLU {
  int n = 0;
  std::vector<T> a;  // row-major
  std::vector<int> csere;
  int elojel = 1;
  int megallt = 0;  // the column without a pivot
  // The relative pivot test: a pivot no larger than kuszob × the column's diagonal
  // before elimination counts as none (empty: only an exact zero does).
  std::vector<T> kuszob;
  bool kerekites = false;  // it stopped at such a pivot
  T& operator()(int i, int j) { return a[size_t(i - 1) * size_t(n) + size_t(j - 1)]; }
};

template <class T>
void SuruBont(TSuruLU<T>& m) {
  const int n = m.n;
  std::vector<T> v(static_cast<size_t>(n));
  m.csere.assign(size_t(n), 0);
  m.elojel = 1;
  for (int i = 1; i <= n; ++i) {
    T mx = m(i, 1);
    for (int j = 2; j <= n; ++j)
      if (Nagyobb(m(i, j), mx)) {
        mx = m(i, j);
        Abs(mx);
      }
    v[size_t(i - 1)] = Egy<T>();
    Osz(v[size_t(i - 1)], mx);
  }
  for (int i = 1; i <= n; ++i) m.csere[size_t(i - 1)] = i;
  std::vector<T> hatar;
  for (int i = 1; !m.kuszob.empty() && i <= n; ++i) {
    hatar.push_back(Szor(m(i, i), m.kuszob[0]));
    Abs(hatar.back());
  }
  for (int j = 1; j <= n; ++j) {
    int r = j;
    T qr{};
    for (int i = j; i <= n; ++i) {
      T s{};
      for (int k = 1; k <= j - 1; ++k) Hozza(s, Szor(m(i, k), m(k, j)));
      Kiv(m(i, j), s);
      const T qi = Szor(m(i, j), v[size_t(i - 1)]);
      if (i == j) qr = qi;
      if (Nagyobb(qi, qr)) {
        r = i;
        qr = qi;
      }
    }
    m.kerekites = !Nulla(qr) && !hatar.empty() && !Nagyobb(m(r, j), hatar[size_t(j - 1)]);
    if (Nulla(qr) || m.kerekites) {
      m.elojel = 0;
      m.megallt = j;
      return;
    }
    if (r != j) {
      m.elojel = -m.elojel;
      std::swap(m.csere[size_t(r - 1)], m.csere[size_t(j - 1)]);
      for (int k = 1; k <= n; ++k) std::swap(m(r, k), m(j, k));
      std::swap(v[size_t(r - 1)], v[size_t(j - 1)]);
    }
    for (int i = j + 1; i <= n; ++i) {
      Osz(m(i, j), m(j, j));
      T s{};
      for (int k = 1; k <= j - 1; ++k) Hozza(s, Szor(m(j, k), m(k, i)));
      Kiv(m(j, i), s);
    }
  }
}

template <class T>
std::vector<T> SuruOld(TSuruLU<T>& m, const std::vector<T>& b) {
  const int n = m.n;
  std::vector<T> x(static_cast<size_t>(n));
  for (int i = 1; i <= n; ++i) x[size_t(i - 1)] = b[size_t(m.csere[size_t(i - 1)] - 1)];
  for (int i = 1; i <= n; ++i) {
    T s{};
    for (int k = 1; k <= i - 1; ++k) Hozza(s, Szor(m(i, k), x[size_t(k - 1)]));
    Kiv(x[size_t(i - 1)], s);
  }
  for (int i = n; i >= 1; --i) {
    T s{};
    for (int k = i + 1; k <= n; ++k) Hozza(s, Szor(m(i, k), x[size_t(k - 1)]));
    Kiv(x[size_t(i - 1)], s);
    Osz(x[size_t(i - 1)], m(i, i));
  }
  return x;
}

template <class T>
T SuruDet(TSuruLU<T>& m) {
  T d = Egy<T>();
  if (m.elojel == -1) Neg(d);
  for (int i = 1; i <= m.n; ++i) d = Szor(d, m(i, i));
  return d;
}

// Bit for bit; for reals the two zeros count as one (the dense algorithm divides
// zeros outside the envelope, which can leave −0 where the envelope stores nothing).
bool Azonos(double a, double b) {
  if (a == 0.0 && b == 0.0) return true;
  return std::memcmp(&a, &b, sizeof a) == 0;
}
bool Azonos(const TSzam& a, const TSzam& b) {
  if (a.Elojel() != b.Elojel() || a.Kitevo() != b.Kitevo() || a.CellakSzama() != b.CellakSzama()) return false;
  for (int i = 0; i < a.CellakSzama(); ++i)
    if (a.Cella(i) != b.Cella(i)) return false;
  return true;
}
std::string Szoveg(double a) {
  char t[64];
  std::snprintf(t, sizeof t, "%.17g", a);
  return t;
}
std::string Szoveg(const TSzam& a) { return TSzamSzovegge(a); }

// ---- Test matrices, as reals ----

struct TMinta {
  std::string nev;
  int n = 0;
  std::vector<double> a;                      // row-major; 0 = not stored
  std::vector<std::pair<int, int>> nullak;    // cells stored as explicit zeros
  bool vanCsere = false;                      // the scaled pivoting must swap rows
  int szingularis = 0;                        // 1: exactly singular; 2: singular in exact arithmetic only
  double& operator()(int i, int j) { return a[size_t(i - 1) * size_t(n) + size_t(j - 1)]; }
};

TMinta Ures(const std::string& nev, int n) {
  TMinta m;
  m.nev = nev;
  m.n = n;
  m.a.assign(size_t(n) * size_t(n), 0.0);
  return m;
}

// A real with 15 significant digits and the given decimal magnitude.
double Jegyes(std::mt19937_64& g, double nagysag) {
  std::uniform_real_distribution<double> d(-1.0, 1.0);
  double x = d(g);
  if (std::fabs(x) < 0.05) x = 0.5;
  return x * nagysag;
}

// Frame-like: beam elements of 2 nodes × 3 freedoms with axial, bending and torsion
// terms of very different magnitude, nodes in a chain with extra braces.
TMinta Keret(const std::string& nev, int csomopontok, bool gyuru, uint64_t mag) {
  std::mt19937_64 g(mag);
  const int n = 3 * csomopontok;
  TMinta m = Ures(nev, n);
  auto elem = [&](int p, int q) {
    const double ea = 1e9 * (1.0 + std::uniform_real_distribution<double>(0, 1)(g));
    const double ei = 1e5 * (1.0 + std::uniform_real_distribution<double>(0, 1)(g));
    const double gt = 1e3 * (1.0 + std::uniform_real_distribution<double>(0, 1)(g));
    const double k[6][6] = {{ea, 0, 0, -ea, 0, 0},           {0, 12 * ei, 6 * ei, 0, -12 * ei, 6 * ei},
                            {0, 6 * ei, 4 * ei + gt, 0, -6 * ei, 2 * ei}, {-ea, 0, 0, ea, 0, 0},
                            {0, -12 * ei, -6 * ei, 0, 12 * ei, -6 * ei}, {0, 6 * ei, 2 * ei, 0, -6 * ei, 4 * ei + gt}};
    const int d[6] = {3 * p - 2, 3 * p - 1, 3 * p, 3 * q - 2, 3 * q - 1, 3 * q};
    for (int i = 0; i < 6; ++i)
      for (int j = 0; j < 6; ++j) m(d[i], d[j]) += k[i][j];
  };
  for (int p = 1; p < csomopontok; ++p) elem(p, p + 1);
  for (int p = 1; p + 3 <= csomopontok; p += 2) elem(p, p + 3);
  if (gyuru) elem(csomopontok, 1);
  for (int i = 1; i <= n; ++i) m(i, i) += 1e3;  // supports: every freedom springs to the ground
  return m;
}

std::vector<TMinta> Mintak() {
  std::vector<TMinta> v;
  {
    std::mt19937_64 g(11);
    TMinta m = Ures("suru", 14);
    for (double& x : m.a) x = Jegyes(g, 1.0);
    m.vanCsere = true;
    v.push_back(m);
  }
  {
    std::mt19937_64 g(12);
    TMinta m = Ures("suru_nagysagrendek", 12);
    std::uniform_int_distribution<int> k(-3, 9);
    for (double& x : m.a) x = Jegyes(g, std::pow(10.0, k(g)));
    m.vanCsere = true;
    v.push_back(m);
  }
  {
    std::mt19937_64 g(13);
    TMinta m = Ures("sav_nem_szimmetrikus", 70);
    for (int i = 1; i <= m.n; ++i)
      for (int j = std::max(1, i - 4); j <= std::min(m.n, i + 6); ++j) m(i, j) = Jegyes(g, 10.0);
    for (int i = 3; i <= m.n; i += 7) m(i, i) = 0.0;  // zero diagonals force row swaps
    m.vanCsere = true;
    v.push_back(m);
  }
  v.push_back(Keret("keret", 30, false, 14));
  v.push_back(Keret("keret_gyuru", 24, true, 15));  // the last node closes on the first: wide rows
  {
    std::mt19937_64 g(16);
    TMinta m = Ures("egyenetlen_burkolo", 60);
    std::uniform_int_distribution<int> szel(0, 7);
    for (int i = 1; i <= m.n; ++i) {
      int elso = std::max(1, i - szel(g)), utolso = std::min(m.n, i + szel(g));
      if (i % 9 == 4) elso = std::min(m.n, i + 1 + szel(g) % 3);  // a row that starts right of the diagonal
      if (elso > utolso) utolso = elso;
      m(i, elso) = Jegyes(g, 100.0);
      m(i, utolso) = Jegyes(g, 1.0);
      if (elso <= i && i <= utolso) m(i, i) = Jegyes(g, 50.0);
    }
    for (int i = 4; i + 2 <= m.n; i += 9) m(i + 2, i) = Jegyes(g, 80.0);  // column i lives below
    m(m.n, 1) = 3.0;  // the last row reaches back to column 1
    m.vanCsere = true;
    v.push_back(m);
  }
  {
    std::mt19937_64 g(17);
    TMinta m = Ures("skalazott_csere", 40);
    for (int i = 1; i <= m.n; ++i) {
      const double skala = std::pow(10.0, (i * 7) % 11 - 5);
      for (int j = std::max(1, i - 5); j <= std::min(m.n, i + 5); ++j) m(i, j) = Jegyes(g, skala);
      m(i, i) = skala * 1e-3;  // small against the row: scaled pivoting goes elsewhere
    }
    m.vanCsere = true;
    v.push_back(m);
  }
  {
    std::mt19937_64 g(18);
    TMinta m = Ures("szingularis_ket_egyforma_sor", 20);
    for (int i = 1; i <= m.n; ++i)
      for (int j = std::max(1, i - 3); j <= std::min(m.n, i + 3); ++j) m(i, j) = std::round(Jegyes(g, 20.0));
    for (int j = 1; j <= m.n; ++j) m(12, j) = m(11, j);
    m.szingularis = 2;
    v.push_back(m);
  }
  {
    std::mt19937_64 g(19);
    TMinta m = Ures("szingularis_nulla_oszlop", 16);
    for (int i = 1; i <= m.n; ++i)
      for (int j = std::max(1, i - 2); j <= std::min(m.n, i + 2); ++j) m(i, j) = Jegyes(g, 5.0);
    for (int i = 1; i <= m.n; ++i) m(i, 7) = 0.0;
    m.szingularis = 1;
    v.push_back(m);
  }
  {
    std::mt19937_64 g(20);
    TMinta m = Ures("szingularis_ures_sor", 10);
    for (int i = 1; i <= m.n; ++i)
      if (i != 6)
        for (int j = std::max(1, i - 1); j <= std::min(m.n, i + 1); ++j) m(i, j) = Jegyes(g, 5.0);
    m.szingularis = 1;
    v.push_back(m);
  }
  {
    std::mt19937_64 g(21);
    TMinta m = Ures("explicit_nullak", 30);
    for (int i = 1; i <= m.n; ++i)
      for (int j = std::max(1, i - 2); j <= std::min(m.n, i + 2); ++j) m(i, j) = Jegyes(g, 3.0);
    for (int i = 1; i <= m.n; i += 3) {
      m.nullak.emplace_back(i, std::max(1, i - 6));
      m.nullak.emplace_back(i, std::min(m.n, i + 5));
    }
    m.vanCsere = true;
    v.push_back(m);
  }
  {
    TMinta m = Ures("permutacio", 9);
    const int p[9] = {3, 1, 4, 9, 5, 2, 6, 8, 7};
    for (int i = 1; i <= 9; ++i) m(i, p[i - 1]) = 1.0;
    m.vanCsere = true;
    v.push_back(m);
  }
  {
    TMinta m = Ures("egy_cella", 1);
    m(1, 1) = -2.5;
    v.push_back(m);
  }
  return v;
}

const std::vector<TMinta>& MintaLista() {
  static const std::vector<TMinta> lista = Mintak();
  return lista;
}
constexpr int MintakSzama = 13;

// The envelope matrix of a sample: non-zeros through SzamIrr, explicit zeros through ElemIr.
std::unique_ptr<TNegyzetesMatrix> ValosBurkolt(const TMinta& m) {
  auto k = TNegyzetesMatrix::CreateNullakkal(m.n);
  for (int i = 1; i <= m.n; ++i)
    for (int j = 1; j <= m.n; ++j) k->SzamIrr(i, j, m.a[size_t(i - 1) * size_t(m.n) + size_t(j - 1)]);
  const double nulla = 0.0;
  for (auto [i, j] : m.nullak)
    if (k->ElemOlv(i, j) == nullptr) k->ElemIr(i, j, &nulla);
  return k;
}

std::vector<double> JobbOldal(const TMinta& m, int melyik) {
  std::vector<double> b(static_cast<size_t>(m.n));
  std::mt19937_64 g(uint64_t(99 + melyik));
  for (int i = 1; i <= m.n; ++i) {
    if (melyik == 0) {
      for (int j = 1; j <= m.n; ++j) b[size_t(i - 1)] += m.a[size_t(i - 1) * size_t(m.n) + size_t(j - 1)];
    } else {
      b[size_t(i - 1)] = Jegyes(g, 10.0);
    }
  }
  return b;
}

struct TSzalBeallitas {
  TSzalBeallitas(int szalak, int blokk = 0)
      : FSzalak(SzalakSzama.load()), FKuszob(ParhuzamosKuszob.load()), FBlokk(LUBlokkSzelesseg.load()) {
    SzalakSzama = szalak;
    if (szalak > 1) ParhuzamosKuszob = 0;  // every column runs threaded
    LUBlokkSzelesseg = blokk;
  }
  ~TSzalBeallitas() {
    SzalakSzama = FSzalak;
    ParhuzamosKuszob = FKuszob;
    LUBlokkSzelesseg = FBlokk;
  }
  int FSzalak;
  long FKuszob;
  int FBlokk;
};

// Threads and block widths the agreement tests run on, as threads·100 + width: the
// width chosen by the band (0), wide blocks, a column at a time, and widths that cut
// the samples' bands unevenly.
const auto Futasok = ::testing::Values(100, 300, 132, 332, 101, 305, 107, 313);
TSzalBeallitas FutasBeallitas(int kod) { return TSzalBeallitas(kod / 100, kod % 100); }
std::string FutasNev(int kod) { return "szal" + std::to_string(kod / 100) + "_blokk" + std::to_string(kod % 100); }

template <class T, class Olvaso>
void FaktorokEgyeznek(TSuruLU<T>& suru, Olvaso olvas, const std::string& hol) {
  int elteres = 0;
  for (int i = 1; i <= suru.n && elteres < 5; ++i)
    for (int j = 1; j <= suru.n && elteres < 5; ++j) {
      const T x = olvas(i, j);
      if (!Azonos(x, suru(i, j))) {
        ++elteres;
        ADD_FAILURE() << hol << ": factor (" << i << ", " << j << ") is " << Szoveg(x) << ", dense gives "
                      << Szoveg(suru(i, j));
      }
    }
}

// ---- Digit-for-digit agreement ----

class ValosEgyezes : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(ValosEgyezes, EnvelopeLUEqualsDenseLU) {
  const TMinta& m = MintaLista()[size_t(std::get<0>(GetParam()))];
  const TSzalBeallitas szalak = FutasBeallitas(std::get<1>(GetParam()));
  TSuruLU<double> suru;
  suru.n = m.n;
  suru.a = m.a;
  SuruBont(suru);
  auto k = ValosBurkolt(m);
  std::vector<int> csere;
  const int elojel = BurkoltLUBontas(*k, csere);
  EXPECT_EQ(elojel, suru.elojel);
  EXPECT_EQ(csere, suru.csere);
  if (m.szingularis != 2) {
    EXPECT_EQ(elojel == 0, m.szingularis == 1);
  }
  if (m.vanCsere) {
    int cserek = 0;
    for (int i = 0; i < m.n; ++i) cserek += csere[size_t(i)] != i + 1;
    EXPECT_GT(cserek, 0) << "the sample should make the pivoting swap rows";
  }
  FaktorokEgyeznek(suru, [&](int i, int j) { return k->SzamOlv(i, j); }, m.nev);
  for (int melyik = 0; melyik < 2; ++melyik) {
    const auto b = JobbOldal(m, melyik);
    std::vector<double> x;
    BurkoltLUMegoldas(*k, csere, b, x);
    const auto xs = SuruOld(suru, b);
    for (int i = 0; i < m.n; ++i) EXPECT_TRUE(Azonos(x[size_t(i)], xs[size_t(i)])) << m.nev << " x(" << i + 1 << ")";
  }
}

INSTANTIATE_TEST_SUITE_P(Mintak, ValosEgyezes,
                         ::testing::Combine(::testing::Range(0, MintakSzama), Futasok),
                         [](const auto& i) {
                           return MintaLista()[size_t(std::get<0>(i.param))].nev + "_" +
                                  FutasNev(std::get<1>(i.param));
                         });

class SzamEgyezes : public ::testing::TestWithParam<std::tuple<int, int, int>> {
protected:
  void TearDown() override { SzoHossz = 18; }
};

TEST_P(SzamEgyezes, EnvelopeLUEqualsDenseLU) {
  const TMinta& m = MintaLista()[size_t(std::get<0>(GetParam()))];
  // At 16 digits the matrix is converted at 30 first: cells longer than the word
  // length must be rounded by the decomposition exactly where the dense one rounds.
  const int szohossz = std::get<1>(GetParam());
  SzoHossz = szohossz == 16 ? 30 : szohossz;
  const TSzalBeallitas szalak = FutasBeallitas(std::get<2>(GetParam()));
  TSuruLU<TSzam> suru;
  suru.n = m.n;
  for (double x : m.a) suru.a.push_back(ValosbolSzam(x));
  auto k = TSzamNegyzetesMatrix::CreateMatrixbol(ValosBurkolt(m));
  if (szohossz == 16) {
    const TSzam hosszu = SzamSzovegbol("1.00000000000000000000003");
    for (TSzam& x : suru.a) SzamSzoroz(x, hosszu);
    for (auto& sor : k->Sorok())
      for (TSzam& x : sor.E) SzamSzoroz(x, hosszu);
  }
  SzoHossz = szohossz;
  suru.kuszob = {FoelemKuszob()};
  SuruBont(suru);
  k->LUbont();
  EXPECT_EQ(k->Elojel, suru.elojel);
  EXPECT_EQ(k->MegalltOszlop, suru.megallt);
  EXPECT_EQ(k->KerekitesiFoelem, suru.kerekites);
  ASSERT_NE(k->CsereIndexek, nullptr);
  ASSERT_EQ(k->CsereIndexek->SorokSzama(), m.n);
  for (int i = 1; i <= m.n; ++i) EXPECT_EQ(*k->CsereIndexek->ElemOlv(i, 1), suru.csere[size_t(i - 1)]);
  FaktorokEgyeznek(suru, [&](int i, int j) { return k->SzamOlv(i, j); }, m.nev);
  EXPECT_TRUE(Azonos(k->LUdet(), SuruDet(suru))) << Szoveg(k->LUdet()) << " vs " << Szoveg(SuruDet(suru));
  for (int melyik = 0; melyik < 2; ++melyik) {
    const auto bv = JobbOldal(m, melyik);
    auto b = TSzamMatrix::CreateNullakkal(m.n, 1);
    std::vector<TSzam> bs;
    for (int i = 1; i <= m.n; ++i) {
      b->SzamIr(i, 1, ValosbolSzam(bv[size_t(i - 1)]));
      bs.push_back(b->SzamOlv(i, 1));
    }
    auto x = TSzamMatrix::CreateNullakkal(m.n, 1);
    k->LUold(*x, *b);
    const auto xs = SuruOld(suru, bs);
    for (int i = 1; i <= m.n; ++i)
      EXPECT_TRUE(Azonos(x->SzamOlv(i, 1), xs[size_t(i - 1)]))
          << m.nev << " x(" << i << ") = " << Szoveg(x->SzamOlv(i, 1)) << " vs " << Szoveg(xs[size_t(i - 1)]);
  }
}

INSTANTIATE_TEST_SUITE_P(Mintak, SzamEgyezes,
                         ::testing::Combine(::testing::Range(0, MintakSzama), ::testing::Values(16, 18, 26, 30, 36),
                                            Futasok),
                         [](const auto& i) {
                           return MintaLista()[size_t(std::get<0>(i.param))].nev + "_" +
                                  std::to_string(std::get<1>(i.param)) + "jegy_" + FutasNev(std::get<2>(i.param));
                         });

TEST(Mintak, CountIsRight) { EXPECT_EQ(int(MintaLista().size()), MintakSzama); }

// ---- The worked cases ----

class LUEsetek : public ::testing::Test {
protected:
  void SetUp() override { SzoHossz = 18; }
  static std::unique_ptr<TSzamNegyzetesMatrix> Matrix(int n, std::initializer_list<double> a) {
    auto m = TNegyzetesMatrix::CreateNullakkal(n);
    auto it = a.begin();
    for (int r = 1; r <= n; ++r)
      for (int c = 1; c <= n; ++c) m->SzamIrr(r, c, *it++);
    return TSzamNegyzetesMatrix::CreateMatrixbol(std::move(m));
  }
  static std::unique_ptr<TSzamMatrix> Vektor(std::initializer_list<double> a) {
    auto v = TMatrix::CreateNullakkal(int(a.size()), 1);
    int i = 1;
    for (double x : a) v->SzamIrr(i++, 1, x);
    return TSzamMatrix::CreateMatrixbol(std::move(v));
  }
};

TEST_F(LUEsetek, SwapSignDeterminantAndSolution) {
  auto a = Matrix(2, {0, 1, 1, 0});
  a->LUbont();
  EXPECT_EQ(a->Elojel, -1);
  EXPECT_EQ(*a->CsereIndexek->ElemOlv(1, 1), 2);
  EXPECT_EQ(TSzamSzovegge(a->LUdet()), "-0.1E1");
  auto b = Vektor({2, 3});
  auto x = TSzamMatrix::CreateNullakkal(2, 1);
  a->LUold(*x, *b);
  EXPECT_EQ(TSzamSzovegge(x->SzamOlv(1, 1)), "0.3E1");
  EXPECT_EQ(TSzamSzovegge(x->SzamOlv(2, 1)), "0.2E1");
  EXPECT_EQ(TSzamSzovegge(b->SzamOlv(1, 1)), "0.2E1");  // b unchanged
  a->LUold(*b, *b);  // solving in place is safe
  EXPECT_EQ(TSzamSzovegge(b->SzamOlv(1, 1)), "0.3E1");
}

// The relative pivot test: ((1, 1), (1, 1 + δ)) leaves the pivot δ in column 2. The
// entries hold 15 digits (as every real enters), so a pivot of at most 1E-13 times its
// diagonal is rounding; at any word length, 16 to 200 digits.
struct KicsiFoelem {
  const char* delta;
  int szohossz;
  bool szingularis;
};
class KicsiFoelemTeszt : public ::testing::TestWithParam<KicsiFoelem> {
 protected:
  void TearDown() override { SzoHossz = 18; }
};

TEST_P(KicsiFoelemTeszt, APivotWithinRoundingOfItsDiagonalCountsAsNone) {
  SzoHossz = GetParam().szohossz;
  auto a = TSzamNegyzetesMatrix::CreateNullakkal(2);
  TSzam d = SzamEgy;
  SzamHozzaad(d, SzamSzovegbol(GetParam().delta));
  a->SzamIr(1, 1, SzamEgy);
  a->SzamIr(1, 2, SzamEgy);
  a->SzamIr(2, 1, SzamEgy);
  a->SzamIr(2, 2, d);
  a->LUbont();
  EXPECT_EQ(a->Elojel == 0, GetParam().szingularis);
  EXPECT_EQ(a->MegalltOszlop, GetParam().szingularis ? 2 : 0);
  EXPECT_EQ(a->KerekitesiFoelem, GetParam().szingularis);
}

INSTANTIATE_TEST_SUITE_P(Esetek, KicsiFoelemTeszt,
                         ::testing::Values(KicsiFoelem{"1E-12", 18, false}, KicsiFoelem{"1.1E-13", 18, false},
                                           KicsiFoelem{"1E-13", 18, true}, KicsiFoelem{"3E-15", 18, true},
                                           KicsiFoelem{"1E-12", 16, false}, KicsiFoelem{"1E-14", 16, true},
                                           KicsiFoelem{"1E-12", 200, false}, KicsiFoelem{"1E-16", 200, true},
                                           KicsiFoelem{"-1E-14", 30, true}));

TEST_F(LUEsetek, SingularMatrixSetsElojelZero) {
  auto a = Matrix(2, {1, 2, 2, 4});
  a->LUbont();
  EXPECT_EQ(a->Elojel, 0);
  EXPECT_EQ(a->MegalltOszlop, 2);  // column 2 finds no pivot
  EXPECT_TRUE(NullaE(a->LUdet()));
}

TEST_F(LUEsetek, ScaledPivotingChoosesTheSecondRow) {
  auto a = Matrix(2, {1, 1000, 2, 1});  // scaled: 1/1000 against 2/2
  a->LUbont();
  EXPECT_EQ(a->Elojel, -1);
  EXPECT_EQ(*a->CsereIndexek->ElemOlv(1, 1), 2);
  EXPECT_EQ(*a->CsereIndexek->ElemOlv(2, 1), 1);
  EXPECT_EQ(TSzamSzovegge(a->SzamOlv(1, 1)), "0.2E1");
  EXPECT_EQ(TSzamSzovegge(a->SzamOlv(2, 1)), "0.5E0");
}

TEST_F(LUEsetek, SolveBeforeDecompositionOrWithWrongSizesDoesNothing) {
  auto a = Matrix(2, {2, 0, 0, 2});
  auto b = Vektor({2, 4});
  auto x = Vektor({7, 7});
  a->LUold(*x, *b);
  EXPECT_EQ(TSzamSzovegge(x->SzamOlv(1, 1)), "0.7E1");
  a->LUbont();
  auto rovid = Vektor({1});
  a->LUold(*rovid, *b);
  EXPECT_EQ(TSzamSzovegge(rovid->SzamOlv(1, 1)), "0.1E1");
  a->LUold(*x, *b);
  EXPECT_EQ(TSzamSzovegge(x->SzamOlv(2, 1)), "0.2E1");
}

TEST_F(LUEsetek, ConversionBackLeavesNothingBehind) {
  auto a = Matrix(3, {4, 1, 0, 1, 4, 1, 0, 1, 4});
  a->LUbont();
  auto vissza = a->KonvertalMatrixba();
  EXPECT_EQ(a->SorokSzama(), 0);
  EXPECT_EQ(a->CsereIndexek, nullptr);
  EXPECT_EQ(vissza->SzamOlv(2, 1), 0.25);
  EXPECT_EQ(vissza->SzamOlv(1, 1), 4);
}

TEST_F(LUEsetek, ExtendedExchangeInversion) {
  auto a = Matrix(3, {2, 1, 0, 1, 3, 1, 0, 1, 4});
  auto eredeti = a->Masol();
  ASSERT_TRUE(a->InvertalEc());
  auto szorzat = TSzamMatrix::CreateNullakkal(1, 1);
  SzamMatrixSzorzas(*eredeti, *a, *szorzat);
  auto valos = szorzat->KonvertalMatrixba();
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) EXPECT_NEAR(valos->SzamOlv(i, j), i == j ? 1.0 : 0.0, 1e-16);
  auto p = Matrix(3, {0, 1, 0, 0, 0, 1, 1, 0, 0});
  ASSERT_TRUE(p->InvertalEc());
  EXPECT_EQ(TSzamSzovegge(p->SzamOlv(1, 3)), "0.1E1");
  EXPECT_EQ(TSzamSzovegge(p->SzamOlv(2, 1)), "0.1E1");
  EXPECT_TRUE(NullaE(p->SzamOlv(1, 1)));
  auto sz = Matrix(2, {1, 2, 2, 4});
  EXPECT_FALSE(sz->InvertalEc());
  EXPECT_EQ(TSzamSzovegge(sz->SzamOlv(2, 2)), "0.4E1");
}

TEST(LUValos, NonSquareOrSymmetricStorageIsRefused) {
  std::vector<int> csere;
  TMatrix teglalap(2, 3);
  EXPECT_THROW(BurkoltLUBontas(teglalap, csere), std::logic_error);
  auto s = TSzimmetrikusMatrix::CreateNullakkal(2);
  EXPECT_THROW(BurkoltLUBontas(*s, csere), std::logic_error);
}

// ---- 65535 rows ----

TEST(NagyMatrix, TridiagonalOf65535RowsInExtendedNumbers) {
  SzoHossz = 18;
  const int n = 65535;
  auto k = TNegyzetesMatrix::CreateNullakkal(n);
  for (int i = 1; i <= n; ++i) {
    k->SzamIrr(i, i, 4.0 + (i % 3));
    if (i > 1) k->SzamIrr(i, i - 1, -1.5);
    if (i < n) k->SzamIrr(i, i + 1, -1.0);
  }
  auto b = TMatrix::CreateNullakkal(n, 1);
  for (int i = 1; i <= n; ++i) b->SzamIrr(i, 1, (4.0 + (i % 3)) - (i > 1 ? 1.5 : 0.0) - (i < n ? 1.0 : 0.0));
  auto sk = TSzamNegyzetesMatrix::CreateMatrixbol(std::move(k));
  const size_t cellak = sk->CellakSzama();
  EXPECT_EQ(cellak, size_t(3 * n - 2));
  sk->LUbont();
  EXPECT_EQ(sk->Elojel, 1);
  EXPECT_EQ(sk->CellakSzama(), cellak);  // diagonally dominant: no swap, no fill-in
  EXPECT_EQ(HaladasFazis.load(), 5);
  EXPECT_EQ(HaladasKesz.load(), n);
  auto sb = TSzamMatrix::CreateMatrixbol(std::move(b));
  auto x = TSzamMatrix::CreateNullakkal(n, 1);
  sk->LUold(*x, *sb);
  auto xv = x->KonvertalMatrixba();
  for (int i = 1; i <= n; i += 97) EXPECT_NEAR(xv->SzamOlv(i, 1), 1.0, 1e-14) << i;
  EXPECT_NEAR(xv->SzamOlv(n, 1), 1.0, 1e-14);
}

// A long solution runs its forward substitution on the threads: every digit must be
// the one-thread result, with rows whose first cell lies far left and rows of one
// cell among them.
TEST(NagyMatrix, ThreadedSolutionEqualsTheOneThreadSolution) {
  SzoHossz = 18;
  const int n = 2100;  // long enough, with rows of more than 64 terms on average
  auto k = TNegyzetesMatrix::CreateNullakkal(n);
  std::mt19937_64 g(7);
  for (int i = 1; i <= n; ++i) {
    k->SzamIrr(i, i, Jegyes(g, 50.0) + 100.0);
    if (i % 11 == 5) continue;  // a row of one cell
    for (int j = std::max(1, i - 80); j <= std::min(n, i + 80); ++j)
      if (j != i) k->SzamIrr(i, j, Jegyes(g, 1.0));
    if (i % 97 == 3 && i > 200) k->SzamIrr(i, i - 160, Jegyes(g, 1.0));  // reaches far back
  }
  auto sk = TSzamNegyzetesMatrix::CreateMatrixbol(std::move(k));
  {
    const TSzalBeallitas egy(1);
    sk->LUbont();
  }
  ASSERT_NE(sk->Elojel, 0);
  auto b = TSzamMatrix::CreateNullakkal(n, 1);
  for (int i = 1; i <= n; ++i) b->SzamIr(i, 1, ValosbolSzam(Jegyes(g, 10.0)));
  auto x1 = TSzamMatrix::CreateNullakkal(n, 1), x4 = TSzamMatrix::CreateNullakkal(n, 1);
  {
    const TSzalBeallitas egy(1);
    sk->LUold(*x1, *b);
  }
  {
    const TSzalBeallitas negy(4);
    sk->LUold(*x4, *b);
  }
  int elteres = 0;
  for (int i = 1; i <= n && elteres < 5; ++i)
    if (!Azonos(x1->SzamOlv(i, 1), x4->SzamOlv(i, 1))) {
      ++elteres;
      ADD_FAILURE() << "x(" << i << ") differs on four threads";
    }
}

TEST(NagyMatrix, PivotingBandOf65535RowsInRealsStaysBanded) {
  const int n = 65535;
  TNegyzetesMatrix k(n);
  std::mt19937_64 g(5);
  std::vector<double> b(static_cast<size_t>(n), 0.0);
  for (int i = 1; i <= n; ++i)
    for (int j = std::max(1, i - 2); j <= std::min(n, i + 2); ++j) {
      const double x = (i == j) ? Jegyes(g, 1e-3) : Jegyes(g, 1.0);  // small diagonal: swaps everywhere
      k.SzamIrr(i, j, x);
      b[size_t(i - 1)] += x;
    }
  auto eredeti = k.Masol();
  std::vector<int> csere;
  ASSERT_NE(BurkoltLUBontas(k, csere), 0);
  // Pivot rows come from at most two rows below: the lower part keeps its width and
  // the upper part grows by at most that much.
  EXPECT_LE(k.CellakSzama(), size_t(n) * 8);
  std::vector<double> x;
  BurkoltLUMegoldas(k, csere, b, x);
  double legnagyobb = 0, xMax = 0;
  for (double xi : x) xMax = std::max(xMax, std::fabs(xi));
  for (int i = 1; i <= n; ++i) {
    double r = -b[size_t(i - 1)];
    const auto& s = eredeti->Sor(i);
    for (int j = s.Elso; j <= s.Utolso(); ++j) r += s.E[size_t(j - s.Elso)] * x[size_t(j - 1)];
    legnagyobb = std::max(legnagyobb, std::fabs(r));
  }
  EXPECT_LT(legnagyobb, 1e-10 * (1.0 + xMax));
}

// ---- Progress and threads ----

TEST(Haladas, CountersCanBeWatchedWhileLUbontRuns) {
  SzoHossz = 18;
  const int n = 3000;
  auto k = TNegyzetesMatrix::CreateNullakkal(n);
  for (int i = 1; i <= n; ++i)
    for (int j = std::max(1, i - 6); j <= std::min(n, i + 6); ++j) k->SzamIrr(i, j, i == j ? 20.0 : -1.0 / (i + j));
  auto sk = TSzamNegyzetesMatrix::CreateMatrixbol(std::move(k));
  struct TMinta4 {
    int fazis, fazisok, kesz, osszes;
  };
  std::vector<TMinta4> latott;
  std::atomic<bool> vege{false};
  std::thread figyelo([&] {
    while (!vege.load()) {
      latott.push_back({HaladasFazis.load(), HaladasFazisokSzama.load(), HaladasKesz.load(), HaladasOsszes.load()});
      std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
  });
  sk->LUbont();
  vege = true;
  figyelo.join();
  EXPECT_EQ(HaladasFazis.load(), 5);
  EXPECT_EQ(HaladasFazisokSzama.load(), 5);
  EXPECT_EQ(HaladasKesz.load(), n);
  EXPECT_EQ(HaladasOsszes.load(), n);
  int elozo = 0;
  for (const auto& m : latott) {
    if (m.fazisok != 5) continue;  // the conversion's counters before the start
    EXPECT_GE(m.fazis, 1);
    EXPECT_LE(m.fazis, 5);
    EXPECT_GE(m.fazis, elozo);
    EXPECT_LE(m.kesz, m.osszes);
    elozo = m.fazis;
  }
}

TEST(SzalKeszlet, RunsEveryPartOnceAndPassesExceptionsOn) {
  std::vector<std::atomic<int>> db(50);
  SzetosztvaFuttat(4, 50, [&](int i) { db[size_t(i)]++; });
  for (auto& x : db) EXPECT_EQ(x.load(), 1);
  EXPECT_THROW(SzetosztvaFuttat(3, 10,
                                [](int i) {
                                  if (i == 7) throw std::runtime_error("hiba");
                                }),
               std::runtime_error);
  int egyben = 0;
  SzetosztvaFuttat(1, 5, [&](int) { ++egyben; });
  EXPECT_EQ(egyben, 5);
  // A part that asks for threads again gets its work done in place, not a deadlock.
  std::vector<std::atomic<int>> belso(8 * 6);
  SzetosztvaFuttat(4, 8, [&](int i) {
    SzetosztvaFuttat(4, 6, [&](int k) { belso[size_t(i * 6 + k)]++; });
    ReszekbenFuttat(300, 1, [](int, int) {});
  });
  for (auto& x : belso) EXPECT_EQ(x.load(), 1);
  SzalakSzama = 0;
  EXPECT_GE(HasznalandoSzalak(), 1);
  SzalakSzama = 2;
  EXPECT_EQ(HasznalandoSzalak(), 2);
  SzalakSzama = 0;
}

// A job asked of fewer threads than an earlier one started runs on at most that many:
// the helpers left over from the larger job stay out of it.
TEST(SzalKeszlet, AJobRunsOnNoMoreThreadsThanAskedFor) {
  auto Szalai = [](int Szalak) {
    std::mutex Zar;
    std::set<std::thread::id> Latott;
    SzetosztvaFuttat(Szalak, 96, [&](int) {
      {
        std::lock_guard<std::mutex> z(Zar);
        Latott.insert(std::this_thread::get_id());
      }
      // Work long enough for every polling helper to reach the job.
      const auto Vege = std::chrono::steady_clock::now() + std::chrono::microseconds(300);
      while (std::chrono::steady_clock::now() < Vege) {
      }
    });
    return Latott.size();
  };
  EXPECT_GE(Szalai(8), 1u);  // starts seven helpers
  for (int Szalak : {1, 2, 3, 8}) {
    SCOPED_TRACE(Szalak);
    EXPECT_LE(Szalai(Szalak), static_cast<std::size_t>(Szalak));
  }
}

}  // namespace

// Randomised differential test of the decimal numbers against an exact rational
// oracle (GMP): the four operations, rounding to a place value and both
// conversions to and from reals, over word lengths 16..60 and wide exponents.
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "numerics/Szamok.h"

namespace {

// A fixed seed, so that failures reproduce. For longer runs the environment may
// choose another seed (FENODAR_ORACLE_MAG) and a multiple of the iterations
// (FENODAR_ORACLE_SZORZO).
uint64_t KornyezetSzam(const char* nev, uint64_t alap) {
  const char* ertek = std::getenv(nev);
  return ertek && *ertek ? std::strtoull(ertek, nullptr, 0) : alap;
}
const uint64_t Mag = KornyezetSzam("FENODAR_ORACLE_MAG", 0x5a4d4f4b2024ull);
int Ismetles(int alap) { return alap * int(KornyezetSzam("FENODAR_ORACLE_SZORZO", 1)); }

// Restores the global settings the tests change.
class SzamokOracle : public ::testing::Test {
protected:
  void SetUp() override {
    FSzoHossz = SzoHossz;
    FJel = TizedesJel;
  }
  void TearDown() override {
    SzoHossz = FSzoHossz;
    TizedesJel = FJel;
  }
  int FSzoHossz = 18;
  char FJel = '.';
};

const mpz_class& TizHatvanyZ(unsigned long k) {
  static std::map<unsigned long, mpz_class> tar;
  auto it = tar.find(k);
  if (it != tar.end()) return it->second;
  mpz_class p;
  mpz_ui_pow_ui(p.get_mpz_t(), 10, k);
  return tar.emplace(k, p).first->second;
}

const mpq_class& TizHatvany(long k) {
  static std::map<long, mpq_class> tar;
  auto it = tar.find(k);
  if (it != tar.end()) return it->second;
  const mpz_class& p = TizHatvanyZ(static_cast<unsigned long>(k >= 0 ? k : -k));
  mpq_class q = k >= 0 ? mpq_class(p) : mpq_class(mpz_class(1), p);
  return tar.emplace(k, q).first->second;
}

// The exact value of a number, read only through its public cells.
mpq_class Pontos(const TSzam& a) {
  mpz_class m = 0;
  for (int i = a.CellakSzama() - 1; i >= 0; --i) m = m * 1000000000u + a.Cella(i);
  mpq_class q(m);
  q *= TizHatvany(long(a.Kitevo()) - 9L * a.CellakSzama());
  return a.Elojel() ? q : mpq_class(-q);
}

// The stored form a normalised number must have.
::testing::AssertionResult Normalizalt(const TSzam& a) {
  const int n = a.CellakSzama();
  if (n < 1) return ::testing::AssertionFailure() << "no cells";
  for (int i = 0; i < n; ++i)
    if (a.Cella(i) >= 1000000000u) return ::testing::AssertionFailure() << "cell out of range";
  if (n == 1 && a.Cella(0) == 0) {
    if (a.Kitevo() != 0 || !a.Elojel()) return ::testing::AssertionFailure() << "zero is not +0 E0";
    return ::testing::AssertionSuccess();
  }
  if (a.Cella(n - 1) < 100000000u) return ::testing::AssertionFailure() << "leading digit is zero";
  if (a.Cella(0) == 0) return ::testing::AssertionFailure() << "trailing zero cell";
  return ::testing::AssertionSuccess();
}

// E with 10^(E−1) ≤ q < 10^E for q > 0.
long Nagysag(const mpq_class& q) {
  long e = long(mpz_sizeinbase(q.get_num_mpz_t(), 10)) - long(mpz_sizeinbase(q.get_den_mpz_t(), 10));
  while (q >= TizHatvany(e)) ++e;
  while (q < TizHatvany(e - 1)) --e;
  return e;
}

enum class TMod { FeltolFelfele, Csonkit, FeltolParosra };

// q rounded to s significant digits.
mpq_class Kerekit(const mpq_class& q, int s, TMod mod) {
  if (q == 0) return 0;
  const mpq_class abs_q = abs(q);
  const long e = Nagysag(abs_q);
  const mpq_class skala = abs_q * TizHatvany(s - e);
  mpz_class n = skala.get_num() / skala.get_den();  // floor
  const mpq_class maradek = skala - mpq_class(n);
  if (mod == TMod::FeltolFelfele && maradek * 2 >= 1) ++n;
  if (mod == TMod::FeltolParosra && (maradek * 2 > 1 || (maradek * 2 == 1 && mpz_odd_p(n.get_mpz_t())))) ++n;
  mpq_class r(n);
  r *= TizHatvany(e - s);
  return q < 0 ? mpq_class(-r) : r;
}

std::string Leiras(const TSzam& a) { return TSzamSzovegge(a); }

// Random numbers with the digit patterns that matter: runs of 9 (carries),
// runs of 0, a single 5 (ties), and exponents near each other or far apart.
class TGenerator {
public:
  explicit TGenerator(uint64_t mag) : FRnd(mag) {}

  int Egesz(int tol, int ig) { return std::uniform_int_distribution<int>(tol, ig)(FRnd); }
  bool Esely(double p) { return std::uniform_real_distribution<double>(0, 1)(FRnd) < p; }

  std::string Jegyek(int db) {
    std::string s(db, '0');
    const int minta = Egesz(0, 7);
    for (int i = 0; i < db; ++i) {
      switch (minta) {
        case 6: s[i] = i == 0 ? '1' : '0'; break;  // a power of ten: cancellation drops a digit
        case 7: s[i] = i == 0 ? '1' : (i == db - 1 ? char('1' + Egesz(0, 8)) : '0'); break;
        case 0: s[i] = char('0' + Egesz(0, 9)); break;
        case 1: s[i] = '9'; break;
        case 2: s[i] = i < db / 2 ? '9' : char('0' + Egesz(0, 9)); break;
        case 3: s[i] = Esely(0.7) ? '0' : char('0' + Egesz(0, 9)); break;
        case 4: s[i] = Esely(0.7) ? '9' : char('0' + Egesz(0, 9)); break;
        default: s[i] = i == 0 ? char('1' + Egesz(0, 8)) : (i == db - 1 ? '5' : '0'); break;
      }
    }
    if (s[0] == '0') s[0] = char('1' + Egesz(0, 8));
    return s;
  }

  int Kitevo() {
    const int r = Egesz(0, 99);
    if (r < 90) return Egesz(-400, 400);
    if (r < 98) return Egesz(-3000, 3000);
    return Egesz(-30000, 30000);
  }

  TSzam Szam(int jegyek, int kitevo, bool elojel) {
    std::string s = (elojel ? "0." : "-0.") + Jegyek(jegyek) + "E" + std::to_string(kitevo);
    TSzam a;
    EXPECT_TRUE(SzamSzovegbol(s, a)) << s;
    return a;
  }

  // A random operand for word length s: mostly at most s digits (as results
  // are), sometimes longer (left over from a larger word length), sometimes zero.
  TSzam Operandus(int s, int kitevo) {
    if (Esely(0.04)) return TSzam();
    const int jegyek = Esely(0.8) ? Egesz(1, s) : Egesz(1, s + 25);
    return Szam(jegyek, kitevo, Esely(0.5));
  }

  std::mt19937_64& Rnd() { return FRnd; }

private:
  std::mt19937_64 FRnd;
};

int SzoHosszSorsol(TGenerator& g) {
  // The hot paths live at 16..18 digits; the rest covers the long-word code.
  return g.Esely(0.5) ? g.Egesz(16, 18) : g.Egesz(16, 60);
}

struct TMuvelet {
  const char* Nev;
  void (*Fuggveny)(TSzam&, const TSzam&);
};

TEST_F(SzamokOracle, AddSubtractMultiplyAreExactResultsRoundedHalfAwayFromZero) {
  TGenerator g(Mag);
  const TMuvelet muveletek[] = {{"+", SzamHozzaad}, {"-", SzamKivon}, {"*", SzamSzoroz}};
  for (int it = 0; it < Ismetles(18000); ++it) {
    const int s = SzoHosszSorsol(g);
    SzoHossz = s;
    const int ka = g.Kitevo();
    // Additions need exponents close together to exercise alignment and cancellation.
    const int r = g.Egesz(0, 9);
    const int kb = r < 5 ? ka + g.Egesz(-s - 25, s + 25)
                   : r < 8
                       ? ka + (g.Esely(0.5) ? 1 : -1) * (s + g.Egesz(-2, 4) + (g.Esely(0.5) ? 9 * g.Egesz(0, 4) : 0))
                       : g.Kitevo();
    TSzam a = g.Operandus(s, ka);
    TSzam b = g.Operandus(s, kb);
    if (g.Esely(0.05) && !NullaE(a)) {
      // b exactly half a unit of a's last kept digit: the sum is a tie
      b = SzamLetrehoz(5, a.Kitevo() - s, g.Esely(0.5));
    }
    const TMuvelet& m = muveletek[it % 3];
    const mpq_class pa = Pontos(a), pb = Pontos(b);
    const mpq_class pontos = it % 3 == 0 ? mpq_class(pa + pb) : it % 3 == 1 ? mpq_class(pa - pb) : mpq_class(pa * pb);
    TSzam c = a;
    m.Fuggveny(c, b);
    const auto eset = [&] {
      return (::testing::Message() << "seed " << Mag << " iteration " << it << " SzoHossz " << s << ": " << Leiras(a)
                                   << " " << m.Nev << " " << Leiras(b))
          .GetString();
    };
    ASSERT_TRUE(Normalizalt(c)) << Leiras(c) << "\n" << eset();
    // Adding or subtracting zero is no operation: the other operand comes back unrounded.
    const bool nullaTag = it % 3 != 2 && (NullaE(a) || NullaE(b));
    const mpq_class vart = nullaTag ? pontos : Kerekit(pontos, s, TMod::FeltolFelfele);
    ASSERT_TRUE(Pontos(c) == vart) << "got " << Leiras(c) << "\n" << eset();
    // The same operation with the result aliasing the operand.
    if (it % 7 == 0) {
      TSzam d = a;
      m.Fuggveny(d, d);
      const mpq_class onmaga = it % 3 == 0 ? mpq_class(pa + pa) : it % 3 == 1 ? mpq_class(0) : mpq_class(pa * pa);
      ASSERT_TRUE(Pontos(d) == Kerekit(onmaga, s, TMod::FeltolFelfele)) << "aliased, got " << Leiras(d) << "\n"
                                                                        << eset();
    }
  }
}

// The exact model of a + b as the operations form it: adding zero changes nothing
// and 0 + b is b itself (unrounded); otherwise the exact sum rounded.
mpq_class OsszegModell(const mpq_class& a, const mpq_class& b, int s) {
  if (b == 0) return a;
  if (a == 0) return b;
  return Kerekit(a + b, s, TMod::FeltolFelfele);
}

// Sums of products as the eliminations form them (TSzorzatOsszeg: one term at a
// time, and whole rows with a common factor): every product rounded, then every
// partial sum, in order; the final c − Σ likewise. Word lengths 16..18 run the
// unpacked fast form, the others and long operands its general path, and the
// sums move between the two.
TEST_F(SzamokOracle, SumsOfProductsAreTheChainOfRoundedOperations) {
  TGenerator g(Mag + 6);
  for (int it = 0; it < Ismetles(700); ++it) {
    const int s = g.Esely(0.6) ? g.Egesz(16, 18) : g.Egesz(16, 40);
    SzoHossz = s;
    const int n = g.Egesz(1, 6), tagok = g.Egesz(1, 20);
    const int k0 = g.Kitevo();
    // Row i's factors: terms of similar size, so that partial sums cancel.
    std::vector<TSzam> kozos(static_cast<size_t>(tagok)), sorok(static_cast<size_t>(tagok * n));
    for (TSzam& x : kozos) x = g.Operandus(s, k0 + g.Egesz(-3, 3));
    for (TSzam& x : sorok) x = g.Operandus(s, k0 + g.Egesz(-3, 3));
    std::vector<mpq_class> vart(static_cast<size_t>(n), mpq_class(0));
    std::vector<TSzorzatOsszeg> soronkent(static_cast<size_t>(n)), egyenkent(static_cast<size_t>(n)),
        mutatokkal(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
      soronkent[size_t(i)].Nullaz();
      egyenkent[size_t(i)].Nullaz();
      mutatokkal[size_t(i)].Nullaz();
    }
    // mutatok[i] walks along row i of the transposed layout: sorok[i·tagok + k].
    std::vector<TSzam> transzponalt(static_cast<size_t>(tagok * n));
    for (int k = 0; k < tagok; ++k)
      for (int i = 0; i < n; ++i) transzponalt[size_t(i * tagok + k)] = sorok[size_t(k * n + i)];
    std::vector<const TSzam*> mutatok(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) mutatok[size_t(i)] = &transzponalt[size_t(i * tagok)];
    for (int k = 0; k < tagok; ++k) {
      const TSzam& a = kozos[size_t(k)];
      const TSzam* b = &sorok[size_t(k * n)];
      TSzorzatOsszeg::SorraHozzaad(soronkent.data(), a, b, n);
      TSzorzatOsszeg::MutatokkalHozzaad(mutatokkal.data(), mutatok.data(), a, n);
      const mpq_class pa = Pontos(a);
      for (int i = 0; i < n; ++i) {
        egyenkent[size_t(i)].Hozzaad(a, b[i]);
        const mpq_class szorzat = Kerekit(pa * Pontos(b[i]), s, TMod::FeltolFelfele);
        vart[size_t(i)] = OsszegModell(vart[size_t(i)], szorzat, s);
      }
      for (int i = 0; i < n; ++i) {
        const auto eset = [&] {
          return (::testing::Message() << "seed " << Mag + 6 << " iteration " << it << " SzoHossz " << s << " term "
                                       << k << " row " << i << ": " << Leiras(a) << " * " << Leiras(b[i]))
              .GetString();
        };
        const char* nevek[] = {"row", "one by one", "pointers"};
        const TSzorzatOsszeg* osszegek[] = {&soronkent[size_t(i)], &egyenkent[size_t(i)], &mutatokkal[size_t(i)]};
        for (int m = 0; m < 3; ++m) {
          const TSzam ertek = osszegek[m]->Ertek();
          ASSERT_TRUE(Normalizalt(ertek)) << Leiras(ertek) << "\n" << eset();
          ASSERT_TRUE(Pontos(ertek) == vart[size_t(i)]) << nevek[m] << ": got " << Leiras(ertek) << "\n" << eset();
        }
      }
    }
    for (int i = 0; i < n; ++i) {
      TSzam c = g.Operandus(s, k0 + g.Egesz(-2, 2));
      const mpq_class pc = Pontos(c);
      soronkent[size_t(i)].KivonvaBeir(c);
      const mpq_class sum = vart[size_t(i)];
      const mpq_class elvart = sum == 0 ? pc : pc == 0 ? mpq_class(-sum) : Kerekit(pc - sum, s, TMod::FeltolFelfele);
      ASSERT_TRUE(Normalizalt(c)) << Leiras(c);
      ASSERT_TRUE(Pontos(c) == elvart) << "c - sum: got " << Leiras(c) << ", seed " << Mag + 6 << " iteration " << it;
    }
  }
}

TEST_F(SzamokOracle, DivisionIsTruncatedToWordLength) {
  TGenerator g(Mag + 1);
  for (int it = 0; it < Ismetles(9000); ++it) {
    const int s = SzoHosszSorsol(g);
    SzoHossz = s;
    TSzam a = g.Operandus(s, g.Kitevo());
    TSzam b = g.Operandus(s, g.Kitevo());
    if (g.Esely(0.1) && !NullaE(b)) {
      // exact quotients and quotients of exactly s + 1 digits ending in 5 or 9
      a = b;
      TSzam t = g.Szam(g.Egesz(1, s + 1), g.Egesz(-30, 30), g.Esely(0.5));
      const int regi = SzoHossz;
      SzoHossz = 200;
      SzamSzoroz(a, t);
      SzoHossz = regi;
    }
    const auto eset = [&] {
      return (::testing::Message() << "seed " << Mag + 1 << " iteration " << it << " SzoHossz " << s << ": "
                                   << Leiras(a) << " / " << Leiras(b))
          .GetString();
    };
    TSzam c = a;
    SzamOszt(c, b);
    ASSERT_TRUE(Normalizalt(c)) << Leiras(c) << "\n" << eset();
    if (NullaE(b)) {
      ASSERT_EQ(Leiras(c), Leiras(a)) << "\n" << eset();
      continue;
    }
    const mpq_class pontos = Pontos(a) / Pontos(b);
    ASSERT_TRUE(Pontos(c) == Kerekit(pontos, s, TMod::Csonkit)) << "got " << Leiras(c) << "\n" << eset();
  }
}

TEST_F(SzamokOracle, ComparisonsAgreeWithExactValues) {
  TGenerator g(Mag + 2);
  for (int it = 0; it < Ismetles(10000); ++it) {
    const int s = g.Egesz(16, 60);
    const int ka = g.Kitevo();
    TSzam a = g.Operandus(s, ka);
    TSzam b = g.Esely(0.3) ? a : g.Operandus(s, g.Esely(0.5) ? ka : ka + g.Egesz(-2, 2));
    if (g.Esely(0.2)) SzamNegal(b);
    const mpq_class pa = Pontos(a), pb = Pontos(b);
    const auto eset = [&] {
      return (::testing::Message() << "seed " << Mag + 2 << " iteration " << it << ": " << Leiras(a) << " vs "
                                   << Leiras(b))
          .GetString();
    };
    ASSERT_EQ(AbszNagyobb(a, b), abs(pa) > abs(pb)) << "\n" << eset();
    ASSERT_EQ(AbszEgyenlo(a, b), abs(pa) == abs(pb)) << "\n" << eset();
    ASSERT_EQ(SzamEgyenlo(a, b), pa == pb) << "\n" << eset();
    ASSERT_EQ(NullaE(a), pa == 0) << "\n" << eset();
  }
}

TEST_F(SzamokOracle, RoundingToAPlaceValueAddsTheUnitExactly) {
  TGenerator g(Mag + 3);
  for (int it = 0; it < Ismetles(10000); ++it) {
    const int s = g.Egesz(16, 60);
    SzoHossz = g.Egesz(16, 60);  // must not matter
    TSzam a = g.Operandus(s, g.Kitevo());
    const int p = a.Kitevo() - g.Egesz(-3, 9 * a.CellakSzama() + 3);
    const auto eset = [&] {
      return (::testing::Message() << "seed " << Mag + 3 << " iteration " << it << ": " << Leiras(a) << " to 10^" << p)
          .GetString();
    };
    TSzam c = a;
    KerekitHelyiertekre(c, p);
    ASSERT_TRUE(Normalizalt(c)) << Leiras(c) << "\n" << eset();
    mpq_class vart;
    if (NullaE(a) || p >= a.Kitevo()) {
      vart = 0;
    } else {
      const mpq_class x = abs(Pontos(a)) / TizHatvany(p);
      mpz_class n = x.get_num() / x.get_den();
      if ((x - mpq_class(n)) * 2 >= 1) ++n;
      vart = mpq_class(n) * TizHatvany(p);
      if (!a.Elojel()) vart = -vart;
    }
    ASSERT_TRUE(Pontos(c) == vart) << "got " << Leiras(c) << "\n" << eset();
  }
}

// The real nearest to q, ties to even; found by checking the neighbours.
::testing::AssertionResult LegkozelebbiValos(const mpq_class& q, double d) {
  if (std::isnan(d)) return ::testing::AssertionFailure() << "NaN";
  // 2^1024: the virtual successor of the largest real, where overflow rounds to infinity.
  mpq_class hatar;
  mpz_class h = 1;
  h <<= 1024;
  hatar = mpq_class(h);
  auto ertek = [&](double x) -> mpq_class {
    if (std::isinf(x)) return x > 0 ? hatar : mpq_class(-hatar);
    return mpq_class(x);
  };
  const mpq_class dv = ertek(d);
  const mpq_class hiba = abs(q - dv);
  for (double szomszed : {std::nextafter(d, -INFINITY), std::nextafter(d, INFINITY)}) {
    if (std::isinf(d) && std::isinf(szomszed)) continue;
    const mpq_class sh = abs(q - ertek(std::isinf(szomszed) ? szomszed : szomszed));
    if (sh < hiba) return ::testing::AssertionFailure() << "neighbour " << szomszed << " is nearer";
    if (sh == hiba) {
      uint64_t bitek;
      std::memcpy(&bitek, &d, sizeof d);
      if (!std::isinf(d) && (bitek & 1)) return ::testing::AssertionFailure() << "tie not to even";
    }
  }
  return ::testing::AssertionSuccess();
}

TEST_F(SzamokOracle, ToRealIsCorrectlyRounded) {
  TGenerator g(Mag + 4);
  for (int it = 0; it < Ismetles(10000); ++it) {
    const int s = g.Egesz(16, 60);
    SzoHossz = s;
    const int r = g.Egesz(0, 99);
    // ordinary range, the subnormal and overflow edges, and far beyond
    const int k = r < 70 ? g.Egesz(-40, 40) : r < 85 ? g.Egesz(-330, 312) : r < 95 ? g.Egesz(-326, -305) : g.Kitevo();
    TSzam a = g.Operandus(s, k);
    if (g.Esely(0.1)) {
      // a real's exact value ± half an ulp: an exact tie
      double x = std::ldexp(double(g.Rnd()() >> 11), g.Egesz(-1100, 970));
      if (x == 0 || std::isinf(x)) x = 1.0;
      mpq_class t = mpq_class(x) + mpq_class(std::nextafter(x, INFINITY));
      t /= 2;
      // x is dyadic, so the midpoint has a finite decimal expansion
      mpz_class num = t.get_num(), den = t.get_den();
      long kettes = long(mpz_sizeinbase(den.get_mpz_t(), 2)) - 1;
      mpz_class m = num * TizHatvanyZ(kettes) / den;  // exact: den = 2^kettes
      std::string jegyek = m.get_str();
      SzamSzovegbol("0." + jegyek + "E" + std::to_string(long(jegyek.size()) - kettes), a);
    }
    const double d = SzamValosba(a);
    const auto eset = [&] {
      return (::testing::Message() << "seed " << Mag + 4 << " iteration " << it << ": " << Leiras(a)).GetString();
    };
    ASSERT_TRUE(LegkozelebbiValos(Pontos(a), d)) << "got " << d << "\n" << eset();
  }
}

TEST_F(SzamokOracle, FromRealIsTheExactFifteenDigitRounding) {
  TGenerator g(Mag + 5);
  for (int it = 0; it < Ismetles(10000); ++it) {
    SzoHossz = g.Egesz(16, 60);
    double x;
    const int r = g.Egesz(0, 99);
    if (r < 40) {
      // a short decimal as typed by a user
      const std::string t = std::to_string(g.Egesz(-999999, 999999)) + "e" + std::to_string(g.Egesz(-30, 30));
      x = std::strtod(t.c_str(), nullptr);
    } else if (r < 60) {
      // up to fifteen random digits
      const std::string t = g.Jegyek(g.Egesz(1, 15)) + "e" + std::to_string(g.Egesz(-320, 300));
      x = std::strtod(t.c_str(), nullptr);
    } else if (r < 70) {
      x = double(int64_t(g.Rnd()() >> g.Egesz(1, 63))) + (g.Esely(0.5) ? 0.5 : 0.0);  // ties at 15 digits
    } else {
      uint64_t bitek = g.Rnd()();
      std::memcpy(&x, &bitek, sizeof x);
    }
    if (!std::isfinite(x)) x = 1e300;
    if (g.Esely(0.5)) x = -x;
    const auto eset = [&] {
      return (::testing::Message() << "seed " << Mag + 5 << " iteration " << it << ": " << x).GetString();
    };
    const TSzam a = ValosbolSzam(x);
    ASSERT_TRUE(Normalizalt(a)) << Leiras(a) << "\n" << eset();
    ASSERT_TRUE(Pontos(a) == Kerekit(mpq_class(x), 15, TMod::FeltolParosra)) << "got " << Leiras(a) << "\n" << eset();
  }
}

}  // namespace

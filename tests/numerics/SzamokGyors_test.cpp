// The fast paths of the decimal numbers against their general code: at every word
// length 19..36, sums, differences, products and sums of products must come out
// with the same cells, exponent and sign as the general loops give them.
#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <string>
#include <vector>

#include "numerics/Szamok.h"

namespace {

class SzamokGyors : public ::testing::Test {
protected:
  void SetUp() override { FSzoHossz = SzoHossz; }
  void TearDown() override { SzoHossz = FSzoHossz; }
  int FSzoHossz = 18;
};

// Same stored form: sign, exponent and every cell.
::testing::AssertionResult Azonos(const TSzam& a, const TSzam& b) {
  bool egyezik = a.Elojel() == b.Elojel() && a.Kitevo() == b.Kitevo() && a.CellakSzama() == b.CellakSzama();
  for (int i = 0; egyezik && i < a.CellakSzama(); ++i) egyezik = a.Cella(i) == b.Cella(i);
  if (egyezik) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "fast " << TSzamSzovegge(a) << " (" << a.CellakSzama() << " cells), general "
                                       << TSzamSzovegge(b) << " (" << b.CellakSzama() << " cells)";
}

struct TMuveletPar {
  const char* Nev;
  void (*Gyors)(TSzam&, const TSzam&);
  void (*Altalanos)(TSzam&, const TSzam&);
};
const TMuveletPar Muveletek[] = {{"+", SzamHozzaad, SzamokAltalanos::Hozzaad},
                                 {"-", SzamKivon, SzamokAltalanos::Kivon},
                                 {"*", SzamSzoroz, SzamokAltalanos::Szoroz},
                                 {"/", SzamOszt, SzamokAltalanos::Oszt}};

::testing::AssertionResult Egyforman(const TMuveletPar& m, const TSzam& a, const TSzam& b) {
  TSzam gyors = a, altalanos = a;
  m.Gyors(gyors, b);
  m.Altalanos(altalanos, b);
  ::testing::AssertionResult r = Azonos(gyors, altalanos);
  if (!r) r << "\nSzoHossz " << SzoHossz << ": " << TSzamSzovegge(a) << " " << m.Nev << " " << TSzamSzovegge(b);
  return r;
}

// Operands where the long form's limbs and rounding meet their limits: carries through
// every cell, a single digit beyond 18 and 27, ties at every word length, cancellation
// to a power of ten, exponents at both ends of the range, quotients with a run of
// eleven zero digits or more.
const char* const Szelsok[] = {
    "0.1000000000000000000000001",
    "-0.2000000000000000000000000001E-1",
    "0",
    "1",
    "-1",
    "0.999999999999999999999999999999999999",
    "-0.999999999999999999999999999999999999",
    "0.99999999999999999999999999",
    "0.1000000000000000001",
    "0.1000000000000000000000000001",
    "0.100000000000000000000000000000000001",
    "-0.100000000000000000000000000000000001",
    "0.5",
    "0.0000000000000000005",
    "0.00000000000000000000000000005",
    "0.000000000000000000000000000000000005",
    "0.123456789123456789123456789123456789",
    "-0.987654321987654321987654321987654321E3",
    "0.3333333333333333333333333333333333335",
    "0.14999999999999999999999999999999999",
    "0.15E-17",
    "0.25E-26",
    "0.999999999999999999E18",
    "0.9999999999999999999999999999999999E-1",
    "0.999999999E2147483647",
    "-0.1E2147483647",
    "0.1E-2147483647",
    "-0.5E-2147483640",
    "0.3162277660168379332E1",
    "0.3162277660168379332354E1",
};

TEST_F(SzamokGyors, EdgeOperandsGiveTheGeneralResultsAtEveryLongWordLength) {
  std::vector<TSzam> t;
  for (const char* s : Szelsok) t.push_back(SzamSzovegbol(s));
  for (int s = 19; s <= 36; ++s) {
    SzoHossz = s;
    for (const TMuveletPar& m : Muveletek)
      for (const TSzam& a : t)
        for (const TSzam& b : t) ASSERT_TRUE(Egyforman(m, a, b));
  }
}

// Σ x·y over the terms, at the current word length: term by term, as a row of one sum
// (from the cells and from an unpacked copy) and as a sum along a row of pointers,
// each after every term against the chain of general products and sums.
::testing::AssertionResult OsszegekEgyformak(std::initializer_list<std::pair<const TSzam*, const TSzam*>> tagok) {
  TSzorzatOsszeg o, sorra, kicsomagolva, sorban;
  for (TSzorzatOsszeg* e : {&o, &sorra, &kicsomagolva, &sorban}) e->Nullaz();
  TSzam vart;
  int tag = 0;
  for (const auto& [x, y] : tagok) {
    o.Hozzaad(*x, *y);
    THosszuSzam yk;
    TSzorzatOsszeg::Kicsomagol(y, 1, &yk);
    TSzorzatOsszeg::SorraHozzaad(&sorra, *x, y, 1);
    TSzorzatOsszeg::SorraHozzaad(&kicsomagolva, *x, y, &yk, 1);
    sorban.SorbanHozzaad(x, &y, &yk, nullptr, 1);
    TSzam p = *x;
    SzamokAltalanos::Szoroz(p, *y);
    SzamokAltalanos::Hozzaad(vart, p);
    ++tag;
    for (const TSzorzatOsszeg* e : {&o, &sorra, &kicsomagolva, &sorban}) {
      ::testing::AssertionResult r = Azonos(e->Ertek(), vart);
      if (!r) {
        r << "\nSzoHossz " << SzoHossz << ", term " << tag << " of";
        for (const auto& [a, b] : tagok) r << " " << TSzamSzovegge(*a) << "·" << TSzamSzovegge(*b);
        return r;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

// The edge operands as the terms of running sums: a·1 + b·1 (the sum's own steps on
// the edge values), a·b + b·a and a·a − b·b, at every long word length.
TEST_F(SzamokGyors, EdgeOperandsInSumsGiveTheGeneralResultsAtEveryLongWordLength) {
  std::vector<TSzam> t;
  for (const char* s : Szelsok) t.push_back(SzamSzovegbol(s));
  const TSzam egy = SzamEgy, minuszEgy = SzamSzovegbol("-1");
  for (int s = 19; s <= 36; ++s) {
    SzoHossz = s;
    for (const TSzam& a : t)
      for (const TSzam& b : t) {
        ASSERT_TRUE(OsszegekEgyformak({{&a, &egy}, {&b, &egy}}));
        ASSERT_TRUE(OsszegekEgyformak({{&a, &b}, {&b, &a}}));
        ASSERT_TRUE(OsszegekEgyformak({{&a, &a}, {&b, &minuszEgy}}));
      }
  }
}

// Two terms of a running sum whose exponents lie d = 0 .. 40 apart, in both orders,
// as sums and as differences: the differences that lose one digit or many, the sums
// that gain one, and the far operand at every distance around the word length, where
// it stops reaching the rounded result (a power of ten shortened by a difference
// included, and a far operand of exactly half, just under or just over half the
// near one's last digit); at the ends of the exponent range too.
TEST_F(SzamokGyors, SumsOfTermsFarApartOrCancellingGiveTheGeneralResults) {
  const TSzam egy = SzamEgy;
  for (int s = 19; s <= 36; ++s) {
    SzoHossz = s;
    const std::string kilencek(size_t(s), '9'), nullak(size_t(s) - 2, '0');
    const std::string kozeli[] = {"1", "1" + nullak + "1", kilencek, "123456789012345678901234567890123456"};
    const std::string tavoli[] = {"5", "4" + kilencek, "5" + nullak + "1", kilencek, "1",
                                  "987654321098765432109876543210987654"};
    for (const long long kx : {3LL, 2147483647LL, -2147483600LL})
      for (int d = 0; d <= 40; ++d) {
        if (kx - d < INT32_MIN) continue;
        for (const std::string& mx : kozeli)
          for (const std::string& my : tavoli)
            for (const char* ey : {"0.", "-0."}) {
              const TSzam x = SzamSzovegbol("0." + mx + "E" + std::to_string(kx));
              const TSzam y = SzamSzovegbol(ey + my + "E" + std::to_string(kx - d));
              ASSERT_TRUE(OsszegekEgyformak({{&x, &egy}, {&y, &egy}}));
              ASSERT_TRUE(OsszegekEgyformak({{&y, &egy}, {&x, &egy}}));
            }
      }
  }
}

// Products of three-cell numbers (up to 27 digits) whose cell products carry across
// every cell boundary, from the lowest column up, into the rounding digit and into a
// new leading digit; as terms of sums at every word length where they have three
// cells.
TEST_F(SzamokGyors, ThreeCellProductsCarryAcrossEveryCell) {
  const char* const tenyezok[] = {
      "0.999999999999999999999999999",  "0.999999999999999999999999999E5",
      "0.999999999000000000999999999",  "0.100000000999999999999999999",
      "0.999999999999999999000000001",  "0.316227766016837933199889354",
      "0.316227766016837933199889355",  "0.1000000000000000000000000005",
      "0.5000000000000000000000000005", "-0.707106781186547524400844362",
      "0.123456789987654321123456789",  "0.1",
      "0.99999999999999999999999999E-3", "0.500000000500000000500000000",
  };
  std::vector<TSzam> t;
  for (const char* s : tenyezok) t.push_back(SzamSzovegbol(s));
  for (int s = 19; s <= 27; ++s) {
    SzoHossz = s;
    // At s digits the factors as a calculation holds them: rounded to s digits.
    std::vector<TSzam> k;
    for (const TSzam& x : t) {
      TSzam y = x;
      SzamokAltalanos::Szoroz(y, SzamEgy);
      k.push_back(y);
    }
    std::vector<THosszuSzam> kk(k.size());
    TSzorzatOsszeg::Kicsomagol(k.data(), int(k.size()), kk.data());
    std::vector<const TSzam*> mutatok;
    for (const TSzam& y : k) mutatok.push_back(&y);
    for (size_t i = 0; i < k.size(); ++i) {
      // Row i: Σ_j k[i]·k[j], one sum per j, and one sum over all j.
      std::vector<TSzorzatOsszeg> sorra(k.size());
      for (TSzorzatOsszeg& o : sorra) o.Nullaz();
      TSzorzatOsszeg::SorraHozzaad(sorra.data(), k[i], k.data(), kk.data(), int(k.size()));
      TSzorzatOsszeg sorban;
      sorban.Nullaz();
      const std::vector<TSzam> bal(k.size(), k[i]);
      sorban.SorbanHozzaad(bal.data(), mutatok.data(), kk.data(), nullptr, int(k.size()));
      TSzam vart;
      for (size_t j = 0; j < k.size(); ++j) {
        TSzam p = k[i];
        SzamokAltalanos::Szoroz(p, k[j]);
        ASSERT_TRUE(Azonos(sorra[j].Ertek(), p)) << "SzoHossz " << s << ": " << tenyezok[i] << " · " << tenyezok[j];
        SzamokAltalanos::Hozzaad(vart, p);
      }
      ASSERT_TRUE(Azonos(sorban.Ertek(), vart)) << "SzoHossz " << s << ": row " << tenyezok[i];
    }
  }
}

// Pairs whose lowest partial product carries into digits that the rounded product
// keeps, one pair per word length up to 30: there the product forms that partial
// product only when its carry might matter, and these are cases where it does.
struct TAtvivoSzorzat {
  int SzoHossz;
  const char *A, *B;
};
const TAtvivoSzorzat AtvivoSzorzatok[] = {
    {19, "0.1482590745560585439", "0.1077719018499494499"},
    {20, "0.52634292609885869331", "0.10219620649461690179"},
    {21, "0.486132223477605795451", "0.109271535044551364855"},
    {22, "0.5041018592739823431689", "0.1083125487049071388580"},
    {23, "0.55588208202865516086327", "0.10390922865453602965395"},
    {24, "0.273946405527035212871331", "0.105815492129377333941584"},
    {25, "0.9822214003435897066057121", "0.1015614015298796281232401"},
    {26, "0.50168791517640122492780197", "0.10563158411634191758462067"},
    {27, "0.802994368298936658443971879", "0.101829734478228876954962603"},
    {28, "0.4502040212188522781380399067", "0.1092163322081752642264526576"},
    {29, "0.37938275475287017030000506107", "0.10794440720962992747724997987"},
    {30, "0.337960787475409136676502063483", "0.104610021738428877638831512336"},
};

TEST_F(SzamokGyors, ProductsWhoseLowestPartCarriesIntoTheKeptDigits) {
  for (const TAtvivoSzorzat& p : AtvivoSzorzatok) {
    SzoHossz = p.SzoHossz;
    for (const char* ea : {"", "-"})
      for (int kb : {-7, 0, 12}) {
        const TSzam a = SzamSzovegbol(std::string(ea) + p.A), b = SzamSzovegbol(std::string(p.B) + "E" + std::to_string(kb));
        ASSERT_TRUE(Egyforman(Muveletek[2], a, b));
        ASSERT_TRUE(Egyforman(Muveletek[2], b, a));
        // The same product as a term of a sum, one by one and from an unpacked row.
        TSzam vart = a;
        SzamokAltalanos::Szoroz(vart, b);
        TSzorzatOsszeg egy, sor;
        egy.Nullaz();
        sor.Nullaz();
        egy.Hozzaad(a, b);
        THosszuSzam bk;
        TSzorzatOsszeg::Kicsomagol(&b, 1, &bk);
        TSzorzatOsszeg::SorraHozzaad(&sor, a, &b, &bk, 1);
        ASSERT_TRUE(Azonos(egy.Ertek(), vart)) << "SzoHossz " << p.SzoHossz;
        ASSERT_TRUE(Azonos(sor.Ertek(), vart)) << "SzoHossz " << p.SzoHossz;
      }
  }
}

// Digit patterns that matter (runs of 9 and 0, a closing 5), lengths up to four cells
// (longer than the word length too), exponents near each other or far apart.
class TOperandusok {
public:
  explicit TOperandusok(uint64_t mag) : FRnd(mag) {}
  int Egesz(int tol, int ig) { return std::uniform_int_distribution<int>(tol, ig)(FRnd); }

  TSzam Szam(int s, int kitevo) {
    if (Egesz(0, 24) == 0) return TSzam();
    const int db = Egesz(0, 4) == 0 ? Egesz(1, 36) : Egesz(1, s);
    const int minta = Egesz(0, 5);
    std::string j(size_t(db), '0');
    for (int i = 0; i < db; ++i) {
      const char veletlen = char('0' + Egesz(0, 9));
      switch (minta) {
        case 0: j[size_t(i)] = '9'; break;
        case 1: j[size_t(i)] = Egesz(0, 3) ? '0' : veletlen; break;
        case 2: j[size_t(i)] = Egesz(0, 3) ? '9' : veletlen; break;
        case 3: j[size_t(i)] = i == db - 1 ? '5' : veletlen; break;
        default: j[size_t(i)] = veletlen; break;
      }
    }
    if (j[0] == '0') j[0] = char('1' + Egesz(0, 8));
    return SzamSzovegbol((Egesz(0, 1) ? "0." : "-0.") + j + "E" + std::to_string(kitevo));
  }

  std::mt19937_64& Rnd() { return FRnd; }

private:
  std::mt19937_64 FRnd;
};

TEST_F(SzamokGyors, RandomOperandsGiveTheGeneralResultsAtEveryLongWordLength) {
  TOperandusok g(0x19361936);
  for (int s = 19; s <= 36; ++s) {
    SzoHossz = s;
    for (int it = 0; it < 4000; ++it) {
      const int ka = g.Egesz(-60, 60);
      // Additions need exponents close together for carries and cancellation, and
      // some just beyond the word length for the far operand's sign to decide.
      const int r = g.Egesz(0, 9);
      const int kb = r < 6 ? ka + g.Egesz(-3, 3) : r < 9 ? ka + g.Egesz(-s - 4, s + 4) : g.Egesz(-80, 80);
      const TSzam a = g.Szam(s, ka), b = g.Szam(s, kb);
      for (const TMuveletPar& m : Muveletek) ASSERT_TRUE(Egyforman(m, a, b));
    }
  }
}

// The running sums of the eliminations, term by term, a row at a time (from the cells
// and from an unpacked copy of the row) and along pointers, against the chain of
// general products and sums; then c − Σ.
TEST_F(SzamokGyors, SumsOfProductsAreTheChainOfGeneralOperations) {
  TOperandusok g(0x5a5a19);
  for (int s = 19; s <= 36; ++s) {
    SzoHossz = s;
    for (int it = 0; it < 60; ++it) {
      const int n = g.Egesz(1, 5), tagok = g.Egesz(1, 16), k0 = g.Egesz(-30, 30);
      std::vector<TSzam> kozos, sorok;
      for (int k = 0; k < tagok; ++k) kozos.push_back(g.Szam(s, k0 + g.Egesz(-2, 2)));
      for (int k = 0; k < tagok * n; ++k) sorok.push_back(g.Szam(s, k0 + g.Egesz(-2, 2)));
      std::vector<TSzam> transzponalt(size_t(tagok * n));
      for (int k = 0; k < tagok; ++k)
        for (int i = 0; i < n; ++i) transzponalt[size_t(i * tagok + k)] = sorok[size_t(k * n + i)];
      std::vector<const TSzam*> mutatok;
      for (int i = 0; i < n; ++i) mutatok.push_back(&transzponalt[size_t(i * tagok)]);
      const size_t sorDb = size_t(n);
      std::vector<TSzorzatOsszeg> egyenkent(sorDb), soronkent(sorDb), mutatokkal(sorDb), kicsomagolva(sorDb);
      std::vector<THosszuSzam> kicsomagolt(sorok.size());
      TSzorzatOsszeg::Kicsomagol(sorok.data(), int(sorok.size()), kicsomagolt.data());
      std::vector<TSzam> vart(sorDb);
      for (int i = 0; i < n; ++i) {
        egyenkent[size_t(i)].Nullaz();
        soronkent[size_t(i)].Nullaz();
        mutatokkal[size_t(i)].Nullaz();
        kicsomagolva[size_t(i)].Nullaz();
      }
      for (int k = 0; k < tagok; ++k) {
        const TSzam& a = kozos[size_t(k)];
        const TSzam* b = &sorok[size_t(k * n)];
        TSzorzatOsszeg::SorraHozzaad(soronkent.data(), a, b, n);
        TSzorzatOsszeg::MutatokkalHozzaad(mutatokkal.data(), mutatok.data(), a, n);
        TSzorzatOsszeg::SorraHozzaad(kicsomagolva.data(), a, b, &kicsomagolt[size_t(k * n)], n);
        for (int i = 0; i < n; ++i) {
          egyenkent[size_t(i)].Hozzaad(a, b[i]);
          TSzam p = a;
          SzamokAltalanos::Szoroz(p, b[i]);
          SzamokAltalanos::Hozzaad(vart[size_t(i)], p);
          for (const TSzorzatOsszeg* o :
               {&egyenkent[size_t(i)], &soronkent[size_t(i)], &mutatokkal[size_t(i)], &kicsomagolva[size_t(i)]})
            ASSERT_TRUE(Azonos(o->Ertek(), vart[size_t(i)])) << "SzoHossz " << s << " term " << k << " row " << i;
        }
      }
      // Each row's sum along pointers to its terms, once with every term and once
      // leaving out the terms whose pointer is the one to skip.
      for (int i = 0; i < n; ++i) {
        std::vector<const TSzam*> b;
        std::vector<THosszuSzam> bk;
        for (int k = 0; k < tagok; ++k) {
          b.push_back(&sorok[size_t(k * n + i)]);
          bk.push_back(kicsomagolt[size_t(k * n + i)]);
        }
        TSzorzatOsszeg sorban;
        sorban.Nullaz();
        sorban.SorbanHozzaad(kozos.data(), b.data(), bk.data(), nullptr, tagok);
        ASSERT_TRUE(Azonos(sorban.Ertek(), vart[size_t(i)])) << "along pointers, SzoHossz " << s << " row " << i;
        const TSzam* kihagy = b[size_t(g.Egesz(0, tagok - 1))];
        TSzam kihagyva;
        for (int k = 0; k < tagok; ++k)
          if (b[size_t(k)] != kihagy) {
            TSzam p = kozos[size_t(k)];
            SzamokAltalanos::Szoroz(p, *b[size_t(k)]);
            SzamokAltalanos::Hozzaad(kihagyva, p);
          }
        sorban.Nullaz();
        sorban.SorbanHozzaad(kozos.data(), b.data(), bk.data(), kihagy, tagok);
        ASSERT_TRUE(Azonos(sorban.Ertek(), kihagyva)) << "skipping, SzoHossz " << s << " row " << i;
      }
      for (int i = 0; i < n; ++i) {
        const TSzam c = g.Szam(s, k0 + g.Egesz(-1, 1));
        TSzam gyors = c, altalanos = c;
        soronkent[size_t(i)].KivonvaBeir(gyors);
        SzamokAltalanos::Kivon(altalanos, vart[size_t(i)]);
        ASSERT_TRUE(Azonos(gyors, altalanos)) << "c − Σ, SzoHossz " << s;
        gyors = c;
        kicsomagolva[size_t(i)].KivonvaBeir(gyors);
        ASSERT_TRUE(Azonos(gyors, altalanos)) << "c − Σ unpacked, SzoHossz " << s;
      }
    }
  }
}

// A sum begun at one word length and continued at another, and operands longer than
// four cells, move between the fast and the general forms without changing a digit.
TEST_F(SzamokGyors, SumsMoveBetweenTheirFormsUnchanged) {
  const TSzam hosszu = SzamSzovegbol("0.1234567891234567891234567891234567891234567E2");  // five cells
  const TSzam a = SzamSzovegbol("0.77777777777777777777777777777E1"), b = SzamSzovegbol("-0.333333333333333333E0");
  struct TLepes {
    int SzoHossz;
    const TSzam *X, *Y;
  };
  const TLepes lepesek[] = {{18, &b, &b}, {26, &a, &b}, {26, &hosszu, &a}, {30, &a, &a},
                            {18, &b, &b}, {36, &a, &hosszu}, {26, &b, &b}, {40, &a, &b}};
  // o term by term, sor as a row of one sum reading its factor from an unpacked copy.
  TSzorzatOsszeg o, sor;
  o.Nullaz();
  sor.Nullaz();
  TSzam vart;
  for (const TLepes& l : lepesek) {
    SzoHossz = l.SzoHossz;
    o.Hozzaad(*l.X, *l.Y);
    THosszuSzam yk;
    TSzorzatOsszeg::Kicsomagol(l.Y, 1, &yk);
    TSzorzatOsszeg::SorraHozzaad(&sor, *l.X, l.Y, &yk, 1);
    TSzam p = *l.X;
    SzamokAltalanos::Szoroz(p, *l.Y);
    SzamokAltalanos::Hozzaad(vart, p);
    ASSERT_TRUE(Azonos(o.Ertek(), vart)) << "SzoHossz " << l.SzoHossz;
    ASSERT_TRUE(Azonos(sor.Ertek(), vart)) << "unpacked, SzoHossz " << l.SzoHossz;
  }
}

}  // namespace

// Extended-precision decimal numbers: storage, the exact big-integer engine behind
// the four operations, rounding, and the conversions to and from reals and text.
// Every result is formed exactly and then rounded once, so the word length only
// decides where the single rounding happens.
#include "numerics/Szamok.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>

static_assert(sizeof(TSzam) == 24, "a number is three machine words: matrices hold many");

int SzoHossz = 18;
char TizedesJel = '.';

namespace {

constexpr uint32_t Alap = 1000000000u;  // one cell holds nine decimal digits
constexpr uint32_t Hatvany10[10] = {1u,      10u,      100u,      1000u,      10000u,
                                    100000u, 1000000u, 10000000u, 100000000u, 1000000000u};

int JegyekSzama(uint32_t x) {  // decimal digits of 1 ≤ x < 10^9 (1 for 0)
  const int t = ((32 - __builtin_clz(x | 1)) * 1233) >> 12;
  return t + (x >= Hatvany10[t]) + (x == 0);
}

// ⌊n / 10^j⌋ = ⌊n · Szorzo[j] / 2^Tolas[j]⌋ for every cell value n < 2^30 (j ≤ 9):
// rounding never divides by a variable power of ten.
struct TCellaOsztok {
  uint64_t Szorzo[10];
  uint8_t Tolas[10];
};
constexpr TCellaOsztok CellaOsztok = [] {
  TCellaOsztok t{};
  for (int j = 0; j < 10; ++j) {
    const uint64_t d = Hatvany10[j];
    int l = 0;
    while ((uint64_t(1) << l) < d) ++l;
    const uint64_t ketto = uint64_t(1) << (30 + l);
    const uint64_t m = (ketto + d - 1) / d;
    // Exact for n < 2^30 when the excess m·d − 2^(30+l) is at most 2^l.
    if (m * d - ketto > (uint64_t(1) << l)) throw "reciprocal out of range";
    t.Szorzo[j] = m;
    t.Tolas[j] = uint8_t(30 + l);
  }
  return t;
}();

uint32_t CellaOszt(uint32_t n, int j) {
  return uint32_t((uint64_t(n) * CellaOsztok.Szorzo[j]) >> CellaOsztok.Tolas[j]);
}

// Scratch cells of an exact intermediate, least significant first. Small numbers
// stay on the stack, so word lengths up to 36 never allocate. Cleared unless the
// caller writes every cell itself.
class TMunkaCellak {
public:
  explicit TMunkaCellak(size_t n, bool nullaz = true) {
    if (n > sizeof(FHelyi) / sizeof(FHelyi[0])) {
      FKupac.reset(new uint32_t[n]);
      FCellak = FKupac.get();
    } else {
      FCellak = FHelyi;
    }
    if (nullaz) std::fill(FCellak, FCellak + n, 0u);
  }
  uint32_t* Adat() { return FCellak; }
  uint32_t& operator[](size_t i) { return FCellak[i]; }

private:
  uint32_t FHelyi[32];
  std::unique_ptr<uint32_t[]> FKupac;
  uint32_t* FCellak;
};

// Length without zero cells at the most significant end (0 for zero).
int ValosHossz(const uint32_t* m, int n) {
  while (n > 0 && m[n - 1] == 0) --n;
  return n;
}

// d := m × 10^s; d has room for n + s/9 + 1 cells. Returns the length written.
int TizHatvannyalSzoroz(const uint32_t* m, int n, int s, uint32_t* d) {
  const int egesz = s / 9;
  const uint32_t szorzo = Hatvany10[s % 9];
  for (int i = 0; i < egesz; ++i) d[i] = 0;
  if (szorzo == 1) {  // whole cells
    for (int i = 0; i < n; ++i) d[egesz + i] = m[i];
    d[egesz + n] = 0;
    return egesz + n + 1;
  }
  uint64_t atvitel = 0;
  for (int i = 0; i < n; ++i) {
    const uint64_t t = uint64_t(m[i]) * szorzo + atvitel;
    d[egesz + i] = uint32_t(t % Alap);
    atvitel = t / Alap;
  }
  d[egesz + n] = uint32_t(atvitel);
  return egesz + n + 1;
}

// -1, 0, 1 as a < b, a = b, a > b (both least significant first, any lengths).
int Hasonlit(const uint32_t* a, int na, const uint32_t* b, int nb) {
  na = ValosHossz(a, na);
  nb = ValosHossz(b, nb);
  if (na != nb) return na < nb ? -1 : 1;
  for (int i = na - 1; i >= 0; --i)
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  return 0;
}

// Quotient q := ⌊u / v⌋ (long division on cells, the remainder is not needed).
// u has m + n cells and is destroyed; v has n cells with v[n−1] ≠ 0; q has m + 1 cells.
void HosszuOsztas(uint32_t* u, int un, const uint32_t* vbe, int n, uint32_t* q) {
  const int m = un - n;
  if (n == 1) {
    uint64_t maradek = 0;
    for (int i = un - 1; i >= 0; --i) {
      const uint64_t t = maradek * Alap + u[i];
      if (i <= m) q[i] = uint32_t(t / vbe[0]);
      maradek = t % vbe[0];
    }
    return;
  }
  // Scale both so that the divisor's top cell is at least half the base: then
  // the estimate from the top two cells is at most two too large.
  const uint32_t d = Alap / (vbe[n - 1] + 1);
  TMunkaCellak vt(n), ut(un + 1);
  uint32_t* v = vt.Adat();
  uint32_t* w = ut.Adat();
  uint64_t atvitel = 0;
  for (int i = 0; i < n; ++i) {
    const uint64_t t = uint64_t(vbe[i]) * d + atvitel;
    v[i] = uint32_t(t % Alap);
    atvitel = t / Alap;
  }
  atvitel = 0;
  for (int i = 0; i < un; ++i) {
    const uint64_t t = uint64_t(u[i]) * d + atvitel;
    w[i] = uint32_t(t % Alap);
    atvitel = t / Alap;
  }
  w[un] = uint32_t(atvitel);
  for (int j = m; j >= 0; --j) {
    const uint64_t szamlalo = uint64_t(w[j + n]) * Alap + w[j + n - 1];
    uint64_t qb = szamlalo / v[n - 1];
    uint64_t rb = szamlalo % v[n - 1];
    while (qb >= Alap || qb * v[n - 2] > rb * Alap + w[j + n - 2]) {
      --qb;
      rb += v[n - 1];
      if (rb >= Alap) break;
    }
    // w[j .. j+n] −= qb × v
    int64_t kolcson = 0;
    uint64_t szorzatAtvitel = 0;
    for (int i = 0; i < n; ++i) {
      const uint64_t p = qb * v[i] + szorzatAtvitel;
      szorzatAtvitel = p / Alap;
      int64_t t = int64_t(w[i + j]) - int64_t(p % Alap) - kolcson;
      kolcson = t < 0;
      if (t < 0) t += Alap;
      w[i + j] = uint32_t(t);
    }
    int64_t t = int64_t(w[j + n]) - int64_t(szorzatAtvitel) - kolcson;
    if (t < 0) {  // the estimate was one too large: add the divisor back
      w[j + n] = uint32_t(t + Alap);
      --qb;
      uint32_t c = 0;
      for (int i = 0; i < n; ++i) {
        uint32_t s = w[i + j] + v[i] + c;
        c = s >= Alap;
        if (c) s -= Alap;
        w[i + j] = s;
      }
      w[j + n] = (w[j + n] + c) % Alap;
    } else {
      w[j + n] = uint32_t(t);
    }
    q[j] = uint32_t(qb);
  }
}

}  // namespace

// The unit's access to the inside of TSzam: filling cells, and the exact engine.
struct TSzamMuhely {
  // Room for n cells (contents undefined); the value's cell count becomes n.
  static uint32_t* Foglal(TSzam& a, int n) {
    assert(n >= 1 && n <= 65535);
    if (n <= BelsoCellak) {
      if (a.FKupacon) {
        delete[] a.FKupac.Cellak;
        a.FKupacon = false;
      }
      for (int i = n; i < BelsoCellak; ++i) a.FBelso[i] = 0;
      a.FCellakSzama = uint16_t(n);
      return a.FBelso;
    }
    if (!a.FKupacon || a.FKupac.Kapacitas < uint32_t(n)) {
      uint32_t* uj = new uint32_t[n];
      if (a.FKupacon) delete[] a.FKupac.Cellak;
      a.FKupac.Cellak = uj;
      a.FKupac.Kapacitas = uint32_t(n);
      a.FKupacon = true;
    }
    a.FCellakSzama = uint16_t(n);
    return a.FKupac.Cellak;
  }

  static void Nullaz(TSzam& a) {
    uint32_t* c = Foglal(a, 1);
    c[0] = 0;
    a.FKitevo = 0;
    a.FElojel = true;
  }

  static void Masol(TSzam& cel, const TSzam& forras) {
    if (&cel == &forras) return;
    const int n = forras.FCellakSzama;
    uint32_t* c = Foglal(cel, n);
    std::memcpy(c, forras.Cellak(), sizeof(uint32_t) * n);
    cel.FKitevo = forras.FKitevo;
    cel.FElojel = forras.FElojel;
  }

  // The mantissa as an integer, least significant cell first, into d (n cells).
  static void Egeszkent(const TSzam& a, uint32_t* d) {
    const int n = a.FCellakSzama;
    const uint32_t* c = a.Cellak();
    for (int i = 0; i < n; ++i) d[i] = c[n - 1 - i];
  }

  // The exponent of the integer mantissa: a = ±M × 10^e.
  static int64_t EgeszKitevo(const TSzam& a) { return int64_t(a.FKitevo) - 9 * int64_t(a.FCellakSzama); }

  // a := ±m × 10^e exactly, normalised (m least significant first, n cells; m is destroyed).
  static void Normalizal(TSzam& a, uint32_t* m, int n, int64_t e, bool elojel) {
    n = ValosHossz(m, n);
    int also = 0;
    while (also < n && m[also] == 0) ++also;
    if (also == n) {
      Nullaz(a);
      return;
    }
    const int jegyek = 9 * (n - 1) + JegyekSzama(m[n - 1]);
    const int64_t kitevo = e + jegyek;
    // Shift left by z digits so that the top cell holds nine digits.
    const int z = 9 - JegyekSzama(m[n - 1]);
    int alsoUj = also;
    if (z > 0) {
      // Each cell keeps its low 9 − z digits, raised, and takes the top z digits of
      // the cell below: no carry chain from cell to cell.
      const uint32_t szorzo = Hatvany10[z];
      const uint32_t oszto = Hatvany10[9 - z];
      uint32_t lent = 0;
      for (int i = also; i < n; ++i) {
        const uint32_t felul = CellaOszt(m[i], 9 - z);
        m[i] = (m[i] - felul * oszto) * szorzo + lent;
        lent = felul;
      }
      while (alsoUj < n && m[alsoUj] == 0) ++alsoUj;
    }
    const int hossz = n - alsoUj;
    uint32_t* c = Foglal(a, hossz);
    for (int i = 0; i < hossz; ++i) c[i] = m[n - 1 - i];
    a.FElojel = elojel;
    KitevoBeallit(a, kitevo);
  }

  // Exponents are 32-bit: a result beyond stays at the largest exponent (keeping
  // its digits and sign), a result below becomes +0, as reals underflow.
  static void KitevoBeallit(TSzam& a, int64_t k) {
    if (k > INT32_MAX) {
      a.FKitevo = INT32_MAX;
    } else if (k < INT32_MIN) {
      Nullaz(a);
    } else {
      a.FKitevo = int32_t(k);
    }
  }

  // ---- Word lengths 16..18 with operands of at most 18 digits: the inline paths
  // of TSzamGyors (SzamokGyors.h); division here.

  static bool Rovid(const TSzam& a) { return TSzamGyors::Rovid(a); }

  // ⌊n / d⌋ when the quotient is known to fit 64 bits.
  static uint64_t Oszt128(unsigned __int128 n, uint64_t d) {
#if defined(__x86_64__)
    uint64_t q, r;
    __asm__("divq %4" : "=a"(q), "=d"(r) : "a"(uint64_t(n)), "d"(uint64_t(n >> 64)), "rm"(d));
    return q;
#else
    return uint64_t(n / d);
#endif
  }

  template <int S>
  static void Oszt18(TSzam& a, const TSzam& b) {
    const TRovidSzam y = TSzamGyors::Kicsomagol(b);
    if (y.M == 0) return;
    const TRovidSzam x = TSzamGyors::Kicsomagol(a);
    if (x.M == 0) return;
    // ⌊A·10^t / B⌋ has exactly S digits with t = S − 1 when A ≥ B, else S.
    const bool nagyobb = x.M >= y.M;
    constexpr unsigned __int128 P1 = TSzamGyors::Tiz128(S - 1), P = TSzamGyors::Tiz128(S);
    const unsigned __int128 szamlalo = x.M * (nagyobb ? P1 : P);
    const uint64_t q = Oszt128(szamlalo, y.M);
    constexpr uint64_t Skala = uint64_t(TSzamGyors::Tiz128(18 - S));
    TSzamGyors::Becsomagol(a, TSzamGyors::Rovidet(q * Skala, int64_t(x.K) - y.K + nagyobb, x.Elojel == y.Elojel));
  }

  // a := ±m × 10^e rounded half away from zero to s significant digits.
  // m has room for one more cell than n (the carry); it is destroyed.
  static void KerekitveNormalizal(TSzam& a, uint32_t* m, int n, int64_t e, bool elojel, int s) {
    n = ValosHossz(m, n);
    if (n == 0) {
      Nullaz(a);
      return;
    }
    const int jegyek = 9 * (n - 1) + JegyekSzama(m[n - 1]);
    if (jegyek > s && LevagKerekit(m, n, jegyek - s)) ++n;
    Normalizal(a, m, n, e, elojel);
  }

  // Sets the lowest `ejt` digits of m to zero and adds 10^ejt when the first of
  // them was 5 or more. Returns true when the carry created a new top cell
  // (m must have room for it).
  static bool LevagKerekit(uint32_t* m, int n, int ejt) {
    const int jc = (ejt - 1) / 9;  // cell of the first dropped digit
    const int jp = (ejt - 1) % 9;
    const uint32_t megtartott = CellaOszt(m[jc], jp + 1);
    const uint32_t elsoElhagyott = CellaOszt(m[jc], jp) - 10 * megtartott;
    for (int i = 0; i < jc; ++i) m[i] = 0;
    // cell of the lowest kept digit and its weight
    int kc = ejt / 9;
    const int kp = ejt % 9;
    m[jc] = megtartott * Hatvany10[jp + 1];
    if (elsoElhagyott < 5) return false;
    uint32_t hozza = Hatvany10[kp];
    while (kc < n) {
      const uint32_t s = m[kc] + hozza;
      if (s < Alap) {
        m[kc] = s;
        return false;
      }
      m[kc] = s - Alap;
      hozza = 1;
      ++kc;
    }
    m[n] = hozza;
    return true;
  }

  static void OsszeadGyors(TSzam& a, const TSzam& bbe, bool bNegalt) {
    if (Rovid(a) && Rovid(bbe)) [[likely]] {
      TRovidSzam y = TSzamGyors::Kicsomagol(bbe);
      if (bNegalt) y.Elojel = y.M == 0 || !y.Elojel;
      switch (SzoHossz) {
        case 18: TSzamGyors::Becsomagol(a, TSzamGyors::OsszeadNullaval<18>(TSzamGyors::Kicsomagol(a), y)); return;
        case 17: TSzamGyors::Becsomagol(a, TSzamGyors::OsszeadNullaval<17>(TSzamGyors::Kicsomagol(a), y)); return;
        case 16: TSzamGyors::Becsomagol(a, TSzamGyors::OsszeadNullaval<16>(TSzamGyors::Kicsomagol(a), y)); return;
        default: break;
      }
    }
    if (TSzamGyors::HosszuSzoHossz(SzoHossz) && TSzamGyors::Belso(a) && TSzamGyors::Belso(bbe)) {
      THosszuSzam y = TSzamGyors::KicsomagolH(bbe);
      if (bNegalt) y.Elojel = y.H == 0 || !y.Elojel;
      TSzamGyors::BecsomagolH(a, TSzamGyors::OsszeadNullavalH(TSzamGyors::KicsomagolH(a), y, SzoHossz));
      return;
    }
    Osszead(a, bbe, bNegalt);
  }

  // Any word length, any operand length: the exact result in cells, rounded once.
  [[gnu::noinline]] static void Osszead(TSzam& a, const TSzam& bbe, bool bNegalt) {
    // Adding zero changes nothing, and 0 + b is b itself: neither is rounded, so
    // a term known to be zero can be skipped without changing a sum.
    if (NullaE(bbe)) return;
    const bool bElojel = bNegalt ? !bbe.FElojel : bbe.FElojel;
    if (NullaE(a)) {
      Masol(a, bbe);
      a.FElojel = bElojel;
      return;
    }
    const int s = ErvenyesSzoHossz();
    // x: the operand with the larger exponent (and so the larger magnitude when
    // the exponents differ).
    const bool aElol = a.FKitevo >= bbe.FKitevo;
    const TSzam& x = aElol ? a : bbe;
    const TSzam& y = aElol ? bbe : a;
    const bool xElojel = aElol ? a.FElojel : bElojel;
    const bool yElojel = aElol ? bElojel : a.FElojel;
    const int64_t ex = EgeszKitevo(x);
    int64_t ey = EgeszKitevo(y);
    const int nx = x.FCellakSzama;
    int ny = y.FCellakSzama;
    TMunkaCellak xm(nx, false), ym(ny, false);
    Egeszkent(x, xm.Adat());
    Egeszkent(y, ym.Adat());
    // A y that lies wholly two digits below the rounding position of the result and
    // below x's last digit acts only through its sign: it is replaced by a single 5
    // just under that limit, which rounds identically and keeps the alignment short.
    const int64_t hatar = std::min<int64_t>(int64_t(x.FKitevo) - s - 2, ex);
    if (int64_t(y.FKitevo) <= hatar) {
      ym[0] = 5;
      ny = 1;
      ey = hatar - 1;
    }
    const int64_t e = std::min(ex, ey);
    const int hossz = int(std::max(nx + (ex - e + 8) / 9, ny + (ey - e + 8) / 9)) + 2;
    TMunkaCellak xi(hossz + 1, false), yi(hossz + 1, false), r(hossz + 1, false);
    for (int i = TizHatvannyalSzoroz(xm.Adat(), nx, int(ex - e), xi.Adat()); i <= hossz; ++i) xi[i] = 0;
    for (int i = TizHatvannyalSzoroz(ym.Adat(), ny, int(ey - e), yi.Adat()); i <= hossz; ++i) yi[i] = 0;
    bool elojel = xElojel;
    if (xElojel == yElojel) {
      uint32_t c = 0;
      for (int i = 0; i < hossz; ++i) {
        uint32_t t = xi[i] + yi[i] + c;
        c = t >= Alap;
        if (c) t -= Alap;
        r[i] = t;
      }
    } else {
      const int h = Hasonlit(xi.Adat(), hossz, yi.Adat(), hossz);
      if (h == 0) {
        Nullaz(a);
        return;
      }
      const uint32_t* nagy = h > 0 ? xi.Adat() : yi.Adat();
      const uint32_t* kicsi = h > 0 ? yi.Adat() : xi.Adat();
      elojel = h > 0 ? xElojel : yElojel;
      uint32_t k = 0;
      for (int i = 0; i < hossz; ++i) {
        int64_t t = int64_t(nagy[i]) - kicsi[i] - k;
        k = t < 0;
        if (k) t += Alap;
        r[i] = uint32_t(t);
      }
    }
    KerekitveNormalizal(a, r.Adat(), hossz, e, elojel, s);
  }

  // The word length in force; a setting below one digit (refused by the settings
  // window) is taken as one, so no operation ever keeps zero digits.
  static int ErvenyesSzoHossz() { return SzoHossz < 1 ? 1 : SzoHossz; }

  static void KerekitSzohosszra(TSzam& a) {
    if (9 * a.FCellakSzama <= ErvenyesSzoHossz()) return;
    const int n = a.FCellakSzama;
    TMunkaCellak m(n + 1);
    Egeszkent(a, m.Adat());
    KerekitveNormalizal(a, m.Adat(), n, EgeszKitevo(a), a.FElojel, ErvenyesSzoHossz());
  }

  static void SzorozGyors(TSzam& a, const TSzam& b) {
    if (Rovid(a) && Rovid(b)) [[likely]] {
      switch (SzoHossz) {
        case 18: TSzamGyors::Becsomagol(a, TSzamGyors::Szoroz<18>(a, b)); return;
        case 17: TSzamGyors::Becsomagol(a, TSzamGyors::Szoroz<17>(a, b)); return;
        case 16: TSzamGyors::Becsomagol(a, TSzamGyors::Szoroz<16>(a, b)); return;
        default: break;
      }
    }
    if (TSzamGyors::HosszuSzoHossz(SzoHossz) && TSzamGyors::Belso(a) && TSzamGyors::Belso(b)) {
      TSzamGyors::BecsomagolH(a, TSzamGyors::SzorozH(TSzamGyors::KicsomagolH(a), TSzamGyors::KicsomagolH(b), SzoHossz));
      return;
    }
    Szoroz(a, b);
  }

  // Any word length, any operand length: the exact result in cells, rounded once.
  [[gnu::noinline]] static void Szoroz(TSzam& a, const TSzam& b) {
    if (NullaE(a) || NullaE(b)) {
      Nullaz(a);
      return;
    }
    if (a.FCellakSzama <= BelsoCellak && b.FCellakSzama <= BelsoCellak) {
      // Up to 36 digits: both mantissas padded to four cells (zero cells at the
      // least significant end do not change the value), with fixed loop bounds.
      uint32_t am[BelsoCellak], bm[BelsoCellak], r[2 * BelsoCellak + 1];
      for (int i = 0; i < BelsoCellak; ++i) {
        am[i] = a.FBelso[BelsoCellak - 1 - i];
        bm[i] = b.FBelso[BelsoCellak - 1 - i];
      }
      uint64_t atvitel = 0;
      for (int k = 0; k < 2 * BelsoCellak - 1; ++k) {
        uint64_t t = atvitel;
        for (int i = 0; i < BelsoCellak; ++i)
          if (k - i >= 0 && k - i < BelsoCellak) t += uint64_t(am[i]) * bm[k - i];
        r[k] = uint32_t(t % Alap);
        atvitel = t / Alap;
      }
      r[2 * BelsoCellak - 1] = uint32_t(atvitel);
      const int64_t e = int64_t(a.FKitevo) + b.FKitevo - 18 * BelsoCellak;
      KerekitveNormalizal(a, r, 2 * BelsoCellak, e, a.FElojel == b.FElojel, ErvenyesSzoHossz());
      return;
    }
    const int na = a.FCellakSzama, nb = b.FCellakSzama;
    const bool oszloponkent = std::min(na, nb) <= 16;
    TMunkaCellak am(na, false), bm(nb, false), r(na + nb + 1, !oszloponkent);
    Egeszkent(a, am.Adat());
    Egeszkent(b, bm.Adat());
    if (oszloponkent) {
      // Column by column: up to 16 products of two cells and the carry fit 64 bits,
      // and only the columns form a carry chain.
      uint64_t atvitel = 0;
      for (int k = 0; k < na + nb - 1; ++k) {
        uint64_t t = atvitel;
        const int tol = std::max(0, k - nb + 1), ig = std::min(k, na - 1);
        for (int i = tol; i <= ig; ++i) t += uint64_t(am[i]) * bm[k - i];
        r[k] = uint32_t(t % Alap);
        atvitel = t / Alap;
      }
      r[na + nb - 1] = uint32_t(atvitel);
    } else {
      for (int i = 0; i < na; ++i) {
        uint64_t c = 0;
        for (int j = 0; j < nb; ++j) {
          const uint64_t t = uint64_t(am[i]) * bm[j] + r[i + j] + c;
          r[i + j] = uint32_t(t % Alap);
          c = t / Alap;
        }
        r[i + nb] = uint32_t(c);
      }
    }
    KerekitveNormalizal(a, r.Adat(), na + nb, EgeszKitevo(a) + EgeszKitevo(b), a.FElojel == b.FElojel, ErvenyesSzoHossz());
  }

  // Word lengths 19..27, operands of at most three cells: A and B, the mantissas as
  // 27-digit integers, are below 2^90, and ⌊A·10^t / B⌋ is formed in steps of at most
  // eleven digits, each remainder times 10^11 still below 2^128.
  static void Oszt27(TSzam& a, const TSzam& b, int s) {
    using U128 = unsigned __int128;
    auto Egesz27 = [](const TSzam& x) { return (U128(x.FBelso[0]) * Alap + x.FBelso[1]) * Alap + x.FBelso[2]; };
    const U128 B = Egesz27(b);
    if (B == 0) return;
    const U128 A = Egesz27(a);
    if (A == 0) return;
    // s digits with t = s − 1 when A ≥ B, else s; truncated, as the long division.
    const bool nagyobb = A >= B;
    int t = s - nagyobb;
    U128 q = 0, r = A;
    while (t > 0) {
      const int lepes = t < 11 ? t : 11;
      const U128 n = r * TSzamGyors::Tablak.Tiz64[lepes];
      const U128 d = n / B;
      r = n - d * B;
      q = q * TSzamGyors::Tablak.Tiz64[lepes] + d;
      t -= lepes;
    }
    // q has s digits: as the 36-digit mantissa of the long form.
    uint64_t also;
    const uint64_t felso = TSzamGyors::Oszt18(q * TSzamGyors::Tablak.Tiz64[36 - s], also);
    TSzamGyors::BecsomagolH(
        a, TSzamGyors::Hosszut(felso, also, int64_t(a.FKitevo) - b.FKitevo + nagyobb, a.FElojel == b.FElojel));
  }
  static bool HaromCellas(const TSzam& x) { return !x.FKupacon && x.FBelso[3] == 0; }

  static void OsztGyors(TSzam& a, const TSzam& b) {
    if (Rovid(a) && Rovid(b)) [[likely]] {
      switch (SzoHossz) {
        case 18: Oszt18<18>(a, b); return;
        case 17: Oszt18<17>(a, b); return;
        case 16: Oszt18<16>(a, b); return;
        default: break;
      }
    }
    if (unsigned(SzoHossz - 19) <= 27u - 19u && HaromCellas(a) && HaromCellas(b)) {
      Oszt27(a, b, SzoHossz);
      return;
    }
    Oszt(a, b);
  }

  // Any word length, any operand length: the exact result in cells, rounded once.
  [[gnu::noinline]] static void Oszt(TSzam& a, const TSzam& b) {
    if (NullaE(b)) return;
    if (NullaE(a)) return;
    const int s = ErvenyesSzoHossz();
    const int na = a.FCellakSzama, nb = b.FCellakSzama;
    TMunkaCellak am(na), bm(nb);
    Egeszkent(a, am.Adat());
    Egeszkent(b, bm.Adat());
    const int da = 9 * na, db = 9 * nb;  // digits of the integer mantissas (top cells are full)
    // ⌊A·10^t / B⌋ has s or s+1 digits.
    int t = s - da + db;
    int64_t e = EgeszKitevo(a) - EgeszKitevo(b) - t;
    int un;
    TMunkaCellak u(na + (t > 0 ? t / 9 + 2 : 1));
    if (t >= 0) {
      un = TizHatvannyalSzoroz(am.Adat(), na, t, u.Adat());
    } else {
      // Dropping dividend digits first truncates the same way: ⌊⌊A/10^j⌋/B⌋ = ⌊A/(10^j·B)⌋.
      const int j = -t;
      const int egesz = j / 9;
      const uint32_t oszto = Hatvany10[j % 9];
      un = na - egesz;
      uint64_t maradek = 0;
      for (int i = na - 1; i >= egesz; --i) {
        const uint64_t v = maradek * Alap + am[i];
        u[i - egesz] = uint32_t(v / oszto);
        maradek = v % oszto;
      }
    }
    un = std::max(ValosHossz(u.Adat(), un), nb);
    TMunkaCellak q(un - nb + 2);
    HosszuOsztas(u.Adat(), un, bm.Adat(), nb, q.Adat());
    int qn = ValosHossz(q.Adat(), un - nb + 1);
    const int qjegy = 9 * (qn - 1) + JegyekSzama(q[qn - 1]);
    if (qjegy > s) {  // truncate the extra digit
      const int ejt = qjegy - s;
      uint64_t maradek = 0;
      const uint32_t oszto = Hatvany10[ejt];
      for (int i = qn - 1; i >= 0; --i) {
        const uint64_t v = maradek * Alap + q[i];
        q[i] = uint32_t(v / oszto);
        maradek = v % oszto;
      }
      e += ejt;
    }
    Normalizal(a, q.Adat(), qn, e, a.FElojel == b.FElojel);
  }

  static void KerekitHelyiertekre(TSzam& a, int p) {
    if (NullaE(a)) return;
    if (p >= a.FKitevo) {
      Nullaz(a);
      return;
    }
    const int n = a.FCellakSzama;
    const int64_t ejt = 9 * int64_t(n) - (int64_t(a.FKitevo) - p);
    if (ejt <= 0) return;
    TMunkaCellak m(n + 1);
    Egeszkent(a, m.Adat());
    const int hossz = LevagKerekit(m.Adat(), n, int(ejt)) ? n + 1 : n;
    Normalizal(a, m.Adat(), hossz, EgeszKitevo(a), a.FElojel);
  }

  static void Negal(TSzam& a) {
    if (!NullaE(a)) a.FElojel = !a.FElojel;
  }
  static void Absz(TSzam& a) { a.FElojel = true; }

  // ±digits × 10^e from a digit string (no leading zero required), exact.
  static void JegyekbolSzam(TSzam& a, const char* jegyek, int db, int64_t e, bool elojel) {
    const int n = (db + 8) / 9;
    TMunkaCellak m(n + 1);
    for (int i = 0; i < db; ++i) {
      const int hely = db - 1 - i;  // weight 10^hely
      m[hely / 9] += uint32_t(jegyek[i] - '0') * Hatvany10[hely % 9];
    }
    Normalizal(a, m.Adat(), n, e, elojel);
  }

  static constexpr TSzam Allando(uint32_t felso, int kitevo) { return TSzam(felso, kitevo, true); }
};

void TSzam::HosszatMasol(const TSzam& masik) { TSzamMuhely::Masol(*this, masik); }

TSzam::TSzam(TSzam&& masik) noexcept
    : FKitevo(masik.FKitevo), FCellakSzama(masik.FCellakSzama), FElojel(masik.FElojel), FKupacon(masik.FKupacon) {
  if (FKupacon) {
    FKupac = masik.FKupac;
    masik.FKupacon = false;
    masik.FBelso[0] = 0;
    masik.FBelso[1] = masik.FBelso[2] = masik.FBelso[3] = 0;
    masik.FCellakSzama = 1;
    masik.FKitevo = 0;
    masik.FElojel = true;
  } else {
    for (int i = 0; i < BelsoCellak; ++i) FBelso[i] = masik.FBelso[i];
  }
}

TSzam& TSzam::operator=(TSzam&& masik) noexcept {
  if (this == &masik) return *this;
  // Taken before a heap source is left as +0.
  FKitevo = masik.FKitevo;
  FCellakSzama = masik.FCellakSzama;
  FElojel = masik.FElojel;
  if (masik.FKupacon) {
    if (FKupacon) delete[] FKupac.Cellak;
    FKupac = masik.FKupac;
    FKupacon = true;
    masik.FKupacon = false;
    masik.FBelso[0] = masik.FBelso[1] = masik.FBelso[2] = masik.FBelso[3] = 0;
    masik.FCellakSzama = 1;
    masik.FKitevo = 0;
    masik.FElojel = true;
  } else {
    if (FKupacon) {
      delete[] FKupac.Cellak;
      FKupacon = false;
    }
    for (int i = 0; i < BelsoCellak; ++i) FBelso[i] = masik.FBelso[i];
  }
  return *this;
}

constinit const TSzam SzamNulla = TSzamMuhely::Allando(0, 0);
constinit const TSzam SzamEgy = TSzamMuhely::Allando(100000000u, 1);
constinit const TSzam SzamJegyek[10] = {TSzamMuhely::Allando(0, 0),          TSzamMuhely::Allando(100000000u, 1),
                                        TSzamMuhely::Allando(200000000u, 1), TSzamMuhely::Allando(300000000u, 1),
                                        TSzamMuhely::Allando(400000000u, 1), TSzamMuhely::Allando(500000000u, 1),
                                        TSzamMuhely::Allando(600000000u, 1), TSzamMuhely::Allando(700000000u, 1),
                                        TSzamMuhely::Allando(800000000u, 1), TSzamMuhely::Allando(900000000u, 1)};

TSzam SzamLetrehoz(uint32_t m, int k, bool elojel) {
  TSzam a;
  if (m == 0) return a;
  // 0.m… × 10^k is m × 10^(k − digits(m)); an m of ten digits still gives the
  // value its digits say.
  uint32_t c[3] = {m % Alap, m / Alap, 0};
  const int jegyek = m >= Alap ? 10 : JegyekSzama(m);
  TSzamMuhely::Normalizal(a, c, 2, int64_t(k) - jegyek, elojel);
  return a;
}

TSzam SzamMasol(const TSzam& a) { return a; }

void SzamFelszabadit(TSzam& a) { a = TSzam(); }

bool AbszNagyobb(const TSzam& a, const TSzam& b) {
  if (NullaE(a)) return false;
  if (NullaE(b)) return true;
  if (a.Kitevo() != b.Kitevo()) return a.Kitevo() > b.Kitevo();
  const int na = a.CellakSzama(), nb = b.CellakSzama();
  const int kozos = std::min(na, nb);
  for (int i = 0; i < kozos; ++i) {
    const uint32_t x = a.Cella(na - 1 - i), y = b.Cella(nb - 1 - i);
    if (x != y) return x > y;
  }
  // A normalised mantissa ends in a non-zero cell, so the longer one is larger.
  return na > nb;
}

bool AbszEgyenlo(const TSzam& a, const TSzam& b) { return !AbszNagyobb(a, b) && !AbszNagyobb(b, a); }

bool SzamEgyenlo(const TSzam& a, const TSzam& b) { return a.Elojel() == b.Elojel() && AbszEgyenlo(a, b); }

TSzam TSzorzatOsszeg::Ertek() const {
  TSzam a;
  if (!FHosszu) {
    TSzamGyors::Becsomagol(a, F);
  } else if (!FAltalanos) {
    TSzamGyors::BecsomagolH(a, TSzamGyors::Visszatol(G));
  } else {
    a = FSzam;
  }
  return a;
}

void TSzorzatOsszeg::LassanHozzaad(const TSzam& a, const TSzam& b) {
  if (!FAltalanos) {
    FSzam = Ertek();
    FHosszu = true;
    FAltalanos = true;
  }
  TSzam t = a;
  SzamSzoroz(t, b);
  SzamHozzaad(FSzam, t);
  // A sum that fits goes back to a fast form.
  if (TSzamGyors::Rovid(FSzam)) {
    F = TSzamGyors::Kicsomagol(FSzam);
    FHosszu = false;
    FAltalanos = false;
  } else if (TSzamGyors::HosszuSzoHossz(SzoHossz) && TSzamGyors::Belso(FSzam)) {
    G = TSzamGyors::Eltol(TSzamGyors::KicsomagolH(FSzam));
    FAltalanos = false;
  }
}

void TSzorzatOsszeg::LassanKivon(TSzam& c) const { SzamKivon(c, Ertek()); }

void SzamHozzaad(TSzam& a, const TSzam& b) { TSzamMuhely::OsszeadGyors(a, b, false); }
void SzamKivon(TSzam& a, const TSzam& b) { TSzamMuhely::OsszeadGyors(a, b, true); }
void SzamSzoroz(TSzam& a, const TSzam& b) { TSzamMuhely::SzorozGyors(a, b); }
void SzamOszt(TSzam& a, const TSzam& b) { TSzamMuhely::OsztGyors(a, b); }
void SzamAbsz(TSzam& a) { TSzamMuhely::Absz(a); }

void SzamokAltalanos::Hozzaad(TSzam& a, const TSzam& b) { TSzamMuhely::Osszead(a, b, false); }
void SzamokAltalanos::Kivon(TSzam& a, const TSzam& b) { TSzamMuhely::Osszead(a, b, true); }
void SzamokAltalanos::Szoroz(TSzam& a, const TSzam& b) { TSzamMuhely::Szoroz(a, b); }
void SzamokAltalanos::Oszt(TSzam& a, const TSzam& b) { TSzamMuhely::Oszt(a, b); }
void SzamNegal(TSzam& a) { TSzamMuhely::Negal(a); }

void KerekitHelyiertekre(TSzam& a, int p) { TSzamMuhely::KerekitHelyiertekre(a, p); }

void KerekitJegyre(TSzam& a, int n) {
  const int64_t p = int64_t(a.Kitevo()) - n;
  if (p > INT32_MAX) {
    TSzamMuhely::Nullaz(a);
    return;
  }
  if (p < INT32_MIN) return;  // keeps more digits than any number has
  KerekitHelyiertekre(a, int(p));
}

std::string TSzamSzovegge(const TSzam& a) {
  std::string s;
  s.reserve(16 + 9 * size_t(a.CellakSzama()));
  if (!a.Elojel()) s += '-';
  s += '0';
  s += TizedesJel;
  const size_t eleje = s.size();
  for (int i = a.CellakSzama() - 1; i >= 0; --i) {
    char b[16];
    const uint32_t c = a.Cella(i);
    for (int j = 8; j >= 0; --j) b[8 - j] = char('0' + (c / Hatvany10[j]) % 10);
    s.append(b, 9);
  }
  size_t vege = s.size();
  while (vege > eleje + 1 && s[vege - 1] == '0') --vege;
  s.resize(vege);
  s += 'E';
  s += std::to_string(a.Kitevo());
  return s;
}

bool SzamSzovegbol(std::string_view szoveg, TSzam& a) {
  size_t i = 0;
  bool elojel = true;
  if (i < szoveg.size() && (szoveg[i] == '+' || szoveg[i] == '-')) {
    elojel = szoveg[i] == '+';
    ++i;
  }
  std::string jegyek;
  int64_t egeszJegyek = 0;
  bool pont = false, voltJegy = false;
  for (; i < szoveg.size(); ++i) {
    const char c = szoveg[i];
    if (c >= '0' && c <= '9') {
      voltJegy = true;
      if (jegyek.empty() && c == '0') {
        if (pont) --egeszJegyek;  // a leading zero after the point lowers the exponent
        continue;
      }
      jegyek += c;
      if (!pont) ++egeszJegyek;
    } else if ((c == '.' || c == ',') && !pont) {
      pont = true;
    } else {
      break;
    }
  }
  if (!voltJegy) return false;
  int64_t kitevo = 0;
  if (i < szoveg.size()) {
    if (szoveg[i] != 'E' && szoveg[i] != 'e') return false;
    ++i;
    bool neg = false;
    if (i < szoveg.size() && (szoveg[i] == '+' || szoveg[i] == '-')) {
      neg = szoveg[i] == '-';
      ++i;
    }
    if (i == szoveg.size()) return false;
    for (; i < szoveg.size(); ++i) {
      const char c = szoveg[i];
      if (c < '0' || c > '9') return false;
      kitevo = kitevo * 10 + (c - '0');
      if (kitevo > 2000000000) return false;
    }
    if (neg) kitevo = -kitevo;
  }
  while (!jegyek.empty() && jegyek.back() == '0') jegyek.pop_back();
  if (jegyek.empty()) {
    a = TSzam();
    return true;
  }
  const int64_t k = egeszJegyek + kitevo;
  if (k > INT32_MAX || k < INT32_MIN + 1) return false;
  TSzamMuhely::JegyekbolSzam(a, jegyek.data(), int(jegyek.size()), k - int64_t(jegyek.size()), elojel);
  return true;
}

TSzam SzamSzovegbol(std::string_view szoveg) {
  TSzam a;
  if (!SzamSzovegbol(szoveg, a)) return TSzam();
  return a;
}

namespace {

constexpr double ValosHatvany10[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The fifteen-digit rounding of x as N × 10^e without text, when N·10^e is a short
// decimal: a decimal of at most fifteen digits that rounds to x is the nearest such
// decimal (fifteen digits always survive the trip through a real), so N / 10^k == x
// proves N·10^−k is the rounding. Powers up to 10^22 are exact reals.
bool RovidTizedes(double ax, uint64_t& n, int& e) {
  if (ax < 1e15) {
    for (int k = 0; k <= 22; ++k) {
      const double skala = ax * ValosHatvany10[k];
      if (skala >= 1e15) return false;
      const double egesz = std::nearbyint(skala);
      if (egesz != 0 && egesz / ValosHatvany10[k] == ax) {
        n = uint64_t(egesz);
        e = -k;
        return true;
      }
    }
    return false;
  }
  for (int j = 1; j <= 22; ++j) {
    const double egesz = std::nearbyint(ax / ValosHatvany10[j]);
    if (egesz >= 1e15) continue;
    if (egesz * ValosHatvany10[j] == ax) {
      n = uint64_t(egesz);
      e = j;
      return true;
    }
    return false;
  }
  return false;
}

}  // namespace

TSzam ValosbolSzam(double x) {
  TSzam a;
  if (!std::isfinite(x) || x == 0) return a;
  const bool elojel = !std::signbit(x);
  uint64_t n;
  int e;
  if (RovidTizedes(std::fabs(x), n, e)) {
    uint32_t m[3] = {uint32_t(n % Alap), uint32_t(n / Alap), 0};
    TSzamMuhely::Normalizal(a, m, 2, e, elojel);
  } else {
    // The correctly rounded fifteen digits: d.dddddddddddddde±X
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, 14);
    char jegyek[16];
    int db = 0;
    const char* p = buf;
    for (; p < r.ptr && *p != 'e'; ++p)
      if (*p >= '0' && *p <= '9') jegyek[db++] = *p;
    int kitevo = 0;
    std::from_chars(p + 1 + (p[1] == '+'), r.ptr, kitevo);
    while (db > 1 && jegyek[db - 1] == '0') --db;
    TSzamMuhely::JegyekbolSzam(a, jegyek, db, int64_t(kitevo) + 1 - db, elojel);
  }
  TSzamMuhely::KerekitSzohosszra(a);
  return a;
}

double SzamValosba(const TSzam& a) {
  if (NullaE(a)) return 0.0;
  const int n = a.CellakSzama();
  if (n <= 2) {
    // Exact integer and exact power of ten: one correctly rounded operation.
    uint64_t m = n == 2 ? uint64_t(a.Cella(1)) * Alap + a.Cella(0) : a.Cella(0);
    int64_t p = int64_t(a.Kitevo()) - 9 * n;
    while (m % 10 == 0) {
      m /= 10;
      ++p;
    }
    constexpr uint64_t Ketto53 = uint64_t(1) << 53;
    if (m <= Ketto53) {
      double d = double(m);
      if (p > 22) {
        // shift powers into the mantissa while it stays exact
        while (p > 22 && d * 10 <= double(Ketto53)) {
          d *= 10;
          --p;
        }
      }
      if (p >= 0 && p <= 22) return a.Elojel() ? d * ValosHatvany10[p] : -(d * ValosHatvany10[p]);
      if (p < 0 && p >= -22) return a.Elojel() ? d / ValosHatvany10[-p] : -(d / ValosHatvany10[-p]);
    }
  }
  // "-0." digits "e" exponent, without locale; on the stack up to 36 digits.
  char helyi[64];
  std::string kupac;
  const size_t hossz = 16 + 9 * size_t(n);
  char* buf = helyi;
  if (hossz > sizeof helyi) {
    kupac.resize(hossz);
    buf = kupac.data();
  }
  char* p = buf;
  if (!a.Elojel()) *p++ = '-';
  *p++ = '0';
  *p++ = '.';
  for (int i = n - 1; i >= 0; --i) {
    const uint32_t c = a.Cella(i);
    for (int j = 8; j >= 0; --j) *p++ = char('0' + (c / Hatvany10[j]) % 10);
  }
  *p++ = 'e';
  p = std::to_chars(p, buf + hossz, a.Kitevo()).ptr;
  double x = 0;
  const auto r = std::from_chars(buf, p, x);
  if (r.ec == std::errc::result_out_of_range) {
    x = a.Kitevo() > 0 ? HUGE_VAL : 0.0;
    if (!a.Elojel()) x = -x;
  }
  return x;
}

int NagysagRendje(double x) {
  if (x == 0 || !std::isfinite(x)) return 0;
  x = std::fabs(x);
  int n = 0;
  while (x >= 10) {
    x /= 10;
    ++n;
  }
  while (x < 1) {
    x *= 10;
    --n;
  }
  return n;
}

double KerekitTizedesre(int k, double x) {
  if (!std::isfinite(x)) return x;
  // 10^|k| is exact up to 10^22; dividing by it (instead of multiplying by an
  // inexact 10^k) keeps results like 0.00123 the nearest real to the decimal.
  const double h = std::pow(10.0, std::abs(k));
  if (std::isinf(h)) return k > 0 ? 0.0 * x : x;
  const double q = k >= 0 ? x / h : x * h;
  // A quotient this large has no fraction left: x is already on the grid.
  if (k < 0 && !(std::fabs(q) < 4503599627370496.0)) return x;
  double r = std::trunc(q);
  const double tort = q - r;
  if (q > 0 && tort >= 0.5) r += 1;
  if (q < 0 && tort <= -0.5) r -= 1;
  return k >= 0 ? r * h : r / h;
}

double KerekitErtekesJegyre(int n, double x) { return KerekitTizedesre(NagysagRendje(x) - n + 1, x); }

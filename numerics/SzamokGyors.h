// The inline fast paths of the decimal numbers: word lengths 16..18 with operands of
// at most two cells (18 digits), where a mantissa fits 64 bits, and word lengths
// 19..36 with operands of at most four cells (36 digits), where it is two 18-digit
// halves; neither needs loops over cells. Also the running sum of products of the
// eliminations. Included by Szamok.h; the results are those of the general code,
// digit for digit.
#pragma once

#include <array>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "numerics/Szamok.h"

// A number of at most 18 digits unpacked: ±M × 10^(K − 18) with M in [10^17, 10^18)
// (the two cells side by side), or M = 0, K = 0, Elojel true for +0.
struct TRovidSzam {
  uint64_t M;
  int32_t K;
  bool Elojel;
};

// A number of at most 36 digits unpacked: ±(H·10^18 + L) × 10^(K − 36) with H in
// [10^17, 10^18) and L < 10^18 (the four cells side by side), or H = L = 0, K = 0,
// Elojel true for +0.
struct THosszuSzam {
  uint64_t H, L;
  int32_t K;
  bool Elojel;
};

// A long number one digit up, as the running sums keep it: ±(H·10^18 + L) ×
// 10^(K − 37) with H in [10^18, 10^19), the mantissa of THosszuSzam times ten, or
// H = L = 0, K = 0, Elojel true for +0. A step of a sum then aligns and rounds its
// operands without shifting each by a digit first.
struct TEltoltSzam {
  uint64_t H, L;
  int32_t K;
  bool Elojel;
};

namespace SzamokGyorsBelso {

using U128 = unsigned __int128;

constexpr U128 Tiz128(int k) {
  U128 p = 1;
  for (int i = 0; i < k; ++i) p *= 10;
  return p;
}

struct TTablak {
  uint64_t Tiz64[20];  // 10^k
  // ⌊n / 10^k⌋ = ⌊n · Szorzo[k] / 2^(61 + Tolas[k])⌋ for every n < 2^61; for k = 19
  // the multiplier is 0, as n < 10^19.
  uint64_t Szorzo[20];
  uint8_t Tolas[20];
  // ⌊n / 10^k⌋ = ⌊⌊n / 2^k⌋ · Szorzo5[k] / 2^(64 + Tolas5[k])⌋ for every n < 2^64,
  // 1 ≤ k ≤ 18.
  uint64_t Szorzo5[19];
  uint8_t Tolas5[19];
};

inline constexpr TTablak Tablak = [] {
  TTablak t{};
  for (int k = 0; k < 20; ++k) t.Tiz64[k] = uint64_t(Tiz128(k));
  for (int k = 0; k < 19; ++k) {
    const U128 d = Tiz128(k);
    int l = 0;
    while ((U128(1) << l) < d) ++l;
    const U128 ketto = U128(1) << (61 + l);
    const U128 m = (ketto + d - 1) / d;
    // Exact for n < 2^61 when the excess m·d − 2^(61+l) is at most 2^l.
    if (m >= (U128(1) << 64) || m * d - ketto > (U128(1) << l)) throw "reciprocal out of range";
    t.Szorzo[k] = uint64_t(m);
    t.Tolas[k] = uint8_t(l);
  }
  // ⌊n / 10^k⌋ = ⌊⌊n / 2^k⌋ / 5^k⌋, and ⌊n / 2^k⌋ < 2^N with N = 64 − k: with
  // 2^l ≥ 5^k the multiplier m = ⌈2^(N+l) / 5^k⌉ errs by less than 5^k ≤ 2^l, which
  // is exact for every such quotient.
  for (int k = 1; k < 19; ++k) {
    U128 d = 1;
    for (int i = 0; i < k; ++i) d *= 5;
    int l = 0;
    while ((U128(1) << l) < d) ++l;
    const U128 ketto = U128(1) << (64 - k + l);
    const U128 m = (ketto + d - 1) / d;
    if (m >= (U128(1) << 64) || l < k || m * d - ketto > (U128(1) << l)) throw "reciprocal out of range";
    t.Szorzo5[k] = uint64_t(m);
    t.Tolas5[k] = uint8_t(l - k);
  }
  return t;
}();

}  // namespace SzamokGyorsBelso

// The unit's inline access to short numbers.
struct TSzamGyors {
  using U128 = SzamokGyorsBelso::U128;
  static constexpr uint64_t Alap = 1000000000u;
  static constexpr uint64_t E17 = 100000000000000000ull;
  static constexpr uint64_t E18 = 1000000000000000000ull;
  static constexpr U128 Tiz128(int k) { return SzamokGyorsBelso::Tiz128(k); }
  static constexpr const SzamokGyorsBelso::TTablak& Tablak = SzamokGyorsBelso::Tablak;

  // ⌊n / 10^k⌋ by a multiplication, for n < 2^61 and 0 ≤ k ≤ 19: no division by a
  // power of ten that varies from operation to operation.
  static uint64_t Oszt10(uint64_t n, int k) {
    return uint64_t((U128(n << 3) * Tablak.Szorzo[k]) >> 64) >> Tablak.Tolas[k];
  }

  // ⌊n / 10^k⌋ for any n and 1 ≤ k ≤ 18.
  static uint64_t Oszt10Nagy(uint64_t n, int k) {
    return uint64_t((U128(n >> k) * Tablak.Szorzo5[k]) >> 64) >> Tablak.Tolas5[k];
  }

  static bool Rovid(const TSzam& a) { return a.FCellakSzama <= 2; }
  // The two most significant cells of a short number (the second 0 when unused).
  static uint64_t Cella0(const TSzam& a) { return a.FBelso[0]; }
  static uint64_t Cella1(const TSzam& a) { return a.FBelso[1]; }

  static TRovidSzam Kicsomagol(const TSzam& a) {
    return {uint64_t(a.FBelso[0]) * Alap + a.FBelso[1], a.FKitevo, a.FElojel};
  }

  // a := r for a short a (its cells beyond the second are zero already).
  static void Becsomagol(TSzam& a, TRovidSzam r) {
    const uint32_t also = uint32_t(r.M % Alap);
    a.FBelso[0] = uint32_t(r.M / Alap);
    a.FBelso[1] = also;
    a.FCellakSzama = uint16_t(1 + (also != 0));
    a.FKitevo = r.K;
    a.FElojel = r.Elojel;
  }

  // ±m × 10^(k − 18) with the exponent kept 32-bit: beyond, a result stays at the
  // largest exponent with its digits, below it becomes +0, as in the general code.
  static TRovidSzam Rovidet(uint64_t m, int64_t k, bool elojel) {
    if (k != int32_t(k)) [[unlikely]] {
      if (k < INT32_MIN) return {0, 0, true};
      k = INT32_MAX;
    }
    return {m, int32_t(k), elojel};
  }

  // c ? igen : nem without a jump, for conditions that are unpredictable in an
  // elimination (which operand leads, the signs, a carry): compilers tend to turn
  // such selections into jumps, and a mispredicted jump costs more than the whole
  // selection.
  static uint64_t Valaszt(bool c, uint64_t igen, uint64_t nem) {
#if defined(__x86_64__) && defined(__GNUC__)
    __asm__("testb %b1, %b1\n\tcmovnzq %2, %0" : "+r"(nem) : "r"(c), "rm"(igen) : "cc");
    return nem;
#else
    return nem ^ ((nem ^ igen) & (0 - uint64_t(c)));
#endif
  }

  // c ? v : 0 without a jump (a carry of a long sum is as likely as not).
  static uint64_t Ha(bool c, uint64_t v) { return (0 - uint64_t(c)) & v; }

  // u (19 digits, the last one deciding) rounded half away to S digits and
  // scaled to 18; a carry into a 19th digit raises k.
  template <int S>
  static uint64_t Kerekit19(uint64_t u, int64_t& k) {
    constexpr uint64_t P = uint64_t(Tiz128(18 - S));
    const uint64_t m = (u + 5 * P) / (10 * P) * P;
    const bool tul = m == E18;
    k += tul;
    return tul ? E17 : m;
  }

  // a · b rounded to S digits, from the cells (most significant first), the
  // exponents and the signs of two short numbers.
  template <int S>
  [[gnu::always_inline]] static TRovidSzam Szoroz(uint64_t a0, uint64_t a1, int32_t ka, bool ea, uint64_t b0,
                                                  uint64_t b1, int32_t kb, bool eb) {
    if ((a0 == 0) | (b0 == 0)) [[unlikely]]
      return {0, 0, true};
    // The product of two 18-digit mantissas has 35 or 36 digits: top 18 in hi,
    // the next nine in c2; the digits below cannot change the rounding.
    const uint64_t x = a1 * b1;
    const uint64_t y = a0 * b1 + a1 * b0 + x / Alap;
    const uint64_t hi = a0 * b0 + y / Alap;
    const uint32_t c2 = uint32_t(y % Alap);
    const bool rovid = hi < E17;
    int64_t k = int64_t(ka) + kb - rovid;
    uint64_t m;
    if constexpr (S == 18) {
      // Rounded on the 19th digit: the top digit of c2 (36 digits), or the
      // second (35 digits, hi then takes one digit of c2).
      const uint64_t m36 = hi + (c2 >= 500000000u), m35 = hi * 10 + (c2 + 50000000u) / 100000000u;
      m = Valaszt(rovid, m35, m36);
      const bool tul = m == E18;
      k += tul;
      m = tul ? E17 : m;
    } else {
      const uint64_t q7 = c2 / 10000000u;
      const uint64_t u36 = hi * 10 + q7 / 10, u35 = hi * 100 + q7;
      m = Kerekit19<S>(Valaszt(rovid, u35, u36), k);
    }
    if (m == 0) __builtin_unreachable();  // lets the caller's test for a zero product fold away
    return Rovidet(m, k, ea == eb);
  }
  template <int S>
  static TRovidSzam Szoroz(const TSzam& a, const TSzam& b) {
    return Szoroz<S>(a.FBelso[0], a.FBelso[1], a.FKitevo, a.FElojel, b.FBelso[0], b.FBelso[1], b.FKitevo, b.FElojel);
  }

  // Decimal digits of 0 < v < 10^19.
  static int Jegyek64(uint64_t v) {
    const int t = ((64 - __builtin_clzll(v)) * 1233) >> 12;
    return t + (v >= Tablak.Tiz64[t]);
  }

  // a + b rounded to S digits; a and b non-zero.
  template <int S>
  static TRovidSzam Osszead(TRovidSzam a, TRovidSzam b) {
    // x: the operand with the larger exponent (with equal exponents the larger
    // mantissa), y the other, s the distance: then x·10^s ≥ y. In an elimination
    // the signs and the carries are unpredictable, so the selections on them are
    // jump-free; which operand leads mostly repeats from term to term.
    const bool bElol = (b.K > a.K) | ((b.K == a.K) & (b.M > a.M));
    const uint64_t x = bElol ? b.M : a.M;
    uint64_t y = bElol ? a.M : b.M;
    const int64_t kx = bElol ? b.K : a.K;
    int64_t s = kx - (bElol ? a.K : b.K);
    const bool xElojel = bElol ? b.Elojel : a.Elojel;
    const bool kulonbseg = a.Elojel != b.Elojel;
    // A y wholly two digits below the rounding position acts only through its
    // sign: a single 5 just under that limit rounds identically.
    if (s > 20) [[unlikely]] {
      s = 20;
      y = 500000000000000000ull;
    }
    // u: the leading 19 digits of v = x·10^s ± y; v has 18 + s + c digits, with
    // c = 1 or 0 for a sum and 0 or −1 for a difference (more cancellation is
    // rare). ⌊v / 10^(s−1)⌋ = 10x ± y1 (minus one when a remainder of y is
    // subtracted) with y1 = ⌊10y / 10^s⌋, and likewise for one digit more or less.
    // Without a jump on s = 0 (equal exponents, as common as any other distance):
    // then t = 0 gives q = y and no remainder, and y1 takes y·10.
    const int t = int(s) - (s != 0);
    const uint64_t q = Oszt10(y, t);
    const uint64_t r1 = q * Tablak.Tiz64[t] != y;
    const uint64_t y1 = Valaszt(s == 0, y * 10, q);
    const uint64_t y0 = y1 / 10;
    const uint64_t osszeg = x + y0, kulonbseg1 = x * 10 - y1 - r1;
    const bool atvitel = osszeg >= E18;
    const bool teljes = kulonbseg1 >= E18;
    uint64_t u = Valaszt(kulonbseg, kulonbseg1, Valaszt(atvitel, osszeg, x * 10 + y1));
    int64_t k = kx + int64_t(Valaszt(kulonbseg, uint64_t(int64_t(teljes) - 1), atvitel));
    if (kulonbseg & !teljes) [[unlikely]] {
      // One digit lost: ⌊v / 10^(s−2)⌋ = 100x − ⌊100y / 10^s⌋ (minus one).
      if (s <= 1) [[unlikely]] {
        // v itself fits 64 bits, and it may have lost more digits.
        const uint64_t v = s == 0 ? x - y : x * 10 - y;
        if (v == 0) return {0, 0, true};
        const int d = Jegyek64(v);
        u = v * Tablak.Tiz64[19 - d];
        k = kx - s - 18 + d;
      } else {
        const uint64_t y2 = Oszt10(y, int(s) - 2);
        u = x * 100 - y2 - (y2 * Tablak.Tiz64[s - 2] != y);
      }
    }
    const uint64_t m = Kerekit19<S>(u, k);
    return Rovidet(m, k, xElojel);
  }

  // a + b with the zero cases: adding zero changes nothing, 0 + b is b unrounded.
  template <int S>
  static TRovidSzam OsszeadNullaval(TRovidSzam a, TRovidSzam b) {
    if (b.M == 0) [[unlikely]]
      return a;
    if (a.M == 0) [[unlikely]]
      return b;
    return Osszead<S>(a, b);
  }

  // ---- Word lengths 19..36, operands of at most four cells: a mantissa is two
  // 18-digit halves, every step 64-bit arithmetic or a 128-bit product, and the
  // divisions by powers of ten are multiplications.

  // A long number as it is stored, or one digit up as the running sums keep it.
  template <bool Eltolva>
  using THosszuForma = std::conditional_t<Eltolva, TEltoltSzam, THosszuSzam>;

  static bool HosszuSzoHossz(int s) { return unsigned(s - 19) <= unsigned(9 * BelsoCellak - 19); }
  // f(std::integral_constant<int, s>{}) for a long word length s: the word length
  // as a constant for a whole row of terms, so that the rounding position and its
  // powers of ten are constants.
  template <class F>
  static void HosszanAllando(int s, F&& f) {
    [&]<int... I>(std::integer_sequence<int, I...>) {
      (void)((s == 19 + I ? (f(std::integral_constant<int, 19 + I>{}), true) : false) || ...);
    }(std::make_integer_sequence<int, 9 * BelsoCellak - 18>{});
  }
  // The cells live inside the value (at most four of them).
  static bool Belso(const TSzam& a) { return !a.FKupacon; }

  static THosszuSzam KicsomagolH(const TSzam& a) {
    return {uint64_t(a.FBelso[0]) * Alap + a.FBelso[1], uint64_t(a.FBelso[2]) * Alap + a.FBelso[3], a.FKitevo,
            a.FElojel};
  }
  // A short number in the long form.
  static THosszuSzam Hosszabbra(TRovidSzam r) { return {r.M, 0, r.K, r.Elojel}; }

  // a := r for an a whose cells are inside the value.
  static void BecsomagolH(TSzam& a, const THosszuSzam& r) {
    const uint64_t c0 = r.H / Alap, c2 = r.L / Alap;
    const uint32_t c1 = uint32_t(r.H - c0 * Alap), c3 = uint32_t(r.L - c2 * Alap);
    a.FBelso[0] = uint32_t(c0);
    a.FBelso[1] = c1;
    a.FBelso[2] = uint32_t(c2);
    a.FBelso[3] = c3;
    a.FCellakSzama = uint16_t(c3 ? 4 : c2 ? 3 : c1 ? 2 : 1);
    a.FKitevo = r.K;
    a.FElojel = r.Elojel;
  }

  // The exponent kept 32-bit, as in the general code (see Rovidet).
  static THosszuSzam Hosszut(uint64_t h, uint64_t l, int64_t k, bool elojel) {
    if (k != int32_t(k)) [[unlikely]] {
      if (k < INT32_MIN) return {0, 0, 0, true};
      k = INT32_MAX;
    }
    return {h, l, int32_t(k), elojel};
  }

  // ±(h·10^18 + l) × 10^(k − 37), h of 19 digits, rounded half away from zero to
  // s (19..36) digits: the (s+1)-th digit decides, and 37 − s ≤ 18 digits of l go.
  // Only the digits of l from the deciding one up reach the result. S non-zero: the
  // word length as a constant (s is then S), 0: the word length s at run time; so
  // also below.
  template <int S = 0>
  [[gnu::always_inline]] static THosszuSzam Kerekit37(uint64_t h, uint64_t l, int64_t k, bool elojel, int s = S) {
    const int ejt = 37 - (S ? S : s);
    // The kept digits of l as an integer of 18 − ejt digits (a carry beyond them
    // goes to h), scaled back to their place one digit lower, as h loses one.
    uint64_t m = Oszt10(l + 5 * Tablak.Tiz64[ejt - 1], ejt);
    const bool atvitel = m >= Tablak.Tiz64[18 - ejt];
    m -= Ha(atvitel, Tablak.Tiz64[18 - ejt]);
    h += atvitel;
    if (h >= 10 * E18) [[unlikely]]
      return Hosszut(E17, 0, k + 1, elojel);
    const uint64_t hq = h / 10;
    return Hosszut(hq, (h - 10 * hq) * E17 + m * Tablak.Tiz64[ejt - 1], k, elojel);
  }

  // ⌊n / 10^18⌋ and the remainder, for a quotient below 2^64: division by the
  // invariant divisor 10^18·16 (top bit set) with its precomputed reciprocal, two
  // multiplications instead of a divide instruction, which would hold up the
  // independent sums an elimination forms side by side.
  static constexpr uint64_t E18Felso = E18 << 4;
  static constexpr uint64_t E18Reciprok = uint64_t(~U128(0) / E18Felso - (U128(1) << 64));
  [[gnu::always_inline]] static uint64_t Oszt18(U128 n, uint64_t& maradek) {
    const U128 u = n << 4;
    const uint64_t u1 = uint64_t(u >> 64), u0 = uint64_t(u);
    const U128 q = U128(E18Reciprok) * u1 + u;
    uint64_t q1 = uint64_t(q >> 64) + 1;
    uint64_t r = u0 - q1 * E18Felso;
    const uint64_t vissza = 0 - uint64_t(r > uint64_t(q));
    q1 += vissza;
    r += vissza & E18Felso;
    if (r >= E18Felso) [[unlikely]] {
      ++q1;
      r -= E18Felso;
    }
    maradek = r >> 4;
    return q1;
  }

  // x · y rounded to s (19..36) digits, every partial product formed.
  [[gnu::noinline]] static THosszuSzam SzorozPontosan(const THosszuSzam& x, const THosszuSzam& y, int s) {
    // The product of two 36-digit mantissas has 71 or 72 digits: p3 p2 p1 p0 in
    // 18-digit limbs, p3 of 17 or 18 digits; p0 only carries into p1. The three
    // partial products are split on their own (no split waits for another's
    // carry), and the carries follow as comparisons.
    uint64_t p0, kozep0, felso0;
    const uint64_t also1 = Oszt18(U128(x.L) * y.L, p0);
    const uint64_t kozep1 = Oszt18(U128(x.H) * y.L + U128(x.L) * y.H, kozep0);
    const uint64_t felso1 = Oszt18(U128(x.H) * y.H, felso0);
    uint64_t p1 = kozep0 + also1;  // below 2·10^18
    const bool c1 = p1 >= E18;
    p1 -= Ha(c1, E18);
    uint64_t p2 = felso0 + kozep1 + c1;  // below 3·10^18 + 1
    const uint64_t c2 = uint64_t(p2 >= E18) + uint64_t(p2 >= 2 * E18);
    p2 -= c2 * E18;
    return SzorzatKerekit<>(felso1 + c2, p2, p1, int64_t(x.K) + y.K, x.Elojel == y.Elojel, s);
  }

  // The product p3 p2 p1 (18-digit limbs below p3) × 10^(k − 72), rounded to s
  // digits: the leading 37 digits are, with 72 digits, p3, p2 and the top digit of
  // p1, with 71 digits one digit more of each; the two cases share one path (which
  // one it is is as likely as not).
  template <int S = 0>
  [[gnu::always_inline]] static THosszuSzam SzorzatKerekit(uint64_t p3, uint64_t p2, uint64_t p1, int64_t k,
                                                           bool elojel, int s = S) {
    const bool hetvenketto = p3 >= E17;
    const int t = 16 + hetvenketto;
    const uint64_t szorzo = Valaszt(hetvenketto, 10, 100);
    const uint64_t q = Oszt10(p2, t);
    const uint64_t h = p3 * szorzo + q;
    const uint64_t l = (p2 - q * Tablak.Tiz64[t]) * szorzo + Oszt10(p1, t);
    return Kerekit37<S>(h, l, k - !hetvenketto, elojel, s);
  }

  // x · y rounded to s (19..36) digits; one digit up (TEltoltSzam) when Eltolva.
  template <int S = 0, bool Eltolva = false>
  [[gnu::always_inline]] static THosszuForma<Eltolva> SzorozH(const THosszuSzam& x, const THosszuSzam& y,
                                                              int s = S) {
    const int sz = S ? S : s;
    if ((x.H == 0) | (y.H == 0)) [[unlikely]]
      return {0, 0, 0, true};
    // Up to 30 digits p1 (see SzorozPontosan) reaches the rounded result only
    // through its carry c1 into p2: the digits of l that p1 gives lie below the
    // deciding one. And c1 changes a digit of p2 that the result keeps (from the
    // (34 − s)-th up) only when the 34 − s digits below are all nines; then the
    // low e = 34 − s bits of p2 are all ones. So p1 and x.L·y.L are formed only
    // when those bits say that they might matter, one time in 2^e.
    uint64_t kozep0, felso0;
    const uint64_t kozep1 = Oszt18(U128(x.H) * y.L + U128(x.L) * y.H, kozep0);
    const uint64_t felso1 = Oszt18(U128(x.H) * y.H, felso0);
    uint64_t p2 = felso0 + kozep1;  // below 2·10^18, without c1
    const int e = 34 - sz;
    const uint64_t alsoBitek = (uint64_t(1) << (e > 0 ? e : 0)) - 1;
    if (sz > 30 || (p2 & alsoBitek) == alsoBitek) [[unlikely]] {
      if constexpr (Eltolva)
        return Eltol(SzorozPontosan(x, y, sz));
      else
        return SzorozPontosan(x, y, sz);
    }
    const uint64_t c2 = p2 >= E18;
    p2 -= Ha(c2, E18);
    const uint64_t p3 = felso1 + c2;
    // The digits of p1 left as zeros.
    return SzorzatKerekitve<S, Eltolva>(p3, p2, 0, int64_t(x.K) + y.K, x.Elojel == y.Elojel, sz);
  }

  // The three most significant cells of a number, read straight from the value, and
  // whether they are all of it: so it is for every number of up to 27 digits. Zero
  // has C1 = 0.
  struct THaromCella {
    uint64_t C1, C0, C2;
    bool Van;
  };
  static THaromCella HaromCella(const TSzam& a) {
    return {a.FBelso[0], a.FBelso[1], a.FBelso[2], !a.FKupacon && a.FBelso[3] == 0};
  }

  // The product of two non-zero mantissas of three cells each (HaromCella), formed exactly in
  // nine cell products of at most 18 digits: the columns of the cell products, each
  // below 3·10^18, carry into the next by ⌊t / 10^9⌋, all in 64 bits, with neither a
  // 128-bit product nor its reduction by 10^18, and no shortcut that needs a check of
  // the dropped part's carry. k: the sum of the exponents. Rounded to S digits one
  // digit up, as SzorozH.
  template <int S>
  [[gnu::always_inline]] static TEltoltSzam SzorozHaromCella(const THaromCella& x, const THaromCella& y, int64_t k,
                                                             bool elojel) {
    const uint64_t x1 = x.C1, x0 = x.C0, xc = x.C2, y1 = y.C1, y0 = y.C0, yc = y.C2;
    // Cells x1 x0 xc times y1 y0 yc; column t0 has the weight 1, t4 the weight 10^36.
    const uint64_t t0 = xc * yc;
    const uint64_t t1 = x0 * yc + xc * y0 + t0 / Alap;
    const uint64_t t2 = x1 * yc + x0 * y0 + xc * y1 + t1 / Alap;
    const uint64_t t3 = x1 * y0 + x0 * y1 + t2 / Alap;
    const uint64_t p3 = x1 * y1 + t3 / Alap;
    // The mantissas are these integers times 10^9 each: the product's limbs of 18
    // digits are p3, then cells 3 and 2, then cells 1 and 0, whose digits lie below
    // the deciding one (their carries are in p2 already).
    const uint64_t p2 = (t3 % Alap) * Alap + t2 % Alap;
    return SzorzatKerekitve<S, true>(p3, p2, 0, k, elojel, S);
  }

  // The product p3 p2 p1 (as in SzorzatKerekit) rounded to s digits, one digit up
  // when Eltolva.
  template <int S, bool Eltolva>
  [[gnu::always_inline]] static THosszuForma<Eltolva> SzorzatKerekitve(uint64_t p3, uint64_t p2, uint64_t p1,
                                                                       int64_t k0, bool elojel, int sz) {
    if constexpr (Eltolva) {
      // Rounded straight from p3 p2 (the digits of p1 lie below the deciding one):
      // p3·10^18 + p2 has 36 digits (w = 1) or 35 (w = 2), of which the last
      // ejt = 37 − s − w go, all from p2; the r kept digits of p2 (r = s − 18 or
      // s − 17) then stand one digit up as p3·10^w + ⌊r / 10^(s−19)⌋ and the rest
      // of r times 10^(37−s).
      const bool hetvenketto = p3 >= E17;
      const int ejt = 36 - sz - !hetvenketto;
      const uint64_t r = Oszt10(p2 + 5 * Tablak.Tiz64[ejt - 1], ejt);
      const uint64_t felul = r / Tablak.Tiz64[sz - 19];
      uint64_t h = p3 * Valaszt(hetvenketto, 10, 100) + felul;
      int64_t k = k0 - !hetvenketto;
      const uint64_t l = (r - felul * Tablak.Tiz64[sz - 19]) * Tablak.Tiz64[37 - sz];
      if (h >= 10 * E18) [[unlikely]] {
        h = E18;
        ++k;
      }
      return Eltoltat(h, l, k, elojel);
    } else {
      return SzorzatKerekit<S>(p3, p2, p1, k0, elojel, sz);
    }
  }

  // Two 18-digit halves H·10^18 + L of an intermediate (H may have 19 digits).
  struct TKetTag {
    uint64_t H, L;
  };
  static bool Kisebb(TKetTag x, TKetTag y) { return x.H < y.H || (x.H == y.H && x.L < y.L); }
  static TKetTag Osszeg(TKetTag x, TKetTag y) {
    uint64_t l = x.L + y.L;
    const bool c = l >= E18;
    l -= Ha(c, E18);
    return {x.H + y.H + c, l};
  }
  // x − y − b for x ≥ y + b (wrapping in H is exact where the true value fits).
  static TKetTag Kulonbseg(TKetTag x, TKetTag y, uint64_t b) {
    const uint64_t kivonando = y.L + b;
    const bool k = x.L < kivonando;
    return {x.H - y.H - k, x.L + Ha(k, E18) - kivonando};
  }
  // x · 10^z for z < 18 (H wraps where the true value fits).
  static TKetTag Fel(TKetTag x, int z) {
    const uint64_t felul = Oszt10(x.L, 18 - z);
    return {x.H * Tablak.Tiz64[z] + felul, (x.L - felul * Tablak.Tiz64[18 - z]) * Tablak.Tiz64[z]};
  }
  // ⌊x / 10⌋ for x < 10^36.
  static TKetTag Le1(TKetTag x) {
    const uint64_t h = Oszt10(x.H, 1);
    return {h, Oszt10(x.L, 1) + (x.H - h * 10) * Tablak.Tiz64[17]};
  }
  // ⌊x / 10^k⌋ (x < 10^36, 0 ≤ k), and whether the remainder is non-zero.
  static TKetTag Le(TKetTag x, int k, bool& maradek) {
    if (k == 0) {
      maradek = false;
      return x;
    }
    if (k < 18) {
      const uint64_t h = Oszt10(x.H, k), l = Oszt10(x.L, k);
      maradek = x.L != l * Tablak.Tiz64[k];
      return {h, l + (x.H - h * Tablak.Tiz64[k]) * Tablak.Tiz64[18 - k]};
    }
    if (k < 36) {
      const uint64_t l = Oszt10(x.H, k - 18);
      maradek = x.L != 0 || x.H != l * Tablak.Tiz64[k - 18];
      return {0, l};
    }
    maradek = x.H != 0 || x.L != 0;
    return {0, 0};
  }
  static int Jegyek(TKetTag x) { return x.H ? 18 + Jegyek64(x.H) : Jegyek64(x.L); }

  // 0 < v < 10^37 scaled up to 37 digits; jegyek: the digits of v.
  static TKetTag Harminchetre(TKetTag v, int& jegyek) {
    jegyek = Jegyek(v);
    int z = 37 - jegyek;
    if (z >= 18) {  // v has at most 19 digits
      v = {v.H * E18 + v.L, 0};
      z -= 18;
    }
    return z > 0 ? Fel(v, z) : v;
  }

  // a + b rounded to s (19..36) digits, a and b non-zero, with any distance of
  // the exponents and any cancellation.
  [[gnu::noinline]] static THosszuSzam OsszeadTavol(const THosszuSzam& a, const THosszuSzam& b, int s) {
    const TKetTag ta{a.H, a.L}, tb{b.H, b.L};
    // x: the operand with the larger exponent (with equal exponents the larger
    // mantissa), so that x·10^d ≥ y; d the distance.
    const bool bElol = b.K > a.K || (b.K == a.K && Kisebb(ta, tb));
    const TKetTag x = bElol ? tb : ta;
    TKetTag y = bElol ? ta : tb;
    const int64_t kx = bElol ? b.K : a.K;
    int64_t d = kx - (bElol ? a.K : b.K);
    const bool xElojel = bElol ? b.Elojel : a.Elojel;
    const bool kulonbseg = a.Elojel != b.Elojel;
    // A y wholly two digits below the rounding position acts only through its
    // sign: a single 5 just under that limit rounds identically.
    if (d > 38) {
      d = 38;
      y = {5 * E17, 0};
    }
    // u: the leading 37 digits of v = x·10^d ± y (v has 36 + d + c digits), formed
    // from ⌊y / 10^(d−c)⌋ as in the short case.
    bool r0, r1 = false;
    const TKetTag y0 = Le(y, int(d), r0);
    const TKetTag y1 = d == 0 ? Fel(y, 1) : Le(y, int(d) - 1, r1);
    const TKetTag x10 = Fel(x, 1);
    TKetTag u;
    int64_t k;
    if (!kulonbseg) {
      const TKetTag osszeg = Osszeg(x, y0);
      const bool atvitel = osszeg.H >= E18;
      u = atvitel ? osszeg : Osszeg(x10, y1);
      k = kx + atvitel;
    } else {
      u = Kulonbseg(x10, y1, r1);
      k = kx;
      if (u.H < E18) {
        k = kx - 1;
        if (d >= 2) {
          bool r2;
          const TKetTag y2 = Le(y, int(d) - 2, r2);
          u = Kulonbseg(Fel(x, 2), y2, r2);
        } else {
          // More cancellation: v itself has at most 37 digits.
          const TKetTag v = d == 0 ? Kulonbseg(x, y, 0) : Kulonbseg(x10, y, 0);
          if (v.H == 0 && v.L == 0) return {0, 0, 0, true};
          int jegyek;
          u = Harminchetre(v, jegyek);
          k = kx - d - 36 + jegyek;
        }
      }
    }
    return Kerekit37<>(u.H, u.L, k, xElojel, s);
  }

  // The operands of a long sum in order (THosszuSzam or TEltoltSzam, both in the
  // same form): X the one with the larger exponent (with equal exponents the larger
  // mantissa), so that X·10^D ≥ Y, D the distance. The selections on the
  // unpredictable conditions of an elimination are jump-free.
  struct TSorrend {
    TKetTag X, Y;
    int64_t KX, D;
    bool XElojel, Kulonbseg;
  };
  template <class T>
  [[gnu::always_inline]] static TSorrend Sorrend(const T& a, const T& b) {
    const bool bElol = (b.K > a.K) | ((b.K == a.K) & ((b.H > a.H) | ((b.H == a.H) & (b.L > a.L))));
    const int64_t kx = bElol ? b.K : a.K;
    return {{Valaszt(bElol, b.H, a.H), Valaszt(bElol, b.L, a.L)},
            {Valaszt(bElol, a.H, b.H), Valaszt(bElol, a.L, b.L)},
            kx,
            kx - (bElol ? a.K : b.K),
            bElol ? b.Elojel : a.Elojel,
            a.Elojel != b.Elojel};
  }

  // a + b rounded to s (19..36) digits; a and b non-zero.
  template <int S = 0>
  [[gnu::always_inline]] static THosszuSzam OsszeadH(const THosszuSzam& a, const THosszuSzam& b, int s = S) {
    // x, y, d as in Sorrend.
    const auto [x, y, kx, d, xElojel, kulonbseg] = Sorrend(a, b);
    if (d >= 18) [[unlikely]]
      return OsszeadTavol(a, b, s);
    // u: the leading 37 digits of v = x·10^d ± y (v has 36 + d + c digits), from
    // y1 = ⌊10y / 10^d⌋ (r1: a remainder was dropped) and y0 = ⌊y / 10^d⌋: x + y0
    // when the sum carries, else 10x + y1; 10x − y1 − r1 for a difference that
    // keeps its length. With t = d − 1 (0 for d = 0) q = ⌊y / 10^t⌋ is y1 for d ≥ 1
    // and y itself for d = 0, where y1 is 10y and y0 is y.
    const bool egyforma = d == 0;
    const int t = int(d) - !egyforma;
    const uint64_t qh = Oszt10(y.H, t), ql = Oszt10(y.L, t);
    const uint64_t r1 = ql * Tablak.Tiz64[t] != y.L;
    const TKetTag q{qh, ql + (y.H - qh * Tablak.Tiz64[t]) * Tablak.Tiz64[18 - t]};
    const TKetTag y10 = Fel(y, 1), q10 = Le1(q);
    const TKetTag y1{Valaszt(egyforma, y10.H, q.H), Valaszt(egyforma, y10.L, q.L)};
    const TKetTag y0{Valaszt(egyforma, q.H, q10.H), Valaszt(egyforma, q.L, q10.L)};
    const TKetTag x10 = Fel(x, 1);
    const TKetTag osszeg = Osszeg(x, y0), osszeg10 = Osszeg(x10, y1), kul = Kulonbseg(x10, y1, r1);
    const bool atvitel = osszeg.H >= E18;
    if (kulonbseg & (kul.H < E18)) [[unlikely]]
      return OsszeadTavol(a, b, s);
    const uint64_t uh = Valaszt(kulonbseg, kul.H, Valaszt(atvitel, osszeg.H, osszeg10.H));
    const uint64_t ul = Valaszt(kulonbseg, kul.L, Valaszt(atvitel, osszeg.L, osszeg10.L));
    return Kerekit37<S>(uh, ul, kx + (atvitel & !kulonbseg), xElojel, s);
  }

  // a + b with the zero cases: adding zero changes nothing, 0 + b is b unrounded.
  template <int S = 0>
  [[gnu::always_inline]] static THosszuSzam OsszeadNullavalH(const THosszuSzam& a, const THosszuSzam& b, int s = S) {
    if (b.H == 0) [[unlikely]]
      return a;
    if (a.H == 0) [[unlikely]]
      return b;
    return OsszeadH<S>(a, b, s);
  }

  // ---- The running sums' long form, one digit up (TEltoltSzam).

  static TEltoltSzam Eltol(const THosszuSzam& a) {
    const uint64_t felul = Oszt10(a.L, 17);
    return {a.H * 10 + felul, (a.L - felul * E17) * 10, a.K, a.Elojel};
  }
  static TEltoltSzam Eltol(TRovidSzam r) { return {r.M * 10, 0, r.K, r.Elojel}; }
  // Exact: a shifted mantissa ends in a zero digit.
  static THosszuSzam Visszatol(const TEltoltSzam& a) {
    const uint64_t h = a.H / 10;
    return {h, (a.H - h * 10) * E17 + a.L / 10, a.K, a.Elojel};
  }

  // ±(h·10^18 + l) × 10^(k − 37), h of 19 digits, rounded half away from zero to
  // s (19..36) digits and kept one digit up: Kerekit37 without its last shift.
  template <int S = 0>
  [[gnu::always_inline]] static TEltoltSzam Kerekit37Eltolva(uint64_t h, uint64_t l, int64_t k, bool elojel,
                                                             int s = S) {
    const int ejt = 37 - (S ? S : s);
    uint64_t m = Oszt10(l + 5 * Tablak.Tiz64[ejt - 1], ejt);
    const bool atvitel = m >= Tablak.Tiz64[18 - ejt];
    m -= Ha(atvitel, Tablak.Tiz64[18 - ejt]);
    h += atvitel;
    if (h >= 10 * E18) [[unlikely]] {
      h = E18;
      ++k;
    }
    return Eltoltat(h, m * Tablak.Tiz64[ejt], k, elojel);
  }
  // The exponent kept 32-bit, as in the general code (see Rovidet).
  static TEltoltSzam Eltoltat(uint64_t h, uint64_t l, int64_t k, bool elojel) {
    if (k != int32_t(k)) [[unlikely]] {
      if (k < INT32_MIN) return {0, 0, 0, true};
      k = INT32_MAX;
    }
    return {h, l, int32_t(k), elojel};
  }

  // ⌊y / 10^t⌋ for 0 < y < 10^37 (H of up to 19 digits) and t ≥ 0, and whether a
  // remainder was dropped.
  static TKetTag Le37(TKetTag y, int64_t t, bool& maradek) {
    if (t == 0) {
      maradek = false;
      return y;
    }
    if (t < 18) {
      const uint64_t h = Oszt10Nagy(y.H, int(t)), l = Oszt10(y.L, int(t));
      maradek = y.L != l * Tablak.Tiz64[t];
      return {h, l + (y.H - h * Tablak.Tiz64[t]) * Tablak.Tiz64[18 - t]};
    }
    if (t < 37) {
      const uint64_t q = t == 18 ? y.H : Oszt10Nagy(y.H, int(t) - 18);  // below 10^19
      maradek = y.L != 0 || q * Tablak.Tiz64[t - 18] != y.H;
      return {q / E18, q % E18};
    }
    maradek = true;
    return {0, 0};
  }

  // a + b one digit up for the operands in order (Sorrend) that the common path
  // leaves: exponents 18 or more apart, a sum that gains a digit, or a difference
  // that loses digits. x and y are 37-digit integers, x ending in at least 37 − s zero
  // digits (it is rounded to s digits), so these cases need no shift back to the stored
  // form.
  [[gnu::noinline]] static TEltoltSzam OsszeadEltolvaRitkan(const TSorrend& o, int s) {
    const auto& [x, y, kx, d, xElojel, kulonbseg] = o;
    // y < 10^(37 − d) lies below a hundredth of x's last kept digit 10^(37 − s): x ± y
    // rounds back to x, also when x is a power of ten that a difference shortens by a
    // digit (its last kept digit is then 10^(36 − s), and y is below its twentieth).
    if (d >= s + 2) return {x.H, x.L, int32_t(kx), xElojel};
    // The leading 37 digits of v = x·10^d ± y, as in OsszeadEltolva, for any d.
    bool r1;
    const TKetTag y1 = Le37(y, d, r1);
    TKetTag u;
    int64_t k = kx;
    if (!kulonbseg) {
      u = Osszeg(x, y1);
      if (u.H >= 10 * E18 || u.H < x.H) {
        // 38 digits: ⌊(x + y1) / 10⌋ = x/10 + ⌊y / 10^(d+1)⌋, x ending in a zero digit.
        bool r;
        u = Osszeg({x.H / 10, (x.H % 10) * E17 + x.L / 10}, Le37(y, d + 1, r));
        ++k;
      }
    } else {
      u = Kulonbseg(x, y1, r1);
      if (u.H < E18) {
        k = kx - 1;
        if (d >= 2) {
          // x·10^d − y > 10^(36+d) − 10^37 loses one digit at most: ⌊v / 10^(d−1)⌋ =
          // 10x − ⌊y / 10^(d−1)⌋ (minus one for a dropped remainder) has 37 digits.
          bool r2;
          const TKetTag y2 = Le37(y, d - 1, r2);
          u = Kulonbseg(Fel(x, 1), y2, r2);
        } else {
          // v itself has at most 37 digits, and it may have lost many.
          const TKetTag v = d == 0 ? Kulonbseg(x, y, 0) : Kulonbseg(Fel(x, 1), y, 0);
          if (v.H == 0 && v.L == 0) return {0, 0, 0, true};
          int jegyek;
          u = Harminchetre(v, jegyek);
          k = kx - d - 37 + jegyek;
        }
      }
    }
    return Kerekit37Eltolva<>(u.H, u.L, k, xElojel, s);
  }

  // a + b rounded to s (19..36) digits, one digit up; a and b non-zero.
  template <int S = 0>
  [[gnu::always_inline]] static TEltoltSzam OsszeadEltolva(const TEltoltSzam& a, const TEltoltSzam& b, int s = S) {
    // x, y, d as in Sorrend.
    const TSorrend o = Sorrend(a, b);
    const auto& [x, y, kx, d, xElojel, kulonbseg] = o;
    if (d >= 18) [[unlikely]]
      return OsszeadEltolvaRitkan(o, S ? S : s);
    // Both are 37-digit integers here, x one digit up: the leading 37 digits of
    // x·10^d ± y are x ± y1 with y1 = ⌊y / 10^d⌋ (r1: a remainder was dropped, which
    // a difference borrows), unless a sum reaches 38 digits (one in a hundred or so
    // in an elimination) or a difference loses one: those go the rare way.
    const bool egyforma = d == 0;
    const int t = int(d) + egyforma;
    const uint64_t qh = Oszt10Nagy(y.H, t), ql = Oszt10(y.L, t);
    const TKetTag y1{Valaszt(egyforma, y.H, qh),
                     Valaszt(egyforma, y.L, ql + (y.H - qh * Tablak.Tiz64[t]) * Tablak.Tiz64[18 - t])};
    const uint64_t r1 = !egyforma & (ql * Tablak.Tiz64[t] != y.L);
    uint64_t ul = x.L + y1.L;
    const bool c = ul >= E18;
    ul -= Ha(c, E18);
    // Whether x + y1 reaches 10^37, without its high half wrapping.
    const bool atvitel = !kulonbseg & (y1.H + c >= 10 * E18 - x.H);
    uint64_t uh = x.H + y1.H + c;
    const TKetTag kul = Kulonbseg(x, y1, r1);
    if ((kulonbseg & (kul.H < E18)) | atvitel) [[unlikely]]
      return OsszeadEltolvaRitkan(o, S ? S : s);
    uh = Valaszt(kulonbseg, kul.H, uh);
    ul = Valaszt(kulonbseg, kul.L, ul);
    return Kerekit37Eltolva<S>(uh, ul, kx, xElojel, s);
  }

  // a + b with the zero cases, one digit up.
  template <int S = 0>
  [[gnu::always_inline]] static TEltoltSzam OsszeadNullavalEltolva(const TEltoltSzam& a, const TEltoltSzam& b,
                                                                   int s = S) {
    if (b.H == 0) [[unlikely]]
      return a;
    if (a.H == 0) [[unlikely]]
      return b;
    return OsszeadEltolva<S>(a, b, s);
  }
};

// A running sum Σ a_k·b_k formed as a chain of SzamSzoroz and SzamHozzaad: every
// product is rounded to SzoHossz digits before it is added, the terms are added
// in the order given, and the sum and the final difference are digit for digit
// those of the plain operations. Short numbers at word lengths 16..18 and numbers
// of up to four cells at word lengths 19..36 are summed unpacked, without storing
// each step into cells.
class TSzorzatOsszeg {
public:
  void Nullaz() {
    F = {0, 0, true};
    FHosszu = false;
    FAltalanos = false;
  }
  // s := s + a·b.
  void Hozzaad(const TSzam& a, const TSzam& b) {
    if (!FHosszu && TSzamGyors::Rovid(a) && TSzamGyors::Rovid(b)) [[likely]] {
      switch (SzoHossz) {
        case 18: Lep<18>(a, b); return;
        case 17: Lep<17>(a, b); return;
        case 16: Lep<16>(a, b); return;
        default: break;
      }
    }
    if (TSzamGyors::HosszuSzoHossz(SzoHossz) && !FAltalanos && TSzamGyors::Belso(a) && TSzamGyors::Belso(b)) {
      HosszuLepesek[SzoHossz - 19](*this, a, b);
      return;
    }
    LassanHozzaad(a, b);
  }
  // c := c − s.
  void KivonvaBeir(TSzam& c) const {
    if (!FHosszu && TSzamGyors::Rovid(c)) [[likely]] {
      TRovidSzam b = F;
      b.Elojel = b.M == 0 || !b.Elojel;
      switch (SzoHossz) {
        case 18: TSzamGyors::Becsomagol(c, TSzamGyors::OsszeadNullaval<18>(TSzamGyors::Kicsomagol(c), b)); return;
        case 17: TSzamGyors::Becsomagol(c, TSzamGyors::OsszeadNullaval<17>(TSzamGyors::Kicsomagol(c), b)); return;
        case 16: TSzamGyors::Becsomagol(c, TSzamGyors::OsszeadNullaval<16>(TSzamGyors::Kicsomagol(c), b)); return;
        default: break;
      }
    }
    if (TSzamGyors::HosszuSzoHossz(SzoHossz) && !FAltalanos && TSzamGyors::Belso(c)) {
      THosszuSzam b = FHosszu ? TSzamGyors::Visszatol(G) : TSzamGyors::Hosszabbra(F);
      b.Elojel = b.H == 0 || !b.Elojel;
      TSzamGyors::BecsomagolH(c, TSzamGyors::OsszeadNullavalH(TSzamGyors::KicsomagolH(c), b, SzoHossz));
      return;
    }
    LassanKivon(c);
  }
  // The sum as a number.
  TSzam Ertek() const;

  // o[i] := o[i] + a·b[i] for i < n: a row of sums with a common factor.
  static void SorraHozzaad(TSzorzatOsszeg* o, const TSzam& a, const TSzam* b, int n) {
    if (TSzamGyors::Rovid(a)) [[likely]] {
      switch (SzoHossz) {
        case 18: SorraLep<18>(o, a, b, n); return;
        case 17: SorraLep<17>(o, a, b, n); return;
        case 16: SorraLep<16>(o, a, b, n); return;
        default: break;
      }
    }
    if (TSzamGyors::HosszuSzoHossz(SzoHossz) && TSzamGyors::Belso(a)) {
      const THosszuSzam x = TSzamGyors::KicsomagolH(a);
      TSzamGyors::HosszanAllando(SzoHossz, [&](auto s) { SorraLepH<s()>(o, a, x, b, nullptr, n); });
      return;
    }
    for (int i = 0; i < n; ++i) o[i].Hozzaad(a, b[i]);
  }
  // Whether the rows of sums read their factors faster from an unpacked copy
  // (Kicsomagol) than from the cells: at the long word lengths, where unpacking a
  // cell costs multiplications; a copy read by many sums pays for itself.
  static bool KicsomagolvaOlvas() { return TSzamGyors::HosszuSzoHossz(SzoHossz); }
  // ki[i] := b[i] unpacked in the long form, for i < n; a number whose cells are
  // not inside the value is marked (Jelolt) and summed by the general code.
  static void Kicsomagol(const TSzam* b, int n, THosszuSzam* ki) {
    for (int i = 0; i < n; ++i) ki[i] = TSzamGyors::Belso(b[i]) ? TSzamGyors::KicsomagolH(b[i]) : Jelolt;
  }
  // SorraHozzaad with bk, the unpacked copy of b made by Kicsomagol at the same
  // word length.
  static void SorraHozzaad(TSzorzatOsszeg* o, const TSzam& a, const TSzam* b, const THosszuSzam* bk, int n) {
    if (TSzamGyors::HosszuSzoHossz(SzoHossz) && TSzamGyors::Belso(a)) {
      const THosszuSzam x = TSzamGyors::KicsomagolH(a);
      TSzamGyors::HosszanAllando(SzoHossz, [&](auto s) { SorraLepH<s()>(o, a, x, b, bk, n); });
      return;
    }
    SorraHozzaad(o, a, b, n);
  }
  // s := s + a[k]·*b[k] for k = 0, 1, ..., n − 1 in turn, leaving out the k with
  // b[k] == kihagy (an exact zero): one sum along a row. bk: the *b[k] unpacked by
  // Kicsomagol at the same word length, or null; at the long word lengths the word
  // length is then a constant for the whole row.
  void SorbanHozzaad(const TSzam* a, const TSzam* const* b, const THosszuSzam* bk, const TSzam* kihagy, int n) {
    if (bk && TSzamGyors::HosszuSzoHossz(SzoHossz)) {
      TSzamGyors::HosszanAllando(SzoHossz, [&](auto s) { SorbanLepH<s()>(a, b, bk, kihagy, n); });
      return;
    }
    for (int k = 0; k < n; ++k)
      if (b[k] != kihagy) Hozzaad(a[k], *b[k]);
  }
  // o[i] := o[i] + *p[i]·b, and p[i] moves to the next cell, for i < n.
  static void MutatokkalHozzaad(TSzorzatOsszeg* o, const TSzam** p, const TSzam& b, int n) {
    if (TSzamGyors::Rovid(b)) [[likely]] {
      switch (SzoHossz) {
        case 18: MutatokkalLep<18>(o, p, b, n); return;
        case 17: MutatokkalLep<17>(o, p, b, n); return;
        case 16: MutatokkalLep<16>(o, p, b, n); return;
        default: break;
      }
    }
    if (TSzamGyors::HosszuSzoHossz(SzoHossz) && TSzamGyors::Belso(b)) {
      const THosszuSzam y = TSzamGyors::KicsomagolH(b);
      const int s = SzoHossz;
      for (int i = 0; i < n; ++i) {
        const TSzam& ai = *p[i]++;
        if (!o[i].FAltalanos && TSzamGyors::Belso(ai)) [[likely]]
          o[i].HosszanLep(TSzamGyors::KicsomagolH(ai), y, s);
        else
          o[i].LassanHozzaad(ai, b);
      }
      return;
    }
    for (int i = 0; i < n; ++i) o[i].Hozzaad(*p[i]++, b);
  }

private:
  template <int S>
  void Lep(const TSzam& a, const TSzam& b) {
    F = TSzamGyors::OsszeadNullaval<S>(F, TSzamGyors::Szoroz<S>(a, b));
  }
  // The common factor's cells are read once; a product is symmetric in its factors.
  template <int S>
  static void SorraLep(TSzorzatOsszeg* o, const TSzam& a, const TSzam* b, int n) {
    const uint64_t a0 = TSzamGyors::Cella0(a), a1 = TSzamGyors::Cella1(a);
    const int32_t ka = a.Kitevo();
    const bool ea = a.Elojel();
    for (int i = 0; i < n; ++i) {
      const TSzam& bi = b[i];
      if (!o[i].FHosszu && TSzamGyors::Rovid(bi)) [[likely]] {
        o[i].F = TSzamGyors::OsszeadNullaval<S>(
            o[i].F, TSzamGyors::Szoroz<S>(a0, a1, ka, ea, TSzamGyors::Cella0(bi), TSzamGyors::Cella1(bi),
                                          bi.Kitevo(), bi.Elojel()));
      } else {
        o[i].LassanHozzaad(a, bi);
      }
    }
  }
  template <int S>
  static void MutatokkalLep(TSzorzatOsszeg* o, const TSzam** p, const TSzam& b, int n) {
    const uint64_t b0 = TSzamGyors::Cella0(b), b1 = TSzamGyors::Cella1(b);
    const int32_t kb = b.Kitevo();
    const bool eb = b.Elojel();
    for (int i = 0; i < n; ++i) {
      const TSzam& ai = *p[i]++;
      if (!o[i].FHosszu && TSzamGyors::Rovid(ai)) [[likely]] {
        o[i].F = TSzamGyors::OsszeadNullaval<S>(
            o[i].F, TSzamGyors::Szoroz<S>(TSzamGyors::Cella0(ai), TSzamGyors::Cella1(ai), ai.Kitevo(),
                                          ai.Elojel(), b0, b1, kb, eb));
      } else {
        o[i].LassanHozzaad(ai, b);
      }
    }
  }
  // Marks a number that has no unpacked form (its cells are on the heap).
  static constexpr THosszuSzam Jelolt{~uint64_t(0), 0, 0, true};

  // o[i] := o[i] + a·b[i] at word length S, x being a unpacked; b[i] read from
  // bk[i] when bk is given.
  template <int S>
  static void SorraLepH(TSzorzatOsszeg* o, const TSzam& a, const THosszuSzam& x, const TSzam* b,
                        const THosszuSzam* bk, int n) {
    if constexpr (S <= 27) {
      // Numbers of three cells multiply from their cells (the unpacked copy is not
      // read), the common factor's read once for the whole row. A zero product is
      // left out: adding an exact zero never changes a sum.
      const TSzamGyors::THaromCella xc = TSzamGyors::HaromCella(a);
      if (xc.Van) {
        if (xc.C1 == 0) return;
        for (int i = 0; i < n; ++i) {
          const TSzamGyors::THaromCella yc = TSzamGyors::HaromCella(b[i]);
          if (!o[i].FAltalanos & yc.Van) [[likely]] {
            if (yc.C1 != 0)
              o[i].SzorzattalLep<S>(
                  TSzamGyors::SzorozHaromCella<S>(xc, yc, int64_t(x.K) + b[i].Kitevo(), x.Elojel == b[i].Elojel()));
          } else {
            o[i].CellabolLep<S>(a, x, b[i], bk ? &bk[i] : nullptr);
          }
        }
        return;
      }
    }
    if (bk) {
      for (int i = 0; i < n; ++i) {
        if (!o[i].FAltalanos && bk[i].H != Jelolt.H) [[likely]]
          o[i].HosszanLep<S>(x, bk[i]);
        else
          o[i].LassanHozzaad(a, b[i]);
      }
      return;
    }
    for (int i = 0; i < n; ++i) {
      if (!o[i].FAltalanos && TSzamGyors::Belso(b[i])) [[likely]]
        o[i].HosszanLep<S>(x, TSzamGyors::KicsomagolH(b[i]));
      else
        o[i].LassanHozzaad(a, b[i]);
    }
  }
  template <int S>
  void SorbanLepH(const TSzam* a, const TSzam* const* b, const THosszuSzam* bk, const TSzam* kihagy, int n) {
    for (int k = 0; k < n; ++k) {
      if (b[k] == kihagy) continue;
      if (!FAltalanos && HaromCellabolLep<S>(a[k], *b[k])) [[likely]]
        continue;
      if (!FAltalanos && bk[k].H != Jelolt.H && TSzamGyors::Belso(a[k])) [[likely]]
        HosszanLep<S>(TSzamGyors::KicsomagolH(a[k]), bk[k]);
      else
        LassanHozzaad(a[k], *b[k]);
    }
  }
  // s := s + a·b from the cells up to 27 digits, when both factors have three cells
  // (a zero product is left out); false, and s unchanged, otherwise. The sum is not
  // in FSzam.
  template <int S>
  [[gnu::always_inline]] bool HaromCellabolLep(const TSzam& a, const TSzam& b) {
    if constexpr (S <= 27) {
      const TSzamGyors::THaromCella xc = TSzamGyors::HaromCella(a), yc = TSzamGyors::HaromCella(b);
      if (xc.Van & yc.Van) [[likely]] {
        if ((xc.C1 != 0) & (yc.C1 != 0))
          SzorzattalLep<S>(
              TSzamGyors::SzorozHaromCella<S>(xc, yc, int64_t(a.Kitevo()) + b.Kitevo(), a.Elojel() == b.Elojel()));
        return true;
      }
    }
    return false;
  }
  // s := s + a·b for a term that the three-cell product does not take, x being a
  // unpacked and bk b's unpacked copy or null.
  template <int S>
  void CellabolLep(const TSzam& a, const THosszuSzam& x, const TSzam& b, const THosszuSzam* bk) {
    if (!FAltalanos && (bk ? bk->H != Jelolt.H : TSzamGyors::Belso(b)))
      HosszanLep<S>(x, bk ? *bk : TSzamGyors::KicsomagolH(b));
    else
      LassanHozzaad(a, b);
  }
  // One term at each long word length, for the sums that take their terms one by one
  // (factors whose cells are inside the value, a sum not in FSzam).
  using THosszuLepes = void (*)(TSzorzatOsszeg&, const TSzam&, const TSzam&);
  template <int... I>
  static constexpr std::array<THosszuLepes, sizeof...(I)> HosszuLepesTabla(std::integer_sequence<int, I...>) {
    return {[](TSzorzatOsszeg& o, const TSzam& a, const TSzam& b) {
      if (!o.HaromCellabolLep<19 + I>(a, b)) o.HosszanLep<19 + I>(TSzamGyors::KicsomagolH(a), TSzamGyors::KicsomagolH(b));
    }...};
  }
  static const std::array<THosszuLepes, 9 * BelsoCellak - 18> HosszuLepesek;

  // s := s + a·b at word length S (19..36), or s when S is 0; the sum not in FSzam.
  template <int S = 0>
  [[gnu::always_inline]] void HosszanLep(const THosszuSzam& a, const THosszuSzam& b, int s = S) {
    SzorzattalLep<S>(TSzamGyors::SzorozH<S, true>(a, b, s), s);
  }
  // s := s + p, p a product rounded to S (or s) digits one digit up.
  template <int S = 0>
  [[gnu::always_inline]] void SzorzattalLep(const TEltoltSzam& p, int s = S) {
    if (!FHosszu) {
      G = TSzamGyors::Eltol(F);
      FHosszu = true;
    }
    // Field by field: a copy of the whole record goes through the stack in pieces
    // of other sizes than it is read back, which stalls the next term.
    const TEltoltSzam r = TSzamGyors::OsszeadNullavalEltolva<S>(G, p, s);
    G.H = r.H;
    G.L = r.L;
    G.K = r.K;
    G.Elojel = r.Elojel;
  }
  void LassanHozzaad(const TSzam& a, const TSzam& b);
  void LassanKivon(TSzam& c) const;

  TRovidSzam F{0, 0, true};  // the sum while FHosszu is false
  bool FHosszu = false;      // the sum is longer than two cells: in G, or in FSzam when FAltalanos
  bool FAltalanos = false;   // the sum lives in FSzam (a word length or an operand beyond G)
  TEltoltSzam G{0, 0, 0, true};
  TSzam FSzam;
};

inline constexpr std::array<TSzorzatOsszeg::THosszuLepes, 9 * BelsoCellak - 18> TSzorzatOsszeg::HosszuLepesek =
    TSzorzatOsszeg::HosszuLepesTabla(std::make_integer_sequence<int, 9 * BelsoCellak - 18>{});

// The general code of the operations, for every word length and operand length,
// without the fast paths above: the reference they are checked against.
namespace SzamokAltalanos {
void Hozzaad(TSzam& a, const TSzam& b);
void Kivon(TSzam& a, const TSzam& b);
void Szoroz(TSzam& a, const TSzam& b);
void Oszt(TSzam& a, const TSzam& b);
}  // namespace SzamokAltalanos

// Decimal numbers: stored form, text form, the rounding points of the four
// operations, rounding to digits and place values, conversions to and from reals,
// word-length changes, and the rounding functions on reals.
#include "numerics/Szamok.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <new>
#include <string>

// Counts heap allocations so that a test can prove an operation makes none. The
// replacements pair malloc with free, which the compiler cannot see through.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
// Starts at a constant, so it is ready before any static object allocates. It is atomic because
// operator new may be called from any thread. Since gtest and std::string also pass through the
// replaced operators, the total means nothing by itself; only the difference between two readings
// does.
std::atomic<long> Foglalasok{0};
}
// This replaces the allocator for the whole program. The contract is kept: a non-null pointer or
// std::bad_alloc, never null.
void* operator new(std::size_t n) {
  ++Foglalasok;
  // A request for zero bytes asks malloc for one, because malloc(0) may return null and that would
  // be reported here as exhausted memory.
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
// The array form counts and allocates by itself instead of calling the single-object form, so each
// request adds exactly one.
void* operator new[](std::size_t n) {
  ++Foglalasok;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
// All four delete forms must go to free, because both forms of new take their memory from malloc.
// The sized ones have no use for the size, and free accepts a null pointer.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

// A text that cannot be read is recorded as a non-fatal failure and the test goes on with the
// default number, which is zero, because the reader leaves its destination alone on refusal.
TSzam Sz(const char* szoveg) {
  TSzam a;
  EXPECT_TRUE(SzamSzovegbol(szoveg, a)) << szoveg;
  return a;
}

// Together with the overload above, Sz(Sz(text)) turns a text into its normal form, for example
// "7" into "0.7E1". Tests use this when the expected value is not already written that way.
std::string Sz(const TSzam& a) { return TSzamSzovegge(a); }

// Every test starts from the default word length and separator and leaves them so.
class Szamok : public ::testing::Test {
protected:
  void SetUp() override {
    SzoHossz = 18;
    TizedesJel = '.';
  }
  // Runs even when an ASSERT has left the test body early, so a changed word length or separator
  // cannot reach the next test. The parameterized suites derived from this class get the same
  // reset.
  void TearDown() override {
    SzoHossz = 18;
    TizedesJel = '.';
  }
};

// A value is 0.d1d2d3… times ten to the power Kitevo, with d1 non-zero except for zero itself. The
// digits are left-aligned in cells of nine, so 12.5 = 0.125E2 is stored as the cell 125000000 with
// exponent 2.
TEST_F(Szamok, StoredFormIsNineDigitCellsWithTheExponentOfTheLeadingDigit) {
  // The first argument supplies digits placed after the decimal point, not an integer value: (123,
  // 4, true) below is 0.123E4 = 1230. The last argument is the sign, true for plus.
  const TSzam egy = SzamLetrehoz(1, 1, true);
  EXPECT_EQ(egy.CellakSzama(), 1);
  EXPECT_EQ(egy.Cella(0), 100000000u);
  EXPECT_EQ(egy.Kitevo(), 1);
  EXPECT_TRUE(egy.Elojel());
  EXPECT_TRUE(SzamEgyenlo(egy, SzamEgy));

  const TSzam t = Sz("12.5");
  EXPECT_EQ(t.Cella(0), 125000000u);
  EXPECT_EQ(t.Kitevo(), 2);

  const TSzam m = SzamLetrehoz(5, -1, false);  // −0.05
  EXPECT_EQ(m.Cella(0), 500000000u);
  EXPECT_EQ(m.Kitevo(), -1);
  EXPECT_FALSE(m.Elojel());
  EXPECT_EQ(Sz(m), "-0.5E-1");

  // Least significant cell first; no zero cell at the low end.
  const TSzam hosszu = Sz("0.1000000000000000002000000003E7");
  // Fatal on a mismatch, so that the reads below never index a cell that does not exist.
  ASSERT_EQ(hosszu.CellakSzama(), 4);
  EXPECT_EQ(hosszu.Cella(3), 100000000u);
  EXPECT_EQ(hosszu.Cella(2), 0u);
  EXPECT_EQ(hosszu.Cella(1), 200000000u);
  EXPECT_EQ(hosszu.Cella(0), 300000000u);

  // Zero has a single stored form. The exponent 7 and the minus sign given to SzamLetrehoz must
  // both be dropped, otherwise two zeros could compare as different.
  for (const TSzam& nulla : {SzamNulla, SzamLetrehoz(0, 7, false), TSzam()}) {
    EXPECT_TRUE(NullaE(nulla));
    EXPECT_EQ(nulla.CellakSzama(), 1);
    EXPECT_EQ(nulla.Kitevo(), 0);
    EXPECT_TRUE(nulla.Elojel());
  }
  EXPECT_EQ(Sz(SzamJegyek[7]), "0.7E1");
  EXPECT_EQ(Sz(SzamLetrehoz(123, 4, true)), "0.123E4");
  EXPECT_EQ(Sz(SzamLetrehoz(1234567890, 10, false)), "-0.123456789E10");  // ten digits are not cut
}

// Be is the text to read; Pont and Vesszo are the expected output when TizedesJel is a point and a
// comma.
struct TSzovegEset {
  const char* Be;
  const char* Pont;
  const char* Vesszo;
};

class SzovegForma : public Szamok, public ::testing::WithParamInterface<TSzovegEset> {};

TEST_P(SzovegForma, UsesTheDecimalSeparatorSetting) {
  const auto& e = GetParam();
  const TSzam a = Sz(e.Be);
  EXPECT_EQ(Sz(a), e.Pont);
  // The separator is looked up when the text is made and is not part of the number, so the same
  // object prints differently after this assignment.
  TizedesJel = ',';
  EXPECT_EQ(Sz(a), e.Vesszo);
  // the text form reads back to the same number with either separator
  EXPECT_TRUE(SzamEgyenlo(Sz(e.Pont), a));
  // TizedesJel is a comma during both read-backs, yet the text with a point is accepted too. The
  // setting governs writing, not reading.
  EXPECT_TRUE(SzamEgyenlo(Sz(e.Vesszo), a));
}

INSTANTIATE_TEST_SUITE_P(Esetek, SzovegForma,
                         ::testing::Values(TSzovegEset{"12.5", "0.125E2", "0,125E2"},
                                           TSzovegEset{"-0.05", "-0.5E-1", "-0,5E-1"},
                                           TSzovegEset{"0", "0.0E0", "0,0E0"}, TSzovegEset{"-0.000", "0.0E0", "0,0E0"},
                                           TSzovegEset{"1", "0.1E1", "0,1E1"},
                                           TSzovegEset{"100200300.4", "0.1002003004E9", "0,1002003004E9"},
                                           TSzovegEset{"7e-400", "0.7E-399", "0,7E-399"},
                                           TSzovegEset{"-123456789012345678901234567890",
                                                       "-0.12345678901234567890123456789E30",
                                                       "-0,12345678901234567890123456789E30"}));

// The destination starts as one rather than zero, so a reader that cleared it before failing would
// be noticed. Refused inputs include a mantissa without digits (".E5"), an exponent without digits
// ("1E+") and an exponent far beyond the 32-bit range.
TEST_F(Szamok, TextReaderRefusesMalformedTexts) {
  for (const char* rossz : {"", "-", "abc", "1.2.3", "1E", "1E+", "--1", "1x", "1e99999999999", ".E5"}) {
    TSzam a = SzamEgy;
    EXPECT_FALSE(SzamSzovegbol(rossz, a)) << rossz;
    EXPECT_TRUE(SzamEgyenlo(a, SzamEgy)) << rossz;
  }
}

// One calculation A Muvelet B carried out at SzoHossz significant digits. Ki is the expected
// result in its normal text form.
struct TMuveletEset {
  const char* A;
  char Muvelet;
  const char* B;
  int SzoHossz;
  const char* Ki;
};

class Muveletek : public Szamok, public ::testing::WithParamInterface<TMuveletEset> {};

TEST_P(Muveletek, RoundAtTheStatedPoint) {
  const auto& e = GetParam();
  // The word length is set before the operands are read, which does no harm: reading keeps every
  // digit and only the operations round.
  SzoHossz = e.SzoHossz;
  TSzam a = Sz(e.A);
  const TSzam b = Sz(e.B);
  switch (e.Muvelet) {
    case '+': SzamHozzaad(a, b); break;
    case '-': SzamKivon(a, b); break;
    case '*': SzamSzoroz(a, b); break;
    // Any character other than '+', '-' and '*' means division here, so a mistyped operator in the
    // table would divide without notice.
    default: SzamOszt(a, b); break;
  }
  EXPECT_EQ(Sz(a), e.Ki);
}

// The exact result is rounded once, at its own leading digit. With 18 digits, 1 + 5e-18 has its
// last kept place at 1e-17, so 5e-18 is exactly half and rounds up to 1.00000000000000001. In 1 -
// 6e-19 the leading digit moves down one place and the last kept place is 1e-18:
// 0.9999999999999999994 gives eighteen nines, while 1 - 5e-19 is a tie and returns to 1. Division
// only cuts, so 2/3 ends in 6.
INSTANTIATE_TEST_SUITE_P(
    Esetek, Muveletek,
    ::testing::Values(
        // division truncates, also for negative quotients
        TMuveletEset{"1", '/', "3", 18, "0.333333333333333333E0"},
        TMuveletEset{"2", '/', "3", 18, "0.666666666666666666E0"},
        TMuveletEset{"-2", '/', "3", 18, "-0.666666666666666666E0"},
        TMuveletEset{"2", '/', "-3", 16, "-0.6666666666666666E0"},
        TMuveletEset{"2", '/', "3", 36, "0.666666666666666666666666666666666666E0"},
        TMuveletEset{"2", '/', "3", 40, "0.6666666666666666666666666666666666666666E0"},
        TMuveletEset{"10", '/', "4", 18, "0.25E1"}, TMuveletEset{"1", '/', "7", 17, "0.14285714285714285E0"},
        TMuveletEset{"0", '/', "7", 18, "0.0E0"},
        // the sum and the product round half away from zero
        TMuveletEset{"0.1", '+', "0.2", 18, "0.3E0"}, TMuveletEset{"1", '-', "1", 18, "0.0E0"},
        TMuveletEset{"-0.3", '+', "0.3", 18, "0.0E0"}, TMuveletEset{"1", '+', "5e-18", 18, "0.100000000000000001E1"},
        TMuveletEset{"-1", '-', "5e-18", 18, "-0.100000000000000001E1"},
        TMuveletEset{"1", '+', "4.999e-18", 18, "0.1E1"}, TMuveletEset{"1", '-', "6e-19", 18, "0.999999999999999999E0"},
        TMuveletEset{"1", '-', "5e-19", 18, "0.1E1"},
        TMuveletEset{"1", '-', "5.0001e-19", 18, "0.999999999999999999E0"},
        TMuveletEset{"1", '-', "5e-20", 18, "0.1E1"}, TMuveletEset{"1", '-', "5e-19", 17, "0.1E1"},
        TMuveletEset{"1", '-', "5e-17", 16, "0.1E1"}, TMuveletEset{"1", '-', "5.1e-17", 16, "0.9999999999999999E0"},
        TMuveletEset{"999999999999999999", '+', "1", 18, "0.1E19"},
        TMuveletEset{"999999999999999999", '+', "0.5", 18, "0.1E19"},
        TMuveletEset{"1e300", '+', "1e-300", 18, "0.1E301"}, TMuveletEset{"1e300", '-', "1e-300", 18, "0.1E301"},
        TMuveletEset{"1e300", '-', "1e-300", 40, "0.1E301"},
        TMuveletEset{"0.000123", '-', "0.0001229999999999999999", 18, "0.1E-21"},
        TMuveletEset{"111111111", '*', "9", 18, "0.999999999E9"},
        TMuveletEset{"0.333333333333333333", '*', "3", 18, "0.999999999999999999E0"},
        TMuveletEset{"0.666666666666666666", '*', "0.75", 18, "0.5E0"},
        TMuveletEset{"0.666666666666666667", '*', "0.75", 18, "0.5E0"},
        TMuveletEset{"0.666666666666666668", '*', "0.75", 18, "0.500000000000000001E0"},
        TMuveletEset{"-0.666666666666666668", '*', "0.75", 18, "-0.500000000000000001E0"},
        TMuveletEset{"999999999999999999", '*', "999999999999999999", 18, "0.999999999999999998E36"},
        TMuveletEset{"5", '*', "0", 18, "0.0E0"}, TMuveletEset{"-5", '*', "0.2", 18, "-0.1E1"},
        TMuveletEset{"3", '*', "-0.2", 36, "-0.6E0"},
        // differences whose leading digits fall exactly onto a power of ten, one
        // digit lost, more lost, and carries out of 36 digits
        TMuveletEset{"1.05", '-', "0.0499999999999999993", 18, "0.1E1"},
        TMuveletEset{"1.05", '-', "0.049999999999999995", 18, "0.100000000000000001E1"},
        TMuveletEset{"1.05", '-', "0.0499999999999999993", 30, "0.10000000000000000007E1"},
        TMuveletEset{"1.1", '-', "0.1", 16, "0.1E1"},
        TMuveletEset{"0.1E-6", '+', "-0.99999999999999999275016077294379005E-7", 35, "0.724983922705620995E-24"},
        TMuveletEset{"999999999999999999999999999999999999", '+', "1", 36, "0.1E37"},
        TMuveletEset{"1", '-', "5e-37", 36, "0.1E1"},
        TMuveletEset{"1", '-', "5.1e-37", 36, "0.999999999999999999999999999999999999E0"},
        TMuveletEset{"0.999999999999999999999999999999", '*', "0.999999999999999999999999999999", 30,
                     "0.999999999999999999999999999998E0"},
        TMuveletEset{"0.111111111111111111111111111111111111", '*', "9", 36,
                     "0.999999999999999999999999999999999999E0"},
        TMuveletEset{"0.5000000000000000000000000000000001", '*', "0.3", 33, "0.15E0"}));

// A zero divisor is no error: the operation returns with the dividend as it was. The 23-digit case
// proves that the early exit comes before any rounding, since the word length is 16.
TEST_F(Szamok, DivisionByZeroLeavesTheDividend) {
  for (const char* a : {"7", "-0.125", "0", "0.12345678901234567890123"}) {
    SzoHossz = 16;  // the dividend is not even rounded
    TSzam x = Sz(a);
    SzamOszt(x, SzamNulla);
    EXPECT_EQ(Sz(x), Sz(Sz(a))) << a;
  }
}

// Jegy is the number of significant digits to keep. It may exceed the digits present or be zero or
// negative.
struct TKerekitesEset {
  const char* Be;
  int Jegy;
  const char* Ki;
};

class KerekitJegyreTeszt : public Szamok, public ::testing::WithParamInterface<TKerekitesEset> {};

TEST_P(KerekitJegyreTeszt, RoundsHalfAwayFromZero) {
  const auto& e = GetParam();
  TSzam a = Sz(e.Be);
  KerekitJegyre(a, e.Jegy);
  EXPECT_EQ(Sz(a), e.Ki);
}

// A carry through all kept digits raises the exponent: 999.5 at three digits is 999|5, which
// becomes 1000 = 0.1E4. Asking for more digits than the number has changes nothing, and a count of
// zero or less gives zero even for a negative input.
INSTANTIATE_TEST_SUITE_P(Esetek, KerekitJegyreTeszt,
                         ::testing::Values(TKerekitesEset{"123456", 3, "0.123E6"}, TKerekitesEset{"125", 2, "0.13E3"},
                                           TKerekitesEset{"-125", 2, "-0.13E3"}, TKerekitesEset{"124.9", 3, "0.125E3"},
                                           TKerekitesEset{"999.5", 3, "0.1E4"},
                                           TKerekitesEset{"-0.0994999", 2, "-0.99E-1"},
                                           TKerekitesEset{"0.1234567891", 9, "0.123456789E0"},
                                           TKerekitesEset{"0.99999999999999999999", 19, "0.1E1"},
                                           TKerekitesEset{"123", 9, "0.123E3"}, TKerekitesEset{"123", 0, "0.0E0"},
                                           TKerekitesEset{"-987", -2, "0.0E0"}, TKerekitesEset{"0", 3, "0.0E0"}));

// Hely is the power of ten of the last place that is kept. 99.96 with -1 keeps the tenths: 99.9|6
// becomes 100.0 = 0.1E3. Unlike KerekitJegyre, the number of digits left depends on the size of
// the number.
TEST_F(Szamok, RoundingToAPlaceValue) {
  struct {
    const char* Be;
    int Hely;
    const char* Ki;
  } const esetek[] = {
      {"9", 1, "0.0E0"},         // p ≥ Kitevo gives zero, even where 10 would be nearer
      {"-9", 5, "0.0E0"},        // and that zero is +0
      {"0.125", -5, "0.125E0"},  // no digit to drop: unchanged
      {"0.125", -2, "0.13E0"},   // half away from zero
      {"-0.125", -2, "-0.13E0"},  {"0.0124", -2, "0.1E-1"},
      {"99.96", -1, "0.1E3"},  // the carry adds a leading digit
      {"1234.5678", 2, "0.12E4"}, {"123456789123456789.1", 0, "0.123456789123456789E18"},
  };
  for (const auto& e : esetek) {
    TSzam a = Sz(e.Be);
    KerekitHelyiertekre(a, e.Hely);
    EXPECT_EQ(Sz(a), e.Ki) << e.Be << " to 10^" << e.Hely;
    // The sign is read directly, so that the rule of a positive zero does not rest on the text
    // form alone.
    if (NullaE(a)) {
      EXPECT_TRUE(a.Elojel());
    }
  }
  // The unit is added exactly: the result is not rounded again to the word length.
  SzoHossz = 16;
  TSzam a = Sz("0.12345678901234567895");
  // Place 1e-19 leaves 1234567890123456789|5, which rounds up to 1234567890123456790. Without its
  // trailing zero that is 18 digits, two more than the word length in force, so a second rounding
  // would show.
  KerekitHelyiertekre(a, -19);
  EXPECT_EQ(Sz(a), "0.123456789012345679E0");
}

TEST_F(Szamok, OperandsLongerThanTheWordLengthAreUsedExactly) {
  SzoHossz = 16;
  // Rounding a first (…0000|4999 → down) and then adding would give 1; the exact
  // sum 1.0000000000000005000 rounds up.
  TSzam a = Sz("1.0000000000000004999");
  SzamHozzaad(a, Sz("0.0000000000000000001"));
  EXPECT_EQ(Sz(a), "0.1000000000000001E1");

  const TSzam hosszu = Sz("0.12345678901234567890");
  // The operations share one signature, which lets the table hold them as function pointers. B is
  // a reference, so it must name objects that outlive the table, as the constants used here do.
  struct {
    void (*Muvelet)(TSzam&, const TSzam&);
    const TSzam& B;
    const char* Ki;
  } const esetek[] = {
      {SzamHozzaad, SzamNulla, "0.1234567890123456789E0"},  // adding zero changes nothing
      {SzamKivon, SzamNulla, "0.1234567890123456789E0"},
      {SzamSzoroz, SzamEgy, "0.1234567890123457E0"},
      {SzamOszt, SzamEgy, "0.1234567890123456E0"},  // truncated
  };
  for (const auto& e : esetek) {
    TSzam x = hosszu;
    e.Muvelet(x, e.B);
    EXPECT_EQ(Sz(x), e.Ki);
  }
  // Both orders with zero skip the rounding: all 19 digits survive although the word length is 16.
  // For 0 - b only the sign changes.
  TSzam nulla;
  SzamHozzaad(nulla, hosszu);
  EXPECT_EQ(Sz(nulla), "0.1234567890123456789E0");  // 0 + b is b
  TSzam nulla2;
  SzamKivon(nulla2, hosszu);
  EXPECT_EQ(Sz(nulla2), "-0.1234567890123456789E0");
}

// The word length is a setting read by each operation and not a property of a number. Lowering it
// leaves existing numbers and their copies at full length.
TEST_F(Szamok, WordLengthChangesAffectOnlyLaterOperations) {
  SzoHossz = 30;
  TSzam harmad = SzamEgy;
  SzamOszt(harmad, SzamJegyek[3]);
  EXPECT_EQ(Sz(harmad), "0.333333333333333333333333333333E0");
  SzoHossz = 16;
  const TSzam megorzott = harmad;
  EXPECT_EQ(Sz(megorzott), "0.333333333333333333333333333333E0");
  TSzam rovid = harmad;
  // Multiplying by one brings a number to the current word length: thirty threes become sixteen.
  // The dropped tail was not zero, so the longer number is strictly larger in the comparison
  // below.
  SzamSzoroz(rovid, SzamEgy);
  EXPECT_EQ(Sz(rovid), "0.3333333333333333E0");
  EXPECT_TRUE(AbszNagyobb(harmad, rovid));
  EXPECT_FALSE(AbszEgyenlo(harmad, rovid));
  SzoHossz = 60;
  TSzam hatvan = SzamEgy;
  SzamOszt(hatvan, SzamJegyek[7]);
  EXPECT_EQ(Sz(hatvan), "0.142857142857142857142857142857142857142857142857142857142857E0");
  // 1/7 was cut after ten full periods of 142857, and 142857 times 7 is 999999. The product is
  // therefore exactly sixty nines, with nothing left to round, and does not come back to 1.
  SzamSzoroz(hatvan, SzamJegyek[7]);
  EXPECT_EQ(Sz(hatvan), "0.999999999999999999999999999999999999999999999999999999999999E0");
}

// Settings of 0 and -5 act as a word length of 1. The rounding rules still apply: 2/3 is cut to
// 0.6, 0.25 times 3 = 0.75 rounds to 0.8, and 0.96 + 0.001 = 0.961 rounds to 1.
TEST_F(Szamok, AWordLengthBelowOneDigitKeepsOneDigit) {
  for (int s : {0, -5}) {
    SzoHossz = s;
    TSzam a = Sz("2");
    SzamOszt(a, Sz("3"));
    EXPECT_EQ(Sz(a), "0.6E0");
    TSzam b = Sz("0.25");
    SzamSzoroz(b, Sz("3"));
    EXPECT_EQ(Sz(b), "0.8E0");
    TSzam c = Sz("0.96");
    SzamHozzaad(c, Sz("0.001"));
    EXPECT_EQ(Sz(c), "0.1E1");
  }
}

TEST_F(Szamok, ComparisonsUseSignExponentAndEveryCell) {
  const TSzam a = Sz("1.000000001"), b = Sz("1"), c = Sz("-1");
  EXPECT_TRUE(AbszNagyobb(a, b));  // equal exponents, the longer mantissa is larger
  EXPECT_FALSE(AbszNagyobb(b, a));
  EXPECT_TRUE(AbszEgyenlo(b, c));
  // Same magnitude, opposite signs: only the comparison that includes the sign tells them apart.
  EXPECT_FALSE(SzamEgyenlo(b, c));
  EXPECT_TRUE(SzamEgyenlo(b, SzamEgy));
  EXPECT_TRUE(AbszNagyobb(Sz("0.001"), SzamNulla));
  EXPECT_FALSE(AbszNagyobb(SzamNulla, Sz("-0.001")));
  EXPECT_FALSE(AbszNagyobb(SzamNulla, SzamNulla));
  // The exponent decides before any digit is looked at: 10 is 0.1E2 and 9.99… is 0.999…E1,
  // although its cells are larger.
  EXPECT_TRUE(AbszNagyobb(Sz("10"), Sz("9.99999999999999999999")));
  EXPECT_TRUE(SzamEgyenlo(SzamNulla, TSzam()));
}

TEST_F(Szamok, AbsoluteValueAndNegationKeepZeroPositive) {
  TSzam a = Sz("-2.5");
  SzamAbsz(a);
  EXPECT_EQ(Sz(a), "0.25E1");
  SzamNegal(a);
  EXPECT_EQ(Sz(a), "-0.25E1");
  // Negation is not a plain flip of the sign: on zero it must do nothing, or a second form of zero
  // would arise.
  TSzam n;
  SzamNegal(n);
  EXPECT_TRUE(n.Elojel());
}

// Sixty digits need seven cells, which is beyond what a number holds without the heap. The steps
// would expose storage shared between copies: changing the copy must leave the source as it was.
TEST_F(Szamok, CopiesAreDeepAndReleaseLeavesZero) {
  SzoHossz = 60;
  TSzam hosszu = SzamEgy;
  SzamOszt(hosszu, SzamJegyek[7]);  // seven cells: on the heap
  const std::string eredeti = Sz(hosszu);
  TSzam masolat = SzamMasol(hosszu);
  SzamSzoroz(masolat, SzamJegyek[2]);
  EXPECT_EQ(Sz(hosszu), eredeti);
  TSzam rovid = SzamEgy;
  rovid = hosszu;
  EXPECT_EQ(Sz(rovid), eredeti);
  // Puts a one-cell number over one that held seven cells; no remainder of the longer value may
  // show.
  rovid = SzamEgy;
  EXPECT_EQ(Sz(rovid), "0.1E1");
  TSzam athelyezett = std::move(masolat);
  EXPECT_EQ(Sz(athelyezett), "0.285714285714285714285714285714285714285714285714285714285714E0");
  // The released variable stays a valid number, namely zero with exponent 0, and can still be
  // read.
  SzamFelszabadit(hosszu);
  EXPECT_TRUE(NullaE(hosszu));
  EXPECT_EQ(hosszu.Kitevo(), 0);
}

// Moving a number onto another (as swaps of matrix rows and vectors do) keeps its
// sign, exponent and every cell, whichever of the two lives on the heap.
TEST_F(Szamok, MoveAssignmentKeepsTheWholeNumber) {
  const char* szamok[] = {"-0.123456789123456789123456789123456789123456789E-77",  // six cells: heap
                          "0.987654321987654321987654321987654321987654321987654321E12345",
                          "-0.125E2", "0.3E-1"};
  // Each text is used both as target and as source, which covers long over short, short over long
  // and two numbers of the same shape.
  for (const char* cel : szamok) {
    for (const char* forras : szamok) {
      TSzam a = Sz(cel), b = Sz(forras);
      a = std::move(b);
      EXPECT_EQ(Sz(a), Sz(Sz(forras))) << cel << " := " << forras;
      // A moved-from number must stay readable, either as zero or with its old value. A mixture,
      // such as new cells with an old exponent, fails here.
      EXPECT_TRUE(NullaE(b) || Sz(b) == Sz(Sz(forras))) << "moved-from " << Sz(b);
    }
    TSzam x = Sz(cel), y = Sz(szamok[0]);
    // std::swap makes one move construction and two move assignments, so it also assigns to
    // objects that have just been moved from.
    std::swap(x, y);
    EXPECT_EQ(Sz(x), Sz(Sz(szamok[0])));
    EXPECT_EQ(Sz(y), Sz(Sz(cel)));
  }
}

TEST_F(Szamok, NoHeapAllocationUpToThirtySixDigits) {
  for (int s : {16, 18, 27, 36}) {
    SzoHossz = s;
    // The operands are built before the counter is read, so only the operations that follow are
    // measured.
    TSzam a = SzamEgy, b = SzamJegyek[7], c = Sz("-123456.789");
    const long elotte = Foglalasok.load();
    SzamOszt(a, b);  // a full word of digits
    TSzam d = a;     // copy
    SzamSzoroz(d, a);
    SzamHozzaad(d, c);
    SzamKivon(d, a);
    SzamOszt(d, c);
    KerekitJegyre(d, s - 3);
    // The leading digit stands at place Kitevo - 1, so rounding at Kitevo - 5 keeps five digits
    // whatever the size of d.
    KerekitHelyiertekre(d, d.Kitevo() - 5);
    // The results go into local variables first, because the EXPECT macros may allocate and must
    // stay outside the measured stretch. By now d is (1/49 - 123456.789 - 1/7) / -123456.789,
    // which is about 1 and so larger than 1/7.
    const bool nagyobb = AbszNagyobb(d, a);
    const TSzam v = ValosbolSzam(0.1 * s);
    const double x = SzamValosba(a);
    EXPECT_EQ(Foglalasok.load(), elotte) << "SzoHossz " << s;
    EXPECT_TRUE(nagyobb);
    EXPECT_FALSE(NullaE(v));
    // At 16 digits 1/7 is cut to 0.1428571428571428, about 5.7e-17 too small, which the tolerance
    // of 1e-16 just covers.
    EXPECT_NEAR(x, 1.0 / 7, 1e-16);
  }
}

// The exponents add up to 4000000000, which a 32-bit integer cannot hold. Upward the exponent
// stops at its maximum while the digits 0.25 are kept; downward the result becomes zero.
TEST_F(Szamok, ExponentsNeverWrap) {
  TSzam nagy = Sz("0.5E2000000000");
  SzamSzoroz(nagy, Sz("0.5E2000000000"));
  EXPECT_EQ(nagy.Kitevo(), std::numeric_limits<int32_t>::max());  // saturates
  EXPECT_EQ(Sz(nagy), "0.25E2147483647");
  TSzam kicsi = Sz("0.5E-2000000000");
  SzamSzoroz(kicsi, Sz("0.5E-2000000000"));
  EXPECT_TRUE(NullaE(kicsi));  // underflows to +0
  EXPECT_TRUE(kicsi.Elojel());
  EXPECT_EQ(SzamValosba(Sz("0.5E2000000000")), HUGE_VAL);
}

// Be is the real to convert and Ki the normal text of the expected decimal number.
struct TValosbolEset {
  double Be;
  const char* Ki;
};

class ValosbolSzamTeszt : public Szamok, public ::testing::WithParamInterface<TValosbolEset> {};

// Fifteen significant digits hide the binary representation error, so the real 0.1 becomes exactly
// 0.1 and not the long expansion of its binary value.
TEST_P(ValosbolSzamTeszt, GivesTheFifteenDigitRounding) { EXPECT_EQ(Sz(ValosbolSzam(GetParam().Be)), GetParam().Ki); }

// Ties here go to the even digit, unlike in KerekitJegyre: 1000000000000015 has 1|5 at the cut and
// becomes …2, and 1000000000000025 has 2|5 and also becomes …2. Infinities and NaN have no decimal
// form and give zero, so a caller cannot recognize them afterwards.
INSTANTIATE_TEST_SUITE_P(
    Esetek, ValosbolSzamTeszt,
    ::testing::Values(TValosbolEset{0.1, "0.1E0"}, TValosbolEset{-0.05, "-0.5E-1"}, TValosbolEset{12.5, "0.125E2"},
                      TValosbolEset{1.0 / 3, "0.333333333333333E0"}, TValosbolEset{2.0 / 3, "0.666666666666667E0"},
                      TValosbolEset{123456789012345678.0, "0.123456789012346E18"}, TValosbolEset{1e15 + 1, "0.1E16"},
                      TValosbolEset{1000000000000000.5, "0.1E16"},
                      // exact ties at the fifteenth digit go to even, as the real formatter does
                      TValosbolEset{1000000000000015.0, "0.100000000000002E16"},
                      TValosbolEset{1000000000000025.0, "0.100000000000002E16"}, TValosbolEset{1e23, "0.1E24"},
                      TValosbolEset{-2.5e300, "-0.25E301"}, TValosbolEset{2.1e11, "0.21E12"},
                      TValosbolEset{4.9406564584124654e-324, "0.494065645841247E-323"},
                      TValosbolEset{1.7976931348623157e308, "0.179769313486232E309"}, TValosbolEset{0.0, "0.0E0"},
                      TValosbolEset{-0.0, "0.0E0"}, TValosbolEset{std::numeric_limits<double>::infinity(), "0.0E0"},
                      TValosbolEset{-std::numeric_limits<double>::infinity(), "0.0E0"},
                      TValosbolEset{std::numeric_limits<double>::quiet_NaN(), "0.0E0"}));

TEST_F(Szamok, FromRealSmallNumber) {
  const TSzam a = ValosbolSzam(1.5E-10);
  ASSERT_EQ(a.CellakSzama(), 1);
  EXPECT_EQ(a.Cella(0), 150000000u);
  // 1.5E-10 is 0.15E-9; the exponent counts from the point before the first digit and is therefore
  // one higher than in scientific notation.
  EXPECT_EQ(a.Kitevo(), -9);
  EXPECT_TRUE(a.Elojel());
}

// 9007199254740993 is 2^53 + 1 and lies halfway between two neighbouring reals, so the tie goes to
// the even one. Values beyond the range become signed infinities, values too small become signed
// zeros, and digits past the precision of a real only influence the rounding.
TEST_F(Szamok, ToRealIsTheNearestReal) {
  struct {
    const char* Be;
    double Ki;
  } const esetek[] = {
      {"0.1", 0.1},
      {"0.3", 0.3},
      {"-125", -125.0},
      {"0.123456789012345678901234567890", 0.12345678901234568},
      {"9007199254740993", 9007199254740992.0},  // tie: to even
      {"9007199254740995", 9007199254740996.0},
      {"0.1E400", HUGE_VAL},
      {"-0.1E400", -HUGE_VAL},
      {"0.1E-400", 0.0},
      {"0.5E-323", 4.9406564584124654e-324},
      {"1.7976931348623158E308", 1.7976931348623157e308},
  };
  for (const auto& e : esetek) EXPECT_EQ(SzamValosba(Sz(e.Be)), e.Ki) << e.Be;
  // The table cannot check this sign, because -0.0 == 0.0 is true.
  EXPECT_TRUE(std::signbit(SzamValosba(Sz("-0.1E-400"))));
  // The way there and back is exact because each of these values has no more than fifteen
  // significant digits, which is what ValosbolSzam keeps.
  for (double x : {0.1, 0.333, 6.02214076e23, -1.6e-19, 12345.678, 2.1e11})
    EXPECT_EQ(SzamValosba(ValosbolSzam(x)), x) << x;
}

// The result is the exponent of scientific notation, rounded down for fractions: 0.0012345 gives
// -3. The sign is ignored, and zero and non-finite values give 0. Exact powers such as 1000 and
// 0.001 sit on the boundary, where a logarithm off by one rounding error would give the neighbour.
TEST_F(Szamok, OrderOfMagnitude) {
  struct {
    double Be;
    int Ki;
  } const esetek[] = {{0, 0},
                      {999, 2},
                      {1000, 3},
                      {1, 0},
                      {9.99, 0},
                      {-12.5, 1},
                      {0.001, -3},
                      {0.0012345, -3},
                      {1e-5, -5},
                      {std::numeric_limits<double>::infinity(), 0},
                      {std::numeric_limits<double>::quiet_NaN(), 0}};
  for (const auto& e : esetek) EXPECT_EQ(NagysagRendje(e.Be), e.Ki) << e.Be;
}

TEST_F(Szamok, RoundingOfReals) {
  // K is the power of ten of the last kept place and comes first in the call: K = 2 turns 1250
  // into 1300. A place far above the number gives 0, and one far below its digits returns the
  // number unchanged.
  struct {
    int K;
    double Be, Ki;
  } const tizedes[] = {{0, 2.5, 3},     {0, -2.5, -3},     {0, 2.49, 2}, {-2, 3.14159, 3.14},
                       {2, 1250, 1300}, {2, -1250, -1300}, {1, 44, 40},  {-5, 0.0012345, 0.00123},
                       {400, 12345, 0}, {-400, 0.1, 0.1}};
  for (const auto& e : tizedes) EXPECT_EQ(KerekitTizedesre(e.K, e.Be), e.Ki) << e.K << " " << e.Be;
  // N counts significant digits. The real nearest to 0.95 lies slightly below it, yet one digit
  // gives 1, so the rounding follows the decimal reading and not the exact binary value.
  struct {
    int N;
    double Be, Ki;
  } const ertekes[] = {{3, 0.0012345, 0.00123}, {2, 125, 130}, {3, -98765, -98800}, {3, 0, 0}, {1, 0.95, 1}};
  for (const auto& e : ertekes) EXPECT_EQ(KerekitErtekesJegyre(e.N, e.Be), e.Ki) << e.N << " " << e.Be;
}

}  // namespace

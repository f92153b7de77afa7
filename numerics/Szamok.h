// Extended-precision decimal numbers: TSzam is ±0.d1d2d3... × 10^Kitevo with the
// mantissa in 9-digit cells; every arithmetic result is rounded to SzoHossz
// significant digits (division truncates). Also three rounding functions on reals.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The significant digits kept after every operation (at least 16, default 18).
// Read by each operation when it runs; lowering it never changes existing values,
// operations always work on their exact operands.
extern int SzoHossz;

// The decimal separator of the text forms ('.' or ','): one core setting, taken
// from the locale by the program at start, settable by tests.
extern char TizedesJel;

// Mantissa cells kept inside the value itself: four cells are 36 digits, so word
// lengths up to 36 never touch the heap. Longer mantissas live in a heap block.
inline constexpr int BelsoCellak = 4;

struct TSzamMuhely;

// A decimal number, a value type: copies are deep, moves are cheap.
// Value: the cells written out with nine digits each, most significant first, are
// the digits d1d2d3...; the number is ±0.d1d2d3... × 10^Kitevo. A non-zero number is
// always normalised: d1 ≠ 0 and no zero cell at the least significant end. Zero is
// one cell holding 0 with Kitevo 0 and Elojel true.
class TSzam {
public:
  constexpr TSzam() noexcept : FBelso{0, 0, 0, 0} {}
  TSzam(const TSzam& masik) : FBelso{0, 0, 0, 0} {
    if (masik.FKupacon) {
      HosszatMasol(masik);
    } else {
      BelsotMasol(masik);
    }
  }
  TSzam(TSzam&& masik) noexcept;
  TSzam& operator=(const TSzam& masik) {
    if (FKupacon || masik.FKupacon) {
      HosszatMasol(masik);
    } else {
      BelsotMasol(masik);
    }
    return *this;
  }
  TSzam& operator=(TSzam&& masik) noexcept;
  constexpr ~TSzam() {
    if (FKupacon) delete[] FKupac.Cellak;
  }

  // True for a non-negative number (zero included), false for a negative one.
  bool Elojel() const noexcept { return FElojel; }
  // The decimal exponent: the value is 0.d1d2... × 10^Kitevo.
  int Kitevo() const noexcept { return FKitevo; }
  // Number of 9-digit mantissa cells (at least 1).
  int CellakSzama() const noexcept { return FCellakSzama; }
  // Cell i, 0 = least significant, CellakSzama() − 1 = the cell holding d1..d9.
  uint32_t Cella(int i) const noexcept { return Cellak()[FCellakSzama - 1 - i]; }

private:
  friend struct TSzamMuhely;
  friend struct TSzamGyors;
  constexpr TSzam(uint32_t felso, int kitevo, bool elojel) noexcept
      : FBelso{felso, 0, 0, 0}, FKitevo(kitevo), FElojel(elojel) {}
  // Cells most significant first (the reverse of Cella's numbering), so that a
  // shorter mantissa is a longer one padded with zero cells at the end.
  const uint32_t* Cellak() const noexcept { return FKupacon ? FKupac.Cellak : FBelso; }
  uint32_t* Cellak() noexcept { return FKupacon ? FKupac.Cellak : FBelso; }

  void BelsotMasol(const TSzam& masik) noexcept {
    for (int i = 0; i < BelsoCellak; ++i) FBelso[i] = masik.FBelso[i];
    FKitevo = masik.FKitevo;
    FCellakSzama = masik.FCellakSzama;
    FElojel = masik.FElojel;
  }
  void HosszatMasol(const TSzam& masik);

  // Inline cells beyond FCellakSzama are kept zero.
  union {
    uint32_t FBelso[BelsoCellak];
    struct {
      uint32_t* Cellak;
      uint32_t Kapacitas;
    } FKupac;  // owned heap block
  };
  int32_t FKitevo = 0;
  uint16_t FCellakSzama = 1;
  bool FElojel = true;
  bool FKupacon = false;
};

// A one-cell number from m (0 ≤ m < 10^9), scaled up to nine digits, with Kitevo k;
// (1, 1, true) is 1. m = 0 gives +0.
TSzam SzamLetrehoz(uint32_t m, int k, bool elojel);
TSzam SzamMasol(const TSzam& a);
// Releases the heap cells; a becomes +0.
void SzamFelszabadit(TSzam& a);

inline bool NullaE(const TSzam& a) { return a.CellakSzama() == 1 && a.Cella(0) == 0; }
bool AbszNagyobb(const TSzam& a, const TSzam& b);  // |a| > |b|
bool SzamEgyenlo(const TSzam& a, const TSzam& b);
bool AbszEgyenlo(const TSzam& a, const TSzam& b);

// In place, a receives the result. Sum, difference and product are the exact
// result rounded half away from zero to SzoHossz significant digits.
void SzamHozzaad(TSzam& a, const TSzam& b);
void SzamKivon(TSzam& a, const TSzam& b);
void SzamSzoroz(TSzam& a, const TSzam& b);
// a := a ÷ b truncated to SzoHossz significant digits; b = 0 leaves a unchanged.
void SzamOszt(TSzam& a, const TSzam& b);
// Exact, no rounding: a := |a|, a := −a.
void SzamAbsz(TSzam& a);
void SzamNegal(TSzam& a);

// Rounds a half away from zero to a multiple of 10^p (p ≥ Kitevo gives +0). A
// carry makes 10^p added exactly; the result is not rounded again to SzoHossz.
void KerekitHelyiertekre(TSzam& a, int p);
// Rounds a to n significant digits: KerekitHelyiertekre(a, Kitevo − n).
void KerekitJegyre(TSzam& a, int n);

// x rounded to 15 significant digits (as the shortest general text form of the
// real gives it), then to SzoHossz. A non-finite x gives +0.
TSzam ValosbolSzam(double x);
// The real nearest to a (ties to even): what reading TSzamSzovegge(a) as a real
// gives. Beyond the range of reals: ±infinity or ±0.
double SzamValosba(const TSzam& a);
// "0" TizedesJel digits "E" Kitevo, e.g. 0.125E2, -0.5E-1, 0.0E0.
std::string TSzamSzovegge(const TSzam& a);
// Reads a decimal text exactly (no rounding to SzoHossz): an optional sign, digits
// with at most one '.' or ',' and an optional E or e exponent ("-12,5", "0.125E2").
// Returns false and leaves a unchanged on any other text.
bool SzamSzovegbol(std::string_view szoveg, TSzam& a);
// The same, for texts known to be valid (tests, constants); +0 on invalid text.
TSzam SzamSzovegbol(std::string_view szoveg);

// ⌊log10 |x|⌋ by repeated multiplication or division by 10; 0 for x = 0 and for
// non-finite x.
int NagysagRendje(double x);
// x rounded half away from zero to a multiple of 10^k.
double KerekitTizedesre(int k, double x);
// x rounded to n significant digits.
double KerekitErtekesJegyre(int n, double x);

extern const TSzam SzamNulla;
extern const TSzam SzamEgy;
extern const TSzam SzamJegyek[10];  // the digits 0..9

// The inline fast paths of the operations and the running sum of products.
#include "numerics/SzamokGyors.h"

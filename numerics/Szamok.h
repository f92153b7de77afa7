// Extended-precision decimal numbers: TSzam is ±0.d1d2d3... × 10^Kitevo with the
// mantissa in 9-digit cells; every arithmetic result is rounded to SzoHossz
// significant digits (division truncates). Also three rounding functions on reals.
#pragma once

#include <cstdint>
#include <string>

// The significant digits kept after every operation (at least 16, default 18).
// Read by each operation when it runs.
extern int SzoHossz;

// The decimal separator of the text forms ('.' or ','): one core setting, taken
// from the locale by the program at start, settable by tests.
extern char TizedesJel;

// A value type. The mantissa lives inline for word lengths up to at least 36
// digits; only longer mantissas use the heap. Copies are deep.
// INTERNAL REPRESENTATION: owned by the numbers' implementation (see below the API).
class TSzam;

// ---- API used by every other unit (signatures fixed) ----
// TSzam SzamLetrehoz(uint32_t m, int k, bool elojel);   // (1, 1, true) is 1
// TSzam SzamMasol(const TSzam& a);
// void  SzamFelszabadit(TSzam& a);                       // releases heap cells, a becomes +0
// bool  NullaE(const TSzam& a);
// bool  AbszNagyobb(const TSzam& a, const TSzam& b);
// bool  SzamEgyenlo(const TSzam& a, const TSzam& b);
// bool  AbszEgyenlo(const TSzam& a, const TSzam& b);
// void  SzamHozzaad(TSzam& a, const TSzam& b);            // a := a + b, rounded
// void  SzamKivon(TSzam& a, const TSzam& b);
// void  SzamSzoroz(TSzam& a, const TSzam& b);
// void  SzamOszt(TSzam& a, const TSzam& b);               // truncating; b = 0 leaves a
// void  KerekitHelyiertekre(TSzam& a, int p);
// void  KerekitJegyre(TSzam& a, int n);
// TSzam ValosbolSzam(double x);
// double SzamValosba(const TSzam& a);
// std::string TSzamSzovegge(const TSzam& a);
// int    NagysagRendje(double x);
// double KerekitTizedesre(int k, double x);
// double KerekitErtekesJegyre(int n, double x);
// extern const TSzam SzamNulla, SzamEgy;
// Members: bool Elojel; int Kitevo (accessors or fields), CellakSzama(), Cella(i) (i = 0 least significant).

// The model-wide settings that are not components: the four drawing scales of the one
// scale object, the deformation multiplier, the scaling mode of force and moment arrows,
// the limits of the reaction filter, the result text file mode, the number formats of
// the four kinds of displayed values and two display switches; their defaults, the side
// effects of writing a scale, and the automatic force and moment scales.
// The word length SzoHossz itself is the numbers' own setting (numerics/Szamok.h).
#pragma once

#include <cstdint>

#include "model/KoordinataRendszer.h"
#include "numerics/Szamok.h"
#include "numerics/Vektorok3D.h"

// The drawing scales. Writing a scale has side effects on the symbol systems of the
// nodal items, on the axis triad and on the internal-force diagrams (see each setter).
class TLeptekObjektum {
 public:
  // Model length units per screen pixel.
  double HosszLeptek() const { return HL; }
  // Model length per symbol pixel of the symbols of constraints, loads and reactions.
  double AlakzatLeptek() const { return AL; }
  // Screen pixels per force unit, and per moment unit.
  double EroLeptek() const { return EL; }
  double NyomatekLeptek() const { return NL; }

  // Stores v; the depth offset of the node symbols becomes 1.0.
  void SetHosszLeptek(double v);
  // Stores v; every constraint, load and reaction gets the symbol distortion
  // (1/v, 1/v, 1), the axis triad (1/v, 1/v, 1/v); then the force and moment scales are
  // written again with their current values, so the diagrams follow.
  void SetAlakzatLeptek(double v);
  // Stores v; the force-diagram distortion becomes (1, w, w), w = 1/(v·AL), and every
  // diagram that shows a force kind takes it.
  void SetEroLeptek(double v);
  // The same with the moment-diagram distortion and the moment kinds.
  void SetNyomatekLeptek(double v);

 private:
  double HL = 1.0;
  double AL = 1.0;
  double EL = 1.0;
  double NL = 1.0;
};

// The one scale object of the program; all four values 1 at start.
extern TLeptekObjektum Leptekek;

// ---- The other settings (defaults in the comments) ----

// The scaling mode of force and moment arrows; the numbers are the tags that the model
// file stores.
enum TSkalazasiMod : std::int32_t {
  smAllando = 0,       // constant vector length (default)
  smAutomatikus = 1,   // automatic scale
  smFelhasznaloi = 2,  // user scale
};

// What happens to the result text file after a calculation; tags as stored.
enum TSzovegFajlMod : std::int32_t {
  fmFelulIras = 0,      // automatic overwriting (default)
  fmInkrementalas = 1,  // automatic increment of the file name
  fmNemKeletkezik = 2,  // no text file
};

// The kind of a number format: the general form writes the value rounded to Pontossag
// decimals, the normal form in exponent notation with Pontossag significant digits.
enum TSzamFormatumFajta : std::uint8_t { ffAltalanos = 0, ffNormal = 1 };

// One number format: its kind, the active precision and the precision remembered for
// the other kind.
struct TSzamFormatum {
  std::uint8_t Fajta = ffAltalanos;
  int Pontossag = 0;
  int MasikPontossag = 0;
};

extern bool SkalaKijelzes;              // scale legend shown: true
extern double DeformacioSzorzo;         // deformation multiplier: 1
extern TSkalazasiMod SkalazasiMod;      // smAllando
extern bool CsakNezetbenLevoVektorok;   // only vectors in the view plane: false
extern int KerekitesJegyei;             // digits after rounding in results (stored only): 9
extern int NRkul;                       // largest order-of-magnitude difference of reactions: 3
extern bool NRkulAlkalmaz;              // apply NRkul: true
extern TSzovegFajlMod SzovegFajlMod;    // fmFelulIras
extern bool SavosSzinSkala;             // stepped colour scale while moving: false

extern TSzamFormatum VektorFormatum;      // vector coordinates: general, 2, 3
extern TSzamFormatum SkalarFormatum;      // scalar parameters: general, 0, 3
extern TSzamFormatum EgyenletFormatum;    // equation system elements: normal, 6, 3
extern TSzamFormatum SzovegFajlFormatum;  // result text file: normal, 3 (never general)

// The word length's lower limit and default (SzoHossz lives with the numbers).
inline constexpr int LegkisebbSzoHossz = 16;
inline constexpr int AlapSzoHossz = 18;
// SzoHossz := n when n ≥ LegkisebbSzoHossz; False and unchanged otherwise.
bool SzoHosszBeallitasa(int n);

// Accepted precisions: 0..15 decimals for the general form, 1..15 digits for the
// normal form; any other kind is refused.
bool PontossagElfogadhatoE(std::uint8_t Fajta, int Pontossag);

// ---- What the scales write into ----

// The screen's pixels per inch (a system value; the program may set the real one).
extern double KepernyoPPI;

// The depth offset of the node symbols, in depth units (pixels toward the viewer).
extern float CsomoPontMelysegEltolas;

// The axis-triad system of the legend: the world basis, origin 0, distortion
// 1/AlakzatLeptek on every axis. The display moves its origin before drawing it.
extern T3DKoordinataRendszer JelmagyarazatRendszer;

// The distortion vectors that the internal-force diagrams of the force kinds (N, Qy, Qz,
// Q) and of the moment kinds (T, My, Mz, M) take: (1, w, w).
extern T3DVektor EroAbraTorzitas;
extern T3DVektor NyomatekAbraTorzitas;

// Installed by the element layer: gives Torzitas to the coordinate system of every
// diagram that now shows a kind of the family (moments when Nyomatek, else forces).
// Null while no element layer is bound: only the vectors above change.
using TAbraTorzitasFrissites = void (*)(bool Nyomatek, const T3DVektor& Torzitas);
extern TAbraTorzitasFrissites AbraTorzitasFrissitese;

// Installed by the element layer: raises F to the largest absolute force and M to the
// largest absolute moment among the elements' own end-force vectors (beams rows 1-3 and
// 4-6, truss bars row 1). Null: elements add nothing.
using TVElemTeherMaximumok = void (*)(double& F, double& M);
extern TVElemTeherMaximumok VElemTeherMaximumai;

// Installed by the display: redraws the scale legend. Null: nothing to redraw.
using TJelmagyarazatRajzolas = void (*)();
extern TJelmagyarazatRajzolas MeretJelmagyarazatRajzolasa;

// ---- Operations ----

// The automatic scale of a largest value F: 1 for F = 0 (or any F ≤ 0); otherwise with
// 10^e ≤ F < 10^(e+1), d = 10^e and m = ⌊F/d⌋: d/2 for m = 1, d for m = 2..4, 2d for
// m = 5..9, and the scale (KepernyoPPI / 2.54) / d, so that 1 cm stands for d units.
// False (and Skala untouched) when rounding puts m outside 1..9.
bool AutomatikusLeptek(double F, double& Skala);

// The automatic force and moment scales from the largest force and moment values of
// the loads, the reactions and the elements' end forces; written through the scale
// properties; the scale legend is redrawn when shown; listeners hear vaBeallitasok.
void AutomatikusLeptekek();

// Every setting back to its default, SzoHossz to 18 and the four scales to 1 (through
// the properties, with their side effects).
void BeallitasokAlaphelyzet();

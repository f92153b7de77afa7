// Small helpers shared by the element source files only: the growing extent of image
// points and the bilingual label record.
#pragma once

#include <cmath>

#include "model/ModellAllapot.h"
#include "model/Osszetevok.h"
#include "numerics/Vektorok3D.h"

namespace VElemBelso {

// The extent of one image point (A horizontal, C vertical).
inline void KiterjedesKezdes(const T3DVektor& P, TKiterjedes& E) { E = {P.A, P.A, P.C, P.C}; }

// Widens E by P. A minimum that is not a number is replaced as well, so an extent
// started from a broken point recovers at the next sound one.
inline void KiterjedesBovites(const T3DVektor& P, TKiterjedes& E) {
  if (P.A < E.VizSzmin || std::isnan(E.VizSzmin)) E.VizSzmin = P.A;
  if (P.A > E.VizSzmax) E.VizSzmax = P.A;
  if (P.C < E.Fuggmin || std::isnan(E.Fuggmin)) E.Fuggmin = P.C;
  if (P.C > E.Fuggmax) E.Fuggmax = P.C;
}

struct TKetNyelvu {
  const char* Magyar;
  const char* Angol;
  const char* Szoveg() const { return NyelvSzerint(Magyar, Angol); }
};

}  // namespace VElemBelso

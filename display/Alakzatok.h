// The symbols of nodes, supports, forces, moments and axes, a fixed number of pixels
// large whatever the zoom, and the hatched internal-force diagram. A symbol's outline is
// a table of pixel offsets in a plane of the component's own system (one table unit is
// one pixel: the system carries the distortion 1/AlakzatLeptek on i and j), projected
// with the view and drawn segment by segment with the line rasteriser. Each symbol has
// an extent routine for the total image. AlakzatokKotese installs them where the model
// and the elements draw through.
#pragma once

#include <cstdint>

#include "model/KoordinataRendszer.h"
#include "model/Osszetevok.h"
#include "model/RajzMuveletek.h"
#include "model/VElemKezelo.h"
#include "numerics/Vektorok3D.h"

class TIgenybevetel;

// The angle limits of the symbols (radians): supports and arrows whose direction lies
// within 0.384 of the view direction (or of its opposite) are drawn end-on; with "only
// vectors in the view" an arrow must lie within 1.484 … 1.658 of it to be drawn.
inline constexpr double VegnezetAlso = 0.384;
inline constexpr double VegnezetFelso = 2.758;
inline constexpr double NezetsikAlso = 1.484;
inline constexpr double NezetsikFelso = 1.658;
// The shortest arrow (cm) and the visible length below which an end-on arrow is shown
// as two circles (cm).
inline constexpr double LegrovidebbNyil = 0.9;
inline constexpr double VegnezetiHossz = 0.45;
// The element axes' colour.
inline constexpr std::uint32_t ElemTengelySzin = 0x0000FF;

// ---- Supports (Rendszer: the constraint's own system, i along its direction; Eltolas:
// its symbol offset from the node, in symbol pixels along the global axes) ----
// Hossz := 34 when drawn side-on (in the plane of i that faces the viewer), 0 when drawn
// end-on (a circle with a cross; for rotations a curved arrow round the point).

void EltolasTamasz(const TKoordinataRendszer& Rendszer, const T3DVektor& Eltolas,
                   TInterfeszFuggveny Muvelet, double& Hossz, std::uint32_t Szin,
                   TAlapOsszetevo* Gazda);
void ElfordulasTamasz(const TKoordinataRendszer& Rendszer, const T3DVektor& Eltolas,
                      TInterfeszFuggveny Muvelet, double& Hossz, std::uint32_t Szin,
                      TAlapOsszetevo* Gazda);
TKiterjedes EltolasTamaszKiterjedes(const TKoordinataRendszer& Rendszer, const T3DVektor& Eltolas);
TKiterjedes ElfordulasTamaszKiterjedes(const TKoordinataRendszer& Rendszer, const T3DVektor& Eltolas);

// ---- Forces and moments ----
// Ertek·Leptek pixels long (Ertek: the value's magnitude, 0 in the constant-length
// mode), at least 0.9 cm: an arrow raised to that length has its shaft broken. Along
// the view direction: two circles. Hossz := the drawn length + 5 (0 end-on or not
// drawn). Ellentett (or a negative Ertek): the value is negative, the arrow takes the
// same place but points back toward the node.

void EroNyil(const TKoordinataRendszer& Rendszer, const T3DVektor& Eltolas, TInterfeszFuggveny Muvelet,
             double& Hossz, std::uint32_t Szin, TAlapOsszetevo* Gazda, double Ertek, double Leptek,
             bool Ellentett = false);
void NyomatekNyil(const TKoordinataRendszer& Rendszer, const T3DVektor& Eltolas, TInterfeszFuggveny Muvelet,
                  double& Hossz, std::uint32_t Szin, TAlapOsszetevo* Gazda, double Ertek, double Leptek,
                  bool Ellentett = false);
TKiterjedes EroNyilKiterjedes(const TKoordinataRendszer& Rendszer, const T3DVektor& Eltolas, double Ertek,
                              double Leptek);
TKiterjedes NyomatekNyilKiterjedes(const TKoordinataRendszer& Rendszer, const T3DVektor& Eltolas, double Ertek,
                                   double Leptek);

// ---- Nodes ----
// Pixels round the image point Kep (column trunc(A) + dx, row trunc(C) + dy), at depth
// B + the node depth offset; pixels outside the drawing window are skipped. The ring
// (no beam), the ring with a filled 5 × 5 square (rigid joint), the ring with the lower
// half of the square filled (beam with truss, or several rotation groups).

void CsomopontGyuru(const T3DVektor& Kep, TInterfeszFuggveny Muvelet, TAlapOsszetevo* Csp, std::uint32_t Szin);
void CsomopontTele(const T3DVektor& Kep, TInterfeszFuggveny Muvelet, TAlapOsszetevo* Csp, std::uint32_t Szin);
void CsomopontFelig(const T3DVektor& Kep, TInterfeszFuggveny Muvelet, TAlapOsszetevo* Csp, std::uint32_t Szin);
// The symbol of kind Jel at image point Kep in CsomopontSzin, owner Csp: what the
// node's drawing shows (its own axes apart).
void CsomopontJele(const T3DVektor& Kep, TCsomoPontJel Jel, TInterfeszFuggveny Muvelet, TAlapOsszetevo* Csp);
// The extent of a node symbol: the point ±3·AlakzatLeptek.
TKiterjedes CsomopontKiterjedes(const T3DVektor& Kep);

// ---- Axes ----

// Each axis of a node's own system from 10 pixels behind the node to 25 pixels ahead.
void CsomopontRendszerTengelyek(const TKoordinataRendszer& Rendszer, TInterfeszFuggveny Muvelet,
                                TAlapOsszetevo* Csp, std::uint32_t Szin);
// An element's local axes: 40 pixels along x, y, z from its origin, one depth unit in
// front of it.
void ElemTengelyek(const TKoordinataRendszer& Rendszer, TInterfeszFuggveny Muvelet, TAlapOsszetevo* Elem,
                   std::uint32_t Szin);
TKiterjedes ElemTengelyekKiterjedes(const TKoordinataRendszer& Rendszer);
// The axis triad of Rendszer (the legend's): 24 units along x, y, z and, for an axis not
// seen nearly end-on, its letter 38 units out, upright on the screen.
void TengelyHarmasRajz(const TKoordinataRendszer& Rendszer, TInterfeszFuggveny Muvelet, TAlapOsszetevo* Gazda,
                       std::uint32_t Szin);

// ---- Internal-force diagram ----

// The hatched band of a diagram whose ordinates are computed: base line and top line
// clipped to the window, hatch lines about 10 pixels apart over the visible x range
// (twice as many when the band is seen nearly edge-on), stopping 2 pixels short of the
// element, then the top line; colour IgenybevetelSzin, owner the diagram.
void IgenybevetelAbraRajzolas(TIgenybevetel& Abra, TInterfeszFuggveny Muvelet);

// Installs the symbols where the model and the elements draw through: nodes (with their
// own axes), supports, loads and reactions, the element axes, the diagrams' band.
void AlakzatokKotese();
// Whether the nodes are drawn by the symbols installed here (CsomoPontRajzolas): then
// a node without its own axes writes nothing but the pixels of its symbol through the
// operation it is given, within 3 rows of its image point.
bool CsomopontJelekKotve();

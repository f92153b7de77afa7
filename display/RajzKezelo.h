// The view: the view system that maps model points to image coordinates (A column,
// B depth, C row), the fixed point and the view plane, the refresh of the registered
// image points, the extent operations, the view operations with their messages, the
// full redraw in its fixed order, the scale legend and the axis triad.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "display/KepernyoInterfesz.h"
#include "model/KoordinataRendszer.h"
#include "model/Osszetevok.h"
#include "model/RajzMuveletek.h"
#include "numerics/Vektorok3D.h"

// ---- View state ----

// The view system: i to the right, j toward the viewer, k down, origin, and the axis
// distortion (1/HosszLeptek on every axis after any view operation). Every change
// recomputes the registered image points (KepPontokFrissitese).
extern T3DKoordinataRendszer NezetRendszer;
// The model point that direction changes keep on its pixel; initially 0.
extern T3DVektor HelytalloPont;
// The view plane: image depth 0 belongs to the model plane j·X = −Kepsik.
extern double Kepsik;
// The tick of the "Teljes kép" menu item: while set, direction changes refit the model.
extern bool TeljesKepBejelolve;
// The extent gathered by the last total image (kept when nothing was visible).
extern TKiterjedes TeljesKepKiterjedes;

// Kep := image of Mdb for every pair of VektorParLista, in list order.
void KepPontokFrissitese();
// The model point of image coordinates (A, B, C) under the current view.
T3DVektor ModellPontja(const T3DVektor& Kep);
// The model point under the mouse pixel: the model point of (X, 0, Y).
T3DVektor EgerModellPontja(int X, int Y);
// The view system back to its initial state: i = (1, 0, 0), j = (0, −1, 0),
// k = (0, 0, −1), origin 0, distortion 1.
void NezetRendszerAlaphelyzet();
// The new-model reset of the view: fixed point 0, the four scales 1, the initial view,
// view plane 0, constant arrow lengths; the legend is redrawn when shown.
void NezetAlaphelyzet();

// ---- Extents (image coordinates of the current view) ----

void KiterjedesKezdes(const T3DVektor& P, TKiterjedes& E);
// Grows E to hold P; a minimum or maximum that is not a number takes P's value.
void KiterjedesBovites(const T3DVektor& P, TKiterjedes& E);
// E := the union of E and F (a value of E that is not a number takes F's).
void KiterjedesEgyesites(TKiterjedes& E, const TKiterjedes& F);
TKiterjedes SzakaszKiterjedes(const T3DVektor& P, const T3DVektor& Q);

// An extent being gathered: the first item overwrites it, later items are united into it.
struct TKiterjedesGyujto {
  TKiterjedes& E;
  bool Van = false;
  void Hozzavesz(const TKiterjedes& K) {
    if (Van) {
      KiterjedesEgyesites(E, K);
    } else {
      E = K;
      Van = true;
    }
  }
};

// The chords of an arc in image coordinates: from Kezdo, k = trunc(1.5·√(6·r)) chords
// (r = |Kezdo − Kozep| in pixels), each point the previous one turned by Szog/k about
// the axis through Kozep along Tengely. Nothing when k ≤ 0. IvKiterjedes gives the
// extent of the same points (Kezdo alone when k ≤ 0).
void IvRajzolas(const T3DVektor& Kozep, const T3DVektor& Tengely, const T3DVektor& Kezdo,
                std::uint32_t Szin, TAlapOsszetevo* Elem, TInterfeszFuggveny Muvelet, float Szog);
void IvKiterjedes(const T3DVektor& Kozep, const T3DVektor& Tengely, const T3DVektor& Kezdo,
                  TKiterjedes& E, float Szog);

// ---- View operations ----
// The image size W × H is the buffers' (PufferSzelesseg × PufferMagassag). Every
// operation below ends with the redraw hook (Ujrarajzolas) unless it refuses; a refusal
// changes nothing and, where stated, shows its message through UzenetMegjelenites. The
// commands' operations (NezetBeallitas, NezetForgatas, KepsikBeallitas,
// HelytalloPontBeallitas, TeljesKepValtas, ZoomTeglalap) then tell the listeners
// vaNezet; the mouse's dragged zoom, pan and rotation steps leave that to the drag, which
// tells once per step.

// Shows a message box with the text (in the current language). Empty: not shown.
extern std::function<void(const std::string&)> UzenetMegjelenites;

// Keeps the fixed point at column A and row C: moves the origin only. No redraw (the
// operations that use it redraw).
void HelytalloPontMegtartas(const T3DVektor& G);
// View vector N (toward the viewer) and the direction D that points up on the screen.
// False (with its message) for a zero or a parallel pair.
bool NezetBeallitas(const T3DVektor& N, const T3DVektor& D);
// Turns the view by Fok degrees about the axis P1 → P2. False for equal points.
bool NezetForgatas(const T3DVektor& P1, const T3DVektor& P2, double Fok);
void KepsikBeallitas(double b);
void HelytalloPontBeallitas(const T3DVektor& P);
// Fits the visible model into the image. No redraw of its own. False, with the view
// unchanged, the tick removed and the message "A teljes kép létrehozása nem
// értelmezhető." / "The total image cannot be created.", when the visible model has no
// width and no height (or the image is too small to hold anything).
bool TeljesKepLetrehozas();
// The "Teljes kép" menu item: while ticked only removes the tick; otherwise ticks it,
// runs the total image and redraws.
void TeljesKepValtas();
// Zoom into the rectangle of two clicked pixels. False (ignored) when both clicks give a
// zero rectangle, or the image is smaller than 2 × 2.
bool ZoomTeglalap(int x0, int y0, int x1, int y1);
// Zoom by a drag from (x0, y0) to (X, Y): away from the centre zooms in, toward it out.
// One step zooms out by at most ten times: a drag toward the centre longer than half
// the diagonal would otherwise give an infinite or negative scale.
void ZoomHuzas(int x0, int y0, int X, int Y);
// The model point under the first pixel moves under the second.
void EltolasKetPont(int x0, int y0, int x1, int y1);
void EltolasHuzas(int x0, int y0, int X, int Y);
// Turns the view by a drag about the screen axes through the fixed point.
void ForgatasHuzas(int x0, int y0, int X, int Y);

// ---- Redraw ----

// The parts of the picture that other display units bring. Each is null until its unit
// binds it; a null part is skipped, and the redraw and the total image go on without it.
struct TRajzKiegeszitok {
  // The triangles' edges: reset their clipping state; draw all of them.
  void (*ElekAlaphelyzet)() = nullptr;
  void (*OsszesElRajzolasa)(TInterfeszFuggveny Muvelet) = nullptr;
  // Deferral of the triangles' pixels to the redraw's threads (after the edges, the
  // waiting pixels are drawn side by side in bands of rows).
  void (*KesleltetettRajzKezdes)() = nullptr;
  void (*KesleltetettRajzVege)() = nullptr;
  // The walk over the triangle elements while deferral is on (HaromszogBejaras); null:
  // in order on the calling thread.
  void (*HaromszogBejaras)(int Db, TInterfeszFuggveny Muvelet, const std::function<void(int, int)>& Munka) = nullptr;
  // The drawing elements: draw all of them; add the extent of each to the gatherer.
  void (*RajzElemekMegjelenitese)(TInterfeszFuggveny Muvelet) = nullptr;
  void (*RajzElemekKiterjedese)(TKiterjedesGyujto& Gyujto) = nullptr;
  // The colour scale of the stress contours in the lower-left corner, with its values
  // in SzovegSzin (the legend's text colour).
  void (*SzinskalaJelmagyarazat)(TVaszon& Vaszon, std::uint32_t SzovegSzin) = nullptr;
};
extern TRajzKiegeszitok RajzKiegeszitok;

// The full redraw, bound to the redraw hook Ujrarajzolas by RajzKezeloBekotese:
// background and buffers; drawing elements; triangles; edges; bars and beams;
// constraints, loads, reactions and nodes (a failure of one member is swallowed);
// the selection with MuvKijeloles; the polygon output; the scale legend and the axis
// triad when shown. Nothing without RajzVaszon; buffers of another size are recreated.
// A redraw started while one runs is ignored.
void RajzKezeloUjrarajzolas();
// The scale legend in the lower-left corner of RajzVaszon (sets the axis-triad colour).
void MeretJelmagyarazat();
// The serial numbers beside the shown nodes ("12") and elements ("V3", as the entity
// lists of the command line write them) on the canvas, in the nodes' colour and the
// wireframe colour; the full redraw calls it when CBSorszamok is ticked.
void SorszamokRajzolasa();
// Places the axis triad of JelmagyarazatRendszer in the lower-left corner and draws it.
void TengelyHarmas();
// The number text of the legend: exponent form with as many significant digits (18 … 1)
// as fit into Szelesseg pixels of Vaszon, after Elotag; exactly 0 gives "0".
std::string JelmagyarazatSzam(const TVaszon& Vaszon, double Ertek, const std::string& Elotag,
                              int Szelesseg);

// Binds the display to the model and the elements: the pixel work of the operations,
// the redraw hook, the image of a model point, the view direction and view system, the
// legend's redraw, the view system's refresh of the image points, the elements'
// wireframe segment and their repaint of the drawing window.
void RajzKezeloBekotese();

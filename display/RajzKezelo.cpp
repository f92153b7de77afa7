// The view state and its operations, the extents, the full redraw in its fixed order, the
// scale legend and the axis triad.
#include "display/RajzKezelo.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <exception>
#include <limits>
#include <span>

#include "display/Alakzatok.h"
#include "display/Vaszon.h"
#include "elements/Igenybevetelek.h"
#include "elements/VElemek.h"
#include "model/Beallitasok.h"
#include "model/Ertesitesek.h"
#include "model/ModellAllapot.h"
#include "model/TerhekEsKenyszerek.h"
#include "model/VElemAlap.h"
#include "model/VElemKezelo.h"
#include "numerics/Szamok.h"

namespace {

// Maps model points to image columns (A), depth (B) and rows (C) through NezetRendszer, and draws
// the model from that. View operations compute new axes, origin and scale, set them in one step,
// which refreshes the stored image points through a hook, and then redraw. The total image
// measures extents in a unit view to find its scale. A redraw fills the buffers in a fixed order,
// sends them to the canvas and writes labels and legend on top. RajzKezeloBekotese has to run
// before this, as it binds the hook and the redraw.
constexpr T3DVektor KezdoI{1.0, 0.0, 0.0};
// The axes are right-handed: (1, 0, 0) × (0, −1, 0) = (0, 0, −1). With k along −Z a greater model
// Z gets a smaller row, so Z points up on the screen.
constexpr T3DVektor KezdoJ{0.0, -1.0, 0.0};
constexpr T3DVektor KezdoK{0.0, 0.0, -1.0};
constexpr T3DVektor Egyes{1.0, 1.0, 1.0};

// Builds the start value of the global NezetRendszer during static initialisation, when the hook
// that refreshes the image points is not yet bound.
T3DKoordinataRendszer KezdoNezet() {
  T3DKoordinataRendszer R;
  R.Modosit(KezdoI, KezdoJ, KezdoK, NullVektor, Egyes);
  return R;
}

T3DVektor Szor(const T3DVektor& v, double s) { return SzamSzorVektor(v, s); }
T3DVektor Plusz(const T3DVektor& u, const T3DVektor& v) { return VektorOsszeg({u, v}); }
T3DVektor Minusz(const T3DVektor& u, const T3DVektor& v) { return VektorKulonbseg(u, v); }
T3DVektor Minden(double s) { return {s, s, s}; }

// Sets the whole view at once: one refresh of the image points.
bool NezetModositas(const T3DVektor& i, const T3DVektor& j, const T3DVektor& k, const T3DVektor& O,
                    const T3DVektor& t) {
  return NezetRendszer.Modosit(i, j, k, O, t);
}

// The origin that puts Fix at column G.A and row G.C of the view (i, j, k, t), the
// model plane j·X = −Kepsik at depth 0.
T3DVektor MegtartoOrigo(const T3DVektor& i, const T3DVektor& j, const T3DVektor& k,
                        const T3DVektor& t, const T3DVektor& G, const T3DVektor& Fix) {
  // The column of a point X is i·(X − O)·t.A, so O must lie G.A / t.A short of Fix along i, and
  // likewise along k. With i·Fix = 10, G.A = 20 and t.A = 2, i·O is 0 and Fix lands in column (10
  // − 0)·2 = 20.
  const T3DVektor Q = VektorOsszeg({Szor(i, G.A / t.A), Szor(j, G.B / t.B), Szor(k, G.C / t.C)});
  T3DVektor d = Minusz(Fix, Q);
  // Removes the part of d along j, so G.B has no effect on the result. The next step then sets j·O
  // to −Kepsik: with j = (0, −1, 0) and Kepsik 5 the origin gets Y = 5.
  d = Minusz(d, Szor(j, SkalarSzorzat(j, d)));
  return Minusz(d, Szor(j, Kepsik));
}

// Triangles are drawn before the edges, bars and beams after them.
bool HaromszogElem(const TVElem& e) { return e.Helyem() == 3 || e.Helyem() == 4; }

// The deformed-shape extent of a bar or beam; triangles (and elements of no element
// class) give their own extent.
TKiterjedes EredmenyKiterjedese(const TVElem& e) {
  const auto* t = dynamic_cast<const TVElemTeljes*>(&e);
  return t && !HaromszogElem(e) ? t->EredmenyKiterjedes() : e.Kiterjedes();
}

void Uzenet(const char* Magyar, const char* Angol) {
  if (UzenetMegjelenites) UzenetMegjelenites(NyelvSzerint(Magyar, Angol));
}

// The larger of the width and height ratios that fit E into W − 3 columns, H − 3 rows.
double Arany(const TKiterjedes& E, int W, int H) {
  // The result is model length per pixel when E is measured in the unit view. An extent of 970 ×
  // 400 in a 1003 × 503 window gives max(970 / 1000, 400 / 500) = 0.97. Callers must make sure
  // that W and H exceed 3.
  return std::max((E.VizSzmax - E.VizSzmin) / (W - 3), (E.Fuggmax - E.Fuggmin) / (H - 3));
}

// The arc's points, handed to f one by one (Kezdo first); see IvRajzolas.
template <class Pontonkent>
void IvPontjai(const T3DVektor& Kozep, const T3DVektor& Tengely, const T3DVektor& Kezdo, float Szog,
               Pontonkent f) {
  f(Kezdo);
  // Without an axis there is no turning, so f has received just the start point: nothing is drawn
  // and the extent is that point.
  if (NullaVektorE(Tengely)) return;
  const T3DVektor u = EgysegVektor(Tengely);
  const double r = Hossz(Minusz(Kezdo, Kozep));
  // The number of chords grows with the square root of the radius in image units and does not
  // depend on the angle: r = 6 gives 1.5·√36 = 9 chords. Below a radius of about 0.074 it is 0 and
  // only the start point is handed over.
  const double Hurok = std::trunc(1.5 * std::sqrt(6.0 * r));
  // A circle zoomed to millions of pixels would take millions of chords: beyond this
  // many no chord is longer than a few pixels on any screen anyway.
  constexpr double LegtobbHur = 100000.0;
  // Written as a negated test so that a count that is not a number leaves here too, before the
  // conversion to int.
  if (!(Hurok > 0.0)) return;
  const int k = static_cast<int>(std::min(Hurok, LegtobbHur));
  const double Lepes = static_cast<double>(Szog) / k;
  T3DVektor P = Kezdo;
  for (int n = 1; n <= k; ++n) {
    // Each point is turned from the previous one, by a step that keeps the sign of Szog, so a
    // negative angle runs the other way round.
    P = ForgatTengelyKorul(P, Kozep, u, Lepes);
    f(P);
  }
}

void JelmagyarazatUjrarajzolasa() {
  if (!RajzVaszon) return;
  MeretJelmagyarazat();
  TengelyHarmas();
}

// Redraw guard: a redraw asked for while one runs is ignored; the image is shown again
// however the redraw ends.
struct TUjrarajzolasOr {
  static inline bool Fut = false;
  TVaszon& V;
  explicit TUjrarajzolasOr(TVaszon& V) : V(V) { Fut = true; }
  ~TUjrarajzolasOr() {
    // The image is shown while Fut is still set, so a redraw requested by showing it is ignored as
    // well.
    V.Lathatosag(true);
    Fut = false;
  }
};

template <class Lista>
void TagokMegjelenitese(Lista& L) {
  for (int h = 0; h < L.Darab(); ++h) {
    // The try stands inside the loop so that the items after a failing one are still drawn. An
    // exception not derived from std::exception still leaves the redraw.
    try {
      L[h]->Megjelenit(AktualisMuvelet);
    } catch (const std::exception&) {
      // One faulty item does not stop the picture.
    }
  }
}

// A hint to fetch the cache line of p for reading.
inline void Elore(const void* p) {
#if defined(__GNUC__) || defined(__clang__)
  __builtin_prefetch(p, 0);
#else
  (void)p;
#endif
}

// ---- The nodes in bands of rows ----
// A node without its own axes, drawn by the display's symbols with a pixel operation that
// only writes its cell, writes the cells of its symbol (CsomopontJele), within
// CsomopontSugar rows of its image point, and changes nothing else. So the nodes may be
// drawn in bands of rows side by side: each band takes, in the order of the list, every
// node whose rows touch it and lets through only the pixels of its own rows; every cell
// is written by the same nodes in the same order as on one thread.
constexpr int CsomopontSugar = 3;
// What a node's symbol needs, gathered once per redraw (side by side) so that the bands
// read one small record per node; Sor is the symbol's middle row, SorNelkul for a node
// that writes no pixel of the window. Kept from redraw to redraw.
constexpr int SorNelkul = std::numeric_limits<int>::min();
struct TCsomopontSor {
  int Sor;
  TCsomoPontJel Jel;
  T3DVektor Kep;
  TCsomoPont* Csp;
};
std::vector<TCsomopontSor> CsomopontSorok;
// The rows the pixel operation of this thread's band lets through, and that operation.
thread_local int SavElsoSora = 0, SavUtolsoSora = -1;
// A pixel operation is a plain function pointer with no room for band limits, so they reach
// SavbaEsoPixel through thread-local values. The starting range 0 to −1 is empty, so the null
// operation is not called.
thread_local TInterfeszFuggveny SavMuvelete = nullptr;

void SavbaEsoPixel(TAlapOsszetevo* Elem, void* El, std::int32_t V, float M, std::int32_t F, const T3DVektor& Vek,
                   std::uint32_t Szin) {
  if (F >= SavElsoSora && F <= SavUtolsoSora) SavMuvelete(Elem, El, V, M, F, Vek, Szin);
}

// The nodes drawn in bands, when that gives the picture of drawing them in order; false
// (nothing drawn) otherwise.
bool CsomopontokSavokban() {
  const TCsomoPontLista& L = CsomoPontLista;
  const int n = L.Darab();
  const int Szalak = RajzSzalakSzama();
  // A copy, so that both runs and every band work with the same window limits.
  const TRajzAblak A = RajzAblak;
  // Below 256 nodes, or with a single thread, the ordered loop does the work. A pixel operation
  // other than the two named here must stay on that loop too, because the bands rely on it writing
  // nothing but its cell.
  if (!RajzGyorsutak || Szalak <= 1 || n < 256 || A.Ures() || !CsomopontJelekKotve() ||
      (AktualisMuvelet != MuvSzinMelyseg && AktualisMuvelet != MuvSzinMelysegGazda))
    return false;
  CsomopontSorok.resize(static_cast<std::size_t>(n));
  const int Reszek = 2 * Szalak;
  std::atomic<bool> Rendben{true};
  SavokbanFuttat(Reszek, [&](int r) {
    // The integer limits join without gap or overlap: 300 nodes in 8 parts give 0–36, 37–74 and so
    // on. Each slot of CsomopontSorok thus has one writer and needs no lock.
    const int h1 = n * (r + 1) / Reszek;
    for (int h = n * r / Reszek; h < h1; ++h) {
      // The distances follow the pointer chain: the node is requested eight ahead, its fields are
      // read four ahead, and the element pointers they lead to are followed two ahead. Asking for
      // all of them at once would mean waiting for each link.
      if (h + 8 < h1) Elore(L[h + 8]);
      if (h + 4 < h1) {
        const TCsomoPont& c = *L[h + 4];
        Elore(c.GetMegjHelyMutato());
        Elore(c.KapcsolodoVElemek.data());
      }
      if (h + 2 < h1)
        for (const TVElem* e : L[h + 2]->KapcsolodoVElemek) Elore(e);
      TCsomoPont& c = *L[h];
      const TVektorParMutato P = c.GetMegjHelyMutato();
      TCsomopontSor& s = CsomopontSorok[static_cast<std::size_t>(h)];
      // The records survive from the previous redraw, so a node skipped below must first be marked
      // as having no row, or its old symbol would be drawn.
      s.Sor = SorNelkul;
      if (!P || c.KoordinataRendszerSorSzam() != 0) {
        // A single such node rules out the bands for the whole list. The flag is only ever lowered
        // and is read after the run, so relaxed order is enough.
        Rendben.store(false, std::memory_order_relaxed);
        continue;
      }
      // A symbol's pixels are at rows trunc(C) − 3 … trunc(C) + 3; a row that is not a
      // number, or far outside the window, gives none.
      if (!(P->Kep.C >= A.Felso - CsomopontSugar - 1 && P->Kep.C < A.Also + CsomopontSugar + 1)) continue;
      s = {static_cast<int>(std::trunc(P->Kep.C)), c.JelTipusa(), P->Kep, &c};
    }
  });
  // Nothing has been drawn up to here, so the caller can start the ordered loop without drawing a
  // node twice.
  if (!Rendben.load()) return false;
  const int Sorok = A.Also - A.Felso + 1;
  // No more bands than rows, so that no band is empty.
  const int Savok = std::min(Sorok, Reszek);
  const TInterfeszFuggveny Muvelet = AktualisMuvelet;
  SavokbanFuttat(Savok, [&](int s) {
    // Ten rows from 0 in 4 bands give 0–1, 2–4, 5–6 and 7–9. As the bands share no row, no two
    // threads write the same cell.
    const int r0 = A.Felso + Sorok * s / Savok, r1 = A.Felso + Sorok * (s + 1) / Savok - 1;
    SavElsoSora = r0;
    SavUtolsoSora = r1;
    SavMuvelete = Muvelet;
    // Every band walks the whole list in order. A symbol that crosses a border is drawn by each
    // band it touches, and SavbaEsoPixel keeps that band's part; with middle row 4 in the example
    // above, rows 1 to 7 touch all four bands.
    for (const TCsomopontSor& c : CsomopontSorok)
      if (c.Sor != SorNelkul && c.Sor + CsomopontSugar >= r0 && c.Sor - CsomopontSugar <= r1)
        CsomopontJele(c.Kep, c.Jel, SavbaEsoPixel, c.Csp);
    // The thread may go on to other work, so the operation is not left behind.
    SavMuvelete = nullptr;
  });
  return true;
}

// The nodes in bands when that gives the same picture; else in order, as
// TagokMegjelenitese draws them. A node's drawing waits on its record, its image point,
// its elements (its symbol follows their kinds) and the buffer cells round its point,
// each in memory of its own: they are asked for a few nodes ahead, so that the waits
// overlap.
void CsomopontokMegjelenitese() {
  if (CsomopontokSavokban()) return;
  TCsomoPontLista& L = CsomoPontLista;
  const int n = L.Darab();
  // PufferIndex can be used on the two buffers only when their size matches the stated width and
  // height.
  const bool Pufferek = MelysegPuffer.size() == static_cast<std::size_t>(PufferSzelesseg) * static_cast<std::size_t>(PufferMagassag);
  for (int h = 0; h < n; ++h) {
    if (h + 8 < n) Elore(L[h + 8]);
    if (h + 4 < n) {
      const TCsomoPont& c = *L[h + 4];
      Elore(c.GetMegjHelyMutato());
      Elore(c.KapcsolodoVElemek.data());
    }
    if (h + 2 < n) {
      const TCsomoPont& c = *L[h + 2];
      for (const TVElem* e : c.KapcsolodoVElemek) Elore(e);
      if (const TVektorParMutato P = c.GetMegjHelyMutato(); P && Pufferek) {
        const double V = P->Kep.A, F = P->Kep.C;
        // Leaves three rows free above and below, so that F + d stays inside the buffer: F = 3
        // reaches rows 0 to 6. A coordinate that is not a number fails the comparisons.
        if (V >= 0.0 && F >= 3.0 && V < PufferSzelesseg && F < PufferMagassag - 3.0)
          for (int d = -3; d <= 3; ++d) {
            const std::size_t i = PufferIndex(static_cast<int>(V), static_cast<int>(F) + d);
            Elore(&MelysegPuffer[i]);
            Elore(&SzinPuffer[i]);
          }
      }
    }
    try {
      L[h]->Megjelenit(AktualisMuvelet);
    } catch (const std::exception&) {
      // One faulty item does not stop the picture.
    }
  }
}

}  // namespace

T3DKoordinataRendszer NezetRendszer = KezdoNezet();
// The model point that keeps its column and row when the view is turned or the picture plane is
// moved.
T3DVektor HelytalloPont;
double Kepsik = 0.0;
// While set, NezetBeallitas and NezetForgatas refit the picture to the window instead of keeping
// the scale. Zooming, shifting and turning by dragging clear it.
bool TeljesKepBejelolve = false;
TKiterjedes TeljesKepKiterjedes;
std::function<void(const std::string&)> UzenetMegjelenites;
// The hooks may be unbound, so each one is tested before it is called.
TRajzKiegeszitok RajzKiegeszitok;

// ---- View state ----

void KepPontokFrissitese() {
  // Recomputes every registered pair from its model point Mdb. Drawing code reads Kep directly, so
  // it is right only if this has run since the last change of view.
  for (TVektorParMutato p : VektorParLista)
    p->Kep = NezetRendszer.AlaprendszeremPontjaBennemm(p->Mdb);
}

T3DVektor ModellPontja(const T3DVektor& Kep) { return NezetRendszer.PontomAlapRendszeremben(Kep); }

T3DVektor EgerModellPontja(int X, int Y) { return ModellPontja({double(X), 0.0, double(Y)}); }

void NezetRendszerAlaphelyzet() { NezetModositas(KezdoI, KezdoJ, KezdoK, NullVektor, Egyes); }

void NezetAlaphelyzet() {
  HelytalloPont = NullVektor;
  Leptekek.SetHosszLeptek(1.0);
  Leptekek.SetAlakzatLeptek(1.0);
  Leptekek.SetEroLeptek(1.0);
  Leptekek.SetNyomatekLeptek(1.0);
  // The null origin satisfies j·O = −Kepsik only for Kepsik 0, which is why both are reset
  // together.
  NezetRendszerAlaphelyzet();
  Kepsik = 0.0;
  SkalazasiMod = smAllando;
  if (SkalaKijelzes) JelmagyarazatUjrarajzolasa();
}

// ---- Extents ----

void KiterjedesKezdes(const T3DVektor& P, TKiterjedes& E) { E = {P.A, P.A, P.C, P.C}; }

void KiterjedesBovites(const T3DVektor& P, TKiterjedes& E) {
  // A limit that is not a number would fail every comparison and stay for good, so the next
  // coordinate replaces it. A coordinate that is not a number leaves a valid limit unchanged.
  if (P.A < E.VizSzmin || std::isnan(E.VizSzmin)) E.VizSzmin = P.A;
  if (P.A > E.VizSzmax || std::isnan(E.VizSzmax)) E.VizSzmax = P.A;
  if (P.C < E.Fuggmin || std::isnan(E.Fuggmin)) E.Fuggmin = P.C;
  if (P.C > E.Fuggmax || std::isnan(E.Fuggmax)) E.Fuggmax = P.C;
}

void KiterjedesEgyesites(TKiterjedes& E, const TKiterjedes& F) {
  if (F.VizSzmin < E.VizSzmin || std::isnan(E.VizSzmin)) E.VizSzmin = F.VizSzmin;
  if (F.VizSzmax > E.VizSzmax || std::isnan(E.VizSzmax)) E.VizSzmax = F.VizSzmax;
  if (F.Fuggmin < E.Fuggmin || std::isnan(E.Fuggmin)) E.Fuggmin = F.Fuggmin;
  if (F.Fuggmax > E.Fuggmax || std::isnan(E.Fuggmax)) E.Fuggmax = F.Fuggmax;
}

TKiterjedes SzakaszKiterjedes(const T3DVektor& P, const T3DVektor& Q) {
  TKiterjedes E;
  KiterjedesKezdes(P, E);
  KiterjedesBovites(Q, E);
  return E;
}

void IvRajzolas(const T3DVektor& Kozep, const T3DVektor& Tengely, const T3DVektor& Kezdo,
                std::uint32_t Szin, TAlapOsszetevo* Elem, TInterfeszFuggveny Muvelet, float Szog) {
  bool Elso = true;
  T3DVektor Elozo;
  IvPontjai(Kozep, Tengely, Kezdo, Szog, [&](const T3DVektor& P) {
    // The first point merely starts the polyline; an arc of one point draws nothing.
    if (!Elso) VonalRajzolas(Elozo, P, Muvelet, Szin, Elem);
    Elso = false;
    Elozo = P;
  });
}

void IvKiterjedes(const T3DVektor& Kozep, const T3DVektor& Tengely, const T3DVektor& Kezdo,
                  TKiterjedes& E, float Szog) {
  KiterjedesKezdes(Kezdo, E);
  IvPontjai(Kozep, Tengely, Kezdo, Szog, [&](const T3DVektor& P) { KiterjedesBovites(P, E); });
}

// ---- View operations ----

void HelytalloPontMegtartas(const T3DVektor& G) {
  const T3DKoordinataRendszer& R = NezetRendszer;
  // The axes and scale are copied out first, because R refers to the very view that is about to
  // change.
  const T3DVektor i = R.GetiEgysegVektor(), j = R.GetjEgysegVektor(), k = R.GetkEgysegVektor();
  const T3DVektor t = R.GetTengelyTorzitas();
  NezetModositas(i, j, k, MegtartoOrigo(i, j, k, t, G, HelytalloPont), t);
}

bool NezetBeallitas(const T3DVektor& N, const T3DVektor& D) {
  if (NullaVektorE(N) || NullaVektorE(D)) {
    Uzenet("A nézet és az irányvektor nem lehet nullvektor!",
           "The view and the direction vector must not be nullvector.");
    return false;
  }
  // Parallel vectors have a zero cross product, from which no horizontal axis can be made.
  if (ParhuzamosE(N, D)) {
    Uzenet("A nézetvektor és az irányvektor nem lehet párhuzamos egymással!",
           "The view and the direction vector must not be parallel to each other.");
    return false;
  }
  // The image place must be taken before the view changes, since it is what MegtartoOrigo has to
  // reproduce.
  const T3DVektor G = KepPontja(HelytalloPont);
  const T3DVektor j = EgysegVektor(N);
  // Makes the part of D perpendicular to N point up on the screen, as k runs against it. N = (0,
  // −1, 0) and D = (0, 0, 1) give i = (1, 0, 0) and k = (0, 0, −1), the start view.
  const T3DVektor i = EgysegVektor(VektorSzorzat(D, j));
  const T3DVektor k = VektorSzorzat(i, j);
  if (TeljesKepBejelolve) {
    // TeljesKepLetrehozas takes its axes from the current view, so the new ones must be set before
    // it is called.
    NezetModositas(i, j, k, NullVektor, Egyes);
    TeljesKepLetrehozas();
  } else {
    const T3DVektor t = NezetRendszer.GetTengelyTorzitas();
    NezetModositas(i, j, k, MegtartoOrigo(i, j, k, t, G, HelytalloPont), t);
  }
  Ujrarajzolas();
  Ertesit(vaNezet);
  return true;
}

bool NezetForgatas(const T3DVektor& P1, const T3DVektor& P2, double Fok) {
  const T3DVektor Tengely = Minusz(P2, P1);
  if (NullaVektorE(Tengely)) {
    Uzenet("A két pont nem eshet egybe.", "The two points must not overlap each other.");
    return false;
  }
  const T3DVektor Mentett = HelytalloPont;
  // P1 lies on the axis and takes the place of the fixed point until the redraw is done; the
  // caller's point is put back afterwards.
  HelytalloPont = P1;
  const T3DVektor G = KepPontja(P1);
  const T3DVektor u = EgysegVektor(Tengely);
  constexpr long double Pi = 3.1415926535897932385L;
  // The view turns by the opposite angle, so the model appears to turn by Fok: 90 gives −π/2 here.
  const double Fi = static_cast<double>(-static_cast<long double>(Fok) * Pi / 180.0L);
  const T3DKoordinataRendszer& R = NezetRendszer;
  const T3DVektor O = R.GetOrigo();
  const T3DVektor O1 = ForgatTengelyKorul(O, P1, u, Fi);
  // A direction is turned as the difference of two turned points, so the position of the axis line
  // cancels out. O1 serves for that and is not the new origin.
  const T3DVektor j = Minusz(ForgatTengelyKorul(Plusz(O, R.GetjEgysegVektor()), P1, u, Fi), O1);
  const T3DVektor k = Minusz(ForgatTengelyKorul(Plusz(O, R.GetkEgysegVektor()), P1, u, Fi), O1);
  const T3DVektor i = VektorSzorzat(j, k);
  if (TeljesKepBejelolve) {
    NezetModositas(i, j, k, NullVektor, Egyes);
    TeljesKepLetrehozas();
  } else {
    const T3DVektor t = R.GetTengelyTorzitas();
    NezetModositas(i, j, k, MegtartoOrigo(i, j, k, t, G, HelytalloPont), t);
  }
  Ujrarajzolas();
  HelytalloPont = Mentett;
  Ertesit(vaNezet);
  return true;
}

void KepsikBeallitas(double b) {
  Kepsik = b;
  // The view still has its old origin here, so this is the present image place. MegtartoOrigo
  // already reads the new Kepsik: column and row stay and the depth moves.
  HelytalloPontMegtartas(KepPontja(HelytalloPont));
  Ujrarajzolas();
  Ertesit(vaNezet);
}

void HelytalloPontBeallitas(const T3DVektor& P) {
  HelytalloPont = P;
  Ujrarajzolas();
  Ertesit(vaNezet);
}

bool TeljesKepLetrehozas() {
  const int W = PufferSzelesseg, H = PufferMagassag;
  // A copy to go back to if no usable scale is found.
  const T3DKoordinataRendszer Mentett = NezetRendszer;
  const T3DVektor i = Mentett.GetiEgysegVektor(), j = Mentett.GetjEgysegVektor();
  const T3DVektor k = Mentett.GetkEgysegVektor();
  // With unit scale and no shift the image coordinates are model lengths along i and k, so the
  // extents below come out in model units.
  NezetModositas(i, j, k, NullVektor, Egyes);

  const TMegjVezAllapot& A = MegjVezAllapot;
  const TRajzKiegeszitok& K = RajzKiegeszitok;
  TKiterjedesGyujto Beill{TeljesKepKiterjedes};
  if (A.CBRajzElemek && K.RajzElemekKiterjedese) K.RajzElemekKiterjedese(Beill);
  for (int h = 0; h < VElemLista.Darab(); ++h) {
    const TVElem& e = *VElemLista[h];
    // When both shapes are on, the original one decides and the deformed one is not measured.
    if (A.CBEredetiVElemek)
      Beill.Hozzavesz(e.Kiterjedes());
    else if (A.CBAlakValtozottVElemek)
      Beill.Hozzavesz(EredmenyKiterjedese(e));
  }
  auto Beillpontok = [&Beill](TModellLista<TTeherEsKenyszer>& L) {
    for (int h = 0; h < L.Darab(); ++h) Beill.Hozzavesz(L[h]->BeillpontKit());
  };
  if (A.CBKenyszerek) Beillpontok(KenyszerLista);
  if (A.CBTerhek) Beillpontok(TeherLista);
  if (A.CBReakciok) Beillpontok(ReakcioLista);
  if (A.CBCsomoPontok)
    for (int h = 0; h < CsomoPontLista.Darab(); ++h)
      Beill.Hozzavesz(CsomoPontLista[h]->BeillpontKit());

  const double s = W > 3 && H > 3 ? Arany(TeljesKepKiterjedes, W, H) : 0.0;
  // Rejects a window of 3 pixels or less, an extent without size such as a single point, and an
  // infinite one. A straight line along a row passes, as its width gives the scale. The saved view
  // returns in full, and the flag falls so that later turns do not try again.
  if (!(s > 0.0) || !std::isfinite(s)) {
    NezetModositas(Mentett.GetiEgysegVektor(), Mentett.GetjEgysegVektor(),
                   Mentett.GetkEgysegVektor(), Mentett.GetOrigo(), Mentett.GetTengelyTorzitas());
    TeljesKepBejelolve = false;
    Uzenet("A teljes kép létrehozása nem értelmezhető.", "The total image cannot be created.");
    return false;
  }
  Leptekek.SetHosszLeptek(s);

  // Symbol sizes follow the scale and the scale follows the extent: a fixed number of
  // rounds, in which the extent only grows.
  TKiterjedesGyujto Teljes{TeljesKepKiterjedes, true};
  auto Teljesek = [&Teljes](TModellLista<TTeherEsKenyszer>& L) {
    for (int h = 0; h < L.Darab(); ++h) Teljes.Hozzavesz(L[h]->Kiterjedes());
  };
  for (int Kor = 0; Kor < 10; ++Kor) {
    // Each round sizes the symbols for the scale found so far, widens the extent by them and
    // derives a coarser or equal scale from it at the end.
    Leptekek.SetAlakzatLeptek(Leptekek.HosszLeptek());
    const double AL = Leptekek.AlakzatLeptek();
    if (A.CBRajzElemek && K.RajzElemekKiterjedese) K.RajzElemekKiterjedese(Teljes);
    if (A.CBEredetiVElemek)
      for (int h = 0; h < VElemLista.Darab(); ++h) {
        const TKoordinataRendszer* R = VElemLista[h]->SajatKoordRendsz.get();
        if (!R) continue;
        // Leaves room for the element's own axes, 40 symbol units from their origin: at AL = 0.01
        // that is 0.4 in model units.
        const T3DVektor O = R->GetOrigo();
        TKiterjedes E;
        KiterjedesKezdes(KepPontja(O), E);
        for (const T3DVektor& Tengely :
             {R->GetiEgysegVektor(), R->GetjEgysegVektor(), R->GetkEgysegVektor()})
          KiterjedesBovites(KepPontja(Plusz(O, Szor(Tengely, 40.0 * AL))), E);
        Teljes.Hozzavesz(E);
      }
    if (A.CBKenyszerek) Teljesek(KenyszerLista);
    if (A.CBTerhek) Teljesek(TeherLista);
    if (A.CBReakciok) Teljesek(ReakcioLista);
    if (A.CBCsomoPontok)
      for (int h = 0; h < CsomoPontLista.Darab(); ++h)
        Teljes.Hozzavesz(CsomoPontLista[h]->Kiterjedes());
    if (A.CBIgenybeVetelek)
      for (int h = 0; h < VElemLista.Darab(); ++h) {
        const auto* e = dynamic_cast<const TVElemTeljes*>(VElemLista[h]);
        TKiterjedes E;
        if (e && !HaromszogElem(*e) && e->Igenybevetel && e->Igenybevetel->AbraKiterjedes(E))
          Teljes.Hozzavesz(E);
      }
    Leptekek.SetHosszLeptek(Arany(TeljesKepKiterjedes, W, H));
  }

  const TKiterjedes& E = TeljesKepKiterjedes;
  const double HL = Leptekek.HosszLeptek();
  // Puts the middle of the extent near the middle of the window. For an extent of 0 to 100 with W
  // = 103 and HL = 1, a = 50 − 51.5 = −1.5, so its ends fall at columns 1.5 and 101.5.
  const double a = (E.VizSzmin + E.VizSzmax) / 2.0 - ((W - 2) / 2.0 + 1.0) * HL;
  const double c = (E.Fuggmin + E.Fuggmax) / 2.0 - ((H - 2) / 2.0 + 1.0) * HL;
  NezetModositas(i, j, k, Plusz(Szor(i, a), Szor(k, c)), Minden(1.0 / HL));
  return true;
}

void TeljesKepValtas() {
  if (TeljesKepBejelolve) {
    // Switching off leaves the picture as it is; from now on a turn keeps the scale.
    TeljesKepBejelolve = false;
    return;
  }
  // Set before the call because TeljesKepLetrehozas clears it on failure; the other order would
  // leave it set without a total image.
  TeljesKepBejelolve = true;
  TeljesKepLetrehozas();
  Ujrarajzolas();
  Ertesit(vaNezet);
}

bool ZoomTeglalap(int x0, int y0, int x1, int y1) {
  const int W = PufferSzelesseg, H = PufferMagassag;
  if (W < 2 || H < 2) return false;
  // The side that fills more of the window decides, so the whole rectangle stays visible. 200 ×
  // 100 pixels in an 801 × 601 window give max(0.25, 0.167) = 0.25, a fourfold enlargement. A
  // rectangle without size gives 0 and changes nothing.
  const double r = std::max(std::abs(x0 - x1) / double(W - 1), std::abs(y0 - y1) / double(H - 1));
  if (!(r > 0.0)) return false;
  T3DVektor G{(x0 + x1) / 2.0, Kepsik, (y0 + y1) / 2.0};
  // Steps from the rectangle's centre to the corner of the new window, still in old pixels: centre
  // column 300 in the example above gives 300 − 400·0.25 = 200. ModellPontja turns that corner
  // into the new origin while the old view is in force.
  G.A -= (W - 1) / 2.0 * r;
  G.C -= (H - 1) / 2.0 * r;
  const double HL = Leptekek.HosszLeptek() * r;
  Leptekek.SetHosszLeptek(HL);
  Leptekek.SetAlakzatLeptek(HL);
  const T3DKoordinataRendszer& R = NezetRendszer;
  NezetModositas(R.GetiEgysegVektor(), R.GetjEgysegVektor(), R.GetkEgysegVektor(), ModellPontja(G),
                 Minden(1.0 / HL));
  AktualisMuvelet = MuvSzinMelysegGazda;
  TeljesKepBejelolve = false;
  Ujrarajzolas();
  Ertesit(vaNezet);
  return true;
}

void ZoomHuzas(int x0, int y0, int X, int Y) {
  const double W = PufferSzelesseg, H = PufferMagassag;
  // The model point in the middle of the window, taken from the old view; the new origin is placed
  // half a window away from it so that it stays there.
  const T3DVektor c = ModellPontja({W / 2.0, 0.0, H / 2.0});
  const double r1 = Hossz({X - W / 2.0, 0.0, Y - H / 2.0});
  const double r0 = Hossz({x0 - W / 2.0, 0.0, y0 - H / 2.0});
  const double Atlo = std::sqrt(W * W + H * H);
  const double L = Atlo * Leptekek.HosszLeptek();
  // A drag longer than the half diagonal would give no scale (or a negative one).
  const double Nevezo = std::max(Atlo + 2.0 * (r1 - r0), 0.1 * Atlo);
  const double HL = L / Nevezo;
  if (!(HL > 0.0) || !std::isfinite(HL)) return;
  Leptekek.SetHosszLeptek(HL);
  Leptekek.SetAlakzatLeptek(HL);
  const T3DKoordinataRendszer& R = NezetRendszer;
  const T3DVektor i = R.GetiEgysegVektor(), k = R.GetkEgysegVektor();
  const T3DVektor O = Plusz(c, Plusz(Szor(i, -W / 2.0 * HL), Szor(k, -H / 2.0 * HL)));
  NezetModositas(i, R.GetjEgysegVektor(), k, O, Minden(1.0 / HL));
  TeljesKepBejelolve = false;
  // This drag, like those for shifting and turning, redraws without calling Ertesit; a caller that
  // needs the vaNezet notice has to send it.
  Ujrarajzolas();
}

void EltolasKetPont(int x0, int y0, int x1, int y1) {
  const T3DKoordinataRendszer& R = NezetRendszer;
  // The origin moves against the drag, so the model point under (x0, y0) arrives under (x1, y1).
  // At unit scale, from column 10 to 30 the origin goes −20 along i and the image +20.
  const T3DVektor O =
      Plusz(R.GetOrigo(), Minusz(EgerModellPontja(x0, y0), EgerModellPontja(x1, y1)));
  NezetModositas(R.GetiEgysegVektor(), R.GetjEgysegVektor(), R.GetkEgysegVektor(), O,
                 R.GetTengelyTorzitas());
  TeljesKepBejelolve = false;
  Ujrarajzolas();
}

void EltolasHuzas(int x0, int y0, int X, int Y) { EltolasKetPont(x0, y0, X, Y); }

void ForgatasHuzas(int x0, int y0, int X, int Y) {
  const int W = PufferSzelesseg, H = PufferMagassag;
  if (W < 1 || H < 1) return;
  const T3DVektor G = KepPontja(HelytalloPont);
  const T3DKoordinataRendszer& R = NezetRendszer;
  T3DVektor i = R.GetiEgysegVektor(), j = R.GetjEgysegVektor(), k = R.GetkEgysegVektor();
  // A drag of half the window height turns by atan(1) = 45°, and no length of drag reaches 90°.
  const double Beta = std::atan(2.0 * (y0 - Y) / H);
  // Turns about i first, then about the k that results. Normalising j and taking the third axis
  // from a cross product keeps the axes perpendicular and of unit length over a long series of
  // drags.
  j = EgysegVektor(ForgatTengelyKorul(j, NullVektor, i, Beta));
  k = VektorSzorzat(i, j);
  const double Gamma = std::atan(2.0 * (X - x0) / W);
  j = EgysegVektor(ForgatTengelyKorul(j, NullVektor, k, Gamma));
  i = VektorSzorzat(j, k);
  const T3DVektor t = R.GetTengelyTorzitas();
  NezetModositas(i, j, k, MegtartoOrigo(i, j, k, t, G, HelytalloPont), t);
  TeljesKepBejelolve = false;
  Ujrarajzolas();
}

// ---- Redraw ----

void RajzKezeloUjrarajzolas() {
  TVaszon* V = RajzVaszon;
  if (!V || TUjrarajzolasOr::Fut) return;
  // The buffers must have the canvas size before anything is drawn into them, so a resized window
  // is noticed here.
  if (V->Szelesseg() != PufferSzelesseg || V->Magassag() != PufferMagassag) PufferekLetrehozasa();
  TUjrarajzolasOr Or(*V);

  V->SetEcsetSzin(HatterSzin);
  V->KitoltottTeglalap(0, 0, V->Szelesseg() - 1, V->Magassag() - 1);
  V->SetTollSzin(TollAlapSzin);
  V->SetTollMod(tmMasolas);
  PufferekTorlese();
  // Hidden while drawing; the destructor of Or shows it again on every way out.
  V->Lathatosag(false);

  RajzElemSzin = 0xAB0000;
  const TRajzKiegeszitok& K = RajzKiegeszitok;
  if (K.ElekAlaphelyzet) K.ElekAlaphelyzet();

  const TMegjVezAllapot& A = MegjVezAllapot;
  if (A.CBRajzElemek && K.RajzElemekMegjelenitese) K.RajzElemekMegjelenitese(AktualisMuvelet);
  const bool Elemek = A.CBEredetiVElemek || A.CBAlakValtozottVElemek;
  {
    // The triangles and their edges draw nothing else, so their pixels may wait and be
    // drawn side by side on the threads once all of them are set up.
    struct TKesleltetes {
      // K must be declared before Be, because members are initialised in order of declaration and
      // Be reads K.
      const TRajzKiegeszitok& K;
      const bool Be = RajzGyorsutak && K.KesleltetettRajzKezdes && K.KesleltetettRajzVege;
      explicit TKesleltetes(const TRajzKiegeszitok& K) : K(K) {
        if (Be) K.KesleltetettRajzKezdes();
      }
      // Runs at the end of the enclosing block, so the delayed pixels are out before the bars,
      // loads and nodes are drawn.
      ~TKesleltetes() {
        if (Be) K.KesleltetettRajzVege();
      }
    } Kesleltetes(K);
    if (Elemek) {
      // Takes a range so that HaromszogBejaras can be given the walk to divide; otherwise it is
      // called once for the whole list.
      auto Bejaras = [](int Eleje, int Vege) {
        for (int h = Eleje; h < Vege; ++h)
          if (HaromszogElem(*VElemLista[h])) VElemLista[h]->Megjelenit(AktualisMuvelet);
      };
      if (Kesleltetes.Be && K.HaromszogBejaras)
        K.HaromszogBejaras(VElemLista.Darab(), AktualisMuvelet, Bejaras);
      else
        Bejaras(0, VElemLista.Darab());
    }
    if ((A.CBDrotVazz || A.CBFelulett) && Elemek && K.OsszesElRajzolasa)
      K.OsszesElRajzolasa(AktualisMuvelet);
  }
  if (Elemek)
    for (int h = 0; h < VElemLista.Darab(); ++h)
      if (!HaromszogElem(*VElemLista[h])) VElemLista[h]->Megjelenit(AktualisMuvelet);
  if (A.CBKenyszerek) TagokMegjelenitese(KenyszerLista);
  if (A.CBTerhek) TagokMegjelenitese(TeherLista);
  if (A.CBReakciok) TagokMegjelenitese(ReakcioLista);
  if (A.CBCsomoPontok) CsomopontokMegjelenitese();
  // Selected items are drawn once more, after everything else, so their marking is not covered by
  // a later item.
  for (std::size_t n = 0; n < KijeloltOsszetevok.size(); ++n)
    KijeloltOsszetevok[n]->Megjelenit(MuvKijeloles);

  // Labels and legend are written straight to the canvas, so the buffer has to go out before them
  // or it would cover them.
  SzinPufferKimenet();
  if (A.CBSorszamok) SorszamokRajzolasa();
  if (SkalaKijelzes) {
    MeretJelmagyarazat();
    TengelyHarmas();
  }
}

std::string JelmagyarazatSzam(const TVaszon& Vaszon, double Ertek, const std::string& Elotag,
                              int Szelesseg) {
  if (Ertek == 0.0) return "0";
  std::string Szoveg;
  // Tries 18 significant digits and drops one at a time until the text with its prefix fits. If
  // even one digit is too wide, that last text is returned.
  for (int p = 18; p >= 1; --p) {
    char Puffer[64];
    const auto r = std::to_chars(Puffer, Puffer + sizeof Puffer, Ertek,
                                 std::chars_format::scientific, std::min(p - 1, 17));
    std::string s(Puffer, r.ptr);
    const auto e = s.find('e');
    if (e != std::string::npos) {
      // One-digit exponent at least, with its sign: 2.5E+1.
      std::string Kitevo = s.substr(e + 2);
      // to_chars writes at least two exponent digits. "01" becomes "1", and for "00" the limit
      // size − 1 keeps one zero, giving E+0.
      Kitevo.erase(0, std::min(Kitevo.find_first_not_of('0'), Kitevo.size() - 1));
      s = s.substr(0, e) + "E" + s[e + 1] + Kitevo;
    }
    std::replace(s.begin(), s.end(), '.', TizedesJel);
    Szoveg = Elotag + s;
    if (Vaszon.SzovegMerete(Szoveg).X <= Szelesseg) break;
  }
  return Szoveg;
}

void MeretJelmagyarazat() {
  TVaszon* V = RajzVaszon;
  if (!V) return;
  const int H = V->Magassag();
  const std::int64_t Hatter = HatterSzin;
  std::int64_t s = 0xFFFFFF - Hatter;
  // The complement of a middle grey is nearly the same grey: 0x808080 gives 0x7F7F7F, which is
  // moved to 0x4D4D4D. The signed 64-bit type allows the differences to be negative.
  if (std::abs(s - Hatter) < 0x323232) s = s - 0x323232 > 0 ? s - 0x323232 : s + 0x323232;
  const auto Szin = static_cast<std::uint32_t>(s);
  // TengelyHarmas draws with this colour, so the legend has to be drawn before it.
  TengelySzin = HatterSzin == 0 ? 0xABABFF : Szin;
  V->SetBetuMagassag(13);
  V->SetEcsetSzin(HatterSzin);
  V->SetBetuSzin(Szin);

  // Two bars of 25 pixels from a common corner; the values beside them state what 25 pixels stand
  // for.
  for (int n = 0; n <= 24; ++n) {
    V->SetPixel(5, H - 5 - n, Szin);
    V->SetPixel(5 + n, H - 5, Szin);
  }
  for (int n = 1; n <= 3; ++n) {
    V->SetPixel(5 + n, H - 29, Szin);
    V->SetPixel(29, H - 5 - n, Szin);
  }

  const int h = V->SzovegMerete("Hg").Y;
  const int y1 = H - 2 * h - 4, y2 = y1 + h + 2;
  // A label covers columns x to x + 34, so one at 40 ends at 74 and its value starts at 75. The
  // value box is 42 columns wide, the width given to JelmagyarazatSzam.
  auto Felirat = [&](int x, int y, const std::string& Szoveg) {
    V->SzovegTeglalapba(x, y, x + 34, y + h - 1, x, y, Szoveg);
  };
  auto Ertek = [&](int x, int y, const std::string& Szoveg) {
    V->SzovegTeglalapba(x, y, x + 41, y + h - 1, x, y, Szoveg);
  };
  Felirat(40, y1, NyelvSzerint("Hossz.......", "Len........."));
  Ertek(75, y1, JelmagyarazatSzam(*V, 25.0 * Leptekek.HosszLeptek(), "", 42));
  Felirat(40, y2, "Def.......");
  Ertek(75, y2, JelmagyarazatSzam(*V, DeformacioSzorzo, "x", 42));
  Felirat(127, y1, NyelvSzerint("Erő..........", "Force........"));
  // The length scale is model length per pixel and multiplies, while the force and moment scales
  // divide: EroLeptek 0.5 gives 50. A zero scale has no value to show and prints a dash.
  Ertek(162, y1,
        Leptekek.EroLeptek() == 0.0 ? "-"
                                    : JelmagyarazatSzam(*V, 25.0 / Leptekek.EroLeptek(), "", 42));
  Felirat(127, y2, NyelvSzerint("Nyom........", "Mom........."));
  Ertek(162, y2,
        Leptekek.NyomatekLeptek() == 0.0
            ? "-"
            : JelmagyarazatSzam(*V, 25.0 / Leptekek.NyomatekLeptek(), "", 42));

  const TMegjVezAllapot& A = MegjVezAllapot;
  if (A.MutatottFeszultsegTipus != 0 && A.CBFelulett && RajzKiegeszitok.SzinskalaJelmagyarazat)
    RajzKiegeszitok.SzinskalaJelmagyarazat(*V, Szin);
}

void SorszamokRajzolasa() {
  TVaszon* V = RajzVaszon;
  if (!V) return;
  const TMegjVezAllapot& A = MegjVezAllapot;
  V->SetBetuMagassag(11);
  V->SetEcsetSzin(HatterSzin);
  auto Felirat = [V](double Oszlop, double Sor, const std::string& Szoveg) {
    const TPixelPont M = V->SzovegMerete(Szoveg);
    const int x = static_cast<int>(std::lround(Oszlop)) + 4, y = static_cast<int>(std::lround(Sor)) + 2;
    // Skips a label whose box lies wholly outside the canvas.
    if (x > V->Szelesseg() || y > V->Magassag() || x + M.X < 0 || y + M.Y < 0) return;
    V->SzovegTeglalapba(x, y, x + M.X - 1, y + M.Y - 1, x, y, Szoveg);
  };
  if (A.CBEredetiVElemek || A.CBAlakValtozottVElemek) {
    V->SetBetuSzin(DrotvazSzin);
    for (int h = 0; h < VElemLista.Darab(); ++h) {
      const TVElem& E = *VElemLista[h];
      // Without nodes there is no centre, and the mean below would divide by zero.
      if (E.CsomoPontok.empty()) continue;
      double Oszlop = 0.0, Sor = 0.0;
      for (const TCsomoPont* n : E.CsomoPontok) {
        Oszlop += n->GetMegjHelyMutato()->Kep.A;
        Sor += n->GetMegjHelyMutato()->Kep.C;
      }
      const double db = static_cast<double>(E.CsomoPontok.size());
      // The number is the place in the list counted from 1, so it shifts when an earlier element
      // is removed.
      Felirat(Oszlop / db, Sor / db, "V" + std::to_string(h + 1));
    }
  }
  if (A.CBCsomoPontok) {
    V->SetBetuSzin(CsomopontSzin);
    for (int h = 0; h < CsomoPontLista.Darab(); ++h) {
      const T3DVektor& K = CsomoPontLista[h]->GetMegjHelyMutato()->Kep;
      Felirat(K.A, K.C, std::to_string(h + 1));
    }
  }
}

void TengelyHarmas() {
  TVaszon* V = RajzVaszon;
  if (!V) return;
  const int H = V->Magassag();
  const double AL = Leptekek.AlakzatLeptek();
  const TMegjVezAllapot& A = MegjVezAllapot;
  const bool Szinskala = A.MutatottFeszultsegTipus != 0 && A.CBFelulett;
  // The place is given in pixels and mapped back to the model, so the triad stays in the lower
  // left whatever the view. It moves from column 38 to 120 when the colour scale is shown.
  const T3DVektor Hely = ModellPontja({Szinskala ? 120.0 : 38.0, 0.0, double(H - 68)});
  T3DKoordinataRendszer& R = JelmagyarazatRendszer;
  R.SetOrigo(Minusz(Hely, Minden(10.0 * AL)));
  TengelyHarmasRajz(R, MuvVaszon, nullptr, TengelySzin);
}

void RajzKezeloBekotese() {
  KepernyoInterfeszBekotese();
  // From here on a change of NezetRendszer through Modosit refreshes all image points by itself.
  NezetRendszer.ModositasUtann = [](TKoordinataRendszer&) { KepPontokFrissitese(); };
  KepSzamitas = [](const T3DVektor& P) { return NezetRendszer.AlaprendszeremPontjaBennemm(P); };
  NezetJIranya = [] { return NezetRendszer.GetjEgysegVektor(); };
  Ujrarajzolas = RajzKezeloUjrarajzolas;
  MeretJelmagyarazatRajzolasa = JelmagyarazatUjrarajzolasa;
  AbraNezetRendszere = []() -> const TKoordinataRendszer* { return &NezetRendszer; };
  DrotvazSzakaszRajzolas = [](TAlapOsszetevo* Gazda, const T3DVektor& Kep1, const T3DVektor& Kep2,
                              TInterfeszFuggveny Muvelet) {
    VonalRajzolas(Kep1, Kep2, Muvelet, DrotvazSzin, Gazda);
  };
  RajzAblakFrissites = PoligonKimenet;
  // The start view was set before the hook was bound, so points registered until now get their
  // image here.
  KepPontokFrissitese();
}

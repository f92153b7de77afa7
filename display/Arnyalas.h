// Shaded triangles: the fill of flat and small triangles with depth, brightness and
// colour parameter, the edge records shared between neighbouring triangles with their
// front-face choice and drawing, the inner-edge visibility test, the two colour lookup
// tables, the stress contours (FeszultsegSzinezes, SkalaErtekek) and the colour strip
// of the legend. The display triangles' data is elements/KijelzoHaromszog.h; this unit
// is the THaromszogKijelzo that works on it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "display/MemoriaVaszon.h"
#include "display/Vaszon.h"
#include "elements/KijelzoHaromszog.h"
#include "model/Osszetevok.h"
#include "model/RajzMuveletek.h"
#include "numerics/Vektorok3D.h"

// ---- Colour lookup tables ----
// Rows of 129 entries, one per brightness 0 … 128; the row of colour parameter c
// (−2 … 240) is the (c + 2)-th, so (c, brightness) is at (c + 2)·129 + brightness.
// Row −2: the wireframe colour everywhere; row −1: the surface colour shaded; rows
// 0 … 240: the hue of the parameter (0 red, 60 yellow, 120 green, 180 cyan, 240 blue).
// No entry equals KeszSzin (1): such a colour is stored as 0.

inline constexpr int FenyessegekSzama = 129;
inline constexpr int SzinParameterMin = -2;
inline constexpr int SzinParameterMax = 240;
inline constexpr int SzinTablaSorai = SzinParameterMax - SzinParameterMin + 1;
using TSzinTabla = std::array<std::uint32_t, SzinTablaSorai * FenyessegekSzama>;

inline std::size_t SzinTablaIndex(int Parameter, int Fenyesseg) {
  return static_cast<std::size_t>(Parameter - SzinParameterMin) * FenyessegekSzama +
         static_cast<std::size_t>(Fenyesseg);
}

// The continuous table (hue rows: entries 0 … 127 shaded, 128 the pure hue) and the
// banded one (10 hue bands × 30 brightness groups: large regions of equal colour).
extern TSzinTabla FolytonosSzinTabla;
extern TSzinTabla SavosSzinTabla;
// The table in use: the continuous one, or the banded one while the view is dragged
// with the stepped scale setting on (SavosSzinTablaValasztas).
extern const std::uint32_t* SzinTabla;
void SavosSzinTablaValasztas(bool Savos);

// The hue colour of parameter p (0 … 240, clamped).
std::uint32_t SkalaSzin(int p);
// Colour k shaded by factor f: in HSV, a value above 0.2 becomes 0.2 + (value − 0.2)·f.
std::uint32_t SzinArnyalas(std::uint32_t k, double f);
// The hue rows of both tables; then the grey rows (SzurkeTablakFeltoltese).
void SzinTablakFeltoltese();
// The two grey rows of both tables from DrotvazSzin and FeluletSzin. The redraw reruns
// it by itself whenever either colour differs from the one the rows were built with.
void SzurkeTablakFeltoltese();

// ---- Stress contours ----

// The stress values of the 11 ticks of the colour scale, bottom (0) to top (10); all 0
// while no contour is shown.
extern std::array<float, 11> SkalaErtekek;
// The colour parameter of every vertex of every triangle element for stress kind Tipus
// (1 … 8; 0 and anything else: the plain shaded surface, parameter −1) and SkalaErtekek:
// the largest and smallest stress rounded outward to two significant digits; Top maps to
// 0 (red), Bottom to 240 (blue), equal limits to 120. A bending triangle shows the
// stress of its z = −h/2 face on side 0 and of its z = +h/2 face on side 1.
void FeszultsegSzinezes(int Tipus);
// The colour parameter of stress x on the scale Top … Bottom (0 … 240).
int FeszultsegSzinParametere(double x, double Top, double Bottom);
// Top (Legnagyobb) or Bottom of the scale for a largest or smallest value x.
double SkalaHatar(double x, bool Legnagyobb);

// The hidden 50 × 241 image of the legend: columns 0 … 24 the continuous hues, 25 … 49
// the banded ones, row p = parameter p (what a face parallel to the screen shows).
extern TMemoriaVaszon SzinskalaKepe;
void SzinskalaKep();
// The colour scale of the legend on Vaszon: the strip of the table in use at columns
// 5 … 28, rows H − 290 … H − 51 (red at the top), 11 ticks of 29 pixels every 24 rows
// upward from row H − 50 in SzovegSzin, and right of each its SkalaErtekek value.
void SzinskalaJelmagyarazatRajzolasa(TVaszon& Vaszon, std::uint32_t SzovegSzin);
// The tick text: two significant digits, exponent with its sign ("1.3E+3"); 0 is "0".
std::string SkalaErtekSzovege(double x);

// ---- Edges ----

// Flat-triangle edges; outer edges of subdivided triangles (those on the boundary of a
// big triangle: the outline, shared between neighbouring plates); inner edges (all the
// others: the grid lines, which always take the colour of their front face).
enum TElFajta : std::uint8_t { efSik, efKulso, efBelso };
// The grid direction of an inner edge: (r, c)–(r + 1, c), (r, c)–(r, c + 1),
// (r, c)–(r + 1, c − 1).
enum TElTipus : std::uint8_t { etFugg, etVizz, etAtlo };

// A clipped end in image coordinates (single precision is ample for pixels and depth).
struct TKepPontF {
  float A = 0.0f, B = 0.0f, C = 0.0f;
};

// The fields are grouped by use, not by meaning: the first 64 bytes hold what the fill,
// the clipping and the front-face choice read for every small triangle, so that one
// cache line is fetched per edge (hundreds of thousands of them in a large plate model).
class alignas(64) TEll {
 public:
  TEll(TElFajta Fajta, TVektorParMutato Kezd, TVektorParMutato Vege, TAlapOsszetevo* Elem);
  TEll(const TEll&) = delete;
  TEll& operator=(const TEll&) = delete;

  // Start and end; the pairs belong to the triangles' owners (nodes, grid points).
  TVektorParMutato Kezd, Vege;
  // The redraw round in which the edge was last clipped (ElKor).
  unsigned Kor = 0;
  bool KepbeVagasEredmenye = false;
  // Whether the edge may be drawn in this round: its ends are set and a triangle still
  // has them as the ends of one of its sides.
  bool Ervenyes = false;
  // The clipping moved an end (KezdSzorzo, VegSzorzo are not 0 and 1).
  bool Vagott = false;
  const TElFajta Fajta;
  std::uint8_t Fenyem = 128;
  // The rounded pixels of the clipped ends.
  int KezdAInt = 0, KezdCInt = 0, VegeAInt = 0, VegeCInt = 0;
  // Colour parameters at the clipped start and end (−2: the wireframe colour).
  float KezdSzinn = -2.0f, VegeSzinn = -2.0f;
  // The third vertex of the front face (equal to Kezd: no face taken).
  TVektorParMutato Harmadik;

  // The owner of the front face, written into the owner buffer by the edge's pixels.
  TAlapOsszetevo* Elemmm;
  // Parameters of the clipped ends along the edge (0 … 1).
  float KezdSzorzo = 0.0f, VegSzorzo = 1.0f;
  // The ends after clipping.
  TKepPontF VagottKezd, VagottVege;
  std::uint32_t Sszinn;

  // Not yet clipped in this redraw (its round differs from the redraw's).
  bool NemVoltMegKepbeVagas() const;
  // Flat and outer edges take no front face while the wireframe is shown.
  bool Hatarel() const { return Fajta != efBelso; }

 protected:
  ~TEll() = default;
};

// A flat or outer edge, found by its two ends and shared by the triangles that have them.
class TMegosztottEl : public TEll {
 public:
  TMegosztottEl(TElFajta Fajta, TVektorParMutato Kezd, TVektorParMutato Vege, TAlapOsszetevo* Elem)
      : TEll(Fajta, Kezd, Vege, Elem) {}
  ~TMegosztottEl() = default;
  // The triangles using the edge and their side (0 … 2).
  struct THasznalo {
    TOsztatlanHaromszog* Haromszog;
    int Oldal;
  };
  std::vector<THasznalo> Hasznalok;
  std::size_t ListaHely = 0;
  // Outer edges: the (first two) subdivided triangles whose outline the edge is.
  std::array<const TOsztottHaromSzog*, 2> Lemezek{};
  // More subdivided triangles than those two use it.
  bool TobbLemez = false;
};

class TElKulso : public TMegosztottEl {
 public:
  TElKulso(TVektorParMutato Kezd, TVektorParMutato Vege, TAlapOsszetevo* Elem)
      : TMegosztottEl(efKulso, Kezd, Vege, Elem) {}
};

class TElBelso : public TEll {
 public:
  TElBelso() : TEll(efBelso, nullptr, nullptr, nullptr) {}
  ~TElBelso() = default;
  TElTipus Tipus = etFugg;
  std::uint8_t Sor = 0, Osz = 0;
  // The places in GeomTulaj's HaromSzogekk of the two small triangles on either side
  // (small numbers keep the record within two cache lines).
  std::array<std::uint8_t, 2> SzomszedHelyek{};
  // A side of a triangle of a plate's coarse grid (the drag picture) along the plate's
  // outline: it stands for the outline, so in the wireframe it takes no face.
  bool DurvaKorvonal = false;
  TOsztottHaromSzog* GeomTulaj = nullptr;
  TOsztatlanHaromszogazOsztottban* Szomszed(int k) const {
    return GeomTulaj ? GeomTulaj->HaromSzogekk[SzomszedHelyek[static_cast<std::size_t>(k)]].get() : nullptr;
  }
};

// The round of the current redraw; ElekAlaphelyzet starts a new one, which un-clips
// every edge and clears its front face at once.
extern unsigned ElKor;
// Start of a redraw: a new round; the grey rows follow the wireframe and surface
// colours; after the wireframe was switched on, flat and outer edges lose their faces.
void ElekAlaphelyzet();
// All flat edges with Muvelet; the outer edges with Muvelet, or while the wireframe is
// shown with the edge-storing operation of the same kind; and, when surfaces are shown
// and Muvelet is a colour-depth operation, all inner edges with MuvBelsoEl.
void OsszesElRajzolasa(TInterfeszFuggveny Muvelet);
// The wireframe check box changed: every flat and outer edge loses its front face.
void ElekFesuEljarasValtasa();
// May inner edge El draw over the pixel holding outer edge TaroltEl at image point
// TaroltPont? No when that point lies on or near one of the two small triangles beside
// El (boundary sides widened by a pixel) and is not behind that triangle's plane: the
// outline of the plate itself, of a neighbour sharing it, or of a face in front.
bool BelsoElLathatoE(void* TaroltEl, const T3DVektor& TaroltPont, void* El);

// Deferral of the redraw's fills and edges: from KesleltetettRajzKezdes on, the fills and
// edges whose pixels go straight into the buffers are set up, clipped and given their
// front faces in the order of the calls, but their pixels wait; KesleltetettRajzVege
// draws them on the redraw's threads (RajzSzalakSzama), each thread a band of rows that
// takes every waiting fill and edge touching it in the order of the calls, so that every
// buffer ends up as if all had been drawn at once, on one thread. Any other drawing of
// the triangles draws what waits first.
void KesleltetettRajzKezdes();
void KesleltetettRajzVege();
// The redraw's walk over its Db triangle elements, Munka(eleje, vege) for the elements
// eleje … vege − 1 with Muvelet. While deferral is on and the triangles' drawing with
// Muvelet only notes what waits (an in-place colour and depth operation), the walk runs
// in parts side by side on the threads, each part noting into its own list, and the
// lists are joined in the order of the parts: the same notes as one walk in order.
// Otherwise Munka(0, Db) on the calling thread.
void HaromszogBejaras(int Db, TInterfeszFuggveny Muvelet, const std::function<void(int, int)>& Munka);

// Whether a plate drawn at once (on one thread) offers each small triangle to its edges
// right after its fill (on, the default) or all of them after all the fills; the two
// give the same faces and cells.
extern bool RajzolvaFesules;
// Whether the fill of a plate first clips its grid lines that lie inside the window from
// its grid points, each projected point taken once (on, the default), or leaves every
// grid line to its own clipping; the two give the same clipped lines and cells.
extern bool RacsPontokbolVagas;
// Whether a plate that lies wholly inside the window is drawn on its grid as a whole (on,
// the default): its grid points rounded once for every small triangle's set-up, and each
// grid line's front face chosen once from the two small triangles beside it; or small
// triangle by small triangle. The two give the same cells and edge records.
extern bool RacsUtvonal;

// Live edge counts, for tests.
std::size_t SikElekSzama();
std::size_t KulsoElekSzama();
std::size_t BelsoElekSzama();
// The plates whose fill has taken the grid path so far, for tests.
std::size_t RacsUtvonalLemezei();

// The shading display of the triangles; ArnyalasKotese installs it as HaromszogKijelzo.
THaromszogKijelzo& ArnyaltKijelzo();

// Installs the shading: HaromszogKijelzo, the inner-edge test, the edge and colour-scale
// parts of the redraw and the deformed-view rebuild; builds both tables and the strip.
// Call after RajzKezeloBekotese (it remembers the pixel work installed for the fast
// paths, which write the buffers directly when the operation's work is the display's).
void ArnyalasKotese();

// The software rasteriser: the per-pixel depth, colour, owner, edge and edge-point
// buffers of the drawing image, the pixel work of the thirteen drawing operations, the
// clipped line rasteriser, the output of the colour buffer as filled polygons, picking,
// hover highlighting, the rubber rectangle and line, and the display colours.
//
// Buffer layout: every buffer is one flat array of W·H cells, row by row: the cell of
// column V and row F is at F·W + V (PufferIndex). Rows are the polygon tracer's scan
// lines and the triangle filler's spans, so both walk memory in order.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "display/Vaszon.h"
#include "model/Osszetevok.h"
#include "model/RajzMuveletek.h"
#include "numerics/Vektorok3D.h"

// ---- Display colours (0x00BBGGRR) ----

extern std::uint32_t HatterSzin;        // background: 0x000000
extern std::uint32_t KijelolesSzin;     // selected and highlighted components: 0x00FFFF
extern std::uint32_t DrotvazSzin;       // edges without a front face: 0xBFBFBF
extern std::uint32_t FeluletSzin;       // shaded surface without a contour: 0x808080
extern std::uint32_t CsomopontSzin;     // nodes: 0xFF00FF
extern std::uint32_t TeherSzin;         // loads: 0xFFFF00
extern std::uint32_t KenyszerSzin;      // constraints: 0x82C13C
extern std::uint32_t ReakcioSzin;       // reactions: 0x00B1FC
extern std::uint32_t IgenybevetelSzin;  // internal-force diagrams: 0x646464
extern std::uint32_t RajzElemSzin;      // drawing elements: 0xA00000, 0xAB0000 once redrawn
extern std::uint32_t TengelySzin;       // axis triad: 0xABABFF (the legend sets it)
// The pen of the drawing image after each image set-up.
inline constexpr std::uint32_t TollAlapSzin = 0xFFFFFF;

// The marker of finished cells of the colour buffer: the border ring carries it, and the
// polygon output writes it into every cell it has drawn. A component colour equal to it
// is written as 0 (black) by the operations, so that no pixel is lost.
inline constexpr std::uint32_t KeszSzin = 1;
// The depth of a cleared cell: the single 0xFF7FC99E (-3.3999999521443642E38), not the
// most negative single; a pixel must be strictly nearer to be stored.
inline constexpr float TorloltMelyseg = -3.4e38f;

// ---- The drawing image and the buffers ----

// The image the redraw paints and the canvas operations write. Not owned; null while
// the program has no image (then the canvas operations do nothing).
extern TVaszon* RajzVaszon;

// Buffer size W × H (the drawing image's size at the last PufferekLetrehozasa).
extern int PufferSzelesseg;
extern int PufferMagassag;

// The drawing window: columns Bal … Jobb, rows Felso … Also (1 … W − 2, 1 … H − 2).
// Empty (Bal > Jobb or Felso > Also) on an image narrower or lower than 3 pixels.
struct TRajzAblak {
  int Bal = 1, Felso = 1, Jobb = -1, Also = -1;
  bool Benne(int V, int F) const { return V >= Bal && V <= Jobb && F >= Felso && F <= Also; }
  bool Ures() const { return Bal > Jobb || Felso > Also; }
};
extern TRajzAblak RajzAblak;

inline std::size_t PufferIndex(int V, int F) {
  return static_cast<std::size_t>(F) * static_cast<std::size_t>(PufferSzelesseg) +
         static_cast<std::size_t>(V);
}

extern std::vector<float> MelysegPuffer;          // larger is nearer
extern std::vector<std::uint32_t> SzinPuffer;     // colour of the nearest pixel
extern std::vector<TAlapOsszetevo*> GazdaPuffer;  // owner, for picking; not owning
// Outer edge of the stored pixel. Written only by the edge operations (MuvElSzinMelyseg,
// MuvElSzinMelysegGazda), which also set the cell's bit in ElJelzok: a cell whose bit
// is clear holds null, so readers test the bit first (a small array that stays in the
// cache, where the large one would not) and the clearing empties only marked cells.
extern std::vector<void*> ElPuffer;
extern std::vector<std::uint64_t> ElJelzok;  // one bit per cell, W·H bits
inline bool ElJelolt(std::size_t i) { return (ElJelzok[i >> 6] >> (i & 63)) & 1u; }
// Atomic: one word holds the bits of cells of two rows, which bands of rows drawn side
// by side may set at once.
inline void ElJeloles(std::size_t i) {
  std::atomic_ref<std::uint64_t>(ElJelzok[i >> 6]).fetch_or(std::uint64_t{1} << (i & 63), std::memory_order_relaxed);
}
extern std::vector<T3DVektor> PontPuffer;  // its exact image point; not cleared

// Per-row spans of the triangle filler (H entries each): the limits of the row and the
// depth and colour parameter at the limits. While a triangle is filled its right limits
// are held negated (−column), so that a boundary pixel raises either limit alike.
extern std::vector<std::int32_t> SorBalHatar, SorJobbHatar;
extern std::vector<float> SorBalMelyseg, SorJobbMelyseg;
extern std::vector<float> SorBalSzin, SorJobbSzin;

// (Re)creates every buffer for the size of RajzVaszon (0 × 0 without one): sizes, the
// border ring of SzinPuffer set to KeszSzin, the tracer lists, the drawing window, the
// span arrays. The contents are lost; the redraw that follows fills them.
void PufferekLetrehozasa();
// Before every redraw: owner and edge := null and depth := TorloltMelyseg everywhere,
// colour := HatterSzin inside the drawing window. Allocates nothing. The hover highlight
// and any rubber figure are forgotten (the redraw paints over them).
void PufferekTorlese();

// ---- Threads of the redraw ----

// The threads a redraw uses: the solver's SzalakSzama (every hardware thread when it is
// 0), at least 1.
int RajzSzalakSzama();
// Runs Munka(0) … Munka(Db − 1) side by side on up to RajzSzalakSzama threads (the
// calling thread among them) and returns when all are done; the parts must write
// disjoint cells. The first exception of a part is passed on.
void SavokbanFuttat(int Db, const std::function<void(int)>& Munka);
// False: the redraw draws everything on the calling thread in the order of its calls
// and outputs the colour buffer through the polygon tracer alone, the way the pictures
// are defined (tests compare the faster ways with it). True by default.
extern bool RajzGyorsutak;
// True while the mouse drags the view (rotation, zoom, pan): the redraw may then draw
// plates whose small triangles are only a few pixels wide on a coarser grid. The
// redraw at the end of the drag, with this false again, draws the full picture.
extern bool NezetHuzasKozben;

// Turns the colour buffer into filled polygons on RajzVaszon: every region of one colour
// is traced along its outer boundary and drawn as one polygon (a single pixel as a
// pixel); the cells it covered become KeszSzin. Cells that a region with holes leaves
// behind are met later and drawn as further polygons. Run after a repaint of cells
// saved by MuvKiemelesMentve, it puts exactly those cells back on the canvas.
void PoligonKimenet();

// The output of the redraw. When no cell of the drawing window is finished yet (the
// window was cleared and drawn, as in every redraw) each region's polygon covers its
// own cells and only cells of regions traced after it, so the canvas ends up holding
// exactly the colour buffer: the rows are then copied onto it (side by side on the
// threads) and the cells marked finished, without tracing. Otherwise, or with
// RajzGyorsutak off, PoligonKimenet.
void SzinPufferKimenet();

// ---- Picking and highlighting ----

// The owner at a pixel; null outside the image.
TAlapOsszetevo* GazdaKeres(int x, int y);
// The first owner among the mouse pixel and the pixels 1 … 4 away to the left, below, to
// the right and above (in that order per distance); null when all 17 are empty.
TAlapOsszetevo* KozeliGazda(int x, int y);

// The component highlighted under the mouse; null when none. Forgotten by each redraw
// and when the component clears its ownership (MuvGazdaTorles), so it never dangles.
extern TAlapOsszetevo* KiemeltOsszetevo;
// Hover highlighting at the mouse pixel: when KozeliGazda finds another component than
// KiemeltOsszetevo, the old one (unless selected) is drawn with MuvKiemelesVissza and the
// new one with MuvKiemeles. Returns the component now highlighted.
TAlapOsszetevo* KiemelesKovetes(int x, int y);

// ---- Lines ----

// A segment clipped to the drawing window: its ends in image coordinates (depth
// interpolated along the unclipped segment) and their parameters along it (0 at P, 1
// at Q).
struct TVagottSzakasz {
  T3DVektor Kezd, Vege;
  float KezdSzorzo = 0.0f, VegSzorzo = 1.0f;
};
// Clips P→Q (image coordinates) to the drawing window in the A–C plane. False: nothing
// of it is inside (or an end is not finite). A segment through a window corner meets
// two sides there once; an inside end on a side with the other end leaving through that
// side keeps the inside end alone.
bool VonalVagas(const T3DVektor& P, const T3DVektor& Q, TVagottSzakasz& Eredmeny);
// Rasterises P→Q: clipped, both ends rounded to pixels, n = max(|Δcolumn|, |Δrow|)
// steps, and Muvelet called n + 1 times (both end pixels) with the depth interpolated in
// single precision, no edge and the zero vector.
void VonalRajzolas(const T3DVektor& P, const T3DVektor& Q, TInterfeszFuggveny Muvelet,
                   std::uint32_t Szin, TAlapOsszetevo* Elem);

// ---- Rubber band (XOR, white) ----

void GumiTeglalapKezd(int x, int y);
// Erases the rectangle drawn last (if any) and draws the one between the anchor and (x, y).
void GumiTeglalap(int x, int y);
void GumiVonalKezd(int x, int y);
// Erases the line drawn last (if any) and draws the one from the start to (x, y).
void GumiVonal(int x, int y);

// ---- Hooks and set-up ----

// The inner-edge visibility test of the shaded triangles: may an inner edge El draw over
// a pixel that holds the outer edge TaroltEl at the image point TaroltPont? Null: yes.
using TBelsoElTeszt = bool (*)(void* TaroltEl, const T3DVektor& TaroltPont, void* El);
extern TBelsoElTeszt BelsoElLathato;

// Installs the pixel work of the thirteen drawing operations (RajzMuveletMegvalositas).
void KepernyoInterfeszBekotese();

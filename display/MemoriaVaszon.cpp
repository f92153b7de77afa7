// The memory canvas: pixel access, pen lines (Bresenham, both ends), the polygon fill
// (scanline over an active edge list, then the outline; a shorter way for polygons of
// horizontal and vertical sides), rectangles and the tiny font.
#include "display/MemoriaVaszon.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

// Draws pixels, lines, polygons, rectangles and small text into Kep, a W × H colour array stored
// row by row. Horizontal runs go through Sorkitoltes, which clips them, while single pixels are
// tested before they are written. Poligon tries the cheapest way first: segments and upright
// rectangles, then DerekszoguPoligon, then the general scanline fill with the outline on top. The
// pen, brush and font settings are read at the moment of drawing, so they must be set before the
// call. The edge and crossing lists are kept between polygons, so one canvas can fill only one
// polygon at a time.
TMemoriaVaszon::TMemoriaVaszon(int Szelesseg, int Magassag, std::uint32_t Szin) {
  Atmeretezes(Szelesseg, Magassag, Szin);
}

// Negative sizes become 0, which leaves an empty image where Benne has no pixel to accept. The old
// picture is lost and both counters restart.
void TMemoriaVaszon::Atmeretezes(int Szelesseg, int Magassag, std::uint32_t Szin) {
  W = std::max(0, Szelesseg);
  H = std::max(0, Magassag);
  Kep.assign(static_cast<std::size_t>(W) * static_cast<std::size_t>(H), Szin);
  PoligonDarab = 0;
  PixelDarab = 0;
}

void TMemoriaVaszon::SetPixel(int X, int Y, std::uint32_t Szin) {
  if (!Benne(X, Y)) return;
  Kep[static_cast<std::size_t>(Y) * W + X] = Szin;
  ++PixelDarab;
}

std::uint32_t TMemoriaVaszon::GetPixel(int X, int Y) const {
  // Outside the image the answer is 0, which a caller cannot tell from a black pixel.
  return Benne(X, Y) ? Kep[static_cast<std::size_t>(Y) * W + X] : 0u;
}

void TMemoriaVaszon::TollPixel(int X, int Y) {
  if (!Benne(X, Y)) return;
  std::uint32_t& p = Kep[static_cast<std::size_t>(Y) * W + X];
  // In XOR mode a second pass restores the pixel: 0x123456 with a white pen gives 0xEDCBA9, then
  // 0x123456 again. A figure must therefore visit each pixel once per drawing.
  p = TollMod == tmXor ? (p ^ TollSzin) : TollSzin;
}

void TMemoriaVaszon::Vonal(int X0, int Y0, int X1, int Y1) {
  VonalPixelei(X0, Y0, X1, Y1, [this](int x, int y) { TollPixel(x, y); });
}

// Both ends are included and the pen mode is ignored. A reversed range draws nothing instead of
// being swapped, so callers must order X0 and X1. On a 10-pixel-wide image −3 … 4 fills 0 … 4.
void TMemoriaVaszon::Sorkitoltes(int Y, int X0, int X1, std::uint32_t Szin) {
  if (Y < 0 || Y >= H) return;
  X0 = std::max(X0, 0);
  X1 = std::min(X1, W - 1);
  if (X0 > X1) return;
  std::uint32_t* Sor = Kep.data() + static_cast<std::size_t>(Y) * W;
  std::fill(Sor + X0, Sor + X1 + 1, Szin);
}

void TMemoriaVaszon::Poligon(std::span<const TPixelPont> Csucsok) {
  if (Csucsok.empty()) return;
  ++PoligonDarab;
  const std::size_t n = Csucsok.size();

  // The polygon output gives mostly segments and rectangles of pixels: filled at once.
  const bool Szakasz = n == 2 && (Csucsok[0].X == Csucsok[1].X || Csucsok[0].Y == Csucsok[1].Y);
  // The two halves accept a first side that is horizontal or vertical. Either way vertices 0 and 2
  // are opposite corners, which the limits below rely on.
  const bool Teglalap = n == 4 && ((Csucsok[0].Y == Csucsok[1].Y && Csucsok[1].X == Csucsok[2].X &&
                                    Csucsok[2].Y == Csucsok[3].Y && Csucsok[3].X == Csucsok[0].X) ||
                                   (Csucsok[0].X == Csucsok[1].X && Csucsok[1].Y == Csucsok[2].Y &&
                                    Csucsok[2].X == Csucsok[3].X && Csucsok[3].Y == Csucsok[0].Y));
  if (Szakasz || Teglalap) {
    // std::minmax returns references here; they point into Csucsok, which outlives them.
    const auto [xa, xb] = std::minmax(Csucsok[0].X, Csucsok[Szakasz ? 1 : 2].X);
    const auto [ya, yb] = std::minmax(Csucsok[0].Y, Csucsok[Szakasz ? 1 : 2].Y);
    // Pen and brush differ only for the outline ring.
    for (int y = std::max(ya, 0); y <= std::min(yb, H - 1); ++y) {
      const bool Szel = y == ya || y == yb;
      if (Szel || TollSzin == EcsetSzin) {
        Sorkitoltes(y, xa, xb, Szel ? TollSzin : EcsetSzin);
      } else {
        Sorkitoltes(y, xa, xb, EcsetSzin);
        // The sides go over the brush run. For a vertical segment xa equals xb, so the pen
        // replaces the single brush pixel.
        if (Benne(xa, y)) Kep[static_cast<std::size_t>(y) * W + xa] = TollSzin;
        if (Benne(xb, y)) Kep[static_cast<std::size_t>(y) * W + xb] = TollSzin;
      }
    }
    return;
  }

  if (DerekszoguPoligon(Csucsok)) return;

  // The inside: rows sampled at the pixel centres, each edge active on Y0 ≤ y < Y1.
  Elek.clear();
  for (std::size_t i = 0; i < n; ++i) {
    const TPixelPont& a = Csucsok[i];
    const TPixelPont& b = Csucsok[(i + 1) % n];
    // A horizontal edge has no step per row and would divide by zero; the outline draws its
    // pixels.
    if (a.Y == b.Y) continue;
    const TPixelPont& f = a.Y < b.Y ? a : b;
    const TPixelPont& l = a.Y < b.Y ? b : a;
    // An edge from (2, 1) to (8, 4) is stored with X 2 and step 2, so it crosses row 3 at 2 + 2 ×
    // 2 = 6.
    Elek.push_back({double(f.X), double(l.X - f.X) / double(l.Y - f.Y), f.Y, l.Y});
  }
  // Sorting by first row lets Kovetkezo move only forward.
  std::sort(Elek.begin(), Elek.end(), [](const TEl& a, const TEl& b) { return a.Y0 < b.Y0; });
  if (!Elek.empty()) {
    int Ymax = Elek.front().Y1;
    for (const TEl& e : Elek) Ymax = std::max(Ymax, e.Y1);
    Aktiv.clear();
    std::size_t Kovetkezo = 0;
    int y = std::max(Elek.front().Y0, 0);
    const int Utolso = std::min(Ymax - 1, H - 1);
    for (; y <= Utolso; ++y) {
      while (Kovetkezo < Elek.size() && Elek[Kovetkezo].Y0 <= y) Aktiv.push_back(int(Kovetkezo++));
      // Removed after the new edges are added, so edges that end above the image drop out in the
      // first row. Leaving out row Y1 makes a vertex between two descending edges count once,
      // which keeps the crossings paired.
      std::erase_if(Aktiv, [&](int e) { return Elek[e].Y1 <= y; });
      Metszetek.clear();
      for (int e : Aktiv) Metszetek.push_back(Elek[e].X + (y - Elek[e].Y0) * Elek[e].Lepes);
      std::sort(Metszetek.begin(), Metszetek.end());
      // Crossings are taken in pairs, the inside lying between them. Rounding is inward: 2.5 and
      // 6.3 fill 3 … 6, while 2.3 and 2.7 fill nothing.
      for (std::size_t m = 0; m + 1 < Metszetek.size(); m += 2)
        Sorkitoltes(y, int(std::ceil(Metszetek[m])), int(std::floor(Metszetek[m + 1])), EcsetSzin);
    }
  }

  // Drawn after the fill so that the pen wins on the boundary; it also covers the last row, which
  // the half-open edges leave out.
  PoligonKeruletPixelei(
      Csucsok, [this](int y, int x0, int x1) { Sorkitoltes(y, x0, x1, TollSzin); },
      [this](int x, int y) {
        if (Benne(x, y)) Kep[static_cast<std::size_t>(y) * W + x] = TollSzin;
      });
}

bool TMemoriaVaszon::DerekszoguPoligon(std::span<const TPixelPont> Csucsok) {
  return DerekszoguPoligonSorai(Csucsok, H, TollSzin == EcsetSzin, [this](int y, int x0, int x1, bool Toll) {
    const std::uint32_t Szin = Toll ? TollSzin : EcsetSzin;
    // A single pixel is written directly with only its column tested, so the rows handed over must
    // lie in 0 … H − 1.
    if (x0 != x1)
      Sorkitoltes(y, x0, x1, Szin);
    else if (x0 >= 0 && x0 < W)
      Kep[static_cast<std::size_t>(y) * W + x0] = Szin;  // a vertical side's pixel
  });
}

void TMemoriaVaszon::SzinekSoronkent(int X0, int Y0, int X1, int Y1, const std::uint32_t* Forras,
                                     std::size_t SorHossz, TReszFuttato Futtato) {
  // Clipped to the canvas only: Forras is read at the same column and row, so it must cover the
  // clipped rectangle.
  X0 = std::max(X0, 0), Y0 = std::max(Y0, 0), X1 = std::min(X1, W - 1), Y1 = std::min(Y1, H - 1);
  if (X0 > X1 || Y0 > Y1) return;
  const int Sorok = Y1 - Y0 + 1;
  const int Db = std::min(Sorok, 64);
  Futtato(Db, [&](int s) {
    // Each part ends where the next begins, so the parts write disjoint rows. With 100 rows in 64
    // parts, part 0 takes row 0 and part 1 rows 1 and 2, counted from Y0.
    for (int y = Y0 + Sorok * s / Db; y < Y0 + Sorok * (s + 1) / Db; ++y)
      std::copy_n(Forras + static_cast<std::size_t>(y) * SorHossz + static_cast<std::size_t>(X0), X1 - X0 + 1,
                  Kep.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(W) + static_cast<std::size_t>(X0));
  });
}

void TMemoriaVaszon::Teglalap(int X0, int Y0, int X1, int Y1) {
  TeglalapPixelei(X0, Y0, X1, Y1, [this](int x, int y) { TollPixel(x, y); });
}

void TMemoriaVaszon::KitoltottTeglalap(int X0, int Y0, int X1, int Y1) {
  // Needed because Sorkitoltes ignores reversed ranges.
  if (X0 > X1) std::swap(X0, X1);
  if (Y0 > Y1) std::swap(Y0, Y1);
  for (int y = std::max(Y0, 0); y <= std::min(Y1, H - 1); ++y) Sorkitoltes(y, X0, X1, EcsetSzin);
}

namespace {

// Rows of a 3 × 5 glyph, top first; bit 2 is the left column.
struct TBetuKep {
  char Betu;
  std::uint8_t Sorok[5];
};
constexpr TBetuKep Betuk[] = {
    {'0', {7, 5, 5, 5, 7}}, {'1', {2, 6, 2, 2, 7}}, {'2', {7, 1, 7, 4, 7}}, {'3', {7, 1, 7, 1, 7}},
    {'4', {5, 5, 7, 1, 1}}, {'5', {7, 4, 7, 1, 7}}, {'6', {7, 4, 7, 5, 7}}, {'7', {7, 1, 1, 1, 1}},
    {'8', {7, 5, 7, 5, 7}}, {'9', {7, 5, 7, 1, 7}}, {'.', {0, 0, 0, 0, 2}}, {',', {0, 0, 0, 2, 4}},
    {'-', {0, 0, 7, 0, 0}}, {'+', {0, 2, 7, 2, 0}}, {'E', {7, 4, 7, 4, 7}}, {'x', {0, 5, 2, 5, 0}},
    {' ', {0, 0, 0, 0, 0}},
};
constexpr TBetuKep Doboz{'?', {7, 7, 7, 7, 7}};

const TBetuKep& BetuKepe(unsigned char c) {
  for (const TBetuKep& b : Betuk)
    if (static_cast<unsigned char>(b.Betu) == c) return b;
  // Characters without a glyph, accented letters among them, appear as a filled box.
  return Doboz;
}

// One character per UTF-8 sequence: continuation bytes do not start a character.
bool KaraktertKezd(unsigned char c) { return (c & 0xC0) != 0x80; }

// Half the height rounded up, so 9 gives 5. Measuring and drawing both use it, which keeps the
// measured width equal to the drawn advance.
int CellaSzelesseg(int Magassag) { return std::max(1, (Magassag + 1) / 2); }

}  // namespace

TPixelPont TMemoriaVaszon::SzovegMerete(std::string_view Szoveg) const {
  int Darab = 0;
  for (unsigned char c : Szoveg) Darab += KaraktertKezd(c) ? 1 : 0;
  return {Darab * CellaSzelesseg(BetuMagassag), BetuMagassag};
}

void TMemoriaVaszon::SzovegTeglalapba(int X0, int Y0, int X1, int Y1, int X, int Y,
                                      std::string_view Szoveg) {
  // The corners are ordered here as well, because the glyph clipping below compares with X0 … X1
  // and Y0 … Y1.
  if (X0 > X1) std::swap(X0, X1);
  if (Y0 > Y1) std::swap(Y0, Y1);
  KitoltottTeglalap(X0, Y0, X1, Y1);
  const int Cella = CellaSzelesseg(BetuMagassag);
  // Size of one glyph dot in pixels. Height 20 gives 2, so the glyph is 10 pixels high and starts
  // (20 − 10) / 2 = 5 below Y.
  const int s = std::max(1, BetuMagassag / 10);
  const int Felso = Y + std::max(0, (BetuMagassag - 5 * s) / 2);
  int Hely = X;
  for (unsigned char c : Szoveg) {
    // Continuation bytes neither draw nor advance, so an accented letter takes one cell.
    if (!KaraktertKezd(c)) continue;
    const TBetuKep& b = BetuKepe(c);
    for (int r = 0; r < 5; ++r)
      for (int o = 0; o < 3; ++o) {
        if (!(b.Sorok[r] & (4 >> o))) continue;
        for (int dy = 0; dy < s; ++dy)
          for (int dx = 0; dx < s; ++dx) {
            const int px = Hely + 1 + o * s + dx, py = Felso + r * s + dy;
            if (px >= X0 && px <= X1 && py >= Y0 && py <= Y1 && Benne(px, py))
              Kep[static_cast<std::size_t>(py) * W + px] = BetuSzin;
          }
      }
    Hely += Cella;
  }
}

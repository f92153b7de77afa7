// The drawing image as the rasteriser sees it: a small abstract pixel canvas with a pen
// (colour, copy or XOR mode, width 1), a brush, a font height and colour. The windowed
// program implements it over its toolkit's image; the core and the tests use the memory
// canvas (display/MemoriaVaszon.h). Colours are 0x00BBGGRR, red in the low byte.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <utility>

// A pixel position (column X, row Y), or a width and height.
struct TPixelPont {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  friend bool operator==(const TPixelPont&, const TPixelPont&) = default;
};

// How the pen's lines meet the pixels: written over, or XOR-ed with the pen colour
// (drawing the same figure twice in XOR restores the image).
enum TTollMod : std::uint8_t { tmMasolas, tmXor };

// Rectangles are given by two corners, both included (X0..X1, Y0..Y1 in any order).
// Every operation clips to the image; nothing outside it is touched.
class TVaszon {
 public:
  virtual ~TVaszon() = default;

  virtual int Szelesseg() const = 0;
  virtual int Magassag() const = 0;

  // Pixels[X][Y]; not affected by the pen mode. Outside the image: nothing / 0.
  virtual void SetPixel(int X, int Y, std::uint32_t Szin) = 0;
  virtual std::uint32_t GetPixel(int X, int Y) const = 0;

  // A closed polygon through the pixel centres of the vertices, filled with the brush and
  // outlined with the pen (width 1), so every pixel on its outline is covered too: a
  // polygon through the corner pixels of a block of pixels covers exactly that block.
  virtual void Poligon(std::span<const TPixelPont> Csucsok) = 0;
  // A pen line from (X0, Y0) to (X1, Y1), both end pixels included, each pixel once.
  virtual void Vonal(int X0, int Y0, int X1, int Y1) = 0;
  // The outline of a rectangle with the pen, each pixel once (so XOR twice erases it).
  virtual void Teglalap(int X0, int Y0, int X1, int Y1) = 0;
  // A rectangle filled with the brush colour.
  virtual void KitoltottTeglalap(int X0, int Y0, int X1, int Y1) = 0;

  // Width and height of a UTF-8 text in the current font height.
  virtual TPixelPont SzovegMerete(std::string_view Szoveg) const = 0;
  // Fills the box with the brush and writes the text at (X, Y) (its top-left corner) in
  // the font colour, clipped to the box.
  virtual void SzovegTeglalapba(int X0, int Y0, int X1, int Y1, int X, int Y,
                                std::string_view Szoveg) = 0;

  // Copies the rectangle (X0, Y0)–(X1, Y1) of Forras so that its top-left corner lands on
  // (CelX, CelY). Pixel by pixel unless an implementation knows better.
  virtual void TeglalapMasolas(int CelX, int CelY, const TVaszon& Forras, int X0, int Y0, int X1,
                               int Y1);

  // Columns X0 … X1 of rows Y0 … Y1 (inside the image) take the colours of Forras, the
  // pixel (x, y) being Forras[y·SorHossz + x]: the colour buffer handed over row by row.
  // Futtato(Db, Munka) runs Munka(0) … Munka(Db − 1), perhaps side by side on several
  // threads; an implementation that uses it writes disjoint rows in the parts and
  // nothing else. Pixel by pixel on the calling thread unless an implementation knows
  // better.
  using TReszFuttato = void (*)(int Db, const std::function<void(int)>& Munka);
  virtual void SzinekSoronkent(int X0, int Y0, int X1, int Y1, const std::uint32_t* Forras, std::size_t SorHossz,
                               TReszFuttato Futtato);

  // The redraw hides the image while it draws and shows it afterwards; an image that is
  // never on screen ignores this.
  virtual void Lathatosag(bool) {}

  void SetTollSzin(std::uint32_t Szin) { TollSzin = Szin; }
  void SetTollMod(TTollMod Mod) { TollMod = Mod; }
  void SetEcsetSzin(std::uint32_t Szin) { EcsetSzin = Szin; }
  void SetBetuSzin(std::uint32_t Szin) { BetuSzin = Szin; }
  void SetBetuMagassag(int Magassag) { BetuMagassag = Magassag; }
  std::uint32_t GetTollSzin() const { return TollSzin; }
  TTollMod GetTollMod() const { return TollMod; }
  std::uint32_t GetEcsetSzin() const { return EcsetSzin; }
  std::uint32_t GetBetuSzin() const { return BetuSzin; }
  int GetBetuMagassag() const { return BetuMagassag; }

 protected:
  std::uint32_t TollSzin = 0xFFFFFF;
  TTollMod TollMod = tmMasolas;
  std::uint32_t EcsetSzin = 0xFFFFFF;
  std::uint32_t BetuSzin = 0x000000;
  int BetuMagassag = 13;
};

// The pixels of a pen line from (X0, Y0) to (X1, Y1): Bresenham, both ends, each
// pixel once, handed to Ir(x, y). Every canvas draws its pen lines with this one walk,
// so an XOR line drawn twice erases exactly what it drew on any of them.
template <class Iras>
void VonalPixelei(int X0, int Y0, int X1, int Y1, Iras Ir) {
  const long dx = X1 > X0 ? long(X1) - X0 : long(X0) - X1;
  const long dy = -(Y1 > Y0 ? long(Y1) - Y0 : long(Y0) - Y1);
  const int sx = X0 < X1 ? 1 : -1, sy = Y0 < Y1 ? 1 : -1;
  long Hiba = dx + dy;
  for (;;) {
    Ir(X0, Y0);
    if (X0 == X1 && Y0 == Y1) break;
    const long e2 = 2 * Hiba;
    if (e2 >= dy) {
      Hiba += dy;
      X0 += sx;
    }
    if (e2 <= dx) {
      Hiba += dx;
      Y0 += sy;
    }
  }
}

// The outline pixels of the rectangle with corners (X0, Y0) and (X1, Y1), both
// included, each pixel once, handed to Ir(x, y).
template <class Iras>
void TeglalapPixelei(int X0, int Y0, int X1, int Y1, Iras Ir) {
  if (X0 > X1) std::swap(X0, X1);
  if (Y0 > Y1) std::swap(Y0, Y1);
  for (int x = X0; x <= X1; ++x) Ir(x, Y0);
  if (Y1 != Y0)
    for (int x = X0; x <= X1; ++x) Ir(x, Y1);
  for (int y = Y0 + 1; y < Y1; ++y) {
    Ir(X0, y);
    if (X1 != X0) Ir(X1, y);
  }
}

// The outline of a polygon, so that the pixels on its edges belong to it as well:
// a horizontal edge goes to Sor(y, x0, x1), every other edge pixel by pixel to Pont(x, y).
template <class SorIras, class PontIras>
void PoligonKeruletPixelei(std::span<const TPixelPont> Csucsok, SorIras Sor, PontIras Pont) {
  const std::size_t n = Csucsok.size();
  for (std::size_t i = 0; i < n; ++i) {
    const TPixelPont& a = Csucsok[i];
    const TPixelPont& b = Csucsok[(i + 1) % n];
    if (a.Y == b.Y)
      Sor(a.Y, a.X < b.X ? a.X : b.X, a.X < b.X ? b.X : a.X);
    else
      VonalPixelei(a.X, a.Y, b.X, b.Y, Pont);
  }
}

// The pixels of a closed polygon whose sides are all horizontal or vertical (the polygon
// output's regions), with at most 64 vertical sides, as Poligon covers them: the inside
// (the pixel centres between the vertical sides, even-odd) as brush runs Sor(y, x0, x1,
// false), then the outline as pen runs Sor(y, x0, x1, true), rows y in 0 … Magassag − 1
// only, x0 and x1 possibly outside the image. Egyszinu: pen and brush share a colour.
// False, with nothing handed over, for any other polygon. A vertical side crosses every
// row at its own column, so the crossings are whole numbers and need no rounding, and the
// vertical sides put in order of column once give every row its crossings in order.
template <class SorIras>
bool DerekszoguPoligonSorai(std::span<const TPixelPont> Csucsok, int Magassag, bool Egyszinu, SorIras Sor) {
  constexpr std::size_t LegtobbFuggoleges = 64;
  struct TFuggoleges {
    int X, Y0, Y1;  // rows Y0 ≤ y < Y1
  };
  std::array<TFuggoleges, LegtobbFuggoleges> Fuggolegesek;
  std::size_t Db = 0;
  const std::size_t n = Csucsok.size();
  int Ymin = 0, Ymax = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const TPixelPont& a = Csucsok[i];
    const TPixelPont& b = Csucsok[i + 1 == n ? 0 : i + 1];
    if (a.Y == b.Y) continue;
    if (a.X != b.X || Db == LegtobbFuggoleges) return false;
    const auto [y0, y1] = std::minmax(a.Y, b.Y);
    Ymin = Db == 0 ? y0 : std::min(Ymin, y0);
    Ymax = Db == 0 ? y1 : std::max(Ymax, y1);
    Fuggolegesek[Db++] = {a.X, y0, y1};
  }
  for (std::size_t k = 1; k < Db; ++k) {
    const TFuggoleges f = Fuggolegesek[k];
    std::size_t j = k;
    for (; j > 0 && Fuggolegesek[j - 1].X > f.X; --j) Fuggolegesek[j] = Fuggolegesek[j - 1];
    Fuggolegesek[j] = f;
  }
  std::array<int, LegtobbFuggoleges> Metszet;
  const int Utolso = std::min(Ymax - 1, Magassag - 1);
  for (int y = std::max(Ymin, 0); y <= Utolso && Db > 0; ++y) {
    // The row's crossings, gathered without a branch per side.
    std::size_t m = 0;
    for (std::size_t k = 0; k < Db; ++k) {
      const TFuggoleges& f = Fuggolegesek[k];
      Metszet[m] = f.X;
      m += static_cast<std::size_t>(f.Y0 <= y) & static_cast<std::size_t>(y < f.Y1);
    }
    for (std::size_t k = 0; k + 1 < m; k += 2) Sor(y, Metszet[k], Metszet[k + 1], false);
  }
  // The outline. A closed polygon crosses every row an even number of times, so the
  // inside already holds each vertical side's pixels but its lowest one: with pen and
  // brush alike (the polygon output's case) only that one is left to write.
  for (std::size_t i = 0; i < n; ++i) {
    const TPixelPont& a = Csucsok[i];
    const TPixelPont& b = Csucsok[i + 1 == n ? 0 : i + 1];
    if (a.Y == b.Y) {
      if (a.Y >= 0 && a.Y < Magassag) Sor(a.Y, std::min(a.X, b.X), std::max(a.X, b.X), true);
    } else {
      const auto [y0, y1] = std::minmax(a.Y, b.Y);
      for (int y = std::max(Egyszinu ? y1 : y0, 0); y <= std::min(y1, Magassag - 1); ++y) Sor(y, a.X, a.X, true);
    }
  }
  return true;
}

// The canvas in memory: an image of 32-bit pixels 0x00BBGGRR, row by row (pixel (X, Y) at
// Y·width + X), for the core without windows, the tests and the benchmarks.
// Text is drawn with a tiny built-in font: every character takes a cell of
// ceil(height / 2) × height pixels; digits, '.', ',', '+', '-', 'E' and 'x' have 3 × 5
// glyphs (scaled by height / 10, at least 1), a blank is empty, every other character
// is a filled 3 × 5 box. Widths are thus a plain count of characters.
#pragma once

#include <cstdint>
#include <vector>

#include "display/Vaszon.h"

class TMemoriaVaszon : public TVaszon {
 public:
  // A Szelesseg × Magassag image filled with Szin (negative sizes count as 0).
  explicit TMemoriaVaszon(int Szelesseg = 0, int Magassag = 0, std::uint32_t Szin = 0);
  // New size, every pixel Szin.
  void Atmeretezes(int Szelesseg, int Magassag, std::uint32_t Szin = 0);

  int Szelesseg() const override { return W; }
  int Magassag() const override { return H; }
  void SetPixel(int X, int Y, std::uint32_t Szin) override;
  std::uint32_t GetPixel(int X, int Y) const override;
  // The pen mode does not apply to polygons: fill and outline are written.
  void Poligon(std::span<const TPixelPont> Csucsok) override;
  void Vonal(int X0, int Y0, int X1, int Y1) override;
  void Teglalap(int X0, int Y0, int X1, int Y1) override;
  void KitoltottTeglalap(int X0, int Y0, int X1, int Y1) override;
  // Row by row with a copy per row, the parts of rows side by side.
  void SzinekSoronkent(int X0, int Y0, int X1, int Y1, const std::uint32_t* Forras, std::size_t SorHossz,
                       TReszFuttato Futtato) override;
  TPixelPont SzovegMerete(std::string_view Szoveg) const override;
  void SzovegTeglalapba(int X0, int Y0, int X1, int Y1, int X, int Y,
                        std::string_view Szoveg) override;

  // The pixels, row by row.
  const std::vector<std::uint32_t>& Pixelek() const { return Kep; }

  // How many polygons and single pixels were drawn since the last Atmeretezes (or since
  // the counts were zeroed): the measure of how well the polygon output merges.
  long PoligonDarab = 0;
  long PixelDarab = 0;

 private:
  bool Benne(int X, int Y) const { return X >= 0 && Y >= 0 && X < W && Y < H; }
  // A pixel of the pen, in the pen mode.
  void TollPixel(int X, int Y);
  void Sorkitoltes(int Y, int X0, int X1, std::uint32_t Szin);
  // Poligon for a polygon of horizontal and vertical sides only (at most 64 vertical
  // ones); false, with nothing drawn, for any other.
  bool DerekszoguPoligon(std::span<const TPixelPont> Csucsok);

  int W = 0;
  int H = 0;
  std::vector<std::uint32_t> Kep;
  // Scratch of the polygon fill, kept between calls so that filling allocates nothing.
  struct TEl {
    double X;      // the column at the edge's first row
    double Lepes;  // change of the column per row
    int Y0, Y1;    // rows Y0 ≤ y < Y1
  };
  std::vector<TEl> Elek;
  std::vector<int> Aktiv;
  std::vector<double> Metszetek;
};

// The drawing image of the windowed program: the canvas of the rasteriser over a QImage
// (Format_RGB32). Pixel for pixel it draws what the memory canvas draws for the same
// calls, so the picture, picking and the XOR rubber band behave the same with or without
// windows; only the text differs, which is written with a real font.
#pragma once

#include <QFont>
#include <QImage>
#include <cstdint>

#include "display/Vaszon.h"

// Canvas colour 0x00BBGGRR → QRgb 0xFFRRGGBB (opaque), and back (the alpha is dropped).
inline QRgb QRgbSzin(std::uint32_t Szin) {
  return 0xFF000000u | ((Szin & 0xFFu) << 16) | (Szin & 0xFF00u) | ((Szin >> 16) & 0xFFu);
}
inline std::uint32_t VaszonSzine(QRgb Szin) {
  return ((Szin & 0xFFu) << 16) | (Szin & 0xFF00u) | ((Szin >> 16) & 0xFFu);
}

class TQtVaszon : public TVaszon {
 public:
  // A Szelesseg × Magassag image filled with Szin (negative sizes count as 0).
  explicit TQtVaszon(int Szelesseg = 0, int Magassag = 0, std::uint32_t Szin = 0);
  // New size, every pixel Szin.
  void Atmeretezes(int Szelesseg, int Magassag, std::uint32_t Szin = 0);

  int Szelesseg() const override { return Kepe.width(); }
  int Magassag() const override { return Kepe.height(); }
  // Only the low 24 bits of a colour are kept (the image has no room for more).
  void SetPixel(int X, int Y, std::uint32_t Szin) override;
  std::uint32_t GetPixel(int X, int Y) const override;
  // As on the memory canvas, the pen mode does not apply to polygons.
  void Poligon(std::span<const TPixelPont> Csucsok) override;
  void Vonal(int X0, int Y0, int X1, int Y1) override;
  void Teglalap(int X0, int Y0, int X1, int Y1) override;
  // The image's rows found once, then the parts of rows converted side by side.
  void SzinekSoronkent(int X0, int Y0, int X1, int Y1, const std::uint32_t* Forras, std::size_t SorHossz,
                       TReszFuttato Futtato) override;
  void KitoltottTeglalap(int X0, int Y0, int X1, int Y1) override;
  // Height is the font's line height: the font is the largest pixel size of the
  // system's general font whose line height fits into the font height (the height of a
  // character cell, as the canvas's callers count it).
  TPixelPont SzovegMerete(std::string_view Szoveg) const override;
  void SzovegTeglalapba(int X0, int Y0, int X1, int Y1, int X, int Y,
                        std::string_view Szoveg) override;
  // From another Qt canvas in one image copy; from any other canvas pixel by pixel.
  void TeglalapMasolas(int CelX, int CelY, const TVaszon& Forras, int X0, int Y0, int X1,
                       int Y1) override;

  // The image itself, for showing and saving.
  const QImage& Kep() const { return Kepe; }

 private:
  bool Benne(int X, int Y) const { return X >= 0 && Y >= 0 && X < Kepe.width() && Y < Kepe.height(); }
  QRgb* Sor(int Y) { return reinterpret_cast<QRgb*>(Kepe.scanLine(Y)); }
  // One pixel of the pen, in the pen mode.
  void TollPixel(int X, int Y);
  // Columns X0 … X1 of row Y (clipped) set to the image colour Szin.
  void Sorkitoltes(int Y, int X0, int X1, QRgb Szin);
  // The font for the current font height (kept until the height changes).
  const QFont& Betutipus() const;

  QImage Kepe;
  mutable QFont BetuTipus;
  mutable int BetuTipusMagassaga = -1;
};

// The canvas operations with a generic form: the rectangle copy and the colour rows,
// pixel by pixel.
#include "display/Vaszon.h"

#include <algorithm>

void TVaszon::TeglalapMasolas(int CelX, int CelY, const TVaszon& Forras, int X0, int Y0, int X1,
                              int Y1) {
  if (X0 > X1) std::swap(X0, X1);
  if (Y0 > Y1) std::swap(Y0, Y1);
  for (int y = Y0; y <= Y1; ++y)
    for (int x = X0; x <= X1; ++x)
      SetPixel(CelX + (x - X0), CelY + (y - Y0), Forras.GetPixel(x, y));
}

void TVaszon::SzinekSoronkent(int X0, int Y0, int X1, int Y1, const std::uint32_t* Forras, std::size_t SorHossz,
                              TReszFuttato) {
  for (int y = Y0; y <= Y1; ++y)
    for (int x = X0; x <= X1; ++x)
      SetPixel(x, y, Forras[static_cast<std::size_t>(y) * SorHossz + static_cast<std::size_t>(x)]);
}

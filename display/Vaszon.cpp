// The one canvas operation with a generic form: the rectangle copy, pixel by pixel.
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

// The Qt canvas. Pen lines and outlines are written pixel by pixel with the same
// Bresenham walk as the memory canvas: Qt's cosmetic lines break ties between two
// pixels differently, and the XOR rubber band must erase exactly what it drew. The
// inside of a general polygon is Qt's fill, sampled at the pixel centres like the
// memory canvas's scanline fill; text is QPainter's with the system's general font.
#include "ui/QtVaszon.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cstdlib>

TQtVaszon::TQtVaszon(int Szelesseg, int Magassag, std::uint32_t Szin) {
  Atmeretezes(Szelesseg, Magassag, Szin);
}

void TQtVaszon::Atmeretezes(int Szelesseg, int Magassag, std::uint32_t Szin) {
  Kepe = QImage(std::max(0, Szelesseg), std::max(0, Magassag), QImage::Format_RGB32);
  Kepe.fill(QRgbSzin(Szin));
}

void TQtVaszon::SetPixel(int X, int Y, std::uint32_t Szin) {
  if (Benne(X, Y)) Sor(Y)[X] = QRgbSzin(Szin);
}

std::uint32_t TQtVaszon::GetPixel(int X, int Y) const {
  if (!Benne(X, Y)) return 0u;
  return VaszonSzine(reinterpret_cast<const QRgb*>(Kepe.constScanLine(Y))[X]);
}

void TQtVaszon::TollPixel(int X, int Y) {
  if (!Benne(X, Y)) return;
  QRgb& p = Sor(Y)[X];
  // XOR on the colour bits only: the alpha of an RGB32 image stays opaque.
  p = TollMod == tmXor ? (p ^ (QRgbSzin(TollSzin) & 0x00FFFFFFu)) : QRgbSzin(TollSzin);
}

void TQtVaszon::Vonal(int X0, int Y0, int X1, int Y1) {
  VonalPixelei(X0, Y0, X1, Y1, [this](int x, int y) { TollPixel(x, y); });
}

void TQtVaszon::Sorkitoltes(int Y, int X0, int X1, QRgb Szin) {
  if (Y < 0 || Y >= Kepe.height()) return;
  X0 = std::max(X0, 0);
  X1 = std::min(X1, Kepe.width() - 1);
  if (X0 > X1) return;
  QRgb* s = Sor(Y);
  std::fill(s + X0, s + X1 + 1, Szin);
}

void TQtVaszon::Poligon(std::span<const TPixelPont> Csucsok) {
  if (Csucsok.empty() || Kepe.isNull()) return;
  const std::size_t n = Csucsok.size();
  const QRgb Toll = QRgbSzin(TollSzin), Ecset = QRgbSzin(EcsetSzin);

  // The rows of the image found once for the whole polygon (every row access would
  // check again that the image is not shared).
  QRgb* const Alap = reinterpret_cast<QRgb*>(Kepe.bits());
  const qsizetype SorHossz = Kepe.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
  const int W = Kepe.width(), H = Kepe.height();
  auto Kitolt = [Alap, SorHossz, W, H](int y, int x0, int x1, QRgb Szin) {
    if (y < 0 || y >= H) return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, W - 1);
    if (x0 > x1) return;
    QRgb* const s = Alap + y * SorHossz;
    std::fill(s + x0, s + x1 + 1, Szin);
  };

  // Axis-parallel segments and rectangles (most of what the polygon output gives): the
  // rows at once, the outline ring in the pen colour.
  const bool Szakasz = n == 2 && (Csucsok[0].X == Csucsok[1].X || Csucsok[0].Y == Csucsok[1].Y);
  const bool Teglalap = n == 4 && ((Csucsok[0].Y == Csucsok[1].Y && Csucsok[1].X == Csucsok[2].X &&
                                    Csucsok[2].Y == Csucsok[3].Y && Csucsok[3].X == Csucsok[0].X) ||
                                   (Csucsok[0].X == Csucsok[1].X && Csucsok[1].Y == Csucsok[2].Y &&
                                    Csucsok[2].X == Csucsok[3].X && Csucsok[3].Y == Csucsok[0].Y));
  if (Szakasz || Teglalap) {
    const auto [xa, xb] = std::minmax(Csucsok[0].X, Csucsok[Szakasz ? 1 : 2].X);
    const auto [ya, yb] = std::minmax(Csucsok[0].Y, Csucsok[Szakasz ? 1 : 2].Y);
    for (int y = std::max(ya, 0); y <= std::min(yb, H - 1); ++y) {
      if (y == ya || y == yb) {
        Kitolt(y, xa, xb, Toll);
      } else {
        Kitolt(y, xa, xb, Ecset);
        Kitolt(y, xa, xa, Toll);
        Kitolt(y, xb, xb, Toll);
      }
    }
    return;
  }

  // Horizontal and vertical sides only (the other regions of the polygon output): the
  // rows at once, as the memory canvas fills them.
  if (DerekszoguPoligonSorai(Csucsok, H, Toll == Ecset, [&Kitolt, Toll, Ecset](int y, int x0, int x1, bool T) {
        Kitolt(y, x0, x1, T ? Toll : Ecset);
      }))
    return;

  // The inside: a vertex stands for its pixel's centre, so the fill takes exactly the
  // pixels whose centres lie inside (even-odd, as the memory canvas's scanline does).
  if (n >= 3) {
    QPolygonF Sokszog;
    Sokszog.reserve(static_cast<qsizetype>(n));
    for (const TPixelPont& p : Csucsok) Sokszog << QPointF(p.X + 0.5, p.Y + 0.5);
    QPainter Festo(&Kepe);
    Festo.setPen(Qt::NoPen);
    Festo.setBrush(QColor::fromRgb(Ecset));
    Festo.drawPolygon(Sokszog, Qt::OddEvenFill);
  }

  // The outline over it: the pixels on the edges belong to the polygon, in the pen
  // colour (the centres that lie exactly on an edge are among them).
  PoligonKeruletPixelei(
      Csucsok, [this, Toll](int y, int x0, int x1) { Sorkitoltes(y, x0, x1, Toll); },
      [this, Toll](int x, int y) {
        if (Benne(x, y)) Sor(y)[x] = Toll;
      });
}

void TQtVaszon::SzinekSoronkent(int X0, int Y0, int X1, int Y1, const std::uint32_t* Forras, std::size_t SorHossz,
                                TReszFuttato Futtato) {
  if (Kepe.isNull()) return;
  X0 = std::max(X0, 0), Y0 = std::max(Y0, 0), X1 = std::min(X1, Kepe.width() - 1), Y1 = std::min(Y1, Kepe.height() - 1);
  if (X0 > X1 || Y0 > Y1) return;
  // bits() detaches the image here, on the calling thread; the parts only write rows.
  QRgb* const Alap = reinterpret_cast<QRgb*>(Kepe.bits());
  const qsizetype SorHosszKep = Kepe.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
  const int Sorok = Y1 - Y0 + 1;
  const int Db = std::min(Sorok, 64);
  Futtato(Db, [&](int s) {
    for (int y = Y0 + Sorok * s / Db; y < Y0 + Sorok * (s + 1) / Db; ++y) {
      // The colour buffer and the image never overlap: said so, the loop is vectorised.
      const std::uint32_t* __restrict f = Forras + static_cast<std::size_t>(y) * SorHossz;
      QRgb* __restrict c = Alap + y * SorHosszKep;
      for (int x = X0; x <= X1; ++x) c[x] = QRgbSzin(f[x]);
    }
  });
}

void TQtVaszon::Teglalap(int X0, int Y0, int X1, int Y1) {
  TeglalapPixelei(X0, Y0, X1, Y1, [this](int x, int y) { TollPixel(x, y); });
}

void TQtVaszon::KitoltottTeglalap(int X0, int Y0, int X1, int Y1) {
  if (X0 > X1) std::swap(X0, X1);
  if (Y0 > Y1) std::swap(Y0, Y1);
  const QRgb Ecset = QRgbSzin(EcsetSzin);
  for (int y = std::max(Y0, 0); y <= std::min(Y1, Kepe.height() - 1); ++y)
    Sorkitoltes(y, X0, X1, Ecset);
}

const QFont& TQtVaszon::Betutipus() const {
  if (BetuTipusMagassaga != BetuMagassag) {
    QFont f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    // Exact colours: the legend's text colour is chosen against the background, and
    // the canvas's pixels are compared with the colours that were drawn.
    f.setStyleStrategy(QFont::NoAntialias);
    int Meret = std::max(1, BetuMagassag);
    f.setPixelSize(Meret);
    while (Meret > 1 && QFontMetrics(f).height() > BetuMagassag) f.setPixelSize(--Meret);
    BetuTipus = f;
    BetuTipusMagassaga = BetuMagassag;
  }
  return BetuTipus;
}

namespace {

QString Utf8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Fonts exist only in a Qt application; without one, text is neither measured nor drawn.
bool VanBetukeszlet() { return QGuiApplication::instance() != nullptr; }

}  // namespace

TPixelPont TQtVaszon::SzovegMerete(std::string_view Szoveg) const {
  if (!VanBetukeszlet()) return {0, BetuMagassag};
  const QFontMetrics m(Betutipus());
  return {m.horizontalAdvance(Utf8(Szoveg)), m.height()};
}

void TQtVaszon::SzovegTeglalapba(int X0, int Y0, int X1, int Y1, int X, int Y,
                                 std::string_view Szoveg) {
  if (X0 > X1) std::swap(X0, X1);
  if (Y0 > Y1) std::swap(Y0, Y1);
  KitoltottTeglalap(X0, Y0, X1, Y1);
  if (!VanBetukeszlet() || Szoveg.empty() || Kepe.isNull()) return;
  const QFont& f = Betutipus();
  QPainter Festo(&Kepe);
  Festo.setClipRect(QRect(QPoint(X0, Y0), QPoint(X1, Y1)));
  Festo.setFont(f);
  Festo.setPen(QColor::fromRgb(QRgbSzin(BetuSzin)));
  Festo.drawText(QPoint(X, Y + QFontMetrics(f).ascent()), Utf8(Szoveg));
}

void TQtVaszon::TeglalapMasolas(int CelX, int CelY, const TVaszon& Forras, int X0, int Y0, int X1,
                                int Y1) {
  if (X0 > X1) std::swap(X0, X1);
  if (Y0 > Y1) std::swap(Y0, Y1);
  const auto* Qt = dynamic_cast<const TQtVaszon*>(&Forras);
  const QRect Resz(QPoint(X0, Y0), QPoint(X1, Y1));
  // Outside its image a canvas reads 0: such a rectangle goes the generic way, which
  // copies those zeros too.
  if (!Qt || !Qt->Kepe.rect().contains(Resz) || Kepe.isNull()) {
    TVaszon::TeglalapMasolas(CelX, CelY, Forras, X0, Y0, X1, Y1);
    return;
  }
  // A copy within one image reads from a snapshot, so that overlapping parts are taken
  // before they are overwritten.
  const QImage Darab = Qt->Kepe.copy(Resz);
  QPainter Festo(&Kepe);
  Festo.setCompositionMode(QPainter::CompositionMode_Source);
  Festo.drawImage(QPoint(CelX, CelY), Darab);
}

// The drawing area: the image in device pixels, its re-creation on resize.
#include "ui/RajzTerulet.h"

#include <QPainter>
#include <cmath>

#include "display/KepernyoInterfesz.h"

TRajzTerulet::TRajzTerulet(QWidget* Szulo) : QWidget(Szulo) {
  setCursor(Qt::CrossCursor);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(3, 3);
  RajzVaszon = &FVaszon;
}

TRajzTerulet::~TRajzTerulet() {
  if (RajzVaszon == &FVaszon) RajzVaszon = nullptr;
}

QPoint TRajzTerulet::KepPontja(const QPointF& Hely) const {
  const double r = devicePixelRatioF();
  return {static_cast<int>(std::floor(Hely.x() * r)), static_cast<int>(std::floor(Hely.y() * r))};
}

void TRajzTerulet::resizeEvent(QResizeEvent*) {
  const double r = devicePixelRatioF();
  FVaszon.Atmeretezes(static_cast<int>(std::lround(width() * r)), static_cast<int>(std::lround(height() * r)),
                      HatterSzin);
  RajzVaszon = &FVaszon;
  PufferekLetrehozasa();
  emit atmeretezve();
}

void TRajzTerulet::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The image has the widget's size in device pixels: drawn into the logical rectangle
  // it lands pixel for pixel.
  const QImage& Kep = FVaszon.Kep();
  const double r = devicePixelRatioF();
  p.drawImage(QRectF(0, 0, Kep.width() / r, Kep.height() / r), Kep);
}

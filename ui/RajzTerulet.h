// The drawing area of the main window: shows the drawing image, which has one pixel per
// device pixel (sharp on a HiDPI screen), re-creates the image and the raster buffers
// when its size changes, and hands every mouse, wheel and key event on as a signal, so
// that the interaction connects without changing this widget.
#pragma once

#include <QWidget>

#include "ui/QtVaszon.h"

class TRajzTerulet : public QWidget {
  Q_OBJECT
 public:
  explicit TRajzTerulet(QWidget* Szulo = nullptr);
  ~TRajzTerulet() override;

  // The drawing image; it is the display's RajzVaszon while this widget lives.
  TQtVaszon& Vaszon() { return FVaszon; }
  // A widget position (logical pixels, as the events give them) → the image's pixel.
  QPoint KepPontja(const QPointF& Hely) const;
  // Shows what the display painted into the image since the last repaint.
  void Frissites() { update(); }

 signals:
  void egerLe(QMouseEvent* E);
  void egerMozog(QMouseEvent* E);
  void egerFel(QMouseEvent* E);
  void gorgetes(QWheelEvent* E);
  void billentyu(QKeyEvent* E);
  // The image and the buffers have the new size (and the background colour).
  void atmeretezve();

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void mousePressEvent(QMouseEvent* E) override { emit egerLe(E); }
  void mouseMoveEvent(QMouseEvent* E) override { emit egerMozog(E); }
  void mouseReleaseEvent(QMouseEvent* E) override { emit egerFel(E); }
  void wheelEvent(QWheelEvent* E) override { emit gorgetes(E); }
  void keyPressEvent(QKeyEvent* E) override { emit billentyu(E); }

 private:
  TQtVaszon FVaszon;
};

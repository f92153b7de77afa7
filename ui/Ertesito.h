// The core's change notifications as Qt signals: the object joins the core's listeners
// for its lifetime and emits one signal per kind of event, on the thread that fired it
// (the interface thread), so that windows connect to the events as to any Qt signal.
#pragma once

#include <QObject>

#include "model/Ertesitesek.h"

class TOsszetevo;

class TErtesito : public QObject {
  Q_OBJECT

 public:
  explicit TErtesito(QObject* Szulo = nullptr);

 signals:
  void ModellJel();
  // Kitol's row Index changed; Kitol is valid only while the signal is delivered
  // (connect directly).
  void OsszetevoJel(const TOsszetevo* Kitol, int Index);
  void KijelolesJel();
  void EredmenyekTorolveJel();
  void EredmenyekLetrejottekJel();
  void NezetJel();
  void BeallitasokJel();
  void NyelvJel();

 private:
  TFigyeloTag Tag;
};

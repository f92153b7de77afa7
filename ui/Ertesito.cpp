// The bridge from the core's listeners to Qt signals.
#include "ui/Ertesito.h"

// Translates each kind of core notification into its own Qt signal from inside the listener call;
// only a component change carries data, its sender and row, and vaDarab emits nothing.
TErtesito::TErtesito(QObject* Szulo) : QObject(Szulo) {
  Tag = TFigyeloTag([this](const TErtesites& E) {
    switch (E.Valtozas) {
      case vaModell: emit ModellJel(); break;
      case vaOsszetevo: emit OsszetevoJel(E.Kitol, E.Index); break;
      case vaKijeloles: emit KijelolesJel(); break;
      case vaEredmenyekTorolve: emit EredmenyekTorolveJel(); break;
      case vaEredmenyekLetrejottek: emit EredmenyekLetrejottekJel(); break;
      case vaNezet: emit NezetJel(); break;
      case vaBeallitasok: emit BeallitasokJel(); break;
      case vaNyelv: emit NyelvJel(); break;
      case vaDarab: break;
    }
  });
}

// The two languages of the windows: the one routine that sets every caption of every
// window at once, the language switch, and the message texts the windows show.
#pragma once

#include <QString>

#include "model/ModellAllapot.h"

// The caption of the current language.
inline QString F(const char* Magyar, const char* Angol) {
  return QString::fromUtf8(NyelvSzerint(Magyar, Angol));
}

// A window with captions: it joins the caption routine while it lives and sets its
// captions for the current language in Feliratok (it calls it once itself, at the end
// of its construction). Windows are made and freed on the interface thread.
class TFeliratos {
 public:
  TFeliratos();
  virtual ~TFeliratos();
  TFeliratos(const TFeliratos&) = delete;
  TFeliratos& operator=(const TFeliratos&) = delete;
  virtual void Feliratok() = 0;
};

// Sets every caption of every window for language index 0 (Hungarian) or 1 (English);
// any other index changes nothing. While a window with captions lives, every language
// switch of the core (NyelvValtas, vaNyelv) runs it and redraws the scale legend (its
// labels are in the language) when shown.
void FeliratokBeallitasa(int Index);

// The save question: Menti "name"-t ? / Do you save name ? for a known file name, else
// Menti a modellt ? / Do you save the model ?
QString MentesKerdes(const QString& FajlNev);

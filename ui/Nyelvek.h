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
// of its construction).
class TFeliratos {
 public:
  TFeliratos();
  virtual ~TFeliratos();
  TFeliratos(const TFeliratos&) = delete;
  TFeliratos& operator=(const TFeliratos&) = delete;
  virtual void Feliratok() = 0;
};

// Sets every caption of every window for language index 0 (Hungarian) or 1 (English);
// any other index changes nothing.
void FeliratokBeallitasa(int Index);
// Nyelv := Index + 1, every caption follows, the scale legend (whose labels are in the
// language) is redrawn when shown and the change is announced (vaNyelv).
void NyelvValtas(int Index);

// The save question: Menti "name"-t ? / Do you save name ? for a known file name, else
// Menti a modellt ? / Do you save the model ?
QString MentesKerdes(const QString& FajlNev);

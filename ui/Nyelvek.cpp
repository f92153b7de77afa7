// The caption routine over every window that has captions, and the language switch.
#include "ui/Nyelvek.h"

#include <QFileInfo>
#include <algorithm>
#include <vector>

#include "model/Beallitasok.h"
#include "model/Ertesitesek.h"
#include "model/Osszetevok.h"

namespace {
// The windows in the order they were made; not owned.
std::vector<TFeliratos*>& Feliratosok() {
  static std::vector<TFeliratos*> Lista;
  return Lista;
}
}  // namespace

TFeliratos::TFeliratos() { Feliratosok().push_back(this); }

TFeliratos::~TFeliratos() {
  auto& L = Feliratosok();
  L.erase(std::remove(L.begin(), L.end(), this), L.end());
}

void FeliratokBeallitasa(int Index) {
  if (Index != 0 && Index != 1) return;
  const int Elozo = Nyelv;
  Nyelv = Index + 1;
  // A window may be made or freed by another's captions: walk a copy.
  const std::vector<TFeliratos*> L = Feliratosok();
  for (TFeliratos* f : L)
    if (std::find(Feliratosok().begin(), Feliratosok().end(), f) != Feliratosok().end()) f->Feliratok();
  Nyelv = Elozo;
}

void NyelvValtas(int Index) {
  if (Index != 0 && Index != 1) return;
  Nyelv = Index + 1;
  FeliratokBeallitasa(Index);
  if (SkalaKijelzes) Ujrarajzolas();
  Ertesit(vaNyelv);
}

QString MentesKerdes(const QString& FajlNev) {
  if (FajlNev.isEmpty()) return F("Menti a modellt ?", "Do you save the model ?");
  const QString Nev = QFileInfo(FajlNev).fileName();
  return Nyelv == 2 ? "Do you save " + Nev + " ?" : QString::fromUtf8("Menti \"") + Nev + "\"-t ?";
}

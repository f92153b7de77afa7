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
// The caption routine's membership in the language notification while a window lives.
TFigyeloAzonosito NyelvFigyelo = 0;

void NyelvValtozott() {
  FeliratokBeallitasa(NyelvIndex());
  if (SkalaKijelzes) Ujrarajzolas();
}
}  // namespace

TFeliratos::TFeliratos() {
  if (Feliratosok().empty()) NyelvFigyelo = Csatlakozas([](const TErtesites&) { NyelvValtozott(); }, 1u << vaNyelv);
  Feliratosok().push_back(this);
}

TFeliratos::~TFeliratos() {
  auto& L = Feliratosok();
  L.erase(std::remove(L.begin(), L.end(), this), L.end());
  if (L.empty() && NyelvFigyelo != 0) {
    Kilepes(NyelvFigyelo);
    NyelvFigyelo = 0;
  }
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

QString MentesKerdes(const QString& FajlNev) {
  if (FajlNev.isEmpty()) return F("Menti a modellt ?", "Do you save the model ?");
  const QString Nev = QFileInfo(FajlNev).fileName();
  return Nyelv == 2 ? "Do you save " + Nev + " ?" : QString::fromUtf8("Menti \"") + Nev + "\"-t ?";
}

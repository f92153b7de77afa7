// The distinct-value lists and their operations.
#include "model/TulajdonsagListak.h"

#include <algorithm>
#include <cmath>

#include "model/Osszetevok.h"

namespace {
std::array<TErtekLista, TulajdonsagListakSzama> Listak;
}

TErtekLista* TulajdonsagLista(int Sorszam) {
  if (Sorszam < 1 || Sorszam > TulajdonsagListakSzama) return nullptr;
  return &Listak[static_cast<std::size_t>(Sorszam - 1)];
}

void ErtekFelvetele(TErtekLista* Lista, double x) {
  if (!Lista || !std::isfinite(x)) return;
  if (std::find(Lista->begin(), Lista->end(), x) == Lista->end()) Lista->push_back(x);
}

void ErtekTorlese(TErtekLista* Lista, const TOsszetevoLista& Osszetevok, int Index, double x) {
  if (!Lista) return;
  // A value that is not listed (a new element's unset field) needs no look at the
  // components: building a model would otherwise scan them once per parameter.
  const auto Hely = std::find(Lista->begin(), Lista->end(), x);
  if (Hely == Lista->end()) return;
  for (int h = 0; h < Osszetevok.Darab(); ++h) {
    const TOsszetevo* o = Osszetevok.Osszetevo(h);
    if (o->GetParamTipus(Index) != itValos) continue;
    if (o->GetParam(Index).ValosSzam == x) return;
  }
  Lista->erase(Hely);
}

bool SzomszedosErtek(const TErtekLista* Lista, bool Elore, double x, double& Ertek) {
  if (!Lista || Lista->empty()) return false;
  const auto h = std::find(Lista->begin(), Lista->end(), x);
  if (h == Lista->end()) {
    Ertek = Lista->front();
    return true;
  }
  const std::size_t n = Lista->size();
  const std::size_t i = static_cast<std::size_t>(h - Lista->begin());
  Ertek = (*Lista)[Elore ? (i + 1) % n : (i + n - 1) % n];
  return true;
}

void ListakTorlese() {
  for (TErtekLista& l : Listak) l.clear();
}

// The listeners of the core's change notifications.
#include "model/Ertesitesek.h"

#include <algorithm>
#include <utility>

namespace {
struct TTag {
  TFigyeloAzonosito Azonosito;
  std::uint32_t Maszk;
  TFigyelo Figyelo;
};
std::vector<TTag>& Tagok() {
  static std::vector<TTag> T;
  return T;
}
TFigyeloAzonosito KovetkezoAzonosito = 1;
int Szunetek = 0;
}  // namespace

TErtesitesSzunet::TErtesitesSzunet() { ++Szunetek; }
TErtesitesSzunet::~TErtesitesSzunet() { --Szunetek; }

TFigyeloAzonosito Csatlakozas(TFigyelo Figyelo, std::uint32_t Maszk) {
  const TFigyeloAzonosito A = KovetkezoAzonosito++;
  Tagok().push_back(TTag{A, Maszk, std::move(Figyelo)});
  return A;
}

void Kilepes(TFigyeloAzonosito Azonosito) {
  auto& T = Tagok();
  T.erase(std::remove_if(T.begin(), T.end(),
                         [&](const TTag& t) { return t.Azonosito == Azonosito; }),
          T.end());
}

void Ertesit(const TErtesites& E) {
  if (Szunetek > 0) return;
  // A copy: a listener may join or leave during the delivery.
  const std::vector<TTag> Most = Tagok();
  const std::uint32_t Bit = 1u << static_cast<unsigned>(E.Valtozas);
  for (const TTag& t : Most) {
    if ((t.Maszk & Bit) == 0) continue;
    // Skip a listener that left during this delivery.
    const auto& T = Tagok();
    if (std::none_of(T.begin(), T.end(),
                     [&](const TTag& m) { return m.Azonosito == t.Azonosito; }))
      continue;
    t.Figyelo(E);
  }
}

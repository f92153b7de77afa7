// The Qt bridge of the core's change notifications: every kind of event comes out as its
// own signal exactly once, with the component and row of a component's change, and a
// destroyed bridge has left the listeners.
#include "ui/Ertesito.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "model/VElemKezelo.h"

namespace {

// How many times each signal came, indexed by the event it stands for.
struct TJelSzamlalo {
  std::array<int, vaDarab> Darab{};
  const TOsszetevo* Kitol = nullptr;
  int Index = 0;
  explicit TJelSzamlalo(TErtesito& E) {
    auto Szamol = [this](TValtozas V) { return [this, V] { ++Darab[V]; }; };
    QObject::connect(&E, &TErtesito::ModellJel, Szamol(vaModell));
    QObject::connect(&E, &TErtesito::OsszetevoJel, [this](const TOsszetevo* k, int i) {
      ++Darab[vaOsszetevo];
      Kitol = k;
      Index = i;
    });
    QObject::connect(&E, &TErtesito::KijelolesJel, Szamol(vaKijeloles));
    QObject::connect(&E, &TErtesito::EredmenyekTorolveJel, Szamol(vaEredmenyekTorolve));
    QObject::connect(&E, &TErtesito::EredmenyekLetrejottekJel, Szamol(vaEredmenyekLetrejottek));
    QObject::connect(&E, &TErtesito::NezetJel, Szamol(vaNezet));
    QObject::connect(&E, &TErtesito::BeallitasokJel, Szamol(vaBeallitasok));
    QObject::connect(&E, &TErtesito::NyelvJel, Szamol(vaNyelv));
  }
};

class ErtesitoJelTeszt : public ::testing::TestWithParam<int> {};

TEST_P(ErtesitoJelTeszt, EachEventIsItsOwnSignalOnce) {
  const auto V = static_cast<TValtozas>(GetParam());
  TErtesito E;
  TJelSzamlalo Sz(E);
  TCsomoPont Pont;
  Ertesit(TErtesites{V, V == vaOsszetevo ? &Pont : nullptr, V == vaOsszetevo ? 4 : 0, nullptr});
  for (int k = 0; k < vaDarab; ++k) EXPECT_EQ(Sz.Darab[k], k == V ? 1 : 0) << k;
  if (V == vaOsszetevo) {
    EXPECT_EQ(Sz.Kitol, &Pont);
    EXPECT_EQ(Sz.Index, 4);
  }
}

INSTANTIATE_TEST_SUITE_P(Esemenyek, ErtesitoJelTeszt, ::testing::Range(0, static_cast<int>(vaDarab)));

TEST(ErtesitoTeszt, ADestroyedBridgeHearsNothing) {
  int Hivas = 0;
  {
    TErtesito E;
    QObject::connect(&E, &TErtesito::ModellJel, [&] { ++Hivas; });
    Ertesit(vaModell);
  }
  Ertesit(vaModell);
  EXPECT_EQ(Hivas, 1);
}

}  // namespace

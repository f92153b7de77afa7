// The core's change notifications: which operation tells which listener, that a
// refused operation tells nothing, that a listener hears only its kinds, joins and
// leaves (also during a delivery), and that a hold silences a bulk operation.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "MegjelenitesProba.h"
#include "model/Ertesitesek.h"

namespace {

// Counts the events of one kind.
struct TSzamlalo {
  int Darab = 0;
  TFigyeloTag Tag;
  explicit TSzamlalo(TValtozas V) : Tag([this](const TErtesites&) { ++Darab; }, 1u << V) {}
};

struct Muvelet {
  const char* Nev;
  TValtozas Valtozas;
  std::function<void()> Elokeszites;  // before the listener joins
  std::function<void()> Vegrehajtas;
  int Vart;                           // events of that kind
};

class ErtesitesTeszt : public MegjelenitesTeszt, public ::testing::WithParamInterface<Muvelet> {};

TEST_P(ErtesitesTeszt, TellsTheListenerOfItsKindOnlyWhenSomethingChanged) {
  const Muvelet& m = GetParam();
  Gerenda({5, 0, -5}, {40, 0, -5});
  if (m.Elokeszites) m.Elokeszites();
  TSzamlalo Ez(m.Valtozas);
  // A listener of every other kind hears none of this operation's events.
  TSzamlalo Mas(m.Valtozas == vaNyelv ? vaModell : vaNyelv);
  m.Vegrehajtas();
  EXPECT_EQ(Ez.Darab, m.Vart);
  EXPECT_EQ(Mas.Darab, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Muveletek, ErtesitesTeszt,
    ::testing::Values(
        Muvelet{"View", vaNezet, nullptr, [] { EXPECT_TRUE(NezetBeallitas({1, -2, 1}, {0, 0, 1})); }, 1},
        Muvelet{"RefusedView", vaNezet, nullptr, [] { EXPECT_FALSE(NezetBeallitas({0, 0, 0}, {0, 0, 1})); }, 0},
        Muvelet{"Rotation", vaNezet, nullptr, [] { EXPECT_TRUE(NezetForgatas({0, 0, 0}, {0, 0, 1}, 30)); }, 1},
        Muvelet{"ViewPlane", vaNezet, nullptr, [] { KepsikBeallitas(2.0); }, 1},
        Muvelet{"FixedPoint", vaNezet, nullptr, [] { HelytalloPontBeallitas({1, 2, 3}); }, 1},
        Muvelet{"TotalImage", vaNezet, nullptr, [] { TeljesKepValtas(); }, 1},
        Muvelet{"ZoomRectangle", vaNezet, nullptr, [] { EXPECT_TRUE(ZoomTeglalap(2, 2, 30, 20)); }, 1},
        Muvelet{"AutomaticScales", vaBeallitasok, nullptr, [] { AutomatikusLeptekek(); }, 1},
        Muvelet{"Language", vaNyelv, nullptr, [] { EXPECT_TRUE(NyelvValtas(2)); }, 1},
        Muvelet{"SameLanguage", vaNyelv, nullptr, [] { EXPECT_TRUE(NyelvValtas(1)); }, 0},
        Muvelet{"NoSuchLanguage", vaNyelv, nullptr, [] { EXPECT_FALSE(NyelvValtas(3)); }, 0},
        Muvelet{"Silenced", vaNyelv, nullptr,
                [] {
                  TErtesitesSzunet Csend;
                  EXPECT_TRUE(NyelvValtas(2));
                },
                0}),
    [](const auto& i) { return std::string(i.param.Nev); });

// The property window follows a row that another edit changed: a beam whose Y direction
// had to turn when its end moved onto that direction tells row 7 with its new value.
TEST_F(MegjelenitesTeszt, AComponentTellsTheRowThatItsOwnEditChanged) {
  std::vector<std::pair<const TOsszetevo*, int>> Sorok;
  T3DVektor Ertek;
  TFigyeloTag Tag(
      [&](const TErtesites& E) {
        Sorok.push_back({E.Kitol, E.Index});
        ASSERT_NE(E.Ertek, nullptr);
        Ertek = E.Ertek->Vektor;
      },
      1u << vaOsszetevo);
  auto* g = new TD1C2S12;
  VElemLista.Hozzaad(g);
  ASSERT_TRUE(g->SetParam(TD1C2::SorYIrany, InformacioVektor({1, 0, 0})));
  ASSERT_TRUE(g->SetParam(TD1C2::SorKezdopont, InformacioVektor({0, 0, 0})));
  ASSERT_TRUE(g->SetParam(TD1C2::SorVegpont, InformacioVektor({0, 5, 0})));
  ASSERT_FALSE(Sorok.empty());
  EXPECT_EQ(Sorok.back().first, g);
  EXPECT_EQ(Sorok.back().second, 7);
  EXPECT_TRUE(EgyenloE(Ertek, g->SajatKoordRendsz->GetjEgysegVektor()));
}

// A listener that leaves during a delivery hears nothing more; one that joins during it
// hears from the next event on; both in the order they joined.
TEST_F(MegjelenitesTeszt, ListenersJoinAndLeaveDuringADelivery) {
  std::vector<int> Naplo;
  TFigyeloAzonosito Masodik = 0;
  TFigyeloTag Uj;
  TFigyeloTag Elso([&](const TErtesites&) {
    Naplo.push_back(1);
    if (Masodik) {
      Kilepes(Masodik);
      Masodik = 0;
    }
    if (Naplo.size() == 1) Uj = TFigyeloTag([&](const TErtesites&) { Naplo.push_back(3); });
  });
  Masodik = Csatlakozas([&](const TErtesites&) { Naplo.push_back(2); });
  Ertesit(vaModell);
  EXPECT_EQ(Naplo, (std::vector<int>{1}));
  Ertesit(vaModell);
  EXPECT_EQ(Naplo, (std::vector<int>{1, 1, 3}));
  Uj.Elenged();
  Ertesit(vaModell);
  EXPECT_EQ(Naplo, (std::vector<int>{1, 1, 3, 1}));
}

}  // namespace

// The display controller's choices on the core state: the deformed view, the
// internal-force diagram and the stress contour, refused without results, and the reset
// of the return to model building, whatever the check boxes say.
#include <gtest/gtest.h>

#include "MegjelenitesProba.h"
#include "elements/Igenybevetelek.h"

namespace {

class VezerloTeszt : public MegjelenitesTeszt {
 protected:
  // A beam and a bending plate in the picture whose nodes move by 0.1 x along z, with
  // results: the elements' own and the nodes' displaced places.
  void Eredmenyekkel() {
    Gerenda({5, 0, -5}, {40, 0, -5});
    Haromszog<TD2C3S15>({5, 0, -15}, {40, 0, -15}, {40, 0, -40});
    KitaltEredmenyek([](const T3DVektor& P, int j) { return j == 2 ? 0.1 * P.A : 0.0; });
    for (int h = 0; h < CsomoPontLista.Darab(); ++h) {
      TCsomoPont* n = CsomoPontLista[h];
      const T3DVektor& E = n->GetEredetiHelyVek();
      n->HelyVek = {E.A, E.B, E.C + 0.1 * E.A};
    }
    KepPontokFrissitese();
  }
  static TCsomoPont* Csp(const T3DVektor& P) { return CsomoPontLista[CsomopontSzama(P) - 1]; }
};

// ---- Without results nothing that shows results is taken ----

struct Valasztas {
  const char* Nev;
  bool (*Muvelet)();
};
class EredmenyNelkulTeszt : public VezerloTeszt, public ::testing::WithParamInterface<Valasztas> {};

TEST_P(EredmenyNelkulTeszt, IsRefusedAndLeavesTheStateAsItWas) {
  Gerenda({0, 0, 0}, {20, 0, 0});
  KepPontokFrissitese();
  const TMegjVezAllapot Elotte = MegjVezAllapot;
  EXPECT_FALSE(GetParam().Muvelet());
  const TMegjVezAllapot& A = MegjVezAllapot;
  EXPECT_EQ(A.CBEredetiVElemek, Elotte.CBEredetiVElemek);
  EXPECT_EQ(A.CBAlakValtozottVElemek, Elotte.CBAlakValtozottVElemek);
  EXPECT_EQ(A.CBIgenybeVetelek, Elotte.CBIgenybeVetelek);
  EXPECT_EQ(A.CBFelulett, Elotte.CBFelulett);
  EXPECT_EQ(A.MutatottAbraTipus, 0);
  EXPECT_EQ(A.MutatottFeszultsegTipus, 0);
  EXPECT_EQ(A.DeformaltNezet, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Valasztasok, EredmenyNelkulTeszt,
    ::testing::Values(Valasztas{"Deformed", [] { return AlakValtozottNezet(true); }},
                      Valasztas{"Diagram", [] { return IgenybevetelAbraValasztas(ivMy); }},
                      Valasztas{"Stress", [] {
                                  MegjVezAllapot.CBFelulett = false;
                                  const bool Ok = FeszultsegValasztas(4);
                                  MegjVezAllapot.CBFelulett = true;
                                  return Ok;
                                }},
                      Valasztas{"TypeOutOfRange", [] { return IgenybevetelAbraValasztas(9); }}),
    [](const auto& i) { return std::string(i.param.Nev); });

// ---- With results ----

TEST_F(VezerloTeszt, DeformedViewMovesTheNodesByTheMultiplierAndBack) {
  Eredmenyekkel();
  DeformacioSzorzo = 4.0;
  ASSERT_TRUE(IgenybevetelAbraValasztas(ivMz));
  ASSERT_TRUE(AlakValtozottNezet(true));
  const TMegjVezAllapot& A = MegjVezAllapot;
  EXPECT_FALSE(A.CBEredetiVElemek);
  EXPECT_TRUE(A.CBAlakValtozottVElemek);
  EXPECT_FALSE(A.CBIgenybeVetelek) << "diagrams go with the original view";
  EXPECT_EQ(A.DeformaltNezet, 1);
  const T3DVektor Megj = Csp({40, 0, -5})->GetMegjHelyVek();
  EXPECT_DOUBLE_EQ(Megj.A, 40.0);
  EXPECT_DOUBLE_EQ(Megj.C, -5.0 + 4.0 * 0.1 * 40.0);
  EXPECT_FALSE(IgenybevetelAbraValasztas(ivN)) << "no diagram on the deformed elements";

  ASSERT_TRUE(AlakValtozottNezet(false));
  EXPECT_TRUE(A.CBEredetiVElemek);
  EXPECT_TRUE(A.CBIgenybeVetelek) << "the chosen diagram returns";
  EXPECT_EQ(A.MutatottAbraTipus, ivMz);
  EXPECT_EQ(A.DeformaltNezet, 0);
  EXPECT_EQ(Csp({40, 0, -5})->GetMegjHelyVek().C, -5.0);
  DeformacioSzorzo = 1.0;
}

TEST_F(VezerloTeszt, StressChoiceTicksTheSurfaceAndTheSameTypeSwitchesItOff) {
  Eredmenyekkel();
  MegjVezAllapot.CBFelulett = false;
  ASSERT_TRUE(FeszultsegValasztas(8));
  EXPECT_TRUE(MegjVezAllapot.CBFelulett);
  EXPECT_EQ(MegjVezAllapot.MutatottFeszultsegTipus, 8);
  ASSERT_TRUE(FeszultsegValasztas(0));
  EXPECT_EQ(MegjVezAllapot.MutatottFeszultsegTipus, 0);
  EXPECT_FALSE(FeszultsegValasztas(9));
}

// The reset puts the picture back to the original model even when the program (not a
// click) had already ticked " Eredeti" while the nodes were shown deformed.
TEST_F(VezerloTeszt, ResetDrawsTheOriginalModelWhateverTheBoxesSay) {
  Eredmenyekkel();
  Rajz();
  const std::string Eredeti = Ppm();
  ASSERT_LT(Darab(HatterSzin), W * H) << "the model is in the picture";
  ASSERT_TRUE(AlakValtozottNezet(true));
  Rajz();
  ASSERT_TRUE(Ppm() != Eredeti) << "the deformed picture differs";
  MegjVezAllapot.CBEredetiVElemek = true;
  MegjVezAllapot.CBAlakValtozottVElemek = false;
  MegjVezAllapot.CBReakciok = true;
  MegjVezAllapot.CBKenyszerek = false;
  Nullazz();
  EXPECT_EQ(MegjVezAllapot.DeformaltNezet, 0);
  EXPECT_TRUE(MegjVezAllapot.CBKenyszerek);
  EXPECT_FALSE(MegjVezAllapot.CBReakciok);
  for (int h = 0; h < CsomoPontLista.Darab(); ++h)
    EXPECT_EQ(CsomoPontLista[h]->GetMegjHelyVek().C, CsomoPontLista[h]->GetEredetiHelyVek().C) << h;
  Rajz();
  EXPECT_TRUE(Ppm() == Eredeti) << "the picture of the original model returns";
}

}  // namespace

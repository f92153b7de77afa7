// Thin triangles, made as the property window makes them: every one it accepts has its
// third corner on the right side with the plane coordinate correct to a few rounding
// units and its own axes perpendicular, and the model saves and reads back byte for byte; every one it refuses the
// reader would refuse too.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "PerzisztenciaProba.h"

namespace {

using Negyes = __float128;

// HaromX of P1, P2, P3 from the exact sides, squared: |u × w|² / |u|² in quadruple
// precision (the products of doubles are exact there, their sums nearly so).
Negyes HaromXNegyzete(const T3DVektor& P1, const T3DVektor& P2, const T3DVektor& P3) {
  const Negyes u[3] = {Negyes(P2.A) - P1.A, Negyes(P2.B) - P1.B, Negyes(P2.C) - P1.C};
  const Negyes w[3] = {Negyes(P3.A) - P1.A, Negyes(P3.B) - P1.B, Negyes(P3.C) - P1.C};
  const Negyes c[3] = {u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0]};
  return (c[0] * c[0] + c[1] * c[1] + c[2] * c[2]) / (u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
}

// The relative error of x against the exact HaromX (x² against its square, halved).
double HaromXHibaja(double x, const T3DVektor& P1, const T3DVektor& P2, const T3DVektor& P3) {
  const Negyes Pontos = HaromXNegyzete(P1, P2, P3);
  return double((Negyes(x) * x - Pontos) / Pontos) / 2;
}

class VekonyHaromszogTeszt : public ::testing::Test {
 protected:
  void SetUp() override { MunkamenetAlaphelyzet(); }
  void TearDown() override { MunkamenetAlaphelyzet(); }

  // The triangle through the property window's parameters; null when it refused.
  static TD2C3* Probal(const T3DVektor& P1, const T3DVektor& P2, const T3DVektor& P3, bool Hajlitott) {
    TD2C3* e = Hajlitott ? static_cast<TD2C3*>(new TD2C3S15) : static_cast<TD2C3*>(new TD2C3S6);
    VElemLista.Hozzaad(e);
    const bool Kesz = e->SetParam(TD2C3::SorPont1, InformacioVektor(P1)) && e->SetParam(TD2C3::SorPont2, InformacioVektor(P2)) &&
                      e->SetParam(TD2C3::SorPont3, InformacioVektor(P3));
    KijeloltOsszetevok.clear();
    if (Kesz) return e;
    delete e;
    return nullptr;
  }
};

constexpr double Eps = std::numeric_limits<double>::epsilon();

TEST_F(VekonyHaromszogTeszt, TheSliverOfTheReportHasItsCornerOnTheRightSideAndReadsBack) {
  const T3DVektor P1{0, 0, 0}, P2{3, 2.3, 2.7}, P3{6, 4.60000001, 5.4};
  TD2C3* e = Probal(P1, P2, P3, false);
  ASSERT_NE(e, nullptr);
  EXPECT_NEAR(e->HarmadikX(), 8.69e-9, 0.01e-9);
  EXPECT_LE(std::fabs(HaromXHibaja(e->HarmadikX(), P1, P2, P3)), 8 * Eps);
  EXPECT_GT(e->Terulet(), 0.0);
  const std::string Elso = ModellFajlTartalma();
  ModellFelepites(ModellFajlElemzes(Elso));
  EXPECT_TRUE(ModellFajlTartalma() == Elso);
}

// Triangles of every thinness around the limit of acceptance, anywhere in space: node 3
// lies off the line of nodes 1 and 2 by a height of Hanyad × the side's length.
TEST_F(VekonyHaromszogTeszt, WhateverEditingAcceptsIsAccurateAndReadsBackByteForByte) {
  std::mt19937_64 g(19);
  std::uniform_real_distribution<double> Hely(-1000, 1000), Egyseg(-1, 1), Oldal(1, 100), Menti(0.1, 0.9),
      Kitevo(0, 15);
  int Elfogadott = 0, Elutasitott = 0;
  double LegnagyobbHiba = 0;
  for (int n = 0; n < 400; ++n) {
    const T3DVektor P1{Hely(g), Hely(g), Hely(g)};
    const T3DVektor d = EgysegVektor({Egyseg(g), Egyseg(g), Egyseg(g)});
    const T3DVektor m = EgysegVektor(VektorSzorzat(d, {Egyseg(g), Egyseg(g), Egyseg(g)}));
    const double L = Oldal(g), Hanyad = std::pow(10.0, -Kitevo(g));
    const T3DVektor P2 = VektorOsszeg({P1, SzamSzorVektor(d, L)});
    const T3DVektor P3 = VektorOsszeg({P1, SzamSzorVektor(d, Menti(g) * L), SzamSzorVektor(m, Hanyad * L)});
    TD2C3* e = Probal(P1, P2, P3, n % 2 == 1);
    if (!e) {
      ++Elutasitott;
      // What editing refuses is what the reader refuses.
      const TD2C3::TSikAdatok S = TD2C3::SikAdatok(P1, P2, P3);
      EXPECT_FALSE(TD2C3::SikKoordinatakElfogadhatok(S.KettoY, S.HaromX, S.HaromY));
      continue;
    }
    ++Elfogadott;
    EXPECT_GT(e->HarmadikX(), 0.0) << n;
    EXPECT_TRUE(TD2C3::SikKoordinatakElfogadhatok(e->MasodikY(), e->HarmadikX(), e->HarmadikY())) << n;
    const double Hiba = std::fabs(HaromXHibaja(e->HarmadikX(), P1, P2, P3));
    LegnagyobbHiba = std::max(LegnagyobbHiba, Hiba);
    EXPECT_LE(Hiba, 8 * Eps) << n << ": height " << Hanyad << " of the side";
    // The own axes stay perpendicular, and the own system puts node 3 back in place.
    const T3DVektor i = e->SajatKoordRendsz->GetiEgysegVektor(), j = e->SajatKoordRendsz->GetjEgysegVektor();
    EXPECT_LE(std::fabs(SkalarSzorzat(i, j)), 8 * Eps) << n;
    EXPECT_LE(Hossz(VektorKulonbseg(e->GetCsomoPont(3), P3)), 1e-13 * (Hossz(P1) + L)) << n;
  }
  EXPECT_GT(Elfogadott, 100);
  EXPECT_GT(Elutasitott, 5);
  const std::string Elso = ModellFajlTartalma();
  MunkamenetAlaphelyzet();
  const TModellBeolvasasEredmenye Er = ModellFelepites(ModellFajlElemzes(Elso));
  EXPECT_TRUE(Er.Figyelmeztetesek.empty());
  EXPECT_EQ(VElemLista.Darab(), Elfogadott);
  EXPECT_TRUE(ModellFajlTartalma() == Elso);
  RecordProperty("largest_relative_error_of_HaromX", std::to_string(LegnagyobbHiba));
}

}  // namespace

// The result rows of the property window on a cantilever beam and a truss with a
// triangle: the tip deflection, the clamped end's reactions, end forces that balance
// the load, a triangle's corner stresses, and nothing without results.
#include "analysis/EredmenySorok.h"

#include <gtest/gtest.h>

#include "tests/persistence/PerzisztenciaProba.h"

namespace {

class EredmenySorokTeszt : public FajlTeszt {
 protected:
  // A beam of length 2 along x, clamped at node 1, a force of 3 in -z at node 2.
  void Konzol() {
    Gerenda({0, 0, 0}, {2, 0, 0}, {0, 1, 0}, TSzelveny{1, 1000, 400, 1, 2, 2});
    Befogas(1);
    for (const T3DVektor& d : {T3DVektor{1, 0, 0}, T3DVektor{0, 1, 0}, T3DVektor{0, 0, 1}})
      Tetel(true, 1, sfElfordulas, d, 0.0, 1);
    Tetel(false, 2, sfElmozdulas, {0, 0, -1}, 3.0);
  }
  static std::string Ertek(const std::vector<TEredmenySor>& Sorok, const std::string& Nev) {
    for (const auto& [n, e] : Sorok)
      if (n == Nev) return e;
    return "(none)";
  }
};

TEST_F(EredmenySorokTeszt, ACantileversNodesElementAndSupportShowTheirResults) {
  Konzol();
  EXPECT_TRUE(OsszetevoEredmenySorai(*CsomoPontLista[1]).empty());  // no results yet
  StatikusSzamitas();
  ASSERT_TRUE(VanSzamitasiEredm);
  EgyenletFormatum = {ffNormal, 6, 3};
  // P·L³/(3EI) = 3·8/(3·1000·2) = 0.004 downwards; the tip turns by P·L²/(2EI) = 0.003.
  const auto Csucs = OsszetevoEredmenySorai(*CsomoPontLista[1]);
  EXPECT_EQ(Ertek(Csucs, "Elmozdulás"), VektorSzovegge({0, 0, -0.004}, 1, 6));
  EXPECT_EQ(Ertek(Csucs, "Elfordulás 1"), VektorSzovegge({0, 0.003, 0}, 1, 6));
  const auto Rud = OsszetevoEredmenySorai(*VElemLista[0]);
  ASSERT_EQ(Rud.size(), 12u);
  EXPECT_EQ(Rud[0].first, "Végerő 1");
  // The clamped end's reaction along z balances the load.
  const auto Tamasz = OsszetevoEredmenySorai(*KenyszerLista[2]);
  ASSERT_EQ(Tamasz.size(), 1u);
  EXPECT_EQ(Tamasz[0], (TEredmenySor{"Reakció", SzamSzovegge(1, 6, 3.0)}));
  EXPECT_TRUE(OsszetevoEredmenySorai(*TeherLista[0]).empty());
  Nyelv = 2;
  EXPECT_EQ(OsszetevoEredmenySorai(*CsomoPontLista[1])[0].first, "Displacement");
  SzamitasiEredmenyekTorlese();
  EXPECT_TRUE(OsszetevoEredmenySorai(*KenyszerLista[2]).empty());
}

TEST_F(EredmenySorokTeszt, ATriangleShowsItsEightStressKindsAtItsCorners) {
  Haromszog({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  Befogas(1);
  Tetel(true, 2, sfElmozdulas, {0, 1, 0}, 0.0);
  Tetel(true, 2, sfElmozdulas, {0, 0, 1}, 0.0);
  Tetel(true, 3, sfElmozdulas, {0, 0, 1}, 0.0);
  Tetel(true, 3, sfElmozdulas, {1, 0, 0}, 0.0);
  Tetel(false, 2, sfElmozdulas, {1, 0, 0}, 1.0);
  StatikusSzamitas();
  ASSERT_TRUE(VanSzamitasiEredm);
  const auto Sorok = OsszetevoEredmenySorai(*VElemLista[0]);
  ASSERT_EQ(Sorok.size(), 8u);
  EXPECT_EQ(Sorok[0].first, "σx");
  EXPECT_EQ(Sorok[7].first, "HMH");
  // A constant-strain triangle pulled at a corner: each kind the same at every corner.
  const auto* t = static_cast<const TD2C3*>(VElemLista[0]);
  const double HMH = t->GetFeszultseg(0, 0, 0.05f, 8);
  EXPECT_GT(HMH, 0);
  EXPECT_EQ(Sorok[7].second, VektorSzovegge({HMH, HMH, HMH}, EgyenletFormatum.Fajta, EgyenletFormatum.Pontossag));
}

}  // namespace

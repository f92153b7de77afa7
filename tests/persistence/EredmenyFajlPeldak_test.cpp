// The whole result text file of the example models and of a model with every element
// class, in both languages, before and after a calculation, at two precisions, compared
// byte for byte with the stored files of tests/persistence/eredmenyfajlok (with
// FENODAR_EREDMENYFAJLOK_IRASA=1 in the environment the stored files are written anew).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <tuple>

#include "tests/persistence/PerzisztenciaProba.h"

namespace {

namespace fs = std::filesystem;

fs::path Tarolohely() { return fs::path(FENODAR_SOURCE_DIR) / "tests" / "persistence" / "eredmenyfajlok"; }

bool Peldabol(const char* Fajl) {
  const std::string Bajtok = FajlTartalom(fs::path(FENODAR_SOURCE_DIR) / "examples" / Fajl);
  const TModellBeolvasasEredmenye Er = ModellFelepites(ModellFajlElemzes(Bajtok));
  return Er.Figyelmeztetesek.empty() && CsomoPontLista.Darab() > 0;
}

// Two elements of every class, held so that the calculation is regular: a clamped bar
// pulled along its axis, a cantilever beam with wide group numbers, a membrane triangle
// pulled in its plane and a bending triangle held at its corners and pressed off-plane
// through the nodes it shares with a second one.
bool MindenOsztaly() {
  Racsrud({0, 0, -3}, {1, 0, -3}, 2.5e-3, 2.1e11);
  Racsrud({1, 0, -3}, {2, 0, -3}, 1.0e-3, 7.0e10);
  for (int n : {1, 3}) Befogas(n);
  Tetel(false, 2, sfElmozdulas, {1, 0, 0}, 1500.0);
  Tetel(true, 2, sfElmozdulas, {0, 1, 0}, 0.0);
  Tetel(true, 2, sfElmozdulas, {0, 0, 1}, 0.0);

  const TSzelveny Szelveny{5.38e-3, 2.1e11, 8.1e10, 1.2e-7, 1.94e-5, 1.42e-6};
  Gerenda({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, Szelveny, 1, 123);
  Gerenda({1, 0, 0}, {2, 0.5, 0}, {0, 0, 1}, Szelveny, 123, 45);
  Befogas(4);
  for (const T3DVektor& d : {T3DVektor{1, 0, 0}, T3DVektor{0, 1, 0}, T3DVektor{0, 0, 1}})
    Tetel(true, 4, sfElfordulas, d, 0.0, 1);
  Tetel(false, 6, sfElmozdulas, {0, 0, -1}, 2000.0);

  Haromszog({0, 0, 5}, {1, 0, 5}, {0, 1, 5}, false, 0.02, 2.1e11, 0.3);
  for (int n : {7, 8, 9}) Tetel(true, n, sfElmozdulas, {0, 0, 1}, 0.0);
  Tetel(true, 7, sfElmozdulas, {1, 0, 0}, 0.0);
  Tetel(true, 7, sfElmozdulas, {0, 1, 0}, 0.0);
  Tetel(true, 8, sfElmozdulas, {0, 1, 0}, 0.0);
  Tetel(false, 8, sfElmozdulas, {1, 0, 0}, 800.0);

  Haromszog({5, 0, 0}, {6, 0, 0}, {5, 1, 0}, true, 0.01, 2.1e11, 0.3);
  for (int n : {10, 11, 12}) {
    Befogas(n);
    for (const T3DVektor& d : {T3DVektor{1, 0, 0}, T3DVektor{0, 1, 0}, T3DVektor{0, 0, 1}})
      Tetel(true, n, sfElfordulas, d, 0.0, 1);
  }
  return true;
}

struct TModell {
  const char* Nev;
  bool (*Epites)();
};

bool TerRacs() { return Peldabol("ter_racs.mdl"); }
bool Keret() { return Peldabol("keret.mdl"); }
bool Lemez() { return Peldabol("lemez.mdl"); }

using TEset = std::tuple<TModell, int, bool, int>;  // model, language, results, precision

std::string EsetNeve(const TEset& e) {
  const auto& [m, Ny, Eredmennyel, q] = e;
  return std::string(m.Nev) + (Ny == 2 ? "_en" : "_hu") + (Eredmennyel ? "_eredmeny" : "_modell") + "_q" +
         std::to_string(q);
}

class EredmenyFajlPeldaTeszt : public FajlTeszt, public ::testing::WithParamInterface<TEset> {};

TEST_P(EredmenyFajlPeldaTeszt, IsTheStoredFileByteForByte) {
  const auto& [m, Ny, Eredmennyel, q] = GetParam();
  ASSERT_TRUE(m.Epites());
  ModellFajlNev = std::string("/x/") + m.Nev + ".mdl";
  if (Eredmennyel) {
    const TSzamitasEredmenye Sz = StatikusSzamitas();
    ASSERT_TRUE(Sz.Sikeres) << Sz.Uzenet();
    ASSERT_FALSE(Sz.Szingularis) << Sz.Uzenet();
  }
  Nyelv = Ny;
  SzovegFajlFormatum.Pontossag = q;
  const std::string Szoveg = EredmenyFajlSzovege("2026.01.02. 03:04:05");
  const fs::path Nev = Tarolohely() / (EsetNeve(GetParam()) + ".txt");
  const char* Iras = std::getenv("FENODAR_EREDMENYFAJLOK_IRASA");
  if (Iras && std::string(Iras) == "1") {
    fs::create_directories(Tarolohely());
    std::ofstream(Nev, std::ios::binary) << Szoveg;
  }
  ASSERT_TRUE(fs::exists(Nev)) << Nev;
  EXPECT_TRUE(Szoveg == FajlTartalom(Nev)) << Nev << "\n" << Szoveg;
}

INSTANTIATE_TEST_SUITE_P(
    Peldak, EredmenyFajlPeldaTeszt,
    ::testing::Combine(::testing::Values(TModell{"ter_racs", TerRacs}, TModell{"keret", Keret},
                                         TModell{"lemez", Lemez}, TModell{"minden_osztaly", MindenOsztaly}),
                       ::testing::Values(1, 2), ::testing::Bool(), ::testing::Values(3, 8)),
    [](const ::testing::TestParamInfo<TEset>& i) { return EsetNeve(i.param); });

}  // namespace

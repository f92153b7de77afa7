// The headless solve as a user runs it in a terminal: it shows its operations and
// progress on standard error, and an interrupt (SIGINT, SIGTERM) while it decomposes
// ends it with exit status 130, the model file untouched and no result text or JSON
// file left; with standard error not a terminal it writes nothing there.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "elements/VElemek.h"
#include "model/Beallitasok.h"
#include "model/ModellAllapot.h"
#include "model/TerhekEsKenyszerek.h"
#include "model/VElemKezelo.h"
#include "persistence/FileKezelo.h"
#include "persistence/Munkamenet.h"

namespace {

namespace fs = std::filesystem;

std::string Tartalom(const fs::path& p) {
  std::ifstream be(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(be), std::istreambuf_iterator<char>()};
}

// A frame of 3 × 3 × 4 nodes 1.0 apart (216 degrees of freedom), beams along the grid
// lines, the bottom layer clamped, a horizontal force on the top nodes, at SzoHossz
// digits; saved as the file Nev with the result text file written next to it.
void Keret(const std::string& Nev, int Jegyek) {
  MunkamenetAlaphelyzet();
  {
    TUjrarajzolasSzunet Szunet;
    SzoHossz = Jegyek;
    auto Rud = [](const T3DVektor& P, const T3DVektor& Q, const T3DVektor& Y) {
      auto* e = new TD1C2S12;
      VElemLista.Hozzaad(e);
      e->SetParam(TD1C2::SorKezdopont, InformacioVektor(P));
      e->SetParam(TD1C2::SorVegpont, InformacioVektor(Q));
      e->SetParam(TD1C2::SorYIrany, InformacioVektor(Y));
      const double Ertekek[6] = {0.01, 210e9, 81e9, 2e-5, 1e-5, 1e-5};
      for (int n = 0; n < 6; ++n) e->SetParam(TD1C2::SorA + n, InformacioValos(Ertekek[n]));
      KijeloltOsszetevok.clear();
    };
    for (int z = 0; z < 4; ++z)
      for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
          const T3DVektor P{double(x), double(y), double(z)};
          if (x < 2) Rud(P, {P.A + 1, P.B, P.C}, {0, 0, 1});
          if (y < 2) Rud(P, {P.A, P.B + 1, P.C}, {0, 0, 1});
          if (z < 3) Rud(P, {P.A, P.B, P.C + 1}, {1, 0, 0});
        }
    for (int n = 1; n <= 9; ++n)
      for (const char* i : {"x", "y", "z"})
        for (TSzabadsagfokTipus t : {sfElmozdulas, sfElfordulas}) {
          auto* k = new TKenyszer;
          k->SetSzabadsagfokTipus(t);
          k->SetParam(TTeherEsKenyszer::SorCsomoPont, InformacioEgesz(n));
          k->SetParam(TTeherEsKenyszer::SorIrany, InformacioVektorKodolt(SzovegbolIrany(i)));
          if (t == sfElfordulas) k->SetParam(TTeherEsKenyszer::SorCsoport, InformacioEgesz(1));
          k->SetParam(TTeherEsKenyszer::SorErtek, InformacioValos(0.0));
          KijeloltOsszetevok.clear();
        }
    for (int n = 28; n <= 36; ++n) {
      auto* t = new TTeher;
      t->SetParam(TTeherEsKenyszer::SorCsomoPont, InformacioEgesz(n));
      t->SetParam(TTeherEsKenyszer::SorIrany, InformacioVektor({1, 0, 0}));
      t->SetParam(TTeherEsKenyszer::SorErtek, InformacioValos(1e3));
      KijeloltOsszetevok.clear();
    }
    SzovegFajlMod = fmFelulIras;
  }
  ModellFajlIrasa(Nev);
  MunkamenetAlaphelyzet();
}

class MegoldasTeszt : public ::testing::Test {
 protected:
  void SetUp() override {
    Mappa = fs::temp_directory_path() / ("fenodar_solve_" + std::to_string(std::random_device{}()));
    fs::create_directories(Mappa);
  }
  void TearDown() override {
    fs::remove_all(Mappa);
    MunkamenetAlaphelyzet();
  }
  fs::path Mappa;
};

class MegszakitasTeszt : public MegoldasTeszt, public ::testing::WithParamInterface<int> {};

TEST_P(MegszakitasTeszt, AnInterruptWhileItDecomposesLeavesNoResultFile) {
  const fs::path Modell = Mappa / "keret.mdl", Json = Mappa / "keret.json";
  // Thousands of digits: the decomposition takes minutes, so the interrupt finds it
  // running.
  Keret(Modell.string(), 4000);
  const std::string Eredeti = Tartalom(Modell);

  int Mester = -1;
  const pid_t Gyerek = forkpty(&Mester, nullptr, nullptr, nullptr);
  ASSERT_GE(Gyerek, 0);
  if (Gyerek == 0) {
    execl(FENODAR_EXE, FENODAR_EXE, "--solve", Modell.c_str(), "--lang", "en", "--json", Json.c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
  }
  // Reads the terminal until Keresett shows (true) or the program ends (false).
  std::string Latott;
  auto Olvas = [&](const std::string& Keresett) {
    const auto Hatar = std::chrono::steady_clock::now() + std::chrono::minutes(3);
    while (Latott.find(Keresett) == std::string::npos && std::chrono::steady_clock::now() < Hatar) {
      pollfd p{Mester, POLLIN, 0};
      if (poll(&p, 1, 1000) <= 0) continue;
      char Puffer[4096];
      const ssize_t n = read(Mester, Puffer, sizeof Puffer);
      if (n <= 0) return false;
      Latott.append(Puffer, static_cast<std::size_t>(n));
    }
    return Latott.find(Keresett) != std::string::npos;
  };
  const bool Bontas = Olvas("Operation: Decomposition of stiffness matrix ...");
  EXPECT_TRUE(Bontas) << Latott;
  EXPECT_NE(Latott.find("Operation: Filling matrices ..."), std::string::npos) << Latott;
  // The clock's refresh, about a second later: the decomposition's phase and columns.
  EXPECT_TRUE(Olvas("Step: 5 / 5   Status: ")) << Latott;
  EXPECT_NE(Latott.find(" / 216    "), std::string::npos) << Latott;
  kill(Gyerek, GetParam());
  EXPECT_TRUE(Olvas("The calculation was stopped.")) << Latott;
  // It stopped inside the decomposition: no later operation began.
  EXPECT_EQ(Latott.find("Operation: Solving the equation system"), std::string::npos) << Latott;
  int Allapot = 0;
  ASSERT_EQ(waitpid(Gyerek, &Allapot, 0), Gyerek);
  close(Mester);
  ASSERT_TRUE(WIFEXITED(Allapot)) << "ended by signal " << WTERMSIG(Allapot);
  EXPECT_EQ(WEXITSTATUS(Allapot), 130);
  EXPECT_FALSE(fs::exists(Json));
  EXPECT_FALSE(fs::exists(Mappa / "keret.txt"));
  EXPECT_EQ(Tartalom(Modell), Eredeti);
  // Nothing else in the folder, no temporary file either.
  EXPECT_EQ(std::distance(fs::directory_iterator(Mappa), fs::directory_iterator()), 1);
}

INSTANTIATE_TEST_SUITE_P(Jelek, MegszakitasTeszt, ::testing::Values(SIGINT, SIGTERM),
                         [](const auto& i) { return std::string(i.param == SIGINT ? "SIGINT" : "SIGTERM"); });

TEST_F(MegoldasTeszt, WithoutATerminalStandardErrorStaysEmpty) {
  const fs::path Modell = Mappa / "keret.mdl", Hibak = Mappa / "hibak.txt";
  Keret(Modell.string(), 18);
  const std::string Parancs = std::string(FENODAR_EXE) + " --solve '" + Modell.string() + "' > /dev/null 2> '" +
                              Hibak.string() + "'";
  const int Kod = std::system(Parancs.c_str());
  ASSERT_TRUE(WIFEXITED(Kod));
  EXPECT_EQ(WEXITSTATUS(Kod), 0);
  EXPECT_EQ(Tartalom(Hibak), "");
  EXPECT_TRUE(fs::exists(Mappa / "keret.txt"));
}

}  // namespace

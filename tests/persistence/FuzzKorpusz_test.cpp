// Replays the seed corpus of the model-file fuzz target through the reader: every file
// is refused with the file error or builds a model whose own file reads back into a model
// of the same shape (a file the program did not write may hold a load direction that the
// load normalises again, so only the program's own seeds must come back byte for byte).
#include <gtest/gtest.h>

#include "tests/persistence/PerzisztenciaProba.h"

namespace {

using FuzzKorpuszTeszt = FajlTeszt;

TEST_F(FuzzKorpuszTeszt, EveryFileIsAModelOrAFileErrorNeverACrash) {
  namespace fs = std::filesystem;
  const fs::path Korpusz = fs::path(FENODAR_SOURCE_DIR) / "fuzz" / "corpus";
  int Fajlok = 0, Modellek = 0, Sajatok = 0;
  for (const auto& f : fs::directory_iterator(Korpusz)) {
    if (!f.is_regular_file()) continue;
    ++Fajlok;
    const std::string Bajtok = FajlTartalom(f.path());
    try {
      ModellFelepites(ModellFajlElemzes(Bajtok));
    } catch (const EModellFajlHiba& h) {
      EXPECT_LE(h.Hely(), Bajtok.size()) << f.path();
      continue;
    }
    ++Modellek;
    const std::string Elso = ModellFajlTartalma();
    if (Elso == Bajtok) ++Sajatok;
    const TModellFajl M = ModellFajlElemzes(Elso);
    ModellFelepites(M);
    const std::string Masodik = ModellFajlTartalma();
    EXPECT_EQ(Masodik.size(), Elso.size()) << f.path();
    EXPECT_EQ(ModellFajlElemzes(Masodik).VElemek.size(), M.VElemek.size()) << f.path();
  }
  EXPECT_GE(Fajlok, 9);
  EXPECT_GE(Modellek, 6);
  EXPECT_GE(Sajatok, 6);  // the seeds the program wrote
}

}  // namespace

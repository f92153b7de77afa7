// The solve mode of the program, run as the user runs it: --certify prints the certified
// digits and the audit, and the JSON and CSV files carry them; a wrong count for
// --certify is refused with its exit code and one line on standard error.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <random>
#include <string>


namespace {

namespace fs = std::filesystem;

std::string FajlTartalma(const fs::path& p) {
  std::ifstream Be(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(Be), {});
}

class MegoldasModTeszt : public ::testing::Test {
 protected:
  void SetUp() override {
    Mappa = fs::temp_directory_path() / ("fenodar_solve_" + std::to_string(std::random_device{}()));
    fs::create_directories(Mappa);
    fs::copy_file(fs::path(FENODAR_SOURCE_DIR) / "examples" / "keret.mdl", Mappa / "keret.mdl");
  }
  void TearDown() override {
    std::error_code h;
    fs::remove_all(Mappa, h);
  }

  // Runs the program in Mappa with the arguments; standard output (and error) in Ki.
  int Futtat(const std::string& Argumentumok, std::string& Ki) {
    const std::string Parancs = "cd '" + Mappa.string() + "' && '" FENODAR_EXE "' " + Argumentumok + " 2>&1";
    FILE* p = popen(Parancs.c_str(), "r");
    if (!p) return -1;
    char Puffer[4096];
    Ki.clear();
    while (std::fgets(Puffer, sizeof Puffer, p)) Ki += Puffer;
    const int Allapot = pclose(p);
    return WIFEXITED(Allapot) ? WEXITSTATUS(Allapot) : -1;
  }

  fs::path Mappa;
};

TEST_F(MegoldasModTeszt, CertifyPrintsTheDigitsAndTheAuditAndTheFilesCarryThem) {
  std::string Ki;
  ASSERT_EQ(Futtat("--solve keret.mdl --certify --json k.json --csv csv", Ki), 0) << Ki;
  EXPECT_NE(Ki.find("Megbízható jegyek: "), std::string::npos) << Ki;
  EXPECT_NE(Ki.find("(18 jegyből, 26 jeggyel ellenőrizve; a legkevesebb: "), std::string::npos) << Ki;
  EXPECT_NE(Ki.find("Egyensúly: maradék erő "), std::string::npos) << Ki;
  EXPECT_EQ(Ki.find("Figyelmeztetés"), std::string::npos) << Ki;
  const nlohmann::json j = nlohmann::json::parse(FajlTartalma(Mappa / "k.json"));
  EXPECT_EQ(j["certified"]["extra_digits"], 8);
  EXPECT_GE(j["certified"]["min_digits"].get<int>(), 14);
  EXPECT_LT(j["equilibrium"]["relative_force"].get<double>(), 1e-12);
  for (const char* f : {"nodes.csv", "elements.csv", "reactions.csv"}) EXPECT_TRUE(fs::exists(Mappa / "csv" / f)) << f;

  // A count after --certify, and the summary in English.
  ASSERT_EQ(Futtat("--solve --certify 4 keret.mdl --lang en", Ki), 0) << Ki;
  EXPECT_NE(Ki.find("Certified digits: "), std::string::npos) << Ki;
  EXPECT_NE(Ki.find("of 18 (checked at 22 digits; fewest: node "), std::string::npos) << Ki;
  EXPECT_NE(Ki.find("Equilibrium: residual force "), std::string::npos) << Ki;

  // Without --certify only the audit.
  ASSERT_EQ(Futtat("--solve keret.mdl --lang en", Ki), 0) << Ki;
  EXPECT_EQ(Ki.find("Certified digits"), std::string::npos) << Ki;
  EXPECT_NE(Ki.find("Equilibrium: residual force "), std::string::npos) << Ki;
}

TEST_F(MegoldasModTeszt, ACertifyCountOutOfRangeIsRefused) {
  std::string Ki;
  EXPECT_EQ(Futtat("--solve keret.mdl --certify 0 --lang en", Ki), 2);
  EXPECT_EQ(Ki, "fenodar: the value of --certify is a whole number from 1 to 100: 0\n");
}

}  // namespace

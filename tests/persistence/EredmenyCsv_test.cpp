// The examples' results: their equilibrium audit and certified digits, and the CSV files
// read back in a locale with a decimal comma, field by field against the JSON document.
#include <gtest/gtest.h>

#include <charconv>
#include <locale>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/Megbizhatosag.h"
#include "persistence/FileKezeloJson.h"
#include "tests/persistence/PerzisztenciaProba.h"

namespace {

// Runs three example models through the certified calculation and checks the audit and the digit
// counts it leaves in globals, then compares the written CSV files with the JSON document field by
// field. Beolvas loads the model named by the test parameter into global state, so it has to come
// before MegbizhatoSzamitas, whose results EredmenyDokumentum and EredmenyCsv pick up from there.
// CsvOlvas splits a file into rows, and Mezo turns one field into a JSON value that can be
// compared directly. The CSV test also replaces the global locale, which TearDown puts back.
class PeldaEredmenyTeszt : public FajlTeszt, public ::testing::WithParamInterface<const char*> {
 protected:
  void TearDown() override {
    std::locale::global(std::locale::classic());
    FajlTeszt::TearDown();
  }
  // Called from the test body and not from a SetUp, so that the CSV test can install its locale
  // first and have the model read under it too.
  void Beolvas() {
    ModellBeolvasas((std::filesystem::path(FENODAR_SOURCE_DIR) / "examples" / GetParam()).string());
  }
};

TEST_P(PeldaEredmenyTeszt, TheAuditIsAtRoundingLevelAndTheDigitsAreCertified) {
  Beolvas();
  const TSzamitasEredmenye Er = MegbizhatoSzamitas(8);
  ASSERT_TRUE(Er.Sikeres) << Er.Uzenet();
  EXPECT_TRUE(Er.Figyelmeztetesek.empty()) << Er.Uzenet();
  ASSERT_TRUE(Egyensuly.Van);
  // The limits are relative and a few hundred times the rounding unit of a double (about 2.2e-16):
  // sums of rounded terms need not cancel to exactly zero.
  EXPECT_LT(Egyensuly.RelativEro, 1e-13);
  EXPECT_LT(Egyensuly.RelativNyomatek, 1e-13);
  EXPECT_LT(Egyensuly.ElemRelativ, 1e-13);
  ASSERT_TRUE(MegbizhatoJegyek.Van);
  // The calculation works with 18 digits, so even the weakest result must keep at least 14 of
  // them.
  EXPECT_GE(MegbizhatoJegyek.Legkevesebb, 18 - 4);
}

// A CSV file as rows of fields, the header first.
using TTabla = std::vector<std::vector<std::string>>;

// Splits at every comma and knows no quoting, so a decimal comma in a number shows up as an extra
// field.
TTabla CsvOlvas(const std::filesystem::path& p) {
  TTabla T;
  std::istringstream Be(FajlTartalom(p));
  std::string Sor;
  while (std::getline(Be, Sor)) {
    // Starting with one empty field keeps empty ones: "a,,b" gives three fields and "a," gives
    // two.
    std::vector<std::string> Mezok(1);
    for (char c : Sor)
      if (c == ',')
        Mezok.emplace_back();
      else
        Mezok.back() += c;
    T.push_back(std::move(Mezok));
  }
  return T;
}

// The field of column Nev in row Sor (1-based after the header) as the JSON value it
// stands for: a number read back exactly, or null for an empty field.
nlohmann::json Mezo(const TTabla& T, std::size_t Sor, const std::string& Nev) {
  const auto& f = T[0];
  const auto Hol = std::find(f.begin(), f.end(), Nev);
  // A fatal assertion cannot be used in a function that returns a value, so a missing column is
  // recorded here and null is returned.
  EXPECT_NE(Hol, f.end()) << Nev;
  if (Hol == f.end()) return nullptr;
  const std::string& s = T[Sor][static_cast<std::size_t>(Hol - f.begin())];
  if (s.empty()) return nullptr;
  double x = 0.0;
  // from_chars ignores the locale and accepts just a decimal point. The JSON library compares
  // integers and doubles by value, so "2" read as 2.0 still equals the integer 2.
  const auto [Vege, Hiba] = std::from_chars(s.data(), s.data() + s.size(), x);
  // A field that is not a number to its last character stays text, as "force" does; "1,5" could
  // not pass as 1 either.
  if (Hiba != std::errc() || Vege != s.data() + s.size()) return s;
  return x;
}

// A numeric-punctuation facet with a decimal comma and digit grouping, as a Hungarian
// locale has.
struct TVesszos : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return ' '; }
  // The byte 3 asks for groups of three digits, so a stream in this locale writes 1234567 as "1
  // 234 567"; integers would be spoiled too.
  std::string do_grouping() const override { return "\3"; }
};

TEST_P(PeldaEredmenyTeszt, TheCsvFilesReadBackToTheJsonInALocaleWithADecimalComma) {
  // The locale owns the facet and deletes it. Streams constructed from here on take this locale.
  std::locale::global(std::locale(std::locale::classic(), new TVesszos));
  TizedesJel = ',';
  Beolvas();
  ASSERT_TRUE(MegbizhatoSzamitas(8).Sikeres);
  // The empty result object is enough because the nodes, elements and reactions compared below
  // come from the global state.
  const nlohmann::ordered_json J = EredmenyDokumentum(TSzamitasEredmenye{}, false);
  const std::filesystem::path Ki = Mappa / "csv";  // made by the writer
  EXPECT_EQ(EredmenyCsv(Ki.string()), (std::vector<std::string>{(Ki / "nodes.csv").string(), (Ki / "elements.csv").string(),
                                                               (Ki / "reactions.csv").string()}));

  const TTabla C = CsvOlvas(Ki / "nodes.csv"), E = CsvOlvas(Ki / "elements.csv"), R = CsvOlvas(Ki / "reactions.csv");
  // One row per item, and every row as wide as its header: no comma inside a number.
  ASSERT_EQ(C.size(), J["nodes"].size() + 1);
  // Fatal, since the loops below index row n + 1 without a check.
  ASSERT_EQ(E.size(), J["elements"].size() + 1);
  ASSERT_EQ(R.size(), J["reactions"].size() + 1);
  for (const TTabla* T : {&C, &E, &R})
    for (const auto& Sor : *T) EXPECT_EQ(Sor.size(), (*T)[0].size());

  const char* xyz[3] = {"_x", "_y", "_z"};
  for (std::size_t n = 0; n < J["nodes"].size(); ++n) {
    const auto& c = J["nodes"][n];
    EXPECT_EQ(Mezo(C, n + 1, "serial"), c["serial"]);
    EXPECT_EQ(Mezo(C, n + 1, "system"), c["system"]);
    for (int k = 0; k < 3; ++k)
      for (const char* Nev : {"original", "displaced", "displacement"})
        EXPECT_EQ(Mezo(C, n + 1, Nev + std::string(xyz[k])), c[Nev][k]) << n << Nev;
    // Columns count rotation groups from 1: the first group fills group_1 and rotation_1_x to
    // rotation_1_z.
    for (std::size_t g = 0; g < c["rotations"].size(); ++g) {
      const std::string s = std::to_string(g + 1);
      EXPECT_EQ(Mezo(C, n + 1, "group_" + s), c["rotations"][g]["group"]);
      for (int k = 0; k < 3; ++k)
        EXPECT_EQ(Mezo(C, n + 1, "rotation_" + s + xyz[k]), c["rotations"][g]["value"][k]);
    }
  }
  for (std::size_t n = 0; n < J["elements"].size(); ++n) {
    const auto& e = J["elements"][n];
    EXPECT_EQ(Mezo(E, n + 1, "tag"), e["tag"]);
    for (const auto& [Nev, Oszlop] : std::map<std::string, std::string>{
             {"local_displacements", "local_displacement_"}, {"local_forces", "local_force_"}}) {
      for (std::size_t i = 0; i < e[Nev].size(); ++i)
        EXPECT_EQ(Mezo(E, n + 1, Oszlop + std::to_string(i + 1)), e[Nev][i]) << n << Nev << i;
      // A shorter list leaves the rest of the columns empty.
      const std::string Kovetkezo = Oszlop + std::to_string(e[Nev].size() + 1);
      // The column exists only if the header is wider than this element's list: with 2 values
      // under 12 columns, the third must be empty.
      if (std::find(E[0].begin(), E[0].end(), Kovetkezo) != E[0].end())
        EXPECT_TRUE(Mezo(E, n + 1, Kovetkezo).is_null());
    }
    if (e.contains("stress_max"))
      for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(Mezo(E, n + 1, "stress_max_" + std::to_string(i + 1)), e["stress_max"][i]);
        EXPECT_EQ(Mezo(E, n + 1, "stress_min_" + std::to_string(i + 1)), e["stress_min"][i]);
      }
  }
  for (std::size_t n = 0; n < J["reactions"].size(); ++n) {
    const auto& r = J["reactions"][n];
    for (const char* Nev : {"node", "type", "group", "value"}) EXPECT_EQ(Mezo(R, n + 1, Nev), r[Nev]) << Nev;
    for (int k = 0; k < 3; ++k) EXPECT_EQ(Mezo(R, n + 1, std::string("direction") + xyz[k]), r["direction"][k]);
  }
}

INSTANTIATE_TEST_SUITE_P(Peldak, PeldaEredmenyTeszt, ::testing::Values("keret.mdl", "ter_racs.mdl", "lemez.mdl"),
                         [](const auto& i) {
                           // Test names may hold only letters, digits and underscores, so the
                           // extension is cut off: "ter_racs.mdl" becomes "ter_racs".
                           const std::string s = i.param;
                           return s.substr(0, s.find('.'));
                         });

TEST_F(FajlTeszt, ACsvFolderThatCannotBeMadeIsAFileErrorInBothLanguages) {
  // A plain file takes the name the folder would need, so the folder cannot be created.
  FajlbaIr(Mappa / "foglalt", "");
  try {
    EredmenyCsv((Mappa / "foglalt").string());
    FAIL();
  } catch (const EFajlHiba& h) {
    EXPECT_NE(h.Szoveg().Magyar.find("A CSV file nem írható"), std::string::npos);
    EXPECT_NE(h.Szoveg().Angol.find("The CSV file cannot be written"), std::string::npos);
  }
}

}  // namespace

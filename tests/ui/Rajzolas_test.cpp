// The render mode of the program, run as the user runs it: every example model drawn with
// the stored view, the total image, a deformed shape, a diagram and a stress contour
// gives a PNG of the asked size that shows the model; wrong arguments, an unreadable
// model, a calculation that cannot run and an unwritable image give their exit codes and
// one line on standard error in the chosen language.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "analysis/StatikusSzamitas.h"
#include "elements/VElemek.h"
#include "model/ModellAllapot.h"
#include "model/VElemKezelo.h"
#include "persistence/FileKezelo.h"
#include "persistence/Munkamenet.h"
#include "tests/ui/QtProba.h"

namespace {

namespace fs = std::filesystem;

// QProcess wants a Qt application: one for the whole test program.
::testing::Environment* const QtKornyezet =
    ::testing::AddGlobalTestEnvironment(new TQtKornyezet<QCoreApplication>);

struct TFutas {
  int Kod = -1;
  std::string Hibak;  // standard error
};

TFutas Futtatas(const std::vector<std::string>& Argumentumok) {
  QStringList a{"--render"};
  for (const std::string& s : Argumentumok) a << QString::fromStdString(s);
  QProcess p;
  p.start(QStringLiteral(FENODAR_EXE), a);
  // Rendering with a calculation takes a fraction of a second; the sanitizer build
  // takes longer.
  if (!p.waitForFinished(120000)) {
    p.kill();
    p.waitForFinished();
    return {};
  }
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
          p.readAllStandardError().toStdString()};
}

std::string Pelda(const char* Nev) { return std::string(FENODAR_SOURCE_DIR) + "/examples/" + Nev; }

// A folder of its own for the pictures of one test.
class RajzolasTeszt : public ::testing::Test {
 protected:
  void SetUp() override {
    Mappa = fs::temp_directory_path() / ("fenodar_render_" + std::to_string(std::random_device{}()));
    fs::create_directories(Mappa);
  }
  void TearDown() override { fs::remove_all(Mappa); }
  std::string Kep(const std::string& Nev) const { return (Mappa / Nev).string(); }
  fs::path Mappa;
};

// How much of the picture is not background, outside the legends in the lower-left corner
// (drawn on every picture), where it lies, and how many colours it has.
struct TKepTartalom {
  int Rajzolt = 0;
  // The columns and rows that hold drawn pixels (Bal > Jobb: none).
  int Bal = 1 << 30, Jobb = -1, Felso = 1 << 30, Also = -1;
  std::size_t Szinek = 0;
  bool VanSzin(QRgb c) const { return Halmaz.count(c & 0xFFFFFFu) > 0; }
  std::set<QRgb> Halmaz;
};

TKepTartalom Tartalom(const QImage& k) {
  TKepTartalom t;
  // The background: the commonest colour (a corner pixel may be part of the model).
  std::map<QRgb, int> Gyakorisag;
  for (int y = 0; y < k.height(); ++y)
    for (int x = 0; x < k.width(); ++x) ++Gyakorisag[k.pixel(x, y)];
  const QRgb Hatter = std::max_element(Gyakorisag.begin(), Gyakorisag.end(), [](const auto& a, const auto& b) {
                        return a.second < b.second;
                      })->first;
  for (int y = 0; y < k.height(); ++y)
    for (int x = 0; x < k.width(); ++x) {
      // The scale legend with the axis triad above it, and the colour strip.
      if ((x < 230 && y > k.height() - 125) || (x < 90 && y > k.height() - 300)) continue;
      const QRgb p = k.pixel(x, y);
      t.Halmaz.insert(p & 0xFFFFFFu);
      if (p == Hatter) continue;
      ++t.Rajzolt;
      t.Bal = std::min(t.Bal, x), t.Jobb = std::max(t.Jobb, x);
      t.Felso = std::min(t.Felso, y), t.Also = std::max(t.Also, y);
    }
  t.Szinek = t.Halmaz.size();
  return t;
}

// ---- Every example, with the views and results an engineer asks for ----

struct TRajzEset {
  const char* Nev;
  const char* Modell;
  std::vector<std::string> Kapcsolok;
  // What the picture must show besides the model: many colours (a contour), the
  // diagram colour.
  std::size_t LegalabbSzin = 2;
  bool Abra = false;
  int LegalabbRajzolt = 150;
  // The image size; a stored view is shown at the size it was made for.
  int W = 480, H = 360;
};
void PrintTo(const TRajzEset& e, std::ostream* os) { *os << e.Nev; }

class Peldak : public RajzolasTeszt, public ::testing::WithParamInterface<TRajzEset> {};

TEST_P(Peldak, GiveAPictureOfTheAskedSizeThatShowsTheModel) {
  const TRajzEset& e = GetParam();
  std::vector<std::string> a{Pelda(e.Modell), Kep("kep.png"), "--size",
                             std::to_string(e.W) + "x" + std::to_string(e.H)};
  a.insert(a.end(), e.Kapcsolok.begin(), e.Kapcsolok.end());
  const TFutas f = Futtatas(a);
  ASSERT_EQ(f.Kod, 0) << f.Hibak;
  EXPECT_EQ(f.Hibak, "");
  const QImage k(QString::fromStdString(Kep("kep.png")));
  ASSERT_FALSE(k.isNull());
  EXPECT_EQ(k.width(), e.W);
  EXPECT_EQ(k.height(), e.H);
  const TKepTartalom t = Tartalom(k);
  EXPECT_GT(t.Rajzolt, e.LegalabbRajzolt);
  // The model fills the picture, whether by its stored view or by the total image.
  EXPECT_TRUE(2 * (t.Jobb - t.Bal) >= k.width() || 2 * (t.Also - t.Felso) >= k.height())
      << t.Bal << ".." << t.Jobb << " x " << t.Felso << ".." << t.Also;
  EXPECT_GE(t.Szinek, e.LegalabbSzin);
  // The diagram colour 0x646464 (grey 100).
  if (e.Abra) {
    EXPECT_TRUE(t.VanSzin(qRgb(100, 100, 100)));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Esetek, Peldak,
    ::testing::Values(
        TRajzEset{"FrameStoredView", "keret.mdl", {}, 2, false, 150, 1280, 800},
        TRajzEset{"FrameTotalImage", "keret.mdl", {"--total-image"}},
        TRajzEset{"FrameDeformed", "keret.mdl", {"--solve", "--deformed", "--multiplier", "50", "--total-image"}},
        TRajzEset{"FrameMomentDiagram", "keret.mdl", {"--solve", "--diagram", "Mz", "--total-image"}, 2, true},
        TRajzEset{"PlateStoredView", "lemez.mdl", {}, 2, false, 150, 1280, 800},
        TRajzEset{"PlateFromAbove", "lemez.mdl", {"--view", "1,-1.5,1.2", "--total-image"}},
        TRajzEset{"PlateVonMises", "lemez.mdl", {"--solve", "--stress", "HMH", "--view", "1,-1.5,1.2", "--total-image"}, 50},
        TRajzEset{"PlateDeformedPrincipal", "lemez.mdl",
                  {"--solve", "--deformed", "--multiplier", "50", "--stress", "1", "--view", "1,-1.5,1.2", "--total-image"}, 50},
        TRajzEset{"PlateTopViewSigmaX", "lemez.mdl", {"--solve", "--stress", "x", "--view", "0,0,1", "--total-image"}, 20},
        TRajzEset{"TowerStoredView", "ter_racs.mdl", {}, 2, false, 150, 1280, 800},
        TRajzEset{"TowerDeformed", "ter_racs.mdl",
                  {"--solve", "--deformed", "--multiplier", "500", "--view", "1,-1.6,0.8", "--total-image", "--lang", "en"}},
        TRajzEset{"TowerAxialForces", "ter_racs.mdl", {"--solve", "--diagram", "N", "--view", "1,-1.6,0.8", "--total-image"}, 2, true}),
    [](const ::testing::TestParamInfo<TRajzEset>& i) { return std::string(i.param.Nev); });

TEST_F(RajzolasTeszt, DefaultSizeIsThatOfTheDrawingArea) {
  const TFutas f = Futtatas({Pelda("keret.mdl"), Kep("kep.png")});
  ASSERT_EQ(f.Kod, 0) << f.Hibak;
  const QImage k(QString::fromStdString(Kep("kep.png")));
  EXPECT_EQ(k.size(), QSize(1280, 800));
}

TEST_F(RajzolasTeszt, ResultsChangeThePicture) {
  // The deformed shape and a diagram are drawn where the undeformed model was not.
  ASSERT_EQ(Futtatas({Pelda("keret.mdl"), Kep("a.png"), "--size", "400x300", "--total-image"}).Kod, 0);
  ASSERT_EQ(Futtatas({Pelda("keret.mdl"), Kep("b.png"), "--size", "400x300", "--total-image", "--solve",
                      "--deformed", "--multiplier", "100"}).Kod, 0);
  ASSERT_EQ(Futtatas({Pelda("keret.mdl"), Kep("c.png"), "--size", "400x300", "--total-image", "--solve",
                      "--diagram", "Mz"}).Kod, 0);
  const QImage a(QString::fromStdString(Kep("a.png"))), b(QString::fromStdString(Kep("b.png"))),
      c(QString::fromStdString(Kep("c.png")));
  EXPECT_FALSE(a == b);
  EXPECT_FALSE(a == c);
  EXPECT_GT(Tartalom(c).Rajzolt, Tartalom(a).Rajzolt + 100);
}

// ---- Errors ----

struct THibaEset {
  const char* Nev;
  std::vector<std::string> Argumentumok;  // "@" stands for the picture's path
  int Kod;
  const char* Resz;  // a part of the message
};
void PrintTo(const THibaEset& e, std::ostream* os) { *os << e.Nev; }

class Hibak : public RajzolasTeszt, public ::testing::WithParamInterface<THibaEset> {};

TEST_P(Hibak, GiveTheirExitCodeAndOneLineOnStandardError) {
  const THibaEset& e = GetParam();
  std::vector<std::string> a;
  for (const std::string& s : e.Argumentumok)
    a.push_back(s == "@" ? Kep("kep.png") : s == "KERET" ? Pelda("keret.mdl") : s);
  const TFutas f = Futtatas(a);
  EXPECT_EQ(f.Kod, e.Kod) << f.Hibak;
  EXPECT_EQ(f.Hibak.rfind("fenodar: ", 0), 0u) << f.Hibak;
  EXPECT_EQ(std::count(f.Hibak.begin(), f.Hibak.end(), '\n'), 1) << f.Hibak;
  EXPECT_NE(f.Hibak.find(e.Resz), std::string::npos) << f.Hibak;
  if (e.Kod != 3) {
    EXPECT_FALSE(fs::exists(Kep("kep.png")));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Esetek, Hibak,
    ::testing::Values(
        THibaEset{"MissingImage", {"KERET"}, 2, "hiányzik"},
        THibaEset{"ThreeFiles", {"KERET", "@", "harmadik.png", "--lang", "en"}, 2, "only one model"},
        THibaEset{"UnknownOption", {"KERET", "@", "--colour"}, 2, "ismeretlen kapcsoló"},
        THibaEset{"BadSize", {"KERET", "@", "--size", "2x800", "--lang", "en"}, 2, "bad image size"},
        THibaEset{"HugeSize", {"KERET", "@", "--size", "8000x8000"}, 2, "képméret"},
        THibaEset{"BadDiagram", {"KERET", "@", "--solve", "--diagram", "Mx"}, 2, "igénybevétel"},
        THibaEset{"BadStress", {"KERET", "@", "--solve", "--stress", "z", "--lang", "en"}, 2, "unknown stress"},
        THibaEset{"BadView", {"KERET", "@", "--view", "1,2", "--lang", "en"}, 2, "bad view vector"},
        THibaEset{"ZeroView", {"KERET", "@", "--view", "0,0,0", "--lang", "en"}, 2,
                  "The view and the direction vector must not be nullvector."},
        THibaEset{"ResultsWithoutSolve", {"KERET", "@", "--stress", "x", "--lang", "en"}, 2, "--solve is needed"},
        THibaEset{"DeformedWithDiagram", {"KERET", "@", "--solve", "--deformed", "--diagram", "N"}, 2,
                  "eredeti elemeken"},
        THibaEset{"MissingModel", {"nincs_ilyen.mdl", "@", "--lang", "en"}, 2, "nincs_ilyen.mdl"},
        THibaEset{"UnwritableImage", {"KERET", "/nincs/ilyen/mappa/kep.png", "--lang", "en"}, 3,
                  "the image file cannot be written"}),
    [](const ::testing::TestParamInfo<THibaEset>& i) { return std::string(i.param.Nev); });

// The thread count of the calculation and the drawing changes no pixel; a count that is
// not a whole number from 0 on is an input error.
TEST_F(RajzolasTeszt, ThreadsChangeNoPixel) {
  const std::vector<std::string> Kozos = {"--size", "400x300", "--total-image", "--solve", "--stress", "HMH"};
  auto Rajz = [&](const std::string& Nev, const std::vector<std::string>& Szalak) {
    std::vector<std::string> a = Szalak;
    a.push_back(Pelda("lemez.mdl"));
    a.push_back(Kep(Nev));
    a.insert(a.end(), Kozos.begin(), Kozos.end());
    return Futtatas(a).Kod;
  };
  ASSERT_EQ(Rajz("egy.png", {"--threads", "1"}), 0);
  ASSERT_EQ(Rajz("harom.png", {"--threads", "3"}), 0);
  ASSERT_EQ(Rajz("mind.png", {}), 0);
  const QImage Egy(QString::fromStdString(Kep("egy.png")));
  ASSERT_FALSE(Egy.isNull());
  EXPECT_EQ(Egy, QImage(QString::fromStdString(Kep("harom.png"))));
  EXPECT_EQ(Egy, QImage(QString::fromStdString(Kep("mind.png"))));
  for (const char* Rossz : {"-1", "x", "2.5", ""}) {
    const TFutas f = Futtatas({"--threads", Rossz, Pelda("lemez.mdl"), Kep("rossz.png")});
    EXPECT_EQ(f.Kod, 2) << Rossz;
    EXPECT_NE(f.Hibak.find("--threads"), std::string::npos) << Rossz;
  }
}

TEST_F(RajzolasTeszt, ADamagedModelIsAnInputError) {
  const std::string Hibas = (Mappa / "hibas.mdl").string();
  {
    std::FILE* f = std::fopen(Hibas.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("nem modell", f);
    std::fclose(f);
  }
  const TFutas f = Futtatas({Hibas, Kep("kep.png")});
  EXPECT_EQ(f.Kod, 2) << f.Hibak;
  EXPECT_EQ(std::count(f.Hibak.begin(), f.Hibak.end(), '\n'), 1) << f.Hibak;
  EXPECT_FALSE(fs::exists(Kep("kep.png")));
}

TEST_F(RajzolasTeszt, ACalculationThatCannotRunIsACalculationError) {
  // A chain of beams with more degrees of freedom than the matrices can number: the
  // calculation refuses it before building anything.
  MunkamenetAlaphelyzet();
  constexpr int Elemek = 65536 / 6;
  for (int n = 0; n < Elemek; ++n) {
    auto* e = new TD1C2S12;
    VElemLista.Hozzaad(e);
    ASSERT_TRUE(e->SetParam(TD1C2::SorKezdopont, InformacioVektor({double(n), 0.0, 0.0})));
    ASSERT_TRUE(e->SetParam(TD1C2::SorVegpont, InformacioVektor({double(n + 1), 0.0, 0.0})));
    ASSERT_TRUE(e->SetParam(TD1C2::SorYIrany, InformacioVektor({0.0, 1.0, 0.0})));
  }
  const std::string Nagy = (Mappa / "nagy.mdl").string();
  ModellFajlIrasa(Nagy);
  MunkamenetAlaphelyzet();
  const TFutas f = Futtatas({Nagy, Kep("kep.png"), "--solve", "--lang", "en"});
  EXPECT_EQ(f.Kod, 1) << f.Hibak;
  EXPECT_NE(f.Hibak.find("The calculation cannot start"), std::string::npos) << f.Hibak;
  EXPECT_EQ(std::count(f.Hibak.begin(), f.Hibak.end(), '\n'), 1) << f.Hibak;
  EXPECT_FALSE(fs::exists(Kep("kep.png")));
}

TEST_F(RajzolasTeszt, HelpListsTheOptions) {
  QProcess p;
  p.start(QStringLiteral(FENODAR_EXE), {"--render", "--help"});
  ASSERT_TRUE(p.waitForFinished(60000));
  EXPECT_EQ(p.exitCode(), 0);
  const std::string s = p.readAllStandardOutput().toStdString();
  for (const char* k : {"--size", "--solve", "--deformed", "--diagram", "--stress", "--view", "--total-image", "--lang"})
    EXPECT_NE(s.find(k), std::string::npos) << k;
}

}  // namespace

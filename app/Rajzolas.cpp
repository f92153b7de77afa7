// --render: reads a model file and draws it the way the drawing area shows it (the stored
// view, another view direction or the total image; after a calculation the deformed
// shape, a diagram or a stress contour as the display controller would choose them),
// then writes the picture as PNG. Needs the Qt part of the program for the image and
// its fonts; it never opens a window.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "app/Parancssor.h"
#include "model/ModellAllapot.h"

#ifdef FENODAR_HAS_GUI
#include <QGuiApplication>
#include <QString>
#include <QtGlobal>

#include "analysis/StatikusSzamitas.h"
#include "display/KepernyoInterfesz.h"
#include "display/MegjelenitesVezerlo.h"
#include "display/RajzKezelo.h"
#include "model/Beallitasok.h"
#include "model/Osszetevok.h"
#include "persistence/FileKezelo.h"
#include "persistence/Munkamenet.h"
#include "ui/QtVaszon.h"
#endif

namespace {

void RajzolasHasznalat() {
  std::fputs(
      "Usage: fenodar --render MODEL.mdl OUT.png [--size WxH] [--solve] [--deformed]\n"
      "         [--diagram N|Qy|Qz|Q|T|My|Mz|M] [--stress x|y|xy|1|2|3|1-3|HMH]\n"
      "         [--view X,Y,Z] [--total-image] [--lang hu|en]\n"
      "\n"
      "Draws the model as the drawing area shows it and writes the picture as PNG.\n"
      "  --size WxH       image size in pixels (1280x800)\n"
      "  --solve          calculates the model first (no result text file is written)\n"
      "  --deformed       the deformed shape (needs --solve)\n"
      "  --diagram KIND   the internal-force diagram of bars and beams (needs --solve)\n"
      "  --stress KIND    the stress contour of the triangles (needs --solve)\n"
      "  --multiplier K   deformation multiplier of the deformed shape (the model's)\n"
      "  --view X,Y,Z     looks from the direction X,Y,Z with z up (y up along z)\n"
      "  --total-image    fits the model into the image (otherwise the stored view)\n"
      "  --lang hu|en     language of the picture and the messages (hu)\n"
      "\n"
      "Exit status: 0 success, 1 the calculation failed, 2 the input could not be read,\n"
      "3 the image could not be written.\n",
      stdout);
}

TKetNyelvuSzoveg K(std::string Magyar, std::string Angol) { return {std::move(Magyar), std::move(Angol)}; }

// The language comes first, so that every message is in it.
void NyelvBeallitas(const std::vector<std::string>& a) {
  for (std::size_t n = 0; n + 1 < a.size(); ++n)
    if (a[n] == "--lang") {
      if (a[n + 1] == "hu")
        Nyelv = 1;
      else if (a[n + 1] == "en")
        Nyelv = 2;
    }
}

#ifdef FENODAR_HAS_GUI

struct TRajzolasBeallitas {
  std::string Modell;
  std::string Kep;
  int Szelesseg = 1280;
  int Magassag = 800;
  bool Szamitas = false;
  bool AlakValtozott = false;
  int Abra = 0;         // the diagram's tag, 0 none
  int Feszultseg = 0;   // the stress kind's tag, 0 none
  bool VanNezet = false;
  T3DVektor Nezet;
  bool TeljesKep = false;
  bool VanSzorzo = false;
  double Szorzo = 1.0;  // the deformation multiplier, when given
};

// The image may not be smaller than the drawing window needs, nor so large that the
// buffers (about 60 bytes a pixel) would not fit into memory.
constexpr int LegkisebbOldal = 3;
constexpr int LegnagyobbOldal = 8192;
constexpr long long LegnagyobbTerulet = 4096LL * 4096LL;

// The tag of Nev in Nevek (1-based), 0 when it is not there.
int Cimke(const std::string& Nev, std::initializer_list<const char*> Nevek) {
  int n = 1;
  for (const char* s : Nevek) {
    if (Nev == s) return n;
    ++n;
  }
  return 0;
}

bool EgeszSzoveg(std::string_view s, int& x) {
  const auto r = std::from_chars(s.data(), s.data() + s.size(), x);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

bool ValosSzoveg(std::string_view s, double& x) {
  const auto r = std::from_chars(s.data(), s.data() + s.size(), x);
  return !s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// "WxH" with both sides within the limits.
bool MeretSzoveg(const std::string& s, int& W, int& H) {
  const auto x = s.find_first_of("xX");
  if (x == std::string::npos) return false;
  if (!EgeszSzoveg(std::string_view(s).substr(0, x), W) || !EgeszSzoveg(std::string_view(s).substr(x + 1), H))
    return false;
  return W >= LegkisebbOldal && H >= LegkisebbOldal && W <= LegnagyobbOldal && H <= LegnagyobbOldal &&
         static_cast<long long>(W) * H <= LegnagyobbTerulet;
}

// "X,Y,Z": three finite reals (a decimal point, whatever the locale).
bool VektorSzoveg(const std::string& s, T3DVektor& v) {
  double c[3];
  std::size_t Tol = 0;
  for (int n = 0; n < 3; ++n) {
    const std::size_t Ig = n < 2 ? s.find(',', Tol) : s.size();
    if (Ig == std::string::npos || !ValosSzoveg(std::string_view(s).substr(Tol, Ig - Tol), c[n]) ||
        !std::isfinite(c[n]))
      return false;
    Tol = Ig + 1;
  }
  v = {c[0], c[1], c[2]};
  return true;
}

// False (with its message) for arguments that do not form a render.
bool Ertelmezes(const std::vector<std::string>& a, TRajzolasBeallitas& B) {
  std::vector<std::string> Fajlok;
  for (std::size_t n = 0; n < a.size(); ++n) {
    const std::string& s = a[n];
    if (s == "--lang" || s == "--size" || s == "--diagram" || s == "--stress" || s == "--view" ||
        s == "--multiplier") {
      if (n + 1 >= a.size()) {
        HibaUzenet(K("a(z) " + s + " kapcsolóhoz érték kell", "the option " + s + " needs a value"));
        return false;
      }
      const std::string& e = a[++n];
      if (s == "--lang" && e != "hu" && e != "en") {
        HibaUzenet(K("ismeretlen nyelv: " + e + " (hu vagy en)", "unknown language: " + e + " (hu or en)"));
        return false;
      }
      if (s == "--size" && !MeretSzoveg(e, B.Szelesseg, B.Magassag)) {
        HibaUzenet(K("hibás képméret: " + e + " (SZxMA, oldalanként 3 … 8192 pixel, legfeljebb 4096×4096 pixel)",
                     "bad image size: " + e + " (WxH, 3 … 8192 pixels a side, 4096×4096 pixels at most)"));
        return false;
      }
      if (s == "--diagram" && (B.Abra = Cimke(e, {"N", "Qy", "Qz", "Q", "T", "My", "Mz", "M"})) == 0) {
        HibaUzenet(K("ismeretlen igénybevétel: " + e + " (N, Qy, Qz, Q, T, My, Mz vagy M)",
                     "unknown diagram: " + e + " (N, Qy, Qz, Q, T, My, Mz or M)"));
        return false;
      }
      if (s == "--stress" && (B.Feszultseg = Cimke(e, {"x", "y", "xy", "1", "2", "3", "1-3", "HMH"})) == 0) {
        HibaUzenet(K("ismeretlen feszültség: " + e + " (x, y, xy, 1, 2, 3, 1-3 vagy HMH)",
                     "unknown stress: " + e + " (x, y, xy, 1, 2, 3, 1-3 or HMH)"));
        return false;
      }
      if (s == "--multiplier") {
        if (!ValosSzoveg(e, B.Szorzo) || !std::isfinite(B.Szorzo)) {
          HibaUzenet(K("hibás deformációs szorzó: " + e, "bad deformation multiplier: " + e));
          return false;
        }
        B.VanSzorzo = true;
      }
      if (s == "--view") {
        if (!VektorSzoveg(e, B.Nezet)) {
          HibaUzenet(K("hibás nézetvektor: " + e + " (X,Y,Z)", "bad view vector: " + e + " (X,Y,Z)"));
          return false;
        }
        B.VanNezet = true;
      }
    } else if (s == "--solve") {
      B.Szamitas = true;
    } else if (s == "--deformed") {
      B.AlakValtozott = true;
    } else if (s == "--total-image") {
      B.TeljesKep = true;
    } else if (!s.empty() && s[0] == '-') {
      HibaUzenet(K("ismeretlen kapcsoló: " + s, "unknown option: " + s));
      return false;
    } else {
      Fajlok.push_back(s);
    }
  }
  if (Fajlok.size() != 2) {
    HibaUzenet(K(Fajlok.size() < 2 ? "hiányzik a modell vagy a kép file (fenodar --render MODELL.mdl KEP.png)"
                                   : "csak egy modell és egy kép file adható meg: " + Fajlok[2],
                 Fajlok.size() < 2 ? "the model or the image file is missing (fenodar --render MODEL.mdl OUT.png)"
                                   : "only one model and one image file can be given: " + Fajlok[2]));
    return false;
  }
  B.Modell = Fajlok[0];
  B.Kep = Fajlok[1];
  if ((B.AlakValtozott || B.Abra != 0 || B.Feszultseg != 0 || B.VanSzorzo) && !B.Szamitas) {
    HibaUzenet(K("a --deformed, --diagram, --stress és --multiplier eredményt mutat: a --solve kapcsoló is kell",
                 "--deformed, --diagram, --stress and --multiplier show results: --solve is needed too"));
    return false;
  }
  if (B.AlakValtozott && B.Abra != 0) {
    HibaUzenet(K("az igénybevételi ábra csak az eredeti elemeken látszik: a --deformed és a --diagram együtt nem adható meg",
                 "diagrams are drawn on the undeformed elements only: --deformed and --diagram cannot be given together"));
    return false;
  }
  return true;
}

// A message of the view operations (the windowed program shows them in a box).
void UzenetKiirasa(const std::string& Szoveg) {
  if (!Szoveg.empty()) HibaUzenet(Szoveg);
}

// Qt's own notes (a missing runtime folder, font fallbacks) are not the user's business:
// only its errors reach standard error, as one line of the program.
void QtUzenet(QtMsgType Tipus, const QMessageLogContext&, const QString& Szoveg) {
  if (Tipus == QtCriticalMsg || Tipus == QtFatalMsg) HibaUzenet("Qt: " + Szoveg.toStdString());
}

int Rajzolas(const TRajzolasBeallitas& B) {
  // No window is ever shown: the offscreen platform gives the image and the fonts, with
  // or without a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(QtUzenet);
  int argc = 1;
  char Nev[] = "fenodar";
  char* argv[] = {Nev, nullptr};
  QGuiApplication Alkalmazas(argc, argv);

  KijelzesBekotese();
  UzenetMegjelenites = UzenetKiirasa;
  TQtVaszon Vaszon(B.Szelesseg, B.Magassag, HatterSzin);
  RajzVaszon = &Vaszon;
  PufferekLetrehozasa();
  // The canvas lives on this stack frame: however the mode ends, the model and its
  // results are released while the display still knows their images, then the display
  // forgets the canvas.
  struct TVaszonElengedes {
    ~TVaszonElengedes() {
      MunkamenetAlaphelyzet();
      RajzVaszon = nullptr;
      UzenetMegjelenites = nullptr;
    }
  } Elengedes;

  {
    // As the main window opens a file: no redraw until everything is set.
    TUjrarajzolasSzunet Szunet;
    try {
      const TModellBeolvasasEredmenye Beolvasas = ModellBeolvasas(B.Modell);
      for (const TKetNyelvuSzoveg& f : Beolvasas.Figyelmeztetesek)
        HibaUzenet(K("figyelmeztetés: " + f.Magyar, "warning: " + f.Angol));
    } catch (const EFajlHiba& h) {
      HibaUzenet(h.Szoveg());
      return kkBemenetHiba;
    }
    KijeloltOsszetevok.clear();
    AlakValtozottNezet(false);
    KepPontokFrissitese();

    if (B.Szamitas) {
      // The calculation as "Számítás" and --solve run it: the solution, then the
      // automatic force and moment scales.
      const TSzamitasEredmenye Er = StatikusSzamitas();
      if (SkalazasiMod == smAllando || SkalazasiMod == smAutomatikus) AutomatikusLeptekek();
      if (!Er.Sikeres) {
        HibaUzenet(Er.Hiba);
        return kkSzamitasHiba;
      }
      for (const TKetNyelvuSzoveg& f : Er.Figyelmeztetesek)
        HibaUzenet(K("figyelmeztetés: " + f.Magyar, "warning: " + f.Angol));
      // As the settings window sets it, before the deformed view is made.
      if (B.VanSzorzo) DeformacioSzorzo = B.Szorzo;
      FeszultsegValasztas(B.Feszultseg);
      IgenybevetelAbraValasztas(B.Abra);
      if (B.AlakValtozott) AlakValtozottNezet(true);
    }

    if (B.VanNezet) {
      // The Z-view's up direction, or y up when looking along z.
      const T3DVektor Fel = ParhuzamosE(B.Nezet, {0.0, 0.0, 1.0}) ? T3DVektor{0.0, 1.0, 0.0}
                                                                  : T3DVektor{0.0, 0.0, 1.0};
      if (!NezetBeallitas(B.Nezet, Fel)) return kkBemenetHiba;
    }
    if (B.TeljesKep) {
      // The "Teljes kép" item ticked; a model without width and height keeps its view.
      // The symbols learn their lengths and offsets for this view when they are drawn,
      // and their extents use them: as in the window, a picture of this view comes first.
      RajzKezeloUjrarajzolas();
      TeljesKepBejelolve = true;
      TeljesKepLetrehozas();
    }
  }

  RajzKezeloUjrarajzolas();
  if (!Vaszon.Kep().save(QString::fromStdString(B.Kep), "PNG")) {
    HibaUzenet(K("a kép file nem írható: " + B.Kep, "the image file cannot be written: " + B.Kep));
    return kkKimenetHiba;
  }
  return kkSiker;
}

#endif

}  // namespace

int RajzolasMod(const std::vector<std::string>& Argumentumok) {
  NyelvBeallitas(Argumentumok);
  for (const std::string& a : Argumentumok)
    if (a == "--help" || a == "-h") {
      RajzolasHasznalat();
      return kkSiker;
    }
#ifdef FENODAR_HAS_GUI
  TRajzolasBeallitas B;
  if (!Ertelmezes(Argumentumok, B)) return kkBemenetHiba;
  return Rajzolas(B);
#else
  HibaUzenet(K("a --render nem érhető el: a program Qt nélkül készült",
               "--render is not available: the program was built without Qt"));
  return kkBemenetHiba;
#endif
}

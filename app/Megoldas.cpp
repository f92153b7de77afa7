// --solve: reads a model file, calculates it the way the main window's "Számítás" does
// (the static solution, then the automatic force and moment scales, then the result
// text file by the model's text-file mode), prints a short summary and, on request,
// writes the results as JSON or CSV and the model back through the model-file writer;
// --certify solves the system once more at a longer word length for certified digits.
// On a terminal it shows its progress; an interrupt ends it with no result file left.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "analysis/Megbizhatosag.h"
#include "analysis/StatikusSzamitas.h"
#include "app/MegoldasKovetes.h"
#include "app/Parancssor.h"
#include "model/Beallitasok.h"
#include "model/ModellAllapot.h"
#include "model/VElemKezelo.h"
#include "persistence/FileKezelo.h"
#include "persistence/Munkamenet.h"

namespace {

struct TMegoldasBeallitas {
  std::string Modell;
  std::string Json;
  std::string Mentes;
  std::string Csv;
  bool Matrix = false;
  int Tobblet = 0;  // --certify: the digits added; 0 without
};

// An optional positive count after an option: "8" but not "keret.mdl".
bool Darabszam(const std::string& s, int& n) {
  const auto [Vege, Hiba] = std::from_chars(s.data(), s.data() + s.size(), n);
  return Hiba == std::errc() && Vege == s.data() + s.size();
}

TKetNyelvuSzoveg K(std::string Magyar, std::string Angol) { return {std::move(Magyar), std::move(Angol)}; }

// False (with its message) for arguments that do not form a solve.
bool Ertelmezes(const std::vector<std::string>& a, TMegoldasBeallitas& B) {
  // The language comes first, so that every message below is in it.
  for (std::size_t n = 0; n + 1 < a.size(); ++n)
    if (a[n] == "--lang") {
      if (a[n + 1] == "hu")
        Nyelv = 1;
      else if (a[n + 1] == "en")
        Nyelv = 2;
    }
  for (std::size_t n = 0; n < a.size(); ++n) {
    const std::string& s = a[n];
    const bool VanErtek = n + 1 < a.size();
    if (s == "--lang" || s == "--json" || s == "--save" || s == "--csv") {
      if (!VanErtek) {
        HibaUzenet(K("a(z) " + s + " kapcsolóhoz érték kell", "the option " + s + " needs a value"));
        return false;
      }
      const std::string& e = a[++n];
      if (s == "--lang" && e != "hu" && e != "en") {
        HibaUzenet(K("ismeretlen nyelv: " + e + " (hu vagy en)", "unknown language: " + e + " (hu or en)"));
        return false;
      }
      if (s == "--json") B.Json = e;
      if (s == "--save") B.Mentes = e;
      if (s == "--csv") B.Csv = e;
    } else if (s == "--certify") {
      B.Tobblet = MegbizhatoTobbletJegyek;
      if (int k = 0; VanErtek && Darabszam(a[n + 1], k)) {
        if (k < 1 || k > 100) {
          HibaUzenet(K("a --certify értéke 1 és 100 közötti egész: " + a[n + 1],
                       "the value of --certify is a whole number from 1 to 100: " + a[n + 1]));
          return false;
        }
        B.Tobblet = k;
        ++n;
      }
    } else if (s == "--matrix") {
      B.Matrix = true;
    } else if (!s.empty() && s[0] == '-') {
      HibaUzenet(K("ismeretlen kapcsoló: " + s, "unknown option: " + s));
      return false;
    } else if (B.Modell.empty()) {
      B.Modell = s;
    } else {
      HibaUzenet(K("csak egy modell file adható meg: " + s, "only one model file can be given: " + s));
      return false;
    }
  }
  if (B.Modell.empty()) {
    HibaUzenet(K("hiányzik a modell file (fenodar --solve MODELL.mdl)",
                 "the model file is missing (fenodar --solve MODEL.mdl)"));
    return false;
  }
  if (B.Matrix && B.Json.empty()) {
    HibaUzenet(K("a --matrix csak a --json kapcsolóval együtt használható",
                 "--matrix can only be used together with --json"));
    return false;
  }
  return true;
}

std::string Szam(double x) {
  char Puffer[40];
  std::snprintf(Puffer, sizeof Puffer, "%.6g", x);
  return Puffer;
}

void Osszegzes(const TSzamitasEredmenye& Er, const std::string& SzovegFajl) {
  const bool Magyar = Nyelv != 2;
  std::printf("%s%d\n", Magyar ? "Szabadságfokok száma: " : "Degrees of freedom: ", int{OsszSzf});
  std::printf("%s%s\n", Magyar ? "Max próba: " : "Max trial: ", Szam(ProbaMax).c_str());
  std::printf("%s%s\n", Magyar ? "Min próba: " : "Min trial: ", Szam(ProbaMin).c_str());
  double Legnagyobb = -1.0;
  int Hol = 0;
  for (int h = 0; h < CsomoPontLista.Darab(); ++h) {
    const TCsomoPont* c = CsomoPontLista[h];
    const double u = Hossz(VektorKulonbseg(c->HelyVek, c->GetEredetiHelyVek()));
    if (u > Legnagyobb || (std::isnan(u) && Hol == 0)) {
      Legnagyobb = u;
      Hol = h + 1;
    }
  }
  if (Hol > 0)
    std::printf(Magyar ? "Legnagyobb elmozdulás: %s (%d. csomópont)\n" : "Largest displacement: %s (node %d)\n",
                Szam(Legnagyobb).c_str(), Hol);
  if (MegbizhatoJegyek.Van) {
    const TMegbizhatoJegyek& m = MegbizhatoJegyek;
    std::printf(Magyar ? "Megbízható jegyek: %d (%d jegyből, %d jeggyel ellenőrizve; a legkevesebb: %s)\n"
                       : "Certified digits: %d of %d (checked at %d digits; fewest: %s)\n",
                m.Legkevesebb, m.SzoHossz, m.SzoHossz + m.Tobblet, SzabadsagFokSzovege(m.Hely).c_str());
  }
  if (Egyensuly.Van) {
    const TEgyensulyEllenorzes& e = Egyensuly;
    std::printf(Magyar ? "Egyensúly: maradék erő %s (relatív %s), maradék nyomaték %s (relatív %s)\n"
                       : "Equilibrium: residual force %s (relative %s), residual moment %s (relative %s)\n",
                Szam(e.Ero).c_str(), Szam(e.RelativEro).c_str(), Szam(e.Nyomatek).c_str(),
                Szam(e.RelativNyomatek).c_str());
    if (e.Elem > 0)
      std::printf(Magyar ? "Elemek egyensúlya: legnagyobb relatív eltérés %s (%d. elem)\n"
                         : "Element equilibrium: largest relative imbalance %s (element %d)\n",
                  Szam(e.ElemRelativ).c_str(), e.Elem);
  }
  for (const TKetNyelvuSzoveg& f : Er.Figyelmeztetesek)
    std::printf("%s%s\n", Magyar ? "Figyelmeztetés: " : "Warning: ", f.Aktualis().c_str());
  if (!SzovegFajl.empty())
    std::printf("%s%s\n", Magyar ? "Eredmény text file: " : "Result text file: ", SzovegFajl.c_str());
}

// Releases the results and clears the model on every way out, as closing the main
// window does: the model lists do not free their members themselves.
class TModellZaras {
 public:
  TModellZaras() = default;
  TModellZaras(const TModellZaras&) = delete;
  TModellZaras& operator=(const TModellZaras&) = delete;
  ~TModellZaras() { MunkamenetAlaphelyzet(); }
};

}  // namespace

int MegoldasMod(const std::vector<std::string>& Argumentumok) {
  TMegoldasBeallitas B;
  if (!Ertelmezes(Argumentumok, B)) return kkBemenetHiba;
  const TModellZaras Zaras;
  // After an interrupt the solve ends here, its result files removed; the model file is
  // only ever read.
  TMegoldasKovetes Kovetes;
  auto Megszakitva = [&Kovetes] {
    if (!Kovetes.Megszakitaskor()) return false;
    HibaUzenet(K("A számítás megszakítva.", "The calculation was stopped."));
    return true;
  };

  try {
    const TModellBeolvasasEredmenye Beolvasas = ModellBeolvasas(B.Modell);
    for (const TKetNyelvuSzoveg& f : Beolvasas.Figyelmeztetesek)
      HibaUzenet(K("figyelmeztetés: " + f.Magyar, "warning: " + f.Angol));
  } catch (const EFajlHiba& h) {
    HibaUzenet(h.Szoveg());
    return kkBemenetHiba;
  }
  if (Megszakitva()) return kkMegszakitva;

  if (!B.Mentes.empty()) {
    try {
      ModellFajlIrasa(B.Mentes);
    } catch (const EFajlHiba& h) {
      HibaUzenet(h.Szoveg());
      return kkKimenetHiba;
    }
  }

  const TSzamitasEredmenye Er = B.Tobblet > 0 ? MegbizhatoSzamitas(Kovetes, B.Tobblet) : StatikusSzamitas(Kovetes);
  Kovetes.Befejezes();
  if (SkalazasiMod == smAllando || SkalazasiMod == smAutomatikus) AutomatikusLeptekek();
  if (Megszakitva()) return kkMegszakitva;
  if (!Er.Sikeres) {
    HibaUzenet(Er.Hiba);
    return kkSzamitasHiba;
  }

  std::string SzovegFajl;
  try {
    SzovegFajl = EredmenyFajlIras();
  } catch (const EFajlHiba& h) {
    HibaUzenet(h.Szoveg());
    return kkKimenetHiba;
  }
  Kovetes.Irt(SzovegFajl);
  if (Megszakitva()) return kkMegszakitva;

  if (!B.Json.empty()) {
    std::ofstream Ki(B.Json, std::ios::binary);
    Ki << EredmenyJson(Er, B.Matrix);
    Ki.close();
    if (!Ki) {
      HibaUzenet(K("a JSON file nem írható: " + B.Json, "the JSON file cannot be written: " + B.Json));
      return kkKimenetHiba;
    }
    Kovetes.Irt(B.Json);
    if (Megszakitva()) return kkMegszakitva;
  }

  if (!B.Csv.empty()) {
    try {
      for (const std::string& f : EredmenyCsv(B.Csv)) Kovetes.Irt(f);
    } catch (const EFajlHiba& h) {
      HibaUzenet(h.Szoveg());
      return kkKimenetHiba;
    }
    if (Megszakitva()) return kkMegszakitva;
  }

  Osszegzes(Er, SzovegFajl);
  return kkSiker;
}

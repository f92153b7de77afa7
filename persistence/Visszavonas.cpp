// The undo history as a list of model file images. Two images are the same step when
// they agree outside the header's view and window-state bytes.
#include "persistence/Visszavonas.h"

#include <cstring>
#include <deque>
#include <sstream>
#include <string>
#include <string_view>

#include "display/RajzKezelo.h"
#include "model/Beallitasok.h"
#include "model/Folyam.h"

#include "model/Ellenorzes.h"
#include "model/Ertesitesek.h"
#include "model/ModellAllapot.h"
#include "model/Osszetevok.h"
#include "persistence/FileKezelo.h"
#include "persistence/FileKezeloBelso.h"

TVisszaallitasUtan VisszaallitasUtan = nullptr;
std::size_t VisszavonasiMemoriaKorlat = std::size_t{256} << 20;

namespace {

// The header's byte ranges [Eleje, Vege) that a restored step takes from the model in
// memory: the view system, the full-view flag and the length scale; the fixed point and
// the view plane; the two stored window states.
struct TTartomany {
  std::size_t Eleje, Vege;
};
constexpr TTartomany NezetBajtok[] = {{32, 161}, {169, 201}, {246, 248}};

std::deque<std::string> Lepesek;
std::size_t Aktualis = 0;  // index of the current step in Lepesek
std::size_t Memoria = 0;
// The model in memory is what building the current step's image gives, and nothing has
// changed it since: only then may a restore change just what differs between two steps.
// A model that user actions made is not: the order of the distinct-value lists, of a
// node's elements and of the projection list follow the history of the actions.
bool EpitettAllapot = false;
// The model in memory is the one the current step's image was written from (or built
// from), and nothing has told of a change since. A model that actions made then differs
// from the build of that image at most in the orders that the actions set, which can be
// put right (EpitesiRendHelyreallitasa).
bool RogzitettAllapot = false;
std::size_t Reszlegesek = 0;

// Whatever tells of a change of the model or of results since (a calculation, an edit
// outside a user action) ends both states. Joined once, for the program's life.
void ValtozasFigyelese() {
  static const TFigyeloAzonosito Azonosito = Csatlakozas(
      [](const TErtesites&) { EpitettAllapot = RogzitettAllapot = false; },
      (1u << vaModell) | (1u << vaOsszetevo) | (1u << vaEredmenyekTorolve) | (1u << vaEredmenyekLetrejottek));
  (void)Azonosito;
}

bool UgyanazALepes(std::string_view a, std::string_view b) {
  if (a.size() != b.size() || a.size() < FejlecHossz) return a == b;
  std::size_t Eleje = 0;
  for (const TTartomany& t : NezetBajtok) {
    if (a.substr(Eleje, t.Eleje - Eleje) != b.substr(Eleje, t.Eleje - Eleje)) return false;
    Eleje = t.Vege;
  }
  return a.substr(Eleje) == b.substr(Eleje);
}

// The headers of two images agree outside their view bytes.
bool UgyanazABeallitas(std::string_view a, std::string_view b) {
  return a.size() >= FejlecHossz && b.size() >= FejlecHossz &&
         UgyanazALepes(a.substr(0, FejlecHossz), b.substr(0, FejlecHossz));
}

void RegiekElhagyasa() {
  while (Memoria > VisszavonasiMemoriaKorlat && Aktualis > 0) {
    Memoria -= Lepesek.front().size();
    Lepesek.pop_front();
    --Aktualis;
  }
}

// Today's bytes of the ranges of NezetBajtok, one after the other, as the header's writer
// writes them.
std::string MostaniNezetBajtok() {
  std::ostringstream Ki(std::ios::binary);
  TFolyam F(Ki);
  NezetRendszer.Elment(F);
  F.IrBool(TeljesKepBejelolve);
  F.IrValos(Leptekek.HosszLeptek());
  F.IrVektor(HelytalloPont);
  F.IrValos(Kepsik);
  F.IrBool(MegjVezAblakLathato);
  F.IrBool(TulajdonsagAblakLathato);
  return Ki.str();
}

bool Visszaallitas(std::size_t Index) {
  std::string Kep = Lepesek[Index];
  const std::string Most = MostaniNezetBajtok();
  if (Kep.size() >= FejlecHossz) {
    std::size_t Hely = 0;
    for (const TTartomany& t : NezetBajtok) {
      std::memcpy(Kep.data() + t.Eleje, Most.data() + Hely, t.Vege - t.Eleje);
      Hely += t.Vege - t.Eleje;
    }
  }
  const TMegjVezAllapot Megjelenites = MegjVezAllapot;
  bool Kesz = false;
  // A model that actions made: the differences go onto it as onto a built one, then its
  // orders are put into the build's. Images of the same length may differ in values;
  // any may differ in elements, nodes and items freed or made.
  const std::string& Jelenlegi = Lepesek[Aktualis];
  if (EpitettAllapot || RogzitettAllapot) {
    try {
      if (Jelenlegi.size() == Kep.size()) {
        const bool Rendezendo = !EpitettAllapot && EpitesiRendbeAllithato();
        if (EpitettAllapot || Rendezendo) {
          Kesz = ErtekValtozasFelepitese(Jelenlegi, Kep, !UgyanazABeallitas(Jelenlegi, Kep), Rendezendo);
        }
      }
      // Elements (and nodes, items) freed or made in a tail, or anywhere in the lists.
      if (!Kesz && UgyanazABeallitas(Jelenlegi, Kep) && EpitesiRendbeAllithato())
        Kesz = VegiValtozasFelepitese(Jelenlegi, Kep) || AblakValtozasFelepitese(Jelenlegi, Kep);
    } catch (const EProgramHiba&) {
      // Not the step's image after all: the full build below makes it.
      Kesz = false;
    }
  }
  if (Kesz) ++Reszlegesek;
  if (!Kesz) {
    TModellFajl Fajl;
    try {
      Fajl = SajatModellKepElemzese(Kep);
    } catch (const EModellFajlHiba&) {
      return false;  // an image this program wrote always reads back; nothing is changed
    }
    ModellFelepites(Fajl);
  }
  MegjVezAllapot = Megjelenites;
  Objektum = nullptr;
  Aktualis = Index;
  ModellValtozott = true;
  if (VisszaallitasUtan) VisszaallitasUtan();
  Ertesit(vaModell);
  Ertesit(vaBeallitasok);
  Ertesit(vaKijeloles);
  Ujrarajzolas();
  ValtozasFigyelese();
  EpitettAllapot = RogzitettAllapot = true;
  return true;
}

}  // namespace

void VisszavonasAlaphelyzet() {
  ValtozasFigyelese();
  EpitettAllapot = false;
  Lepesek.clear();
  Lepesek.push_back(ModellFajlTartalma());
  Aktualis = 0;
  Memoria = Lepesek.front().size();
  RogzitettAllapot = true;
}

bool VisszavonasiLepes() {
  EpitettAllapot = false;  // a user action ended
  if (Lepesek.empty()) {
    VisszavonasAlaphelyzet();
    return false;
  }
  std::string Kep = ModellFajlTartalma();
  RogzitettAllapot = true;  // the model is what its image says, now the current step's
  if (UgyanazALepes(Kep, Lepesek[Aktualis])) return false;
  while (Lepesek.size() > Aktualis + 1) {
    Memoria -= Lepesek.back().size();
    Lepesek.pop_back();
  }
  Memoria += Kep.size();
  Lepesek.push_back(std::move(Kep));
  ++Aktualis;
  RegiekElhagyasa();
  return true;
}

bool Visszavonas() { return VisszavonhatoE() && Visszaallitas(Aktualis - 1); }
bool Ujra() { return UjrazhatoE() && Visszaallitas(Aktualis + 1); }

bool VisszavonhatoE() { return !Lepesek.empty() && Aktualis > 0; }
bool UjrazhatoE() { return Aktualis + 1 < Lepesek.size(); }

std::size_t ReszlegesVisszaallitasok() { return Reszlegesek; }

std::size_t VisszavonasiLepesekSzama() { return Lepesek.size(); }
std::size_t VisszavonasiMemoria() { return Memoria; }

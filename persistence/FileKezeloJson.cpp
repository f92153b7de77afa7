// The results of a calculation as JSON, built as a document of the JSON library (which
// writes the shortest text that reads back to the same double, and null for a value
// that is not finite): serial numbers 1-based, vectors as [x, y, z]. The CSV files are
// tables of the same document.
#include "persistence/FileKezeloJson.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "analysis/Megbizhatosag.h"
#include "analysis/StatikusSzamitas.h"
#include "elements/VElemek.h"
#include "model/TerhekEsKenyszerek.h"
#include "model/VElemKezelo.h"
#include "persistence/FileKezelo.h"

namespace {

using TJson = nlohmann::ordered_json;

TJson Vektor(const T3DVektor& v) { return TJson::array({v.A, v.B, v.C}); }

// The cells of a one-column matrix; [] without one.
TJson Oszlop(const TMatrix* m) {
  TJson o = TJson::array();
  if (m)
    for (int r = 1; r <= m->SorokSzama(); ++r) o.push_back(m->SzamOlv(r, 1));
  return o;
}

const char* TipusNeve(TSzabadsagfokTipus t, bool Kenyszerszeru) {
  if (t == sfElfordulas) return Kenyszerszeru ? "rotation" : "moment";
  return Kenyszerszeru ? "displacement" : "force";
}

const char* Tengelynev(int t) { return t == 0 ? "x" : t == 1 ? "y" : "z"; }

double EredmenySor(int Sor) {
  if (!EredmSzf || Sor < 1 || Sor > EredmSzf->SorokSzama()) return 0.0;
  return EredmSzf->SzamOlv(Sor, 1);
}

TJson CsomoPontok() {
  TJson L = TJson::array();
  for (int h = 0; h < CsomoPontLista.Darab(); ++h) {
    const TCsomoPont* c = CsomoPontLista[h];
    // The solution's rows of the node: three displacements along the node system's
    // axes, then three rotations per group in order of the groups' first appearance.
    int Sor = c->SzfKSsz;
    T3DVektor u;
    if (c->Szfokokk.Tartalmaz(sfElmozdulas)) {
      u = {EredmenySor(Sor), EredmenySor(Sor + 1), EredmenySor(Sor + 2)};
      Sor += 3;
    }
    TJson Forgasok = TJson::array();
    if (c->Szfokokk.Tartalmaz(sfElfordulas)) {
      std::vector<std::pair<int, int>> Csoportok;  // ordinal, group
      for (int g = 1; g <= 255; ++g)
        if (const int o = c->CsoportSorszama(static_cast<std::uint8_t>(g)); o > 0) Csoportok.emplace_back(o, g);
      std::sort(Csoportok.begin(), Csoportok.end());
      for (const auto& [o, g] : Csoportok) {
        const int r = Sor + 3 * (o - 1);
        Forgasok.push_back({{"group", g}, {"value", Vektor({EredmenySor(r), EredmenySor(r + 1), EredmenySor(r + 2)})}});
      }
    }
    L.push_back({{"serial", h + 1},
                 {"original", Vektor(c->GetEredetiHelyVek())},
                 {"displaced", Vektor(c->HelyVek)},
                 {"system", c->KoordinataRendszerSorSzam()},
                 {"displacement", Vektor(u)},
                 {"rotations", std::move(Forgasok)}});
  }
  return L;
}

TJson VEgesElemek() {
  TJson L = TJson::array();
  for (int h = 0; h < VElemLista.Darab(); ++h) {
    const TVElemTeljes* e = TeljesVElem(VElemLista[h]);
    TJson E = {{"serial", h + 1},
               {"tag", e->Helyem()},
               {"local_displacements", Oszlop(e->SajatSzabadsagFokMatrix.get())},
               {"local_forces", Oszlop(e->SajatTeherMatrix.get())}};
    if (const TFeszultsegMezo* Mezo = VElemLeiro(e->Helyem())->Feszultseg) {
      for (bool Max : {true, false}) {
        TJson f = TJson::array();
        for (int Tipus = 1; Tipus <= 8; ++Tipus) f.push_back(Max ? Mezo->Max(*e, Tipus) : Mezo->Min(*e, Tipus));
        E[Max ? "stress_max" : "stress_min"] = std::move(f);
      }
    }
    L.push_back(std::move(E));
  }
  return L;
}

TJson Reakciok() {
  TJson L = TJson::array();
  for (int h = 0; h < ReakcioLista.Darab(); ++h) {
    const TTeherEsKenyszer* r = ReakcioLista[h];
    L.push_back({{"node", r->CsomoPontomm() ? r->CsomoPontomm()->ModellListaHelye() + 1 : 0},
                 {"type", TipusNeve(r->SzabadsagfokTipus(), false)},
                 {"group", r->Csoport()},
                 {"direction", Vektor(r->Iranyom())},
                 {"value", r->Ertekem()}});
  }
  return L;
}

TJson Hely(const TSzabadsagFokHelye& h) {
  if (h.Sorszam == 0) return nullptr;
  return {{"dof", h.Sorszam},
          {"node", h.CsomoPontSorszam},
          {"kind", TipusNeve(h.Tipus, true)},
          {"axis", Tengelynev(h.Tengely)},
          {"group", h.Csoport}};
}

// The certified digits; null when the calculation did not certify them.
TJson Megbizhato() {
  const TMegbizhatoJegyek& m = MegbizhatoJegyek;
  if (!m.Van) return nullptr;
  return {{"word_length", m.SzoHossz},
          {"extra_digits", m.Tobblet},
          {"threshold", MegbizhatoJegyKuszob},
          {"min_digits", m.Legkevesebb},
          {"at", Hely(m.Hely)},
          {"digits", m.Jegyek}};
}

TJson EgyensulyJson() {
  const TEgyensulyEllenorzes& e = Egyensuly;
  if (!e.Van) return nullptr;
  return {{"force", e.Ero},
          {"moment", e.Nyomatek},
          {"relative_force", e.RelativEro},
          {"relative_moment", e.RelativNyomatek},
          {"threshold", EgyensulyKuszob},
          {"element", e.Elem > 0 ? TJson(e.Elem) : TJson(nullptr)},
          {"element_force", e.ElemEro},
          {"element_moment", e.ElemNyomatek},
          {"element_relative", e.ElemRelativ}};
}

// The non-zero cells of the assembled stiffness matrix in row order; a matrix that
// stores only its upper triangle gives both halves.
TJson Merevseg() {
  std::vector<std::tuple<int, int, double>> Cellak;
  if (GlobMerevs) {
    const bool Felso = GlobMerevs->FelsoHaromszog();
    for (int r = 1; r <= GlobMerevs->SorokSzama(); ++r) {
      const TBurkoltSor<double>& s = GlobMerevs->Sor(r);
      for (std::size_t n = 0; n < s.E.size(); ++n) {
        const int c = s.Elso + static_cast<int>(n);
        const double x = s.E[n];
        if (x == 0.0) continue;
        Cellak.emplace_back(r, c, x);
        if (Felso && c != r) Cellak.emplace_back(c, r, x);
      }
    }
  }
  std::sort(Cellak.begin(), Cellak.end());
  TJson L = TJson::array();
  for (const auto& [r, c, x] : Cellak) L.push_back(TJson::array({r, c, x}));
  return L;
}

}  // namespace

nlohmann::ordered_json EredmenyDokumentum(const TSzamitasEredmenye& Er, bool Matrixszal) {
  TJson J;
  J["OsszSzf"] = OsszSzf;
  J["ProbaMax"] = ProbaMax;
  J["ProbaMin"] = ProbaMin;
  J["singular"] = Er.Szingularis;
  const TSzingularisSzabadsagFok& D = Er.MegalltSzabadsagFok;
  if (Er.Szingularis && D.Sorszam > 0)
    J["singular_dof"] = Hely({D.Sorszam, D.CsomoPontSorszam, D.Tipus, D.Tengely, D.Csoport});
  else
    J["singular_dof"] = nullptr;
  TJson Figyelmeztetesek = TJson::array();
  for (const TKetNyelvuSzoveg& f : Er.Figyelmeztetesek) Figyelmeztetesek.push_back(f.Aktualis());
  J["warnings"] = std::move(Figyelmeztetesek);
  J["nodes"] = CsomoPontok();
  J["elements"] = VEgesElemek();
  J["reactions"] = Reakciok();
  if (Matrixszal) {
    J["stiffness"] = Merevseg();
    J["loads"] = Oszlop(Teher.get());
  }
  J["certified"] = Megbizhato();
  J["equilibrium"] = EgyensulyJson();
  return J;
}

std::string EredmenyJson(const TSzamitasEredmenye& Er, bool Matrixszal) {
  // Texts of the model are the user's: a byte that is not UTF-8 is replaced, not fatal.
  return EredmenyDokumentum(Er, Matrixszal).dump(1, ' ', false, TJson::error_handler_t::replace) + "\n";
}

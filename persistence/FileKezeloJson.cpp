// The results of a calculation as JSON: numbers with full double precision (%.17g, null
// for a value that is not finite), serial numbers 1-based, vectors as [x, y, z].
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <tuple>

#include "analysis/StatikusSzamitas.h"
#include "elements/VElemek.h"
#include "elements/VElemekHaromszog.h"
#include "model/TerhekEsKenyszerek.h"
#include "model/VElemKezelo.h"
#include "persistence/FileKezelo.h"

namespace {

class TJson {
 public:
  std::string s;

  void Szam(double x) {
    if (!std::isfinite(x)) {
      s += "null";
      return;
    }
    char Puffer[40];
    std::snprintf(Puffer, sizeof Puffer, "%.17g", x);
    s += Puffer;
  }
  void Egesz(long long n) { s += std::to_string(n); }
  void Vektor(const T3DVektor& v) {
    s += '[';
    Szam(v.A);
    s += ", ";
    Szam(v.B);
    s += ", ";
    Szam(v.C);
    s += ']';
  }
  void Szoveg(const std::string& t) {
    s += '"';
    for (unsigned char c : t) {
      if (c == '"' || c == '\\') {
        s += '\\';
        s += static_cast<char>(c);
      } else if (c == '\n') {
        s += "\\n";
      } else if (c < 0x20) {
        char Puffer[8];
        std::snprintf(Puffer, sizeof Puffer, "\\u%04x", c);
        s += Puffer;
      } else {
        s += static_cast<char>(c);
      }
    }
    s += '"';
  }
  void Kulcs(const char* k) {
    s += '"';
    s += k;
    s += "\": ";
  }
  // The cells of a one-column matrix; [] without one.
  void Oszlop(const TMatrix* m) {
    s += '[';
    if (m)
      for (int r = 1; r <= m->SorokSzama(); ++r) {
        if (r > 1) s += ", ";
        Szam(m->SzamOlv(r, 1));
      }
    s += ']';
  }
};

const char* TipusNeve(TSzabadsagfokTipus t, bool Kenyszerszeru) {
  if (t == sfElfordulas) return Kenyszerszeru ? "rotation" : "moment";
  return Kenyszerszeru ? "displacement" : "force";
}

double EredmenySor(int Sor) {
  if (!EredmSzf || Sor < 1 || Sor > EredmSzf->SorokSzama()) return 0.0;
  return EredmSzf->SzamOlv(Sor, 1);
}

void CsomoPontok(TJson& J) {
  J.Kulcs("nodes");
  J.s += "[";
  for (int h = 0; h < CsomoPontLista.Darab(); ++h) {
    const TCsomoPont* c = CsomoPontLista[h];
    J.s += h ? ",\n  " : "\n  ";
    J.s += "{";
    J.Kulcs("serial");
    J.Egesz(h + 1);
    J.s += ", ";
    J.Kulcs("original");
    J.Vektor(c->GetEredetiHelyVek());
    J.s += ", ";
    J.Kulcs("displaced");
    J.Vektor(c->HelyVek);
    J.s += ", ";
    J.Kulcs("system");
    J.Egesz(c->KoordinataRendszerSorSzam());
    // The solution's rows of the node: three displacements along the node system's
    // axes, then three rotations per group in order of the groups' first appearance.
    int Sor = c->SzfKSsz;
    T3DVektor u;
    if (c->Szfokokk.Tartalmaz(sfElmozdulas)) {
      u = {EredmenySor(Sor), EredmenySor(Sor + 1), EredmenySor(Sor + 2)};
      Sor += 3;
    }
    J.s += ", ";
    J.Kulcs("displacement");
    J.Vektor(u);
    J.s += ", ";
    J.Kulcs("rotations");
    J.s += "[";
    if (c->Szfokokk.Tartalmaz(sfElfordulas)) {
      std::vector<std::pair<int, int>> Csoportok;  // ordinal, group
      for (int g = 1; g <= 255; ++g)
        if (const int o = c->CsoportSorszama(static_cast<std::uint8_t>(g)); o > 0) Csoportok.emplace_back(o, g);
      std::sort(Csoportok.begin(), Csoportok.end());
      for (std::size_t n = 0; n < Csoportok.size(); ++n) {
        const int r = Sor + 3 * (Csoportok[n].first - 1);
        J.s += n ? ", {" : "{";
        J.Kulcs("group");
        J.Egesz(Csoportok[n].second);
        J.s += ", ";
        J.Kulcs("value");
        J.Vektor({EredmenySor(r), EredmenySor(r + 1), EredmenySor(r + 2)});
        J.s += "}";
      }
    }
    J.s += "]}";
  }
  J.s += "\n]";
}

void VEgesElemek(TJson& J) {
  J.Kulcs("elements");
  J.s += "[";
  for (int h = 0; h < VElemLista.Darab(); ++h) {
    const TVElemTeljes* e = TeljesVElem(VElemLista[h]);
    J.s += h ? ",\n  " : "\n  ";
    J.s += "{";
    J.Kulcs("serial");
    J.Egesz(h + 1);
    J.s += ", ";
    J.Kulcs("tag");
    J.Egesz(e->Helyem());
    J.s += ", ";
    J.Kulcs("local_displacements");
    J.Oszlop(e->SajatSzabadsagFokMatrix.get());
    J.s += ", ";
    J.Kulcs("local_forces");
    J.Oszlop(e->SajatTeherMatrix.get());
    if (const auto* t = dynamic_cast<const TD2C3*>(e)) {
      for (bool Max : {true, false}) {
        J.s += ", ";
        J.Kulcs(Max ? "stress_max" : "stress_min");
        J.s += "[";
        for (int Tipus = 1; Tipus <= 8; ++Tipus) {
          if (Tipus > 1) J.s += ", ";
          J.Szam(Max ? t->GetFeszMax(Tipus) : t->GetFeszMin(Tipus));
        }
        J.s += "]";
      }
    }
    J.s += "}";
  }
  J.s += "\n]";
}

void Reakciok(TJson& J) {
  J.Kulcs("reactions");
  J.s += "[";
  for (int h = 0; h < ReakcioLista.Darab(); ++h) {
    const TTeherEsKenyszer* r = ReakcioLista[h];
    J.s += h ? ",\n  " : "\n  ";
    J.s += "{";
    J.Kulcs("node");
    J.Egesz(r->CsomoPontomm() ? r->CsomoPontomm()->ModellListaHelye() + 1 : 0);
    J.s += ", ";
    J.Kulcs("type");
    J.Szoveg(TipusNeve(r->SzabadsagfokTipus(), false));
    J.s += ", ";
    J.Kulcs("group");
    J.Egesz(r->Csoport());
    J.s += ", ";
    J.Kulcs("direction");
    J.Vektor(r->Iranyom());
    J.s += ", ";
    J.Kulcs("value");
    J.Szam(r->Ertekem());
    J.s += "}";
  }
  J.s += ReakcioLista.Ures() ? "]" : "\n]";
}

// The non-zero cells of the assembled stiffness matrix in row order; a matrix that
// stores only its upper triangle gives both halves.
void Merevseg(TJson& J) {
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
  J.Kulcs("stiffness");
  J.s += "[";
  for (std::size_t n = 0; n < Cellak.size(); ++n) {
    J.s += n ? ",\n  [" : "\n  [";
    J.Egesz(std::get<0>(Cellak[n]));
    J.s += ", ";
    J.Egesz(std::get<1>(Cellak[n]));
    J.s += ", ";
    J.Szam(std::get<2>(Cellak[n]));
    J.s += "]";
  }
  J.s += Cellak.empty() ? "]" : "\n]";
  J.s += ",\n";
  J.Kulcs("loads");
  J.Oszlop(Teher.get());
}

}  // namespace

std::string EredmenyJson(const TSzamitasEredmenye& Er, bool Matrixszal) {
  TJson J;
  J.s += "{";
  J.Kulcs("OsszSzf");
  J.Egesz(OsszSzf);
  J.s += ", ";
  J.Kulcs("ProbaMax");
  J.Szam(ProbaMax);
  J.s += ", ";
  J.Kulcs("ProbaMin");
  J.Szam(ProbaMin);
  J.s += ", ";
  J.Kulcs("singular");
  J.s += Er.Szingularis ? "true" : "false";
  J.s += ",\n";
  J.Kulcs("singular_dof");
  const TSzingularisSzabadsagFok& D = Er.MegalltSzabadsagFok;
  if (Er.Szingularis && D.Sorszam > 0) {
    J.s += "{";
    J.Kulcs("dof");
    J.Egesz(D.Sorszam);
    J.s += ", ";
    J.Kulcs("node");
    J.Egesz(D.CsomoPontSorszam);
    J.s += ", ";
    J.Kulcs("kind");
    J.Szoveg(TipusNeve(D.Tipus, true));
    J.s += ", ";
    J.Kulcs("axis");
    J.Szoveg(D.Tengely == 0 ? "x" : D.Tengely == 1 ? "y" : "z");
    J.s += ", ";
    J.Kulcs("group");
    J.Egesz(D.Csoport);
    J.s += "}";
  } else {
    J.s += "null";
  }
  J.s += ",\n";
  J.Kulcs("warnings");
  J.s += "[";
  for (std::size_t n = 0; n < Er.Figyelmeztetesek.size(); ++n) {
    if (n) J.s += ", ";
    J.Szoveg(Er.Figyelmeztetesek[n].Aktualis());
  }
  J.s += "],\n";
  CsomoPontok(J);
  J.s += ",\n";
  VEgesElemek(J);
  J.s += ",\n";
  Reakciok(J);
  if (Matrixszal) {
    J.s += ",\n";
    Merevseg(J);
  }
  J.s += "}\n";
  return J.s;
}

// Result rows of nodes, elements and constraints.
#include "analysis/EredmenySorok.h"

#include <cmath>

#include "analysis/StatikusSzamitas.h"
#include "elements/VElemek.h"
#include "elements/VElemekHaromszog.h"
#include "model/Beallitasok.h"
#include "model/ModellAllapot.h"
#include "model/TerhekEsKenyszerek.h"
#include "model/VElemKezelo.h"

namespace {

// Turns the results of one model component into label and value rows. OsszetevoEredmenySorai
// returns nothing while no results exist. Otherwise it finds the component's kind by dynamic_cast
// and passes the list to one of three builders. Nodes read the global solution vector, elements
// their stress field or own stored matrix, and constraints the global reaction list.
std::string Szam(double x) { return SzamSzovegge(EgyenletFormatum.Fajta, EgyenletFormatum.Pontossag, x); }
std::string Vektor(const T3DVektor& v) {
  return VektorSzovegge(v, EgyenletFormatum.Fajta, EgyenletFormatum.Pontossag);
}

// A missing solution or a row outside it reads as 0, so Harmas needs no range check of its own.
double EredmenySor(int Sor) {
  if (!EredmSzf || Sor < 1 || Sor > EredmSzf->SorokSzama()) return 0.0;
  return EredmSzf->SzamOlv(Sor, 1);
}
T3DVektor Harmas(int Sor) { return {EredmenySor(Sor), EredmenySor(Sor + 1), EredmenySor(Sor + 2)}; }

// The solution's rows of a node: three displacements along its system's axes, then
// three rotations per group in order of the groups' first appearance at the node.
void CsomoPontSorai(const TCsomoPont& c, std::vector<TEredmenySor>& Sorok) {
  int Sor = c.SzfKSsz;
  if (c.Szfokokk.Tartalmaz(sfElmozdulas)) {
    Sorok.emplace_back(NyelvSzerint("Elmozdulás", "Displacement"), Vektor(Harmas(Sor)));
    Sor += 3;
  }
  if (!c.Szfokokk.Tartalmaz(sfElfordulas)) return;
  // g is the element group's number, o its ordinal at this node. If group 5 appears at the node
  // before group 2, group 2 is listed first but reads the second triple, from Sor + 3.
  for (int g = 1; g <= 255; ++g) {
    const int o = c.CsoportSorszama(static_cast<std::uint8_t>(g));
    if (o > 0)
      Sorok.emplace_back(std::string(NyelvSzerint("Elfordulás ", "Rotation ")) + std::to_string(g),
                         Vektor(Harmas(Sor + 3 * (o - 1))));
  }
}

void VElemSorai(const TVElemTeljes& e, std::vector<TEredmenySor>& Sorok) {
  if (const TFeszultsegMezo* Mezo = VElemLeiro(e.Helyem())->Feszultseg) {
    // At the upper face, where a bending triangle's stresses are largest; a membrane's
    // are the same through the thickness.
    static constexpr const char* Nevek[8] = {"σx", "σy", "τxy", "σ1", "σ2", "σ3", "σ1-σ3", "HMH"};
    const float z = static_cast<float>(e.GetParam(TD2C3::SorVastagsag).ValosSzam / 2);
    // Each row packs one stress kind at three corners into a vector just for printing; the three
    // numbers are not components of a direction.
    for (int Tipus = 1; Tipus <= 8; ++Tipus)
      Sorok.emplace_back(Nevek[Tipus - 1], Vektor({Mezo->Ertek(e, 1, 0, z, Tipus), Mezo->Ertek(e, 0, 1, z, Tipus),
                                                    Mezo->Ertek(e, 0, 0, z, Tipus)}));
    return;
  }
  const TMatrix* F = e.SajatTeherMatrix.get();
  if (!F) return;
  for (int r = 1; r <= F->SorokSzama(); ++r)
    Sorok.emplace_back(std::string(NyelvSzerint("Végerő ", "End force ")) + std::to_string(r), Szam(F->SzamOlv(r, 1)));
}

void KenyszerSorai(const TTeherEsKenyszer& k, std::vector<TEredmenySor>& Sorok) {
  const T3DVektor& d = k.Iranyom();
  for (int h = 0; h < ReakcioLista.Darab(); ++h) {
    const TTeherEsKenyszer* r = ReakcioLista[h];
    // A constraint with a zero direction matches no reaction and falls through to the 0 row below.
    if (r->CsomoPontomm() != k.CsomoPontomm() || r->SzabadsagfokTipus() != k.SzabadsagfokTipus() ||
        r->Csoport() != k.Csoport() || NullaVektorE(d) || !ParhuzamosE(r->Iranyom(), d))
      continue;
    // The reaction along the constraint's own direction.
    const T3DVektor& ri = r->Iranyom();
    // The directions may be opposite: a reaction of 5 along (0, 0, -1) shows as -5 for a
    // constraint along (0, 0, 1).
    const double Vetulet = ri.A * d.A + ri.B * d.B + ri.C * d.C;
    Sorok.emplace_back(NyelvSzerint("Reakció", "Reaction"), Szam(r->Ertekem() * Vetulet));
    return;
  }
  Sorok.emplace_back(NyelvSzerint("Reakció", "Reaction"), Szam(0.0));
}

}  // namespace

std::vector<TEredmenySor> OsszetevoEredmenySorai(const TOsszetevo& C) {
  std::vector<TEredmenySor> Sorok;
  if (!VanSzamitasiEredm) return Sorok;
  if (const auto* c = dynamic_cast<const TCsomoPont*>(&C)) CsomoPontSorai(*c, Sorok);
  else if (const auto* e = dynamic_cast<const TVElemTeljes*>(&C)) VElemSorai(*e, Sorok);
  else if (const auto* k = dynamic_cast<const TKenyszer*>(&C)) KenyszerSorai(*k, Sorok);
  return Sorok;
}

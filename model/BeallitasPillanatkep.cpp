// Taking, restoring and comparing the settings as one value.
#include "model/BeallitasPillanatkep.h"

namespace {

// Calls f(field, setting) for every setting that is written directly (not the scales).
template <class P, class F>
void KozvetlenMezok(P& p, F&& f) {
  // This one list serves both directions: taking passes a writable P, restoring a const one. A
  // setting missing here is neither remembered nor written back.
  f(p.Skalazas, SkalazasiMod);
  f(p.CsakNezetben, CsakNezetbenLevoVektorok);
  f(p.Deformacio, DeformacioSzorzo);
  f(p.Jelmagyarazat, SkalaKijelzes);
  f(p.SzoHosszErtek, SzoHossz);
  f(p.Kerekites, KerekitesJegyei);
  f(p.NRkulErtek, NRkul);
  f(p.NRkulAlkalmazva, NRkulAlkalmaz);
  f(p.SzovegFajl, SzovegFajlMod);
  f(p.Vektor, VektorFormatum);
  f(p.Skalar, SkalarFormatum);
  f(p.Egyenlet, EgyenletFormatum);
  f(p.SzovegFajlSzam, SzovegFajlFormatum);
  f(p.Savos, SavosSzinSkala);
}

}  // namespace

TBeallitasPillanatkep BeallitasPillanatkep() {
  TBeallitasPillanatkep P;
  // The whole TSzamFormatum is copied, MasikPontossag included, so a restore also brings back the
  // precision of the inactive kind.
  KozvetlenMezok(P, [](auto& Mezo, const auto& Beallitas) { Mezo = Beallitas; });
  P.HosszLeptek = Leptekek.HosszLeptek();
  P.EroLeptek = Leptekek.EroLeptek();
  P.NyomatekLeptek = Leptekek.NyomatekLeptek();
  return P;
}

// Calls no Ertesit itself, so telling listeners about the restored settings is left to the caller.
void BeallitasVisszaallitas(const TBeallitasPillanatkep& P) {
  KozvetlenMezok(P, [](const auto& Mezo, auto& Beallitas) { Beallitas = Mezo; });
  Leptekek.SetHosszLeptek(P.HosszLeptek);
  // The setter divides by the symbol scale in force now, which the snapshot does not hold:
  // EroLeptek 2 with AlakzatLeptek 4 gives w = 1/(2·4) = 0.125.
  Leptekek.SetEroLeptek(P.EroLeptek);
  Leptekek.SetNyomatekLeptek(P.NyomatekLeptek);
}

namespace {
// {ffNormal, 6, 3} and {ffNormal, 6, 2} count as equal, {ffNormal, 6, 3} and {ffAltalanos, 6, 3}
// do not.
bool FormatumElter(const TSzamFormatum& a, const TSzamFormatum& b) {
  return a.Fajta != b.Fajta || a.Pontossag != b.Pontossag;
}
}  // namespace

// Doubles are compared exactly, without a tolerance; equal snapshots give an empty list.
std::vector<std::string> ElteroBeallitasok(const TBeallitasPillanatkep& a,
                                           const TBeallitasPillanatkep& b) {
  std::vector<std::string> Nevek;
  // The calls below do not go through KozvetlenMezok, so a new field needs its own line here too,
  // or its change goes unreported.
  auto Ha = [&](bool Elter, const char* Nev) {
    if (Elter) Nevek.emplace_back(Nev);
  };
  Ha(a.Skalazas != b.Skalazas, "SkalazasiMod");
  Ha(a.HosszLeptek != b.HosszLeptek, "HosszLeptek");
  Ha(a.EroLeptek != b.EroLeptek, "EroLeptek");
  Ha(a.NyomatekLeptek != b.NyomatekLeptek, "NyomatekLeptek");
  Ha(a.CsakNezetben != b.CsakNezetben, "CsakNezetbenLevoVektorok");
  Ha(a.Deformacio != b.Deformacio, "DeformacioSzorzo");
  Ha(a.Jelmagyarazat != b.Jelmagyarazat, "SkalaKijelzes");
  Ha(a.SzoHosszErtek != b.SzoHosszErtek, "SzoHossz");
  Ha(a.Kerekites != b.Kerekites, "KerekitesJegyei");
  Ha(a.NRkulErtek != b.NRkulErtek, "NRkul");
  Ha(a.NRkulAlkalmazva != b.NRkulAlkalmazva, "NRkulAlkalmaz");
  Ha(a.SzovegFajl != b.SzovegFajl, "SzovegFajlMod");
  Ha(FormatumElter(a.Vektor, b.Vektor), "VektorFormatum");
  Ha(FormatumElter(a.Skalar, b.Skalar), "SkalarFormatum");
  Ha(FormatumElter(a.Egyenlet, b.Egyenlet), "EgyenletFormatum");
  Ha(FormatumElter(a.SzovegFajlSzam, b.SzovegFajlSzam), "SzovegFajlFormatum");
  Ha(a.Savos != b.Savos, "SavosSzinSkala");
  return Nevek;
}

// Nodes and the model lists: finding, creating and merging nodes at coincident points,
// the copy phases, node parameters and their refusals, node coordinate systems, groups
// and degree-of-freedom numbering, and the spatial index against a scan in list order.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "ModellProba.h"
#include "model/Ellenorzes.h"
#include "model/Ertesitesek.h"

namespace {

constexpr double Vegtelen = std::numeric_limits<double>::infinity();
const double NaN = std::nan("");

using CsomoPontTeszt = ModellTeszt;

// ---- Coincidence ----

struct Kozelseg {
  const char* Nev;
  T3DVektor Eltolas;
  bool UgyanazACsomoPont;
};
class KozelsegTeszt : public ModellTeszt, public ::testing::WithParamInterface<Kozelseg> {};

TEST_P(KozelsegTeszt, ElementEndMeetsTheNodeWithinTheTolerance) {
  Rud({1, 2, 3}, {5, 2, 3});
  const T3DVektor p = VektorOsszeg({{1, 2, 3}, GetParam().Eltolas});
  Rud(p, {1, 9, 3});
  EXPECT_EQ(CsomoPontLista.Darab(), GetParam().UgyanazACsomoPont ? 3 : 4);
  EXPECT_EQ(CsomoPontKeres(p, 2) == 1, GetParam().UgyanazACsomoPont);
}

INSTANTIATE_TEST_SUITE_P(
    Esetek, KozelsegTeszt,
    ::testing::Values(Kozelseg{"Pontosan", {0, 0, 0}, true},
                      Kozelseg{"Negyezred", {0.004, 0, 0}, true},
                      Kozelseg{"KetSzazad", {0.02, 0, 0}, false},
                      Kozelseg{"EgySzazadHatar", {0, 0, -0.01}, true},
                      Kozelseg{"HatarFelett", {0, 0.0100001, 0}, false},
                      Kozelseg{"AtlonKivul", {0.006, 0.006, 0.006}, false},
                      Kozelseg{"AtlonBelul", {0.005, -0.005, 0.005}, true}),
    [](const auto& i) { return std::string(i.param.Nev); });

TEST_F(CsomoPontTeszt, SearchTakesTheFirstNodeInListOrderNotTheNearest) {
  TCsomoPont* b = CsomoPontLetrehozasa({0.008, 0, 0});
  TCsomoPont* a = CsomoPontLetrehozasa({0, 0, 0});
  EXPECT_EQ(CsomoPontKeres({0.005, 0, 0}, 2), 1);   // both in range: b comes first
  EXPECT_EQ(CsomoPontKeres({-0.001, 0, 0}, 2), 1);  // a is nearer, but b comes first
  EXPECT_EQ(CsomoPontKeres({-0.001, 0, 0}, 1), 1);
  EXPECT_EQ(CsomoPontKeres({-0.003, 0, 0}, 2), 2);  // only a is in range
  EXPECT_EQ(CsomoPontKeres({-0.003, 0, 0}, 1), -1);
  CsomoPontLista.Csere(0, 1);
  EXPECT_EQ(CsomoPontLista[0], a);
  EXPECT_EQ(CsomoPontKeres({-0.001, 0, 0}, 2), 1);  // now a comes first
  EXPECT_EQ(CsomoPontKeres({0.012, 0, 0}, 2), 2);
  EXPECT_EQ(CsomoPontKeres({0.5, 0, 0}, 2), -1);
  EXPECT_EQ(CsomoPontKeres({NaN, 0, 0}, 2), -1);
  EXPECT_EQ(CsomoPontKeres({Vegtelen, 0, 0}, 2), -1);
  (void)b;
}

TEST_F(CsomoPontTeszt, NewNodeHasItsPlaceImageAndPair) {
  TProbaElem* e = Rud({1, 2, 3}, {4, 5, 6});
  TCsomoPont* n = e->CsomoPontok[1];
  ASSERT_NE(n, nullptr);
  EXPECT_TRUE(Egyenlo(n->GetEredetiHelyVek(), {4, 5, 6}));
  EXPECT_TRUE(Egyenlo(n->HelyVek, {4, 5, 6}));
  EXPECT_TRUE(Egyenlo(n->GetMegjHelyVek(), {4, 5, 6}));
  EXPECT_TRUE(Egyenlo(n->GetMegjHelyMutato()->Kep, {4, -5, -6}));  // the initial view
  EXPECT_EQ(VektorParLista.size(), 2u);
  EXPECT_EQ(VektorParLista[1], n->GetMegjHelyMutato());
  EXPECT_EQ(n->KapcsolodoVElemek, std::vector<TVElem*>{e});
  EXPECT_EQ(n->GetParam(TCsomoPont::SorSorszam).EgeszSzam, 2);
  EXPECT_EQ(n->KoordinataRendszerSorSzam(), 0);
  TKiterjedes k = n->BeillpontKit();
  EXPECT_EQ(k.VizSzmin, 4);
  EXPECT_EQ(k.VizSzmax, 4);
  EXPECT_EQ(k.Fuggmin, -6);
  EXPECT_EQ(k.Fuggmax, -6);
}

TEST_F(CsomoPontTeszt, ReattachingAtTheSamePlaceChangesNothing) {
  TProbaElem* e = Rud({0, 0, 0}, {1, 0, 0});
  TProbaElem* f = Rud({0, 0, 0}, {0, 1, 0});
  TCsomoPont* n = e->CsomoPontok[0];
  CsomoPontHozzarendel(e, 1, {0, 0, 0});      // exactly the same place
  CsomoPontHozzarendel(e, 1, {0.003, 0, 0});  // the same node within the tolerance
  EXPECT_EQ(e->CsomoPontok[0], n);
  EXPECT_EQ(n->KapcsolodoVElemek, (std::vector<TVElem*>{e, f}));
  EXPECT_EQ(CsomoPontLista.Darab(), 3);
}

// ---- Moving element ends: taking the old place, merging, groups ----

TEST_F(CsomoPontTeszt, MovedEndTakesItsOldNodesPlaceAndItems) {
  TProbaElem* e = Rud({0, 0, 0}, {1, 0, 0});
  Rud({1, 0, 0}, {2, 0, 0});
  TCsomoPont* Regi = e->CsomoPontok[0];
  auto* k = Tetel(Regi, tkKenyszer);
  auto* t = Tetel(Regi, tkTeher);
  CsomoPontHozzarendel(e, 1, {0, 5, 0});
  TCsomoPont* Uj = e->CsomoPontok[0];
  EXPECT_EQ(CsomoPontLista.Darab(), 3);
  EXPECT_EQ(Uj->ModellListaHelye(), 0);  // the old serial number
  EXPECT_TRUE(Egyenlo(Uj->GetEredetiHelyVek(), {0, 5, 0}));
  EXPECT_EQ(k->CsomoPontomm(), Uj);
  EXPECT_EQ(t->CsomoPontomm(), Uj);
  EXPECT_EQ(Uj->KapcsolodoTerhekEsKenyszerek, (std::vector<TTeherEsKenyszer*>{k, t}));
  EXPECT_EQ(CsomoPontKeres({0, 0, 0}, 3), -1);
  EXPECT_EQ(CsomoPontKeres({0, 5, 0}, 3), 1);
  EXPECT_TRUE(Egyenlo(k->SajatKoordRendsz->GetOrigo(), {0, 5, 0}));
}

TEST_F(CsomoPontTeszt, EndMovedOntoANodeMergesAndTheOldNodeGoesWithItsItems) {
  TProbaElem* e = Rud({0, 0, 0}, {1, 0, 0});
  Rud({3, 0, 0}, {4, 0, 0});
  TCsomoPont* Regi = e->CsomoPontok[0];
  Tetel(Regi, tkKenyszer);
  Kijelol(Regi);
  CsomoPontHozzarendel(e, 1, {3.002, 0, 0});
  EXPECT_EQ(CsomoPontLista.Darab(), 3);
  EXPECT_EQ(e->CsomoPontok[0]->KapcsolodoVElemek.size(), 2u);
  EXPECT_TRUE(KenyszerLista.Ures());
  EXPECT_TRUE(KijeloltOsszetevok.empty());
  EXPECT_EQ(VektorParLista.size(), 3u);
  EXPECT_EQ(e->CsomoPontok[0]->ModellListaHelye(), 1);
}

TEST_F(CsomoPontTeszt, RotationItemsFollowTheirGroupWhenItLeavesAStillUsedNode) {
  // Node N carries beam b1 in group 1 and beam b2 in group 2, a moment of each group
  // and a displacement support. b2 moves away: the group-2 moment goes with it.
  TProbaElem* b1 = Rud({0, 0, 0}, {1, 0, 0}, 2, 1, 1);
  TProbaElem* b2 = Rud({0, 0, 0}, {0, 1, 0}, 2, 2, 1);
  TCsomoPont* N = b1->CsomoPontok[0];
  ASSERT_EQ(N->CsoportokSzama(), 2);
  auto* m1 = Tetel(N, tkTeher, sfElfordulas, 1);
  auto* m2 = Tetel(N, tkTeher, sfElfordulas, 2);
  auto* s = Tetel(N, tkKenyszer);
  CsomoPontHozzarendel(b2, 1, {0, 0, 7});
  TCsomoPont* Uj = b2->CsomoPontok[0];
  EXPECT_EQ(m2->CsomoPontomm(), Uj);
  EXPECT_EQ(m1->CsomoPontomm(), N);
  EXPECT_EQ(s->CsomoPontomm(), N);
  EXPECT_EQ(N->CsoportokSzama(), 1);
}

TEST_F(CsomoPontTeszt, RotationItemsOfAGroupTheTargetAlreadyHasAreDestroyed) {
  TProbaElem* b1 = Rud({0, 0, 0}, {1, 0, 0}, 2, 1, 1);
  TProbaElem* b2 = Rud({0, 0, 0}, {0, 1, 0}, 2, 2, 1);
  Rud({0, 0, 7}, {0, 0, 8}, 2, 2, 1);  // the target node already has group 2
  TCsomoPont* N = b1->CsomoPontok[0];
  auto* m2 = Tetel(N, tkTeher, sfElfordulas, 2);
  (void)m2;
  CsomoPontHozzarendel(b2, 1, {0, 0, 7});
  EXPECT_TRUE(TeherLista.Ures());
  EXPECT_EQ(b2->CsomoPontok[0]->KapcsolodoVElemek.size(), 2u);
}

TEST_F(CsomoPontTeszt, MergingAnEmptiedNodeCarriesOnlyTheNewGroupsRotationItems) {
  TProbaElem* b = Rud({0, 0, 0}, {1, 0, 0}, 2, 3, 1);
  Rud({0, 0, 7}, {0, 0, 8}, 1);  // a truss at the target: no group 3 there
  TCsomoPont* N = b->CsomoPontok[0];
  auto* m3 = Tetel(N, tkKenyszer, sfElfordulas, 3);
  auto* d = Tetel(N, tkKenyszer, sfElmozdulas);
  (void)d;
  CsomoPontHozzarendel(b, 1, {0, 0, 7});
  EXPECT_EQ(m3->CsomoPontomm(), b->CsomoPontok[0]);
  EXPECT_EQ(KenyszerLista.Darab(), 1);  // the displacement support went with the old node
}

TEST_F(CsomoPontTeszt, DetachingTheLastElementDestroysTheNode) {
  TProbaElem* b = Rud({0, 0, 0}, {1, 0, 0}, 2, 1, 1);
  TProbaElem* t = Rud({0, 0, 0}, {0, 1, 0}, 1);
  TCsomoPont* N = b->CsomoPontok[0];
  Tetel(N, tkTeher);
  EXPECT_TRUE(N->Szfokokk.Tartalmaz(sfElfordulas));
  CsomoPontLevalaszt(b, 1);
  EXPECT_EQ(b->CsomoPontok[0], nullptr);
  EXPECT_EQ(N->Szfokokk, TCsomopontiSzabadsagFokok{sfElmozdulas});
  delete t;  // its destructor detaches both ends: N is left empty and goes with its load
  EXPECT_EQ(CsomoPontLista.Darab(), 1);  // b's far end only
  EXPECT_TRUE(TeherLista.Ures());
  CsomoPontLevalaszt(b, 1);  // already detached: nothing
}

TEST_F(CsomoPontTeszt, FreeingANodeLeavesNoElementPointingAtIt) {
  TProbaElem* e = Rud({0, 0, 0}, {1, 0, 0});
  delete e->CsomoPontok[1];
  EXPECT_EQ(e->CsomoPontok[1], nullptr);
  EXPECT_EQ(CsomoPontLista.Darab(), 1);
}

// ---- Groups and degrees of freedom ----

TEST_F(CsomoPontTeszt, GroupsGiveTheRotationFreedoms) {
  TProbaElem* b1 = Rud({0, 0, 0}, {1, 0, 0}, 2, 1, 2);
  TCsomoPont* N = b1->CsomoPontok[0];
  TCsomoPont* M = b1->CsomoPontok[1];
  EXPECT_EQ(N->CsoportokSzama(), 1);
  EXPECT_EQ(M->CsoportokSzama(), 1);
  SzfKezdoSorszamok();
  EXPECT_EQ(N->SzfKSsz, 1);
  EXPECT_EQ(M->SzfKSsz, 7);  // 6 freedoms at N

  Rud({0, 0, 0}, {0, 1, 0}, 2, 2, 1);  // a second beam meets N in group 2
  SzfKezdoSorszamok();
  EXPECT_EQ(N->CsoportokSzama(), 2);
  EXPECT_EQ(M->SzfKSsz, 10);  // 9 freedoms at N
  EXPECT_EQ(N->CsoportSorszama(1), 1);
  EXPECT_EQ(N->CsoportSorszama(2), 2);
  EXPECT_EQ(N->CsoportSorszama(5), 0);
  EXPECT_EQ(N->VECsoportok(), TCsoportok().set(1).set(2));
  EXPECT_EQ(N->ElemCsoportja(b1), 1);
}

TEST_F(CsomoPontTeszt, GroupOrdinalsFollowTheOrderOfFirstAppearance) {
  TProbaElem* t = Rud({0, 0, 0}, {1, 0, 0}, 1);
  Rud({0, 0, 0}, {0, 1, 0}, 2, 7, 1);
  Rud({0, 0, 0}, {0, 0, 1}, 2, 3, 1);
  Rud({0, 0, 0}, {0, 0, -1}, 2, 7, 1);
  TCsomoPont* N = t->CsomoPontok[0];
  EXPECT_EQ(N->CsoportokSzama(), 2);
  EXPECT_EQ(N->CsoportSorszama(7), 1);
  EXPECT_EQ(N->CsoportSorszama(3), 2);
  EXPECT_EQ(N->CsoportSorszama(0), 0);  // the truss comes first, before any group
  EXPECT_EQ(N->Szfokokk, (TCsomopontiSzabadsagFokok{sfElmozdulas, sfElfordulas}));
  Tetel(N, tkKenyszer, sfElfordulas, 3);
  Tetel(N, tkTeher);
  EXPECT_EQ(N->TKCsoportok(), TCsoportok().set(0).set(3));
}

TEST_F(CsomoPontTeszt, FreedomNumbersRunThroughTheNodesInListOrder) {
  Rud({0, 0, 0}, {1, 0, 0}, 1);        // nodes 1, 2: 3 each
  Rud({1, 0, 0}, {2, 0, 0}, 2, 1, 1);  // node 2 gets rotations (group 1), node 3 new
  Rud({2, 0, 0}, {3, 0, 0}, 2, 2, 2);  // node 3 in groups 1 and 2, node 4 in group 2
  SzfKezdoSorszamok();
  std::vector<int> Kezdet;
  for (int h = 0; h < CsomoPontLista.Darab(); ++h) Kezdet.push_back(CsomoPontLista[h]->SzfKSsz);
  EXPECT_EQ(Kezdet, (std::vector<int>{1, 4, 10, 19}));
}

struct JelEset {
  const char* Nev;
  std::vector<std::array<int, 2>> Elemek;  // tag and group at the shared node
  TCsomoPontJel Vart;
};
class JelTeszt : public ModellTeszt, public ::testing::WithParamInterface<JelEset> {};

TEST_P(JelTeszt, SymbolFollowsTheAttachedElements) {
  double y = 1;
  TCsomoPont* N = nullptr;
  for (const auto& [Tag, Csop] : GetParam().Elemek) {
    TProbaElem* e = Rud({0, 0, 0}, {0, y++, 0}, static_cast<std::uint8_t>(Tag),
                        static_cast<std::uint8_t>(Csop), 1);
    N = e->CsomoPontok[0];
  }
  EXPECT_EQ(N->JelTipusa(), GetParam().Vart);
}

INSTANTIATE_TEST_SUITE_P(
    Esetek, JelTeszt,
    ::testing::Values(JelEset{"CsakRacsrud", {{1, 0}, {1, 0}}, cjSima},
                      JelEset{"EgyGerenda", {{2, 1}}, cjEgyCsoportos},
                      JelEset{"GerendakEgyCsoportban", {{2, 1}, {2, 1}}, cjEgyCsoportos},
                      JelEset{"GerendaEsRacsrud", {{2, 1}, {1, 0}}, cjVegyes},
                      JelEset{"KetCsoport", {{2, 1}, {2, 2}}, cjVegyes}),
    [](const auto& i) { return std::string(i.param.Nev); });

TEST_F(CsomoPontTeszt, FreedomRecordsAndTheFirstConstrainedOne) {
  TCsomoPont* n = CsomoPontLetrehozasa({0, 0, 0});
  for (int i = 0; i < 3; ++i) TSzabadsagFok::Create(sfElmozdulas, 0, n);
  for (int i = 0; i < 3; ++i) TSzabadsagFok::Create(sfElfordulas, 1, n);
  EXPECT_EQ(SzfLista.size(), 6u);
  EXPECT_EQ(SzabadsagFokom(4)->Tipus, sfElfordulas);
  EXPECT_EQ(SzabadsagFokom(4)->CsomoPontom, n);
  EXPECT_EQ(SzabadsagFokom(0), nullptr);
  EXPECT_EQ(SzabadsagFokom(7), nullptr);
  int i = -1;
  EXPECT_FALSE(ElsoKenyszerzettSzf(sfElfordulas, i));
  SzabadsagFokom(6)->VanKenyszer = true;
  SzabadsagFokom(2)->VanKenyszer = true;
  ASSERT_TRUE(ElsoKenyszerzettSzf(sfElfordulas, i));
  EXPECT_EQ(i, 6);
  ASSERT_TRUE(ElsoKenyszerzettSzf(sfElmozdulas, i));
  EXPECT_EQ(i, 2);
}

// ---- Node parameters ----

TEST_F(CsomoPontTeszt, ParameterTableInBothLanguages) {
  TCsomoPont* n = Rud({1, 2, 3}, {4, 5, 6})->CsomoPontok[0];
  const TInfoTipus Tipusok[] = {itErdektelen, itSzoveg, itEgesz, itVektor, itEgesz,
                                itVektor,     itVektor, itVektor, itErdektelen};
  for (int i = 0; i <= 8; ++i) {
    EXPECT_EQ(n->GetParamTipus(i), Tipusok[i]) << i;
    EXPECT_EQ(n->GetParamIrhato(i), i >= 3 && i <= 7) << i;
    EXPECT_EQ(n->GetParam(i).InformacioTipus, Tipusok[i]) << i;
  }
  EXPECT_EQ(n->ParameterekSzama(), 7);
  EXPECT_EQ(n->GetParam(TCsomoPont::SorOsszetevo).Szoveg, "Csomópont");
  EXPECT_EQ(n->GetParamMegnevezes(TCsomoPont::SorHely), "Glob. hely");
  EXPECT_EQ(n->GetParamMegnevezes(TCsomoPont::SorOsszetevo), "Összetevő");
  Nyelv = 2;
  EXPECT_EQ(n->GetParam(TCsomoPont::SorOsszetevo).Szoveg, "Node");
  EXPECT_EQ(n->GetParamMegnevezes(TCsomoPont::SorRendszer), "Coordinate system");
  EXPECT_EQ(n->GetParamMegnevezes(TCsomoPont::SorAlapK), "Basis vector k");
  EXPECT_EQ(n->GetParamMegnevezes(8), "");
  EXPECT_TRUE(Egyenlo(n->GetParam(TCsomoPont::SorAlapJ).Vektor, {0, 1, 0}));
}

TEST_F(CsomoPontTeszt, PlaceShownIsTheDisplacedOneWhileTheDeformedModelIsShown) {
  TCsomoPont* n = Rud({1, 2, 3}, {4, 5, 6})->CsomoPontok[0];
  n->HelyVek = {1.5, 2, 3};
  EXPECT_TRUE(Egyenlo(n->GetParam(TCsomoPont::SorHely).Vektor, {1, 2, 3}));
  MegjVezAllapot.CBAlakValtozottVElemek = true;
  EXPECT_TRUE(Egyenlo(n->GetParam(TCsomoPont::SorHely).Vektor, {1.5, 2, 3}));
}

// Everything a refused SetParam must leave as it was.
struct TPillanatkep {
  std::vector<T3DVektor> Helyek, Megjelenitett;
  std::vector<int> Rendszerek;
  int RendszerekSzama;
  std::vector<T3DVektor> Bazisok;
  std::size_t Kijeloltek;
  int Rajzolas;
  bool operator==(const TPillanatkep& m) const {
    auto Egyezik = [](const std::vector<T3DVektor>& a, const std::vector<T3DVektor>& b) {
      return std::equal(a.begin(), a.end(), b.begin(), b.end(), EgyenloE);
    };
    return Egyezik(Helyek, m.Helyek) && Egyezik(Megjelenitett, m.Megjelenitett) &&
           Rendszerek == m.Rendszerek && RendszerekSzama == m.RendszerekSzama &&
           Egyezik(Bazisok, m.Bazisok) && Kijeloltek == m.Kijeloltek && Rajzolas == m.Rajzolas;
  }
};

int Rajzolasok = 0;
void SzamoloRajzolas() { ++Rajzolasok; }

TPillanatkep Pillanatkep() {
  TPillanatkep p;
  for (int h = 0; h < CsomoPontLista.Darab(); ++h) {
    p.Helyek.push_back(CsomoPontLista[h]->GetEredetiHelyVek());
    p.Megjelenitett.push_back(CsomoPontLista[h]->GetMegjHelyVek());
    p.Rendszerek.push_back(CsomoPontLista[h]->KoordinataRendszerSorSzam());
  }
  p.RendszerekSzama = KoordRendszerLista.Darab();
  for (int h = 0; h < KoordRendszerLista.Darab(); ++h)
    if (const auto* R = KoordRendszerLista[h])
      for (const T3DVektor& v : {R->GetiEgysegVektor(), R->GetjEgysegVektor(), R->GetkEgysegVektor()})
        p.Bazisok.push_back(v);
  p.Kijeloltek = KijeloltOsszetevok.size();
  p.Rajzolas = Rajzolasok;
  return p;
}

struct Elutasitas {
  const char* Nev;
  int Index;
  TInformacio Ertek;
};
class ElutasitasTeszt : public ModellTeszt, public ::testing::WithParamInterface<Elutasitas> {};

TEST_P(ElutasitasTeszt, RefusedAndNothingChanged) {
  Ujrarajzolas = SzamoloRajzolas;
  Rajzolasok = 0;
  TProbaElem* e = Rud({0, 0, 0}, {1, 0, 0});
  TCsomoPont* n = e->CsomoPontok[0];
  // A third slot that is empty: system 1 used by the second node, slot 2 freed.
  ASSERT_TRUE(e->CsomoPontok[1]->SetParam(TCsomoPont::SorAlapI, InformacioVektor({0, 1, 0})));
  KoordRendszerLista.Hozzaad(nullptr);
  KijeloltOsszetevok.clear();
  const TPillanatkep Elotte = Pillanatkep();
  EXPECT_FALSE(n->SetParam(GetParam().Index, GetParam().Ertek));
  EXPECT_TRUE(Pillanatkep() == Elotte);
  EXPECT_EQ(e->Mozgatasok, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Esetek, ElutasitasTeszt,
    ::testing::Values(
        Elutasitas{"Osszetevo", 1, InformacioSzoveg("x")},
        Elutasitas{"Sorszam", 2, InformacioEgesz(5)},
        Elutasitas{"NullaIndex", 0, InformacioEgesz(0)},
        Elutasitas{"NyolcasIndex", 8, InformacioVektor({1, 0, 0})},
        Elutasitas{"HelyMasikCsomopontPontosHelyere", 3, InformacioVektor({1, 0, 0})},
        Elutasitas{"HelyNaN", 3, InformacioVektor({NaN, 0, 0})},
        Elutasitas{"HelyVegtelen", 3, InformacioVektor({0, -Vegtelen, 0})},
        Elutasitas{"HelyRosszTipus", 3, InformacioValos(1)},
        Elutasitas{"HelyKodoltVektor", 3, InformacioVektorKodolt({0, 0, 5})},
        Elutasitas{"RendszerNegativ", 4, InformacioEgesz(-1)},
        Elutasitas{"RendszerListanTul", 4, InformacioEgesz(3)},
        Elutasitas{"RendszerUresHely", 4, InformacioEgesz(2)},
        Elutasitas{"RendszerRosszTipus", 4, InformacioVektor({1, 0, 0})},
        Elutasitas{"AlapvektorNaN", 5, InformacioVektor({0, NaN, 1})},
        Elutasitas{"AlapvektorVegtelen", 7, InformacioVektor({Vegtelen, 0, 0})},
        Elutasitas{"AlapvektorRosszTipus", 6, InformacioEgesz(1)}),
    [](const auto& i) { return std::string(i.param.Nev); });

TEST_F(CsomoPontTeszt, MovingANodeMovesItsElementsAndItsIndexEntry) {
  Ujrarajzolas = SzamoloRajzolas;
  Rajzolasok = 0;
  TProbaElem* e = Rud({0, 0, 0}, {1, 0, 0});
  TProbaElem* f = Rud({0, 0, 0}, {0, 1, 0});
  TCsomoPont* n = e->CsomoPontok[0];
  auto* t = Tetel(n, tkTeher);
  Kijelol(t);
  // 0.005 from the node of (1, 0, 0): accepted, the two stay distinct.
  ASSERT_TRUE(n->SetParam(TCsomoPont::SorHely, InformacioVektor({0.995, 0, 0})));
  EXPECT_EQ(CsomoPontLista.Darab(), 3);
  EXPECT_TRUE(Egyenlo(n->GetEredetiHelyVek(), {0.995, 0, 0}));
  EXPECT_TRUE(Egyenlo(n->HelyVek, {0.995, 0, 0}));
  EXPECT_TRUE(Egyenlo(n->GetMegjHelyVek(), {0.995, 0, 0}));
  EXPECT_EQ(e->Mozgatasok, 1);
  EXPECT_EQ(f->Mozgatasok, 1);
  EXPECT_EQ(e->CsomoPontok[0], n);
  EXPECT_EQ(MozgatottCsomoPont, nullptr);
  EXPECT_TRUE(Egyenlo(t->SajatKoordRendsz->GetOrigo(), {0.995, 0, 0}));
  EXPECT_FALSE(KijeloltE(t));  // the item was redrawn: clear ownership drops it
  EXPECT_EQ(Rajzolasok, 1);
  EXPECT_EQ(CsomoPontKeres({0, 0, 0}, 3), -1);
  EXPECT_EQ(CsomoPontKeres({0.99, 0, 0}, 3), 1);  // n comes first in the list
  EXPECT_EQ(CsomoPontKeres({1.008, 0, 0}, 3), 2);
  // Setting its own place again is allowed.
  EXPECT_TRUE(n->SetParam(TCsomoPont::SorHely, InformacioVektor({0.995, 0, 0})));
}

// A stand-in element that refuses one place for one of its node positions and keeps
// what it was asked.
class TValogatoElem : public TProbaElem {
 public:
  TValogatoElem(int TiltottHely, T3DVektor Tiltott) : TiltottHely(TiltottHely), Tiltott(Tiltott) {}
  bool CsomoPontHelyeElfogadhato(int k, const T3DVektor& P) const override {
    Kerdesek.emplace_back(k, P);
    return !(k == TiltottHely && Egyenlo(P, Tiltott));
  }
  int TiltottHely;
  T3DVektor Tiltott;
  mutable std::vector<std::pair<int, T3DVektor>> Kerdesek;
};

TValogatoElem* ValogatoRud(const T3DVektor& P1, const T3DVektor& P2, int TiltottHely,
                           const T3DVektor& Tiltott) {
  auto* e = new TValogatoElem(TiltottHely, Tiltott);
  VElemLista.Hozzaad(e);
  CsomoPontHozzarendel(e, 1, P1);
  CsomoPontHozzarendel(e, 2, P2);
  return e;
}

TEST_F(CsomoPontTeszt, AMoveThatAnyElementRefusesIsRefusedBeforeAnythingMoves) {
  Ujrarajzolas = SzamoloRajzolas;
  Rajzolasok = 0;
  // The node at the origin is position 1 of e and position 2 of f; f refuses (5, 5, 5).
  const T3DVektor Tiltott{5, 5, 5};
  TValogatoElem* e = ValogatoRud({0, 0, 0}, {1, 0, 0}, 1, {7, 7, 7});
  TValogatoElem* f = ValogatoRud({0, 1, 0}, {0, 0, 0}, 2, Tiltott);
  TCsomoPont* n = e->CsomoPontok[0];
  ASSERT_EQ(n, f->CsomoPontok[1]);
  Tetel(n, tkTeher);
  KijeloltOsszetevok.clear();
  const TPillanatkep Elotte = Pillanatkep();
  EXPECT_FALSE(n->SetParam(TCsomoPont::SorHely, InformacioVektor(Tiltott)));
  EXPECT_TRUE(Pillanatkep() == Elotte);
  EXPECT_TRUE(Egyenlo(n->HelyVek, {0, 0, 0}));
  // e said yes first, yet follows nowhere: nothing moves until all have answered.
  EXPECT_EQ(e->Mozgatasok, 0);
  EXPECT_EQ(f->Mozgatasok, 0);
  ASSERT_EQ(e->Kerdesek.size(), 1u);
  EXPECT_EQ(e->Kerdesek[0].first, 1);
  EXPECT_TRUE(Egyenlo(e->Kerdesek[0].second, Tiltott));
  ASSERT_EQ(f->Kerdesek.size(), 1u);
  EXPECT_EQ(f->Kerdesek[0].first, 2);
  // Any other place is taken, and both elements follow.
  ASSERT_TRUE(n->SetParam(TCsomoPont::SorHely, InformacioVektor({4, 4, 4})));
  EXPECT_TRUE(Egyenlo(n->GetEredetiHelyVek(), {4, 4, 4}));
  EXPECT_EQ(e->Mozgatasok, 1);
  EXPECT_EQ(f->Mozgatasok, 1);
  EXPECT_EQ(MozgatottCsomoPont, nullptr);
}

// ---- Node coordinate systems ----

struct TSorFigyelo {
  std::vector<int> Sorok;
  const TOsszetevo* Kitol = nullptr;
  TFigyeloTag Tag{[this](const TErtesites& E) {
                    Kitol = E.Kitol;
                    Sorok.push_back(E.Index);
                  },
                  1u << vaOsszetevo};
};

void VartBazis(const TCsomoPont* n, T3DVektor i, T3DVektor j, T3DVektor k) {
  const T3DKoordinataRendszer* R = n->KoordinataRendszere();
  ASSERT_NE(R, nullptr);
  auto Kozel = [](T3DVektor a, T3DVektor b) { return Hossz(VektorKulonbseg(a, b)) < 1e-12; };
  EXPECT_TRUE(Kozel(R->GetiEgysegVektor(), i));
  EXPECT_TRUE(Kozel(R->GetjEgysegVektor(), j));
  EXPECT_TRUE(Kozel(R->GetkEgysegVektor(), k));
}

TEST_F(CsomoPontTeszt, OppositeBasisVectorFlipsTwoAxesAndBackReleasesTheSystem) {
  TSorFigyelo Figyelo;
  TCsomoPont* n = Rud({0, 0, 0}, {1, 0, 0})->CsomoPontok[0];
  ASSERT_TRUE(n->SetParam(TCsomoPont::SorAlapI, InformacioVektor({-1, 0, 0})));
  EXPECT_EQ(n->KoordinataRendszerSorSzam(), 1);
  EXPECT_EQ(KoordRendszerLista.Darab(), 2);
  VartBazis(n, {-1, 0, 0}, {0, 1, 0}, {0, 0, -1});
  EXPECT_EQ(Figyelo.Sorok, (std::vector<int>{4, 5, 6, 7}));
  EXPECT_EQ(Figyelo.Kitol, n);
  EXPECT_TRUE(KijeloltE(n));
  ASSERT_TRUE(n->SetParam(TCsomoPont::SorAlapI, InformacioVektor({1, 0, 0})));
  EXPECT_EQ(n->KoordinataRendszerSorSzam(), 0);
  EXPECT_EQ(KoordRendszerLista.Darab(), 1);  // the last slot, used by none: removed
}

TEST_F(CsomoPontTeszt, TurnedBasisIsSharedWithinATenthOfADegree) {
  TProbaElem* e = Rud({0, 0, 0}, {1, 0, 0});
  TProbaElem* f = Rud({0, 5, 0}, {1, 5, 0});
  TCsomoPont* a = e->CsomoPontok[0];
  TCsomoPont* b = e->CsomoPontok[1];
  TCsomoPont* c = f->CsomoPontok[0];
  ASSERT_TRUE(a->SetParam(TCsomoPont::SorAlapI, InformacioVektor({0, 2, 0})));  // 90° about z
  VartBazis(a, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1});
  const double d = 0.05 * M_PI / 180;  // 0.05°: the same system
  ASSERT_TRUE(b->SetParam(TCsomoPont::SorAlapI, InformacioVektor({-std::sin(d), std::cos(d), 0})));
  EXPECT_EQ(b->KoordinataRendszerSorSzam(), 1);
  const double D = 0.2 * M_PI / 180;  // 0.2°: a system of its own
  ASSERT_TRUE(c->SetParam(TCsomoPont::SorAlapI, InformacioVektor({-std::sin(D), std::cos(D), 0})));
  EXPECT_EQ(c->KoordinataRendszerSorSzam(), 2);
  EXPECT_EQ(KoordRendszerLista.Hasznalat(1), 2);
  // c is alone in system 2: turning it again changes that system in its slot.
  ASSERT_TRUE(c->SetParam(TCsomoPont::SorAlapK, InformacioVektor({1, 0, 1})));
  EXPECT_EQ(c->KoordinataRendszerSorSzam(), 2);
  EXPECT_EQ(KoordRendszerLista.Darab(), 3);
  // a shares system 1: turning it gives it a new one; b keeps system 1.
  ASSERT_TRUE(a->SetParam(TCsomoPont::SorAlapJ, InformacioVektor({0, 0, 1})));
  EXPECT_EQ(a->KoordinataRendszerSorSzam(), 3);
  EXPECT_EQ(b->KoordinataRendszerSorSzam(), 1);
  // A zero vector makes no angle: accepted, nothing changes.
  ASSERT_TRUE(b->SetParam(TCsomoPont::SorAlapJ, InformacioVektor({0, 0, 0})));
  EXPECT_EQ(b->KoordinataRendszerSorSzam(), 1);
}

TEST_F(CsomoPontTeszt, SystemNumberSwitchesAndTheSystemLeftBehindIsReleased) {
  TProbaElem* e = Rud({0, 0, 0}, {1, 0, 0});
  TProbaElem* f = Rud({0, 5, 0}, {1, 5, 0});
  TCsomoPont* a = e->CsomoPontok[0];
  TCsomoPont* b = e->CsomoPontok[1];
  TCsomoPont* c = f->CsomoPontok[0];
  ASSERT_TRUE(a->SetParam(TCsomoPont::SorAlapJ, InformacioVektor({0, 0, 1})));   // system 1
  ASSERT_TRUE(b->SetParam(TCsomoPont::SorAlapJ, InformacioVektor({0, 0, -1})));  // system 2
  ASSERT_TRUE(a->SetParam(TCsomoPont::SorRendszer, InformacioEgesz(0)));             // 1 is freed, not last: emptied
  EXPECT_EQ(KoordRendszerLista.Darab(), 3);
  EXPECT_TRUE(KoordRendszerLista.UresHelyE(1));
  EXPECT_FALSE(c->SetParam(TCsomoPont::SorRendszer, InformacioEgesz(1)));
  ASSERT_TRUE(c->SetParam(TCsomoPont::SorRendszer, InformacioEgesz(2)));
  ASSERT_TRUE(c->SetParam(TCsomoPont::SorAlapI, InformacioVektor({0, 0, 1})));  // a new system fills slot 1
  EXPECT_EQ(c->KoordinataRendszerSorSzam(), 1);
  EXPECT_EQ(KoordRendszerLista.Hasznalat(2), 1);
  delete f;  // c goes; system 1 is left unused but nothing releases on a free
  EXPECT_EQ(KoordRendszerLista.Hasznalat(1), 0);
}

TEST_F(CsomoPontTeszt, ItemSymbolsTurnWithTheNodeSystem) {
  TCsomoPont* n = Rud({0, 0, 0}, {1, 0, 0})->CsomoPontok[0];
  auto* t = Tetel(n, tkTeher);  // direction (1, 0, 0) in the node's system
  ASSERT_TRUE(n->SetParam(TCsomoPont::SorAlapI, InformacioVektor({0, 1, 0})));
  const T3DVektor i = t->SajatKoordRendsz->GetiEgysegVektor();
  EXPECT_NEAR(i.A, 0, 1e-15);
  EXPECT_NEAR(i.B, 1, 1e-15);
}

TEST_F(CsomoPontTeszt, InheritingTakesPlacesAndSystem) {
  TCsomoPont* Forras = Rud({1, 2, 3}, {4, 5, 6})->CsomoPontok[0];
  ASSERT_TRUE(Forras->SetParam(TCsomoPont::SorAlapJ, InformacioVektor({0, 0, 1})));
  Forras->SetMegjHelyVek({1, 2, 9});
  auto* m = new TCsomoPont;
  m->Referencia = Forras;
  m->Orokol();
  EXPECT_TRUE(Egyenlo(m->GetEredetiHelyVek(), {1, 2, 3}));
  EXPECT_TRUE(Egyenlo(m->GetMegjHelyVek(), {1, 2, 9}));
  EXPECT_EQ(m->KoordinataRendszerSorSzam(), 1);
  EXPECT_EQ(KoordRendszerLista.Hasznalat(1), 2);
  CsomoPontLista.Hozzaad(m);
  EXPECT_EQ(CsomoPontKeres({1, 2, 3}, 3), 1);
  m->Referencia = Rud({7, 7, 7}, {8, 8, 8});  // not a node: a programming error
  EXPECT_THROW(m->Orokol(), EProgramHiba);
}

// ---- Copy phases ----

TEST_F(CsomoPontTeszt, CopiesAttachOnlyToNodesMadeForThemThenMergeOnCommit) {
  // The model: a bar (0,0,0)-(1,0,0); node 1 in a turned system. Copy the bar by +1 in x.
  TProbaElem* Forras = Rud({0, 0, 0}, {1, 0, 0});
  ASSERT_TRUE(Forras->CsomoPontok[1]->SetParam(TCsomoPont::SorAlapJ, InformacioVektor({0, 0, 1})));
  MasolasFazis = 1;
  MasolasElottiCsomopontok = CsomoPontLista.Darab();
  auto* m = new TProbaElem;
  VElemLista.Hozzaad(m);
  MasoltOsszetevok.push_back(m);
  CsomoPontHozzarendel(m, 1, {0, 0, 0});
  CsomoPontHozzarendel(m, 2, {1, 0, 0});
  ASSERT_EQ(CsomoPontLista.Darab(), 4);  // two nodes of its own behind the boundary
  TCsomoPont* t1 = m->CsomoPontok[0];
  TCsomoPont* t2 = m->CsomoPontok[1];
  EXPECT_EQ(t1->ModellListaHelye(), 2);
  EXPECT_EQ(t2->KoordinataRendszerSorSzam(), 1);  // taken over from the model's node
  EXPECT_EQ(t1->KoordinataRendszerSorSzam(), 0);

  // Commit at +1 in x: end 1 merges with the model's node (1,0,0); end 2 makes a new
  // node, which goes to the boundary and moves it.
  MasolasFazis = 2;
  CsomoPontHozzarendel(m, 1, {1, 0, 0});
  EXPECT_EQ(m->CsomoPontok[0], Forras->CsomoPontok[1]);
  EXPECT_EQ(CsomoPontLista.Darab(), 3);  // t1 was left empty and is gone
  CsomoPontHozzarendel(m, 2, {2, 0, 0});
  TCsomoPont* u = m->CsomoPontok[1];
  EXPECT_EQ(u->ModellListaHelye(), 2);
  EXPECT_EQ(MasolasElottiCsomopontok, 3);
  EXPECT_EQ(u->KoordinataRendszerSorSzam(), 1);  // the committed node keeps t2's system
  EXPECT_EQ(CsomoPontLista.Darab(), 3);
  MasolasFazis = 0;
  MasoltOsszetevok.clear();
  EXPECT_EQ(CsomoPontKeres({2, 0, 0}, 3), 3);
}

TEST_F(CsomoPontTeszt, ACommittedNodeStaysAtTheBoundaryWhereLaterCopiesFindIt) {
  // Two copied bars sharing a node made for the copies (copy of a two-bar chain).
  Rud({0, 0, 0}, {1, 0, 0});
  Rud({1, 0, 0}, {2, 0, 0});
  MasolasFazis = 1;
  MasolasElottiCsomopontok = CsomoPontLista.Darab();
  auto* m1 = new TProbaElem;
  auto* m2 = new TProbaElem;
  for (TProbaElem* m : {m1, m2}) VElemLista.Hozzaad(m);
  CsomoPontHozzarendel(m1, 1, {0, 0, 0});
  CsomoPontHozzarendel(m1, 2, {1, 0, 0});
  CsomoPontHozzarendel(m2, 1, {1, 0, 0});
  CsomoPontHozzarendel(m2, 2, {2, 0, 0});
  ASSERT_EQ(CsomoPontLista.Darab(), 6);
  TCsomoPont* Kozos = m1->CsomoPontok[1];
  ASSERT_EQ(m2->CsomoPontok[0], Kozos);
  auto* Teher = Tetel(m1->CsomoPontok[0], tkTeher);

  // Commit at +10 in y; every copy end goes to a free place.
  MasolasFazis = 2;
  CsomoPontHozzarendel(m1, 1, {0, 10, 0});  // t1 had only m1: the new node gets its load
  EXPECT_EQ(Teher->CsomoPontomm(), m1->CsomoPontok[0]);
  EXPECT_EQ(m1->CsomoPontok[0]->ModellListaHelye(), 3);
  CsomoPontHozzarendel(m1, 2, {1, 10, 0});
  CsomoPontHozzarendel(m2, 1, {1, 10, 0});  // finds the node just committed
  CsomoPontHozzarendel(m2, 2, {2, 10, 0});
  EXPECT_EQ(m2->CsomoPontok[0], m1->CsomoPontok[1]);
  EXPECT_EQ(CsomoPontLista.Darab(), 6);
  EXPECT_EQ(MasolasElottiCsomopontok, 6);
  for (int h = 3; h < 6; ++h) EXPECT_EQ(CsomoPontLista[h]->GetEredetiHelyVek().B, 10) << h;
  MasolasFazis = 0;
}

TEST_F(CsomoPontTeszt, AnItemLeftAloneOnACopysNodeFreesItWhilePlacing) {
  Rud({0, 0, 0}, {1, 0, 0});
  MasolasFazis = 1;
  TCsomoPont* Temp = CsomoPontLetrehozasa({0, 0, 0});
  auto* t = Tetel(Temp, tkTeher);
  delete t;
  EXPECT_EQ(CsomoPontLista.Darab(), 2);
  MasolasFazis = 0;
  TCsomoPont* Marad = CsomoPontLetrehozasa({0, 0, 0});
  delete Tetel(Marad, tkTeher);
  EXPECT_EQ(CsomoPontLista.Darab(), 3);
}

// ---- Clearing ----

TEST_F(CsomoPontTeszt, ModelClearingFreesEverythingButTheGlobalSystem) {
  TProbaElem* e = Rud({0, 0, 0}, {1, 0, 0}, 2, 1, 1);
  Rud({1, 0, 0}, {1, 1, 0});
  ASSERT_TRUE(e->CsomoPontok[0]->SetParam(TCsomoPont::SorAlapI, InformacioVektor({0, 1, 0})));
  Tetel(e->CsomoPontok[0], tkKenyszer);
  Tetel(e->CsomoPontok[1], tkTeher);
  Tetel(e->CsomoPontok[1], tkReakcio);
  new TProbaTetel(tkKenyszer);  // unattached
  Kijelol(e);
  ModellTorlese();
  EXPECT_TRUE(CsomoPontLista.Ures());
  EXPECT_TRUE(VElemLista.Ures());
  EXPECT_TRUE(KenyszerLista.Ures());
  EXPECT_TRUE(TeherLista.Ures());
  EXPECT_TRUE(ReakcioLista.Ures());
  EXPECT_TRUE(KijeloltOsszetevok.empty());
  EXPECT_TRUE(VektorParLista.empty());
  EXPECT_EQ(KoordRendszerLista.Darab(), 1);
  EXPECT_EQ(KoordRendszerLista.Hasznalat(0), 0);
  VartBazis(CsomoPontLetrehozasa({0, 0, 0}), {1, 0, 0}, {0, 1, 0}, {0, 0, 1});
}

TEST_F(CsomoPontTeszt, ItemsStayOrderedConstraintsLoadsReactions) {
  TCsomoPont* n = CsomoPontLetrehozasa({0, 0, 0});
  auto* r = new TProbaTetel(tkReakcio);
  auto* t2 = new TProbaTetel(tkTeher);
  auto* k = new TProbaTetel(tkKenyszer);
  auto* t1 = new TProbaTetel(tkTeher);
  TeherLista.Csere(0, 1);  // t1 before t2 in the loads list
  for (TTeherEsKenyszer* t : std::vector<TTeherEsKenyszer*>{r, t2, k, t1}) t->SetCsomoPontomm(n);
  EXPECT_EQ(n->KapcsolodoTerhekEsKenyszerek, (std::vector<TTeherEsKenyszer*>{k, t1, t2, r}));
  t2->SetCsomoPontomm(nullptr);
  EXPECT_EQ(n->KapcsolodoTerhekEsKenyszerek, (std::vector<TTeherEsKenyszer*>{k, t1, r}));
}

// ---- The spatial index against a scan in list order ----

TCsomoPont* Vegigpasztazas(const T3DVektor& P, int Tol, int Ig) {
  for (int h = std::max(Tol, 0); h < std::min(Ig, CsomoPontLista.Darab()); ++h)
    if (Hossz(VektorKulonbseg(CsomoPontLista[h]->GetEredetiHelyVek(), P)) <= CsomoPontTures)
      return CsomoPontLista[h];
  return nullptr;
}

TEST_F(CsomoPontTeszt, IndexAgreesWithAScanOnRandomEdits) {
  std::mt19937_64 Gen(20240611);
  // Positions on a coarse lattice of the tolerance with small jitter, so that many
  // pairs lie near the 0.01 limit and near cell borders; some far out of the cells.
  auto Koordinata = [&]() -> double {
    const int Fajta = std::uniform_int_distribution<int>(0, 99)(Gen);
    if (Fajta < 3) {
      // Large coordinates a few units in the last place apart (about 0.004 there),
      // around the size where the cells stop and the nodes are kept aside.
      const double Alap = (Gen() % 2 ? -1.0 : 1.0) * (1e13 + 1e13 * Fajta);
      double x = Alap;
      for (int k = static_cast<int>(Gen() % 4); k > 0; --k) x = std::nextafter(x, Vegtelen);
      return x;
    }
    const double Racs = 0.005 * std::uniform_int_distribution<int>(-6, 6)(Gen);
    const double Zaj = std::uniform_real_distribution<double>(-1.5e-3, 1.5e-3)(Gen);
    return Racs + (Gen() % 3 == 0 ? 0.0 : Zaj);
  };
  auto Pont = [&]() { return T3DVektor{Koordinata(), Koordinata(), Koordinata()}; };
  std::vector<TProbaElem*> Elemek;
  for (int Lepes = 0; Lepes < 3000; ++Lepes) {
    const int n = CsomoPontLista.Darab();
    const int Muvelet = std::uniform_int_distribution<int>(0, 9)(Gen);
    if (Muvelet <= 2 || n < 3) {
      CsomoPontLetrehozasa(Pont());
    } else if (Muvelet == 3) {
      // Inserted in the middle: every node behind it moves one place.
      TCsomoPont* Uj = new TCsomoPont;
      Uj->SetEredetiHelyVek(Pont());
      CsomoPontLista.Beszur(static_cast<int>(Gen() % static_cast<unsigned>(n + 1)), Uj);
    } else if (Muvelet == 4) {
      delete CsomoPontLista[static_cast<int>(Gen() % static_cast<unsigned>(n))];
    } else if (Muvelet == 5) {
      CsomoPontLista[static_cast<int>(Gen() % static_cast<unsigned>(n))]->SetEredetiHelyVek(Pont());
    } else if (Muvelet == 6) {
      // A move through the node's parameter (refused onto an exact duplicate).
      TCsomoPont* c = CsomoPontLista[static_cast<int>(Gen() % static_cast<unsigned>(n))];
      const T3DVektor p = Pont();
      const bool Foglalt = CsomoPontLista.PontosCsomoPont(p, c) != nullptr;
      EXPECT_EQ(c->SetParam(TCsomoPont::SorHely, InformacioVektor(p)), !Foglalt);
    } else if (Muvelet == 7) {
      CsomoPontLista.Csere(static_cast<int>(Gen() % static_cast<unsigned>(n)),
                           static_cast<int>(Gen() % static_cast<unsigned>(n)));
    } else {
      // Element ends attached, moved and merged as the element code would do it.
      if (Elemek.empty() || Gen() % 2) {
        Elemek.push_back(Rud(Pont(), Pont()));
      } else {
        TProbaElem* e = Elemek[Gen() % Elemek.size()];
        CsomoPontHozzarendel(e, 1 + static_cast<int>(Gen() % 2), Pont());
      }
    }
    for (int q = 0; q < 8; ++q) {
      const T3DVektor P = Pont();
      const int m = CsomoPontLista.Darab();
      const int Tol = q % 4 == 0 ? static_cast<int>(Gen() % static_cast<unsigned>(m + 1)) : 0;
      const int Ig = q % 4 == 1 ? static_cast<int>(Gen() % static_cast<unsigned>(m + 1)) : m;
      ASSERT_EQ(CsomoPontLista.KozeliCsomoPont(P, Tol, Ig), Vegigpasztazas(P, Tol, Ig))
          << "step " << Lepes;
    }
    // A query exactly at a node, and 0.01 away along an axis.
    if (CsomoPontLista.Darab() > 0) {
      const T3DVektor P = CsomoPontLista[static_cast<int>(Gen() % static_cast<unsigned>(CsomoPontLista.Darab()))]
                              ->GetEredetiHelyVek();
      const T3DVektor Q = VektorOsszeg({P, {0, 0, CsomoPontTures}});
      for (const T3DVektor& X : {P, Q})
        ASSERT_EQ(CsomoPontLista.KozeliCsomoPont(X, 0, CsomoPontLista.Darab()),
                  Vegigpasztazas(X, 0, CsomoPontLista.Darab()));
    }
  }
}

}  // namespace

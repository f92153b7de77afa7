// Tests of the element base and the truss bar: the local matrix, the transformation and
// assembly positions, result recovery, the parameters with their refusals, the
// distinct-value lists, copying, leaving, the file record, drawing, the class table and
// the checks every element class must pass (symmetry, rigid-body motion).
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "HaromszogProba.h"
#include "elements/VElemLeiro.h"
#include "model/Folyam.h"
#include "model/ModellAllapot.h"
#include "model/TerhekEsKenyszerek.h"

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();
const double NaN = std::numeric_limits<double>::quiet_NaN();

// Every parameter value of an element, for "nothing changed" checks.
std::vector<std::string> Allapot(const TOsszetevo& o) {
  std::vector<std::string> s;
  for (int i = 1; i <= 13; ++i) {
    const TInformacio x = o.GetParam(i);
    std::ostringstream t;
    t << int(x.InformacioTipus) << '|' << x.Szoveg << '|' << x.EgeszSzam << '|' << x.ValosSzam
      << '|' << x.Vektor.A << ';' << x.Vektor.B << ';' << x.Vektor.C;
    s.push_back(t.str());
  }
  const auto* e = dynamic_cast<const TD1C2*>(&o);
  if (e) {
    std::ostringstream t;
    const TKoordinataRendszer& R = *e->SajatKoordRendsz;
    for (const T3DVektor& v : {R.GetiEgysegVektor(), R.GetjEgysegVektor(), R.GetkEgysegVektor(),
                               R.GetOrigo(), R.GetTengelyTorzitas()})
      t << v.A << ';' << v.B << ';' << v.C << '/';
    t << e->Hossz() << '/' << CsomoPontLista.Darab();
    s.push_back(t.str());
  }
  return s;
}

class RacsrudTeszt : public ElemTeszt {};

// ---- Local matrix and assembly ----

TEST_F(RacsrudTeszt, LocalMatrixIsAxialStiffness) {
  TD1C2S2* e = Racsrud({0, 0, 0}, {2, 0, 0}, 1.0, 100.0);
  EXPECT_EQ(e->Hossz(), 2.0);
  TSzimmetrikusMatrix K(2);
  auto Kl = TSzimmetrikusMatrix::CreateNullakkal(2);
  e->MerevsegiMatrixToltt(*Kl);
  EXPECT_EQ(Kl->SzamOlv(1, 1), 50.0);
  EXPECT_EQ(Kl->SzamOlv(1, 2), -50.0);
  EXPECT_EQ(Kl->SzamOlv(2, 1), -50.0);
  EXPECT_EQ(Kl->SzamOlv(2, 2), 50.0);
}

struct IranyEset {
  const char* Nev;
  T3DVektor Veg;  // node 2; node 1 at the origin; A = 1, E = 100, length 2
  T3DVektor c;    // the expected direction cosines of the axis
};

class RacsrudOsszeallitas : public ElemTeszt, public ::testing::WithParamInterface<IranyEset> {};

// The assembled 6 × 6 block is k·[cc', −cc'; −cc', cc'] with k = 50: every cell, with
// exact zeros where a direction cosine is zero.
TEST_P(RacsrudOsszeallitas, BlockSitsAtTheNodesFreedoms) {
  const IranyEset& p = GetParam();
  Racsrud({0, 0, 0}, p.Veg);
  auto K = Osszeallitas();
  ASSERT_EQ(K->SorokSzama(), 6);
  const double c[3] = {p.c.A, p.c.B, p.c.C};
  for (int r = 1; r <= 6; ++r)
    for (int s = 1; s <= 6; ++s) {
      const double Elojel = ((r <= 3) == (s <= 3)) ? 1.0 : -1.0;
      const double Vart = 50.0 * Elojel * c[(r - 1) % 3] * c[(s - 1) % 3];
      if (Vart == 0.0)
        EXPECT_EQ(K->SzamOlv(r, s), 0.0) << p.Nev << " (" << r << "," << s << ")";
      else
        EXPECT_NEAR(K->SzamOlv(r, s), Vart, 1e-12) << p.Nev << " (" << r << "," << s << ")";
    }
}

const double Gy2 = std::sqrt(2.0);
INSTANTIATE_TEST_SUITE_P(
    Iranyok, RacsrudOsszeallitas,
    ::testing::Values(IranyEset{"x", {2, 0, 0}, {1, 0, 0}}, IranyEset{"y", {0, 2, 0}, {0, 1, 0}},
                      IranyEset{"-z", {0, 0, -2}, {0, 0, -1}},
                      IranyEset{"xy", {Gy2, Gy2, 0}, {1 / Gy2, 1 / Gy2, 0}}));

TEST_F(RacsrudTeszt, DiagonalBarPutsQuarterValuesIntoTheXYBlocks) {
  Racsrud({0, 0, 0}, {Gy2, Gy2, 0});
  auto K = Osszeallitas();
  for (int r : {1, 2})
    for (int s : {1, 2}) {
      EXPECT_NEAR(K->SzamOlv(r, s), 25.0, 1e-12);
      EXPECT_NEAR(K->SzamOlv(r + 3, s + 3), 25.0, 1e-12);
      EXPECT_NEAR(K->SzamOlv(r, s + 3), -25.0, 1e-12);
      EXPECT_NEAR(K->SzamOlv(r + 3, s), -25.0, 1e-12);
    }
}

TEST_F(RacsrudTeszt, SharedNodeAddsBothContributions) {
  Racsrud({0, 0, 0}, {2, 0, 0});
  Racsrud({2, 0, 0}, {4, 0, 0}, 2.0, 100.0);
  ASSERT_EQ(CsomoPontLista.Darab(), 3);
  auto K = Osszeallitas();
  ASSERT_EQ(K->SorokSzama(), 9);
  EXPECT_EQ(K->SzamOlv(1, 1), 50.0);
  EXPECT_EQ(K->SzamOlv(4, 4), 150.0);  // 50 + 100 at the shared node
  EXPECT_EQ(K->SzamOlv(4, 7), -100.0);
  EXPECT_EQ(K->SzamOlv(7, 7), 100.0);
  EXPECT_EQ(K->SzamOlv(1, 7), 0.0);
}

TEST_F(RacsrudTeszt, RotatedNodeSystemGivesItsRowOfT) {
  TD1C2S2* e = Racsrud({0, 0, 0}, {2, 0, 0});
  // Node 2's system turned by 90° about z: i' = (0, 1, 0), j' = (−1, 0, 0).
  TCsomoPont* n2 = e->CsomoPontok[1];
  ASSERT_TRUE(n2->SetParam(TCsomoPont::SorAlapI, InformacioVektor({0, 1, 0})));
  ASSERT_NE(n2->KoordinataRendszerSorSzam(), 0);
  auto T = e->TranszformaciosMatrix();
  ASSERT_EQ(T->SorokSzama(), 2);
  ASSERT_EQ(T->OszlopokSzama(), 6);
  const double Vart[2][6] = {{1, 0, 0, 0, 0, 0}, {0, 0, 0, 0, -1, 0}};
  for (int r = 1; r <= 2; ++r)
    for (int c = 1; c <= 6; ++c) EXPECT_NEAR(T->SzamOlv(r, c), Vart[r - 1][c - 1], 1e-15);
  // The assembled stiffness of node 2 now acts along its own j axis (row 5).
  auto K = Osszeallitas();
  EXPECT_NEAR(K->SzamOlv(5, 5), 50.0, 1e-12);
  EXPECT_NEAR(K->SzamOlv(1, 5), 50.0, 1e-12);  // −50 · (−1)
  EXPECT_NEAR(K->SzamOlv(4, 4), 0.0, 1e-12);
}

TEST_F(RacsrudTeszt, IncompleteElementTakesNoPartInTheCalculation) {
  auto* e = new TD1C2S2;
  VElemLista.Hozzaad(e);
  ASSERT_TRUE(e->SetParam(TD1C2::SorKezdopont, InformacioVektor({0, 0, 0})));
  ASSERT_TRUE(e->SetParam(TD1C2::SorA, InformacioValos(1)));
  ASSERT_TRUE(e->SetParam(TD1C2::SorE, InformacioValos(1)));
  EXPECT_FALSE(e->SzamitasbaVehetoE());
  TNegyzetesMatrix K(3);
  e->GlobMerevsegiMatrixba(K);
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(K.SzamOlv(r, c), 0.0);
  auto x = TSzamMatrix::CreateNullakkal(3, 1);
  e->SajatMatrixokatToltt(*x);
  EXPECT_EQ(e->SajatTeherMatrix->SzamOlv(1, 1), 0.0);
}

// ---- Result recovery ----

TEST_F(RacsrudTeszt, RecoveryGivesLocalDisplacementsAndEndForces) {
  // A bar along (0, 1, 0), node 2 moved by 0.01 along global y: tension 100·0.01/2.
  TD1C2S2* e = Racsrud({0, 0, 0}, {0, 2, 0}, 1.0, 100.0);
  SzfKezdoSorszamok();
  auto u = TSzamMatrix::CreateNullakkal(6, 1);
  u->SzamIr(5, 1, SzamSzovegbol("0.01"));
  u->SzamIr(4, 1, SzamSzovegbol("0.3"));  // across the bar: no axial part
  e->SajatMatrixokatToltt(*u);
  ASSERT_EQ(e->SajatSzabadsagFokMatrix->SorokSzama(), 2);
  EXPECT_EQ(e->SajatSzabadsagFokMatrix->SzamOlv(1, 1), 0.0);
  EXPECT_EQ(e->SajatSzabadsagFokMatrix->SzamOlv(2, 1), 0.01);
  EXPECT_EQ(e->SajatTeherMatrix->SzamOlv(1, 1), -0.5);
  EXPECT_EQ(e->SajatTeherMatrix->SzamOlv(2, 1), 0.5);
  // The diagram reads them: tension 0.5.
  ASSERT_TRUE(e->Igenybevetel->SetParam(TIgenybevetel::SorTipus, InformacioEgesz(ivN)));
  EXPECT_EQ(e->Igenybevetel->GetParam(TIgenybevetel::SorMaximum).ValosSzam, 0.5);
  EXPECT_EQ(e->Igenybevetel->GetParam(TIgenybevetel::SorMinimum).ValosSzam, 0.5);
  // Releasing the results zeroes the end forces and switches the diagram off.
  e->EredmenyekTorlese();
  EXPECT_EQ(e->SajatTeherMatrix->SzamOlv(2, 1), 0.0);
  EXPECT_EQ(e->Igenybevetel->Tipus, ivSemmi);
}

TEST_F(RacsrudTeszt, SolvedCantileverBarGivesLoadAndReaction) {
  // Fixed at node 1, node 2 held across the axis, pulled along x by 3.
  TD1C2S2* e = Racsrud({0, 0, 0}, {4, 0, 0}, 2.0, 50.0);
  auto K = Osszeallitas();
  auto u = KotottMegoldas(*K, {0, 0, 0, 3, 0, 0}, {1, 2, 3, 5, 6});
  EXPECT_EQ(Valos(*u, 4), 3.0 * 4.0 / (2.0 * 50.0));
  e->SajatMatrixokatToltt(*u);
  EXPECT_EQ(e->SajatTeherMatrix->SzamOlv(1, 1), -3.0);
  EXPECT_EQ(e->SajatTeherMatrix->SzamOlv(2, 1), 3.0);
}

// ---- Parameters ----

TEST_F(RacsrudTeszt, ShowsSixRowsInBothLanguages) {
  TD1C2S2* e = Racsrud({0, 0, 0}, {2, 0, 0});
  auto Sorok = [e] {
    std::vector<std::string> s;
    for (int i = 1; static_cast<int>(s.size()) < e->GetParameterekSzama() && i < 100; ++i)
      if (e->GetParamTipus(i) != itErdektelen) s.push_back(e->GetParamMegnevezes(i));
    return s;
  };
  EXPECT_EQ(Sorok(), (std::vector<std::string>{"Összetevő", "Sorszám", "Kezdőpont", "Végpont",
                                               "A", "E"}));
  EXPECT_EQ(e->GetParam(TD1C2::SorOsszetevo).Szoveg, "Rácsrúd");
  Nyelv = 2;
  EXPECT_EQ(Sorok(), (std::vector<std::string>{"Entity", "Number", "Beginning point", "Endpoint",
                                               "A", "E"}));
  EXPECT_EQ(e->GetParam(TD1C2::SorOsszetevo).Szoveg, "Truss");
  for (int i = 1; i <= 14; ++i)
    EXPECT_EQ(e->GetParamIrhato(i), i == 3 || i == 4 || i == 8 || i == 9) << i;
  EXPECT_EQ(e->GetParam(TD1C2::SorSorszam).EgeszSzam, 1);
  EXPECT_TRUE(Egyenlo(e->GetParam(TD1C2::SorVegpont).Vektor, {2, 0, 0}));
  EXPECT_EQ(e->GetParam(TD1C2::SorG).InformacioTipus, itErdektelen);
}

struct Elutasitas {
  const char* Nev;
  int Index;
  TInformacio Ertek;
};

class RacsrudElutasitas : public ElemTeszt, public ::testing::WithParamInterface<Elutasitas> {};

TEST_P(RacsrudElutasitas, RefusesAndChangesNothing) {
  TD1C2S2* e = Racsrud({0, 0, 0}, {2, 0, 0}, 1.5, 7.0);
  Racsrud({0, 0, 5}, {0, 3, 5});
  const auto Elotte = Allapot(*e);
  const TErtekLista L1 = *TulajdonsagLista(1), L2 = *TulajdonsagLista(2);
  const int Rajzok = Ujrarajzolasok;
  EXPECT_FALSE(e->SetParam(GetParam().Index, GetParam().Ertek)) << GetParam().Nev;
  EXPECT_EQ(Allapot(*e), Elotte) << GetParam().Nev;
  EXPECT_EQ(*TulajdonsagLista(1), L1);
  EXPECT_EQ(*TulajdonsagLista(2), L2);
  EXPECT_EQ(Ujrarajzolasok, Rajzok);
}

INSTANTIATE_TEST_SUITE_P(
    Esetek, RacsrudElutasitas,
    ::testing::Values(
        Elutasitas{"end on the beginning", TD1C2::SorVegpont, InformacioVektor({0, 0, 0})},
        Elutasitas{"beginning on the end", TD1C2::SorKezdopont, InformacioVektor({2, 0, 0})},
        Elutasitas{"end onto the other end's node", TD1C2::SorVegpont, InformacioVektor({0.004, 0, 0})},
        Elutasitas{"NaN place", TD1C2::SorVegpont, InformacioVektor({NaN, 0, 0})},
        Elutasitas{"infinite place", TD1C2::SorKezdopont, InformacioVektor({0, Inf, 0})},
        Elutasitas{"A zero", TD1C2::SorA, InformacioValos(0)},
        Elutasitas{"A negative", TD1C2::SorA, InformacioValos(-1)},
        Elutasitas{"A NaN", TD1C2::SorA, InformacioValos(NaN)},
        Elutasitas{"E infinite", TD1C2::SorE, InformacioValos(Inf)},
        Elutasitas{"A given as integer", TD1C2::SorA, InformacioEgesz(3)},
        Elutasitas{"place given as real", TD1C2::SorKezdopont, InformacioValos(3)},
        Elutasitas{"kind name", TD1C2::SorOsszetevo, InformacioSzoveg("x")},
        Elutasitas{"number", TD1C2::SorSorszam, InformacioEgesz(5)},
        Elutasitas{"group row of the beam", TD1C2::SorKezdoCsoport, InformacioEgesz(1)},
        Elutasitas{"Y direction row of the beam", TD1C2::SorYIrany, InformacioVektor({0, 1, 0})},
        Elutasitas{"G row of the beam", TD1C2::SorG, InformacioValos(1)},
        Elutasitas{"index 0", 0, InformacioValos(1)},
        Elutasitas{"index 14", 14, InformacioValos(1)}),
    [](const auto& i) {
      std::string s = i.param.Nev;
      for (char& c : s)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return s;
    });

TEST_F(RacsrudTeszt, RefusesAnAxisThatOverflows) {
  TD1C2S2* e = Racsrud({0, 0, 0}, {1e308, 0, 0});
  const auto Elotte = Allapot(*e);
  EXPECT_FALSE(e->SetParam(TD1C2::SorKezdopont, InformacioVektor({-1e308, 0, 0})));
  EXPECT_EQ(Allapot(*e), Elotte);
  EXPECT_EQ(e->Hossz(), 1e308);
}

TEST_F(RacsrudTeszt, DistinctValuesFollowTheElementsThatUseThem) {
  TD1C2S2* a = Racsrud({0, 0, 0}, {2, 0, 0}, 2.5, 100.0);
  TD1C2S2* b = Racsrud({0, 1, 0}, {2, 1, 0}, 2.5, 100.0);
  EXPECT_EQ(*TulajdonsagLista(1), (TErtekLista{2.5}));
  ASSERT_TRUE(a->SetParam(TD1C2::SorA, InformacioValos(3.0)));
  EXPECT_EQ(*TulajdonsagLista(1), (TErtekLista{2.5, 3.0}));  // b still uses 2.5
  ASSERT_TRUE(b->SetParam(TD1C2::SorA, InformacioValos(4.0)));
  EXPECT_EQ(*TulajdonsagLista(1), (TErtekLista{3.0, 4.0}));
  // The element keeps its serial number through the change.
  EXPECT_EQ(b->GetParam(TD1C2::SorSorszam).EgeszSzam, 2);
  // Leaving takes the values only it used out of the lists.
  delete a;
  EXPECT_EQ(*TulajdonsagLista(1), (TErtekLista{4.0}));
  EXPECT_EQ(*TulajdonsagLista(2), (TErtekLista{100.0}));
  EXPECT_EQ(b->GetParam(TD1C2::SorSorszam).EgeszSzam, 1);
}

TEST_F(RacsrudTeszt, NodeMoveRebuildsTheOwnSystem) {
  TD1C2S2* e = Racsrud({0, 0, 0}, {2, 0, 0});
  TCsomoPont* n2 = e->CsomoPontok[1];
  ASSERT_TRUE(n2->SetParam(TCsomoPont::SorHely, InformacioVektor({0, 3, 0})));
  EXPECT_EQ(e->CsomoPontok[1], n2);  // the element keeps its node
  EXPECT_EQ(e->Hossz(), 3.0);
  EXPECT_TRUE(Egyenlo(e->SajatKoordRendsz->GetiEgysegVektor(), {0, 1, 0}));
  EXPECT_TRUE(Egyenlo(e->GetCsomoPont(2), {0, 3, 0}));
  // The diagram's system follows the element's.
  EXPECT_TRUE(Egyenlo(e->Igenybevetel->SajatKoordRendsz->GetiEgysegVektor(), {0, 1, 0}));
}

// A node asks its line elements before it moves: a place within the coincidence
// tolerance of an element's other end is refused and nothing moves. The node at (2, 0, 0)
// is the end of a bar from the origin and the start of a beam to (2, 3, 0).
struct VonalMozgatas {
  const char* Nev;
  T3DVektor Hova;
  bool Elfogadva;
};
class VonalMozgatasTeszt : public ElemTeszt, public ::testing::WithParamInterface<VonalMozgatas> {};

TEST_P(VonalMozgatasTeszt, NodeMoveIsRefusedWhenItLeavesALineElementWithoutLength) {
  TD1C2S2* e = Racsrud({0, 0, 0}, {2, 0, 0});
  TD1C2S12* f = Gerenda({2, 0, 0}, {2, 3, 0}, {1, 0, 0});
  TCsomoPont* n = e->CsomoPontok[1];
  ASSERT_EQ(n, f->CsomoPontok[0]);
  const auto Ee = Allapot(*e), Ef = Allapot(*f);
  const int Rajzok = Ujrarajzolasok;
  const T3DVektor P = GetParam().Hova;
  EXPECT_EQ(n->SetParam(TCsomoPont::SorHely, InformacioVektor(P)), GetParam().Elfogadva);
  if (!GetParam().Elfogadva) {
    EXPECT_EQ(Allapot(*e), Ee);
    EXPECT_EQ(Allapot(*f), Ef);
    EXPECT_TRUE(Egyenlo(n->GetEredetiHelyVek(), {2, 0, 0}));
    EXPECT_TRUE(Egyenlo(n->HelyVek, {2, 0, 0}));
    EXPECT_TRUE(Egyenlo(n->GetMegjHelyVek(), {2, 0, 0}));
    EXPECT_EQ(Ujrarajzolasok, Rajzok);
    return;
  }
  EXPECT_TRUE(Egyenlo(n->GetEredetiHelyVek(), P));
  EXPECT_DOUBLE_EQ(e->Hossz(), ::Hossz(P));
  EXPECT_DOUBLE_EQ(f->Hossz(), ::Hossz(VektorKulonbseg({2, 3, 0}, P)));
  KozelVektor(e->GetCsomoPont(2), P, 1e-15);
  KozelVektor(f->GetCsomoPont(1), P, 1e-15);
}

INSTANTIATE_TEST_SUITE_P(
    Esetek, VonalMozgatasTeszt,
    ::testing::Values(VonalMozgatas{"RudMasikVegePontosan", {0, 0, 0}, false},
                      VonalMozgatas{"RudMasikVegenTuresenBelul", {0.004, 0.003, 0}, false},
                      VonalMozgatas{"GerendaMasikVegenTuresenBelul", {2, 2.991, 0}, false},
                      VonalMozgatas{"RudMasikVegetolTuresenKivul", {0.02, 0, 0}, true},
                      VonalMozgatas{"Rendes", {3, 1, 1}, true}),
    [](const auto& i) { return std::string(i.param.Nev); });

TEST_F(RacsrudTeszt, EditMovesTheEndToANewNodeAndMergesAtCoincidentPoints) {
  TD1C2S2* e = Racsrud({0, 0, 0}, {2, 0, 0});
  TD1C2S2* f = Racsrud({5, 0, 0}, {5, 2, 0});
  ASSERT_EQ(CsomoPontLista.Darab(), 4);
  // Within 0.01 of f's first node: the end joins it and its old node goes.
  ASSERT_TRUE(e->SetParam(TD1C2::SorVegpont, InformacioVektor({5.004, 0, 0})));
  EXPECT_EQ(e->CsomoPontok[1], f->CsomoPontok[0]);
  EXPECT_EQ(CsomoPontLista.Darab(), 3);
  EXPECT_EQ(e->Hossz(), 5.0);
  EXPECT_GT(Ujrarajzolasok, 0);
}

// ---- Copying ----

TEST_F(RacsrudTeszt, CopyAttachesToNewNodesAndCommitsAtTheMovedPlaces) {
  TD1C2S2* e = Racsrud({0, 0, 0}, {2, 0, 0}, 1.5, 7.0);
  // Phase 1: the copy follows the mouse on nodes made for it.
  MasolasFazis = 1;
  MasolasElottiCsomopontok = CsomoPontLista.Darab();
  auto* m = static_cast<TD1C2S2*>(e->Create());
  MasoltOsszetevok.push_back(m);
  m->Referencia = e;
  m->Orokol();
  EXPECT_EQ(m->Hossz(), 2.0);
  EXPECT_EQ(m->GetParam(TD1C2::SorA).ValosSzam, 1.5);
  EXPECT_TRUE(m->CsomoPontok[0] == nullptr);
  const int Rajzok = Ujrarajzolasok;
  m->TranszformacioElott();
  EXPECT_EQ(Ujrarajzolasok, Rajzok + 1);  // one redraw for the whole attachment
  ASSERT_TRUE(m->SzamitasbaVehetoE());
  EXPECT_EQ(CsomoPontLista.Darab(), 4);
  EXPECT_NE(m->CsomoPontok[0], e->CsomoPontok[0]);
  EXPECT_TRUE(KijeloltE(m));
  // The copy machinery moves the displayed places; phase 2 commits them.
  for (TCsomoPont* n : m->CsomoPontok)
    n->SetMegjHelyVek(VektorOsszeg({n->GetEredetiHelyVek(), {0, 5, 0}}));
  MasolasFazis = 2;
  m->TranszformacioUtan();
  MasolasFazis = 0;
  MasoltOsszetevok.clear();
  VElemLista.Hozzaad(m);
  ASSERT_TRUE(m->SzamitasbaVehetoE());
  EXPECT_TRUE(Egyenlo(m->CsomoPontok[0]->GetEredetiHelyVek(), {0, 5, 0}));
  EXPECT_TRUE(Egyenlo(m->CsomoPontok[1]->GetEredetiHelyVek(), {2, 5, 0}));
  EXPECT_EQ(CsomoPontLista.Darab(), 4);
  EXPECT_EQ(m->Hossz(), 2.0);
}

// ---- Leaving ----

TEST_F(RacsrudTeszt, DestroyDetachesLeavesTheListsAndRedrawsOnce) {
  TD1C2S2* a = Racsrud({0, 0, 0}, {2, 0, 0});
  TD1C2S2* b = Racsrud({2, 0, 0}, {2, 2, 0});
  Kijelol(a);
  TCsomoPont* Kozos = a->CsomoPontok[1];
  const int Rajzok = Ujrarajzolasok;
  delete a;
  EXPECT_EQ(Ujrarajzolasok, Rajzok + 1);
  EXPECT_EQ(VElemLista.Darab(), 1);
  EXPECT_EQ(CsomoPontLista.Darab(), 2);  // the node only a used is gone
  EXPECT_EQ(Kozos->KapcsolodoVElemek, (std::vector<TVElem*>{b}));
  EXPECT_TRUE(KijeloltOsszetevok.empty());
}

// ---- File record ----

TEST_F(RacsrudTeszt, RecordIs105BytesAndReadsBack) {
  TD1C2S2* e = Racsrud({1, 2, 3}, {4, 6, 3}, 1.5, 7.0);
  std::stringstream s;
  TFolyam F(s);
  e->ElMent(F);
  e->PontMent(F);
  const std::string Kep = s.str();
  ASSERT_EQ(Kep.size(), 105u);
  EXPECT_EQ(static_cast<unsigned char>(Kep[0]), 1);
  std::int32_t Utolsok[2];
  std::memcpy(Utolsok, Kep.data() + 97, 8);
  EXPECT_EQ(Utolsok[0], 0);
  EXPECT_EQ(Utolsok[1], 1);

  ListakTorlese();
  std::stringstream be(Kep.substr(1));
  TFolyam G(be);
  std::unique_ptr<TVElemTeljes> Uj(VElemLetrehozasa(1));
  ASSERT_TRUE(Uj->BeOlvas(G));
  auto* r = static_cast<TD1C2S2*>(Uj.get());
  EXPECT_EQ(r->Hossz(), 5.0);
  EXPECT_EQ(r->Keresztmetszet(), 1.5);
  EXPECT_EQ(r->Rugmodulus(), 7.0);
  EXPECT_TRUE(Egyenlo(r->GetCsomoPont(2), e->GetCsomoPont(2)));
  EXPECT_TRUE(Egyenlo(r->Igenybevetel->SajatKoordRendsz->GetiEgysegVektor(),
                      e->SajatKoordRendsz->GetiEgysegVektor()));
  EXPECT_EQ(*TulajdonsagLista(1), (TErtekLista{1.5}));
  EXPECT_EQ(*TulajdonsagLista(2), (TErtekLista{7.0}));
  // Written again, the record is the same bytes.
  std::stringstream s2;
  TFolyam F2(s2);
  r->ElMent(F2);
  EXPECT_EQ(s2.str(), Kep.substr(0, 97));
}

TEST_F(RacsrudTeszt, DamagedRecordIsRefusedAndChangesNothing) {
  TD1C2S2* e = Racsrud({1, 2, 3}, {4, 6, 3}, 1.5, 7.0);
  std::stringstream s;
  TFolyam F(s);
  e->ElMent(F);
  const std::string Kep = s.str().substr(1);
  auto Probal = [](const std::string& Bajtok) {
    std::unique_ptr<TVElemTeljes> Uj(VElemLetrehozasa(1));
    const auto Elotte = Allapot(*Uj);
    std::stringstream be(Bajtok);
    TFolyam G(be);
    EXPECT_FALSE(Uj->BeOlvas(G));
    EXPECT_EQ(Allapot(*Uj), Elotte);
  };
  Probal(Kep.substr(0, Kep.size() - 3));  // short
  std::string Rossz = Kep;
  const double n = NaN;
  std::memcpy(Rossz.data() + 72 + 8, &n, 8);  // A
  Probal(Rossz);
  const double m = -2.0;
  std::memcpy(Rossz.data() + 72 + 8, &m, 8);
  Probal(Rossz);
}

// ---- Drawing ----

TEST_F(RacsrudTeszt, DrawsItsSegmentAndTheTriadWhenHighlighted) {
  TD1C2S2* e = Racsrud({0, 0, 0}, {2, 0, 0});
  e->Megjelenit(MuvSzinMelysegGazda);
  ASSERT_EQ(RajzoltSzakaszok.size(), 1u);
  EXPECT_EQ(RajzoltSzakaszok[0].Gazda, e);
  EXPECT_TRUE(Egyenlo(RajzoltSzakaszok[0].Kep2, KepPontja({2, 0, 0})));
  EXPECT_TRUE(RajzoltKeresztek.empty());
  e->Megjelenit(MuvKiemeles);
  ASSERT_EQ(RajzoltKeresztek.size(), 1u);
  EXPECT_EQ(RajzoltKeresztek[0].Muvelet, &MuvKiemelesMentve);
  e->Megjelenit(MuvKiemelesVissza);
  EXPECT_EQ(AblakFrissitesek, 1);
  // The diagram only with results, the box checked and a plain operation.
  MegjVezAllapot.CBIgenybeVetelek = true;
  e->Megjelenit(MuvSzinMelysegGazda);  // no results: nothing more than the segment
  EXPECT_EQ(RajzoltSzakaszok.size(), 4u);
  // Only the deformed shape: the truss draws its segment between the displayed places.
  MegjVezAllapot.CBEredetiVElemek = false;
  MegjVezAllapot.CBAlakValtozottVElemek = true;
  RajzoltSzakaszok.clear();
  e->Megjelenit(MuvSzinMelysegGazda);
  EXPECT_EQ(RajzoltSzakaszok.size(), 1u);
}

TEST_F(RacsrudTeszt, IncompleteElementDrawsOnlyItsOwnSegment) {
  auto* e = new TD1C2S2;
  VElemLista.Hozzaad(e);
  e->Megjelenit(MuvSzinMelysegGazda);
  EXPECT_TRUE(RajzoltSzakaszok.empty());  // no length yet
  // A copy of a complete bar before it is attached: its own segment.
  TD1C2S2* Minta = Racsrud({0, 0, 0}, {2, 0, 0});
  e->Referencia = Minta;
  e->Orokol();
  RajzoltSzakaszok.clear();
  e->Megjelenit(MuvKiemeles);
  ASSERT_EQ(RajzoltSzakaszok.size(), 1u);
  EXPECT_TRUE(Egyenlo(RajzoltSzakaszok[0].Kep1, KepPontja({0, 0, 0})));
  EXPECT_TRUE(Egyenlo(RajzoltSzakaszok[0].Kep2, KepPontja({2, 0, 0})));
  EXPECT_TRUE(RajzoltKeresztek.empty());
  const TKiterjedes K = e->Kiterjedes();
  EXPECT_EQ(K.VizSzmin, 0.0);
  EXPECT_EQ(K.VizSzmax, 2.0);
}

// ---- Diagram type ----

TEST_F(RacsrudTeszt, TrussDiagramTakesOnlyTheAxialForce) {
  TD1C2S2* e = Racsrud({0, 0, 0}, {2, 0, 0});
  TIgenybevetel& a = *e->Igenybevetel;
  EXPECT_EQ(a.VElemem, e);
  ASSERT_TRUE(a.SetParam(TIgenybevetel::SorTipus, InformacioEgesz(ivN)));
  EXPECT_FALSE(a.SetParam(TIgenybevetel::SorTipus, InformacioEgesz(ivQy)));
  EXPECT_EQ(a.Tipus, ivSemmi);  // switched off, not left at N
  EXPECT_FALSE(a.SetParam(TIgenybevetel::SorTipus, InformacioEgesz(9)));
  EXPECT_FALSE(a.SetParam(TIgenybevetel::SorTipus, InformacioEgesz(-1)));
  EXPECT_FALSE(a.SetParam(TIgenybevetel::SorSorszam, InformacioEgesz(1)));
  EXPECT_EQ(a.GetParam(TIgenybevetel::SorSorszam).EgeszSzam, 1);
  EXPECT_EQ(a.GetParam(TIgenybevetel::SorOsszetevo).Szoveg, "Igénybevétel");
  ASSERT_TRUE(a.SetParam(TIgenybevetel::SorTipus, InformacioEgesz(ivN)));
  EXPECT_EQ(a.GetParam(TIgenybevetel::SorTipus).Szoveg, "Normálerő");
}

TEST_F(RacsrudTeszt, SettingsReachTheElementsThroughTheirHooks) {
  TD1C2S2* e = Racsrud({0, 0, 0}, {2, 0, 0});
  e->SajatTeherMatrix->SzamIrr(1, 1, -7.0);
  double F = 1.0, M = 0.0;
  ASSERT_NE(VElemTeherMaximumai, nullptr);
  VElemTeherMaximumai(F, M);
  EXPECT_EQ(F, 7.0);
  EXPECT_EQ(M, 0.0);
  ASSERT_TRUE(e->Igenybevetel->SetParam(TIgenybevetel::SorTipus, InformacioEgesz(ivN)));
  Leptekek.SetEroLeptek(4.0);
  KozelVektor(e->Igenybevetel->SajatKoordRendsz->GetTengelyTorzitas(), {1, 0.25, 0.25}, 0.0);
  Leptekek.SetNyomatekLeptek(8.0);  // moments: the N diagram keeps its force distortion
  KozelVektor(e->Igenybevetel->SajatKoordRendsz->GetTengelyTorzitas(), {1, 0.25, 0.25}, 0.0);
}

// ---- Class table ----

TEST(OsztalyTabla, TagsNodeCountsAndFactory) {
  struct Eset {
    int Tag, Csp;
  };
  for (Eset e : {Eset{0, 0}, Eset{1, 2}, Eset{2, 2}, Eset{3, 3}, Eset{4, 3}, Eset{5, 0},
                 Eset{255, 0}})
    EXPECT_EQ(CSPSzam(static_cast<std::uint8_t>(e.Tag)), e.Csp) << e.Tag;
  ASSERT_EQ(VElemLeirok().size(), 4u);
  for (const TVElemLeiro& l : VElemLeirok()) EXPECT_EQ(VElemLeiro(l.Helyem), &l) << l.Nev;
  EXPECT_EQ(VElemLeiro(0), nullptr);
  EXPECT_EQ(VElemLeiro(5), nullptr);
  for (int Tag : {1, 2, 3, 4}) {
    std::unique_ptr<TVElemTeljes> e(VElemLetrehozasa(static_cast<std::uint8_t>(Tag)));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Helyem(), Tag);
    EXPECT_EQ(e->CsomoPontokSzama(), CSPSzam(static_cast<std::uint8_t>(Tag)));
    EXPECT_EQ(e->CsomoPontok.size(), e->CsomoPontokSzama());
    EXPECT_EQ(e->Listam(), &VElemLista);
    std::unique_ptr<TTranszfOsszetevo> m(e->Create());
    EXPECT_EQ(typeid(*m), typeid(*e));
  }
  EXPECT_EQ(VElemLetrehozasa(0), nullptr);
  EXPECT_EQ(VElemLetrehozasa(9), nullptr);
  TD1C2S2 r;
  EXPECT_EQ(r.GetParameterekSzama(), 6);
  EXPECT_EQ(r.GetTRS(), 2);
  EXPECT_EQ(r.GetTRO(), 6);
  EXPECT_EQ(r.SajatSzabadsagFokMatrix->SorokSzama(), 2);
  TD1C2S12 g;
  EXPECT_EQ(g.GetParameterekSzama(), 13);
  EXPECT_EQ(g.GetTRS(), 12);
  EXPECT_EQ(g.GetTRO(), 12);
  EXPECT_EQ(g.SajatTeherMatrix->SorokSzama(), 12);
  EXPECT_EQ(g.GetCsop1(), 0);
}

// Every class's result-file sections can be written: each column has the function its
// cell kind reads, a section without columns has its text in both languages, the first
// section lists the class even without results, and a stress column's class has a
// stress field.
TEST(VElemLeiro, ResultSectionsAreComplete) {
  for (const TVElemLeiro& l : VElemLeirok()) {
    ASSERT_FALSE(l.EredmenySzakaszok.empty()) << l.Nev;
    EXPECT_FALSE(l.EredmenySzakaszok.front().EredmenyKell) << l.Nev;
    for (const TEredmenySzakasz& s : l.EredmenySzakaszok) {
      ASSERT_NE(s.Utotag, nullptr) << l.Nev;
      if (s.Oszlopok.empty()) {
        EXPECT_TRUE(s.SzovegMagyar && s.SzovegAngol) << l.Nev << s.Utotag;
        continue;
      }
      EXPECT_EQ(s.Oszlopok.front().Fajta, ecSorszam) << l.Nev << s.Utotag;
      for (const TEredmenyOszlop& o : s.Oszlopok) {
        const std::string Hol = std::string(l.Nev) + s.Utotag + " " + o.Angol;
        EXPECT_TRUE(o.Magyar && o.Angol) << Hol;
        EXPECT_EQ(o.Valos != nullptr, o.Fajta == ecValos) << Hol;
        EXPECT_EQ(o.Vektor != nullptr, o.Fajta == ecVektor) << Hol;
        EXPECT_EQ(o.Par != nullptr, o.Fajta == ecEgeszPar) << Hol;
        EXPECT_EQ(o.KozosKitevo & 1u << l.Helyem, o.KozosKitevo ? 1u << l.Helyem : 0u)
            << Hol << ": a shared exponent leaves out its own class";
      }
    }
  }
}

// An element's end force is the stored one of its row, and 0 for a row it lacks.
TEST(VElemLeiro, EndForceOfARow) {
  TD1C2S2 r;
  ASSERT_TRUE(r.SajatTeherMatrix);
  const int n = r.SajatTeherMatrix->SorokSzama();
  r.SajatTeherMatrix->SzamIrr(n, 1, -2.5);
  EXPECT_EQ(VegEro(r, n), -2.5);
  EXPECT_EQ(VegEro(r, n + 1), 0.0);
  r.SajatTeherMatrix.reset();
  EXPECT_EQ(VegEro(r, 1), 0.0);
}

// Elements made after the model was cleared start as new ones do: their displacement
// and end-force columns have their class's height and hold zeros, whatever the freed
// elements held (results, a column a calculation replaced by one of another shape).
TEST(VElemLeiro, ElementsMadeAfterAClearStartAsNewOnes) {
  ModellAlaphelyzet();
  auto Alak = [](const std::unique_ptr<TMatrix>& m) {
    return m ? std::vector<int>{m->SorokSzama(), m->OszlopokSzama()} : std::vector<int>{};
  };
  std::vector<std::vector<int>> Ujak;
  for (int Tag : {1, 2, 3, 4}) {
    std::unique_ptr<TVElemTeljes> e(VElemLetrehozasa(static_cast<std::uint8_t>(Tag)));
    ASSERT_TRUE(e);
    Ujak.push_back(Alak(e->SajatSzabadsagFokMatrix));
    Ujak.push_back(Alak(e->SajatTeherMatrix));
  }
  for (int Kor = 0; Kor < 2; ++Kor) {
    for (int Tag : {1, 2, 3, 4})
      for (int n = 0; n < 3; ++n) {
        TVElemTeljes* e = VElemLetrehozasa(static_cast<std::uint8_t>(Tag));
        VElemLista.Hozzaad(e);
        for (TMatrix* m : {e->SajatSzabadsagFokMatrix.get(), e->SajatTeherMatrix.get()})
          if (m)
            for (int r = 1; r <= m->SorokSzama(); ++r) m->SzamIrr(r, 1, r + 0.5);
        if (n == 1) {
          e->SajatTeherMatrix = TMatrix::CreateNullakkal(e->GetTRS(), 2);
          e->SajatTeherMatrix->SzamIrr(1, 2, 3.0);
        }
      }
    ModellAlaphelyzet();
    for (int Tag : {1, 2, 3, 4})
      for (int n = 0; n < 4; ++n) {
        TVElemTeljes* e = VElemLetrehozasa(static_cast<std::uint8_t>(Tag));
        VElemLista.Hozzaad(e);
        const auto i = static_cast<std::size_t>(2 * (Tag - 1));
        EXPECT_EQ(Alak(e->SajatSzabadsagFokMatrix), Ujak[i]) << Tag;
        EXPECT_EQ(Alak(e->SajatTeherMatrix), Ujak[i + 1]) << Tag;
        for (const TMatrix* m : {e->SajatSzabadsagFokMatrix.get(), e->SajatTeherMatrix.get()})
          if (m)
            for (int r = 1; r <= m->SorokSzama(); ++r) EXPECT_EQ(m->SzamOlv(r, 1), 0.0) << Tag << " " << r;
      }
  }
  ModellAlaphelyzet();
}

// ---- Checks every element class passes ----

struct OsztalyEset {
  const char* Nev;
  std::function<TVElemTeljes*()> Epit;
  // The class's parameter rows from index 1: s text, n integer, v vector, r real, b switch,
  // a capital letter for a writable row, '-' for a hidden one.
  const char* Sorok;
  // Rows with a distinct-value list: (row, TulajdonsagLista number).
  std::vector<std::pair<int, int>> Listak;
};

class MindenOsztaly : public ElemTeszt, public ::testing::WithParamInterface<OsztalyEset> {};

// A general position, a node in a turned system: the assembled element matrix is
// symmetric, and rigid translations and small rigid rotations give no force.
TEST_P(MindenOsztaly, SymmetricAndFreeOfForceUnderRigidMotion) {
  TVElemTeljes* e = GetParam().Epit();
  ASSERT_TRUE(e->SzamitasbaVehetoE());
  ASSERT_TRUE(e->CsomoPontok[1]->SetParam(TCsomoPont::SorAlapI, InformacioVektor(EgysegVektor({1, 2, 2}))));
  auto K = Osszeallitas();
  const int n = K->SorokSzama();
  double Legnagyobb = 0.0;
  for (int r = 1; r <= n; ++r)
    for (int c = 1; c <= n; ++c) Legnagyobb = std::max(Legnagyobb, std::fabs(K->SzamOlv(r, c)));
  ASSERT_GT(Legnagyobb, 0.0);
  for (int r = 1; r <= n; ++r)
    for (int c = 1; c <= n; ++c)
      EXPECT_NEAR(K->SzamOlv(r, c), K->SzamOlv(c, r), 1e-13 * Legnagyobb) << r << "," << c;

  // u of a rigid motion: translation t and rotation w about P0, in each node's system.
  auto Merev = [&](const T3DVektor& t, const T3DVektor& w) {
    std::vector<double> u(static_cast<std::size_t>(n), 0.0);
    const T3DVektor P0{0.3, -0.2, 0.7};
    for (int k = 0; k < e->CsomoPontokSzama(); ++k) {
      const TCsomoPont* c = e->CsomoPontok[static_cast<std::size_t>(k)];
      const TKoordinataRendszer* S = c->KoordinataRendszere();
      const T3DVektor d = VektorOsszeg(
          {t, VektorSzorzat(w, VektorKulonbseg(c->GetEredetiHelyVek(), P0))});
      const T3DVektor dn = S->AlapRendszeremPontjaBennemV1t0(d);
      const T3DVektor wn = S->AlapRendszeremPontjaBennemV1t0(w);
      const double x[6] = {dn.A, dn.B, dn.C, wn.A, wn.B, wn.C};
      const int Db = c->Szfokokk.Tartalmaz(sfElfordulas) ? 6 : 3;
      for (int j = 0; j < Db; ++j) u[static_cast<std::size_t>(c->SzfKSsz - 1 + j)] = x[j];
    }
    return u;
  };
  for (const auto& [t, w] : {std::pair<T3DVektor, T3DVektor>{{1, -2, 0.5}, {0, 0, 0}},
                             {{0, 0, 0}, {0.01, 0.02, -0.015}}}) {
    const std::vector<double> u = Merev(t, w);
    for (int r = 1; r <= n; ++r) {
      double f = 0.0;
      for (int c = 1; c <= n; ++c) f += K->SzamOlv(r, c) * u[static_cast<std::size_t>(c - 1)];
      EXPECT_NEAR(f, 0.0, 1e-11 * Legnagyobb) << GetParam().Nev << " row " << r;
    }
  }
}

// The element's model-file record has the length and tag its class row gives; its own
// data read into a new element of the class writes the same bytes; cut short, it is
// refused and leaves the element as it was.
TEST_P(MindenOsztaly, RecordRoundTripsAndADamagedOneIsRefused) {
  TVElemTeljes* e = GetParam().Epit();
  const TVElemLeiro* L = VElemLeiro(e->Helyem());
  ASSERT_NE(L, nullptr);
  EXPECT_EQ(L->CsomoPontok, e->CsomoPontokSzama());
  EXPECT_EQ(L->Feszultseg != nullptr, dynamic_cast<TD2C3*>(e) != nullptr);
  auto Bajtok = [](const TVElemTeljes& x, bool Pontokkal) {
    std::ostringstream Ki(std::ios::binary);
    TFolyam F(Ki);
    x.ElMent(F);
    if (Pontokkal) x.PontMent(F);
    return Ki.str();
  };
  const std::string b = Bajtok(*e, true);
  ASSERT_EQ(b.size(), L->RekordHossz);
  EXPECT_EQ(static_cast<std::uint8_t>(b[0]), L->Helyem);
  const std::size_t Sajat = L->RekordHossz - 1 - 4 * std::size_t{L->CsomoPontok};
  for (const TValosSzakasz& v : L->Valosak) EXPECT_LE(v.Kezdet + 8 * v.Darab, Sajat);

  std::unique_ptr<TVElemTeljes> Uj(VElemLetrehozasa(L->Helyem));
  {
    std::istringstream Be(b.substr(1, Sajat), std::ios::binary);
    TFolyam F(Be);
    ASSERT_TRUE(Uj->BeOlvas(F));
  }
  EXPECT_EQ(Bajtok(*Uj, false), b.substr(0, 1 + Sajat));

  std::unique_ptr<TVElemTeljes> Serult(VElemLetrehozasa(L->Helyem));
  const std::string Elotte = Bajtok(*Serult, false);
  {
    std::istringstream Be(b.substr(1, Sajat - 3), std::ios::binary);
    TFolyam F(Be);
    EXPECT_FALSE(Serult->BeOlvas(F));
  }
  EXPECT_EQ(Bajtok(*Serult, false), Elotte) << "a refused record changes nothing";
}

// The class's table of rows is its parameter protocol: numbered from 1 in order, the
// shown rows counted, each row answering with its type, writability, distinct-value list,
// labels in both languages and a value of its type; a value of another type is refused
// on every writable row and changes nothing; an index outside the table gives nothing.
TEST_P(MindenOsztaly, ParameterRowsAreTheClassTable) {
  TVElemTeljes* e = GetParam().Epit();
  const std::span<const TVElemParamSor> Sorok = VElemLeiro(e->Helyem())->ParamSorok();
  const std::string Kodok = GetParam().Sorok;
  ASSERT_EQ(Sorok.size(), Kodok.size());
  auto Tipusa = [](char k) {
    switch (std::tolower(static_cast<unsigned char>(k))) {
      case 's': return itSzoveg;
      case 'n': return itEgesz;
      case 'v': return itVektor;
      case 'r': return itValos;
      case 'b': return itBool;
      default: return itErdektelen;
    }
  };
  const int n = static_cast<int>(Sorok.size());
  int Lathato = 0;
  for (int i = 1; i <= n; ++i) {
    const char k = Kodok[static_cast<std::size_t>(i - 1)];
    const TInfoTipus Tipus = Tipusa(k);
    EXPECT_EQ(Sorok[static_cast<std::size_t>(i - 1)].Index, i);
    EXPECT_EQ(e->ParamSor(i), &Sorok[static_cast<std::size_t>(i - 1)]);
    EXPECT_EQ(e->GetParamTipus(i), Tipus) << i;
    EXPECT_EQ(e->GetParamIrhato(i), std::isupper(static_cast<unsigned char>(k)) != 0) << i;
    EXPECT_EQ(e->GetParam(i).InformacioTipus, Tipus) << i;
    int Lista = 0;
    for (const auto& [Sor, l] : GetParam().Listak)
      if (Sor == i) Lista = l;
    EXPECT_EQ(e->GetParameterLista(i), Lista ? TulajdonsagLista(Lista) : nullptr) << i;
    EXPECT_FALSE(e->GetParamMegnevezes(i).empty()) << i;
    Nyelv = 2;
    EXPECT_FALSE(e->GetParamMegnevezes(i).empty()) << i;
    Nyelv = 1;
    if (Tipus != itErdektelen) ++Lathato;
    if (e->GetParamIrhato(i)) {
      const auto Elotte = Allapot(*e);
      const TInformacio Mas = Tipus == itSzoveg ? InformacioEgesz(1) : InformacioSzoveg("1");
      EXPECT_FALSE(e->SetParam(i, Mas)) << i;
      EXPECT_EQ(Allapot(*e), Elotte) << i;
    }
  }
  EXPECT_EQ(e->GetParameterekSzama(), Lathato);
  for (int i : {0, n + 1, -1}) {
    EXPECT_EQ(e->ParamSor(i), nullptr);
    EXPECT_EQ(e->GetParamTipus(i), itErdektelen);
    EXPECT_FALSE(e->GetParamIrhato(i));
    EXPECT_EQ(e->GetParamMegnevezes(i), "");
    EXPECT_EQ(e->GetParam(i).InformacioTipus, itErdektelen);
    EXPECT_EQ(e->GetParameterLista(i), nullptr);
    EXPECT_FALSE(e->SetParam(i, InformacioValos(1)));
  }
}

const std::vector<std::pair<int, int>> VonalListak{{TD1C2::SorA, tlKeresztmetszet},
                                                   {TD1C2::SorE, tlRugalmassagiModulus},
                                                   {TD1C2::SorG, tlNyirasiModulus},
                                                   {TD1C2::SorIpo, tlCsavarasiInercia},
                                                   {TD1C2::SorIyy, tlIyy},
                                                   {TD1C2::SorIzz, tlIzz}};
const std::vector<std::pair<int, int>> HaromszogListak{{TD2C3::SorVastagsag, tlVastagsag},
                                                       {TD2C3::SorE, tlRugalmassagiModulus},
                                                       {TD2C3::SorPoisson, tlPoisson}};

INSTANTIATE_TEST_SUITE_P(
    Osztalyok, MindenOsztaly,
    ::testing::Values(
        OsztalyEset{"Racsrud", [] { return Racsrud({0.5, 1, -2}, {3, 2.5, 1}, 3.0, 210.0); },
                    "snVV---RR----", VonalListak},
        OsztalyEset{"Gerenda",
                    [] {
                      return Gerenda({0.5, 1, -2}, {3, 2.5, 1}, {0, 0, 1},
                                     TSzelveny{3.0, 210.0, 80.0, 0.5, 0.25, 0.125});
                    },
                    "snVVNNVRRRRRR", VonalListak},
        OsztalyEset{"CST",
                    [] { return Haromszog<TD2C3S6>({0.5, 1, -2}, {3, 2.5, 1}, {1, -1, 2}, 0.2, 210.0, 0.3); },
                    "snVVVRRR-", HaromszogListak},
        OsztalyEset{"Lemez",
                    [] { return Haromszog<TD2C3S15>({0.5, 1, -2}, {3, 2.5, 1}, {1, -1, 2}, 0.2, 210.0, 0.3); },
                    "snVVVRRRB", HaromszogListak}),
    [](const auto& i) { return std::string(i.param.Nev); });

}  // namespace

// Constraints, loads and reactions: the editing rules that keep a node free of two
// equivalent items, coded directions, groups, the parameter rows, the node's item order,
// the model-file record, the symbol layout at a node, the degree of freedom an item
// addresses, and copying an item onto another node.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <vector>

#include "ModellProba.h"
#include "model/Beallitasok.h"
#include "model/Ertesitesek.h"
#include "model/TerhekEsKenyszerek.h"
#include "numerics/Matrixok.h"

namespace {

// Tests here change globals such as Nyelv, SkalazasiMod and MegjVezAllapot without putting them
// back, so each one relies on this fixture for a known starting state.
class TerhekTeszt : public ModellTeszt {
 protected:
  void SetUp() override {
    ModellTeszt::SetUp();
    BeallitasokAlaphelyzet();
  }
  void TearDown() override {
    ModellTeszt::TearDown();
    BeallitasokAlaphelyzet();
  }
};

// Records what the components tell the property window.
class TFigyeloNaplo {
 public:
  std::vector<int> Sorok;
  std::vector<TInformacio> Ertekek;
  // The callback captures this, so a log must stay where it was built. Tag is declared after the
  // two vectors and is therefore destroyed first, while the vectors it writes to still exist.
  TFigyeloTag Tag{[this](const TErtesites& E) {
                    Sorok.push_back(E.Index);
                    Ertekek.push_back(*E.Ertek);
                  },
                  1u << vaOsszetevo};
};

// The type is set before any other edit because the equivalence checks depend on it: an "x"
// displacement constraint and an "x" rotation constraint may share a node, two of the same type
// may not.
template <class T>
T* Uj(TSzabadsagfokTipus Tip = sfElmozdulas) {
  auto* t = new T;
  t->SetSzabadsagfokTipus(Tip);
  return t;
}

// A constraint on node n with a coded direction; the results of the two edits are
// returned through the flags.
TKenyszer* Kenyszer(int n, const char* Irany, TSzabadsagfokTipus Tip, bool& Csomopont,
                    bool& Iranyt) {
  auto* k = Uj<TKenyszer>(Tip);
  // The node goes in first, so a clash shows up at the direction edit: an item without a direction
  // is equivalent to nothing. The item is returned even when an edit was refused, and the two
  // flags tell which one it was.
  Csomopont = k->SetParam(TTeherEsKenyszer::SorCsomoPont, InformacioEgesz(n));
  Iranyt = k->SetParam(TTeherEsKenyszer::SorIrany, InformacioVektorKodolt(SzovegbolIrany(Irany)));
  return k;
}

// For setups that must succeed. The check is not fatal, so after a refusal the test goes on with
// an item that lacks a node or a direction.
TKenyszer* Kenyszer(int n, const char* Irany, TSzabadsagfokTipus Tip = sfElmozdulas) {
  bool a = false, b = false;
  TKenyszer* k = Kenyszer(n, Irany, Tip, a, b);
  EXPECT_TRUE(a && b) << Irany;
  return k;
}

// Irany need not be a unit vector. It is normalised when set, so Ertek is the full magnitude:
// direction (3, 0, 4) with value 10 acts as (6, 0, 8).
TTeher* Teher(int n, const T3DVektor& Irany, double Ertek, TSzabadsagfokTipus Tip = sfElmozdulas) {
  auto* t = Uj<TTeher>(Tip);
  EXPECT_TRUE(t->SetParam(TTeherEsKenyszer::SorCsomoPont, InformacioEgesz(n)));
  EXPECT_TRUE(t->SetParam(TTeherEsKenyszer::SorIrany, InformacioVektor(Irany)));
  EXPECT_TRUE(t->SetParam(TTeherEsKenyszer::SorErtek, InformacioValos(Ertek)));
  return t;
}

// ---- Equivalent items ----

TEST_F(TerhekTeszt, ASecondConstraintAlongTheSameAxisIsRefusedInEitherSense) {
  Rud({0, 0, 0}, {1, 0, 0});
  Kenyszer(1, "x");
  bool Csp = false, Ir = false;
  TKenyszer* k = Kenyszer(1, "x", sfElmozdulas, Csp, Ir);
  EXPECT_TRUE(Csp);  // attached while it has no direction yet
  EXPECT_FALSE(Ir);
  // The opposite sense restrains the same freedom, so "-x" clashes with "x" just as "x" does.
  EXPECT_FALSE(k->SetParam(TTeherEsKenyszer::SorIrany, InformacioVektorKodolt(SzovegbolIrany("-x"))));
  EXPECT_TRUE(NullaVektorE(k->Iranyom()));
  // The refusals left the item attached and still without a direction, so a free axis is accepted
  // on the same object.
  EXPECT_TRUE(k->SetParam(TTeherEsKenyszer::SorIrany, InformacioVektorKodolt(SzovegbolIrany("y"))));
  // A rotation constraint about x is another kind of freedom.
  Kenyszer(1, "x", sfElfordulas);
  // Moving an "x" constraint onto a node that has one is refused; it stays where it was.
  TKenyszer* m = Kenyszer(2, "-x");
  EXPECT_FALSE(m->SetParam(TTeherEsKenyszer::SorCsomoPont, InformacioEgesz(1)));
  // Node numbers in the parameter rows start at 1 and list positions at 0, so CsomoPontLista[1] is
  // node 2.
  EXPECT_EQ(m->CsomoPontomm(), CsomoPontLista[1]);
  EXPECT_TRUE(m->SetParam(TTeherEsKenyszer::SorCsomoPont, InformacioEgesz(2)));  // its own node: accepted unchanged
}

TEST_F(TerhekTeszt, AConstraintDirectionMustLieAlongAnAxisAndIsMadeUnit) {
  Rud({0, 0, 0}, {1, 0, 0});
  auto* k = Uj<TKenyszer>();
  ASSERT_TRUE(k->SetParam(TTeherEsKenyszer::SorCsomoPont, InformacioEgesz(2)));
  // Two non-zero components match no axis. The zero vector and one with a NaN are refused as well,
  // since neither can be made a unit vector.
  EXPECT_FALSE(k->SetParam(TTeherEsKenyszer::SorIrany, InformacioVektorKodolt({1, 1, 0})));
  EXPECT_FALSE(k->SetParam(TTeherEsKenyszer::SorIrany, InformacioVektorKodolt({0, 0, 0})));
  EXPECT_FALSE(k->SetParam(TTeherEsKenyszer::SorIrany, InformacioVektorKodolt({std::nan(""), 0, 0})));
  EXPECT_FALSE(k->SetParam(TTeherEsKenyszer::SorIrany, InformacioValos(1.0)));  // not a direction at all
  // Length 3 is divided out and the sign kept, giving (0, -1, 0). That exact unit vector is what
  // lets IranySzovegge find the name "-y" below.
  ASSERT_TRUE(k->SetParam(TTeherEsKenyszer::SorIrany, InformacioVektorKodolt({0, -3, 0})));
  EXPECT_TRUE(Egyenlo(k->Iranyom(), {0, -1, 0}));
  const TInformacio I = k->GetParam(TTeherEsKenyszer::SorIrany);
  EXPECT_EQ(I.InformacioTipus, itVektorKodolt);
  EXPECT_EQ(IranySzovegge(I.Vektor), "-y");
}

TEST_F(TerhekTeszt, ANodeCarriesOneForceWhateverItsDirectionAndAMomentBesideIt) {
  Rud({0, 0, 0}, {1, 0, 0}, 2, 1, 1);
  Teher(1, {1, 0, 0}, 5);
  auto* f = Uj<TTeher>();
  ASSERT_TRUE(f->SetParam(TTeherEsKenyszer::SorCsomoPont, InformacioEgesz(1)));
  // Unlike constraints, forces are equivalent whatever their directions: (0, 0, 1) clashes with
  // the (1, 0, 0) already there. One force vector can hold any resultant, while each constraint
  // covers a single axis.
  EXPECT_FALSE(f->SetParam(TTeherEsKenyszer::SorIrany, InformacioVektor({0, 0, 1})));
  EXPECT_FALSE(f->SetParam(TTeherEsKenyszer::SorIrany, InformacioVektor({-1, 0, 0})));
  // The moment is accepted because the type is part of the equivalence check. The helper itself
  // expects its three edits to succeed.
  Teher(1, {0, 0, 1}, 2, sfElfordulas);
  // A force with a direction cannot move onto a node that carries a force.
  TTeher* g = Teher(2, {0, 1, 0}, 1);
  EXPECT_FALSE(g->SetParam(TTeherEsKenyszer::SorCsomoPont, InformacioEgesz(1)));
  EXPECT_EQ(g->CsomoPontomm(), CsomoPontLista[1]);
}

TEST_F(TerhekTeszt, AUnitDirectionReadBackIsKeptBitForBit) {
  // Re-normalising a unit vector can move its last bit; a model read back from its
  // file must keep the directions it was saved with.
  Rud({0, 0, 0}, {1, 0, 0}, 2, 1, 1);
  TTeher* f = Teher(2, {0.3, -0.7, 0.2}, 1);
  for (const T3DVektor v : {T3DVektor{1, 2, 3}, T3DVektor{0.1, 0.2, 0.3}, T3DVektor{-7, 1e-3, 5},
                            T3DVektor{1, 1, 1}, T3DVektor{3, 4, 12}}) {
    // The item already has a direction at this node and is edited again, so the check for an
    // equivalent item must leave out the item being edited.
    ASSERT_TRUE(f->SetParam(TTeherEsKenyszer::SorIrany, InformacioVektor(v)));
    const T3DVektor u = f->GetParam(TTeherEsKenyszer::SorIrany).Vektor;
    // Components such as 3/13, 4/13 and 12/13 have no exact binary form, so the length may miss 1
    // by a rounding error. Setting u again must therefore recognise it as unit within a tolerance
    // and store it untouched.
    EXPECT_NEAR(Hossz(u), 1.0, 1e-15);
    ASSERT_TRUE(f->SetParam(TTeherEsKenyszer::SorIrany, InformacioVektor(u)));
    EXPECT_TRUE(EgyenloE(f->GetParam(TTeherEsKenyszer::SorIrany).Vektor, u));
  }
}

// One refused value; its information type decides which row it is written to.
struct RosszCsomopont {
  const char* Nev;
  TInformacio Ertek;
};
class RosszCsomopontTeszt : public TerhekTeszt,
                            public ::testing::WithParamInterface<RosszCsomopont> {};

TEST_P(RosszCsomopontTeszt, ANodeOutsideTheModelIsRefused) {
  Rud({0, 0, 0}, {1, 0, 0});
  TTeher* t = Teher(1, {1, 0, 0}, 1);
  auto* k = Uj<TKenyszer>();
  // One item is attached and the other is not, so a refusal is checked both for keeping the old
  // node and for leaving a free item free.
  for (TTeherEsKenyszer* x : {static_cast<TTeherEsKenyszer*>(t), static_cast<TTeherEsKenyszer*>(k)}) {
    const TCsomoPont* Elotte = x->CsomoPontomm();
    // Row 4 takes the node number and row 5 the node's place, so an integer goes to the first and
    // a vector to the second.
    EXPECT_FALSE(x->SetParam(GetParam().Ertek.InformacioTipus == itEgesz ? 4 : 5, GetParam().Ertek));
    EXPECT_EQ(x->CsomoPontomm(), Elotte);
  }
}

// The model has nodes 1 and 2, so 0, -1 and 3 are out of range. (0.5, 0, 0) lies on the bar but at
// no node, and (1.02, 0, 0) is 0.02 from node 2, beyond the 0.01 tolerance.
INSTANTIATE_TEST_SUITE_P(
    Esetek, RosszCsomopontTeszt,
    ::testing::Values(RosszCsomopont{"Nulla", InformacioEgesz(0)},
                      RosszCsomopont{"Negativ", InformacioEgesz(-1)},
                      RosszCsomopont{"SzamFelett", InformacioEgesz(3)},
                      RosszCsomopont{"TavoliHely", InformacioVektor({0.5, 0, 0})},
                      RosszCsomopont{"KetSzazadra", InformacioVektor({1.02, 0, 0})}),
    [](const auto& i) { return std::string(i.param.Nev); });

TEST_F(TerhekTeszt, ThePlaceFindsTheNodeWithinTheToleranceAndThePropertyWindowFollows) {
  Rud({0, 0, 0}, {1, 0, 0});
  TFigyeloNaplo Naplo;
  auto* t = Uj<TTeher>();
  // The point is 0.004 from node 2, within the tolerance, so the item attaches to that node and
  // does not keep the typed place.
  ASSERT_TRUE(t->SetParam(TTeherEsKenyszer::SorCsomoPontHelye, InformacioVektor({1.004, 0, 0})));
  EXPECT_EQ(t->CsomoPontomm(), CsomoPontLista[1]);
  ASSERT_TRUE(t->SetParam(TTeherEsKenyszer::SorCsomoPont, InformacioEgesz(1)));
  // Each edit reports the other row of the pair. Setting the place announced row 4 with node
  // number 2, and setting the number then announced row 5 with the place (0, 0, 0).
  ASSERT_EQ(Naplo.Sorok, (std::vector<int>{4, 5}));
  EXPECT_EQ(Naplo.Ertekek[0].EgeszSzam, 2);
  EXPECT_TRUE(Egyenlo(Naplo.Ertekek[1].Vektor, {0, 0, 0}));
  EXPECT_EQ(t->GetParam(TTeherEsKenyszer::SorCsomoPont).EgeszSzam, 1);
  // Changing nodes also takes the item out of the old node's list; otherwise node 2 would go on
  // treating it as its own.
  EXPECT_TRUE(CsomoPontLista[1]->KapcsolodoTerhekEsKenyszerek.empty());
}

// ---- Groups ----

TEST_F(TerhekTeszt, AGroupMustBeAtTheNodeAndFreeOfAnEquivalentItem) {
  // Two beams meet at (1, 0, 0) in groups 1 and 2.
  Rud({0, 0, 0}, {1, 0, 0}, 2, 1, 1);
  Rud({1, 0, 0}, {2, 0, 0}, 2, 2, 2);
  TTeher* m = Teher(2, {0, 0, 1}, 3, sfElfordulas);
  EXPECT_FALSE(m->SetParam(TTeherEsKenyszer::SorCsoport, InformacioEgesz(3)));    // no element of group 3 there
  // 256 does not fit in a byte, and cut down to one it would turn into group 0. It has to be
  // refused, not narrowed.
  EXPECT_FALSE(m->SetParam(TTeherEsKenyszer::SorCsoport, InformacioEgesz(256)));
  ASSERT_TRUE(m->SetParam(TTeherEsKenyszer::SorCsoport, InformacioEgesz(1)));
  EXPECT_FALSE(m->SetParam(TTeherEsKenyszer::SorCsoport, InformacioEgesz(1)));    // re-entering: the item itself is one
  TTeher* n = Teher(2, {0, 1, 0}, 1, sfElfordulas);    // group 0 for now
  // The directions differ, (0, 1, 0) against (0, 0, 1), yet the edit is refused: within a group a
  // node carries one moment, just as it carries one force.
  EXPECT_FALSE(n->SetParam(TTeherEsKenyszer::SorCsoport, InformacioEgesz(1)));
  EXPECT_TRUE(n->SetParam(TTeherEsKenyszer::SorCsoport, InformacioEgesz(2)));
  TTeher* f = Teher(2, {0, 1, 0}, 1);
  EXPECT_FALSE(f->SetParam(TTeherEsKenyszer::SorCsoport, InformacioEgesz(1)));    // displacement type has no group

  // A constraint and a load are not equivalent to each other, so this one can join group 1
  // although the moment m is already in it.
  TKenyszer* a = Kenyszer(2, "z", sfElfordulas);
  ASSERT_TRUE(a->SetParam(TTeherEsKenyszer::SorCsoport, InformacioEgesz(1)));
  TKenyszer* b = Kenyszer(2, "-z", sfElfordulas);      // group 0: not equivalent yet
  // Both now would restrain rotation about z in group 1. The sense is ignored, as it is for
  // displacement constraints.
  EXPECT_FALSE(b->SetParam(TTeherEsKenyszer::SorCsoport, InformacioEgesz(1)));
  EXPECT_TRUE(b->SetParam(TTeherEsKenyszer::SorCsoport, InformacioEgesz(2)));
  auto* c = Uj<TKenyszer>(sfElfordulas);
  EXPECT_FALSE(c->SetParam(TTeherEsKenyszer::SorCsoport, InformacioEgesz(1)));    // not attached
  ASSERT_TRUE(c->SetParam(TTeherEsKenyszer::SorCsomoPont, InformacioEgesz(2)));
  EXPECT_FALSE(c->SetParam(TTeherEsKenyszer::SorCsoport, InformacioEgesz(1)));    // no direction
}

// ---- Parameter rows ----

TEST_F(TerhekTeszt, RowsLabelsAndValuesFollowKindTypeAndLanguage) {
  Rud({0, 0, 0}, {1, 0, 0}, 2, 1, 1);
  TKenyszer* k = Kenyszer(1, "x");
  TTeher* m = Teher(1, {0, 0, 1}, 2, sfElfordulas);
  // The group row exists only for rotation items. A displacement item reports one row fewer and
  // gives that row the type itErdektelen.
  EXPECT_EQ(k->GetParameterekSzama(), 7);
  EXPECT_EQ(k->GetParamTipus(TTeherEsKenyszer::SorCsoport), itErdektelen);
  EXPECT_EQ(m->GetParameterekSzama(), 8);
  EXPECT_EQ(m->GetParamTipus(TTeherEsKenyszer::SorCsoport), itEgesz);
  EXPECT_EQ(m->GetParamTipus(TTeherEsKenyszer::SorIrany), itVektor);
  // The type cannot be edited through the rows; it is set with SetSzabadsagfokTipus, before the
  // item is attached.
  EXPECT_FALSE(k->GetParamIrhato(TTeherEsKenyszer::SorTipus));
  EXPECT_TRUE(k->GetParamIrhato(TTeherEsKenyszer::SorErtek));
  EXPECT_EQ(k->GetParam(TTeherEsKenyszer::SorOsszetevo).Szoveg, "Kényszer");
  EXPECT_EQ(k->GetParam(TTeherEsKenyszer::SorTipus).Szoveg, "Elmozdulás");
  EXPECT_EQ(k->GetParamMegnevezes(TTeherEsKenyszer::SorTipus), "Szabadságfok tipus");
  EXPECT_EQ(m->GetParam(TTeherEsKenyszer::SorTipus).Szoveg, "Nyomaték");
  EXPECT_EQ(m->GetParamMegnevezes(TTeherEsKenyszer::SorTipus), "Teher tipus");
  // Serial numbers run separately in each list: the constraint was made earlier, yet this is load
  // number 1.
  EXPECT_EQ(m->GetParam(TTeherEsKenyszer::SorSorszam).EgeszSzam, 1);
  // Texts are chosen at the time of the call, so items made before the switch answer in the new
  // language too.
  Nyelv = 2;
  EXPECT_EQ(k->GetParam(TTeherEsKenyszer::SorOsszetevo).Szoveg, "Constraint");
  EXPECT_EQ(k->GetParamMegnevezes(TTeherEsKenyszer::SorTipus), "Degree of freedom");
  EXPECT_EQ(m->GetParam(TTeherEsKenyszer::SorOsszetevo).Szoveg, "Load");
  EXPECT_EQ(m->GetParam(TTeherEsKenyszer::SorTipus).Szoveg, "Moment");
  EXPECT_EQ(m->GetParamMegnevezes(TTeherEsKenyszer::SorErtek), "Value");
  TReakcio* r = TReakcio::LetreHoz(CsomoPontLista[0], {1, 0, 0}, 4, sfElmozdulas, 0);
  EXPECT_EQ(r->GetParam(TTeherEsKenyszer::SorOsszetevo).Szoveg, "Reaction");
  EXPECT_EQ(r->GetParam(TTeherEsKenyszer::SorTipus).Szoveg, "Force");
  EXPECT_EQ(r->GetParamMegnevezes(TTeherEsKenyszer::SorTipus), "Load type");
}

TEST_F(TerhekTeszt, ReactionsRefuseEveryEditAndNodesKeepConstraintsLoadsReactionsInOrder) {
  Rud({0, 0, 0}, {1, 0, 0}, 2, 1, 1);
  TCsomoPont* n = CsomoPontLista[0];
  TReakcio* r = TReakcio::LetreHoz(n, {0, 1, 0}, 7, sfElfordulas, 1);
  TTeher* t2 = Teher(1, {0, 0, 1}, 1, sfElfordulas);
  TTeher* t1 = Teher(1, {1, 0, 0}, 1);
  TKenyszer* k = Kenyszer(1, "y");
  // The items were attached in the order r, t2, t1, k. The node sorts by kind, and within a kind
  // the order of the loads list holds, so the moment t2 stays ahead of the force t1.
  EXPECT_EQ(n->KapcsolodoTerhekEsKenyszerek,
            (std::vector<TTeherEsKenyszer*>{k, t2, t1, r}));
  for (int i = 1; i <= 9; ++i) {
    // Each row is offered its own present value, so even an edit that would change nothing is
    // refused. The loop also runs one past row 8.
    EXPECT_FALSE(r->SetParam(i, r->GetParam(i))) << i;
    EXPECT_FALSE(r->GetParamIrhato(i)) << i;
  }
  EXPECT_EQ(r->CsomoPontomm(), n);
  EXPECT_EQ(r->Csoport(), 1);
  EXPECT_EQ(r->Ertekem(), 7);
  EXPECT_EQ(ReakcioLista.Darab(), 1);
  // A reaction is counted in ReakcioLista but has no list to return here, so code that goes
  // through Listam must allow for null.
  EXPECT_EQ(r->Listam(), nullptr);
  EXPECT_TRUE(Egyenlo(r->SajatKoordRendsz->GetiEgysegVektor(), {0, 1, 0}));
  // Deleting the item must remove it from both ReakcioLista and the node; a pointer left in the
  // node's list would dangle.
  delete r;
  EXPECT_EQ(ReakcioLista.Darab(), 0);
  EXPECT_EQ(n->KapcsolodoTerhekEsKenyszerek.size(), 3u);
}

TEST_F(TerhekTeszt, AValueEditRefusesNonFiniteAndRecomputesTheAutomaticScale) {
  Rud({0, 0, 0}, {1, 0, 0});
  TTeher* t = Teher(1, {1, 0, 0}, 1);
  EXPECT_FALSE(t->SetParam(TTeherEsKenyszer::SorErtek, InformacioValos(std::nan(""))));
  EXPECT_FALSE(t->SetParam(TTeherEsKenyszer::SorErtek, InformacioValos(INFINITY)));
  EXPECT_EQ(t->Ertekem(), 1);
  const double Elotte = Leptekek.EroLeptek();
  ASSERT_TRUE(t->SetParam(TTeherEsKenyszer::SorErtek, InformacioValos(350)));
  EXPECT_EQ(Leptekek.EroLeptek(), Elotte);  // constant vector length: no scale change
  EXPECT_EQ(t->SzimbolumErteke(), 0.0);      // ... and arrows of one length
  SkalazasiMod = smAutomatikus;
  // The value is already 350, and the scale is still recomputed: an accepted edit is enough to
  // trigger it, without a change in the number.
  ASSERT_TRUE(t->SetParam(TTeherEsKenyszer::SorErtek, InformacioValos(350)));
  // KepernyoPPI / 2.54 is pixels per centimetre, so the scale is 100 units to the centimetre. At
  // 96 pixels per inch that is about 0.378 pixels per unit, and the 350 arrow is about 132 pixels,
  // or 3.5 cm, long.
  EXPECT_DOUBLE_EQ(Leptekek.EroLeptek(), KepernyoPPI / 2.54 / 100.0);
  EXPECT_EQ(t->SzimbolumErteke(), 350.0);
  EXPECT_EQ(t->SzimbolumLeptek(), Leptekek.EroLeptek());
}

// ---- Coded directions ----

struct KodoltIranyEset {
  const char* Szoveg;
  T3DVektor Vektor;
  // Position in KodoltIranyok counted from 1; 0 means that the text is no direction name.
  int Sorszam;
};
class KodoltIranyTeszt : public ::testing::TestWithParam<KodoltIranyEset> {};

TEST_P(KodoltIranyTeszt, NamesAreReadLowerCasedAndWrittenBack) {
  const auto& e = GetParam();
  EXPECT_EQ(IranySorszama(e.Szoveg), e.Sorszam);
  EXPECT_TRUE(EgyenloE(SzovegbolIrany(e.Szoveg), e.Vektor));
  // Texts that are no name have number 0 and would index the table at -1. The result is compared
  // with the table's name and not with the input, because "X" is written back as "x".
  if (e.Sorszam > 0) {
    EXPECT_EQ(IranySzovegge(e.Vektor), KodoltIranyok[e.Sorszam - 1].Nev);
  }
}

// Only letter case is forgiven: " x" with a leading blank is not trimmed and counts as unknown,
// and so does the empty text.
INSTANTIATE_TEST_SUITE_P(Esetek, KodoltIranyTeszt,
                         ::testing::Values(KodoltIranyEset{"x", {1, 0, 0}, 1},
                                           KodoltIranyEset{"X", {1, 0, 0}, 1},
                                           KodoltIranyEset{"-x", {-1, 0, 0}, 2},
                                           KodoltIranyEset{"y", {0, 1, 0}, 3},
                                           KodoltIranyEset{"-Y", {0, -1, 0}, 4},
                                           KodoltIranyEset{"z", {0, 0, 1}, 5},
                                           KodoltIranyEset{"-z", {0, 0, -1}, 6},
                                           KodoltIranyEset{"w", {0, 0, 0}, 0},
                                           KodoltIranyEset{" x", {0, 0, 0}, 0},
                                           KodoltIranyEset{"", {0, 0, 0}, 0}));

TEST(KodoltIranyok, AnyOtherVectorIsWrittenAsASlash) {
  EXPECT_EQ(IranySzovegge({1, 1, 0}), "/");
  // Lying along an axis is not enough: the lookup wants the exact unit vector, so a direction has
  // to be normalised before it is named.
  EXPECT_EQ(IranySzovegge({0.5, 0, 0}), "/");
  EXPECT_EQ(IranySzovegge({0, 0, 0}), "/");
}

// ---- Model-file record ----

TEST_F(TerhekTeszt, TheRecordIsTheTypeByteAndFourImagesThatReadBackThroughSetParam) {
  Rud({0, 0, 0}, {1, 0, 0}, 2, 1, 1);
  Rud({1, 0, 0}, {2, 0, 0}, 2, 2, 2);
  TKenyszer* k = Kenyszer(2, "-z", sfElfordulas);
  ASSERT_TRUE(k->SetParam(TTeherEsKenyszer::SorCsoport, InformacioEgesz(2)));
  ASSERT_TRUE(k->SetParam(TTeherEsKenyszer::SorErtek, InformacioValos(-0.25)));
  std::stringstream s;
  TFolyam F(s);
  k->ElMent(F);
  const std::string Bajtok = s.str();
  ASSERT_EQ(Bajtok.size(), 1u + 4 * InformacioFajlKepMeret);
  EXPECT_EQ(Bajtok[0], 1);
  // Each image holds its information type at offset 8. The first image starts after the type byte,
  // hence 1 + 8, and the next one InformacioFajlKepMeret further on.
  EXPECT_EQ(Bajtok[1 + 8], itEgesz);                               // node number
  EXPECT_EQ(Bajtok[1 + InformacioFajlKepMeret + 8], itVektorKodolt);  // direction

  // Read back as the model file reader does.
  TFolyam B(s);
  // The stream's read position is separate from its write position, so reading starts at the type
  // byte without a rewind.
  std::uint8_t Tip = 0;
  ASSERT_TRUE(B.OlvasBajt(Tip));
  auto* Masik = Uj<TKenyszer>(static_cast<TSzabadsagfokTipus>(Tip));
  // The original makes the place occupied; remove it first.
  delete k;
  // The order matters: a group is accepted only once the item has a node and a direction, so rows
  // 4 and 6 come before it. Row 5 is left out because the node number already fixes the place.
  for (int Index : {4, 6, 7, 8}) {
    TInformacioFajlKep Kep{};
    ASSERT_TRUE(B.OlvasBajtok(Kep.data(), Kep.size()));
    TInformacio I;
    ASSERT_TRUE(InformacioFajlKepbol(Kep, I));
    EXPECT_TRUE(Masik->SetParam(Index, I)) << Index;
  }
  EXPECT_EQ(Masik->CsomoPontomm(), CsomoPontLista[1]);
  EXPECT_TRUE(Egyenlo(Masik->Iranyom(), {0, 0, -1}));
  EXPECT_EQ(Masik->Csoport(), 2);
  EXPECT_EQ(Masik->Ertekem(), -0.25);
  EXPECT_EQ(Masik->SzabadsagfokTipus(), sfElfordulas);
}

// ---- Degrees of freedom addressed ----

TEST_F(TerhekTeszt, ItemsAddressTheirNodesDisplacementsOrTheirGroupsRotations) {
  // Node 2: a beam of group 1 attached before a truss, then a beam of group 2.
  Rud({0, 0, 0}, {1, 0, 0}, 2, 1, 1);
  Rud({1, 0, 0}, {1, 1, 0}, 1);
  Rud({1, 0, 0}, {2, 0, 0}, 2, 2, 2);
  // The starting numbers depend on the elements attached to each node, so they are computed after
  // the last element is placed and before SzfKSsz is read.
  SzfKezdoSorszamok();
  TCsomoPont* n = CsomoPontLista[1];
  ASSERT_EQ(n->CsoportokSzama(), 2);
  TKenyszer* k = Kenyszer(2, "z");
  // The answer is the first number of the node's displacement block, not the number of the z
  // freedom, although the constraint acts along z.
  EXPECT_EQ(k->ElsoSzabadsagFoka(), n->SzfKSsz);
  TTeher* m = Teher(2, {1, 0, 0}, 1, sfElfordulas);
  // Group 0 is no rotation group: the count of groups met before the truss would name
  // group 1's rotations and a moment would act on them without being asked to.
  EXPECT_EQ(m->CsoportSorszamaANodon(), -1);
  EXPECT_EQ(m->ElsoSzabadsagFoka(), 0);
  ASSERT_TRUE(m->SetParam(TTeherEsKenyszer::SorCsoport, InformacioEgesz(2)));
  // Three displacements and the three rotations of group 1 come first, so group 2 starts 6 after
  // the node's first freedom. The truss between the two beams takes no place in this count.
  EXPECT_EQ(m->ElsoSzabadsagFoka(), n->SzfKSsz + 6);
  // A moment at a node with trusses only has no rotations to act on.
  TTeher* t = Teher(CsomoPontLista.Darab() - 1, {1, 0, 0}, 1, sfElfordulas);
  ASSERT_EQ(t->CsomoPontomm()->Szfokokk.Tartalmaz(sfElfordulas), false);
  EXPECT_EQ(t->ElsoSzabadsagFoka(), 0);
}

TEST_F(TerhekTeszt, TheVectorWritersFillTheRowsOfTheFreedomsTheyAddress) {
  // Node 2 joins groups 1 and 2: displacements 1-3, group 1 rotations 4-6, group 2 7-9.
  Rud({0, 0, 0}, {1, 0, 0}, 2, 1, 1);
  Rud({1, 0, 0}, {2, 0, 0}, 2, 2, 2);
  SzfKezdoSorszamok();
  const int r = CsomoPontLista[1]->SzfKSsz;
  // The last node has 6 freedoms, so its start + 5 is the last row. Here the nodes start at 1, 7
  // and 16, which gives 21 rows and r = 7.
  TMatrix Szf(CsomoPontLista[2]->SzfKSsz + 5, 1);
  auto Fv = TMatrix::CreateNullakkal(Szf.SorokSzama(), 1);
  // The prescribed value is measured along the direction: 0.5 along -y is written as -0.5 in the y
  // row, r + 1.
  Kenyszer(2, "-y")->SetParam(TTeherEsKenyszer::SorErtek, InformacioValos(0.5));
  TKenyszer* Forgas = Kenyszer(2, "z", sfElfordulas);
  ASSERT_TRUE(Forgas->SetParam(TTeherEsKenyszer::SorCsoport, InformacioEgesz(2)));
  ASSERT_TRUE(Forgas->SetParam(TTeherEsKenyszer::SorErtek, InformacioValos(0.25)));
  auto* Irany = Uj<TKenyszer>();  // attached, but no direction: prescribes nothing
  ASSERT_TRUE(Irany->SetParam(TTeherEsKenyszer::SorCsomoPont, InformacioEgesz(2)));
  TKenyszer* Csoporttalan = Kenyszer(2, "x", sfElfordulas);  // group 0: no rotations
  for (int h = 0; h < KenyszerLista.Darab(); ++h)
    static_cast<TKenyszer*>(KenyszerLista[h])->GlobSzabadsagfokMatrixba(Szf);
  for (int i = 1; i <= Szf.SorokSzama(); ++i) {
    const double* c = Szf.ElemOlv(i, 1);
    if (i == r + 1) {
      ASSERT_NE(c, nullptr);
      EXPECT_EQ(*c, -0.5);
    } else if (i == r + 8) {
      // Row r + 8 is the z rotation of group 2: three displacements, three rotations of group 1,
      // then the third of group 2.
      ASSERT_NE(c, nullptr);
      EXPECT_EQ(*c, 0.25);
    } else {
      // An element that was not written reads as null, which keeps a free freedom apart from one
      // prescribed as zero.
      EXPECT_EQ(c, nullptr) << i;
    }
  }
  EXPECT_EQ(Csoporttalan->ElsoSzabadsagFoka(), 0);

  TTeher* f = Teher(2, {3, 0, 4}, 10);
  TTeher* m = Teher(2, {0, 1, 0}, 2, sfElfordulas);
  ASSERT_TRUE(m->SetParam(TTeherEsKenyszer::SorCsoport, InformacioEgesz(1)));
  Teher(2, {1, 0, 0}, 7, sfElfordulas);  // group 0: adds nothing
  // The force is added twice and the loop below starts at 1 to pass over it, as it is first in
  // TeherLista. Its unit direction (0.6, 0, 0.8) times 10 gives 6 and 8, doubled to the 12 and 16
  // checked below.
  for (int k = 0; k < 2; ++k) f->GlobTeherVektorba(*Fv);  // contributions add up
  for (int h = 1; h < TeherLista.Darab(); ++h) static_cast<TTeher*>(TeherLista[h])->GlobTeherVektorba(*Fv);
  EXPECT_DOUBLE_EQ(Fv->SzamOlv(r, 1), 12);
  EXPECT_DOUBLE_EQ(Fv->SzamOlv(r + 2, 1), 16);
  // The moment about y in group 1 falls on r + 4: past three displacements, then the second
  // rotation.
  EXPECT_DOUBLE_EQ(Fv->SzamOlv(r + 4, 1), 2);
  for (int i : {r + 1, r + 3, r + 5, r + 6, r + 7, r + 8}) EXPECT_EQ(Fv->SzamOlv(i, 1), 0.0) << i;
}

// ---- Symbol layout ----

class TaamPontTeszt : public TerhekTeszt {
 protected:
  void SetUp() override {
    TerhekTeszt::SetUp();
    Rud({0, 0, 0}, {1, 0, 0});
    n = CsomoPontLista[0];
  }
  TCsomoPont* n = nullptr;
};

TEST_F(TaamPontTeszt, TheFirstSymbolIsLiftedTowardTheViewerAndSupportsFaceAway) {
  TKenyszer* k = Kenyszer(1, "x");
  TaamPontFrissiti(*n, 0);
  // The symbol points against the restrained direction, so an "x" support faces -x.
  EXPECT_TRUE(Egyenlo(k->TamI, {-1, 0, 0}));
  EXPECT_TRUE(Egyenlo(k->TamP, {0, -1, 0}));
  NezetJIranya = [] { return T3DVektor{0, 0, 1}; };
  TaamPontFrissiti(*n, 0);
  // The hook is global, so it is emptied as soon as the layout is done and does not leak into
  // later tests.
  NezetJIranya = nullptr;
  EXPECT_TRUE(Egyenlo(k->TamP, {0, 0, 1}));
}

TEST_F(TaamPontTeszt, ANearlyParallelSymbolIsStackedBehindTheEarlierOne) {
  TKenyszer* k = Kenyszer(1, "x");
  // The support faces -x; a load 0.05 rad off -x stacks behind its 34 pixels.
  TTeher* t = Teher(1, {-std::cos(0.05), std::sin(0.05), 0}, 1);
  TaamPontFrissiti(*n, 0);
  // Stacking reads the earlier symbol's TamH, so the height is set by hand before the second item
  // is laid out. Items must be laid out in list order for the same reason.
  k->TamH = 34;
  TaamPontFrissiti(*n, 1);
  EXPECT_TRUE(Egyenlo(t->TamI, k->TamI));
  // The earlier symbol sits at (0, -1, 0); going 34 along its direction (-1, 0, 0) gives (-34, -1,
  // 0). The load also takes over that direction in place of its own slightly turned one.
  EXPECT_TRUE(Egyenlo(t->TamP, {-34, -1, 0}));
  // 0.1 rad off: a symbol of its own, at the node.
  ASSERT_TRUE(t->SetParam(TTeherEsKenyszer::SorIrany, InformacioVektor({-std::cos(0.1), std::sin(0.1), 0})));
  // The same item is laid out again, so both values must be computed afresh: the stacked position
  // from the first pass may not survive.
  TaamPontFrissiti(*n, 1);
  EXPECT_TRUE(Egyenlo(t->TamI, t->Iranyom()));
  EXPECT_TRUE(Egyenlo(t->TamP, {0, 0, 0}));
}

TEST_F(TaamPontTeszt, HiddenKindsAreNeitherLaidOutNorStackedBehind) {
  TKenyszer* k = Kenyszer(1, "x");
  TTeher* t = Teher(1, {-1, 0, 0}, 1);
  MegjVezAllapot.CBKenyszerek = false;
  k->TamH = 34;
  TaamPontFrissiti(*n, 0);
  TaamPontFrissiti(*n, 1);
  EXPECT_TRUE(Egyenlo(k->TamP, {0, 0, 0}));
  EXPECT_TRUE(Egyenlo(t->TamP, {0, 0, 0}));  // i = 1: no lift, no stacking
  EXPECT_TRUE(Egyenlo(t->TamI, {-1, 0, 0}));
}

TEST_F(TaamPontTeszt, ANodeSystemPutsTheSymbolBeyondItsAxisTriad) {
  // The node's system turned 90° about z: i = (0, 1, 0), j = (-1, 0, 0).
  ASSERT_TRUE(n->SetParam(TCsomoPont::SorAlapI, InformacioVektor({0, 1, 0})));
  ASSERT_NE(n->KoordinataRendszerSorSzam(), 0);
  TKenyszer* k = Kenyszer(1, "x");  // faces -i of the node system
  TTeher* t = Teher(1, {0, 1, 0}, 1);  // along j of the node system
  TaamPontFrissiti(*n, 0);
  TaamPontFrissiti(*n, 1);
  EXPECT_TRUE(Egyenlo(k->TamI, {-1, 0, 0}));
  // TamI is given in the node's system but TamP in global axes. The support's -i is global (0, -1,
  // 0), and 10 along it gives B = -10; the load's +j is global (-1, 0, 0), and 25 along it gives A
  // = -25.
  EXPECT_NEAR(k->TamP.A, 0, 1e-12);
  EXPECT_NEAR(k->TamP.B, -10, 1e-12);
  EXPECT_TRUE(Egyenlo(t->TamI, {0, 1, 0}));
  EXPECT_NEAR(t->TamP.A, -25, 1e-12);
  EXPECT_NEAR(t->TamP.B, 0, 1e-12);
  // The symbol systems follow the direction in global orientation.
  const T3DVektor i = t->SajatKoordRendsz->GetiEgysegVektor();
  EXPECT_NEAR(i.A, -1, 1e-12);
  EXPECT_NEAR(i.B, 0, 1e-12);
}

// ---- Copies ----

class MasolasTeszt : public TerhekTeszt {
 protected:
  // Places a copy of t at node position P as the copy command does.
  TTeherEsKenyszer* Masol(TTeherEsKenyszer* t) {
    // The phase and the node count are set before the copy is created, so that the node made for
    // it falls behind the boundary. Referencia must be set before Orokol, which takes the values
    // over from it. The caller then moves the temporary node, sets phase 2 and calls
    // TranszformacioUtan.
    MasolasFazis = 1;
    MasolasElottiCsomopontok = CsomoPontLista.Darab();
    auto* m = static_cast<TTeherEsKenyszer*>(t->Create());
    m->Referencia = t;
    m->Orokol();
    m->TranszformacioElott();
    return m;
  }
};

TEST_F(MasolasTeszt, ACopyLandsOnTheModelNodeAtItsNewPlace) {
  Rud({0, 0, 0}, {1, 0, 0});
  TTeher* t = Teher(1, {0, 1, 0}, 5);
  TTeherEsKenyszer* m = Masol(t);
  ASSERT_EQ(CsomoPontLista.Darab(), 3);  // a node made for the copy at the source's place
  TCsomoPont* Ideiglenes = m->CsomoPontomm();
  EXPECT_EQ(Ideiglenes, CsomoPontLista[2]);
  EXPECT_TRUE(KijeloltE(m));
  EXPECT_EQ(m->Ertekem(), 5);
  // Only the displayed place of the temporary node is moved. The commit looks for a model node at
  // that place, here node 2 at (1, 0, 0).
  Ideiglenes->SetMegjHelyVek({1, 0, 0});
  MasolasFazis = 2;
  m->TranszformacioUtan();
  EXPECT_EQ(CsomoPontLista.Darab(), 2);  // the temporary node is gone
  EXPECT_EQ(m->CsomoPontomm(), CsomoPontLista[1]);
  EXPECT_EQ(TeherLista.Darab(), 2);
}

TEST_F(MasolasTeszt, ACopyWithoutAModelNodeOrOntoAnOccupiedOneIsDestroyed) {
  Rud({0, 0, 0}, {1, 0, 0});
  TTeher* t = Teher(1, {0, 1, 0}, 5);
  Teher(2, {0, 0, 1}, 1);
  TTeherEsKenyszer* m = Masol(t);
  // No model node lies at (5, 5, 5), so the commit destroys both the copy and its temporary node.
  // After TranszformacioUtan the pointer m may no longer be used, and it is assigned anew below.
  m->CsomoPontomm()->SetMegjHelyVek({5, 5, 5});
  MasolasFazis = 2;
  m->TranszformacioUtan();
  EXPECT_EQ(CsomoPontLista.Darab(), 2);
  // The two loads left are the source and the one on node 2, so the copy has gone from the list as
  // well.
  EXPECT_EQ(TeherLista.Darab(), 2);

  m = Masol(t);
  m->CsomoPontomm()->SetMegjHelyVek({1, 0, 0});  // node 2 already has a force
  MasolasFazis = 2;
  m->TranszformacioUtan();
  EXPECT_EQ(CsomoPontLista.Darab(), 2);
  EXPECT_EQ(TeherLista.Darab(), 2);
  MasolasFazis = 0;
}

}  // namespace

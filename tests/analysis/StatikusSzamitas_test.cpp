// The static solution against physics: closed-form bars, trusses and beams, prescribed
// displacements, a skewed support, a hinge; reactions that balance the loads; the
// reaction filter; the singular system's warning; the orderly end of a failed run; the
// size limit; the release of results; and what the procedure reports while it runs.
#include "analysis/StatikusSzamitas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "SzamitasProba.h"
#include "elements/VElemek.h"
#include "model/Beallitasok.h"
#include "model/ModellAllapot.h"
#include "model/TerhekEsKenyszerek.h"
#include "numerics/Megszakitas.h"

namespace {

TD1C2S2* Racsrud(const T3DVektor& P1, const T3DVektor& P2, double A, double E) {
  auto* e = new TD1C2S2;
  VElemLista.Hozzaad(e);
  EXPECT_TRUE(e->SetParam(TD1C2::SorKezdopont, InformacioVektor(P1)));
  EXPECT_TRUE(e->SetParam(TD1C2::SorVegpont, InformacioVektor(P2)));
  EXPECT_TRUE(e->SetParam(TD1C2::SorA, InformacioValos(A)));
  EXPECT_TRUE(e->SetParam(TD1C2::SorE, InformacioValos(E)));
  return e;
}

struct TSzelveny {
  double A = 1, E = 1, G = 1, Ito = 1, Iyy = 1, Izz = 1;
};

TD1C2S12* Gerenda(const T3DVektor& P1, const T3DVektor& P2, const T3DVektor& Y, const TSzelveny& Sz,
                  int Csop1 = 1, int Csop2 = 1) {
  auto* e = new TD1C2S12;
  VElemLista.Hozzaad(e);
  EXPECT_TRUE(e->SetParam(TD1C2::SorKezdopont, InformacioVektor(P1)));
  EXPECT_TRUE(e->SetParam(TD1C2::SorVegpont, InformacioVektor(P2)));
  EXPECT_TRUE(e->SetParam(TD1C2::SorYIrany, InformacioVektor(Y)));
  const double Ertekek[6] = {Sz.A, Sz.E, Sz.G, Sz.Ito, Sz.Iyy, Sz.Izz};
  for (int n = 0; n < 6; ++n) EXPECT_TRUE(e->SetParam(TD1C2::SorA + n, InformacioValos(Ertekek[n])));
  EXPECT_TRUE(e->SetParam(TD1C2::SorKezdoCsoport, InformacioEgesz(Csop1)));
  EXPECT_TRUE(e->SetParam(TD1C2::SorVegCsoport, InformacioEgesz(Csop2)));
  return e;
}

// The axial force of a truss bar: tension positive.
double Rudero(const TD1C2S2* e) { return -Veger(e, 1); }

// ---- A single bar ----

// A truss bar (0,0,0)-(2,0,0), A = 1, E = 100 (k = 50); node 1 fixed, node 2 held in y
// and z.
void EgyRud() {
  Racsrud({0, 0, 0}, {2, 0, 0}, 1, 100);
  Befog(1);
  Kenyszer(2, "y");
  Kenyszer(2, "z");
}

TEST_F(SzamitasTeszt, ASingleBarCarriesItsLoadToTheFixedEnd) {
  EgyRud();
  Terhel(2, {1, 0, 0}, 10);
  const TSzamitasEredmenye Er = Szamol();
  ASSERT_TRUE(Er.Sikeres) << Er.Uzenet();
  EXPECT_TRUE(Er.Uzenet().empty());
  EXPECT_TRUE(VanSzamitasiEredm);
  ASSERT_EQ(OsszSzf, 6);
  EXPECT_DOUBLE_EQ(U(4), 0.2);
  EXPECT_EQ(U(5), 0.0);
  EXPECT_DOUBLE_EQ(R(1), -10);
  EXPECT_EQ(R(2), 0.0);
  EXPECT_EQ(R(3), 0.0);
  EXPECT_EQ(R(5), 0.0);
  EXPECT_EQ(R(4), 0.0);  // free: no reaction
  for (int i = 1; i <= 6; ++i) EXPECT_NEAR(ProbaVektor->SzamOlv(i, 1), 1.0, 1e-15) << i;
  EXPECT_NEAR(ProbaMax, 1.0, 1e-15);
  EXPECT_NEAR(ProbaMin, 1.0, 1e-15);
  EXPECT_DOUBLE_EQ(Rudero(static_cast<TD1C2S2*>(VElemLista[0])), 10);
  EXPECT_DOUBLE_EQ(Teher->SzamOlv(4, 1), 10);
  EXPECT_DOUBLE_EQ(GlobMerevs->SzamOlv(1, 4), -50);
  ASSERT_EQ(SzfVektor->SorokSzama(), 6);
  EXPECT_EQ(SzfVektor->ElemOlv(4, 1), nullptr);  // free
  EXPECT_NE(SzfVektor->ElemOlv(5, 1), nullptr);
  Kozel(CsomoPontLista[1]->HelyVek, {2.2, 0, 0}, 1e-15);
  // One reaction object: node 1, against the load; node 2's reactions are zero.
  ASSERT_EQ(ReakcioLista.Darab(), 1);
  const TTeherEsKenyszer* r = ReakcioLista[0];
  EXPECT_EQ(r->CsomoPontomm(), CsomoPontLista[0]);
  EXPECT_TRUE(EgyenloE(r->Iranyom(), {-1, 0, 0}));
  EXPECT_DOUBLE_EQ(r->Ertekem(), 10);
  EXPECT_TRUE(SzfLista.empty());
  EgyensulyVan(1e-12);
}

TEST_F(SzamitasTeszt, ItReportsEveryStepInOrder) {
  EgyRud();
  Terhel(2, {1, 0, 0}, 10);
  Nyelv = 2;
  ASSERT_TRUE(Szamol().Sikeres);
  const std::vector<std::string> Lepesek{
      "Lépés kijelez", "Sz eredm töröl", "Szf lista létrehoz", "Szf kezdosorsz akt",
      "Szf vektor létrehoz", "Szf vektor tölt nil-lel", "OsszSzf értékad", "Lépés kijelez",
      "Kényszerek szf vektorba", "Szf lista VanKenyszer bool értékadás", "Szm szf vektor létrehoz",
      "Szm szf vektor nem nil tölt", "Merevs mártix létrehoz", "Velemek merevs mártix-ba",
      "Módosuló mer mátrix másolás", "Itt", "Szm merevs mátrix létrehoz",
      "Szm módosuló mer mátrix létrehoz", "Itt2", "Teher vektor létrehoz", "Teher vektor tölt",
      "Modosuló teher vek másolás", "Szm teher vektor létrehoz", "Szm módosuló teh vektor létrehoz",
      "Szm reakció vektor létrehoz", "Lépés kijelez", "Peremfelt beép Step i",
      "Peremfelt beép Step ii", "Peremfelt beép Step iii", "Lépés kijelez", "LUbont",
      "Lépés kijelez", "LUold", "Lépés kijelez", "Szm merevs szor szm szf",
      "Szm reakc ból szm teher", "Ha szfvek(i)=nil akkor szmreakc(i):=nulla", "if NRkulAlkalmaz",
      "Lépés kijelez", "Ve saját mátrixokat tölt", "Szm módosuló teher Free",
      "GlobMerevs:= SzmMerevs.Konvert", "ModGlobMerevs:= SzmModMerevs.Konvert",
      "EredmSzf:= SzmSzf.Konvert", "Teher:= SzmTeher.Konvert", "Reakc:= SzmReakc.Konvert",
      "Csp módosult helyek", "Reakcok létrehozása", "Szflista Clear", "VanSzamitasiEredm értékadás"};
  EXPECT_EQ(Naplo.Lepesek, Lepesek);
  const std::vector<std::string> Muveletek{
      "Filling matrices ...", "Building constraints into vector of degrees of freedom ...",
      "Building stiffness matrix ...", "Incorporating boundary conditions ...",
      "Decomposition of stiffness matrix ...", "Solving the equation system ...",
      "Calculating reactions ...", "Calculating element matrices ...", "Releasing memory ... 1",
      "Releasing memory ... 2", "Releasing memory ... 3", "Releasing memory ... 4",
      "Releasing memory ... 5", "Releasing memory ... 6", "Releasing memory ... 7"};
  EXPECT_EQ(Naplo.Muveletek, Muveletek);
  const char* Magyarul[muDarab] = {"Mátrixok feltöltése ...",
                                   "Kényszerek beépítése szabadságfok vektorba ...",
                                   "Merevségi mátrix felépítése ...", "Peremfeltételek beépítése ...",
                                   "Merevségi mátrix bontása ...", "Egyenletrendszer megoldása ...",
                                   "Reakciók számítása ...", "Elem saját mátrixok számítása ...",
                                   "Memória felszabadítása ..."};
  for (int m = 0; m < muDarab; ++m) EXPECT_STREQ(SzamitasMuveletSzovegek[m][0], Magyarul[m]);
  // Step 8 as phases 1 of 2 with the conversions' cell counter, the decomposition and
  // the conversions back with the matrices' own counters.
  ASSERT_EQ(Naplo.Haladasok.size(), 3u);
  EXPECT_EQ(Naplo.Haladasok[0].Fazis, &SzamitasFazis);
  EXPECT_EQ(Naplo.Haladasok[0].FazisErtek, 1);
  EXPECT_EQ(Naplo.Haladasok[0].FazisokErtek, 2);
  EXPECT_EQ(Naplo.Haladasok[0].Kesz, &HaladasKesz);
  EXPECT_EQ(Naplo.Haladasok[1].Fazis, &HaladasFazis);
  EXPECT_EQ(Naplo.Haladasok[2].Fazis, &HaladasFazis);
}

struct ElorirtEset {
  const char* Nev;
  const char* Irany;
  double Ertek;
  double Varhato;  // node 2's displacement along x
};
class ElorirtElmozdulasTeszt : public SzamitasTeszt,
                               public ::testing::WithParamInterface<ElorirtEset> {};

TEST_P(ElorirtElmozdulasTeszt, APrescribedDisplacementIsReproducedExactly) {
  EgyRud();
  Kenyszer(2, GetParam().Irany, GetParam().Ertek);
  ASSERT_TRUE(Szamol().Sikeres);
  EXPECT_EQ(U(4), GetParam().Varhato);  // exactly
  EXPECT_DOUBLE_EQ(R(4), 50 * GetParam().Varhato);
  EXPECT_DOUBLE_EQ(R(1), -50 * GetParam().Varhato);
  EXPECT_DOUBLE_EQ(Rudero(static_cast<TD1C2S2*>(VElemLista[0])), 50 * GetParam().Varhato);
}

INSTANTIATE_TEST_SUITE_P(Esetek, ElorirtElmozdulasTeszt,
                         ::testing::Values(ElorirtEset{"Pozitiv", "x", 0.125, 0.125},
                                           ElorirtEset{"Tizedes", "x", 0.1, 0.1},
                                           ElorirtEset{"Ellenirany", "-x", 0.125, -0.125},
                                           ElorirtEset{"TizenotJegy", "x", 0.123456789012345, 0.123456789012345}),
                         [](const auto& i) { return std::string(i.param.Nev); });

// A load whose fields are set directly: the editing rules never let two forces onto one
// node, but the load vector must still add what it is given.
class TNyersTeher : public TTeher {
 public:
  TNyersTeher(TCsomoPont* N, const T3DVektor& Ir, double E) {
    Irany = Ir;
    Ertek = E;
    SetCsomoPontomm(N);
  }
};

TEST_F(SzamitasTeszt, TwoLoadsOnOneNodeAndDirectionAddUp) {
  EgyRud();
  new TNyersTeher(CsomoPontLista[1], {1, 0, 0}, 3);
  new TNyersTeher(CsomoPontLista[1], {1, 0, 0}, 4.5);
  ASSERT_TRUE(Szamol().Sikeres);
  EXPECT_DOUBLE_EQ(Teher->SzamOlv(4, 1), 7.5);
  EXPECT_DOUBLE_EQ(U(4), 7.5 / 50);
  EXPECT_DOUBLE_EQ(R(1), -7.5);
}

// ---- The reaction filter ----

struct SzuroEset {
  const char* Nev;
  double Terheles;
};
class KisTeherTeszt : public SzamitasTeszt, public ::testing::WithParamInterface<SzuroEset> {};

TEST_P(KisTeherTeszt, ExactZeroReactionsDoNotSetTheLimit) {
  // Node 2's y and z reactions are exact zeros; they must not make the real reaction
  // look like noise, however small the load.
  EgyRud();
  Terhel(2, {1, 0, 0}, GetParam().Terheles);
  ASSERT_TRUE(Szamol().Sikeres);
  EXPECT_NEAR(R(1), -GetParam().Terheles, 1e-12 * GetParam().Terheles);
  ASSERT_EQ(ReakcioLista.Darab(), 1);
}

INSTANTIATE_TEST_SUITE_P(Esetek, KisTeherTeszt,
                         ::testing::Values(SzuroEset{"Tizezred", 1e-4}, SzuroEset{"Milliomod", 1e-6},
                                           SzuroEset{"Millio", 1e6}),
                         [](const auto& i) { return std::string(i.param.Nev); });

class ReakcioSzuroTeszt : public SzamitasTeszt {
 protected:
  // A truss with a force reaction of 1e4 and one of 1 (four orders below), and apart
  // from it a cantilever beam whose only reaction is a moment of 1.
  void SetUp() override {
    SzamitasTeszt::SetUp();
    EgyRud();
    Terhel(2, {1, 0, 0}, 1e4);
    new TNyersTeher(CsomoPontLista[1], {0, 1, 0}, 1);  // against node 2's y support
    Gerenda({0, 5, 0}, {1, 5, 0}, {0, 1, 0}, {});
    Befog(Csp({0, 5, 0}), 1);
    Terhel(Csp({1, 5, 0}), {0, 0, 1}, 1, sfElfordulas, 1);
  }
};

TEST_F(ReakcioSzuroTeszt, ForcesAndMomentsAreFilteredEachAgainstTheirOwnKind) {
  NRkul = 3;
  ASSERT_TRUE(Szamol().Sikeres);
  EXPECT_DOUBLE_EQ(R(1), -1e4);
  EXPECT_EQ(R(5), 0.0);  // 1 against 1e4: noise
  const int m = Szf(Csp({0, 5, 0}), 5);  // the beam's fixed end, rotation about z
  EXPECT_NEAR(R(m), -1, 1e-12);          // the largest moment: kept
}

TEST_F(ReakcioSzuroTeszt, WithTheFilterOffEveryReactionStays) {
  NRkulAlkalmaz = false;
  ASSERT_TRUE(Szamol().Sikeres);
  EXPECT_DOUBLE_EQ(R(5), -1);
  EgyensulyVan(1e-9);
}

// ---- Trusses ----

TEST_F(SzamitasTeszt, APlaneTrussGivesItsStaticallyDeterminateBarForces) {
  // Triangle 1 (0,0) - 2 (4,0) - 3 (4,3): pin at 1, roller at 2, held out of plane.
  auto* a = Racsrud({0, 0, 0}, {4, 0, 0}, 2, 1e3);
  auto* b = Racsrud({4, 0, 0}, {4, 3, 0}, 2, 1e3);
  auto* c = Racsrud({0, 0, 0}, {4, 3, 0}, 2, 1e3);
  Befog(1);
  Kenyszer(2, "y");
  Kenyszer(2, "z");
  Kenyszer(3, "z");
  Terhel(3, {1, 0, 0}, 10);
  ASSERT_TRUE(Szamol().Sikeres);
  EXPECT_NEAR(Rudero(a), 0, 1e-12);
  EXPECT_NEAR(Rudero(b), -7.5, 1e-12);
  EXPECT_NEAR(Rudero(c), 12.5, 1e-12);
  EXPECT_NEAR(R(Szf(1, 0)), -10, 1e-12);
  EXPECT_NEAR(R(Szf(1, 1)), -7.5, 1e-12);
  EXPECT_NEAR(R(Szf(2, 1)), 7.5, 1e-12);
  EgyensulyVan(1e-12);
}

TEST_F(SzamitasTeszt, ASpaceTripodSharesAnObliqueLoadByStatics) {
  const double s3 = std::sqrt(3.0) / 2;
  const T3DVektor Csucs{0, 0, 1.5};
  const T3DVektor Talp[3] = {{1, 0, 0}, {-0.5, s3, 0}, {-0.5, -s3, 0}};
  TD1C2S2* Rudak[3];
  for (int i = 0; i < 3; ++i) Rudak[i] = Racsrud(Talp[i], Csucs, 1, 1e4);
  for (const T3DVektor& p : Talp) Befog(Csp(p));
  const T3DVektor F{3, -2, -12};
  Terhel(Csp(Csucs), EgysegVektor(F), Hossz(F));
  ASSERT_TRUE(Szamol().Sikeres);
  // Σ N_i e_i = −F, e_i from the apex toward base i (tension pulls the apex that way):
  // solved here by Cramer's rule.
  T3DVektor e[3];
  for (int i = 0; i < 3; ++i) e[i] = EgysegVektor(VektorKulonbseg(Talp[i], Csucs));
  auto Det = [](const T3DVektor& a, const T3DVektor& b, const T3DVektor& c) {
    return SkalarSzorzat(a, VektorSzorzat(b, c));
  };
  const T3DVektor mF{-F.A, -F.B, -F.C};
  const double D = Det(e[0], e[1], e[2]);
  const double N[3] = {Det(mF, e[1], e[2]) / D, Det(e[0], mF, e[2]) / D, Det(e[0], e[1], mF) / D};
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(Rudero(Rudak[i]), N[i], 1e-9) << i;
  EgyensulyVan(1e-9);
  // K comes back as the assembled matrix after its round trip through the extended
  // numbers (15 significant digits): oblique bars have cells that the trip changes.
  auto K = TNegyzetesMatrix::CreateNullakkal(OsszSzf);
  for (int h = 0; h < VElemLista.Darab(); ++h) TeljesVElem(VElemLista[h])->GlobMerevsegiMatrixba(*K);
  int Valtozott = 0;
  for (int r = 1; r <= OsszSzf; ++r)
    for (int c = 1; c <= OsszSzf; ++c) {
      const double k = K->SzamOlv(r, c), Oda = SzamValosba(ValosbolSzam(k));
      Valtozott += Oda != k;
      EXPECT_EQ(GlobMerevs->SzamOlv(r, c), Oda) << r << ", " << c;
    }
  EXPECT_GT(Valtozott, 0);
}

TEST_F(SzamitasTeszt, ASkewedSupportActsAlongTheNodesOwnAxes) {
  // Node 2 turned 45° about z; held along its j and k, loaded along its i: it moves
  // along i, the bar (k = 50) stretches by u·cos45 and the support pushes along −j.
  Racsrud({0, 0, 0}, {2, 0, 0}, 1, 100);
  Befog(1);
  const double c = std::sqrt(0.5);
  ASSERT_TRUE(CsomoPontLista[1]->SetParam(TCsomoPont::SorAlapI, InformacioVektor({c, c, 0})));
  Kenyszer(2, "y");
  Kenyszer(2, "z");
  const double P = 3;
  Terhel(2, {1, 0, 0}, P);
  ASSERT_TRUE(Szamol().Sikeres);
  const double a = P / (50 * 0.5);
  EXPECT_NEAR(U(4), a, 1e-14);
  EXPECT_NEAR(U(5), 0, 0);
  EXPECT_NEAR(R(5), -P, 1e-13);
  EXPECT_NEAR(R(1), -P / c, 1e-13);
  Kozel(CsomoPontLista[1]->HelyVek, {2 + a * c, a * c, 0}, 1e-14);
  EgyensulyVan(1e-12);
}

// ---- Beams ----

TEST_F(SzamitasTeszt, ACantileverBendsAndTwistsAsTheClosedFormsSay) {
  const TSzelveny Sz{1, 1e3, 400, 3, 5, 2};
  const double L = 2, P = 7, T = 4;
  Gerenda({0, 0, 0}, {L, 0, 0}, {0, 1, 0}, Sz);
  Befog(1, 1);
  Terhel(2, {0, 1, 0}, P);
  Terhel(2, {1, 0, 0}, T, sfElfordulas, 1);
  ASSERT_TRUE(Szamol().Sikeres);
  EXPECT_NEAR(U(Szf(2, 1)), P * L * L * L / (3 * Sz.E * Sz.Izz), 1e-12);  // deflection
  EXPECT_NEAR(U(Szf(2, 5)), P * L * L / (2 * Sz.E * Sz.Izz), 1e-12);      // end slope
  EXPECT_NEAR(U(Szf(2, 3)), T * L / (Sz.G * Sz.Ito), 1e-12);              // twist
  EXPECT_NEAR(U(Szf(2, 0)), 0, 1e-15);
  EXPECT_NEAR(R(Szf(1, 1)), -P, 1e-12);
  EXPECT_NEAR(R(Szf(1, 5)), -P * L, 1e-12);
  EXPECT_NEAR(R(Szf(1, 3)), -T, 1e-12);
  EgyensulyVan(1e-11);
}

TEST_F(SzamitasTeszt, ASimplySupportedBeamDeflectsPL3Over48EIAtMidSpan) {
  const TSzelveny Sz{1, 2e3, 800, 1, 1, 3};
  const double P = 6;
  Gerenda({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, Sz);
  Gerenda({1, 0, 0}, {2, 0, 0}, {0, 1, 0}, Sz);
  Befog(1);
  Kenyszer(1, "x", 0, sfElfordulas, 1);  // against twisting as a whole
  Kenyszer(3, "y");
  Kenyszer(3, "z");
  Terhel(2, {0, -1, 0}, P);
  ASSERT_TRUE(Szamol().Sikeres);
  EXPECT_NEAR(U(Szf(2, 1)), -P * 8 / (48 * Sz.E * Sz.Izz), 1e-13);
  EXPECT_NEAR(U(Szf(2, 5)), 0, 1e-14);  // symmetric: no slope at mid-span
  EXPECT_NEAR(R(Szf(1, 1)), P / 2, 1e-12);
  EXPECT_NEAR(R(Szf(3, 1)), P / 2, 1e-12);
  EgyensulyVan(1e-12);
}

struct CsukloEset {
  const char* Nev;
  int Csop2;  // the second beam's group at the middle node
};
class CsuklosTeszt : public SzamitasTeszt, public ::testing::WithParamInterface<CsukloEset> {};

TEST_P(CsuklosTeszt, AHingeTransmitsNoMoment) {
  // 1 (fixed) —beam 1— 2 —beam 2— 3 (held in y, z and against twisting). A moment of
  // 2 about z at node 2 acts on beam 2's group. With a hinge (groups 1 and 2) beam 1
  // carries no moment at node 2: beam 2 turns the moment into a force pair of 2 over
  // its unit length. Rigidly joined, beam 1 takes a share of it.
  const int g = GetParam().Csop2;
  auto* e1 = Gerenda({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {}, 1, 1);
  auto* e2 = Gerenda({1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {}, g, g);
  Befog(1, 1);
  Kenyszer(3, "y");
  Kenyszer(3, "z");
  Kenyszer(3, "x", 0, sfElfordulas, g);
  Terhel(2, {0, 0, 1}, 2, sfElfordulas, g);
  ASSERT_TRUE(Szamol().Sikeres);
  const double M1 = Veger(e1, 12);  // beam 1's moment about z at node 2
  const double M2 = Veger(e2, 6);   // beam 2's moment about z at node 2
  // The node balances the moment with the two beams' end moments.
  EXPECT_NEAR(M1 + M2, 2, 1e-12);
  if (g != 1) {
    EXPECT_NEAR(M1, 0, 1e-12);
    EXPECT_NEAR(std::fabs(R(Szf(3, 1))), 2, 1e-12);
    EXPECT_NEAR(std::fabs(R(Szf(1, 5))), 2, 1e-12);
  } else {
    EXPECT_GT(std::fabs(M1), 0.1);
  }
  EgyensulyVan(1e-12);
}

INSTANTIATE_TEST_SUITE_P(Esetek, CsuklosTeszt,
                         ::testing::Values(CsukloEset{"Csuklo", 2}, CsukloEset{"Merev", 1}),
                         [](const auto& i) { return std::string(i.param.Nev); });

// ---- Singular systems ----

TEST_F(SzamitasTeszt, AModelWithoutConstraintsCompletesWithAWarningThatNamesTheFreedom) {
  Racsrud({0, 0, 0}, {2, 0, 0}, 1, 100);
  Terhel(2, {1, 0, 0}, 1);
  Nyelv = 2;
  const TSzamitasEredmenye Er = Szamol();
  ASSERT_TRUE(Er.Sikeres);
  EXPECT_TRUE(VanSzamitasiEredm);
  EXPECT_TRUE(Er.Szingularis);
  ASSERT_FALSE(Er.Figyelmeztetesek.empty());
  EXPECT_NE(Er.Uzenet().find("singular"), std::string::npos) << Er.Uzenet();
  EXPECT_NE(Er.Figyelmeztetesek[0].Magyar.find("szinguláris"), std::string::npos);
  EXPECT_EQ(ReakcioLista.Darab(), 0);
  // Column 2 (node 1's y) is the first one nothing stiffens.
  EXPECT_EQ(Er.MegalltSzabadsagFok.Sorszam, 2);
  EXPECT_EQ(Er.MegalltSzabadsagFok.CsomoPontSorszam, 1);
  EXPECT_EQ(Er.MegalltSzabadsagFok.Tipus, sfElmozdulas);
  EXPECT_EQ(Er.MegalltSzabadsagFok.Tengely, 1);
  EXPECT_NE(Er.Uzenet().find("degree of freedom 2 (node 1, displacement along y"), std::string::npos)
      << Er.Uzenet();
}

// Mechanisms whose free motion does not lie along the axes: rounding leaves a tiny pivot
// instead of an exact zero, and the pivot test must still call the system singular.
struct MechanizmusEset {
  const char* Nev;
  void (*Epit)();
  int SzoHossz;
  int Szabadsagfok;  // the degree of freedom named (0: any)
};

// One bar along (1, 2, 3), node 1 held in x, y and z: node 2 moves freely across the bar.
void FerdeRud() {
  Racsrud({0, 0, 0}, {1, 2, 3}, 1, 100);
  Befog(1);
  Terhel(2, {0, 0, -1}, 10);
}

// One beam whose two ends are held in x, y and z only: it spins about its own axis.
void ForgoGerenda() {
  Gerenda({0, 0, 0}, {1, 2, 3}, {-2, 1, 0}, {});
  Befog(1);
  Befog(2);
  Terhel(2, {1, 1, 1}, 1, sfElfordulas, 1);
}

// A cantilever and a hinged beam in a skew line, the far end held in displacement
// only: the hinged beam spins about its own axis.
void CsuklosLanc() {
  const T3DVektor d{0.36, 0.48, 0.8};
  Gerenda({1, 1, 1}, VektorOsszeg({{1, 1, 1}, d}), {0.8, -0.6, 0}, {}, 1, 1);
  Gerenda(VektorOsszeg({{1, 1, 1}, d}), VektorOsszeg({{1, 1, 1}, SzamSzorVektor(d, 2)}), {0.8, -0.6, 0}, {}, 2, 2);
  Befog(1, 1);
  Befog(3);
  Terhel(2, {0, 0, 1}, 1);
}

class MechanizmusTeszt : public SzamitasTeszt, public ::testing::WithParamInterface<MechanizmusEset> {};

TEST_P(MechanizmusTeszt, AMechanismOffTheAxesIsReportedSingular) {
  GetParam().Epit();
  SzoHossz = GetParam().SzoHossz;
  Nyelv = 2;
  const TSzamitasEredmenye Er = Szamol();
  ASSERT_TRUE(Er.Sikeres) << Er.Uzenet();  // the run completes, as at an exact zero
  EXPECT_TRUE(Er.Szingularis) << "largest check value " << ProbaMax;
  ASSERT_GT(Er.MegalltSzabadsagFok.Sorszam, 0);
  if (GetParam().Szabadsagfok) EXPECT_EQ(Er.MegalltSzabadsagFok.Sorszam, GetParam().Szabadsagfok);
  ASSERT_FALSE(Er.Figyelmeztetesek.empty());
  EXPECT_NE(Er.Figyelmeztetesek[0].Angol.find("singular"), std::string::npos) << Er.Uzenet();
  EXPECT_NE(Er.Figyelmeztetesek[0].Angol.find("rounding"), std::string::npos) << Er.Uzenet();
  EXPECT_NE(Er.Figyelmeztetesek[0].Magyar.find("kerekítés"), std::string::npos) << Er.Figyelmeztetesek[0].Magyar;
  EXPECT_NE(Er.Uzenet().find("degree of freedom " + std::to_string(Er.MegalltSzabadsagFok.Sorszam)),
            std::string::npos)
      << Er.Uzenet();
}

INSTANTIATE_TEST_SUITE_P(Esetek, MechanizmusTeszt,
                         ::testing::Values(MechanizmusEset{"FerdeRud18", FerdeRud, 18, 5},
                                           MechanizmusEset{"FerdeRud40", FerdeRud, 40, 5},
                                           MechanizmusEset{"FerdeRud200", FerdeRud, 200, 5},
                                           MechanizmusEset{"ForgoGerenda16", ForgoGerenda, 16, 0},
                                           MechanizmusEset{"ForgoGerenda18", ForgoGerenda, 18, 0},
                                           MechanizmusEset{"ForgoGerenda100", ForgoGerenda, 100, 0},
                                           MechanizmusEset{"CsuklosLanc18", CsuklosLanc, 18, 0},
                                           MechanizmusEset{"CsuklosLanc60", CsuklosLanc, 60, 0}),
                         [](const auto& i) { return std::string(i.param.Nev); });

// Sound models that lose many digits in elimination stay unflagged: two bars in series
// along a skew line whose stiffnesses differ by Kontraszt, the soft one fixed at its far
// end. The tip moves by the load over the soft bar's stiffness.
struct KontrasztEset {
  double Kontraszt;
  int SzoHossz;
};
class KontrasztTeszt : public SzamitasTeszt, public ::testing::WithParamInterface<KontrasztEset> {};

TEST_P(KontrasztTeszt, AStiffnessContrastIsNotAMechanism) {
  const T3DVektor d{0.36, 0.48, 0.8};
  const double k = GetParam().Kontraszt;
  Racsrud({0, 0, 0}, d, 1, 1);                                   // soft: k = 1
  Racsrud(d, SzamSzorVektor(d, 2), 1, k);                        // stiff: k = Kontraszt
  Befog(1);
  // Nodes 2 and 3 are held across the line by constraints along the axes that leave
  // only the motion along d: node 2 and 3 in x and y, so z carries the bar's motion.
  for (int n : {2, 3})
    for (const char* i : {"x", "y"}) Kenyszer(n, i);
  Terhel(3, {0, 0, 1}, 1);
  SzoHossz = GetParam().SzoHossz;
  const TSzamitasEredmenye Er = Szamol();
  ASSERT_TRUE(Er.Sikeres) << Er.Uzenet();
  EXPECT_FALSE(Er.Szingularis) << Er.Uzenet();
  EXPECT_NEAR(ProbaMax, 1.0, 1e-6);
  EXPECT_NEAR(ProbaMin, 1.0, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Esetek, KontrasztTeszt,
                         ::testing::Values(KontrasztEset{1e6, 18}, KontrasztEset{1e12, 18},
                                           KontrasztEset{1e12, 16}, KontrasztEset{1e12, 50}),
                         [](const auto& i) {
                           return "k" + std::to_string(int(std::log10(i.param.Kontraszt))) + "_" +
                                  std::to_string(i.param.SzoHossz);
                         });

TEST_F(SzamitasTeszt, AMomentWithoutARotationGroupIsReportedNotTurnedIntoAForce) {
  EgyRud();
  auto* m = new TTeher;
  m->SetSzabadsagfokTipus(sfElfordulas);
  ASSERT_TRUE(m->SetParam(TTeherEsKenyszer::SorCsomoPont, InformacioEgesz(2)));
  ASSERT_TRUE(m->SetParam(TTeherEsKenyszer::SorIrany, InformacioVektor({1, 0, 0})));
  ASSERT_TRUE(m->SetParam(TTeherEsKenyszer::SorErtek, InformacioValos(5)));
  const TSzamitasEredmenye Er = Szamol();
  ASSERT_TRUE(Er.Sikeres);
  EXPECT_EQ(U(4), 0.0);  // a truss node has no rotations: nothing acts
  ASSERT_EQ(Er.Figyelmeztetesek.size(), 1u);
  EXPECT_NE(Er.Figyelmeztetesek[0].Angol.find("Load 1 was ignored"), std::string::npos);
}

// ---- Stopping ----

// Asks for a stop when the procedure announces the operation Mikor.
struct TMegallitoJelentes : TJelentesNaplo {
  std::string Mikor;
  void MuveletKiiras(const std::string& s) override {
    TJelentesNaplo::MuveletKiiras(s);
    if (s.rfind(Mikor, 0) == 0) MegszakitasKerese();
  }
};

class MegallitasTeszt : public SzamitasTeszt, public ::testing::WithParamInterface<TSzamitasMuvelet> {};

TEST_P(MegallitasTeszt, AStopEndsTheRunInOrderAndTheNextRunIsWhole) {
  EgyRud();
  Terhel(2, {1, 0, 0}, 10);
  // A sound first run whose results the stopped one must release.
  ASSERT_TRUE(Szamol().Sikeres);
  const double u4 = U(4);
  Nyelv = 2;
  TMegallitoJelentes J;
  J.Mikor = SzamitasMuveletSzovege(GetParam());
  const TSzamitasEredmenye Er = StatikusSzamitas(J);
  EXPECT_FALSE(Er.Sikeres);
  EXPECT_TRUE(Er.Megszakitva);
  EXPECT_EQ(Er.Hiba.Magyar, "A számítás megszakítva.");
  EXPECT_EQ(Er.Hiba.Angol, "The calculation was stopped.");
  EXPECT_EQ(Er.Uzenet(), "The calculation was stopped.");
  EXPECT_EQ(J.Bekapcsolva, 0) << "progress left on";
  EXPECT_FALSE(VanSzamitasiEredm);
  EXPECT_EQ(EredmSzf, nullptr);
  EXPECT_EQ(GlobMerevs, nullptr);
  EXPECT_EQ(SzmSzf, nullptr);
  EXPECT_EQ(ReakcioLista.Darab(), 0);
  EXPECT_TRUE(SzfLista.empty());
  for (int h = 0; h < CsomoPontLista.Darab(); ++h)
    EXPECT_TRUE(EgyenloE(CsomoPontLista[h]->HelyVek, CsomoPontLista[h]->GetEredetiHelyVek()));
  EXPECT_FALSE(MegszakitasKert()) << "the request must not stop the next run";
  const TSzamitasEredmenye Ujra = Szamol();
  ASSERT_TRUE(Ujra.Sikeres) << Ujra.Uzenet();
  EXPECT_FALSE(Ujra.Megszakitva);
  EXPECT_EQ(U(4), u4);
}

INSTANTIATE_TEST_SUITE_P(Muveletek, MegallitasTeszt,
                         ::testing::Values(muMatrixokFeltoltese, muMerevsegiMatrixFelepitese,
                                           muPeremfeltetelekBeepitese, muMerevsegiMatrixBontasa,
                                           muEgyenletrendszerMegoldasa, muReakciokSzamitasa, muElemSajatMatrixok,
                                           muMemoriaFelszabaditasa));

TEST_F(SzamitasTeszt, ARequestMadeBeforeTheRunDoesNotStopIt) {
  EgyRud();
  MegszakitasKerese();
  const TSzamitasEredmenye Er = Szamol();
  EXPECT_TRUE(Er.Sikeres) << Er.Uzenet();
  EXPECT_FALSE(Er.Megszakitva);
}

// ---- Failures ----

// A truss bar that fails at one of the two places the procedure calls the elements.
class THibasRud : public TD1C2S2 {
 public:
  explicit THibasRud(int Hol) : Hol(Hol) {}
  TGlobalisMerevseg GlobalisMerevseg() const override {
    if (Hol == 1) throw std::runtime_error("hiba az osszeallitasban");
    return TD1C2S2::GlobalisMerevseg();
  }
  void SajatMatrixokatToltt(const TSzamMatrix& u) override {
    if (Hol == 2) throw std::runtime_error("hiba az eredmenyekben");
    TD1C2S2::SajatMatrixokatToltt(u);
  }
  int Hol;
};

class HibaTeszt : public SzamitasTeszt, public ::testing::WithParamInterface<int> {};

TEST_P(HibaTeszt, AFailureEndsTheRunInOrderAndSaysSoInTheCurrentLanguage) {
  // A first, sound calculation leaves results that the failed one must not keep.
  EgyRud();
  Terhel(2, {1, 0, 0}, 10);
  ASSERT_TRUE(Szamol().Sikeres);
  auto* e = new THibasRud(GetParam());
  VElemLista.Hozzaad(e);
  ASSERT_TRUE(e->SetParam(TD1C2::SorKezdopont, InformacioVektor({2, 0, 0})));
  ASSERT_TRUE(e->SetParam(TD1C2::SorVegpont, InformacioVektor({2, 1, 0})));
  ASSERT_TRUE(e->SetParam(TD1C2::SorA, InformacioValos(1)));
  ASSERT_TRUE(e->SetParam(TD1C2::SorE, InformacioValos(1)));
  Befog(3);
  Nyelv = 2;
  const TSzamitasEredmenye Er = Szamol();
  EXPECT_FALSE(Er.Sikeres);
  EXPECT_FALSE(VanSzamitasiEredm);
  EXPECT_NE(Er.Uzenet().find("The calculation stopped with an error"), std::string::npos);
  EXPECT_NE(Er.Hiba.Magyar.find("A számítás hibával leállt"), std::string::npos);
  EXPECT_FALSE(SzfVektor || GlobMerevs || ModGlobMerevs || Teher || EredmSzf || Reakc ||
               ProbaVektor || SzmSzf);
  EXPECT_EQ(ReakcioLista.Darab(), 0);
  EXPECT_TRUE(SzfLista.empty());
  for (int h = 0; h < CsomoPontLista.Darab(); ++h)
    EXPECT_TRUE(EgyenloE(CsomoPontLista[h]->HelyVek, CsomoPontLista[h]->GetEredetiHelyVek()));
  EXPECT_EQ(Veger(TeljesVElem(VElemLista[0]), 1), 0.0);
}

INSTANTIATE_TEST_SUITE_P(Helyek, HibaTeszt, ::testing::Values(1, 2));

TEST_F(SzamitasTeszt, AModelBeyondSixteenBitFreedomsIsRefusedBeforeAnythingIsBuilt) {
  // 10923 beam nodes of six freedoms each: 65538 > 65535.
  // Only the nodes count here: the beams need no section.
  for (int i = 0; i < 10922; ++i) {
    auto* e = new TD1C2S12;
    VElemLista.Hozzaad(e);
    ASSERT_TRUE(e->SetParam(TD1C2::SorKezdopont, InformacioVektor({double(i), 0, 0})));
    ASSERT_TRUE(e->SetParam(TD1C2::SorVegpont, InformacioVektor({double(i + 1), 0, 0})));
  }
  ASSERT_EQ(CsomoPontLista.Darab(), 10923);
  const TSzamitasEredmenye Er = Szamol();
  EXPECT_FALSE(Er.Sikeres);
  EXPECT_NE(Er.Hiba.Magyar.find("65538 szabadságfoka"), std::string::npos) << Er.Hiba.Magyar;
  EXPECT_NE(Er.Hiba.Angol.find("65538 degrees of freedom"), std::string::npos);
  EXPECT_EQ(Naplo.Lepesek, (std::vector<std::string>{"Lépés kijelez", "Sz eredm töröl"}));
  EXPECT_TRUE(SzfLista.empty());
  EXPECT_FALSE(SzfVektor || GlobMerevs);
}

// ---- Release and the bindings ----

TEST_F(SzamitasTeszt, ReleasingResultsTwiceIsHarmless) {
  auto* e = Gerenda({0, 0, 0}, {2, 0, 0}, {0, 1, 0}, {});
  Befog(1, 1);
  Terhel(2, {0, 1, 0}, 1);
  ASSERT_TRUE(Szamol().Sikeres);
  ASSERT_TRUE(e->Igenybevetel->SetParam(TIgenybevetel::SorTipus, InformacioEgesz(ivMz)));
  ASSERT_NE(Veger(e, 2), 0.0);
  SzamitasiEredmenyekTorlese();
  SzamitasiEredmenyekTorlese();
  EXPECT_FALSE(VanSzamitasiEredm);
  EXPECT_FALSE(SzfVektor || GlobMerevs || ModGlobMerevs || Teher || EredmSzf || Reakc || ProbaVektor);
  EXPECT_EQ(ReakcioLista.Darab(), 0);
  EXPECT_TRUE(CsomoPontLista[1]->KapcsolodoTerhekEsKenyszerek.size() == 1u);  // the load
  EXPECT_TRUE(EgyenloE(CsomoPontLista[1]->HelyVek, {2, 0, 0}));
  EXPECT_EQ(Veger(e, 2), 0.0);
  EXPECT_EQ(e->Igenybevetel->Tipus, ivSemmi);
  // And a new calculation gives the same results again.
  ASSERT_TRUE(Szamol().Sikeres);
  EXPECT_EQ(ReakcioLista.Darab(), 2);
}

TEST_F(SzamitasTeszt, TheAutomaticScalesSeeTheElementsEndForces) {
  Gerenda({0, 0, 0}, {2, 0, 0}, {0, 1, 0}, {});
  Befog(1, 1);
  Terhel(2, {0, 1, 0}, 350);
  ASSERT_TRUE(Szamol().Sikeres);
  // Without the reactions the largest moment is the beam's end moment 700 (m = 7:
  // 1 cm stands for 200).
  while (TTeherEsKenyszer* r = ReakcioLista.Utolso()) delete r;
  AutomatikusLeptekek();
  EXPECT_DOUBLE_EQ(Leptekek.EroLeptek(), KepernyoPPI / 2.54 / 100);
  EXPECT_DOUBLE_EQ(Leptekek.NyomatekLeptek(), KepernyoPPI / 2.54 / 200);
}

TEST_F(SzamitasTeszt, TheDiagramsFollowTheScaleOfTheirKind) {
  auto* e = Gerenda({0, 0, 0}, {2, 0, 0}, {0, 1, 0}, {});
  auto* f = Gerenda({2, 0, 0}, {4, 0, 0}, {0, 1, 0}, {});
  Befog(1, 1);
  Terhel(3, {0, 1, 0}, 1);
  ASSERT_TRUE(Szamol().Sikeres);
  ASSERT_TRUE(e->Igenybevetel->SetParam(TIgenybevetel::SorTipus, InformacioEgesz(ivMy)));
  ASSERT_TRUE(f->Igenybevetel->SetParam(TIgenybevetel::SorTipus, InformacioEgesz(ivN)));
  Leptekek.SetAlakzatLeptek(0.5);
  Leptekek.SetNyomatekLeptek(4);
  Kozel(e->Igenybevetel->SajatKoordRendsz->GetTengelyTorzitas(), {1, 0.5, 0.5}, 0);
  Leptekek.SetEroLeptek(0.25);
  Kozel(f->Igenybevetel->SajatKoordRendsz->GetTengelyTorzitas(), {1, 8, 8}, 0);
  Kozel(e->Igenybevetel->SajatKoordRendsz->GetTengelyTorzitas(), {1, 0.5, 0.5}, 0);
}

}  // namespace

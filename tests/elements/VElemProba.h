// Shared pieces of the element tests: the fresh-model fixture, builders of truss bars and
// beams through their parameter protocol, a recorder of what the elements draw, and a
// small constrained solve in extended precision made the way the solution procedure
// modifies the system (zero rows and columns, one on the diagonal).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "elements/VElemek.h"
#include "model/Beallitasok.h"
#include "model/ModellAllapot.h"
#include "model/VElemKezelo.h"
#include "persistence/Munkamenet.h"

// ---- What was drawn ----

struct TRajzoltSzakasz {
  TAlapOsszetevo* Gazda;
  T3DVektor Kep1, Kep2;
  TInterfeszFuggveny Muvelet;
};
struct TRajzoltKereszt {
  const TKoordinataRendszer* R;
  TInterfeszFuggveny Muvelet;
};
inline std::vector<TRajzoltSzakasz> RajzoltSzakaszok;
inline std::vector<TRajzoltKereszt> RajzoltKeresztek;
inline int AblakFrissitesek = 0;
inline int Ujrarajzolasok = 0;
// The results flag of the model, set by a test that makes up results.
inline bool& EredmenyVanTesztben = VanSzamitasiEredm;

inline void SzakaszRogzites(TAlapOsszetevo* Gazda, const T3DVektor& a, const T3DVektor& b,
                            TInterfeszFuggveny Muvelet) {
  RajzoltSzakaszok.push_back({Gazda, a, b, Muvelet});
}
inline void KeresztRogzites(const TKoordinataRendszer& R, TInterfeszFuggveny Muvelet) {
  RajzoltKeresztek.push_back({&R, Muvelet});
}
inline void AblakFrissitesRogzites() { ++AblakFrissitesek; }
inline void UjrarajzolasSzamlalo() { ++Ujrarajzolasok; }

// Every test starts from, and leaves, the state of a fresh start, with the drawing
// recorded and the redraws counted.
class ElemTeszt : public ::testing::Test {
 protected:
  void SetUp() override {
    MunkamenetAlaphelyzet();
    RajzoltSzakaszok.clear();
    RajzoltKeresztek.clear();
    AblakFrissitesek = 0;
    Ujrarajzolasok = 0;
    EredmenyVanTesztben = false;
    DrotvazSzakaszRajzolas = SzakaszRogzites;
    TengelyKeresztRajzolas = KeresztRogzites;
    RajzAblakFrissites = AblakFrissitesRogzites;
    Ujrarajzolas = UjrarajzolasSzamlalo;
  }
  void TearDown() override {
    MunkamenetAlaphelyzet();
    Ujrarajzolas = UresUjrarajzolas;
    DrotvazSzakaszRajzolas = nullptr;
    TengelyKeresztRajzolas = nullptr;
    RajzAblakFrissites = nullptr;
    EredmenyVanTesztben = false;
    Nyelv = 1;
    SzoHossz = 18;
  }
};

inline bool Egyenlo(const T3DVektor& a, const T3DVektor& b) { return EgyenloE(a, b); }

inline void KozelVektor(const T3DVektor& v, const T3DVektor& e, double tol) {
  EXPECT_NEAR(v.A, e.A, tol);
  EXPECT_NEAR(v.B, e.B, tol);
  EXPECT_NEAR(v.C, e.C, tol);
}

// ---- Builders ----

// A truss bar from P1 to P2 in VElemLista, made through its parameters.
inline TD1C2S2* Racsrud(const T3DVektor& P1, const T3DVektor& P2, double A = 1.0,
                        double E = 100.0) {
  auto* e = new TD1C2S2;
  VElemLista.Hozzaad(e);
  EXPECT_TRUE(e->SetParam(TD1C2::SorKezdopont, InformacioVektor(P1)));
  EXPECT_TRUE(e->SetParam(TD1C2::SorVegpont, InformacioVektor(P2)));
  EXPECT_TRUE(e->SetParam(TD1C2::SorA, InformacioValos(A)));
  EXPECT_TRUE(e->SetParam(TD1C2::SorE, InformacioValos(E)));
  KijeloltOsszetevok.clear();
  return e;
}

struct TSzelveny {
  double A = 1.0, E = 1.0, G = 1.0, Ito = 1.0, Iyy = 1.0, Izz = 1.0;
};

// A beam from P1 to P2 with the Y direction Y, in VElemLista; groups 1 unless given.
inline TD1C2S12* Gerenda(const T3DVektor& P1, const T3DVektor& P2, const T3DVektor& Y,
                         const TSzelveny& Sz = {}, int Csop1 = 1, int Csop2 = 1) {
  auto* e = new TD1C2S12;
  VElemLista.Hozzaad(e);
  EXPECT_TRUE(e->SetParam(TD1C2::SorKezdopont, InformacioVektor(P1)));
  EXPECT_TRUE(e->SetParam(TD1C2::SorVegpont, InformacioVektor(P2)));
  EXPECT_TRUE(e->SetParam(TD1C2::SorYIrany, InformacioVektor(Y)));
  const double Ertekek[6] = {Sz.A, Sz.E, Sz.G, Sz.Ito, Sz.Iyy, Sz.Izz};
  for (int n = 0; n < 6; ++n) EXPECT_TRUE(e->SetParam(TD1C2::SorA + n, InformacioValos(Ertekek[n])));
  if (Csop1) {
    EXPECT_TRUE(e->SetParam(TD1C2::SorKezdoCsoport, InformacioEgesz(Csop1)));
  }
  if (Csop2) {
    EXPECT_TRUE(e->SetParam(TD1C2::SorVegCsoport, InformacioEgesz(Csop2)));
  }
  KijeloltOsszetevok.clear();
  return e;
}

// ---- Assembly and solve ----

// The number of freedoms after numbering them.
inline int SzabadsagFokokSzama() {
  SzfKezdoSorszamok();
  int n = 0;
  for (int h = 0; h < CsomoPontLista.Darab(); ++h) {
    const TCsomoPont* c = CsomoPontLista[h];
    n = c->SzfKSsz - 1;
    if (c->Szfokokk.Tartalmaz(sfElmozdulas)) n += 3;
    if (c->Szfokokk.Tartalmaz(sfElfordulas)) n += 3 * c->CsoportokSzama();
  }
  return n;
}

// Every element of VElemLista assembled into a new zero matrix of the model's size.
inline std::unique_ptr<TNegyzetesMatrix> Osszeallitas() {
  const int n = SzabadsagFokokSzama();
  auto K = TNegyzetesMatrix::CreateNullakkal(n);
  for (int h = 0; h < VElemLista.Darab(); ++h) TeljesVElem(VElemLista[h])->GlobMerevsegiMatrixba(*K);
  return K;
}

// K·u = f with the freedoms of Kotott (1-based) fixed at zero, solved in extended
// precision; the result has one row per freedom.
inline std::unique_ptr<TSzamMatrix> KotottMegoldas(const TNegyzetesMatrix& K,
                                                   const std::vector<double>& f,
                                                   const std::vector<int>& Kotott) {
  const int n = K.SorokSzama();
  auto Km = K.Masol();
  for (int s : Kotott) {
    for (int c = 1; c <= n; ++c) Km->SzamIrr(s, c, 0.0);
    for (int r = 1; r <= n; ++r) Km->SzamIrr(r, s, 0.0);
    Km->SzamIrr(s, s, 1.0);
  }
  auto A = TSzamNegyzetesMatrix::CreateMatrixbol(std::move(Km));
  TSzamMatrix b(n, 1);
  for (int i = 1; i <= n; ++i) b.SzamIr(i, 1, ValosbolSzam(f[static_cast<std::size_t>(i - 1)]));
  for (int s : Kotott) b.SzamIr(s, 1, SzamNulla);
  A->LUbont();
  EXPECT_NE(A->Elojel, 0) << "singular system";
  auto x = TSzamMatrix::CreateNullakkal(n, 1);
  A->LUold(*x, b);
  return x;
}

inline double Valos(const TSzamMatrix& m, int Sor) { return SzamValosba(m.SzamOlv(Sor, 1)); }

// Shared pieces of the triangle tests: builders of triangles and of triangle meshes
// through the parameter protocol, a recorder standing in for the display's triangle
// work, and a constrained solve in double on the envelope matrices (the same
// modification of the system as the solution procedure: prescribed values moved to the
// right-hand side, rows and columns zeroed, one on the diagonal), followed by every
// element's own result recovery.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "VElemProba.h"
#include "elements/VElemekHaromszog.h"

// ---- Builders ----

// A triangle of class T on P1, P2, P3 in VElemLista, made through its parameters as the
// property window makes it. mu = 0 is left as the constructor leaves it (the material
// rule takes only values above 0).
template <class T>
T* Haromszog(const T3DVektor& P1, const T3DVektor& P2, const T3DVektor& P3, double t = 0.1,
             double E = 1000.0, double mu = 0.25) {
  auto* e = new T;
  VElemLista.Hozzaad(e);
  EXPECT_TRUE(e->SetParam(TD2C3::SorPont1, InformacioVektor(P1)));
  EXPECT_TRUE(e->SetParam(TD2C3::SorPont2, InformacioVektor(P2)));
  EXPECT_TRUE(e->SetParam(TD2C3::SorPont3, InformacioVektor(P3)));
  EXPECT_TRUE(e->SetParam(TD2C3::SorVastagsag, InformacioValos(t)));
  EXPECT_TRUE(e->SetParam(TD2C3::SorE, InformacioValos(E)));
  if (mu != 0.0) {
    EXPECT_TRUE(e->SetParam(TD2C3::SorPoisson, InformacioValos(mu)));
  }
  KijeloltOsszetevok.clear();
  return e;
}

// A point of the plane through O spanned by the unit vectors U and V.
struct TSik {
  T3DVektor O{0, 0, 0}, U{1, 0, 0}, V{0, 1, 0};
  T3DVektor Pont(double x, double y) const {
    return VektorOsszeg({O, SzamSzorVektor(U, x), SzamSzorVektor(V, y)});
  }
  T3DVektor Normalis() const { return VektorSzorzat(U, V); }
};

// The nodes of an nx × ny grid of rectangles of size Lx × Ly, each cut into two
// triangles along the diagonal from its lower-left to its upper-right corner (so the
// mesh lines form three families of parallel lines). Node (i, j) at (i·Lx/nx, j·Ly/ny).
template <class T>
std::vector<T*> Halo(int nx, int ny, double Lx, double Ly, double t, double E, double mu,
                     const TSik& S = {}) {
  std::vector<T*> Elemek;
  auto P = [&](int i, int j) { return S.Pont(i * Lx / nx, j * Ly / ny); };
  for (int i = 0; i < nx; ++i)
    for (int j = 0; j < ny; ++j) {
      Elemek.push_back(Haromszog<T>(P(i, j), P(i + 1, j), P(i + 1, j + 1), t, E, mu));
      Elemek.push_back(Haromszog<T>(P(i, j), P(i + 1, j + 1), P(i, j + 1), t, E, mu));
    }
  return Elemek;
}

// The node at P (within the coincidence tolerance).
inline TCsomoPont* CsomoPontItt(const T3DVektor& P) {
  const int n = CsomoPontKeres(P, CsomoPontLista.Darab());
  EXPECT_GT(n, 0) << "no node at (" << P.A << "; " << P.B << "; " << P.C << ")";
  return n > 0 ? CsomoPontLista[n - 1] : nullptr;
}

// The freedom number of a node: j = 0, 1, 2 its displacements, 3, 4, 5 the rotations of
// its first group (numbering done by SzabadsagFokokSzama).
inline int Szf(const TCsomoPont* c, int j) { return c->SzfKSsz + j; }

// ---- Solve ----

struct TMegoldas {
  std::vector<double> u;  // per freedom, 0-based
  double Ertek(const TCsomoPont* c, int j) const { return u[static_cast<std::size_t>(Szf(c, j) - 1)]; }
  T3DVektor Elmozdulas(const TCsomoPont* c) const { return {Ertek(c, 0), Ertek(c, 1), Ertek(c, 2)}; }
  T3DVektor Elfordulas(const TCsomoPont* c) const { return {Ertek(c, 3), Ertek(c, 4), Ertek(c, 5)}; }
};

// K·u = f with the prescribed values Eloirt (freedom number → value), solved in double
// on the envelope storage of a copy of the assembled K.
inline TMegoldas MegoldasMatrixszal(const TNegyzetesMatrix& Osszeallitott, const std::map<int, double>& Terhek,
                                    const std::map<int, double>& Eloirt) {
  auto K = Osszeallitott.Masol();
  const int n = K->SorokSzama();
  std::vector<double> f(static_cast<std::size_t>(n), 0.0);
  for (const auto& [s, x] : Terhek) f[static_cast<std::size_t>(s - 1)] += x;
  for (const auto& [s, g] : Eloirt) {
    if (g != 0.0)
      for (int i = 1; i <= n; ++i) f[static_cast<std::size_t>(i - 1)] -= K->SzamOlv(i, s) * g;
  }
  // Row and column zeroed on the stored cells only (a cell outside the envelope is 0).
  for (const auto& [s, g] : Eloirt) {
    for (double& x : K->Sor(s).E) x = 0.0;
    for (int r = 1; r <= n; ++r) {
      TBurkoltSor<double>& Sor = K->Sor(r);
      if (Sor.Tarolja(s)) Sor.E[static_cast<std::size_t>(s - Sor.Elso)] = 0.0;
    }
    K->SzamIrr(s, s, 1.0);
  }
  for (const auto& [s, g] : Eloirt) f[static_cast<std::size_t>(s - 1)] = g;
  std::vector<int> Csere;
  EXPECT_NE(BurkoltLUBontas<double>(*K, Csere), 0) << "singular system";
  TMegoldas M;
  BurkoltLUMegoldas<double>(*K, Csere, f, M.u);
  return M;
}

// The same on the model's assembled matrix; then, when Visszaallitas, every element
// recovers its own results from the solution.
inline TMegoldas Megoldas(const std::map<int, double>& Terhek, const std::map<int, double>& Eloirt,
                          bool Visszaallitas = true) {
  auto K = Osszeallitas();
  const int n = K->SorokSzama();
  TMegoldas M = MegoldasMatrixszal(*K, Terhek, Eloirt);
  if (Visszaallitas) {
    TSzamMatrix SzmSzf(n, 1);
    for (int i = 1; i <= n; ++i) SzmSzf.SzamIr(i, 1, ValosbolSzam(M.u[static_cast<std::size_t>(i - 1)]));
    for (int h = 0; h < VElemLista.Darab(); ++h) TeljesVElem(VElemLista[h])->SajatMatrixokatToltt(SzmSzf);
  }
  return M;
}

// The recovery of every element from given node values: Ertek(node, j) for each freedom.
inline void Visszaallitas(const std::function<double(const TCsomoPont*, int)>& Ertek) {
  const int n = SzabadsagFokokSzama();
  TSzamMatrix SzmSzf(n, 1);
  for (int h = 0; h < CsomoPontLista.Darab(); ++h) {
    const TCsomoPont* c = CsomoPontLista[h];
    const int Db = (c->Szfokokk.Tartalmaz(sfElmozdulas) ? 3 : 0) +
                   (c->Szfokokk.Tartalmaz(sfElfordulas) ? 3 : 0);
    for (int j = 0; j < Db; ++j) SzmSzf.SzamIr(Szf(c, j), 1, ValosbolSzam(Ertek(c, j)));
  }
  for (int h = 0; h < VElemLista.Darab(); ++h) TeljesVElem(VElemLista[h])->SajatMatrixokatToltt(SzmSzf);
}

// The local stiffness matrix of an element as a dense array (1-based).
inline std::vector<std::vector<double>> HelyiMerevseg(const TVElemTeljes& e) {
  const int n = e.GetTRS();
  auto K = TSzimmetrikusMatrix::CreateNullakkal(n);
  e.MerevsegiMatrixToltt(*K);
  std::vector<std::vector<double>> M(static_cast<std::size_t>(n + 1), std::vector<double>(static_cast<std::size_t>(n + 1), 0.0));
  for (int r = 1; r <= n; ++r)
    for (int c = 1; c <= n; ++c) M[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = K->SzamOlv(r, c);
  return M;
}

// ---- A stand-in for the display's triangle work ----

struct THaromszogHivas {
  std::string Mi;
  const void* Kinek;
  TInterfeszFuggveny Muvelet;
};

class THaromszogRogzito : public THaromszogKijelzo {
 public:
  std::vector<THaromszogHivas> Hivasok;
  std::uint32_t Felulet = 0x123456;
  std::uint32_t FeluletSzine() const override { return Felulet; }
  void Rajzol(TOsztatlanHaromszog& H, TInterfeszFuggveny M) override { Hivasok.push_back({"Rajzol", &H, M}); }
  void ElekRajzolll(TOsztatlanHaromszog& H, TInterfeszFuggveny M) override {
    Hivasok.push_back({"ElekRajzolll", &H, M});
  }
  void Fesul(TOsztatlanHaromszog& H) override { Hivasok.push_back({"Fesul", &H, nullptr}); }
  // Hands out a stand-in edge (never dereferenced by the elements), so that the release
  // is asked for later.
  void EllekToltt(TOsztatlanHaromszog& H) override {
    Hivasok.push_back({"EllekToltt", &H, nullptr});
    H.Elekk[0] = reinterpret_cast<TEll*>(&Hivasok);
  }
  void EllekBonttt(TOsztatlanHaromszog& H) override {
    Hivasok.push_back({"EllekBonttt", &H, nullptr});
    H.Elekk = {};
  }
  void OsztottLetrejott(TOsztottHaromSzog& H) override { Hivasok.push_back({"OsztottLetrejott", &H, nullptr}); }
  void OsztottEllekToltt(TOsztottHaromSzog& H) override { Hivasok.push_back({"OsztottEllekToltt", &H, nullptr}); }
  void OsztottEllekBonttt(TOsztottHaromSzog& H) override { Hivasok.push_back({"OsztottEllekBonttt", &H, nullptr}); }
  void OsztottElekRajzolll(TOsztottHaromSzog& H, TInterfeszFuggveny M) override {
    Hivasok.push_back({"OsztottElekRajzolll", &H, M});
  }
  int Darab(const std::string& Mi) const {
    int n = 0;
    for (const auto& h : Hivasok) n += h.Mi == Mi;
    return n;
  }
};

// The element fixture with no display triangle work installed unless a test installs
// its recorder.
class HaromszogTeszt : public ElemTeszt {
 protected:
  void TearDown() override {
    ElemTeszt::TearDown();
    HaromszogKijelzo = nullptr;
  }
};

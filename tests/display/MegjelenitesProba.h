// Shared pieces of the pixel tests of the display: a fresh model drawn into a small
// memory canvas with every display hook bound, builders of elements and nodal items
// through their parameter protocol, results made up from a displacement field, and the
// comparison of the whole picture with a committed reference image (text PPM in
// tests/display/kepek; FENODAR_KEPEK_FRISSITESE=1 in the environment rewrites them).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "display/Arnyalas.h"
#include "display/KepernyoInterfesz.h"
#include "display/Kotes.h"
#include "display/MegjelenitesVezerlo.h"
#include "display/MemoriaVaszon.h"
#include "display/RajzElemKezelo.h"
#include "display/RajzKezelo.h"
#include "elements/VElemek.h"
#include "elements/VElemekHaromszog.h"
#include "model/Beallitasok.h"
#include "model/InformacioKezelo.h"
#include "model/ModellAllapot.h"
#include "model/TerhekEsKenyszerek.h"
#include "model/VElemKezelo.h"
#include "persistence/Munkamenet.h"

// The results flag of the model, set by a test that makes up results.
inline bool& ProbaEredmenyVan = VanSzamitasiEredm;

class MegjelenitesTeszt : public ::testing::Test {
 protected:
  static constexpr int W = 64, H = 48;

  void SetUp() override {
    MunkamenetAlaphelyzet();
    HatterSzin = 0x000000;
    KijelolesSzin = 0x00FFFF;
    SkalaKijelzes = false;
    ProbaEredmenyVan = false;
    Vaszon.Atmeretezes(W, H);
    RajzVaszon = &Vaszon;
    MegjelenitesKotese();
    SavosSzinTablaValasztas(false);
    NezetAlaphelyzet();
    PufferekLetrehozasa();
  }
  void TearDown() override {
    MunkamenetAlaphelyzet();
    ProbaEredmenyVan = false;
    Ujrarajzolas = UresUjrarajzolas;
    RajzVaszon = nullptr;
    Nyelv = 1;
  }

  void Rajz() { RajzKezeloUjrarajzolas(); }
  std::uint32_t Pixel(int x, int y) const { return Vaszon.GetPixel(x, y); }
  std::uint32_t Puffer(int x, int y) const { return SzinPuffer[PufferIndex(x, y)]; }
  TAlapOsszetevo* Gazda(int x, int y) const { return GazdaPuffer[PufferIndex(x, y)]; }
  int Darab(std::uint32_t Szin) const {
    int n = 0;
    for (std::uint32_t p : Vaszon.Pixelek()) n += p == Szin;
    return n;
  }

  // The picture as a text PPM (P3), one image row per line.
  std::string Ppm() const {
    std::ostringstream s;
    s << "P3\n" << W << ' ' << H << "\n255\n";
    for (int y = 0; y < H; ++y) {
      for (int x = 0; x < W; ++x) {
        const std::uint32_t p = Vaszon.GetPixel(x, y);
        s << (x ? " " : "") << (p & 0xFF) << ' ' << ((p >> 8) & 0xFF) << ' ' << ((p >> 16) & 0xFF);
      }
      s << '\n';
    }
    return s.str();
  }
  // The picture against the committed image Nev.ppm: the number of differing pixels.
  void KepOsszevetes(const std::string& Nev) const {
    const std::string Ut = std::string(FENODAR_SOURCE_DIR) + "/tests/display/kepek/" + Nev + ".ppm";
    if (std::getenv("FENODAR_KEPEK_FRISSITESE")) {
      std::ofstream(Ut) << Ppm();
      return;
    }
    std::ifstream f(Ut);
    ASSERT_TRUE(f.good()) << "missing reference image " << Ut;
    std::string Fej;
    int w = 0, h = 0, m = 0;
    f >> Fej >> w >> h >> m;
    ASSERT_EQ(Fej, "P3");
    ASSERT_EQ(w, W);
    ASSERT_EQ(h, H);
    int Elteres = 0;
    std::string Elso;
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        unsigned r = 0, g = 0, b = 0;
        f >> r >> g >> b;
        const std::uint32_t Var = r | (g << 8) | (b << 16);
        if (Var != Vaszon.GetPixel(x, y) && Elteres++ == 0)
          Elso = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
      }
    EXPECT_EQ(Elteres, 0) << Nev << ": pixels differ, the first at " << Elso;
  }

  TMemoriaVaszon Vaszon;
};

// ---- Builders (through the parameter protocol, as the property window builds) ----

template <class T>
T* Haromszog(const T3DVektor& P1, const T3DVektor& P2, const T3DVektor& P3, double t = 0.1, double E = 1000.0,
             double mu = 0.25) {
  auto* e = new T;
  VElemLista.Hozzaad(e);
  EXPECT_TRUE(e->SetParam(TD2C3::SorPont1, InformacioVektor(P1)));
  EXPECT_TRUE(e->SetParam(TD2C3::SorPont2, InformacioVektor(P2)));
  EXPECT_TRUE(e->SetParam(TD2C3::SorPont3, InformacioVektor(P3)));
  EXPECT_TRUE(e->SetParam(TD2C3::SorVastagsag, InformacioValos(t)));
  EXPECT_TRUE(e->SetParam(TD2C3::SorE, InformacioValos(E)));
  EXPECT_TRUE(e->SetParam(TD2C3::SorPoisson, InformacioValos(mu)));
  KijeloltOsszetevok.clear();
  return e;
}

inline TD1C2S12* Gerenda(const T3DVektor& P1, const T3DVektor& P2, const T3DVektor& Y = {0, 0, 1}) {
  auto* e = new TD1C2S12;
  VElemLista.Hozzaad(e);
  EXPECT_TRUE(e->SetParam(TD1C2::SorKezdopont, InformacioVektor(P1)));
  EXPECT_TRUE(e->SetParam(TD1C2::SorVegpont, InformacioVektor(P2)));
  e->SetParam(TD1C2::SorYIrany, InformacioVektor(Y));
  const double Ertekek[6] = {0.01, 210e9, 81e9, 2e-5, 1e-5, 1e-5};
  for (int n = 0; n < 6; ++n) e->SetParam(TD1C2::SorA + n, InformacioValos(Ertekek[n]));
  KijeloltOsszetevok.clear();
  return e;
}

inline TD1C2S2* Racsrud(const T3DVektor& P1, const T3DVektor& P2) {
  auto* e = new TD1C2S2;
  VElemLista.Hozzaad(e);
  EXPECT_TRUE(e->SetParam(TD1C2::SorKezdopont, InformacioVektor(P1)));
  EXPECT_TRUE(e->SetParam(TD1C2::SorVegpont, InformacioVektor(P2)));
  KijeloltOsszetevok.clear();
  return e;
}

// The node at P (1-based number), or 0.
inline int CsomopontSzama(const T3DVektor& P) { return std::max(0, CsomoPontKeres(P, CsomoPontLista.Darab())); }

// A constraint (Irany a coded direction "x", "-z", …) or a load (any direction) at the
// node at P.
inline TKenyszer* Kenyszer(const T3DVektor& P, const char* Irany, TSzabadsagfokTipus Tip = sfElmozdulas) {
  auto* k = new TKenyszer;
  k->SetSzabadsagfokTipus(Tip);
  EXPECT_TRUE(k->SetParam(TTeherEsKenyszer::SorCsomoPont, InformacioEgesz(CsomopontSzama(P))));
  EXPECT_TRUE(k->SetParam(TTeherEsKenyszer::SorIrany, InformacioVektorKodolt(SzovegbolIrany(Irany))));
  if (Tip == sfElfordulas) k->SetParam(TTeherEsKenyszer::SorCsoport, InformacioEgesz(1));
  k->SetParam(TTeherEsKenyszer::SorErtek, InformacioValos(0.0));
  KijeloltOsszetevok.clear();
  return k;
}
inline TTeher* Teher(const T3DVektor& P, const T3DVektor& Irany, double Ertek, TSzabadsagfokTipus Tip = sfElmozdulas) {
  auto* t = new TTeher;
  t->SetSzabadsagfokTipus(Tip);
  EXPECT_TRUE(t->SetParam(TTeherEsKenyszer::SorCsomoPont, InformacioEgesz(CsomopontSzama(P))));
  EXPECT_TRUE(t->SetParam(TTeherEsKenyszer::SorIrany, InformacioVektor(Irany)));
  if (Tip == sfElfordulas) t->SetParam(TTeherEsKenyszer::SorCsoport, InformacioEgesz(1));
  EXPECT_TRUE(t->SetParam(TTeherEsKenyszer::SorErtek, InformacioValos(Ertek)));
  KijeloltOsszetevok.clear();
  return t;
}

// Results made up from a displacement field: every node's freedom j (0..2 displacements,
// 3..5 rotations of its first group) := u(node's original place, j); every element then
// recovers its own results from them, as after a calculation.
inline void KitaltEredmenyek(const std::function<double(const T3DVektor&, int)>& u) {
  SzfKezdoSorszamok();
  int n = 0;
  for (int h = 0; h < CsomoPontLista.Darab(); ++h) {
    const TCsomoPont* c = CsomoPontLista[h];
    n = c->SzfKSsz - 1;
    if (c->Szfokokk.Tartalmaz(sfElmozdulas)) n += 3;
    if (c->Szfokokk.Tartalmaz(sfElfordulas)) n += 3 * c->CsoportokSzama();
  }
  TSzamMatrix Szf(n, 1);
  for (int h = 0; h < CsomoPontLista.Darab(); ++h) {
    const TCsomoPont* c = CsomoPontLista[h];
    const int Db = (c->Szfokokk.Tartalmaz(sfElmozdulas) ? 3 : 0) + (c->Szfokokk.Tartalmaz(sfElfordulas) ? 3 : 0);
    for (int j = 0; j < Db; ++j) Szf.SzamIr(c->SzfKSsz + j, 1, ValosbolSzam(u(c->GetEredetiHelyVek(), j)));
  }
  ProbaEredmenyVan = true;
  for (int h = 0; h < VElemLista.Darab(); ++h) TeljesVElem(VElemLista[h])->SajatMatrixokatToltt(Szf);
}

// The deformed view of results made up from u (as KitaltEredmenyek): every node moved by
// u(place, 2) along z, the deformed elements shown with the von Mises contour.
inline void DeformaltNezetKonturral(const std::function<double(const T3DVektor&, int)>& u) {
  KitaltEredmenyek(u);
  for (int h = 0; h < CsomoPontLista.Darab(); ++h) {
    TCsomoPont* c = CsomoPontLista[h];
    const T3DVektor X = c->GetEredetiHelyVek();
    c->HelyVek = {X.A, X.B, X.C + u(X, 2)};
    c->SetMegjHelyVek(c->HelyVek);
  }
  MegjVezAllapot.CBEredetiVElemek = false;
  MegjVezAllapot.CBAlakValtozottVElemek = true;
  MegjVezAllapot.DeformaltNezet = 1;
  DeformaltNezetValtasa();
  MegjVezAllapot.MutatottFeszultsegTipus = 8;
  FeszultsegSzinezes(8);
}

// The redraw's state while the mouse drags the view (Be), or after: the colour-depth
// operation without owners, the banded colour table and the drag flag.
inline void NezetHuzasAllapot(bool Be) {
  AktualisMuvelet = Be ? MuvSzinMelyseg : MuvSzinMelysegGazda;
  SavosSzinTablaValasztas(Be);
  NezetHuzasKozben = Be;
}

// Undo and redo over model file images: every step restores the model exactly, the view
// stays as it is, view changes are no steps, and the history is bounded by memory.
#include "persistence/Visszavonas.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <typeinfo>

#include "display/KepernyoInterfesz.h"
#include "display/Kotes.h"
#include "display/MemoriaVaszon.h"
#include "display/ParancsErtelmezo.h"
#include "display/RajzKezelo.h"
#include "model/Ertesitesek.h"
#include "model/Osszetevok.h"
#include "model/TulajdonsagListak.h"
#include "tests/persistence/PerzisztenciaProba.h"

namespace {

class VisszavonasTeszt : public FajlTeszt {
 protected:
  void SetUp() override {
    FajlTeszt::SetUp();
    VisszavonasAlaphelyzet();
  }
  void TearDown() override {
    VisszavonasiMemoriaKorlat = std::size_t{256} << 20;
    VisszaallitasUtan = nullptr;
    FajlTeszt::TearDown();
    VisszavonasAlaphelyzet();
  }
  // A cantilever frame in four user actions; Kepek gets the image after each of them,
  // the empty model's first.
  void Epites(std::vector<std::string>& Kepek) {
    Kepek.push_back(ModellFajlTartalma());
    auto Lepes = [&] {
      EXPECT_TRUE(VisszavonasiLepes());
      Kepek.push_back(ModellFajlTartalma());
    };
    Gerenda({0, 0, 0}, {2, 0, 0}, {0, 1, 0});
    Lepes();
    Befogas(1);
    Lepes();
    Tetel(false, 2, sfElmozdulas, {0, 0, -1}, 5.0);
    Lepes();
    Haromszog({0, 0, 0}, {2, 0, 0}, {0, 2, 0});
    Lepes();
  }
};

TEST_F(VisszavonasTeszt, UndoesToTheEmptyModelAndRedoesToTheEndByteForByte) {
  std::vector<std::string> Kepek;
  Epites(Kepek);
  ASSERT_EQ(VisszavonasiLepesekSzama(), 5u);
  for (std::size_t n = Kepek.size() - 1; n-- > 0;) {
    ASSERT_TRUE(Visszavonas());
    EXPECT_EQ(ModellFajlTartalma(), Kepek[n]) << "step " << n;
    EXPECT_TRUE(ModellValtozott);
  }
  EXPECT_EQ(VElemLista.Darab(), 0);
  EXPECT_EQ(CsomoPontLista.Darab(), 0);
  EXPECT_FALSE(Visszavonas());
  for (std::size_t n = 1; n < Kepek.size(); ++n) {
    ASSERT_TRUE(Ujra());
    EXPECT_EQ(ModellFajlTartalma(), Kepek[n]) << "step " << n;
  }
  EXPECT_FALSE(Ujra());
  EXPECT_EQ(KenyszerLista.Darab(), 3);
  EXPECT_EQ(TeherLista.Darab(), 1);
}

TEST_F(VisszavonasTeszt, ARestoredStepKeepsTheViewAndViewChangesAreNoSteps) {
  std::vector<std::string> Kepek;
  Epites(Kepek);
  ASSERT_TRUE(NezetForgatas({0, 0, 0}, {0, 0, 1}, 30.0));
  HelytalloPontBeallitas({1, 2, 3});
  Leptekek.SetHosszLeptek(0.25);
  EXPECT_FALSE(VisszavonasiLepes());
  const std::string Nezettel = ModellFajlTartalma();
  ASSERT_TRUE(Visszavonas());
  const std::string Most = ModellFajlTartalma();
  // The header's view bytes are today's, the rest is the earlier step's.
  EXPECT_EQ(Most.substr(32, 129), Nezettel.substr(32, 129));
  EXPECT_EQ(Most.substr(169, 32), Nezettel.substr(169, 32));
  EXPECT_EQ(Most.substr(FejlecHossz), Kepek[3].substr(FejlecHossz));
  EXPECT_EQ(Leptekek.HosszLeptek(), 0.25);
  ASSERT_TRUE(Ujra());
  EXPECT_EQ(ModellFajlTartalma(), Nezettel);
}

TEST_F(VisszavonasTeszt, ANewStepAfterUndoDropsTheRedoBranch) {
  std::vector<std::string> Kepek;
  Epites(Kepek);
  ASSERT_TRUE(Visszavonas());
  ASSERT_TRUE(Visszavonas());
  EXPECT_TRUE(UjrazhatoE());
  Racsrud({5, 5, 5}, {6, 5, 5});
  EXPECT_TRUE(VisszavonasiLepes());
  EXPECT_FALSE(UjrazhatoE());
  EXPECT_EQ(VisszavonasiLepesekSzama(), 4u);
  ASSERT_TRUE(Visszavonas());
  EXPECT_EQ(ModellFajlTartalma(), Kepek[2]);
}

TEST_F(VisszavonasTeszt, RestoringDropsTheSelectionAndTellsTheWindows) {
  std::vector<std::string> Kepek;
  Epites(Kepek);
  KijeloltOsszetevok.push_back(VElemLista[0]);
  static int Hivasok;
  Hivasok = 0;
  VisszaallitasUtan = [] { ++Hivasok; };
  int Modell = 0;
  TFigyeloTag Tag([&](const TErtesites&) { ++Modell; }, 1u << vaModell);
  ModellValtozott = false;
  ASSERT_TRUE(Visszavonas());
  EXPECT_TRUE(KijeloltOsszetevok.empty());
  EXPECT_TRUE(MasoltOsszetevok.empty());
  EXPECT_TRUE(ModellValtozott);
  EXPECT_EQ(Hivasok, 1);
  EXPECT_EQ(Modell, 1);
}

// With room for about three images the oldest steps go, the newest stay restorable.
TEST_F(VisszavonasTeszt, TheOldestStepsGoAboveTheMemoryLimit) {
  std::vector<std::string> Kepek;
  Epites(Kepek);
  VisszavonasiMemoriaKorlat = 3 * Kepek.back().size();
  Racsrud({5, 5, 5}, {6, 5, 5});
  ASSERT_TRUE(VisszavonasiLepes());
  EXPECT_LE(VisszavonasiMemoria(), VisszavonasiMemoriaKorlat);
  EXPECT_LT(VisszavonasiLepesekSzama(), 6u);
  EXPECT_GE(VisszavonasiLepesekSzama(), 2u);
  ASSERT_TRUE(Visszavonas());
  EXPECT_EQ(ModellFajlTartalma(), Kepek[4]);
  while (Visszavonas()) {
  }
  EXPECT_GT(VElemLista.Darab(), 0);  // the empty model's step is gone
  VisszavonasiMemoriaKorlat = 1;     // even then the current step stays
  ASSERT_TRUE(Ujra());
  Racsrud({7, 5, 5}, {8, 5, 5});
  ASSERT_TRUE(VisszavonasiLepes());
  EXPECT_EQ(VisszavonasiLepesekSzama(), 1u);
  EXPECT_FALSE(Visszavonas());
}

TEST_F(VisszavonasTeszt, AtLeastAHundredStepsDeep) {
  for (int n = 0; n < 120; ++n) {
    Racsrud({double(n), 0, 0}, {double(n) + 1, 0, 0});
    ASSERT_TRUE(VisszavonasiLepes());
  }
  int Vissza = 0;
  while (Visszavonas()) ++Vissza;
  EXPECT_EQ(Vissza, 120);
  EXPECT_EQ(VElemLista.Darab(), 0);
}

}  // namespace

namespace {

// A new model and an opened one start a history of their own: nothing of the model
// before them can be restored into them.
TEST_F(VisszavonasTeszt, ANewOrOpenedModelStartsItsOwnHistory) {
  std::vector<std::string> Kepek;
  Epites(Kepek);
  const std::string Nev = (Mappa / "m.mdl").string();
  ModellMentes(true, Nev);
  MunkamenetAlaphelyzet();
  EXPECT_FALSE(VisszavonhatoE());
  EXPECT_EQ(VisszavonasiLepesekSzama(), 1u);
  Racsrud({0, 0, 0}, {1, 0, 0});
  ASSERT_TRUE(VisszavonasiLepes());
  ModellBeolvasas(Nev);
  EXPECT_FALSE(VisszavonhatoE());
  EXPECT_FALSE(UjrazhatoE());
  Racsrud({5, 5, 5}, {6, 5, 5});
  ASSERT_TRUE(VisszavonasiLepes());
  ASSERT_TRUE(Visszavonas());
  EXPECT_EQ(ModellFajlTartalma(), Kepek.back());
}

}  // namespace

// ---- A restore of the differences against the full build ----

namespace {

std::string Bajtjai(const TInformacio& I) {
  const TInformacioFajlKep k = InformacioFajlKepbe(I);
  return std::string(k.begin(), k.end());
}

// Everything a restore must agree on with the full build of the same image: the file
// bytes, every parameter of every item in list order, the order of each node's elements
// and items, the distinct-value lists, the projection list, the selection, and the
// picture with its owner buffer.
std::string Allapot(TMemoriaVaszon& Vaszon) {
  std::string s = ModellFajlTartalma();
  auto Lista = [&](const TOsszetevoLista& L) {
    s += "|" + std::to_string(L.Darab());
    for (int h = 0; h < L.Darab(); ++h) {
      const TOsszetevo* o = L.Osszetevo(h);
      s += typeid(*o).name();
      for (int i = 1; i <= o->ParameterekSzama(); ++i) s += Bajtjai(o->GetParam(i));
    }
  };
  Lista(CsomoPontLista);
  Lista(VElemLista);
  Lista(KenyszerLista);
  Lista(TeherLista);
  for (int h = 0; h < CsomoPontLista.Darab(); ++h) {
    s += "|n";
    for (const TVElem* e : CsomoPontLista[h]->KapcsolodoVElemek) s += std::to_string(e->ModellListaHelye()) + ",";
    for (const TTeherEsKenyszer* t : CsomoPontLista[h]->KapcsolodoTerhekEsKenyszerek)
      s += std::to_string(int(t->Fajta())) + ":" + std::to_string(t->ModellListaHelye()) + ",";
  }
  for (int n = 1; n <= TulajdonsagListakSzama; ++n)
    for (double x : *TulajdonsagLista(n)) s += "|v" + Bajtjai(InformacioValos(x));
  for (const TVektorPar* p : VektorParLista)
    s += "|p" + Bajtjai(InformacioVektor(p->Mdb)) + Bajtjai(InformacioVektor(p->Kep));
  s += "|k" + std::to_string(KijeloltOsszetevok.size()) + (Objektum ? "o" : "-");
  s += "|e" + Bajtjai(InformacioValos(Leptekek.EroLeptek())) + Bajtjai(InformacioValos(Leptekek.NyomatekLeptek()));
  RajzKezeloUjrarajzolas();
  for (std::uint32_t p : Vaszon.Pixelek()) s += std::to_string(p) + ",";
  std::map<const TAlapOsszetevo*, int> Gazdak;
  for (std::size_t i = 0; i < GazdaPuffer.size(); ++i) {
    const auto [h, Uj] = Gazdak.emplace(GazdaPuffer[i], int(Gazdak.size()));
    s += std::to_string(h->second) + ",";
  }
  return s;
}

class ReszlegesVisszaallitasTeszt : public VisszavonasTeszt {
 protected:
  void SetUp() override {
    VisszavonasTeszt::SetUp();
    Vaszon.Atmeretezes(48, 36);
    RajzVaszon = &Vaszon;
    MegjelenitesKotese();
    PufferekLetrehozasa();
  }
  void TearDown() override {
    Ujrarajzolas = UresUjrarajzolas;
    RajzVaszon = nullptr;
    VisszavonasTeszt::TearDown();
  }
  TMemoriaVaszon Vaszon;
};

// A user action of a random kind on a 3 × 3 grid of places; what the model refuses is
// undone at once, as the window does.
void VeletlenLepes(std::mt19937& g) {
  auto Szam = [&](int n) { return static_cast<int>(g() % static_cast<unsigned>(n)); };
  auto Pont = [&] { return T3DVektor{double(Szam(3)), double(Szam(3)), 0.0}; };
  auto Irany = [&] {
    const T3DVektor d[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    return d[Szam(3)];
  };
  const double Ertekek[3] = {100.0, 200.0, 300.0};
  TTeherEsKenyszer* t = nullptr;
  switch (Szam(15)) {
    case 0:
    case 1: {  // a new truss bar, perhaps on nodes that are there
      auto* e = new TD1C2S2;
      VElemLista.Hozzaad(e);
      if (!e->SetParam(TD1C2::SorKezdopont, InformacioVektor(Pont())) || !e->SetParam(TD1C2::SorVegpont, InformacioVektor(Pont())) ||
          !e->SetParam(TD1C2::SorA, InformacioValos(1.0)) || !e->SetParam(TD1C2::SorE, InformacioValos(Ertekek[Szam(3)])))
        delete e;
      break;
    }
    case 2:  // an element's material
      if (!VElemLista.Ures()) VElemLista[Szam(VElemLista.Darab())]->SetParam(TD1C2::SorE, InformacioValos(Ertekek[Szam(3)]));
      break;
    case 3:  // an end moved onto another place, merging with the node there
      if (!VElemLista.Ures()) VElemLista[Szam(VElemLista.Darab())]->SetParam(TD1C2::SorVegpont, InformacioVektor(Pont()));
      break;
    case 4:  // a deletion
      if (!VElemLista.Ures()) delete VElemLista[Szam(VElemLista.Darab())];
      else if (!TeherLista.Ures()) delete TeherLista[Szam(TeherLista.Darab())];
      break;
    case 5:  // a new load or constraint
      if (!CsomoPontLista.Ures()) {
        const bool Kenyszer = Szam(2) == 0;
        t = Kenyszer ? static_cast<TTeherEsKenyszer*>(new TKenyszer) : static_cast<TTeherEsKenyszer*>(new TTeher);
        t->SetSzabadsagfokTipus(sfElmozdulas);
        if (!t->SetParam(TTeherEsKenyszer::SorCsomoPont, InformacioEgesz(1 + Szam(CsomoPontLista.Darab()))) ||
            !t->SetParam(TTeherEsKenyszer::SorIrany, Kenyszer ? InformacioVektorKodolt(Irany()) : InformacioVektor(Irany())) ||
            !t->SetParam(TTeherEsKenyszer::SorErtek, InformacioValos(Ertekek[Szam(3)])))
          delete t;
      }
      break;
    case 6:  // a load's value or direction
    case 7:
      if (!TeherLista.Ures()) {
        t = TeherLista[Szam(TeherLista.Darab())];
        Szam(3) == 0 ? t->SetParam(TTeherEsKenyszer::SorIrany, InformacioVektor(Irany()))
                    : t->SetParam(TTeherEsKenyszer::SorErtek, InformacioValos(Ertekek[Szam(3)]));
      }
      break;
    case 8:  // a constraint's prescribed value
      if (!KenyszerLista.Ures()) KenyszerLista[Szam(KenyszerLista.Darab())]->SetParam(TTeherEsKenyszer::SorErtek, InformacioValos(0.01 * Szam(3)));
      break;
    case 9:  // a setting
      Szam(2) == 0 ? void(DrotvazSzin = 0x101010u * static_cast<unsigned>(Szam(8)))
                   : void(SkalarFormatum.Pontossag = 3 + Szam(3));
      break;
    case 10: {  // a new beam, its sections from the same few values
      auto* e = new TD1C2S12;
      VElemLista.Hozzaad(e);
      bool Jo = e->SetParam(TD1C2::SorKezdopont, InformacioVektor(Pont())) &&
                e->SetParam(TD1C2::SorVegpont, InformacioVektor(Pont())) &&
                e->SetParam(TD1C2::SorYIrany, InformacioVektor({0.3, 0.4, 1}));
      for (int Sor = TD1C2::SorA; Jo && Sor <= TD1C2::SorIzz; ++Sor) Jo = e->SetParam(Sor, InformacioValos(Ertekek[Szam(3)]));
      if (!Jo) delete e;
      break;
    }
    case 12:  // a deletion in the middle, with the nodes that only the element held
    case 13:  // several selected elements deleted at once
      if (VElemLista.Darab() >= 3) {
        std::vector<TVElem*> Torlendok{VElemLista[1 + Szam(VElemLista.Darab() - 2)]};
        if (Szam(2) == 0) Torlendok.push_back(VElemLista[Szam(VElemLista.Darab())]);
        for (TVElem* e : Torlendok)
          if (VElemLista.TagjaE(e)) delete e;
      }
      break;
    case 14:  // a node moved onto the place of another, merging with it
      if (CsomoPontLista.Darab() >= 2) CsomoPontLista[Szam(CsomoPontLista.Darab())]->SetParam(TCsomoPont::SorHely, InformacioVektor(Pont()));
      break;
    case 11:  // a copy of an element and perhaps a load, placed by a relative move
      if (!VElemLista.Ures()) {
        MasolasParancs();
        std::string Lista = "V" + std::to_string(1 + Szam(VElemLista.Darab()));
        if (!TeherLista.Ures() && Szam(2) == 0) Lista += ",T" + std::to_string(1 + Szam(TeherLista.Darab()));
        CellaBeirasa(0, 1, Lista);
        ParancsSorBillentyuFel();
        ParancsSorBillentyu(pbEnter);
        CellaBeirasa(2, 1, std::to_string(Szam(3) - 1));
        CellaBeirasa(2, 2, std::to_string(Szam(3) - 1));
        CellaBeirasa(2, 3, "0");
        if (CellaValasztasa(2, 2)) ParancsSorBillentyu(pbEnter);
        ParancsAlaphelyzet();
      }
      break;
  }
}

// Random histories of every kind of action, walked by random undos and redos: each
// restore, whichever way it went, gives what the full build of its image gives.
TEST_F(ReszlegesVisszaallitasTeszt, EndsInTheStateOfTheFullBuildOnRandomHistories) {
  const std::size_t Elotte = ReszlegesVisszaallitasok();
  std::size_t ElsoVisszavonasok = 0, ReszlegesElsok = 0;
  for (unsigned Mag = 1; Mag <= 6; ++Mag) {
    MunkamenetAlaphelyzet();
    std::mt19937 g(Mag);
    RajzKezeloUjrarajzolas();
    std::vector<std::string> Kepek{ModellFajlTartalma()};
    // The model restored from step Hol, whichever way, against the full build of its image.
    auto Ellenorzes = [&](std::size_t Hol, int n) {
      ASSERT_EQ(ModellFajlTartalma(), Kepek[Hol]) << "seed " << Mag << ", move " << n;
      const std::string Most = Allapot(Vaszon);
      ModellFelepites(SajatModellKepElemzese(ModellFajlTartalma()));
      ASSERT_EQ(Most, Allapot(Vaszon)) << "seed " << Mag << ", move " << n;
    };
    for (int n = 0; n < 40; ++n) {
      VeletlenLepes(g);
      KijeloltOsszetevok.clear();
      RajzKezeloUjrarajzolas();  // as the window shows every action (a redraw sets a colour)
      if (!VisszavonasiLepes()) continue;
      Kepek.push_back(ModellFajlTartalma());
      // Now and then the first undo after an action, on the model the actions made (the
      // others go on, so that several actions shape the model before its next undo).
      if (g() % 2 != 0) continue;
      const std::size_t Elotte = ReszlegesVisszaallitasok();
      ASSERT_TRUE(Visszavonas());
      ElsoVisszavonasok += 1;
      ReszlegesElsok += ReszlegesVisszaallitasok() - Elotte;
      Ellenorzes(Kepek.size() - 2, -n);
      ASSERT_TRUE(Ujra());
      Ellenorzes(Kepek.size() - 1, -n);
    }
    std::size_t Hol = Kepek.size() - 1;
    for (int n = 0; n < 60; ++n) {
      const bool Vissza = Hol > 0 && (Hol + 1 == Kepek.size() || g() % 3 != 0);
      ASSERT_TRUE(Vissza ? Visszavonas() : Ujra());
      Hol = Vissza ? Hol - 1 : Hol + 1;
      Ellenorzes(Hol, n);
    }
  }
  // The walks went the short way often enough to have been tried, the first undos after
  // actions too.
  EXPECT_GT(ReszlegesVisszaallitasok() - Elotte, 20u);
  EXPECT_GT(ReszlegesElsok, ElsoVisszavonasok / 4);
}

// Actions that leave the model in orders of their own (an end moved onto a node of a later
// element, a material changed so that the distinct values stand in another order than the
// elements first use them), then a value edit: its undo goes onto that model and ends in
// the full build's orders.
TEST_F(ReszlegesVisszaallitasTeszt, TheFirstUndoAfterActionsEndsInTheBuildsOrders) {
  TD1C2S2* A = Racsrud({0, 0, 0}, {5, 0, 0}, 1.0, 100.0);
  TD1C2S2* B = Racsrud({1, 0, 0}, {2, 0, 0}, 1.0, 200.0);
  ASSERT_TRUE(A->SetParam(TD1C2::SorVegpont, InformacioVektor({1, 0, 0})));
  ASSERT_TRUE(A->SetParam(TD1C2::SorE, InformacioValos(300.0)));
  TTeherEsKenyszer* t = Tetel(false, 1, sfElmozdulas, {0, 0, -1}, 5.0);
  Tetel(true, 2, sfElmozdulas, {1, 0, 0}, 0.0);
  ASSERT_EQ(CsomoPontLista.Darab(), 3);
  // The shared node lists B before A; the moduli stand 200, 300, a build makes 300, 200.
  const TCsomoPont* Kozos = A->CsomoPontok[1];
  ASSERT_EQ(Kozos, B->CsomoPontok[0]);
  ASSERT_EQ(Kozos->KapcsolodoVElemek.front(), B);
  ASSERT_EQ(*TulajdonsagLista(tlRugalmassagiModulus), (TErtekLista{200.0, 300.0}));
  ASSERT_TRUE(VisszavonasiLepes());
  const std::string Elotte = ModellFajlTartalma();
  ASSERT_TRUE(t->SetParam(TTeherEsKenyszer::SorErtek, InformacioValos(7.0)));
  ASSERT_TRUE(VisszavonasiLepes());
  const std::string Utana = ModellFajlTartalma();

  const std::size_t Reszlegesek = ReszlegesVisszaallitasok();
  ASSERT_TRUE(Visszavonas());
  EXPECT_EQ(ReszlegesVisszaallitasok(), Reszlegesek + 1);
  EXPECT_EQ(TeherLista[0], t);  // on the objects the actions made
  EXPECT_EQ(ModellFajlTartalma(), Elotte);
  EXPECT_EQ(*TulajdonsagLista(tlRugalmassagiModulus), (TErtekLista{300.0, 200.0}));
  EXPECT_EQ(Kozos->KapcsolodoVElemek.front(), A);
  std::string Most = Allapot(Vaszon);
  ModellFelepites(SajatModellKepElemzese(ModellFajlTartalma()));
  EXPECT_EQ(Most, Allapot(Vaszon));

  ASSERT_TRUE(Ujra());
  EXPECT_EQ(ModellFajlTartalma(), Utana);
  Most = Allapot(Vaszon);
  ModellFelepites(SajatModellKepElemzese(ModellFajlTartalma()));
  EXPECT_EQ(Most, Allapot(Vaszon));
}

// Undoing and redoing an added element makes or frees just that element and its new node,
// ending in the full build's state; an element added onto a node that held only a load
// is undone by a full build, which keeps the node and its load.
TEST_F(ReszlegesVisszaallitasTeszt, AnAddedElementIsFreedOrMadeAloneUnlessANodeWouldGo) {
  Racsrud({0, 0, 0}, {1, 0, 0});
  Racsrud({1, 0, 0}, {2, 0, 0}, 1.0, 200.0);
  Tetel(false, 3, sfElmozdulas, {0, 0, -1}, 5.0);
  CsomoPontLetrehozasa({5, 5, 0});
  Tetel(false, 4, sfElmozdulas, {0, 0, -1}, 6.0);
  ASSERT_TRUE(VisszavonasiLepes());
  const std::string Elotte = ModellFajlTartalma();
  Racsrud({2, 0, 0}, {3, 1, 0}, 1.0, 300.0);  // one node of the model, one new
  ASSERT_TRUE(VisszavonasiLepes());
  const std::string Utana = ModellFajlTartalma();
  const TVElem* Elso = VElemLista[0];
  for (const std::string* Kep : {&Elotte, &Utana}) {
    const std::size_t Reszlegesek = ReszlegesVisszaallitasok();
    ASSERT_TRUE(Kep == &Elotte ? Visszavonas() : Ujra());
    EXPECT_EQ(ReszlegesVisszaallitasok(), Reszlegesek + 1);
    EXPECT_EQ(VElemLista[0], Elso);
    EXPECT_EQ(ModellFajlTartalma(), *Kep);
    const std::string Most = Allapot(Vaszon);
    ModellFelepites(SajatModellKepElemzese(ModellFajlTartalma()));
    EXPECT_EQ(Most, Allapot(Vaszon));
    Elso = VElemLista[0];
  }

  Racsrud({5, 5, 0}, {6, 5, 0});  // onto the node that has only its load
  ASSERT_TRUE(VisszavonasiLepes());
  const std::size_t Reszlegesek = ReszlegesVisszaallitasok();
  ASSERT_TRUE(Visszavonas());
  EXPECT_EQ(ReszlegesVisszaallitasok(), Reszlegesek);
  EXPECT_EQ(ModellFajlTartalma(), Utana);
  EXPECT_EQ(TeherLista.Darab(), 2);
}

// A model whose plate triangle lays out display pairs of its own is built in full.
TEST_F(ReszlegesVisszaallitasTeszt, AModelWithADisplayTriangleIsBuiltInFullAfterActions) {
  Haromszog({0, 0, 0}, {2, 0, 0}, {0, 2, 0});
  TTeherEsKenyszer* t = Tetel(false, 1, sfElmozdulas, {0, 0, -1}, 5.0);
  ASSERT_TRUE(VisszavonasiLepes());
  const std::string Elotte = ModellFajlTartalma();
  ASSERT_TRUE(t->SetParam(TTeherEsKenyszer::SorErtek, InformacioValos(7.0)));
  ASSERT_TRUE(VisszavonasiLepes());
  const std::size_t Reszlegesek = ReszlegesVisszaallitasok();
  ASSERT_TRUE(Visszavonas());
  EXPECT_EQ(ReszlegesVisszaallitasok(), Reszlegesek);
  EXPECT_EQ(ModellFajlTartalma(), Elotte);
}

// A step that changed only a load's value is restored on the same objects.
TEST_F(ReszlegesVisszaallitasTeszt, AValueStepKeepsTheItemsAndRefusesAStaleModel) {
  Gerenda({0, 0, 0}, {2, 0, 0}, {0, 1, 0});
  Befogas(1);
  TTeherEsKenyszer* t = Tetel(false, 2, sfElmozdulas, {0, 0, -1}, 5.0);
  ASSERT_TRUE(VisszavonasiLepes());
  ASSERT_TRUE(t->SetParam(TTeherEsKenyszer::SorErtek, InformacioValos(7.0)));
  ASSERT_TRUE(VisszavonasiLepes());
  const std::string Het = ModellFajlTartalma();
  ASSERT_TRUE(Visszavonas());
  TTeherEsKenyszer* Epitett = TeherLista[0];
  const TVElem* Elem = VElemLista[0];
  const std::size_t Elotte = ReszlegesVisszaallitasok();
  ASSERT_TRUE(Ujra());
  EXPECT_EQ(ReszlegesVisszaallitasok(), Elotte + 1);
  EXPECT_EQ(TeherLista[0], Epitett);
  EXPECT_EQ(VElemLista[0], Elem);
  EXPECT_EQ(TeherLista[0]->GetParam(TTeherEsKenyszer::SorErtek).ValosSzam, 7.0);
  EXPECT_EQ(ModellFajlTartalma(), Het);
  EXPECT_TRUE(ModellValtozott);

  // A change that told of itself (an edit outside a user action) leaves the model no
  // longer the restored one: the next restore builds it in full.
  ASSERT_TRUE(TeherLista[0]->SetParam(TTeherEsKenyszer::SorErtek, InformacioValos(9.0)));
  Ertesit(vaModell);
  ASSERT_TRUE(Visszavonas());
  EXPECT_EQ(ReszlegesVisszaallitasok(), Elotte + 1);
  EXPECT_EQ(TeherLista[0]->GetParam(TTeherEsKenyszer::SorErtek).ValosSzam, 5.0);
}


// Three bars in a row, the middle one apart on nodes of its own that carry a load and a
// constraint, each bar's far node a load; then an action in the middle of the lists. Its
// undo and its redo free or make just what differs (the elements before and after stay
// the same objects) and end in the full build's state.
struct TKozepsoMuvelet {
  const char* Nev;
  void (*Muvelet)();
};
class KozepsoValtozasTeszt : public ReszlegesVisszaallitasTeszt,
                             public ::testing::WithParamInterface<TKozepsoMuvelet> {};

TEST_P(KozepsoValtozasTeszt, IsUndoneAndRedoneOnTheObjectsAroundIt) {
  Racsrud({0, 0, 0}, {1, 0, 0});
  Racsrud({5, 5, 0}, {6, 5, 0}, 1.0, 200.0);
  Racsrud({2, 0, 0}, {3, 0, 0}, 1.0, 300.0);
  Racsrud({3, 0, 0}, {4, 0, 0});
  for (int n = 2; n <= CsomoPontLista.Darab(); ++n) Tetel(false, n, sfElmozdulas, {0, 0, -1}, 1.0 + n);
  Tetel(true, 3, sfElmozdulas, {1, 0, 0}, 0.0);
  Tetel(true, 6, sfElmozdulas, {0, 1, 0}, 0.0);
  ASSERT_TRUE(VisszavonasiLepes());
  const std::string Elotte = ModellFajlTartalma();
  GetParam().Muvelet();
  ASSERT_TRUE(VisszavonasiLepes());
  const std::string Utana = ModellFajlTartalma();
  for (const std::string* Kep : {&Elotte, &Utana, &Elotte}) {
    const TVElem* Elso = VElemLista[0];
    const TVElem* Utolso = VElemLista.Utolso();
    const TTeherEsKenyszer* ElsoTeher = TeherLista[0];
    const std::size_t Reszlegesek = ReszlegesVisszaallitasok();
    ASSERT_TRUE(Kep == &Utana ? Ujra() : Visszavonas());
    if (Kep != &Elotte) ASSERT_TRUE(Visszavonas() && Ujra());  // from the restored model too
    EXPECT_EQ(ReszlegesVisszaallitasok(), Reszlegesek + (Kep != &Elotte ? 3 : 1));
    EXPECT_EQ(VElemLista[0], Elso);
    EXPECT_EQ(VElemLista.Utolso(), Utolso);
    EXPECT_EQ(TeherLista[0], ElsoTeher);
    ASSERT_EQ(ModellFajlTartalma(), *Kep);
    const std::string Most = Allapot(Vaszon);
    ModellFelepites(SajatModellKepElemzese(ModellFajlTartalma()));
    EXPECT_EQ(Most, Allapot(Vaszon));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Muveletek, KozepsoValtozasTeszt,
    ::testing::Values(
        // its nodes go with it, and their load and constraint
        TKozepsoMuvelet{"MiddleDeletedWithItsNodes", [] { delete VElemLista[1]; }},
        TKozepsoMuvelet{"TwoDeleted", [] {
                          TVElem* e = VElemLista[2];
                          delete VElemLista[1];
                          delete e;
                        }},
        // the end leaves its node, which goes, for a new one
        TKozepsoMuvelet{"EndMovedToANewPlace",
                        [] { ASSERT_TRUE(VElemLista[1]->SetParam(TD1C2::SorVegpont, InformacioVektor({7, 7, 0}))); }},
        // the end joins the node of another bar; its own node goes
        TKozepsoMuvelet{"EndMovedOntoANode",
                        [] { ASSERT_TRUE(VElemLista[2]->SetParam(TD1C2::SorKezdopont, InformacioVektor({1, 0, 0}))); }}),
    [](const ::testing::TestParamInfo<TKozepsoMuvelet>& i) { return std::string(i.param.Nev); });

}  // namespace

// The calculation on its worker thread: while it runs the core is calculating (resets
// refused, no results shown, the old ones gone); the hand-over on the calling thread
// gives every digit of the blocking form, tells the listeners there, and brings a
// failure of the worker across as the run's outcome.
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "SzamitasProba.h"
#include "analysis/SzamitasFutas.h"
#include "model/Ellenorzes.h"
#include "model/Ertesitesek.h"

namespace {

// A report that holds the worker at its first operation until the test lets it go, so
// that the test sees the run while it is going; Hiba makes that operation fail.
struct TKapuJelentes : TJelentesNaplo {
  std::mutex Zar;
  std::condition_variable Jel;
  bool Megallt = false, Mehet = false, Hiba = false;
  std::thread::id Szal;

  void MuveletKiiras(const std::string& s) override {
    if (Muveletek.empty()) {
      std::unique_lock<std::mutex> L(Zar);
      Szal = std::this_thread::get_id();
      Megallt = true;
      Jel.notify_all();
      Jel.wait(L, [this] { return Mehet; });
      if (Hiba) throw std::runtime_error("ablak hiba");
    }
    TJelentesNaplo::MuveletKiiras(s);
  }
  void Megvar() {
    std::unique_lock<std::mutex> L(Zar);
    Jel.wait(L, [this] { return Megallt; });
  }
  void Enged() {
    {
      std::lock_guard<std::mutex> L(Zar);
      Mehet = true;
    }
    Jel.notify_all();
  }
};

// A frame of two beams, fixed at one end and loaded at the other.
void Keret() {
  for (const auto& [P, Q] : {std::pair<T3DVektor, T3DVektor>{{0, 0, 0}, {0, 0, 3}},
                             std::pair<T3DVektor, T3DVektor>{{0, 0, 3}, {4, 0, 3}}}) {
    auto* e = new TD1C2S12;
    VElemLista.Hozzaad(e);
    ASSERT_TRUE(e->SetParam(TD1C2::SorKezdopont, InformacioVektor(P)));
    ASSERT_TRUE(e->SetParam(TD1C2::SorVegpont, InformacioVektor(Q)));
    ASSERT_TRUE(e->SetParam(TD1C2::SorYIrany, InformacioVektor({0, 1, 0})));
    const double Ertekek[6] = {0.01, 2e8, 8e7, 2e-5, 1e-5, 1e-5};
    for (int n = 0; n < 6; ++n) ASSERT_TRUE(e->SetParam(TD1C2::SorA + n, InformacioValos(Ertekek[n])));
    ASSERT_TRUE(e->SetParam(TD1C2::SorKezdoCsoport, InformacioEgesz(1)));
    ASSERT_TRUE(e->SetParam(TD1C2::SorVegCsoport, InformacioEgesz(1)));
  }
  Befog(Csp({0, 0, 0}), 1);
  Terhel(Csp({4, 0, 3}), {1, 0, -5}, 10);
}

std::vector<double> Oszlop(const TMatrix& M) {
  std::vector<double> v;
  for (int i = 1; i <= M.SorokSzama(); ++i) v.push_back(M.SzamOlv(i, 1));
  return v;
}

TEST_F(SzamitasTeszt, TheWorkersResultsAreTheBlockingFormsAndArriveOnTheCallingThread) {
  Keret();
  const TSzamitasEredmenye Blokkolo = StatikusSzamitas();
  ASSERT_TRUE(Blokkolo.Sikeres) << Blokkolo.Uzenet();
  const std::vector<double> Szf = Oszlop(*EredmSzf), Rk = Oszlop(*Reakc), Pr = Oszlop(*ProbaVektor);
  const int Reakciok = ReakcioLista.Darab();

  std::vector<std::thread::id> Letrejott;
  bool Torolve = false;
  TFigyeloTag Tag([&](const TErtesites& E) {
    if (E.Valtozas == vaEredmenyekLetrejottek) Letrejott.push_back(std::this_thread::get_id());
    if (E.Valtozas == vaEredmenyekTorolve) Torolve = true;
  });
  TKapuJelentes J;
  TSzamitasFutas Futas;
  Futas.Inditas(J);
  J.Megvar();
  // The run is going: the old results went before it started, none is shown.
  EXPECT_TRUE(Torolve);
  EXPECT_TRUE(SzamitasFolyik());
  EXPECT_FALSE(Futas.Kesz());
  EXPECT_FALSE(VanSzamitasiEredm);
  EXPECT_EQ(GlobMerevs, nullptr);
  EXPECT_TRUE(ReakcioLista.Ures());
  EXPECT_NE(J.Szal, std::this_thread::get_id());
  EXPECT_THROW(MunkamenetAlaphelyzet(), EProgramHiba) << "no new model while calculating";
  EXPECT_THROW(SzamitasiEredmenyekTorlese(), EProgramHiba);
  EXPECT_TRUE(Letrejott.empty());
  J.Enged();

  const TSzamitasEredmenye Er = Futas.Atadas();
  ASSERT_TRUE(Er.Sikeres) << Er.Uzenet();
  EXPECT_FALSE(SzamitasFolyik());
  EXPECT_TRUE(Futas.Kesz());
  EXPECT_TRUE(VanSzamitasiEredm);
  EXPECT_TRUE(SzamitasiEredmenyek.VanSzamitasiEredm);
  EXPECT_EQ(Oszlop(*SzamitasiEredmenyek.EredmSzf), Szf);
  EXPECT_EQ(Oszlop(*Reakc), Rk);
  EXPECT_EQ(Oszlop(*ProbaVektor), Pr);
  EXPECT_EQ(ReakcioLista.Darab(), Reakciok);
  EXPECT_EQ(J.Lepesek.back(), "VanSzamitasiEredm értékadás");
  ASSERT_EQ(Letrejott.size(), 1u);
  EXPECT_EQ(Letrejott[0], std::this_thread::get_id());
}

TEST_F(SzamitasTeszt, AFailureOnTheWorkerBecomesTheOutcomeOnTheCallingThread) {
  Keret();
  int Letrejott = 0;
  TFigyeloTag Tag([&](const TErtesites&) { ++Letrejott; }, 1u << vaEredmenyekLetrejottek);
  TKapuJelentes J;
  J.Hiba = true;
  TSzamitasFutas Futas;
  Futas.Inditas(J);
  J.Megvar();
  J.Enged();
  const TSzamitasEredmenye Er = Futas.Atadas();
  EXPECT_FALSE(Er.Sikeres);
  EXPECT_NE(Er.Hiba.Magyar.find("ablak hiba"), std::string::npos) << Er.Hiba.Magyar;
  EXPECT_NE(Er.Hiba.Angol.find("ablak hiba"), std::string::npos) << Er.Hiba.Angol;
  EXPECT_FALSE(SzamitasFolyik());
  EXPECT_FALSE(VanSzamitasiEredm);
  EXPECT_EQ(GlobMerevs, nullptr);
  EXPECT_TRUE(ReakcioLista.Ures());
  EXPECT_EQ(Letrejott, 0);
  // The model is free again: a new run works.
  EXPECT_TRUE(StatikusSzamitas().Sikeres);
}

TEST_F(SzamitasTeszt, ARunIsHandedOverOnceAndOneRunsAtATime) {
  Keret();
  TSzamitasFutas Futas;
  EXPECT_THROW(Futas.Atadas(), EProgramHiba) << "nothing to hand over";
  TKapuJelentes J;
  Futas.Inditas(J);
  J.Megvar();
  TJelentesNaplo Masik;
  EXPECT_THROW(Futas.Inditas(Masik), EProgramHiba);
  EXPECT_THROW(StatikusSzamitas(), EProgramHiba);
  J.Enged();
  EXPECT_TRUE(Futas.Atadas().Sikeres);
}

}  // namespace

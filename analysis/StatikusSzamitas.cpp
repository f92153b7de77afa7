// The static solution procedure in its twenty steps, the release of the results, the
// outcome of a run.
//
// Memory. Every matrix exists in one full representation at a time: conversions consume
// their source row by row. The stiffness matrix K itself is never held in extended form:
// its extended values are needed only at the constrained degrees of freedom (boundary
// conditions, reactions), and ValosbolSzam, which every conversion applies, is exact and
// repeatable, so forming them where they are used gives every digit that an extended copy
// would give, at a third of the memory. During the decomposition, the largest step, only
// K's constrained rows are kept; K is assembled again afterwards (assembly is
// deterministic, so it is the same matrix) and receives the round trip through the
// extended numbers, as if it had been converted there and back. Rows are sized from the
// elements' freedom numbers before assembly, so that no row carries spare capacity.
#include "analysis/StatikusSzamitas.h"

#include <algorithm>
#include <exception>
#include <new>
#include <thread>
#include <utility>

#include "analysis/Megbizhatosag.h"
#include "elements/VElemek.h"
#include "model/Beallitasok.h"
#include "model/Ellenorzes.h"
#include "model/Ertesitesek.h"
#include "model/ModellAllapot.h"
#include "model/TerhekEsKenyszerek.h"
#include "model/VElemAlap.h"
#include "numerics/Megszakitas.h"

TSzamitasiEredmenyek SzamitasiEredmenyek;
std::unique_ptr<TMatrix>& SzfVektor = SzamitasiEredmenyek.SzfVektor;
std::unique_ptr<TNegyzetesMatrix>& GlobMerevs = SzamitasiEredmenyek.GlobMerevs;
std::unique_ptr<TNegyzetesMatrix>& ModGlobMerevs = SzamitasiEredmenyek.ModGlobMerevs;
std::unique_ptr<TMatrix>& Teher = SzamitasiEredmenyek.Teher;
std::unique_ptr<TMatrix>& EredmSzf = SzamitasiEredmenyek.EredmSzf;
std::unique_ptr<TMatrix>& Reakc = SzamitasiEredmenyek.Reakc;
std::unique_ptr<TMatrix>& ProbaVektor = SzamitasiEredmenyek.ProbaVektor;
double& ProbaMax = SzamitasiEredmenyek.ProbaMax;
double& ProbaMin = SzamitasiEredmenyek.ProbaMin;
std::uint16_t& OsszSzf = SzamitasiEredmenyek.OsszSzf;
std::unique_ptr<TSzamMatrix>& SzmSzf = SzamitasiEredmenyek.SzmSzf;

std::atomic<int> SzamitasFazis{0};
std::atomic<int> SzamitasFazisokSzama{0};

const std::array<std::array<const char*, 2>, muDarab> SzamitasMuveletSzovegek{{
    {"Mátrixok feltöltése ...", "Filling matrices ..."},
    {"Kényszerek beépítése szabadságfok vektorba ...",
     "Building constraints into vector of degrees of freedom ..."},
    {"Merevségi mátrix felépítése ...", "Building stiffness matrix ..."},
    {"Peremfeltételek beépítése ...", "Incorporating boundary conditions ..."},
    {"Merevségi mátrix bontása ...", "Decomposition of stiffness matrix ..."},
    {"Egyenletrendszer megoldása ...", "Solving the equation system ..."},
    {"Reakciók számítása ...", "Calculating reactions ..."},
    {"Elem saját mátrixok számítása ...", "Calculating element matrices ..."},
    {"Memória felszabadítása ...", "Releasing memory ..."},
}};

std::string SzamitasMuveletSzovege(TSzamitasMuvelet m) {
  return SzamitasMuveletSzovegek[static_cast<std::size_t>(m)][Nyelv == 2 ? 1 : 0];
}

const std::string& TKetNyelvuSzoveg::Aktualis() const { return Nyelv == 2 ? Angol : Magyar; }

ESzamitasHiba::ESzamitasHiba(TKetNyelvuSzoveg Szoveg)
    : std::runtime_error(Szoveg.Angol), FSzoveg(std::move(Szoveg)) {}

std::string TSzamitasEredmenye::Uzenet() const {
  std::string u;
  auto Hozzaad = [&u](const TKetNyelvuSzoveg& s) {
    if (!u.empty()) u += '\n';
    u += s.Aktualis();
  };
  if (!Sikeres) Hozzaad(Hiba);
  for (const TKetNyelvuSzoveg& f : Figyelmeztetesek) Hozzaad(f);
  return u;
}

// ---- Release ----

void SzamitasiEredmenyekTorlese() {
  ELLENORIZ(!SzamitasFolyik());
  SzamitasiEredmenyekElengedese();
  Ertesit(vaEredmenyekTorolve);
}

void SzamitasiEredmenyekElengedese() {
  SzfVektor.reset();
  GlobMerevs.reset();
  ModGlobMerevs.reset();
  Teher.reset();
  Reakc.reset();
  EredmSzf.reset();
  ProbaVektor.reset();
  SzmSzf.reset();
  MegbizhatosagTorlese();
  // A reaction leaves its list and its node when freed.
  while (TTeherEsKenyszer* r = ReakcioLista.Utolso()) delete r;
  // Only the finite elements carry results; a bare element of the model layer (as the
  // model's own tests make) has none to release.
  for (int h = 0; h < VElemLista.Darab(); ++h)
    if (auto* e = dynamic_cast<TVElemTeljes*>(VElemLista[h])) e->EredmenyekTorlese();
  for (int h = 0; h < CsomoPontLista.Darab(); ++h)
    CsomoPontLista[h]->HelyVek = CsomoPontLista[h]->GetEredetiHelyVek();
  ProbaMax = ProbaMin = 0.0;
  OsszSzf = 0;
  VanSzamitasiEredm = false;
}

namespace {

// The working copies of one run; whatever is left of them is freed with the run.
struct TMunkaMatrixok {
  std::unique_ptr<TSzamNegyzetesMatrix> SzmModMerevs;
  std::unique_ptr<TSzamMatrix> SzmTeher;
  std::unique_ptr<TSzamMatrix> SzmModTeher;
  std::unique_ptr<TSzamMatrix> SzmReakc;
  std::unique_ptr<TSzamMatrix> ProbaJobbOldal;  // c: the row sums
  std::unique_ptr<TSzamMatrix> ProbaMegoldas;   // p: ideally all ones
};

// The extended value of a stiffness cell, as a conversion of K would give it.
inline TSzam MerevsegiSzam(double k) { return ValosbolSzam(k); }

const char* Tengelynev(int t) { return t == 0 ? "x" : t == 1 ? "y" : "z"; }

TKetNyelvuSzoveg SzingularisSzoveg(const TSzingularisSzabadsagFok& D) {
  const std::string VegeMagyar = " Az eredmények nem megbízhatók.";
  const std::string VegeAngol = " The results are not reliable.";
  if (D.Sorszam == 0)
    return {"A módosított merevségi mátrix szinguláris: a felbontás nem talált főelemet." + VegeMagyar,
            "The modified stiffness matrix is singular: the decomposition found no pivot." + VegeAngol};
  const std::string j = std::to_string(D.Sorszam), n = std::to_string(D.CsomoPontSorszam);
  const std::string t = Tengelynev(D.Tengely);
  std::string hu = "A módosított merevségi mátrix szinguláris: a felbontás a(z) " + j +
                   (D.Kerekitesben ? ". szabadságfoknál csak a kerekítés nagyságrendjébe eső főelemet talált ("
                                   : ". szabadságfoknál nem talált főelemet (") +
                   n + ". csomópont, ";
  std::string en = D.Kerekitesben ? "The modified stiffness matrix is singular: the decomposition found only a "
                                    "pivot of the size of rounding at degree of freedom " + j + " (node " + n + ", "
                                  : "The modified stiffness matrix is singular: the decomposition found no pivot "
                                    "at degree of freedom " + j + " (node " + n + ", ";
  if (D.Tipus == sfElmozdulas) {
    hu += "elmozdulás " + t + " irányban a csomópont koordináta-rendszerében).";
    en += "displacement along " + t + " of the node's coordinate system).";
  } else {
    hu += "elfordulás " + t + " tengely körül a csomópont koordináta-rendszerében, " +
          std::to_string(D.Csoport) + ". csoport).";
    en += "rotation about " + t + " of the node's coordinate system, group " +
          std::to_string(D.Csoport) + ").";
  }
  return {hu + VegeMagyar, en + VegeAngol};
}

TKetNyelvuSzoveg FigyelmenKivulSzoveg(bool Kenyszer, int Sorszam) {
  const std::string s = std::to_string(Sorszam);
  if (Kenyszer)
    return {"A(z) " + s + ". kényszer figyelmen kívül maradt: a csomópontján nincs olyan "
                "szabadságfok, amelyre hatna (az elfordulás csoportja nincs a csomóponton).",
            "Constraint " + s + " was ignored: its node has no degree of freedom it could act on "
                "(no rotations of its group at the node)."};
  return {"A(z) " + s + ". teher figyelmen kívül maradt: a csomópontján nincs olyan "
              "szabadságfok, amelyre hatna (az elfordulás csoportja nincs a csomóponton).",
          "Load " + s + " was ignored: its node has no degree of freedom it could act on "
              "(no rotations of its group at the node)."};
}

// An attached item with a direction that addresses no degree of freedom.
bool HatastalanE(const TTeherEsKenyszer& t) {
  return t.CsomoPontomm() && !NullaVektorE(t.Iranyom()) && t.ElsoSzabadsagFoka() == 0;
}

// The number of degrees of freedom the model will have, counted as SzfKezdoSorszamok
// numbers them; in a wide integer, so that a model too large for the matrices is seen.
long long SzabadsagFokokSzama() {
  long long n = 0;
  for (int h = 0; h < CsomoPontLista.Darab(); ++h) {
    const TCsomoPont* c = CsomoPontLista[h];
    if (c->Szfokokk.Tartalmaz(sfElmozdulas)) n += 3;
    if (c->Szfokokk.Tartalmaz(sfElfordulas)) n += 3LL * c->CsoportokSzama();
  }
  return n;
}

// A zero n × n matrix whose rows already span the columns that the elements touching
// them can reach. Assembling into it and trimming the exact zeros at both ends of each
// row (ElemekOsszeallitasa) gives the envelope of assembling into empty rows, without
// the spare capacity that rows grown cell by cell would keep.
std::unique_ptr<TNegyzetesMatrix> MerevsegiMatrixLetrehozasa(int n) {
  std::vector<int> Also(static_cast<std::size_t>(n) + 1, n + 1), Felso(static_cast<std::size_t>(n) + 1, 0);
  for (int h = 0; h < VElemLista.Darab(); ++h) {
    const TVElemTeljes* e = TeljesVElem(VElemLista[h]);
    if (!e->SzamitasbaVehetoE()) continue;
    const std::vector<int> d = e->GlobalisSzabadsagFokok();
    if (d.empty()) continue;
    const auto [Min, Max] = std::minmax_element(d.begin(), d.end());
    for (int r : d) {
      if (r < 1 || r > n) continue;  // the assembly itself reports such a fault
      Also[static_cast<std::size_t>(r)] = std::min(Also[static_cast<std::size_t>(r)], std::max(*Min, 1));
      Felso[static_cast<std::size_t>(r)] = std::max(Felso[static_cast<std::size_t>(r)], std::min(*Max, n));
    }
  }
  auto K = TNegyzetesMatrix::CreateNullakkal(n);
  for (int r = 1; r <= n; ++r) {
    const int a = Also[static_cast<std::size_t>(r)], f = Felso[static_cast<std::size_t>(r)];
    if (f < a) continue;
    TBurkoltSor<double>& S = K->Sor(r);
    S.Elso = a;
    S.E.assign(static_cast<std::size_t>(f - a + 1), 0.0);
  }
  return K;
}

// Every element's stiffness into K, in list order; then the rows lose their zero ends.
void ElemekOsszeallitasa(TNegyzetesMatrix& K) {
  // The elements' blocks are formed on the threads and added one after the other in
  // the list's order, so every cell takes its terms in the order of the elements.
  // A batch of elements at a time keeps the blocks' memory small.
  constexpr int Koteg = 4096;
  const int Db = VElemLista.Darab();
  std::vector<TVElemTeljes::TGlobalisMerevseg> Blokkok;
  for (int h0 = 0; h0 < Db; h0 += Koteg) {
    const int h1 = std::min(Db, h0 + Koteg);
    Blokkok.assign(static_cast<std::size_t>(h1 - h0), {});
    ReszekbenFuttat(h1 - h0, 64, [&](int Eleje, int Vege) {
      for (int x = Eleje; x <= Vege; ++x) {
        MegszakitasEllenorzese();
        Blokkok[static_cast<std::size_t>(x - 1)] = TeljesVElem(VElemLista[h0 + x - 1])->GlobalisMerevseg();
      }
    });
    for (const auto& B : Blokkok) TVElemTeljes::MerevsegetHozzaad(B, K);
  }
  for (int r = 1; r <= K.SorokSzama(); ++r) {
    TBurkoltSor<double>& S = K.Sor(r);
    std::size_t Eleje = 0, Vege = S.E.size();
    while (Eleje < Vege && S.E[Eleje] == 0.0) ++Eleje;
    while (Vege > Eleje && S.E[Vege - 1] == 0.0) --Vege;
    if (Eleje == Vege) {
      S.Felszabadit();
      continue;
    }
    S.E.erase(S.E.begin() + static_cast<std::ptrdiff_t>(Vege), S.E.end());
    S.E.erase(S.E.begin(), S.E.begin() + static_cast<std::ptrdiff_t>(Eleje));
    S.Elso += static_cast<int>(Eleje);
  }
}

// Sets the conversions' counters for a conversion done here, counted in rows.
void HaladasSorokban(int Osszes) {
  HaladasKesz.store(0);
  HaladasOsszes.store(Osszes);
  HaladasFazisokSzama.store(1);
  HaladasFazis.store(1);
}

class TFutas {
 public:
  TFutas(TSzamolasJelentes& J, TSzamitasEredmenye& Er) : J(J), Er(Er) {}

  // Steps 1-17: the solution into the run's own results. Touches no list that a redraw
  // walks and no result that is shown.
  void Vegrehajt();
  // Steps 18-20 on the thread that owns the model: the nodes' displaced places, the
  // reaction objects, and the results handed over to SzamitasiEredmenyek.
  void Befejez();
  // Ends a failed run in order: working copies, partial results and progress go.
  void Rendrakas();

  // The run's own results, built aside.
  TSzamitasiEredmenyek E;

 private:
  // The steps write their results under the names the rest of the program reads.
  std::unique_ptr<TMatrix>& SzfVektor = E.SzfVektor;
  std::unique_ptr<TNegyzetesMatrix>& GlobMerevs = E.GlobMerevs;
  std::unique_ptr<TNegyzetesMatrix>& ModGlobMerevs = E.ModGlobMerevs;
  std::unique_ptr<TMatrix>& Teher = E.Teher;
  std::unique_ptr<TMatrix>& EredmSzf = E.EredmSzf;
  std::unique_ptr<TMatrix>& Reakc = E.Reakc;
  std::unique_ptr<TMatrix>& ProbaVektor = E.ProbaVektor;
  double& ProbaMax = E.ProbaMax;
  double& ProbaMin = E.ProbaMin;
  std::uint16_t& OsszSzf = E.OsszSzf;
  std::unique_ptr<TSzamMatrix>& SzmSzf = E.SzmSzf;

  void Muvelet(TSzamitasMuvelet m) { J.MuveletKiiras(SzamitasMuveletSzovege(m)); }
  void Muvelet(TSzamitasMuvelet m, int Lepes) {
    J.MuveletKiiras(SzamitasMuveletSzovege(m) + " " + std::to_string(Lepes));
  }
  void Nyom(const char* Szoveg) { J.LepesKiiras(Szoveg); }
  void HaladasBe(const std::atomic<int>& Fazis, const std::atomic<int>& Fazisok) {
    J.HaladasBe(Fazis, Fazisok, HaladasKesz, HaladasOsszes);
    HaladasFut = true;
  }
  void HaladasKi() {
    HaladasFut = false;
    J.HaladasKi();
  }

  void SzabadsagFokLista();
  void Peremfeltetelek();
  void Reakciok();
  void NagysagrendSzuro();
  void MerevsegOdaVissza();
  void CsomopontHelyek();
  void ReakcioObjektumok();

  TSzamolasJelentes& J;
  TSzamitasEredmenye& Er;
  TMunkaMatrixok M;
  std::vector<int> Kotott;  // the constrained degrees of freedom, increasing
  // K's rows at the constrained degrees of freedom, kept while K itself is released.
  std::vector<TBurkoltSor<double>> KotottSorok;
  int n = 0;
  bool HaladasFut = false;
};

void TFutas::SzabadsagFokLista() {
  SzfLista.clear();
  for (int h = 0; h < CsomoPontLista.Darab(); ++h) {
    TCsomoPont* c = CsomoPontLista[h];
    if (c->Szfokokk.Tartalmaz(sfElmozdulas))
      for (int k = 0; k < 3; ++k) TSzabadsagFok::Create(sfElmozdulas, 0, c);
    if (c->Szfokokk.Tartalmaz(sfElfordulas)) {
      TCsoportok Latott;
      for (const TVElem* e : c->KapcsolodoVElemek) {
        const std::uint8_t g = c->ElemCsoportja(e);
        if (g == 0 || Latott[g]) continue;
        Latott.set(g);
        for (int k = 0; k < 3; ++k) TSzabadsagFok::Create(sfElfordulas, g, c);
      }
    }
  }
}

void TFutas::Peremfeltetelek() {
  // Pass 1: f := f − K(·, s)·u(s). A zero prescribed value or a cell outside K's stored
  // range gives an exact zero product, which changes no sum.
  for (int s : Kotott) {
    MegszakitasEllenorzese();
    const TSzam& u = SzmSzf->SzamOlv(s, 1);
    if (NullaE(u)) continue;
    for (int o = 1; o <= n; ++o) {
      const TBurkoltSor<double>& Sor = GlobMerevs->Sor(o);
      if (!Sor.Tarolja(s)) continue;
      const double k = Sor.E[static_cast<std::size_t>(s - Sor.Elso)];
      if (k == 0.0) continue;
      TSzam p = MerevsegiSzam(k);
      SzamSzoroz(p, u);
      SzamKivon(*M.SzmModTeher->SzamElem(o, 1), p);
    }
  }
  Nyom("Peremfelt beép Step i");

  // Pass 2: rows and columns of the constrained freedoms become zero, their diagonals
  // one. Emptied cells read as zero; a zeroed cell inside a row's range stays stored,
  // while the zeroed cells at either end of a row leave its range, so the
  // decomposition does not work through them.
  TSzamNegyzetesMatrix& A = *M.SzmModMerevs;
  std::vector<char> KotottE(static_cast<std::size_t>(n) + 1, 0);
  for (int s : Kotott) {
    KotottE[static_cast<std::size_t>(s)] = 1;
    A.Sor(s).Felszabadit();
  }
  for (int o = 1; o <= n; ++o) {
    TBurkoltSor<TSzam>& S = A.Sor(o);
    if (KotottE[static_cast<std::size_t>(o)] || S.E.empty()) continue;
    for (std::size_t x = 0; x < S.E.size(); ++x)
      if (KotottE[static_cast<std::size_t>(S.Elso) + x]) S.E[x] = TSzam();
    std::size_t Eleje = 0, Vege = S.E.size();
    while (Eleje < Vege && KotottE[static_cast<std::size_t>(S.Elso) + Eleje]) ++Eleje;
    while (Vege > Eleje && KotottE[static_cast<std::size_t>(S.Elso) + Vege - 1]) --Vege;
    if (Eleje == Vege) {
      S.Felszabadit();
      continue;
    }
    S.E.erase(S.E.begin() + static_cast<std::ptrdiff_t>(Vege), S.E.end());
    S.E.erase(S.E.begin(), S.E.begin() + static_cast<std::ptrdiff_t>(Eleje));
    S.Elso += static_cast<int>(Eleje);
  }
  for (int s : Kotott) A.SzamIr(s, s, SzamEgy);
  Nyom("Peremfelt beép Step ii");

  // Pass 3: the prescribed values stand on the right-hand side.
  for (int s : Kotott) M.SzmModTeher->SzamIr(s, 1, SzmSzf->SzamOlv(s, 1));
  Nyom("Peremfelt beép Step iii");
}

void TFutas::Reakciok() {
  // K·u at the constrained rows, summed k = 1, 2, ... as the product does; the free rows
  // are zero in the end and are not formed.
  for (std::size_t h = 0; h < Kotott.size(); ++h) {
    MegszakitasEllenorzese();
    const int i = Kotott[h];
    const TBurkoltSor<double>& Sor = KotottSorok[h];
    TSzam s;
    for (std::size_t x = 0; x < Sor.E.size(); ++x) {
      if (Sor.E[x] == 0.0) continue;
      TSzam p = MerevsegiSzam(Sor.E[x]);
      SzamSzoroz(p, SzmSzf->SzamOlv(Sor.Elso + static_cast<int>(x), 1));
      SzamHozzaad(s, p);
    }
    M.SzmReakc->SzamIr(i, 1, s);
  }
  Nyom("Szm merevs szor szm szf");
  for (int i : Kotott) SzamKivon(*M.SzmReakc->SzamElem(i, 1), M.SzmTeher->SzamOlv(i, 1));
  Nyom("Szm reakc ból szm teher");
  std::vector<TBurkoltSor<double>>().swap(KotottSorok);
  // The free rows of SzmReakc were never written: they are zero.
  Nyom("Ha szfvek(i)=nil akkor szmreakc(i):=nulla");
}

void TFutas::NagysagrendSzuro() {
  // Forces and moments are judged separately, each against the largest exponent among
  // its NON-ZERO reactions: an exact zero (exponent 0) says nothing about the size of
  // the others and must not raise the limit; a kind whose reactions are all zero
  // filters nothing.
  bool Van[2] = {false, false};
  int Emax[2] = {0, 0};
  for (int i : Kotott) {
    const TSzam& r = M.SzmReakc->SzamOlv(i, 1);
    if (NullaE(r)) continue;
    const int t = SzfLista[static_cast<std::size_t>(i - 1)]->Tipus;
    if (!Van[t] || r.Kitevo() > Emax[t]) Emax[t] = r.Kitevo();
    Van[t] = true;
  }
  for (int i : Kotott) {
    const TSzam& r = M.SzmReakc->SzamOlv(i, 1);
    const int t = SzfLista[static_cast<std::size_t>(i - 1)]->Tipus;
    if (Van[t] && !NullaE(r) && r.Kitevo() < Emax[t] - NRkul) M.SzmReakc->SzamIr(i, 1, SzamNulla);
  }
}

void TFutas::MerevsegOdaVissza() {
  // The factors have stopped growing: their spare capacity goes before K comes back.
  for (TBurkoltSor<TSzam>& S : M.SzmModMerevs->Sorok()) S.E.shrink_to_fit();
  GlobMerevs = MerevsegiMatrixLetrehozasa(n);
  ElemekOsszeallitasa(*GlobMerevs);
  HaladasSorokban(n);
  ReszekbenFuttat(n, 256, [&](int Eleje, int Vege) {
    for (int r = Eleje; r <= Vege; ++r) {
      MegszakitasEllenorzese();
      for (double& x : GlobMerevs->Sor(r).E) x = SzamValosba(MerevsegiSzam(x));
      HaladasKesz.fetch_add(1);
    }
  });
}

void TFutas::CsomopontHelyek() {
  for (int h = 0; h < CsomoPontLista.Darab(); ++h) {
    TCsomoPont* c = CsomoPontLista[h];
    const int k = c->SzfKSsz;
    if (!c->Szfokokk.Tartalmaz(sfElmozdulas) || k < 1 || k + 2 > n) continue;
    T3DVektor d{EredmSzf->SzamOlv(k, 1), EredmSzf->SzamOlv(k + 1, 1), EredmSzf->SzamOlv(k + 2, 1)};
    if (const TKoordinataRendszer* R = c->KoordinataRendszere()) d = R->PontomAlapRendszerembenV1t0(d);
    c->HelyVek = VektorOsszeg({c->GetEredetiHelyVek(), d});
  }
}

void TFutas::ReakcioObjektumok() {
  for (int i = 1; i + 2 <= n; i += 3) {
    const T3DVektor r{Reakc->SzamOlv(i, 1), Reakc->SzamOlv(i + 1, 1), Reakc->SzamOlv(i + 2, 1)};
    const TSzabadsagFok* D = SzfLista[static_cast<std::size_t>(i - 1)].get();
    if (!NullaVektorE(r)) {
      TReakcio* R = TReakcio::LetreHoz(D->CsomoPontom, EgysegVektor(r), Hossz(r), D->Tipus, D->Csoport);
      if (MegjVezAllapot.CBReakciok) R->Megjelenit(AktualisMuvelet);
    }
    for (int k = 0; k < 3; ++k) SzfLista[static_cast<std::size_t>(i - 1 + k)].reset();
  }
}

void TFutas::Vegrehajt() {
  // 1.
  Muvelet(muMatrixokFeltoltese);
  Nyom("Lépés kijelez");
  // The old results were released on the calling thread before the run started.
  Nyom("Sz eredm töröl");
  // Row and column numbers are 16-bit: a larger model is refused before anything is
  // built.
  const long long Szf = SzabadsagFokokSzama();
  if (Szf > MaxMatrixMeret) {
    const std::string s = std::to_string(Szf), m = std::to_string(MaxMatrixMeret);
    throw ESzamitasHiba({"A számítás nem indítható: a modellnek " + s +
                             " szabadságfoka van, de legfeljebb " + m + " kezelhető.",
                         "The calculation cannot start: the model has " + s +
                             " degrees of freedom, but at most " + m + " can be handled."});
  }

  // 2.-4.
  SzabadsagFokLista();
  Nyom("Szf lista létrehoz");
  SzfKezdoSorszamok();
  Nyom("Szf kezdosorsz akt");
  SzfVektor = std::make_unique<TMatrix>(0, 1);
  Nyom("Szf vektor létrehoz");
  for (std::size_t i = 0; i < SzfLista.size(); ++i) SzfVektor->SorralBovit(SzfVektor->SorokSzama());
  Nyom("Szf vektor tölt nil-lel");
  OsszSzf = SzfVektor->SorokSzama();
  n = OsszSzf;
  Nyom("OsszSzf értékad");
  Nyom("Lépés kijelez");

  // 5.
  Muvelet(muKenyszerekBeepitese);
  for (int h = 0; h < KenyszerLista.Darab(); ++h) {
    const auto* k = static_cast<const TKenyszer*>(KenyszerLista[h]);
    if (HatastalanE(*k)) Er.Figyelmeztetesek.push_back(FigyelmenKivulSzoveg(true, h + 1));
    k->GlobSzabadsagfokMatrixba(*SzfVektor);
  }
  Nyom("Kényszerek szf vektorba");
  for (int i = 1; i <= n; ++i)
    if (SzfVektor->ElemOlv(i, 1)) {
      SzfLista[static_cast<std::size_t>(i - 1)]->VanKenyszer = true;
      Kotott.push_back(i);
    }
  Nyom("Szf lista VanKenyszer bool értékadás");

  // 6.
  SzmSzf = TSzamMatrix::CreateNullakkal(n, 1);
  Nyom("Szm szf vektor létrehoz");
  for (int i : Kotott) SzmSzf->SzamIr(i, 1, ValosbolSzam(*SzfVektor->ElemOlv(i, 1)));
  Nyom("Szm szf vektor nem nil tölt");

  // 7.
  Muvelet(muMerevsegiMatrixFelepitese);
  GlobMerevs = MerevsegiMatrixLetrehozasa(n);
  Nyom("Merevs mártix létrehoz");
  ElemekOsszeallitasa(*GlobMerevs);
  Nyom("Velemek merevs mártix-ba");
  ModGlobMerevs = GlobMerevs->Masol();
  Nyom("Módosuló mer mátrix másolás");
  Nyom("Itt");

  // 8. K keeps its real form (see the head of this file): phase 1 has nothing to move.
  SzamitasFazisokSzama.store(2);
  SzamitasFazis.store(1);
  HaladasBe(SzamitasFazis, SzamitasFazisokSzama);
  Nyom("Szm merevs mátrix létrehoz");
  SzamitasFazis.store(2);
  M.SzmModMerevs = TSzamNegyzetesMatrix::CreateMatrixbol(std::move(ModGlobMerevs));
  HaladasKi();
  Nyom("Szm módosuló mer mátrix létrehoz");
  Nyom("Itt2");

  // 9.
  Teher = TMatrix::CreateNullakkal(n, 1);
  Nyom("Teher vektor létrehoz");
  for (int h = 0; h < TeherLista.Darab(); ++h) {
    const auto* t = static_cast<const TTeher*>(TeherLista[h]);
    if (HatastalanE(*t)) Er.Figyelmeztetesek.push_back(FigyelmenKivulSzoveg(false, h + 1));
    t->GlobTeherVektorba(*Teher);
  }
  Nyom("Teher vektor tölt");
  std::unique_ptr<TMatrix> ModTeher = Teher->Masol();
  Nyom("Modosuló teher vek másolás");
  M.SzmTeher = TSzamMatrix::CreateMatrixbol(std::move(Teher));
  Nyom("Szm teher vektor létrehoz");
  M.SzmModTeher = TSzamMatrix::CreateMatrixbol(std::move(ModTeher));
  Nyom("Szm módosuló teh vektor létrehoz");
  M.SzmReakc = TSzamMatrix::CreateNullakkal(n, 1);
  Nyom("Szm reakció vektor létrehoz");

  // 10.
  Muvelet(muPeremfeltetelekBeepitese);
  Nyom("Lépés kijelez");
  Peremfeltetelek();
  KotottSorok.reserve(Kotott.size());
  for (int i : Kotott) KotottSorok.push_back(GlobMerevs->Sor(i));
  GlobMerevs.reset();

  // 11. The check: the row sums as right-hand side give all ones for a sound matrix.
  Muvelet(muMerevsegiMatrixBontasa);
  Nyom("Lépés kijelez");
  M.ProbaJobbOldal = std::make_unique<TSzamMatrix>(n, 1);
  std::vector<TSzam> Osszegek(static_cast<std::size_t>(n));
  ReszekbenFuttat(n, 256, [&](int Eleje, int Vege) {
    for (int o = Eleje; o <= Vege; ++o) {
      MegszakitasEllenorzese();
      for (const TSzam& x : M.SzmModMerevs->Sor(o).E) SzamHozzaad(Osszegek[static_cast<std::size_t>(o - 1)], x);
    }
  });
  for (int o = 1; o <= n; ++o) M.ProbaJobbOldal->SzamIr(o, 1, Osszegek[static_cast<std::size_t>(o - 1)]);
  M.ProbaMegoldas = TSzamMatrix::CreateNullakkal(n, 1);
  HaladasBe(HaladasFazis, HaladasFazisokSzama);
  M.SzmModMerevs->LUbont();
  Nyom("LUbont");
  HaladasKi();
  if (M.SzmModMerevs->Elojel == 0) {
    // The run goes on as the procedure always did, but it says so.
    Er.Szingularis = true;
    TSzingularisSzabadsagFok& D = Er.MegalltSzabadsagFok;
    const int j = M.SzmModMerevs->MegalltOszlop;  // 0: it did not stop
    if (j >= 1 && j <= n) {
      const TSzabadsagFok* r = SzfLista[static_cast<std::size_t>(j - 1)].get();
      D.Sorszam = j;
      D.CsomoPontSorszam = r->CsomoPontom->ModellListaHelye() + 1;
      D.Tipus = r->Tipus;
      D.Tengely = (j - r->CsomoPontom->SzfKSsz) % 3;
      D.Csoport = r->Csoport;
      D.Kerekitesben = M.SzmModMerevs->KerekitesiFoelem;
    }
    Er.Figyelmeztetesek.insert(Er.Figyelmeztetesek.begin(), SzingularisSzoveg(D));
  }
  // The check solution and the solution of step 12 read only the finished factors:
  // they run side by side (each on its own, so every digit is what one after the
  // other gives).
  std::exception_ptr ProbaHiba;
  {
    std::jthread Proba([&] {
      try {
        M.SzmModMerevs->LUold(*M.ProbaMegoldas, *M.ProbaJobbOldal);
      } catch (...) {
        ProbaHiba = std::current_exception();
      }
    });

    // 12.
    Muvelet(muEgyenletrendszerMegoldasa);
    Nyom("Lépés kijelez");
    M.SzmModMerevs->LUold(*SzmSzf, *M.SzmModTeher);
  }
  if (ProbaHiba) std::rethrow_exception(ProbaHiba);
  Nyom("LUold");
  M.ProbaJobbOldal.reset();

  // 13., 14.
  Muvelet(muReakciokSzamitasa);
  Nyom("Lépés kijelez");
  Reakciok();
  if (NRkulAlkalmaz) NagysagrendSzuro();
  Nyom("if NRkulAlkalmaz");

  // 15.
  Muvelet(muElemSajatMatrixok);
  Nyom("Lépés kijelez");
  // Each element fills its own results from the shared solution: side by side.
  ReszekbenFuttat(VElemLista.Darab(), 64, [&](int Eleje, int Vege) {
    for (int h = Eleje; h <= Vege; ++h) {
      MegszakitasEllenorzese();
      TeljesVElem(VElemLista[h - 1])->SajatMatrixokatToltt(*SzmSzf);
    }
  });
  Nyom("Ve saját mátrixokat tölt");

  // 16. Back to reals, each source consumed as it is converted.
  HaladasBe(HaladasFazis, HaladasFazisokSzama);
  Muvelet(muMemoriaFelszabaditasa, 1);
  M.SzmModTeher.reset();
  Nyom("Szm módosuló teher Free");
  Muvelet(muMemoriaFelszabaditasa, 2);
  MerevsegOdaVissza();
  Nyom("GlobMerevs:= SzmMerevs.Konvert");
  Muvelet(muMemoriaFelszabaditasa, 3);
  ModGlobMerevs = M.SzmModMerevs->KonvertalMatrixba();
  M.SzmModMerevs.reset();
  Nyom("ModGlobMerevs:= SzmModMerevs.Konvert");
  Muvelet(muMemoriaFelszabaditasa, 4);
  SzmEredmSzf = SzmSzf->Masol();
  EredmSzf = SzmSzf->KonvertalMatrixba();
  SzmSzf.reset();
  Nyom("EredmSzf:= SzmSzf.Konvert");
  Muvelet(muMemoriaFelszabaditasa, 5);
  Teher = M.SzmTeher->KonvertalMatrixba();
  M.SzmTeher.reset();
  Nyom("Teher:= SzmTeher.Konvert");
  Muvelet(muMemoriaFelszabaditasa, 6);
  Reakc = M.SzmReakc->KonvertalMatrixba();
  M.SzmReakc.reset();
  Nyom("Reakc:= SzmReakc.Konvert");
  Muvelet(muMemoriaFelszabaditasa, 7);
  ProbaVektor = M.ProbaMegoldas->KonvertalMatrixba();
  M.ProbaMegoldas.reset();
  HaladasKi();

  // 17.
  ProbaMax = ProbaMin = 0.0;
  if (n >= 1) {
    ProbaMax = ProbaMin = ProbaVektor->SzamOlv(1, 1);
    for (int i = 2; i <= n; ++i) {
      const double x = ProbaVektor->SzamOlv(i, 1);
      if (x > ProbaMax) ProbaMax = x;
      if (x < ProbaMin) ProbaMin = x;
    }
  }

}

void TFutas::Befejez() {
  // 18.-20.
  CsomopontHelyek();
  Nyom("Csp módosult helyek");
  ReakcioObjektumok();
  Nyom("Reakcok létrehozása");
  SzfLista.clear();
  Nyom("Szflista Clear");
  E.VanSzamitasiEredm = true;
  SzamitasiEredmenyek = std::move(E);
  // The audit reads the results handed over.
  EgyensulyEllenorzes(Er);
  VanSzamitasiEredm = true;
  Er.Sikeres = true;
  Nyom("VanSzamitasiEredm értékadás");
}

void TFutas::Rendrakas() {
  M = TMunkaMatrixok{};
  SzmSzf.reset();
  if (HaladasFut) {
    HaladasFut = false;
    try {
      J.HaladasKi();
    } catch (...) {
      // The window's trouble must not keep the model's results half released.
    }
  }
  SzamitasiEredmenyekElengedese();
  SzfLista.clear();
  Er.Sikeres = false;
  Er.Szingularis = false;
  Er.MegalltSzabadsagFok = {};
  Er.Figyelmeztetesek.clear();
}

}  // namespace

struct TSzamitasMunka::TBelso {
  explicit TBelso(TSzamolasJelentes& J) : Futas(J, Er) {}
  TSzamitasEredmenye Er;
  TFutas Futas;
  std::exception_ptr Hiba;
};

TSzamitasMunka::TSzamitasMunka(TSzamolasJelentes& Jelentes) : B(std::make_unique<TBelso>(Jelentes)) {}
TSzamitasMunka::~TSzamitasMunka() = default;

void TSzamitasMunka::Szamitas() noexcept {
  try {
    B->Futas.Vegrehajt();
  } catch (...) {
    B->Hiba = std::current_exception();
  }
}

TSzamitasEredmenye TSzamitasMunka::Atadas() {
  TKetNyelvuSzoveg Hiba;
  bool Megszakitva = false;
  try {
    if (B->Hiba) std::rethrow_exception(B->Hiba);
    B->Futas.Befejez();
    MegszakitasTorlese();
    return B->Er;
  } catch (const EMegszakitva&) {
    Megszakitva = true;
    Hiba = {"A számítás megszakítva.", "The calculation was stopped."};
  } catch (const ESzamitasHiba& h) {
    Hiba = h.Szoveg();
  } catch (const std::bad_alloc&) {
    Hiba = {"A számítás leállt: nincs elég memória.",
            "The calculation stopped: there is not enough memory."};
  } catch (const std::exception& e) {
    Hiba = {std::string("A számítás hibával leállt: ") + e.what(),
            std::string("The calculation stopped with an error: ") + e.what()};
  } catch (...) {
    Hiba = {"A számítás ismeretlen hibával leállt.", "The calculation stopped with an unknown error."};
  }
  try {
    B->Futas.Rendrakas();
  } catch (...) {
    // Releasing can only fail on a broken model; the outcome still says the run failed.
    VanSzamitasiEredm = false;
  }
  MegszakitasTorlese();
  B->Er.Hiba = std::move(Hiba);
  B->Er.Megszakitva = Megszakitva;
  return B->Er;
}

void SzamitasElokeszitese() {
  ELLENORIZ(!SzamitasFolyik());
  SzamitasiEredmenyekTorlese();
  // A request left from an earlier run, or made after this one ended, must not stop
  // the next one.
  MegszakitasTorlese();
}

TSzamitasEredmenye StatikusSzamitas(TSzamolasJelentes& Jelentes) {
  SzamitasElokeszitese();
  TSzamitasMunka Munka(Jelentes);
  Munka.Szamitas();
  TSzamitasEredmenye Er = Munka.Atadas();
  if (Er.Sikeres) Ertesit(vaEredmenyekLetrejottek);
  return Er;
}

TSzamitasEredmenye StatikusSzamitas() {
  TNemaSzamolasJelentes Nema;
  return StatikusSzamitas(Nema);
}

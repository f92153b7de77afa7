// The display triangles' data: the flat triangle, the layout of the subdivided triangle
// (grid, small triangles, their map), the placing of its grid with side points shared
// between neighbours, and the colour parameters and displacements of grid points.
#include "elements/KijelzoHaromszog.h"

#include <algorithm>
#include <unordered_map>

#include "elements/VElemek.h"
#include "elements/VElemekBelso.h"
#include "model/Beallitasok.h"
#include "model/Ellenorzes.h"
#include "model/ModellAllapot.h"

using VElemBelso::KiterjedesBovites;
using VElemBelso::KiterjedesKezdes;

THaromszogKijelzo* HaromszogKijelzo = nullptr;
// Increased whenever the corner pairs of a triangle are written, so comparing it with a value kept
// earlier shows whether corners may have changed since.
unsigned long long KijelzoValtozas = 1;

void THaromszogKijelzo::OsztottRajzol(TOsztottHaromSzog& H, TInterfeszFuggveny Muvelet) {
  for (auto& K : H.HaromSzogekk)
    if (K->CsucsokMegvannak()) Rajzol(*K, Muvelet);
}

void THaromszogKijelzo::OsztottFesul(TOsztottHaromSzog& H) {
  for (auto& K : H.HaromSzogekk)
    if (K->CsucsokMegvannak()) Fesul(*K);
}

void THaromszogKijelzo::OsztottRajzolFesul(TOsztottHaromSzog& H, TInterfeszFuggveny Muvelet) {
  OsztottRajzol(H, Muvelet);
  OsztottFesul(H);
}

// The small triangles of a subdivided one are entered here too, because they are built through the
// same constructor as the independent flat ones.
std::list<TOsztatlanHaromszog*> OsztatlanHaromszogLista;
std::list<TOsztottHaromSzog*> OsztottHaromszogLista;

namespace {

constexpr int N = RacsOsztas;

bool EredmenyVan() { return VanSzamitasiEredm; }

// Widens E by P; the first point starts it.
void Bovit(const T3DVektor& P, bool& Elso, TKiterjedes& E) {
  // Without the separate first step the zero extent of a fresh E would pull the origin into the
  // result.
  if (Elso) {
    KiterjedesKezdes(P, E);
    Elso = false;
  } else {
    KiterjedesBovites(P, E);
  }
}

// Writes the model place and its image together, so that the two cannot drift apart.
void Elhelyez(TVektorPar& P, const T3DVektor& Hely) {
  P.Mdb = Hely;
  P.Kep = KepPontja(Hely);
}

// The subdivided triangles by their corners, so that the neighbours along a side are
// found among the few triangles at one node, not among all of them.
std::unordered_multimap<const TVektorPar*, TOsztottHaromSzog*> SarokIndex;
// Numbers the subdivided triangles in order of creation; OldalSzomszedai sorts by it, because the
// hash index gives no dependable order.
unsigned long long KeletkezesSzamlalo = 0;

}  // namespace

// Gives the index in HaromSzogekk for a map cell, so both loops must run in the same order as
// those in the TOsztottHaromSzog constructor. With N = 3 the inverted triangles (1, 1), (1, 2),
// (2, 1) get 0, 1, 2 in cells [2][2], [2][1], [1][2], and the upright ones get 3 to 8 from [0][0]
// on: N · N cells, each filled once.
const std::array<std::array<int, RacsOsztas>, RacsOsztas> HaromszogTerkep = [] {
  std::array<std::array<int, RacsOsztas>, RacsOsztas> t{};
  int h = 0;
  for (int i = 1; i <= N - 1; ++i)
    for (int j = 1; j <= N - i; ++j) t[static_cast<std::size_t>(N - i)][static_cast<std::size_t>(N - j)] = h++;
  for (int j = 0; j <= N - 1; ++j)
    for (int k = 0; k <= N - 1 - j; ++k) t[static_cast<std::size_t>(j)][static_cast<std::size_t>(k)] = h++;
  return t;
}();

// ---- THaromSzog ----

THaromSzog::THaromSzog(TVElem* Gazda) : Tulajdonos(Gazda) {}

void THaromSzog::SetSzinnn(std::uint32_t Szin) { Szinemm = Szin; }

void THaromSzog::RajzolFesul(TInterfeszFuggveny Muvelet) {
  Rajzol(Muvelet);
  Fesul();
}

// ---- TOsztatlanHaromszog ----

TOsztatlanHaromszog::TOsztatlanHaromszog(TVElem* Gazda) : TOsztatlanHaromszog(Gazda, nullptr) {}

TOsztatlanHaromszog::TOsztatlanHaromszog(TVElem* Gazda, TOsztottHaromSzog* Osztott)
    : THaromSzog(Gazda), OsztottGazdaja(Osztott) {
  // The iterator is kept so that the destructor can erase the entry without a search; list
  // iterators stay valid while other triangles come and go.
  ListaHelye = OsztatlanHaromszogLista.insert(OsztatlanHaromszogLista.end(), this);
}

TOsztatlanHaromszog::~TOsztatlanHaromszog() {
  // The edges are released while the corner pointers and the list entry are still in place. The
  // class name is written out because a destructor does not reach an override in a derived class.
  TOsztatlanHaromszog::EllekBonttt();
  OsztatlanHaromszogLista.erase(ListaHelye);
}

TVektorParMutato TOsztatlanHaromszog::GetCsucsPont(int Index) const {
  return (Index >= 0 && Index <= 2) ? CsucsPontok[static_cast<std::size_t>(Index)] : nullptr;
}

void TOsztatlanHaromszog::SetCsucsPont(int Index, TVektorParMutato P) {
  if (Index < 0 || Index > 2) return;
  CsucsPontok[static_cast<std::size_t>(Index)] = P;
  // The fourth entry repeats the first, so side k runs from entry k to entry k + 1 for k = 2 as
  // well.
  if (Index == 0) CsucsPontok[3] = P;
  ++KijelzoValtozas;
}

TKiterjedes TOsztatlanHaromszog::Kiterjedes() const {
  TKiterjedes E;
  bool Elso = true;
  for (int k = 0; k < 3; ++k)
    if (const TVektorPar* P = CsucsPontok[static_cast<std::size_t>(k)]) Bovit(P->Kep, Elso, E);
  return E;
}

void TOsztatlanHaromszog::Rajzol(TInterfeszFuggveny Muvelet) {
  if (HaromszogKijelzo && CsucsokMegvannak()) HaromszogKijelzo->Rajzol(*this, Muvelet);
}

void TOsztatlanHaromszog::ElekRajzolll(TInterfeszFuggveny Muvelet) {
  if (HaromszogKijelzo && CsucsokMegvannak()) HaromszogKijelzo->ElekRajzolll(*this, Muvelet);
}

void TOsztatlanHaromszog::Fesul() {
  if (HaromszogKijelzo && CsucsokMegvannak()) HaromszogKijelzo->Fesul(*this);
}

void TOsztatlanHaromszog::EllekToltt() {
  if (HaromszogKijelzo && CsucsokMegvannak()) HaromszogKijelzo->EllekToltt(*this);
}

void TOsztatlanHaromszog::EllekBonttt() {
  // A triangle without edges does not trouble the display.
  const bool VanEl = std::any_of(Elekk.begin(), Elekk.end(), [](const TEll* e) { return e; });
  if (HaromszogKijelzo && VanEl) HaromszogKijelzo->EllekBonttt(*this);
}

// Only the three corners have a place here: (L1 > 0, 0) is vertex 0, (0, L2 > 0) vertex 1 and (0,
// 0) vertex 2; other points are ignored. The side argument is unused, as the colour goes into both
// groups of three.
void TOsztatlanHaromszog::SetCsucsSzin(int L1, int L2, int, int Szin) {
  int v = -1;
  if (L1 > 0 && L2 == 0)
    v = 0;
  else if (L1 == 0 && L2 > 0)
    v = 1;
  else if (L1 == 0 && L2 == 0)
    v = 2;
  if (v < 0) return;
  CsucsSzinek[static_cast<std::size_t>(v)] = Szin;
  CsucsSzinek[static_cast<std::size_t>(v + 3)] = Szin;
}

// ---- TOsztatlanHaromszogazOsztottban ----

TOsztatlanHaromszogazOsztottban::TOsztatlanHaromszogazOsztottban(TOsztottHaromSzog* Osztott,
                                                                 bool Forditott, int Sor,
                                                                 int Oszlop)
    : TOsztatlanHaromszog(Osztott->Tulaj(), Osztott),
      Forditott(Forditott),
      RacsSor(Sor),
      RacsOszlop(Oszlop) {}

// An upright triangle reaches from its grid point towards larger indices, an inverted one towards
// smaller: the inverted (1, 1) has the vertices (1, 1), (0, 1), (1, 0). SetCsucsSzin relies on the
// inverse of this rule, so change the two together.
std::pair<int, int> TOsztatlanHaromszogazOsztottban::CsucsRacsPontja(int v) const {
  const int a = RacsSor, b = RacsOszlop;
  if (Forditott) {
    if (v == 0) return {a, b};
    if (v == 1) return {a - 1, b};
    return {a, b - 1};
  }
  if (v == 0) return {a, b};
  if (v == 1) return {a + 1, b};
  return {a, b + 1};
}

// ---- TOsztottHaromSzog ----

TOsztottHaromSzog::TOsztottHaromSzog(TVElem* Gazda) : THaromSzog(Gazda) {
  // Runs over the inner grid points in the order RacsFrissitese uses to place them, so h means the
  // same point in both. With N = 4 these are (1, 1), (1, 2), (2, 1). The grid holds the addresses
  // of these members, so they must stay where they are while the triangle lives.
  int h = 0;
  for (int a = 1; a <= N - 2; ++a)
    for (int b = 1; a + b <= N - 1; ++b) {
      TVektorPar* P = &BelsoPontok[static_cast<std::size_t>(h++)];
      VektorParRegisztralasa(P);
      AlapRacs.ElemIr(a, b, P);
    }
  ELLENORIZ(h == BelsoPontokSzama);
  for (auto& Oldal : Szelsoo)
    for (TVektorPar& P : Oldal) VektorParRegisztralasa(&P);

  HaromSzogekk.reserve(static_cast<std::size_t>(N * N));
  // Only zero or non-zero is tested in this constructor: non-zero marks a vertex or side on the
  // boundary of the large triangle.
  constexpr float Szel = 0.01f;
  // Inverted small triangles: vertices (i, j), (i − 1, j), (i, j − 1); no side of
  // theirs lies on the boundary.
  for (int i = 1; i <= N - 1; ++i)
    for (int j = 1; j <= N - i; ++j) {
      auto K = std::make_unique<TOsztatlanHaromszogazOsztottban>(this, true, i, j);
      K->Tipus = htOsztottBelsoo;
      // The sides are inner, but vertices can touch the boundary: (i, j) when i + j = N, (i − 1,
      // j) when i = 1, (i, j − 1) when j = 1.
      K->CsTipus = {i + j == N ? Szel : 0.0f, i == 1 ? Szel : 0.0f, j == 1 ? Szel : 0.0f};
      HaromSzogekk.push_back(std::move(K));
    }
  // Upright small triangles: vertices (j, k), (j + 1, k), (j, k + 1).
  for (int j = 0; j <= N - 1; ++j)
    for (int k = 0; k <= N - 1 - j; ++k) {
      auto K = std::make_unique<TOsztatlanHaromszogazOsztottban>(this, false, j, k);
      // The side opposite the first vertex joins (j + 1, k) and (j, k + 1), so it lies on the line
      // a + b = N exactly when j + k + 1 = N.
      const bool Szelen = j + k + 1 == N;
      // Sides go in vertex order 0–1, 1–2, 2–0. The triangle at (0, 0), with N above 1, has sides
      // 0 and 2 on the boundary and all three vertices marked.
      K->ElTipus = {k == 0 ? Szel : 0.0f, Szelen ? Szel : 0.0f, j == 0 ? Szel : 0.0f};
      K->CsTipus = {(j == 0 || k == 0) ? Szel : 0.0f, (k == 0 || Szelen) ? Szel : 0.0f,
                    (j == 0 || Szelen) ? Szel : 0.0f};
      const bool Kulso = K->CsTipus[0] != 0.0f || K->CsTipus[1] != 0.0f || K->CsTipus[2] != 0.0f;
      K->Tipus = Kulso ? htOsztottKulsoo : htOsztottBelsoo;
      HaromSzogekk.push_back(std::move(K));
    }
  for (auto& K : HaromSzogekk) K->SetSzinnn(Szinemm);
  KisHaromszogekCsucsai();
  ListaHelye = OsztottHaromszogLista.insert(OsztottHaromszogLista.end(), this);
  Keletkezes = ++KeletkezesSzamlalo;
  // Called last, so the display receives a triangle with its small triangles, list entry and
  // creation number in place.
  if (HaromszogKijelzo) HaromszogKijelzo->OsztottLetrejott(*this);
}

TOsztottHaromSzog::~TOsztottHaromSzog() {
  // Neighbours may hold pointers to this triangle's side points. This call gives them back their
  // own points while those pointed to still exist.
  TOsztottHaromSzog::EllekBonttt();
  // An entry left behind would let OldalSzomszedai return a destroyed triangle.
  for (int k = 0; k < 3; ++k) SarokIndexbol(GetCsucsPont(k));
  OsztottHaromszogLista.erase(ListaHelye);
  // The small triangles release their remaining (inner) edges while the pairs the
  // edges end at still exist.
  HaromSzogekk.clear();
  // The pairs are taken out of the register only when no small triangle or edge of this one is
  // left to use them.
  for (auto& Oldal : Szelsoo)
    for (TVektorPar& P : Oldal) VektorParTorlese(&P);
  for (TVektorPar& P : BelsoPontok) VektorParTorlese(&P);
}

// Side s joins corners s and s + 1, and e counts from corner s + 1 back to corner s. With N = 4, s
// = 0 and e = 1 the point is (1, 3), next to corner 1 at (0, 4).
std::pair<int, int> TOsztottHaromSzog::SzelsoPontHelye(int s, int e) {
  if (s == 0) return {e, N - e};
  if (s == 1) return {0, e};
  return {N - e, 0};
}

TOsztatlanHaromszogazOsztottban* TOsztottHaromSzog::TerkepHaromszoge(int a, int b) const {
  // Every cell of the map holds a triangle: the upright ones a + b ≤ N − 1, the
  // inverted ones a + b ≥ N.
  if (a < 0 || b < 0 || a >= N || b >= N) return nullptr;
  const int h = HaromszogTerkep[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)];
  return HaromSzogekk[static_cast<std::size_t>(h)].get();
}

namespace {
// The grid point of corner k (0, 1, 2).
std::pair<int, int> SarokHelye(int k) {
  // The first index is full at corner 0, the second at corner 1, and both are zero at corner 2;
  // the inner points in RacsFrissitese are weighted the same way.
  if (k == 0) return {N, 0};
  if (k == 1) return {0, N};
  return {0, 0};
}
}  // namespace

TVektorParMutato TOsztottHaromSzog::GetCsucsPont(int Index) const {
  if (Index < 0 || Index > 2) return nullptr;
  const auto [a, b] = SarokHelye(Index);
  return AlapRacs.ElemOlv(a, b);
}

void TOsztottHaromSzog::SetCsucsPont(int Index, TVektorParMutato P) {
  // While results exist the corners are fixed and the call has no effect.
  if (Index < 0 || Index > 2 || EredmenyVan()) return;
  const auto [a, b] = SarokHelye(Index);
  // The old corner leaves the index before the new one enters, so the index keeps one entry per
  // corner set. Both steps accept null.
  SarokIndexbol(AlapRacs.ElemOlv(a, b));
  AlapRacs.ElemIr(a, b, P);
  SarokIndexbe(P);
  // A copy, not a link: RacsFrissitese computes from it, so a corner pair moved later does not by
  // itself change the grid.
  EredetiCsucsPontokk[static_cast<std::size_t>(Index)] = P ? *P : TVektorPar{};
  KisHaromszogekCsucsai();
  if (GetCsucsPont(0) && GetCsucsPont(1) && GetCsucsPont(2)) {
    const T3DVektor& P0 = EredetiCsucsPontokk[0].Mdb;
    const T3DVektor n = VektorSzorzat(VektorKulonbseg(EredetiCsucsPontokk[2].Mdb, P0),
                                      VektorKulonbseg(EredetiCsucsPontokk[1].Mdb, P0));
    // Corners on one line give no normal, and the earlier one is kept.
    if (!NullaVektorE(n)) {
      NormEgysVek = EgysegVektor(n);
      // Turning the normal towards positive A makes it independent of the corner order, so that
      // neighbours can be compared. Corners (0, 0, 0), (0, 1, 0), (0, 0, 1) give (−1, 0, 0),
      // stored as (1, 0, 0).
      if (NormEgysVek.A < 0.0) NormEgysVek = SzamSzorVektor(NormEgysVek, -1.0);
    }
  }
}

void TOsztottHaromSzog::SetSzinnn(std::uint32_t Szin) {
  THaromSzog::SetSzinnn(Szin);
  for (auto& K : HaromSzogekk) K->SetSzinnn(Szin);
}

TKiterjedes TOsztottHaromSzog::Kiterjedes() const {
  TKiterjedes E;
  bool Elso = true;
  // Grid points not yet set are skipped, and the images are those of the last placing.
  for (const TVektorParMutato P : AlapRacs.Elemek())
    if (P) Bovit(P->Kep, Elso, E);
  return E;
}

void TOsztottHaromSzog::Rajzol(TInterfeszFuggveny Muvelet) {
  if (HaromszogKijelzo) HaromszogKijelzo->OsztottRajzol(*this, Muvelet);
}

void TOsztottHaromSzog::ElekRajzolll(TInterfeszFuggveny Muvelet) {
  if (HaromszogKijelzo) HaromszogKijelzo->OsztottElekRajzolll(*this, Muvelet);
}

void TOsztottHaromSzog::Fesul() {
  if (HaromszogKijelzo) HaromszogKijelzo->OsztottFesul(*this);
}

void TOsztottHaromSzog::RajzolFesul(TInterfeszFuggveny Muvelet) {
  if (HaromszogKijelzo) HaromszogKijelzo->OsztottRajzolFesul(*this, Muvelet);
}

bool TOsztottHaromSzog::DeformaltNezetben() {
  // The view setting alone is not enough: without results the grid is laid out undeformed.
  return MegjVezAllapot.DeformaltNezet == 1 && EredmenyVan();
}

void TOsztottHaromSzog::SetDeff(int L1, int L2, const T3DVektor& V) {
  if (L1 < 0 || L2 < 0 || L1 + L2 > N) return;
  DefRacs.ElemIr(L1, L2, V);
}

// An inner grid point is a vertex of six small triangles, so its colour is written up to six
// times; at corner (N, 0) only the upright triangle (N − 1, 0) remains. The slot is 3 · Oldal + v:
// side 1, vertex 2 is slot 5.
void TOsztottHaromSzog::SetCsucsSzin(int L1, int L2, int Oldal, int Szin) {
  if (L1 < 0 || L2 < 0 || L1 + L2 > N || (Oldal != 0 && Oldal != 1)) return;
  auto Beir = [&](TOsztatlanHaromszogazOsztottban* K, bool Ford, int v) {
    if (K && K->Forditott == Ford)
      K->CsucsSzinek[static_cast<std::size_t>(3 * Oldal + v)] = Szin;
  };
  // Upright triangles at [j][k] with j + k ≤ N − 1, inverted ones at [N − i][N − j] with
  // i + j ≤ N and i, j ≥ 1: each cell is looked at only when its triangle exists.
  auto Allo = [&](int a, int b, int v) {
    if (a >= 0 && b >= 0 && a + b <= N - 1) Beir(TerkepHaromszoge(a, b), false, v);
  };
  auto Forditottban = [&](int i, int j, int v) {
    if (i >= 1 && j >= 1 && i + j <= N) Beir(TerkepHaromszoge(N - i, N - j), true, v);
  };
  // Each call solves the vertex rule for the triangle: vertex 1 of an upright one is (a + 1, b),
  // so a = L1 − 1, while vertex 1 of an inverted one is (i − 1, j), so i = L1 + 1.
  Allo(L1, L2, 0);
  Allo(L1 - 1, L2, 1);
  Allo(L1, L2 - 1, 2);
  Forditottban(L1, L2, 0);
  Forditottban(L1 + 1, L2, 1);
  Forditottban(L1, L2 + 1, 2);
}

// The small triangles hold copies of the grid's pointers. After AlapRacs is changed this has to
// run, or they would go on using the old pairs.
void TOsztottHaromSzog::KisHaromszogekCsucsai() {
  ++KijelzoValtozas;
  for (auto& K : HaromSzogekk) {
    for (int v = 0; v < 3; ++v) {
      const auto [a, b] = K->CsucsRacsPontja(v);
      K->CsucsPontok[static_cast<std::size_t>(v)] = AlapRacs.ElemOlv(a, b);
    }
    K->CsucsPontok[3] = K->CsucsPontok[0];
  }
}

// Corners are compared by address, so two nodes at the same place do not make a common side. The
// result is the side number in Masik. If this side runs from A to B and side 2 of Masik from B to
// A, it is 2 with Forditva true. On −1 Forditva is not written.
int TOsztottHaromSzog::KozosOldal(const TOsztottHaromSzog& Masik, int s, bool& Forditva) const {
  const TVektorParMutato a = GetCsucsPont(s);
  const TVektorParMutato b = GetCsucsPont((s + 1) % 3);
  if (!a || !b) return -1;
  for (int t = 0; t < 3; ++t) {
    const TVektorParMutato c = Masik.GetCsucsPont(t);
    const TVektorParMutato d = Masik.GetCsucsPont((t + 1) % 3);
    if (!c || !d) return -1;
    if (c == a && d == b) {
      Forditva = false;
      return t;
    }
    if (c == b && d == a) {
      Forditva = true;
      return t;
    }
  }
  return -1;
}

void TOsztottHaromSzog::SarokIndexbe(TVektorParMutato P) {
  if (P) SarokIndex.emplace(P, this);
}

void TOsztottHaromSzog::SarokIndexbol(TVektorParMutato P) {
  if (!P) return;
  auto [Tol, Ig] = SarokIndex.equal_range(P);
  for (auto h = Tol; h != Ig; ++h)
    if (h->second == this) {
      SarokIndex.erase(h);
      return;
    }
}

std::vector<TOsztottHaromSzog*> TOsztottHaromSzog::OldalSzomszedai(int s) const {
  std::vector<TOsztottHaromSzog*> Szomszedok;
  const TVektorParMutato a = GetCsucsPont(s);
  if (!a) return Szomszedok;
  // One end of the side is enough for the search: a triangle along the side has both its corners
  // and so is listed under this one.
  auto [Tol, Ig] = SarokIndex.equal_range(a);
  for (auto h = Tol; h != Ig; ++h) {
    bool Forditva = false;
    if (h->second != this && KozosOldal(*h->second, s, Forditva) >= 0) Szomszedok.push_back(h->second);
  }
  // Makes the choice of neighbour in RacsFrissitese repeatable: its first candidate is the oldest
  // triangle.
  std::sort(Szomszedok.begin(), Szomszedok.end(),
            [](const TOsztottHaromSzog* x, const TOsztottHaromSzog* y) { return x->Keletkezes < y->Keletkezes; });
  return Szomszedok;
}

bool TOsztottHaromSzog::SajatSzelsoPontE(TVektorParMutato P) const {
  // The three rows of Szelsoo follow one another in memory, so one address range covers the side
  // points of all sides.
  const TVektorPar* Eleje = &Szelsoo[0][0];
  return P >= Eleje && P < Eleje + 3 * SzelsoPontokSzama;
}

// Places the own side points, then decides for each whether the grid uses it or a neighbour's,
// then places the inner points, and at the end passes the grid on to the small triangles.
void TOsztottHaromSzog::RacsFrissitese() {
  const bool Deformalt = DeformaltNezetben();
  const double m = Deformalt ? DeformacioSzorzo : 0.0;
  // The square of a tenth of the length step, so squared distances can be compared without a root:
  // a step of 2 gives 0.04, a distance of 0.2.
  const double Kuszob = 0.01 * Leptekek.HosszLeptek() * Leptekek.HosszLeptek();
  auto Eltolas = [&](int a, int b) { return SzamSzorVektor(DefRacs.ElemOlv(a, b), m); };
  const std::array<T3DVektor, 3> C{EredetiCsucsPontokk[0].Mdb, EredetiCsucsPontokk[1].Mdb,
                                   EredetiCsucsPontokk[2].Mdb};

  for (int s = 0; s < 3; ++s) {
    const T3DVektor& cA = C[static_cast<std::size_t>(s)];
    const T3DVektor& cB = C[static_cast<std::size_t>((s + 1) % 3)];
    // The own points always follow the own geometry: a neighbour that uses them sees
    // them at their place.
    for (int e = 1; e <= N - 1; ++e) {
      const auto [a, b] = SzelsoPontHelye(s, e);
      T3DVektor P = OsztoPont(cA, cB, N - e, e);
      if (Deformalt) P = VektorOsszeg({P, Eltolas(a, b)});
      Elhelyez(Szelsoo[static_cast<std::size_t>(s)][static_cast<std::size_t>(e - 1)], P);
    }

    // The neighbour along this side: the first one in the undeformed view, the one
    // whose normal is closest to this one's in the deformed view.
    const TOsztottHaromSzog* Szomszed = nullptr;
    int SzOldal = -1;
    bool SzForditva = false;
    double LegjobbSkalar = 0.0;
    for (const TOsztottHaromSzog* Masik : OldalSzomszedai(s)) {
      bool Forditva = false;
      const int t = KozosOldal(*Masik, s, Forditva);
      if (t < 0) continue;
      const double Skalar = SkalarSzorzat(Masik->NormEgysVek, NormEgysVek);
      // The first candidate is taken whatever its product; later ones replace it only in the
      // deformed view and only with a larger product, such as 0.9 after 0.2.
      if (!Szomszed || (Deformalt && Skalar > LegjobbSkalar)) {
        Szomszed = Masik;
        SzOldal = t;
        SzForditva = Forditva;
        LegjobbSkalar = Skalar;
      }
      if (!Deformalt) break;
    }

    for (int e = 1; e <= N - 1; ++e) {
      const auto [a, b] = SzelsoPontHelye(s, e);
      TVektorParMutato Bejegyzes = &Szelsoo[static_cast<std::size_t>(s)][static_cast<std::size_t>(e - 1)];
      if (Szomszed) {
        // On a side running the other way the count starts from the opposite end: with N = 4,
        // point 1 here is point 3 there.
        const auto [sa, sb] = SzelsoPontHelye(SzOldal, SzForditva ? N - e : e);
        // Read from the neighbour's grid, not from its own points: the entry may already lead to a
        // third triangle's point or back to this one's, so all along the side end up with one
        // pair. A null entry leaves the own point in use.
        const TVektorParMutato Kozos = Szomszed->AlapRacs.ElemOlv(sa, sb);
        bool Megosztja = Kozos != nullptr;
        if (Megosztja && Deformalt) {
          // Shared only where the two deformed points lie within 0.1 pixel.
          const T3DVektor d = VektorKulonbseg(DefRacs.ElemOlv(a, b), Szomszed->DefRacs.ElemOlv(sa, sb));
          // Comparing displacements is enough, as the undeformed points coincide on the common
          // side; m scales them as in the drawing.
          Megosztja = m * m * HosszNegyzet(d) < Kuszob;
        }
        if (Megosztja) Bejegyzes = Kozos;
      }
      AlapRacs.ElemIr(a, b, Bejegyzes);
    }
  }

  int h = 0;
  for (int a = 1; a <= N - 2; ++a)
    for (int b = 1; a + b <= N - 1; ++b) {
      // Starts from corner 2 and goes a / N of the way towards corner 0 and b / N towards corner
      // 1: with N = 4, the point (1, 2) takes a quarter and a half.
      const T3DVektor Du = SzamSzorVektor(VektorKulonbseg(C[0], C[2]), double(a) / N);
      const T3DVektor Dv = SzamSzorVektor(VektorKulonbseg(C[1], C[2]), double(b) / N);
      T3DVektor P = VektorOsszeg({C[2], Du, Dv});
      if (Deformalt) P = VektorOsszeg({P, Eltolas(a, b)});
      Elhelyez(BelsoPontok[static_cast<std::size_t>(h++)], P);
    }
  KisHaromszogekCsucsai();
}

void TOsztottHaromSzog::EllekToltt() {
  if (!GetCsucsPont(0) || !GetCsucsPont(1) || !GetCsucsPont(2)) return;
  // The grid has to be laid out first, because the display builds the edges on its pairs.
  RacsFrissitese();
  if (HaromszogKijelzo) HaromszogKijelzo->OsztottEllekToltt(*this);
}

bool TOsztottHaromSzog::SajatSzelsoPontokVissza(const TOsztottHaromSzog& Masik) {
  bool Valtozott = false;
  for (int s = 0; s < 3; ++s)
    for (int e = 1; e <= N - 1; ++e) {
      const auto [a, b] = SzelsoPontHelye(s, e);
      if (Masik.SajatSzelsoPontE(AlapRacs.ElemOlv(a, b))) {
        // Released once, before the first entry changes, while the grid still names the pairs the
        // edges were made with. The caller has to rebuild them when the result is true.
        if (!Valtozott && HaromszogKijelzo) HaromszogKijelzo->OsztottEllekBonttt(*this);
        Valtozott = true;
        // The own point needs no new placing: RacsFrissitese places it even where a neighbour's is
        // used.
        AlapRacs.ElemIr(a, b, &Szelsoo[static_cast<std::size_t>(s)][static_cast<std::size_t>(e - 1)]);
      }
    }
  if (Valtozott) KisHaromszogekCsucsai();
  return Valtozott;
}

void TOsztottHaromSzog::EllekBonttt() {
  // This triangle's edges go first, before its own grid or a neighbour's is altered.
  if (HaromszogKijelzo) HaromszogKijelzo->OsztottEllekBonttt(*this);
  // Only a triangle along one of the sides can use this one's side points.
  for (int s = 0; s < 3; ++s)
    for (TOsztottHaromSzog* Masik : OldalSzomszedai(s))
      if (Masik->SajatSzelsoPontokVissza(*this) && HaromszogKijelzo) HaromszogKijelzo->OsztottEllekToltt(*Masik);
  // Own side points wherever a neighbour's were used: no entry points outside.
  for (int s = 0; s < 3; ++s)
    for (int e = 1; e <= N - 1; ++e) {
      const auto [a, b] = SzelsoPontHelye(s, e);
      // A side entry not yet set stays null, so points that were not placed do not get into the
      // grid.
      if (AlapRacs.ElemOlv(a, b))
        AlapRacs.ElemIr(a, b, &Szelsoo[static_cast<std::size_t>(s)][static_cast<std::size_t>(e - 1)]);
    }
  KisHaromszogekCsucsai();
}

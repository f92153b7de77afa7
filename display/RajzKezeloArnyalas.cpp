// The shading of the triangles: colour tables, the triangle fill, the edge records
// (sharing, clipping once per redraw, front faces, drawing), the inner-edge visibility
// test, the stress contours and the colour strip of the legend.
//
// Edge records: flat edges and the outer (boundary) edges of subdivided triangles are
// found by the pair of vertex pairs they join, so neighbours share them; an edge lives
// while a triangle uses it. The inner edges of a subdivided triangle are one block of
// records laid out by grid position when the triangle is made; they are re-pointed to
// the current grid points whenever the grid is placed, and never shared.
// Each redraw starts a new round (ElKor): an edge touched for the first time in a round
// is clipped and loses its front face, so the faces of the round compete afresh.
#include "display/Arnyalas.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "display/KepernyoInterfesz.h"
#include "display/MegjelenitesVezerlo.h"
#include "display/RajzKezelo.h"
#include "elements/VElemek.h"
#include "elements/KijelzoHaromszog.h"
#include "elements/VElemLeiro.h"
#include "model/ModellAllapot.h"
#include "model/VElemKezelo.h"
#include "numerics/Szamok.h"

TSzinTabla FolytonosSzinTabla{};
TSzinTabla SavosSzinTabla{};
const std::uint32_t* SzinTabla = FolytonosSzinTabla.data();
std::array<float, 11> SkalaErtekek{};
TMemoriaVaszon SzinskalaKepe;
unsigned ElKor = 1;
bool RacsPontokbolVagas = true;
bool RacsUtvonal = true;
bool RajzolvaFesules = true;

namespace {

constexpr int N = RacsOsztas;
constexpr double Pi = 3.14159265358979323846;

// ---- Colours ----

// The colours the grey rows were built from (KeszSzin: not built yet).
std::uint32_t EpitettDrotvaz = KeszSzin;
std::uint32_t EpitettFelulet = KeszSzin;

inline std::uint32_t Rgb(int r, int g, int b) {
  return static_cast<std::uint32_t>(r) | (static_cast<std::uint32_t>(g) << 8) |
         (static_cast<std::uint32_t>(b) << 16);
}
inline std::uint32_t Tarolhato(std::uint32_t Szin) { return Szin == KeszSzin ? 0u : Szin; }
// Round to nearest, ties to even, without a library call: adding 1.5·2^23 (1.5·2^52)
// pushes the fraction bits out. Pixel values are far below 2^22; anything beyond a
// billion is clamped first (a vertex far off the screen), except where the value is
// known to lie in the window (KerekitKozeli).
inline int KerekitF(float x) { return static_cast<int>((x + 12582912.0f) - 12582912.0f); }
inline int KerekitKozeli(double x) { return static_cast<int>((x + 6755399441055744.0) - 6755399441055744.0); }
inline int Kerekit(double x) { return KerekitKozeli(std::clamp(x, -1e9, 1e9)); }

// The factor of brightness q: max(q, 30)/128 (30 is the least brightness).
inline double Arnyalat(int q) { return std::max(q, 30) / 128.0; }

// The banded table's bands: hue band k covers parameters [24(k − 1), 24k] (a shared
// limit belongs to the later band); brightness group l covers [limit l − 1, limit l].
constexpr std::array<int, 10> SavSzinek{11, 35, 59, 83, 107, 132, 156, 180, 204, 228};
constexpr std::array<int, 31> FenyHatarok{0,  4,  9,  13, 17, 21, 26, 30, 34,  38,  43,
                                          47, 51, 55, 60, 64, 68, 73, 77, 81,  85,  90,
                                          94, 98, 102, 107, 111, 115, 119, 124, 128};
constexpr std::array<int, 30> FenyErtekek{2,  6,  11, 15, 19, 23, 28, 32, 36,  41,
                                          45, 49, 53, 58, 62, 66, 70, 75, 79,  83,
                                          87, 92, 96, 100, 105, 109, 113, 117, 122, 126};

int SavSzine(int p) { return SavSzinek[static_cast<std::size_t>(std::clamp(p / 24, 0, 9))]; }
int SavFenye(int q) {
  std::size_t l = 0;
  while (l + 1 < FenyErtekek.size() && q >= FenyHatarok[l + 1]) ++l;
  return FenyErtekek[l];
}

// ---- The pixel work that may be done in place ----
// When an operation's installed work is the display's own, the loops below write the
// buffers themselves (the same tests, in the same order) instead of calling it per pixel.

TInterfeszFuggveny AlapMunka[rmDarab] = {};

enum TIras { irAltalanos, irSzinMelyseg, irSzinMelysegGazda, irElSzinMelyseg, irElSzinMelysegGazda, irBelsoEl };

bool Helyben(TRajzMuveletSorszam s) {
  return AlapMunka[s] && RajzMuveletMegvalositas[s] == AlapMunka[s] &&
         MelysegPuffer.size() == static_cast<std::size_t>(PufferSzelesseg) * static_cast<std::size_t>(PufferMagassag);
}

TIras IrasFajtaja(TInterfeszFuggveny Muv) {
  if (Muv == MuvSzinMelyseg && Helyben(rmSzinMelyseg)) return irSzinMelyseg;
  if (Muv == MuvSzinMelysegGazda && Helyben(rmSzinMelysegGazda)) return irSzinMelysegGazda;
  if (Muv == MuvElSzinMelyseg && Helyben(rmElSzinMelyseg)) return irElSzinMelyseg;
  if (Muv == MuvElSzinMelysegGazda && Helyben(rmElSzinMelysegGazda)) return irElSzinMelysegGazda;
  if (Muv == MuvBelsoEl && Helyben(rmBelsoEl)) return irBelsoEl;
  return irAltalanos;
}

// A hint to fetch the cache line of p (Iras: it will be written).
inline void Elore(const void* p, bool Iras) {
#if defined(__GNUC__) || defined(__clang__)
  if (Iras)
    __builtin_prefetch(p, 1);
  else
    __builtin_prefetch(p, 0);
#else
  (void)p;
  (void)Iras;
#endif
}

// The buffers held in locals while a loop writes them: to the compiler a colour written
// through a pointer could be the width or a buffer's address, reloaded after each write.
struct TPufferek {
  std::size_t W;
  float* Z;
  std::uint32_t* S;
  TAlapOsszetevo** G;
  void** E;
  std::uint64_t* J;
  T3DVektor* P;
  static TPufferek Most() {
    return {static_cast<std::size_t>(PufferSzelesseg), MelysegPuffer.data(), SzinPuffer.data(), GazdaPuffer.data(),
            ElPuffer.data(), ElJelzok.data(), PontPuffer.data()};
  }
  std::size_t Index(int V, int F) const { return static_cast<std::size_t>(F) * W + static_cast<std::size_t>(V); }
};

// Cell i of a pixel that is nearer than the stored one, written as I says (not the
// general kind): the inner-edge test, then depth, colour and what else the kind stores.
template <TIras I>
inline void CellaIrasa(const TPufferek& B, std::size_t i, TAlapOsszetevo* Gazda, TEll* El, float M,
                       const T3DVektor& Vek, std::uint32_t Szin) {
  if constexpr (I == irBelsoEl) {
    if ((B.J[i >> 6] >> (i & 63)) & 1u) {
      void* Tarolt = B.E[i];
      if (Tarolt && BelsoElLathato && !BelsoElLathato(Tarolt, B.P[i], El)) return;
    }
  }
  B.Z[i] = M;
  B.S[i] = Szin;
  if constexpr (I == irSzinMelysegGazda || I == irElSzinMelysegGazda) B.G[i] = Gazda;
  if constexpr (I == irElSzinMelyseg || I == irElSzinMelysegGazda) {
    B.E[i] = El;
    std::atomic_ref<std::uint64_t>(B.J[i >> 6]).fetch_or(std::uint64_t{1} << (i & 63), std::memory_order_relaxed);
    B.P[i] = Vek;
  }
}

// One pixel (V, F) inside the drawing window.
template <TIras I>
inline void Pixel(TInterfeszFuggveny Muv, TAlapOsszetevo* Gazda, TEll* El, int V, float M, int F,
                  const T3DVektor& Vek, std::uint32_t Szin) {
  if constexpr (I == irAltalanos) {
    Muv(Gazda, El, V, M, F, Vek, Szin);
  } else {
    const TPufferek B = TPufferek::Most();
    const std::size_t i = B.Index(V, F);
    if (M > B.Z[i]) CellaIrasa<I>(B, i, Gazda, El, M, Vek, Szin);
  }
}

// ---- Edge records ----

struct TElKulcs {
  const void* a;
  const void* b;
  bool operator==(const TElKulcs&) const = default;
};
struct TElKulcsHash {
  std::size_t operator()(const TElKulcs& k) const {
    const auto x = reinterpret_cast<std::uintptr_t>(k.a), y = reinterpret_cast<std::uintptr_t>(k.b);
    return std::hash<std::uintptr_t>()(x * 0x9E3779B97F4A7C15ull ^ (y + 0x632BE59BD9B4E019ull + (x << 6)));
  }
};
TElKulcs Kulcs(const TVektorPar* a, const TVektorPar* b) {
  return std::less<const TVektorPar*>()(a, b) ? TElKulcs{a, b} : TElKulcs{b, a};
}

// A set of shared edges (flat ones, or outer ones) in creation order, found by their ends.
struct TElKeszlet {
  std::vector<TMegosztottEl*> Lista;
  std::unordered_map<TElKulcs, TMegosztottEl*, TElKulcsHash> Terkep;

  void Hozzaad(TMegosztottEl* e) {
    e->ListaHely = Lista.size();
    Lista.push_back(e);
    Terkep.emplace(Kulcs(e->Kezd, e->Vege), e);
  }
  void Torol(TMegosztottEl* e) {
    Terkep.erase(Kulcs(e->Kezd, e->Vege));
    TMegosztottEl* Utolso = Lista.back();
    Lista[e->ListaHely] = Utolso;
    Utolso->ListaHely = e->ListaHely;
    Lista.pop_back();
    // No virtual destructor (the records stay small): freed as what they are.
    if (e->Fajta == efKulso)
      delete static_cast<TElKulso*>(e);
    else
      delete e;
  }
  TMegosztottEl* Keres(const TVektorPar* a, const TVektorPar* b) const {
    const auto h = Terkep.find(Kulcs(a, b));
    return h == Terkep.end() ? nullptr : h->second;
  }
};
TElKeszlet SikElek;
TElKeszlet KulsoElek;

// ---- The coarse grid of the drag picture ----
// While the view is dragged, a plate whose small triangles are under DurvaMeret pixels
// wide on the screen is drawn on every DurvaLepes-th grid point: DurvaHaromszogek
// triangles, filled and offered to edges of their own (three each, none shared, so the
// offers of two triangles never meet and the threads may make them side by side). Its
// grid lines are not drawn, nor its outer edges where no plate drawn in full shares
// them: the coarse sides along the outline stand for them (in the wireframe they take
// no face and show the wireframe colour, as the outline does).
constexpr int DurvaLepes = 5;  // divides N
constexpr int DurvaOsztas = N / DurvaLepes;
constexpr int DurvaHaromszogek = DurvaOsztas * DurvaOsztas;
constexpr double DurvaMeret = 3.0;

// A triangle of the coarse grid: a flat triangle that keeps the side it was seen from.
class TDurvaHaromszog : public TOsztatlanHaromszog {
 public:
  using TOsztatlanHaromszog::TOsztatlanHaromszog;
  void SetOldal(bool Oldal) override { vsyNagyobbMintNullaaa = Oldal; }
  // The grid points of its vertices (on the full grid).
  std::array<std::pair<int, int>, 3> RacsPontok{};
};

struct TDurvaRacs {
  std::vector<std::unique_ptr<TDurvaHaromszog>> Haromszogek;
  // Edge k of triangle t at 3t + k.
  std::unique_ptr<TElBelso[]> Elek = std::make_unique<TElBelso[]>(3 * DurvaHaromszogek);

  // The layout of the small grid: upright triangles (j, k), (j + 1, k), (j, k + 1), then
  // inverted ones (i, j), (i − 1, j), (i, j − 1), in steps of DurvaLepes grid points.
  // Zar (when not null) is held while the triangles are made, as they join the list of
  // all triangles; the edges are made before it is taken.
  explicit TDurvaRacs(TOsztottHaromSzog& O, std::mutex* Zar = nullptr) {
    constexpr int d = DurvaLepes, M = DurvaOsztas;
    std::unique_lock<std::mutex> Lista;
    if (Zar) Lista = std::unique_lock<std::mutex>(*Zar);
    Haromszogek.reserve(DurvaHaromszogek);
    auto Uj = [&](std::pair<int, int> p0, std::pair<int, int> p1, std::pair<int, int> p2) {
      auto H = std::make_unique<TDurvaHaromszog>(O.Tulaj());
      H->RacsPontok = {std::pair{d * p0.first, d * p0.second}, std::pair{d * p1.first, d * p1.second},
                       std::pair{d * p2.first, d * p2.second}};
      for (std::size_t k = 0; k < 3; ++k) {
        const auto [a0, b0] = H->RacsPontok[k];
        const auto [a1, b1] = H->RacsPontok[(k + 1) % 3];
        Elek[3 * Haromszogek.size() + k].DurvaKorvonal =
            (a0 == 0 && a1 == 0) || (b0 == 0 && b1 == 0) || (a0 + b0 == N && a1 + b1 == N);
      }
      Haromszogek.push_back(std::move(H));
    };
    for (int j = 0; j <= M - 1; ++j)
      for (int k = 0; j + k <= M - 1; ++k) Uj({j, k}, {j + 1, k}, {j, k + 1});
    for (int i = 1; i <= M - 1; ++i)
      for (int j = 1; i + j <= M; ++j) Uj({i, j}, {i - 1, j}, {i, j - 1});
  }
  // The triangles hold no edge when they leave (their edges are not the display's lists').
  ~TDurvaRacs() {
    for (auto& H : Haromszogek) H->Elekk = {};
  }
  TDurvaRacs(const TDurvaRacs&) = delete;
  TDurvaRacs& operator=(const TDurvaRacs&) = delete;
};

// The round in which some plate was drawn on its coarse grid (atomic: the parts of the
// triangle walk may set it side by side).
std::atomic<unsigned> DurvaRajzKor = 0;
// Coarse grids are made one at a time: a triangle joins the list of all triangles.
std::mutex DurvaRacsKeszites;

// The inner edges of one subdivided triangle, by grid position.
constexpr int BelsoElekSzamaEgyben = 3 * N * (N - 1) / 2;
struct TBelsoElBlokk {
  TOsztottHaromSzog* Gazda = nullptr;
  // The coarse grid of the drag picture, made at its first use.
  std::unique_ptr<TDurvaRacs> Durva;
  std::unique_ptr<TElBelso[]> Elek = std::make_unique<TElBelso[]>(BelsoElekSzamaEgyben);
  TElBelso* begin() { return Elek.get(); }
  TElBelso* end() { return Elek.get() + BelsoElekSzamaEgyben; }
  // Small triangles that hold an edge of the block; the block goes with the last one.
  int Hasznalok = 0;
  // The KijelzoValtozas at which every small triangle was found with the grid's points as
  // corners, fitting edges and the block's edges on its inner sides (0: not so).
  unsigned long long RacsRendben = 0;
  std::size_t ListaHely = 0;
};
std::vector<TBelsoElBlokk*> BelsoBlokkok;
std::unordered_map<const TOsztottHaromSzog*, TBelsoElBlokk*> BlokkTerkep;

// The place of the inner edge of grid direction t at (r, c) in a block; −1 when that
// edge lies on the boundary or outside the grid.
const auto BelsoElHelye = [] {
  std::array<std::array<std::array<int, N + 1>, N + 1>, 3> Hely{};
  for (auto& t : Hely)
    for (auto& s : t) s.fill(-1);
  int h = 0;
  for (int r = 0; r <= N; ++r)
    for (int c = 0; c <= N; ++c) {
      if (c >= 1 && r + 1 + c <= N) Hely[etFugg][r][c] = h++;
      if (r >= 1 && r + c + 1 <= N) Hely[etVizz][r][c] = h++;
      if (c >= 1 && r + c <= N - 1) Hely[etAtlo][r][c] = h++;
    }
  return Hely;
}();

// The grid side between grid points p and q: its direction and start (the start is the
// end with the smaller row, so an edge runs the same way whichever triangle asks).
struct TRacsOldal {
  TElTipus Tipus;
  int Sor, Osz;
  bool Hatar;  // on the boundary of the big triangle
};
TRacsOldal RacsOldal(std::pair<int, int> p, std::pair<int, int> q) {
  if (q.first < p.first || (q.first == p.first && q.second < p.second)) std::swap(p, q);
  TRacsOldal o{};
  o.Sor = p.first;
  o.Osz = p.second;
  if (p.second == q.second) {
    o.Tipus = etFugg;
    o.Hatar = p.second == 0;
  } else if (p.first == q.first) {
    o.Tipus = etVizz;
    o.Hatar = p.first == 0;
  } else {
    o.Tipus = etAtlo;
    o.Hatar = p.first + p.second == N;
  }
  return o;
}
// The end of the grid side of direction t that starts at (r, c).
std::pair<int, int> RacsOldalVege(int t, int r, int c) {
  if (t == etFugg) return {r + 1, c};
  if (t == etVizz) return {r, c + 1};
  return {r + 1, c - 1};
}
std::pair<int, int> BelsoElVege(const TElBelso& e) { return RacsOldalVege(e.Tipus, e.Sor, e.Osz); }
bool HatarPont(std::pair<int, int> p) { return p.first == 0 || p.second == 0 || p.first + p.second == N; }

// The earlier of two vertex pairs, which starts an edge: by model point (x, then y,
// then z), so that the same geometry always gives the same edges and pixels.
bool Elobb(const TVektorPar* a, const TVektorPar* b) {
  const T3DVektor &p = a->Mdb, &q = b->Mdb;
  if (p.A != q.A) return p.A < q.A;
  if (p.B != q.B) return p.B < q.B;
  if (p.C != q.C) return p.C < q.C;
  return std::less<const TVektorPar*>()(a, b);
}

inline TAlapOsszetevo* Gazdaja(const TOsztatlanHaromszog& H) { return H.Tulaj(); }

bool ErvenyesE(const TEll& e) {
  if (!e.Kezd || !e.Vege) return false;
  if (e.Fajta == efBelso) return true;
  for (const TMegosztottEl::THasznalo& h : static_cast<const TMegosztottEl&>(e).Hasznalok) {
    const TVektorParMutato a = h.Haromszog->CsucsPontok[static_cast<std::size_t>(h.Oldal)];
    const TVektorParMutato b = h.Haromszog->CsucsPontok[static_cast<std::size_t>(h.Oldal + 1)];
    if ((a == e.Kezd && b == e.Vege) || (a == e.Vege && b == e.Kezd)) return true;
  }
  return false;
}

inline void ArcTorles(TEll& e) {
  e.Harmadik = e.Kezd;
  e.KezdSzinn = e.VegeSzinn = -2.0f;
  e.Fenyem = 128;
}

// Clips the edge once per round (and starts its round: no front face yet). False: not
// drawable or outside the window.
bool ElElsoVagasa(TEll& e) {
  e.Kor = ElKor;
  ArcTorles(e);
  e.Ervenyes = ErvenyesE(e);
  e.KepbeVagasEredmenye = false;
  if (!e.Ervenyes || RajzAblak.Ures()) return false;
  const T3DVektor& P = e.Kezd->Kep;
  const T3DVektor& Q = e.Vege->Kep;
  const TRajzAblak& A = RajzAblak;
  auto Tarol = [](const T3DVektor& v) {
    return TKepPontF{static_cast<float>(v.A), static_cast<float>(v.B), static_cast<float>(v.C)};
  };
  const double Bal = A.Bal, Jobb = A.Jobb, Felso = A.Felso, Also = A.Also;
  if ((P.A >= Bal) & (P.A <= Jobb) & (P.C >= Felso) & (P.C <= Also) & (Q.A >= Bal) & (Q.A <= Jobb) &
      (Q.C >= Felso) & (Q.C <= Also)) {
    // Both ends inside (most edges): nothing to clip, and the rounding needs no bound.
    e.KezdSzorzo = 0.0f;
    e.VegSzorzo = 1.0f;
    e.Vagott = false;
    e.VagottKezd = Tarol(P);
    e.VagottVege = Tarol(Q);
    e.KezdAInt = KerekitKozeli(P.A);
    e.KezdCInt = KerekitKozeli(P.C);
    e.VegeAInt = KerekitKozeli(Q.A);
    e.VegeCInt = KerekitKozeli(Q.C);
    e.KepbeVagasEredmenye = true;
    return true;
  }
  TVagottSzakasz v;
  if (!VonalVagas(P, Q, v)) return false;
  e.KezdSzorzo = v.KezdSzorzo;
  e.VegSzorzo = v.VegSzorzo;
  e.Vagott = true;
  e.VagottKezd = Tarol(v.Kezd);
  e.VagottVege = Tarol(v.Vege);
  e.KezdAInt = Kerekit(v.Kezd.A);
  e.KezdCInt = Kerekit(v.Kezd.C);
  e.VegeAInt = Kerekit(v.Vege.A);
  e.VegeCInt = Kerekit(v.Vege.C);
  e.KepbeVagasEredmenye = true;
  return true;
}
inline bool ElVagas(TEll& e) { return e.Kor == ElKor ? e.KepbeVagasEredmenye : ElElsoVagasa(e); }

// The edge is neither drawn nor takes a face in this round (as if clipped away).
void ElRejtese(TEll& e) {
  e.Kor = ElKor;
  ArcTorles(e);
  e.Ervenyes = false;
  e.KepbeVagasEredmenye = false;
}

// An outline that only plates drawn on their coarse grid in this redraw have.
bool DurvaKorvonal(const TMegosztottEl& m) {
  return !m.TobbLemez && m.Lemezek[0] && m.Lemezek[0]->DurvaKor == ElKor && (!m.Lemezek[1] || m.Lemezek[1]->DurvaKor == ElKor);
}

// The pixels of a clipped edge from its start to its end, n = max(|Δcolumn|, |Δrow|)
// steps: f(step, n, column, row), the step's coordinates being round(end + step·Δ/n) in
// single precision. The fill's limits and the edge's drawing walk the same. Along the
// longer axis Δ/n is exactly ±1, so that coordinate is counted in integers.
template <class F>
inline void ElPixelei(const TEll& e, F f) {
  const int x0 = e.KezdAInt, y0 = e.KezdCInt, x1 = e.VegeAInt, y1 = e.VegeCInt;
  const int ax = std::abs(x1 - x0), ay = std::abs(y1 - y0);
  const int n = std::max(ax, ay);
  if (n == 0) {
    f(0, 0, x0, y0);
    return;
  }
  if (ay >= ax) {
    const float dx = static_cast<float>(x1 - x0) / static_cast<float>(n);
    const int sy = y1 > y0 ? 1 : -1;
    for (int i = 0, y = y0; i <= n; ++i, y += sy)
      f(i, n, KerekitF(static_cast<float>(x0) + static_cast<float>(i) * dx), y);
  } else {
    const float dy = static_cast<float>(y1 - y0) / static_cast<float>(n);
    const int sx = x1 > x0 ? 1 : -1;
    for (int i = 0, x = x0; i <= n; ++i, x += sx)
      f(i, n, x, KerekitF(static_cast<float>(y0) + static_cast<float>(i) * dy));
  }
}

// The row limits that the pixels of a clipped edge set in the fill. The fill keeps the
// right limit negated (−column in SorJobbHatar while it runs), so that a boundary pixel
// raises either limit alike: Hatar is the left or the right array, Elojel +1 or −1, and
// each row's limit rises to the edge's rightmost pixel in it (left boundary) or falls to
// its leftmost (right boundary). Rows outside Elso … Utolso are left alone.
// The walk hands each pixel (x, y) of those rows to Tesz (ElHatarai below: into Hatar).
template <class F>
inline void ElHataraiJarasa(const TEll& e, int Elso, int Utolso, F Tesz) {
  // The walk of ElPixelei, over the pixels of rows Elso … Utolso only.
  const int x0 = e.KezdAInt, y0 = e.KezdCInt, x1 = e.VegeAInt, y1 = e.VegeCInt;
  const int ax = std::abs(x1 - x0), ay = std::abs(y1 - y0);
  const int n = std::max(ax, ay);
  if (n == 0) {
    if (y0 >= Elso && y0 <= Utolso) Tesz(x0, y0);
    return;
  }
  if (ay >= ax) {
    // A pixel per row, step i in row y0 ± i: the steps of the rows asked for.
    const float dx = static_cast<float>(x1 - x0) / static_cast<float>(n);
    const int sy = y1 > y0 ? 1 : -1;
    const int Eleje = std::max(0, sy > 0 ? Elso - y0 : y0 - Utolso);
    const int Vege = std::min(n, sy > 0 ? Utolso - y0 : y0 - Elso);
    for (int i = Eleje; i <= Vege; ++i) Tesz(KerekitF(static_cast<float>(x0) + static_cast<float>(i) * dx), y0 + i * sy);
  } else {
    // The row round(y0 + i·dy) moves one way along the walk (each product and sum
    // rounded alike), so the walk ends once it has passed the rows asked for.
    const float dy = static_cast<float>(y1 - y0) / static_cast<float>(n);
    const int sx = x1 > x0 ? 1 : -1;
    if (y1 > y0) {
      for (int i = 0, x = x0; i <= n; ++i, x += sx) {
        const int y = KerekitF(static_cast<float>(y0) + static_cast<float>(i) * dy);
        if (y > Utolso) break;
        if (y >= Elso) Tesz(x, y);
      }
    } else {
      for (int i = 0, x = x0; i <= n; ++i, x += sx) {
        const int y = KerekitF(static_cast<float>(y0) + static_cast<float>(i) * dy);
        if (y < Elso) break;
        if (y <= Utolso) Tesz(x, y);
      }
    }
  }
}

inline void ElHatarai(const TEll& e, std::int32_t* Hatar, int Elojel, int Elso, int Utolso) {
  ElHataraiJarasa(e, Elso, Utolso, [Hatar, Elojel](int x, int y) {
    const std::int32_t h = Hatar[y], v = Elojel * x;
    Hatar[y] = v > h ? v : h;
  });
}

inline int ParameterSor(float c, float Also, float Felso) {
  return KerekitF(std::clamp(c, Also, Felso));
}

// Draws a clipped edge: depth and colour parameter along it, the end pixels nudged a
// tenth of a step inward in depth, the image point of the end pixels the clipped end.
// The end pixels are drawn apart from the loop over the ones between (the walk of
// ElPixelei, its longer axis counted in integers). Only the pixels of rows
// SorEleje … SorVege are drawn (a band of rows; all of them by default); SorNezes: some
// pixel may lie outside them.
template <TIras I, bool SorNezes>
void VagottElRajzolasa(TEll& e, TInterfeszFuggveny Muv, int SorEleje, int SorVege) {
  const int x0 = e.KezdAInt, y0 = e.KezdCInt, x1 = e.VegeAInt, y1 = e.VegeCInt;
  const int ax = std::abs(x1 - x0), ay = std::abs(y1 - y0);
  const int n = std::max(ax, ay);
  const double d0 = e.VagottKezd.B, d1 = e.VagottVege.B;
  const double dd = n > 0 ? (d1 - d0) / n : 0.0;
  const std::uint32_t* Sor = SzinTabla + std::min<int>(e.Fenyem, FenyessegekSzama - 1);
  const float c0 = e.KezdSzinn, c1 = e.VegeSzinn;
  const float dc = n > 0 ? (c1 - c0) / static_cast<float>(n) : 0.0f;
  const float cAlso = std::max(std::min(c0, c1), float(SzinParameterMin));
  const float cFelso = std::min(std::max(c0, c1), float(SzinParameterMax));
  auto Szine = [&](float c) {
    return Sor[static_cast<std::size_t>(ParameterSor(c, cAlso, cFelso) - SzinParameterMin) * FenyessegekSzama];
  };
  const bool Egyszinu = c0 == c1;
  const std::uint32_t Egyszin = Egyszinu ? Szine(c0) : 0u;
  TEll* El = &e;
  TAlapOsszetevo* Gazda = e.Elemmm;
  const TPufferek B = TPufferek::Most();
  // Where the buffers are written here, a pixel behind the stored one needs no colour.
  auto Irj = [&](int i, int x, float M, int y, const T3DVektor& Vek) {
    if constexpr (I == irAltalanos) {
      Muv(Gazda, El, x, M, y, Vek, Egyszinu ? Egyszin : Szine(c0 + static_cast<float>(i) * dc));
    } else {
      const std::size_t c = B.Index(x, y);
      if (!(M > B.Z[c])) return;
      CellaIrasa<I>(B, c, Gazda, El, M, Vek, Egyszinu ? Egyszin : Szine(c0 + static_cast<float>(i) * dc));
    }
  };
  auto Veg = [&](int i, int x, int y) {
    if (SorNezes && (y < SorEleje || y > SorVege)) return;
    // The end pixels lie a tenth of a step inside the edge, at the clipped ends.
    const float M = static_cast<float>(i == 0 ? d0 + 0.1 * dd : d1 - 0.1 * dd);
    const TKepPontF& v = i == 0 ? e.VagottKezd : e.VagottVege;
    Irj(i, x, M, y, T3DVektor{v.A, v.B, v.C});
  };
  auto Kozbulso = [&](int i, int x, int y) {
    if (SorNezes && (y < SorEleje || y > SorVege)) return;
    const float M = static_cast<float>(d0 + i * dd);
    if constexpr (I == irSzinMelyseg || I == irSzinMelysegGazda || I == irBelsoEl)
      Irj(i, x, M, y, NullVektor);
    else
      Irj(i, x, M, y, T3DVektor{double(x), double(M), double(y)});
  };
  Veg(0, x0, y0);
  if (n == 0) return;
  if (ay >= ax) {
    const float dx = static_cast<float>(x1 - x0) / static_cast<float>(n);
    const int sy = y1 > y0 ? 1 : -1;
    for (int i = 1, y = y0 + sy; i < n; ++i, y += sy)
      Kozbulso(i, KerekitF(static_cast<float>(x0) + static_cast<float>(i) * dx), y);
    Veg(n, KerekitF(static_cast<float>(x0) + static_cast<float>(n) * dx), y1);
  } else {
    const float dy = static_cast<float>(y1 - y0) / static_cast<float>(n);
    const int sx = x1 > x0 ? 1 : -1;
    for (int i = 1, x = x0 + sx; i < n; ++i, x += sx)
      Kozbulso(i, x, KerekitF(static_cast<float>(y0) + static_cast<float>(i) * dy));
    Veg(n, x1, KerekitF(static_cast<float>(y0) + static_cast<float>(n) * dy));
  }
}

template <TIras I>
void ElRajzolasa(TEll& e, TInterfeszFuggveny Muv, int SorEleje = std::numeric_limits<int>::min(),
                 int SorVege = std::numeric_limits<int>::max()) {
  if (!ElVagas(e)) return;
  if (std::min(e.KezdCInt, e.VegeCInt) >= SorEleje && std::max(e.KezdCInt, e.VegeCInt) <= SorVege)
    VagottElRajzolasa<I, false>(e, Muv, SorEleje, SorVege);
  else
    VagottElRajzolasa<I, true>(e, Muv, SorEleje, SorVege);
}

// The edges are drawn after every fill, when the buffer cells of their pixels have left
// the cache: the lines of an edge's end pixels are asked for a few edges ahead.
void ElPixeleiElore(const TEll& e, TIras I) {
  if (I == irAltalanos || e.Kor != ElKor || !e.KepbeVagasEredmenye) return;
  for (const std::size_t i : {PufferIndex(e.KezdAInt, e.KezdCInt), PufferIndex(e.VegeAInt, e.VegeCInt)}) {
    Elore(&MelysegPuffer[i], false);
    Elore(&SzinPuffer[i], true);
    if (I == irBelsoEl || I == irElSzinMelyseg || I == irElSzinMelysegGazda) Elore(&ElPuffer[i], I != irBelsoEl);
  }
}

void ElRajzol(TEll& e, TInterfeszFuggveny Muv, TIras I, int SorEleje = std::numeric_limits<int>::min(),
             int SorVege = std::numeric_limits<int>::max()) {
  switch (I) {
    case irSzinMelyseg: return ElRajzolasa<irSzinMelyseg>(e, Muv, SorEleje, SorVege);
    case irSzinMelysegGazda: return ElRajzolasa<irSzinMelysegGazda>(e, Muv, SorEleje, SorVege);
    case irElSzinMelyseg: return ElRajzolasa<irElSzinMelyseg>(e, Muv, SorEleje, SorVege);
    case irElSzinMelysegGazda: return ElRajzolasa<irElSzinMelysegGazda>(e, Muv, SorEleje, SorVege);
    case irBelsoEl: return ElRajzolasa<irBelsoEl>(e, Muv, SorEleje, SorVege);
    case irAltalanos: break;
  }
  if (Muv) ElRajzolasa<irAltalanos>(e, Muv, SorEleje, SorVege);
}

// A component going away: the owner cells its edge pixels got in the last redraw.
void GazdaTorlese(TEll& e, TAlapOsszetevo* Gazda) {
  if (e.Kor != ElKor || !e.KepbeVagasEredmenye || e.Elemmm != Gazda) return;
  ElPixelei(e, [&](int, int, int x, int y) { MuvGazdaTorles(Gazda, &e, x, 0.0f, y, NullVektor, 0u); });
}

// Whether the face with third vertex Q takes the place of the edge's current face (any
// face when it has none yet).
inline bool ArcotElfogad(const TEll& e, TVektorParMutato Q) {
  if (!e.Harmadik || e.Harmadik == e.Kezd || e.Harmadik == e.Vege) return true;
  const T3DVektor &S = e.Kezd->Kep, &E = e.Vege->Kep, &H = e.Harmadik->Kep, &P = Q->Kep;
  const double ea = E.A - S.A, ec = E.C - S.C;
  const double OldalQ = ea * (P.C - S.C) - ec * (P.A - S.A);
  const double OldalH = ea * (H.C - S.C) - ec * (H.A - S.A);
  if (OldalQ * OldalH >= 0.0) {
    // The faces overlap on the screen: the one whose plane the other lies behind.
    T3DVektor n = VektorSzorzat(VektorKulonbseg(E, S), VektorKulonbseg(H, S));
    if (n.B < 0.0) n = SzamSzorVektor(n, -1.0);
    return !(SkalarSzorzat(n, VektorKulonbseg(P, H)) < 0.0);
  }
  return P.B > H.B;
}

// The edge takes the offered face (its owner, colour parameters and brightness); the
// third vertex is the caller's to set.
inline void ArcFelvetele(TEll& e, TAlapOsszetevo* Gazda, int KezdSz, int VegeSz, int Feny) {
  e.Elemmm = Gazda;
  if (e.Vagott) {
    e.KezdSzinn = static_cast<float>(KezdSz + (VegeSz - KezdSz) * static_cast<double>(e.KezdSzorzo));
    e.VegeSzinn = static_cast<float>(KezdSz + (VegeSz - KezdSz) * static_cast<double>(e.VegSzorzo));
  } else {
    e.KezdSzinn = static_cast<float>(KezdSz);
    e.VegeSzinn = static_cast<float>(VegeSz);
  }
  e.Fenyem = static_cast<std::uint8_t>(std::clamp(Feny, 0, 128));
}

// The offer of a face to an edge (the front-face procedure): Q the face's third vertex,
// KezdSz and VegeSz its colour parameters at the edge's start and end vertex.
void Ajanlat(TEll& e, TVektorParMutato Q, TAlapOsszetevo* Gazda, int KezdSz, int VegeSz, int Feny) {
  if (!ElVagas(e) || !Q || !ArcotElfogad(e, Q)) return;
  e.Harmadik = Q;
  ArcFelvetele(e, Gazda, KezdSz, VegeSz, Feny);
}

// ---- Attaching triangles to edges ----

// The first two subdivided triangles among the users of an outer edge.
void LemezekFrissitese(TMegosztottEl& m) {
  m.Lemezek = {};
  m.TobbLemez = false;
  for (const TMegosztottEl::THasznalo& h : m.Hasznalok) {
    const TOsztottHaromSzog* O = h.Haromszog->OsztottGazda();
    if (!O || O == m.Lemezek[0] || O == m.Lemezek[1]) continue;
    if (!m.Lemezek[0])
      m.Lemezek[0] = O;
    else if (!m.Lemezek[1])
      m.Lemezek[1] = O;
    else
      m.TobbLemez = true;
  }
}

void ElElengedese(TOsztatlanHaromszog& H, int k, bool GazdaTorles) {
  TEll* e = H.Elekk[static_cast<std::size_t>(k)];
  H.Elekk[static_cast<std::size_t>(k)] = nullptr;
  if (!e || e->Fajta == efBelso) return;
  auto* m = static_cast<TMegosztottEl*>(e);
  auto& U = m->Hasznalok;
  U.erase(std::remove_if(U.begin(), U.end(),
                         [&](const TMegosztottEl::THasznalo& h) { return h.Haromszog == &H && h.Oldal == k; }),
          U.end());
  LemezekFrissitese(*m);
  if (GazdaTorles) GazdaTorlese(*e, Gazdaja(H));
  if (U.empty()) {
    (e->Fajta == efSik ? SikElek : KulsoElek).Torol(m);
    return;
  }
  // The face (and its third vertex) may have been the leaving triangle's.
  ArcTorles(*e);
  if (e->Elemmm == Gazdaja(H)) e->Elemmm = Gazdaja(*U.front().Haromszog);
}

// Side k of H gets the shared edge of its two vertex pairs (kept when it has it).
void OsztottOldalEle(TOsztatlanHaromszog& H, int k, TElFajta Fajta) {
  const auto kk = static_cast<std::size_t>(k);
  const TVektorParMutato a = H.CsucsPontok[kk], b = H.CsucsPontok[kk + 1];
  TEll* e = H.Elekk[kk];
  const bool Megvan = e && e->Fajta == Fajta &&
                      ((e->Kezd == a && e->Vege == b) || (e->Kezd == b && e->Vege == a));
  if (!Megvan) {
    if (e) ElElengedese(H, k, false);
    if (!a || !b) return;
    TElKeszlet& K = Fajta == efSik ? SikElek : KulsoElek;
    TMegosztottEl* m = K.Keres(a, b);
    if (!m) {
      const bool Sorrend = Elobb(a, b);
      m = Fajta == efSik ? new TMegosztottEl(efSik, Sorrend ? a : b, Sorrend ? b : a, Gazdaja(H))
                         : new TElKulso(Sorrend ? a : b, Sorrend ? b : a, Gazdaja(H));
      K.Hozzaad(m);
    }
    m->Hasznalok.push_back({&H, k});
    LemezekFrissitese(*m);
    H.Elekk[kk] = e = m;
  }
  const int k1 = (k + 1) % 3;
  H.ElLokCsucsokk[kk] = e->Kezd == a ? TElLokCsucsok{k, k1} : TElLokCsucsok{k1, k};
  e->Kor = 0;
}

TBelsoElBlokk* Blokkja(const TOsztottHaromSzog& O) {
  const auto h = BlokkTerkep.find(&O);
  return h == BlokkTerkep.end() ? nullptr : h->second;
}

// The inner edges of O, laid out once, every small triangle holding its inner sides.
TBelsoElBlokk& BlokkLetrehozasa(TOsztottHaromSzog& O) {
  if (TBelsoElBlokk* b = Blokkja(O)) return *b;
  ++KijelzoValtozas;
  auto* B = new TBelsoElBlokk;
  B->Gazda = &O;
  for (int t = 0; t < 3; ++t)
    for (int r = 0; r <= N; ++r)
      for (int c = 0; c <= N; ++c)
        if (const int h = BelsoElHelye[t][r][c]; h >= 0) {
          TElBelso& e = B->Elek[h];
          e.Tipus = static_cast<TElTipus>(t);
          e.Sor = static_cast<std::uint8_t>(r);
          e.Osz = static_cast<std::uint8_t>(c);
          e.GeomTulaj = &O;
          e.Elemmm = O.Tulaj();
        }
  std::vector<int> Latogatas(BelsoElekSzamaEgyben, 0);
  for (std::size_t Hely = 0; Hely < O.HaromSzogekk.size(); ++Hely) {
    auto& K = O.HaromSzogekk[Hely];
    bool Van = false;
    for (int k = 0; k < 3; ++k) {
      const TRacsOldal o = RacsOldal(K->CsucsRacsPontja(k), K->CsucsRacsPontja((k + 1) % 3));
      if (o.Hatar) continue;
      const int h = BelsoElHelye[o.Tipus][o.Sor][o.Osz];
      TElBelso& e = B->Elek[h];
      e.SzomszedHelyek[static_cast<std::size_t>(std::min(Latogatas[static_cast<std::size_t>(h)]++, 1))] =
          static_cast<std::uint8_t>(Hely);
      K->Elekk[static_cast<std::size_t>(k)] = &e;
      Van = true;
    }
    if (Van) ++B->Hasznalok;
  }
  B->ListaHely = BelsoBlokkok.size();
  BelsoBlokkok.push_back(B);
  BlokkTerkep.emplace(&O, B);
  return *B;
}

void BlokkTorlese(TBelsoElBlokk* B) {
  BlokkTerkep.erase(B->Gazda);
  TBelsoElBlokk* Utolso = BelsoBlokkok.back();
  BelsoBlokkok[B->ListaHely] = Utolso;
  Utolso->ListaHely = B->ListaHely;
  BelsoBlokkok.pop_back();
  delete B;
}

// The inner edges point at the grid points the small triangles have now.
void BelsoElekBekotese(TOsztottHaromSzog& O, TBelsoElBlokk& B) {
  ++KijelzoValtozas;
  for (auto& K : O.HaromSzogekk)
    for (int k = 0; k < 3; ++k) {
      const int k1 = (k + 1) % 3;
      const auto p = K->CsucsRacsPontja(k);
      const TRacsOldal o = RacsOldal(p, K->CsucsRacsPontja(k1));
      if (o.Hatar) continue;
      TElBelso& e = B.Elek[BelsoElHelye[o.Tipus][o.Sor][o.Osz]];
      const bool Elore = p == std::pair<int, int>{o.Sor, o.Osz};
      const TVektorParMutato a = K->CsucsPontok[static_cast<std::size_t>(k)];
      const TVektorParMutato b = K->CsucsPontok[static_cast<std::size_t>(k1)];
      e.Kezd = Elore ? a : b;
      e.Vege = Elore ? b : a;
      e.Harmadik = e.Kezd;
      e.Kor = 0;
      K->Elekk[static_cast<std::size_t>(k)] = &e;
      K->ElLokCsucsokk[static_cast<std::size_t>(k)] = Elore ? TElLokCsucsok{k, k1} : TElLokCsucsok{k1, k};
    }
}

// ---- The fill ----

// round(arctan(1/g)/π·256) for the single-precision slope g ≥ 0 (128 for g = 0): the
// brightness q holds while g ≤ 1/tan((q − ½)·π/256), so a search in those limits
// gives it without an arc tangent per triangle.
const auto FenyHatarai = [] {
  std::array<double, 129> h{};
  h[0] = std::numeric_limits<double>::infinity();
  for (int q = 1; q <= 128; ++q) h[static_cast<std::size_t>(q)] = 1.0 / std::tan((q - 0.5) * Pi / 256.0);
  return h;
}();
int FenyessegKereses(float g) {
  // The largest q whose limit is not below g (limits fall with q).
  int Also = 0, Felso = 128;
  while (Also < Felso) {
    const int q = (Also + Felso + 1) / 2;
    if (double(g) <= FenyHatarai[static_cast<std::size_t>(q)])
      Also = q;
    else
      Felso = q - 1;
  }
  return Also;
}
// The search once per slice of the positive singles (the sign, the exponent and the top
// FenySzeletBitek bits of the fraction): the brightness of the slice's smallest value,
// which no value of the slice exceeds. A slice holds at most a few limits, so a short
// walk down from there replaces the search of every triangle.
constexpr int FenySzeletBitek = 5;
constexpr int FenySzeletEltolas = 23 - FenySzeletBitek;
const auto FenySzeletek = [] {
  std::vector<std::uint8_t> t((0x7F800000u >> FenySzeletEltolas) + 1);
  for (std::size_t k = 0; k < t.size(); ++k) {
    const float g = std::bit_cast<float>(static_cast<std::uint32_t>(k << FenySzeletEltolas));
    t[k] = static_cast<std::uint8_t>(g > 0.0f ? FenyessegKereses(g) : 128);
  }
  return t;
}();
int FenyessegMeredeksegbol(float g) {
  if (!(g > 0.0f)) return 128;
  int q = FenySzeletek[std::bit_cast<std::uint32_t>(g) >> FenySzeletEltolas];
  while (double(g) > FenyHatarai[static_cast<std::size_t>(q)]) --q;
  return q;
}

// Point (x, y) of the screen plane in triangle P0 P1 P2 (edges included, either winding).
bool SikbanHaromszogben(const T3DVektor& P0, const T3DVektor& P1, const T3DVektor& P2, double x, double y) {
  auto Oldal = [&](const T3DVektor& a, const T3DVektor& b) {
    return (b.A - a.A) * (y - a.C) - (b.C - a.C) * (x - a.A);
  };
  const double s0 = Oldal(P0, P1), s1 = Oldal(P1, P2), s2 = Oldal(P2, P0);
  return (s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0);
}

inline bool ElIlleszkedik(const TEll& e, TVektorParMutato a, TVektorParMutato b) {
  return ((e.Kezd == a) & (e.Vege == b)) | ((e.Kezd == b) & (e.Vege == a));
}

// The colour of a fill of one colour parameter C0 (its rows' colour when Egyszinu).
inline std::uint32_t EgySzine(double C0, float cAlso, float cFelso, const std::uint32_t* Sor) {
  return Sor[static_cast<std::size_t>(ParameterSor(static_cast<float>(C0), cAlso, cFelso) - SzinParameterMin) *
             FenyessegekSzama];
}

// Row y of a fill, its limits Bal (the last column left of it) and JobbNeg (minus the
// first column right of it) as the row limit arrays hold them.
template <TIras I>
inline void SorKitoltese(TInterfeszFuggveny Muv, TAlapOsszetevo* Gazda, int y, std::int32_t Bal, std::int32_t JobbNeg,
                         double D0, float MeroX, float MeroZ, double C0, float SzinX, float SzinZ, float cAlso,
                         float cFelso, const std::uint32_t* Sor, bool Egyszinu, std::uint32_t Egyszin) {
  const TRajzAblak& A = RajzAblak;
  const int xb = std::max(Bal + 1, A.Bal), xj = std::min(-JobbNeg - 1, A.Jobb);
  if (xb > xj) return;
  const float d = static_cast<float>(D0 + double(xb) * MeroX + double(y) * MeroZ);
  if constexpr (I == irSzinMelyseg || I == irSzinMelysegGazda) {
    float* Z = MelysegPuffer.data() + PufferIndex(0, y);
    std::uint32_t* S = SzinPuffer.data() + PufferIndex(0, y);
    TAlapOsszetevo** G = GazdaPuffer.data() + PufferIndex(0, y);
    if (Egyszinu) {
      for (int x = xb; x <= xj; ++x) {
        const float M = d + static_cast<float>(x - xb) * MeroX;
        if (M > Z[x]) {
          Z[x] = M;
          S[x] = Egyszin;
          if constexpr (I == irSzinMelysegGazda) G[x] = Gazda;
        }
      }
    } else {
      const float c = static_cast<float>(C0 + double(xb) * SzinX + double(y) * SzinZ);
      for (int x = xb; x <= xj; ++x) {
        const float M = d + static_cast<float>(x - xb) * MeroX;
        if (M > Z[x]) {
          const float cx = c + static_cast<float>(x - xb) * SzinX;
          Z[x] = M;
          S[x] = Sor[static_cast<std::size_t>(ParameterSor(cx, cAlso, cFelso) - SzinParameterMin) * FenyessegekSzama];
          if constexpr (I == irSzinMelysegGazda) G[x] = Gazda;
        }
      }
    }
    (void)G;
  } else {
    const float c = static_cast<float>(C0 + double(xb) * SzinX + double(y) * SzinZ);
    for (int x = xb; x <= xj; ++x) {
      const float M = d + static_cast<float>(x - xb) * MeroX;
      const float cx = c + static_cast<float>(x - xb) * SzinX;
      const std::uint32_t Szin =
          Egyszinu ? Egyszin
                   : Sor[static_cast<std::size_t>(ParameterSor(cx, cAlso, cFelso) - SzinParameterMin) * FenyessegekSzama];
      Muv(Gazda, nullptr, x, M, y, NullVektor, Szin);
    }
  }
}

template <TIras I>
void SorokKitoltese(TInterfeszFuggveny Muv, TAlapOsszetevo* Gazda, int Elso, int Utolso, double D0,
                    float MeroX, float MeroZ, double C0, float SzinX, float SzinZ, float cAlso,
                    float cFelso, const std::uint32_t* Sor, bool Egyszinu) {
  const std::int32_t* Bal = SorBalHatar.data();
  const std::int32_t* Jobb = SorJobbHatar.data();
  const std::uint32_t Egyszin = EgySzine(C0, cAlso, cFelso, Sor);
  for (int y = Elso; y <= Utolso; ++y)
    SorKitoltese<I>(Muv, Gazda, y, Bal[y], Jobb[y], D0, MeroX, MeroZ, C0, SzinX, SzinZ, cAlso, cFelso, Sor, Egyszinu,
                    Egyszin);
}

// A flat or small triangle set up for its fill: the plane of its depth and colour
// parameter, its edges, which of them bound it on the left, and the rows it fills.
// The set-up writes the triangle's own fields (orientation, gradients, brightness) and
// clips its edges; the rows are then filled from this alone, all at once or a band of
// rows at a time, every row the same either way.
struct TKitoltes {
  TEll* E[3];
  TAlapOsszetevo* Gazda;
  const std::uint32_t* Sor;  // the brightness column of the colour table
  double D0, C0;             // depth and colour parameter at column 0, row 0
  float MeroX, MeroZ, SzinX, SzinZ, cAlso, cFelso;
  int Elso, Utolso;          // the rows filled
  std::uint8_t Lathato;      // bit k: edge k is visible
  std::uint8_t BalOldalak;   // bit k: edge k is a left boundary
  bool Egyszinu;
  TIras I;                   // how its pixels are written
};

// The plane of H from the image points of its corners: its orientation (through
// SetOldal, or straight into the field when H is known to be a small triangle), the
// gradients of depth and colour parameter and the brightness, in H and in K, and the
// colour parameters c of the side seen. False: seen edge-on (brightness 0).
template <bool KisHaromszog>
inline bool SikBeallitasa(TOsztatlanHaromszog& H, const T3DVektor& P0, const T3DVektor& P1, const T3DVektor& P2,
                          TKitoltes& K, double& m, int (&c)[3]) {
  m = (P1.C - P0.C) * (P2.A - P1.A) - (P1.A - P0.A) * (P2.C - P1.C);
  if constexpr (KisHaromszog)
    H.vsyNagyobbMintNullaaa = m > 0.0;
  else
    H.SetOldal(m > 0.0);
  if (m == 0.0 || !std::isfinite(m)) {
    H.Fenyesseg = 0;  // seen edge-on
    return false;
  }
  const std::size_t s = m > 0.0 ? 0 : 3;
  c[0] = H.CsucsSzinek[s];
  c[1] = H.CsucsSzinek[s + 1];
  c[2] = H.CsucsSzinek[s + 2];
  const double c0 = c[0], c1 = c[1], c2 = c[2];
  const double MeroX = -((P1.B - P0.B) * (P2.C - P1.C) - (P1.C - P0.C) * (P2.B - P1.B)) / m;
  const double MeroZ = -((P1.A - P0.A) * (P2.B - P1.B) - (P1.B - P0.B) * (P2.A - P1.A)) / m;
  const double SzinX = -((P2.C - P1.C) * (c1 - c0) - (P1.C - P0.C) * (c2 - c1)) / m;
  const double SzinZ = -((P1.A - P0.A) * (c2 - c1) - (P2.A - P1.A) * (c1 - c0)) / m;
  K.MeroX = static_cast<float>(MeroX);
  K.MeroZ = static_cast<float>(MeroZ);
  K.SzinX = static_cast<float>(SzinX);
  K.SzinZ = static_cast<float>(SzinZ);
  H.MeroX = K.MeroX;
  H.MeroZ = K.MeroZ;
  H.SzinX = K.SzinX;
  H.SzinZ = K.SzinZ;
  H.Fenyesseg = FenyessegMeredeksegbol(std::sqrt(K.MeroX * K.MeroX + K.MeroZ * K.MeroZ));
  return true;
}

// Side k is a left boundary when it runs downward on a face of positive orientation
// (upward on the other side): bit k.
inline std::uint8_t BalOldalai(const T3DVektor& P0, const T3DVektor& P1, const T3DVektor& P2, double m) {
  const unsigned Lefele = unsigned(P0.C < P1.C) | unsigned(P1.C < P2.C) << 1 | unsigned(P2.C < P0.C) << 2;
  const unsigned Felfele = unsigned(P0.C > P1.C) | unsigned(P1.C > P2.C) << 1 | unsigned(P2.C > P0.C) << 2;
  return static_cast<std::uint8_t>(m > 0.0 ? Lefele : Felfele);
}

// The depth and colour parameter at column 0, row 0, the colour range and the colour
// table's brightness column of a fill whose gradients are set.
inline void SikOrigoja(const TOsztatlanHaromszog& H, const T3DVektor& P0, const int (&c)[3], TKitoltes& K) {
  K.D0 = P0.B - P0.A * double(K.MeroX) - P0.C * double(K.MeroZ);
  K.Egyszinu = c[0] == c[1] && c[1] == c[2];
  K.C0 = K.Egyszinu ? c[0] : c[0] - P0.A * double(K.SzinX) - P0.C * double(K.SzinZ);
  K.cAlso = static_cast<float>(std::max(std::min(c[0], std::min(c[1], c[2])), SzinParameterMin));
  K.cFelso = static_cast<float>(std::min(std::max(c[0], std::max(c[1], c[2])), SzinParameterMax));
  K.Sor = SzinTabla + H.Fenyesseg;
  K.Gazda = Gazdaja(H);
}

// The sides of a fill clipped: K's edges and which are visible, and the rows their
// clipped ends span (Elso > Utolso when none is).
inline void OldalakVagasa(TEll* const (&E)[3], TKitoltes& K, int& Elso, int& Utolso) {
  Elso = std::numeric_limits<int>::max();
  Utolso = std::numeric_limits<int>::min();
  K.Lathato = 0;
  for (int k = 0; k < 3; ++k) {
    TEll& e = *E[k];
    K.E[k] = &e;
    if (!ElVagas(e)) continue;
    K.Lathato = static_cast<std::uint8_t>(K.Lathato | (1u << k));
    Elso = std::min(Elso, std::min(e.KezdCInt, e.VegeCInt));
    Utolso = std::max(Utolso, std::max(e.KezdCInt, e.VegeCInt));
  }
}

// The set-up of the fill of H. False: no pixel to fill (edge-on, outside the window, or
// a triangle of one or two rows inside it), the edges clipped all the same.
bool KitoltesBeallitasa(TOsztatlanHaromszog& H, TKitoltes& K) {
  const TVektorParMutato V0 = H.CsucsPontok[0], V1 = H.CsucsPontok[1], V2 = H.CsucsPontok[2];
  if (!V0 || !V1 || !V2) return false;
  TEll* const E[3] = {H.Elekk[0], H.Elekk[1], H.Elekk[2]};
  if (!E[0] || !E[1] || !E[2]) return false;
  if (!(ElIlleszkedik(*E[0], V0, V1) & ElIlleszkedik(*E[1], V1, V2) & ElIlleszkedik(*E[2], V2, H.CsucsPontok[3])))
    return false;
  const T3DVektor &P0 = V0->Kep, &P1 = V1->Kep, &P2 = V2->Kep;
  double m;
  int c[3];
  if (!SikBeallitasa<false>(H, P0, P1, P2, K, m, c)) return false;

  const TRajzAblak& Ab = RajzAblak;
  const int r0 = Kerekit(P0.C), r1 = Kerekit(P1.C), r2 = Kerekit(P2.C);
  const int ymin = std::max(Ab.Felso, std::min(r0, std::min(r1, r2)));
  const int ymax = std::min(Ab.Also, std::max(r0, std::max(r1, r2)));
  if (ymin > ymax) return false;
  // Every corner inside the window, off its left column (where the corner test below
  // looks): no side is clipped, so each side's walk starts and ends at the pixels of
  // its rounded corners. The sides of one kind (left or right) form one chain from the
  // topmost corner to the bottommost, the others the other chain between the same two
  // corners; both walks then hold the top corner's pixel, so the first row has no pixel
  // between its limits, nor has the last row. A triangle of one or two rows fills
  // nothing; its sides are still clipped (which starts their round).
  const bool Belul = std::min(P0.A, std::min(P1.A, P2.A)) > Ab.Bal &&
                     std::max(P0.A, std::max(P1.A, P2.A)) <= Ab.Jobb &&
                     std::min(P0.C, std::min(P1.C, P2.C)) >= Ab.Felso &&
                     std::max(P0.C, std::max(P1.C, P2.C)) <= Ab.Also;
  if (Belul && ymax - ymin <= 1) {
    for (TEll* e : E) ElVagas(*e);
    return false;
  }
  K.BalOldalak = BalOldalai(P0, P1, P2, m);
  int Elso, Utolso;
  OldalakVagasa(E, K, Elso, Utolso);
  // The window's left corners can be inside only when the triangle reaches its left column.
  if (std::min(P0.A, std::min(P1.A, P2.A)) <= Ab.Bal) {
    if (SikbanHaromszogben(P0, P1, P2, Ab.Bal, Ab.Felso)) Elso = Ab.Felso;
    if (SikbanHaromszogben(P0, P1, P2, Ab.Bal, Ab.Also)) Utolso = Ab.Also;
  }
  // The limits are those of the rows ymin … ymax; the rows filled lie among them.
  K.Elso = std::max(Elso, ymin + static_cast<int>(Belul));
  K.Utolso = std::min(Utolso, ymax - static_cast<int>(Belul));
  if (K.Elso > K.Utolso) return false;
  SikOrigoja(H, P0, c, K);
  return true;
}

// The rows Eleje … Vege of a set-up fill (those among its own), its pixels written as I
// says (the buffers directly, or through Muv). The row limits of other rows are not
// touched, so bands of rows can be filled side by side.
template <TIras I>
void SavKitoltese(const TKitoltes& K, TInterfeszFuggveny Muv, int Eleje, int Vege) {
  const int a = std::max(K.Elso, Eleje), b = std::min(K.Utolso, Vege);
  if (a > b) return;
  const int W = PufferSzelesseg;
  if (a == b) {
    // One row (most small triangles a few pixels across): its limits held in locals.
    std::int32_t Hatar[2] = {-(W - 1), 0};  // right (negated), left
    for (int k = 0; k < 3; ++k) {
      if (!((K.Lathato >> k) & 1u)) continue;
      const unsigned BalOldal = (K.BalOldalak >> k) & 1u;
      const int Elojel = 2 * static_cast<int>(BalOldal) - 1;
      std::int32_t& h = Hatar[BalOldal];
      ElHataraiJarasa(*K.E[k], a, a, [&h, Elojel](int x, int) {
        const std::int32_t v = Elojel * x;
        h = v > h ? v : h;
      });
    }
    return SorKitoltese<I>(Muv, K.Gazda, a, Hatar[1], Hatar[0], K.D0, K.MeroX, K.MeroZ, K.C0, K.SzinX, K.SzinZ,
                           K.cAlso, K.cFelso, K.Sor, K.Egyszinu,
                           K.Egyszinu ? EgySzine(K.C0, K.cAlso, K.cFelso, K.Sor) : 0u);
  }
  std::int32_t* const Bal = SorBalHatar.data();
  std::int32_t* const Jobb = SorJobbHatar.data();  // negated while the fill runs
  for (int y = a; y <= b; ++y) {
    Bal[y] = 0;
    Jobb[y] = -(W - 1);
  }
  // Picked by index: which side an edge is follows no pattern a branch could learn.
  std::int32_t* const Hatarok[2] = {Jobb, Bal};
  for (int k = 0; k < 3; ++k) {
    if (!((K.Lathato >> k) & 1u)) continue;
    const unsigned BalOldal = (K.BalOldalak >> k) & 1u;
    ElHatarai(*K.E[k], Hatarok[BalOldal], 2 * static_cast<int>(BalOldal) - 1, a, b);
  }
  SorokKitoltese<I>(Muv, K.Gazda, a, b, K.D0, K.MeroX, K.MeroZ, K.C0, K.SzinX, K.SzinZ, K.cAlso, K.cFelso, K.Sor,
                    K.Egyszinu);
}

void SavKitoltese(const TKitoltes& K, TInterfeszFuggveny Muv, int Eleje, int Vege) {
  switch (K.I) {
    case irSzinMelyseg: return SavKitoltese<irSzinMelyseg>(K, Muv, Eleje, Vege);
    case irSzinMelysegGazda: return SavKitoltese<irSzinMelysegGazda>(K, Muv, Eleje, Vege);
    default: return SavKitoltese<irAltalanos>(K, Muv, Eleje, Vege);
  }
}

// ---- A plate's grid lines clipped from its grid points ----
// Most grid lines lie inside the window: their clipping is only the image points of
// their ends in single precision and rounded, which each grid point gives once for the
// up to six grid lines that meet there. A line with an end outside the window, or not
// at its grid point, is left to its own clipping.
// Left uninitialised: every grid point's V, Bent and Beljebb are written before use, the
// rest only where Bent is set.
struct TRacsPontKepe {
  TVektorParMutato V;
  bool Bent;     // inside the drawing window, edges included
  bool Beljebb;  // and right of its left column
  float A, B, C;
  int AInt, CInt;
};
// The place of grid point (a, b) in TRacsKep.
constexpr std::size_t RacsPontHelye(int a, int b) { return static_cast<std::size_t>(a * (N + 1) + b); }
// The image of a plate's grid in this redraw, grid point (a, b) at RacsPontHelye(a, b).
struct TRacsKep {
  TRacsPontKepe P[(N + 1) * (N + 1)];
  // Every grid point is set and Beljebb: no side of a small triangle is clipped, and no
  // small triangle reaches the window's left column.
  bool MindBeljebb;
};

void RacsKepe(const TOsztottHaromSzog& O, TRacsKep& R) {
  const TRajzAblak& A = RajzAblak;
  const double Bal = A.Bal, Jobb = A.Jobb, Felso = A.Felso, Also = A.Also;
  bool Mind = !A.Ures();
  for (int a = 0; a <= N; ++a)
    for (int b = 0; a + b <= N; ++b) {
      TRacsPontKepe& p = R.P[RacsPontHelye(a, b)];
      p.V = O.AlapRacs.ElemOlv(a, b);
      p.Bent = p.Beljebb = false;
      if (!p.V) {
        Mind = false;
        continue;
      }
      const T3DVektor& K = p.V->Kep;
      p.Bent = (K.A >= Bal) & (K.A <= Jobb) & (K.C >= Felso) & (K.C <= Also);
      p.Beljebb = p.Bent & (K.A > Bal);
      Mind &= p.Beljebb;
      if (!p.Bent) continue;
      p.A = static_cast<float>(K.A);
      p.B = static_cast<float>(K.B);
      p.C = static_cast<float>(K.C);
      p.AInt = KerekitKozeli(K.A);
      p.CInt = KerekitKozeli(K.C);
    }
  R.MindBeljebb = Mind;
}

// The grid points at the start and end of the inner edge at each place of a block (as
// RacsPontHelye).
const auto BelsoElVegpontjai = [] {
  std::array<std::array<std::uint8_t, 2>, BelsoElekSzamaEgyben> V{};
  for (int t = 0; t < 3; ++t)
    for (int r = 0; r <= N; ++r)
      for (int c = 0; c <= N; ++c)
        if (const int h = BelsoElHelye[t][r][c]; h >= 0) {
          const auto [a1, b1] = RacsOldalVege(t, r, c);
          V[static_cast<std::size_t>(h)] = {static_cast<std::uint8_t>(RacsPontHelye(r, c)),
                                            static_cast<std::uint8_t>(RacsPontHelye(a1, b1))};
        }
  return V;
}();

void RacsElekVagasa(const TRacsKep& R, TBelsoElBlokk& B) {
  const unsigned Kor = ElKor;
  TElBelso* const E = B.Elek.get();
  for (std::size_t h = 0; h < BelsoElekSzamaEgyben; ++h) {
    TElBelso& e = E[h];
    if (e.Kor == Kor) continue;
    const TRacsPontKepe& p = R.P[BelsoElVegpontjai[h][0]];
    const TRacsPontKepe& q = R.P[BelsoElVegpontjai[h][1]];
    if (!(p.Bent & q.Bent) || p.V != e.Kezd || q.V != e.Vege) continue;
    // As ElElsoVagasa with both ends inside.
    e.Kor = Kor;
    ArcTorles(e);
    e.Ervenyes = true;
    e.KezdSzorzo = 0.0f;
    e.VegSzorzo = 1.0f;
    e.Vagott = false;
    e.VagottKezd = {p.A, p.B, p.C};
    e.VagottVege = {q.A, q.B, q.C};
    e.KezdAInt = p.AInt;
    e.KezdCInt = p.CInt;
    e.VegeAInt = q.AInt;
    e.VegeCInt = q.CInt;
    e.KepbeVagasEredmenye = true;
  }
}

// The fill of a flat or small triangle at once. The caller has checked Muv, the window
// and the row arrays.
template <TIras I>
void HaromszogKitoltese(TOsztatlanHaromszog& H, TInterfeszFuggveny Muv) {
  TKitoltes K;
  if (KitoltesBeallitasa(H, K)) SavKitoltese<I>(K, Muv, K.Elso, K.Utolso);
}

// The offer of H to its side k alone as its front face (in wireframe, not to an outline).
void OldalFesulese(TOsztatlanHaromszog& H, int k, bool Drotvaz) {
  const auto kk = static_cast<std::size_t>(k);
  TEll* e = H.Elekk[kk];
  if (!e || (Drotvaz && (e->Hatarel() || (e->Fajta == efBelso && static_cast<TElBelso*>(e)->DurvaKorvonal)))) return;
  const int s = H.vsyNagyobbMintNullaaa ? 0 : 1;
  const TElLokCsucsok& L = H.ElLokCsucsokk[kk];
  Ajanlat(*e, H.CsucsPontok[static_cast<std::size_t>((k + 2) % 3)], Gazdaja(H),
          H.CsucsSzinek[static_cast<std::size_t>(3 * s + L.Kezd)], H.CsucsSzinek[static_cast<std::size_t>(3 * s + L.Vege)],
          H.Fenyesseg);
}

// The triangle offered to its three edges as their front face. Melyik: efSik for every
// edge, efBelso for the inner edges only, efKulso for the others only (each edge's face
// depends on the offers to it alone, so the two kinds may be offered apart).
void HaromszogFesulese(TOsztatlanHaromszog& H, bool Drotvaz, TElFajta Melyik = efSik) {
  for (int k = 0; k < 3; ++k) {
    const TEll* e = H.Elekk[static_cast<std::size_t>(k)];
    if (e && Melyik != efSik && (e->Fajta == efBelso) != (Melyik == efBelso)) continue;
    OldalFesulese(H, k, Drotvaz);
  }
}

// ---- The grid path of a plate ----
std::atomic<std::size_t> RacsonRajzolt{0};

// A plate whose grid lies wholly inside the window, off its left column, is worked as one
// grid: its points are projected and rounded once (TRacsKep), every small triangle's
// set-up reads them, and each grid line's front face is chosen at once from the two small
// triangles beside it, as their offers in list order would leave it. Every cell and edge
// record ends up as the per-triangle path (RacsUtvonal off) leaves it.

// The layout of the small triangles, the same in every plate: the grid points of each
// one's vertices by list place (their RacsPontHelye), its sides on the boundary in list order, and the side of
// each of the two small triangles beside each grid line (the first in list order first).
struct TRacsElrendezes {
  std::array<std::array<std::uint8_t, 3>, N * N> Pontok{};
  std::vector<std::pair<std::uint8_t, std::uint8_t>> HatarOldalak;
  std::array<std::array<std::uint8_t, 2>, BelsoElekSzamaEgyben> SzomszedOldalak{};
};
const TRacsElrendezes& Elrendezes(const TOsztottHaromSzog& O) {
  static const TRacsElrendezes L = [&O] {
    TRacsElrendezes L;
    std::array<int, BelsoElekSzamaEgyben> Latogatas{};
    for (std::size_t j = 0; j < O.HaromSzogekk.size(); ++j)
      for (int k = 0; k < 3; ++k) {
        const auto p = O.HaromSzogekk[j]->CsucsRacsPontja(k);
        L.Pontok[j][static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(RacsPontHelye(p.first, p.second));
        const TRacsOldal o = RacsOldal(p, O.HaromSzogekk[j]->CsucsRacsPontja((k + 1) % 3));
        if (o.Hatar) {
          L.HatarOldalak.emplace_back(static_cast<std::uint8_t>(j), static_cast<std::uint8_t>(k));
          continue;
        }
        const auto h = static_cast<std::size_t>(BelsoElHelye[o.Tipus][o.Sor][o.Osz]);
        L.SzomszedOldalak[h][static_cast<std::size_t>(std::min(Latogatas[h]++, 1))] = static_cast<std::uint8_t>(k);
      }
    return L;
  }();
  return L;
}

// Whether the small triangle at list place j has the grid points of R as its corners and
// edges that join them.
inline bool RacsHaromszogRendben(const TOsztatlanHaromszog& H, std::size_t j, const TRacsElrendezes& L,
                                 const TRacsKep& R) {
  const auto& Pj = L.Pontok[j];
  const TVektorParMutato V0 = R.P[Pj[0]].V, V1 = R.P[Pj[1]].V, V2 = R.P[Pj[2]].V;
  TEll* const E[3] = {H.Elekk[0], H.Elekk[1], H.Elekk[2]};
  return !((H.CsucsPontok[0] != V0) | (H.CsucsPontok[1] != V1) | (H.CsucsPontok[2] != V2) |
           (H.CsucsPontok[3] != V0) | !E[0] | !E[1] | !E[2] || !V0 || !V1 || !V2) &&
         ElIlleszkedik(*E[0], V0, V1) & ElIlleszkedik(*E[1], V1, V2) & ElIlleszkedik(*E[2], V2, V0);
}

// Every small triangle of O as RacsHaromszogRendben says, and every inner side holding
// the block's edge of its grid position: what the grid path may take for granted while
// KijelzoValtozas stands.
bool RacsRendbenE(const TOsztottHaromSzog& O, const TBelsoElBlokk& B, const TRacsKep& R) {
  if (O.HaromSzogekk.size() != static_cast<std::size_t>(N * N)) return false;
  const TRacsElrendezes& L = Elrendezes(O);
  for (std::size_t j = 0; j < O.HaromSzogekk.size(); ++j)
    if (!RacsHaromszogRendben(*O.HaromSzogekk[j], j, L, R)) return false;
  for (std::size_t h = 0; h < BelsoElekSzamaEgyben; ++h)
    for (std::size_t t = 0; t < 2; ++t)
      if (O.HaromSzogekk[B.Elek[h].SzomszedHelyek[t]]->Elekk[L.SzomszedOldalak[h][t]] != &B.Elek[h]) return false;
  return true;
}

// A plate's fills set up on the grid path, small triangle by small triangle.
struct TRacsBeallitas {
  TOsztottHaromSzog* O = nullptr;  // null: the plate is not on the grid path
  TBelsoElBlokk* B = nullptr;
  TRacsKep R;
  bool Rendben = false;  // RacsRendbenE holds

  // KitoltesBeallitasa of the small triangle at list place j, from the image of the grid.
  bool operator()(std::size_t j, TKitoltes& K) const {
    TOsztatlanHaromszog& H = *O->HaromSzogekk[j];
    const auto& Pj = Elrendezes(*O).Pontok[j];
    const TRacsPontKepe &p0 = R.P[Pj[0]], &p1 = R.P[Pj[1]], &p2 = R.P[Pj[2]];
    TEll* const E[3] = {H.Elekk[0], H.Elekk[1], H.Elekk[2]};
    // A small triangle whose corners or sides are not the grid's now takes the general set-up.
    if (!Rendben && !RacsHaromszogRendben(H, j, Elrendezes(*O), R)) return KitoltesBeallitasa(H, K);
    const T3DVektor &P0 = p0.V->Kep, &P1 = p1.V->Kep, &P2 = p2.V->Kep;
    double m;
    int c[3];
    if (!SikBeallitasa<true>(H, P0, P1, P2, K, m, c)) return false;
    // Every corner lies inside the window, off its left column (see KitoltesBeallitasa).
    const int ymin = std::min(p0.CInt, std::min(p1.CInt, p2.CInt));
    const int ymax = std::max(p0.CInt, std::max(p1.CInt, p2.CInt));
    if (ymax - ymin <= 1) {
      for (TEll* e : E) ElVagas(*e);
      return false;
    }
    K.BalOldalak = BalOldalai(P0, P1, P2, m);
    // A side that is drawn ends at the pixels of its corners, all of them inside the window
    // (clipped from the grid's image or by itself, from the same points): with all three
    // drawn, the rows their ends span are the corners' rows.
    int Elso = ymin, Utolso = ymax;
    if (ElVagas(*E[0]) & ElVagas(*E[1]) & ElVagas(*E[2])) {
      K.E[0] = E[0];
      K.E[1] = E[1];
      K.E[2] = E[2];
      K.Lathato = 7;
    } else {
      OldalakVagasa(E, K, Elso, Utolso);
    }
    K.Elso = std::max(Elso, ymin + 1);
    K.Utolso = std::min(Utolso, ymax - 1);
    if (K.Elso > K.Utolso) return false;
    SikOrigoja(H, P0, c, K);
    return true;
  }
};

// The start of a plate's fill: the image of its grid, its grid lines inside the window
// clipped from it (when RacsPontokbolVagas is on), and whether the grid path takes the
// plate (RacsUtvonal on, the whole grid inside the window off its left column): then
// B.O is set.
void RacsBeallitasKezdes(TOsztottHaromSzog& O, TRacsBeallitas& B) {
  B.O = nullptr;
  if (RajzAblak.Ures()) return;
  B.B = Blokkja(O);
  if (!B.B || (!RacsPontokbolVagas && !RacsUtvonal)) return;
  RacsKepe(O, B.R);
  if (RacsPontokbolVagas) RacsElekVagasa(B.R, *B.B);
  if (RacsUtvonal && B.R.MindBeljebb && O.HaromSzogekk.size() == static_cast<std::size_t>(N * N)) {
    B.O = &O;
    if (B.B->RacsRendben != KijelzoValtozas) B.B->RacsRendben = RacsRendbenE(O, *B.B, B.R) ? KijelzoValtozas : 0;
    B.Rendben = B.B->RacsRendben == KijelzoValtozas;
    RacsonRajzolt.fetch_add(1, std::memory_order_relaxed);
  }
}

// The offers of O's small triangles to its edges, Melyik as in HaromszogFesulese, on the
// grid path: each grid line weighs the small triangles beside it that hold it, in list
// order, against its face so far, and takes the last one that wins; the sides on the
// boundary are offered one by one in list order. False (nothing done): not on the path.
// The vertex facing side k of a triangle: (k + 2) mod 3 without a division.
constexpr std::array<std::size_t, 3> HarmadikCsucs{2, 0, 1};

bool RacsFesulese(TOsztottHaromSzog& O, bool Drotvaz, TElFajta Melyik) {
  if (!RacsUtvonal || O.HaromSzogekk.size() != static_cast<std::size_t>(N * N)) return false;
  TBelsoElBlokk* B = Blokkja(O);
  if (!B) return false;
  const TRacsElrendezes& L = Elrendezes(O);
  // Found in order at the last look: every small triangle beside a grid line holds it and
  // has its corners.
  const bool Rendben = B->RacsRendben == KijelzoValtozas;
  if (Melyik != efKulso)
    for (std::size_t h = 0; h < BelsoElekSzamaEgyben; ++h) {
      TElBelso& e = B->Elek[h];
      TOsztatlanHaromszog* Nyertes = nullptr;
      int NyertesOldal = 0;
      for (std::size_t t = 0; t < 2; ++t) {
        TOsztatlanHaromszog& H = *O.HaromSzogekk[e.SzomszedHelyek[t]];
        const int k = L.SzomszedOldalak[h][t];
        if (!Rendben && (H.Elekk[static_cast<std::size_t>(k)] != &e || !H.CsucsokMegvannak())) continue;
        if (!ElVagas(e)) break;
        const TVektorParMutato Q = H.CsucsPontok[HarmadikCsucs[static_cast<std::size_t>(k)]];
        if (!Q || !ArcotElfogad(e, Q)) continue;
        e.Harmadik = Q;
        Nyertes = &H;
        NyertesOldal = k;
      }
      if (!Nyertes) continue;
      const std::size_t s = Nyertes->vsyNagyobbMintNullaaa ? 0 : 3;
      const TElLokCsucsok& V = Nyertes->ElLokCsucsokk[static_cast<std::size_t>(NyertesOldal)];
      ArcFelvetele(e, Gazdaja(*Nyertes), Nyertes->CsucsSzinek[s + static_cast<std::size_t>(V.Kezd)],
                   Nyertes->CsucsSzinek[s + static_cast<std::size_t>(V.Vege)], Nyertes->Fenyesseg);
    }
  if (Melyik != efBelso)
    for (const auto& [j, k] : L.HatarOldalak) {
      TOsztatlanHaromszog& H = *O.HaromSzogekk[j];
      const TEll* e = H.Elekk[k];
      if (e && e->Fajta != efBelso && H.CsucsokMegvannak()) OldalFesulese(H, k, Drotvaz);
    }
  return true;
}

// A plate filled at once (one thread) with I: the start of its fill, and on the grid path
// every small triangle's set-up and fill, then (Fesules) the offers. False: not on the
// grid path, only the start done.
template <TIras I>
[[gnu::flatten]] bool RacsRajzolasa(TOsztottHaromSzog& O, bool Fesules) {
  TRacsBeallitas B;
  RacsBeallitasKezdes(O, B);
  if (!B.O) return false;
  TKitoltes K;
  for (std::size_t j = 0; j < O.HaromSzogekk.size(); ++j)
    if (B(j, K)) SavKitoltese<I>(K, nullptr, K.Elso, K.Utolso);
  if (Fesules) RacsFesulese(O, MegjVezAllapot.CBDrotVazz, efSik);
  return true;
}
bool RacsRajzolasa(TOsztottHaromSzog& O, TIras I, bool Fesules) {
  return I == irSzinMelysegGazda ? RacsRajzolasa<irSzinMelysegGazda>(O, Fesules) : RacsRajzolasa<irSzinMelyseg>(O, Fesules);
}

// The colour parameter of side Oldal at grid point (a, b): every grid point is a vertex
// of an upright small triangle.
int RacsPontSzine(const TOsztottHaromSzog& O, int a, int b, int Oldal) {
  const auto o = static_cast<std::size_t>(3 * Oldal);
  if (a + b <= N - 1) return O.TerkepHaromszoge(a, b)->CsucsSzinek[o];
  if (a >= 1) return O.TerkepHaromszoge(a - 1, b)->CsucsSzinek[o + 1];
  return O.TerkepHaromszoge(a, b - 1)->CsucsSzinek[o + 2];
}

// Whether O is drawn on its coarse grid: the view is dragged, its corners are set and
// no side is longer on the screen than N small triangles of DurvaMeret pixels.
bool DurvanRajzolando(const TOsztottHaromSzog& O) {
  if (!NezetHuzasKozben) return false;
  const TVektorParMutato C[3] = {O.GetCsucsPont(0), O.GetCsucsPont(1), O.GetCsucsPont(2)};
  if (!C[0] || !C[1] || !C[2]) return false;
  constexpr double Hatar = DurvaMeret * N * DurvaMeret * N;
  for (int k = 0; k < 3; ++k) {
    const T3DVektor &P = C[k]->Kep, &Q = C[(k + 1) % 3]->Kep;
    const double a = Q.A - P.A, c = Q.C - P.C;
    if (!(a * a + c * c < Hatar)) return false;
  }
  return true;
}

// The coarse triangles take the grid's current points and colour parameters, and their
// edges those points, unclipped and without a face.
void DurvaRacsFrissitese(TOsztottHaromSzog& O, TDurvaRacs& R) {
  for (std::size_t t = 0; t < R.Haromszogek.size(); ++t) {
    TDurvaHaromszog& H = *R.Haromszogek[t];
    for (std::size_t v = 0; v < 3; ++v) {
      const auto [a, b] = H.RacsPontok[v];
      H.CsucsPontok[v] = O.AlapRacs.ElemOlv(a, b);
      H.CsucsSzinek[v] = RacsPontSzine(O, a, b, 0);
      H.CsucsSzinek[v + 3] = RacsPontSzine(O, a, b, 1);
    }
    H.CsucsPontok[3] = H.CsucsPontok[0];
    for (int k = 0; k < 3; ++k) {
      TElBelso& e = R.Elek[3 * t + static_cast<std::size_t>(k)];
      e.Kezd = H.CsucsPontok[static_cast<std::size_t>(k)];
      e.Vege = H.CsucsPontok[static_cast<std::size_t>(k + 1)];
      e.Harmadik = e.Kezd;
      e.Elemmm = O.Tulaj();
      e.Kor = 0;
      H.Elekk[static_cast<std::size_t>(k)] = &e;
      H.ElLokCsucsokk[static_cast<std::size_t>(k)] = {k, (k + 1) % 3};
    }
  }
}

// The fill's kind of writing for Muv: the buffers directly, or through Muv.
TIras KitoltesIrasa(TInterfeszFuggveny Muv) {
  const TIras I = IrasFajtaja(Muv);
  return I == irSzinMelyseg || I == irSzinMelysegGazda ? I : irAltalanos;
}
bool KitolthetoE(TInterfeszFuggveny Muv) {
  return Muv && !RajzAblak.Ures() && SorBalHatar.size() >= static_cast<std::size_t>(PufferMagassag);
}

// ---- Drawing in bands of rows ----
// While deferral is on (KesleltetettRajzKezdes … KesleltetettRajzVege), the fills and
// edges whose pixels go straight into the buffers, and the offers of faces to edges,
// are noted in the order of the calls; the work is done afterwards, on the threads:
//  1. every noted flat and outer edge is clipped (each edge once, so side by side);
//  2. every fill is set up (a plate or a flat triangle at a time: each writes its own
//     triangles' fields and inner edges, and reads the shared edges only), and its
//     faces offered to its inner edges (only the plate's own small triangles offer to
//     them);
//  3. the faces are offered to the other edges in the order of the calls, so that every
//     edge takes the same face as on one thread;
//  4. the pixels: each thread takes a band of rows and, in that band, every fill and
//     every edge that touches it, in the order of the calls, so that depth ties and
//     owners resolve exactly as on one thread. No two threads write the same cell: every
//     buffer but the edge bits is per cell, and those bits are set atomically.
// When a plate or a triangle is noted twice, the set-up and the offers go one after the
// other in the order of the calls.
// One noted edge (El), or the edges of a block of Db edges drawn one after the other
// (Blokk: a plate's grid lines, or the edges of its coarse grid, whose sides along the
// outline take KorvonalMuv instead), so that a band looks at the rows of a whole block
// before its edges.
struct TElRajz {
  TEll* El;
  TInterfeszFuggveny Muv;
  TIras I;
  TElBelso* Blokk = nullptr;
  int Db = 0;
  TInterfeszFuggveny KorvonalMuv = nullptr;
  TIras KorvonalI = irAltalanos;
};
struct TSorTartomany {
  int Elso, Utolso;  // empty when Elso > Utolso
};
constexpr TSorTartomany UresSorok{1, 0};
// A noted fill (Kitoltes) or offer of a plate (O) or a flat triangle (H); a fill has Db
// places from Hely on in KitoltesSorai, one per small triangle.
struct TFeladat {
  bool Kitoltes;
  TIras I;
  TOsztottHaromSzog* O;
  TOsztatlanHaromszog* H;
  std::size_t Hely, Db;
  TSorTartomany Sorok;  // the rows of all its fills
  // The plate's coarse grid when it is drawn on it (its triangles instead of the small
  // ones; the set-up of its fill first takes the grid's points and colours).
  TDurvaRacs* Durva = nullptr;
  long long Suly = 0;  // the rows of all its fills counted one by one
  TOsztatlanHaromszog& Haromszog(std::size_t j) const {
    return Durva ? *Durva->Haromszogek[j] : O ? *O->HaromSzogekk[j] : *H;
  }
};
struct TKesleltetes {
  bool Aktiv = false;
  std::vector<TFeladat> Feladatok;
  std::vector<TSorTartomany> KitoltesSorai;
  std::vector<TKitoltes> Kitoltesek;  // beside KitoltesSorai: the set-up of each fill
  std::vector<TElRajz> Elek;
  std::size_t MegosztottElek = 0;  // the flat and outer edges, in front of the inner ones
  // The entry of block B (its grid lines or its coarse grid's edges, possibly none) is
  // Elek[BlokkEleje + B.ListaHely] when B.ListaHely < BlokkDb.
  std::size_t BlokkEleje = 0, BlokkDb = 0;
  std::vector<TSorTartomany> ElSorai;
  std::vector<long long> ElSulya;  // beside ElSorai: the rows of the entry's edges counted one by one
  std::vector<char> SoraiMegvannak;  // beside ElSorai: found already in this drawing
  // The fills' and the offers' plates and triangles of each part of EgyszerJegyzett.
  std::vector<std::vector<const void*>> Celok;
  std::unordered_map<const void*, std::size_t> AjanlatHelye;  // plate or triangle → its offer's place
  std::vector<long long> Munka;  // per row: the estimated work of the row, for the band limits
  std::vector<int> Hatarok;
  // The notes of each part of a triangle walk side by side (HaromszogBejaras), kept
  // from walk to walk.
  std::vector<std::vector<TFeladat>> Reszek;
};
TKesleltetes Kesleltetes;
// The list a part of the triangle walk notes into on this thread; null: Kesleltetes.
thread_local std::vector<TFeladat>* ReszJegyzetei = nullptr;

// Munka(eleje, vege) over the items 0 … Db − 1 in parts side by side.
void ReszenkentFuttat(std::size_t Db, const std::function<void(std::size_t, std::size_t)>& Munka) {
  const int Szalak = RajzSzalakSzama();
  const int Reszek = Db < 256 || Szalak <= 1 ? 1 : 4 * Szalak;
  SavokbanFuttat(Reszek, [&](int r) {
    Munka(Db * static_cast<std::size_t>(r) / static_cast<std::size_t>(Reszek),
          Db * (static_cast<std::size_t>(r) + 1) / static_cast<std::size_t>(Reszek));
  });
}

// The band limits: Savok bands of about equal work, the rows of band s being
// Hatarok[s] … Hatarok[s + 1] − 1. A fill's row and an edge's row count one each, every
// row of the window one more; the rows of a plate's fills, or of a block of edges, are
// spread evenly over the rows they cover (the limits only share the work out: every
// band draws the same whatever they are).
void SavHatarai(int Savok) {
  TKesleltetes& D = Kesleltetes;
  const int Felso = RajzAblak.Felso, Also = RajzAblak.Also;
  const int Sorok = Also - Felso + 1;
  constexpr long long Egy = 64;  // the weight of one row, in units that spread well
  D.Munka.assign(static_cast<std::size_t>(Sorok) + 1, 0);
  auto Hozzaad = [&D, Felso, Also](const TSorTartomany& t, long long Suly) {
    const int a = std::max(t.Elso, Felso), b = std::min(t.Utolso, Also);
    if (a > b || t.Elso > t.Utolso) return;
    const long long Sor = std::max<long long>(1, Suly * Egy / (t.Utolso - t.Elso + 1));
    D.Munka[static_cast<std::size_t>(a - Felso)] += Sor;
    D.Munka[static_cast<std::size_t>(b - Felso + 1)] -= Sor;
  };
  for (const TFeladat& f : D.Feladatok)
    if (f.Kitoltes) Hozzaad(f.Sorok, f.Suly);
  for (std::size_t k = 0; k < D.ElSorai.size(); ++k) Hozzaad(D.ElSorai[k], D.ElSulya[k]);
  long long Osszes = 0, Futo = 0;
  for (int r = 0; r < Sorok; ++r) {
    Futo += D.Munka[static_cast<std::size_t>(r)];
    D.Munka[static_cast<std::size_t>(r)] = Futo + Egy;
    Osszes += Futo + Egy;
  }
  D.Hatarok.assign(1, Felso);
  long long Eddig = 0;
  int s = 1;
  for (int r = 0; r < Sorok && s < Savok; ++r) {
    Eddig += D.Munka[static_cast<std::size_t>(r)];
    if (Eddig * Savok >= Osszes * s) {
      D.Hatarok.push_back(Felso + r + 1);
      ++s;
    }
  }
  if (D.Hatarok.back() != Also + 1) D.Hatarok.push_back(Also + 1);
}

// Whether no plate or triangle is noted twice among the fills, nor among the offers.
// Side by side: part r of Db looks only at the plates and triangles whose hash falls to
// it, so that a twice-noted one is seen by one part whole.
bool EgyszerJegyzett() {
  TKesleltetes& D = Kesleltetes;
  const int Szalak = RajzSzalakSzama();
  const int Db = D.Feladatok.size() < 4096 || Szalak <= 1 ? 1 : Szalak;
  if (D.Celok.size() < static_cast<std::size_t>(2 * Db)) D.Celok.resize(static_cast<std::size_t>(2 * Db));
  std::atomic<bool> Ketszer{false};
  SavokbanFuttat(Db, [&D, &Ketszer, Db](int r) {
    std::vector<const void*>& Kitoltesek = D.Celok[static_cast<std::size_t>(2 * r)];
    std::vector<const void*>& Ajanlatok = D.Celok[static_cast<std::size_t>(2 * r + 1)];
    Kitoltesek.clear();
    Ajanlatok.clear();
    for (const TFeladat& f : D.Feladatok) {
      const void* p = f.O ? static_cast<const void*>(f.O) : f.H;
      const auto h = (static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p)) >> 4) * 0x9E3779B97F4A7C15ull;
      if (Db > 1 && static_cast<int>((h >> 32) % static_cast<std::uint64_t>(Db)) != r) continue;
      (f.Kitoltes ? Kitoltesek : Ajanlatok).push_back(p);
    }
    for (std::vector<const void*>* C : {&Kitoltesek, &Ajanlatok}) {
      std::sort(C->begin(), C->end());
      if (std::adjacent_find(C->begin(), C->end()) != C->end()) Ketszer.store(true, std::memory_order_relaxed);
    }
  });
  return !Ketszer.load();
}

void FeladatBeallitasa(TFeladat& f) {
  TRacsBeallitas Racs;
  if (f.Durva)
    DurvaRacsFrissitese(*f.O, *f.Durva);
  else if (f.O)
    RacsBeallitasKezdes(*f.O, Racs);
  f.Sorok = {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
  f.Suly = 0;
  for (std::size_t j = 0; j < f.Db; ++j) {
    TKitoltes& K = Kesleltetes.Kitoltesek[f.Hely + j];
    const TSorTartomany t =
        (Racs.O ? Racs(j, K) : KitoltesBeallitasa(f.Haromszog(j), K)) ? TSorTartomany{K.Elso, K.Utolso} : UresSorok;
    K.I = f.I;
    Kesleltetes.KitoltesSorai[f.Hely + j] = t;
    if (t.Elso <= t.Utolso) {
      f.Sorok = {std::min(f.Sorok.Elso, t.Elso), std::max(f.Sorok.Utolso, t.Utolso)};
      f.Suly += t.Utolso - t.Elso + 1;
    }
  }
}

void FeladatFesulese(const TFeladat& f, bool Drotvaz, TElFajta Melyik) {
  if (!f.O) return HaromszogFesulese(*f.H, Drotvaz, Melyik);
  if (f.Durva) {
    for (auto& H : f.Durva->Haromszogek) HaromszogFesulese(*H, Drotvaz, Melyik);
    return;
  }
  if (RacsFesulese(*f.O, Drotvaz, Melyik)) return;
  for (auto& K : f.O->HaromSzogekk)
    if (K->CsucsokMegvannak()) HaromszogFesulese(*K, Drotvaz, Melyik);
}

// The clipping of a flat or outer edge reads its record, then its ends and its users,
// then the users' triangles, each in memory of its own: Lepes 0, 1, 2 asks for them,
// a few edges ahead of the one clipped, so that the waits overlap.
inline void MegosztottElElore(const TEll& e, int Lepes) {
  if (Lepes == 0) {
    Elore(&e, true);
    Elore(reinterpret_cast<const char*>(&e) + 64, true);
    return;
  }
  const auto& m = static_cast<const TMegosztottEl&>(e);
  if (Lepes == 1) {
    Elore(e.Kezd, false);
    Elore(e.Vege, false);
    Elore(m.Hasznalok.data(), false);
    return;
  }
  for (const TMegosztottEl::THasznalo& h : m.Hasznalok) Elore(h.Haromszog->CsucsPontok.data(), false);
}

// The rows of entry k of the noted edges (each edge clipped if it is not yet), into
// ElSorai[k] and ElSulya[k].
void ElRajzSorai(TKesleltetes& D, std::size_t k) {
  const TElRajz& r = D.Elek[k];
  TSorTartomany t{std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
  long long Suly = 0;
  auto Sorai = [&t, &Suly](TEll& e) {
    if (!ElVagas(e)) return;
    const int e0 = std::min(e.KezdCInt, e.VegeCInt), e1 = std::max(e.KezdCInt, e.VegeCInt);
    t = {std::min(t.Elso, e0), std::max(t.Utolso, e1)};
    Suly += e1 - e0 + 1;
  };
  if (r.El)
    Sorai(*r.El);
  else
    for (int h = 0; h < r.Db; ++h) Sorai(r.Blokk[h]);
  D.ElSorai[k] = Suly > 0 ? t : UresSorok;
  D.ElSulya[k] = Suly;
  D.SoraiMegvannak[k] = 1;
}

// The rows of plate O's block entry, right after its set-up and its offers to its own
// inner edges, while they are at hand: no other plate's work touches them, and the
// edges the set-up left unclipped have no face yet, so clipping them now changes nothing.
void BlokkSorai(TKesleltetes& D, const TOsztottHaromSzog& O) {
  const TBelsoElBlokk* B = Blokkja(O);
  if (!B || B->ListaHely >= D.BlokkDb) return;
  const std::size_t k = D.BlokkEleje + B->ListaHely;
  if (k < D.Elek.size() && !D.Elek[k].El) ElRajzSorai(D, k);
}

// Does what waits and empties the lists.
void KesleltetettRajzolas() {
  TKesleltetes& D = Kesleltetes;
  if (D.Feladatok.empty() && D.Elek.empty()) return;
  const bool Drotvaz = MegjVezAllapot.CBDrotVazz;
  // 1. The shared edges, clipped (the inner ones are their plates' own: clipped with
  // them, or in step 3).
  D.ElSorai.resize(D.Elek.size());
  D.ElSulya.resize(D.Elek.size());
  D.SoraiMegvannak.assign(D.Elek.size(), 0);
  // An outline that only plates drawn on their coarse grid have is hidden for the round.
  const bool Durvan = DurvaRajzKor == ElKor;
  ReszenkentFuttat(D.MegosztottElek, [&D, Durvan](std::size_t a, std::size_t b) {
    for (std::size_t k = a; k < b; ++k) {
      if (k + 4 < b) MegosztottElElore(*D.Elek[k + 4].El, 2);
      if (k + 8 < b) MegosztottElElore(*D.Elek[k + 8].El, 1);
      if (k + 16 < b) MegosztottElElore(*D.Elek[k + 16].El, 0);
      TEll& e = *D.Elek[k].El;
      if (Durvan && e.Fajta == efKulso && DurvaKorvonal(static_cast<const TMegosztottEl&>(e)))
        ElRejtese(e);
      else
        ElVagas(e);
      ElRajzSorai(D, k);
    }
  });
  // 2. Side by side only when every shared edge is clipped already (the edges were
  // noted) and nothing is noted twice: the set-up of each fill, and the offers to the
  // inner edges of an offer that follows its own fill (as a triangle element's drawing
  // gives them) right after it, while its small triangles are at hand; other offers
  // after all set-ups.
  D.KitoltesSorai.resize(D.Feladatok.empty() ? 0 : D.Feladatok.back().Hely + D.Feladatok.back().Db);
  if (D.Kitoltesek.size() < D.KitoltesSorai.size()) D.Kitoltesek.resize(D.KitoltesSorai.size());
  const bool Parhuzamos = !D.Elek.empty() && EgyszerJegyzett();
  if (Parhuzamos) {
    std::vector<TFeladat>& F = D.Feladatok;
    auto Parja = [&F](std::size_t t) {
      return t > 0 && F[t - 1].Kitoltes && !F[t].Kitoltes && F[t - 1].O == F[t].O && F[t - 1].H == F[t].H;
    };
    ReszenkentFuttat(F.size(), [&D, &F, &Parja, Drotvaz](std::size_t a, std::size_t b) {
      for (std::size_t t = a; t < b; ++t) {
        if (!F[t].Kitoltes) continue;
        FeladatBeallitasa(F[t]);
        if (t + 1 < F.size() && Parja(t + 1)) {
          FeladatFesulese(F[t + 1], Drotvaz, efBelso);
          if (F[t].O) BlokkSorai(D, *F[t].O);
        }
      }
    });
    for (std::size_t t = 0; t < F.size(); ++t)
      if (!F[t].Kitoltes && !Parja(t)) FeladatFesulese(F[t], Drotvaz, efBelso);
  } else {
    for (TFeladat& f : D.Feladatok) {
      if (f.Kitoltes)
        FeladatBeallitasa(f);
      else
        FeladatFesulese(f, Drotvaz, efSik);
    }
  }
  // 3. The rows of every edge not found yet: the shared ones were found with their
  // clipping, a plate's block mostly with its set-up (the inner edges no triangle touched
  // are clipped here, each by one thread).
  ReszenkentFuttat(D.Elek.size() - D.MegosztottElek, [&D](std::size_t a, std::size_t b) {
    for (std::size_t k = D.MegosztottElek + a; k < D.MegosztottElek + b; ++k)
      if (!D.SoraiMegvannak[k]) ElRajzSorai(D, k);
  });
  // The offers to the shared edges, edge by edge side by side: each edge takes its
  // users' offers in the order of the calls (the offer's place among the noted ones,
  // then the small triangle's place in its plate).
  if (Parhuzamos && !Drotvaz) {
    D.AjanlatHelye.clear();
    // A plate on its coarse grid offers nothing to them (its small triangles are not drawn).
    for (std::size_t t = 0; t < D.Feladatok.size(); ++t)
      if (!D.Feladatok[t].Kitoltes && !D.Feladatok[t].Durva)
        D.AjanlatHelye.emplace(D.Feladatok[t].O ? static_cast<const void*>(D.Feladatok[t].O) : D.Feladatok[t].H, t);
    ReszenkentFuttat(D.MegosztottElek, [&D](std::size_t a, std::size_t b) {
      struct TAjanlo {
        std::size_t Hely;
        int Sorszam;
        TOsztatlanHaromszog* H;
        int Oldal;
      };
      std::vector<TAjanlo> Ajanlok;
      for (std::size_t k = a; k < b; ++k) {
        auto& m = static_cast<TMegosztottEl&>(*D.Elek[k].El);
        Ajanlok.clear();
        for (const TMegosztottEl::THasznalo& h : m.Hasznalok) {
          TOsztatlanHaromszog* H = h.Haromszog;
          const TOsztottHaromSzog* O = H->OsztottGazda();
          const auto Hely = D.AjanlatHelye.find(O ? static_cast<const void*>(O) : H);
          if (Hely == D.AjanlatHelye.end() || H->Elekk[static_cast<std::size_t>(h.Oldal)] != &m) continue;
          if (O && !H->CsucsokMegvannak()) continue;
          int Sorszam = 0;
          if (O) {
            const auto& K = static_cast<const TOsztatlanHaromszogazOsztottban&>(*H);
            Sorszam = K.Forditott ? HaromszogTerkep[static_cast<std::size_t>(N - K.RacsSor)][static_cast<std::size_t>(N - K.RacsOszlop)]
                                  : HaromszogTerkep[static_cast<std::size_t>(K.RacsSor)][static_cast<std::size_t>(K.RacsOszlop)];
          }
          Ajanlok.push_back({Hely->second, Sorszam, H, h.Oldal});
        }
        std::sort(Ajanlok.begin(), Ajanlok.end(), [](const TAjanlo& x, const TAjanlo& y) {
          return x.Hely != y.Hely ? x.Hely < y.Hely : x.Sorszam < y.Sorszam;
        });
        for (const TAjanlo& x : Ajanlok) OldalFesulese(*x.H, x.Oldal, false);
      }
    });
  }
  // 4. The pixels.
  if (!RajzAblak.Ures()) {
    const int Szalak = RajzSzalakSzama();
    SavHatarai(Szalak <= 1 ? 1 : 4 * Szalak);
    const int Savok = static_cast<int>(D.Hatarok.size()) - 1;
    SavokbanFuttat(Savok, [&D](int s) {
      const int r0 = D.Hatarok[static_cast<std::size_t>(s)], r1 = D.Hatarok[static_cast<std::size_t>(s) + 1] - 1;
      auto Erinti = [r0, r1](const TSorTartomany& t) { return t.Utolso >= r0 && t.Elso <= r1; };
      for (const TFeladat& f : D.Feladatok) {
        if (!f.Kitoltes || !Erinti(f.Sorok)) continue;
        for (std::size_t j = f.Hely; j < f.Hely + f.Db; ++j)
          if (Erinti(D.KitoltesSorai[j])) SavKitoltese(D.Kitoltesek[j], nullptr, r0, r1);
      }
      for (std::size_t k = 0; k < D.Elek.size(); ++k) {
        if (!Erinti(D.ElSorai[k])) continue;
        const TElRajz& r = D.Elek[k];
        if (r.El) {
          ElRajzol(*r.El, r.Muv, r.I, r0, r1);
          continue;
        }
        // Every edge of the block is clipped already (its rows were looked at above).
        for (int h = 0; h < r.Db; ++h) {
          TElBelso& e = r.Blokk[h];
          if (!e.KepbeVagasEredmenye || std::max(e.KezdCInt, e.VegeCInt) < r0 || std::min(e.KezdCInt, e.VegeCInt) > r1)
            continue;
          if (r.KorvonalMuv && e.DurvaKorvonal)
            ElRajzol(e, r.KorvonalMuv, r.KorvonalI, r0, r1);
          else
            ElRajzol(e, r.Muv, r.I, r0, r1);
        }
      }
    });
  }
  // The lists of rows keep their size and storage for the next drawing, which sizes
  // them again and writes every row before it reads it: they are not cleared cell by cell.
  D.Feladatok.clear();
  D.Elek.clear();
  D.MegosztottElek = 0;
  D.BlokkEleje = D.BlokkDb = 0;
}

// Does what waits before a pixel is written at once.
inline void KesleltetesUritese() {
  if (!Kesleltetes.Feladatok.empty() || !Kesleltetes.Elek.empty()) KesleltetettRajzolas();
}

// Notes the fill of a plate (O) or a flat triangle (H); I writes the buffers directly.
void KitoltesKesleltetese(TOsztottHaromSzog* O, TOsztatlanHaromszog* H, TIras I, TDurvaRacs* Durva = nullptr) {
  TKesleltetes& D = Kesleltetes;
  const std::size_t Db = Durva ? Durva->Haromszogek.size() : O ? O->HaromSzogekk.size() : 1;
  // A part of the walk: its places are given when the parts are joined (no edge waits).
  if (ReszJegyzetei) return ReszJegyzetei->push_back({true, I, O, H, 0, Db, UresSorok, Durva});
  // A fill after the edges waits for them.
  if (!D.Elek.empty()) KesleltetettRajzolas();
  const std::size_t Hely = D.Feladatok.empty() ? 0 : D.Feladatok.back().Hely + D.Feladatok.back().Db;
  D.Feladatok.push_back({true, I, O, H, Hely, Db, UresSorok, Durva});
}

void FesulesKesleltetese(TOsztottHaromSzog* O, TOsztatlanHaromszog* H, TDurvaRacs* Durva = nullptr) {
  TKesleltetes& D = Kesleltetes;
  if (ReszJegyzetei) return ReszJegyzetei->push_back({false, irAltalanos, O, H, 0, 0, UresSorok, Durva});
  const std::size_t Hely = D.Feladatok.empty() ? 0 : D.Feladatok.back().Hely + D.Feladatok.back().Db;
  D.Feladatok.push_back({false, irAltalanos, O, H, Hely, 0, UresSorok, Durva});
}

// O on its coarse grid: each triangle filled and offered to its own edges at once (or
// the plate's fill and offer noted, the grid's refresh left to the fill's set-up, while
// deferral is on); OsszesElRajzolasa draws the edges.
void DurvaRajzolas(TOsztottHaromSzog& O, TBelsoElBlokk& B, TInterfeszFuggveny Muv, TIras I) {
  // Each plate is walked once: only the list of all triangles is shared.
  if (!B.Durva) B.Durva = std::make_unique<TDurvaRacs>(O, ReszJegyzetei ? &DurvaRacsKeszites : nullptr);
  O.DurvaKor = ElKor;
  if (DurvaRajzKor.load(std::memory_order_relaxed) != ElKor) DurvaRajzKor.store(ElKor, std::memory_order_relaxed);
  if (Kesleltetes.Aktiv) {
    KitoltesKesleltetese(&O, nullptr, I, B.Durva.get());
    FesulesKesleltetese(&O, nullptr, B.Durva.get());
    return;
  }
  KesleltetesUritese();
  DurvaRacsFrissitese(O, *B.Durva);
  for (auto& H : B.Durva->Haromszogek) {
    if (I == irSzinMelysegGazda)
      HaromszogKitoltese<irSzinMelysegGazda>(*H, Muv);
    else
      HaromszogKitoltese<irSzinMelyseg>(*H, Muv);
    HaromszogFesulese(*H, MegjVezAllapot.CBDrotVazz);
  }
}

class TArnyalo : public THaromszogKijelzo {
 public:
  std::uint32_t FeluletSzine() const override { return FeluletSzin; }

  void Rajzol(TOsztatlanHaromszog& H, TInterfeszFuggveny Muv) override {
    if (!KitolthetoE(Muv)) return;
    const TIras I = KitoltesIrasa(Muv);
    if (Kesleltetes.Aktiv && I != irAltalanos) return KitoltesKesleltetese(nullptr, &H, I);
    KesleltetesUritese();
    switch (I) {
      case irSzinMelyseg: return HaromszogKitoltese<irSzinMelyseg>(H, Muv);
      case irSzinMelysegGazda: return HaromszogKitoltese<irSzinMelysegGazda>(H, Muv);
      default: return HaromszogKitoltese<irAltalanos>(H, Muv);
    }
  }

  // The small triangles one after the other, the kind of writing chosen once.
  void OsztottRajzol(TOsztottHaromSzog& O, TInterfeszFuggveny Muv) override {
    if (!KitolthetoE(Muv)) return;
    const TIras I = KitoltesIrasa(Muv);
    if (I != irAltalanos && DurvanRajzolando(O))
      if (TBelsoElBlokk* B = Blokkja(O)) return DurvaRajzolas(O, *B, Muv, I);
    O.DurvaKor = 0;
    if (Kesleltetes.Aktiv && I != irAltalanos) return KitoltesKesleltetese(&O, nullptr, I);
    KesleltetesUritese();
    if (I != irAltalanos && RacsRajzolasa(O, I, false)) return;
    auto Mind = [&O, Muv](auto Kitoltes) {
      for (auto& K : O.HaromSzogekk) Kitoltes(*K, Muv);
    };
    switch (I) {
      case irSzinMelyseg: return Mind(HaromszogKitoltese<irSzinMelyseg>);
      case irSzinMelysegGazda: return Mind(HaromszogKitoltese<irSzinMelysegGazda>);
      default: return Mind(HaromszogKitoltese<irAltalanos>);
    }
  }

  // On one thread, each small triangle is offered to its edges right after its fill:
  // the same faces as offering them all after all the fills, since a fill reads no face
  // and an offer reads only its own triangle's fill (orientation, brightness) and
  // clipped edges, which the fill and the offer clip alike.
  void OsztottRajzolFesul(TOsztottHaromSzog& O, TInterfeszFuggveny Muv) override {
    const TIras I = KitolthetoE(Muv) ? KitoltesIrasa(Muv) : irAltalanos;
    // On the coarse grid the triangles are offered with their fills.
    if (I != irAltalanos && DurvanRajzolando(O))
      if (TBelsoElBlokk* B = Blokkja(O)) return DurvaRajzolas(O, *B, Muv, I);
    if (I == irAltalanos || !RajzolvaFesules || Kesleltetes.Aktiv) {
      OsztottRajzol(O, Muv);
      OsztottFesul(O);
      return;
    }
    O.DurvaKor = 0;
    KesleltetesUritese();
    if (RacsRajzolasa(O, I, true)) return;
    const bool Drotvaz = MegjVezAllapot.CBDrotVazz;
    auto Mind = [&O, Muv, Drotvaz](auto Kitoltes) {
      for (auto& K : O.HaromSzogekk) {
        Kitoltes(*K, Muv);
        if (K->CsucsokMegvannak()) HaromszogFesulese(*K, Drotvaz);
      }
    };
    if (I == irSzinMelysegGazda)
      Mind(HaromszogKitoltese<irSzinMelysegGazda>);
    else
      Mind(HaromszogKitoltese<irSzinMelyseg>);
  }

  void ElekRajzolll(TOsztatlanHaromszog& H, TInterfeszFuggveny Muv) override {
    KesleltetesUritese();
    const TIras I = IrasFajtaja(Muv);
    for (TEll* e : H.Elekk)
      if (e) ElRajzol(*e, Muv, I);
  }

  void Fesul(TOsztatlanHaromszog& H) override {
    if (Kesleltetes.Aktiv) return FesulesKesleltetese(nullptr, &H);
    HaromszogFesulese(H, MegjVezAllapot.CBDrotVazz);
  }

  void OsztottFesul(TOsztottHaromSzog& O) override {
    // On the coarse grid the triangles were offered with their fills.
    if (O.DurvaKor == ElKor) return;
    if (Kesleltetes.Aktiv) return FesulesKesleltetese(&O, nullptr);
    const bool Drotvaz = MegjVezAllapot.CBDrotVazz;
    if (RacsFesulese(O, Drotvaz, efSik)) return;
    for (auto& K : O.HaromSzogekk)
      if (K->CsucsokMegvannak()) HaromszogFesulese(*K, Drotvaz);
  }

  void EllekToltt(TOsztatlanHaromszog& H) override {
    for (int k = 0; k < 3; ++k) OsztottOldalEle(H, k, efSik);
  }

  void EllekBonttt(TOsztatlanHaromszog& H) override {
    ++KijelzoValtozas;
    bool VoltBelso = false;
    for (int k = 0; k < 3; ++k) {
      TEll* e = H.Elekk[static_cast<std::size_t>(k)];
      if (!e) continue;
      if (e->Fajta == efBelso) {
        GazdaTorlese(*e, Gazdaja(H));
        H.Elekk[static_cast<std::size_t>(k)] = nullptr;
        VoltBelso = true;
      } else {
        ElElengedese(H, k, true);
      }
    }
    if (!VoltBelso || !H.OsztottGazda()) return;
    if (TBelsoElBlokk* B = Blokkja(*H.OsztottGazda()); B && --B->Hasznalok <= 0) BlokkTorlese(B);
  }

  void OsztottLetrejott(TOsztottHaromSzog& O) override { BlokkLetrehozasa(O); }

  void OsztottEllekToltt(TOsztottHaromSzog& O) override {
    BelsoElekBekotese(O, BlokkLetrehozasa(O));
    for (auto& K : O.HaromSzogekk)
      for (int k = 0; k < 3; ++k)
        if (RacsOldal(K->CsucsRacsPontja(k), K->CsucsRacsPontja((k + 1) % 3)).Hatar)
          OsztottOldalEle(*K, k, efKulso);
  }

  void OsztottEllekBonttt(TOsztottHaromSzog& O) override {
    ++KijelzoValtozas;
    for (auto& K : O.HaromSzogekk)
      for (int k = 0; k < 3; ++k) {
        TEll* e = K->Elekk[static_cast<std::size_t>(k)];
        if (e && e->Fajta == efKulso) ElElengedese(*K, k, false);
      }
    // Inner edges that end at side points wait to be pointed at the new ones.
    if (TBelsoElBlokk* B = Blokkja(O))
      for (TElBelso& e : *B)
        if (HatarPont({e.Sor, e.Osz}) || HatarPont(BelsoElVege(e))) {
          e.Kezd = e.Vege = e.Harmadik = nullptr;
          e.Kor = 0;
        }
  }

  void OsztottElekRajzolll(TOsztottHaromSzog& O, TInterfeszFuggveny Muv) override {
    KesleltetesUritese();
    const TIras I = IrasFajtaja(Muv);
    for (auto& K : O.HaromSzogekk)
      for (TEll* e : K->Elekk)
        // Every inner edge once, from its first neighbour.
        if (e && (e->Fajta != efBelso || static_cast<TElBelso*>(e)->Szomszed(0) == K.get()))
          ElRajzol(*e, Muv, I);
  }
};

TArnyalo Arnyalo;

}  // namespace

// ---- Edges ----

TEll::TEll(TElFajta Fajta, TVektorParMutato Kezd, TVektorParMutato Vege, TAlapOsszetevo* Elem)
    : Kezd(Kezd), Vege(Vege), Fajta(Fajta), Harmadik(Kezd), Elemmm(Elem), Sszinn(DrotvazSzin) {}

bool TEll::NemVoltMegKepbeVagas() const { return Kor != ElKor; }

void ElekAlaphelyzet() {
  if (DrotvazSzin != EpitettDrotvaz || FeluletSzin != EpitettFelulet) SzurkeTablakFeltoltese();
  if (++ElKor == 0) {
    // After 2^32 redraws the rounds start again: no edge may look clipped.
    ElKor = 1;
    for (TEll* e : SikElek.Lista) e->Kor = 0;
    for (TEll* e : KulsoElek.Lista) e->Kor = 0;
    for (TBelsoElBlokk* B : BelsoBlokkok) {
      for (TElBelso& e : *B) e.Kor = 0;
      B->Gazda->DurvaKor = 0;
    }
    DurvaRajzKor = 0;
  }
}

void OsszesElRajzolasa(TInterfeszFuggveny Muvelet) {
  if (!Muvelet) return;
  const TMegjVezAllapot& A = MegjVezAllapot;
  const bool SzinMelyseg = Muvelet == MuvSzinMelyseg || Muvelet == MuvSzinMelysegGazda;
  const TIras I = IrasFajtaja(Muvelet);
  TInterfeszFuggveny Kulso = Muvelet;
  if (A.CBDrotVazz && Muvelet == MuvSzinMelyseg) Kulso = MuvElSzinMelyseg;
  if (A.CBDrotVazz && Muvelet == MuvSzinMelysegGazda) Kulso = MuvElSzinMelysegGazda;
  const TIras IK = IrasFajtaja(Kulso);
  const bool Belsok = A.CBFelulett && SzinMelyseg;
  // Some plate was drawn on its coarse grid in this redraw (the drag picture).
  const bool Durvan = DurvaRajzKor == ElKor;
  if (Kesleltetes.Aktiv && I != irAltalanos && IK != irAltalanos &&
      (!Belsok || IrasFajtaja(MuvBelsoEl) != irAltalanos)) {
    // Every edge once: edges noted before are drawn first.
    std::vector<TElRajz>& L = Kesleltetes.Elek;
    if (!L.empty()) KesleltetettRajzolas();
    // Written side by side, each part its own entries.
    // (The outlines of coarse plates alone are left out when they are clipped.)
    const std::vector<TMegosztottEl*>& Sik = SikElek.Lista;
    const std::vector<TMegosztottEl*>& Kulsok = KulsoElek.Lista;
    L.resize(Sik.size() + Kulsok.size());
    ReszenkentFuttat(L.size(), [&](std::size_t a, std::size_t b) {
      for (std::size_t k = a; k < b; ++k)
        L[k] = k < Sik.size() ? TElRajz{Sik[k], Muvelet, I} : TElRajz{Kulsok[k - Sik.size()], Kulso, IK};
    });
    Kesleltetes.MegosztottElek = L.size();
    // Each plate's grid lines, or the edges of its coarse grid: one entry per plate
    // side by side, at the block's place in the list (an empty one where it has none).
    if (Belsok || Durvan) {
      const std::vector<TBelsoElBlokk*>& Bl = BelsoBlokkok;
      const std::size_t M = L.size();
      L.resize(M + Bl.size());
      ReszenkentFuttat(Bl.size(), [&](std::size_t a, std::size_t b) {
        for (std::size_t j = a; j < b; ++j) {
          TBelsoElBlokk* B = Bl[j];
          TElRajz& r = L[M + j];
          if (!Durvan || B->Gazda->DurvaKor != ElKor)
            r = Belsok ? TElRajz{nullptr, MuvBelsoEl, irBelsoEl, B->begin(), BelsoElekSzamaEgyben} : TElRajz{nullptr, nullptr, irAltalanos};
          else
            r = B->Durva ? TElRajz{nullptr, Muvelet, I, B->Durva->Elek.get(), 3 * DurvaHaromszogek, Kulso, IK}
                         : TElRajz{nullptr, nullptr, irAltalanos};
        }
      });
      Kesleltetes.BlokkEleje = M;
      Kesleltetes.BlokkDb = Bl.size();
    }
    return;
  }
  KesleltetesUritese();
  for (TEll* e : SikElek.Lista) ElRajzol(*e, Muvelet, I);
  const std::vector<TMegosztottEl*>& L = KulsoElek.Lista;
  for (std::size_t h = 0; h < L.size(); ++h) {
    if (h + 16 < L.size()) Elore(L[h + 16], false);
    if (h + 8 < L.size()) ElPixeleiElore(*L[h + 8], IK);
    if (!Durvan || !DurvaKorvonal(*L[h])) ElRajzol(*L[h], Kulso, IK);
  }
  if (!Belsok && !Durvan) return;
  // Each plate's grid lines, or the edges of its coarse grid.
  const TIras IB = IrasFajtaja(MuvBelsoEl);
  const std::vector<TBelsoElBlokk*>& Bl = BelsoBlokkok;
  for (std::size_t j = 0; j < Bl.size(); ++j) {
    if (Durvan && Bl[j]->Gazda->DurvaKor == ElKor) {
      if (Bl[j]->Durva)
        for (int k = 0; k < 3 * DurvaHaromszogek; ++k) {
          TElBelso& e = Bl[j]->Durva->Elek[k];
          if (e.DurvaKorvonal)
            ElRajzol(e, Kulso, IK);
          else
            ElRajzol(e, Muvelet, I);
        }
      continue;
    }
    if (!Belsok) continue;
    // The buffers under the next subdivided triangle are asked for while this one's
    // grid lines are drawn.
    TElBelso* E = Bl[j]->begin();
    for (int h = 0; h < BelsoElekSzamaEgyben; ++h) {
      if (h + 8 < BelsoElekSzamaEgyben) ElPixeleiElore(E[h + 8], IB);
      ElRajzol(E[h], MuvBelsoEl, IB);
    }
  }
}

void ElekFesuEljarasValtasa() {
  for (TEll* e : SikElek.Lista) ArcTorles(*e);
  for (TEll* e : KulsoElek.Lista) ArcTorles(*e);
}

bool BelsoElLathatoE(void* TaroltEl, const T3DVektor& Q, void* El) {
  const auto* t = static_cast<const TEll*>(TaroltEl);
  const auto* e = static_cast<const TEll*>(El);
  if (!t || !e || e->Fajta != efBelso || t->Fajta != efKulso) return true;
  const auto& Belso = *static_cast<const TElBelso*>(e);
  // The outline of the plate itself, or of a neighbour sharing it, stays.
  const auto& Kulso = *static_cast<const TElKulso*>(t);
  if (Belso.GeomTulaj && (Kulso.Lemezek[0] == Belso.GeomTulaj || Kulso.Lemezek[1] == Belso.GeomTulaj)) return false;
  for (int Oldal = 0; Oldal < 2; ++Oldal) {
    const TOsztatlanHaromszogazOsztottban* K = Belso.Szomszed(Oldal);
    if (!K || !K->CsucsPontok[0] || !K->CsucsPontok[1] || !K->CsucsPontok[2]) continue;
    const T3DVektor* P[3] = {&K->CsucsPontok[0]->Kep, &K->CsucsPontok[1]->Kep, &K->CsucsPontok[2]->Kep};
    const double Ter = (P[1]->A - P[0]->A) * (P[2]->C - P[0]->C) - (P[1]->C - P[0]->C) * (P[2]->A - P[0]->A);
    if (Ter == 0.0 || !std::isfinite(Ter)) continue;
    const double Elojel = Ter > 0.0 ? 1.0 : -1.0;
    bool Benne = true;
    for (int k = 0; k < 3 && Benne; ++k) {
      const T3DVektor &a = *P[k], &b = *P[(k + 1) % 3];
      const double ea = b.A - a.A, ec = b.C - a.C;
      const double Kereszt = Elojel * (ea * (Q.C - a.C) - ec * (Q.A - a.A));
      if (Kereszt >= 0.0) continue;
      // Outside this side by Kereszt/|side|. A pixel centre lies up to half a pixel off
      // its line; the plate's own boundary is widened by a whole pixel so that its
      // outline counts as on it.
      const double Tures = K->ElTipus[static_cast<std::size_t>(k)] != 0.0f ? 1.0 : 0.5;
      Benne = Kereszt * Kereszt <= Tures * Tures * (ea * ea + ec * ec);
    }
    if (!Benne) continue;
    // The plane of the small triangle at Q; the outline is on it, faces behind are below.
    const double m = (P[1]->C - P[0]->C) * (P[2]->A - P[1]->A) - (P[1]->A - P[0]->A) * (P[2]->C - P[1]->C);
    const double Mx = -((P[1]->B - P[0]->B) * (P[2]->C - P[1]->C) - (P[1]->C - P[0]->C) * (P[2]->B - P[1]->B)) / m;
    const double Mz = -((P[1]->A - P[0]->A) * (P[2]->B - P[1]->B) - (P[1]->B - P[0]->B) * (P[2]->A - P[1]->A)) / m;
    const double Mely = P[0]->B + (Q.A - P[0]->A) * Mx + (Q.C - P[0]->C) * Mz;
    if (Q.B >= Mely - (0.5 + 0.75 * std::sqrt(Mx * Mx + Mz * Mz))) return false;
  }
  return true;
}

void KesleltetettRajzKezdes() {
  KesleltetesUritese();
  // On one thread the work is done at once, while each triangle's data is at hand.
  Kesleltetes.Aktiv = RajzSzalakSzama() > 1;
}

void KesleltetettRajzVege() {
  Kesleltetes.Aktiv = false;
  KesleltetettRajzolas();
}

void HaromszogBejaras(int Db, TInterfeszFuggveny Muvelet, const std::function<void(int, int)>& Munka) {
  TKesleltetes& D = Kesleltetes;
  const int Szalak = RajzSzalakSzama();
  // Side by side only when each triangle's drawing notes and draws nothing (an offer
  // noted after waiting edges would change their order: then in order too).
  const bool Reszekben = D.Aktiv && Szalak > 1 && Db >= 256 && D.Elek.empty() && ReszJegyzetei == nullptr &&
                         (Muvelet == MuvSzinMelyseg || Muvelet == MuvSzinMelysegGazda) && KitolthetoE(Muvelet) &&
                         KitoltesIrasa(Muvelet) != irAltalanos;
  if (!Reszekben) return Munka(0, Db);
  const int Reszek = 4 * Szalak;
  if (D.Reszek.size() < static_cast<std::size_t>(Reszek)) D.Reszek.resize(static_cast<std::size_t>(Reszek));
  SavokbanFuttat(Reszek, [&D, &Munka, Db, Reszek](int r) {
    std::vector<TFeladat>& L = D.Reszek[static_cast<std::size_t>(r)];
    L.clear();
    struct TJegyzes {
      explicit TJegyzes(std::vector<TFeladat>& L) { ReszJegyzetei = &L; }
      ~TJegyzes() { ReszJegyzetei = nullptr; }
    } Jegyzes(L);
    Munka(static_cast<int>(static_cast<long long>(Db) * r / Reszek),
          static_cast<int>(static_cast<long long>(Db) * (r + 1) / Reszek));
  });
  // Joined in the order of the parts, each note placed after the one before it.
  std::size_t Hely = D.Feladatok.empty() ? 0 : D.Feladatok.back().Hely + D.Feladatok.back().Db;
  for (int r = 0; r < Reszek; ++r)
    for (TFeladat& f : D.Reszek[static_cast<std::size_t>(r)]) {
      f.Hely = Hely;
      Hely += f.Db;
      D.Feladatok.push_back(f);
    }
}

std::size_t SikElekSzama() { return SikElek.Lista.size(); }
std::size_t KulsoElekSzama() { return KulsoElek.Lista.size(); }
std::size_t RacsUtvonalLemezei() { return RacsonRajzolt.load(); }
std::size_t BelsoElekSzama() { return BelsoBlokkok.size() * static_cast<std::size_t>(BelsoElekSzamaEgyben); }

THaromszogKijelzo& ArnyaltKijelzo() { return Arnyalo; }

// ---- Colour tables ----

std::uint32_t SkalaSzin(int p) {
  p = std::clamp(p, 0, 240);
  const double f = std::fmod(p / 60.0, 2.0);
  const int c = Kerekit((1.0 - std::fabs(f - 1.0)) * 255.0);
  if (p < 60) return Rgb(255, c, 0);
  if (p < 120) return Rgb(c, 255, 0);
  if (p < 180) return Rgb(0, 255, c);
  if (p < 240) return Rgb(0, c, 255);
  return Rgb(c, 0, 255);
}

std::uint32_t SzinArnyalas(std::uint32_t k, double f) {
  if (f == 1.0) return k;
  const double r = (k & 0xFF) / 255.0, g = ((k >> 8) & 0xFF) / 255.0, b = ((k >> 16) & 0xFF) / 255.0;
  const double Max = std::max({r, g, b}), Min = std::min({r, g, b});
  double v = Max;
  const double s = Max > 0.0 ? (Max - Min) / Max : 0.0;
  double h = 0.0;  // degrees
  if (Max > Min) {
    const double d = Max - Min;
    if (Max == r)
      h = 60.0 * std::fmod((g - b) / d + 6.0, 6.0);
    else if (Max == g)
      h = 60.0 * ((b - r) / d + 2.0);
    else
      h = 60.0 * ((r - g) / d + 4.0);
  }
  if (v > 0.2) v = 0.2 + (v - 0.2) * f;
  const double c = v * s, hh = h / 60.0;
  const double x = c * (1.0 - std::fabs(std::fmod(hh, 2.0) - 1.0));
  double r1 = 0, g1 = 0, b1 = 0;
  switch (static_cast<int>(hh) % 6) {
    case 0: r1 = c, g1 = x; break;
    case 1: r1 = x, g1 = c; break;
    case 2: g1 = c, b1 = x; break;
    case 3: g1 = x, b1 = c; break;
    case 4: r1 = x, b1 = c; break;
    default: r1 = c, b1 = x; break;
  }
  const double m = v - c;
  auto Komp = [](double t) { return std::clamp(Kerekit(t * 255.0), 0, 255); };
  return Rgb(Komp(r1 + m), Komp(g1 + m), Komp(b1 + m));
}

void SzurkeTablakFeltoltese() {
  for (TSzinTabla* T : {&FolytonosSzinTabla, &SavosSzinTabla}) {
    const bool Savos = T == &SavosSzinTabla;
    for (int q = 0; q < FenyessegekSzama; ++q) {
      (*T)[SzinTablaIndex(-2, q)] = Tarolhato(DrotvazSzin);
      (*T)[SzinTablaIndex(-1, q)] = Tarolhato(SzinArnyalas(FeluletSzin, Arnyalat(Savos ? SavFenye(q) : q)));
    }
  }
  EpitettDrotvaz = DrotvazSzin;
  EpitettFelulet = FeluletSzin;
}

void SzinTablakFeltoltese() {
  for (int p = 0; p <= SzinParameterMax; ++p) {
    const std::uint32_t Hue = SkalaSzin(p);
    const std::uint32_t Sav = SkalaSzin(SavSzine(p));
    for (int q = 0; q < FenyessegekSzama; ++q) {
      FolytonosSzinTabla[SzinTablaIndex(p, q)] = Tarolhato(q == 128 ? Hue : SzinArnyalas(Hue, Arnyalat(q)));
      SavosSzinTabla[SzinTablaIndex(p, q)] = Tarolhato(SzinArnyalas(Sav, Arnyalat(SavFenye(q))));
    }
  }
  SzurkeTablakFeltoltese();
}

void SavosSzinTablaValasztas(bool Savos) {
  SzinTabla = Savos ? SavosSzinTabla.data() : FolytonosSzinTabla.data();
}

// ---- Stress contours ----

double SkalaHatar(double x, bool Legnagyobb) {
  if (!std::isfinite(x)) return x;
  double r = KerekitErtekesJegyre(2, x);
  if (Legnagyobb ? x > r : x < r) {
    const double Lepes = std::pow(10.0, NagysagRendje(x) - 1);
    r = KerekitErtekesJegyre(2, Legnagyobb ? r + Lepes : r - Lepes);
  }
  return r;
}

int FeszultsegSzinParametere(double x, double Top, double Bottom) {
  if (Top == Bottom || !std::isfinite(Top - Bottom)) return 120;
  const double p = (Top - x) * 240.0 / (Top - Bottom);
  if (!std::isfinite(p)) return 120;
  return std::clamp(Kerekit(p), 0, 240);
}

void FeszultsegSzinezes(int Tipus) {
  // The elements with a display triangle and a stress field, each with its field.
  std::vector<std::pair<const TVElemTeljes*, const TFeszultsegMezo*>> Elemek;
  for (int h = 0; h < VElemLista.Darab(); ++h) {
    const TVElemTeljes* e = TeljesVElem(VElemLista[h]);
    const TFeszultsegMezo* Mezo = e ? VElemLeiro(e->Helyem())->Feszultseg : nullptr;
    if (Mezo && e->GetGeometria()) Elemek.emplace_back(e, Mezo);
  }
  if (Tipus < 1 || Tipus > 8 || Elemek.empty()) {
    for (TOsztatlanHaromszog* H : OsztatlanHaromszogLista) H->CsucsSzinek.fill(-1);
    SkalaErtekek.fill(0.0f);
    return;
  }
  double Max = -std::numeric_limits<double>::infinity(), Min = std::numeric_limits<double>::infinity();
  for (const auto& [e, Mezo] : Elemek) {
    Max = std::max(Max, double(Mezo->Max(*e, Tipus)));
    Min = std::min(Min, double(Mezo->Min(*e, Tipus)));
  }
  const double Top = SkalaHatar(Max, true), Bottom = SkalaHatar(Min, false);
  SkalaErtekek[0] = static_cast<float>(Bottom);
  SkalaErtekek[10] = static_cast<float>(Top);
  for (std::size_t i = 1; i <= 9; ++i)
    SkalaErtekek[i] = SkalaErtekek[i - 1] + static_cast<float>((Top - Bottom) / 10.0);
  for (const auto& [e, Mezo] : Elemek) {
    THaromSzog* G = e->GetGeometria();
    if (Mezo->FelVastagsag) {
      const float z = Mezo->FelVastagsag(*e);
      for (int s = 0; s <= N; ++s)
        for (int q = 0; s + q <= N; ++q) {
          const float L1 = float(s) / N, L2 = float(q) / N;
          G->SetCsucsSzin(s, q, 1, FeszultsegSzinParametere(Mezo->Ertek(*e, L1, L2, z, Tipus), Top, Bottom));
          G->SetCsucsSzin(s, q, 0, FeszultsegSzinParametere(Mezo->Ertek(*e, L1, L2, -z, Tipus), Top, Bottom));
        }
    } else {
      const int p = FeszultsegSzinParametere(Mezo->Ertek(*e, 0.0f, 0.0f, 0.0f, Tipus), Top, Bottom);
      for (int Oldal = 0; Oldal <= 1; ++Oldal) {
        G->SetCsucsSzin(N, 0, Oldal, p);
        G->SetCsucsSzin(0, N, Oldal, p);
        G->SetCsucsSzin(0, 0, Oldal, p);
      }
    }
  }
}

// ---- The colour strip and the colour scale of the legend ----

void SzinskalaKep() {
  SzinskalaKepe.Atmeretezes(50, 241);
  for (int p = 0; p <= 240; ++p)
    for (int i = 0; i < 50; ++i)
      SzinskalaKepe.SetPixel(i, p, i < 25 ? FolytonosSzinTabla[SzinTablaIndex(p, 128)] : SavosSzinTabla[SzinTablaIndex(p, 128)]);
}

std::string SkalaErtekSzovege(double x) {
  if (x == 0.0) return "0";
  char Puffer[64];
  std::snprintf(Puffer, sizeof Puffer, "%.1E", x);
  std::string s(Puffer);
  const auto e = s.find('E');
  if (e == std::string::npos) return s;  // not a number
  std::string Kitevo = s.substr(e + 2);
  Kitevo.erase(0, std::min(Kitevo.find_first_not_of('0'), Kitevo.size() - 1));
  s = s.substr(0, e + 2) + Kitevo;
  std::replace(s.begin(), s.end(), '.', TizedesJel);
  return s;
}

void SzinskalaJelmagyarazatRajzolasa(TVaszon& V, std::uint32_t SzovegSzin) {
  if (SzinskalaKepe.Szelesseg() != 50) SzinskalaKep();
  const int H = V.Magassag();
  const int Oszlop = SzinTabla == SavosSzinTabla.data() ? 25 : 0;
  V.TeglalapMasolas(5, H - 290, SzinskalaKepe, Oszlop, 0, Oszlop + 23, 239);
  V.SetBetuSzin(SzovegSzin);
  for (int i = 0; i <= 10; ++i) {
    const int Sor = H - 50 - 24 * i;
    for (int x = 5; x <= 33; ++x) V.SetPixel(x, Sor, SzovegSzin);
    const std::string Szoveg = SkalaErtekSzovege(SkalaErtekek[static_cast<std::size_t>(i)]);
    const int Sz = std::max(1, V.SzovegMerete(Szoveg).X);
    V.SzovegTeglalapba(36, Sor - 6, 36 + Sz - 1, Sor + 6, 36, Sor - 6, Szoveg);
  }
}

// ---- Installation ----

void ArnyalasKotese() {
  for (int s = 0; s < rmDarab; ++s) AlapMunka[s] = RajzMuveletMegvalositas[s];
  HaromszogKijelzo = &Arnyalo;
  BelsoElLathato = BelsoElLathatoE;
  RajzKiegeszitok.ElekAlaphelyzet = ElekAlaphelyzet;
  RajzKiegeszitok.OsszesElRajzolasa = OsszesElRajzolasa;
  RajzKiegeszitok.KesleltetettRajzKezdes = KesleltetettRajzKezdes;
  RajzKiegeszitok.KesleltetettRajzVege = KesleltetettRajzVege;
  RajzKiegeszitok.HaromszogBejaras = HaromszogBejaras;
  RajzKiegeszitok.SzinskalaJelmagyarazat = SzinskalaJelmagyarazatRajzolasa;
  DeformaltNezetValtasa = [] {
    for (TOsztottHaromSzog* O : OsztottHaromszogLista) O->EllekToltt();
  };
  SzinTablakFeltoltese();
  SzinskalaKep();
}

// The display triangles that the triangle elements own: a flat triangle drawn through
// the projection pairs of its three corners, and a triangle subdivided into
// RacsOsztas × RacsOsztas small triangles on a grid of its own vertex pairs, which can
// follow a deflected shape. This unit keeps their data: corners, the grid and its
// sharing along common sides, the grid displacements, the colour parameters, and the
// fields that the rasteriser and the edges fill. The filling, the edge records and
// their drawing belong to the display, which installs them through HaromszogKijelzo.
#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <utility>
#include <vector>

#include "model/Osszetevok.h"
#include "model/RajzMuveletek.h"
#include "numerics/Matrixok.h"
#include "numerics/Vektorok3D.h"

class TEll;  // an edge record of the display; only pointed to here
class TVElem;
class THaromSzog;
class TOsztatlanHaromszog;
class TOsztatlanHaromszogazOsztottban;
class TOsztottHaromSzog;

// The subdivision count N of a subdivided triangle. Grid points are the pairs (a, b)
// of integers with a ≥ 0, b ≥ 0, a + b ≤ N; grid point (a, b) lies at the area
// coordinates L1 = a/N, L2 = b/N (corner 0 = node 1 at (N, 0), corner 1 = node 2 at
// (0, N), corner 2 = node 3 at (0, 0)).
inline constexpr int RacsOsztas = 10;

// The surface colour of a triangle while no display is installed (0x00BBGGRR).
inline constexpr std::uint32_t AlapFeluletSzin = 0x808080;

// ---- What the display does with the triangles ----
// Installed by the display. While none is installed nothing is drawn and no edge
// record exists (every Elekk entry stays null): the model runs without a display.
class THaromszogKijelzo {
 public:
  virtual ~THaromszogKijelzo() = default;

  // The surface colour FeluletSzin, which GeometriaFrissitt gives the triangles.
  virtual std::uint32_t FeluletSzine() const = 0;

  // A flat triangle or one small triangle of a subdivided one (all three corners set):
  // fill its surface; draw its own edges; offer it to its edges as a front face.
  virtual void Rajzol(TOsztatlanHaromszog& H, TInterfeszFuggveny Muvelet) = 0;
  virtual void ElekRajzolll(TOsztatlanHaromszog& H, TInterfeszFuggveny Muvelet) = 0;
  virtual void Fesul(TOsztatlanHaromszog& H) = 0;
  // Build or share the edge records of a flat triangle whose corners are set (fills
  // Elekk and ElLokCsucsokk).
  virtual void EllekToltt(TOsztatlanHaromszog& H) = 0;
  // Detach a flat or small triangle from its edges (an edge no triangle uses any more
  // is freed) and null its Elekk. Called before the triangle changes or is freed, only
  // while some Elekk entry is set.
  virtual void EllekBonttt(TOsztatlanHaromszog& H) = 0;

  // A subdivided triangle has just been laid out (its interior grid exists, its
  // corners and side points are not set yet): the edges of its inner small triangles
  // (Tipus htOsztottBelsoo) may be built at once, they never change afterwards.
  virtual void OsztottLetrejott(TOsztottHaromSzog& H) = 0;
  // After the grid of a subdivided triangle has been placed (EllekToltt): build the
  // edges of the small triangles next to the sides, and of the inner ones not built yet.
  virtual void OsztottEllekToltt(TOsztottHaromSzog& H) = 0;
  // Before the side points of a subdivided triangle change: release the edges that use
  // them (those of its outer small triangles).
  virtual void OsztottEllekBonttt(TOsztottHaromSzog& H) = 0;
  // The edges of a subdivided triangle that its highlight draws.
  virtual void OsztottElekRajzolll(TOsztottHaromSzog& H, TInterfeszFuggveny Muvelet) = 0;
  // Every small triangle of a subdivided one whose corners are set, in the order of
  // its list: Rajzol, or Fesul. A display may do the loop at once (it is the redraw's
  // commonest call).
  virtual void OsztottRajzol(TOsztottHaromSzog& H, TInterfeszFuggveny Muvelet);
  virtual void OsztottFesul(TOsztottHaromSzog& H);
  // OsztottRajzol, then OsztottFesul (a triangle element's drawing asks for both): a
  // display may offer each small triangle right after its fill, while it is at hand.
  virtual void OsztottRajzolFesul(TOsztottHaromSzog& H, TInterfeszFuggveny Muvelet);
};
// Not owned; null while no display is installed. The display must stay installed
// while any triangle holds edge records.
extern THaromszogKijelzo* HaromszogKijelzo;
// Counts the changes of the small triangles' corners (here) and of their edges (by the
// display): a display may keep what it found about a plate's grid while the count
// stands. Changes happen between redraws, never during one.
extern unsigned long long KijelzoValtozas;

// ---- The abstract display triangle ----

class THaromSzog {
 public:
  // Gazda: the owning element (not owned).
  explicit THaromSzog(TVElem* Gazda);
  virtual ~THaromSzog() = default;
  THaromSzog(const THaromSzog&) = delete;
  THaromSzog& operator=(const THaromSzog&) = delete;

  // Corner Index (0, 1, 2 = node 1, 2, 3); null until set or for any other index.
  virtual TVektorParMutato GetCsucsPont(int Index) const = 0;
  // Sets corner Index (0..2) to a projection pair that the caller keeps alive (a
  // node's pair); other indices are ignored.
  virtual void SetCsucsPont(int Index, TVektorParMutato P) = 0;
  virtual void SetSzinnn(std::uint32_t Szin);
  // The extent of the image points of the corners (of every grid point of a
  // subdivided triangle) that are set; the zero extent when none is.
  virtual TKiterjedes Kiterjedes() const = 0;
  virtual void Rajzol(TInterfeszFuggveny Muvelet) = 0;
  virtual void ElekRajzolll(TInterfeszFuggveny Muvelet) = 0;
  virtual void Fesul() = 0;
  // Rajzol(Muvelet), then Fesul().
  virtual void RajzolFesul(TInterfeszFuggveny Muvelet);
  // Builds the geometry (of a subdivided triangle: places its grid) and the edges.
  virtual void EllekToltt() = 0;
  // Detaches from the edges and from neighbours.
  virtual void EllekBonttt() = 0;
  // The displacement of grid point (L1, L2) (integers, L1 + L2 ≤ N); the flat
  // triangle has no grid and ignores it.
  virtual void SetDeff(int L1, int L2, const T3DVektor& V) = 0;
  // The colour parameter of the vertex at grid point (L1, L2) for side Oldal (0: the
  // side seen with a positive screen orientation, 1: the other side).
  virtual void SetCsucsSzin(int L1, int L2, int Oldal, int Szin) = 0;

  TVElem* Tulaj() const { return Tulajdonos; }
  std::uint32_t Szinnn() const { return Szinemm; }

 protected:
  TVElem* Tulajdonos;
  std::uint32_t Szinemm = AlapFeluletSzin;
};

// ---- Flat triangle (also the small triangles of a subdivided one) ----

// The local start and end vertex (0..2) of an edge of a triangle.
struct TElLokCsucsok {
  int Kezd = 0;
  int Vege = 0;
};

class TOsztatlanHaromszog : public THaromSzog {
 public:
  // Registers the triangle in OsztatlanHaromszogLista; colour parameters −1.
  explicit TOsztatlanHaromszog(TVElem* Gazda);
  // Releases its edges (through the display) and leaves OsztatlanHaromszogLista.
  ~TOsztatlanHaromszog() override;

  TVektorParMutato GetCsucsPont(int Index) const override;
  // Index 0 also sets the fourth entry, which repeats the first.
  void SetCsucsPont(int Index, TVektorParMutato P) override;
  TKiterjedes Kiterjedes() const override;
  void Rajzol(TInterfeszFuggveny Muvelet) override;
  void ElekRajzolll(TInterfeszFuggveny Muvelet) override;
  void Fesul() override;
  void EllekToltt() override;
  void EllekBonttt() override;
  void SetDeff(int, int, const T3DVektor&) override {}
  // The vertex at (L1, L2) for both sides (Oldal is ignored): (L1 > 0, 0) is vertex 0,
  // (0, L2 > 0) vertex 1, (0, 0) vertex 2, so grid corners (N, 0) and (1, 0) both name
  // node 1; any other place is ignored.
  void SetCsucsSzin(int L1, int L2, int Oldal, int Szin) override;
  // Stores the screen orientation of the last fill; the flat triangle ignores it.
  virtual void SetOldal(bool) {}

  // True when all three corners are set.
  bool CsucsokMegvannak() const { return CsucsPontok[0] && CsucsPontok[1] && CsucsPontok[2]; }
  // Null for an element's flat triangle; the subdivided triangle a small one belongs to.
  TOsztottHaromSzog* OsztottGazda() const { return OsztottGazdaja; }

  // The corners; entry 3 repeats entry 0 so that edge k joins entries k and k + 1.
  std::array<TVektorParMutato, 4> CsucsPontok{};
  // Edge k joins vertex k and k + 1; written by the display, null without edges.
  std::array<TEll*, 3> Elekk{};
  // Colour parameters of vertices 0, 1, 2 for side 0, then for side 1 (−1: the shaded
  // surface colour).
  std::array<int, 6> CsucsSzinek{-1, -1, -1, -1, -1, -1};
  std::array<TElLokCsucsok, 3> ElLokCsucsokk{};
  // Screen orientation of the last fill (twice the signed screen area > 0).
  bool vsyNagyobbMintNullaaa = false;
  // Depth and colour-parameter change per pixel column and per pixel row.
  float MeroX = 0.0f, MeroZ = 0.0f, SzinX = 0.0f, SzinZ = 0.0f;
  int Fenyesseg = 128;  // 0 … 128

 protected:
  TOsztatlanHaromszog(TVElem* Gazda, TOsztottHaromSzog* Osztott);

 private:
  TOsztottHaromSzog* OsztottGazdaja = nullptr;
  std::list<TOsztatlanHaromszog*>::iterator ListaHelye;
};

// Every flat triangle and every small triangle, in order of creation. Not owning.
extern std::list<TOsztatlanHaromszog*> OsztatlanHaromszogLista;

// ---- Small triangle of a subdivided triangle ----

enum THaromszogTipuss : std::uint8_t {
  htOsztottBelsoo,  // inner: no vertex on the boundary of the big triangle
  htOsztottKulsoo,  // outer: touches the boundary
};

class TOsztatlanHaromszogazOsztottban : public TOsztatlanHaromszog {
 public:
  // Forditott: an inverted small triangle with vertices (i, j), (i − 1, j), (i, j − 1)
  // at grid position Sor = i, Oszlop = j; otherwise an upright one with vertices
  // (j, k), (j + 1, k), (j, k + 1) at Sor = j, Oszlop = k.
  TOsztatlanHaromszogazOsztottban(TOsztottHaromSzog* Osztott, bool Forditott, int Sor,
                                  int Oszlop);

  void SetOldal(bool Oldal) override { vsyNagyobbMintNullaaa = Oldal; }

  // The grid point of vertex v (0..2).
  std::pair<int, int> CsucsRacsPontja(int v) const;

  THaromszogTipuss Tipus = htOsztottBelsoo;
  // Per side k (vertex k to k + 1): 0.01 when it lies on the big triangle's boundary.
  std::array<float, 3> ElTipus{};
  // Per vertex: 0.01 when it lies on the boundary.
  std::array<float, 3> CsTipus{};
  const bool Forditott;
  const int RacsSor;
  const int RacsOszlop;
};

// ---- Subdivided triangle ----

class TOsztottHaromSzog : public THaromSzog {
 public:
  static constexpr int N = RacsOsztas;
  // Interior grid points (a, b ≥ 1, a + b ≤ N − 1) and side points.
  static constexpr int BelsoPontokSzama = (N - 1) * (N - 2) / 2;
  static constexpr int SzelsoPontokSzama = N - 1;

  // Lays the grid out: registers the interior and side vertex pairs in VektorParLista,
  // zero displacements, the N² small triangles (inverted first, then upright) with
  // their types; joins OsztottHaromszogLista.
  explicit TOsztottHaromSzog(TVElem* Gazda);
  // Detaches (EllekBonttt), frees the small triangles, unregisters its pairs.
  ~TOsztottHaromSzog() override;

  TVektorParMutato GetCsucsPont(int Index) const override;
  // Ignored while calculation results exist (the corners then carry the displaced
  // nodes, and the undeformed corners must stay). When all three are set the unit
  // normal is recomputed from the model points.
  void SetCsucsPont(int Index, TVektorParMutato P) override;
  // Also every small triangle.
  void SetSzinnn(std::uint32_t Szin) override;
  TKiterjedes Kiterjedes() const override;
  // Every small triangle (whose corners are set).
  void Rajzol(TInterfeszFuggveny Muvelet) override;
  void ElekRajzolll(TInterfeszFuggveny Muvelet) override;
  void Fesul() override;
  void RajzolFesul(TInterfeszFuggveny Muvelet) override;
  // With all three corners set: the side points (own, or shared with a neighbour along
  // a common side), the interior points, the small triangles' vertices, then the edges.
  void EllekToltt() override;
  // Releases the edges of the outer small triangles, gives every neighbour that
  // shares this triangle's side points its own points back (at the same places), and
  // takes its own side points back where it used a neighbour's.
  void EllekBonttt() override;
  // Outside the grid: ignored.
  void SetDeff(int L1, int L2, const T3DVektor& V) override;
  // Sets grid point (L1, L2) in every small triangle that has it as a vertex; outside
  // the grid or with Oldal not 0 or 1: ignored.
  void SetCsucsSzin(int L1, int L2, int Oldal, int Szin) override;

  // The deformed view shows the grid displaced: calculation results exist and the
  // display controller's view flag is 1.
  static bool DeformaltNezetben();

  // The 3 corners as last set (model and image point copied), own.
  std::array<TVektorPar, 3> EredetiCsucsPontokk{};
  // One vertex pair per grid point: corners are the nodes' pairs, side points are own
  // or a neighbour's, interior points own. Null until placed.
  TBalFelsoHaromszogMatrix<TVektorParMutato> AlapRacs{N + 1};
  // The displacement of every grid point (global orientation), zero at first.
  TBalFelsoHaromszogMatrix<T3DVektor> DefRacs{N + 1};
  // Own side points: side s joins corner s and corner s + 1 (mod 3); point e
  // (1 … N − 1, entry e − 1) lies at the fraction (N − e)/N from corner s.
  std::array<std::array<TVektorPar, SzelsoPontokSzama>, 3> Szelsoo{};
  // The N² small triangles: the N(N − 1)/2 inverted ones, then the upright ones. Owned.
  std::vector<std::unique_ptr<TOsztatlanHaromszogazOsztottban>> HaromSzogekk;
  // Unit normal of the model triangle (its angle to the x axis at most π/2).
  T3DVektor NormEgysVek;
  // The display's redraw round in which it drew this triangle on its coarse grid (a
  // picture drawn while the view is dragged); any other value: on the full grid.
  unsigned DurvaKor = 0;

  // The grid point of side point e (1 … N − 1) of side s (0 … 2).
  static std::pair<int, int> SzelsoPontHelye(int s, int e);
  // The small triangle at map cell [a][b] (0 ≤ a, b < N), null outside the map.
  TOsztatlanHaromszogazOsztottban* TerkepHaromszoge(int a, int b) const;

 private:
  void RacsFrissitese();
  // The corners of side s that another subdivided triangle has too: that triangle's
  // side (0..2) and whether it runs the other way; −1 when it has not.
  int KozosOldal(const TOsztottHaromSzog& Masik, int s, bool& Forditva) const;
  void KisHaromszogekCsucsai();
  // Gives the points of sides this triangle uses from Masik back to Masik's own.
  bool SajatSzelsoPontokVissza(const TOsztottHaromSzog& Masik);
  bool SajatSzelsoPontE(TVektorParMutato P) const;

  // The other subdivided triangles that have both corners of side s, in order of
  // creation.
  std::vector<TOsztottHaromSzog*> OldalSzomszedai(int s) const;
  void SarokIndexbe(TVektorParMutato P);
  void SarokIndexbol(TVektorParMutato P);

  std::array<TVektorPar, BelsoPontokSzama> BelsoPontok{};
  std::list<TOsztottHaromSzog*>::iterator ListaHelye;
  // The order of creation: among several neighbours along one side the earliest wins.
  unsigned long long Keletkezes = 0;
};

// Every subdivided triangle, in order of creation. Not owning.
extern std::list<TOsztottHaromSzog*> OsztottHaromszogLista;

// The list position in HaromSzogekk of the small triangle at map cell [a][b]: the
// upright triangle at (j, k) sits at [j][k] (j + k ≤ N − 1), the inverted one at (i, j)
// at [N − i][N − j]. The same for every subdivided triangle.
extern const std::array<std::array<int, RacsOsztas>, RacsOsztas> HaromszogTerkep;

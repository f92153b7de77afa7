// The model: the global lists of nodes, finite elements, constraints, loads, reactions
// and node coordinate systems; the node TCsomoPont; the degree-of-freedom record; the
// one rule by which element ends meet nodes (finding, creating and merging nodes at
// coincident points) and the numbering of the degrees of freedom.
#pragma once

#include <bitset>
#include <initializer_list>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/KoordinataRendszer.h"
#include "model/Osszetevok.h"
#include "numerics/Vektorok3D.h"

class TVElem;            // the finite element base (model/VElemAlap.h)
class TTeherEsKenyszer;  // the base of constraints, loads, reactions (model/TerhekEsKenyszerek.h)
class TCsomoPont;

// ---- Degrees of freedom ----

enum TSzabadsagfokTipus : std::uint8_t { sfElmozdulas = 0, sfElfordulas = 1 };

// A set of TSzabadsagfokTipus.
class TCsomopontiSzabadsagFokok {
 public:
  constexpr TCsomopontiSzabadsagFokok() = default;
  constexpr TCsomopontiSzabadsagFokok(std::initializer_list<TSzabadsagfokTipus> Tagok) {
    for (TSzabadsagfokTipus t : Tagok) Bitek |= Bit(t);
  }
  constexpr bool Tartalmaz(TSzabadsagfokTipus t) const { return (Bitek & Bit(t)) != 0; }
  constexpr void Hozzaad(TSzabadsagfokTipus t) { Bitek |= Bit(t); }
  constexpr void Egyesit(TCsomopontiSzabadsagFokok m) { Bitek |= m.Bitek; }
  constexpr bool Ures() const { return Bitek == 0; }
  // The number of kinds in the set (0..2).
  constexpr int Darab() const { return (Bitek & 1) + ((Bitek >> 1) & 1); }
  friend constexpr bool operator==(TCsomopontiSzabadsagFokok, TCsomopontiSzabadsagFokok) = default;

 private:
  static constexpr std::uint8_t Bit(TSzabadsagfokTipus t) { return std::uint8_t(1u << t); }
  std::uint8_t Bitek = 0;
};

// A set of element groups (bytes 0..255) at a node.
using TCsoportok = std::bitset<256>;

// One degree of freedom of the equation system.
struct TSzabadsagFok {
  TSzabadsagfokTipus Tipus = sfElmozdulas;
  std::uint8_t Csoport = 0;  // the rotation group; 0 for displacements
  TCsomoPont* CsomoPontom = nullptr;
  bool VanKenyszer = false;  // a constraint prescribes its value

  // Makes a record and appends it to SzfLista (which owns it).
  static TSzabadsagFok* Create(TSzabadsagfokTipus Tip, std::uint8_t Csop, TCsomoPont* CSP);
};

// ---- Model lists ----

// Node coincidence: two positions closer than this (Hossz of the difference ≤ it) are
// one node.
inline constexpr double CsomoPontTures = 0.01;

// A cell of the nodes' spatial index.
struct TRacsCella {
  std::int64_t x = 0, y = 0, z = 0;
  friend bool operator==(const TRacsCella&, const TRacsCella&) = default;
};

// The occupied cells of the spatial index and the head of each cell's chain of nodes:
// an open-addressing table (linear probing, at most half full) of 16-byte slots, so that
// looking up a cell costs one cache line in the common case. A slot keeps the cell's
// 64-bit hash; a hash match is confirmed against the cell of the chain's first node.
class TRacsTabla {
 public:
  static constexpr std::size_t Nincs = static_cast<std::size_t>(-1);
  // The chain head of cell c, null when the cell is empty.
  TCsomoPont* Fej(const TRacsCella& c) const;
  // The slot of cell c, Nincs when c is not in the table.
  std::size_t Keres(const TRacsCella& c) const;
  TCsomoPont*& FejAt(std::size_t Rekesz) { return Rekeszek[Rekesz].Fej; }
  // Puts node n at the head of cell c's chain (n's own cell must already be c).
  void Befuz(const TRacsCella& c, TCsomoPont* n);
  // Frees a slot whose chain has become empty.
  void Felszabadit(std::size_t Rekesz);
  // Forgets every cell.
  void Urites();

 private:
  struct TRekesz {
    std::uint64_t Hasito = 0;
    TCsomoPont* Fej = nullptr;  // null: the slot is free
  };
  static std::uint64_t Hasites(const TRacsCella& c);
  // c's slot, or the free slot that ends its probe run.
  std::size_t Hely(const TRacsCella& c, std::uint64_t h) const;
  void Noveles();
  std::vector<TRekesz> Rekeszek;
  std::size_t Foglalt = 0;
};

// The node list. Owns its nodes (a node takes itself out in its destructor). Besides the
// order it keeps a spatial index of the nodes' EredetiHelyVek, a hash of cubic cells
// twice the coincidence tolerance, so that the node at a point is found in constant
// time; among the candidates the lowest list position wins, as a scan in list order
// would find it. Positions that are too large for the cells (or not finite) are kept
// aside and always looked through.
class TCsomoPontLista : public TModellLista<TCsomoPont> {
 public:
  ~TCsomoPontLista() override;
  // The node of lowest position in [Tol, Ig) whose EredetiHelyVek lies within
  // CsomoPontTures of P; null when there is none.
  TCsomoPont* KozeliCsomoPont(const T3DVektor& P, int Tol, int Ig) const;
  // A node other than Kiveve whose EredetiHelyVek equals P exactly; null when none.
  TCsomoPont* PontosCsomoPont(const T3DVektor& P, const TCsomoPont* Kiveve) const;

 protected:
  void Bekerult(TOsszetevo* o) override;
  void Kikerult(TOsszetevo* o) override;

 private:
  friend class TCsomoPont;
  void Indexbe(TCsomoPont* n);
  void Indexbol(TCsomoPont* n);
  // Empties the index at once (every node is about to be freed).
  void IndexUrites();
  friend void CsomoPontokTorlese();
  template <class Feltetel>
  TCsomoPont* LegelsoMegfelelo(const T3DVektor& P, double Sugar, int Tol, int Ig,
                               Feltetel f) const;

  TRacsTabla Racs;
  std::vector<TCsomoPont*> Tavoliak;  // nodes outside the cells
};

// The node coordinate systems. Entry 0 is the global system, made at start-up and never
// removed; other entries may be empty slots. Owns its systems. Counts how many living
// nodes use each entry, so that a system left unused is released in constant time.
class TKoordRendszerLista {
 public:
  TKoordRendszerLista();
  int Darab() const { return static_cast<int>(Rendszerek.size()); }
  // Null for an empty slot or a position outside the list.
  T3DKoordinataRendszer* operator[](int Hely) const;
  bool UresHelyE(int Hely) const { return (*this)[Hely] == nullptr; }
  // Appends a system (null: an empty slot); returns its position.
  int Hozzaad(std::unique_ptr<T3DKoordinataRendszer> R);
  // Puts R into the first empty slot after the global one, or appends it.
  int Elhelyez(std::unique_ptr<T3DKoordinataRendszer> R);
  // The number of living nodes that use the entry.
  int Hasznalat(int Hely) const;
  // Frees the entry when it is not the global one and no node uses it: the slot is
  // removed when it is the last one, else emptied.
  void ElengedesHaNemHasznalt(int Hely);
  // Frees every system but the global one (which is reset to the standard basis).
  void GlobalisraUrites();

 private:
  friend class TCsomoPont;
  void HasznalatValtozas(int Hely, int Delta);
  std::vector<std::unique_ptr<T3DKoordinataRendszer>> Rendszerek;
  std::vector<int> Hasznalok;
};

extern TCsomoPontLista CsomoPontLista;
// Owns the elements.
extern TModellLista<TVElem> VElemLista;
// Constraints, loads, reactions: owned by their nodes (the unattached ones by the list
// until they are attached); each constructor appends, each destructor removes.
extern TModellLista<TTeherEsKenyszer> KenyszerLista;
extern TModellLista<TTeherEsKenyszer> TeherLista;
extern TModellLista<TTeherEsKenyszer> ReakcioLista;
extern TKoordRendszerLista KoordRendszerLista;
// Filled and emptied by the solution procedure; owns its records.
extern std::vector<std::unique_ptr<TSzabadsagFok>> SzfLista;

// ---- Node ----

// Which of the three node symbols the node is drawn with.
enum TCsomoPontJel : std::uint8_t {
  cjSima,           // no spatial beam attached
  cjEgyCsoportos,   // beams in one group and no truss
  cjVegyes,         // beams with a truss, or beams in several groups
};

class TCsomoPont : public TOsszetevo {
 public:
  // The rows after the kind name and the serial number: the place (the displayed one
  // while the deformed shape is shown), the coordinate system's number and its basis.
  enum : int { SorHely = 3, SorRendszer, SorAlapI, SorAlapJ, SorAlapK };

  // Allocates the node's vertex pair and registers it in the projection list; PSZ 7,
  // global coordinate system. The creator puts the node into CsomoPontLista.
  TCsomoPont();
  // Leaves the attached elements (their entries become null), destroys the attached
  // loads, constraints and reactions from the last to the first, draws itself with the
  // clear-ownership operation (leaving the selection), leaves CsomoPontLista and takes
  // its pair out of the projection list.
  ~TCsomoPont() override;

  // The position as modelled: the identity of the node in coincidence tests. Written
  // only through SetEredetiHelyVek, which keeps the node list's spatial index in step.
  const T3DVektor& GetEredetiHelyVek() const { return EredetiHelyVek; }
  void SetEredetiHelyVek(const T3DVektor& v);
  // The current position: EredetiHelyVek plus the computed displacement after a
  // calculation, else EredetiHelyVek.
  T3DVektor HelyVek;

  // The displayed position (the Mdb of the node's pair) and its pair.
  T3DVektor GetMegjHelyVek() const { return MHVPoo->Mdb; }
  // Moves the own systems' origins of the attached loads and constraints to V, sets
  // the pair's model point to V and its image to the image of V.
  void SetMegjHelyVek(const T3DVektor& V);
  TVektorParMutato GetMegjHelyMutato() const { return MHVPoo; }

  int SzfKSsz = 0;  // number of the node's first degree of freedom (1-based)
  int SzabadsagfokKezdoSorszam() const { return SzfKSsz; }

  // Index of the node's system in KoordRendszerLista (0 = global).
  int KoordinataRendszerSorSzam() const { return KoordRendszSSz; }
  // Switches the node to another entry without releasing the one it leaves.
  void SetKoordRendszSSz(int Uj);
  // The node's system (never null while the node uses an existing entry).
  T3DKoordinataRendszer* KoordinataRendszere() const { return KoordRendszerLista[KoordRendszSSz]; }

  // Which kinds of freedom the attached elements need.
  TCsomopontiSzabadsagFokok Szfokokk;
  // The attached elements in order of attachment; not owning.
  std::vector<TVElem*> KapcsolodoVElemek;
  // The attached constraints, then loads, then reactions; owned (an item takes itself
  // out in its destructor).
  std::vector<TTeherEsKenyszer*> KapcsolodoTerhekEsKenyszerek;

  // Parameter protocol: 1 kind, 2 number, 3 global place, 4 coordinate system,
  // 5-7 basis vectors i, j, k.
  bool SetParam(int Index, const TInformacio& Ertek) override;
  bool GetParamIrhato(int Index) const override;
  std::string GetParamMegnevezes(int Index) const override;
  TInfoTipus GetParamTipus(int Index) const override;
  TInformacio GetParam(int Index) const override;
  TKiterjedes Kiterjedes() const override;
  TKiterjedes BeillpontKit() const;
  // Copies HelyVek, the displayed position, EredetiHelyVek and the coordinate system
  // number from Referencia (a node).
  void Orokol() override;
  TOsszetevoLista* Listam() const override { return nullptr; }
  void Megjelenit(TInterfeszFuggveny Muvelet) override;

  // Redraws every attached load and constraint (clear ownership, then draw).
  void TKMegjFrisss();
  // Turns each attached item's symbol system so that its i follows the item's
  // direction, given in the node's system, in global orientation.
  void TKKooRFriss();

  // The group of element e at this node (e's group at the node's first place in its
  // node list); 0 when e is not attached here.
  std::uint8_t ElemCsoportja(const TVElem* e) const;
  // The number of distinct non-zero groups of the attached elements.
  int CsoportokSzama() const;
  // The ordinal (1-based) of group g among the distinct non-zero groups in order of
  // first appearance; 0 when no attached element has group g.
  int CsoportSorszama(std::uint8_t g) const;
  TCsoportok VECsoportok() const;
  TCsoportok TKCsoportok() const;
  // Rebuilds Szfokokk from the attached elements.
  void SzfokokkUjraszamitasa();
  TCsomoPontJel JelTipusa() const;
  // True while the destructor runs (items then do not free the node again).
  bool MegszunobenE() const { return Megszunoben; }

 private:
  friend class TCsomoPontLista;
  friend class TRacsTabla;
  void RendszerValtas(int Uj);
  void RendszerSorokFrissitese();

  T3DVektor EredetiHelyVek;
  // The node's pair lives in the node (nodes are never copied or moved in memory);
  // MHVPoo is what the projection list holds.
  TVektorPar MegjHelyPar;
  TVektorParMutato MHVPoo = &MegjHelyPar;
  int KoordRendszSSz = 0;
  bool Megszunoben = false;
  // The node's link in its spatial-index cell (kept by CsomoPontLista).
  TCsomoPont* RacsKovetkezo = nullptr;
  TRacsCella RacsCellaja;
  bool RacsbanVan = false;
  bool Tavoli = false;
};

// The node symbols (and a node's axis triad) are drawn by the display, which installs
// this; without a display a node draws nothing but the base behaviour.
using TCsomoPontRajzolas = void (*)(TCsomoPont& Csp, TInterfeszFuggveny Muvelet);
extern TCsomoPontRajzolas CsomoPontRajzolas;

// While a node's SetParam(SorHely) writes its new place into its elements, this is the node:
// an element tells such a call (which must not re-attach its ends) from an edit.
extern const TCsomoPont* MozgatottCsomoPont;

// True while ModellTorlese runs: destructors may skip bookkeeping that the clearing
// makes pointless (distinct-value lists, redraws, per-item refreshes).
extern bool ModellTorlesAlatt;

// ---- Free operations ----

// A node made at P (EredetiHelyVek, HelyVek and the displayed position), image from the
// current view, global system, empty attachment lists, appended to CsomoPontLista.
TCsomoPont* CsomoPontLetrehozasa(const T3DVektor& P);
// Among the first n nodes, the first whose EredetiHelyVek lies within CsomoPontTures
// of P: its 1-based number, else -1.
int CsomoPontKeres(const T3DVektor& P, int n);
// Attaches node position a (1-based) of element e to the node at P.
void CsomoPontHozzarendel(TVElem* e, int a, const T3DVektor& P);
// Attaches the empty node position a (1-based) of element e to node n of the model, as
// CsomoPontHozzarendel does when the node it finds at n's place is n. For a builder that
// knows each end's node already (the model-file reader: a file it accepts holds no two
// nodes within the tolerance), so no search is needed; never while copies are placed.
void CsomoPontraKapcsolas(TVElem* e, int a, TCsomoPont* n);
// Detaches node position a of e: e leaves the node's element list and its entry
// becomes null; a node left without elements is destroyed, otherwise its Szfokokk is
// rebuilt.
void CsomoPontLevalaszt(TVElem* e, int a);
// Numbers the degrees of freedom: SzfKSsz of every node in list order.
void SzfKezdoSorszamok();
// The i-th record of SzfLista (1-based); null outside.
TSzabadsagFok* SzabadsagFokom(int i);
// The first record of the type whose VanKenyszer is True: True and its 1-based number.
bool ElsoKenyszerzettSzf(TSzabadsagfokTipus Tipus, int& i);
// Destroys every node and empties CsomoPontLista.
void CsomoPontokTorlese();
// Empties the selection; destroys all constraints, loads and reactions, then all
// elements, then all nodes; frees every coordinate system but the global one.
void ModellTorlese();

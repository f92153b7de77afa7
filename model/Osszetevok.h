// The component base classes and their typed-parameter protocol, the extent record, the
// vertex pair and the projection list, the model list that keeps every member's
// position, the selection and copy lists and the redraw hook.
#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/InformacioKezelo.h"
#include "model/KoordinataRendszer.h"
#include "model/RajzMuveletek.h"
#include "numerics/Vektorok3D.h"

class TOsszetevoLista;

// Raised when an operation is called that the component's class does not implement:
// a programming error only.
class EAbsztraktHivas : public std::logic_error {
 public:
  explicit EAbsztraktHivas(const std::string& Muvelet);
};

[[noreturn]] void AbsztraktHivas(const char* Muvelet);

// The extent of a component on the drawing plane, in image coordinates.
struct TKiterjedes {
  double VizSzmin = 0.0, VizSzmax = 0.0;  // horizontal (image A)
  double Fuggmin = 0.0, Fuggmax = 0.0;    // vertical (image C)
};

// The degenerate extent of one image point (minimum = maximum).
TKiterjedes PontKiterjedes(const T3DVektor& Kep);

// A model point and its image (A horizontal, B depth, C vertical).
struct TVektorPar {
  T3DVektor Mdb;
  T3DVektor Kep;
};
using TVektorParMutato = TVektorPar*;

// The projection list: every registered pair in order of registration. Not owning:
// a node (or a display grid point) owns its pair and takes it out before freeing it.
extern std::vector<TVektorParMutato> VektorParLista;
void VektorParRegisztralasa(TVektorParMutato Par);
// Searched from the end: pairs are mostly taken out in the reverse order of their
// registration (the newest nodes go first).
void VektorParTorlese(TVektorParMutato Par);

// The image of a model point under the current view. The display installs its view
// here; without one the initial view is used: i = (1, 0, 0), j = (0, -1, 0),
// k = (0, 0, -1), origin 0, distortion 1, so the image of (x, y, z) is (x, -y, -z).
using TKepSzamitas = T3DVektor (*)(const T3DVektor& P);
extern TKepSzamitas KepSzamitas;
T3DVektor KepPontja(const T3DVektor& P);

// ---- Components ----

// The base of everything the user sees.
class TAlapOsszetevo {
 public:
  TAlapOsszetevo() = default;
  TAlapOsszetevo(const TAlapOsszetevo&) = delete;
  TAlapOsszetevo& operator=(const TAlapOsszetevo&) = delete;
  // Takes the component out of the selection and the copy list and clears Objektum when
  // it is this one, so that none of them ever keeps a freed component (whatever path
  // freed it).
  virtual ~TAlapOsszetevo();

  // Draws nothing; given the erase operation (MuvVaszonMelyseg) or the clear-ownership
  // operation (MuvGazdaTorles) it drops the component from the selection. Every
  // subclass calls this first and then draws itself.
  virtual void Megjelenit(TInterfeszFuggveny Muvelet);

  // The component this one was made from (copies, and nodes made for copies). Not owned.
  TAlapOsszetevo* Referencia = nullptr;
  // The component's own coordinate system, owned when set.
  std::unique_ptr<TKoordinataRendszer> SajatKoordRendsz;

 private:
  friend class TKijelolesLista;
  bool FKijelolt = false;  // a member of KijeloltOsszetevok; kept by that list only
};

// A component with numbered typed parameters (1 kind name, 2 serial number, ...).
class TOsszetevo : public TAlapOsszetevo {
 public:
  // The rows every component has: the kind name and the serial number.
  enum : int { SorOsszetevo = 1, SorSorszam = 2 };

  ~TOsszetevo() override;

  // Validates and applies; False: refused and nothing changed.
  virtual bool SetParam(int Index, const TInformacio& Ertek) = 0;
  // The number of visible rows.
  virtual std::uint8_t GetParameterekSzama() const { return PSZ; }
  virtual bool GetParamIrhato(int Index) const = 0;
  // The row label in the current language.
  virtual std::string GetParamMegnevezes(int Index) const = 0;
  virtual TInfoTipus GetParamTipus(int Index) const = 0;
  virtual TInformacio GetParam(int Index) const = 0;
  virtual TKiterjedes Kiterjedes() const = 0;
  // Copies every parameter from Referencia (of the same class); attaches to no node.
  virtual void Orokol() = 0;
  // The model list the component is counted in (null for nodes and reactions).
  virtual TOsszetevoLista* Listam() const = 0;

  std::uint8_t ParameterekSzama() const { return GetParameterekSzama(); }

  // The model list that holds the component and its 0-based position there
  // (null and -1 while in none). Kept by the list itself.
  TOsszetevoLista* ModellListaja() const { return Lista; }
  int ModellListaHelye() const { return Hely; }

 protected:
  std::uint8_t PSZ = 0;

 private:
  friend class TOsszetevoLista;
  TOsszetevoLista* Lista = nullptr;
  int Hely = -1;
};

// A component that can be copied and moved.
class TTranszfOsszetevo : public TOsszetevo {
 public:
  // Called on a fresh copy (Referencia set, Orokol done) before it is shown at its new
  // place: attaches it to nodes at its source's displayed positions and selects it.
  virtual void TranszformacioElott() = 0;
  // Called when the placement is confirmed: the copy writes its new node positions
  // through its own SetParam; when refused it destroys itself.
  virtual void TranszformacioUtan() = 0;
  // The virtual constructor of the copy machinery: a new component of this one's exact
  // class, made as its constructor makes it. Owned by the caller.
  virtual TTranszfOsszetevo* Create() const = 0;
};

// ---- Model lists ----

// An ordered list of components whose order is the serial-number order. Every member
// knows its list and position, so a position is found in constant time; inserting or
// removing renumbers the members behind the place. The list does not free its members
// (who owns them is stated at each list); freeing a member takes it out.
class TOsszetevoLista {
 public:
  TOsszetevoLista() = default;
  TOsszetevoLista(const TOsszetevoLista&) = delete;
  TOsszetevoLista& operator=(const TOsszetevoLista&) = delete;
  virtual ~TOsszetevoLista();

  int Darab() const { return static_cast<int>(Tagok.size()); }
  bool Ures() const { return Tagok.empty(); }
  // 0-based.
  TOsszetevo* Osszetevo(int Hely) const { return Tagok.at(static_cast<std::size_t>(Hely)); }
  // 0-based position, -1 when o is not a member.
  int HelyE(const TOsszetevo* o) const;
  bool TagjaE(const TOsszetevo* o) const { return HelyE(o) >= 0; }

  // o must not be a member of any list.
  void Hozzaad(TOsszetevo* o);
  void Beszur(int Hely, TOsszetevo* o);
  // Nothing when o is not a member.
  void Eltavolit(TOsszetevo* o);
  // Exchanges the members at two positions.
  void Csere(int a, int b);
  // Takes every member out without freeing any.
  void Kiurit();

 protected:
  // Told after a member came in and before a member goes out.
  virtual void Bekerult(TOsszetevo*) {}
  virtual void Kikerult(TOsszetevo*) {}

 private:
  void Atszamozas(int Tol);
  std::vector<TOsszetevo*> Tagok;
};

// The typed view of a list whose members are all of class T.
template <class T>
class TModellLista : public TOsszetevoLista {
 public:
  T* operator[](int Hely) const { return static_cast<T*>(Osszetevo(Hely)); }
  T* Utolso() const { return Ures() ? nullptr : (*this)[Darab() - 1]; }
};

// ---- Selection, copies, redraw ----

// An ordered list of distinct components that knows its members by a flag on each, so
// that a membership test, an addition and the removal of a non-member take constant
// time whatever the list's length; adding at either end is constant too, and a member
// is looked for from the back (the newest go first). The list never holds a freed
// component: a component leaves it in its destructor.
class TKijelolesLista {
 public:
  using const_iterator = std::deque<TAlapOsszetevo*>::const_iterator;
  using value_type = TAlapOsszetevo*;

  TKijelolesLista() = default;
  TKijelolesLista(const TKijelolesLista&) = delete;
  TKijelolesLista& operator=(const TKijelolesLista&) = delete;
  ~TKijelolesLista() { clear(); }

  bool empty() const { return Tagok.empty(); }
  std::size_t size() const { return Tagok.size(); }
  TAlapOsszetevo* operator[](std::size_t Hely) const { return Tagok[Hely]; }
  TAlapOsszetevo* front() const { return Tagok.front(); }
  TAlapOsszetevo* back() const { return Tagok.back(); }
  const_iterator begin() const { return Tagok.begin(); }
  const_iterator end() const { return Tagok.end(); }
  operator std::vector<TAlapOsszetevo*>() const { return {Tagok.begin(), Tagok.end()}; }

  static bool TagjaE(const TAlapOsszetevo* o) { return o && o->FKijelolt; }
  // A component that is already a member keeps its place; a null one is not taken.
  void push_back(TAlapOsszetevo* o);
  void push_front(TAlapOsszetevo* o);
  // Only at the front or the back, as the selection grows.
  void insert(const_iterator Hol, TAlapOsszetevo* o);
  // Nothing when o is not a member.
  void Eltavolit(const TAlapOsszetevo* o);
  void clear();

  friend bool operator==(const TKijelolesLista& a, const std::vector<TAlapOsszetevo*>& b) {
    return a.Tagok.size() == b.size() && std::equal(b.begin(), b.end(), a.Tagok.begin());
  }

 private:
  std::deque<TAlapOsszetevo*> Tagok;
};

// The selected components, in order of selection. Not owning. Drawn last, highlighted.
extern TKijelolesLista KijeloltOsszetevok;
// The copies being placed by a copy command. Owning until the copies are committed
// (then the list is emptied without freeing: they belong to the model).
extern std::vector<TTranszfOsszetevo*> MasoltOsszetevok;

// The component under the mouse, or the one being created from the menu; null when none.
// Not owned: a component that is freed clears it, so it never dangles.
extern TAlapOsszetevo* Objektum;

bool KijeloltE(const TAlapOsszetevo* o);
// Appends o unless it is already selected.
void Kijelol(TAlapOsszetevo* o);
void KijelolesbolTorol(const TAlapOsszetevo* o);

// The redraw hook: the display sets it to its full redraw. The copy machinery and the
// bulk operations switch in the empty procedure while they change many components.
using TUjrarajzolasEljaras = void (*)();
extern TUjrarajzolasEljaras Ujrarajzolas;
void UresUjrarajzolas();

// Switches the redraw hook to the empty procedure for its lifetime, then restores it.
class TUjrarajzolasSzunet {
 public:
  TUjrarajzolasSzunet() : Mentett(Ujrarajzolas) { Ujrarajzolas = UresUjrarajzolas; }
  ~TUjrarajzolasSzunet() { Ujrarajzolas = Mentett; }
  TUjrarajzolasSzunet(const TUjrarajzolasSzunet&) = delete;
  TUjrarajzolasSzunet& operator=(const TUjrarajzolasSzunet&) = delete;

 private:
  TUjrarajzolasEljaras Mentett;
};

// ---- Free functions ----

// The elements list for an element, the constraints list for a constraint, the loads
// list for a load, null otherwise.
TOsszetevoLista* OsszetevoListaja(const TAlapOsszetevo* o);
// The 1-based position in that list, -1 when there is none.
int OsszetevoSorszama(const TAlapOsszetevo* o);
// True for finite elements, constraints and loads.
bool MasolhatoE(const TAlapOsszetevo* o);
// Empties the selection and redraws.
void KijelolesTorlese();
// Frees every copy from the last to the first, empties the list and redraws.
void MasolatokTorlese();

// f applied to a saved node position of the copies, with the caller's extra vectors.
using TVektorFuggveny = T3DVektor (*)(const T3DVektor& p, std::span<const T3DVektor> Tovabbiak);
// Applies f to each saved node position of the copies (MasolatEredetiPontjai) and writes
// each result into the model point of the corresponding pair of the projection list,
// starting at the first pair of the copies (MasolasElottiPontok). Stops at the end of
// whichever list is shorter.
void VektorTranszformalasa(TVektorFuggveny f, std::span<const T3DVektor> Tovabbiak);

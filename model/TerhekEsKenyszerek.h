// The nodal items: constraints TKenyszer (a prescribed displacement or rotation along one
// axis of the node's system), loads TTeher (a concentrated force or moment in any
// direction) and reactions TReakcio (computed by the solution), with their common base
// TTeherEsKenyszer: node, direction, value, kind and rotation group, the editing rules
// that keep a node free of two equivalent items, the symbol layout at the node, and the
// writers into the load vector and the degree-of-freedom vector.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/Folyam.h"
#include "model/Osszetevok.h"
#include "model/VElemKezelo.h"

class TMatrix;

// Which model list an item belongs to.
enum TTeherEsKenyszerFajta : std::uint8_t { tkKenyszer, tkTeher, tkReakcio };

class TKenyszer;
class TTeher;

class TTeherEsKenyszer : public TTranszfOsszetevo {
 public:
  // Draws itself with the clear-ownership operation when attached with a direction,
  // leaves its model list and its node's item list. While copies are being placed it
  // destroys its node when that is left with neither elements nor items.
  ~TTeherEsKenyszer() override;

  TTeherEsKenyszerFajta Fajta() const { return FajtaErtek; }
  // KenyszerLista, TeherLista, or null for a reaction.
  TOsszetevoLista* Listam() const override;

  TCsomoPont* CsomoPontomm() const { return CSPont; }
  // Nothing when N is the current node. Otherwise the item leaves its old node's list,
  // moves its own system's origin to N's displayed position and enters N's list so that
  // the list holds constraints, then loads (each in the order of their model lists),
  // then reactions. Null detaches.
  void SetCsomoPontomm(TCsomoPont* N);

  const T3DVektor& Iranyom() const { return Irany; }  // unit, in the node's system
  double Ertekem() const { return Ertek; }
  std::uint8_t Csoport() const { return Csop; }  // 0 for displacement-type items
  TSzabadsagfokTipus SzabadsagfokTipus() const { return Tipus; }
  void SetSzabadsagfokTipus(TSzabadsagfokTipus t) { Tipus = t; }

  // The symbol's layout: the direction it is drawn in (node's system), where it starts
  // (an offset from the node, in symbol pixels along global axes) and its drawn length
  // (written by the symbol drawing, read to stack the next symbol).
  T3DVektor TamI, TamP;
  double TamH = 0.0;
  const T3DVektor& TaamIranyy() const { return TamI; }
  const T3DVektor& TaamPontt() const { return TamP; }
  double TaamHosszz() const { return TamH; }

  // ---- Parameter protocol: 1 kind, 2 number, 3 type, 4 node number, 5 node place,
  // 6 direction, 7 group (rotation type only), 8 value ----
  enum : int { SorTipus = 3, SorCsomoPont, SorCsomoPontHelye, SorIrany, SorCsoport, SorErtek };
  // 8 rows for rotation-type items, 7 for displacement-type ones (no group row).
  std::uint8_t GetParameterekSzama() const override;
  bool SetParam(int Index, const TInformacio& Ertek) override;
  bool GetParamIrhato(int Index) const override;
  std::string GetParamMegnevezes(int Index) const override;
  TInfoTipus GetParamTipus(int Index) const override;
  TInformacio GetParam(int Index) const override;
  // The extent of the symbol (the display computes it); without a display, and while
  // unattached, the extent of the node's image (or the empty extent).
  TKiterjedes Kiterjedes() const override;
  // The degenerate extent at the image of the node; the empty extent while unattached.
  TKiterjedes BeillpontKit() const;
  // Copies direction, value, type, group and the own system from Referencia.
  void Orokol() override;
  // On a copy: attaches to the node made for the copies at the source node's displayed
  // place (or makes one), and selects itself.
  void TranszformacioElott() override;
  // Commit of a copy: moves to the model node at its node's displayed place. Refused:
  // the item is destroyed (with its temporary node when it was the node's only item).
  // The item may no longer exist when this returns.
  void TranszformacioUtan() override;
  // Base behaviour; for the drawing operations first lays the symbol out; then, when
  // the display controller shows this kind, the symbol is drawn by the display.
  void Megjelenit(TInterfeszFuggveny Muvelet) override;

  // The model-file record: Tipus (one byte), then the 40-byte images of parameters
  // 4, 6, 7 and 8 (read back through SetParam 4, 6, 7, 8).
  void ElMent(TFolyam& Folyam) const;

  // What the arrow of a load or reaction is drawn with: its value (0 in the
  // constant-vector-length mode) and the force or moment scale of its type.
  double SzimbolumErteke() const;
  double SzimbolumLeptek() const;

  // A visible item: non-zero direction, and a constraint, or a load (or reaction) while
  // the constant-vector-length mode is chosen or its value is non-zero.
  bool LathatoE() const;
  // The 1-based position of the item's rotation group among the node's groups (0 for
  // displacement-type items); -1 for a rotation-type item whose group has no rotation
  // freedoms at its node, or an item without a node: it addresses no degree of freedom.
  int CsoportSorszamaANodon() const;
  // The item's first row in the solution vectors (the node's SzfKSsz + 3·ordinal);
  // 0 when it addresses no degree of freedom.
  int ElsoSzabadsagFoka() const;

 protected:
  // PSZ 8, group 0, an own two-axis symbol system with the distortion (1/AL, 1/AL, 1);
  // appends the item to the model list of its kind. The concrete constructors do not
  // append again.
  explicit TTeherEsKenyszer(TTeherEsKenyszerFajta Fajta);

  // The editing steps shared by loads and constraints.
  bool CsomoPontBeallitas(int Index, const TInformacio& Ertek);
  void Csatolas(TCsomoPont* N);
  // The item on node N equivalent to this one (same direction axis for a constraint,
  // same type and group); null when none.
  TTeherEsKenyszer* Egyenerteku(const TCsomoPont* N) const;
  // The own system's i := the direction turned from the node's system into global
  // orientation (nothing while unattached).
  void SajatIranyFrissites();

  TCsomoPont* CSPont = nullptr;
  T3DVektor Irany;
  double Ertek = 0.0;
  TSzabadsagfokTipus Tipus = sfElmozdulas;
  std::uint8_t Csop = 0;

 private:
  TTeherEsKenyszerFajta FajtaErtek;
};

class TKenyszer : public TTeherEsKenyszer {
 public:
  // Appended to KenyszerLista; Tipus is set by the creator.
  TKenyszer();
  TTranszfOsszetevo* Create() const override { return new TKenyszer; }

  // Writes Ertek × the direction's component into the cell of the degree of freedom
  // along the constrained axis (writing gives the cell storage, which marks the freedom
  // as constrained). A constraint without a node or a direction, and a rotation
  // constraint whose group has no rotation freedoms at the node, write nothing.
  void GlobSzabadsagfokMatrixba(TMatrix& SzfVektor) const;
};

class TTeher : public TTeherEsKenyszer {
 public:
  // Appended to TeherLista; Tipus is set by the creator.
  TTeher();
  TTranszfOsszetevo* Create() const override { return new TTeher; }

  // Adds the direction's components × Ertek into the three rows of its freedoms. A
  // moment whose group has no rotation freedoms at the node adds nothing (it would
  // otherwise act as a force).
  void GlobTeherVektorba(TMatrix& Teher) const;
};

class TReakcio : public TTeherEsKenyszer {
 public:
  // A reaction attached to CSP with direction Ir (unit, in the node's system), value
  // Ert, type Tip and group Cs; appended to ReakcioLista and to the node's items. The
  // node owns it.
  static TReakcio* LetreHoz(TCsomoPont* CSP, const T3DVektor& Ir, double Ert,
                            TSzabadsagfokTipus Tip, std::uint8_t Cs);
  TTranszfOsszetevo* Create() const override { return new TReakcio; }

  // Reactions are never edited.
  bool SetParam(int, const TInformacio&) override { return false; }
  bool GetParamIrhato(int) const override { return false; }

 private:
  TReakcio();
};

// The model list of an item kind (KenyszerLista, TeherLista, ReakcioLista).
TModellLista<TTeherEsKenyszer>& TeherEsKenyszerListaja(TTeherEsKenyszerFajta Fajta);

// ---- Coded directions of constraints ----

struct TKodoltIrany {
  const char* Nev;
  T3DVektor Vektor;
};
// In table order: "x", "-x", "y", "-y", "z", "-z".
extern const std::array<TKodoltIrany, 6> KodoltIranyok;

// The name of the first table vector exactly equal to v, else "/".
std::string IranySzovegge(const T3DVektor& v);
// The vector of the lower-cased name, else the zero vector.
T3DVektor SzovegbolIrany(std::string_view Szoveg);
// The 1-based table position of the lower-cased name, else 0.
int IranySorszama(std::string_view Szoveg);

// ---- Searches ----

// On node number CsomoPontSorszam (1-based): the first constraint with a non-zero
// direction parallel to Ir (either sense), the same type and group; null when none (also
// for a number outside the node list).
TKenyszer* KenyszerKeres(int CsomoPontSorszam, const T3DVektor& Ir, TSzabadsagfokTipus Tip,
                         std::uint8_t Cs);
// On node number CsomoPontSorszam: the first load of the same type and group.
TTeher* TeherKeres(int CsomoPontSorszam, TSzabadsagfokTipus Tip, std::uint8_t Cs);

// ---- Symbol layout ----

// Lays out the symbol of the i-th (0-based) item of the node's item list: its TamI and
// TamP, stacked behind an earlier shown item of nearly the same direction.
void TaamPontFrissiti(TCsomoPont& Csp, int i);

// The angle below which two symbol directions count as the same (stacked symbols).
inline constexpr double TaamSzogTures = 0.087;

// Installed by the display: the view system's basis vector j (the view direction,
// pointing toward the viewer) in global orientation. Without one the initial view's
// j = (0, -1, 0).
using TNezetIranyLekerdezes = T3DVektor (*)();
extern TNezetIranyLekerdezes NezetJIranya;

// Installed by the display: draws the symbol of an item (support, arrow or moment
// symbol by kind and type, in the colour of its kind) with the operation, writing TamH;
// and the symbol's extent. Without a display nothing is drawn and the extent is the
// node's image point.
using TTeherEsKenyszerRajzolas = void (*)(TTeherEsKenyszer& t, TInterfeszFuggveny Muvelet);
using TTeherEsKenyszerKiterjedes = TKiterjedes (*)(const TTeherEsKenyszer& t);
extern TTeherEsKenyszerRajzolas TeherEsKenyszerRajzolas;
extern TTeherEsKenyszerKiterjedes TeherEsKenyszerKiterjedese;

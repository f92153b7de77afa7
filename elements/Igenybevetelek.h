// The internal-force diagram of a two-node element: its type, its ordinates at the two
// ends from the element's local end forces, the drawing plane, its extreme values and
// parameters, its own coordinate system (which follows the element's and carries the
// force or moment scale), the lookup by element number and the reset of all diagrams.
// The hatched band itself is drawn by the display through IgenybevetelRajzolas.
#pragma once

#include <cstdint>
#include <string>

#include "model/KoordinataRendszer.h"
#include "model/Osszetevok.h"

class TD1C2;
class TIgenybevetel;

enum TIgenybeveteliAbraTipus : std::uint8_t {
  ivSemmi = 0,  // no diagram
  ivN = 1,      // axial force
  ivQy = 2,     // shear force along y
  ivQz = 3,     // shear force along z
  ivQ = 4,      // resultant shear force
  ivT = 5,      // twisting moment
  ivMy = 6,     // bending moment about y
  ivMz = 7,     // bending moment about z
  ivM = 8,      // resultant bending moment
};
inline constexpr int IgenybeveteliAbraTipusokSzama = 9;

// ---- What the display gives the diagrams ----

// The view system (a model point's image is its AlaprendszeremPontjaBennemm): the
// axial force and the twisting moment are drawn across the element in the screen
// plane. Installed by the display; while null, the initial view (i = (1, 0, 0),
// j = (0, −1, 0), k = (0, 0, −1)) is used, the one KepPontja uses without a display.
using TNezetRendszerLekerdezes = const TKoordinataRendszer* (*)();
extern TNezetRendszerLekerdezes AbraNezetRendszere;
// The hatched band between the base line and the top line, with the ordinates
// computed; installed by the display. Null: nothing is drawn.
using TIgenybevetelRajzolas = void (*)(TIgenybevetel& Abra, TInterfeszFuggveny Muvelet);
extern TIgenybevetelRajzolas IgenybevetelRajzolas;

// Owned by its element (TVElemTeljes::Igenybevetel); belongs to no model list.
class TIgenybevetel : public TOsszetevo {
 public:
  // PSZ 5, type ivSemmi, an own three-axis system with zero vectors.
  TIgenybevetel();

  // The owning element, set by the line element's constructor; null for triangles,
  // which own a diagram but never show it. Not owned.
  TD1C2* VElemem = nullptr;
  TIgenybeveteliAbraTipus Tipus = ivSemmi;
  // The ordinates at node 1 and node 2 in the diagram's own coordinates (x of the
  // start is 0, x of the end the element's length), and the normal of the drawing
  // plane in global orientation; written by OrdinatakSzamitasa.
  T3DVektor KezdoVektor, VegsoVektor, RajzSikjaraMeroleges;
  // The shown type has a non-zero value at some end of the element.
  bool NemZeroVagyok = false;

  // The ordinates of the shown type from the element's current end forces, the
  // non-zero test and the drawing plane. Run before every drawing.
  void OrdinatakSzamitasa();
  // The largest and smallest value of the shown type over the element (0 and 0 for
  // ivSemmi or without an element).
  double Maximum() const;
  double Minimum() const;

  // Only 3 (the type) is accepted: an integer 0..8. A truss bar takes only 0 and 1; any
  // other type is refused and switches its diagram off (ivSemmi). An accepted change of
  // type draws the diagram with MuvSzinMelyseg.
  enum : int { SorTipus = 3, SorMaximum, SorMinimum };
  bool SetParam(int Index, const TInformacio& Ertek) override;
  bool GetParamIrhato(int) const override { return false; }
  std::string GetParamMegnevezes(int Index) const override;
  TInfoTipus GetParamTipus(int Index) const override;
  TInformacio GetParam(int Index) const override;
  // The extent of the images of the two ordinate tips (taken in the diagram's own
  // system); the zero extent when nothing is shown. AbraKiterjedes tells the two apart.
  TKiterjedes Kiterjedes() const override;
  // True and E := the extent when the diagram shows something (its type is chosen and
  // non-zero on this element, by the current end forces); False and E unchanged
  // otherwise.
  bool AbraKiterjedes(TKiterjedes& E) const;
  void Orokol() override {}
  TOsszetevoLista* Listam() const override { return nullptr; }
  // The base behaviour; the ordinates; the band when the type is non-zero here.
  void Megjelenit(TInterfeszFuggveny Muvelet) override;

  // The label of a type in the current language ("" outside 1..8).
  static std::string TipusMegnevezes(int Tipus);

 private:
  struct TOrdinatak {
    bool NemZero = false;
    T3DVektor Kezdo, Vegso, RajzSik;
  };
  TOrdinatak OrdinatakKiszamitasa() const;
  // The local end force f(n) of the element (0 outside its vector).
  double f(int n) const;
  // The ordinate of an axial force or twisting moment x, drawn across the element in
  // the screen plane, in the diagram's own orientation.
  T3DVektor KepsikbeliOrdinata(double x) const;
  void SzelsoErtekek(double& Max, double& Min) const;
};

// The diagram of element number Sorszam (0-based position in VElemLista) when that
// element is a two-node element; null otherwise or outside the list.
TIgenybevetel* ElemIgenybevetele(int Sorszam);
// Every line element's diagram back to type ivSemmi (the release of results).
void IgenybevetelekAlaphelyzet();

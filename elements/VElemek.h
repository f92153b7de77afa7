// The finite element classes: the complete element base TVElemTeljes (transformation,
// assembly, result recovery, copying, file records), the two-node line element TD1C2,
// the truss bar TD1C2S2 and the spatial beam TD1C2S12, and the class table of tags.
//
// How the solution procedure uses the elements (every member of VElemLista is a
// TVElemTeljes; TeljesVElem gives that view of a TVElem):
//   assembly, for each element in list order:
//       TeljesVElem(VElemLista[h])->GlobMerevsegiMatrixba(*GlobMerevs);
//   result recovery after the solve, for each element in list order, with the solved
//   extended vector (OsszSzf × 1, displacements and rotations in node systems):
//       TeljesVElem(VElemLista[h])->SajatMatrixokatToltt(*SzmSzf);
//   The solution vector is passed in: the elements keep no reference to it, so it may
//   be converted back (consumed) as soon as the last element has read it.
//   releasing results, for each element:
//       TeljesVElem(VElemLista[h])->EredmenyekTorlese();
//   (this also switches a line element's diagram off).
// An element with a node position not attached takes part in neither call.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "elements/Igenybevetelek.h"
#include "elements/VElemLeiro.h"
#include "model/Folyam.h"
#include "model/Osszetevok.h"
#include "model/TulajdonsagListak.h"
#include "model/VElemAlap.h"
#include "model/VElemKezelo.h"
#include "numerics/Matrixok.h"

class THaromSzog;

// ---- What the elements draw through ----
// The raster work belongs to the display, which installs these; while one is null the
// elements draw nothing of that kind (the model runs without a display that way).

// A segment in the wireframe colour DrotvazSzin between two image points, each pixel
// owned by Gazda, written with Muvelet.
using TDrotvazSzakaszRajzolas = void (*)(TAlapOsszetevo* Gazda, const T3DVektor& Kep1,
                                         const T3DVektor& Kep2, TInterfeszFuggveny Muvelet);
extern TDrotvazSzakaszRajzolas DrotvazSzakaszRajzolas;
// The axis triad of a coordinate system (colour value 255), written with Muvelet.
using TTengelyKeresztRajzolas = void (*)(const TKoordinataRendszer& R, TInterfeszFuggveny Muvelet);
extern TTengelyKeresztRajzolas TengelyKeresztRajzolas;
// Repaints the drawing window from the colour buffer (before a highlight is taken back).
using TRajzAblakFrissites = void (*)();
extern TRajzAblakFrissites RajzAblakFrissites;

// ---- The element base ----

// Everything the four element types share beyond the node-facing TVElem of the model.
class TVElemTeljes : public TVElem {
 public:
  std::uint8_t GetTRS() const { return TRS; }  // local freedoms
  std::uint8_t GetTRO() const { return TRO; }  // global freedoms touched

  // Writes the local stiffness matrix (TRS × TRS) into K.
  virtual void MerevsegiMatrixToltt(TSzimmetrikusMatrix& K) const = 0;
  // The place of node Index computed from the element's own geometry (own system).
  virtual T3DVektor GetCsomoPont(int Index) const = 0;
  // Result recovery from the solved extended vector SzmSzf (rows = global freedom
  // numbers): local displacements ul = T·ug and end forces Kl·ul, both computed in
  // extended precision and stored as reals in SajatSzabadsagFokMatrix and
  // SajatTeherMatrix. Nothing when a node position is not attached.
  virtual void SajatMatrixokatToltt(const TSzamMatrix& SzmSzf);
  // Brings the element's display geometry to its nodes (their projection pairs, after
  // the nodes were placed); nothing for a class without one.
  virtual void GeometriaFrissitt() {}
  // The element's display triangle, owned by it; null for a class without one.
  virtual THaromSzog* GetGeometria() const { return nullptr; }
  // The extent of the result display; a class without one raises EAbsztraktHivas.
  virtual TKiterjedes EredmenyKiterjedes() const;
  // The tag byte and the own coordinate system; the classes add their fields.
  virtual void ElMent(TFolyam& Folyam) const;
  // Reads the own coordinate system (the tag has been read by the caller); the classes
  // add their fields and put their material values into the distinct-value lists.
  // False when the stream ended or the record holds values no model can have: the
  // element is then unchanged.
  virtual bool BeOlvas(TFolyam& Folyam);
  // Adds the element's stiffness, turned into the node systems, into the global matrix
  // at the nodes' freedom numbers (every cell of the TRO × TRO block). Nothing when a
  // node position is not attached.
  void GlobMerevsegiMatrixba(TNegyzetesMatrix& GlobMerevsegiMatrix) const;
  // What GlobMerevsegiMatrixba adds: the element's stiffness in the node systems
  // (TRO × TRO, row after row) and the global freedom of each of its rows; both empty
  // when the element takes no part in the calculation. It reads the element only, so
  // the elements of a model may form theirs side by side.
  struct TGlobalisMerevseg {
    std::vector<int> Szabadsagfokok;
    std::vector<double> K;
  };
  virtual TGlobalisMerevseg GlobalisMerevseg() const;
  // Adds such a block into the global matrix, cell by cell in row order.
  static void MerevsegetHozzaad(const TGlobalisMerevseg& Blokk, TNegyzetesMatrix& GlobMerevsegiMatrix);
  // The parameter protocol, answered from the class's table of rows (its descriptor's
  // ParamSorok): an index without a row is hidden, not writable and has no label.
  std::string GetParamMegnevezes(int Index) const final;
  TInfoTipus GetParamTipus(int Index) const final;
  bool GetParamIrhato(int Index) const final;
  TInformacio GetParam(int Index) const final;
  // Refused unless the row is writable and the value is of its type; then the row's
  // own rule decides.
  bool SetParam(int Index, const TInformacio& Ertek) final;
  // The distinct-value list of parameter Index, or null.
  TErtekLista* GetParameterLista(int Index) const;
  // The row of Index in the class's table; null when there is none.
  const TVElemParamSor* ParamSor(int Index) const;

  // For each node position, its 0-based position in CsomoPontLista (−1 when null).
  void PontMent(TFolyam& Folyam) const;

  // Attaches the copy at the places its own geometry gives and selects it; one redraw
  // afterwards.
  void TranszformacioElott() override;
  // Writes the nodes' displayed positions (moved by the copy machinery) through SetParam;
  // one redraw afterwards. The SetParam results are the copy machinery's to judge.
  void TranszformacioUtan() override;

  // The transformation matrix T (TRS × TRO): direction cosines between the own axes and
  // the node systems' axes in diagonal blocks. Owned by the caller.
  std::unique_ptr<TMatrix> TranszformaciosMatrix() const;
  // The global freedom numbers d(1..TRO) of the element's columns of T (0-based vector).
  std::vector<int> GlobalisSzabadsagFokok() const;
  // True when every node position is attached: only then does the element take part in
  // a calculation.
  bool SzamitasbaVehetoE() const;
  // The release of results: zeroes SajatTeherMatrix and switches the diagram off.
  void EredmenyekTorlese();
  // Raises F and M to the largest absolute end force and end moment of the last
  // calculation (for the automatic scales); classes without end forces add nothing.
  virtual void TeherMaximumok(double& F, double& M) const;

  // Local displacements and end forces of the last calculation (TRS × 1). Owned.
  std::unique_ptr<TMatrix> SajatSzabadsagFokMatrix;
  std::unique_ptr<TMatrix> SajatTeherMatrix;
  // The internal-force diagram; every element owns one (triangles never show it).
  std::unique_ptr<TIgenybevetel> Igenybevetel;

 protected:
  TVElemTeljes();
  // The class constants of the concrete constructors: the parameter rows and PSZ (their
  // shown count) and CSSZ (all node positions null) from the class's descriptor, TRS,
  // TRO and the zero result vectors.
  void OsztalyAllandok(const TVElemLeiro& Leiro, std::uint8_t Trs, std::uint8_t Tro,
                       bool SzabadsagFokMatrixis);
  // Readers and writers shared by the classes' rows.
  static TInformacio SorszamOlvasas(const TVElemTeljes& e, int Index);
  // The node's own report of its place for node rows starting at Elso; a position not
  // attached yet has none (the zero vector).
  template <int Elso>
  static TInformacio CsomoPontOlvasas(const TVElemTeljes& e, int Index) {
    return CsomoPontHelye(e, Index - Elso);
  }
  template <class T, double T::*Mezo>
  static TInformacio ValosOlvasas(const TVElemTeljes& e, int) {
    return InformacioValos(static_cast<const T&>(e).*Mezo);
  }
  // A material or section value through AnyagiErtekBeallitasa.
  template <class T, double T::*Mezo>
  static bool AnyagIras(TVElemTeljes& e, int Index, const TInformacio& Ertek) {
    return e.AnyagiErtekBeallitasa(Index, static_cast<T&>(e).*Mezo, Ertek.ValosSzam);
  }
  // The leaving of a concrete element, called first thing in its destructor (the
  // parameters are read while the class is still the concrete one): detaches every
  // node, leaves VElemLista, takes every real material value no other element uses out
  // of its distinct-value list, frees the result vectors and the diagram, leaves the
  // selection and redraws. While the model is cleared the lists and the redraw are
  // skipped.
  void Megszunes();
  // Material and section values (every real parameter of every class): only a finite
  // value above 0 is taken. The old value leaves its list when no other element uses
  // it, the new one enters; the element keeps its place in VElemLista.
  bool AnyagiErtekBeallitasa(int Index, double& Mezo, double Ertek);
  // Reads the own coordinate system's record into a copy; null when refused.
  std::unique_ptr<TKoordinataRendszer> SajatRendszerOlvasasa(TFolyam& Folyam) const;

  std::uint8_t TRS = 0;
  std::uint8_t TRO = 0;

 private:
  static TInformacio CsomoPontHelye(const TVElemTeljes& e, int k);

  std::span<const TVElemParamSor> Sorok;  // the class's table (static storage)
};

// The element base view of a model element. Every element of VElemLista is one; any
// other class is a programming error.
TVElemTeljes* TeljesVElem(TVElem* e);
const TVElemTeljes* TeljesVElem(const TVElem* e);

// ---- Two-node line elements ----

class TD1C2 : public TVElemTeljes {
 public:
  // The length; 0 until both nodes are placed (and, for a beam, the Y direction given).
  double Hossz() const { return HHH; }

  virtual void AlakValtozottRajzol(TInterfeszFuggveny Muvelet) = 0;
  // Whether the diagram may show type t (a truss bar has only the axial force).
  virtual bool AbraTipusEngedelyezett(TIgenybeveteliAbraTipus t) const = 0;

  // Node 1 is the local origin, node 2 (Hossz, 0, 0), in global coordinates; any other
  // index gives the zero vector.
  T3DVektor GetCsomoPont(int Index) const override;
  // Whether the node at end k (1, 2) may move to P: not when P is not finite, lies
  // within the coincidence tolerance of the other end's current place (HelyVek, from
  // which the own system is rebuilt), or the axis to it overflows. An element with one
  // end takes any place.
  bool CsomoPontHelyeElfogadhato(int k, const T3DVektor& P) const override;
  // The two image points of the nodes' displayed positions (of the own segment while a
  // node position is not attached).
  TKiterjedes Kiterjedes() const override;
  void Megjelenit(TInterfeszFuggveny Muvelet) override;

  // The thirteen rows of both line classes' tables (the truss bar hides 5 to 7 and 10
  // to 13, and shows 8 and 9).
  enum : int {
    SorKezdopont = 3,
    SorVegpont,
    SorKezdoCsoport,
    SorVegCsoport,
    SorYIrany,
    SorA,
    SorE,
    SorG,
    SorIpo,
    SorIyy,
    SorIzz,
  };

 protected:
  TD1C2();
  // A row of the line classes' tables: its label, and for rows 8 to 13 the distinct-value
  // list (row − 7, A … Izz) both classes use.
  static TVElemParamSor VonalSor(int Index, TInfoTipus Tipus, bool Irhato, TVElemParamSor::TOlvas Olvas,
                                 TVElemParamSor::TIr Ir);
  // The table both classes start from: row 1 read by Nev, the serial number and the two
  // node positions shown, every other row hidden.
  static std::array<TVElemParamSor, 13> VonalSorok(TVElemParamSor::TOlvas Nev);
  // Rows 3 and 4 through CsomoPontBeallitasa.
  static bool CsomoPontIras(TVElemTeljes& e, int Index, const TInformacio& Ertek);
  // Writing node position k (3 or 4 − 2) with its refusals: the other end's place, a
  // point that would attach to the other end's node, an axis parallel to a given Y
  // direction, a value that is not finite.
  bool CsomoPontBeallitasa(int k, const T3DVektor& Ertek);
  // The own system from the nodes' current positions (HelyVek): axis, origin, length.
  void SajatRendszerUjraepitese();
  // The class's part of the rebuild: the basis from the axis i and the origin.
  virtual void BazisBeallitasa(const T3DVektor& i, const T3DVektor& Origo) = 0;
  // True for a class that stores its own Y direction (the beam): it turns with the axis.
  virtual bool SajatYIranya() const { return false; }
  // Stores a new Y direction (beam only).
  virtual void YIranyTarolasa(const T3DVektor&) {}
  // The diagram's system copies the own system.
  void IgenybevetelRendszerKovetese();
  // Copies Hossz, the own system (and so the diagram's) from a reference of the class.
  void VonalOrokles(const TD1C2& Ref);
  // The image of a point given in the own system.
  T3DVektor SajatPontKepe(const T3DVektor& Q) const;

  double HHH = 0.0;

 private:
  // The node that a point would be attached to now (the copy phase's search range).
  static TCsomoPont* HozzarendelesCelja(const T3DVektor& P);
  // j turned with the axis from w to v (both in global orientation), made perpendicular
  // to v; j unchanged when the axes are parallel.
  static T3DVektor JForgatasa(const T3DVektor& j, const T3DVektor& w, const T3DVektor& v);
};

// The truss bar: axial stiffness only; one local freedom per node along the axis.
class TD1C2S2 : public TD1C2 {
 public:
  static constexpr std::uint8_t OsztalyHelye = 1;

  // PSZ 6, two nodes, TRS 2, TRO 6, a one-axis own system, zero result vectors.
  TD1C2S2();
  ~TD1C2S2() override;
  TTranszfOsszetevo* Create() const override { return new TD1C2S2; }
  std::uint8_t Helyem() const override { return OsztalyHelye; }

  double Keresztmetszet() const { return A; }
  double Rugmodulus() const { return E; }

  TCsomopontiSzabadsagFokok SzabadsagFokFajtai(int Index) const override;
  // k = A·E/Hossz: [[k, −k], [−k, k]].
  void MerevsegiMatrixToltt(TSzimmetrikusMatrix& K) const override;

  // Shown and writable: 3, 4 node positions; 8 A, 9 E.
  static std::span<const TVElemParamSor> SorTabla();
  void Orokol() override;
  TKiterjedes EredmenyKiterjedes() const override;
  void AlakValtozottRajzol(TInterfeszFuggveny Muvelet) override;
  bool AbraTipusEngedelyezett(TIgenybeveteliAbraTipus t) const override;
  // |row 1| of the end forces.
  void TeherMaximumok(double& F, double& M) const override;
  // Record: tag, one-axis system (72), Hossz, A, E.
  void ElMent(TFolyam& Folyam) const override;
  bool BeOlvas(TFolyam& Folyam) override;

 protected:
  void BazisBeallitasa(const T3DVektor& i, const T3DVektor& Origo) override;

 private:
  double A = 0.0;  // cross-section area
  double E = 0.0;  // Young's modulus
};

// The spatial beam: axial force, St Venant torsion, Euler–Bernoulli bending in the
// local x–y and x–z planes; six freedoms per node.
// Local freedoms 1..12: u v w rx ry rz of node 1, then of node 2, in the own axes.
//
// Rotation groups: a beam end of group 0 (the state after construction) counts as
// group 1 wherever groups matter (GetCsoport: the node's freedoms, the load groups),
// so that a model whose groups were never set calculates as a rigidly joined frame
// instead of laying its rotations onto the displacements. Parameters 5 and 6 show the
// stored value, and the file keeps it.
class TD1C2S12 : public TD1C2 {
 public:
  static constexpr std::uint8_t OsztalyHelye = 2;

  // PSZ 13, two nodes, TRS 12, TRO 12, a three-axis own system of zero vectors, zero
  // result vectors, groups 0.
  TD1C2S12();
  ~TD1C2S12() override;
  TTranszfOsszetevo* Create() const override { return new TD1C2S12; }
  std::uint8_t Helyem() const override { return OsztalyHelye; }

  double Keresztmetszet() const { return A; }
  double Rugmodulus() const { return E; }
  double Csavrugmod() const { return G; }
  double Inerciato() const { return Ito; }
  double Inerciayy() const { return Iyy; }
  double Inerciazz() const { return Izz; }
  std::uint8_t GetCsop1() const { return Csop1; }
  std::uint8_t GetCsop2() const { return Csop2; }
  // The displacement polynomial coefficients c1..c12 (position n − 1) of the last
  // calculation.
  const std::array<double, 12>& GetEgyuttHatokk() const { return EgyuttHatokk; }
  // (ux, uy, uz)(x) in the own axes from the polynomials, 0 ≤ x ≤ Hossz.
  T3DVektor ElmozdulasHelyen(double x) const;

  TCsomopontiSzabadsagFokok SzabadsagFokFajtai(int Index) const override;
  std::uint8_t GetCsoport(int Index) const override;
  // Every entry in extended precision in the stated order of operations, stored as a
  // real.
  void MerevsegiMatrixToltt(TSzimmetrikusMatrix& K) const override;
  // The base recovery, then the displacement polynomials.
  void SajatMatrixokatToltt(const TSzamMatrix& SzmSzf) override;
  // |rows 1-3| of the end forces into F, |rows 4-6| into M.
  void TeherMaximumok(double& F, double& M) const override;

  // Writable: 3, 4 node positions; 5, 6 groups 1..255; 7 Y direction; 8..13 A E G Ito
  // Iyy Izz.
  static std::span<const TVElemParamSor> SorTabla();
  void Orokol() override;
  // The ten-segment curve of the deformed axis.
  TKiterjedes EredmenyKiterjedes() const override;
  void AlakValtozottRajzol(TInterfeszFuggveny Muvelet) override;
  bool AbraTipusEngedelyezett(TIgenybeveteliAbraTipus t) const override;
  // Record: tag, three-axis system (120), Csop1, Csop2, Hossz, A, E, G, Ito, Iyy, Izz.
  void ElMent(TFolyam& Folyam) const override;
  bool BeOlvas(TFolyam& Folyam) override;

 protected:
  void BazisBeallitasa(const T3DVektor& i, const T3DVektor& Origo) override;
  bool SajatYIranya() const override { return true; }
  void YIranyTarolasa(const T3DVektor& j) override;

 private:
  bool CsoportBeallitasa(int Index, std::int32_t Ertek);
  bool YIranyBeallitasa(const T3DVektor& v);
  // The eleven image points of the deformed axis (node 1's displayed image first).
  std::array<T3DVektor, 11> AlakValtozottPontok() const;

  double A = 0.0, E = 0.0, G = 0.0, Ito = 0.0, Iyy = 0.0, Izz = 0.0;
  std::array<double, 12> EgyuttHatokk{};  // entries 3 and 4 stay 0
  std::uint8_t Csop1 = 0;
  std::uint8_t Csop2 = 0;
};

// ---- The class table of tags ----
// The tag (Helyem) that the model file stores is the one of the class's descriptor
// (elements/VElemLeiro.h): 1 TD1C2S2, 2 TD1C2S12, 3 TD2C3S6, 4 TD2C3S15.
// The node count of the class of a tag: 2 for 1 and 2, 3 for 3 and 4, 0 otherwise.
std::uint8_t CSPSzam(std::uint8_t Helyem);
// A new element of the class of a tag, made as its constructor makes it and in no list;
// owned by the caller. Null for a tag outside the table.
TVElemTeljes* VElemLetrehozasa(std::uint8_t Helyem);

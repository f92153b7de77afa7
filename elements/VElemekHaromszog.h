// The three-node flat triangle elements: the base TD2C3 (plane geometry in its own
// coordinates, thickness and elastic constants, membrane stiffness and constant
// membrane stress, the display triangle, the node-position rules), the constant-strain
// triangle TD2C3S6 with its principal and equivalent stresses, and the flat shell
// triangle TD2C3S15, which adds the nine-term non-conforming plate-bending triangle.
//
// Own coordinates: origin at node 1, j along the edge 1 → 2, i in the plane towards
// node 3, k = i × j. Node 1 is (0, 0), node 2 (0, KettoY), node 3 (HaromX, HaromY) with
// KettoY > 0 and HaromX > 0: the nodes run clockwise in the (x, y) plane.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "elements/KijelzoHaromszog.h"
#include "elements/VElemek.h"

class TD2C3 : public TVElemTeljes {
 public:
  double MasodikY() const { return KettoY; }
  double HarmadikX() const { return HaromX; }
  double HarmadikY() const { return HaromY; }
  double Vastagsag() const { return t; }
  double Rugmodulus() const { return E; }
  double Poissonszam() const { return mu; }
  // HaromX · 0.5 · KettoY.
  double GetTerulet() const;
  double Terulet() const { return GetTerulet(); }
  // The constant membrane stress of the last calculation: [0][0] σx, [1][1] σy,
  // [0][1] = [1][0] τxy, the other cells 0.
  const std::array<std::array<float, 3>, 3>& GetFeszTenzMatrixaKonst() const {
    return FeszTenzMatrixaKonst;
  }
  // The display triangle; owned by the element.
  THaromSzog* GetGeometria() const override { return Geometria.get(); }

  // The row in the local vector of the n-th in-plane freedom (u1, v1, u2, v2, u3, v3);
  // 0 for n outside 1..6. The identity here.
  virtual int MembranSzfSorszam(int n) const;
  // Gives the display triangle the nodes' projection pairs in node order, the surface
  // colour, and has it build its edges. Nothing while a node position is not attached.
  void GeometriaFrissitt() override;
  // The stress of kind Tipus (1 σx, 2 σy, 3 τxy, 4 σ1, 5 σ2, 6 σ3, 7 σ1 − σ3, 8 von
  // Mises; any other 0) at area coordinates (L1, L2) and distance z from the mid-plane.
  virtual float GetFeszultseg(float L1, float L2, float z, int Tipus) const = 0;
  virtual float GetFeszMax(int Tipus) const = 0;
  virtual float GetFeszMin(int Tipus) const = 0;

  // Node Index (1..3) from the own geometry, in global coordinates; the zero vector for
  // any other index.
  T3DVektor GetCsomoPont(int Index) const override;
  TCsomopontiSzabadsagFokok SzabadsagFokFajtai(int Index) const override;
  // The membrane part, through MembranSzfSorszam. A triangle without area (or with a
  // Poisson's ratio of 1 or more) adds no stiffness at all: editing never makes one
  // (node moves ask CsomoPontHelyeElfogadhato first), but a model file may hold one.
  void MerevsegiMatrixToltt(TSzimmetrikusMatrix& K) const override;
  // The base recovery, then the constant membrane stress.
  void SajatMatrixokatToltt(const TSzamMatrix& SzmSzf) override;
  // The display triangle's extent (of the own geometry's images while its corners are
  // not set).
  TKiterjedes Kiterjedes() const override;
  void Megjelenit(TInterfeszFuggveny Muvelet) override;

  // The rows both triangle classes share; writable: 3..5 node positions, 6 t (list 7),
  // 7 E (list 2), 8 mu (list 8). Refused besides the shared material rule (a finite
  // value above 0): a Poisson's ratio of 1 or more, a point that is not finite, a point
  // equal to another node of the triangle, a point that would attach to another node of
  // the triangle, a point that makes the three nodes collinear. Row 9 is the shell
  // triangle's Z-entries switch (every switch value accepted), hidden in the
  // constant-strain triangle.
  enum : int { SorPont1 = 3, SorPont2, SorPont3, SorVastagsag, SorE, SorPoisson, SorZElemek };
  // Record: tag, three-axis system (120), KettoY, HaromX, HaromY, t, E, mu.
  void ElMent(TFolyam& Folyam) const override;
  bool BeOlvas(TFolyam& Folyam) override;

  // Whether the node at position k (1..3) may move to P: not when P is not finite, lies
  // within the coincidence tolerance of another corner, or leaves the three corners
  // collinear. The other corners are their nodes' current places (HelyVek), from which
  // the plane geometry is rebuilt. An incomplete triangle takes any place.
  bool CsomoPontHelyeElfogadhato(int k, const T3DVektor& P) const override;
  // Three points that span no triangle: the plane coordinates the triangle would store
  // for them (SikAdatok) are refused by SikKoordinatakElfogadhatok.
  static bool ElfajultHaromszog(const T3DVektor& P1, const T3DVektor& P2, const T3DVektor& P3);
  // The one rule for the plane coordinates that a triangle may have, applied by the
  // property window (through ElfajultHaromszog) and by the model-file reader alike:
  // all finite, KettoY > 0, and HaromX > 1e-12 · the distance of node 3 from node 1
  // (the sine of the angle at node 1 above 1e-12; a negative or zero HaromX never).
  static bool SikKoordinatakElfogadhatok(double KettoY, double HaromX, double HaromY);

  // What a triangle on P1, P2, P3 stores of its plane geometry: the own system's axes
  // and the three plane coordinates. i and HaromX are formed without cancellation (from
  // the cross product of the two sides in twice the working precision), correct to a
  // few rounding units however thin the triangle; where the plain projection already
  // agrees with them within that, its value is kept.
  struct TSikAdatok {
    T3DVektor i, j, k;
    double KettoY = 0.0, HaromX = 0.0, HaromY = 0.0;
  };
  static TSikAdatok SikAdatok(const T3DVektor& P1, const T3DVektor& P2, const T3DVektor& P3);

 protected:
  TD2C3();
  // A triangle class's table: row 1 read by Nev, rows 2..8 shared, row 9 of the type
  // and reader the class gives (writable when it gives a writer).
  static std::array<TVElemParamSor, 9> HaromszogSorok(TVElemParamSor::TOlvas Nev, TInfoTipus ZTipus,
                                                      TVElemParamSor::TOlvas ZOlvas,
                                                      TVElemParamSor::TIr ZIras);
  // The own system and the plane coordinates from the nodes' current positions.
  void SikGeometriaUjraepitese();
  // Told after every change of the plane coordinates (rebuild, copy, reading).
  virtual void SikGeometriaValtozott() {}
  bool CsomoPontBeallitasa(int k, const T3DVektor& p);
  // Copies the plane geometry, the own system, t, E, mu and the display colour.
  void HaromszogOrokles(const TD2C3& Ref);
  // The membrane stiffness into the rows and columns MembranSzfSorszam gives.
  void MembranMerevsegToltt(TSzimmetrikusMatrix& K) const;
  // The element can be given stiffness: positive area, 1 − mu² > 0, all finite.
  bool MerevsegKepzheto() const;
  // The own system and the fields after the tag, and the Z-entries byte when Kapcsolo
  // is given; false, and nothing changed, when the stream ended or holds a value no
  // model can have.
  bool HaromszogMezokOlvasasa(TFolyam& Folyam, bool* Kapcsolo);

  double KettoY = 0.0;
  double HaromX = 0.0;
  double HaromY = 0.0;
  double t = 0.0;
  double E = 0.0;
  double mu = 0.0;
  std::array<std::array<float, 3>, 3> FeszTenzMatrixaKonst{};
  std::unique_ptr<THaromSzog> Geometria;

 private:
  // The node that a point would be attached to now (the copy phases' search range).
  static TCsomoPont* HozzarendelesCelja(const T3DVektor& P);
};

// The constant-strain triangle: plane stress, two in-plane displacements per node.
class TD2C3S6 : public TD2C3 {
 public:
  static constexpr std::uint8_t OsztalyHelye = 3;

  // PSZ 8, three nodes, TRS 6, TRO 9, zero result vectors, a flat display triangle.
  TD2C3S6();
  ~TD2C3S6() override;
  TTranszfOsszetevo* Create() const override { return new TD2C3S6; }
  std::uint8_t Helyem() const override { return OsztalyHelye; }

  // σ1 ≥ σ2 ≥ σ3 (plane stress: one of them is the 0 normal to the plane).
  const std::array<float, 3>& GetFoFesz() const { return FoFesz; }
  float GetMohrFesz() const { return MohrFesz; }
  float GetHMHFesz() const { return HMHFesz; }

  // The membrane stress, then the principal and equivalent stresses.
  void SajatMatrixokatToltt(const TSzamMatrix& SzmSzf) override;
  // The stored value of the kind wherever asked; maximum and minimum are that value.
  float GetFeszultseg(float L1, float L2, float z, int Tipus) const override;
  float GetFeszMax(int Tipus) const override;
  float GetFeszMin(int Tipus) const override;
  TKiterjedes EredmenyKiterjedes() const override { return Kiterjedes(); }

  // The shared rows; row 9 ("Z-elemek") hidden.
  static std::span<const TVElemParamSor> SorTabla();
  void Orokol() override;

 private:
  std::array<float, 3> FoFesz{};
  float MohrFesz = 0.0f;
  float HMHFesz = 0.0f;
};

// The flat shell triangle: the membrane triangle and the nine-term plate-bending
// triangle (incomplete cubic in area coordinates with the L1·L2·L3/2 terms), with an
// optional small stiffness for the rotations about the normal (Z-entries).
// Local freedoms per node k at 6(k − 1) + 1 … + 6: u v w along the own x y z, then the
// rotations about x y z. Bending freedoms δ1..δ9: w, rotation about x, rotation about y
// of node 1, 2, 3 (rotation about x = ∂w/∂y, about y = −∂w/∂x).
class TD2C3S15 : public TD2C3 {
 public:
  static constexpr std::uint8_t OsztalyHelye = 4;

  // PSZ 9, three nodes, TRS 18, TRO 18, SajatTeherMatrix only (the displacement vector
  // comes with the first result recovery), a subdivided display triangle, Ztag off.
  TD2C3S15();
  ~TD2C3S15() override;
  TTranszfOsszetevo* Create() const override { return new TD2C3S15; }
  std::uint8_t Helyem() const override { return OsztalyHelye; }

  bool ZtagKapcs() const { return Ztag; }
  // The curvature matrices ×4A² (∂²w/∂x², ∂²w/∂y², 2∂²w/∂x∂y) of the generalized
  // coordinates at vertex 1, 2, 3 (rows 1..3, columns 1..9 used) and the map from
  // bending freedoms to generalized coordinates (rows α1..α9, columns δ1..δ9), for the
  // current plane coordinates.
  const TAADoublePlusz& GetBhh(int Csucs) const;
  const std::array<std::array<double, 10>, 10>& GetEtainv() const { return etainv; }
  // The bending stress per unit distance from the mid-plane at vertex 1, 2, 3 (rows and
  // columns 1..3 used).
  const TAADoublePlusz& GetFeszTenzMatrixa(int Csucs) const;

  // 1..6 → 1, 2, 7, 8, 13, 14.
  int MembranSzfSorszam(int n) const override;
  // 1..9 → 3, 4, 5, 9, 10, 11, 15, 16, 17; 0 otherwise.
  static int HajlitasiSzfSorszam(int n);

  TCsomopontiSzabadsagFokok SzabadsagFokFajtai(int Index) const override;
  std::uint8_t GetCsoport(int) const override { return 1; }
  // Membrane, bending and (when switched on) the Z-entries.
  void MerevsegiMatrixToltt(TSzimmetrikusMatrix& K) const override;
  // The membrane stress, the deflected display grid and the three bending tensors.
  void SajatMatrixokatToltt(const TSzamMatrix& SzmSzf) override;
  float GetFeszultseg(float L1, float L2, float z, int Tipus) const override;
  // Over both faces (z = ±t/2) of every grid point of the display triangle.
  float GetFeszMax(int Tipus) const override;
  float GetFeszMin(int Tipus) const override;

  // The shared rows and 9, the Z-entries switch.
  static std::span<const TVElemParamSor> SorTabla();
  void Orokol() override;
  // Record: as the constant-strain triangle's, then Ztag (one byte).
  void ElMent(TFolyam& Folyam) const override;
  bool BeOlvas(TFolyam& Folyam) override;

  // The deflection w of generalized coordinates Alfa (α1..α9 at 1..9) at (L1, L2, L3).
  static double Lehajlas(const std::array<double, 10>& Alfa, double L1, double L2, double L3);

 private:
  // etainv and the three curvature matrices of the current plane geometry.
  struct TLemezMatrixok {
    std::array<std::array<double, 10>, 10> Etainv{};
    std::array<std::array<std::array<double, 10>, 4>, 3> B{};  // [vertex][row][column]
  };
  TLemezMatrixok LemezMatrixok() const;
  void LemezMatrixokTarolasa(const TLemezMatrixok& M);
  void SikGeometriaValtozott() override;
  void HajlitasiMerevsegToltt(TSzimmetrikusMatrix& K) const;
  // The maximum (Legnagyobb) or minimum over both faces of the grid.
  float FeszSzelsoErtek(int Tipus, bool Legnagyobb) const;

  std::array<std::array<double, 10>, 10> etainv{};
  TAADoublePlusz BhhL1, BhhL2, BhhL3;
  bool Ztag = false;
  TAADoublePlusz FeszTenzMatrixaL1, FeszTenzMatrixaL2, FesztenzMatrixaL3;
};

// The five derived stresses of a plane stress state, in the order of the stress kinds
// 4..8: σ1 ≥ σ2 ≥ σ3 (the stress normal to the plane, 0, among them), σ1 − σ3 and the
// von Mises stress.
struct TFoFeszultsegek {
  double Fo1 = 0.0, Fo2 = 0.0, Fo3 = 0.0, Mohr = 0.0, HMH = 0.0;
};
TFoFeszultsegek FoFeszultsegek(double Sx, double Sy, double Txy);

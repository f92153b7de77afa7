// Coordinate systems: three basis vectors, an origin and a scale per own axis (the axis
// distortion), with the point transformations between the system and the base (global)
// system. The three subclasses differ in how the basis follows when one vector is set,
// and in their model-file records.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "model/Folyam.h"
#include "numerics/Vektorok3D.h"

class TKoordinataRendszer;

// Called with the system after every change. The view system installs the refresh of
// the image points here; nodes, items and elements their own refresh.
using TKoordRendszModosul = std::function<void(TKoordinataRendszer&)>;

// Refusal of bad input: a vector that is not finite, a distortion with a zero
// component, or a change whose derived rows would not be finite (a distortion so small
// that its reciprocal overflows) is refused: the setter returns False, the system stays
// as it was and ModositasUtann is not called. Accepted changes return True.
// Zero basis vectors are accepted (degenerate systems of degenerate geometry).
class TKoordinataRendszer {
 public:
  // Create: all vectors zero, distortion (1, 1, 1), empty ModositasUtann.
  TKoordinataRendszer();
  virtual ~TKoordinataRendszer() = default;

  // A fresh system of the same class with the same vectors and the same ModositasUtann;
  // the callback is not called. Owned by the caller.
  virtual std::unique_ptr<TKoordinataRendszer> Masolat() const = 0;

  virtual T3DVektor GetiEgysegVektor() const { return i; }
  virtual T3DVektor GetjEgysegVektor() const { return j; }
  virtual T3DVektor GetkEgysegVektor() const { return k; }
  virtual T3DVektor GetOrigo() const { return ori; }
  virtual T3DVektor GetTengelyTorzitas() const { return tt; }
  // Each subclass decides how the rest of the basis follows. A vector that the class
  // ignores gives False and changes nothing.
  virtual bool SetiEgysegVektor(const T3DVektor& v) = 0;
  virtual bool SetjEgysegVektor(const T3DVektor& v) = 0;
  virtual bool SetkEgysegVektor(const T3DVektor& v) = 0;
  virtual bool SetOrigo(const T3DVektor& v);
  virtual bool SetTengelyTorzitas(const T3DVektor& v);
  // The model-file record of the class (24 bytes per vector).
  virtual void Elment(TFolyam& Folyam) const = 0;
  // Reads the record and derives the rest of the basis; does not call ModositasUtann
  // (the reader refreshes dependants itself). False when the stream ended or the record
  // holds values that would be refused: the system is then unchanged. The record's
  // bytes are consumed in both cases, so the stream stays aligned.
  virtual bool Beolvas(TFolyam& Folyam) = 0;
  // Copies i, j, k, origin and distortion and KR's ModositasUtann, then calls it.
  virtual void Orokol(const TKoordinataRendszer& KR);

  // Sets the whole system at once (no subclass rule applies), then calls ModositasUtann.
  bool Modosit(const T3DVektor& iev, const T3DVektor& jev, const T3DVektor& kev,
               const T3DVektor& origoelt, const T3DVektor& teto);

  // P a point of the base system, Q one of this system; ta, tb, tc the distortion.
  // (ta·(i·(P−ori)), tb·(j·(P−ori)), tc·(k·(P−ori)))
  T3DVektor AlaprendszeremPontjaBennemm(const T3DVektor& P) const;
  // i·(Q.A/ta) + j·(Q.B/tb) + k·(Q.C/tc) + ori
  T3DVektor PontomAlapRendszeremben(const T3DVektor& Q) const;
  // The same two without the origin (directions).
  T3DVektor AlaprendszeremPontjaBennemt0(const T3DVektor& P) const;
  T3DVektor PontomAlapRendszerembent0(const T3DVektor& Q) const;
  // Rotation only: (i·P, j·P, k·P) and Q.A·i + Q.B·j + Q.C·k.
  T3DVektor AlapRendszeremPontjaBennemV1t0(const T3DVektor& P) const;
  T3DVektor PontomAlapRendszerembenV1t0(const T3DVektor& Q) const;
  // Distortion only, along the base axes: (ta·d.A, tb·d.B, tc·d.C) with d = P − ori,
  // and (Q.A/ta, Q.B/tb, Q.C/tc) + ori.
  T3DVektor AlapRendszeremPontjaBennemA1(const T3DVektor& P) const;
  T3DVektor PontomAlapRendszerembenA1(const T3DVektor& Q) const;
  // A point of system M in this system, and the same without either origin.
  T3DVektor PontMasikRendszerbol(const T3DVektor& Q, const TKoordinataRendszer& M) const;
  T3DVektor PontMasikRendszerbolt00(const T3DVektor& Q, const TKoordinataRendszer& M) const;

  // The derived rows: VA = (ta·i, tb·j, tc·k); AinvVinv = (i.A/ta, j.A/tb, k.A/tc),
  // (i.B/ta, j.B/tb, k.B/tc), (i.C/ta, j.C/tb, k.C/tc). Read-only.
  const std::array<T3DVektor, 3>& GetVA() const { return VA; }
  const std::array<T3DVektor, 3>& GetAinvVinv() const { return AinvVinv; }

  TKoordRendszModosul ModositasUtann;

 protected:
  TKoordinataRendszer(const TKoordinataRendszer&) = default;
  TKoordinataRendszer& operator=(const TKoordinataRendszer&) = default;

  // Takes the candidate vectors when they are acceptable (see above): stores them and
  // recomputes VA and AinvVinv. Does not call ModositasUtann. False: nothing changed.
  bool Elfogad(const T3DVektor& iuj, const T3DVektor& juj, const T3DVektor& kuj,
               const T3DVektor& oriuj, const T3DVektor& ttuj);
  // Elfogad, then ModositasUtann when accepted.
  bool ElfogadEsErtesit(const T3DVektor& iuj, const T3DVektor& juj, const T3DVektor& kuj,
                        const T3DVektor& oriuj, const T3DVektor& ttuj);
  void Ertesit();

  // Reads n vectors of a record; False when the stream ended.
  static bool VektorokOlvasasa(TFolyam& Folyam, T3DVektor* Cel, int n);

  T3DVektor i, j, k;
  T3DVektor ori;
  T3DVektor tt{1.0, 1.0, 1.0};
  std::array<T3DVektor, 3> VA{};
  std::array<T3DVektor, 3> AinvVinv{};
};

// One free axis: setting i derives j := unit(MerolegesVektor(i)) and k := i × j; j and
// k cannot be set. Record: i, origin, distortion (72 bytes).
class T1DKoordinataRendszer : public TKoordinataRendszer {
 public:
  T1DKoordinataRendszer() = default;
  std::unique_ptr<TKoordinataRendszer> Masolat() const override;
  bool SetiEgysegVektor(const T3DVektor& v) override;
  bool SetjEgysegVektor(const T3DVektor& v) override;
  bool SetkEgysegVektor(const T3DVektor& v) override;
  void Elment(TFolyam& Folyam) const override;
  bool Beolvas(TFolyam& Folyam) override;
};

// Two free axes: setting i or j derives k := i × j; k cannot be set.
// Record: i, j, origin, distortion (96 bytes).
class T2DKoordinataRendszer : public TKoordinataRendszer {
 public:
  T2DKoordinataRendszer() = default;
  std::unique_ptr<TKoordinataRendszer> Masolat() const override;
  bool SetiEgysegVektor(const T3DVektor& v) override;
  bool SetjEgysegVektor(const T3DVektor& v) override;
  bool SetkEgysegVektor(const T3DVektor& v) override;
  void Elment(TFolyam& Folyam) const override;
  bool Beolvas(TFolyam& Folyam) override;
};

// Three free axes, each set on its own. Record: i, j, k, origin, distortion (120 bytes).
class T3DKoordinataRendszer : public TKoordinataRendszer {
 public:
  T3DKoordinataRendszer() = default;
  std::unique_ptr<TKoordinataRendszer> Masolat() const override;
  bool SetiEgysegVektor(const T3DVektor& v) override;
  bool SetjEgysegVektor(const T3DVektor& v) override;
  bool SetkEgysegVektor(const T3DVektor& v) override;
  void Elment(TFolyam& Folyam) const override;
  bool Beolvas(TFolyam& Folyam) override;
};

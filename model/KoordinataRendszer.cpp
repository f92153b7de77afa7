// Coordinate systems: the acceptance of new vectors with the derived rows, the point
// transformations, and the three subclasses' basis rules and file records.
#include "model/KoordinataRendszer.h"

#include <cmath>

// Holds a basis, an origin and a distortion together with two sets of derived rows, from which the
// full point transformations are computed as scalar products. The setters and Modosit check the
// new state, store it and then run the callback; the subclasses supply the basis vectors that
// follow from the one being set. Reading a record takes the same check but leaves out the
// callback. The transformations to and from the base system undo each other only when i, j and k
// are perpendicular unit vectors, because the way back uses the transposed basis.
TKoordinataRendszer::TKoordinataRendszer() {
  // The derived rows of the zero basis with distortion (1, 1, 1) are all zero, which
  // is what the member initialisers already hold.
}

namespace {

bool SorokVegesek(const std::array<T3DVektor, 3>& Sorok) {
  for (const T3DVektor& s : Sorok)
    if (!VegesVektorE(s)) return false;
  return true;
}

}  // namespace

bool TKoordinataRendszer::Elfogad(const T3DVektor& iuj, const T3DVektor& juj,
                                  const T3DVektor& kuj, const T3DVektor& oriuj,
                                  const T3DVektor& ttuj) {
  if (!VegesVektorE(iuj) || !VegesVektorE(juj) || !VegesVektorE(kuj) || !VegesVektorE(oriuj) ||
      !VegesVektorE(ttuj))
    return false;
  // The inverse transformations divide by the distortion.
  if (ttuj.A == 0.0 || ttuj.B == 0.0 || ttuj.C == 0.0) return false;
  // Each basis vector is scaled by its own distortion: i = (1, 0, 0) with ttuj.A = 2 gives the row
  // (2, 0, 0).
  const std::array<T3DVektor, 3> VAuj{SzamSzorVektor(iuj, ttuj.A), SzamSzorVektor(juj, ttuj.B),
                                      SzamSzorVektor(kuj, ttuj.C)};
  // These rows are the transposed basis: the first collects the A components of i, j and k, each
  // divided by the distortion of its own axis. With i = (1, 0, 0), ttuj.A = 2 and no A component
  // in j and k, it is (0.5, 0, 0), which takes 6 back to 3.
  const std::array<T3DVektor, 3> AinvVinvuj{
      Vektor(iuj.A / ttuj.A, juj.A / ttuj.B, kuj.A / ttuj.C),
      Vektor(iuj.B / ttuj.A, juj.B / ttuj.B, kuj.B / ttuj.C),
      Vektor(iuj.C / ttuj.A, juj.C / ttuj.B, kuj.C / ttuj.C)};
  // Finite input can still overflow here: 1 / 1e-310 is beyond the range of a double.
  if (!SorokVegesek(VAuj) || !SorokVegesek(AinvVinvuj)) return false;
  // Nothing is stored before this point, which is what leaves the system whole after a refusal.
  // The arguments may be references to these same members, as the setters pass them, and assigning
  // a member to itself changes nothing.
  i = iuj;
  j = juj;
  k = kuj;
  ori = oriuj;
  tt = ttuj;
  VA = VAuj;
  AinvVinv = AinvVinvuj;
  return true;
}

void TKoordinataRendszer::Ertesit() {
  // Calling an empty std::function would throw, so a system without a callback is passed over.
  if (ModositasUtann) ModositasUtann(*this);
}

bool TKoordinataRendszer::ElfogadEsErtesit(const T3DVektor& iuj, const T3DVektor& juj,
                                           const T3DVektor& kuj, const T3DVektor& oriuj,
                                           const T3DVektor& ttuj) {
  if (!Elfogad(iuj, juj, kuj, oriuj, ttuj)) return false;
  Ertesit();
  return true;
}

bool TKoordinataRendszer::SetOrigo(const T3DVektor& v) {
  if (!VegesVektorE(v)) return false;
  // The derived rows do not contain the origin, so they need no recomputing and Elfogad is not
  // used.
  ori = v;
  Ertesit();
  return true;
}

bool TKoordinataRendszer::SetTengelyTorzitas(const T3DVektor& v) {
  return ElfogadEsErtesit(i, j, k, ori, v);
}

void TKoordinataRendszer::Orokol(const TKoordinataRendszer& KR) {
  // KR's own vectors passed its checks already, so they are taken as they are.
  i = KR.i;
  j = KR.j;
  k = KR.k;
  ori = KR.ori;
  tt = KR.tt;
  VA = KR.VA;
  AinvVinv = KR.AinvVinv;
  // The callback is replaced before the notification, so it is KR's callback that runs, with this
  // system as its argument. The previous one is dropped without being called.
  ModositasUtann = KR.ModositasUtann;
  Ertesit();
}

bool TKoordinataRendszer::Modosit(const T3DVektor& iev, const T3DVektor& jev,
                                  const T3DVektor& kev, const T3DVektor& origoelt,
                                  const T3DVektor& teto) {
  return ElfogadEsErtesit(iev, jev, kev, origoelt, teto);
}

bool TKoordinataRendszer::VektorokOlvasasa(TFolyam& Folyam, T3DVektor* Cel, int n) {
  bool Rendben = true;
  // The read stands left of &&, so it is carried out for every vector even after one has failed.
  for (int m = 0; m < n; ++m) Rendben = Folyam.OlvasVektor(Cel[m]) && Rendben;
  return Rendben;
}

// ---- point transformations ----

T3DVektor TKoordinataRendszer::AlaprendszeremPontjaBennemm(const T3DVektor& P) const {
  // The origin is taken off first, in base coordinates, and only then do the rows apply; the way
  // back adds it last.
  return AlaprendszeremPontjaBennemt0(VektorKulonbseg(P, ori));
}

T3DVektor TKoordinataRendszer::PontomAlapRendszeremben(const T3DVektor& Q) const {
  return VektorOsszeg({PontomAlapRendszerembent0(Q), ori});
}

T3DVektor TKoordinataRendszer::AlaprendszeremPontjaBennemt0(const T3DVektor& P) const {
  return Vektor(SkalarSzorzat(VA[0], P), SkalarSzorzat(VA[1], P), SkalarSzorzat(VA[2], P));
}

T3DVektor TKoordinataRendszer::PontomAlapRendszerembent0(const T3DVektor& Q) const {
  // Row by row this is the sum of i, j and k weighted by Q.A / tt.A, Q.B / tt.B and Q.C / tt.C.
  return Vektor(SkalarSzorzat(AinvVinv[0], Q), SkalarSzorzat(AinvVinv[1], Q),
                SkalarSzorzat(AinvVinv[2], Q));
}

T3DVektor TKoordinataRendszer::AlapRendszeremPontjaBennemV1t0(const T3DVektor& P) const {
  // The plain basis is used instead of VA, so the distortion has no effect here.
  return Vektor(SkalarSzorzat(i, P), SkalarSzorzat(j, P), SkalarSzorzat(k, P));
}

T3DVektor TKoordinataRendszer::PontomAlapRendszerembenV1t0(const T3DVektor& Q) const {
  return VektorOsszeg({SzamSzorVektor(i, Q.A), SzamSzorVektor(j, Q.B), SzamSzorVektor(k, Q.C)});
}

T3DVektor TKoordinataRendszer::AlapRendszeremPontjaBennemA1(const T3DVektor& P) const {
  const T3DVektor d = VektorKulonbseg(P, ori);
  return Vektor(tt.A * d.A, tt.B * d.B, tt.C * d.C);
}

T3DVektor TKoordinataRendszer::PontomAlapRendszerembenA1(const T3DVektor& Q) const {
  // The divisions rely on Elfogad, which lets no zero component into tt.
  return VektorOsszeg({Vektor(Q.A / tt.A, Q.B / tt.B, Q.C / tt.C), ori});
}

T3DVektor TKoordinataRendszer::PontMasikRendszerbol(const T3DVektor& Q,
                                                    const TKoordinataRendszer& M) const {
  // The point goes from M to the base system and from there into this one, so both systems must be
  // given relative to the same base.
  return AlaprendszeremPontjaBennemm(M.PontomAlapRendszeremben(Q));
}

T3DVektor TKoordinataRendszer::PontMasikRendszerbolt00(const T3DVektor& Q,
                                                       const TKoordinataRendszer& M) const {
  return AlaprendszeremPontjaBennemt0(M.PontomAlapRendszerembent0(Q));
}

// ---- one free axis ----

namespace {

// j and k of a one-axis system with axis i. For a zero i (no perpendicular exists)
// j keeps its previous value, as the unit vector of the zero vector writes nothing.
void EgyTengelyBazisa(const T3DVektor& i, T3DVektor& j, T3DVektor& k) {
  EgysegVektor(MerolegesVektor(i), j);
  // j is already the new unit vector here, so k is perpendicular to both and has the length of i:
  // i = (2, 0, 0) gives a k of length 2. A zero i gives a zero k.
  k = VektorSzorzat(i, j);
}

}  // namespace

std::unique_ptr<TKoordinataRendszer> T1DKoordinataRendszer::Masolat() const {
  // The copy takes over the derived rows and the callback as they are; nothing is recomputed.
  return std::unique_ptr<TKoordinataRendszer>(new T1DKoordinataRendszer(*this));
}

bool T1DKoordinataRendszer::SetiEgysegVektor(const T3DVektor& v) {
  if (!VegesVektorE(v)) return false;
  // juj starts from the present j because a zero v leaves it unwritten.
  T3DVektor juj = j, kuj;
  EgyTengelyBazisa(v, juj, kuj);
  // v is stored as given, without being brought to unit length.
  return ElfogadEsErtesit(v, juj, kuj, ori, tt);
}

bool T1DKoordinataRendszer::SetjEgysegVektor(const T3DVektor&) { return false; }
bool T1DKoordinataRendszer::SetkEgysegVektor(const T3DVektor&) { return false; }

// j and k are left out because Beolvas derives them again from i.
void T1DKoordinataRendszer::Elment(TFolyam& Folyam) const {
  Folyam.IrVektor(i);
  Folyam.IrVektor(ori);
  Folyam.IrVektor(tt);
}

bool T1DKoordinataRendszer::Beolvas(TFolyam& Folyam) {
  T3DVektor v[3];  // i, ori, tt
  // All three vectors are read before any value is judged, so a refused record has still been
  // consumed in full.
  if (!VektorokOlvasasa(Folyam, v, 3) || !VegesVektorE(v[0])) return false;
  // For a record with a zero i, j stays the one this object had before reading; the record holds
  // no j to restore.
  T3DVektor juj = j, kuj;
  EgyTengelyBazisa(v[0], juj, kuj);
  return Elfogad(v[0], juj, kuj, v[1], v[2]);
}

// ---- two free axes ----

std::unique_ptr<TKoordinataRendszer> T2DKoordinataRendszer::Masolat() const {
  return std::unique_ptr<TKoordinataRendszer>(new T2DKoordinataRendszer(*this));
}

bool T2DKoordinataRendszer::SetiEgysegVektor(const T3DVektor& v) {
  if (!VegesVektorE(v)) return false;
  // j is kept even when it is not perpendicular to v. With j = (0, 1, 0), v = (1, 0, 0) gives k =
  // (0, 0, 1), while v = (0, 1, 0) gives a zero k, which is accepted. Setting i and then j runs
  // the callback twice, the first time with the new i beside the old j; Modosit changes them in
  // one step.
  return ElfogadEsErtesit(v, j, VektorSzorzat(v, j), ori, tt);
}

bool T2DKoordinataRendszer::SetjEgysegVektor(const T3DVektor& v) {
  if (!VegesVektorE(v)) return false;
  // The order of the product matters: v × i would turn k to the opposite side.
  return ElfogadEsErtesit(i, v, VektorSzorzat(i, v), ori, tt);
}

bool T2DKoordinataRendszer::SetkEgysegVektor(const T3DVektor&) { return false; }

void T2DKoordinataRendszer::Elment(TFolyam& Folyam) const {
  Folyam.IrVektor(i);
  Folyam.IrVektor(j);
  Folyam.IrVektor(ori);
  Folyam.IrVektor(tt);
}

bool T2DKoordinataRendszer::Beolvas(TFolyam& Folyam) {
  T3DVektor v[4];  // i, j, ori, tt
  // The finite check covers only the two vectors that enter the product; Elfogad checks the origin
  // and the distortion.
  if (!VektorokOlvasasa(Folyam, v, 4) || !VegesVektorE(v[0]) || !VegesVektorE(v[1]))
    return false;
  return Elfogad(v[0], v[1], VektorSzorzat(v[0], v[1]), v[2], v[3]);
}

// ---- three free axes ----

std::unique_ptr<TKoordinataRendszer> T3DKoordinataRendszer::Masolat() const {
  return std::unique_ptr<TKoordinataRendszer>(new T3DKoordinataRendszer(*this));
}

bool T3DKoordinataRendszer::SetiEgysegVektor(const T3DVektor& v) {
  // No finite check is needed first, as nothing is derived from v before Elfogad tests it.
  return ElfogadEsErtesit(v, j, k, ori, tt);
}

bool T3DKoordinataRendszer::SetjEgysegVektor(const T3DVektor& v) {
  return ElfogadEsErtesit(i, v, k, ori, tt);
}

bool T3DKoordinataRendszer::SetkEgysegVektor(const T3DVektor& v) {
  return ElfogadEsErtesit(i, j, v, ori, tt);
}

// The order of writing must match the indices used in Beolvas, since the record carries no labels.
void T3DKoordinataRendszer::Elment(TFolyam& Folyam) const {
  Folyam.IrVektor(i);
  Folyam.IrVektor(j);
  Folyam.IrVektor(k);
  Folyam.IrVektor(ori);
  Folyam.IrVektor(tt);
}

bool T3DKoordinataRendszer::Beolvas(TFolyam& Folyam) {
  T3DVektor v[5];  // i, j, k, ori, tt
  if (!VektorokOlvasasa(Folyam, v, 5)) return false;
  // k is taken from the record as it stands and is not compared with i × j, so a skewed or
  // left-handed basis is accepted.
  return Elfogad(v[0], v[1], v[2], v[3], v[4]);
}

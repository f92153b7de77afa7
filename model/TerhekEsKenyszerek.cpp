// Constraints, loads and reactions: list membership and the ordered attachment to a node,
// the parameter protocol with its editing rules, copying, the symbol layout at the node,
// the model-file record, and the coded constraint directions.
#include "model/TerhekEsKenyszerek.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "model/Beallitasok.h"
#include "model/ModellAllapot.h"
#include "numerics/Matrixok.h"

// Ties constraints, loads and reactions to nodes and carries their values into the calculation,
// the drawing and the model file. An item joins the list of its kind when constructed and gets its
// node later, through SetParam, the copy steps or LetreHoz; all of these end in SetCsomoPontomm,
// which keeps the node's own list ordered. SetParam uses the searches to refuse duplicates on a
// node. Drawing lays the symbols out along the node's list, where a symbol's place depends on the
// items before it.
TNezetIranyLekerdezes NezetJIranya = nullptr;
TTeherEsKenyszerRajzolas TeherEsKenyszerRajzolas = nullptr;
TTeherEsKenyszerKiterjedes TeherEsKenyszerKiterjedese = nullptr;

TModellLista<TTeherEsKenyszer>& TeherEsKenyszerListaja(TTeherEsKenyszerFajta Fajta) {
  switch (Fajta) {
    case tkKenyszer:
      return KenyszerLista;
    case tkTeher:
      return TeherLista;
    case tkReakcio:
      break;
  }
  // Reactions leave the switch by break, so this return serves them and also satisfies a value
  // outside the enumeration.
  return ReakcioLista;
}

namespace {

constexpr T3DVektor XTengely{1.0, 0.0, 0.0};
constexpr T3DVektor YTengely{0.0, 1.0, 0.0};
constexpr T3DVektor ZTengely{0.0, 0.0, 1.0};

T3DVektor Ellentett(const T3DVektor& v) { return {-v.A, -v.B, -v.C}; }

// The display controller shows items of this kind.
bool FajtaMutatva(TTeherEsKenyszerFajta f) {
  switch (f) {
    case tkKenyszer:
      return MegjVezAllapot.CBKenyszerek;
    case tkTeher:
      return MegjVezAllapot.CBTerhek;
    case tkReakcio:
      return MegjVezAllapot.CBReakciok;
  }
  return false;
}

// A direction turned from the node's system into global orientation (rotation only).
T3DVektor NodusbolGlobalisba(const TCsomoPont& N, const T3DVektor& v) {
  // A node without a system of its own gives null here, and its directions are taken as global
  // already.
  const TKoordinataRendszer* R = N.KoordinataRendszere();
  return R ? R->PontomAlapRendszerembenV1t0(v) : v;
}

TCsomoPont* CsomoPontSzamra(int Sorszam) {
  // Serial numbers start at 1: with five nodes 1 to 5 are valid, while 0 and 6 give null.
  if (Sorszam < 1 || Sorszam > CsomoPontLista.Darab()) return nullptr;
  return CsomoPontLista[Sorszam - 1];
}

// No node gives 0, and so does a node in no list (position -1), a number that CsomoPontSzamra
// turns back into null.
int CsomoPontSorszama(const TCsomoPont* N) { return N ? N->ModellListaHelye() + 1 : 0; }

}  // namespace

// ---- Construction, list membership, attachment ----

TTeherEsKenyszer::TTeherEsKenyszer(TTeherEsKenyszerFajta Fajta) : FajtaErtek(Fajta) {
  PSZ = 8;
  auto R = std::make_unique<T2DKoordinataRendszer>();
  const double AL = Leptekek.AlakzatLeptek();
  // The first two axes are distorted by the reciprocal of AlakzatLeptek() as it is at
  // construction; a value of 20 gives 0.05. The third axis stays at 1.
  R->SetTengelyTorzitas({1.0 / AL, 1.0 / AL, 1.0});
  SajatKoordRendsz = std::move(R);
  TeherEsKenyszerListaja(Fajta).Hozzaad(this);
}

TTeherEsKenyszer::~TTeherEsKenyszer() {
  // The ownership clearing has to run while the node is still attached, because Megjelenit returns
  // early without one.
  if (CSPont && !NullaVektorE(Irany)) Megjelenit(MuvGazdaTorles);
  TeherEsKenyszerListaja(FajtaErtek).Eltavolit(this);
  // Kept aside because the next call clears CSPont, and the node may have to be freed afterwards.
  TCsomoPont* Csp = CSPont;
  SetCsomoPontomm(nullptr);
  // While copies are being placed, a node left with no elements and no items goes with its last
  // item. The MegszunobenE test keeps a node whose own destruction led here from being deleted a
  // second time.
  if (Csp && MasolasFazis == 1 && !Csp->MegszunobenE() && Csp->KapcsolodoVElemek.empty() &&
      Csp->KapcsolodoTerhekEsKenyszerek.empty())
    delete Csp;
}

TOsszetevoLista* TTeherEsKenyszer::Listam() const {
  // Reactions are held in ReakcioLista yet report null, so OsszetevoSorszama gives -1 for them and
  // MasolhatoE gives false.
  return FajtaErtek == tkReakcio ? nullptr : &TeherEsKenyszerListaja(FajtaErtek);
}

namespace {
// The rank of an item in a node's list: constraints, then loads, each by their list
// position, then reactions in order of attachment.
bool ElobbAll(const TTeherEsKenyszer* a, const TTeherEsKenyszer* b) {
  if (a->Fajta() != b->Fajta()) return a->Fajta() < b->Fajta();
  // Two reactions never rank ahead of each other, so a new one goes behind those already on the
  // node.
  if (a->Fajta() == tkReakcio) return false;
  return a->ModellListaHelye() < b->ModellListaHelye();
}
}  // namespace

void TTeherEsKenyszer::SetCsomoPontomm(TCsomoPont* N) {
  // Setting the same node again changes nothing, not even the item's place in the node's list.
  if (N == CSPont) return;
  if (CSPont) {
    auto& Regi = CSPont->KapcsolodoTerhekEsKenyszerek;
    auto h = std::find(Regi.rbegin(), Regi.rend(), this);
    if (h != Regi.rend()) Regi.erase(std::next(h).base());
  }
  CSPont = N;
  if (!N) return;
  if (SajatKoordRendsz) SajatKoordRendsz->SetOrigo(N->GetMegjHelyVek());
  auto& Lista = N->KapcsolodoTerhekEsKenyszerek;
  // Inserts before the first item that this one precedes, which keeps the list sorted without a
  // full sort. If the node holds a constraint and the loads at positions 2 and 5, the load at
  // position 3 lands between the two loads.
  auto Hova = std::find_if(Lista.begin(), Lista.end(),
                           [this](const TTeherEsKenyszer* t) { return ElobbAll(this, t); });
  Lista.insert(Hova, this);
}

void TTeherEsKenyszer::SajatIranyFrissites() {
  // The stored direction is in the node's system while the symbol's i axis is global, so this has
  // to run again whenever the node or the direction changes.
  if (CSPont && SajatKoordRendsz) SajatKoordRendsz->SetiEgysegVektor(NodusbolGlobalisba(*CSPont, Irany));
}

bool TTeherEsKenyszer::LathatoE() const {
  if (NullaVektorE(Irany)) return false;
  // A constraint of value 0 is still a support and stays visible. A load or reaction of value 0
  // shows only under constant scaling, where its size does not depend on the value.
  return FajtaErtek == tkKenyszer || SkalazasiMod == smAllando || Ertek != 0.0;
}

double TTeherEsKenyszer::SzimbolumErteke() const {
  return SkalazasiMod == smAllando ? 0.0 : Ertek;
}

double TTeherEsKenyszer::SzimbolumLeptek() const {
  return Tipus == sfElmozdulas ? Leptekek.EroLeptek() : Leptekek.NyomatekLeptek();
}

int TTeherEsKenyszer::CsoportSorszamaANodon() const {
  if (!CSPont) return -1;
  // Displacements use group 0, provided that the node has displacement freedoms at all.
  if (Tipus == sfElmozdulas) return CSPont->Szfokokk.Tartalmaz(sfElmozdulas) ? 0 : -1;
  // Group 0 is never a rotation group: the node's count of groups would otherwise
  // name whatever group was met before the first truss.
  if (Csop == 0 || !CSPont->Szfokokk.Tartalmaz(sfElfordulas)) return -1;
  // A rotation group must come out as 1 or higher, since 0 is the place of the displacements.
  const int s = CSPont->CsoportSorszama(Csop);
  return s >= 1 ? s : -1;
}

int TTeherEsKenyszer::ElsoSzabadsagFoka() const {
  // Each group takes three consecutive rows from SzfKSsz on. With SzfKSsz 7, displacements start
  // at 7 and rotation group 2 at 13. The result 0 means that the item has no freedom to act on,
  // and the matrix writers test for it.
  const int s = CsoportSorszamaANodon();
  return s < 0 ? 0 : CSPont->SzfKSsz + 3 * s;
}

// ---- Parameter protocol ----

std::uint8_t TTeherEsKenyszer::GetParameterekSzama() const {
  // This is a count of rows, not the highest index: a displacement item reports 7 because its
  // group row does not apply, yet its value keeps index 8.
  return Tipus == sfElfordulas ? 8 : 7;
}

bool TTeherEsKenyszer::GetParamIrhato(int Index) const {
  if (Index == 7) return Tipus == sfElfordulas;
  return Index >= 4 && Index <= 8;
}

std::string TTeherEsKenyszer::GetParamMegnevezes(int Index) const {
  switch (Index) {
    case 1:
      return NyelvSzerint("Összetevő", "Entity");
    case 2:
      return NyelvSzerint("Sorszám", "Number");
    case 3:
      return FajtaErtek == tkKenyszer ? NyelvSzerint("Szabadságfok tipus", "Degree of freedom")
                                      : NyelvSzerint("Teher tipus", "Load type");
    case 4:
      return NyelvSzerint("Csomópont sorszáma", "Number of node");
    case 5:
      return NyelvSzerint("Csomópont helye", "Place of node");
    case 6:
      return NyelvSzerint("Irány", "Direction");
    case 7:
      return NyelvSzerint("Csoport", "Group");
    case 8:
      return NyelvSzerint("Érték", "Value");
    default:
      return "";
  }
}

TInfoTipus TTeherEsKenyszer::GetParamTipus(int Index) const {
  switch (Index) {
    case 1:
    case 3:
      return itSzoveg;
    case 2:
    case 4:
      return itEgesz;
    case 5:
      return itVektor;
    case 6:
      // Constraints report the coded type because their directions are limited to the axes;
      // SetParam accepts a plain vector for them as well.
      return FajtaErtek == tkKenyszer ? itVektorKodolt : itVektor;
    case 7:
      return Tipus == sfElfordulas ? itEgesz : itErdektelen;
    case 8:
      return itValos;
    default:
      return itErdektelen;
  }
}

TInformacio TTeherEsKenyszer::GetParam(int Index) const {
  TInformacio I;
  I.InformacioTipus = GetParamTipus(Index);
  switch (Index) {
    case 1:
      I.Szoveg = FajtaErtek == tkKenyszer ? NyelvSzerint("Kényszer", "Constraint")
                 : FajtaErtek == tkTeher  ? NyelvSzerint("Teher", "Load")
                                          : NyelvSzerint("Reakció", "Reaction");
      break;
    case 2:
      I.EgeszSzam = ModellListaHelye() + 1;
      break;
    case 3:
      if (FajtaErtek == tkKenyszer)
        I.Szoveg = Tipus == sfElmozdulas ? NyelvSzerint("Elmozdulás", "Displacement")
                                         : NyelvSzerint("Elfordulás", "Rotation");
      else
        I.Szoveg = Tipus == sfElmozdulas ? NyelvSzerint("Erő", "Force")
                                         : NyelvSzerint("Nyomaték", "Moment");
      break;
    case 4:
      // An unattached item reads as node number 0 here and as the zero vector in row 5.
      I.EgeszSzam = CsomoPontSorszama(CSPont);
      break;
    case 5:
      I.Vektor = CSPont ? CSPont->GetMegjHelyVek() : NullVektor;
      break;
    case 6:
      I.Vektor = Irany;
      break;
    case 7:
      I.EgeszSzam = Csop;
      break;
    case 8:
      I.ValosSzam = Ertek;
      break;
    default:
      break;
  }
  return I;
}

TTeherEsKenyszer* TTeherEsKenyszer::Egyenerteku(const TCsomoPont* N) const {
  // Finds the item on N that would clash with this one. For a constraint the direction counts too,
  // so a node may hold one along each axis; for a load type and group alone decide.
  const int n = CsomoPontSorszama(N);
  switch (FajtaErtek) {
    case tkKenyszer:
      return KenyszerKeres(n, Irany, Tipus, Csop);
    case tkTeher:
      return TeherKeres(n, Tipus, Csop);
    case tkReakcio:
      break;
  }
  return nullptr;
}

void TTeherEsKenyszer::Csatolas(TCsomoPont* N) {
  // The old node is erased before the move, because SetCsomoPontomm shifts the item's origin to
  // the new node.
  if (CSPont && CSPont != N) CSPont->Megjelenit(MuvVaszonMelyseg);
  SetCsomoPontomm(N);
  // The new node may have a different coordinate system, so the global direction is worked out
  // again before anything is drawn.
  SajatIranyFrissites();
  if (LathatoE()) {
    Kijelol(this);
    Ujrarajzolas();
  } else {
    // An item with nothing to show is neither selected nor followed by a full redraw; drawing the
    // node is enough.
    N->Megjelenit(AktualisMuvelet);
  }
}

bool TTeherEsKenyszer::CsomoPontBeallitas(int Index, const TInformacio& E) {
  int n;
  if (Index == SorCsomoPont) {
    if (E.InformacioTipus != itEgesz) return false;
    n = E.EgeszSzam;
  } else {
    if (E.InformacioTipus != itVektor) return false;
    // While copies are committed only the model's own nodes are candidates.
    const int Meddig = MasolasFazis == 2 ? std::min(MasolasElottiCsomopontok, CsomoPontLista.Darab())
                                         : CsomoPontLista.Darab();
    // If the copies brought 10 nodes up to 14, the limit is 10 in phase 2 and 14 otherwise.
    // Without it a copy would find the temporary node it already sits on.
    n = CsomoPontKeres(E.Vektor, Meddig);
  }
  // A typed number and a searched one meet here, and any number outside the node list is refused
  // before the item is touched.
  TCsomoPont* N = CsomoPontSzamra(n);
  if (!N) return false;
  bool Csatol = true;
  // An item without a direction cannot clash yet and is attached unchecked; its duplicate test
  // comes when the direction is set.
  if (!NullaVektorE(Irany)) {
    const TTeherEsKenyszer* Mas = Egyenerteku(N);
    if (Mas && Mas != this) return false;
    // Finding the item itself means that it is already on N: the call succeeds but there is
    // nothing to attach.
    Csatol = Mas == nullptr;
  }
  if (Csatol) Csatolas(N);
  // Rows 4 and 5 describe the same node, so setting one makes the displayed text of the other
  // stale.
  if (Index == SorCsomoPont)
    ParameterFrissitese(*this, SorCsomoPontHelye, GetParam(SorCsomoPontHelye));
  else
    ParameterFrissitese(*this, SorCsomoPont, GetParam(SorCsomoPont));
  return true;
}

bool TTeherEsKenyszer::SetParam(int Index, const TInformacio& E) {
  // Reactions are calculation output: LetreHoz fills their fields directly and editing is refused
  // for every row.
  if (FajtaErtek == tkReakcio) return false;
  switch (Index) {
    case 4:
    case 5:
      return CsomoPontBeallitas(Index, E);

    case 6: {
      if (E.InformacioTipus != itVektor && E.InformacioTipus != itVektorKodolt) return false;
      if (!VegesVektorE(E.Vektor) || NullaVektorE(E.Vektor)) return false;
      // A direction that is already of unit length within rounding is kept as it is:
      // normalising it again could move its last bit, and a model read back from its
      // file must hold the very directions it was saved with.
      const bool MarEgyseg = std::fabs(Hossz(E.Vektor) - 1.0) <= 4 * std::numeric_limits<double>::epsilon();
      // A typed (0, 0, 2) is stored as (0, 0, 1), so the size of the item comes from Ertek alone.
      const T3DVektor u = MarEgyseg ? E.Vektor : EgysegVektor(E.Vektor);
      // Tested again after normalising, because the length of a finite but extreme vector can
      // overflow or vanish.
      if (!VegesVektorE(u) || NullaVektorE(u)) return false;
      // The matrix writer can prescribe a constraint along a single axis of the node only. So
      // (0.6, 0.8, 0) is accepted for a load and refused for a constraint.
      if (FajtaErtek == tkKenyszer &&
          !(ParhuzamosE(u, XTengely) || ParhuzamosE(u, YTengely) || ParhuzamosE(u, ZTengely)))
        return false;
      if (CSPont) {
        const int n = CsomoPontSorszama(CSPont);
        const TTeherEsKenyszer* Mas = FajtaErtek == tkKenyszer
                                          ? static_cast<TTeherEsKenyszer*>(KenyszerKeres(n, u, Tipus, Csop))
                                          : TeherKeres(n, Tipus, Csop);
        // The search used the new direction u, as Irany still holds the old one; a match with the
        // item itself is no clash.
        if (Mas && Mas != this) return false;
      }
      Irany = u;
      SajatIranyFrissites();
      if (LathatoE()) {
        Kijelol(this);
        // The erase operation also takes the node out of the selection, which leaves the edited
        // item highlighted in its place.
        if (CSPont && KijeloltE(CSPont)) CSPont->Megjelenit(MuvVaszonMelyseg);
      }
      Ujrarajzolas();
      return true;
    }

    case 7: {
      if (E.InformacioTipus != itEgesz || Tipus != sfElfordulas || !CSPont) return false;
      // Checked before the narrowing to eight bits, where 256 would turn into group 0.
      if (E.EgeszSzam < 0 || E.EgeszSzam > 255) return false;
      const auto g = static_cast<std::uint8_t>(E.EgeszSzam);
      // The group must occur among the elements' groups at this node, otherwise the item would
      // have no rotation to act on.
      if (!CSPont->VECsoportok().test(g)) return false;
      if (FajtaErtek == tkTeher) {
        // Re-entering the current group is refused too: the item itself is such a load.
        for (const TTeherEsKenyszer* t : CSPont->KapcsolodoTerhekEsKenyszerek)
          if (t->Fajta() == tkTeher && t->SzabadsagfokTipus() == sfElfordulas && t->Csoport() == g)
            return false;
      } else {
        // Constraints are compared by direction, so the group cannot be chosen before a direction
        // is there.
        if (NullaVektorE(Irany)) return false;
        const TKenyszer* Mas = KenyszerKeres(CsomoPontSorszama(CSPont), Irany, sfElfordulas, g);
        if (Mas && Mas != this) return false;
      }
      Csop = g;
      return true;
    }

    case 8: {
      if (E.InformacioTipus != itValos || !std::isfinite(E.ValosSzam)) return false;
      Ertek = E.ValosSzam;
      // Runs after the value is stored and before the redraw, so that the symbols are drawn with
      // scales that include the new value.
      if (FajtaErtek == tkTeher && !NullaVektorE(Irany) && SkalazasiMod == smAutomatikus)
        AutomatikusLeptekek();
      if (CSPont && !NullaVektorE(Irany)) {
        Kijelol(this);
        if (KijeloltE(CSPont)) CSPont->Megjelenit(MuvVaszonMelyseg);
      }
      Ujrarajzolas();
      return true;
    }

    default:
      return false;
  }
}

// ---- Extent, copying, drawing, file record ----

TKiterjedes TTeherEsKenyszer::BeillpontKit() const {
  return CSPont ? CSPont->BeillpontKit() : TKiterjedes{};
}

TKiterjedes TTeherEsKenyszer::Kiterjedes() const {
  // Without a node or an installed extent function the extent shrinks to that of the node point.
  if (CSPont && TeherEsKenyszerKiterjedese) return TeherEsKenyszerKiterjedese(*this);
  return BeillpontKit();
}

void TTeherEsKenyszer::Orokol() {
  // A missing Referencia, or one that is not such an item, makes the cast null and leaves the
  // fields at their defaults.
  const auto* Forras = dynamic_cast<const TTeherEsKenyszer*>(Referencia);
  if (!Forras) return;
  // The fields are copied directly, past the checks of SetParam, because the source has already
  // met them.
  Irany = Forras->Irany;
  Ertek = Forras->Ertek;
  Tipus = Forras->Tipus;
  Csop = Forras->Csop;
  if (SajatKoordRendsz && Forras->SajatKoordRendsz) SajatKoordRendsz->Orokol(*Forras->SajatKoordRendsz);
}

void TTeherEsKenyszer::TranszformacioElott() {
  const auto* Forras = dynamic_cast<const TTeherEsKenyszer*>(Referencia);
  if (!Forras || !Forras->CSPont) return;
  const T3DVektor P = Forras->CSPont->GetMegjHelyVek();
  TCsomoPont* N = nullptr;
  // Looks among the nodes made for the copies for one that stands for the same source position, so
  // that several items copied from one node share one new node. The max guards against a negative
  // boundary.
  for (int h = std::max(0, MasolasElottiCsomopontok); h < CsomoPontLista.Darab() && !N; ++h)
    if (EgyenloE(CsomoPontLista[h]->GetEredetiHelyVek(), P)) N = CsomoPontLista[h];
  if (!N) {
    N = CsomoPontLetrehozasa(P);
    N->Referencia = Forras->CSPont;
    N->Orokol();
  }
  // Attached directly instead of through Csatolas, which would draw; the duplicate rules wait
  // until TranszformacioUtan.
  SetCsomoPontomm(N);
  Kijelol(this);
}

void TTeherEsKenyszer::TranszformacioUtan() {
  // Remembered because an accepted SetParam moves the item to a model node, and the node left
  // behind may then have to be freed.
  TCsomoPont* Regi = CSPont;
  if (!Regi) return;
  // Nodes behind the boundary were made for the copies.
  const bool Ideiglenes = Regi->ModellListaHelye() >= MasolasElottiCsomopontok;
  TUjrarajzolasSzunet Szunet;
  // Looks for a model node at the place where the copy is displayed. In phase 2 the search leaves
  // out the copies' own nodes, and a clash there is refused like any other edit.
  const bool Elfogadva = SetParam(SorCsomoPontHelye, InformacioVektor(Regi->GetMegjHelyVek()));
  const bool RegiUres = Regi->KapcsolodoVElemek.empty();
  if (Elfogadva) {
    // The destructor frees empty nodes in phase 1 only, so the abandoned temporary node is freed
    // here, once its last item has left and no element uses it.
    if (Ideiglenes && Regi != CSPont && RegiUres && Regi->KapcsolodoTerhekEsKenyszerek.empty())
      delete Regi;
  } else if (Ideiglenes && RegiUres && Regi->KapcsolodoTerhekEsKenyszerek.size() == 1) {
    delete Regi;  // destroys this item with it
  } else {
    // Other items or elements still need the node, so this item goes alone. No member may be
    // touched after this line; the redraw pause is a local object and still ends properly.
    delete this;
  }
}

void TTeherEsKenyszer::Megjelenit(TInterfeszFuggveny Muvelet) {
  TAlapOsszetevo::Megjelenit(Muvelet);
  if (!CSPont) return;
  if (Muvelet == MuvSzinMelyseg || Muvelet == MuvSzinMelysegGazda) {
    const auto& L = CSPont->KapcsolodoTerhekEsKenyszerek;
    const auto h = std::find(L.begin(), L.end(), this);
    // The place is worked out anew right before a normal draw, since it depends on the items ahead
    // in the node's list and on what the display controller shows.
    if (h != L.end()) TaamPontFrissiti(*CSPont, static_cast<int>(h - L.begin()));
  }
  if (!NullaVektorE(Irany) && FajtaMutatva(FajtaErtek) && TeherEsKenyszerRajzolas)
    TeherEsKenyszerRajzolas(*this, Muvelet);
}

void TTeherEsKenyszer::ElMent(TFolyam& Folyam) const {
  Folyam.IrBajt(static_cast<std::uint8_t>(Tipus));
  // Row 5 is left out because the node number already gives the position. Whatever reads the
  // record must take the type byte first and then the rows in this same order.
  for (int Index : {4, 6, 7, 8}) {
    const TInformacioFajlKep Kep = InformacioFajlKepbe(GetParam(Index));
    Folyam.IrBajtok(Kep.data(), Kep.size());
  }
}

// ---- The three kinds ----

TKenyszer::TKenyszer() : TTeherEsKenyszer(tkKenyszer) {}

TTeher::TTeher() : TTeherEsKenyszer(tkTeher) {}

TReakcio::TReakcio() : TTeherEsKenyszer(tkReakcio) {}

void TKenyszer::GlobSzabadsagfokMatrixba(TMatrix& SzfVektor) const {
  // A constraint without a direction prescribes nothing (a zero vector would count as
  // parallel to the first axis).
  const int r = ElsoSzabadsagFoka();
  // The axis found selects the row and the value is written there, not added. With r = 7,
  // direction (0, -1, 0) and value 0.002, row 8 becomes -0.002.
  if (r == 0 || NullaVektorE(Irany)) return;
  if (ParhuzamosE(Irany, XTengely))
    SzfVektor.SzamIrr(r, 1, Ertek * Irany.A);
  else if (ParhuzamosE(Irany, YTengely))
    SzfVektor.SzamIrr(r + 1, 1, Ertek * Irany.B);
  else if (ParhuzamosE(Irany, ZTengely))
    SzfVektor.SzamIrr(r + 2, 1, Ertek * Irany.C);
}

void TTeher::GlobTeherVektorba(TMatrix& Teher) const {
  const int r = ElsoSzabadsagFoka();
  if (r == 0) return;
  // Added to what the row already holds, so that loads sharing a freedom sum up. With r = 4,
  // direction (0.6, 0.8, 0) and value 10, rows 4 and 5 grow by 6 and 8. Without a direction
  // nothing is added.
  Teher.SzamIrr(r, 1, Teher.SzamOlv(r, 1) + Irany.A * Ertek);
  Teher.SzamIrr(r + 1, 1, Teher.SzamOlv(r + 1, 1) + Irany.B * Ertek);
  Teher.SzamIrr(r + 2, 1, Teher.SzamOlv(r + 2, 1) + Irany.C * Ertek);
}

TReakcio* TReakcio::LetreHoz(TCsomoPont* CSP, const T3DVektor& Ir, double Ert,
                             TSzabadsagfokTipus Tip, std::uint8_t Cs) {
  auto* r = new TReakcio;
  r->Irany = Ir;
  r->Ertek = Ert;
  r->Tipus = Tip;
  r->Csop = Cs;
  r->SetCsomoPontomm(CSP);
  // Needs both the node and the direction, so it comes last.
  r->SajatIranyFrissites();
  return r;
}

// ---- Coded directions ----

const std::array<TKodoltIrany, 6> KodoltIranyok{{
    {"x", {1.0, 0.0, 0.0}},
    {"-x", {-1.0, 0.0, 0.0}},
    {"y", {0.0, 1.0, 0.0}},
    {"-y", {0.0, -1.0, 0.0}},
    {"z", {0.0, 0.0, 1.0}},
    {"-z", {0.0, 0.0, -1.0}},
}};

std::string IranySzovegge(const T3DVektor& v) {
  for (const TKodoltIrany& k : KodoltIranyok)
    if (EgyenloE(k.Vektor, v)) return k.Nev;
  // A direction that is none of the six coded ones, the zero vector included, is written as a
  // slash.
  return "/";
}

int IranySorszama(std::string_view Szoveg) {
  std::string Kis(Szoveg);
  // The cast to unsigned char is required: tolower is undefined for negative values, which a plain
  // char may hold in accented text.
  for (char& c : Kis) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Places count from 1, which leaves 0 for text that matches nothing: "-Y" gives 4 and "xy" gives
  // 0.
  for (std::size_t h = 0; h < KodoltIranyok.size(); ++h)
    if (Kis == KodoltIranyok[h].Nev) return static_cast<int>(h) + 1;
  return 0;
}

T3DVektor SzovegbolIrany(std::string_view Szoveg) {
  const int h = IranySorszama(Szoveg);
  return h > 0 ? KodoltIranyok[static_cast<std::size_t>(h - 1)].Vektor : NullVektor;
}

// ---- Searches ----

TKenyszer* KenyszerKeres(int CsomoPontSorszam, const T3DVektor& Ir, TSzabadsagfokTipus Tip,
                         std::uint8_t Cs) {
  const TCsomoPont* N = CsomoPontSzamra(CsomoPontSorszam);
  if (!N) return nullptr;
  // Constraints without a direction are passed over, because a zero vector would count as parallel
  // and report a clash that does not exist.
  for (TTeherEsKenyszer* t : N->KapcsolodoTerhekEsKenyszerek)
    if (t->Fajta() == tkKenyszer && !NullaVektorE(t->Iranyom()) && ParhuzamosE(t->Iranyom(), Ir) &&
        t->SzabadsagfokTipus() == Tip && t->Csoport() == Cs)
      return static_cast<TKenyszer*>(t);
  return nullptr;
}

TTeher* TeherKeres(int CsomoPontSorszam, TSzabadsagfokTipus Tip, std::uint8_t Cs) {
  const TCsomoPont* N = CsomoPontSzamra(CsomoPontSorszam);
  if (!N) return nullptr;
  // The direction is not compared: a node holds one load per type and group, whichever way it
  // points.
  for (TTeherEsKenyszer* t : N->KapcsolodoTerhekEsKenyszerek)
    if (t->Fajta() == tkTeher && t->SzabadsagfokTipus() == Tip && t->Csoport() == Cs)
      return static_cast<TTeher*>(t);
  return nullptr;
}

// ---- Symbol layout ----

void TaamPontFrissiti(TCsomoPont& Csp, int i) {
  const auto& L = Csp.KapcsolodoTerhekEsKenyszerek;
  // An index outside the node's list is ignored and no item changes.
  if (i < 0 || i >= static_cast<int>(L.size())) return;
  TTeherEsKenyszer& X = *L[static_cast<std::size_t>(i)];
  // Supports face away from the prescribed direction.
  const T3DVektor o = X.Fajta() == tkKenyszer ? Ellentett(X.Iranyom()) : X.Iranyom();
  if (X.SajatKoordRendsz) X.SajatKoordRendsz->SetOrigo(Csp.GetMegjHelyVek());
  if (!FajtaMutatva(X.Fajta())) {
    // A hidden item still gets a direction and a zero offset, and later symbols skip it, so hiding
    // a kind leaves no gap in the stack.
    X.TamI = o;
    X.TamP = NullVektor;
    return;
  }
  // Stacked behind the nearest earlier shown symbol of nearly the same direction (an
  // item without a direction has no symbol to stack behind).
  for (int j = i - 1; j >= 0; --j) {
    const TTeherEsKenyszer& Y = *L[static_cast<std::size_t>(j)];
    if (!FajtaMutatva(Y.Fajta()) || NullaVektorE(Y.Iranyom())) continue;
    if (Szog(Y.TamI, o) < TaamSzogTures) {
      // TamI of a constraint is opposite to its direction, so the length changes sign to shift
      // along TamI. For a constraint along x with TamH 20 the shift is (-20, 0, 0), away from the
      // node on the side of its symbol.
      const double h = Y.Fajta() == tkKenyszer ? -Y.TamH : Y.TamH;
      // The neighbour's direction is taken over rather than its own, so small angle differences do
      // not add up along a stack. TamP and TamH of the neighbour must be current, which drawing in
      // list order provides.
      X.TamI = Y.TamI;
      X.TamP = VektorOsszeg({Y.TamP, NodusbolGlobalisba(Csp, SzamSzorVektor(Y.Iranyom(), h))});
      return;
    }
  }
  if (Csp.KoordinataRendszerSorSzam() != 0) {
    // Beyond the node's axis triad, which reaches 25 pixels along the positive axes and
    // 10 along the negative ones.
    static constexpr T3DVektor Tengelyek[6] = {{1, 0, 0},  {0, 1, 0},  {0, 0, 1},
                                               {-1, 0, 0}, {0, -1, 0}, {0, 0, -1}};
    // The loop index also tells the sign of the axis. A load along -y matches at t = 4 and starts
    // 10 pixels out along the node's -y axis, turned into global orientation.
    for (int t = 0; t < 6; ++t)
      if (Szog(Tengelyek[t], o) < TaamSzogTures) {
        X.TamI = Tengelyek[t];
        X.TamP = NodusbolGlobalisba(Csp, SzamSzorVektor(Tengelyek[t], t < 3 ? 25.0 : 10.0));
        return;
      }
    // An oblique direction runs clear of the triad and starts at the node point itself.
    X.TamI = o;
    X.TamP = NullVektor;
    return;
  }
  X.TamI = o;
  // The first symbol of a node is lifted one pixel toward the viewer, in front of the
  // node symbol.
  X.TamP = i >= 1 ? NullVektor : (NezetJIranya ? NezetJIranya() : T3DVektor{0.0, -1.0, 0.0});
}

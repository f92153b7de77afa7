// Component bases, the model list, the projection list, the selection and copy lists,
// the redraw hook and the free functions of the component unit.
#include "model/Osszetevok.h"

#include <algorithm>

#include "model/Ellenorzes.h"
#include "model/ModellAllapot.h"

// Keeps the shared lists, the selection and the projection pairs in step with the components that
// come, go and are freed. A component records its own membership, as a list pointer with a
// position or as the selection flag, so a list and its member change together in one method.
// Destructors use the same removal methods, which makes freeing a component a valid way out of the
// lists. The bulk functions at the end change the lists first and call the redraw hook last.
void ProgramHiba(const char* Fajl, int Sor, const char* Feltetel) {
  throw EProgramHiba(std::string(Fajl) + ":" + std::to_string(Sor) + ": " + Feltetel);
}

EAbsztraktHivas::EAbsztraktHivas(const std::string& Muvelet)
    : std::logic_error("abstract operation called: " + Muvelet) {}

void AbsztraktHivas(const char* Muvelet) { throw EAbsztraktHivas(Muvelet); }

TKiterjedes PontKiterjedes(const T3DVektor& Kep) { return {Kep.A, Kep.A, Kep.C, Kep.C}; }

// ---- Projection list ----

std::vector<TVektorParMutato> VektorParLista;

void VektorParRegisztralasa(TVektorParMutato Par) { VektorParLista.push_back(Par); }

void VektorParTorlese(TVektorParMutato Par) {
  auto h = std::find(VektorParLista.rbegin(), VektorParLista.rend(), Par);
  // base() of a reverse iterator points one element behind the one it refers to, hence the step
  // with next. With three pairs and the last one found, next(h).base() is index 2, while h.base()
  // would be the end.
  if (h != VektorParLista.rend()) VektorParLista.erase(std::next(h).base());
}

TKepSzamitas KepSzamitas = nullptr;

T3DVektor KepPontja(const T3DVektor& P) {
  if (KepSzamitas) return KepSzamitas(P);
  return {P.A, -P.B, -P.C};
}

// ---- Components ----

TAlapOsszetevo::~TAlapOsszetevo() {
  if (Objektum == this) Objektum = nullptr;
  KijelolesbolTorol(this);
  // MasolatokTorlese pops a copy before deleting it, so there this search finds nothing for the
  // popped one and serves the copies freed along with it.
  auto m = std::find(MasoltOsszetevok.rbegin(), MasoltOsszetevok.rend(), this);
  if (m != MasoltOsszetevok.rend()) MasoltOsszetevok.erase(std::next(m).base());
}

void TAlapOsszetevo::Megjelenit(TInterfeszFuggveny Muvelet) {
  if (Muvelet == MuvVaszonMelyseg || Muvelet == MuvGazdaTorles) KijelolesbolTorol(this);
}

TOsszetevo::~TOsszetevo() {
  // A subclass whose list watches its members takes itself out in its own destructor;
  // this only keeps the other lists from holding a freed member.
  if (Lista) Lista->Eltavolit(this);
}

// ---- Model lists ----

TOsszetevoLista::~TOsszetevoLista() { Kiurit(); }

int TOsszetevoLista::HelyE(const TOsszetevo* o) const {
  return (o && o->Lista == this) ? o->Hely : -1;
}

void TOsszetevoLista::Hozzaad(TOsszetevo* o) { Beszur(Darab(), o); }

void TOsszetevoLista::Beszur(int Hely, TOsszetevo* o) {
  ELLENORIZ(o != nullptr && o->Lista == nullptr);
  ELLENORIZ(Hely >= 0 && Hely <= Darab());
  Tagok.insert(Tagok.begin() + Hely, o);
  o->Lista = this;
  // Renumbering starts at the new member itself and comes before Bekerult, so an override already
  // sees the final positions.
  Atszamozas(Hely);
  Bekerult(o);
}

void TOsszetevoLista::Eltavolit(TOsszetevo* o) {
  const int Hely = HelyE(o);
  if (Hely < 0) return;
  // Kikerult needs the member's list and position, so both are reset after it. Removing position 1
  // of four then renumbers the old 2 and 3 to 1 and 2.
  Kikerult(o);
  Tagok.erase(Tagok.begin() + Hely);
  o->Lista = nullptr;
  o->Hely = -1;
  Atszamozas(Hely);
}

void TOsszetevoLista::Csere(int a, int b) {
  ELLENORIZ(a >= 0 && a < Darab() && b >= 0 && b < Darab());
  std::swap(Tagok[a], Tagok[b]);
  Tagok[a]->Hely = a;
  Tagok[b]->Hely = b;
}

// Taking members from the back leaves nothing behind the gap to renumber. When the destructor
// calls this, the base Kikerult runs, because the derived part is already gone.
void TOsszetevoLista::Kiurit() {
  while (!Tagok.empty()) Eltavolit(Tagok.back());
}

void TOsszetevoLista::Atszamozas(int Tol) {
  for (int h = Tol; h < Darab(); ++h) Tagok[h]->Hely = h;
}

// ---- Selection, copies, redraw ----

void TKijelolesLista::push_back(TAlapOsszetevo* o) {
  if (!o || o->FKijelolt) return;
  Tagok.push_back(o);
  o->FKijelolt = true;
}

void TKijelolesLista::push_front(TAlapOsszetevo* o) {
  if (!o || o->FKijelolt) return;
  Tagok.push_front(o);
  o->FKijelolt = true;
}

void TKijelolesLista::insert(const_iterator Hol, TAlapOsszetevo* o) {
  // In an empty list begin() equals end(), and the front branch takes it.
  ELLENORIZ(Hol == begin() || Hol == end());
  if (Hol == begin())
    push_front(o);
  else
    push_back(o);
}

void TKijelolesLista::Eltavolit(const TAlapOsszetevo* o) {
  if (!TagjaE(o)) return;
  const auto h = std::find(Tagok.rbegin(), Tagok.rend(), o);
  ELLENORIZ(h != Tagok.rend());
  (*h)->FKijelolt = false;
  Tagok.erase(std::next(h).base());
}

void TKijelolesLista::clear() {
  // The flags are cleared while the pointers are still held; a flag left set would make push_back
  // refuse that component later.
  for (TAlapOsszetevo* o : Tagok) o->FKijelolt = false;
  Tagok.clear();
}

TKijelolesLista KijeloltOsszetevok;
std::vector<TTranszfOsszetevo*> MasoltOsszetevok;
TAlapOsszetevo* Objektum = nullptr;

bool KijeloltE(const TAlapOsszetevo* o) { return TKijelolesLista::TagjaE(o); }

void Kijelol(TAlapOsszetevo* o) { KijeloltOsszetevok.push_back(o); }

void KijelolesbolTorol(const TAlapOsszetevo* o) { KijeloltOsszetevok.Eltavolit(o); }

void UresUjrarajzolas() {}
TUjrarajzolasEljaras Ujrarajzolas = UresUjrarajzolas;

// ---- Free functions ----

TOsszetevoLista* OsszetevoListaja(const TAlapOsszetevo* o) {
  const auto* p = dynamic_cast<const TOsszetevo*>(o);
  return p ? p->Listam() : nullptr;
}

int OsszetevoSorszama(const TAlapOsszetevo* o) {
  const TOsszetevoLista* l = OsszetevoListaja(o);
  if (!l) return -1;
  // The cast is valid because a list was returned, which needs the dynamic_cast in
  // OsszetevoListaja to have succeeded.
  const int h = l->HelyE(static_cast<const TOsszetevo*>(o));
  return h < 0 ? -1 : h + 1;
}

bool MasolhatoE(const TAlapOsszetevo* o) { return OsszetevoListaja(o) != nullptr; }

void KijelolesTorlese() {
  KijeloltOsszetevok.clear();
  Ujrarajzolas();
}

void MasolatokTorlese() {
  // Freeing one copy may free others (a copied element frees a node made only for it,
  // which frees the copied items on that node); each freed copy leaves the list itself.
  while (!MasoltOsszetevok.empty()) {
    // The last entry is read afresh in every round, since the previous delete may have shortened
    // the list by more than one.
    TTranszfOsszetevo* o = MasoltOsszetevok.back();
    MasoltOsszetevok.pop_back();
    delete o;
  }
  Ujrarajzolas();
}

void VektorTranszformalasa(TVektorFuggveny f, std::span<const T3DVektor> Tovabbiak) {
  if (MasolasElottiPontok < 0) return;
  // Saved point n belongs to pair Elso + n, so the pairs must keep their order of registration.
  // With MasolasElottiPontok 8 and three saved points, pairs 8, 9 and 10 get new model points;
  // their images stay as they were.
  const std::size_t Elso = static_cast<std::size_t>(MasolasElottiPontok);
  for (std::size_t n = 0; n < MasolatEredetiPontjai.size() && Elso + n < VektorParLista.size();
       ++n)
    VektorParLista[Elso + n]->Mdb = f(MasolatEredetiPontjai[n], Tovabbiak);
}

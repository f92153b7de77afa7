// The command line's core: rows, parsers, the view commands, the two phases of the copy
// command, the keys of the grid and the serial-number lists of the entity texts.
#include "display/ParancsErtelmezo.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "display/RajzKezelo.h"
#include "elements/Igenybevetelek.h"
#include "elements/VElemek.h"
#include "model/Beallitasok.h"
#include "model/Ertesitesek.h"
#include "model/ModellAllapot.h"
#include "model/TerhekEsKenyszerek.h"
#include "model/VElemAlap.h"
#include "model/VElemKezelo.h"

// Runs typed and menu commands as a state machine over Allapot, a grid of text cells and one
// descriptor per row. A menu command sets Allapot, prompts and row types; Enter parses the cells
// into ParancsSorok and acts by Allapot; ParancsAlaphelyzet then returns to idle. Copying takes
// two phases: the entity text becomes serial lists and then the selection, the copies made from it
// follow the mouse while MasolasFazis is 1, and a final displacement fixes them. The window learns
// of changes through ParancsSorFrissitese, so a change made after the last Frissites stays unseen
// until the next one.
TParancsAllapot Allapot = paAlap;
TPixelPont UtolsoEger;
TPixelPont UtolsoMozgas;
TRajzKurzor RajzKurzor = rkKereszt;
// Holds the parsed numbers, while ParancsRacs holds the text of the same rows. VektorSorba writes
// text alone, so a value that must be valid without a parse has to be stored here as well.
TParancsSor ParancsSorok[ParancsSorokSzama];
TParancsRacs ParancsRacs;
std::function<void()> ParancsSorFrissitese;
TTulajdonsagAblakKapcsolat TulajdonsagAblakKapcsolat;
std::function<void()> FelhasznaloiLepesVege;

TSorszamok ElemSorszamok;
TSorszamok KenyszerSorszamok;
TSorszamok TeherSorszamok;

namespace {

void Frissites() {
  if (ParancsSorFrissitese) ParancsSorFrissitese();
}

void Uzenet(const char* Magyar, const char* Angol) {
  if (UzenetMegjelenites) UzenetMegjelenites(NyelvSzerint(Magyar, Angol));
}

// The flag and the listeners come first and the recording hook last, so the hook runs after the
// listeners have reacted to the change.
void LepesVege() {
  ModellValtozott = true;
  Ertesit(vaModell);
  if (FelhasznaloiLepesVege) FelhasznaloiLepesVege();
}

bool VElemE(const TAlapOsszetevo* o) { return OsszetevoListaja(o) == &VElemLista; }

// The origin of the own system of the component the first copy was made from.
T3DVektor ElsoMasolatOrigoja() {
  // Without a copy, a reference or an own system the origin is the null vector, and the relative
  // displacement then equals the absolute point.
  if (MasoltOsszetevok.empty()) return NullVektor;
  const TAlapOsszetevo* f = MasoltOsszetevok.front()->Referencia;
  return f && f->SajatKoordRendsz ? f->SajatKoordRendsz->GetOrigo() : NullVektor;
}

// Callback for VektorTranszformalasa; it reads d[0], so the span passed along must hold at least
// one displacement.
T3DVektor Eltolva(const T3DVektor& p, std::span<const T3DVektor> d) { return VektorOsszeg({p, d[0]}); }

// First phase of the copy. The node and vector pair counts are taken before any copy exists,
// because they mark where the data of the copies begins.
void MasolatokLetrehozasa() {
  MasolasFazis = 1;
  MasolasElottiCsomopontok = CsomoPontLista.Darab();
  Allapot = paMasolasElhelyezes;
  RajzKurzor = rkKereszt;
  MasolasElottiPontok = static_cast<int>(VektorParLista.size());
  ParancsRacs.Kozlemeny.clear();
  {
    TUjrarajzolasSzunet Szunet;
    MasoltOsszetevok.clear();
    bool VoltTetel = false;
    // The copies select themselves (and an element its first node): the walk keeps
    // to the selection as it was.
    const std::vector<TAlapOsszetevo*> Forrasok = KijeloltOsszetevok;
    // Components that cannot be transformed or copied are skipped silently, so fewer copies than
    // selected components may result.
    for (TAlapOsszetevo* o : Forrasok) {
      auto* C = dynamic_cast<TTranszfOsszetevo*>(o);
      if (!C || !MasolhatoE(C)) continue;
      TTranszfOsszetevo* m = C->Create();
      if (VElemE(C)) {
        VElemLista.Hozzaad(m);
      } else if (!VoltTetel) {
        // Noted once, at the first copy that is not an element; with elements alone the earlier
        // value stays.
        MasolasElsoCsomopontja = CsomoPontLista.Darab();
        VoltTetel = true;
      }
      MasoltOsszetevok.push_back(m);
      // The source must be set before Orokol, and ElsoMasolatOrigoja later reads it from the first
      // copy.
      m->Referencia = C;
      m->Orokol();
      m->TranszformacioElott();
    }
    MasolatEredetiPontjai.clear();
    // Saves the start position of each pair the copies added. With 40 pairs before and 48 after, n
    // runs from 40 to 47 and entry k belongs to pair 40 + k.
    for (std::size_t n = static_cast<std::size_t>(MasolasElottiPontok); n < VektorParLista.size(); ++n)
      MasolatEredetiPontjai.push_back(VektorParLista[n]->Mdb);
  }
  // Places the copies at the last mouse position at once, which also fills rows 1 and 2. It relies
  // on MasolasFazis already being 1.
  MasolatokEgerhez(UtolsoMozgas.X, UtolsoMozgas.Y);
  Frissites();
}

// Is element e attached at the places it was to be moved to?
bool ElemHelyen(const TVElem& e, const std::vector<T3DVektor>& Celok) {
  for (std::size_t k = 0; k < Celok.size(); ++k) {
    const TCsomoPont* n = e.CsomoPontok[k];
    // The negated comparison also refuses a distance that is not a number; a missing node counts
    // as not in place.
    if (!n || !(Hossz(VektorKulonbseg(n->GetEredetiHelyVek(), Celok[k])) <= CsomoPontTures)) return false;
  }
  return true;
}

// Second phase of the copy: moves the copies by the final displacement, attaches them, drops the
// elements that did not reach their targets and ends the command as one user step.
void MasolatokVeglegesitese() {
  MasolasFazis = 2;
  // The current row decides which input counts. On row 1 the absolute point wins: (5, 0, 0) with
  // origin (2, 0, 0) gives the displacement (3, 0, 0). On another row the relative vector of row 2
  // is used as parsed.
  if (ParancsRacs.AktualisSor == 1)
    ParancsSorok[2].Ertek = VektorKulonbseg(ParancsSorok[1].Ertek, ElsoMasolatOrigoja());
  const T3DVektor d[1] = {ParancsSorok[2].Ertek};
  VektorTranszformalasa(Eltolva, d);

  int NemHelyezett = 0;
  {
    TUjrarajzolasSzunet Szunet;
    // The walk goes over a duplicate of the list, since placing one copy can remove others from
    // MasoltOsszetevok. El compares pointers without following them, so it can be asked about a
    // copy already freed.
    const std::vector<TTranszfOsszetevo*> Masolatok = MasoltOsszetevok;
    auto El = [](const TTranszfOsszetevo* m) {
      return std::find(MasoltOsszetevok.begin(), MasoltOsszetevok.end(), m) != MasoltOsszetevok.end();
    };
    for (TTranszfOsszetevo* m : Masolatok) {
      if (!El(m)) continue;  // freed with a node of an earlier copy
      if (auto* e = dynamic_cast<TVElem*>(m)) {
        std::vector<T3DVektor> Celok;
        // The targets must be read before TranszformacioUtan, which may leave the element on other
        // nodes; ElemHelyen compares the outcome with them.
        for (const TCsomoPont* n : e->CsomoPontok) Celok.push_back(n ? n->GetMegjHelyVek() : NullVektor);
        e->TranszformacioUtan();
        // The system of the internal forces is taken over again from the element's own system, now
        // that the element has moved.
        if (auto* v = dynamic_cast<TD1C2*>(e); v && v->Igenybevetel && v->Igenybevetel->SajatKoordRendsz &&
                                                 v->SajatKoordRendsz)
          v->Igenybevetel->SajatKoordRendsz->Orokol(*v->SajatKoordRendsz);
        if (!ElemHelyen(*e, Celok)) {
          // Refused at its new place: it would stay behind as a second element on the
          // nodes made for it.
          ++NemHelyezett;
          delete e;
        }
      } else {
        m->TranszformacioUtan();
        if (!El(m)) ++NemHelyezett;
      }
    }
    // Must be emptied before ParancsAlaphelyzet, which would otherwise pass the placed copies to
    // MasolatokTorlese. The selection is emptied too, so that the reset ends in paAlap.
    MasoltOsszetevok.clear();
    KepPontokFrissitese();
    KijeloltOsszetevok.clear();
  }
  Ujrarajzolas();
  ParancsAlaphelyzet();
  if (NemHelyezett > 0) {
    char Szoveg[160];
    std::snprintf(Szoveg, sizeof Szoveg,
                  NyelvSzerint("%d másolatot nem lehetett elhelyezni.", "%d copies could not be placed."),
                  NemHelyezett);
    ParancsRacs.Kozlemeny = Szoveg;
  }
  LepesVege();
  Frissites();
}

}  // namespace

void MasolatokEgerhez(int x, int y, bool Rajzol) {
  if (MasolasFazis != 1) return;
  const T3DVektor P = EgerModellPontja(x, y);
  // Measured from the source's origin and not from the previous mouse position, so repeated moves
  // do not add up. P = (7, 4, 0) with origin (2, 1, 0) gives (5, 3, 0).
  const T3DVektor d[1] = {VektorKulonbseg(P, ElsoMasolatOrigoja())};
  VektorTranszformalasa(Eltolva, d);
  ParancsSorok[1].Ertek = P;
  ParancsSorok[2].Ertek = d[0];
  VektorSorba(P, 1);
  VektorSorba(d[0], 2);
  KepPontokFrissitese();
  if (Rajzol) Ujrarajzolas();
}

namespace {

bool Cella(int Sor, int Oszlop, double& x) {
  return SzovegbolSzam(ParancsRacs.Cellak[Sor][Oszlop], x);
}

}  // namespace

// ---- Property window ----

void ObjektumBeallitasa(TAlapOsszetevo* o) {
  Objektum = o;
  Ertesit(TErtesites{vaKijeloles, dynamic_cast<const TOsszetevo*>(o), 0});
}

void TulajdonsagokTorlese() { Ertesit(TErtesites{vaKijeloles, nullptr, 0}); }

// ---- Rows ----

void ParancsSorokBeallitasa(const std::vector<std::string>& Feliratok, const std::vector<TSorTipus>& Tipusok) {
  // Surplus prompts or types are ignored. One prompt gives n = 1 but three shown rows; rows from n
  // on keep their type, which is why Parancs clears the descriptors beforehand.
  const int n = std::min<int>(static_cast<int>(std::min(Feliratok.size(), Tipusok.size())), ParancsSorokSzama);
  TParancsRacs& R = ParancsRacs;
  R.Sorok = std::max(n, 3);
  for (int r = 0; r < n; ++r) {
    R.Cellak[r][0] = Feliratok[static_cast<std::size_t>(r)];
    ParancsSorok[r].Tipus = Tipusok[static_cast<std::size_t>(r)];
    if (ParancsSorok[r].Tipus == stSzam) R.Cellak[r][2] = R.Cellak[r][3] = "-";
  }
  R.Kozlemeny.clear();
  R.Engedelyezve = true;
  R.AktualisSor = 0;
  R.AktualisOszlop = 1;
  R.FokuszKell = true;
  Frissites();
}

void VektorSorba(const T3DVektor& v, int r) {
  if (r < 0 || r >= ParancsSorokSzama) return;
  const int f = VektorFormatum.Fajta, p = VektorFormatum.Pontossag;
  ParancsRacs.Cellak[r][1] = SzamSzovegge(f, p, v.A);
  ParancsRacs.Cellak[r][2] = SzamSzovegge(f, p, v.B);
  ParancsRacs.Cellak[r][3] = SzamSzovegge(f, p, v.C);
  Frissites();
}

void ParancsAlaphelyzet() {
  RajzKurzor = rkKereszt;
  // Depends on the selection at this moment, so a caller that wants paAlap has to clear the
  // selection first. Kozlemeny is not touched here.
  Allapot = KijeloltOsszetevok.empty() ? paAlap : paKijelolve;
  TParancsRacs& R = ParancsRacs;
  for (auto& Sor : R.Cellak)
    for (std::string& c : Sor) c.clear();
  for (TParancsSor& s : ParancsSorok) s.Tipus = stNincs;
  R.Sorok = 3;
  R.Engedelyezve = false;
  R.AktualisSor = 0;
  R.AktualisOszlop = 1;
  if (!MasoltOsszetevok.empty()) MasolatokTorlese();
  SorszamListakTorlese();
  MasolasFazis = 0;
  Frissites();
}

bool HaromSzamBeolvasasa(int r) {
  T3DVektor& v = ParancsSorok[r].Ertek;
  if (Cella(r, 1, v.A) && Cella(r, 2, v.B) && Cella(r, 3, v.C)) return true;
  Uzenet("Hibás parancs! Három számot írjon be!", "Improper command. Three numbers have to be entered.");
  return false;
}

bool SzamBeolvasasa(int r) { return Cella(r, 1, ParancsSorok[r].Ertek.A); }

void ParancsVegrehajtas() {
  if (Allapot == paMasolasKijeloles) {
    // An empty entity list ends the command.
    if (KijeloltOsszetevok.empty())
      ParancsAlaphelyzet();
    else
      MasolatokLetrehozasa();
    return;
  }
  TParancsRacs& R = ParancsRacs;
  int Hibas = -1;
  bool Elozo = false;
  // Stops at the first row that fails, and that row receives the cursor.
  for (int r = 0; r < R.Sorok && Hibas < 0; ++r) {
    switch (ParancsSorok[r].Tipus) {
      case stVektor: Elozo = HaromSzamBeolvasasa(r); break;
      case stSzam: Elozo = SzamBeolvasasa(r); break;
      case stElemek: Elozo = true; break;
      // A row without input inherits the result of the row above, and in row 0 it fails. The view
      // plane command thus passes with row 0 alone, while Enter during zoom or pan merely returns
      // the focus to row 0.
      default: Elozo = r > 0 && Elozo; break;
    }
    if (!Elozo) Hibas = r;
  }
  if (Hibas >= 0 && Allapot != paKijelolve && Allapot != paAlap && Allapot != paTorles) {
    R.AktualisSor = Hibas;
    R.AktualisOszlop = 1;
    R.FokuszKell = true;
    Frissites();
    return;
  }
  const TParancsSor* S = ParancsSorok;
  bool Kesz = false;
  switch (Allapot) {
    case paNezet: Kesz = NezetBeallitas(S[0].Ertek, S[1].Ertek); break;
    case paForgatas: Kesz = NezetForgatas(S[0].Ertek, S[1].Ertek, S[2].Ertek.A); break;
    case paKepsik:
      KepsikBeallitas(S[0].Ertek.A);
      Kesz = true;
      break;
    case paHelytalloPont:
      HelytalloPontBeallitas(S[0].Ertek);
      Kesz = true;
      break;
    // Returns directly because the placement does its own reset and marks the model changed
    // itself.
    case paMasolasElhelyezes: MasolatokVeglegesitese(); return;
    default: return;
  }
  // A refused view keeps the command (the view showed its message) and changes nothing.
  if (!Kesz) return;
  ParancsAlaphelyzet();
  ModellValtozott = true;  // the view operation has told the listeners
}

// ---- Commands ----

namespace {

void Parancs(TParancsAllapot A, std::vector<std::string> Feliratok, std::vector<TSorTipus> Tipusok) {
  Allapot = A;
  // Wipes all rows, so those the new command does not describe become stNincs.
  for (TParancsSor& s : ParancsSorok) s = {};
  ParancsSorokBeallitasa(Feliratok, Tipusok);
}

}  // namespace

void ZNezetParancs() {
  Parancs(paNezet, {NyelvSzerint("Nézet:", "View")}, {stVektor});
  VektorSorba(NezetRendszer.GetjEgysegVektor(), 0);
  // Row 1 has no input here and the parser leaves it alone, so this fixed direction reaches
  // NezetBeallitas. It must follow Parancs, which clears the rows.
  ParancsSorok[1].Ertek = {0, 0, 1};
}

void AltalanosNezetParancs() {
  Parancs(paNezet, {NyelvSzerint("Nézet:", "View"), NyelvSzerint("Irány:", "Direction")}, {stVektor, stVektor});
  VektorSorba(NezetRendszer.GetjEgysegVektor(), 0);
  VektorSorba(SzamSzorVektor(NezetRendszer.GetkEgysegVektor(), -1.0), 1);
}

void ForgatasParancs() {
  Parancs(paForgatas,
          {NyelvSzerint("Pont 1:", "Point 1:"), NyelvSzerint("Pont 2:", "Point 2:"), NyelvSzerint("Szög:", "Angle:")},
          {stVektor, stVektor, stSzam});
}

void KepsikParancs() {
  Parancs(paKepsik, {NyelvSzerint("Képsík:", "View plane:")}, {stSzam});
  // Written directly, since VektorSorba would overwrite the "-" cells of columns 2 and 3.
  ParancsRacs.Cellak[0][1] = SzamSzovegge(SkalarFormatum.Fajta, SkalarFormatum.Pontossag, Kepsik);
  Frissites();
}

void HelytalloPontParancs() {
  Parancs(paHelytalloPont, {NyelvSzerint("Helytálló pont:", "Fixed point:")}, {stVektor});
  VektorSorba(HelytalloPont, 0);
}

void ZoomParancs() {
  Parancs(paZoomKezdet, {NyelvSzerint("Zoom...", "Zoom...")}, {stNincs});
  RajzKurzor = rkKereszt;
  Frissites();
}

void EltolasParancs() { Parancs(paEltolasKezdet, {NyelvSzerint("Eltolás...", "Pan...")}, {stNincs}); }

void MasolasParancs() {
  if (!MasoltOsszetevok.empty()) MasolatokTorlese();
  KijelolesTorlese();
  SorszamListakTorlese();
  Parancs(paMasolasKijeloles,
          {NyelvSzerint("Elemek:", "Entities:"), NyelvSzerint("Abszolút:", "Absolute:"),
           NyelvSzerint("Relatív:", "Relative:")},
          {stElemek, stVektor, stVektor});
  RajzKurzor = rkKez;
  Frissites();
}

void TorlesParancs() {
  Allapot = paTorles;
  RajzKurzor = rkKez;
  Frissites();
}

// ---- Keys ----

void ParancsSorBillentyu(TParancsBillentyu b) {
  if (!ParancsRacs.Engedelyezve) return;
  if (b == pbEnter) {
    ParancsVegrehajtas();
    return;
  }
  const bool Mentett = ModellValtozott;
  if (Allapot == paMasolasKijeloles || Allapot == paMasolasElhelyezes) {
    // Copies and selection go before the reset, so an abandoned copy ends in paAlap; other
    // commands keep their selection.
    if (!MasoltOsszetevok.empty()) MasolatokTorlese();
    KijelolesTorlese();
  }
  ParancsAlaphelyzet();
  ModellValtozott = Mentett;
}

// The text rules the selection: each of the three calls also deselects members of its list that
// the text no longer names.
void ParancsSorBillentyuFel() {
  if (Allapot != paMasolasKijeloles) return;
  ElemListaSzovegbol(ParancsRacs.Cellak[0][1]);
  KijelolesSorszamokbol(ElemSorszamok, VElemLista);
  KijelolesSorszamokbol(KenyszerSorszamok, KenyszerLista);
  KijelolesSorszamokbol(TeherSorszamok, TeherLista);
}

void CellaBeirasa(int Sor, int Oszlop, std::string_view Szoveg) {
  if (Sor < 0 || Sor >= ParancsSorokSzama || Oszlop < 0 || Oszlop >= ParancsOszlopokSzama) return;
  ParancsRacs.Cellak[Sor][Oszlop] = std::string(Szoveg);
}

bool CellaValasztasa(int Sor, int Oszlop) {
  if (Sor < 0 || Sor >= ParancsRacs.Sorok || Oszlop < 0 || Oszlop >= ParancsOszlopokSzama) return false;
  if (ParancsRacs.Cellak[Sor][Oszlop] == "-") return false;
  ParancsRacs.AktualisSor = Sor;
  ParancsRacs.AktualisOszlop = Oszlop;
  return true;
}

void FoAblakEsc() {
  if (ParancsRacs.Engedelyezve || Allapot == paAlap) return;
  Allapot = paAlap;
  RajzKurzor = rkKereszt;
  KijelolesTorlese();
  TulajdonsagokTorlese();
  Frissites();
}

bool TulajdonsagAblakEsc() {
  KijelolesTorlese();
  TulajdonsagokTorlese();
  // True for every state except paKijelolve and paAlap; the running command itself is not ended.
  const bool Parancsban = Allapot >= 2;
  if (Allapot == paKijelolve) Allapot = paAlap;
  Frissites();
  return Parancsban;
}

// ---- Serial-number lists ----

void TSorszamok::SorszamBeszuras(int p, std::int32_t Ertek) {
  const int n = static_cast<int>(SSZ.size());
  // In a list of 3, p = 0 becomes 1 and p = 9 becomes 4, an append. The order is not checked,
  // though SorszamHozzaadas needs an ascending list for its binary search.
  p = std::clamp(p, 1, n + 1);
  SSZ.insert(SSZ.begin() + (p - 1), Ertek);
}

void TSorszamok::SorszamHozzaadas(std::int32_t Ertek) {
  auto h = std::lower_bound(SSZ.begin(), SSZ.end(), Ertek);
  if (h == SSZ.end() || *h != Ertek) SSZ.insert(h, Ertek);
}

bool TSorszamok::SorszamKeresese(std::int32_t Ertek, int& Hely) const {
  for (std::size_t i = 0; i < SSZ.size(); ++i)
    if (SSZ[i] == Ertek) {
      Hely = static_cast<int>(i) + 1;
      return true;
    }
  return false;
}

void TSorszamok::SorszamTorlese(std::int32_t Ertek) {
  int Hely = 0;
  if (SorszamKeresese(Ertek, Hely)) SSZ.erase(SSZ.begin() + (Hely - 1));
}

TSorszamok* OsszetevoSorszamListaja(const TAlapOsszetevo* o) {
  const TOsszetevoLista* l = OsszetevoListaja(o);
  if (l == &VElemLista) return &ElemSorszamok;
  if (l == &KenyszerLista) return &KenyszerSorszamok;
  if (l == &TeherLista) return &TeherSorszamok;
  return nullptr;
}

void SorszamListakTorlese() {
  ElemSorszamok.SSZ.clear();
  KenyszerSorszamok.SSZ.clear();
  TeherSorszamok.SSZ.clear();
}

void ElemListaSzovegbol(std::string_view Szoveg) {
  std::string t;
  for (char c : Szoveg) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    // Dropping other characters joins their neighbours: "v1, k2" becomes "V1,K2", but "V1;V3"
    // becomes the single token "V1V3", which is ignored as a whole.
    if ((c >= '0' && c <= '9') || c == ',' || c == 'V' || c == 'K' || c == 'T') t.push_back(c);
  }
  SorszamListakTorlese();
  std::size_t Kezd = 0;
  while (Kezd < t.size()) {
    std::size_t Veg = t.find(',', Kezd);
    if (Veg == std::string::npos) Veg = t.size();
    const std::string_view Jel(t.data() + Kezd, Veg - Kezd);
    Kezd = Veg + 1;
    if (Jel.empty()) continue;
    TSorszamok* L = Jel[0] == 'V' ? &ElemSorszamok : Jel[0] == 'K' ? &KenyszerSorszamok
                  : Jel[0] == 'T' ? &TeherSorszamok : nullptr;
    if (!L) continue;
    const std::string_view Szam = Jel.substr(1);
    std::int32_t n = 0;
    const auto [Vege, Hiba] = std::from_chars(Szam.data(), Szam.data() + Szam.size(), n);
    // No number, a number with a letter inside, one too large, or one below the first
    // serial number: ignored.
    if (Szam.empty() || Hiba != std::errc{} || Vege != Szam.data() + Szam.size() || n < 1) continue;
    // Sorts and removes duplicates, so "V3,V1,V3" gives 1, 3.
    L->SorszamHozzaadas(n);
  }
}

std::string ElemListaSzovegge() {
  std::string t;
  for (const auto& [Betu, L] : {std::pair{'V', &ElemSorszamok}, std::pair{'K', &KenyszerSorszamok},
                                std::pair{'T', &TeherSorszamok}})
    for (std::int32_t n : L->SSZ) t += Betu + std::to_string(n) + ',';
  if (!t.empty()) t.pop_back();
  return t;
}

void KijelolesSorszamokbol(const TSorszamok& L, const TOsszetevoLista& M) {
  bool Valtozott = false;
  for (std::int32_t n : L.SSZ) {
    // The numbers ascend, so all later ones are beyond the list too.
    if (n > M.Darab()) break;
    TOsszetevo* o = M.Osszetevo(n - 1);
    if (KijeloltE(o)) continue;
    // Elements go to the front one at a time, so V1 and V3 end up as V3, V1, ahead of what was
    // selected; the copy phase walks the selection in this order.
    if (VElemE(o))
      KijeloltOsszetevok.insert(KijeloltOsszetevok.begin(), o);
    else
      KijeloltOsszetevok.push_back(o);
    Valtozott = true;
  }
  for (std::size_t i = KijeloltOsszetevok.size(); i-- > 0;) {
    // Walks backwards because entries are removed on the way; the repeated bound check covers a
    // removal that takes out more than one.
    if (i >= KijeloltOsszetevok.size()) continue;
    TAlapOsszetevo* o = KijeloltOsszetevok[i];
    const TOsszetevo* p = dynamic_cast<const TOsszetevo*>(o);
    if (!p || p->ModellListaja() != &M) continue;
    int Hely = 0;
    if (L.SorszamKeresese(p->ModellListaHelye() + 1, Hely)) continue;
    o->Megjelenit(MuvVaszonMelyseg);
    KijelolesbolTorol(o);
    Valtozott = true;
  }
  if (Valtozott) Ujrarajzolas();
}

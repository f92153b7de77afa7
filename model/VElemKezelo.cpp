// The model lists, the node, the spatial index of the nodes, the node coordinate
// systems, and the attachment of element ends to nodes.
#include "model/VElemKezelo.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "model/Ellenorzes.h"
#include "model/ModellAllapot.h"
#include "model/TerhekEsKenyszerek.h"
#include "model/VElemAlap.h"

TCsomoPontLista CsomoPontLista;
TModellLista<TVElem> VElemLista;
TModellLista<TTeherEsKenyszer> KenyszerLista;
TModellLista<TTeherEsKenyszer> TeherLista;
TModellLista<TTeherEsKenyszer> ReakcioLista;
TKoordRendszerLista KoordRendszerLista;
std::vector<std::unique_ptr<TSzabadsagFok>> SzfLista;

TCsomoPontRajzolas CsomoPontRajzolas = nullptr;
const TCsomoPont* MozgatottCsomoPont = nullptr;
bool ModellTorlesAlatt = false;

TSzabadsagFok* TSzabadsagFok::Create(TSzabadsagfokTipus Tip, std::uint8_t Csop, TCsomoPont* CSP) {
  auto Uj = std::make_unique<TSzabadsagFok>();
  Uj->Tipus = Tip;
  Uj->Csoport = Csop;
  Uj->CsomoPontom = CSP;
  SzfLista.push_back(std::move(Uj));
  return SzfLista.back().get();
}

// ---- Spatial index of the nodes ----

namespace {

// Cells twice the coincidence tolerance: a query then looks at the 2 x 2 x 2 cells
// around the point (cells of the tolerance itself would need 3 x 3 x 3 lookups, each a
// likely cache miss in a large model: three times slower, measured). A cell still holds
// at most 8 nodes that are 0.01 apart.
constexpr double RacsCellaMeret = 2 * CsomoPontTures;
constexpr double RacsSzorzo = 1.0 / RacsCellaMeret;
// Cell coordinates (position / cell size) beyond this are kept aside: there the cell
// arithmetic would lose the precision the margins below rely on.
constexpr double RacsHatar = 1e15;

bool RacsKoordinata(double x, std::int64_t& c) {
  const double s = x * RacsSzorzo;
  if (!(std::fabs(s) <= RacsHatar)) return false;
  c = static_cast<std::int64_t>(std::floor(s));
  return true;
}

bool RacsCellaja(const T3DVektor& P, TRacsCella& c) {
  return RacsKoordinata(P.A, c.x) && RacsKoordinata(P.B, c.y) && RacsKoordinata(P.C, c.z);
}

// The cells that can hold a position within Sugar of x along one axis, and the
// distance (in cell units) from x to each of them. A node at distance d ≤ Sugar from the
// point differs by at most Sugar / cell size in cell units; the margin covers the
// rounding of the products (relative 2^-52 each) and of the distance test, generously.
struct TTengelyTartomany {
  static constexpr int Legtobb = 8;
  std::int64_t Also = 0;
  int Darab = 0;
  double Tavolsag2[Legtobb] = {};  // squared distance from x to cell Also + i
};

TTengelyTartomany RacsTartomany(double x, double Sugar) {
  const double s = x * RacsSzorzo;
  const double r = Sugar * RacsSzorzo;
  const double Tartalek = 1e-9 + 1e-15 * std::fabs(s);
  TTengelyTartomany t;
  t.Also = static_cast<std::int64_t>(std::floor(s - r - Tartalek));
  const std::int64_t Felso = static_cast<std::int64_t>(std::floor(s + r + Tartalek));
  // At most 5 cells: the radius is half a cell and the margin below one cell.
  ELLENORIZ(Felso - t.Also + 1 <= TTengelyTartomany::Legtobb);
  t.Darab = static_cast<int>(Felso - t.Also + 1);
  for (int i = 0; i < t.Darab; ++i) {
    const double k = static_cast<double>(t.Also + i);
    const double d = std::max({0.0, k - s, s - (k + 1)}) - Tartalek;
    t.Tavolsag2[i] = d > 0 ? d * d : 0.0;
  }
  return t;
}

bool Kozel(const TCsomoPont* n, const T3DVektor& P) {
  return Hossz(VektorKulonbseg(n->GetEredetiHelyVek(), P)) <= CsomoPontTures;
}

}  // namespace

std::uint64_t TRacsTabla::Hasites(const TRacsCella& c) {
  std::uint64_t h = static_cast<std::uint64_t>(c.x) * 0x9E3779B97F4A7C15ull;
  h ^= static_cast<std::uint64_t>(c.y) * 0xC2B2AE3D27D4EB4Full + (h << 6) + (h >> 2);
  h ^= static_cast<std::uint64_t>(c.z) * 0x165667B19E3779F9ull + (h << 6) + (h >> 2);
  h ^= h >> 31;
  h *= 0xD6E8FEB86659FD93ull;
  h ^= h >> 32;
  return h;
}

std::size_t TRacsTabla::Hely(const TRacsCella& c, std::uint64_t h) const {
  const std::size_t Maszk = Rekeszek.size() - 1;
  std::size_t i = static_cast<std::size_t>(h) & Maszk;
  for (;; i = (i + 1) & Maszk) {
    const TRekesz& r = Rekeszek[i];
    if (!r.Fej || (r.Hasito == h && r.Fej->RacsCellaja == c)) return i;
  }
}

TCsomoPont* TRacsTabla::Fej(const TRacsCella& c) const {
  if (Rekeszek.empty()) return nullptr;
  return Rekeszek[Hely(c, Hasites(c))].Fej;
}

std::size_t TRacsTabla::Keres(const TRacsCella& c) const {
  if (Rekeszek.empty()) return Nincs;
  const std::size_t i = Hely(c, Hasites(c));
  return Rekeszek[i].Fej ? i : Nincs;
}

void TRacsTabla::Befuz(const TRacsCella& c, TCsomoPont* n) {
  if (2 * (Foglalt + 1) > Rekeszek.size()) Noveles();
  const std::uint64_t h = Hasites(c);
  TRekesz& r = Rekeszek[Hely(c, h)];
  if (!r.Fej) {
    r.Hasito = h;
    ++Foglalt;
  }
  n->RacsKovetkezo = r.Fej;
  r.Fej = n;
}

void TRacsTabla::Felszabadit(std::size_t i) {
  const std::size_t Maszk = Rekeszek.size() - 1;
  // Backward-shift deletion: later members of the probe run move up into the hole, so
  // no search ever stops early at it.
  std::size_t Lyuk = i;
  for (std::size_t j = (i + 1) & Maszk; Rekeszek[j].Fej; j = (j + 1) & Maszk) {
    const std::size_t k = static_cast<std::size_t>(Rekeszek[j].Hasito) & Maszk;
    const bool Athelyezheto = Lyuk <= j ? (k <= Lyuk || k > j) : (k <= Lyuk && k > j);
    if (Athelyezheto) {
      Rekeszek[Lyuk] = Rekeszek[j];
      Lyuk = j;
    }
  }
  Rekeszek[Lyuk] = TRekesz{};
  --Foglalt;
}

void TRacsTabla::Noveles() {
  std::vector<TRekesz> Regiek = std::move(Rekeszek);
  Rekeszek.assign(Regiek.empty() ? 64 : 2 * Regiek.size(), TRekesz{});
  const std::size_t Maszk = Rekeszek.size() - 1;
  for (const TRekesz& r : Regiek) {
    if (!r.Fej) continue;
    std::size_t i = static_cast<std::size_t>(r.Hasito) & Maszk;
    while (Rekeszek[i].Fej) i = (i + 1) & Maszk;
    Rekeszek[i] = r;
  }
}

void TRacsTabla::Urites() {
  Rekeszek.clear();
  Foglalt = 0;
}

TCsomoPontLista::~TCsomoPontLista() { Kiurit(); }

void TCsomoPontLista::Bekerult(TOsszetevo* o) { Indexbe(static_cast<TCsomoPont*>(o)); }
void TCsomoPontLista::Kikerult(TOsszetevo* o) { Indexbol(static_cast<TCsomoPont*>(o)); }

void TCsomoPontLista::Indexbe(TCsomoPont* n) {
  ELLENORIZ(!n->RacsbanVan);
  TRacsCella c;
  if (RacsCellaja(n->EredetiHelyVek, c)) {
    n->RacsCellaja = c;
    n->Tavoli = false;
    Racs.Befuz(c, n);
  } else {
    Tavoliak.push_back(n);
    n->RacsKovetkezo = nullptr;
    n->Tavoli = true;
  }
  n->RacsbanVan = true;
}

void TCsomoPontLista::Indexbol(TCsomoPont* n) {
  if (!n->RacsbanVan) return;
  n->RacsbanVan = false;
  if (n->Tavoli) {
    auto h = std::find(Tavoliak.begin(), Tavoliak.end(), n);
    ELLENORIZ(h != Tavoliak.end());
    Tavoliak.erase(h);
    return;
  }
  const std::size_t Rekesz = Racs.Keres(n->RacsCellaja);
  ELLENORIZ(Rekesz != TRacsTabla::Nincs);
  TCsomoPont** Lanc = &Racs.FejAt(Rekesz);
  while (*Lanc && *Lanc != n) Lanc = &(*Lanc)->RacsKovetkezo;
  ELLENORIZ(*Lanc == n);
  *Lanc = n->RacsKovetkezo;
  n->RacsKovetkezo = nullptr;
  if (!Racs.FejAt(Rekesz)) Racs.Felszabadit(Rekesz);
}

void TCsomoPontLista::IndexUrites() {
  for (int h = 0; h < Darab(); ++h) {
    TCsomoPont* n = (*this)[h];
    n->RacsbanVan = false;
    n->RacsKovetkezo = nullptr;
  }
  Racs.Urites();
  Tavoliak.clear();
}

template <class Feltetel>
TCsomoPont* TCsomoPontLista::LegelsoMegfelelo(const T3DVektor& P, double Sugar, int Tol,
                                               int Ig, Feltetel f) const {
  Tol = std::max(Tol, 0);
  Ig = std::min(Ig, Darab());
  if (Tol >= Ig) return nullptr;
  TRacsCella c;
  if (!RacsCellaja(P, c)) {
    // A point outside the cells: any node may be near it, so look through the range
    // in list order.
    for (int h = Tol; h < Ig; ++h)
      if (f((*this)[h])) return (*this)[h];
    return nullptr;
  }
  TCsomoPont* Legjobb = nullptr;
  int LegjobbHely = Ig;
  auto Jelolt = [&](TCsomoPont* n) {
    const int h = n->ModellListaHelye();
    if (h >= Tol && h < LegjobbHely && f(n)) {
      Legjobb = n;
      LegjobbHely = h;
    }
  };
  // The cells of the box around the point, without those whose nearest point lies
  // farther than the search radius (the box's corners and edges, mostly).
  const TTengelyTartomany X = RacsTartomany(P.A, Sugar), Y = RacsTartomany(P.B, Sugar),
                          Z = RacsTartomany(P.C, Sugar);
  const double r = Sugar * RacsSzorzo;
  const double r2 = r * r;
  for (int i = 0; i < X.Darab; ++i)
    for (int j = 0; j < Y.Darab; ++j) {
      const double xy = X.Tavolsag2[i] + Y.Tavolsag2[j];
      if (xy > r2) continue;
      for (int k = 0; k < Z.Darab; ++k) {
        if (xy + Z.Tavolsag2[k] > r2) continue;
        const TRacsCella c{X.Also + i, Y.Also + j, Z.Also + k};
        for (TCsomoPont* n = Racs.Fej(c); n; n = n->RacsKovetkezo) Jelolt(n);
      }
    }
  for (TCsomoPont* n : Tavoliak) Jelolt(n);
  return Legjobb;
}

TCsomoPont* TCsomoPontLista::KozeliCsomoPont(const T3DVektor& P, int Tol, int Ig) const {
  return LegelsoMegfelelo(P, CsomoPontTures, Tol, Ig,
                          [&P](const TCsomoPont* n) { return Kozel(n, P); });
}

TCsomoPont* TCsomoPontLista::PontosCsomoPont(const T3DVektor& P, const TCsomoPont* Kiveve) const {
  return LegelsoMegfelelo(P, 0.0, 0, Darab(), [&P, Kiveve](const TCsomoPont* n) {
    return n != Kiveve && EgyenloE(n->GetEredetiHelyVek(), P);
  });
}

// ---- Node coordinate systems ----

namespace {
void GlobalisBazis(T3DKoordinataRendszer& R) {
  R.Modosit({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 0}, {1, 1, 1});
}
}  // namespace

TKoordRendszerLista::TKoordRendszerLista() {
  auto g = std::make_unique<T3DKoordinataRendszer>();
  GlobalisBazis(*g);
  Rendszerek.push_back(std::move(g));
  Hasznalok.push_back(0);
}

T3DKoordinataRendszer* TKoordRendszerLista::operator[](int Hely) const {
  if (Hely < 0 || Hely >= Darab()) return nullptr;
  return Rendszerek[static_cast<std::size_t>(Hely)].get();
}

int TKoordRendszerLista::Hozzaad(std::unique_ptr<T3DKoordinataRendszer> R) {
  Rendszerek.push_back(std::move(R));
  Hasznalok.push_back(0);
  return Darab() - 1;
}

int TKoordRendszerLista::Elhelyez(std::unique_ptr<T3DKoordinataRendszer> R) {
  for (int h = 1; h < Darab(); ++h)
    if (!Rendszerek[static_cast<std::size_t>(h)]) {
      Rendszerek[static_cast<std::size_t>(h)] = std::move(R);
      return h;
    }
  return Hozzaad(std::move(R));
}

int TKoordRendszerLista::Hasznalat(int Hely) const {
  if (Hely < 0 || Hely >= Darab()) return 0;
  return Hasznalok[static_cast<std::size_t>(Hely)];
}

void TKoordRendszerLista::HasznalatValtozas(int Hely, int Delta) {
  if (Hely < 0 || Hely >= Darab()) return;
  Hasznalok[static_cast<std::size_t>(Hely)] += Delta;
}

void TKoordRendszerLista::ElengedesHaNemHasznalt(int Hely) {
  if (Hely <= 0 || Hely >= Darab() || Hasznalat(Hely) > 0) return;
  if (Hely == Darab() - 1) {
    Rendszerek.pop_back();
    Hasznalok.pop_back();
  } else {
    Rendszerek[static_cast<std::size_t>(Hely)].reset();
  }
}

void TKoordRendszerLista::GlobalisraUrites() {
  Rendszerek.resize(1);
  Hasznalok.resize(1);
  GlobalisBazis(*Rendszerek[0]);
}

// ---- Node ----

TCsomoPont::TCsomoPont() {
  PSZ = 7;
  VektorParRegisztralasa(MHVPoo);
  KoordRendszerLista.HasznalatValtozas(0, +1);
}

TCsomoPont::~TCsomoPont() {
  Megszunoben = true;
  for (TVElem* e : KapcsolodoVElemek)
    for (TCsomoPont*& n : e->CsomoPontok)
      if (n == this) n = nullptr;
  KapcsolodoVElemek.clear();
  while (!KapcsolodoTerhekEsKenyszerek.empty()) {
    TTeherEsKenyszer* t = KapcsolodoTerhekEsKenyszerek.back();
    KapcsolodoTerhekEsKenyszerek.pop_back();
    delete t;
  }
  Megjelenit(MuvGazdaTorles);
  CsomoPontLista.Eltavolit(this);
  VektorParTorlese(MHVPoo);
  KoordRendszerLista.HasznalatValtozas(KoordRendszSSz, -1);
}

void TCsomoPont::SetEredetiHelyVek(const T3DVektor& v) {
  if (RacsbanVan) {
    CsomoPontLista.Indexbol(this);
    EredetiHelyVek = v;
    CsomoPontLista.Indexbe(this);
  } else {
    EredetiHelyVek = v;
  }
}

void TCsomoPont::SetMegjHelyVek(const T3DVektor& V) {
  for (TTeherEsKenyszer* t : KapcsolodoTerhekEsKenyszerek)
    if (t->Fajta() != tkReakcio && t->SajatKoordRendsz) t->SajatKoordRendsz->SetOrigo(V);
  MHVPoo->Mdb = V;
  MHVPoo->Kep = KepPontja(V);
}

void TCsomoPont::SetKoordRendszSSz(int Uj) {
  if (Uj == KoordRendszSSz) return;
  KoordRendszerLista.HasznalatValtozas(KoordRendszSSz, -1);
  KoordRendszerLista.HasznalatValtozas(Uj, +1);
  KoordRendszSSz = Uj;
}

void TCsomoPont::RendszerValtas(int Uj) {
  const int Regi = KoordRendszSSz;
  SetKoordRendszSSz(Uj);
  if (Regi != Uj) KoordRendszerLista.ElengedesHaNemHasznalt(Regi);
}

void TCsomoPont::RendszerSorokFrissitese() {
  for (int Index = 4; Index <= 7; ++Index) ParameterFrissitese(*this, Index, GetParam(Index));
}

namespace {
struct TKetNyelvu {
  const char* Magyar;
  const char* Angol;
};
constexpr std::array<TKetNyelvu, 7> CsomoPontCimkek{{
    {"Összetevő", "Entity"},
    {"Sorszám", "Number"},
    {"Glob. hely", "Global place"},
    {"Rendszer", "Coordinate system"},
    {"Alapvektor i", "Basis vector i"},
    {"Alapvektor j", "Basis vector j"},
    {"Alapvektor k", "Basis vector k"},
}};

// Slightly less than π: a larger angle counts as the opposite direction.
constexpr double FordulasiHatar = 3.1414926535897933;
// Two systems are one when each basis vector pair makes at most 0.1° (in radians).
constexpr double RendszerTures = 0.00174532925199432;
}  // namespace

bool TCsomoPont::GetParamIrhato(int Index) const { return Index >= 3 && Index <= 7; }

std::string TCsomoPont::GetParamMegnevezes(int Index) const {
  if (Index < 1 || Index > 7) return {};
  const TKetNyelvu& c = CsomoPontCimkek[static_cast<std::size_t>(Index - 1)];
  return NyelvSzerint(c.Magyar, c.Angol);
}

TInfoTipus TCsomoPont::GetParamTipus(int Index) const {
  switch (Index) {
    case 1:
      return itSzoveg;
    case 2:
    case 4:
      return itEgesz;
    case 3:
    case 5:
    case 6:
    case 7:
      return itVektor;
    default:
      return itErdektelen;
  }
}

TInformacio TCsomoPont::GetParam(int Index) const {
  const T3DKoordinataRendszer* R = KoordinataRendszere();
  switch (Index) {
    case 1:
      return InformacioSzoveg(NyelvSzerint("Csomópont", "Node"));
    case 2:
      return InformacioEgesz(ModellListaHelye() + 1);
    case 3:
      return InformacioVektor(MegjVezAllapot.CBAlakValtozottVElemek ? HelyVek : EredetiHelyVek);
    case 4:
      return InformacioEgesz(KoordRendszSSz);
    case 5:
      return InformacioVektor(R ? R->GetiEgysegVektor() : NullVektor);
    case 6:
      return InformacioVektor(R ? R->GetjEgysegVektor() : NullVektor);
    case 7:
      return InformacioVektor(R ? R->GetkEgysegVektor() : NullVektor);
    default:
      return InformacioErdektelen();
  }
}

bool TCsomoPont::SetParam(int Index, const TInformacio& Ertek) {
  if (!GetParamIrhato(Index) || Ertek.InformacioTipus != GetParamTipus(Index)) return false;

  if (Index == 3) {
    const T3DVektor v = Ertek.Vektor;
    if (!VegesVektorE(v) || CsomoPontLista.PontosCsomoPont(v, this)) return false;
    // Every element is asked first: once the node has moved, an element that the move
    // leaves without length or area can only follow it.
    for (const TVElem* e : KapcsolodoVElemek)
      for (std::size_t k = 0; k < e->CsomoPontok.size(); ++k)
        if (e->CsomoPontok[k] == this && !e->CsomoPontHelyeElfogadhato(static_cast<int>(k) + 1, v))
          return false;
    HelyVek = v;
    SetMegjHelyVek(v);
    {
      // The elements see the node's old EredetiHelyVek while they turn their axes.
      const TCsomoPont* Elozo = MozgatottCsomoPont;
      MozgatottCsomoPont = this;
      const std::vector<TVElem*> Elemek = KapcsolodoVElemek;
      for (std::size_t i = 0; i < Elemek.size(); ++i) {
        TVElem* e = Elemek[i];
        if (std::find(Elemek.begin(), Elemek.begin() + static_cast<long>(i), e) !=
            Elemek.begin() + static_cast<long>(i))
          continue;  // attached twice: handled at its first entry
        for (std::size_t k = 0; k < e->CsomoPontok.size(); ++k)
          if (e->CsomoPontok[k] == this) e->SetParam(TVElem::CsomoPontSor(static_cast<int>(k) + 1), InformacioVektor(v));
        e->Megjelenit(AktualisMuvelet);
      }
      MozgatottCsomoPont = Elozo;
    }
    SetEredetiHelyVek(v);
    TKMegjFrisss();
    Ujrarajzolas();
    return true;
  }

  if (Index == 4) {
    const int n = Ertek.EgeszSzam;
    if (n < 0 || n >= KoordRendszerLista.Darab() || KoordRendszerLista.UresHelyE(n)) return false;
    RendszerValtas(n);
  } else {
    // 5, 6, 7: one basis vector; the other two turn with it.
    const T3DVektor v = Ertek.Vektor;
    if (!VegesVektorE(v)) return false;
    T3DKoordinataRendszer* R = KoordinataRendszere();
    ELLENORIZ(R != nullptr);
    std::array<T3DVektor, 3> b{R->GetiEgysegVektor(), R->GetjEgysegVektor(),
                               R->GetkEgysegVektor()};
    const std::size_t x = static_cast<std::size_t>(Index - 5);
    const T3DVektor u = b[x];
    const double fi = Szog(u, v);
    if (fi == 0.0) return true;
    if (fi <= FordulasiHatar) {
      const T3DVektor Tengely = EgysegVektor(VektorSzorzat(u, v));
      for (T3DVektor& e : b) e = ForgatTengelyKorul(e, NullVektor, Tengely, fi);
    } else {
      // Opposite: negate the vector and one other, so the basis stays right-handed.
      static constexpr std::size_t Masik[3] = {2, 0, 1};
      b[x] = SzamSzorVektor(b[x], -1.0);
      b[Masik[x]] = SzamSzorVektor(b[Masik[x]], -1.0);
    }
    if (!VegesVektorE(b[0]) || !VegesVektorE(b[1]) || !VegesVektorE(b[2])) return false;

    int Talalt = -1;
    for (int h = 0; h < KoordRendszerLista.Darab() && Talalt < 0; ++h) {
      const T3DKoordinataRendszer* Q = KoordRendszerLista[h];
      if (Q && Szog(Q->GetiEgysegVektor(), b[0]) <= RendszerTures &&
          Szog(Q->GetjEgysegVektor(), b[1]) <= RendszerTures &&
          Szog(Q->GetkEgysegVektor(), b[2]) <= RendszerTures)
        Talalt = h;
    }
    if (Talalt >= 0) {
      RendszerValtas(Talalt);
    } else if (KoordRendszSSz != 0 && KoordRendszerLista.Hasznalat(KoordRendszSSz) == 1) {
      R->Modosit(b[0], b[1], b[2], R->GetOrigo(), R->GetTengelyTorzitas());
    } else {
      auto S = std::make_unique<T3DKoordinataRendszer>();
      S->Modosit(b[0], b[1], b[2], R->GetOrigo(), R->GetTengelyTorzitas());
      RendszerValtas(KoordRendszerLista.Elhelyez(std::move(S)));
    }
  }
  RendszerSorokFrissitese();
  TKKooRFriss();
  Kijelol(this);
  Ujrarajzolas();
  return true;
}

TKiterjedes TCsomoPont::Kiterjedes() const { return PontKiterjedes(MHVPoo->Kep); }

TKiterjedes TCsomoPont::BeillpontKit() const { return PontKiterjedes(MHVPoo->Kep); }

void TCsomoPont::Orokol() {
  const auto* r = dynamic_cast<const TCsomoPont*>(Referencia);
  ELLENORIZ(r != nullptr);
  HelyVek = r->HelyVek;
  SetMegjHelyVek(r->GetMegjHelyVek());
  SetEredetiHelyVek(r->EredetiHelyVek);
  SetKoordRendszSSz(r->KoordRendszSSz);
}

void TCsomoPont::Megjelenit(TInterfeszFuggveny Muvelet) {
  TAlapOsszetevo::Megjelenit(Muvelet);
  if (KoordRendszSSz != 0)
    if (T3DKoordinataRendszer* R = KoordinataRendszere()) R->SetOrigo(GetMegjHelyVek());
  if (CsomoPontRajzolas) CsomoPontRajzolas(*this, Muvelet);
}

void TCsomoPont::TKMegjFrisss() {
  const std::vector<TTeherEsKenyszer*> Tetelek = KapcsolodoTerhekEsKenyszerek;
  for (TTeherEsKenyszer* t : Tetelek) {
    if (t->Fajta() == tkReakcio) continue;
    t->Megjelenit(MuvGazdaTorles);
    t->Megjelenit(AktualisMuvelet);
  }
}

void TCsomoPont::TKKooRFriss() {
  const T3DKoordinataRendszer* R = KoordinataRendszere();
  if (!R) return;
  for (TTeherEsKenyszer* t : KapcsolodoTerhekEsKenyszerek)
    if (t->SajatKoordRendsz)
      t->SajatKoordRendsz->SetiEgysegVektor(R->PontomAlapRendszerembenV1t0(t->Iranyom()));
}

std::uint8_t TCsomoPont::ElemCsoportja(const TVElem* e) const {
  const int h = e->CsomoPontHelye(this);
  return h < 0 ? 0 : e->GetCsoport(h + 1);
}

TCsoportok TCsomoPont::VECsoportok() const {
  TCsoportok s;
  for (const TVElem* e : KapcsolodoVElemek)
    if (const std::uint8_t g = ElemCsoportja(e)) s.set(g);
  return s;
}

TCsoportok TCsomoPont::TKCsoportok() const {
  TCsoportok s;
  for (const TTeherEsKenyszer* t : KapcsolodoTerhekEsKenyszerek) s.set(t->Csoport());
  return s;
}

int TCsomoPont::CsoportokSzama() const { return static_cast<int>(VECsoportok().count()); }

int TCsomoPont::CsoportSorszama(std::uint8_t g) const {
  TCsoportok Latott;
  int n = 0;
  for (const TVElem* e : KapcsolodoVElemek) {
    const std::uint8_t cs = ElemCsoportja(e);
    if (cs != 0 && !Latott[cs]) {
      Latott.set(cs);
      ++n;
    }
    if (cs == g) return n;
  }
  return 0;
}

void TCsomoPont::SzfokokkUjraszamitasa() {
  Szfokokk = {};
  for (const TVElem* e : KapcsolodoVElemek)
    for (std::size_t k = 0; k < e->CsomoPontok.size(); ++k)
      if (e->CsomoPontok[k] == this)
        Szfokokk.Egyesit(e->SzabadsagFokFajtai(static_cast<int>(k) + 1));
}

TCsomoPontJel TCsomoPont::JelTipusa() const {
  bool Gerenda = false, Racsrud = false;
  for (const TVElem* e : KapcsolodoVElemek) {
    Gerenda = Gerenda || e->Helyem() == 2;
    Racsrud = Racsrud || e->Helyem() == 1;
  }
  if (!Gerenda) return cjSima;
  return (CsoportokSzama() == 1 && !Racsrud) ? cjEgyCsoportos : cjVegyes;
}

// ---- Free operations ----

namespace {

// A node at P, not yet in the node list.
TCsomoPont* UjCsomoPont(const T3DVektor& P) {
  auto* n = new TCsomoPont;
  n->SetEredetiHelyVek(P);
  n->HelyVek = P;
  n->SetMegjHelyVek(P);
  return n;
}

bool ForgasiCsoporthoz(const TTeherEsKenyszer* t, std::uint8_t g) {
  return t->Fajta() != tkReakcio && t->SzabadsagfokTipus() == sfElfordulas && t->Csoport() == g;
}

// The rotation-type loads and constraints of group g on node n.
std::vector<TTeherEsKenyszer*> CsoportTetelei(const TCsomoPont* n, std::uint8_t g) {
  std::vector<TTeherEsKenyszer*> t;
  for (TTeherEsKenyszer* x : n->KapcsolodoTerhekEsKenyszerek)
    if (ForgasiCsoporthoz(x, g)) t.push_back(x);
  return t;
}

void Atad(const std::vector<TTeherEsKenyszer*>& Tetelek, TCsomoPont* Cel) {
  for (TTeherEsKenyszer* t : Tetelek) t->SetCsomoPontomm(Cel);
}

void ElsoElofordulasTorlese(std::vector<TVElem*>& Lista, const TVElem* e) {
  auto h = std::find(Lista.begin(), Lista.end(), e);
  if (h != Lista.end()) Lista.erase(h);
}

}  // namespace

TCsomoPont* CsomoPontLetrehozasa(const T3DVektor& P) {
  TCsomoPont* n = UjCsomoPont(P);
  CsomoPontLista.Hozzaad(n);
  return n;
}

int CsomoPontKeres(const T3DVektor& P, int n) {
  const TCsomoPont* c = CsomoPontLista.KozeliCsomoPont(P, 0, n);
  return c ? c->ModellListaHelye() + 1 : -1;
}

void CsomoPontHozzarendel(TVElem* e, int a, const T3DVektor& P) {
  ELLENORIZ(e != nullptr && a >= 1 && a <= static_cast<int>(e->CsomoPontok.size()));
  TCsomoPont* Regi = e->CsomoPontok[static_cast<std::size_t>(a - 1)];
  const bool Veglegesites = MasolasFazis == 2;
  if (Regi && !Veglegesites && EgyenloE(Regi->GetEredetiHelyVek(), P)) return;

  // Search range: while copies are placed only the nodes made for them (behind the
  // boundary), while they are committed only the nodes of the model (before it).
  const int Darab = CsomoPontLista.Darab();
  const int Hatar = std::clamp(MasolasElottiCsomopontok, 0, Darab);
  int Tol = 0, Ig = Darab;
  if (MasolasFazis == 1)
    Tol = Hatar;
  else if (Veglegesites)
    Ig = Hatar;

  TCsomoPont* Uj = CsomoPontLista.KozeliCsomoPont(P, Tol, Ig);
  const bool UjLetrehozva = Uj == nullptr;
  if (UjLetrehozva) {
    Uj = UjCsomoPont(P);
    if (MasolasFazis == 1) {
      if (const TCsomoPont* Minta = CsomoPontLista.KozeliCsomoPont(P, 0, Hatar))
        Uj->SetKoordRendszSSz(Minta->KoordinataRendszerSorSzam());
      CsomoPontLista.Hozzaad(Uj);
    } else if (Veglegesites) {
      if (Regi) Uj->SetKoordRendszSSz(Regi->KoordinataRendszerSorSzam());
      CsomoPontLista.Beszur(Hatar, Uj);
    } else {
      CsomoPontLista.Hozzaad(Uj);
    }
  }
  if (Uj == Regi) {
    // Found again within the tolerance: the element keeps its node and its place in
    // the node's attachment order.
    Uj->TKKooRFriss();
    return;
  }

  Uj->Szfokokk.Egyesit(e->SzabadsagFokFajtai(a));
  const TCsoportok UjCsoportjaiElotte = Uj->VECsoportok();
  Uj->KapcsolodoVElemek.push_back(e);
  e->CsomoPontok[static_cast<std::size_t>(a - 1)] = Uj;
  const std::uint8_t g = e->GetCsoport(a);
  // A committed node made here now belongs to the model: later copies may merge with it.
  if (Veglegesites && UjLetrehozva && Uj->KapcsolodoVElemek.size() == 1)
    MasolasElottiCsomopontok = Hatar + 1;
  const bool CsoportUj = g != 0 && !UjCsoportjaiElotte[g];

  if (Regi) {
    ElsoElofordulasTorlese(Regi->KapcsolodoVElemek, e);
    Regi->SzfokokkUjraszamitasa();
    if (!Regi->KapcsolodoVElemek.empty()) {
      if (g != 0 && !Regi->VECsoportok()[g]) {
        const std::vector<TTeherEsKenyszer*> Tetelek = CsoportTetelei(Regi, g);
        if (CsoportUj)
          Atad(Tetelek, Uj);
        else
          for (TTeherEsKenyszer* t : Tetelek) delete t;  // Uj already carries the group's items
      }
    } else {
      if (UjLetrehozva) {
        // The element end simply moved: the new node takes the old one's place (its
        // serial number) and its loads and constraints. A node committed from a copy
        // stays at the boundary, where later copies find it.
        if (!Veglegesites) CsomoPontLista.Csere(Regi->ModellListaHelye(), Uj->ModellListaHelye());
        std::vector<TTeherEsKenyszer*> Tetelek;
        for (TTeherEsKenyszer* t : Regi->KapcsolodoTerhekEsKenyszerek)
          if (t->Fajta() != tkReakcio) Tetelek.push_back(t);
        Atad(Tetelek, Uj);
      } else if (Veglegesites) {
        // A node made for copies whose last element joins a node of the model: the
        // copied loads and constraints on it go along (they are committed after the
        // elements, and refuse themselves there if the node already has their like).
        std::vector<TTeherEsKenyszer*> Tetelek;
        for (TTeherEsKenyszer* t : Regi->KapcsolodoTerhekEsKenyszerek)
          if (t->Fajta() != tkReakcio) Tetelek.push_back(t);
        Atad(Tetelek, Uj);
      } else if (CsoportUj) {
        Atad(CsoportTetelei(Regi, g), Uj);
      }
      delete Regi;
    }
  }
  Uj->TKKooRFriss();
}

void CsomoPontraKapcsolas(TVElem* e, int a, TCsomoPont* n) {
  ELLENORIZ(e != nullptr && a >= 1 && a <= static_cast<int>(e->CsomoPontok.size()));
  ELLENORIZ(n != nullptr && MasolasFazis == 0 && e->CsomoPontok[static_cast<std::size_t>(a - 1)] == nullptr);
  const int Hely = n->ModellListaHelye();
  ELLENORIZ(Hely >= 0 && Hely < CsomoPontLista.Darab() && CsomoPontLista[Hely] == n);
  n->Szfokokk.Egyesit(e->SzabadsagFokFajtai(a));
  n->KapcsolodoVElemek.push_back(e);
  e->CsomoPontok[static_cast<std::size_t>(a - 1)] = n;
  n->TKKooRFriss();
}

void CsomoPontLevalaszt(TVElem* e, int a) {
  ELLENORIZ(e != nullptr && a >= 1 && a <= static_cast<int>(e->CsomoPontok.size()));
  TCsomoPont* n = e->CsomoPontok[static_cast<std::size_t>(a - 1)];
  if (!n) return;
  e->CsomoPontok[static_cast<std::size_t>(a - 1)] = nullptr;
  ElsoElofordulasTorlese(n->KapcsolodoVElemek, e);
  if (n->KapcsolodoVElemek.empty())
    delete n;
  else
    n->SzfokokkUjraszamitasa();
}

void SzfKezdoSorszamok() {
  int n = 1;
  for (int h = 0; h < CsomoPontLista.Darab(); ++h) {
    TCsomoPont* c = CsomoPontLista[h];
    c->SzfKSsz = n;
    if (c->Szfokokk.Tartalmaz(sfElmozdulas)) n += 3;
    if (c->Szfokokk.Tartalmaz(sfElfordulas)) n += 3 * c->CsoportokSzama();
  }
}

TSzabadsagFok* SzabadsagFokom(int i) {
  if (i < 1 || i > static_cast<int>(SzfLista.size())) return nullptr;
  return SzfLista[static_cast<std::size_t>(i - 1)].get();
}

bool ElsoKenyszerzettSzf(TSzabadsagfokTipus Tipus, int& i) {
  for (std::size_t h = 0; h < SzfLista.size(); ++h)
    if (SzfLista[h]->Tipus == Tipus && SzfLista[h]->VanKenyszer) {
      i = static_cast<int>(h) + 1;
      return true;
    }
  return false;
}

void CsomoPontokTorlese() {
  // The nodes' pairs leave the projection list at once: freeing the nodes one by one
  // in list order would search it for each (the two orders differ after merges and
  // after a model file restored its node numbers).
  // A sorted array of the nodes' pairs is searched rather than a hash set, which would
  // allocate a bucket per node on every clear.
  // Every node's pair is in the list: when the list holds no more than the nodes have,
  // it holds just theirs.
  if (VektorParLista.size() == static_cast<std::size_t>(CsomoPontLista.Darab())) {
    VektorParLista.clear();
  } else {
    std::vector<const TVektorPar*> Parok;
    Parok.reserve(static_cast<std::size_t>(CsomoPontLista.Darab()));
    for (int h = 0; h < CsomoPontLista.Darab(); ++h) Parok.push_back(CsomoPontLista[h]->GetMegjHelyMutato());
    std::sort(Parok.begin(), Parok.end(), std::less<>());
    std::erase_if(VektorParLista, [&Parok](const TVektorPar* p) {
      return std::binary_search(Parok.begin(), Parok.end(), p, std::less<>());
    });
  }
  CsomoPontLista.IndexUrites();
  while (!CsomoPontLista.Ures()) delete CsomoPontLista.Utolso();
}

namespace {
template <class T>
void MindTorlese(TModellLista<T>& Lista) {
  while (!Lista.Ures()) delete Lista.Utolso();
}
}  // namespace

void ModellTorlese() {
  TUjrarajzolasSzunet Szunet;
  const bool Elozo = ModellTorlesAlatt;
  ModellTorlesAlatt = true;
  KijeloltOsszetevok.clear();
  MindTorlese(ReakcioLista);
  MindTorlese(TeherLista);
  MindTorlese(KenyszerLista);
  // Every node goes below anyway: the elements leave their nodes all at once instead of
  // one by one, which would free nodes from the middle of the node list.
  for (int h = 0; h < CsomoPontLista.Darab(); ++h) CsomoPontLista[h]->KapcsolodoVElemek.clear();
  for (int h = 0; h < VElemLista.Darab(); ++h)
    std::fill(VElemLista[h]->CsomoPontok.begin(), VElemLista[h]->CsomoPontok.end(), nullptr);
  MindTorlese(VElemLista);
  CsomoPontokTorlese();
  KoordRendszerLista.GlobalisraUrites();
  ModellTorlesAlatt = Elozo;
}

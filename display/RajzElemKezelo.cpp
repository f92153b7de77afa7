// The drawing elements: construction into the one list, records, listings, extents and
// drawing in image coordinates of the current view.
#include "display/RajzElemKezelo.h"

#include <algorithm>
#include <cmath>

#include "display/KepernyoInterfesz.h"
#include "display/RajzKezelo.h"
#include "model/Beallitasok.h"

namespace RajzElemKezelo {

// Keeps a list of figures given in model points: constructing one appends it, destroying it
// removes it. Saving writes a type byte and the fields; loading switches on that byte and lets the
// constructor do the appending, so file order becomes list order. Drawing and extents pass the
// points through KepPontja at the moment of the call and so follow the current view. The redraw
// and the total image reach the list through the two hooks that RajzElemekKotese installs, so that
// call must come first.
std::vector<TRajzElem*> RajzElemLista;

namespace {

// A float because the arc routines take their angle as one. It exceeds 2π by about 2e-7 radian, so
// the last chord ends practically on the start point.
constexpr float TeljesKor = 6.2831855f;

std::string VektorSzoveg(const T3DVektor& v) {
  return VektorSzovegge(v, VektorFormatum.Fajta, VektorFormatum.Pontossag);
}
// A scalar in the scalar format: the number text of a vector's first component.
std::string SkalarSzoveg(double x) {
  const std::string s = VektorSzovegge({x, 0.0, 0.0}, SkalarFormatum.Fajta, SkalarFormatum.Pontossag);
  // Cuts out what stands between the first two characters and the first " ;". In a text such as "(
  // 2.5 ; 0 ; 0 )" the separator is at 5, so substr(2, 3) gives 2.5; without a separator the whole
  // text is returned.
  const auto Vege = s.find(" ;");
  return Vege == std::string::npos || Vege < 2 ? s : s.substr(2, Vege - 2);
}

// The image of a direction (the image of P + d less that of P).
T3DVektor KepIrany(const T3DVektor& P, const T3DVektor& d) {
  // The subtraction cancels the shift of the view origin, leaving d turned and scaled as the view
  // does it.
  return VektorKulonbseg(KepPontja(VektorOsszeg({P, d})), KepPontja(P));
}

void Szakasz(const T3DVektor& P, const T3DVektor& Q, TInterfeszFuggveny Muv, TAlapOsszetevo* Gazda) {
  // RajzElemSzin is read at drawing time; the redraw sets it before it draws the elements.
  VonalRajzolas(KepPontja(P), KepPontja(Q), Muv, RajzElemSzin, Gazda);
}

TKiterjedes Pontok(std::initializer_list<T3DVektor> P) {
  TKiterjedes E;
  bool Elso = true;
  for (const T3DVektor& p : P) {
    // The first point sets all four limits outright, so the initial contents of E do not enter the
    // extent.
    if (Elso)
      KiterjedesKezdes(KepPontja(p), E);
    else
      KiterjedesBovites(KepPontja(p), E);
    Elso = false;
  }
  return E;
}

// Stops at the first failed read, with the earlier vectors already overwritten. The callers
// therefore read into locals and build the element afterwards.
bool Vektorok(TFolyam& F, std::initializer_list<T3DVektor*> V) {
  for (T3DVektor* v : V)
    if (!F.OlvasVektor(*v)) return false;
  return true;
}

}  // namespace

// ---- Base ----

TRajzElem::TRajzElem() { RajzElemLista.push_back(this); }

TRajzElem::~TRajzElem() {
  const auto h = std::find(RajzElemLista.begin(), RajzElemLista.end(), this);
  // The test is needed because erase must not be given end().
  if (h != RajzElemLista.end()) RajzElemLista.erase(h);
}

void TRajzElem::Megjelenit(TInterfeszFuggveny Muvelet) {
  TAlapOsszetevo::Megjelenit(Muvelet);
  Rajzol(Muvelet);
}

void TRajzElem::ElMent(TFolyam& Folyam) const {
  // The byte goes first because the reader needs it to choose the class that knows the remaining
  // fields.
  Folyam.IrBajt(Tipusa());
  MezokIrasa(Folyam);
}

void TRajzElem::Torol() {
  // The owner cells must be cleared while the object still has its points. After the delete no
  // member may be touched; Ujrarajzolas is a global and the list no longer holds the element.
  Megjelenit(MuvGazdaTorles);
  delete this;
  Ujrarajzolas();
}

// ---- Segment ----

TSzakasz::TSzakasz(const T3DVektor& Honnan, const T3DVektor& Hova) : KezdoPont(Honnan), VegPont(Hova) {}

TSzakasz* TSzakasz::BeOlvas(TFolyam& F) {
  T3DVektor a, b;
  // Constructing puts the element in the list, so it must wait until both points have been read.
  return Vektorok(F, {&a, &b}) ? new TSzakasz(a, b) : nullptr;
}

void TSzakasz::MezokIrasa(TFolyam& F) const {
  F.IrVektor(KezdoPont);
  F.IrVektor(VegPont);
}

void TSzakasz::Listaz(std::vector<std::string>& S) const {
  S.push_back("SZAKASZ");
  S.push_back("Kezdőpont: " + VektorSzoveg(KezdoPont));
  S.push_back("Végpont: " + VektorSzoveg(VegPont));
}

TKiterjedes TSzakasz::Kiterjedes() const { return SzakaszKiterjedes(KepPontja(KezdoPont), KepPontja(VegPont)); }

void TSzakasz::Rajzol(TInterfeszFuggveny Muv) { Szakasz(KezdoPont, VegPont, Muv, this); }

// ---- Circle ----

TKor::TKor(const T3DVektor& Kozep, const T3DVektor& Normal, double Sug)
    : KozepPont(Kozep), Normalis(Normal), Sugar(Sug) {}

TKor* TKor::BeOlvas(TFolyam& F) {
  T3DVektor k, n;
  double r = 0.0;
  // The read order must match MezokIrasa: centre, normal, radius.
  if (!Vektorok(F, {&k, &n}) || !F.OlvasValos(r)) return nullptr;
  return new TKor(k, n, r);
}

void TKor::MezokIrasa(TFolyam& F) const {
  F.IrVektor(KozepPont);
  F.IrVektor(Normalis);
  F.IrValos(Sugar);
}

T3DVektor TKor::KezdoPontja() const {
  // EgysegVektor removes the length of the perpendicular, so the point lies Sugar from the centre:
  // centre (1, 2, 3), perpendicular (0, 2, 0) and radius 5 give (1, 7, 3).
  return VektorOsszeg({KozepPont, SzamSzorVektor(EgysegVektor(MerolegesVektor(Normalis)), Sugar)});
}

void TKor::Listaz(std::vector<std::string>& S) const {
  S.push_back("KÖR");
  S.push_back("Középpont: " + VektorSzoveg(KozepPont));
  S.push_back("Normális: " + VektorSzoveg(Normalis));
  S.push_back("Sugár: " + SkalarSzoveg(Sugar));
}

TKiterjedes TKor::Kiterjedes() const {
  TKiterjedes E;
  // Takes the same arguments as the drawing, so the extent is measured on the very chords that are
  // drawn.
  IvKiterjedes(KepPontja(KozepPont), KepIrany(KozepPont, Normalis), KepPontja(KezdoPontja()), E, TeljesKor);
  return E;
}

void TKor::Rajzol(TInterfeszFuggveny Muv) {
  IvRajzolas(KepPontja(KozepPont), KepIrany(KozepPont, Normalis), KepPontja(KezdoPontja()), RajzElemSzin, this, Muv,
             TeljesKor);
}

// ---- Arc ----

TKorIv::TKorIv(const T3DVektor& Kozep, const T3DVektor& Normal, const T3DVektor& Kezdo, double Szg)
    : KozepPont(Kozep), Normalis(Normal), KezdoPont(Kezdo), Szog(Szg) {}

TKorIv* TKorIv::BeOlvas(TFolyam& F) {
  T3DVektor k, n, p;
  double s = 0.0;
  if (!Vektorok(F, {&k, &n, &p}) || !F.OlvasValos(s)) return nullptr;
  return new TKorIv(k, n, p, s);
}

void TKorIv::MezokIrasa(TFolyam& F) const {
  F.IrVektor(KozepPont);
  F.IrVektor(Normalis);
  F.IrVektor(KezdoPont);
  F.IrValos(Szog);
}

void TKorIv::Listaz(std::vector<std::string>& S) const {
  S.push_back("KÖRIV");
  S.push_back("Középpont: " + VektorSzoveg(KozepPont));
  S.push_back("Normális: " + VektorSzoveg(Normalis));
  S.push_back("Kezdőpont: " + VektorSzoveg(KezdoPont));
  // Degrees are for the listing alone; the field and the record keep radians. 1.5707963 is listed
  // as about 90.
  S.push_back("Szög: " + SkalarSzoveg(Szog * 180.0 / 3.14159265358979323846));
}

TKiterjedes TKorIv::Kiterjedes() const {
  TKiterjedes E;
  IvKiterjedes(KepPontja(KozepPont), KepIrany(KozepPont, Normalis), KepPontja(KezdoPont), E,
               static_cast<float>(Szog));
  return E;
}

void TKorIv::Rajzol(TInterfeszFuggveny Muv) {
  IvRajzolas(KepPontja(KozepPont), KepIrany(KozepPont, Normalis), KepPontja(KezdoPont), RajzElemSzin, this, Muv,
             static_cast<float>(Szog));
}

// ---- Triangle ----

THaromSzog::THaromSzog(const T3DVektor& CsucsPont1, const T3DVektor& CsucsPont2, const T3DVektor& CsucsPont3)
    : Csucs1(CsucsPont1), Csucs2(CsucsPont2), Csucs3(CsucsPont3) {}

THaromSzog* THaromSzog::BeOlvas(TFolyam& F) {
  T3DVektor a, b, c;
  return Vektorok(F, {&a, &b, &c}) ? new THaromSzog(a, b, c) : nullptr;
}

void THaromSzog::MezokIrasa(TFolyam& F) const {
  F.IrVektor(Csucs1);
  F.IrVektor(Csucs2);
  F.IrVektor(Csucs3);
}

void THaromSzog::Listaz(std::vector<std::string>&) const {}

TKiterjedes THaromSzog::Kiterjedes() const { return Pontok({Csucs1, Csucs2, Csucs3}); }

void THaromSzog::Rajzol(TInterfeszFuggveny Muv) {
  Szakasz(Csucs1, Csucs2, Muv, this);
  Szakasz(Csucs2, Csucs3, Muv, this);
  Szakasz(Csucs3, Csucs1, Muv, this);
}

// ---- Tetrahedron ----

TTetraeder::TTetraeder(const T3DVektor& CsucsPont1, const T3DVektor& CsucsPont2, const T3DVektor& CsucsPont3,
                       const T3DVektor& CsucsPont4)
    : Csucs1(CsucsPont1), Csucs2(CsucsPont2), Csucs3(CsucsPont3), Csucs4(CsucsPont4) {}

TTetraeder* TTetraeder::BeOlvas(TFolyam& F) {
  T3DVektor a, b, c, d;
  return Vektorok(F, {&a, &b, &c, &d}) ? new TTetraeder(a, b, c, d) : nullptr;
}

void TTetraeder::MezokIrasa(TFolyam& F) const {
  F.IrVektor(Csucs1);
  F.IrVektor(Csucs2);
  F.IrVektor(Csucs3);
  F.IrVektor(Csucs4);
}

void TTetraeder::Listaz(std::vector<std::string>& S) const {
  S.push_back("Tetraéder");
  S.push_back("Csúcs 1: " + VektorSzoveg(Csucs1));
  S.push_back("Csúcs 2: " + VektorSzoveg(Csucs2));
  S.push_back("Csúcs 3: " + VektorSzoveg(Csucs3));
  S.push_back("Csúcs 4: " + VektorSzoveg(Csucs4));
}

TKiterjedes TTetraeder::Kiterjedes() const { return Pontok({Csucs1, Csucs2, Csucs3, Csucs4}); }

void TTetraeder::Rajzol(TInterfeszFuggveny Muv) {
  const T3DVektor* C[4] = {&Csucs1, &Csucs2, &Csucs3, &Csucs4};
  // Starting b at a + 1 takes each pair once: 12, 13, 14, 23, 24, 34.
  for (int a = 0; a < 4; ++a)
    for (int b = a + 1; b < 4; ++b) Szakasz(*C[a], *C[b], Muv, this);
}

// ---- The list ----

TRajzElem* RajzElemOlvasas(std::uint8_t Tipus, TFolyam& F) {
  // These numbers must agree with the Tipusa of the classes and with files already saved, so a new
  // figure needs a new number.
  switch (Tipus) {
    case 0: return TSzakasz::BeOlvas(F);
    case 1: return TKor::BeOlvas(F);
    case 2: return TKorIv::BeOlvas(F);
    case 3: return THaromSzog::BeOlvas(F);
    case 4: return TTetraeder::BeOlvas(F);
    default: return nullptr;
  }
}

void RajzElemekMentese(TFolyam& F) {
  F.IrEgesz(static_cast<std::int32_t>(RajzElemLista.size()));
  for (const TRajzElem* e : RajzElemLista) e->ElMent(F);
}

bool RajzElemekOlvasasa(TFolyam& F) {
  std::int32_t Darab = 0;
  if (!F.OlvasEgesz(Darab) || Darab < 0) return false;
  for (std::int32_t n = 0; n < Darab; ++n) {
    std::uint8_t Tipus = 0;
    // The returned pointer can be dropped, since the constructor has already put the element in
    // the list. A count larger than the data ends here, at the first failed read.
    if (!F.OlvasBajt(Tipus) || !RajzElemOlvasas(Tipus, F)) return false;
  }
  return true;
}

void RajzElemekTorlese() {
  // The loop ends because the destructor takes the element off the list. Working from the back
  // spares erase from moving the remaining pointers.
  while (!RajzElemLista.empty()) {
    TRajzElem* e = RajzElemLista.back();
    e->Megjelenit(MuvGazdaTorles);
    delete e;
  }
}

std::vector<std::string> RajzElemekListaja() {
  std::vector<std::string> Sorok;
  for (const TRajzElem* e : RajzElemLista) e->Listaz(Sorok);
  return Sorok;
}

void RajzElemekKotese() {
  // Neither lambda captures anything; both read the list when called, so elements made later are
  // included without binding again.
  RajzKiegeszitok.RajzElemekMegjelenitese = [](TInterfeszFuggveny Muv) {
    for (std::size_t h = 0; h < RajzElemLista.size(); ++h) RajzElemLista[h]->Megjelenit(Muv);
  };
  RajzKiegeszitok.RajzElemekKiterjedese = [](TKiterjedesGyujto& Gyujto) {
    for (const TRajzElem* e : RajzElemLista) Gyujto.Hozzavesz(e->Kiterjedes());
  };
}

}  // namespace RajzElemKezelo

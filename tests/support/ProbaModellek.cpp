// The shared model builders and the seed corpus of the model-file fuzz target.
#include "tests/support/ProbaModellek.h"

#include <fstream>
#include <memory>

#include "display/KepernyoInterfesz.h"
#include "display/RajzElemKezelo.h"
#include "display/RajzKezelo.h"
#include "model/Beallitasok.h"
#include "model/InformacioSzovegek.h"
#include "model/ModellAllapot.h"
#include "model/VElemKezelo.h"
#include "persistence/FileKezeloBelso.h"
#include "persistence/Munkamenet.h"

namespace ProbaModell {

// Builds small models by setting parameters one at a time on live items, and writes model files
// made from them. A refused parameter does not stop a builder: it raises this shared count and the
// item is still returned, so a caller learns of a refusal only by looking at the count, which
// nothing here resets. GazdagModell joins the builders into one model with many settings changed.
// FuzzMagokIrasa saves that model whole and in damaged forms, and finds the bytes to damage
// through SzakaszHelyek.
int Elutasitasok = 0;

namespace {

void Ir(TOsszetevo& o, int Index, const TInformacio& Ertek) {
  if (!o.SetParam(Index, Ertek)) ++Elutasitasok;
}

void Elfogadva(bool Jo) {
  if (!Jo) ++Elutasitasok;
}

}  // namespace

TD1C2S2* Racsrud(const T3DVektor& P1, const T3DVektor& P2, double A, double E) {
  auto* e = new TD1C2S2;
  // The element joins the list before it has any parameters, and stays there even if one of them
  // is refused.
  VElemLista.Hozzaad(e);
  Ir(*e, TD1C2::SorKezdopont, InformacioVektor(P1));
  Ir(*e, TD1C2::SorVegpont, InformacioVektor(P2));
  Ir(*e, TD1C2::SorA, InformacioValos(A));
  Ir(*e, TD1C2::SorE, InformacioValos(E));
  return e;
}

TD1C2S12* Gerenda(const T3DVektor& P1, const T3DVektor& P2, const T3DVektor& Y, const TSzelveny& Sz, int Csop1,
                  int Csop2) {
  auto* e = new TD1C2S12;
  VElemLista.Hozzaad(e);
  Ir(*e, TD1C2::SorKezdopont, InformacioVektor(P1));
  Ir(*e, TD1C2::SorVegpont, InformacioVektor(P2));
  Ir(*e, TD1C2::SorYIrany, InformacioVektor(Y));
  const double Ertekek[6] = {Sz.A, Sz.E, Sz.G, Sz.Ito, Sz.Iyy, Sz.Izz};
  // The section rows are consecutive from SorA, so the array must keep their order: with {1, 2, 3,
  // 4, 5, 6} the value 3 goes to row SorA + 2 as G.
  for (int n = 0; n < 6; ++n) Ir(*e, TD1C2::SorA + n, InformacioValos(Ertekek[n]));
  Ir(*e, TD1C2::SorKezdoCsoport, InformacioEgesz(Csop1));
  Ir(*e, TD1C2::SorVegCsoport, InformacioEgesz(Csop2));
  return e;
}

TD2C3* Haromszog(const T3DVektor& P1, const T3DVektor& P2, const T3DVektor& P3, bool Hajlitott, double t, double E,
                 double mu) {
  // Hajlitott chooses only the class; the rows set below belong to the common base TD2C3.
  TD2C3* e = Hajlitott ? static_cast<TD2C3*>(new TD2C3S15) : static_cast<TD2C3*>(new TD2C3S6);
  VElemLista.Hozzaad(e);
  Ir(*e, TD2C3::SorPont1, InformacioVektor(P1));
  Ir(*e, TD2C3::SorPont2, InformacioVektor(P2));
  Ir(*e, TD2C3::SorPont3, InformacioVektor(P3));
  Ir(*e, TD2C3::SorVastagsag, InformacioValos(t));
  Ir(*e, TD2C3::SorE, InformacioValos(E));
  Ir(*e, TD2C3::SorPoisson, InformacioValos(mu));
  return e;
}

TTeherEsKenyszer* Tetel(bool Kenyszer, int Csp, TSzabadsagfokTipus Tipus, const T3DVektor& Irany, double Ertek,
                        int Csoport) {
  // Unlike the elements, the item is not added to a list by a call here.
  TTeherEsKenyszer* t = Kenyszer ? static_cast<TTeherEsKenyszer*>(new TKenyszer)
                                 : static_cast<TTeherEsKenyszer*>(new TTeher);
  t->SetSzabadsagfokTipus(Tipus);
  Ir(*t, TTeherEsKenyszer::SorCsomoPont, InformacioEgesz(Csp));
  // A constraint takes its direction in the coded form, a load as a plain vector.
  Ir(*t, TTeherEsKenyszer::SorIrany, Kenyszer ? InformacioVektorKodolt(Irany) : InformacioVektor(Irany));
  // For any other kind Csoport is ignored, and that does not count as a refusal.
  if (Tipus == sfElfordulas) Ir(*t, TTeherEsKenyszer::SorCsoport, InformacioEgesz(Csoport));
  Ir(*t, TTeherEsKenyszer::SorErtek, InformacioValos(Ertek));
  return t;
}

// Adds three separate constraints, one along each axis, each with zero displacement; it sets none
// of kind sfElfordulas.
void Befogas(int Csp) {
  for (const T3DVektor& d : {T3DVektor{1, 0, 0}, T3DVektor{0, 1, 0}, T3DVektor{0, 0, 1}})
    Tetel(true, Csp, sfElmozdulas, d, 0.0);
}

// Needs an empty model: the node numbers given to Befogas and Tetel and the indexes into
// CsomoPontLista below are fixed, and they fit only if the first bar makes nodes 1 and 2.
void GazdagModell() {
  DrotvazSzin = 0x102030;
  FeluletSzin = 0x405060;
  CsomopontSzin = 0x708090;
  KenyszerSzin = 0xA0B0C0;
  TeherSzin = 0xD0E0F0;
  RajzElemSzin = 0x010203;
  HatterSzin = 0x040506;
  KijelolesSzin = 0x070809;
  // The axes are turned a quarter about z, and remain perpendicular and right-handed.
  Elfogadva(NezetRendszer.Modosit({0, 1, 0}, {-1, 0, 0}, {0, 0, 1}, {1, 2, 3}, {0.5, 0.5, 0.5}));
  TeljesKepBejelolve = true;
  Leptekek.SetHosszLeptek(2.0);
  Leptekek.SetAlakzatLeptek(2.0);
  HelytalloPont = {1.5, -2.5, 3.5};
  Kepsik = -4.25;
  Leptekek.SetEroLeptek(3.0);
  Leptekek.SetNyomatekLeptek(0.125);
  DeformacioSzorzo = 12.0;
  SkalazasiMod = smFelhasznaloi;
  SzovegFajlMod = fmInkrementalas;
  SzoHossz = 24;
  KerekitesJegyei = 7;
  NRkul = 5;
  NRkulAlkalmaz = false;
  MegjVezAblakLathato = true;
  TulajdonsagAblakLathato = true;
  VektorFormatum = {ffNormal, 5, 2};
  SkalarFormatum = {ffAltalanos, 4, 6};
  EgyenletFormatum = {ffNormal, 9, 1};
  SzovegFajlFormatum.Pontossag = 4;

  // Drawing elements own themselves; the list frees them.
  namespace R = RajzElemKezelo;
  new R::TSzakasz({1, 2, 3}, {4, 5, 6});
  new R::TKor({0, 0, 0}, {0, 0, 1}, 2.5);
  new R::TKorIv({0, 0, 0}, {0, 1, 0}, {1, 0, 0}, 1.25);
  new R::THaromSzog({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  new R::TTetraeder({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1});

  Racsrud({0, 0, 0}, {1, 0, 0}, 2.0, 210.0);                           // nodes 1, 2
  // The beam starts at the bar's end (1, 0, 0) and shares node 2, so only its far end is new.
  Gerenda({1, 0, 0}, {1, 1, 0}, {0, 0, 1}, {1, 2, 3, 4, 5, 6}, 2, 3);  // node 3
  Haromszog({0, 0, 1}, {1, 0, 1}, {0, 1, 1});                          // nodes 4, 5, 6
  TD2C3* Lemez = Haromszog({2, 0, 0}, {3, 0, 0}, {2, 1, 0}, true, 0.2, 500.0, 0.25);  // 7, 8, 9
  Ir(*Lemez, TD2C3::SorZElemek, InformacioBool(true));

  Befogas(1);
  Tetel(true, 2, sfElfordulas, {0, 0, 1}, 0.0, 2);
  Tetel(true, 4, sfElmozdulas, {0, 0, -1}, 0.001);
  Tetel(false, 3, sfElmozdulas, {1, 2, 2}, -5.0);
  Tetel(false, 3, sfElfordulas, {0, 0, 1}, 7.0, 3);
  Tetel(false, 9, sfElmozdulas, {0, 0, -1}, 1.5);

  auto R1 = std::make_unique<T3DKoordinataRendszer>();
  Elfogadva(R1->Modosit({0, 1, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, 0}, {1, 1, 1}));
  KoordRendszerLista.Hozzaad(std::move(R1));
  // The null keeps place 2 empty, so R3 is number 3 and not 2.
  KoordRendszerLista.Hozzaad(nullptr);
  auto R3 = std::make_unique<T3DKoordinataRendszer>();
  Elfogadva(R3->Modosit({0, 0, 1}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 0}, {1, 1, 1}));
  KoordRendszerLista.Hozzaad(std::move(R3));
  // List indexes start at 0 and node numbers at 1: these are nodes 5 and 8.
  Ir(*CsomoPontLista[4], TCsomoPont::SorRendszer, InformacioEgesz(1));
  Ir(*CsomoPontLista[7], TCsomoPont::SorRendszer, InformacioEgesz(3));
  KijeloltOsszetevok.clear();
}

// Walks the sections in file order, each beginning with a 4-byte count, so every offset depends on
// those before it. Records of varying length are summed one by one, the others multiplied. With 9
// nodes, VElemek lies 4 + 24 * 9 = 220 bytes after CsomoPontok.
TSzakaszok SzakaszHelyek(const TModellFajl& M) {
  TSzakaszok s;
  std::size_t h = s.RajzElemek + 4;
  for (const TRajzElemRekord& r : M.RajzElemek) h += RajzElemRekordHossz(r.Tipus);
  s.CsomoPontok = h;
  s.VElemek = h + 4 + 24 * M.CsomoPontok.size();
  h = s.VElemek + 4;
  for (const TVElemRekord& r : M.VElemek) h += VElemRekordHossz(r.Helyem);
  s.Fenntartott = h;
  s.Kenyszerek = h + 12;
  s.Terhek = s.Kenyszerek + 4 + TetelRekordHossz * M.Kenyszerek.size();
  s.Rendszerek = s.Terhek + 4 + TetelRekordHossz * M.Terhek.size();
  h = s.Rendszerek + 4;
  // An empty place takes just its 4 bytes, without a system record.
  for (const TRendszerBejegyzes& r : M.Rendszerek) h += 4 + (r.Ures ? 0 : RendszerRekordHossz);
  s.CsomoPontRendszerek = h;
  s.Vege = h + 4 + 4 * M.CsomoPontRendszerek.size();
  return s;
}

// Overwrites four bytes in place, lowest first, so 0x7FFFFFF0 becomes F0 FF FF 7F. The string must
// already reach Hely + 4.
void Ir32(std::string& b, std::size_t Hely, std::int32_t x) {
  for (int n = 0; n < 4; ++n) b[Hely + n] = static_cast<char>(static_cast<std::uint32_t>(x) >> (8 * n));
}

void FajlbaIr(const std::filesystem::path& p, const std::string& s) {
  // Binary mode keeps bytes equal to a newline from being translated on Windows.
  std::ofstream Ki(p, std::ios::binary);
  Ki << s;
}

// Discards the current model, both at the start and at the end.
void FuzzMagokIrasa(const std::filesystem::path& Korpusz, const std::filesystem::path& Peldak) {
  namespace fs = std::filesystem;
  fs::create_directories(Korpusz);
  MunkamenetAlaphelyzet();
  Nyelv = 1;
  TizedesJel = '.';
  FajlbaIr(Korpusz / "ures.mdl", ModellFajlTartalma());
  Racsrud({0, 0, 0}, {1, 0, 0});
  FajlbaIr(Korpusz / "racsrud.mdl", ModellFajlTartalma());
  MunkamenetAlaphelyzet();
  GazdagModell();
  const std::string b = ModellFajlTartalma();
  FajlbaIr(Korpusz / "gazdag.mdl", b);
  const TModellFajl M = ModellFajlElemzes(b);
  const TSzakaszok s = SzakaszHelyek(M);
  // Keeps the element count and at most 56 bytes after it, while the count still announces four
  // elements.
  FajlbaIr(Korpusz / "csonka.mdl", b.substr(0, s.VElemek + 60));
  std::string Rossz = b;
  // Only one byte of the second element's record changes, so the length and all other offsets stay
  // as they were.
  Rossz[M.VElemek[1].Hely] = 7;
  FajlbaIr(Korpusz / "rossz_tag.mdl", Rossz);
  std::string Nagy = b;
  // The count now claims over two billion nodes, though the data for just nine follows.
  Ir32(Nagy, s.CsomoPontok, 0x7FFFFFF0);
  FajlbaIr(Korpusz / "nagy_darab.mdl", Nagy);
  // Overwriting lets the corpus be written again into the same folder; a sample that is not there
  // makes copy_file throw.
  for (const char* Pelda : {"ter_racs.mdl", "keret.mdl", "lemez.mdl"})
    fs::copy_file(Peldak / Pelda, Korpusz / Pelda, fs::copy_options::overwrite_existing);
  MunkamenetAlaphelyzet();
}

}  // namespace ProbaModell

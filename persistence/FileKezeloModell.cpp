// The model file writer: the sections in the order of the layout, the safe replacement
// of the old file, the file-name rules and the caption, and the typed file errors.
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <system_error>

#include "display/KepernyoInterfesz.h"
#include "display/RajzElemKezelo.h"
#include "display/RajzKezelo.h"
#include "elements/VElemLeiro.h"
#include "elements/VElemek.h"
#include "model/Beallitasok.h"
#include "model/Ellenorzes.h"
#include "model/Folyam.h"
#include "model/ModellAllapot.h"
#include "model/TerhekEsKenyszerek.h"
#include "model/VElemKezelo.h"
#include "numerics/Szamok.h"
#include "persistence/FileKezelo.h"
#include "persistence/FileKezeloBelso.h"

// Turns the model and the display settings into one byte string in memory, then puts that string
// on disk through a temporary file. ModellMentes chooses the name, ModellFajlIrasa has
// ModellFajlTartalma build the bytes and passes them to FajlCsere, which reports a failure by
// throwing EFajlHiba. The reader parses the same layout field by field and takes its record
// lengths and section names from the helpers here, so a change to what is written needs the
// matching change on both sides.
std::string ModellFajlNev;
TFeliratBeallitas FeliratBeallitas = nullptr;
bool MegjVezAblakLathato = false;
bool TulajdonsagAblakLathato = false;
// May be null; ModellBeolvasas calls it last, after the model is built and the session has
// started.
TBetoltesUtan ModellBetoltesUtan = nullptr;

// ---- Errors ----

EFajlHiba::EFajlHiba(TKetNyelvuSzoveg Szoveg)
    : std::runtime_error(Szoveg.Aktualis()), FSzoveg(std::move(Szoveg)) {}

// Hely is the byte offset of the fault; Rekord counts from 1, with 0 for a fault outside any
// record.
EModellFajlHiba::EModellFajlHiba(TKetNyelvuSzoveg Szoveg, std::uint64_t Hely, int Szakasz,
                                 int Rekord)
    : EFajlHiba(std::move(Szoveg)), FHely(Hely), FSzakasz(Szakasz), FRekord(Rekord) {}

namespace {

struct TSzakaszNev {
  const char* Magyar;
  const char* Angol;
};
// Indexed by section number, so the entries must keep the order of the msz constants.
constexpr TSzakaszNev SzakaszNevek[mszDarab] = {
    {"fejléc", "header"},
    {"rajzelemek", "drawing elements"},
    {"csomópontok", "nodes"},
    {"véges elemek", "finite elements"},
    {"fenntartott blokk", "reserved block"},
    {"kényszerek", "constraints"},
    {"terhek", "loads"},
    {"koordináta-rendszerek", "coordinate systems"},
    {"csomóponti rendszerszámok", "node system numbers"},
    {"a file vége", "end of file"},
};

}  // namespace

std::string ModellFajlSzakaszNeve(int Szakasz) {
  if (Szakasz < 0 || Szakasz >= mszDarab) return {};
  return NyelvSzerint(SzakaszNevek[Szakasz].Magyar, SzakaszNevek[Szakasz].Angol);
}

TKetNyelvuSzoveg SzakaszNevKetNyelven(int Szakasz) {
  if (Szakasz < 0 || Szakasz >= mszDarab) return {};
  return {SzakaszNevek[Szakasz].Magyar, SzakaszNevek[Szakasz].Angol};
}

// ---- Record lengths ----

std::size_t VElemRekordHossz(std::uint8_t Helyem) {
  const TVElemLeiro* l = VElemLeiro(Helyem);
  // The length covers the tag byte, the class's own data and 4 bytes per node index; 0 tells the
  // reader that the tag is unknown.
  return l ? l->RekordHossz : 0;
}

std::size_t RajzElemRekordHossz(std::uint8_t Tipus) {
  // One type byte, 24 bytes per point and 8 for a real where the type has one: type 2 gives 1 + 3
  // * 24 + 8 = 81. The reader bounds the record count with type 0's 49, so no type may be shorter
  // than that.
  switch (Tipus) {
    case 0:
      return 49;
    case 1:
      return 57;
    case 2:
      return 81;
    case 3:
      return 73;
    case 4:
      return 97;
    default:
      return 0;
  }
}

int RajzElemPontjai(std::uint8_t Tipus) {
  static constexpr int Pontok[5] = {2, 2, 3, 3, 4};
  return Tipus < 5 ? Pontok[Tipus] : 0;
}

bool RajzElemnekValosaVan(std::uint8_t Tipus) { return Tipus == 1 || Tipus == 2; }

// ---- File names and caption ----

std::string FoAblakFelirata() {
  // Only the last part of the path is shown; with no file name yet the caption ends after the
  // dash.
  return "fenodar - " + std::filesystem::path(ModellFajlNev).filename().string();
}

void FeliratFrissitese() {
  if (FeliratBeallitas) FeliratBeallitas(FoAblakFelirata());
}

std::string MdlFajlNev(const std::string& DialogFajlNev) {
  std::filesystem::path p(DialogFajlNev);
  // Replaces whatever follows the last dot: "beam" and "beam.txt" both become "beam.mdl", and
  // "v1.2" becomes "v1.mdl".
  p.replace_extension(".mdl");
  return p.string();
}

// ---- Writing ----

namespace {

void FejlecIrasa(TFolyam& F) {
  for (std::uint32_t Szin : {DrotvazSzin, FeluletSzin, CsomopontSzin, KenyszerSzin, TeherSzin,
                             RajzElemSzin, HatterSzin, KijelolesSzin})
    F.IrEgesz(static_cast<std::int32_t>(Szin));
  NezetRendszer.Elment(F);
  F.IrBool(TeljesKepBejelolve);
  F.IrValos(Leptekek.HosszLeptek());
  F.IrValos(Leptekek.AlakzatLeptek());
  F.IrVektor(HelytalloPont);
  F.IrValos(Kepsik);
  F.IrValos(Leptekek.EroLeptek());
  F.IrValos(Leptekek.NyomatekLeptek());
  F.IrValos(DeformacioSzorzo);
  F.IrEgesz(SkalazasiMod);
  F.IrEgesz(SzovegFajlMod);
  F.IrEgesz(SzoHossz);
  F.IrEgesz(KerekitesJegyei);
  F.IrEgesz(NRkul);
  F.IrBool(NRkulAlkalmaz);
  F.IrBool(MegjVezAblakLathato);
  F.IrBool(TulajdonsagAblakLathato);
  const TSzamFormatum* Formatumok[3] = {&VektorFormatum, &SkalarFormatum, &EgyenletFormatum};
  // The three kinds go out before any precision because the reader needs a format's kind to judge
  // whether its precision is allowed.
  for (const TSzamFormatum* f : Formatumok) F.IrBajt(f->Fajta);
  for (const TSzamFormatum* f : Formatumok) F.IrEgesz(f->Pontossag);
  F.IrEgesz(SzovegFajlFormatum.Pontossag);
  for (const TSzamFormatum* f : Formatumok) F.IrEgesz(f->MasikPontossag);
}

void TetelekIrasa(TFolyam& F, const TModellLista<TTeherEsKenyszer>& Lista) {
  F.IrEgesz(Lista.Darab());
  for (int h = 0; h < Lista.Darab(); ++h) Lista[h]->ElMent(F);
}

}  // namespace

std::string ModellFajlTartalma() {
  std::ostringstream Ki(std::ios::binary);
  TFolyam F(Ki);
  FejlecIrasa(F);

  RajzElemKezelo::RajzElemekMentese(F);

  F.IrEgesz(CsomoPontLista.Darab());
  // The original place is stored, not the displaced one. A node's position in this list is the
  // 0-based index that element records refer to.
  for (int h = 0; h < CsomoPontLista.Darab(); ++h) F.IrVektor(CsomoPontLista[h]->GetEredetiHelyVek());

  F.IrEgesz(VElemLista.Darab());
  for (int h = 0; h < VElemLista.Darab(); ++h) {
    const TVElemTeljes* e = TeljesVElem(VElemLista[h]);
    e->ElMent(F);
    // The node indices must follow the element's own data, since the reader cuts them off the end
    // of the record.
    e->PontMent(F);
  }

  // The reserved block: nothing is kept there.
  F.IrValos(0.0);
  // With the real before it this makes 12 bytes, a length the step-building code skips as a fixed
  // number.
  F.IrEgesz(0);

  TetelekIrasa(F, KenyszerLista);
  TetelekIrasa(F, TeherLista);

  F.IrEgesz(KoordRendszerLista.Darab());
  // The count includes slot 0, which is not written: a list of 3 gives the number 3 and two
  // entries. An empty slot is kept as -1 so that later systems keep their numbers.
  for (int h = 1; h < KoordRendszerLista.Darab(); ++h) {
    if (const T3DKoordinataRendszer* R = KoordRendszerLista[h]) {
      F.IrEgesz(h);
      R->Elment(F);
    } else {
      F.IrEgesz(-1);
    }
  }

  // The reader refuses the file unless this count equals the number of nodes.
  F.IrEgesz(CsomoPontLista.Darab());
  for (int h = 0; h < CsomoPontLista.Darab(); ++h)
    F.IrEgesz(CsomoPontLista[h]->KoordinataRendszerSorSzam());

  ELLENORIZ(!F.Hibas());
  return std::move(Ki).str();
}

namespace {

// The text promises that the old file is unchanged, so call this only while the target has not
// been replaced.
[[noreturn]] void MentesiHiba(bool Modell, const std::string& FajlNev, const std::string& MagyarOk,
                              const std::string& AngolOk) {
  const std::string Mit = Modell ? "A modell nem menthető" : "Az eredmény text file nem írható";
  const std::string What = Modell ? "The model cannot be saved" : "The result text file cannot be written";
  throw EFajlHiba({Mit + " ide: \"" + FajlNev + "\" (" + MagyarOk +
                       "). A korábbi file változatlan maradt.",
                   What + " to \"" + FajlNev + "\" (" + AngolOk +
                       "). The previous file is unchanged."});
}

std::string RendszerHibaSzovege(int Hibakod) {
  return std::error_code(Hibakod, std::generic_category()).message();
}

}  // namespace

// Writes Tartalom into a new file beside FajlNev and moves it over FajlNev once it is
// complete, so that a failure at any step leaves the old file as it was.
void FajlCsere(const std::string& FajlNev, const std::string& Tartalom, bool Modell) {
  namespace fs = std::filesystem;
  const fs::path Cel(FajlNev);
  // A bare file name has no parent path. The temporary file must share the target's folder,
  // because a rename cannot move a file between file systems.
  const fs::path Mappa = Cel.has_parent_path() ? Cel.parent_path() : fs::path(".");
  std::error_code Hk;
  if (fs::is_directory(Cel, Hk)) MentesiHiba(Modell, FajlNev, "ez egy mappa", "it is a folder");

  // A name of our own next to the target: created exclusively, so nothing that exists
  // is ever overwritten by the temporary file.
  fs::path Ideiglenes;
  std::FILE* f = nullptr;
  int Hibakod = 0;
  // Only a name already taken leads to the next number, as from ".a.mdl.mentes0" to
  // ".a.mdl.mentes1"; another error, such as a missing folder, ends the search at once.
  for (int n = 0; n < 100 && f == nullptr; ++n) {
    Ideiglenes = Mappa / ("." + Cel.filename().string() + ".mentes" + std::to_string(n));
    errno = 0;
    f = std::fopen(Ideiglenes.string().c_str(), "wbx");
    Hibakod = errno;
    if (f == nullptr && Hibakod != EEXIST) break;
  }
  if (f == nullptr)
    MentesiHiba(Modell, FajlNev, "az ideiglenes file nem hozható létre: " + RendszerHibaSzovege(Hibakod),
                "the temporary file cannot be created: " + RendszerHibaSzovege(Hibakod));

  errno = 0;
  // fwrite may only fill a buffer; the flush brings out errors such as a full disk while the old
  // file still stands.
  const bool Kiirva = std::fwrite(Tartalom.data(), 1, Tartalom.size(), f) == Tartalom.size() &&
                      std::fflush(f) == 0;
  // Read before fclose, which could overwrite the cause of a failed write.
  Hibakod = errno;
  const bool Lezarva = std::fclose(f) == 0;
  if (!Kiirva || !Lezarva) {
    fs::remove(Ideiglenes, Hk);
    MentesiHiba(Modell, FajlNev, "az írás nem sikerült: " + RendszerHibaSzovege(Hibakod),
                "writing failed: " + RendszerHibaSzovege(Hibakod));
  }
  fs::rename(Ideiglenes, Cel, Hk);
  if (Hk) {
    // Copied first, because the remove below reuses Hk and would replace the reason for the failed
    // rename.
    const std::string Ok = Hk.message();
    fs::remove(Ideiglenes, Hk);
    MentesiHiba(Modell, FajlNev, "a régi file nem cserélhető le: " + Ok,
                "the old file cannot be replaced: " + Ok);
  }
}

// The content is complete before FajlCsere starts, so an exception while building it touches
// nothing on disk.
void ModellFajlIrasa(const std::string& FajlNev) { FajlCsere(FajlNev, ModellFajlTartalma(), true); }

void ModellMentes(bool UjNevvel, const std::string& DialogFajlNev) {
  if (!UjNevvel) {
    ELLENORIZ(!ModellFajlNev.empty());
    ModellFajlIrasa(ModellFajlNev);
    return;
  }
  const std::string Nev = MdlFajlNev(DialogFajlNev);
  ModellFajlIrasa(Nev);
  // Set only after the write: if that throws, the model keeps its former name and caption.
  ModellFajlNev = Nev;
  FeliratFrissitese();
}

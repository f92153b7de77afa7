// The model file (".mdl") and the result text file (".txt"): the writer ModellMentes, the
// reader ModellBeolvasas with its checks of damaged files, and the report
// EredmenyFajlIras written after a calculation; the file name of the current model and
// the window states that the model file stores.
//
// Reading works in two steps. ModellFajlElemzes turns the bytes into a TModellFajl and
// checks everything a file can get wrong (tags, counts, indices, numbers, the end of the
// file, and every record's content as its own class would read it) while the model in
// memory stays untouched. Only a file that passed is built into the model
// (ModellFelepites), which first clears the model that was open.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/StatikusSzamitas.h"
#include "model/InformacioKezelo.h"
#include "numerics/Vektorok3D.h"

// ---- Errors ----

// A file could not be read, written or replaced; the text is in both languages. Whatever
// raised it left the model and the files as they were.
class EFajlHiba : public std::runtime_error {
 public:
  explicit EFajlHiba(TKetNyelvuSzoveg Szoveg);
  const TKetNyelvuSzoveg& Szoveg() const { return FSzoveg; }

 private:
  TKetNyelvuSzoveg FSzoveg;
};

// A model file that cannot be a model: what is wrong, the byte offset where the reader
// found it, the section and the 1-based record number in that section (0 when the
// fault is not inside a record).
class EModellFajlHiba : public EFajlHiba {
 public:
  EModellFajlHiba(TKetNyelvuSzoveg Szoveg, std::uint64_t Hely, int Szakasz, int Rekord);
  std::uint64_t Hely() const { return FHely; }
  // The section, numbered as TModellFajlSzakasz.
  int Szakasz() const { return FSzakasz; }
  int Rekord() const { return FRekord; }

 private:
  std::uint64_t FHely;
  int FSzakasz;
  int FRekord;
};

// The sections of the model file in their order.
enum TModellFajlSzakasz : int {
  mszFejlec,           // colours, view, scales, settings
  mszRajzElemek,       // drawing elements
  mszCsomoPontok,      // node positions
  mszVEgesElemek,      // finite elements
  mszFenntartott,      // the reserved block
  mszKenyszerek,       // constraints
  mszTerhek,           // loads
  mszKoordRendszerek,  // node coordinate systems
  mszCsomoPontRendszerek,  // each node's coordinate-system number
  mszFajlVege,         // after the last section
  mszDarab
};
// The section's name in the current language.
std::string ModellFajlSzakaszNeve(int Szakasz);

// ---- The file's content as plain data ----

// The settings header, field by field in file order.
struct TModellFajlFejlec {
  // DrotvazSzin, FeluletSzin, CsomopontSzin, KenyszerSzin, TeherSzin, RajzElemSzin,
  // HatterSzin, KijelolesSzin.
  std::array<std::uint32_t, 8> Szinek{};
  // The view system: i, j, k, origin, axis distortion.
  std::array<T3DVektor, 5> Nezet{};
  bool TeljesKep = false;
  double HosszLeptek = 1.0, AlakzatLeptek = 1.0;
  T3DVektor HelytalloPont;
  double Kepsik = 0.0;
  double EroLeptek = 1.0, NyomatekLeptek = 1.0;
  double DeformacioSzorzo = 1.0;
  std::int32_t SkalazasiMod = 0, SzovegFajlMod = 0;
  std::int32_t SzoHossz = 18, KerekitesJegyei = 9, NRkul = 3;
  bool NRkulAlkalmaz = true;
  bool MegjVezLathato = false, TulajdonsagAblakLathato = false;
  // Vector coordinates, scalar parameters, equation system elements.
  std::array<std::uint8_t, 3> Fajtak{};
  std::array<std::int32_t, 3> Pontossagok{};
  std::int32_t SzovegFajlPontossag = 3;
  std::array<std::int32_t, 3> MasikPontossagok{};
};

// A drawing-element record: its type byte and fields (points first, then the real of
// the circle or the arc), and the bytes after the type byte, which the class reads back.
struct TRajzElemRekord {
  std::uint8_t Tipus = 0;
  std::array<T3DVektor, 4> Pontok{};
  double Valos = 0.0;
  std::string Mezok;
};

// A finite-element record: the class tag, the bytes after the tag up to the node
// indices (the class's own record, read back by its BeOlvas), and the node file indices.
struct TVElemRekord {
  std::uint8_t Helyem = 0;
  std::string SajatRekord;
  std::vector<std::int32_t> CsomoPontIndexek;
  std::uint64_t Hely = 0;  // byte offset of the tag
};

// A constraint or load record: the Tipus byte and the images of parameters 4, 6, 7, 8.
struct TTetelRekord {
  std::uint8_t Tipus = 0;
  std::array<TInformacioFajlKep, 4> Kepek{};
  std::uint64_t Hely = 0;
};

// A node coordinate-system entry: an empty slot, or the marker and the system's vectors.
struct TRendszerBejegyzes {
  bool Ures = true;
  std::int32_t Jelzo = -1;
  std::array<T3DVektor, 5> Vektorok{};
};

struct TModellFajl {
  TModellFajlFejlec Fejlec;
  std::vector<TRajzElemRekord> RajzElemek;
  std::vector<T3DVektor> CsomoPontok;
  std::vector<TVElemRekord> VElemek;
  double FenntartottValos = 0.0;
  std::int32_t FenntartottEgesz = 0;
  std::vector<TTetelRekord> Kenyszerek;
  std::vector<TTetelRekord> Terhek;
  // Positions 1 … m − 1 of KoordRendszerLista (the global system is not stored).
  std::vector<TRendszerBejegyzes> Rendszerek;
  std::vector<std::int32_t> CsomoPontRendszerek;
  // Bytes after the last section (ignored, with a warning).
  std::uint64_t TobbletBajtok = 0;
};

// The record lengths that the layout fixes (tag byte and node indices included for the
// elements, the type byte included for drawing elements).
inline constexpr std::size_t FejlecHossz = 279;
inline constexpr std::size_t TetelRekordHossz = 161;
inline constexpr std::size_t RendszerRekordHossz = 120;
// 0 for a tag or type outside the table.
std::size_t VElemRekordHossz(std::uint8_t Helyem);
std::size_t RajzElemRekordHossz(std::uint8_t Tipus);

// ---- Writing ----

// The full path of the current model file; empty while the model has never been saved
// or opened. The main window shows it in its caption.
extern std::string ModellFajlNev;
// "fenodar - " followed by the file name of ModellFajlNev without its folder.
std::string FoAblakFelirata();
// Installed by the main window: shows a new caption. Null: nothing to show.
using TFeliratBeallitas = void (*)(const std::string& Felirat);
extern TFeliratBeallitas FeliratBeallitas;

// The window states the file stores. The windows keep them up to date while they are
// shown and hidden; after a model was read, ModellBetoltesUtan lets them follow.
extern bool MegjVezAblakLathato;       // the display controller is showing
extern bool TulajdonsagAblakLathato;   // the property window is showing
// Installed by the windowed program: called once after a model was built from a file
// (show or close the windows as stored, refresh the colour panels, take the settings
// window's snapshot). Null: nothing to do.
using TBetoltesUtan = void (*)();
extern TBetoltesUtan ModellBetoltesUtan;

// The whole model file of the model in memory, as bytes. Leaves the model untouched.
std::string ModellFajlTartalma();

// Writes the model to FajlNev: the bytes go into a new file next to it, which replaces
// FajlNev only once it is complete. On failure the old file is untouched, the new one
// is removed and EFajlHiba tells what failed.
void ModellFajlIrasa(const std::string& FajlNev);

// The name the dialog's name is saved under: its extension (if any) replaced by ".mdl".
std::string MdlFajlNev(const std::string& DialogFajlNev);

// "Mentés másként ..." (UjNevvel, with the name the dialog confirmed) or "Mentés" (under
// ModellFajlNev). With a new name ModellFajlNev and the caption change only once the
// file was written.
void ModellMentes(bool UjNevvel, const std::string& DialogFajlNev = {});

// ---- Reading ----

// What building a model from a checked file reports: the items whose parameters their
// own SetParam refused (left as the refusal left them) and other oddities that did not
// stop the reading, in both languages.
struct TModellBeolvasasEredmenye {
  std::vector<TKetNyelvuSzoveg> Figyelmeztetesek;
};

// Parses and checks the bytes of a model file. Touches no model data. EModellFajlHiba
// names the first fault found. Two stored nodes closer than the node tolerance are such
// a fault: they would merge once the elements attach to them, and the file's node
// numbering could not be kept. A stored node that no element refers to (one that carries
// only loads or constraints) is sound: it is made at its stored place with its number.
TModellFajl ModellFajlElemzes(std::string_view Bajtok);

// Clears the model that is open as a new model does (MunkamenetAlaphelyzet, keeping the
// file name) and builds the model of a checked file: settings, view, drawing elements,
// nodes in the file's numbering, elements, constraints, loads, node systems. Tells no
// listener, not even of the steps of the building: its caller does, once the whole
// model is in place.
TModellBeolvasasEredmenye ModellFelepites(const TModellFajl& Fajl);

// Reads FajlNev completely, checks it and only then replaces the open model with it;
// ModellFajlNev := FajlNev and the caption follow; then listeners hear
// vaEredmenyekTorolve, vaModell, vaBeallitasok and vaNezet. On any failure (EFajlHiba,
// EModellFajlHiba) the open model, its file name and every setting stay as they were,
// and no listener hears anything.
TModellBeolvasasEredmenye ModellBeolvasas(const std::string& FajlNev);

// ---- The result text file ----

// The name of the result text file for the model file name by the current text-file
// mode: overwrite → the name with ".txt"; increment → name + k + ".txt" for the first k
// whose file does not exist; no text file → empty.
std::string EredmenyFajlNev(const std::string& ModellFajl);

// The whole report of the current results in the current language, with Idopont as the
// time of saving.
std::string EredmenyFajlSzovege(const std::string& Idopont);

// The current date and time as the report shows it.
std::string AktualisIdopont();

// Writes the report next to ModellFajlNev under EredmenyFajlNev (nothing in the
// no-text-file mode) and returns the name written (empty when none). EFajlHiba when the
// file cannot be written.
std::string EredmenyFajlIras();

// One real of the report: exponent form with Jegyek significant digits and at least
// KitevoJegyek exponent digits ("1.23E+3", "-1.20E-04").
std::string KitevosSzam(double x, int Jegyek, int KitevoJegyek);

// ---- The results as JSON ----

// Every result of the last calculation (Eredmeny its outcome) as one JSON object: the
// freedom count, the check values, the singular degree of freedom, the warnings in the
// current language, per node its places, system, displacement (in the node's system) and
// rotations per group, per element its local displacements and end forces (triangles:
// the largest and smallest of the eight stress kinds), the reactions; Matrixszal adds
// the non-zero cells of the stiffness matrix (1-based) and the load vector; then
// "certified" (null unless the calculation certified its digits: word length, added
// digits, threshold, the fewest digits, where, and the digits of every row) and
// "equilibrium" (the residual force and moment, absolute and relative, and the element
// farthest from equilibrium). Numbers as the shortest text that reads back to the same
// double, null for a value that is not finite.
std::string EredmenyJson(const TSzamitasEredmenye& Eredmeny, bool Matrixszal);

// nodes.csv, elements.csv and reactions.csv of the JSON's nodes, elements and
// reactions into the folder Mappa (made when missing): a header row, one row per item,
// commas between fields and the decimal point whatever the locale, numbers as in the
// JSON, vectors in _x, _y, _z columns, lists in _1, _2, … columns (as many as the
// longest has), empty fields where an item has fewer. Returns the files written;
// EFajlHiba when one cannot be written (the ones before it stay).
std::vector<std::string> EredmenyCsv(const std::string& Mappa);

// The command line of the main window as a core object: the interaction state, the
// nine row descriptors and the cells of the four-column grid, the prompts and parsers of
// the view and copy commands, Enter and Esc, and the serial-number lists with which the
// copy command names what it copies (the entity-list text "V1,V3,K2"). The window's
// grid only mirrors ParancsRacs and hands its keys and typed cells over.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "display/Vaszon.h"
#include "model/Osszetevok.h"
#include "numerics/Vektorok3D.h"

// ---- Interaction state ----

// What a click or an Enter means now; the values are fixed (2 and 14 are unused).
enum TParancsAllapot : std::uint8_t {
  paKijelolve = 0,          // a component was clicked; hovering does not change it
  paAlap = 1,               // idle: hovering highlights and fills the property window
  paNezet = 3,              // "Z-nézet" / "Általános nézet" waits for its input
  paForgatas = 4,           // "Forgatás" waits for its input
  paKepsik = 5,             // "Képsík" waits for its input
  paHelytalloPont = 6,      // "Helytálló pont" waits for its input
  paZoomKezdet = 7,         // zoom window: waiting for the first corner
  paZoomVeg = 8,            // zoom window: the rubber rectangle follows the mouse
  paEltolasKezdet = 9,      // pan: waiting for the first point
  paEltolasVeg = 10,        // pan: the rubber line follows the mouse
  paTorles = 11,            // delete: each click deletes the component under the cursor
  paMasolasKijeloles = 12,  // copy: the components to copy are being chosen
  paMasolasElhelyezes = 13, // copy: the copies follow the mouse
  paForgatasHuzas = 15,     // rotating by a left-button drag
  paZoomHuzas = 16,         // zooming by a Shift + left or a middle-button drag
  paEltolasHuzas = 17,      // panning by a right-button drag
};

extern TParancsAllapot Allapot;

// Objektum, the component under the mouse, lives with the selection (model/Osszetevok.h).
// The last remembered mouse pixel (anchor of drags and two-click commands) and the
// pixel of the last mouse motion.
extern TPixelPont UtolsoEger;
extern TPixelPont UtolsoMozgas;

// The drawing area's cursor.
enum TRajzKurzor : std::uint8_t { rkKereszt, rkKez };
extern TRajzKurzor RajzKurzor;

// ---- Rows and the grid ----

enum TSorTipus : std::uint8_t {
  stNincs = 0,   // no input: the row is skipped
  stVektor = 1,  // three numbers in columns 1, 2, 3
  stSzam = 3,    // one number in column 1; columns 2 and 3 hold "-"
  stElemek = 4,  // an entity list in column 1
};

struct TParancsSor {
  TSorTipus Tipus = stNincs;
  T3DVektor Ertek;  // a single number is kept in A
};

inline constexpr int ParancsSorokSzama = 9;
inline constexpr int ParancsOszlopokSzama = 4;
extern TParancsSor ParancsSorok[ParancsSorokSzama];

// The cells of the grid and what the window shows of it. Column 0 holds the prompts.
struct TParancsRacs {
  int Sorok = 3;  // at least 3, at most ParancsSorokSzama
  std::string Cellak[ParancsSorokSzama][ParancsOszlopokSzama];
  bool Engedelyezve = false;
  int AktualisSor = 0;
  int AktualisOszlop = 1;
  // The grid asks for the focus (consumed by the window).
  bool FokuszKell = false;
  // A line the command line shows after a command ended (column 0 of row 0 while no
  // command runs); empty when there is nothing to say.
  std::string Kozlemeny;
};
extern TParancsRacs ParancsRacs;

// Told after every change of ParancsRacs, Allapot or RajzKurzor that the window shows.
// Null: nobody mirrors the grid.
extern std::function<void()> ParancsSorFrissitese;

// The property window as the interaction sees it; every hook may be null.
struct TTulajdonsagAblakKapcsolat {
  // The window is visible and enabled: a click on a component gives it the focus.
  std::function<bool()> FokuszalhatoE;
  std::function<void()> Fokuszba;
};
extern TTulajdonsagAblakKapcsolat TulajdonsagAblakKapcsolat;

// Sets Objektum and tells the property window through the change notification vaKijeloles,
// whose Kitol is the component to show (null: the window is cleared).
void ObjektumBeallitasa(TAlapOsszetevo* o);
// Clears the property window (vaKijeloles with a null Kitol); Objektum stays.
void TulajdonsagokTorlese();

// Called at the end of every user action of the interaction that changed the model (a
// deletion, one whole copy command): the undo recorder binds here. Null: nothing records.
extern std::function<void()> FelhasznaloiLepesVege;

// Rows := n (at least 3); column 0 of row r := Feliratok[r], ParancsSorok[r].Tipus :=
// Tipusok[r]; "-" into columns 2 and 3 of every stSzam row; the grid enabled and focused.
void ParancsSorokBeallitasa(const std::vector<std::string>& Feliratok,
                            const std::vector<TSorTipus>& Tipusok);
// Columns 1, 2, 3 of row r := v in the vector number format.
void VektorSorba(const T3DVektor& v, int r);
// Ends the current command: cross cursor, paAlap or paKijelolve by the selection, empty
// cells, every row stNincs, grid disabled, copies freed, serial lists cleared, copy
// phase 0.
void ParancsAlaphelyzet();
// Enter: parses the rows and executes the command of Allapot.
void ParancsVegrehajtas();

// Row parsers. HaromSzamBeolvasasa shows "Hibás parancs! Három számot írjon be!" when a
// cell does not convert (the components before it stay written); SzamBeolvasasa gives
// false silently.
bool HaromSzamBeolvasasa(int r);
bool SzamBeolvasasa(int r);

// The menu commands that use the command line.
void ZNezetParancs();
void AltalanosNezetParancs();
void ForgatasParancs();
void KepsikParancs();
void HelytalloPontParancs();
void ZoomParancs();
void EltolasParancs();
// Clears the selection first.
void MasolasParancs();
// Not a command-line command: each click then deletes the component under the cursor.
void TorlesParancs();

// The copies being placed moved to the model point P of pixel (x, y): each of their
// vertex pairs := its place right after the copies were made + (P − O1), O1 the origin
// of the own system of the component the first copy was made from; rows 1 and 2 := P
// and P − O1; the image points recomputed; a redraw when Rajzol.
void MasolatokEgerhez(int x, int y, bool Rajzol = true);

// Keys of the grid: Enter executes, Esc abandons (never marking the model changed).
enum TParancsBillentyu : std::uint8_t { pbEnter, pbEsc };
void ParancsSorBillentyu(TParancsBillentyu b);
// A key released in the grid: while the entities of a copy are chosen, the entity text
// of row 0 becomes the selection.
void ParancsSorBillentyuFel();
// The window writes a typed cell here (rows and columns 0-based).
void CellaBeirasa(int Sor, int Oszlop, std::string_view Szoveg);
// A cell whose text is exactly "-" cannot be selected; otherwise it becomes current.
bool CellaValasztasa(int Sor, int Oszlop);
// Esc seen by the main window while no command runs: back to paAlap, selection and
// property window cleared.
void FoAblakEsc();
// Esc passed on by the property window: selection and property window cleared; True
// when the command grid should take the focus (a command state), else the main window.
bool TulajdonsagAblakEsc();

// ---- Serial-number lists ----

// A set of positive serial numbers (1-based list positions), strictly ascending.
class TSorszamok {
 public:
  std::vector<std::int32_t> SSZ;

  // Inserts Ertek at 1-based position p (clamped to length + 1).
  void SorszamBeszuras(int p, std::int32_t Ertek);
  // Inserts in order; a number already present is ignored.
  void SorszamHozzaadas(std::int32_t Ertek);
  // Linear search; Hely is the 1-based position when found.
  bool SorszamKeresese(std::int32_t Ertek, int& Hely) const;
  void SorszamTorlese(std::int32_t Ertek);
};

// Elements ("V"), constraints ("K"), loads ("T").
extern TSorszamok ElemSorszamok;
extern TSorszamok KenyszerSorszamok;
extern TSorszamok TeherSorszamok;

// The serial-number list of a component's model list; null for anything else.
TSorszamok* OsszetevoSorszamListaja(const TAlapOsszetevo* o);
void SorszamListakTorlese();
// Text → the three lists: upper-cased, everything but digits, commas, V, K and T
// dropped, comma-separated tokens; a token without its letter, a number that does not
// convert and a number below 1 are ignored.
void ElemListaSzovegbol(std::string_view Szoveg);
// The three lists → "V1,V3,K2" (elements, then constraints, then loads); "" when empty.
std::string ElemListaSzovegge();
// The selection made to follow L for the components of list M: members named in L are
// added (finite elements at the front), selected members not named are dropped. One
// redraw when anything changed.
void KijelolesSorszamokbol(const TSorszamok& L, const TOsszetevoLista& M);

// The property window's content and rules without a window: the rows of the shown
// component (name, value text, accepted flag, parameter index), which rows may be
// selected, the editor's first text, committing an edited text through SetParam, value
// stepping with the arrow keys, and the caret rules of the vector editor. The window
// (ui/TulajdonsagAblak) draws the rows and turns keys and clicks into these calls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/Ertesitesek.h"
#include "model/InformacioKezelo.h"

class TOsszetevo;

// The window's tag: what the window is doing.
enum TTulajdonsagMod : int {
  tmSzerkesztes = 0,    // editing in MODEL BUILDING
  tmUjOsszetevo = 1,    // a component created from the menu is being filled in
  tmKiertekeles = 2,    // read-only display in EVALUATION
};

// How a row's value can be stepped with Left and Right.
enum TLeptetes : int {
  ltNincs,         // no stepping
  ltErtekLista,    // an element's material or section value: the distinct-value list
  ltKapcsolo,      // a boolean switch ("  <=>")
  ltRendszer,      // a node's coordinate system (rows 4 to 7 of a node)
  ltIrany,         // a constraint's direction ("  <=>")
};

// The row marker and what the window shows in one row.
struct TTulajdonsagSor {
  std::string Nev;        // column 0: the label and its stepping marker
  std::string Ertek;      // column 1
  bool Ervenyes = false;  // the row holds an accepted value
  int Azonosito = 0;      // the parameter index (1-based); 0 for a result row
  bool Irhato = false;
  TInfoTipus Tipus = itErdektelen;
  TLeptetes Leptetes = ltNincs;
};

enum TElfogadas : int {
  elElutasitva,  // not converted or refused by SetParam: nothing changed
  elElfogadva,   // applied
  elKesz,        // applied, and with it every row of a new component is accepted
};

class TTulajdonsagTabla {
 public:
  TTulajdonsagMod Mod = tmSzerkesztes;
  // The component shown; null when the rows are empty. Not owned.
  TOsszetevo* AktualOsszetevo = nullptr;
  std::vector<TTulajdonsagSor> Sorok;
  // The current row (0-based), or -1 when there is none.
  int AktualisSor = -1;
  // Called after every refill or clearing (the window first abandons an open editor,
  // then redraws) and after a single row changed (Sor ≥ 0).
  std::function<void(int Sor)> Valtozott;
  // In EVALUATION: the result rows of a component (label, value text), appended
  // read-only after its parameters. Installed by the program; empty: no result rows.
  std::function<std::vector<std::pair<std::string, std::string>>(const TOsszetevo&)> EredmenySorai;

  // The rows of C's parameters: read-only values shown, writable ones empty ("(  ;  ;  )"
  // for vectors) and not accepted; the current row is the first writable one (the last
  // row when none is). In EVALUATION the results of C follow as read-only rows.
  void OsszetevoMegjelenitese(TOsszetevo* C);
  // As OsszetevoMegjelenitese, then every row shows C's value.
  void OsszetevoErtekeivel(TOsszetevo* C);
  // No component, no rows.
  void TulajdonsagokTorlese();
  // A component changed one of its own parameters: the row of Index shows the value and
  // is accepted. Nothing when C is not shown or no row shows Index.
  void ParameterFrissitese(const TOsszetevo& C, int Index, const TInformacio& Ertek);

  // What the table hears (join it to the notifications): vaOsszetevo refreshes a row
  // (ParameterFrissitese); vaKijeloles with a component shows its values, without one
  // clears the rows when no component is under the mouse (Objektum null). While a new
  // component is being filled in, vaKijeloles changes nothing.
  void Figyeles(const TErtesites& E);
  static constexpr std::uint32_t FigyeltValtozasok = (1u << vaOsszetevo) | (1u << vaKijeloles);

  // A row may be selected: not in EVALUATION, and only a writable row.
  bool KivalaszthatoE(int Sor) const;
  // The row that a move from Sor by Irany (+1 down, −1 up) selects: read-only rows are
  // skipped; Sor itself when no selectable row lies that way.
  int Szomszed(int Sor, int Irany) const;

  // The editor's first text for row Sor: the cell's text for a new component, the
  // value at full precision otherwise (a boolean as its word).
  std::string SzerkesztoSzovege(int Sor) const;

  // Commits Szoveg to row Sor: converted by the row's type and given to SetParam. When
  // accepted, Kiirt and the cell get the value the component now holds (display form),
  // the row is accepted and ModellValtozott is set; when refused, Kiirt is the cell's
  // previous text and nothing changed.
  TElfogadas Elfogadas(int Sor, std::string_view Szoveg, std::string& Kiirt);

  // Left (Jobbra false) or Right on row Sor: the text to commit through Elfogadas (for
  // the coordinate system: the number to commit to the system row, whose index
  // CelSor gets). False when there is nothing to step to.
  bool Leptetes(int Sor, bool Jobbra, std::string& Szoveg, int& CelSor) const;

  // Every row holds an accepted value.
  bool MindErvenyes() const;

  // The message of a refused value, in the current language.
  static const char* ElutasitasSzovege();

 private:
  // The row's value is the component's (not a new component's row still to be given).
  bool Tartott(const TTulajdonsagSor& s) const;
  bool IranyLeptetes(bool Jobbra, const std::string& Cella, std::string& Szoveg) const;
  void Ertesites(int Sor) const {
    if (Valtozott) Valtozott(Sor);
  }
};

// The one table of the program, bound to the property window.
extern TTulajdonsagTabla TulajdonsagTabla;

// ---- The vector editor's caret rules ----
// The text is "( A ; B ; C )"; Kurzor is the caret position (0 = before the first
// character). Typed characters are the digits, "+", "-", "E", "e" and the decimal
// separator TizedesJel.

// A typed character is accepted: one of those above, and neither neighbour of the caret
// is "(", ")" or ";". Backspace (c == '\b') is accepted unless the character before the
// caret is a blank, "(", ")" or ";".
bool VektorKarakterElfogadhato(std::string_view Szoveg, std::size_t Kurzor, char c);
// Delete is accepted unless the character after the caret is a blank, "(", ")" or ";".
bool VektorTorlesElfogadhato(std::string_view Szoveg, std::size_t Kurzor);
// The caret after Left or Right: over " ; " in one step; not before "( " nor after " )".
std::size_t VektorKurzorBalra(std::string_view Szoveg, std::size_t Kurzor);
std::size_t VektorKurzorJobbra(std::string_view Szoveg, std::size_t Kurzor);

// How far the results of a calculation can be trusted: the equilibrium audit that every
// calculation makes (loads and unfiltered reactions summed in the extended arithmetic,
// each element's own end forces), and the certified digits of a calculation solved once
// more at a longer word length; their texts in both languages.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "analysis/StatikusSzamitas.h"

// ---- Settings of the program (not stored in the model file) ----

// The digits added to the word length for the second solution: 8.
extern int MegbizhatoTobbletJegyek;
// Fewer certified digits than this give a warning: 6.
extern int MegbizhatoJegyKuszob;
// A relative residual above this gives a warning: 1e-9.
extern double EgyensulyKuszob;

// ---- Where a value sits in the solution ----

struct TSzabadsagFokHelye {
  int Sorszam = 0;           // the degree of freedom, 1-based; 0: none
  int CsomoPontSorszam = 0;  // the node's serial number
  TSzabadsagfokTipus Tipus = sfElmozdulas;
  int Tengely = 0;           // 0, 1, 2: x, y, z of the node's coordinate system
  int Csoport = 0;           // the rotation group (0 for displacements)
};

// The place of every row of the solution, from the nodes' first freedom numbers:
// displacements, then three rotations per group in the order of the groups' ordinals.
std::vector<TSzabadsagFokHelye> SzabadsagFokHelyei();

// The extended solution of the current results, kept by the calculation (null without
// results): the audit and the certified digits read it.
extern std::unique_ptr<TSzamMatrix> SzmEredmSzf;

// ---- The equilibrium audit ----

struct TEgyensulyEllenorzes {
  bool Van = false;  // made for the current results
  // Σ applied loads + reactions: the force, and the moment about the global origin.
  double Ero = 0.0, Nyomatek = 0.0;
  // The same relative to the largest load (for a model loaded only by prescribed
  // displacements: the largest reaction); moments relative to the largest moment
  // of a load or reaction, or the largest force times the farthest node's distance.
  double RelativEro = 0.0, RelativNyomatek = 0.0;
  // The element whose own end forces are farthest from equilibrium (serial number, 0
  // when there is none), the force and the moment (about its first node) left over,
  // and the larger of the two relative to the element's largest end force (moment:
  // times its largest distance from the first node).
  int Elem = 0;
  double ElemEro = 0.0, ElemNyomatek = 0.0, ElemRelativ = 0.0;
  // The larger relative residual of the whole model.
  double Legnagyobb() const { return RelativEro > RelativNyomatek ? RelativEro : RelativNyomatek; }
};

// The audit of the current results (valid while VanSzamitasiEredm).
extern TEgyensulyEllenorzes Egyensuly;

// K·u − f at the constrained degrees of freedom before the order-of-magnitude filter
// (zero elsewhere), from the kept extended solution: the reactions of the run digit
// for digit. Null without results.
std::unique_ptr<TSzamMatrix> SzuretlenReakciok();
// The audit of the current results with Reakciok as the reactions.
TEgyensulyEllenorzes EgyensulyMerlege(const TSzamMatrix& Reakciok);
// The warnings of an audit: the residual force, the residual moment, the element
// farthest from equilibrium, each when its relative figure exceeds EgyensulyKuszob.
std::vector<TKetNyelvuSzoveg> EgyensulyFigyelmeztetesek(const TEgyensulyEllenorzes& Egyensuly);
// Egyensuly := the audit with the unfiltered reactions; a residual or an element
// imbalance above EgyensulyKuszob becomes a warning of Eredmeny. Called by every
// completed calculation.
void EgyensulyEllenorzes(TSzamitasEredmenye& Eredmeny);

// ---- Certified digits ----

struct TMegbizhatoJegyek {
  bool Van = false;   // made for the current results
  int SzoHossz = 0;   // the word length of the calculation
  int Tobblet = 0;    // the digits added for the second solution
  // Per row of the solution: the leading digits on which both solutions agree, at
  // most SzoHossz (a prescribed displacement: SzoHossz). A value smaller than a
  // thousandth of the largest of its kind (displacements or rotations) is measured
  // against that thousandth: rounding noise on a value that is zero is no lost digit.
  std::vector<int> Jegyek;
  // The fewest, and where (the first such row); SzoHossz without free rows.
  int Legkevesebb = 0;
  TSzabadsagFokHelye Hely;
};

// The certified digits of the current results (valid while VanSzamitasiEredm).
extern TMegbizhatoJegyek MegbizhatoJegyek;

// The static solution (StatikusSzamitas, whose results it leaves digit for digit as
// they are) followed by the same system solved again at SzoHossz + Tobblet digits from
// the assembled stiffness matrix and load vector; fills MegbizhatoJegyek and warns
// when the fewest digits are below MegbizhatoJegyKuszob. A failure of the second
// solution (a stop, memory) leaves the first run's results and says so in the
// warnings. The window calls it on its calculation thread; while the second solution
// runs, SzoHossz holds the longer word length (restored afterwards, also on failure).
TSzamitasEredmenye MegbizhatoSzamitas(TSzamolasJelentes& Jelentes, int Tobblet = MegbizhatoTobbletJegyek);
TSzamitasEredmenye MegbizhatoSzamitas(int Tobblet = MegbizhatoTobbletJegyek);
// The second half of MegbizhatoSzamitas after a successful run Er whose results are
// installed (the window's run hands them over first): nothing when Er failed.
void MegbizhatoJegyekSzamitasa(TSzamolasJelentes& Jelentes, int Tobblet, TSzamitasEredmenye& Er);

// Forgets the audit and the certified digits (with the results they belong to).
void MegbizhatosagTorlese();

// ---- Texts ----

// The caption of the menu command beside "Számítás", by language number − 1.
extern const char* const MegbizhatoSzamitasFelirata[2];

// The status bar's line after a calculation, in the current language:
// "Megbízható jegyek: 14 · Egyensúly: 3E-17" (without certified digits only the
// second part); empty without results.
std::string MegbizhatosagSzovege();
// A place in the solution in the current language: "3. csomópont, x irányú
// elmozdulás" / "node 3, displacement along x" (rotations with their group).
std::string SzabadsagFokSzovege(const TSzabadsagFokHelye& Hely);
// A relative figure as the status bar shows it: one significant digit, "3E-17"; "0".
std::string RovidSzam(double x);

// The linear static analysis of the model: numbering the degrees of freedom, assembling
// the stiffness matrix and the load vector, building in the prescribed displacements,
// solving in extended precision, the reactions and their order-of-magnitude filter, the
// elements' own results, the displaced nodes and the reaction objects; the result
// objects that live between a calculation and the return to model building, and their
// release.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "analysis/SzamolasJelentes.h"
#include "model/ModellAllapot.h"
#include "model/VElemKezelo.h"
#include "numerics/Matrixok.h"

// ---- Results ----

// The matrices of one calculation (null while it has none). A run fills its own object
// aside; on the calling thread it is handed over to SzamitasiEredmenyek, the one that
// the rest of the program (equation viewer, result file, display) reads.
struct TSzamitasiEredmenyek {
  // OsszSzf × 1: empty for a free degree of freedom, the prescribed value for a
  // constrained one.
  std::unique_ptr<TMatrix> SzfVektor;
  // The assembled stiffness matrix K.
  std::unique_ptr<TNegyzetesMatrix> GlobMerevs;
  // The boundary-condition-modified matrix after its decomposition in place.
  std::unique_ptr<TNegyzetesMatrix> ModGlobMerevs;
  // The assembled load vector f.
  std::unique_ptr<TMatrix> Teher;
  // The displacements and rotations of all degrees of freedom, in node systems.
  std::unique_ptr<TMatrix> EredmSzf;
  // K·u − f at the constrained degrees of freedom (0 elsewhere), filtered.
  std::unique_ptr<TMatrix> Reakc;
  // The solution for the right-hand side of row sums: ideally all ones.
  std::unique_ptr<TMatrix> ProbaVektor;
  double ProbaMax = 0.0, ProbaMin = 0.0;
  std::uint16_t OsszSzf = 0;
  // The extended solution vector while a run works (from the solve until it is
  // converted back); null otherwise.
  std::unique_ptr<TSzamMatrix> SzmSzf;
  // The run completed: the matrices are results. Once handed over, the model's flag
  // VanSzamitasiEredm (model/ModellAllapot.h) follows it.
  bool VanSzamitasiEredm = false;
};

// The results handed over last; empty while no results exist. The names below are its
// fields, as the rest of the program knows them.
extern TSzamitasiEredmenyek SzamitasiEredmenyek;
extern std::unique_ptr<TMatrix>& SzfVektor;
extern std::unique_ptr<TNegyzetesMatrix>& GlobMerevs;
extern std::unique_ptr<TNegyzetesMatrix>& ModGlobMerevs;
extern std::unique_ptr<TMatrix>& Teher;
extern std::unique_ptr<TMatrix>& EredmSzf;
extern std::unique_ptr<TMatrix>& Reakc;
extern std::unique_ptr<TMatrix>& ProbaVektor;
extern double &ProbaMax, &ProbaMin;
extern std::uint16_t& OsszSzf;
extern std::unique_ptr<TSzamMatrix>& SzmSzf;

// ---- Outcome ----

// A text in both languages.
struct TKetNyelvuSzoveg {
  std::string Magyar;
  std::string Angol;
  // The text of the current language (Nyelv).
  const std::string& Aktualis() const;
};

// A failure inside the calculation that the user is told about, in both languages.
// Raised inside the procedure and turned into its outcome; never leaves it.
class ESzamitasHiba : public std::runtime_error {
 public:
  explicit ESzamitasHiba(TKetNyelvuSzoveg Szoveg);
  const TKetNyelvuSzoveg& Szoveg() const { return FSzoveg; }

 private:
  TKetNyelvuSzoveg FSzoveg;
};

// The degree of freedom at which the decomposition found no pivot.
struct TSzingularisSzabadsagFok {
  int Sorszam = 0;           // the column, 1-based (the degree of freedom's number)
  int CsomoPontSorszam = 0;  // the node's serial number
  TSzabadsagfokTipus Tipus = sfElmozdulas;
  int Tengely = 0;   // 0, 1, 2: x, y, z of the node's coordinate system
  int Csoport = 0;   // the rotation group (0 for displacements)
  // The pivot there was not an exact zero but no larger than the rounding of the
  // column's diagonal (a mechanism that rounding kept from showing a zero).
  bool Kerekitesben = false;
};

// What a calculation ended with. StatikusSzamitas never throws: every failure ends the
// run in order (partial results released, no results) and comes back here.
struct TSzamitasEredmenye {
  // Results exist (VanSzamitasiEredm); false: the calculation failed or was refused.
  bool Sikeres = false;
  // Why it failed (when not Sikeres).
  TKetNyelvuSzoveg Hiba;
  // It failed because a stop was asked for (MegszakitasKerese) while it ran: no results,
  // nothing of the run kept.
  bool Megszakitva = false;
  // The modified stiffness matrix was singular (the run still completed).
  bool Szingularis = false;
  // Where the decomposition stopped; Sorszam 0 when the matrices cannot tell.
  TSzingularisSzabadsagFok MegalltSzabadsagFok;
  // Warnings of a completed run, the singular system first.
  std::vector<TKetNyelvuSzoveg> Figyelmeztetesek;

  // Everything the user should read, in the current language, one line each; empty
  // after a clean run.
  std::string Uzenet() const;
};

// ---- Operation texts ----

enum TSzamitasMuvelet : int {
  muMatrixokFeltoltese,
  muKenyszerekBeepitese,
  muMerevsegiMatrixFelepitese,
  muPeremfeltetelekBeepitese,
  muMerevsegiMatrixBontasa,
  muEgyenletrendszerMegoldasa,
  muReakciokSzamitasa,
  muElemSajatMatrixok,
  muMemoriaFelszabaditasa,
  muDarab
};
// Indexed by [operation][language number − 1].
extern const std::array<std::array<const char*, 2>, muDarab> SzamitasMuveletSzovegek;
// The text of an operation in the current language.
std::string SzamitasMuveletSzovege(TSzamitasMuvelet m);

// ---- Progress of the procedure's own phases ----
// Step 8 reports its two conversions as phases 1 and 2 of 2 with the conversions' cell
// counters (HaladasKesz, HaladasOsszes of the matrices).
extern std::atomic<int> SzamitasFazis;
extern std::atomic<int> SzamitasFazisokSzama;

// ---- Procedures ----

// The static solution of the model in the lists, reported through Jelentes, on the
// calling thread. A model with more degrees of freedom than the 16-bit matrices can
// number is refused before anything is built. Old results are released first
// (vaEredmenyekTorolve); a successful run ends with vaEredmenyekLetrejottek. A stop
// request (MegszakitasKerese, from any thread) made after the run began ends it within
// about a second as a failed run with Megszakitva set; the run clears the request when
// it begins and when it ends.
TSzamitasEredmenye StatikusSzamitas(TSzamolasJelentes& Jelentes);
// The same without reporting.
TSzamitasEredmenye StatikusSzamitas();

// One calculation in its two halves. Szamitas solves (numbering, assembly, extended
// solution, reactions, the elements' own results) into the run's own results on any
// thread; it touches no list that a redraw walks and no result that is shown, and
// whatever it raises is kept as a std::exception_ptr. Atadas, on the thread that owns
// the model, rethrows that exception there and turns it into the outcome (partial
// results released), or moves the nodes to their displaced places, creates the
// reaction objects and hands the results over to SzamitasiEredmenyek. Neither half
// notifies; the caller prepares the run with SzamitasElokeszitese.
class TSzamitasMunka {
 public:
  explicit TSzamitasMunka(TSzamolasJelentes& Jelentes);
  ~TSzamitasMunka();
  TSzamitasMunka(const TSzamitasMunka&) = delete;
  TSzamitasMunka& operator=(const TSzamitasMunka&) = delete;
  void Szamitas() noexcept;
  TSzamitasEredmenye Atadas();

 private:
  struct TBelso;
  std::unique_ptr<TBelso> B;
};

// Before a run, on the calling thread: the old results released (vaEredmenyekTorolve)
// and the stop request cleared. A programming error while another run is going.
void SzamitasElokeszitese();

// Releases every result: the result matrices, the reactions, the elements' results and
// diagrams, the nodes' displaced places; no results afterwards. Harmless when there are
// none. Listeners hear vaEredmenyekTorolve (on the calling thread).
void SzamitasiEredmenyekTorlese();
// The same without the notification: for a run and for resets that notify once at
// their end.
void SzamitasiEredmenyekElengedese();

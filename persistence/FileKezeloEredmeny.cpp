// The result text file written after a calculation: the check values, the finite
// elements class by class, the nodes, the node coordinate systems, the constraints, the
// loads and the reactions, as fixed-width columns separated by "|".
//
// Widths are counted in characters, not bytes: the Hungarian labels and texts are UTF-8.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <variant>

#include "analysis/StatikusSzamitas.h"
#include "elements/VElemek.h"
#include "elements/VElemekHaromszog.h"
#include "model/Beallitasok.h"
#include "model/ModellAllapot.h"
#include "model/TerhekEsKenyszerek.h"
#include "model/VElemKezelo.h"
#include "numerics/Szamok.h"
#include "persistence/FileKezelo.h"
#include "persistence/FileKezeloBelso.h"

// ---- Numbers ----

std::string KitevosSzam(double x, int Jegyek, int KitevoJegyek) {
  // to_chars would give "nan" or "inf" for these, text without an exponent, and the cutting at 'e'
  // below relies on there being one.
  if (std::isnan(x)) return "NAN";
  if (std::isinf(x)) return x > 0 ? "INF" : "-INF";
  x += 0.0;  // -0 is written as 0
  // Seventeen significant digits are enough to tell any two doubles apart. The clamp also keeps
  // the precision passed below, Jegyek - 1, from going negative.
  Jegyek = std::clamp(Jegyek, 1, 17);
  char Puffer[64];
  const auto r = std::to_chars(Puffer, Puffer + sizeof Puffer, x, std::chars_format::scientific,
                               Jegyek - 1);
  const std::string s(Puffer, r.ptr);
  // For 1234.6 with Jegyek 4, to_chars gives "1.235e+03". The mantissa is "1.235", the sign '+'
  // and the exponent "03", which becomes "3", so the result is "1.235E+3", or "1.235E+03" when
  // KitevoJegyek is 2.
  const std::size_t e = s.find('e');
  std::string Mantissza = s.substr(0, e);
  // to_chars writes a point whatever the locale, so the program's own decimal sign is put in here.
  std::replace(Mantissza.begin(), Mantissza.end(), '.', TizedesJel);
  const char Elojel = s[e + 1];
  std::string Kitevo = s.substr(e + 2);
  // The exponent comes with at least two digits. Its leading zeros go, and "00" has nothing else,
  // so it becomes a single "0".
  const std::size_t Elso = Kitevo.find_first_not_of('0');
  Kitevo = Elso == std::string::npos ? "0" : Kitevo.substr(Elso);
  // KitevoJegyek is a least width: a longer exponent keeps all its digits, since cutting it would
  // change the value.
  if (static_cast<int>(Kitevo.size()) < KitevoJegyek)
    Kitevo.insert(0, static_cast<std::size_t>(KitevoJegyek) - Kitevo.size(), '0');
  return Mantissza + "E" + Elojel + Kitevo;
}

namespace {

// Counts decimal digits without the sign; 0 has one digit, as the loop does not run for it.
int Jegyei(long long n) {
  n = std::llabs(n);
  int d = 1;
  while (n >= 10) {
    n /= 10;
    ++d;
  }
  return d;
}

// The exponent width of one value: the digits of |⌊log10 |x|⌋| (1 for 0).
int KitevoSzelessege(double x) { return Jegyei(NagysagRendje(x)); }
// The three components are written with one exponent width, so the widest of them decides.
int KitevoSzelessege(const T3DVektor& v) {
  return std::max({KitevoSzelessege(v.A), KitevoSzelessege(v.B), KitevoSzelessege(v.C)});
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so "Fő 1" is 4 characters
// although it takes 5 bytes.
std::size_t Karakterek(const std::string& s) {
  std::size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// A text longer than w is returned whole, never cut. The test also keeps the unsigned w - n from
// wrapping round.
std::string Balra(const std::string& s, std::size_t w) {
  const std::size_t n = Karakterek(s);
  return n >= w ? s : s + std::string(w - n, ' ');
}

// Cells are aligned to the right with this, while the headings are aligned to the left with Balra.
// Here too an overlong text stays whole and pushes the rest of its line along.
std::string Jobbra(const std::string& s, std::size_t w) {
  const std::size_t n = Karakterek(s);
  return n >= w ? s : std::string(w - n, ' ') + s;
}

// The result is a plain pointer, so callers turn it into a std::string before appending anything
// with +.
const char* Sz(const char* Magyar, const char* Angol) { return NyelvSzerint(Magyar, Angol); }

// ---- Tables ----

using TCella = std::variant<std::string, double, T3DVektor>;

// The kind decides how TTablazat works out a column's width, while the type held in each cell
// decides how the cell is printed. The two must agree for the lines to match.
enum TOszlopFajta { ofSzoveg, ofValos, ofVektor };

// What Szel means depends on Fajta, so changing a column's kind means giving its Szel a new value
// as well.
struct TOszlop {
  std::string Cim;
  TOszlopFajta Fajta = ofSzoveg;
  // Text and integer columns: the width. Real and vector columns: a lower bound of the
  // exponent width shared with other tables (0: only this table's values count).
  std::size_t Szel = 0;
  // Real columns: the least width whatever the values.
  std::size_t MinSzel = 0;
};

// Collects all rows before writing any, because the width of a real or vector column depends on
// the largest exponent in it. Sor is called for each row, then Kiir appends the finished table to
// the text.
class TTablazat {
 public:
  TTablazat(std::vector<TOszlop> Oszlopok, int Jegyek) : Oszlopok(std::move(Oszlopok)), q(Jegyek) {}

  // A row needs one cell for each column, in column order: KitevoSzel and Kiir index the cells by
  // column number and do not check the count.
  void Sor(std::vector<TCella> Cellak) { Sorok.push_back(std::move(Cellak)); }

  // The exponent width of real or vector column c over this table's rows, at least the
  // column's shared bound.
  int KitevoSzel(std::size_t c) const {
    // The start value of 1 covers a table without rows and a shared bound of 0.
    int e = std::max<int>(1, static_cast<int>(Oszlopok[c].Szel));
    for (const auto& s : Sorok) {
      // get_if gives null when the cell holds another type, so text cells do not affect the width.
      if (const double* x = std::get_if<double>(&s[c])) e = std::max(e, KitevoSzelessege(*x));
      if (const T3DVektor* v = std::get_if<T3DVektor>(&s[c])) e = std::max(e, KitevoSzelessege(*v));
    }
    return e;
  }

  void Kiir(std::string& Ki) const {
    const std::size_t n = Oszlopok.size();
    std::vector<int> e(n, 1);
    std::vector<std::size_t> w(n);
    for (std::size_t c = 0; c < n; ++c) {
      // Text columns take the width the caller worked out; their cells are not measured here.
      if (Oszlopok[c].Fajta == ofSzoveg) {
        w[c] = Oszlopok[c].Szel;
        continue;
      }
      e[c] = KitevoSzel(c);
      // The 4 is for the number's sign, the decimal sign, the 'E' and the exponent's sign. With q
      // = 4 and an exponent width of 1 this gives 9, the length of "-1.235E+3".
      const std::size_t wv = static_cast<std::size_t>(e[c] + q + 4);
      // A vector column holds three such numbers and the two spaces between them, so 9 becomes 29.
      // MinSzel is applied to real columns only.
      w[c] = Oszlopok[c].Fajta == ofValos ? std::max(wv, Oszlopok[c].MinSzel) : 3 * wv + 2;
    }
    std::string Fej;
    for (std::size_t c = 0; c < n; ++c) {
      if (c > 0) Fej += '|';
      Fej += Balra(Oszlopok[c].Cim, w[c]);
    }
    // The rule is measured on the finished heading line, so it fits even where a heading is wider
    // than its column.
    Ki += Fej + '\n' + std::string(Karakterek(Fej), '-') + '\n';
    for (const auto& s : Sorok) {
      for (std::size_t c = 0; c < n; ++c) {
        if (c > 0) Ki += '|';
        // Must be the same formula as in the width loop above, or the vector cells would not fill
        // their column.
        const std::size_t wv = static_cast<std::size_t>(e[c] + q + 4);
        if (const std::string* t = std::get_if<std::string>(&s[c]))
          Ki += Jobbra(*t, w[c]);
        else if (const double* x = std::get_if<double>(&s[c]))
          Ki += Jobbra(KitevosSzam(*x, q, e[c]), w[c]);
        else {
          // Each component is padded on its own, so that x, y and z stand under each other from
          // row to row.
          const T3DVektor& v = std::get<T3DVektor>(s[c]);
          Ki += Jobbra(KitevosSzam(v.A, q, e[c]), wv) + ' ' + Jobbra(KitevosSzam(v.B, q, e[c]), wv) +
                ' ' + Jobbra(KitevosSzam(v.C, q, e[c]), wv);
        }
      }
      Ki += '\n';
    }
  }

 private:
  std::vector<TOszlop> Oszlopok;
  std::vector<std::vector<TCella>> Sorok;
  // The number of significant digits of every real in the table; it enters both the widths and the
  // printed numbers.
  int q;
};

// The underline is counted in characters, so that accented Hungarian titles do not get a longer
// one.
void Cim(std::string& Ki, const std::string& Szoveg) {
  Ki += Szoveg + '\n' + std::string(Karakterek(Szoveg), '-') + '\n';
}

// ---- The pieces of a row ----

int CsomoPontSorszama(const TCsomoPont* c) { return c ? c->ModellListaHelye() + 1 : 0; }

// The digits of (node count + 1): the width of one node number.
int CsomoPontJegyek() { return Jegyei(static_cast<long long>(CsomoPontLista.Darab()) + 1); }

// Every number is padded to the digits of the node count plus one. With 120 nodes that is 3
// digits, so nodes 7 and 120 give "  7 120".
std::string CsomoPontokCellaja(const TVElem& e) {
  const std::size_t d = static_cast<std::size_t>(CsomoPontJegyek());
  std::string s;
  for (std::size_t k = 0; k < e.CsomoPontok.size(); ++k) {
    if (k > 0) s += ' ';
    s += Jobbra(std::to_string(CsomoPontSorszama(e.CsomoPontok[k])), d);
  }
  return s;
}

// Allows one space for each node, one more than the cell uses. The least width of 9 is the length
// of "Glob.csp." and "Glob.node". Two nodes of 3 digits give 2 * 4 = 8, so 9 is used.
std::size_t CsomoPontokSzelessege(std::uint8_t Helyem) {
  return std::max<std::size_t>(CSPSzam(Helyem) * static_cast<std::size_t>(CsomoPontJegyek() + 1), 9);
}

// Only for parameters stored as reals; the group numbers of beams are read through EgeszSzam
// instead.
double Valos(const TVElem& e, int Index) { return e.GetParam(Index).ValosSzam; }

// The stored end force f(Sor) of the last calculation; 0 without one.
double VegEro(const TVElem& e, int Sor) {
  const TMatrix* f = TeljesVElem(&e)->SajatTeherMatrix.get();
  // Rows count from 1. An element with no stored matrix, or with one too small for this row, is
  // written as 0 and is not an error.
  if (!f || Sor > f->SorokSzama() || f->OszlopokSzama() < 1) return 0.0;
  return f->SzamOlv(Sor, 1);
}

// The elements of one class in VElemLista order, with their serial numbers.
std::vector<std::pair<int, const TVElem*>> OsztalyElemei(std::uint8_t Helyem) {
  // The number is the element's place in the whole list, counted from 1, and not its place within
  // the class. The numbers in one table may therefore have gaps.
  std::vector<std::pair<int, const TVElem*>> v;
  for (int h = 0; h < VElemLista.Darab(); ++h)
    if (VElemLista[h]->Helyem() == Helyem) v.emplace_back(h + 1, VElemLista[h]);
  return v;
}

// The shared exponent width of real parameter Index (or of end force f(Sor) when Index
// is 0) over the elements of the given classes.
std::size_t KozosKitevo(std::initializer_list<std::uint8_t> Osztalyok, int Index, int Sor = 0) {
  int e = 1;
  for (int h = 0; h < VElemLista.Darab(); ++h) {
    const TVElem& v = *VElemLista[h];
    // Other classes are skipped before the read, because the same index may mean another parameter
    // there.
    if (std::find(Osztalyok.begin(), Osztalyok.end(), v.Helyem()) == Osztalyok.end()) continue;
    // Index 0 is the switch to end forces, so parameter 0 cannot be asked for through this
    // function.
    e = std::max(e, KitevoSzelessege(Index ? Valos(v, Index) : VegEro(v, Sor)));
  }
  return static_cast<std::size_t>(e);
}

std::string Sorszam(int n) { return std::to_string(n); }

// ---- Sections ----

void VEgesElemek(std::string& Ki, int q) {
  const bool Eredmeny = VanSzamitasiEredm;
  // Taken from the count of all elements, so the number column is equally wide in every element
  // table. The least widths, 3 and 4, are the lengths of "No." and "Ssz.".
  const std::size_t SszSzel = std::max<std::size_t>(
      static_cast<std::size_t>(Jegyei(VElemLista.Darab())), Nyelv == 2 ? 3 : 4);
  const std::string Ssz1 = Sz("Ssz.", "No."), Ssz2 = Sz("SSz.", "No.");
  const std::string GlobCsp = Sz("Glob.csp.", "Glob.node");

  // Truss bars.
  if (auto Elemek = OsztalyElemei(TD1C2S2::OsztalyHelye); !Elemek.empty()) {
    Ki += '\n';
    Cim(Ki, "TD1C2S2");
    // The exponent widths of A and E are taken over classes 1 and 2 together, so these columns
    // come out equally wide in the truss and the beam table.
    std::vector<TOszlop> Oszlopok{{Ssz1, ofSzoveg, SszSzel},
                                  {GlobCsp, ofSzoveg, CsomoPontokSzelessege(1)},
                                  {"A", ofValos, KozosKitevo({1, 2}, TD1C2::SorA)},
                                  {"E", ofValos, KozosKitevo({1, 2}, TD1C2::SorE)}};
    // The N heading and its cell in the row loop depend on the same flag; one without the other
    // would break the rule of one cell per column.
    if (Eredmeny) Oszlopok.push_back({"N", ofValos, KozosKitevo({1, 2}, 0, 1)});
    TTablazat T(Oszlopok, q);
    for (const auto& [n, e] : Elemek) {
      std::vector<TCella> s{Sorszam(n), CsomoPontokCellaja(*e), Valos(*e, TD1C2::SorA), Valos(*e, TD1C2::SorE)};
      if (Eredmeny) s.emplace_back(VegEro(*e, 1));
      T.Sor(std::move(s));
    }
    T.Kiir(Ki);
  }

  // Beams.
  if (auto Elemek = OsztalyElemei(TD1C2S12::OsztalyHelye); !Elemek.empty()) {
    // g becomes the digits of the largest group number at either end of any beam, so both numbers
    // in the cell get the same width.
    int g = 1;
    for (const auto& [n, e] : Elemek)
      g = std::max({g, Jegyei(e->GetParam(TD1C2::SorKezdoCsoport).EgeszSzam), Jegyei(e->GetParam(TD1C2::SorVegCsoport).EgeszSzam)});
    // The cell takes 2 * g + 1 characters. The least widths 5 and 7 are the lengths of "Group" and
    // "Csoport".
    const std::size_t CsopSzel = std::max<std::size_t>(static_cast<std::size_t>(2 * g + 2), Nyelv == 2 ? 5 : 7);
    Ki += '\n';
    Cim(Ki, "TD1C2S12-1");
    TTablazat T1({{Ssz1, ofSzoveg, SszSzel},
                  {GlobCsp, ofSzoveg, CsomoPontokSzelessege(2)},
                  {Sz("Csoport", "Group"), ofSzoveg, CsopSzel},
                  {Sz("Y-teng.", "Y-axis"), ofVektor, 0},
                  {"A", ofValos, KozosKitevo({1, 2}, TD1C2::SorA)},
                  {"E", ofValos, KozosKitevo({1, 2}, TD1C2::SorE)},
                  {"G", ofValos, 0},
                  {"Ipo", ofValos, 0},
                  {"Iyy", ofValos, 0},
                  {"Izz", ofValos, 0}},
                 q);
    for (const auto& [n, e] : Elemek) {
      // With g = 2, groups 1 and 12 give " 1 12".
      const std::string Csoportok = Jobbra(std::to_string(e->GetParam(TD1C2::SorKezdoCsoport).EgeszSzam), static_cast<std::size_t>(g)) +
                                    ' ' + Jobbra(std::to_string(e->GetParam(TD1C2::SorVegCsoport).EgeszSzam), static_cast<std::size_t>(g));
      // The Y-axis column shows the j unit vector of the element's own coordinate system.
      T1.Sor({Sorszam(n), CsomoPontokCellaja(*e), Csoportok, e->SajatKoordRendsz->GetjEgysegVektor(),
              Valos(*e, TD1C2::SorA), Valos(*e, TD1C2::SorE), Valos(*e, TD1C2::SorG), Valos(*e, TD1C2::SorIpo),
              Valos(*e, TD1C2::SorIyy), Valos(*e, TD1C2::SorIzz)});
    }
    T1.Kiir(Ki);
    Ki += '\n';
    if (Eredmeny) {
      Cim(Ki, "TD1C2S12-2");
      // Matched with Cimek by position: heading m stands over end force f(Sorok[m]). An entry
      // moved in one array has to move in the other too.
      static constexpr int Sorok[8] = {1, 2, 3, 4, 6, 12, 5, 11};
      std::vector<TOszlop> Oszlopok{{Ssz2, ofSzoveg, SszSzel}};
      static const char* const Cimek[8] = {"N", "Qy", "Qz", "T", "My1", "My2", "Mz1", "Mz2"};
      // Only N shares its exponent width with the truss table; the other forces appear in this
      // table alone.
      for (int m = 0; m < 8; ++m)
        Oszlopok.push_back({Cimek[m], ofValos, m == 0 ? KozosKitevo({1, 2}, 0, 1) : 0});
      TTablazat T2(Oszlopok, q);
      for (const auto& [n, e] : Elemek) {
        std::vector<TCella> s{Sorszam(n)};
        for (int r : Sorok) s.emplace_back(VegEro(*e, r));
        T2.Sor(std::move(s));
      }
      T2.Kiir(Ki);
    }
  }

  // Triangles.
  for (std::uint8_t Helyem : {TD2C3S6::OsztalyHelye, TD2C3S15::OsztalyHelye}) {
    auto Elemek = OsztalyElemei(Helyem);
    if (Elemek.empty()) continue;
    const std::string Nev = std::string(VElemLeiro(Helyem)->Nev) + "-";
    Ki += '\n';
    Cim(Ki, Nev + "1");
    // The shared widths cover classes 3 and 4, so the tables of both triangle classes line up. The
    // least widths 14 and 12 are the lengths of "Poissons ratio" and "Poisson szám".
    TTablazat T1({{Ssz1, ofSzoveg, SszSzel},
                  {GlobCsp, ofSzoveg, CsomoPontokSzelessege(Helyem)},
                  {Sz("Vast.", "Width"), ofValos, KozosKitevo({3, 4}, TD2C3::SorVastagsag)},
                  {"E", ofValos, KozosKitevo({3, 4}, TD2C3::SorE)},
                  {Sz("Poisson szám", "Poissons ratio"), ofValos, KozosKitevo({3, 4}, TD2C3::SorPoisson),
                   static_cast<std::size_t>(Nyelv == 2 ? 14 : 12)}},
                 q);
    for (const auto& [n, e] : Elemek)
      T1.Sor({Sorszam(n), CsomoPontokCellaja(*e), Valos(*e, TD2C3::SorVastagsag), Valos(*e, TD2C3::SorE), Valos(*e, TD2C3::SorPoisson)});
    T1.Kiir(Ki);
    Ki += '\n';
    // This class gets a title and a fixed sentence in place of the stress table, whether or not
    // there are results.
    if (Helyem == TD2C3S15::OsztalyHelye) {
      Cim(Ki, Nev + "2");
      Ki += std::string(Sz("Folyamatban...", "Under construction...")) + '\n';
      continue;
    }
    // Checked before the title is written, so that no title stands without a table.
    if (!Eredmeny) continue;
    Cim(Ki, Nev + "2");
    static const char* const Cimek[8][2] = {
        {"Lok x", "Local x"}, {"Lok y", "Local y"}, {"Lok xy", "Local xy"}, {"Fő 1", "Princ 1"},
        {"Fő 2", "Princ 2"},  {"Fő 3", "Princ 3"},  {"Fő1-Fő3", "Pr1-Pr3"},  {"Red HMH", "Red HMH"}};
    std::vector<TOszlop> Oszlopok{{Ssz2, ofSzoveg, SszSzel}};
    for (const auto& c : Cimek) Oszlopok.push_back({Sz(c[0], c[1]), ofValos, 0});
    TTablazat T2(Oszlopok, q);
    // Reached only for TD2C3S6, as the other class has left the loop above.
    const TFeszultsegMezo& Mezo = *VElemLeiro(Helyem)->Feszultseg;
    for (const auto& [n, e] : Elemek) {
      std::vector<TCella> s{Sorszam(n)};
      // The stress kinds count from 1 and the headings from 0, so kind Tipus stands under
      // Cimek[Tipus - 1].
      for (int Tipus = 1; Tipus <= 8; ++Tipus)
        s.emplace_back(static_cast<double>(Mezo.Max(*TeljesVElem(e), Tipus)));
      T2.Sor(std::move(s));
    }
    T2.Kiir(Ki);
  }
}

void CsomoPontok(std::string& Ki, int q) {
  Ki += "\n\n";
  Cim(Ki, Sz("C S O M Ó P O N T O K", "N O D E S"));
  const int n = CsomoPontLista.Darab();
  const std::size_t SszSzel = std::max<std::size_t>(static_cast<std::size_t>(Jegyei(static_cast<long long>(n) + 1)),
                                                    Nyelv == 2 ? 3 : 4);
  // Wide enough for the largest system number, the heading in either language and the text
  // "Glob.".
  const std::size_t RendszerSzel =
      std::max<std::size_t>({static_cast<std::size_t>(Jegyei(KoordRendszerLista.Darab())),
                             static_cast<std::size_t>(Nyelv == 2 ? 6 : 8), 5});
  TTablazat T({{Sz("SSz.", "No."), ofSzoveg, SszSzel},
               {Sz("Eredeti hely", "Original place"), ofVektor, 0},
               {Sz("Módosult hely", "Modified place"), ofVektor, 0},
               {Sz("Rendszer", "System"), ofSzoveg, RendszerSzel}},
              q);
  for (int h = 0; h < n; ++h) {
    const TCsomoPont* c = CsomoPontLista[h];
    const int r = c->KoordinataRendszerSorSzam();
    // System number 0 is written as "Glob."; the other numbers refer to the table of nodal
    // systems.
    T.Sor({Sorszam(h + 1), c->GetEredetiHelyVek(), c->HelyVek, r == 0 ? std::string("Glob.") : Sorszam(r)});
  }
  T.Kiir(Ki);
}

void CsomoPontiRendszerek(std::string& Ki, int q) {
  const int m = KoordRendszerLista.Darab();
  // Entry 0 is not listed, so a list of one entry would give an empty table.
  if (m <= 1) return;
  Ki += '\n';
  Cim(Ki, Sz("C S O M Ó P O N T I   R E N D S Z E R E K", "N O D A L   S Y S T E M S"));
  const std::size_t SszSzel = std::max<std::size_t>(static_cast<std::size_t>(Jegyei(static_cast<long long>(m) + 1)),
                                                    Nyelv == 2 ? 3 : 4);
  TTablazat T({{Sz("SSz.", "No."), ofSzoveg, SszSzel}, {"i", ofVektor, 0}, {"j", ofVektor, 0}, {"k", ofVektor, 0}}, q);
  // The index is printed without adding 1, unlike for nodes and elements. A null entry is left out
  // and the later ones keep their numbers.
  for (int h = 1; h < m; ++h)
    if (const T3DKoordinataRendszer* R = KoordRendszerLista[h])
      T.Sor({Sorszam(h), R->GetiEgysegVektor(), R->GetjEgysegVektor(), R->GetkEgysegVektor()});
  T.Kiir(Ki);
}

// Writes constraints, loads and reactions alike; Fajta picks the list, the title and the names of
// the two types.
void Tetelek(std::string& Ki, int q, TTeherEsKenyszerFajta Fajta) {
  const TModellLista<TTeherEsKenyszer>& Lista = TeherEsKenyszerListaja(Fajta);
  Ki += "\n\n";
  switch (Fajta) {
    case tkKenyszer:
      Cim(Ki, Sz("K É N Y S Z E R E K", "C O N S T R A I N T S"));
      break;
    case tkTeher:
      Cim(Ki, Sz("K O N C E N T R Á L T   T E R H E K", "C O N C E N T R A T E D   L O A D S"));
      break;
    case tkReakcio:
      Cim(Ki, Sz("R E A K C I Ó K", "R E A C T I O N S"));
      break;
  }
  // The title is already written at this point, so an empty list still shows its section. Only the
  // loads add a sentence saying that there are none.
  if (Lista.Ures()) {
    if (Fajta == tkTeher)
      Ki += std::string(Sz("A modell nem tartalmaz koncentrált terheket.",
                           "The model does not contain concentrated loads.")) + '\n';
    return;
  }
  const bool Kenyszer = Fajta == tkKenyszer;
  // Constraints prescribe movements, while loads and reactions are forces and moments, so the same
  // two freedom types get different names.
  const std::string Fajtak[2] = {Kenyszer ? Sz("Elmozdulás", "Displacement") : Sz("Erő", "Force"),
                                 Kenyszer ? Sz("Elfordulás", "Rotation") : Sz("Nyomaték", "Moment")};
  // Counted in characters: "Elmozdulás" is 10 wide but 11 bytes long.
  const std::size_t TipusSzel = std::max({Karakterek(Fajtak[0]), Karakterek(Fajtak[1]),
                                          static_cast<std::size_t>(Nyelv == 2 ? 4 : 5)});
  int LegnagyobbCsoport = 0;
  for (int h = 0; h < Lista.Darab(); ++h) LegnagyobbCsoport = std::max<int>(LegnagyobbCsoport, Lista[h]->Csoport());
  const std::size_t CsopSzel = std::max<std::size_t>(static_cast<std::size_t>(Jegyei(LegnagyobbCsoport)),
                                                     Nyelv == 2 ? 5 : 7);
  TTablazat T({{Sz("Glob.csp.", "Glob.node"), ofSzoveg,
                std::max<std::size_t>(static_cast<std::size_t>(CsomoPontJegyek()), 9)},
               {Sz("Tipus", "Type"), ofSzoveg, TipusSzel},
               {Sz("Csoport", "Group"), ofSzoveg, CsopSzel},
               {Sz("Irány", "Direction"), ofVektor, 0},
               {Sz("Érték", "Value"), ofValos, 0}},
              q);
  // Rows follow the order of the list, and the node is given by its number in the node table, or 0
  // if the item has none.
  for (int h = 0; h < Lista.Darab(); ++h) {
    const TTeherEsKenyszer* t = Lista[h];
    // Group 0 is shown as "-", so it cannot be taken for a group number.
    T.Sor({Sorszam(CsomoPontSorszama(t->CsomoPontomm())), Fajtak[t->SzabadsagfokTipus() == sfElfordulas ? 1 : 0],
           t->Csoport() == 0 ? std::string("-") : Sorszam(t->Csoport()), t->Iranyom(), t->Ertekem()});
  }
  T.Kiir(Ki);
}

}  // namespace

// Builds the whole text in memory and touches no file. The time is passed in, so the same model,
// settings and Idopont give the same text.
std::string EredmenyFajlSzovege(const std::string& Idopont) {
  const int q = SzovegFajlFormatum.Pontossag;
  std::string Ki;
  Ki += std::string(Sz("Modell file: ", "Model file: ")) +
        std::filesystem::path(ModellFajlNev).filename().string() + '\n';
  Ki += std::string(Sz("Mentés időpontja: ", "Time of saving: ")) + Idopont + '\n';
  Ki += "\n\n";
  // Without results the two check values are left out, but the blank lines around them stay.
  if (VanSzamitasiEredm) {
    Ki += std::string(Sz("Max próba: ", "Max trial: ")) + KitevosSzam(ProbaMax, q, 1) + '\n';
    Ki += std::string(Sz("Min próba: ", "Min trial: ")) + KitevosSzam(ProbaMin, q, 1) + '\n';
  }
  Ki += "\n\n";
  Cim(Ki, Sz("V É G E S   E L E M E K", "F I N I T E   E L E M E N T S"));
  VEgesElemek(Ki, q);
  CsomoPontok(Ki, q);
  CsomoPontiRendszerek(Ki, q);
  Tetelek(Ki, q, tkKenyszer);
  Tetelek(Ki, q, tkTeher);
  Tetelek(Ki, q, tkReakcio);
  return Ki;
}

std::string AktualisIdopont() {
  const std::time_t Most = std::time(nullptr);
  // localtime returns a pointer to shared storage, so the value is copied out at once. If it
  // returns null, Ido stays all zeros and strftime still gets an initialised structure.
  std::tm Ido{};
  if (const std::tm* p = std::localtime(&Most)) Ido = *p;
  char Puffer[64];
  const char* Minta = Nyelv == 2 ? "%Y-%m-%d %H:%M:%S" : "%Y.%m.%d. %H:%M:%S";
  const std::size_t n = std::strftime(Puffer, sizeof Puffer, Minta, &Ido);
  return std::string(Puffer, n);
}

// Derives the name from the model file's and SzovegFajlMod; an empty result means that no text
// file is to be written.
std::string EredmenyFajlNev(const std::string& ModellFajl) {
  namespace fs = std::filesystem;
  fs::path p(ModellFajl);
  switch (SzovegFajlMod) {
    case fmFelulIras:
      // "frame.abc" gives "frame.txt", the same name after every calculation, so the earlier
      // result is replaced.
      p.replace_extension(".txt");
      return p.string();
    case fmInkrementalas: {
      // The number goes before ".txt", so every k names another file: a number that
      // took the place of an extension would give the same name for every k.
      p.replace_extension();
      const std::string Alap = p.string();
      // Takes the first free number: if "frame1.txt" exists and "frame2.txt" does not, the result
      // is "frame2.txt". A number freed by deleting a file is used again.
      for (unsigned long long k = 1;; ++k) {
        const std::string Nev = Alap + std::to_string(k) + ".txt";
        std::error_code Hk;
        // With an error code, exists does not throw and gives false on an error, which ends the
        // search with that name.
        if (!fs::exists(Nev, Hk)) return Nev;
      }
    }
    case fmNemKeletkezik:
      break;
  }
  return {};
}

// Returns the name of the file written, or an empty string when the mode asks for none. An
// EFajlHiba from the replacement goes on to the caller.
std::string EredmenyFajlIras() {
  const std::string Nev = EredmenyFajlNev(ModellFajlNev);
  if (Nev.empty()) return {};
  // The text is complete before FajlCsere starts. The false makes an error message speak of the
  // result text file and not of a model file.
  FajlCsere(Nev, EredmenyFajlSzovege(AktualisIdopont()), false);
  return Nev;
}

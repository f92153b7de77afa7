// The equilibrium audit of every calculation, the certified digits of a calculation
// solved once more at a longer word length, and their texts in both languages.
//
// The audit reads the results a calculation leaves: the assembled stiffness matrix and
// load vector (both went through the extended numbers and back, and ValosbolSzam gives
// the same extended values from them again), the prescribed values and the kept
// extended solution. The second solution starts from the same real matrices.
#include "analysis/Megbizhatosag.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>

#include "elements/VElemek.h"
#include "model/Beallitasok.h"
#include "model/ModellAllapot.h"
#include "numerics/Megszakitas.h"

// Measures the quality of a finished calculation in two ways. The audit rebuilds the reactions
// from the assembled matrix and the kept extended solution, sums them with the loads, sums each
// element's end forces, and turns residuals above a limit into warnings. The other way solves the
// same system with more digits and counts, row by row, how many digits the two solutions share.
// Both need the globals that StatikusSzamitas leaves and use SzabadsagFokHelyei to tie rows to
// nodes. Their outcomes stay in globals, from which MegbizhatosagSzovege makes one short text.
int MegbizhatoTobbletJegyek = 8;
// A warning comes only below this count: a worst row of exactly 6 digits gives none.
int MegbizhatoJegyKuszob = 6;
// The largest relative residual accepted without a warning, used for the whole structure and for
// single elements alike.
double EgyensulyKuszob = 1e-9;

// The kept extended solution. While it is null, the audit and the digit count both return without
// a result.
std::unique_ptr<TSzamMatrix> SzmEredmSzf;
TEgyensulyEllenorzes Egyensuly;
TMegbizhatoJegyek MegbizhatoJegyek;

// Clears all three together, so neither the audit nor the digit count outlives the solution it was
// drawn from.
void MegbizhatosagTorlese() {
  SzmEredmSzf.reset();
  Egyensuly = {};
  MegbizhatoJegyek = {};
}

// Entry r - 1 describes row r. A row that no node claims keeps its default entry, which SorIranyai
// recognises by Sorszam 0.
std::vector<TSzabadsagFokHelye> SzabadsagFokHelyei() {
  const int n = OsszSzf;
  std::vector<TSzabadsagFokHelye> H(static_cast<std::size_t>(n));
  // Rows outside 1..n are dropped, so node numbers that do not fit the current system cannot write
  // past the table.
  auto Beir = [&](int Sor, int Csp, TSzabadsagfokTipus Tipus, int Tengely, int Csoport) {
    if (Sor >= 1 && Sor <= n) H[static_cast<std::size_t>(Sor - 1)] = {Sor, Csp, Tipus, Tengely, Csoport};
  };
  for (int h = 0; h < CsomoPontLista.Darab(); ++h) {
    const TCsomoPont* c = CsomoPontLista[h];
    int Sor = c->SzfKSsz;
    if (Sor < 1) continue;
    if (c->Szfokokk.Tartalmaz(sfElmozdulas)) {
      for (int t = 0; t < 3; ++t) Beir(Sor + t, h + 1, sfElmozdulas, t, 0);
      Sor += 3;
    }
    if (!c->Szfokokk.Tartalmaz(sfElfordulas)) continue;
    // The group number g is stored, but the row follows from the ordinal o. For a node starting at
    // row 7 with displacements, rotations begin at row 10, and the y axis of its second group is
    // row 10 + 3 + 1 = 14.
    for (int g = 1; g <= 255; ++g)
      if (const int o = c->CsoportSorszama(static_cast<std::uint8_t>(g)); o > 0)
        for (int t = 0; t < 3; ++t) Beir(Sor + 3 * (o - 1) + t, h + 1, sfElfordulas, t, g);
  }
  return H;
}

namespace {

const char* Tengelynev(int t) { return t == 0 ? "x" : t == 1 ? "y" : "z"; }

// The word length for as long as the object lives.
class TSzoHosszFelett {
 public:
  explicit TSzoHosszFelett(int Uj) : Regi(SzoHossz) { SzoHossz = Uj; }
  // Also runs when an exception leaves the scope, so a stopped second solution does not leave the
  // global word length raised.
  ~TSzoHosszFelett() { SzoHossz = Regi; }
  TSzoHosszFelett(const TSzoHosszFelett&) = delete;
  TSzoHosszFelett& operator=(const TSzoHosszFelett&) = delete;

 private:
  int Regi;
};

// log10 |a| to about nine digits; a ≠ 0.
double Lg(const TSzam& a) {
  // The number is read as a fraction times a power of ten. A top cell of 500000000 with exponent 3
  // gives 3 + log10(0.5) = 2.699, the logarithm of 500. Callers test NullaE first, as zero has no
  // logarithm.
  return a.Kitevo() + std::log10(static_cast<double>(a.Cella(a.CellakSzama() - 1)) / 1e9);
}

// A vector of extended numbers.
struct TSzamVektor {
  TSzam A, B, C;
  // += s·d
  void Hozzaad(const TSzam& s, const TSzam d[3]) {
    TSzam* v[3] = {&A, &B, &C};
    for (int k = 0; k < 3; ++k) {
      if (NullaE(d[k])) continue;
      // SzamSzoroz multiplies in place, so the factor is copied; s is needed again for the next
      // component.
      TSzam p = s;
      SzamSzoroz(p, d[k]);
      SzamHozzaad(*v[k], p);
    }
  }
  double Hossz() const {
    // Only the finished sums are rounded to double. Large loads and reactions have cancelled in
    // extended numbers by then, so the small remainder is not buried in rounding.
    const double a = SzamValosba(A), b = SzamValosba(B), c = SzamValosba(C);
    return std::sqrt(a * a + b * b + c * c);
  }
};

// What the audit needs of one row of the solution: its node's place, and the global
// direction of the row's axis with its moment about the origin, as extended numbers.
struct TSorIranya {
  // Stays false for a row that no node claims; the whole-structure sums pass over such rows.
  bool Van = false;
  TSzabadsagfokTipus Tipus = sfElmozdulas;
  // Irany serves the element check, which sums in doubles, while E and PxE serve the
  // whole-structure sum in extended numbers. Hely is used by both.
  T3DVektor Hely, Irany;
  TSzam E[3];   // the direction
  TSzam PxE[3]; // place × direction
};

std::vector<TSorIranya> SorIranyai(const std::vector<TSzabadsagFokHelye>& H) {
  std::vector<TSorIranya> I(H.size());
  for (std::size_t r = 0; r < H.size(); ++r) {
    const TSzabadsagFokHelye& h = H[r];
    if (h.Sorszam == 0) continue;
    const TCsomoPont* c = CsomoPontLista[h.CsomoPontSorszam - 1];
    TSorIranya& s = I[r];
    s.Van = true;
    s.Tipus = h.Tipus;
    s.Hely = c->GetEredetiHelyVek();
    const T3DVektor Tengely{h.Tengely == 0 ? 1.0 : 0.0, h.Tengely == 1 ? 1.0 : 0.0, h.Tengely == 2 ? 1.0 : 0.0};
    // The solution's rows run along the axes of the node's own system. Forces of different nodes
    // can be added only after their directions are turned into the global one.
    s.Irany = c->KoordinataRendszere()->PontomAlapRendszerembenV1t0(Tengely);
    const TSzam p[3] = {ValosbolSzam(s.Hely.A), ValosbolSzam(s.Hely.B), ValosbolSzam(s.Hely.C)};
    s.E[0] = ValosbolSzam(s.Irany.A);
    s.E[1] = ValosbolSzam(s.Irany.B);
    s.E[2] = ValosbolSzam(s.Irany.C);
    // For k = 0 the other two indices are 1 and 2; for k = 2 they wrap round to 0 and 1.
    for (int k = 0; k < 3; ++k) {
      // (p × e)_k = p_(k+1)·e_(k+2) − p_(k+2)·e_(k+1)
      TSzam a = p[(k + 1) % 3], b = p[(k + 2) % 3];
      SzamSzoroz(a, s.E[(k + 2) % 3]);
      SzamSzoroz(b, s.E[(k + 1) % 3]);
      SzamKivon(a, b);
      s.PxE[k] = a;
    }
  }
  return I;
}

// The presence of a cell marks a prescribed freedom, not its value: a support held at 0 has a cell
// containing 0, so testing the value would miss it.
bool Kotott(int Sor) { return SzfVektor && SzfVektor->ElemOlv(Sor, 1) != nullptr; }

// The largest imbalance of one element's end forces K_e·u_e: the force and the moment
// about its first node left over, and the larger relative to its own forces.
struct TElemMerleg {
  double Ero = 0.0, Nyomatek = 0.0, Relativ = 0.0;
};

// Forms each end force as a row of K_e times the solution, then sums forces and moments in global
// axes. For an element in balance both sums vanish, because the end forces alone must hold each
// other.
TElemMerleg ElemMerlege(const TVElemTeljes& e, const std::vector<TSorIranya>& I, const TSzamMatrix& u) {
  TElemMerleg Er;
  const TVElemTeljes::TGlobalisMerevseg B = e.GlobalisMerevseg();
  const std::size_t m = B.Szabadsagfokok.size();
  if (m == 0) return Er;
  // One freedom without a known place makes the sums meaningless, so the element then reports
  // zeros.
  for (int d : B.Szabadsagfokok)
    if (d < 1 || d > static_cast<int>(I.size()) || !I[static_cast<std::size_t>(d - 1)].Van) return Er;
  // Moments are taken about the element's own first node. The lever arms stay as short as the
  // element, and a model far from the origin does not inflate the rounding.
  const T3DVektor P0 = I[static_cast<std::size_t>(B.Szabadsagfokok[0] - 1)].Hely;
  T3DVektor F, M;
  double FMax = 0.0, MMax = 0.0, Tav = 0.0;
  for (std::size_t i = 0; i < m; ++i) {
    // The products of one row can be large and nearly cancel, so they are summed in extended
    // numbers and rounded once, at x.
    TSzam f;
    for (std::size_t j = 0; j < m; ++j) {
      const double k = B.K[i * m + j];
      if (k == 0.0) continue;
      TSzam p = ValosbolSzam(k);
      SzamSzoroz(p, u.SzamOlv(B.Szabadsagfokok[j], 1));
      SzamHozzaad(f, p);
    }
    const TSorIranya& s = I[static_cast<std::size_t>(B.Szabadsagfokok[i] - 1)];
    const double x = SzamValosba(f);
    const T3DVektor v = SzamSzorVektor(s.Irany, x);
    // A displacement row carries a force, which also turns about P0 with its lever arm; a rotation
    // row carries a pure moment.
    if (s.Tipus == sfElmozdulas) {
      const T3DVektor r = VektorKulonbseg(s.Hely, P0);
      F = VektorOsszeg({F, v});
      M = VektorOsszeg({M, VektorSzorzat(r, v)});
      FMax = std::max(FMax, std::fabs(x));
      Tav = std::max(Tav, ::Hossz(r));
    } else {
      M = VektorOsszeg({M, v});
      MMax = std::max(MMax, std::fabs(x));
    }
  }
  Er.Ero = ::Hossz(F);
  Er.Nyomatek = ::Hossz(M);
  // Forces times the longest arm also set the moment scale, for elements without end moments. With
  // FMax = 100 and Tav = 2, a leftover moment of 1e-6 counts as 1e-6 / 200 = 5e-9.
  MMax = std::max(MMax, FMax * Tav);
  // The tests avoid 0 / 0 for an element that carries no forces; it counts as balanced.
  Er.Relativ = std::max(FMax > 0.0 ? Er.Ero / FMax : 0.0, MMax > 0.0 ? Er.Nyomatek / MMax : 0.0);
  return Er;
}

std::string Kitevos(double x) {
  char Puffer[40];
  std::snprintf(Puffer, sizeof Puffer, "%.2g", x);
  return Puffer;
}

}  // namespace

// ---- The audit ----

std::unique_ptr<TSzamMatrix> SzuretlenReakciok() {
  // All four inputs are needed; the null result tells EgyensulyEllenorzes to leave the audit
  // empty.
  if (!SzmEredmSzf || !GlobMerevs || !Teher || !SzfVektor) return nullptr;
  const int n = OsszSzf;
  auto R = TSzamMatrix::CreateNullakkal(n, 1);
  // The sum runs over the row's stored cells in column order, as the calculation's.
  for (int i = 1; i <= n; ++i) {
    // Only prescribed rows have a reaction, K·u - f from the assembled matrix. Free rows keep the
    // 0 they were created with.
    if (!Kotott(i)) continue;
    const TBurkoltSor<double>& Sor = GlobMerevs->Sor(i);
    TSzam s;
    for (std::size_t x = 0; x < Sor.E.size(); ++x) {
      if (Sor.E[x] == 0.0) continue;
      TSzam p = ValosbolSzam(Sor.E[x]);
      // Cell x of the row belongs to column Sor.Elso + x, which is also the row of u it
      // multiplies.
      SzamSzoroz(p, SzmEredmSzf->SzamOlv(Sor.Elso + static_cast<int>(x), 1));
      SzamHozzaad(s, p);
    }
    SzamKivon(s, ValosbolSzam(Teher->SzamOlv(i, 1)));
    R->SzamIr(i, 1, s);
  }
  return R;
}

// Adds load and reaction of each row as vectors in global axes, with moments about the origin; in
// equilibrium both sums are zero. With an input missing Van stays false, and no warning is made
// from the result.
TEgyensulyEllenorzes EgyensulyMerlege(const TSzamMatrix& Reakciok) {
  TEgyensulyEllenorzes Er;
  if (!SzmEredmSzf || !Teher || !SzfVektor) return Er;
  const std::vector<TSorIranya> I = SorIranyai(SzabadsagFokHelyei());
  const int n = static_cast<int>(I.size());
  TSzamVektor F, M;
  double FMax = 0.0, MMax = 0.0, Tav = 0.0;
  for (int i = 1; i <= n; ++i) {
    const TSorIranya& s = I[static_cast<std::size_t>(i - 1)];
    if (!s.Van) continue;
    const double f = Teher->SzamOlv(i, 1);
    TSzam t = ValosbolSzam(f);
    // The scale takes load and reaction separately, since they can cancel at a support. A load of
    // -100 with a reaction of 100 leaves t = 0 but still sets the scale to 100.
    double Legnagyobb = std::fabs(f);
    if (Kotott(i) && i <= Reakciok.SorokSzama()) {
      const TSzam& r = Reakciok.SzamOlv(i, 1);
      SzamHozzaad(t, r);
      Legnagyobb = std::max(Legnagyobb, std::fabs(SzamValosba(r)));
    }
    if (s.Tipus == sfElmozdulas) {
      F.Hozzaad(t, s.E);
      // PxE already contains the lever arm from the origin, so the same t gives the moment of the
      // force.
      M.Hozzaad(t, s.PxE);
      FMax = std::max(FMax, Legnagyobb);
      // Measured from the origin, as the moments are, so that FMax * Tav below is a matching
      // scale.
      Tav = std::max(Tav, Hossz(s.Hely));
    } else {
      M.Hozzaad(t, s.E);
      MMax = std::max(MMax, Legnagyobb);
    }
  }
  Er.Van = true;
  Er.Ero = F.Hossz();
  Er.Nyomatek = M.Hossz();
  MMax = std::max(MMax, FMax * Tav);
  // With no load or reaction to compare with, the absolute residual stands in for the relative
  // one.
  Er.RelativEro = FMax > 0.0 ? Er.Ero / FMax : Er.Ero;
  Er.RelativNyomatek = MMax > 0.0 ? Er.Nyomatek / MMax : Er.Nyomatek;

  // Each element's own end forces, side by side; the largest in list order.
  std::vector<TElemMerleg> Elemek(static_cast<std::size_t>(VElemLista.Darab()));
  // The ranges are 1-based and include both ends. Each element writes only its own slot, so ranges
  // can run at the same time without a lock; the largest is picked afterwards.
  ReszekbenFuttat(VElemLista.Darab(), 64, [&](int Eleje, int Vege) {
    for (int h = Eleje; h <= Vege; ++h)
      Elemek[static_cast<std::size_t>(h - 1)] = ElemMerlege(*TeljesVElem(VElemLista[h - 1]), I, *SzmEredmSzf);
  });
  // The first element is taken unconditionally, so Elem is 0 only for a model without elements.
  // The strict comparison keeps the earliest of equals, which makes the answer independent of how
  // the ranges ran.
  for (std::size_t h = 0; h < Elemek.size(); ++h)
    if (Er.Elem == 0 || Elemek[h].Relativ > Er.ElemRelativ) {
      Er.Elem = static_cast<int>(h) + 1;
      Er.ElemEro = Elemek[h].Ero;
      Er.ElemNyomatek = Elemek[h].Nyomatek;
      Er.ElemRelativ = Elemek[h].Relativ;
    }
  return Er;
}

std::vector<TKetNyelvuSzoveg> EgyensulyFigyelmeztetesek(const TEgyensulyEllenorzes& E) {
  std::vector<TKetNyelvuSzoveg> F;
  if (!E.Van) return F;
  // A NaN residual is a broken balance too.
  if (!(E.RelativEro <= EgyensulyKuszob))
    F.push_back(
        {"A terhek és a reakciók nincsenek egyensúlyban: a maradék erő " + Kitevos(E.Ero) + " (a legnagyobb teher " +
             Kitevos(E.RelativEro) + "-szerese).",
         "The loads and the reactions are not in equilibrium: the residual force is " + Kitevos(E.Ero) + " (" +
             Kitevos(E.RelativEro) + " of the largest load)."});
  // Written as a negated <= because comparisons with NaN are false: a plain > would let a NaN
  // through without a warning.
  if (!(E.RelativNyomatek <= EgyensulyKuszob))
    F.push_back(
        {"A terhek és a reakciók nincsenek egyensúlyban: a maradék nyomaték az origóra " + Kitevos(E.Nyomatek) +
             " (a legnagyobb nyomaték " + Kitevos(E.RelativNyomatek) + "-szerese).",
         "The loads and the reactions are not in equilibrium: the residual moment about the origin is " +
             Kitevos(E.Nyomatek) + " (" + Kitevos(E.RelativNyomatek) + " of the largest moment)."});
  if (E.Elem > 0 && !(E.ElemRelativ <= EgyensulyKuszob)) {
    const std::string s = std::to_string(E.Elem);
    F.push_back(
        {"A(z) " + s + ". elem végerői nincsenek egyensúlyban: a maradék erő " + Kitevos(E.ElemEro) +
             ", nyomaték " + Kitevos(E.ElemNyomatek) + " (a végerők " + Kitevos(E.ElemRelativ) + "-szerese).",
         "The end forces of element " + s + " are not in equilibrium: the residual force is " +
             Kitevos(E.ElemEro) + ", the moment " + Kitevos(E.ElemNyomatek) + " (" + Kitevos(E.ElemRelativ) +
             " of its end forces)."});
  }
  return F;
}

void EgyensulyEllenorzes(TSzamitasEredmenye& Eredmeny) {
  // The old audit is cleared first. If SzuretlenReakciok returns null, an empty audit with Van
  // false remains and the loop below adds nothing.
  Egyensuly = {};
  if (const std::unique_ptr<TSzamMatrix> R = SzuretlenReakciok()) Egyensuly = EgyensulyMerlege(*R);
  for (TKetNyelvuSzoveg& f : EgyensulyFigyelmeztetesek(Egyensuly)) Eredmeny.Figyelmeztetesek.push_back(std::move(f));
}

// ---- Certified digits ----

namespace {

// The boundary-condition-modified system at the current word length from the assembled
// real K and f: the prescribed values move to the right-hand side, in column order as
// the calculation moves them; their rows and columns leave the matrix, the diagonal is
// one and the right-hand side the prescribed value. Rows keep the calculation's ranges.
void ModositottRendszer(std::unique_ptr<TSzamNegyzetesMatrix>& A, std::unique_ptr<TSzamMatrix>& b) {
  // The caller must have checked SzfVektor, GlobMerevs and Teher for null, and must have set the
  // longer word length, since the conversions from real numbers happen here.
  const int n = OsszSzf;
  // Flags and values are filled before the parallel part, which then only reads them. Entry 0 is
  // unused, so column numbers index directly.
  std::vector<char> KotottE(static_cast<std::size_t>(n) + 1, 0);
  std::vector<TSzam> u(static_cast<std::size_t>(n) + 1);
  for (int i = 1; i <= n; ++i)
    if (const double* e = SzfVektor->ElemOlv(i, 1)) {
      KotottE[static_cast<std::size_t>(i)] = 1;
      u[static_cast<std::size_t>(i)] = ValosbolSzam(*e);
    }
  std::vector<TBurkoltSor<TSzam>> Sorok(static_cast<std::size_t>(n));
  std::vector<TSzam> Jobb(static_cast<std::size_t>(n));
  ReszekbenFuttat(n, 256, [&](int Eleje, int Vege) {
    for (int o = Eleje; o <= Vege; ++o) {
      TBurkoltSor<TSzam>& S = Sorok[static_cast<std::size_t>(o - 1)];
      TSzam& y = Jobb[static_cast<std::size_t>(o - 1)];
      // A prescribed row becomes the equation 1 · u = prescribed value, stored as a single
      // diagonal cell.
      if (KotottE[static_cast<std::size_t>(o)]) {
        S.Elso = o;
        S.E.assign(1, SzamEgy);
        y = u[static_cast<std::size_t>(o)];
        continue;
      }
      const TBurkoltSor<double>& K = GlobMerevs->Sor(o);
      y = ValosbolSzam(Teher->SzamOlv(o, 1));
      std::size_t Elso = K.E.size(), Utolso = 0;
      for (std::size_t x = 0; x < K.E.size(); ++x) {
        const std::size_t c = static_cast<std::size_t>(K.Elso) + x;
        if (!KotottE[c]) {
          Elso = std::min(Elso, x);
          Utolso = x;
        } else if (K.E[x] != 0.0 && !NullaE(u[c])) {
          // The term is known, so it crosses to the right-hand side: a coefficient of 4 on a
          // prescribed 0.5 lowers y by 2.
          TSzam p = ValosbolSzam(K.E[x]);
          SzamSzoroz(p, u[c]);
          SzamKivon(y, p);
        }
      }
      if (Elso > Utolso) continue;
      // The range shrinks to the first and last free column. Stored columns 4 to 9 with 4, 6 and 9
      // prescribed become 5 to 8, where column 6 stays as a zero.
      S.Elso = K.Elso + static_cast<int>(Elso);
      S.E.resize(Utolso - Elso + 1);
      for (std::size_t x = Elso; x <= Utolso; ++x)
        if (!KotottE[static_cast<std::size_t>(K.Elso) + x]) S.E[x - Elso] = ValosbolSzam(K.E[x]);
    }
  });
  A = TSzamNegyzetesMatrix::CreateNullakkal(n);
  A->SorokatAtvesz(std::move(Sorok), n);
  b = TSzamMatrix::CreateNullakkal(n, 1);
  for (int o = 1; o <= n; ++o) b->SzamIr(o, 1, Jobb[static_cast<std::size_t>(o - 1)]);
}

// The digits of every row on which the kept solution and x agree.
TMegbizhatoJegyek Osszevetes(const TSzamMatrix& x, int w, int Tobblet) {
  TMegbizhatoJegyek Er;
  Er.Van = true;
  Er.SzoHossz = w;
  Er.Tobblet = Tobblet;
  // Starts at the full word length, the upper limit of the count; a system without free rows keeps
  // it.
  Er.Legkevesebb = w;
  const std::vector<TSzabadsagFokHelye> H = SzabadsagFokHelyei();
  const int n = OsszSzf;
  // Prescribed rows keep w digits, because their values are given, not solved for.
  Er.Jegyek.assign(static_cast<std::size_t>(n), w);
  // The largest value of each kind among the free rows of both solutions (log10).
  double LgMax[2] = {-1e9, -1e9};
  for (int i = 1; i <= n; ++i) {
    if (Kotott(i)) continue;
    // The kind is the index into LgMax, so displacements and rotations, which differ in unit, are
    // each measured on their own scale.
    const int t = H[static_cast<std::size_t>(i - 1)].Tipus;
    for (const TSzam* v : {&SzmEredmSzf->SzamOlv(i, 1), &x.SzamOlv(i, 1)})
      if (!NullaE(*v)) LgMax[t] = std::max(LgMax[t], Lg(*v));
  }
  for (int i = 1; i <= n; ++i) {
    if (Kotott(i)) continue;
    const TSzam& b = x.SzamOlv(i, 1);
    // SzamKivon subtracts in place, so the kept solution's value is copied first.
    TSzam d = SzmEredmSzf->SzamOlv(i, 1);
    SzamKivon(d, b);
    int j = w;
    if (!NullaE(d)) {
      const int t = H[static_cast<std::size_t>(i - 1)].Tipus;
      // Digits count relative to the value, but never finer than a thousandth of the largest of
      // its kind, so noise around zero does not look like lost digits. With a largest value of 1,
      // a row of 2e-9 that differs by 1e-12 scores floor(-3 + 12) = 9 instead of 3.
      const double Mihez = std::max(NullaE(b) ? -1e9 : Lg(b), LgMax[t] - 3.0);
      // For a largest value of 500 differing by 0.001 this is floor(2.7 + 3) = 5 digits. The clamp
      // keeps the count within 0..w, also when the difference exceeds the value.
      j = static_cast<int>(std::clamp(std::floor(Mihez - Lg(d)), 0.0, static_cast<double>(w)));
    }
    Er.Jegyek[static_cast<std::size_t>(i - 1)] = j;
    // The first free row is taken even with full agreement, so that Hely names a place; later rows
    // must be strictly worse to replace it.
    if (j < Er.Legkevesebb || Er.Hely.Sorszam == 0) {
      Er.Hely = H[static_cast<std::size_t>(i - 1)];
      Er.Legkevesebb = j;
    }
  }
  return Er;
}

TKetNyelvuSzoveg KevesJegySzoveg(const TMegbizhatoJegyek& M) {
  const TSzabadsagFokHelye& h = M.Hely;
  const std::string j = std::to_string(M.Legkevesebb), n = std::to_string(h.CsomoPontSorszam);
  const std::string t = Tengelynev(h.Tengely);
  // The two lengths compared: 20 digits with 8 extra are reported as 20 and 28.
  const std::string w = std::to_string(M.SzoHossz), w2 = std::to_string(M.SzoHossz + M.Tobblet);
  std::string hu = "Az eredményeknek csak " + j + " jegye megbízható: a(z) " + n + ". csomópont ";
  std::string en = "Only " + j + " digits of the results are certified: the ";
  if (h.Tipus == sfElmozdulas) {
    hu += t + " irányú elmozdulása";
    en += "displacement along " + t;
  } else {
    hu += t + " tengely körüli elfordulása (" + std::to_string(h.Csoport) + ". csoport)";
    en += "rotation about " + t + " (group " + std::to_string(h.Csoport) + ")";
  }
  hu += " a(z) " + w + " és a(z) " + w2 + " jegyű megoldásban csak ennyi jegyben egyezik.";
  // English names the node at the end of the sentence, Hungarian at its start, so the two texts
  // are built in a different order from the same parts.
  en += " of node " + n + " agrees only in so many digits between the solutions at " + w + " and " + w2 +
        " digits.";
  return {hu, en};
}

// The second solution failed: the first run's results stay, without certified digits.
void Leallt(TSzamitasEredmenye& Er, bool HaladasFut, TSzamolasJelentes& J, const TKetNyelvuSzoveg& Miert) {
  // A failure during the decomposition leaves the progress display on, and only then is it
  // switched off here.
  if (HaladasFut) J.HaladasKi();
  // Drops whatever digit count was there, so none is shown for a second solution that did not
  // finish.
  MegbizhatoJegyek = {};
  Er.Figyelmeztetesek.push_back({"A megbízható jegyek számítása " + Miert.Magyar + " Az eredmények megmaradtak.",
                                 "The calculation of the certified digits " + Miert.Angol +
                                     " The results are kept."});
}

}  // namespace

// The order matters, because the second step reads the globals that the first leaves. If the first
// run fails, its outcome is returned unchanged.
TSzamitasEredmenye MegbizhatoSzamitas(TSzamolasJelentes& J, int Tobblet) {
  TSzamitasEredmenye Er = StatikusSzamitas(J);
  MegbizhatoJegyekSzamitasa(J, Tobblet, Er);
  return Er;
}

void MegbizhatoJegyekSzamitasa(TSzamolasJelentes& J, int Tobblet, TSzamitasEredmenye& Er) {
  if (!Er.Sikeres || !SzmEredmSzf || !GlobMerevs || !Teher || !SzfVektor) return;
  // Read before the length is raised: w is both the base of the longer length and the most digits
  // a row can be credited with.
  const int w = SzoHossz;
  // At least one extra digit is forced. Two solutions at the same length would agree without
  // telling anything about the digits.
  Tobblet = std::max(Tobblet, 1);
  bool HaladasFut = false;
  try {
    J.MuveletKiiras(NyelvSzerint("Megbízható jegyek: a rendszer megoldása újra ",
                                 "Certified digits: solving the system again at ") +
                    std::to_string(w + Tobblet) + NyelvSzerint(" jeggyel ...", " digits ..."));
    std::unique_ptr<TSzamMatrix> x;
    {
      // Must come before ModositottRendszer, so that matrix and right-hand side are built at the
      // longer length. The end of the block restores the old one.
      const TSzoHosszFelett Hosszabb(w + Tobblet);
      std::unique_ptr<TSzamNegyzetesMatrix> A;
      std::unique_ptr<TSzamMatrix> b;
      ModositottRendszer(A, b);
      // Stop requests are looked for between the long steps; EMegszakitva is handled below.
      MegszakitasEllenorzese();
      J.HaladasBe(HaladasFazis, HaladasFazisokSzama, HaladasKesz, HaladasOsszes);
      // The flag is set only after the display is on and cleared before it is switched off, so
      // Leallt does not switch it off a second time.
      HaladasFut = true;
      A->LUbont();
      HaladasFut = false;
      J.HaladasKi();
      MegszakitasEllenorzese();
      x = TSzamMatrix::CreateNullakkal(OsszSzf, 1);
      A->LUold(*x, *b);
      // Compared inside the block, so that the subtractions also run at the longer word length.
      MegbizhatoJegyek = Osszevetes(*x, w, Tobblet);
    }
    if (MegbizhatoJegyek.Legkevesebb < MegbizhatoJegyKuszob)
      Er.Figyelmeztetesek.push_back(KevesJegySzoveg(MegbizhatoJegyek));
  } catch (const EMegszakitva&) {
    // The block has been unwound by the time a handler runs, so the word length is already the old
    // one here.
    Leallt(Er, HaladasFut, J, {"leállt.", "was stopped."});
  } catch (const std::bad_alloc&) {
    // bad_alloc derives from std::exception, so its handler has to stand before the general one to
    // give its own message.
    Leallt(Er, HaladasFut, J, {"leállt: nincs elég memória.", "stopped: there is not enough memory."});
  } catch (const std::exception& e) {
    Leallt(Er, HaladasFut, J, {std::string("hibával leállt: ") + e.what() + ".", std::string("failed: ") + e.what() + "."});
  }
}

TSzamitasEredmenye MegbizhatoSzamitas(int Tobblet) {
  TNemaSzamolasJelentes Nema;
  return MegbizhatoSzamitas(Nema, Tobblet);
}

// ---- Texts ----

const char* const MegbizhatoSzamitasFelirata[2] = {"Számítás megbízható jegyekkel", "Calculation with certified digits"};

std::string RovidSzam(double x) {
  if (x == 0.0) return "0";
  // These have no exponent in their printed form, so the cutting below would find no E.
  if (!std::isfinite(x)) return std::isnan(x) ? "NaN" : x > 0 ? "INF" : "-INF";
  char Puffer[40];
  std::snprintf(Puffer, sizeof Puffer, "%.0E", x);  // "3E-17", "-5E+03"
  std::string s = Puffer;
  const std::size_t e = s.find('E');
  // Reading the exponent as an integer drops the plus sign and leading zeros: 5000 prints as 5E+03
  // and becomes 5E3, while 3E-04 becomes 3E-4.
  const int k = std::atoi(s.c_str() + e + 1);
  return s.substr(0, e + 1) + std::to_string(k);
}

// Language 2 gives English and any other value Hungarian; the group is named only for rotations,
// as displacements belong to no group.
std::string SzabadsagFokSzovege(const TSzabadsagFokHelye& h) {
  const std::string n = std::to_string(h.CsomoPontSorszam), t = Tengelynev(h.Tengely);
  const std::string g = std::to_string(h.Csoport);
  if (h.Tipus == sfElmozdulas)
    return Nyelv == 2 ? "node " + n + ", displacement along " + t : n + ". csomópont, " + t + " irányú elmozdulás";
  return Nyelv == 2 ? "node " + n + ", rotation about " + t + " (group " + g + ")"
                    : n + ". csomópont, " + t + " tengely körüli elfordulás (" + g + ". csoport)";
}

// The two parts are independent: after a plain calculation only the equilibrium part appears. With
// both, the text reads like "Certified digits: 9 · Equilibrium: 3E-17".
std::string MegbizhatosagSzovege() {
  if (!VanSzamitasiEredm) return {};
  std::string s;
  if (MegbizhatoJegyek.Van)
    s = NyelvSzerint("Megbízható jegyek: ", "Certified digits: ") + std::to_string(MegbizhatoJegyek.Legkevesebb);
  if (Egyensuly.Van) {
    if (!s.empty()) s += " · ";
    s += NyelvSzerint("Egyensúly: ", "Equilibrium: ") + RovidSzam(Egyensuly.Legnagyobb());
  }
  return s;
}

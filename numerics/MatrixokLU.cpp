// The LU decomposition (Crout, scaled partial pivoting) and the solution on
// row-range (envelope) storage, for reals and extended numbers, and the dense
// exchange-method inversion.
//
// The decomposition gives the dense algorithm's results digit for digit. Column j:
// for every row i ≥ j, a(i,j) −= Σ_{k<j} a(i,k)·a(k,j); the pivot is the first row
// with the largest |a(i,j)·v(i)|; rows are swapped; then a(i,j) /= a(j,j) for i > j
// and a(j,i) −= Σ_{k<j} a(j,k)·a(k,i). A sum skips only the products that are exact
// zeros because a factor lies outside the stored ranges: adding an exact zero never
// changes a rounded sum, and every sum keeps the order k = 1, 2, ... Every stored
// cell still receives its subtraction, also of an empty sum, as in the dense
// algorithm, so the results do not depend on what the number type makes of x − 0.
//
// Envelope bookkeeping. A row whose first stored column is f takes part from column
// f on ("active"); before that all its cells left of the current column are zero and
// nothing changes it. An active row holds storage through the current column (its
// lower fill-in); the upper part of pivot row j is widened to the largest last
// column of rows first(j) .. j − 1 (its upper fill-in). Rows move only by the pivot
// swap, between the current position and an active one, so the active positions are
// kept in a small sorted list and each column scans only the band.
//
// Threads. The sums of different rows of column j and of different columns of row
// j's upper part are independent; each is formed whole by one thread in its own
// order, so the result is the same on any number of threads. To need one handover
// per column, the rest of column j − 1 (row j − 1's upper part beyond column j, and
// the divisions of column j − 1) runs in the same step as the lower sums of column
// j: those need of row j − 1 only U(j − 1, j), which is formed first. The pivot
// search stays sequential, in row order.
#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <thread>
#include <utility>

#include "numerics/Matrixok.h"
#include "numerics/MatrixokBelso.h"

std::atomic<long> ParhuzamosKuszob{10000};

int HasznalandoSzalak() {
  int n = SzalakSzama.load(std::memory_order_relaxed);
  if (n <= 0) n = int(std::thread::hardware_concurrency());
  return std::max(1, n);
}

namespace {

// Runs f(eleje, vege) over the items [0, db) cut into contiguous parts of equal
// work (kum: the running total of the items' work, kum[0] = 0, db + 1 entries): up
// to three parts per thread, taken in turn so that uneven parts even out, each worth
// at least the threshold's time, so that small steps stay on the calling thread.
// Contiguous parts keep threads from writing into the same cache lines.
template <class F>
void Futtat(int szalak, const std::vector<long>& kum, long koltseg, F&& f) {
  const int db = int(kum.size()) - 1;
  const long osszes = kum.back();
  const long kuszob = ParhuzamosKuszob.load(std::memory_order_relaxed);
  long reszek = std::min<long>(3L * szalak, db);
  if (kuszob > 0) reszek = std::min(reszek, osszes * koltseg / kuszob);
  if (reszek <= 1 || szalak <= 1) {
    if (db > 0) f(0, db);
    return;
  }
  const int r = int(reszek);
  std::vector<int> hatar(size_t(r) + 1, db);
  hatar[0] = 0;
  for (int i = 1; i < r; ++i)
    hatar[size_t(i)] = int(std::lower_bound(kum.begin(), kum.end(), osszes * i / r) - kum.begin());
  SzetosztvaFuttat(std::min(szalak, r), r, [&](int resz) {
    const int eleje = std::min(hatar[size_t(resz)], db), vege = std::min(hatar[size_t(resz) + 1], db);
    if (eleje < vege) f(eleje, vege);
  });
}

}  // namespace

template <class T>
int BurkoltLUBontas(TBurkoltMatrix<T>& A, std::vector<int>& csere, int* megallt) {
  if (megallt) *megallt = 0;
  using M = TSzamMuveletek<T>;
  if (A.FelsoHaromszog() || A.SorokSzama() != A.OszlopokSzama())
    throw std::logic_error("BurkoltLUBontas needs a square matrix with full rows");
  const int n = A.SorokSzama();
  std::vector<TBurkoltSor<T>>& sorok = A.Sorok();

  // Phase 1: the scaling vector; phase 2: the exchanges, sign +1.
  HaladasBeallit(1, 5, 0, n);
  std::vector<T> v(static_cast<size_t>(n));
  HaladasBeallit(2, 5, 0, n);
  csere.assign(size_t(n), 0);
  int elojel = 1;

  // Phase 3: v(i) := 1 ÷ the largest |a(i,j)|, starting from a(i,1) as it is. Only
  // stored cells can be non-zero; a zero row keeps 1 (division by zero).
  HaladasBeallit(3, 5, 0, n);
  for (int i = 0; i < n; ++i) {
    const TBurkoltSor<T>& s = sorok[size_t(i)];
    T m{};
    size_t x = 0;
    if (!s.E.empty() && s.Elso == 1) {
      m = s.E[0];
      x = 1;
    }
    for (; x < s.E.size(); ++x)
      if (M::AbszNagyobb(s.E[x], m)) {
        m = s.E[x];
        M::Absz(m);
      }
    v[size_t(i)] = M::Egy();
    M::Oszt(v[size_t(i)], m);
    HaladasKesz.store(i + 1);
  }

  // Phase 4: csere(i) := i. csere[p − 1] is the input row at position p; hely is its
  // inverse.
  HaladasBeallit(4, 5, 0, n);
  std::iota(csere.begin(), csere.end(), 1);
  std::vector<int> hely(size_t(n) + 1);
  std::iota(hely.begin(), hely.end(), 0);
  HaladasKesz.store(n);

  // Input rows in the order of their first stored column: they join the active list
  // when the elimination reaches that column.
  std::vector<std::pair<int, int>> kezdok;
  for (int i = 1; i <= n; ++i)
    if (!sorok[size_t(i - 1)].E.empty()) kezdok.emplace_back(sorok[size_t(i - 1)].Elso, i);
  std::sort(kezdok.begin(), kezdok.end());
  size_t kovetkezoKezdo = 0;

  HaladasBeallit(5, 5, 0, n);
  const int szalak = HasznalandoSzalak();
  static const T nulla{};
  std::vector<int> aktiv, ujak, osszefesult;  // positions ≥ j of active rows, ascending
  std::vector<const T*> u;                    // column j of U: u[k − lo] = a(k, j)
  std::vector<T> q;                           // a(p, j)·v(p) of the active rows
  std::vector<long> kum;
  std::vector<int> kulonbseg;

  // The previous column jp is finished together with the lower part of column j:
  // the rest of row jp's upper part (columns j + 1 .. utolsoP) and the division of
  // its column. Only U(jp, j) is needed first, by every sum of column j.
  int jp = 0, fp = 0, utolsoP = 0;
  T pivotP{};

  for (int j = 1; j <= n; ++j) {
    ujak.clear();
    while (kovetkezoKezdo < kezdok.size() && kezdok[kovetkezoKezdo].first == j)
      ujak.push_back(hely[size_t(kezdok[kovetkezoKezdo++].second)]);
    if (!ujak.empty()) {
      std::sort(ujak.begin(), ujak.end());
      osszefesult.clear();
      std::merge(aktiv.begin(), aktiv.end(), ujak.begin(), ujak.end(), std::back_inserter(osszefesult));
      aktiv.swap(osszefesult);
    }
    const bool jAktiv = !aktiv.empty() && aktiv.front() == j;

    // U(jp, j) := a(jp, j) − Σ_{k<jp} a(jp, k)·a(k, j).
    TBurkoltSor<T>* sjp = jp ? &sorok[size_t(jp - 1)] : nullptr;
    if (jp && utolsoP >= j) {
      typename M::TOsszeg s{};
      M::OsszegNullaz(s);
      for (int k = fp; k < jp; ++k) {
        const T& ajk = sjp->E[size_t(k - fp)];
        if (M::NullaE(ajk)) continue;
        const TBurkoltSor<T>& sk = sorok[size_t(k - 1)];
        if (sk.Utolso() < j) continue;
        M::SzorzatotHozzaad(s, ajk, sk.E[size_t(j - sk.Elso)]);
      }
      M::OsszegetKivon(sjp->E[size_t(j - fp)], s);
    }

    // Column j of the finished rows above: rows lo .. j − 1 can meet an active row.
    int lo = j;
    for (int p : aktiv) lo = std::min(lo, sorok[size_t(p - 1)].Elso);
    u.resize(size_t(j - lo));
    for (int k = lo; k < j; ++k) {
      const TBurkoltSor<T>& sk = sorok[size_t(k - 1)];
      u[size_t(k - lo)] = sk.Tarolja(j) ? &sk.E[size_t(j - sk.Elso)] : &nulla;
    }

    // One parallel step. Items 0 .. mU − 1: the columns j + 1 .. utolsoP of row jp,
    // weighted by their terms; then one item per active row: its division at column
    // jp, then its sum at column j and its scaled pivot candidate.
    const int mU = jp ? std::max(0, utolsoP - j) : 0;
    const size_t na = aktiv.size();
    q.resize(na);
    kum.assign(size_t(mU) + na + 1, 0);
    if (mU > 0) {
      kulonbseg.assign(size_t(mU) + 1, 0);
      for (int k = fp; k < jp; ++k) {
        const int h = std::min(sorok[size_t(k - 1)].Utolso(), utolsoP);
        if (h > j) {
          ++kulonbseg[0];
          --kulonbseg[size_t(h - j)];
        }
      }
      long w = 0;
      for (int x = 0; x < mU; ++x) {
        w += kulonbseg[size_t(x)];
        kum[size_t(x) + 1] = kum[size_t(x)] + w + 1;
      }
    }
    for (size_t idx = 0; idx < na; ++idx)
      kum[size_t(mU) + idx + 1] = kum[size_t(mU) + idx] + (j - sorok[size_t(aktiv[idx] - 1)].Elso) + 2;

    Futtat(szalak, kum, M::Koltseg, [&](int eleje, int vege) {
      typename M::TOsszeg s{};
      const int i0 = j + 1 + eleje, i1 = j + std::min(vege, mU);
      if (i0 <= i1) {
        // The part's own sums: parts of a few columns would otherwise share cache lines.
        static thread_local std::vector<typename M::TOsszeg> osszegek;
        osszegek.resize(size_t(i1 - i0 + 1));
        for (auto& o : osszegek) M::OsszegNullaz(o);
        for (int k = fp; k < jp; ++k) {
          const T& ajk = sjp->E[size_t(k - fp)];
          if (M::NullaE(ajk)) continue;
          const TBurkoltSor<T>& sk = sorok[size_t(k - 1)];
          const int hatar = std::min(i1, sk.Utolso());
          if constexpr (M::OsszefontOsszegek) {
            if (hatar >= i0) M::SorraHozzaad(osszegek.data(), ajk, &sk.E[size_t(i0 - sk.Elso)], hatar - i0 + 1);
          } else {
            for (int i = i0; i <= hatar; ++i)
              M::SzorzatotHozzaad(osszegek[size_t(i - i0)], ajk, sk.E[size_t(i - sk.Elso)]);
          }
        }
        for (int i = i0; i <= i1; ++i) M::OsszegetKivon(sjp->E[size_t(i - fp)], osszegek[size_t(i - i0)]);
      }
      if constexpr (M::OsszefontOsszegek) {
        // The part's row sums side by side, each still in its own order k = first
        // column .. j − 1: the factor u(k) is read once for all the rows, and the
        // sums do not wait on one another. Rows ordered by their first column: at
        // column k the rows that have a term there are a prefix; mutatok[x] points
        // at row x's cell in column k.
        struct TSorKezdet {
          const T* E;
          int Elso;
          size_t Idx;
        };
        static thread_local std::vector<TSorKezdet> kezdetek;
        static thread_local std::vector<typename M::TOsszeg> sorOsszegek;
        static thread_local std::vector<const T*> mutatok;
        kezdetek.clear();
        for (int elem = std::max(eleje, mU); elem < vege; ++elem) {
          const size_t idx = size_t(elem - mU);
          TBurkoltSor<T>& sp = sorok[size_t(aktiv[idx] - 1)];
          if (jp && sp.Tarolja(jp)) M::Oszt(sp.E[size_t(jp - sp.Elso)], pivotP);
          if (sp.Utolso() < j) sp.Kiterjeszt(j);
          kezdetek.push_back({sp.E.data(), sp.Elso, idx});
        }
        std::stable_sort(kezdetek.begin(), kezdetek.end(),
                         [](const TSorKezdet& a, const TSorKezdet& b) { return a.Elso < b.Elso; });
        const size_t db = kezdetek.size();
        sorOsszegek.resize(db);
        mutatok.resize(db);
        for (size_t x = 0; x < db; ++x) {
          M::OsszegNullaz(sorOsszegek[x]);
          mutatok[x] = kezdetek[x].E;
        }
        size_t resztvevok = 0;
        const int kMin = db == 0 ? j : kezdetek.front().Elso;
        for (int k = kMin; k < j; ++k) {
          while (resztvevok < db && kezdetek[resztvevok].Elso <= k) ++resztvevok;
          const T* uk = u[size_t(k - lo)];
          if (uk == &nulla) {
            for (size_t x = 0; x < resztvevok; ++x) ++mutatok[x];
            continue;
          }
          M::MutatokkalHozzaad(sorOsszegek.data(), mutatok.data(), *uk, int(resztvevok));
        }
        for (size_t x = 0; x < db; ++x) {
          const int p = aktiv[kezdetek[x].Idx];
          TBurkoltSor<T>& sp = sorok[size_t(p - 1)];
          T& apj = sp.E[size_t(j - sp.Elso)];
          M::OsszegetKivon(apj, sorOsszegek[x]);
          M::Szorzat(q[kezdetek[x].Idx], apj, v[size_t(p - 1)]);
        }
      } else {
        for (int elem = std::max(eleje, mU); elem < vege; ++elem) {
          const size_t idx = size_t(elem - mU);
          const int p = aktiv[idx];
          TBurkoltSor<T>& sp = sorok[size_t(p - 1)];
          if (jp && sp.Tarolja(jp)) M::Oszt(sp.E[size_t(jp - sp.Elso)], pivotP);
          if (sp.Utolso() < j) sp.Kiterjeszt(j);
          const int e0 = sp.Elso;
          M::OsszegNullaz(s);
          for (int k = e0; k < j; ++k) {
            const T* uk = u[size_t(k - lo)];
            if (uk == &nulla) continue;
            M::SzorzatotHozzaad(s, sp.E[size_t(k - e0)], *uk);
          }
          T& apj = sp.E[size_t(j - e0)];
          M::OsszegetKivon(apj, s);
          M::Szorzat(q[idx], apj, v[size_t(p - 1)]);
        }
      }
    });
    HaladasKesz.store(j - 1);

    // Pivot: the first of the largest, in row order; rows outside the list give 0.
    int r = j;
    size_t ridx = 0;
    const T* qr = &nulla;
    size_t idx0 = 0;
    if (jAktiv) {
      qr = &q[0];
      idx0 = 1;
    }
    for (size_t idx = idx0; idx < na; ++idx)
      if (M::AbszNagyobb(q[idx], *qr)) {
        r = aktiv[idx];
        qr = &q[idx];
        ridx = idx;
      }
    if (M::NullaE(*qr)) {
      elojel = 0;
      if (megallt) *megallt = j;
      return elojel;
    }
    if (r != j) {
      elojel = -elojel;
      std::swap(sorok[size_t(j - 1)], sorok[size_t(r - 1)]);
      std::swap(v[size_t(j - 1)], v[size_t(r - 1)]);
      std::swap(csere[size_t(j - 1)], csere[size_t(r - 1)]);
      hely[size_t(csere[size_t(j - 1)])] = j;
      hely[size_t(csere[size_t(r - 1)])] = r;
      // A row that was not active yet leaves the list with its new position; it
      // joins again at its first column.
      if (!jAktiv) aktiv.erase(aktiv.begin() + std::ptrdiff_t(ridx));
    }
    if (jAktiv) aktiv.erase(aktiv.begin());

    // Row j's upper part reaches the last column of the rows it meets.
    TBurkoltSor<T>& sj = sorok[size_t(j - 1)];
    jp = j;
    fp = sj.Elso;
    utolsoP = sj.Utolso();
    for (int k = fp; k < j; ++k) utolsoP = std::max(utolsoP, sorok[size_t(k - 1)].Utolso());
    if (utolsoP > sj.Utolso()) sj.Kiterjeszt(utolsoP);
    pivotP = sj.E[size_t(j - fp)];
  }
  // Column n has neither an upper part beyond it nor rows below.
  HaladasKesz.store(n);
  return elojel;
}

template <class T>
void BurkoltLUMegoldas(const TBurkoltMatrix<T>& A, const std::vector<int>& csere, const std::vector<T>& b,
                       std::vector<T>& x) {
  using M = TSzamMuveletek<T>;
  const int n = A.SorokSzama();
  x.assign(size_t(n), T{});
  for (int i = 0; i < n; ++i) x[size_t(i)] = b[size_t(csere[size_t(i)] - 1)];
  typename M::TOsszeg s{};
  // Forward: x(i) −= Σ_{k<i} a(i,k)·x(k).
  for (int i = 1; i <= n; ++i) {
    const TBurkoltSor<T>& si = A.Sor(i);
    M::OsszegNullaz(s);
    const int vege = std::min(i - 1, si.Utolso());
    for (int k = si.Elso; k <= vege; ++k) M::SzorzatotHozzaad(s, si.E[size_t(k - si.Elso)], x[size_t(k - 1)]);
    M::OsszegetKivon(x[size_t(i - 1)], s);
  }
  // Backward: x(i) := (x(i) − Σ_{k>i} a(i,k)·x(k)) ÷ a(i,i).
  for (int i = n; i >= 1; --i) {
    const TBurkoltSor<T>& si = A.Sor(i);
    M::OsszegNullaz(s);
    for (int k = std::max(i + 1, si.Elso); k <= si.Utolso(); ++k)
      M::SzorzatotHozzaad(s, si.E[size_t(k - si.Elso)], x[size_t(k - 1)]);
    M::OsszegetKivon(x[size_t(i - 1)], s);
    M::Oszt(x[size_t(i - 1)], si.Tarolja(i) ? si.E[size_t(i - si.Elso)] : T{});
  }
}

template int BurkoltLUBontas<double>(TBurkoltMatrix<double>&, std::vector<int>&, int*);
template int BurkoltLUBontas<TSzam>(TBurkoltMatrix<TSzam>&, std::vector<int>&, int*);
template void BurkoltLUMegoldas<double>(const TBurkoltMatrix<double>&, const std::vector<int>&,
                                        const std::vector<double>&, std::vector<double>&);
template void BurkoltLUMegoldas<TSzam>(const TBurkoltMatrix<TSzam>&, const std::vector<int>&,
                                       const std::vector<TSzam>&, std::vector<TSzam>&);

// ---- The exchange method ----

template <class T>
bool CsereModszerrelInvertal(std::vector<T>& a, int n) {
  using M = TSzamMuveletek<T>;
  auto A = [&](int i, int j) -> T& { return a[size_t(i - 1) * size_t(n) + size_t(j - 1)]; };
  std::vector<int> szabadSorok(static_cast<size_t>(n)), szabadOszlopok(static_cast<size_t>(n));
  std::iota(szabadSorok.begin(), szabadSorok.end(), 1);
  std::iota(szabadOszlopok.begin(), szabadOszlopok.end(), 1);
  std::vector<int> sorOszlopa(size_t(n) + 1, 0), oszlopSora(size_t(n) + 1, 0);
  T p, t;
  while (!szabadOszlopok.empty()) {
    // The first cell of magnitude exactly 1, else the last free row's last non-zero.
    int r = 0, c = 0;
    for (int i : szabadSorok) {
      for (int j : szabadOszlopok)
        if (M::AbszEgyE(A(i, j))) {
          r = i;
          c = j;
          break;
        }
      if (r) break;
    }
    if (!r) {
      const int i = szabadSorok.back();
      for (auto it = szabadOszlopok.rbegin(); it != szabadOszlopok.rend(); ++it)
        if (!M::NullaE(A(i, *it))) {
          r = i;
          c = *it;
          break;
        }
      if (!r) return false;
    }
    sorOszlopa[size_t(r)] = c;
    oszlopSora[size_t(c)] = r;
    szabadSorok.erase(std::find(szabadSorok.begin(), szabadSorok.end(), r));
    szabadOszlopok.erase(std::find(szabadOszlopok.begin(), szabadOszlopok.end(), c));

    p = A(r, c);
    A(r, c) = M::Egy();
    M::Oszt(A(r, c), p);
    for (int i = 1; i <= n; ++i) {
      if (i == r) continue;
      for (int k = 1; k <= n; ++k) {
        if (k == c) continue;
        M::Szorzat(t, A(i, c), A(r, k));
        M::Oszt(t, p);
        M::Kivon(A(i, k), t);
      }
    }
    for (int i = 1; i <= n; ++i)
      if (i != r) M::Oszt(A(i, c), p);
    for (int k = 1; k <= n; ++k)
      if (k != c) {
        M::Negal(A(r, k));
        M::Oszt(A(r, k), p);
      }
  }
  // Row r of the exchanged table belongs to unknown sorOszlopa[r], column c to right
  // side oszlopSora[c]: the inverse's (i, k) is the table's (oszlopSora[i], sorOszlopa[k]).
  std::vector<T> inv(a.size());
  for (int i = 1; i <= n; ++i)
    for (int k = 1; k <= n; ++k)
      inv[size_t(i - 1) * size_t(n) + size_t(k - 1)] = std::move(A(oszlopSora[size_t(i)], sorOszlopa[size_t(k)]));
  a.swap(inv);
  return true;
}

template bool CsereModszerrelInvertal<double>(std::vector<double>&, int);
template bool CsereModszerrelInvertal<TSzam>(std::vector<TSzam>&, int);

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
// Blocks of columns. Column by column, every column would read the whole band of
// the rows below it once more, and a band of extended numbers does not stay in the
// caches. So the columns are taken in blocks j0 .. j1 (LUBlokkSzelesseg of them):
//  1. every row that takes part in the block forms, for all of the block's columns
//     at once, its sums over the finished columns k < j0, reading its own cells
//     once (and divides its cell of column j0 − 1, the last finished column);
//  2. the block's columns one by one: the sums go on with the terms of the block's
//     finished rows, the pivot is chosen, and the pivot row's upper cells within the
//     block are completed;
//  3. the upper parts of the block's rows beyond j1, reading each row above once
//     for all of them.
// A sum that is interrupted between two terms keeps its running value unchanged,
// and every sum still takes its terms in the order k = 1, 2, ..., so the block
// width changes no digit.
//
// Threads. The sums of different rows (in steps 1 and 2) and of different columns
// (in step 3) are independent; each is formed whole by one thread in its own order,
// so the result is the same on any number of threads. The pivot search stays
// sequential, in row order.
//
// Stopping. With extended numbers a stop request (Megszakitas.h) is looked at before
// every column, row or cell of the long loops, whose work between two looks is at most
// one row of the band; the request raises EMegszakitva, which leaves the matrix partly
// decomposed.
#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <thread>
#include <type_traits>
#include <utility>

#include "numerics/Matrixok.h"
#include "numerics/MatrixokBelso.h"
#include "numerics/Megszakitas.h"

std::atomic<long> ParhuzamosKuszob{10000};
std::atomic<int> LUBlokkSzelesseg{0};

int HasznalandoSzalak() {
  int n = SzalakSzama.load(std::memory_order_relaxed);
  if (n <= 0) n = int(std::thread::hardware_concurrency());
  return std::max(1, n);
}

namespace {

// Runs f(eleje, vege) over the items [0, db) cut into contiguous parts of equal
// work (kum: the running total of the items' work, kum[0] = 0, db + 1 entries): up
// to reszPerSzal parts per thread, taken in turn so that uneven parts and threads
// slowed by other work even out, each worth at least the threshold's time, so that
// small steps stay on the calling thread. Contiguous parts keep threads from writing
// into the same cache lines.
template <class F>
void Futtat(int szalak, const std::vector<long>& kum, long koltseg, int reszPerSzal, F&& f) {
  const int db = int(kum.size()) - 1;
  const long osszes = kum.back();
  const long kuszob = ParhuzamosKuszob.load(std::memory_order_relaxed);
  long reszek = std::min<long>(long(reszPerSzal) * szalak, db);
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
  SzetosztvaFuttat(szalak, r, [&](int resz) {
    const int eleje = std::min(hatar[size_t(resz)], db), vege = std::min(hatar[size_t(resz) + 1], db);
    if (eleje < vege) f(eleje, vege);
  });
}

// The look at the stop request, for extended numbers: a decomposition of reals is
// over in moments, and its inner loops are too short to carry the look for nothing.
template <class T>
inline void Ellenoriz() {
  if constexpr (!std::is_same_v<T, double>) MegszakitasEllenorzese();
}

// Parts per thread: many for the block-wide steps, where a thread held up by other
// work on the machine must not hold up the step; few for the short per-column steps.
constexpr int NagyLepesReszei = 8;
constexpr int OszlopLepesReszei = 3;

// o[i] += a·b[i] for i < h, each sum on its own; bk: b unpacked, or null.
template <class T>
void SorraHozzaad(typename TSzamMuveletek<T>::TOsszeg* o, const T& a, const T* b,
                  const typename TSzamMuveletek<T>::TKicsomagolt* bk, int h) {
  using M = TSzamMuveletek<T>;
  if constexpr (M::OsszefontOsszegek) {
    if (bk)
      M::SorraHozzaad(o, a, b, bk, h);
    else
      M::SorraHozzaad(o, a, b, h);
  } else {
    for (int i = 0; i < h; ++i) M::SzorzatotHozzaad(o[i], a, b[i]);
  }
}

}  // namespace

template <class T>
int BurkoltLUBontas(TBurkoltMatrix<T>& A, std::vector<int>& csere, int* megallt, const T* kuszob,
                    bool* kerekitesben) {
  if (megallt) *megallt = 0;
  if (kerekitesben) *kerekitesben = false;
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

  // The relative pivot test: |a(j,j)| before elimination times kuszob, for every
  // column. A zero diagonal gives 0, so such a column meets only the exact-zero test.
  std::vector<T> kicsiFoelem;
  if (kuszob) {
    kicsiFoelem.resize(size_t(n));
    for (int i = 1; i <= n; ++i) {
      const TBurkoltSor<T>& s = sorok[size_t(i - 1)];
      if (!s.Tarolja(i)) continue;
      T& h = kicsiFoelem[size_t(i - 1)];
      M::Szorzat(h, s.E[size_t(i - s.Elso)], *kuszob);
      M::Absz(h);
    }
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
  int blokk = LUBlokkSzelesseg.load(std::memory_order_relaxed);
  if (blokk <= 0) {
    // A wider band pays for wider blocks: a block costs one pass over the band, and
    // each of its columns a short step whose work grows with the block's width.
    long szelesseg = 0;
    for (int i = 1; i <= n; ++i)
      if (!sorok[size_t(i - 1)].E.empty()) szelesseg += std::max(0, i - sorok[size_t(i - 1)].Elso);
    blokk = int(std::clamp<long>(szelesseg / std::max(1, n) / 12, 8, 64));
  }
  static const T nulla{};
  using O = typename M::TOsszeg;

  std::vector<int> aktiv, ujak, osszefesult;  // positions ≥ j of active rows, ascending
  std::vector<T> q;                           // a(p, j)·v(p) of the active rows
  std::vector<long> kum;
  std::vector<int> kulonbseg;
  // The rows that take part in a block (input row numbers), and where each one's
  // sums live: rekesz[input row] = its slot, S[slot·bw + c − j0] the sum of column c.
  std::vector<int> resztvevok;
  std::vector<int> rekesz(size_t(n) + 1, -1);
  std::vector<O> S;
  // Rows k < j0 in the block's columns: from panel[k − lo] on, panelHossz[k − lo] cells.
  std::vector<const T*> panel;
  std::vector<int> panelHossz;
  std::vector<const T*> u;           // column j of the block's rows: u[k − j0] = a(k, j)
  std::vector<int> bElso, bUtolso;   // first column and last upper column of the block's rows
  std::vector<O> felso;              // the upper-part sums right of the block, by column
  std::vector<T> blokkOszlopok;      // the block rows' lower cells, column by column
  // The panel and the block's columns are read by every row or column of their step:
  // where the number type reads faster from an unpacked copy, they are unpacked once
  // per block (panelKicsomagolt from panelHely[k − lo] on, blokkKicsomagolt cell by cell).
  using K = typename M::TKicsomagolt;
  const bool kicsomagolva = M::KicsomagolvaOlvas();
  std::vector<K> panelKicsomagolt, blokkKicsomagolt, uKicsomagolt;
  std::vector<size_t> panelHely;

  // The last finished column, whose division by its pivot is still to be done.
  int jp = 0;
  T pivotP{};

  // The rest of the upper parts of the block's rows j0 .. jUtolso: columns beyond
  // j1. Row k's cells beyond j1 are read once for all the block's rows: with the
  // block's column k side by side (L[k − kMin][x] = a(j0 + x, k)), one product row
  // per cell a(k, c) feeds the sums of column c of all the block's rows, and every sum
  // still takes its terms in the order k = first column, ..., its row − 1. A block row
  // that does not reach column c, or has no term at k, gets an unused sum or a zero
  // product. Row k's own cells are final when k is reached.
  auto FelsoReszek = [&](int j0, int j1, int jUtolso) {
    const int db = jUtolso - j0 + 1;
    if (db <= 0) return;
    int cMax = j1, kMin = jUtolso;
    for (int x = 0; x < db; ++x) {
      cMax = std::max(cMax, bUtolso[size_t(x)]);
      kMin = std::min(kMin, bElso[size_t(x)]);
    }
    const int szel = cMax - j1;
    if (szel <= 0) return;
    felso.resize(size_t(db) * size_t(szel));
    blokkOszlopok.assign(size_t(jUtolso - kMin) * size_t(db), nulla);
    for (int x = 0; x < db; ++x) {
      const TBurkoltSor<T>& sx = sorok[size_t(j0 + x - 1)];
      for (int k = bElso[size_t(x)]; k < j0 + x; ++k)
        blokkOszlopok[size_t(k - kMin) * size_t(db) + size_t(x)] = sx.E[size_t(k - sx.Elso)];
    }
    if constexpr (M::OsszefontOsszegek) {
      if (kicsomagolva) {
        blokkKicsomagolt.resize(blokkOszlopok.size());
        M::Kicsomagol(blokkOszlopok.data(), int(blokkOszlopok.size()), blokkKicsomagolt.data());
      }
    }
    // Work of a column: the rows k that reach it.
    kulonbseg.assign(size_t(szel) + 1, 0);
    for (int k = kMin; k < jUtolso; ++k) {
      const int h = std::min(sorok[size_t(k - 1)].Utolso(), cMax);
      if (h > j1) {
        ++kulonbseg[0];
        --kulonbseg[size_t(h - j1)];
      }
    }
    kum.assign(size_t(szel) + 1, 0);
    long w = 0;
    for (int x = 0; x < szel; ++x) {
      w += kulonbseg[size_t(x)];
      kum[size_t(x) + 1] = kum[size_t(x)] + w * db + 1;
    }
    Futtat(szalak, kum, M::Koltseg, NagyLepesReszei, [&](int eleje, int vege) {
      const int c0 = j1 + 1 + eleje, c1 = j1 + vege;
      O* const oszlopSzum = &felso[size_t(eleje) * size_t(db)];  // column c0's sums first
      for (size_t i = 0, h = size_t(vege - eleje) * size_t(db); i < h; ++i) M::OsszegNullaz(oszlopSzum[i]);
      for (int k = kMin; k <= jUtolso; ++k) {
        TBurkoltSor<T>& sk = sorok[size_t(k - 1)];
        const int x0 = std::max(0, k + 1 - j0);
        if (k >= j0) {
          const int hatar = std::min(c1, bUtolso[size_t(k - j0)]);
          for (int c = c0; c <= hatar; ++c)
            M::OsszegetKivon(sk.E[size_t(c - sk.Elso)], oszlopSzum[size_t(c - c0) * size_t(db) + size_t(k - j0)]);
          if (k == jUtolso) break;
        }
        const int hatar = std::min(c1, sk.Utolso());
        const size_t lHely = size_t(k - kMin) * size_t(db) + size_t(x0);
        const T* lk = &blokkOszlopok[lHely];
        const K* lkk = kicsomagolva ? &blokkKicsomagolt[lHely] : nullptr;
        for (int c = c0; c <= hatar; ++c) {
          Ellenoriz<T>();
          const T& akc = sk.E[size_t(c - sk.Elso)];
          if (M::NullaE(akc)) continue;
          SorraHozzaad<T>(&oszlopSzum[size_t(c - c0) * size_t(db) + size_t(x0)], akc, lk, lkk, db - x0);
        }
      }
    });
  };

  for (int j0 = 1; j0 <= n; j0 += blokk) {
    const int j1 = std::min(n, j0 + blokk - 1), bw = j1 - j0 + 1;

    // The rows of the block: the active ones and those joining within it.
    resztvevok.clear();
    for (int p : aktiv) resztvevok.push_back(csere[size_t(p - 1)]);
    for (size_t x = kovetkezoKezdo; x < kezdok.size() && kezdok[x].first <= j1; ++x)
      resztvevok.push_back(kezdok[x].second);
    for (size_t x = 0; x < resztvevok.size(); ++x) rekesz[size_t(resztvevok[x])] = int(x);
    S.resize(resztvevok.size() * size_t(bw));
    bElso.resize(size_t(bw));
    bUtolso.resize(size_t(bw));

    // The finished rows above that reach into the block's columns.
    int lo = j0;
    for (int p : aktiv) lo = std::min(lo, sorok[size_t(p - 1)].Elso);
    panel.assign(size_t(j0 - lo), nullptr);
    panelHossz.assign(size_t(j0 - lo), 0);
    for (int k = lo; k < j0; ++k) {
      const TBurkoltSor<T>& sk = sorok[size_t(k - 1)];
      const int h = std::min(j1, sk.Utolso()) - j0 + 1;
      if (h > 0) {
        panel[size_t(k - lo)] = &sk.E[size_t(j0 - sk.Elso)];
        panelHossz[size_t(k - lo)] = h;
      }
    }
    if constexpr (M::OsszefontOsszegek) {
      if (kicsomagolva) {
        panelHely.assign(size_t(j0 - lo), 0);
        size_t db = 0;
        for (int k = lo; k < j0; ++k) {
          panelHely[size_t(k - lo)] = db;
          db += size_t(panelHossz[size_t(k - lo)]);
        }
        panelKicsomagolt.resize(db);
        for (int k = lo; k < j0; ++k)
          if (panelHossz[size_t(k - lo)] > 0)
            M::Kicsomagol(panel[size_t(k - lo)], panelHossz[size_t(k - lo)], &panelKicsomagolt[panelHely[size_t(k - lo)]]);
      }
    }

    // One parallel step: each row of the block divides its cell of column j0 − 1 and
    // forms its sums over the finished columns k < j0 for all the block's columns,
    // each sum in the order k = first column, ..., j0 − 1.
    kum.assign(resztvevok.size() + 1, 0);
    for (size_t x = 0; x < resztvevok.size(); ++x) {
      const TBurkoltSor<T>& sp = sorok[size_t(hely[size_t(resztvevok[x])] - 1)];
      kum[x + 1] = kum[x] + long(std::max(0, j0 - sp.Elso)) * bw + 1;
    }
    Futtat(szalak, kum, M::Koltseg, NagyLepesReszei, [&](int eleje, int vege) {
      for (int x = eleje; x < vege; ++x) {
        TBurkoltSor<T>& sp = sorok[size_t(hely[size_t(resztvevok[size_t(x)])] - 1)];
        O* s = &S[size_t(x) * size_t(bw)];
        for (int c = 0; c < bw; ++c) M::OsszegNullaz(s[c]);
        if (jp && sp.Tarolja(jp)) M::Oszt(sp.E[size_t(jp - sp.Elso)], pivotP);
        for (int k = std::max(lo, sp.Elso); k < j0; ++k) {
          Ellenoriz<T>();
          const int h = panelHossz[size_t(k - lo)];
          if (h == 0) continue;
          const T& apk = sp.E[size_t(k - sp.Elso)];
          if (M::NullaE(apk)) continue;
          SorraHozzaad<T>(s, apk, panel[size_t(k - lo)],
                          kicsomagolva ? &panelKicsomagolt[panelHely[size_t(k - lo)]] : nullptr, h);
        }
      }
    });

    for (int j = j0; j <= j1; ++j) {
      Ellenoriz<T>();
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

      // Column j of the block's finished rows.
      u.resize(size_t(j - j0));
      for (int k = j0; k < j; ++k) {
        const TBurkoltSor<T>& sk = sorok[size_t(k - 1)];
        u[size_t(k - j0)] = sk.Tarolja(j) ? &sk.E[size_t(j - sk.Elso)] : &nulla;
      }
      // Read by every active row: unpacked once.
      if constexpr (M::OsszefontOsszegek) {
        if (kicsomagolva) {
          uKicsomagolt.resize(u.size());
          for (size_t k = 0; k < u.size(); ++k) M::Kicsomagol(u[k], 1, &uKicsomagolt[k]);
        }
      }

      // Each active row: its division at column j − 1 (done above for the block's first
      // column), then the block's terms of its sum at column j, the subtraction and
      // its scaled pivot candidate.
      const size_t na = aktiv.size();
      q.resize(na);
      kum.assign(na + 1, 0);
      for (size_t idx = 0; idx < na; ++idx)
        kum[idx + 1] = kum[idx] + std::max(0, j - std::max(j0, sorok[size_t(aktiv[idx] - 1)].Elso)) + 2;
      Futtat(szalak, kum, M::Koltseg, OszlopLepesReszei, [&](int eleje, int vege) {
        for (int idx = eleje; idx < vege; ++idx) {
          Ellenoriz<T>();
          const int p = aktiv[size_t(idx)];
          TBurkoltSor<T>& sp = sorok[size_t(p - 1)];
          if (j > j0 && sp.Tarolja(jp)) M::Oszt(sp.E[size_t(jp - sp.Elso)], pivotP);
          if (sp.Utolso() < j) sp.Kiterjeszt(j);
          const int e0 = sp.Elso;
          O& s = S[size_t(rekesz[size_t(csere[size_t(p - 1)])]) * size_t(bw) + size_t(j - j0)];
          const int k0 = std::max(j0, e0);
          if constexpr (M::OsszefontOsszegek) {
            // Pointers, not cells: the row may be empty (k0 = j) and u with it.
            M::SorbanHozzaad(s, sp.E.data() + (k0 - e0), u.data() + (k0 - j0),
                             kicsomagolva ? uKicsomagolt.data() + (k0 - j0) : nullptr, &nulla, j - k0);
          } else {
            for (int k = k0; k < j; ++k) {
              const T* uk = u[size_t(k - j0)];
              if (uk == &nulla) continue;
              M::SzorzatotHozzaad(s, sp.E[size_t(k - e0)], *uk);
            }
          }
          T& apj = sp.E[size_t(j - e0)];
          M::OsszegetKivon(apj, s);
          M::Szorzat(q[size_t(idx)], apj, v[size_t(p - 1)]);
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
      // A pivot no larger than the rounding of the column's diagonal is the remainder of
      // a zero that rounding kept from vanishing: the column is as good as empty.
      const bool kerekites =
          kuszob && !M::NullaE(*qr) &&
          !M::AbszNagyobb(sorok[size_t(r - 1)].E[size_t(j - sorok[size_t(r - 1)].Elso)], kicsiFoelem[size_t(j - 1)]);
      if (M::NullaE(*qr) || kerekites) {
        // The finished rows are left whole, as a column-by-column elimination leaves them.
        FelsoReszek(j0, j1, j - 1);
        elojel = 0;
        if (megallt) *megallt = j;
        if (kerekitesben) *kerekitesben = kerekites;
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
      const int fp = sj.Elso;
      int utolsoP = sj.Utolso();
      for (int k = fp; k < j; ++k) utolsoP = std::max(utolsoP, sorok[size_t(k - 1)].Utolso());
      if (utolsoP > sj.Utolso()) sj.Kiterjeszt(utolsoP);
      bElso[size_t(j - j0)] = fp;
      bUtolso[size_t(j - j0)] = utolsoP;
      // Its upper cells within the block: the sums over k < j0 go on with the block's rows.
      O* sajat = &S[size_t(rekesz[size_t(csere[size_t(j - 1)])]) * size_t(bw)];
      for (int c = j + 1; c <= std::min(j1, utolsoP); ++c) {
        Ellenoriz<T>();
        O& s = sajat[c - j0];
        for (int k = std::max(j0, fp); k < j; ++k) {
          const T& ajk = sj.E[size_t(k - fp)];
          if (M::NullaE(ajk)) continue;
          const TBurkoltSor<T>& sk = sorok[size_t(k - 1)];
          if (sk.Tarolja(c)) M::SzorzatotHozzaad(s, ajk, sk.E[size_t(c - sk.Elso)]);
        }
        M::OsszegetKivon(sj.E[size_t(c - fp)], s);
      }
      jp = j;
      pivotP = sj.E[size_t(j - fp)];
    }

    FelsoReszek(j0, j1, j1);
    for (int id : resztvevok) rekesz[size_t(id)] = -1;
  }
  // Column n has neither an upper part beyond it nor rows below.
  HaladasKesz.store(n);
  return elojel;
}

namespace {

// The forward substitution runs on the threads from this many rows on, when its rows
// hold this many terms on average: each row hands over to the next, and the handover
// must cost little against a row's sum.
constexpr int PipaKuszob = 2048;
constexpr long PipaTagok = 64;

inline void Var() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#else
  std::this_thread::yield();
#endif
}

// Forward: x(i) −= Σ_{k<i} a(i,k)·x(k). On several threads the rows are taken in
// order, one at a time, and each row's sum is formed whole by the thread that took it,
// term by term as the x(k) it needs are finished, so the digits are those of one
// thread; a row is published (kesz) only after all rows above it.
template <class T>
void EloreHelyettesit(const TBurkoltMatrix<T>& A, std::vector<T>& x) {
  using M = TSzamMuveletek<T>;
  const int n = A.SorokSzama();
  int szalak = 1;
  if (n >= PipaKuszob) {
    long tagok = 0;
    for (int i = 1; i <= n; ++i) tagok += std::max(0, std::min(i - 1, A.Sor(i).Utolso()) - A.Sor(i).Elso + 1);
    if (tagok >= PipaTagok * n) szalak = HasznalandoSzalak();
  }
  auto Sor = [&](int i, typename M::TOsszeg& s, auto&& Varj) {
    const TBurkoltSor<T>& si = A.Sor(i);
    M::OsszegNullaz(s);
    const int vege = std::min(i - 1, si.Utolso());
    for (int k = si.Elso; k <= vege; ++k) {
      if (!Varj(k)) return false;
      M::SzorzatotHozzaad(s, si.E[size_t(k - si.Elso)], x[size_t(k - 1)]);
    }
    M::OsszegetKivon(x[size_t(i - 1)], s);
    return true;
  };
  if (szalak <= 1) {
    typename M::TOsszeg s{};
    for (int i = 1; i <= n; ++i) {
      Ellenoriz<T>();
      Sor(i, s, [](int) { return true; });
    }
    return;
  }
  std::atomic<int> kesz{0}, kovetkezo{1};
  std::atomic<bool> leallt{false};
  SzetosztvaFuttat(szalak, szalak, [&](int) {
    typename M::TOsszeg s{};
    int lathato = 0;
    // Waits until x(1 .. k) are final; false when another thread has failed.
    // Gives the processor away now and then: the row waited for may be on a thread
    // that is not running.
    auto Varj = [&](int k) {
      for (int proba = 1; k > lathato; ++proba) {
        if (leallt.load(std::memory_order_relaxed)) return false;
        lathato = kesz.load(std::memory_order_acquire);
        if (k > lathato) {
          if ((proba & 63) == 0)
            std::this_thread::yield();
          else
            Var();
        }
      }
      return true;
    };
    for (;;) {
      const int i = kovetkezo.fetch_add(1);
      if (i > n) return;
      try {
        Ellenoriz<T>();
        if (!Sor(i, s, Varj) || !Varj(i - 1)) return;
      } catch (...) {
        leallt = true;
        throw;
      }
      kesz.store(i, std::memory_order_release);
    }
  });
}

}  // namespace

template <class T>
void BurkoltLUMegoldas(const TBurkoltMatrix<T>& A, const std::vector<int>& csere, const std::vector<T>& b,
                       std::vector<T>& x) {
  using M = TSzamMuveletek<T>;
  const int n = A.SorokSzama();
  x.assign(size_t(n), T{});
  for (int i = 0; i < n; ++i) x[size_t(i)] = b[size_t(csere[size_t(i)] - 1)];
  EloreHelyettesit(A, x);
  // Backward: x(i) := (x(i) − Σ_{k>i} a(i,k)·x(k)) ÷ a(i,i). Each sum starts with the
  // x just found, so the rows go one after the other.
  typename M::TOsszeg s{};
  for (int i = n; i >= 1; --i) {
    Ellenoriz<T>();
    const TBurkoltSor<T>& si = A.Sor(i);
    M::OsszegNullaz(s);
    for (int k = std::max(i + 1, si.Elso); k <= si.Utolso(); ++k)
      M::SzorzatotHozzaad(s, si.E[size_t(k - si.Elso)], x[size_t(k - 1)]);
    M::OsszegetKivon(x[size_t(i - 1)], s);
    M::Oszt(x[size_t(i - 1)], si.Tarolja(i) ? si.E[size_t(i - si.Elso)] : T{});
  }
}

template int BurkoltLUBontas<double>(TBurkoltMatrix<double>&, std::vector<int>&, int*, const double*, bool*);
template int BurkoltLUBontas<TSzam>(TBurkoltMatrix<TSzam>&, std::vector<int>&, int*, const TSzam*, bool*);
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

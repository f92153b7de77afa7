// Helpers shared by the files of the matrix unit (and read by its tests): progress
// reporting, the small thread pool of the decomposition, and the dense
// exchange-method inversion used by both the real and the extended matrices.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <vector>

#include "numerics/Matrixok.h"

// Sets the four progress counters; the total is written first so that a reader
// never sees more items done than there are.
void HaladasBeallit(int fazis, int fazisok, int kesz, int osszes);

// A cell count as a progress total: counts beyond the range of int are reported in
// rows instead (such a matrix is counted row by row).
bool CellakbanSzamolhato(size_t cellak);

// The thread count that SzalakSzama stands for (at least 1).
int HasznalandoSzalak();

// Runs munka(0) .. munka(reszek − 1) on up to szalak threads, the calling thread
// included, and returns when all have finished. The first exception thrown by a
// part is rethrown here. Called from within a part, it runs its parts in place.
void SzetosztvaFuttat(int szalak, int reszek, const std::function<void(int)>& munka);

// The least estimated work (nanoseconds) of one part when LUbont spreads a step of
// a column over threads; 0 gives every thread a part however small the step (tests).
extern std::atomic<long> ParhuzamosKuszob;

// How many columns LUbont takes together: the rows below are read once per block of
// columns instead of once per column; 0 chooses by the band's width. Any width gives
// the same digits (tests vary it).
extern std::atomic<int> LUBlokkSzelesseg;

// The exchange method on the row-major n × n array a (cell (i, j) at (i−1)·n + j−1):
// a becomes its inverse. Returns false, with a partly exchanged, when no pivot can
// be found; callers work on a copy.
template <class T>
bool CsereModszerrelInvertal(std::vector<T>& a, int n);

extern template bool CsereModszerrelInvertal<double>(std::vector<double>&, int);
extern template bool CsereModszerrelInvertal<TSzam>(std::vector<TSzam>&, int);

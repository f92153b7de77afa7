// The small persistent thread pool of the decomposition. A decomposition hands out
// two short jobs per column, so waking sleeping threads for each would cost more
// than the work: a helper that finished a job keeps polling for the next one for
// about a millisecond before it sleeps on a condition variable. The threads start
// on first use and are joined at exit. One job runs at a time; the calling thread
// works on it too and then waits (polling) for the helpers. A job asked of n threads
// admits the first n − 1 helpers only, however many a larger job started before.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "numerics/MatrixokBelso.h"

namespace {

// True on a thread while it works on a job of the pool: a part that asks for threads
// itself (a conversion, a product) then runs its work in place instead of waiting
// for the pool it is part of.
thread_local bool MunkabanVan = false;

struct TMunkaban {
  TMunkaban() { MunkabanVan = true; }
  ~TMunkaban() { MunkabanVan = false; }
};

inline void Pihen() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#else
  std::this_thread::yield();
#endif
}

// The job word: generation (24 bits), number of parts (20 bits) and the next part
// to hand out (20 bits). A part is claimed by raising the word with compare and
// exchange, so a thread can only take a part of the job it read, and the job's
// fields stay unchanged until all of its parts are done.
constexpr int ReszBitek = 20;
constexpr unsigned long long ReszMaszk = (1ull << ReszBitek) - 1;

unsigned long long Generacio(unsigned long long szo) { return szo >> (2 * ReszBitek); }
int Reszek(unsigned long long szo) { return int((szo >> ReszBitek) & ReszMaszk); }
int Kovetkezo(unsigned long long szo) { return int(szo & ReszMaszk); }

class TSzalKeszlet {
public:
  ~TSzalKeszlet() {
    FLeall.store(true);
    { std::lock_guard<std::mutex> z(FZar); }
    FJel.notify_all();
    for (std::thread& t : FSzalak) t.join();
  }

  void Futtat(int szalak, int reszek, const std::function<void(int)>& munka) {
    std::lock_guard<std::mutex> egyszerre(FHasznalat);
    reszek = std::min<int>(reszek, int(ReszMaszk));
    const int segitok = std::min(szalak, reszek) - 1;
    while (int(FSzalak.size()) < segitok) FSzalak.emplace_back([this, i = int(FSzalak.size())] { Dolgozo(i); });
    FMunka = &munka;
    FHiba = nullptr;
    FKesz.store(0);
    const unsigned long long gen = (Generacio(FFeladat.load()) + 1) & ((1ull << 24) - 1);
    // The helpers it admits, before the job word (a helper that sees the job sees it):
    // as many as the threads asked for, so that a job of fewer parts than threads leaves
    // the others polling for the next one, not asleep.
    FSegitok.store(szalak - 1);
    FFeladat.store((gen << (2 * ReszBitek)) | (unsigned long long)(reszek) << ReszBitek);
    if (FAlvok.load() > 0) {
      { std::lock_guard<std::mutex> z(FZar); }
      FJel.notify_all();
    }
    {
      const TMunkaban munkaban;
      Dolgozik(gen);
    }
    for (int i = 0; FKesz.load() < reszek; ++i) {
      if ((i & 63) == 63)
        std::this_thread::yield();
      else
        Pihen();
    }
    FMunka = nullptr;
    if (FHiba) std::rethrow_exception(FHiba);
  }

private:
  // Helper Sorszam (0, 1, …) takes part in the jobs that admit more than Sorszam helpers;
  // between the others it sleeps.
  void Dolgozo(int Sorszam) {
    unsigned long long lattam = Generacio(FFeladat.load());
    bool Resztvevo = true;  // took part in the last job it saw
    for (;;) {
      // Poll for a while (when it has just worked), then sleep until the next job.
      const auto kezdet = std::chrono::steady_clock::now();
      unsigned long long most = Generacio(FFeladat.load());
      for (int i = 0; Resztvevo && most == lattam && !FLeall.load(std::memory_order_relaxed); ++i) {
        // After a short spin give the processor away now and then: on a busy machine
        // a polling helper must not keep the thread it waits for from running.
        if ((i & 63) == 63)
          std::this_thread::yield();
        else
          Pihen();
        if ((i & 255) == 255 && std::chrono::steady_clock::now() - kezdet > std::chrono::milliseconds(1)) break;
        most = Generacio(FFeladat.load());
      }
      if (most == lattam && !FLeall.load()) {
        std::unique_lock<std::mutex> z(FZar);
        FAlvok.fetch_add(1);
        FJel.wait(z, [&] { return FLeall.load() || Generacio(FFeladat.load()) != lattam; });
        FAlvok.fetch_sub(1);
        most = Generacio(FFeladat.load());
      }
      if (FLeall.load()) return;
      lattam = most;
      Resztvevo = Sorszam < FSegitok.load();
      if (!Resztvevo) continue;
      const TMunkaban munkaban;
      Dolgozik(most);
    }
  }

  // Takes and runs parts of job gen until none is left.
  void Dolgozik(unsigned long long gen) {
    unsigned long long szo = FFeladat.load();
    for (;;) {
      if (Generacio(szo) != gen || Kovetkezo(szo) >= Reszek(szo)) return;
      if (!FFeladat.compare_exchange_weak(szo, szo + 1)) continue;
      try {
        (*FMunka)(Kovetkezo(szo));
      } catch (...) {
        std::lock_guard<std::mutex> z(FHibaZar);
        if (!FHiba) FHiba = std::current_exception();
      }
      FKesz.fetch_add(1);
      szo = FFeladat.load();
    }
  }

  std::mutex FHasznalat;  // one job at a time
  std::mutex FZar, FHibaZar;
  std::condition_variable FJel;
  std::vector<std::thread> FSzalak;
  const std::function<void(int)>* FMunka = nullptr;  // written before the job word
  std::exception_ptr FHiba;
  std::atomic<unsigned long long> FFeladat{0};
  std::atomic<int> FKesz{0};  // parts finished
  std::atomic<int> FSegitok{0};  // the helpers the current job admits
  std::atomic<int> FAlvok{0};
  std::atomic<bool> FLeall{false};
};

TSzalKeszlet& Keszlet() {
  static TSzalKeszlet keszlet;
  return keszlet;
}

}  // namespace

void SzetosztvaFuttat(int szalak, int reszek, const std::function<void(int)>& munka) {
  if (szalak <= 1 || reszek <= 1 || MunkabanVan) {
    for (int i = 0; i < reszek; ++i) munka(i);
    return;
  }
  Keszlet().Futtat(szalak, reszek, munka);
}

void ReszekbenFuttat(int db, int kuszob, const std::function<void(int, int)>& munka) {
  if (db <= 0) return;
  const int szalak = db < kuszob ? 1 : HasznalandoSzalak();
  if (szalak <= 1) {
    munka(1, db);
    return;
  }
  const int reszek = std::min(db, 4 * szalak);
  SzetosztvaFuttat(szalak, reszek, [&](int resz) {
    const int eleje = 1 + int(int64_t(db) * resz / reszek), vege = int(int64_t(db) * (resz + 1) / reszek);
    if (eleje <= vege) munka(eleje, vege);
  });
}

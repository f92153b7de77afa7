// The terminal's view of a headless solve and its interrupt handling.
#include "app/MegoldasKovetes.h"

#include <unistd.h>

#include <cstdio>

#include "model/ModellAllapot.h"
#include "numerics/Megszakitas.h"

namespace {

// Written by the signal handler and read by ordinary code, hence volatile sig_atomic_t, the type
// the standard allows for this.
volatile std::sig_atomic_t Jelzes = 0;

extern "C" void Jelzeskor(int) {
  Jelzes = 1;
  // Jelzes keeps the interrupt for this class even after the calculation has cleared its own
  // request.
  MegszakitasKerese();
}

// The status window's labels, [row][language number − 1].
constexpr const char* Cimkek[4][2] = {
    {"Művelet", "Operation"}, {"Lépés", "Step"}, {"Állapot", "Status"}, {"Idő", "Time"}};
const char* Cimke(int Sor) { return Cimkek[Sor][NyelvIndex() == 1 ? 1 : 0]; }

}  // namespace

TMegoldasKovetes::TMegoldasKovetes()
    : Terminal(isatty(fileno(stderr)) == 1), Kezdet(std::chrono::steady_clock::now()) {
  // Cleared before the handlers go in, so that a signal caught from then on is not lost.
  Jelzes = 0;
  struct sigaction Uj {};
  Uj.sa_handler = Jelzeskor;
  sigemptyset(&Uj.sa_mask);
  Uj.sa_flags = SA_RESETHAND;  // a second interrupt ends the program at once
  sigaction(SIGINT, &Uj, &RegiInt);
  sigaction(SIGTERM, &Uj, &RegiTerm);
  // Started last, since Ora uses the other members; without a terminal no thread exists.
  if (Terminal) OraSzal = std::jthread([this](std::stop_token Allj) { Ora(Allj); });
}

TMegoldasKovetes::~TMegoldasKovetes() {
  Befejezes();
  sigaction(SIGINT, &RegiInt, nullptr);
  sigaction(SIGTERM, &RegiTerm, nullptr);
}

void TMegoldasKovetes::Befejezes() {
  // Not joinable without a terminal or on a second call, so the destructor may repeat an explicit
  // call.
  if (OraSzal.joinable()) {
    OraSzal.request_stop();
    OraSzal.join();
  }
  if (SorKint) std::fputs("\r\033[K", stderr);
  SorKint = false;
}

bool TMegoldasKovetes::Megszakitva() const { return Jelzes != 0; }

void TMegoldasKovetes::Irt(const std::string& Fajl) {
  if (!Fajl.empty()) Fajlok.push_back(Fajl);
}

bool TMegoldasKovetes::Megszakitaskor() {
  if (!Megszakitva()) return false;
  // The result is ignored: a file that cannot be removed does not keep the others from being
  // tried.
  for (const std::string& f : Fajlok) std::remove(f.c_str());
  Fajlok.clear();
  return true;
}

void TMegoldasKovetes::MuveletKiiras(const std::string& Szoveg) {
  // The calculation clears the request as it begins: an interrupt that came before
  // stands again.
  if (Megszakitva()) MegszakitasKerese();
  // Tested only after the request is renewed, so interrupts also work with standard error
  // redirected.
  if (!Terminal) return;
  std::lock_guard Lakat(Zar);
  std::fprintf(stderr, "%s%s: %s\n", SorKint ? "\r\033[K" : "", Cimke(0), Szoveg.c_str());
  SorKint = false;
  Sor();
}

void TMegoldasKovetes::HaladasBe(const std::atomic<int>& Fazis, const std::atomic<int>& FazisokSzama,
                                 const std::atomic<int>& Kesz, const std::atomic<int>& Osszes) {
  std::lock_guard Lakat(Zar);
  // Only the addresses are kept: the counters must outlive their use here, until HaladasKi.
  Szamlalok[0] = &Fazis;
  Szamlalok[1] = &FazisokSzama;
  Szamlalok[2] = &Kesz;
  Szamlalok[3] = &Osszes;
}

void TMegoldasKovetes::HaladasKi() {
  std::lock_guard Lakat(Zar);
  // Sor tests only the first pointer, so clearing it is enough; the lock waits for a line being
  // drawn.
  Szamlalok[0] = nullptr;
}

void TMegoldasKovetes::Sor() {
  std::string Lepes = "-", Allapot = "-";
  if (Szamlalok[0]) {
    const int Kesz = Szamlalok[2]->load(), Osszes = Szamlalok[3]->load();
    // Rounds to the nearest percent: 2 of 3 gives (400 + 3) / 6 = 67. A zero total gives 0.
    const long long Szazalek = Osszes > 0 ? (200LL * Kesz + Osszes) / (2LL * Osszes) : 0;
    Lepes = std::to_string(Szamlalok[0]->load()) + " / " + std::to_string(Szamlalok[1]->load());
    Allapot = std::to_string(Kesz) + " / " + std::to_string(Osszes) + "    " + std::to_string(Szazalek) + "%";
  }
  const long long s =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - Kezdet).count();
  // 3725 seconds show as 1:02:05; the closing escape erases what a longer earlier line left.
  std::fprintf(stderr, "\r%s: %s   %s: %s   %s: %lld:%02lld:%02lld\033[K", Cimke(1), Lepes.c_str(), Cimke(2),
               Allapot.c_str(), Cimke(3), s / 3600, s / 60 % 60, s % 60);
  std::fflush(stderr);
  SorKint = true;
}

void TMegoldasKovetes::Ora(std::stop_token Allj) {
  std::unique_lock Lakat(Zar);
  while (!Allj.stop_requested()) {
    // Once a second, as the status window refreshes; a stop wakes it at once.
    Ebreszto.wait_for(Lakat, Allj, std::chrono::seconds(1), [] { return false; });
    if (!Allj.stop_requested()) Sor();
  }
}

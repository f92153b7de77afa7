// Following a headless solve: on a terminal, its operations and progress on standard
// error with the status window's texts; an interrupt (SIGINT, SIGTERM) asks the running
// calculation to stop, and the solve then leaves none of its result files behind.
#pragma once

#include <atomic>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "analysis/SzamolasJelentes.h"

class TMegoldasKovetes : public TSzamolasJelentes {
 public:
  // Catches SIGINT and SIGTERM for its lifetime (a second signal ends the program at
  // once, as without it); shows progress only when standard error is a terminal.
  TMegoldasKovetes();
  ~TMegoldasKovetes() override;
  TMegoldasKovetes(const TMegoldasKovetes&) = delete;
  TMegoldasKovetes& operator=(const TMegoldasKovetes&) = delete;

  // The calculation has ended: the progress line goes, the clock stops.
  void Befejezes();
  // An interrupt came since construction.
  bool Megszakitva() const;
  // A result file that this solve has written.
  void Irt(const std::string& Fajl);
  // After an interrupt: removes the result files written and returns true.
  bool Megszakitaskor();

  void MuveletKiiras(const std::string& Szoveg) override;
  void LepesKiiras(const std::string&) override {}
  void HaladasBe(const std::atomic<int>& Fazis, const std::atomic<int>& FazisokSzama,
                 const std::atomic<int>& Kesz, const std::atomic<int>& Osszes) override;
  void HaladasKi() override;

 private:
  void Ora(std::stop_token Allj);
  void Sor();  // the progress line, in place; the lock is held

  struct sigaction RegiInt {}, RegiTerm {};
  std::vector<std::string> Fajlok;
  const bool Terminal;
  std::mutex Zar;
  std::condition_variable_any Ebreszto;
  std::chrono::steady_clock::time_point Kezdet;
  const std::atomic<int>* Szamlalok[4] = {};
  bool SorKint = false;  // a progress line stands on the terminal
  std::jthread OraSzal;
};

// How the static solution reports while it runs: the current operation, trace lines and
// the progress of long phases. The status window implements this interface; tests
// record it. All calls come from the calculation thread.
#pragma once

#include <atomic>
#include <string>

class TSzamolasJelentes {
 public:
  virtual ~TSzamolasJelentes() = default;

  // The current operation (in the current language); the window shows it with the
  // memory in use.
  virtual void MuveletKiiras(const std::string& Szoveg) = 0;
  // One trace line (the same Hungarian text in both languages); the window appends the
  // memory figures.
  virtual void LepesKiiras(const std::string& Szoveg) = 0;
  // Progress on: the running operation keeps the four counters up to date (phase,
  // phase count, items done, item total) until HaladasKi; another thread may read them
  // at any time. The counters outlive the calculation.
  virtual void HaladasBe(const std::atomic<int>& Fazis, const std::atomic<int>& FazisokSzama,
                         const std::atomic<int>& Kesz, const std::atomic<int>& Osszes) = 0;
  // Progress off.
  virtual void HaladasKi() = 0;
};

// Reports nothing: a calculation without a window (a command-line solve, benchmarks).
class TNemaSzamolasJelentes : public TSzamolasJelentes {
 public:
  void MuveletKiiras(const std::string&) override {}
  void LepesKiiras(const std::string&) override {}
  void HaladasBe(const std::atomic<int>&, const std::atomic<int>&, const std::atomic<int>&,
                 const std::atomic<int>&) override {}
  void HaladasKi() override {}
};

// The calculation status window: the static solution runs on a worker thread while
// this modal window shows the operation, the phase, the progress of long phases, the
// elapsed time and the memory in use (refreshed about once a second on the interface
// thread from the atomic counters, so that the calculation is never slowed), and a
// button that stops the run. It closes itself when the calculation ends.
#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <atomic>
#include <functional>

#include "analysis/StatikusSzamitas.h"
#include "analysis/SzamitasFutas.h"
#include "analysis/SzamolasJelentes.h"
#include "ui/Nyelvek.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;

class TSzamolasForm : public QDialog, public TSzamolasJelentes, public TFeliratos {
  Q_OBJECT
 public:
  explicit TSzamolasForm(QWidget* Szulo = nullptr);
  ~TSzamolasForm() override;

  // A calculation starts: the counter of calculations grows (it decides where the trace
  // goes), the time is taken, the panels show "-".
  void SzamitasKezdete();
  // Shows the window modally while the calculation runs on a worker thread; returns its
  // outcome (a failure of the worker among them) once the thread has ended.
  TSzamitasEredmenye Szamitas();
  // Shows the window modally again while Munka runs on a worker thread (the certified
  // digits' second solution, which reads the installed results and reports here); the
  // stop button asks Munka to stop. Returns once the thread has ended.
  void Utomunka(const std::function<void()>& Munka);

  // The reporting of the running calculation (any thread).
  void MuveletKiiras(const std::string& Szoveg) override;
  void LepesKiiras(const std::string& Szoveg) override;
  void HaladasBe(const std::atomic<int>& Fazis, const std::atomic<int>& FazisokSzama,
                 const std::atomic<int>& Kesz, const std::atomic<int>& Osszes) override;
  void HaladasKi() override;

  // The clock's refresh: time, memory, phase and progress.
  void Frissites();
  void Feliratok() override;

  // The memory the program has allocated, in bytes.
  static std::size_t FoglaltMemoria();

  QLabel* MuveletPanel;
  QLabel* LepesPanel;
  QLabel* MeretPanel;
  QLabel* IdoPanel;
  QLabel* MemPanelElotte;
  // The trace of the first and the second calculation (not shown).
  QPlainTextEdit* Memo1;
  QPlainTextEdit* Memo2;
  QPushButton* BTMegszakitas;
  // Calculations started since the program started.
  int SzamitasSzamlalo = 0;

 signals:
  // The worker has started (tests wait for it before they stop a run).
  void elindult();

 protected:
  void reject() override;
  void closeEvent(QCloseEvent* E) override;

 private:
  QLabel* Cimkek[5];
  QTimer* Ora;
  QElapsedTimer Kezdet;
  TSzamitasFutas Futas;
  std::atomic<bool> Fut{false};
  std::atomic<bool> HaladasVan{false};
  std::atomic<const std::atomic<int>*> HFazis{nullptr}, HFazisok{nullptr}, HKesz{nullptr}, HOsszes{nullptr};
  std::atomic<long long> ElozoMemoria{0};
};

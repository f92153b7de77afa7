// The calculation status window: its panels, the worker thread, the clock, the trace.
#include "ui/SzamolasAblak.h"

#include <malloc.h>

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTime>
#include <QTimer>
#include <cmath>
#include <exception>
#include <thread>

#include "model/Ertesitesek.h"
#include "numerics/Megszakitas.h"
#include "ui/Platform.h"

// Runs a calculation on a worker thread while a modal event loop keeps the interface alive.
// Szamitas starts Futas, Utomunka a thread of its own; both poll with a 10 ms timer and leave
// exec() through done() once the worker has finished. The worker's texts are passed to the
// interface thread, while its progress counters are only published by HaladasBe and read by
// Frissites on the one-second tick. Fut marks a run in progress and keeps Esc and closing from
// ending the window.
TSzamolasForm::TSzamolasForm(QWidget* Szulo) : QDialog(Szulo) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
  setModal(true);
  auto* Racs = new QGridLayout(this);
  QLabel** Panelek[5] = {&MuveletPanel, &LepesPanel, &MeretPanel, &IdoPanel, &MemPanelElotte};
  for (int i = 0; i < 5; ++i) {
    Cimkek[i] = new QLabel(this);
    *Panelek[i] = new QLabel("-", this);
    (*Panelek[i])->setMinimumWidth(260);
    Racs->addWidget(Cimkek[i], i, 0);
    Racs->addWidget(*Panelek[i], i, 1);
  }
  BTMegszakitas = new QPushButton(this);
  Racs->addWidget(BTMegszakitas, 5, 1, Qt::AlignRight);
  connect(BTMegszakitas, &QPushButton::clicked, this, [this] {
    // This only asks for a stop: the window stays until the worker has ended. The button is
    // enabled again by the next Szamitas or Utomunka.
    MegszakitasKerese();
    BTMegszakitas->setEnabled(false);
  });
  Memo1 = new QPlainTextEdit(this);
  Memo2 = new QPlainTextEdit(this);
  for (QPlainTextEdit* m : {Memo1, Memo2}) m->hide();
  Ora = new QTimer(this);
  Ora->setInterval(1000);
  connect(Ora, &QTimer::timeout, this, &TSzamolasForm::Frissites);
  Feliratok();
}

TSzamolasForm::~TSzamolasForm() = default;

void TSzamolasForm::Feliratok() {
  setWindowTitle(F("Számítás státusza", "Status of calculation"));
  Cimkek[0]->setText(F("Művelet", "Operation"));
  Cimkek[1]->setText(F("Lépés", "Step"));
  Cimkek[2]->setText(F("Állapot", "Status"));
  Cimkek[3]->setText(F("Idő", "Time"));
  Cimkek[4]->setText(F("Memória", "Memory"));
  BTMegszakitas->setText(F("Megszakítás", "Stop"));
}

std::size_t TSzamolasForm::FoglaltMemoria() {
  const struct mallinfo2 m = mallinfo2();
  // Large blocks are mapped outside the malloc arenas and are counted in hblkhd, not in uordblks,
  // so both are needed.
  return m.uordblks + m.hblkhd;
}

void TSzamolasForm::SzamitasKezdete() {
  ++SzamitasSzamlalo;
  Kezdet.start();
  for (QLabel* p : {MuveletPanel, LepesPanel, MeretPanel, IdoPanel, MemPanelElotte}) p->setText("-");
  HaladasVan = false;
}

TSzamitasEredmenye TSzamolasForm::Szamitas() {
  if (!Kezdet.isValid()) Kezdet.start();
  BTMegszakitas->setEnabled(true);
  Fut = true;
  Futas.Inditas(*this);
  // The worker's end is seen here, on the interface thread, within a few milliseconds.
  QTimer Figyelo;
  Figyelo.setInterval(10);
  connect(&Figyelo, &QTimer::timeout, this, [this] {
    if (Futas.Kesz()) done(QDialog::Accepted);
  });
  Figyelo.start();
  // The zero timer fires only inside exec(), so elindult comes when the modal loop is already
  // running.
  QTimer::singleShot(0, this, [this] { emit elindult(); });
  Ora->start();
  exec();
  Ora->stop();
  Figyelo.stop();
  HaladasVan = false;
  Fut = false;
  return Futas.Atadas();
}

void TSzamolasForm::Utomunka(const std::function<void()>& Munka) {
  BTMegszakitas->setEnabled(true);
  // Cleared before the thread starts, so that a stop asked for during an earlier run does not
  // reach Munka.
  MegszakitasTorlese();
  Fut = true;
  std::atomic<bool> Vege{false};
  std::exception_ptr Hiba;
  std::thread Szal([&] {
    try {
      Munka();
    } catch (...) {
      // An exception leaving a std::thread's function would terminate the program; it is kept here
      // and thrown again on the calling thread.
      Hiba = std::current_exception();
    }
    Vege.store(true, std::memory_order_release);
  });
  QTimer Figyelo;
  Figyelo.setInterval(10);
  connect(&Figyelo, &QTimer::timeout, this, [this, &Vege] {
    if (Vege.load(std::memory_order_acquire)) done(QDialog::Accepted);
  });
  Figyelo.start();
  Ora->start();
  exec();
  Ora->stop();
  Figyelo.stop();
  // The thread refers to Munka, Vege and Hiba on this stack frame, so it must be joined before
  // Hiba is read or the function is left.
  Szal.join();
  HaladasVan = false;
  Fut = false;
  MegszakitasTorlese();
  if (Hiba) std::rethrow_exception(Hiba);
}

// The polling timers call done(), not reject(), so the worker's end closes the window even while
// Fut is true.
void TSzamolasForm::reject() {
  // Esc does not end a running calculation: the stop button does.
  if (!Fut) QDialog::reject();
}

void TSzamolasForm::closeEvent(QCloseEvent* E) {
  if (Fut) E->ignore();
  else QDialog::closeEvent(E);
}

namespace {
QString MegabajtSzoveg(std::size_t Bajt) { return QString::number(Bajt >> 20) + " MB"; }
}  // namespace

void TSzamolasForm::MuveletKiiras(const std::string& Szoveg) {
  const QString s = QSz(Szoveg);
  const QString m = MegabajtSzoveg(FoglaltMemoria());
  // Widgets may be touched only on the interface thread; called from the worker, this queues the
  // update, with the texts captured by value.
  QMetaObject::invokeMethod(this, [this, s, m] {
    MuveletPanel->setText(s);
    MemPanelElotte->setText(m);
  });
}

void TSzamolasForm::LepesKiiras(const std::string& Szoveg) {
  const long long m = static_cast<long long>(FoglaltMemoria());
  // exchange stores the new reading and returns the previous one: 5000 and then 4200 bytes give
  // -800. The first report counts from 0.
  const long long d = m - ElozoMemoria.exchange(m);
  QPlainTextEdit* Memo = SzamitasSzamlalo == 1 ? Memo1 : SzamitasSzamlalo == 2 ? Memo2 : nullptr;
  if (!Memo) return;
  const QString Sor = QSz(Szoveg) + "  Foglalt: " + QString::number(m) + "  Változás: " + QString::number(d);
  QMetaObject::invokeMethod(this, [Memo, Sor] { Memo->appendPlainText(Sor); });
}

void TSzamolasForm::HaladasBe(const std::atomic<int>& Fazis, const std::atomic<int>& FazisokSzama,
                              const std::atomic<int>& Kesz, const std::atomic<int>& Osszes) {
  HFazis = &Fazis;
  HFazisok = &FazisokSzama;
  HKesz = &Kesz;
  HOsszes = &Osszes;
  // Stored last with release, paired with the acquire in Frissites: whoever sees true also sees
  // the four pointers. The counters must stay alive while progress is on.
  HaladasVan.store(true, std::memory_order_release);
}

void TSzamolasForm::HaladasKi() { HaladasVan.store(false, std::memory_order_release); }

void TSzamolasForm::Frissites() {
  IdoPanel->setText(QTime(0, 0).addMSecs(static_cast<int>(Kezdet.elapsed())).toString("HH:mm:ss"));
  MemPanelElotte->setText(MegabajtSzoveg(FoglaltMemoria()));
  if (!HaladasVan.load(std::memory_order_acquire)) {
    LepesPanel->setText("-");
    MeretPanel->setText("-");
    return;
  }
  const int f = HFazis.load()->load(), fs = HFazisok.load()->load();
  const int k = HKesz.load()->load(), o = HOsszes.load()->load();
  LepesPanel->setText(QString::number(f) + " / " + QString::number(fs));
  // No total yet counts as 0%, which avoids dividing by zero; 3 of 8 is 37.5 and shows as 38%.
  const int Szazalek = o == 0 ? 0 : static_cast<int>(std::lround(100.0 * k / o));
  MeretPanel->setText(QString::number(k) + " / " + QString::number(o) + "    " + QString::number(Szazalek) + "%");
}

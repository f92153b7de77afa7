// What the window tests share: one QApplication for the test program (offscreen), a
// queue of answers for the modal windows that a command opens (each answered with real
// clicks and keys once it is the active modal window), and copies of the examples in a
// folder of their own.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSet>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>

#include "model/ModellAllapot.h"
#include "ui/FoAblak.h"
#include "ui/RakerdezoAblak.h"
#include "tests/ui/QtProba.h"

inline ::testing::Environment* const AblakKornyezet =
    ::testing::AddGlobalTestEnvironment(new TQtKornyezet<QApplication>);

// Answers modal windows in order: each answer runs once a modal window that was not
// answered yet is active. Kerdesek records the texts of the question windows answered.
class TValaszolo : public QObject {
 public:
  using TValasz = std::function<void(QWidget*)>;
  TValaszolo() {
    qApp->installEventFilter(this);
    Ora.setInterval(5);
    QObject::connect(&Ora, &QTimer::timeout, [this] { Lepes(); });
    Ora.start();
  }
  ~TValaszolo() override {
    Ora.stop();
    qApp->removeEventFilter(this);
  }
  // Every showing of a window is one to answer.
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Show && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow())
      Mutatott.insert(o);
    return false;
  }
  void Hozzaad(TValasz v) { Valaszok.push_back(std::move(v)); }
  // Presses the button with this caption in a question window.
  void Gomb(const QString& Felirat) {
    Hozzaad([Felirat](QWidget* w) {
      for (QPushButton* b : w->findChildren<QPushButton*>())
        if (b->text() == Felirat) {
          QTest::mouseClick(b, Qt::LeftButton);
          return;
        }
      ADD_FAILURE() << "no button " << Felirat.toStdString();
    });
  }
  void Esc() { Hozzaad([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); }); }
  // Types the name into a file dialog and presses Enter.
  void Fajl(const QString& Nev) {
    Hozzaad([Nev](QWidget* w) {
      auto* d = qobject_cast<QFileDialog*>(w);
      ASSERT_NE(d, nullptr) << "not a file dialog";
      auto* e = d->findChild<QLineEdit*>("fileNameEdit");
      ASSERT_NE(e, nullptr);
      // The name typed in, then the dialog's Open / Save button (the completer's popup
      // would take an Enter).
      d->selectFile(Nev);
      auto* g = d->findChild<QDialogButtonBox*>("buttonBox");
      ASSERT_NE(g, nullptr);
      QPushButton* b = g->button(d->acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                                             : QDialogButtonBox::Open);
      ASSERT_NE(b, nullptr);
      // The dialog checks the name before it enables the button.
      EXPECT_TRUE(QTest::qWaitFor([b] { return b->isEnabled(); }, 3000));
      QTest::mouseClick(b, Qt::LeftButton);
    });
  }
  bool Elfogyott() const { return Valaszok.empty(); }
  std::vector<QString> Kerdesek;
  // Modal windows that came when no answer was left (they are closed with Esc).
  int Varatlan = 0;

 private:
  void Lepes() {
    QWidget* w = QApplication::activeModalWidget();
    if (!w || !w->isVisible() || !Mutatott.contains(w)) return;
    Mutatott.remove(w);
    // The status window of a calculation closes itself.
    if (w->inherits("TSzamolasForm")) return;
    if (auto* k = qobject_cast<TRakerdezoForm*>(w)) Kerdesek.push_back(k->LabelKerdes->text());
    if (Valaszok.empty()) {
      ++Varatlan;
      QTest::keyClick(w, Qt::Key_Escape);
      return;
    }
    TValasz v = std::move(Valaszok.front());
    Valaszok.pop_front();
    v(w);
  }
  QTimer Ora;
  QSet<QObject*> Mutatott;
  std::deque<TValasz> Valaszok;
};

// A click on a radio button's or check box's indicator (its middle may lie outside the
// clickable part when a layout made the widget wider).
inline void Kattintas(QAbstractButton* b) {
  QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

// A copy of examples/Nev in Mappa; its path.
inline QString PeldaMasolat(const QTemporaryDir& Mappa, const char* Nev) {
  const QString Cel = Mappa.filePath(Nev);
  QFile::remove(Cel);
  EXPECT_TRUE(QFile::copy(QString(FENODAR_SOURCE_DIR) + "/examples/" + Nev, Cel));
  QFile::setPermissions(Cel, QFile::ReadOwner | QFile::WriteOwner);
  return Cel;
}

// Readable texts in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// A main window of 640 × 480 shown for each test, in Hungarian; Mappa for its files.
class TFoAblakAlap : public ::testing::Test {
 protected:
  void SetUp() override {
    Nyelv = 1;
    Ablak = std::make_unique<TFoForm>();
    Ablak->resize(640, 480);
    Ablak->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Ablak.get()));
  }
  void TearDown() override {
    Ablak.reset();
    Nyelv = 1;
  }
  QTemporaryDir Mappa;
  std::unique_ptr<TFoForm> Ablak;
};

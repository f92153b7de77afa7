// The equation viewer window driven by its real widgets: its grids' sizes, hidden zero
// columns and column widths that fit their texts, the check column's error form, the
// grids scrolling together, a selected block on the clipboard, the jump to a degree
// of freedom, and nothing left to read after the results are released.
#include "ui/EgyenletNezoAblak.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QtTest>

#include "AblakProba.h"

namespace {
// Formats an expected value with the equation format in force at the moment of the call, so that
// the comparisons do not depend on a fixed number of digits.
QString Szam(double x) {
  return QString::fromStdString(SzamSzovegge(EgyenletFormatum.Fajta, EgyenletFormatum.Pontossag, x));
}
// Row and column count from 0 and leave out the header row, so equation 1 is row 0.
QString Cella(QTableView* T, int r, int c) { return T->model()->index(r, c).data().toString(); }
}  // namespace

// Tests that need equations solve their own chain with RudLanc before building the window; the
// expected numbers follow from its bars of stiffness 50 and its pull of 10.
class EgyenletNezoAblakTeszt : public QObject {
  Q_OBJECT
  TUzenetNaplo Naplo;

 private slots:
  void init() {
    Naplo.Torles();
    // Replaces the window's message display with the log, so a refusal can be counted and no
    // message box holds up the test.
    TEgyenletForm::Uzenet = [this](QWidget*, const QString& s) { Naplo.Uzenetek << s; };
  }
  // Also sets the language back to 1, which the caption test changes and the Hungarian titles rely
  // on.
  void cleanup() { FrissModell(); }

  void GridsHaveARowPerFreedomAndTheHeaderRow_data() {
    QTest::addColumn<int>("Csomopontok");
    QTest::newRow("2 nodes") << 2;
    QTest::newRow("4 nodes") << 4;
  }
  void GridsHaveARowPerFreedomAndTheHeaderRow() {
    QFETCH(int, Csomopontok);
    QVERIFY(RudLanc(Csomopontok));
    TEgyenletForm Ablak;
    Ablak.show();
    // Three degrees of freedom per node: 2 nodes give 6 equations, and SorokSzama reports 7
    // because it counts the header row, which the models' rowCount does not.
    const int n = 3 * Csomopontok;
    QCOMPARE(Ablak.SorokSzama(), n + 1);
    for (QTableView* T : {static_cast<QTableView*>(Ablak.SGSorSzamok), static_cast<QTableView*>(Ablak.SGMerevsegiMatrix),
                          static_cast<QTableView*>(Ablak.SGSzabadsagFokok), static_cast<QTableView*>(Ablak.SGTerhek),
                          static_cast<QTableView*>(Ablak.SGReakciok), static_cast<QTableView*>(Ablak.SGProba)}) {
      QCOMPARE(T->model()->rowCount() + 1, n + 1);
      QCOMPARE(T->verticalHeader()->defaultSectionSize(), 18);
    }
    QCOMPARE(Ablak.SGMerevsegiMatrix->model()->columnCount() + 1, n + 1);
    QCOMPARE(Ablak.SGMerevsegiMatrix->model()->headerData(n - 1, Qt::Horizontal).toString(), QString::number(n));
    // The pull acts along x at the last node, whose three rows are the last three; x comes first,
    // so with 2 nodes it is row 3.
    QCOMPARE(Cella(Ablak.SGTerhek, n - 3, 0), Szam(10));
    const QFontMetrics Fm(Ablak.SGTerhek->font());
    QVERIFY(Fm.horizontalAdvance(Cella(Ablak.SGTerhek, n - 3, 0)) + 8 < Ablak.SGTerhek->columnWidth(0));
  }

  void ZeroColumnsAreHiddenAndTheOthersFitTheirTexts() {
    QVERIFY(RudLanc(2));
    TEgyenletForm Ablak;
    Ablak.show();
    QTest::mouseClick(Ablak.RBEredetiMM, Qt::LeftButton);
    QVERIFY(Ablak.RBEredetiMM->isChecked());
    QTableView* M = Ablak.SGMerevsegiMatrix;
    // The bar is 2 long with A 1 and E 100, so its stiffness is 100 * 1 / 2 = 50, and the term
    // coupling the x of the two nodes is -50.
    QCOMPARE(Cella(M, 0, 3), Szam(-50));
    const QFontMetrics Fm(M->font());
    for (int c = 0; c < 6; ++c) {
      // A bar along x has stiffness only in x, so columns 0 and 3 hold values and the y and z
      // columns are entirely zero.
      const bool Ures = c != 0 && c != 3;
      QCOMPARE(M->columnWidth(c) == 0, Ures);
      // Hidden columns are exempt, since no text fits into a width of 0.
      for (int r = 0; r < 6; ++r) QVERIFY2(Fm.horizontalAdvance(Cella(M, r, c)) + 8 < M->columnWidth(c) || Ures, qPrintable(QString("%1 %2 %3 %4").arg(r).arg(c).arg(Fm.horizontalAdvance(Cella(M, r, c))).arg(M->columnWidth(c))));
    }
    // The modified matrix has a one on every constrained diagonal: nothing is hidden.
    QTest::mouseClick(Ablak.RBModosultMM, Qt::LeftButton);
    for (int c = 0; c < 6; ++c) QVERIFY(M->columnWidth(c) > 0);
  }

  void ErrorOfAnExactSolutionIsZeroPerCent() {
    QVERIFY(RudLanc(3));
    TEgyenletForm Ablak;
    Ablak.show();
    for (int r = 0; r < 9; ++r) QCOMPARE(Cella(Ablak.SGProba, r, 0), Szam(1));
    QTest::mouseClick(Ablak.RBHiba, Qt::LeftButton);
    for (int r = 0; r < 9; ++r) QCOMPARE(Cella(Ablak.SGProba, r, 0), Szam(0) + "%");
    // The error texts carry a per cent sign and differ from the trial values, so the width is
    // checked again after the switch.
    QVERIFY(Fm(Ablak).horizontalAdvance(Szam(0) + "%") + 8 < Ablak.SGProba->columnWidth(0));
    // Showing the window again starts from the trial values.
    Ablak.hide();
    Ablak.show();
    QVERIFY(Ablak.RBProba->isChecked());
    QCOMPARE(Cella(Ablak.SGProba, 0, 0), Szam(1));
  }

  void GridsScrollTogether() {
    // 60 nodes give 180 rows of 18 pixels, 3240 in all, far more than a window 400 high can show,
    // so there is something to scroll.
    QVERIFY(RudLanc(60));
    TEgyenletForm Ablak;
    Ablak.resize(900, 400);
    Ablak.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Ablak));
    Ablak.SGReakciok->setFocus();
    Ablak.SGReakciok->setCurrentIndex(Ablak.SGReakciok->model()->index(0, 0));
    for (int i = 0; i < 3; ++i) QTest::keyClick(Ablak.SGReakciok, Qt::Key_PageDown);
    // The row at the viewport's upper edge, that is, the first visible one.
    const int Felso = Ablak.SGReakciok->rowAt(0);
    QVERIFY(Felso > 10);
    for (QTableView* T : {static_cast<QTableView*>(Ablak.SGSorSzamok), static_cast<QTableView*>(Ablak.SGMerevsegiMatrix),
                          static_cast<QTableView*>(Ablak.SGSzabadsagFokok), static_cast<QTableView*>(Ablak.SGTerhek),
                          static_cast<QTableView*>(Ablak.SGProba)}) {
      QCOMPARE(T->rowAt(0), Felso);
      QCOMPARE(T->verticalScrollBar()->value(), Ablak.SGReakciok->verticalScrollBar()->value());
    }
    // Scrolled to the very end, the rows still meet.
    Ablak.SGMerevsegiMatrix->verticalScrollBar()->setValue(Ablak.SGMerevsegiMatrix->verticalScrollBar()->maximum());
    // The matrix leads this time instead of the reactions, so the grids must follow whichever of
    // them is moved.
    QCOMPARE(Ablak.SGProba->verticalScrollBar()->value(), Ablak.SGMerevsegiMatrix->verticalScrollBar()->value());
    QCOMPARE(Ablak.SGProba->rowAt(0), Ablak.SGMerevsegiMatrix->rowAt(0));
    Ablak.EgyenletNezoAlaphelyzet();
    QCOMPARE(Ablak.SGTerhek->rowAt(0), 0);
  }

  void SelectedBlockGoesToTheClipboardAsTabSeparatedText() {
    QVERIFY(RudLanc(2));
    TEgyenletForm Ablak;
    Ablak.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Ablak));
    QTableView* M = Ablak.SGMerevsegiMatrix;
    QTest::mouseClick(M->viewport(), Qt::LeftButton, {}, M->visualRect(M->model()->index(2, 2)).center());
    // The Shift click extends the selection from cell (2, 2) to (4, 4), a block of three by three.
    QTest::mouseClick(M->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      M->visualRect(M->model()->index(4, 4)).center());
    // Emptied first, so that text left from earlier cannot pass for the copy.
    QApplication::clipboard()->clear();
    QTest::keyClick(M, Qt::Key_C, Qt::ControlModifier);
    // The decomposed matrix of the bar: rows 3 to 5 (a constrained z, the free x, a
    // constrained y of node 2).
    const QString Varhato = Szam(1) + "\t\t\n\t" + Cella(M, 3, 3) + "\t\n\t\t" + Szam(1) + "\n";
    // Varhato takes its middle value from the grid itself, so that value needs this check of its
    // own.
    QCOMPARE(Cella(M, 3, 3), Szam(50));
    QCOMPARE(QApplication::clipboard()->text(), Varhato);
    QVERIFY(Naplo.Uzenetek.isEmpty());
  }

  void AllOfALargeSystemIsNotCopied() {
    // 600 nodes make 1800 equations, so the whole matrix would be 3,240,000 cells. The copy must
    // be refused with one message, and the earlier clipboard text must survive.
    QVERIFY(RudLanc(600));
    TEgyenletForm Ablak;
    Ablak.show();
    QApplication::clipboard()->setText("elotte");
    Ablak.SGMerevsegiMatrix->selectAll();
    QTest::keyClick(Ablak.SGMerevsegiMatrix, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString("elotte"));
    QCOMPARE(Naplo.Uzenetek.size(), 1);
  }

  void JumpsToANamedFreedom() {
    QVERIFY(RudLanc(60));
    TEgyenletForm Ablak;
    Ablak.resize(900, 400);
    Ablak.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Ablak));
    Ablak.EDUgrasCsomopont->setValue(40);
    Ablak.CBUgrasTipus->setCurrentIndex(0);
    Ablak.CBUgrasTengely->setCurrentIndex(1);
    QTest::mouseClick(Ablak.BTUgras, Qt::LeftButton);
    // Node 40 is entry 39 of the list. SzfKSsz is the number of its first equation counted from 1,
    // and adding 1 moves from x to y; rowAt counts from 0, hence Sor - 1 below. Enough rows follow
    // for this one to reach the top of the grid.
    const int Sor = CsomoPontLista[39]->SzfKSsz + 1;
    QCOMPARE(Ablak.SGMerevsegiMatrix->rowAt(0), Sor - 1);
    QCOMPARE(Ablak.SGSorSzamok->rowAt(0), Sor - 1);
    QVERIFY(Naplo.Uzenetek.isEmpty());
    // A truss node has no rotations.
    Ablak.CBUgrasTipus->setCurrentIndex(1);
    QTest::mouseClick(Ablak.BTUgras, Qt::LeftButton);
    QCOMPARE(Naplo.Uzenetek.size(), 1);
  }

  void CaptionsFollowTheLanguage() {
    TEgyenletForm Ablak;
    QCOMPARE(Ablak.windowTitle(), QString("Egyenletrendszer"));
    Nyelv = 2;
    // Assigning Nyelv only changes the variable; the notification makes the window that is already
    // built rewrite its captions.
    Ertesit(vaNyelv);
    QCOMPARE(Ablak.windowTitle(), QString("Equation system"));
    QCOMPARE(Ablak.RBHiba->text(), QString("Error"));
    QCOMPARE(Ablak.SGSorSzamok->model()->headerData(1, Qt::Horizontal).toString(), QString("DOF"));
  }

  void ReleasedResultsLeaveNothingToRead() {
    QVERIFY(RudLanc(3));
    TEgyenletForm Ablak;
    Ablak.show();
    // The results are released while the window is still visible, so its grids must drop their
    // rows at once; the 1 from SorokSzama is the header row alone.
    SzamitasiEredmenyekTorlese();
    QCOMPARE(Ablak.SGMerevsegiMatrix->model()->rowCount(), 0);
    QCOMPARE(Ablak.SorokSzama(), 1);
    // Paints immediately rather than at some later event, so any grid still reading released
    // results would do it within this test.
    Ablak.repaint();
  }

 private:
  // Metrics of the check column's font; the local variables called Fm in the tests above hide this
  // function there.
  static QFontMetrics Fm(const TEgyenletForm& A) { return QFontMetrics(A.SGProba->font()); }
};

QTEST_MAIN(EgyenletNezoAblakTeszt)
#include "EgyenletNezoAblak_qtest.moc"

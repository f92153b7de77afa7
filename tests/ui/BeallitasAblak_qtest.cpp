// The settings window driven by its real widgets: OK without a change, the checks of
// the word length and the number formats, the text-file name pattern, the scale edits
// following each other key by key (never applying a value that fails its check),
// Cancel restoring each page, OK keeping and marking, Cancel switching validation off,
// and OK pressed with Enter inside an edit checking it.
#include "ui/BeallitasAblak.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "AblakProba.h"
#include "display/KepernyoInterfesz.h"
#include "display/RajzKezelo.h"

namespace {

const QString SzoHosszUzenet = QString::fromUtf8("A szóhossz elfogadott legkisebb értéke 16 !");
const QString Tartomany015 = QString::fromUtf8("Az értéknek 0 és 15 közötti egész számnak kell lennie.");
const QString Tartomany115 = QString::fromUtf8("Az értéknek 1 és 15 közötti egész számnak kell lennie.");
const QString NemMegfelelo = QString::fromUtf8("Nem megfelelő paraméter");
const QString Pozitiv = QString::fromUtf8("A megadott érték nagyobb legyen, mint nulla !");

// Replaces an edit's text by typing, key by key.
void Gepel(QLineEdit* Ed, const QString& Szoveg) {
  Ed->setFocus();
  Ed->selectAll();
  QTest::keyClick(Ed, Qt::Key_Delete);
  QTest::keyClicks(Ed, Szoveg);
}

// Clicks a check box or radio button on its indicator (a click beyond the caption
// does not count).
void Kattint(QAbstractButton* G) { QTest::mouseClick(G, Qt::LeftButton, {}, QPoint(6, G->height() / 2)); }

// Leaves an edit with Tab, as the user does.
void Elhagy(QLineEdit* Ed) { QTest::keyClick(Ed, Qt::Key_Tab); }

QString Rovid(double x) { return QString::number(x, 'G', 4); }

}  // namespace

class BeallitasAblakTeszt : public QObject {
  Q_OBJECT
  TUzenetNaplo Naplo;

  // Shows the window modally with Megjelenites; Lepesek runs inside the modal display.
  int Modalisan(TBeallitasForm& Ablak, const std::function<void()>& Lepesek) {
    QTimer::singleShot(0, &Ablak, [&] {
      QVERIFY(QTest::qWaitForWindowActive(&Ablak));
      Lepesek();
    });
    return Ablak.Megjelenites();
  }

 private slots:
  void init() {
    FrissModell();
    Naplo.Torles();
    TBeallitasForm::Uzenet = [this](QWidget*, const QString& s) { Naplo.Uzenetek << s; };
  }
  void cleanup() { FrissModell(); }

  void OkWithoutAChangeClosesWithCancelAndMarksNothing() {
    TBeallitasForm Ablak;
    const TBeallitasPillanatkep Elotte = BeallitasPillanatkep();
    const int Eredmeny = Modalisan(Ablak, [&] { QTest::mouseClick(Ablak.ButtonOK, Qt::LeftButton); });
    QCOMPARE(Eredmeny, int(QDialog::Rejected));
    QVERIFY(!ModellValtozott);
    QVERIFY(ElteroBeallitasok(Elotte, BeallitasPillanatkep()).empty());
  }

  void EditsAreCheckedWhenLeft_data() {
    QTest::addColumn<QString>("Nev");
    QTest::addColumn<QString>("Szoveg");
    QTest::addColumn<QString>("Uzenet");
    QTest::newRow("word length 15") << "SzEDSzamitasEnnyiJegyig" << "15" << SzoHosszUzenet;
    QTest::newRow("word length 16") << "SzEDSzamitasEnnyiJegyig" << "16" << QString();
    QTest::newRow("word length not a number") << "SzEDSzamitasEnnyiJegyig" << "1x" << NemMegfelelo;
    QTest::newRow("decimals 16") << "SaEDVekKooTiz" << "16" << Tartomany015;
    QTest::newRow("decimals 15") << "SaEDVekKooTiz" << "15" << QString();
    QTest::newRow("decimals -1") << "SaEDSkalarParTiz" << "-1" << Tartomany015;
    QTest::newRow("digits 0") << "SaEDEgyrendszJegy" << "0" << Tartomany115;
    QTest::newRow("digits 1") << "SaEDEgyrendszJegy" << "1" << QString();
    QTest::newRow("result digits 16") << "SaEDEredmTextJegy" << "16" << Tartomany115;
    QTest::newRow("order difference -1") << "SzEDNrkultmm" << "-1" << NemMegfelelo;
    QTest::newRow("multiplier 0") << "SkEDDeformacioSzorzo" << "0" << Pozitiv;
    QTest::newRow("multiplier text") << "SkEDDeformacioSzorzo" << "a" << NemMegfelelo;
    QTest::newRow("length per pixel -2") << "SkEDHosszPerPixel" << "-2" << Pozitiv;
  }
  void EditsAreCheckedWhenLeft() {
    QFETCH(QString, Nev);
    QFETCH(QString, Szoveg);
    QFETCH(QString, Uzenet);
    TBeallitasForm Ablak;
    Ablak.Pillanatkep();
    Ablak.show();
    QVERIFY(QTest::qWaitForWindowActive(&Ablak));
    auto* Ed = Ablak.findChild<QLineEdit*>(QString());
    const QMap<QString, QLineEdit*> Editek = {
        {"SzEDSzamitasEnnyiJegyig", Ablak.SzEDSzamitasEnnyiJegyig}, {"SaEDVekKooTiz", Ablak.SaEDVekKooTiz},
        {"SaEDSkalarParTiz", Ablak.SaEDSkalarParTiz},               {"SaEDEgyrendszJegy", Ablak.SaEDEgyrendszJegy},
        {"SaEDEredmTextJegy", Ablak.SaEDEredmTextJegy},             {"SzEDNrkultmm", Ablak.SzEDNrkultmm},
        {"SkEDDeformacioSzorzo", Ablak.SkEDDeformacioSzorzo},       {"SkEDHosszPerPixel", Ablak.SkEDHosszPerPixel}};
    Ed = Editek.value(Nev);
    QVERIFY(Ed);
    Ablak.LapVezerlo->setCurrentWidget(Ed->parentWidget());
    const TBeallitasPillanatkep Elotte = BeallitasPillanatkep();
    Gepel(Ed, Szoveg);
    Elhagy(Ed);
    if (Uzenet.isEmpty()) {
      QVERIFY2(Naplo.Uzenetek.isEmpty(), qPrintable(Naplo.Uzenetek.join('|')));
      QVERIFY(!ElteroBeallitasok(Elotte, BeallitasPillanatkep()).empty());
    } else {
      QCOMPARE(Naplo.Uzenetek, QStringList{Uzenet});
      // The edit gets the focus back.
      QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Ed));
      // OK does not close the window while the edit holds the value.
      QTest::mouseClick(Ablak.ButtonOK, Qt::LeftButton);
      QVERIFY(Ablak.isVisible());
    }
  }

  void WordLengthIsAppliedOnlyFromSixteen() {
    TBeallitasForm Ablak;
    Ablak.show();
    QVERIFY(QTest::qWaitForWindowActive(&Ablak));
    Ablak.LapVezerlo->setCurrentIndex(1);
    Gepel(Ablak.SzEDSzamitasEnnyiJegyig, "15");
    QCOMPARE(SzoHossz, 18);
    Gepel(Ablak.SzEDSzamitasEnnyiJegyig, "16");
    QCOMPARE(SzoHossz, 16);
  }

  void APrecisionAppliesWhenItsOwnRowAcceptsIt() {
    TBeallitasForm Ablak;
    Ablak.show();
    QVERIFY(QTest::qWaitForWindowActive(&Ablak));
    Ablak.LapVezerlo->setCurrentIndex(2);
    // Another row holding a refused value does not hold this one back.
    Ablak.SaEDVekKooTiz->setText("16");
    Gepel(Ablak.SaEDSkalarParTiz, "5");
    QCOMPARE(SkalarFormatum.Pontossag, 5);
    // Digits 0 of a normal row stay unapplied; the row keeps its digits.
    Gepel(Ablak.SaEDEgyrendszJegy, "0");
    QCOMPARE(EgyenletFormatum.Pontossag, 6);
    // Switching a row's kind takes the precision of the edit of that kind.
    Kattint(Ablak.SaRBEgyrendszAlt);
    QCOMPARE(int(EgyenletFormatum.Fajta), int(ffAltalanos));
    QCOMPARE(EgyenletFormatum.Pontossag, 3);
    QCOMPARE(EgyenletFormatum.MasikPontossag, 0);
    QVERIFY(Ablak.SaEDEgyrendszTiz->isEnabled());
    QVERIFY(!Ablak.SaEDEgyrendszJegy->isEnabled());
  }

  void PatternShowsTheNextFreeTextFile() {
    QTemporaryDir Mappa;
    QVERIFY(Mappa.isValid());
    for (const char* Nev : {"model.mdl", "model1.txt", "model2.txt"}) {
      QFile f(Mappa.filePath(Nev));
      QVERIFY(f.open(QIODevice::WriteOnly));
    }
    ModellFajlNev = Mappa.filePath("model.mdl").toStdString();
    TBeallitasForm Ablak;
    Ablak.show();
    QVERIFY(QTest::qWaitForWindowActive(&Ablak));
    Ablak.LapVezerlo->setCurrentIndex(1);
    Kattint(Ablak.SzRBInkrementalas);
    QCOMPARE(Ablak.SzEDMinta->text(), QString("model3.txt"));
    QCOMPARE(SzovegFajlMod, fmInkrementalas);
    Kattint(Ablak.SzRBFelulIras);
    QCOMPARE(Ablak.SzEDMinta->text(), QString("model.txt"));
    Kattint(Ablak.SzRBNemKeletk);
    QCOMPARE(Ablak.SzEDMinta->text(), QString());
    ModellFajlNev.clear();
    Kattint(Ablak.SzRBFelulIras);
    QCOMPARE(Ablak.SzEDMinta->text(), QString());
  }

  void ScaleEditsFollowEachOtherKeyByKey() {
    TBeallitasForm Ablak;
    Ablak.show();
    QVERIFY(QTest::qWaitForWindowActive(&Ablak));
    const double PerCm = KepernyoPPI / 2.54;
    // Per cm: "0" and "0." must not become a scale of 0; every value after that does.
    Gepel(Ablak.SkEDHosszPerCm, "");
    const QString Beirt = "0.25";
    const double Ertekek[] = {0, 0, 0.2, 0.25};
    for (int i = 0; i < Beirt.size(); ++i) {
      QTest::keyClick(Ablak.SkEDHosszPerCm, Beirt[i].toLatin1());
      if (Ertekek[i] > 0) {
        QCOMPARE(Leptekek.HosszLeptek(), Ertekek[i] / PerCm);
        QCOMPARE(Ablak.SkEDHosszPerPixel->text(), Rovid(Ertekek[i] / PerCm));
      } else {
        QCOMPARE(Leptekek.HosszLeptek(), 1.0);
      }
    }
    // And per pixel back to per cm.
    Gepel(Ablak.SkEDHosszPerPixel, "");
    QTest::keyClick(Ablak.SkEDHosszPerPixel, '3');
    QCOMPARE(Ablak.SkEDHosszPerCm->text(), Rovid(3 * PerCm));
    QTest::keyClick(Ablak.SkEDHosszPerPixel, '0');
    QCOMPARE(Ablak.SkEDHosszPerCm->text(), Rovid(30 * PerCm));
    QCOMPARE(Leptekek.HosszLeptek(), 30.0);
    // The force edits work only with the user scale; per pixel is the inverse scale.
    QVERIFY(!Ablak.SkEDEroPerPixel->isEnabled());
    Kattint(Ablak.SkRBFelhasznaloi);
    QVERIFY(Ablak.SkEDEroPerPixel->isEnabled());
    Gepel(Ablak.SkEDEroPerPixel, "4");
    QCOMPARE(Leptekek.EroLeptek(), 0.25);
    QCOMPARE(Ablak.SkEDEroPerCm->text(), Rovid(4 * PerCm));
    Gepel(Ablak.SkEDNyomatekPerCm, "2");
    QCOMPARE(Leptekek.NyomatekLeptek(), PerCm / 2);
    QCOMPARE(Ablak.SkEDNyomatekPerPixel->text(), Rovid(2 / PerCm));
  }

  void CancelRestoresEachPage_data() {
    QTest::addColumn<int>("Lap");
    QTest::newRow("Skálázás") << 0;
    QTest::newRow("Számítás") << 1;
    QTest::newRow("Számábrázolás") << 2;
    QTest::newRow("Rajzolás") << 3;
  }
  void CancelRestoresEachPage() {
    QFETCH(int, Lap);
    ModellFajlNev = "/nincs/ilyen/model.mdl";
    for (bool OK : {false, true}) {
      FrissModell();
      ModellFajlNev = "/nincs/ilyen/model.mdl";
      TBeallitasForm Ablak;
      const TBeallitasPillanatkep Elotte = BeallitasPillanatkep();
      std::vector<std::string> Valtozott;
      const int Eredmeny = Modalisan(Ablak, [&] {
        Ablak.LapVezerlo->setCurrentIndex(Lap);
        switch (Lap) {
          case 0:
            Kattint(Ablak.SkCBSkalaKijelzes);
            Kattint(Ablak.SkCBCsakNezetben);
            Kattint(Ablak.SkRBFelhasznaloi);
            Gepel(Ablak.SkEDDeformacioSzorzo, "25");
            Gepel(Ablak.SkEDHosszPerPixel, "0.5");
            Gepel(Ablak.SkEDEroPerPixel, "2");
            Gepel(Ablak.SkEDNyomatekPerPixel, "8");
            break;
          case 1:
            Gepel(Ablak.SzEDSzamitasEnnyiJegyig, "24");
            Kattint(Ablak.SzCBNRkulalkalmaz);
            Kattint(Ablak.SzCBNRkulalkalmaz);
            Gepel(Ablak.SzEDNrkultmm, "5");
            Kattint(Ablak.SzCBNRkulalkalmaz);
            Kattint(Ablak.SzRBInkrementalas);
            break;
          case 2:
            Kattint(Ablak.SaRBVekKooNorm);
            Gepel(Ablak.SaEDVekKooJegy, "7");
            Kattint(Ablak.SaRBEgyrendszAlt);
            Gepel(Ablak.SaEDEgyrendszTiz, "4");
            Gepel(Ablak.SaEDSkalarParTiz, "5");
            Gepel(Ablak.SaEDEredmTextJegy, "9");
            break;
          case 3:
            Kattint(Ablak.RaCBSavosSzinSkala);
            break;
        }
        Valtozott = ElteroBeallitasok(Elotte, BeallitasPillanatkep());
        QTest::mouseClick(OK ? Ablak.ButtonOK : Ablak.ButtonMegse, Qt::LeftButton);
      });
      QVERIFY2(Naplo.Uzenetek.isEmpty(), qPrintable(Naplo.Uzenetek.join('|')));
      const std::size_t Varhato[] = {7, 4, 4, 1};
      QCOMPARE(Valtozott.size(), Varhato[Lap]);
      if (OK) {
        QCOMPARE(Eredmeny, int(QDialog::Accepted));
        QVERIFY(ModellValtozott);
        QCOMPARE(ElteroBeallitasok(Elotte, BeallitasPillanatkep()), Valtozott);
      } else {
        QCOMPARE(Eredmeny, int(QDialog::Rejected));
        QVERIFY(!ModellValtozott);
        QVERIFY(ElteroBeallitasok(Elotte, BeallitasPillanatkep()).empty());
        // The controls show the restored values.
        QCOMPARE(Ablak.SkEDDeformacioSzorzo->text(), QString("1"));
        QCOMPARE(Ablak.SzEDSzamitasEnnyiJegyig->text(), QString("18"));
        QVERIFY(Ablak.SaRBVekKooAlt->isChecked());
        QVERIFY(!Ablak.RaCBSavosSzinSkala->isChecked());
      }
    }
  }

  void CancelSwitchesValidationOff() {
    TBeallitasForm Ablak;
    const int Eredmeny = Modalisan(Ablak, [&] {
      Gepel(Ablak.SkEDDeformacioSzorzo, "x");
      QTest::mouseClick(Ablak.ButtonMegse, Qt::LeftButton);
    });
    QCOMPARE(Eredmeny, int(QDialog::Rejected));
    QVERIFY(Naplo.Uzenetek.isEmpty());
    QCOMPARE(DeformacioSzorzo, 1.0);
    // Tabbing onto Cancel leaves an invalid edit without a message too.
    TBeallitasForm Masik;
    Masik.show();
    QVERIFY(QTest::qWaitForWindowActive(&Masik));
    Gepel(Masik.SkEDDeformacioSzorzo, "x");
    Masik.ButtonMegse->setFocus(Qt::TabFocusReason);
    QVERIFY(Naplo.Uzenetek.isEmpty());
  }

  void CaptionsFollowTheLanguage() {
    TBeallitasForm Ablak;
    QCOMPARE(Ablak.windowTitle(), QString::fromUtf8("Beállítások"));
    Nyelv = 2;
    Ertesit(vaNyelv);
    QCOMPARE(Ablak.windowTitle(), QString("Settings"));
    QCOMPARE(Ablak.ButtonMegse->text(), QString("Cancel"));
    QCOMPARE(Ablak.LapVezerlo->tabText(2), QString("Number format"));
  }

  void EnterInsideAnEditChecksItBeforeOk() {
    // An image of 200 × 100 pixels whose centre shows some model point off the origin.
    PufferSzelesseg = 200;
    PufferMagassag = 100;
    NezetRendszer.SetOrigo({3, -4, 5});
    const T3DVektor Kozep = EgerModellPontja(100, 50);
    TBeallitasForm Ablak;
    const int Eredmeny = Modalisan(Ablak, [&] {
      Gepel(Ablak.SkEDHosszPerPixel, "0");
      QTest::keyClick(Ablak.SkEDHosszPerPixel, Qt::Key_Return);
      QCOMPARE(Naplo.Uzenetek, QStringList{Pozitiv});
      QVERIFY(Ablak.isVisible());
      Gepel(Ablak.SkEDHosszPerPixel, "2");
      QTest::keyClick(Ablak.SkEDHosszPerPixel, Qt::Key_Return);
    });
    QCOMPARE(Eredmeny, int(QDialog::Accepted));
    QCOMPARE(Leptekek.HosszLeptek(), 2.0);
    // OK with a new length scale: the symbols and the view follow it.
    QCOMPARE(Leptekek.AlakzatLeptek(), 2.0);
    QCOMPARE(NezetRendszer.GetTengelyTorzitas().A, 0.5);
    QVERIFY(ModellValtozott);
    // The model point at the image centre stays there.
    const T3DVektor Utana = EgerModellPontja(100, 50);
    QVERIFY(Hossz(VektorKulonbseg(Utana, Kozep)) < 1e-9);
    QVERIFY(!TeljesKepBejelolve);
  }
};

QTEST_MAIN(BeallitasAblakTeszt)
#include "BeallitasAblak_qtest.moc"

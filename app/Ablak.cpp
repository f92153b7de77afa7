// The window start: one program per user (a second start hands its files to the first
// and ends), the main window behind the start-up window, a model named on the command
// line opened once the window shows.
#include "app/Parancssor.h"

#ifdef FENODAR_HAS_GUI
#include <QApplication>
#include <QLocale>
#include <QScreen>
#include <QTimer>

#include "numerics/Szamok.h"
#include "ui/FoAblak.h"
#include "ui/InditoAblak.h"
#include "ui/Platform.h"

int AblakMod(int argc, char** argv, const std::vector<std::string>& Argumentumok_) {
  QApplication Alkalmazas(argc, argv);
  QApplication::setApplicationName("fenodar");
  QApplication::setApplicationVersion(FENODAR_VERSION);
  QApplication::setDesktopFileName("fenodar");
  QStringList Argumentumok;
  for (const std::string& a : Argumentumok_) Argumentumok.push_back(QString::fromLocal8Bit(a.c_str()));
  const QString Nev = TEgyPeldany::AlapNev();
  if (TEgyPeldany::Atadas(Nev, Argumentumok)) return kkSiker;
  TEgyPeldany Peldany(Nev);
  Peldany.Figyeles();

  // Numbers are read and written with the system's decimal separator.
  const QString Jel = QLocale::system().decimalPoint();
  TizedesJel = Jel == "," ? ',' : '.';

  TFoForm Ablak;
  QObject::connect(&Peldany, &TEgyPeldany::atadva, &Ablak, &TFoForm::Atadas);
  if (Ablak.InditoForm()->Inditas() != TInditoForm::ivElfogad) return kkSiker;
  // Maximised; without a window manager that knows the word, the screen's working area.
  if (const QScreen* Kepernyo = QGuiApplication::primaryScreen()) Ablak.setGeometry(Kepernyo->availableGeometry());
  Ablak.showMaximized();
  QStringList Fajlok;
  for (const QString& a : Argumentumok)
    if (!a.startsWith('-')) Fajlok.push_back(a);
  if (!Fajlok.isEmpty()) QTimer::singleShot(0, &Ablak, [&Ablak, Fajlok] { Ablak.Atadas(Fajlok); });
  return QApplication::exec();
}
#else
int AblakMod(int, char**, const std::vector<std::string>&) {
  HibaUzenet(TKetNyelvuSzoveg{"a program ablak nélkül készült: fenodar --solve MODELL.mdl",
                              "the program was built without its window: fenodar --solve MODEL.mdl"});
  return kkBemenetHiba;
}
#endif

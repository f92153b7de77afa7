// The thin layer over Qt Widgets that every window uses: the one way to ask a question
// or show a message (so that a test can answer it), the file and colour dialogs, tool
// windows that stay on top, panels used as indicators and buttons, opening a page in
// the system's handler, and text conversions.
#pragma once

#include <QLabel>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <cstdint>
#include <functional>
#include <string>

class QWidget;

inline QString QSz(const std::string& s) { return QString::fromStdString(s); }
inline std::string SSz(const QString& s) { return s.toStdString(); }

// Shows Szoveg modally with one button per caption and returns the number (1 … k) of
// the button pressed. Esc or the window's close button gives Megse (the number of the
// button that cancels; 0 when the question has none, then the window cannot be closed
// without a button). Every question and message of the program goes through here.
int Kerdes(const QString& Szoveg, const QStringList& Gombok, int Megse = 0);
// A message with one "OK" button.
void Uzenet(const QString& Szoveg);
// The three answers of a save question, in the current language.
enum TValasz : int { vIgen = 1, vNem = 2, vMegse = 3 };
// "Igen", "Nem", "Mégsem": Esc is Mégsem.
TValasz IgenNemMegse(const QString& Szoveg);
// "Igen", "Nem": Esc is Nem (the question has no Cancel).
bool IgenNem(const QString& Szoveg);

// The model-file open dialog ("Modell file (*.mdl)", "Minden file (*.*)") starting in
// Mappa; empty when cancelled. Mappa becomes the chosen file's folder.
QString MegnyitasFajlNev(QWidget* Szulo, QString& Mappa);
// The save dialog for a model file, starting at Javasolt; empty when cancelled. The
// caller asks about overwriting, after the extension was made ".mdl".
QString MentesFajlNev(QWidget* Szulo, const QString& Javasolt, const QString& Szuro);
// The colour dialog, starting with Szin (0x00BBGGRR); false when cancelled.
bool SzinValasztas(QWidget* Szulo, std::uint32_t& Szin);

// A window that stays above the main window without a task-bar entry of its own.
void FelulMaradoAblak(QWidget* Ablak);

// Opens a page in the system's default handler. Replaceable (tests record the address);
// the default is QDesktopServices::openUrl.
extern std::function<bool(const QUrl&)> OldalMegnyitas;

// A panel with a lowered or raised bevel, used as an indicator and as a push button.
class TPanel : public QLabel {
  Q_OBJECT
 public:
  explicit TPanel(const QString& Szoveg = {}, QWidget* Szulo = nullptr);
  void SetLenyomva(bool Le);
  bool Lenyomva() const { return FLenyomva; }
  // A panel of one colour (0x00BBGGRR), no text.
  void SetSzin(std::uint32_t Szin);
  std::uint32_t Szin() const { return FSzin; }

 signals:
  void kattintas();

 protected:
  void mouseReleaseEvent(QMouseEvent* E) override;

 private:
  bool FLenyomva = false;
  std::uint32_t FSzin = 0;
};

// One running program per user: a per-user local server. A second start hands its
// arguments (files made absolute) to the first and ends.
class TEgyPeldany : public QObject {
  Q_OBJECT
 public:
  explicit TEgyPeldany(const QString& Nev = AlapNev(), QObject* Szulo = nullptr);
  // Hands Argumentumok to the program listening at Nev; false when none listens.
  static bool Atadas(const QString& Nev, const QStringList& Argumentumok);
  // Starts listening; false when the name cannot be taken.
  bool Figyeles();
  // "fenodar-" and the user's name.
  static QString AlapNev();

 signals:
  void atadva(const QStringList& Argumentumok);

 private:
  QString FNev;
  class QLocalServer* Kiszolgalo = nullptr;
};

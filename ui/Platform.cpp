// The dialogs, tool windows and panels of the platform layer.
#include "ui/Platform.h"

#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QMouseEvent>

#include "ui/Nyelvek.h"
#include "ui/QtVaszon.h"

// Supplies the file and colour dialogs, the tool window flags, the clickable panel and the
// hand-over of arguments between two starts of the program. The dialog functions report a cancel
// by an empty name or false and leave their reference arguments unchanged. For a single running
// program, Atadas tries to reach a listener under the name; if nobody answers, Figyeles can take
// the name and pass on later arguments by the atadva signal. OldalMegnyitas is a replaceable
// function, so the opening of pages can be redirected.
std::function<bool(const QUrl&)> OldalMegnyitas = [](const QUrl& Cim) { return QDesktopServices::openUrl(Cim); };

namespace {
// Qt's own dialogs (not the desktop's), so that they look and behave the same
// everywhere and a test can fill them in.
QFileDialog::Options DialogusBeallitas() { return QFileDialog::DontUseNativeDialog; }

// The file kinds by their extension only: finding a kind by content reads every file
// of the folder, and a pipe among them would never answer.
class TFajlIkonok : public QFileIconProvider {
 public:
  QString type(const QFileInfo& i) const override { return i.isDir() ? QString("Folder") : i.suffix(); }
};

void Ikonok(QFileDialog& d) {
  // The dialog does not take ownership of the provider, so it is static and outlives every dialog.
  static TFajlIkonok Ikonok;
  d.setIconProvider(&Ikonok);
}
}  // namespace

QString MegnyitasFajlNev(QWidget* Szulo, QString& Mappa) {
  QFileDialog d(Szulo, F("Megnyitás", "Open"), Mappa);
  d.setOptions(DialogusBeallitas());
  Ikonok(d);
  d.setAcceptMode(QFileDialog::AcceptOpen);
  d.setFileMode(QFileDialog::ExistingFile);
  d.setNameFilters({F("Modell file (*.mdl)", "Model file (*.mdl)"), F("Minden file (*)", "All files (*)")});
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
  const QString Nev = d.selectedFiles().front();
  // Mappa is both the starting folder and the result: the folder of the accepted file is kept for
  // the caller's next call.
  Mappa = QFileInfo(Nev).absolutePath();
  return Nev;
}

QString MentesFajlNev(QWidget* Szulo, const QString& Javasolt, const QString& Szuro) {
  QFileDialog d(Szulo, F("Mentés másként", "Save as"));
  // The dialog does not ask about overwriting, so the returned name may belong to an existing
  // file.
  d.setOptions(DialogusBeallitas() | QFileDialog::DontConfirmOverwrite);
  Ikonok(d);
  d.setAcceptMode(QFileDialog::AcceptSave);
  d.setFileMode(QFileDialog::AnyFile);
  d.setNameFilters({Szuro, F("Minden file (*)", "All files (*)")});
  const QFileInfo j(Javasolt);
  if (!Javasolt.isEmpty()) {
    d.setDirectory(j.absolutePath());
    d.selectFile(j.fileName());
  }
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
  return d.selectedFiles().front();
}

bool SzinValasztas(QWidget* Szulo, std::uint32_t& Szin) {
  // The core's colour layout differs from Qt's, so the value is converted on the way in and back
  // again after acceptance.
  QColorDialog d(QColor::fromRgb(QRgbSzin(Szin)), Szulo);
  d.setOptions(QColorDialog::DontUseNativeDialog);
  if (d.exec() != QDialog::Accepted) return false;
  Szin = VaszonSzine(d.selectedColor().rgb());
  return true;
}

void FelulMaradoAblak(QWidget* Ablak) {
  // This replaces all the window flags, and Qt hides a visible widget when they change, so call it
  // before showing the window.
  Ablak->setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                        Qt::CustomizeWindowHint);
}

TPanel::TPanel(const QString& Szoveg, QWidget* Szulo) : QLabel(Szoveg, Szulo) {
  setAlignment(Qt::AlignCenter);
  setLineWidth(1);
  setMargin(1);
  SetLenyomva(false);
}

void TPanel::SetLenyomva(bool Le) {
  FLenyomva = Le;
  setFrameStyle(QFrame::Panel | (Le ? QFrame::Sunken : QFrame::Raised));
}

void TPanel::SetSzin(std::uint32_t Szin) {
  // Only the low 24 bits are kept: 0xFF123456 is stored as 0x123456.
  FSzin = Szin & 0xFFFFFFu;
  // Without automatic filling the label would not paint the Window colour set below.
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor::fromRgb(QRgbSzin(FSzin)));
  setPalette(p);
}

void TPanel::mouseReleaseEvent(QMouseEvent* E) {
  // As with a button, moving off the panel before letting go cancels the click.
  if (E->button() == Qt::LeftButton && rect().contains(E->position().toPoint()) && isEnabled()) emit kattintas();
  QLabel::mouseReleaseEvent(E);
}

// ---- One running program ----

#include <QLocalServer>
#include <QLocalSocket>
#include <QSharedPointer>

QString TEgyPeldany::AlapNev() {
  QString Felhasznalo = qEnvironmentVariable("USER");
  if (Felhasznalo.isEmpty()) Felhasznalo = qEnvironmentVariable("USERNAME");
  return "fenodar-" + Felhasznalo;
}

TEgyPeldany::TEgyPeldany(const QString& Nev, QObject* Szulo) : QObject(Szulo), FNev(Nev) {}

// False means that nobody answered within a second, so the caller may become the running program
// itself.
bool TEgyPeldany::Atadas(const QString& Nev, const QStringList& Argumentumok) {
  QLocalSocket s;
  s.connectToServer(Nev);
  if (!s.waitForConnected(1000)) return false;
  QStringList Abszolut;
  // The running program may have another working folder, so file names are made absolute here;
  // arguments starting with "-" pass unchanged.
  for (const QString& a : Argumentumok)
    Abszolut.push_back(a.startsWith('-') ? a : QFileInfo(a).absoluteFilePath());
  s.write(Abszolut.join('\n').toUtf8());
  // The socket is local to this function, so the data has to leave before the return destroys it.
  s.waitForBytesWritten(1000);
  s.disconnectFromServer();
  if (s.state() != QLocalSocket::UnconnectedState) s.waitForDisconnected(1000);
  return true;
}

bool TEgyPeldany::Figyeles() {
  Kiszolgalo = new QLocalServer(this);
  // Only this user may connect.
  Kiszolgalo->setSocketOptions(QLocalServer::UserAccessOption);
  // Call this only after Atadas has found nobody: on Unix removeServer deletes the name without
  // checking whether a program still listens on it.
  if (!Kiszolgalo->listen(FNev)) {
    // A name left behind by a program that ended abnormally: nobody answers on it.
    QLocalServer::removeServer(FNev);
    if (!Kiszolgalo->listen(FNev)) return false;
  }
  connect(Kiszolgalo, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* s = Kiszolgalo->nextPendingConnection()) {
      // The text may arrive in several pieces; both lambdas share this buffer, which lives as long
      // as they do.
      auto Puffer = QSharedPointer<QByteArray>::create();
      connect(s, &QLocalSocket::readyRead, s, [s, Puffer] { Puffer->append(s->readAll()); });
      // The sender's disconnection marks the end of the message. An empty message yields an empty
      // list, whereas split would give a list with one empty string.
      connect(s, &QLocalSocket::disconnected, this, [this, s, Puffer] {
        Puffer->append(s->readAll());
        s->deleteLater();
        const QString Szoveg = QString::fromUtf8(*Puffer);
        emit atadva(Szoveg.isEmpty() ? QStringList{} : Szoveg.split('\n'));
      });
    }
  });
  return true;
}

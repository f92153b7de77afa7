// The settings window: the scales, the deformation multiplier, the scaling mode, the
// word length and the reaction filter, the result text file's mode and name, the number
// formats and the stepped colour scale, on four pages. Edits take effect at once (only
// values that pass their check); OK keeps them, Cancel restores the snapshot taken
// before the window was shown.
#pragma once

#include <QDialog>
#include <functional>

#include "model/BeallitasPillanatkep.h"
#include "model/Ertesitesek.h"
#include "numerics/Vektorok3D.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;

class TBeallitasForm : public QDialog {
  Q_OBJECT
 public:
  explicit TBeallitasForm(QWidget* Szulo = nullptr);
  ~TBeallitasForm() override;

  // Snapshot, modal display, then apply after OK or restore after Cancel. Returns the
  // dialog's result: Accepted only when OK closed it with some setting changed.
  int Megjelenites();
  // Remembers the settings and the model point at the image centre.
  void Pillanatkep();
  // After OK: the view follows a new length scale (the model point at the image centre
  // stays there), the picture is redrawn when a drawn setting changed, the model is
  // marked changed when any setting differs from the snapshot.
  void Alkalmazas();
  // After Cancel: every remembered value back, the controls with them.
  void Visszaallitas();
  // The snapshot taken last.
  const TBeallitasPillanatkep& Mentett() const { return FMentett; }
  // Validation of the edits is on (off while the mouse is over "Mégsem" or it has the
  // focus).
  bool ErvenyesitesBe() const;

  // Where the window's messages go (a modal message box by default); tests replace it.
  static inline std::function<void(QWidget*, const QString&)> Uzenet;

  QTabWidget* LapVezerlo;
  QPushButton* ButtonOK;
  QPushButton* ButtonMegse;
  // "Skálázás"
  QCheckBox* SkCBSkalaKijelzes;
  QLineEdit* SkEDDeformacioSzorzo;
  QLineEdit* SkEDHosszPerCm;
  QLineEdit* SkEDHosszPerPixel;
  QLineEdit* SkEDEroPerCm;
  QLineEdit* SkEDEroPerPixel;
  QLineEdit* SkEDNyomatekPerCm;
  QLineEdit* SkEDNyomatekPerPixel;
  QRadioButton* SkRBAllando;
  QRadioButton* SkRBAutomatikus;
  QRadioButton* SkRBFelhasznaloi;
  QCheckBox* SkCBCsakNezetben;
  // "Számítás"
  QLineEdit* SzEDSzamitasEnnyiJegyig;
  QLineEdit* SzEDKerekitesEnnyiJegyig;
  QLineEdit* SzEDNrkultmm;
  QCheckBox* SzCBNRkulalkalmaz;
  QRadioButton* SzRBNemKeletk;
  QRadioButton* SzRBFelulIras;
  QRadioButton* SzRBInkrementalas;
  QLineEdit* SzEDMinta;
  // "Számábrázolás": general and normal radios and their edits per row
  QRadioButton* SaRBVekKooAlt;
  QRadioButton* SaRBVekKooNorm;
  QLineEdit* SaEDVekKooTiz;
  QLineEdit* SaEDVekKooJegy;
  QRadioButton* SaRBSkalarParAlt;
  QRadioButton* SaRBSkalarParNorm;
  QLineEdit* SaEDSkalarParTiz;
  QLineEdit* SaEDSkalarParJegy;
  QRadioButton* SaRBEgyrendszAlt;
  QRadioButton* SaRBEgyrendszNorm;
  QLineEdit* SaEDEgyrendszTiz;
  QLineEdit* SaEDEgyrendszJegy;
  QRadioButton* SaRBEredmTextAlt;
  QRadioButton* SaRBEredmTextNorm;
  QLineEdit* SaEDEredmTextTiz;
  QLineEdit* SaEDEredmTextJegy;
  // "Rajzolás"
  QCheckBox* RaCBSavosSzinSkala;

 protected:
  void showEvent(QShowEvent* E) override;
  bool eventFilter(QObject* Obj, QEvent* E) override;

 private:
  struct TFormatumSor {
    TSzamFormatum* Formatum;
    QRadioButton* Alt;
    QRadioButton* Norm;
    QLineEdit* Tiz;
    QLineEdit* Jegy;
  };
  void Feliratok();
  void Kitoltes();
  void LeptekSzovegek();
  void SkalazasRadio(TSkalazasiMod Mod);
  void SzovegFajlRadio(TSzovegFajlMod Mod);
  void FormatumRadio(TFormatumSor& S, bool Normal);
  void SzerkesztesKozben(QLineEdit* Ed);
  // The check of one edit; the message of its failure, empty when it passes.
  QString Ellenorzes(QLineEdit* Ed) const;
  QString FormatumokEllenorzese() const;
  // OK: every enabled edit is checked again (also when Enter pressed OK inside one).
  void OKKattintas();
  bool ValosEdit(QLineEdit* Ed) const;
  bool EgeszEdit(QLineEdit* Ed) const;

  TBeallitasPillanatkep FMentett;
  T3DVektor FKepKozep;
  TFormatumSor FSorok[4];
  QLabel* FCimkek[32] = {};
  QLineEdit* FUtolsoHibas = nullptr;
  TFigyeloTag FFigyelo;
};

// The text-file name that the pattern edit shows for the current mode: the file name
// (no folder) that the result text file writer would use next to the model file; empty
// without a model file name or with no text file.
std::string SzovegFajlMinta(const std::string& ModellFajl);

// The equation viewer window: the stiffness matrix (assembled, or modified and
// decomposed), the degrees of freedom, loads, reactions, the numbering and the check
// column side by side in six grids that scroll together. The grids are virtual: every
// cell is read from the result storage when it is drawn.
#pragma once

#include <QAbstractTableModel>
#include <QDialog>
#include <QTableView>
#include <array>
#include <functional>

#include "analysis/EgyenletNezo.h"
#include "model/Ertesitesek.h"

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

// One grid's cells, served by the viewer's content. Rows are the degrees of freedom
// 1..OsszSzf (model row i is row i + 1 of the grid: the header row is row 0).
class TEgyenletModell : public QAbstractTableModel {
  Q_OBJECT
 public:
  // What the grid shows: the matrix, the numbering (two columns) or one vector.
  enum TFajta { fMatrix, fSorszamok, fOszlop };
  TEgyenletModell(const TEgyenletNezo& Nezo, TFajta Fajta, TEgyenletOszlop Oszlop, QObject* Szulo);

  int rowCount(const QModelIndex& Szulo = {}) const override;
  int columnCount(const QModelIndex& Szulo = {}) const override;
  QVariant data(const QModelIndex& Index, int Szerep) const override;
  QVariant headerData(int Szakasz, Qt::Orientation Irany, int Szerep) const override;

  // The content changed as a whole (a new system, another matrix or check mode).
  void Ujratoltes();
  // Captions of the header row of the one-column grids and of the numbering.
  void SetFejlec(const QStringList& Fejlec);

 private:
  const TEgyenletNezo& FNezo;
  TFajta FFajta;
  TEgyenletOszlop FOszlop;
  QStringList FFejlec;
};

// A grid of the viewer: fixed 18-pixel rows; the copy key puts the selected block on
// the clipboard as tab-separated text.
class TEgyenletTabla : public QTableView {
  Q_OBJECT
 public:
  explicit TEgyenletTabla(QWidget* Szulo = nullptr);
  // The selected block (the rectangle around every selected range) as text: cells
  // separated by tabs, rows ended by a new line. Empty for no selection and for a
  // block of more than LegtobbMasoltCella cells.
  QString KijeloltBlokk() const;
  static constexpr long long LegtobbMasoltCella = 1'000'000;
  // Room left empty below the rows (where another grid has its scroll bar).
  void SetAlsoMargo(int Keppont) { setViewportMargins(0, 0, 0, Keppont); }

 protected:
  void keyPressEvent(QKeyEvent* E) override;
};

class TEgyenletForm : public QDialog {
  Q_OBJECT
 public:
  explicit TEgyenletForm(QWidget* Szulo = nullptr);
  ~TEgyenletForm() override;

  // Reads the results of the last calculation again (what activation does): the
  // modified matrix and the trial values are selected.
  void Frissites();
  // The top row of every grid becomes row 1 (the main window calls it when it
  // returns to model building).
  void EgyenletNezoAlaphelyzet();
  // Scrolls every grid so that degree of freedom Sor (1-based) is the top row, and
  // selects that row of the matrix.
  void SorraUgras(int Sor);
  // The grid's rows including the header row (OsszSzf + 1).
  int SorokSzama() const;
  const TEgyenletNezo& Nezo() const { return FNezo; }

  // The six grids, left to right: numbering, matrix, degrees of freedom, loads,
  // reactions, check.
  TEgyenletTabla* SGSorSzamok;
  TEgyenletTabla* SGMerevsegiMatrix;
  TEgyenletTabla* SGSzabadsagFokok;
  TEgyenletTabla* SGTerhek;
  TEgyenletTabla* SGReakciok;
  TEgyenletTabla* SGProba;
  QRadioButton* RBEredetiMM;
  QRadioButton* RBModosultMM;
  QRadioButton* RBProba;
  QRadioButton* RBHiba;
  // Jump to a degree of freedom: node, displacement or rotation, axis, rotation group.
  QSpinBox* EDUgrasCsomopont;
  QComboBox* CBUgrasTipus;
  QComboBox* CBUgrasTengely;
  QSpinBox* EDUgrasCsoport;
  QPushButton* BTUgras;

  // Where a message of the viewer goes (a modal message box by default).
  static inline std::function<void(QWidget*, const QString&)> Uzenet;

 protected:
  void showEvent(QShowEvent* E) override;

 private:
  void Feliratok();
  void MatrixValasztas();
  void ProbaValasztas();
  void OszlopSzelessegek();
  void Ugras();
  std::array<TEgyenletTabla*, 6> Tablak() const;

  TEgyenletNezo FNezo;
  TEgyenletModell* FMatrixModell;
  TEgyenletModell* FSorszamModell;
  std::array<TEgyenletModell*, eoDarab> FOszlopModellek{};
  QLabel* LBMatrix;
  QLabel* LBSorszam;
  QLabel* LBUgras;
  std::array<QLabel*, 3> LBOszlopok{};
  TFigyeloTag FFigyelo;
};

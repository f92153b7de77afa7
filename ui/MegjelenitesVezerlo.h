// The display controller window: a tool window above the main window whose check
// boxes, diagram and stress buttons and colour panels are bound to the core's
// MegjVezAllapot and display colours. Every change ends in a redraw; a colour change
// marks the model changed (the colours are stored in the model file).
#pragma once

#include <QCheckBox>
#include <QWidget>
#include <array>

#include "ui/Nyelvek.h"

class QLabel;
class TPanel;

class TMegjVezForm : public QWidget, public TFeliratos {
  Q_OBJECT
 public:
  explicit TMegjVezForm(QWidget* Szulo = nullptr);

  // The controls take the core's state (after a reset, a read file, a calculation).
  void Frissites();
  void Feliratok() override;

  QCheckBox *CBEredetiVElemek, *CBAlakValtozottVElemek, *CBDrotVazz, *CBFelulett, *CBIgenybeVetelek,
      *CBCsomoPontok, *CBTerhek, *CBKenyszerek, *CBReakciok, *CBSorszamok;
  // N, Qy, Qz, Q, T, My, Mz, M (tags 1 … 8).
  std::array<TPanel*, 8> Piv;
  // x, y, xy, 1, 2, 3, 1-3, HMH (tags 1 … 8).
  std::array<TPanel*, 8> Pfe;
  TPanel *PDrotVaz, *PFelulet, *PIgenybevetel, *PCsomopontok, *PTerhek, *PKenyszerek, *PReakciok, *PHatter,
      *PKijeloles;

  void CBClick(QCheckBox* Kuldo);
  void PanelClick(TPanel* Kuldo);
  void PivClick(int Cimke);
  void PfeClick(int Cimke);

 protected:
  void showEvent(QShowEvent* E) override;
  void closeEvent(QCloseEvent* E) override;

 private:
  QLabel *LaVElemek, *Label1, *Label2, *Label3, *Label4, *Label5, *Label6;
};

// The equation viewer window: six virtual grids over the viewer's content, their
// vertical scroll bars joined, column widths from the number format's widest text.
#include "ui/EgyenletNezoAblak.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "model/Beallitasok.h"
#include "model/ModellAllapot.h"

namespace {

QString Sz(const std::string& s) { return QString::fromStdString(s); }
// Picks the text for the language in force at the moment of the call. The widgets keep the
// resulting string, so Feliratok has to set their captions again after a language switch.
QString Fel(const char* Magyar, const char* Angol) { return QString::fromUtf8(NyelvSzerint(Magyar, Angol)); }

// Serves both as the row height and as the header row's height, so that row i lies at the same
// height in neighbouring grids.
constexpr int SorMagassag = 18;
constexpr int RacsVonal = 1;
constexpr int CellaMargo = 12;  // the padding of a cell's text and its focus frame, both sides

}  // namespace

// ---- The grids' model ----

TEgyenletModell::TEgyenletModell(const TEgyenletNezo& Nezo, TFajta Fajta, TEgyenletOszlop Oszlop,
                                 QObject* Szulo)
    : QAbstractTableModel(Szulo), FNezo(Nezo), FFajta(Fajta), FOszlop(Oszlop) {}

int TEgyenletModell::rowCount(const QModelIndex& Szulo) const {
  // A table has no child rows: Qt asks with a valid parent for the children of a cell, and the
  // answer must be 0. The same rule holds in columnCount.
  return Szulo.isValid() ? 0 : FNezo.OsszSzf();
}

int TEgyenletModell::columnCount(const QModelIndex& Szulo) const {
  if (Szulo.isValid()) return 0;
  switch (FFajta) {
    case fMatrix:
      return FNezo.OsszSzf();
    case fSorszamok:
      return 2;
    case fOszlop:
      return 1;
  }
  return 0;
}

QVariant TEgyenletModell::data(const QModelIndex& Index, int Szerep) const {
  // Alignment does not depend on the cell, so it is answered before the index is checked.
  if (Szerep == Qt::TextAlignmentRole) return int(Qt::AlignRight | Qt::AlignVCenter);
  if (Szerep != Qt::DisplayRole || !Index.isValid()) return {};
  // Qt counts rows and columns from 0, the viewer's content from 1: row 0, column 4 of the matrix
  // grid reads MatrixCella(1, 5).
  const int r = Index.row() + 1;
  switch (FFajta) {
    case fMatrix:
      return Sz(FNezo.MatrixCella(r, Index.column() + 1));
    case fSorszamok:
      return Sz(Index.column() == 0 ? FNezo.CsomopontCella(r) : FNezo.SzabadsagFokCella(r));
    case fOszlop:
      return Sz(FNezo.OszlopCella(FOszlop, r));
  }
  return {};
}

QVariant TEgyenletModell::headerData(int Szakasz, Qt::Orientation Irany, int Szerep) const {
  if (Szerep == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
  if (Szerep != Qt::DisplayRole) return {};
  // The matrix numbers its rows and its columns alike, so the orientation does not matter here.
  if (FFajta == fMatrix) return QString::number(Szakasz + 1);
  // FFejlec is filled for the numbering grid alone. The one-vector grids fail the size check and
  // get a blank header, which still takes up its height and keeps their rows level with the
  // matrix.
  if (Irany == Qt::Horizontal && Szakasz >= 0 && Szakasz < FFejlec.size()) return FFejlec[Szakasz];
  return {};
}

// Call it after FNezo has its new content. The reset makes the attached view ask for the row and
// column counts again and drop its selection; its header sections are rebuilt too, so
// OszlopSzelessegek must follow.
void TEgyenletModell::Ujratoltes() {
  beginResetModel();
  endResetModel();
}

void TEgyenletModell::SetFejlec(const QStringList& Fejlec) {
  FFejlec = Fejlec;
  // With no columns the range would run from 0 to -1, so no signal is sent.
  if (columnCount() > 0) emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

// ---- A grid ----

TEgyenletTabla::TEgyenletTabla(QWidget* Szulo) : QTableView(Szulo) {
  // Scroll bar values are pixels in this mode. The window copies the value of one grid's bar into
  // the others, which only works when they share the unit.
  setVerticalScrollMode(ScrollPerPixel);
  setHorizontalScrollMode(ScrollPerPixel);
  setEditTriggers(NoEditTriggers);
  setWordWrap(false);
  setCornerButtonEnabled(false);
  for (QHeaderView* H : {horizontalHeader(), verticalHeader()}) {
    // Qt's default minimum would keep a section from shrinking to nothing, and the window gives
    // empty matrix columns a width of 0.
    H->setMinimumSectionSize(0);
    H->setSectionResizeMode(QHeaderView::Fixed);
    H->setHighlightSections(false);
  }
  verticalHeader()->setDefaultSectionSize(SorMagassag);
  horizontalHeader()->setFixedHeight(SorMagassag);
}

QString TEgyenletTabla::KijeloltBlokk() const {
  if (!model() || !selectionModel()) return {};
  const QItemSelection Kijeloles = selectionModel()->selection();
  if (Kijeloles.isEmpty()) return {};
  // The ranges are merged into one enclosing rectangle: ranges covering rows 2-3 and rows 7-8 give
  // rows 2-8, with the cells between them included.
  int Felso = Kijeloles.first().top(), Also = Kijeloles.first().bottom();
  int Bal = Kijeloles.first().left(), Jobb = Kijeloles.first().right();
  for (const QItemSelectionRange& T : Kijeloles) {
    Felso = std::min(Felso, T.top());
    Also = std::max(Also, T.bottom());
    Bal = std::min(Bal, T.left());
    Jobb = std::max(Jobb, T.right());
  }
  // The product is formed in long long, as a large matrix could overflow int. A block of 1000 x
  // 1000 cells is still copied, 1001 x 1000 is not.
  if (static_cast<long long>(Also - Felso + 1) * (Jobb - Bal + 1) > LegtobbMasoltCella) return {};
  QString Ki;
  for (int r = Felso; r <= Also; ++r) {
    // Matrix columns drawn with zero width are copied too, so the pasted columns keep their
    // positions.
    for (int c = Bal; c <= Jobb; ++c) {
      if (c > Bal) Ki += QLatin1Char('\t');
      Ki += model()->data(model()->index(r, c), Qt::DisplayRole).toString();
    }
    Ki += QLatin1Char('\n');
  }
  return Ki;
}

void TEgyenletTabla::keyPressEvent(QKeyEvent* E) {
  // The copy key is consumed here even when nothing is copied; otherwise the base class would put
  // the text of the current cell on the clipboard.
  if (E->matches(QKeySequence::Copy)) {
    const QString Blokk = KijeloltBlokk();
    if (!Blokk.isEmpty()) {
      // An empty block has two causes: without a selection nothing happens, while a selection that
      // gave no text was over the limit and gets a message.
      QApplication::clipboard()->setText(Blokk);
    } else if (selectionModel() && selectionModel()->hasSelection() && TEgyenletForm::Uzenet) {
      TEgyenletForm::Uzenet(this, Fel("A kijelölt blokk túl nagy a vágólapra másoláshoz.",
                                      "The selected block is too large to be copied to the clipboard."));
    }
    E->accept();
    return;
  }
  QTableView::keyPressEvent(E);
}

// ---- The window ----

TEgyenletForm::TEgyenletForm(QWidget* Szulo) : QDialog(Szulo) {
  // Uzenet is static and shared, so a function installed before the window is built stays in
  // place.
  if (!Uzenet)
    Uzenet = [](QWidget* Ablak, const QString& Szoveg) { QMessageBox::information(Ablak, QString(), Szoveg); };
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

  // The models keep a reference to FNezo, not a copy. Frissites and the listener therefore assign
  // a new value to the same member and then reset the models; nothing has to be attached again.
  // eoDarab fills the column argument that these two kinds do not read.
  FMatrixModell = new TEgyenletModell(FNezo, TEgyenletModell::fMatrix, eoDarab, this);
  FSorszamModell = new TEgyenletModell(FNezo, TEgyenletModell::fSorszamok, eoDarab, this);
  for (int o = 0; o < eoDarab; ++o)
    FOszlopModellek[o] = new TEgyenletModell(FNezo, TEgyenletModell::fOszlop, TEgyenletOszlop(o), this);

  SGSorSzamok = new TEgyenletTabla(this);
  SGMerevsegiMatrix = new TEgyenletTabla(this);
  SGSzabadsagFokok = new TEgyenletTabla(this);
  SGTerhek = new TEgyenletTabla(this);
  SGReakciok = new TEgyenletTabla(this);
  SGProba = new TEgyenletTabla(this);
  SGSorSzamok->setModel(FSorszamModell);
  SGMerevsegiMatrix->setModel(FMatrixModell);
  SGSzabadsagFokok->setModel(FOszlopModellek[eoSzabadsagFokok]);
  SGTerhek->setModel(FOszlopModellek[eoTerhek]);
  SGReakciok->setModel(FOszlopModellek[eoReakciok]);
  SGProba->setModel(FOszlopModellek[eoProba]);

  // Only the matrix has a header column and a horizontal scroll bar; only the last
  // grid shows a vertical one, which every grid follows.
  for (TEgyenletTabla* T : Tablak()) {
    // The hidden header column and the fixed horizontal size leave the spare width to the matrix;
    // OszlopSzelessegek sets the width of the other five.
    if (T != SGMerevsegiMatrix) {
      T->verticalHeader()->hide();
      T->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      T->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    }
    if (T != SGProba) T->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Each bar drives the five others, 30 connections in total. The chain stops by itself because
    // a scroll bar that already has the value emits no valueChanged.
    for (TEgyenletTabla* U : Tablak())
      if (U != T) connect(T->verticalScrollBar(), &QScrollBar::valueChanged, U->verticalScrollBar(), &QScrollBar::setValue);
  }
  // Always on rather than as needed: the margin reserved below the other grids is constant, so the
  // bar has to be there even when the matrix fits.
  SGMerevsegiMatrix->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The other grids end where the matrix's horizontal scroll bar begins, so that all
  // scroll equally far.
  for (TEgyenletTabla* T : Tablak())
    if (T != SGMerevsegiMatrix) T->SetAlsoMargo(SGMerevsegiMatrix->horizontalScrollBar()->sizeHint().height());

  RBEredetiMM = new QRadioButton(this);
  RBModosultMM = new QRadioButton(this);
  RBProba = new QRadioButton(this);
  RBHiba = new QRadioButton(this);
  // The four radios have the same parent and would exclude one another. Two groups make them two
  // independent choices.
  auto* MatrixCsoport = new QButtonGroup(this);
  MatrixCsoport->addButton(RBEredetiMM);
  MatrixCsoport->addButton(RBModosultMM);
  auto* ProbaCsoport = new QButtonGroup(this);
  ProbaCsoport->addButton(RBProba);
  ProbaCsoport->addButton(RBHiba);
  // The defaults are checked before the signals are connected: ProbaValasztas measures the caption
  // labels, which are created further down.
  RBModosultMM->setChecked(true);
  RBProba->setChecked(true);
  // One connection per pair is enough, since in an exclusive pair each switch toggles this button
  // as well.
  connect(RBEredetiMM, &QRadioButton::toggled, this, [this] { MatrixValasztas(); });
  connect(RBProba, &QRadioButton::toggled, this, [this] { ProbaValasztas(); });

  LBMatrix = new QLabel(this);
  LBSorszam = new QLabel(this);
  for (QLabel*& L : LBOszlopok) L = new QLabel(this);

  EDUgrasCsomopont = new QSpinBox(this);
  CBUgrasTipus = new QComboBox(this);
  CBUgrasTengely = new QComboBox(this);
  CBUgrasTengely->addItems({"x", "y", "z"});
  EDUgrasCsoport = new QSpinBox(this);
  EDUgrasCsoport->setRange(1, 255);
  BTUgras = new QPushButton(this);
  // In a dialog a push button is auto-default, so Enter pressed elsewhere in the window could
  // trigger the jump.
  BTUgras->setAutoDefault(false);
  LBUgras = new QLabel(this);
  connect(BTUgras, &QPushButton::clicked, this, [this] { Ugras(); });
  // The group number matters for a rotation (index 1) only. Refilling the list in Feliratok also
  // passes through here, and its last step sets the state that fits the restored choice.
  connect(CBUgrasTipus, &QComboBox::currentIndexChanged, this,
          [this](int i) { EDUgrasCsoport->setEnabled(i == 1); });
  EDUgrasCsoport->setEnabled(false);

  // Captions above the grids, the grids below them, the jump row at the bottom.
  auto* Racs = new QGridLayout;
  Racs->setHorizontalSpacing(2);
  auto* MatrixFej = new QHBoxLayout;
  MatrixFej->addWidget(LBMatrix);
  MatrixFej->addSpacing(12);
  MatrixFej->addWidget(RBEredetiMM);
  MatrixFej->addWidget(RBModosultMM);
  MatrixFej->addStretch();
  auto* ProbaFej = new QHBoxLayout;
  ProbaFej->addWidget(RBProba);
  ProbaFej->addWidget(RBHiba);
  Racs->addWidget(LBSorszam, 0, 0);
  Racs->addLayout(MatrixFej, 0, 1);
  for (int i = 0; i < 3; ++i) Racs->addWidget(LBOszlopok[size_t(i)], 0, 2 + i);
  Racs->addLayout(ProbaFej, 0, 5);
  int Oszlop = 0;
  // The order of Tablak gives the grid columns 0 to 5. The captions above use fixed column
  // numbers, so a changed order needs both places changed.
  for (TEgyenletTabla* T : Tablak()) Racs->addWidget(T, 1, Oszlop++);
  Racs->setColumnStretch(1, 1);
  Racs->setRowStretch(1, 1);

  auto* UgrasSor = new QHBoxLayout;
  UgrasSor->addWidget(LBUgras);
  UgrasSor->addWidget(EDUgrasCsomopont);
  UgrasSor->addWidget(CBUgrasTipus);
  UgrasSor->addWidget(CBUgrasTengely);
  UgrasSor->addWidget(EDUgrasCsoport);
  UgrasSor->addWidget(BTUgras);
  UgrasSor->addStretch();

  auto* Fo = new QVBoxLayout(this);
  Fo->addLayout(Racs, 1);
  Fo->addLayout(UgrasSor);
  resize(900, 600);

  Feliratok();
  FFigyelo = TFigyeloTag(
      [this](const TErtesites& E) {
        if (E.Valtozas == vaNyelv) {
          Feliratok();
        } else if (E.Valtozas == vaEredmenyekTorolve) {
          // The borrowed matrices are gone: nothing of them may be read any more.
          FNezo = TEgyenletNezo();
          // FNezo is emptied first, so the row count the views read during the reset is that of
          // the empty content.
          FMatrixModell->Ujratoltes();
          FSorszamModell->Ujratoltes();
          for (TEgyenletModell* M : FOszlopModellek) M->Ujratoltes();
        } else if (E.Valtozas == vaEredmenyekLetrejottek || isVisible()) {
          // New results replace the old ones even while hidden; a new number format
          // is taken when the window is shown.
          Frissites();
        }
      },
      (1u << vaEredmenyekTorolve) | (1u << vaEredmenyekLetrejottek) | (1u << vaNyelv) | (1u << vaBeallitasok));
}

TEgyenletForm::~TEgyenletForm() = default;

std::array<TEgyenletTabla*, 6> TEgyenletForm::Tablak() const {
  return {SGSorSzamok, SGMerevsegiMatrix, SGSzabadsagFokok, SGTerhek, SGReakciok, SGProba};
}

void TEgyenletForm::Feliratok() {
  setWindowTitle(Fel("Egyenletrendszer", "Equation system"));
  LBMatrix->setText(Fel("Merevségi mátrix", "Stiffness matrix"));
  RBEredetiMM->setText(Fel("Eredeti", "Original"));
  RBModosultMM->setText(Fel("Módosult", "Modified"));
  LBSorszam->setText(Fel("Sorszám", "Number of"));
  LBOszlopok[0]->setText(Fel("Szabadságfokok", "Degrees of freedom"));
  LBOszlopok[1]->setText(Fel("Terhek", "Loads"));
  LBOszlopok[2]->setText(Fel("Reakciók", "Reactions"));
  RBProba->setText(Fel("Próba", "Trial"));
  RBHiba->setText(Fel("Hiba", "Error"));
  FSorszamModell->SetFejlec({Fel("Csp.", "Node"), Fel("Szf.", "DOF")});
  LBUgras->setText(Fel("Ugrás a szabadságfokhoz: csomópont", "Go to the degree of freedom: node"));
  // Clearing the list loses the choice, so its index is saved and put back. During construction
  // the list is empty and the index is -1, which becomes 0.
  const int Tipus = std::max(0, CBUgrasTipus->currentIndex());
  CBUgrasTipus->clear();
  CBUgrasTipus->addItems({Fel("elmozdulás", "displacement"), Fel("elfordulás", "rotation")});
  CBUgrasTipus->setCurrentIndex(Tipus);
  EDUgrasCsoport->setPrefix(Fel("csoport ", "group "));
  BTUgras->setText(Fel("Ugrás", "Go"));
  OszlopSzelessegek();
}

void TEgyenletForm::Frissites() {
  FNezo = TEgyenletNezo(AktualisEgyenletRendszer());
  FNezo.SetModosult(true);
  FNezo.SetHibaMod(false);
  {
    // Checking a radio unchecks its partner, whose signal would start MatrixValasztas or
    // ProbaValasztas in the middle of the refresh. Blocked signals leave one reload and one width
    // calculation, done below.
    const QSignalBlocker B1(RBModosultMM), B2(RBEredetiMM), B3(RBProba), B4(RBHiba);
    RBModosultMM->setChecked(true);
    RBProba->setChecked(true);
  }
  FMatrixModell->Ujratoltes();
  FSorszamModell->Ujratoltes();
  for (TEgyenletModell* M : FOszlopModellek) M->Ujratoltes();
  // With no nodes the upper limit stays 1, so the range is never reversed.
  EDUgrasCsomopont->setRange(1, std::max(1, CsomoPontLista.Darab()));
  OszlopSzelessegek();
}

void TEgyenletForm::MatrixValasztas() {
  FNezo.SetModosult(RBModosultMM->isChecked());
  FMatrixModell->Ujratoltes();
  OszlopSzelessegek();
}

void TEgyenletForm::ProbaValasztas() {
  FNezo.SetHibaMod(RBHiba->isChecked());
  FOszlopModellek[eoProba]->Ujratoltes();
  OszlopSzelessegek();
}

void TEgyenletForm::OszlopSzelessegek() {
  // Widths come from the widest texts the number format can give and not from the cells, so no
  // matrix entry is formatted for measuring. A text of 80 pixels gives a column of 80 + 12 + 2 * 1
  // = 94.
  const QFontMetrics Fm(SGMerevsegiMatrix->font());
  int Legszelesebb = 0;
  for (const std::string& s : LegszelesebbSzamSzovegek(EgyenletFormatum.Fajta, EgyenletFormatum.Pontossag))
    Legszelesebb = std::max(Legszelesebb, Fm.horizontalAdvance(Sz(s)));
  const int Szam = Legszelesebb + CellaMargo + 2 * RacsVonal;
  const int n = FNezo.OsszSzf();

  // The matrix: every column as wide as the widest text; a column without a non-zero
  // entry has no width. The header column fits the largest row number.
  QHeaderView* H = SGMerevsegiMatrix->horizontalHeader();
  H->setDefaultSectionSize(Szam);
  if (FNezo.UresOszlopokSzama() > 0)
    for (int c = 1; c <= n; ++c)
      if (FNezo.UresOszlop(c)) H->resizeSection(c - 1, 0);
  const QFontMetrics Hm(SGMerevsegiMatrix->verticalHeader()->font());
  // The last row number has the most digits; for an empty system the width of "1" is used.
  SGMerevsegiMatrix->verticalHeader()->setFixedWidth(Hm.horizontalAdvance(QString::number(std::max(n, 1))) +
                                                     CellaMargo + 2 * RacsVonal);

  // The one-column grids: the widest number or their caption, whichever is wider.
  auto Egy = [&](TEgyenletTabla* T, int Szelesseg) {
    // The default size serves sections created later, the loop those that exist now. The numbering
    // grid has two columns, so its total is twice the width plus the frame, and the check grid
    // adds its visible scroll bar.
    T->horizontalHeader()->setDefaultSectionSize(Szelesseg);
    for (int c = 0; c < T->model()->columnCount(); ++c) T->horizontalHeader()->resizeSection(c, Szelesseg);
    int Ossz = Szelesseg * T->model()->columnCount() + 2 * T->frameWidth();
    if (T == SGProba) Ossz += T->verticalScrollBar()->sizeHint().width();
    T->setFixedWidth(Ossz);
  };
  // The check column gets room for one "%" beyond the widest number.
  const int Proba = Szam + Fm.horizontalAdvance(QStringLiteral("%"));
  Egy(SGSzabadsagFokok, std::max(Szam, LBOszlopok[0]->sizeHint().width()));
  Egy(SGTerhek, std::max(Szam, LBOszlopok[1]->sizeHint().width()));
  Egy(SGReakciok, std::max(Szam, LBOszlopok[2]->sizeHint().width()));
  Egy(SGProba, std::max(Proba, RBProba->sizeHint().width() + RBHiba->sizeHint().width()));
  const int Sorszam = std::max(Fm.horizontalAdvance(QString::number(std::max(n, 1))),
                               std::max(Fm.horizontalAdvance(FSorszamModell->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString()),
                                        Fm.horizontalAdvance(FSorszamModell->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString()))) +
                      CellaMargo + 2 * RacsVonal;
  // The caption spans two columns, so each needs half of it, rounded up: 75 pixels give 38 per
  // column, and 76 hold the caption.
  Egy(SGSorSzamok, std::max(Sorszam, (LBSorszam->sizeHint().width() + 1) / 2));
}

int TEgyenletForm::SorokSzama() const { return FNezo.OsszSzf() + 1; }

void TEgyenletForm::EgyenletNezoAlaphelyzet() {
  for (TEgyenletTabla* T : Tablak()) T->verticalScrollBar()->setValue(0);
}

void TEgyenletForm::SorraUgras(int Sor) {
  // Also covers an empty viewer, where no row number is valid.
  if (Sor < 1 || Sor > FNezo.OsszSzf()) return;
  const QModelIndex I = FMatrixModell->index(Sor - 1, 0);
  // The position in the viewport plus the current scroll value is the row's distance from the top
  // of the content: row 10 gives 9 * 18 = 162 wherever the grid stands. The bar limits the value
  // to its range, and the joined bars carry the other grids along.
  SGMerevsegiMatrix->verticalScrollBar()->setValue(SGMerevsegiMatrix->rowViewportPosition(Sor - 1) +
                                                   SGMerevsegiMatrix->verticalScrollBar()->value());
  SGMerevsegiMatrix->selectionModel()->select(
      QItemSelection(I, FMatrixModell->index(Sor - 1, FMatrixModell->columnCount() - 1)),
      QItemSelectionModel::ClearAndSelect);
  // NoUpdate moves the current cell to the row without replacing the whole-row selection made just
  // before.
  SGMerevsegiMatrix->selectionModel()->setCurrentIndex(I, QItemSelectionModel::NoUpdate);
}

void TEgyenletForm::Ugras() {
  const TSzabadsagfokTipus Tipus = CBUgrasTipus->currentIndex() == 1 ? sfElfordulas : sfElmozdulas;
  // The axis list index 0, 1, 2 stands for x, y, z. A result of 0 means the node has no such
  // degree of freedom, as rows start at 1.
  const int Sor = FNezo.SzabadsagFokSora(EDUgrasCsomopont->value(), Tipus, CBUgrasTengely->currentIndex(),
                                         EDUgrasCsoport->value());
  if (Sor == 0) {
    if (Uzenet) Uzenet(this, Fel("Nincs ilyen szabadságfok.", "There is no such degree of freedom."));
    return;
  }
  SorraUgras(Sor);
}

void TEgyenletForm::showEvent(QShowEvent* E) {
  // Reading at each showing picks up number format changes made while the window was hidden. It
  // also puts the choices back to the modified matrix and the trial values.
  Frissites();
  QDialog::showEvent(E);
}

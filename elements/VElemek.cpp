// The element base (transformation, assembly, result recovery, copying, leaving, file
// records), the two-node line element with its node-position rules and drawing, the
// truss bar, the class table of tags, and the hooks the settings call.
#include "elements/VElemek.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <mutex>
#include <typeinfo>
#include <vector>

#include "elements/VElemLeiro.h"
#include "elements/VElemekBelso.h"
#include "elements/VElemekHaromszog.h"
#include "model/Beallitasok.h"
#include "model/Ellenorzes.h"
#include "model/ModellAllapot.h"

using VElemBelso::KiterjedesBovites;
using VElemBelso::KiterjedesKezdes;
using VElemBelso::TKetNyelvu;

// Turns the elements' parameters and nodes into stiffness blocks, and a solved freedom vector back
// into local displacements and end forces. A concrete constructor takes its parameter rows and
// matrix sizes from the class description, and the parameter getters and setters then work by
// looking up a row. Stiffness is built in the element's own system, turned into the nodes' systems
// and added at the freedom numbers. Recovery walks the same freedoms in the same order, so
// numbering, transformation and recovery must change together. The line element derives its length
// and axes from its two nodes and keeps its force diagram's system in step. The drawing hooks
// start as null, and drawing through them is skipped until they are installed.
TDrotvazSzakaszRajzolas DrotvazSzakaszRajzolas = nullptr;
TTengelyKeresztRajzolas TengelyKeresztRajzolas = nullptr;
TRajzAblakFrissites RajzAblakFrissites = nullptr;

namespace {

// The label of row Index is entry Index − 1, so the order here has to match the row numbers used
// by VonalSor.
constexpr std::array<TKetNyelvu, 13> VonalCimkek{{
    {"Összetevő", "Entity"},
    {"Sorszám", "Number"},
    {"Kezdőpont", "Beginning point"},
    {"Végpont", "Endpoint"},
    {"Kezdőpont csop.", "Group of beg. point"},
    {"Végpont csop.", "Group of endpoint"},
    {"Y-tengely iránya", "Y-axis direction"},
    {"A", "A"},
    {"E", "E"},
    {"G", "G"},
    {"Ipo", "Ipo"},
    {"Iyy", "Iyy"},
    {"Izz", "Izz"},
}};

// The settings' hooks into the elements: the diagrams' scale distortions and the
// largest end forces for the automatic scales.
bool ErotAbrazol(TIgenybeveteliAbraTipus t) { return t >= ivN && t <= ivQ; }
// Both tests are range checks on the enumeration, so they depend on the order in which the diagram
// types are declared.
bool NyomatekotAbrazol(TIgenybeveteliAbraTipus t) { return t >= ivT && t <= ivM; }

// Gives the new scale distortion to the diagrams that show a moment (Nyomatek true) or a force
// (false); diagrams of the other group keep theirs.
void AbraTorzitasokFrissitese(bool Nyomatek, const T3DVektor& Torzitas) {
  for (int h = 0; h < VElemLista.Darab(); ++h) {
    const TVElemTeljes* e = TeljesVElem(VElemLista[h]);
    TIgenybevetel* a = e->Igenybevetel.get();
    // The base constructor makes an Igenybevetel for each element, also for one that draws no
    // diagram; without an element or a system of its own there is nothing to distort.
    if (!a || !a->VElemem || !a->SajatKoordRendsz) continue;
    if (Nyomatek ? NyomatekotAbrazol(a->Tipus) : ErotAbrazol(a->Tipus))
      a->SajatKoordRendsz->SetTengelyTorzitas(Torzitas);
  }
}

// F and M are raised, not set: each element compares its own end forces with the values so far, so
// the caller's starting values act as lower bounds.
void VElemTeherMaximumok(double& F, double& M) {
  for (int h = 0; h < VElemLista.Darab(); ++h) TeljesVElem(VElemLista[h])->TeherMaximumok(F, M);
}

// Installed whenever the element classes are part of the program (this file holds the
// class table, so anything that makes elements links it).
const bool HorgokTelepitve = [] {
  // The constant exists for its initialiser, which stores the two hooks during static
  // initialisation.
  AbraTorzitasFrissitese = AbraTorzitasokFrissitese;
  VElemTeherMaximumai = VElemTeherMaximumok;
  return true;
}();

// Reads row Sor (from 1) of a column matrix; a missing matrix or one with fewer rows counts as
// zero, so an element without results adds nothing to a maximum.
double SorErteke(const TMatrix* m, int Sor) {
  return (m && Sor <= m->SorokSzama()) ? m->SzamOlv(Sor, 1) : 0.0;
}

// The column matrices of the elements that a clearing of the whole model freed, kept
// for the elements that a rebuild makes next (a model of n beams would otherwise free
// and allocate 2n matrices of 13 blocks each). Only a plain column whose every row holds
// exactly its one cell is kept: zeroed, it is what a new zero column of its height is.
// At most KeszletKorlat matrices are kept; the store lives for the program's life.
class TOszlopKeszlet {
 public:
  // Allocated once and not deleted, so an element destroyed during program exit can still hand its
  // matrices back.
  static TOszlopKeszlet& Egy() {
    static auto* k = new TOszlopKeszlet;
    return *k;
  }
  // Takes ownership in any case: a matrix that does not fit, or comes when the store is full, is
  // freed with the parameter.
  void Visszaad(std::unique_ptr<TMatrix> m) {
    if (!m || !Megfelelo(*m)) return;
    const std::lock_guard<std::mutex> Zar(Mutex);
    if (Darab >= KeszletKorlat) return;
    // The row count is read for the index before push_back takes the pointer over.
    Matrixok[m->SorokSzama()].push_back(std::move(m));
    ++Darab;
  }
  // Hands out a kept column of the wanted height, or makes a new zero one when the height is
  // outside 1 … 32 or its list is empty. The caller can't tell the two apart.
  std::unique_ptr<TMatrix> Uj(int Sorok) {
    if (Sorok >= 1 && Sorok < static_cast<int>(Matrixok.size())) {
      const std::lock_guard<std::mutex> Zar(Mutex);
      auto& Lista = Matrixok[static_cast<std::size_t>(Sorok)];
      if (!Lista.empty()) {
        std::unique_ptr<TMatrix> m = std::move(Lista.back());
        Lista.pop_back();
        --Darab;
        // Every row holds its one cell (see Megfelelo): zeroing it is zeroing the column.
        for (TBurkoltSor<double>& s : m->Sorok()) s.E[0] = 0.0;
        return m;
      }
    }
    // The lock ends with the block above, so the allocation doesn't hold up other users of the
    // store.
    return TMatrix::CreateNullakkal(Sorok, 1);
  }

 private:
  // 65536 matrices, counted over the heights together.
  static constexpr std::size_t KeszletKorlat = std::size_t{1} << 16;
  // One more than the greatest height, so that the height itself is the index; entry 0 stays
  // empty.
  static constexpr std::size_t Magassagok = 33;  // kept heights 1 … 32
  // Decides whether zeroing one cell per row is enough to make the matrix like new. Uj relies on
  // this when it writes E[0] without looking.
  static bool Megfelelo(const TMatrix& m) {
    // The exact type is compared, because a derived matrix would also pass as a TMatrix but isn't
    // what CreateNullakkal gives.
    if (typeid(m) != typeid(TMatrix) || m.Burkolo() || m.FelsoHaromszog() || m.OszlopokSzama() != 1 ||
        m.SorokSzama() < 1 || m.SorokSzama() >= Magassagok ||
        m.Sorok().size() != m.SorokSzama())
      return false;
    return std::all_of(m.Sorok().begin(), m.Sorok().end(),
                       [](const TBurkoltSor<double>& s) { return s.Elso == 1 && s.E.size() == 1; });
  }
  // Guards both Matrixok and Darab, which must change together.
  std::mutex Mutex;
  std::array<std::vector<std::unique_ptr<TMatrix>>, Magassagok> Matrixok;
  std::size_t Darab = 0;
};

}  // namespace

// ---- TVElemTeljes ----

TVElemTeljes::TVElemTeljes() : Igenybevetel(std::make_unique<TIgenybevetel>()) {}

// To be called from the constructor of the concrete class. Trs is the number of local freedoms and
// Tro the number of global ones; for the truss these are 2 and 6. The force column exists from
// here on, the displacement column only on request.
void TVElemTeljes::OsztalyAllandok(const TVElemLeiro& Leiro, std::uint8_t Trs, std::uint8_t Tro,
                                   bool SzabadsagFokMatrixis) {
  Sorok = Leiro.ParamSorok();
  // PSZ counts the shown rows, while Sorok also holds the hidden ones. The truss has 13 rows but
  // shows 6, so an index must be checked against Sorok and not against PSZ.
  PSZ = LathatoSorokSzama(Sorok);
  TRS = Trs;
  TRO = Tro;
  CsomoPontokSzamanakBeallitasa(Leiro.CsomoPontok);
  TOszlopKeszlet& Keszlet = TOszlopKeszlet::Egy();
  SajatTeherMatrix = Keszlet.Uj(Trs);
  if (SzabadsagFokMatrixis) SajatSzabadsagFokMatrix = Keszlet.Uj(Trs);
}

// Rows are numbered from 1. An index outside the table gives null, which the functions below turn
// into a neutral answer: empty label, itErdektelen, not writable, no list.
const TVElemParamSor* TVElemTeljes::ParamSor(int Index) const {
  if (Index < 1 || Index > static_cast<int>(Sorok.size())) return nullptr;
  return &Sorok[static_cast<std::size_t>(Index - 1)];
}

std::string TVElemTeljes::GetParamMegnevezes(int Index) const {
  const TVElemParamSor* s = ParamSor(Index);
  return s ? NyelvSzerint(s->Magyar, s->Angol) : std::string();
}

// A hidden row and an index outside the table give the same answer.
TInfoTipus TVElemTeljes::GetParamTipus(int Index) const {
  const TVElemParamSor* s = ParamSor(Index);
  return s ? s->Tipus : itErdektelen;
}

bool TVElemTeljes::GetParamIrhato(int Index) const {
  const TVElemParamSor* s = ParamSor(Index);
  return s && s->Irhato;
}

TInformacio TVElemTeljes::GetParam(int Index) const {
  const TVElemParamSor* s = ParamSor(Index);
  return s && s->Olvas ? s->Olvas(*this, Index) : InformacioErdektelen();
}

// The type is compared before the row's writer runs, so a writer may read the matching field of
// Ertek without checking it. A refusal here changes nothing.
bool TVElemTeljes::SetParam(int Index, const TInformacio& Ertek) {
  const TVElemParamSor* s = ParamSor(Index);
  if (!s || !s->Irhato || !s->Ir || Ertek.InformacioTipus != s->Tipus) return false;
  return s->Ir(*this, Index, Ertek);
}

TErtekLista* TVElemTeljes::GetParameterLista(int Index) const {
  const TVElemParamSor* s = ParamSor(Index);
  return s && s->Lista != 0 ? TulajdonsagLista(s->Lista) : nullptr;
}

// The list position counts from 0, the displayed serial number from 1.
TInformacio TVElemTeljes::SorszamOlvasas(const TVElemTeljes& e, int) {
  return InformacioEgesz(e.ModellListaHelye() + 1);
}

// Here k counts from 0, unlike the node numbers of SetParam and GetCsomoPont. A missing node reads
// as the null vector, the same as a node at the origin.
TInformacio TVElemTeljes::CsomoPontHelye(const TVElemTeljes& e, int k) {
  const TCsomoPont* Csp = e.CsomoPontok[static_cast<std::size_t>(k)];
  return Csp ? Csp->GetParam(TCsomoPont::SorHely) : InformacioVektor(NullVektor);
}

// Takes the element out of everything that refers to it: nodes, element list, value lists,
// selection and copies. It reads parameters through the class's own rows, so it has to run while
// the fields of the concrete class still exist.
void TVElemTeljes::Megszunes() {
  for (int k = 1; k <= static_cast<int>(CsomoPontok.size()); ++k)
    if (CsomoPontok[static_cast<std::size_t>(k - 1)]) CsomoPontLevalaszt(this, k);
  // Must precede the value lists below, so that this element's own values don't count as still in
  // use.
  VElemLista.Eltavolit(this);
  // When the whole model is being cleared, the search for other users of each value is left out.
  if (!ModellTorlesAlatt)
    for (const TVElemParamSor& s : Sorok)
      if (s.Lista != 0 && s.Tipus == itValos)
        ErtekTorlese(TulajdonsagLista(s.Lista), VElemLista, s.Index, GetParam(s.Index).ValosSzam);
  // In a clearing the columns go to the store, where the next elements of the same height pick
  // them up. The resets below then meet null pointers; otherwise they free the matrices.
  if (ModellTorlesAlatt) {
    TOszlopKeszlet::Egy().Visszaad(std::move(SajatSzabadsagFokMatrix));
    TOszlopKeszlet::Egy().Visszaad(std::move(SajatTeherMatrix));
  }
  SajatSzabadsagFokMatrix.reset();
  SajatTeherMatrix.reset();
  Igenybevetel.reset();
  // Out of the selection and the copies before the redraw, which must not meet a
  // component that is being freed.
  KijelolesbolTorol(this);
  std::erase(MasoltOsszetevok, static_cast<TTranszfOsszetevo*>(this));
  // Comes last, when neither the lists nor the selection lead to this element any more.
  if (!ModellTorlesAlatt) Ujrarajzolas();
}

// Replaces a material or section value and keeps the distinct-value list in step. Mezo must be the
// field that row Index shows, since the list is searched by that row.
bool TVElemTeljes::AnyagiErtekBeallitasa(int Index, double& Mezo, double Ertek) {
  // Written as a negated comparison so that NaN is refused too, along with zero, negative and
  // infinite values.
  if (!(Ertek > 0.0) || !std::isfinite(Ertek)) return false;
  TErtekLista* Lista = GetParameterLista(Index);
  // Out of the list while the old value is judged, so that only the other elements
  // keep it in the distinct-value list.
  const int Hely = VElemLista.HelyE(this);
  if (Hely >= 0) VElemLista.Eltavolit(this);
  // Has to run before Mezo is overwritten, because it judges the old value.
  ErtekTorlese(Lista, VElemLista, Index, Mezo);
  Mezo = Ertek;
  ErtekFelvetele(Lista, Ertek);
  // Back at the same position, since the serial number shown to the user and the order of the
  // elements come from it.
  if (Hely >= 0) VElemLista.Beszur(Hely, this);
  return true;
}

// The gate for calculation and full drawing: the node array has its full size and no entry is
// null.
bool TVElemTeljes::SzamitasbaVehetoE() const {
  if (CsomoPontok.size() != CSSZ) return false;
  return std::all_of(CsomoPontok.begin(), CsomoPontok.end(),
                     [](const TCsomoPont* n) { return n != nullptr; });
}

// Builds the TRS × TRO matrix that takes freedoms in the nodes' systems to local ones. For the
// truss nb = 2, m = 1 and bpn = 1, so node 2 fills row 2, columns 4 … 6. With 12 local and 12
// global freedoms on two nodes, nb = 4, m = 3 and bpn = 2, and the rotations of node 2 (g = 3)
// fill rows and columns 10 … 12.
std::unique_ptr<TMatrix> TVElemTeljes::TranszformaciosMatrix() const {
  // nb three-component blocks of global freedoms, m local rows per block, bpn blocks
  // per node (displacements, then rotations).
  const int nb = TRO / 3;
  // The divisions must come out whole, and m may be at most 3, the number of rows in R.
  const int m = TRS / nb;
  const int bpn = nb / CSSZ;
  auto T = TMatrix::CreateNullakkal(TRS, TRO);
  const TKoordinataRendszer& O = *SajatKoordRendsz;
  const std::array<T3DVektor, 3> Ob{O.GetiEgysegVektor(), O.GetjEgysegVektor(),
                                    O.GetkEgysegVektor()};
  for (int n = 0; n < CSSZ; ++n) {
    const TCsomoPont* Csp = CsomoPontok[static_cast<std::size_t>(n)];
    ELLENORIZ(Csp != nullptr);
    const TKoordinataRendszer* S = Csp->KoordinataRendszere();
    ELLENORIZ(S != nullptr);
    const std::array<T3DVektor, 3> Sb{S->GetiEgysegVektor(), S->GetjEgysegVektor(),
                                      S->GetkEgysegVektor()};
    // R[a][c] is the cosine between element axis a and node axis c; it turns components in the
    // node's system into the element's.
    double R[3][3];
    for (int a = 0; a < 3; ++a)
      for (int c = 0; c < 3; ++c) R[a][c] = SkalarSzorzat(Ob[static_cast<std::size_t>(a)],
                                                         Sb[static_cast<std::size_t>(c)]);
    // Displacements and rotations of a node turn with the same R, each in its own diagonal block.
    for (int b = 0; b < bpn; ++b) {
      const int g = n * bpn + b;
      for (int r = 1; r <= m; ++r)
        for (int c = 1; c <= 3; ++c) T->SzamIrr(m * g + r, 3 * g + c, R[r - 1][c - 1]);
    }
  }
  return T;
}

// Lists the 1-based global freedom numbers in the column order of TranszformaciosMatrix. With
// SzfKSsz = 7 and group number s = 2 a node gives 7, 8, 9 for the displacements and 13, 14, 15 for
// the rotations; s = 1 would give 10, 11, 12.
std::vector<int> TVElemTeljes::GlobalisSzabadsagFokok() const {
  std::vector<int> d;
  d.reserve(TRO);
  for (int k = 1; k <= CSSZ; ++k) {
    const TCsomoPont* Csp = CsomoPontok[static_cast<std::size_t>(k - 1)];
    ELLENORIZ(Csp != nullptr);
    const int s = Csp->CsoportSorszama(GetCsoport(k));
    const int n = 3 * SzabadsagFokFajtai(k).Darab();
    for (int j = 0; j < n; ++j)
      d.push_back(j <= 2 ? Csp->SzfKSsz + j : Csp->SzfKSsz + 3 * s + (j - 3));
  }
  // A count other than TRO would pair stiffness columns with the wrong freedoms.
  ELLENORIZ(d.size() == TRO);
  return d;
}

// Computes the product Tᵀ · Kl · T without touching the global matrix. An element that lacks a
// node gives an empty block, which MerevsegetHozzaad accepts and adds nothing for.
TVElemTeljes::TGlobalisMerevseg TVElemTeljes::GlobalisMerevseg() const {
  TGlobalisMerevseg Blokk;
  if (!SzamitasbaVehetoE()) return Blokk;
  auto T = TranszformaciosMatrix();
  auto Kl = TSzimmetrikusMatrix::CreateNullakkal(TRS);
  MerevsegiMatrixToltt(*Kl);
  TMatrix M(TRS, TRO);
  MatrixSzorzas(*Kl, *T, M);
  // Transposes in place, so the product with the untransposed T must already be in M.
  T->Transzponal();
  TMatrix Ke(TRO, TRO);
  MatrixSzorzas(*T, M, Ke);
  Blokk.Szabadsagfokok = GlobalisSzabadsagFokok();
  // Row by row from 0: Ke(i, c) sits at (i − 1) · TRO + (c − 1). For the truss Ke(2, 3) is entry
  // 8.
  Blokk.K.resize(static_cast<std::size_t>(TRO) * TRO);
  for (int i = 1; i <= TRO; ++i)
    for (int c = 1; c <= TRO; ++c) Blokk.K[static_cast<std::size_t>(i - 1) * TRO + (c - 1)] = Ke.SzamOlv(i, c);
  return Blokk;
}

void TVElemTeljes::MerevsegetHozzaad(const TGlobalisMerevseg& Blokk, TNegyzetesMatrix& GlobMerevsegiMatrix) {
  const std::vector<int>& d = Blokk.Szabadsagfokok;
  const int n = GlobMerevsegiMatrix.SorokSzama(), m = static_cast<int>(d.size());
  // A freedom number outside the matrix means the numbering and the matrix disagree.
  for (int x : d) ELLENORIZ(x >= 1 && x <= n);
  // Each ordered pair of freedoms is added, so both halves of the matrix are filled. The sum is
  // read, increased and written back, so two blocks must not be added to the same matrix at the
  // same time.
  for (int i = 1; i <= m; ++i) {
    const int r = d[static_cast<std::size_t>(i - 1)];
    for (int c = 1; c <= m; ++c) {
      const int s = d[static_cast<std::size_t>(c - 1)];
      GlobMerevsegiMatrix.SzamIrr(r, s,
                                  GlobMerevsegiMatrix.SzamOlv(r, s) +
                                      Blokk.K[static_cast<std::size_t>(i - 1) * static_cast<std::size_t>(m) +
                                              static_cast<std::size_t>(c - 1)]);
    }
  }
}

void TVElemTeljes::GlobMerevsegiMatrixba(TNegyzetesMatrix& GlobMerevsegiMatrix) const {
  MerevsegetHozzaad(GlobalisMerevseg(), GlobMerevsegiMatrix);
}

// Recovers the element's results from the solved freedoms: ul = T · ug, then fl = Kl · ul. The
// work is done in TSzamMatrix numbers and converted at the end. An element that lacks a node
// returns at once and keeps the matrices it had.
void TVElemTeljes::SajatMatrixokatToltt(const TSzamMatrix& SzmSzf) {
  if (!SzamitasbaVehetoE()) return;
  // ug: the element's global freedoms, node by node: displacements, then the rotations
  // of the element's group at the node.
  auto ug = TSzamMatrix::CreateNullakkal(TRO, 1);
  int q = 1;
  for (int k = 1; k <= CSSZ; ++k) {
    const TCsomoPont* Csp = CsomoPontok[static_cast<std::size_t>(k - 1)];
    for (int j = 0; j <= 2; ++j) ug->SzamIr(q++, 1, SzmSzf.SzamOlv(Csp->SzfKSsz + j, 1));
    // Skipped for a node with displacements alone, as in the truss; q then goes straight on to the
    // next node.
    if (SzabadsagFokFajtai(k).Tartalmaz(sfElfordulas)) {
      const int s = Csp->CsoportSorszama(GetCsoport(k));
      for (int j = 0; j <= 2; ++j)
        ug->SzamIr(q++, 1, SzmSzf.SzamOlv(Csp->SzfKSsz + 3 * s + j, 1));
    }
  }
  // ug has been filled exactly, in the same order as the columns of T.
  ELLENORIZ(q - 1 == TRO);

  TSzamMatrix ul(TRS, 1);
  {
    // The block frees T before the stiffness matrices are made.
    auto T = TSzamMatrix::CreateMatrixbol(TranszformaciosMatrix());
    SzamMatrixSzorzas(*T, *ug, ul);
  }
  ug.reset();

  auto Klsz = TSzamNegyzetesMatrix::CreateNullakkal(TRS);
  {
    auto Kl = TSzimmetrikusMatrix::CreateNullakkal(TRS);
    MerevsegiMatrixToltt(*Kl);
    // The stiffness comes from the same function as in the assembly, so the end forces match the
    // solved system.
    for (int r = 1; r <= TRS; ++r)
      for (int c = 1; c <= TRS; ++c) Klsz->SzamIr(r, c, ValosbolSzam(Kl->SzamOlv(r, c)));
  }
  TSzamMatrix fl(TRS, 1);
  SzamMatrixSzorzas(*Klsz, ul, fl);
  Klsz.reset();

  // Replaces both columns, so it also creates the displacement column for a class that didn't ask
  // for one in OsztalyAllandok.
  SajatSzabadsagFokMatrix = ul.KonvertalMatrixba();
  SajatTeherMatrix = fl.KonvertalMatrixba();
}

// The force column keeps its height and becomes zero, so readers by row still work; the diagram
// type goes back to none.
void TVElemTeljes::EredmenyekTorlese() {
  if (SajatTeherMatrix) SajatTeherMatrix->Nullaz();
  if (Igenybevetel) Igenybevetel->SetParam(TIgenybevetel::SorTipus, InformacioEgesz(ivSemmi));
}

// By default an element raises neither maximum.
void TVElemTeljes::TeherMaximumok(double&, double&) const {}

TKiterjedes TVElemTeljes::EredmenyKiterjedes() const { AbsztraktHivas("EredmenyKiterjedes"); }

// The tag comes first, then the system; a class with more data calls this and appends its own. The
// readers start after the tag, which must have been consumed to choose the class.
void TVElemTeljes::ElMent(TFolyam& Folyam) const {
  Folyam.IrBajt(Helyem());
  SajatKoordRendsz->Elment(Folyam);
}

// Reads into a copy of the element's own system, so it has the right kind and a failed read leaves
// the element as it was. Null means failure.
std::unique_ptr<TKoordinataRendszer> TVElemTeljes::SajatRendszerOlvasasa(TFolyam& Folyam) const {
  auto R = SajatKoordRendsz->Masolat();
  if (!R->Beolvas(Folyam)) return nullptr;
  return R;
}

bool TVElemTeljes::BeOlvas(TFolyam& Folyam) {
  auto R = SajatRendszerOlvasasa(Folyam);
  if (!R) return false;
  SajatKoordRendsz->Orokol(*R);
  return true;
}

// Nodes are written as list positions from 0, with −1 for a missing one, apart from the element's
// own data.
void TVElemTeljes::PontMent(TFolyam& Folyam) const {
  for (const TCsomoPont* Csp : CsomoPontok) Folyam.IrEgesz(Csp ? Csp->ModellListaHelye() : -1);
}

// Passes the end points given by the element's own system to its nodes through the parameter rows,
// then projects the vertex pairs again. The redraw follows once, after the block.
void TVElemTeljes::TranszformacioElott() {
  {
    TUjrarajzolasSzunet Szunet;
    for (int k = 1; k <= CSSZ; ++k) SetParam(CsomoPontSor(k), InformacioVektor(GetCsomoPont(k)));
    for (TVektorParMutato p : VektorParLista) p->Kep = KepPontja(p->Mdb);
  }
  Ujrarajzolas();
}

void TVElemTeljes::TranszformacioUtan() {
  // The places are collected before the first SetParam, because setting one node may change what
  // the others report.
  std::vector<T3DVektor> Helyek(CSSZ);
  std::vector<bool> Van(CSSZ, false);
  for (std::size_t k = 0; k < CSSZ; ++k)
    if (const TCsomoPont* Csp = CsomoPontok[k]) {
      Helyek[k] = Csp->GetMegjHelyVek();
      Van[k] = true;
    }
  {
    TUjrarajzolasSzunet Szunet;
    for (std::size_t k = 0; k < CSSZ; ++k)
      if (Van[k]) SetParam(CsomoPontSor(static_cast<int>(k) + 1), InformacioVektor(Helyek[k]));
  }
  Ujrarajzolas();
}

// Null passes through; a component of another kind stops at the check instead of being used as an
// element.
TVElemTeljes* TeljesVElem(TVElem* e) {
  if (!e) return nullptr;
  auto* t = dynamic_cast<TVElemTeljes*>(e);
  ELLENORIZ(t != nullptr);
  return t;
}

// The const is removed just to share the checked cast; the result is const again.
const TVElemTeljes* TeljesVElem(const TVElem* e) {
  return TeljesVElem(const_cast<TVElem*>(e));
}

// ---- TD1C2 ----

TD1C2::TD1C2() { Igenybevetel->VElemem = this; }

// Derived from the element's own system and not from its nodes, so it also answers while nodes are
// missing. With HHH = 4, end 2 is the local point (4, 0, 0).
T3DVektor TD1C2::GetCsomoPont(int Index) const {
  if (Index == 1) return SajatKoordRendsz->PontomAlapRendszeremben(NullVektor);
  if (Index == 2) return SajatKoordRendsz->PontomAlapRendszeremben({HHH, 0.0, 0.0});
  return NullVektor;
}

T3DVektor TD1C2::SajatPontKepe(const T3DVektor& Q) const {
  return KepPontja(SajatKoordRendsz->PontomAlapRendszeremben(Q));
}

TKiterjedes TD1C2::Kiterjedes() const {
  TKiterjedes E;
  for (int k = 1; k <= 2; ++k) {
    const TCsomoPont* Csp = CsomoPontok[static_cast<std::size_t>(k - 1)];
    // An attached node's shown image point has priority; the element's own system stands in for a
    // missing node.
    const T3DVektor P = Csp ? Csp->GetMegjHelyMutato()->Kep : SajatPontKepe(k == 1 ? NullVektor : T3DVektor{HHH, 0.0, 0.0});
    if (k == 1)
      KiterjedesKezdes(P, E);
    else
      KiterjedesBovites(P, E);
  }
  return E;
}

// Draws according to the view settings. The axis cross belongs to the highlighting operations, the
// force diagram to the ordinary ones after a calculation.
void TD1C2::Megjelenit(TInterfeszFuggveny Muvelet) {
  if (!SzamitasbaVehetoE()) {
    // An element being created (or a copy following the mouse): its own segment only.
    if (HHH != 0.0 && DrotvazSzakaszRajzolas)
      DrotvazSzakaszRajzolas(this, SajatPontKepe(NullVektor), SajatPontKepe({HHH, 0.0, 0.0}),
                             Muvelet);
    return;
  }
  TAlapOsszetevo::Megjelenit(Muvelet);
  // With the original elements switched off, just the deformed shape can appear, without axis
  // cross or diagram.
  if (!MegjVezAllapot.CBEredetiVElemek) {
    if (MegjVezAllapot.CBAlakValtozottVElemek) AlakValtozottRajzol(Muvelet);
    return;
  }
  if (Muvelet == MuvKiemelesVissza && RajzAblakFrissites) RajzAblakFrissites();
  if (DrotvazSzakaszRajzolas)
    DrotvazSzakaszRajzolas(this, CsomoPontok[0]->GetMegjHelyMutato()->Kep,
                           CsomoPontok[1]->GetMegjHelyMutato()->Kep, Muvelet);
  if (TengelyKeresztRajzolas) {
    if (Muvelet == MuvKiemeles)
      TengelyKeresztRajzolas(*SajatKoordRendsz, MuvKiemelesMentve);
    else if (Muvelet == MuvKijeloles)
      TengelyKeresztRajzolas(*SajatKoordRendsz, MuvVisszaallitas);
  }
  const bool Kiemelo = Muvelet == MuvVaszonMelyseg || Muvelet == MuvKijeloles ||
                       Muvelet == MuvKiemelesVissza || Muvelet == MuvKiemeles;
  if (MegjVezAllapot.CBIgenybeVetelek && VanSzamitasiEredm &&
      !Kiemelo && Igenybevetel)
    Igenybevetel->Megjelenit(Muvelet);
}

// The value list follows from the row number: A is list 1, E is 2, and Izz, row 13, is 13 − 8 + 1
// = 6. Rows before SorA have no list.
TVElemParamSor TD1C2::VonalSor(int Index, TInfoTipus Tipus, bool Irhato, TVElemParamSor::TOlvas Olvas,
                               TVElemParamSor::TIr Ir) {
  const TKetNyelvu& c = VonalCimkek[static_cast<std::size_t>(Index - 1)];
  return {Index, c.Magyar, c.Angol, Tipus, Irhato, Index >= SorA ? Index - SorA + 1 : 0, Olvas, Ir};
}

// Starts with 13 hidden rows and opens those common to the line elements; a class then fills in
// its own. A row number thus means the same property in each line class.
std::array<TVElemParamSor, 13> TD1C2::VonalSorok(TVElemParamSor::TOlvas Nev) {
  std::array<TVElemParamSor, 13> s{};
  for (int Index = 1; Index <= 13; ++Index)
    s[static_cast<std::size_t>(Index - 1)] = VonalSor(Index, itErdektelen, false, nullptr, nullptr);
  s[SorOsszetevo - 1] = VonalSor(SorOsszetevo, itSzoveg, false, Nev, nullptr);
  s[SorSorszam - 1] = VonalSor(SorSorszam, itEgesz, false, SorszamOlvasas, nullptr);
  for (int Index : {SorKezdopont, SorVegpont})
    s[static_cast<std::size_t>(Index - 1)] =
        VonalSor(Index, itVektor, true, CsomoPontOlvasas<SorKezdopont>, CsomoPontIras);
  return s;
}

// Row SorKezdopont becomes k = 1 and the row after it k = 2.
bool TD1C2::CsomoPontIras(TVElemTeljes& e, int Index, const TInformacio& Ertek) {
  return static_cast<TD1C2&>(e).CsomoPontBeallitasa(Index - SorKezdopont + 1, Ertek.Vektor);
}

// The diagram holds a system of its own, so each change of the element's system must be followed
// by this call.
void TD1C2::IgenybevetelRendszerKovetese() {
  if (Igenybevetel && Igenybevetel->SajatKoordRendsz)
    Igenybevetel->SajatKoordRendsz->Orokol(*SajatKoordRendsz);
}

// Copies length and system; the nodes are not attached here.
void TD1C2::VonalOrokles(const TD1C2& Ref) {
  HHH = Ref.HHH;
  SajatKoordRendsz->Orokol(*Ref.SajatKoordRendsz);
  IgenybevetelRendszerKovetese();
}

// Puts the origin at node 1 and the first axis towards node 2. Nodes at (1, 0, 0) and (4, 4, 0)
// give d = (3, 4, 0), HHH = 5 and the axis (0.6, 0.8, 0). With a node missing nothing changes.
void TD1C2::SajatRendszerUjraepitese() {
  const TCsomoPont* P1 = CsomoPontok[0];
  const TCsomoPont* P2 = CsomoPontok[1];
  if (!P1 || !P2) return;
  const T3DVektor d = VektorKulonbseg(P2->HelyVek, P1->HelyVek);
  HHH = ::Hossz(d);
  BazisBeallitasa(EgysegVektor(d), P1->HelyVek);
}

TCsomoPont* TD1C2::HozzarendelesCelja(const T3DVektor& P) {
  // The search range of the attachment: while copies are placed only the nodes made
  // for them, while they are committed only the model's nodes.
  const int Darab = CsomoPontLista.Darab();
  // The clamp keeps the split inside the list. With 10 nodes and a split at 6, phase 1 searches
  // from 6 to the end and phase 2 the first 6.
  const int Hatar = std::clamp(MasolasElottiCsomopontok, 0, Darab);
  int Tol = 0, Ig = Darab;
  if (MasolasFazis == 1)
    Tol = Hatar;
  else if (MasolasFazis == 2)
    Ig = Hatar;
  return CsomoPontLista.KozeliCsomoPont(P, Tol, Ig);
}

// Turns j with the axis as it swings from w to v, then removes what is left of it along v. For w =
// (1, 0, 0), v = (0, 1, 0) and j = (0, 1, 0) the turn is 90° about (0, 0, 1) and gives (−1, 0, 0).
T3DVektor TD1C2::JForgatasa(const T3DVektor& j, const T3DVektor& w, const T3DVektor& v) {
  // Parallel axes give no normal to turn about, and j is already perpendicular to both.
  if (ParhuzamosE(v, w)) return j;
  const double Fi = Szog(v, w);
  const T3DVektor n = EgysegVektor(VektorSzorzat(w, v));
  // A direction turns about an axis through the origin of space.
  const T3DVektor Elforgatott = ForgatTengelyKorul(j, NullVektor, n, Fi);
  const T3DVektor Meroleges = EgysegVektor(VektorKulonbseg(Elforgatott, Vetulet(Elforgatott, v)));
  return NullaVektorE(Meroleges) ? j : Meroleges;
}

// Checks a place for end k without changing anything; a missing other end leaves any finite place
// acceptable.
bool TD1C2::CsomoPontHelyeElfogadhato(int k, const T3DVektor& P) const {
  if ((k != 1 && k != 2) || !VegesVektorE(P)) return false;
  // Index 2 − k is the other end: 1 for k = 1 and 0 for k = 2.
  const TCsomoPont* Masik = CsomoPontok[static_cast<std::size_t>(2 - k)];
  if (!Masik) return true;
  // Ends within the tolerance are one place to the model, and give no usable axis.
  const T3DVektor d = VektorKulonbseg(P, Masik->HelyVek);
  return VegesVektorE(d) && ::Hossz(d) > CsomoPontTures;
}

// Sets end k (1 or 2) in one of four cases: first node of a new element, second node, a node being
// dragged, or an edit of a finished element. The refusals come before the changes, so false means
// the element is as it was.
bool TD1C2::CsomoPontBeallitasa(int k, const T3DVektor& Ertek) {
  if (!VegesVektorE(Ertek)) return false;
  TCsomoPont* const Sajat = CsomoPontok[static_cast<std::size_t>(k - 1)];
  TCsomoPont* const Masik = CsomoPontok[static_cast<std::size_t>(2 - k)];

  if (!Masik) {
    // The first node of a new element.
    CsomoPontHozzarendel(this, k, Ertek);
    Kijelol(CsomoPontok[static_cast<std::size_t>(k - 1)]);
    Ujrarajzolas();
    IgenybevetelRendszerKovetese();
    return true;
  }
  // Coinciding ends are refused, except while copies are being committed.
  if (MasolasFazis != 2 && EgyenloE(Ertek, Masik->GetEredetiHelyVek())) return false;
  // Ends so far apart that the axis itself overflows give no usable element.
  if (!VegesVektorE(VektorKulonbseg(Ertek, Masik->GetEredetiHelyVek()))) return false;

  // While a node is dragged, this element already holds it, so no new node is looked for.
  const bool Mozgatas = Sajat && MozgatottCsomoPont == Sajat;
  // Both ends on one node would make an element of no length attached twice there.
  if (!Mozgatas && HozzarendelesCelja(Ertek) == Masik) return false;

  const T3DVektor j = SajatKoordRendsz->GetjEgysegVektor();
  // True for a class with its own Y direction once that direction has been given.
  const bool VanJ = SajatYIranya() && !NullaVektorE(j);

  if (!Sajat) {
    // The second node of a new element: the axis may not run along a Y direction that
    // was given first.
    if (SajatYIranya()) {
      const T3DVektor d = VektorKulonbseg(Masik->GetEredetiHelyVek(), Ertek);
      if (NullaVektorE(j) != ParhuzamosE(d, j)) return false;
    }
    CsomoPontHozzarendel(this, k, Ertek);
    if (VanJ) {
      const T3DVektor Tengely =
          VektorKulonbseg(CsomoPontok[1]->GetEredetiHelyVek(), CsomoPontok[0]->GetEredetiHelyVek());
      // Removes the part of j along the axis: with the axis (2, 0, 0) and j = (0.6, 0.8, 0), (0,
      // 0.8, 0) remains and becomes (0, 1, 0).
      const T3DVektor Uj = EgysegVektor(VektorKulonbseg(j, Vetulet(j, Tengely)));
      if (!NullaVektorE(Uj)) YIranyTarolasa(Uj);
      SajatRendszerUjraepitese();
      ParameterFrissitese(*this, SorYIrany, InformacioVektor(SajatKoordRendsz->GetjEgysegVektor()));
    } else if (!SajatYIranya()) {
      // A class without a Y direction can be built now; one that has it but has not been given it
      // yet waits.
      SajatRendszerUjraepitese();
    }
    // The first node was selected when it was placed; the selection now passes to the finished
    // element.
    KijelolesbolTorol(Masik);
    Kijelol(this);
    Ujrarajzolas();
    IgenybevetelRendszerKovetese();
    return true;
  }

  // The old axis w and the new axis v, both from node 1 to node 2.
  const T3DVektor X = Sajat->GetEredetiHelyVek();
  const T3DVektor Y = Masik->GetEredetiHelyVek();
  const T3DVektor w = k == 1 ? VektorKulonbseg(Y, X) : VektorKulonbseg(X, Y);
  const T3DVektor v = k == 1 ? VektorKulonbseg(Y, Ertek) : VektorKulonbseg(Ertek, Y);

  if (Mozgatas) {
    // The node itself moved (its HelyVek already holds the new place): the element
    // keeps its node and follows.
    if (VanJ) YIranyTarolasa(JForgatasa(j, w, v));
    SajatRendszerUjraepitese();
    IgenybevetelRendszerKovetese();
    return true;
  }

  // An edit: the end moves to (or is merged with) the node at the new place.
  if (VanJ) YIranyTarolasa(JForgatasa(j, w, v));
  CsomoPontHozzarendel(this, k, Ertek);
  // Read again, since the attachment may have put another node in place of Sajat.
  TCsomoPont* Uj = CsomoPontok[static_cast<std::size_t>(k - 1)];
  if (VanJ) {
    // Merged with a node within the tolerance: the axis is not quite v, so j is made
    // perpendicular to the axis the element really has.
    if (Uj && !EgyenloE(Uj->GetEredetiHelyVek(), Ertek)) {
      const T3DVektor jj = SajatKoordRendsz->GetjEgysegVektor();
      const T3DVektor Tengely =
          VektorKulonbseg(CsomoPontok[1]->GetEredetiHelyVek(), CsomoPontok[0]->GetEredetiHelyVek());
      const T3DVektor Meroleges = EgysegVektor(VektorKulonbseg(jj, Vetulet(jj, Tengely)));
      if (!NullaVektorE(Meroleges)) YIranyTarolasa(Meroleges);
    }
    ParameterFrissitese(*this, SorYIrany, InformacioVektor(SajatKoordRendsz->GetjEgysegVektor()));
  }
  if (Uj) Uj->Megjelenit(MuvSzinMelyseg);
  if (VanJ || !SajatYIranya()) SajatRendszerUjraepitese();
  Ujrarajzolas();
  IgenybevetelRendszerKovetese();
  return true;
}

// ---- TD1C2S2 ----

TD1C2S2::TD1C2S2() {
  SajatKoordRendsz = std::make_unique<T1DKoordinataRendszer>();
  // The class must have its row in the class table, because the result is used without a null
  // check.
  OsztalyAllandok(*VElemLeiro(OsztalyHelye), 2, 6, true);
}

// Called here and not left to a base destructor, because the row readers still need A and E.
TD1C2S2::~TD1C2S2() { Megszunes(); }

TCsomopontiSzabadsagFokok TD1C2S2::SzabadsagFokFajtai(int) const { return {sfElmozdulas}; }

// The axial stiffness k = A · E / HHH: A = 2, E = 100 and HHH = 4 give k = 50. The length must not
// be zero.
void TD1C2S2::MerevsegiMatrixToltt(TSzimmetrikusMatrix& K) const {
  const double k = A * E / HHH;
  K.SzamIrr(1, 1, k);
  K.SzamIrr(1, 2, -k);
  K.SzamIrr(2, 1, -k);
  K.SzamIrr(2, 2, k);
}

std::span<const TVElemParamSor> TD1C2S2::SorTabla() {
  // Built once and kept, because each truss holds a span into this array.
  static const std::array<TVElemParamSor, 13> Sorok = [] {
    auto s = VonalSorok([](const TVElemTeljes&, int) { return InformacioSzoveg(NyelvSzerint("Rácsrúd", "Truss")); });
    s[SorA - 1] = VonalSor(SorA, itValos, true, ValosOlvasas<TD1C2S2, &TD1C2S2::A>, AnyagIras<TD1C2S2, &TD1C2S2::A>);
    s[SorE - 1] = VonalSor(SorE, itValos, true, ValosOlvasas<TD1C2S2, &TD1C2S2::E>, AnyagIras<TD1C2S2, &TD1C2S2::E>);
    return s;
  }();
  return Sorok;
}

// Referencia must be a truss. The values go straight into the fields, without touching the
// distinct-value lists.
void TD1C2S2::Orokol() {
  const auto* Ref = dynamic_cast<const TD1C2S2*>(Referencia);
  ELLENORIZ(Ref != nullptr);
  VonalOrokles(*Ref);
  A = Ref->A;
  E = Ref->E;
}

// Expects i as a unit vector; the axis distortion goes back to 1 in each direction.
void TD1C2S2::BazisBeallitasa(const T3DVektor& i, const T3DVektor& Origo) {
  // The one-axis system completes j and k from i itself.
  SajatKoordRendsz->SetiEgysegVektor(i);
  SajatKoordRendsz->SetOrigo(Origo);
  SajatKoordRendsz->SetTengelyTorzitas({1.0, 1.0, 1.0});
}

TKiterjedes TD1C2S2::EredmenyKiterjedes() const { return Kiterjedes(); }

// A bar stays straight, so its deformed shape is the line between the shown image points of its
// nodes.
void TD1C2S2::AlakValtozottRajzol(TInterfeszFuggveny Muvelet) {
  if (!SzamitasbaVehetoE() || !DrotvazSzakaszRajzolas) return;
  DrotvazSzakaszRajzolas(this, CsomoPontok[0]->GetMegjHelyMutato()->Kep,
                         CsomoPontok[1]->GetMegjHelyMutato()->Kep, Muvelet);
}

// A bar carries axial force alone, so no other diagram is allowed.
bool TD1C2S2::AbraTipusEngedelyezett(TIgenybeveteliAbraTipus t) const {
  return t == ivSemmi || t == ivN;
}

// The two end forces are k · (u1 − u2) and its negative, so row 1 is enough for the size. M stays
// as it is.
void TD1C2S2::TeherMaximumok(double& F, double&) const {
  F = std::max(F, std::fabs(SorErteke(SajatTeherMatrix.get(), 1)));
}

// These three reals close the 12-real run of the class table: 1 tag byte + 12 · 8 + 2 · 4 bytes of
// node numbers = 105.
void TD1C2S2::ElMent(TFolyam& Folyam) const {
  TVElemTeljes::ElMent(Folyam);
  Folyam.IrValos(HHH);
  Folyam.IrValos(A);
  Folyam.IrValos(E);
}

// Reads into locals first and stores after the checks, so a damaged record leaves the element
// unchanged.
bool TD1C2S2::BeOlvas(TFolyam& Folyam) {
  auto R = SajatRendszerOlvasasa(Folyam);
  double h = 0.0, a = 0.0, e = 0.0;
  const bool Olvasva = Folyam.OlvasValos(h) && Folyam.OlvasValos(a) && Folyam.OlvasValos(e);
  // A length or material value the program can never have written: a damaged record.
  auto Jo = [](double x) { return std::isfinite(x) && x >= 0.0; };
  if (!R || !Olvasva || !Jo(h) || !Jo(a) || !Jo(e)) return false;
  SajatKoordRendsz->Orokol(*R);
  IgenybevetelRendszerKovetese();
  HHH = h;
  A = a;
  E = e;
  // The fields were filled directly, so their values are entered in the lists here.
  ErtekFelvetele(GetParameterLista(SorA), A);
  ErtekFelvetele(GetParameterLista(SorE), E);
  return true;
}

// ---- The class table ----

std::uint8_t CSPSzam(std::uint8_t Helyem) {
  const TVElemLeiro* l = VElemLeiro(Helyem);
  return l ? l->CsomoPontok : 0;
}

TVElemTeljes* VElemLetrehozasa(std::uint8_t Helyem) {
  const TVElemLeiro* l = VElemLeiro(Helyem);
  return l ? l->Letrehozas() : nullptr;
}

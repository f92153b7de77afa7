// The internal-force diagram: the ordinates of every type from the owning element's
// local end forces, the direction of the axial-force and twisting-moment diagrams in
// the screen plane, the non-zero tests, extreme values, parameters and extent, the
// choice of its type, the lookup by element number and the reset of all diagrams.
#include "elements/Igenybevetelek.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "elements/VElemek.h"
#include "elements/VElemekBelso.h"

using VElemBelso::KiterjedesBovites;
using VElemBelso::KiterjedesKezdes;
using VElemBelso::TKetNyelvu;

TNezetRendszerLekerdezes AbraNezetRendszere = nullptr;
TIgenybevetelRajzolas IgenybevetelRajzolas = nullptr;

namespace {

constexpr std::array<TKetNyelvu, 5> AbraCimkek{{
    {"Összetevő", "Entity"},
    {"Véges elem sorszám", "Number of finite element"},
    {"Tipus", "Type"},
    {"Maximum", "Maximum"},
    {"Minimum", "Minimum"},
}};

constexpr std::array<TKetNyelvu, 8> TipusCimkek{{
    {"Normálerő", "Tension / compression"},
    {"y irányú nyíróerő", "Shear force - y"},
    {"z irányú nyíróerő", "Shear force - z"},
    {"Nyíróerő", "Shear force"},
    {"Csavarónyomaték", "Torsion moment"},
    {"y nyomaték", "Bending moment - y"},
    {"z nyomaték", "Bending moment - z"},
    {"Nyomaték", "Moment"},
}};

// The view the program starts with, for a model without a display.
const TKoordinataRendszer& KezdoNezet() {
  // Built once, on the first call, and kept until the program ends, so the reference handed out
  // stays valid.
  static const T3DKoordinataRendszer R = [] {
    T3DKoordinataRendszer r;
    // With k = (0, 0, −1) the global direction (0, 0, 1) gets a negative third component in the
    // view, which KepsikbeliOrdinata reads as up.
    r.Modosit({1.0, 0.0, 0.0}, {0.0, -1.0, 0.0}, {0.0, 0.0, -1.0}, NullVektor, {1.0, 1.0, 1.0});
    return r;
  }();
  return R;
}

const TKoordinataRendszer& Nezet() {
  // A missing query and a query that answers null both lead to the initial view, so callers need
  // no test of their own.
  const TKoordinataRendszer* R = AbraNezetRendszere ? AbraNezetRendszere() : nullptr;
  return R ? *R : KezdoNezet();
}

}  // namespace

TIgenybevetel::TIgenybevetel() {
  PSZ = 5;
  SajatKoordRendsz = std::make_unique<T3DKoordinataRendszer>();
}

std::string TIgenybevetel::TipusMegnevezes(int Tipus) {
  // Type 0 has no label, so type t reads row t − 1: 5 gives the fifth row, "Torsion moment".
  if (Tipus < 1 || Tipus > 8) return {};
  return TipusCimkek[static_cast<std::size_t>(Tipus - 1)].Szoveg();
}

double TIgenybevetel::f(int n) const {
  // The matrix is fetched again on each call, so a value follows the element's current results.
  // Rows count from 1. The bending cases take rows 5 and 6 for the start and 11 and 12 for the
  // end.
  const TMatrix* t = VElemem ? VElemem->SajatTeherMatrix.get() : nullptr;
  return (t && n >= 1 && n <= t->SorokSzama()) ? t->SzamOlv(n, 1) : 0.0;
}

T3DVektor TIgenybevetel::KepsikbeliOrdinata(double x) const {
  const TKoordinataRendszer& V = Nezet();
  // The product of two parallel vectors is the null vector, which has no direction to normalise;
  // hence the separate branch for an element seen end-on.
  const T3DVektor i = SajatKoordRendsz->GetiEgysegVektor();
  const T3DVektor NezesIrany = V.GetjEgysegVektor();
  // Across the element in the screen plane; along the screen's vertical when the
  // element points at the viewer.
  T3DVektor d = ParhuzamosE(i, NezesIrany) ? V.PontomAlapRendszerembenV1t0({0.0, 0.0, 1.0})
                                            : EgysegVektor(VektorSzorzat(i, NezesIrany));
  const T3DVektor Kepen = V.AlapRendszeremPontjaBennemV1t0(d);
  // A positive value towards smaller image rows (up), or to the right when d lies
  // along the rows.
  const bool Megfordit = Kepen.C == 0.0 ? (Kepen.A > 0.0) == (x < 0.0) : (Kepen.C < 0.0) == (x < 0.0);
  if (Megfordit) d = SzamSzorVektor(d, -1.0);
  // The sign of x is already in the direction of d, so only its size is applied here.
  return SzamSzorVektor(SajatKoordRendsz->AlapRendszeremPontjaBennemV1t0(d), std::fabs(x));
}

// Works on a local result and leaves the fields alone, so AbraKiterjedes can ask for fresh
// ordinates without disturbing those stored for the last drawing.
TIgenybevetel::TOrdinatak TIgenybevetel::OrdinatakKiszamitasa() const {
  TOrdinatak O;
  const double L = VElemem ? VElemem->Hossz() : 0.0;
  // The direction v in the diagram's coordinates that the drawing plane contains.
  T3DVektor v;
  // A moment that vanishes at the end would give no direction for the plane, so the start ordinate
  // is used then. This test works only while Vegso.A is still 0, that is, before the length is
  // written into it below.
  auto Vegtol = [&] { return NullaVektorE(O.Vegso) ? O.Kezdo : O.Vegso; };
  switch (Tipus) {
    case ivSemmi:
      break;
    case ivN:
      O.NemZero = f(1) != 0.0;
      // The sign is turned because f(1) acts on the start: f(1) = −10 gives the ordinate +10, the
      // same value SzelsoErtekek reports.
      if (O.NemZero) O.Kezdo = O.Vegso = KepsikbeliOrdinata(-f(1));
      v = O.Kezdo;
      break;
    case ivQy:
      O.NemZero = f(2) != 0.0;
      O.Kezdo = O.Vegso = {0.0, f(2), 0.0};
      v = O.Kezdo;
      break;
    case ivQz:
      O.NemZero = f(3) != 0.0;
      O.Kezdo = O.Vegso = {0.0, 0.0, f(3)};
      v = O.Kezdo;
      break;
    case ivQ:
      O.NemZero = f(2) != 0.0 || f(3) != 0.0;
      O.Kezdo = O.Vegso = {0.0, f(2), f(3)};
      v = O.Kezdo;
      break;
    case ivT:
      O.NemZero = f(4) != 0.0;
      if (O.NemZero) O.Kezdo = O.Vegso = KepsikbeliOrdinata(f(4));
      v = O.Kezdo;
      break;
    case ivMy:
      O.NemZero = f(6) != 0.0 || f(12) != 0.0;
      // The end value is negated because the two end moments of a constant diagram have opposite
      // signs: f(6) = 4 and f(12) = −4 give 4 at both ends. For ivMz it is the start value f(5)
      // that is negated.
      O.Kezdo = {0.0, f(6), 0.0};
      O.Vegso = {0.0, -f(12), 0.0};
      v = Vegtol();
      break;
    case ivMz:
      O.NemZero = f(5) != 0.0 || f(11) != 0.0;
      O.Kezdo = {0.0, 0.0, -f(5)};
      O.Vegso = {0.0, 0.0, f(11)};
      v = Vegtol();
      break;
    case ivM:
      O.NemZero = f(5) != 0.0 || f(6) != 0.0 || f(11) != 0.0 || f(12) != 0.0;
      O.Kezdo = {0.0, f(6), -f(5)};
      O.Vegso = {0.0, -f(12), f(11)};
      // A changing moment: the plane holds the chord between the two tips.
      v = EgyenloE(O.Kezdo, O.Vegso)
              ? Vegtol()
              : VektorKulonbseg(VektorOsszeg({{L, 0.0, 0.0}, O.Vegso}), O.Kezdo);
      break;
  }
  // The plane is spanned by the element's axis and v. For a zero diagram v has no direction, so
  // RajzSik keeps its initial value.
  if (O.NemZero) {
    const T3DVektor vGlobalis = SajatKoordRendsz->PontomAlapRendszerembenV1t0(v);
    O.RajzSik = VektorSzorzat(SajatKoordRendsz->GetiEgysegVektor(), vGlobalis);
  }
  // Set last, since Vegtol and the chord above expect ordinates without an x part. It is set for a
  // zero diagram too, because OrdinatakSzamitasa takes the length from here.
  O.Vegso.A = L;
  return O;
}

void TIgenybevetel::OrdinatakSzamitasa() {
  const TOrdinatak O = OrdinatakKiszamitasa();
  NemZeroVagyok = O.NemZero;
  // For a zero diagram the start ordinate and the plane keep their earlier values and only the x
  // of the end is renewed, so check NemZeroVagyok before using them.
  if (O.NemZero) {
    KezdoVektor = O.Kezdo;
    RajzSikjaraMeroleges = O.RajzSik;
  }
  VegsoVektor = O.NemZero ? O.Vegso : T3DVektor{O.Vegso.A, VegsoVektor.B, VegsoVektor.C};
}

void TIgenybevetel::SzelsoErtekek(double& Max, double& Min) const {
  Max = Min = 0.0;
  switch (Tipus) {
    case ivSemmi:
      break;
    case ivN:
      // One value holds along the whole element, hence Max = Min; the sign must match the ordinate
      // in OrdinatakKiszamitasa.
      Max = Min = -f(1);
      break;
    case ivQy:
      Max = Min = f(2);
      break;
    case ivQz:
      Max = Min = f(3);
      break;
    case ivQ:
      // A resultant has no sign: f(2) = 3 and f(3) = −4 give 5.
      Max = Min = std::sqrt(f(2) * f(2) + f(3) * f(3));
      break;
    case ivT:
      Max = Min = f(4);
      break;
    case ivMy:
      // The two end values are compared with the signs of the ordinates: f(6) = 4 and f(12) = 1
      // give Max 4 and Min −1.
      Max = std::max(f(6), -f(12));
      Min = std::min(f(6), -f(12));
      break;
    case ivMz:
      Max = std::max(-f(5), f(11));
      Min = std::min(-f(5), f(11));
      break;
    case ivM: {
      const double a = std::sqrt(f(6) * f(6) + f(5) * f(5));
      const double b = std::sqrt(f(12) * f(12) + f(11) * f(11));
      Max = std::max(a, b);
      Min = std::min(a, b);
      break;
    }
  }
}

double TIgenybevetel::Maximum() const {
  double Max = 0.0, Min = 0.0;
  SzelsoErtekek(Max, Min);
  return Max;
}

double TIgenybevetel::Minimum() const {
  double Max = 0.0, Min = 0.0;
  SzelsoErtekek(Max, Min);
  return Min;
}

bool TIgenybevetel::SetParam(int Index, const TInformacio& Ertek) {
  if (Index != SorTipus || Ertek.InformacioTipus != itEgesz) return false;
  const std::int32_t t = Ertek.EgeszSzam;
  // Checked before the cast, so that no number outside the enumeration gets into Tipus.
  if (t < 0 || t >= IgenybeveteliAbraTipusokSzama) return false;
  const auto Uj = static_cast<TIgenybeveteliAbraTipus>(t);
  if (VElemem && !VElemem->AbraTipusEngedelyezett(Uj)) {
    Tipus = ivSemmi;
    return false;
  }
  // Setting the type already shown succeeds without drawing again.
  if (Uj != Tipus) {
    Tipus = Uj;
    Megjelenit(MuvSzinMelyseg);
  }
  return true;
}

std::string TIgenybevetel::GetParamMegnevezes(int Index) const {
  if (Index < 1 || Index > 5) return {};
  return AbraCimkek[static_cast<std::size_t>(Index - 1)].Szoveg();
}

// The kinds must agree with what GetParam returns. Row 3 is read as text, although SetParam takes
// it as an integer.
TInfoTipus TIgenybevetel::GetParamTipus(int Index) const {
  switch (Index) {
    case 2:
      return itEgesz;
    case 4:
    case 5:
      return itValos;
    default:
      return itSzoveg;
  }
}

TInformacio TIgenybevetel::GetParam(int Index) const {
  switch (Index) {
    case 1:
      return InformacioSzoveg(NyelvSzerint("Igénybevétel", "Force/moment diagram"));
    case 2:
      // Adding 1 makes the numbering start at 1 and leaves 0 for a diagram without an element.
      return InformacioEgesz(VElemem ? VElemem->ModellListaHelye() + 1 : 0);
    case 3:
      return InformacioSzoveg(TipusMegnevezes(Tipus));
    case 4:
      return InformacioValos(Maximum());
    case 5:
      return InformacioValos(Minimum());
    default:
      return InformacioSzoveg({});
  }
}

bool TIgenybevetel::AbraKiterjedes(TKiterjedes& E) const {
  // Judged by the current end forces: the ordinates of the last drawing may belong to
  // an older calculation.
  if (Tipus == ivSemmi) return false;
  const TOrdinatak O = OrdinatakKiszamitasa();
  if (!O.NemZero) return false;
  KiterjedesKezdes(KepPontja(SajatKoordRendsz->PontomAlapRendszeremben(O.Kezdo)), E);
  KiterjedesBovites(KepPontja(SajatKoordRendsz->PontomAlapRendszeremben(O.Vegso)), E);
  return true;
}

TKiterjedes TIgenybevetel::Kiterjedes() const {
  TKiterjedes E;
  AbraKiterjedes(E);
  return E;
}

void TIgenybevetel::Megjelenit(TInterfeszFuggveny Muvelet) {
  TAlapOsszetevo::Megjelenit(Muvelet);
  // Must precede the display call, which gets only the diagram and reads the ordinates from its
  // fields.
  OrdinatakSzamitasa();
  if (NemZeroVagyok && Tipus != ivSemmi && IgenybevetelRajzolas) IgenybevetelRajzolas(*this, Muvelet);
}

TIgenybevetel* ElemIgenybevetele(int Sorszam) {
  if (Sorszam < 0 || Sorszam >= VElemLista.Darab()) return nullptr;
  TVElemTeljes* e = TeljesVElem(VElemLista[Sorszam]);
  // The cast of a null pointer is null, so this one test covers both a missing element and one of
  // another kind. The pointer returned stays owned by the element.
  if (!dynamic_cast<TD1C2*>(e)) return nullptr;
  return e->Igenybevetel.get();
}

void IgenybevetelekAlaphelyzet() {
  // Diagrams already at ivSemmi are not drawn again. The others pass through Megjelenit, which
  // leaves out the band because the type is ivSemmi by then.
  for (int h = 0; h < VElemLista.Darab(); ++h)
    if (TIgenybevetel* a = ElemIgenybevetele(h)) a->SetParam(TIgenybevetel::SorTipus, InformacioEgesz(ivSemmi));
}

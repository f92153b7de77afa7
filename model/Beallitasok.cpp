// The model-wide settings with their defaults, the side effects of the scale setters and
// the automatic force and moment scales.
#include "model/Beallitasok.h"

#include <algorithm>
#include <cmath>

#include "model/Ertesitesek.h"
#include "model/TerhekEsKenyszerek.h"
#include "model/VElemKezelo.h"

TLeptekObjektum Leptekek;

bool SkalaKijelzes = true;
double DeformacioSzorzo = 1.0;
TSkalazasiMod SkalazasiMod = smAllando;
bool CsakNezetbenLevoVektorok = false;
int KerekitesJegyei = 9;
int NRkul = 3;
bool NRkulAlkalmaz = true;
TSzovegFajlMod SzovegFajlMod = fmFelulIras;
bool SavosSzinSkala = false;

namespace {
constexpr TSzamFormatum AlapVektorFormatum{ffAltalanos, 2, 3};
constexpr TSzamFormatum AlapSkalarFormatum{ffAltalanos, 0, 3};
constexpr TSzamFormatum AlapEgyenletFormatum{ffNormal, 6, 3};
constexpr TSzamFormatum AlapSzovegFajlFormatum{ffNormal, 3, 3};
}  // namespace

TSzamFormatum VektorFormatum = AlapVektorFormatum;
TSzamFormatum SkalarFormatum = AlapSkalarFormatum;
TSzamFormatum EgyenletFormatum = AlapEgyenletFormatum;
TSzamFormatum SzovegFajlFormatum = AlapSzovegFajlFormatum;

double KepernyoPPI = 96.0;
float CsomoPontMelysegEltolas = 1.0f;

namespace {
T3DKoordinataRendszer VilagRendszer() {
  T3DKoordinataRendszer R;
  R.Modosit({1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}, NullVektor, {1.0, 1.0, 1.0});
  return R;
}
}  // namespace

T3DKoordinataRendszer JelmagyarazatRendszer = VilagRendszer();

T3DVektor EroAbraTorzitas{1.0, 1.0, 1.0};
T3DVektor NyomatekAbraTorzitas{1.0, 1.0, 1.0};

TAbraTorzitasFrissites AbraTorzitasFrissitese = nullptr;
TVElemTeherMaximumok VElemTeherMaximumai = nullptr;
TJelmagyarazatRajzolas MeretJelmagyarazatRajzolasa = nullptr;

// ---- Scales ----

void TLeptekObjektum::SetHosszLeptek(double v) {
  HL = v;
  CsomoPontMelysegEltolas = 1.0f;
}

void TLeptekObjektum::SetAlakzatLeptek(double v) {
  AL = v;
  // A zero scale gives an infinite distortion, which the systems refuse: they keep the
  // last good one until a usable scale arrives.
  const T3DVektor Jel{1.0 / v, 1.0 / v, 1.0};
  for (auto* Lista : {&KenyszerLista, &TeherLista, &ReakcioLista})
    for (int h = 0; h < Lista->Darab(); ++h)
      if (TKoordinataRendszer* R = (*Lista)[h]->SajatKoordRendsz.get()) R->SetTengelyTorzitas(Jel);
  JelmagyarazatRendszer.SetTengelyTorzitas({1.0 / v, 1.0 / v, 1.0 / v});
  SetEroLeptek(EL);
  SetNyomatekLeptek(NL);
}

void TLeptekObjektum::SetEroLeptek(double v) {
  EL = v;
  const double w = 1.0 / (v * AL);
  EroAbraTorzitas = {1.0, w, w};
  if (AbraTorzitasFrissitese) AbraTorzitasFrissitese(false, EroAbraTorzitas);
}

void TLeptekObjektum::SetNyomatekLeptek(double v) {
  NL = v;
  const double w = 1.0 / (v * AL);
  NyomatekAbraTorzitas = {1.0, w, w};
  if (AbraTorzitasFrissitese) AbraTorzitasFrissitese(true, NyomatekAbraTorzitas);
}

// ---- Limits ----

bool SzoHosszBeallitasa(int n) {
  if (n < LegkisebbSzoHossz) return false;
  SzoHossz = n;
  return true;
}

bool PontossagElfogadhatoE(std::uint8_t Fajta, int Pontossag) {
  if (Fajta == ffAltalanos) return Pontossag >= 0 && Pontossag <= 15;
  if (Fajta == ffNormal) return Pontossag >= 1 && Pontossag <= 15;
  return false;
}

// ---- Automatic scales ----

bool AutomatikusLeptek(double F, double& Skala) {
  if (!(F > 0.0) || !std::isfinite(F)) {
    Skala = 1.0;
    return true;
  }
  const int e = NagysagRendje(F);
  double d = e >= 0 ? std::pow(10.0, e) : 1.0 / std::pow(10.0, -e);
  const double m = std::trunc(F / d);
  if (m < 1.0 || m > 9.0) return false;
  if (m == 1.0)
    d /= 2.0;
  else if (m >= 5.0)
    d *= 2.0;
  // A force so small (below about 4E−307) that its scale would not fit in a double: no
  // scale could draw it, and an infinite one could not be stored in the model file.
  const double s = (KepernyoPPI / 2.54) / d;
  if (!std::isfinite(s)) return false;
  Skala = s;
  return true;
}

void AutomatikusLeptekek() {
  // Values as stored: a negative value does not raise the maximum.
  double F = 0.0, M = 0.0;
  for (auto* Lista : {&TeherLista, &ReakcioLista})
    for (int h = 0; h < Lista->Darab(); ++h) {
      const TTeherEsKenyszer* t = (*Lista)[h];
      double& Max = t->SzabadsagfokTipus() == sfElmozdulas ? F : M;
      Max = std::max(Max, t->Ertekem());
    }
  if (VElemTeherMaximumai) VElemTeherMaximumai(F, M);

  double Skala = Leptekek.EroLeptek();
  if (AutomatikusLeptek(F, Skala)) Leptekek.SetEroLeptek(Skala);
  Skala = Leptekek.NyomatekLeptek();
  if (AutomatikusLeptek(M, Skala)) Leptekek.SetNyomatekLeptek(Skala);
  if (SkalaKijelzes && MeretJelmagyarazatRajzolasa) MeretJelmagyarazatRajzolasa();
  Ertesit(vaBeallitasok);
}

void BeallitasokAlaphelyzet() {
  SkalaKijelzes = true;
  DeformacioSzorzo = 1.0;
  SkalazasiMod = smAllando;
  CsakNezetbenLevoVektorok = false;
  SzoHossz = AlapSzoHossz;
  KerekitesJegyei = 9;
  NRkul = 3;
  NRkulAlkalmaz = true;
  SzovegFajlMod = fmFelulIras;
  SavosSzinSkala = false;
  VektorFormatum = AlapVektorFormatum;
  SkalarFormatum = AlapSkalarFormatum;
  EgyenletFormatum = AlapEgyenletFormatum;
  SzovegFajlFormatum = AlapSzovegFajlFormatum;
  Leptekek.SetHosszLeptek(1.0);
  Leptekek.SetAlakzatLeptek(1.0);
  Leptekek.SetEroLeptek(1.0);
  Leptekek.SetNyomatekLeptek(1.0);
}

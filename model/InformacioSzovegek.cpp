// Typed parameter values to and from the texts of the windows.
#include "model/InformacioSzovegek.h"

#include <charconv>
#include <cmath>

#include "model/Beallitasok.h"
#include "model/ModellAllapot.h"
#include "model/TerhekEsKenyszerek.h"

// Converts typed values to text and back, choosing the form by InformacioTipus. The display and
// editor texts differ only for vectors and reals; the other types share one helper. The switch
// words come from this function in both directions, so a text reads back only while the language
// is the one it was written in.
const char* BoolSzovegge(bool b) { return b ? NyelvSzerint("Be", "On") : NyelvSzerint("Ki", "Off"); }

namespace {

// The texts of the kinds that both forms write alike.
std::string KozosSzoveg(const TInformacio& Ertek) {
  switch (Ertek.InformacioTipus) {
    case itEgesz: return std::to_string(Ertek.EgeszSzam);
    case itSzoveg: return Ertek.Szoveg;
    case itBool: return BoolSzovegge(Ertek.Kapcsolo);
    case itVektorKodolt: return IranySzovegge(Ertek.Vektor);
    // Both callers deal with itVektor and itValos themselves, so of the named types only
    // itErdektelen gets here.
    default: return std::string();
  }
}

bool EgeszSzovegbol(std::string_view Szoveg, std::int32_t& n) {
  const auto Eleje = Szoveg.find_first_not_of(' ');
  if (Eleje == std::string_view::npos) return false;
  // Only blanks at the two ends go: in "  +12 " the first kept index is 2 and the last 4, which
  // leaves the 3 characters "+12".
  Szoveg = Szoveg.substr(Eleje, Szoveg.find_last_not_of(' ') - Eleje + 1);
  // std::from_chars takes a minus but no plus, so one plus is removed by hand; a second one is
  // refused below.
  if (!Szoveg.empty() && Szoveg.front() == '+') Szoveg.remove_prefix(1);
  if (Szoveg.empty() || Szoveg.front() == '+') return false;
  std::int32_t Ertek = 0;
  const auto r = std::from_chars(Szoveg.data(), Szoveg.data() + Szoveg.size(), Ertek);
  // The end pointer must reach the end of the text, so "12a" is refused; 2147483648 fails through
  // the error code.
  if (r.ec != std::errc() || r.ptr != Szoveg.data() + Szoveg.size()) return false;
  n = Ertek;
  return true;
}

}  // namespace

std::string InformacioSzovegge(const TInformacio& Ertek) {
  switch (Ertek.InformacioTipus) {
    case itVektor:
      return VektorSzovegge(Ertek.Vektor, VektorFormatum.Fajta, VektorFormatum.Pontossag);
    case itValos:
      return SzamSzovegge(SkalarFormatum.Fajta, SkalarFormatum.Pontossag, Ertek.ValosSzam);
    default: return KozosSzoveg(Ertek);
  }
}

std::string InformacioSzerkesztoSzovege(const TInformacio& Ertek) {
  switch (Ertek.InformacioTipus) {
    case itVektor: return VektorSzovegge(Ertek.Vektor, 0, 15);
    case itValos: return AltalanosSzovegge(Ertek.ValosSzam);
    default: return KozosSzoveg(Ertek);
  }
}

bool SzovegbolInformacio(std::string_view Szoveg, TInfoTipus Tipus, TInformacio& Ertek) {
  // The type is set before the conversion, so it has changed even when the result is False.
  Ertek.InformacioTipus = Tipus;
  switch (Tipus) {
    case itVektor: return SzovegbolVektor(Szoveg, Ertek.Vektor);
    case itValos: return SzovegbolSzam(Szoveg, Ertek.ValosSzam);
    case itEgesz: return EgeszSzovegbol(Szoveg, Ertek.EgeszSzam);
    case itSzoveg: Ertek.Szoveg = std::string(Szoveg); return true;
    case itBool:
      if (Szoveg == BoolSzovegge(true)) Ertek.Kapcsolo = true;
      else if (Szoveg == BoolSzovegge(false)) Ertek.Kapcsolo = false;
      else return false;
      return true;
    case itVektorKodolt: {
      const T3DVektor v = SzovegbolIrany(Szoveg);
      // A zero vector from SzovegbolIrany counts as a refusal, so Ertek.Vektor keeps its earlier
      // value.
      if (NullaVektorE(v)) return false;
      Ertek.Vektor = v;
      return true;
    }
    default: return false;
  }
}

// Builders of TInformacio and the explicit encoder and decoder of its file image.
#include "model/InformacioKezelo.h"

#include <bit>
#include <utility>

// Builds tagged parameter values and converts them to and from a fixed 40-byte image. A builder
// starts from the default value and sets the tag with its matching field. The encoder and the
// decoder both switch on that tag and share the offset constants, so a new type needs a case in
// both. Reals and integers cross as raw bit patterns, which keeps them exact.
TInformacio InformacioErdektelen() { return TInformacio{}; }

TInformacio InformacioVektor(const T3DVektor& v) {
  TInformacio i;
  i.InformacioTipus = itVektor;
  i.Vektor = v;
  return i;
}

TInformacio InformacioVektorKodolt(const T3DVektor& v) {
  TInformacio i;
  // The direction lies in the same field as for itVektor; only the tag tells the two apart.
  i.InformacioTipus = itVektorKodolt;
  i.Vektor = v;
  return i;
}

TInformacio InformacioValos(double x) {
  TInformacio i;
  i.InformacioTipus = itValos;
  i.ValosSzam = x;
  return i;
}

TInformacio InformacioEgesz(std::int32_t n) {
  TInformacio i;
  i.InformacioTipus = itEgesz;
  i.EgeszSzam = n;
  return i;
}

TInformacio InformacioSzoveg(std::string s) {
  TInformacio i;
  i.InformacioTipus = itSzoveg;
  i.Szoveg = std::move(s);
  return i;
}

TInformacio InformacioBool(bool b) {
  TInformacio i;
  i.InformacioTipus = itBool;
  i.Kapcsolo = b;
  return i;
}

namespace {

void Ir32(TInformacioFajlKep& k, std::size_t Hely, std::uint32_t x) {
  for (int b = 0; b < 4; ++b) k[Hely + b] = static_cast<std::uint8_t>(x >> (8 * b));
}

void Ir64(TInformacioFajlKep& k, std::size_t Hely, std::uint64_t x) {
  for (int b = 0; b < 8; ++b) k[Hely + b] = static_cast<std::uint8_t>(x >> (8 * b));
}

std::uint32_t Olvas32(const TInformacioFajlKep& k, std::size_t Hely) {
  std::uint32_t x = 0;
  // Widening to 32 bits unsigned comes first, since a byte of 0x80 or more shifted by 24 would not
  // fit a signed int.
  for (int b = 0; b < 4; ++b) x |= std::uint32_t{k[Hely + b]} << (8 * b);
  return x;
}

std::uint64_t Olvas64(const TInformacioFajlKep& k, std::size_t Hely) {
  std::uint64_t x = 0;
  for (int b = 0; b < 8; ++b) x |= std::uint64_t{k[Hely + b]} << (8 * b);
  return x;
}

void IrValos(TInformacioFajlKep& k, std::size_t Hely, double x) {
  Ir64(k, Hely, std::bit_cast<std::uint64_t>(x));
}

double OlvasValos(const TInformacioFajlKep& k, std::size_t Hely) {
  return std::bit_cast<double>(Olvas64(k, Hely));
}

// Three reals of 8 bytes from offset 16 end at byte 39, the last of the image.
constexpr std::size_t TipusHely = 8, KapcsoloHely = 9, EgeszHely = 12, VektorHely = 16;

}  // namespace

TInformacioFajlKep InformacioFajlKepbe(const TInformacio& Info) {
  // The braces zero the whole array, and the cases below rely on this for the bytes they do not
  // write.
  TInformacioFajlKep k{};
  k[TipusHely] = static_cast<std::uint8_t>(Info.InformacioTipus);
  switch (Info.InformacioTipus) {
    case itVektor:
    case itVektorKodolt:
      IrValos(k, VektorHely, Info.Vektor.A);
      IrValos(k, VektorHely + 8, Info.Vektor.B);
      IrValos(k, VektorHely + 16, Info.Vektor.C);
      break;
    case itValos:
      IrValos(k, VektorHely, Info.ValosSzam);
      break;
    case itEgesz:
      // A negative number keeps its two's complement bits: -2 is stored as FE FF FF FF.
      Ir32(k, EgeszHely, static_cast<std::uint32_t>(Info.EgeszSzam));
      break;
    case itBool:
      k[KapcsoloHely] = Info.Kapcsolo ? 1 : 0;
      break;
    case itErdektelen:
    case itSzoveg:
      break;
  }
  return k;
}

bool InformacioFajlKepbol(const TInformacioFajlKep& Kep, TInformacio& Info) {
  const std::uint8_t Tipus = Kep[TipusHely];
  // The range is checked before the cast, so the switch meets only named types; 7 is already
  // refused.
  if (Tipus > itVektorKodolt) return false;
  TInformacio Uj;
  Uj.InformacioTipus = static_cast<TInfoTipus>(Tipus);
  switch (Uj.InformacioTipus) {
    case itVektor:
    case itVektorKodolt:
      Uj.Vektor = {OlvasValos(Kep, VektorHely), OlvasValos(Kep, VektorHely + 8),
                   OlvasValos(Kep, VektorHely + 16)};
      break;
    case itValos:
      Uj.ValosSzam = OlvasValos(Kep, VektorHely);
      break;
    case itEgesz:
      Uj.EgeszSzam = static_cast<std::int32_t>(Olvas32(Kep, EgeszHely));
      break;
    case itBool:
      Uj.Kapcsolo = Kep[KapcsoloHely] != 0;
      break;
    case itErdektelen:
    // Only the type is restored for a text; Szoveg stays empty and has to be filled from
    // elsewhere.
    case itSzoveg:
      break;
  }
  // The whole value is replaced, so a text or number left in Info from earlier use does not
  // survive a successful decode.
  Info = std::move(Uj);
  return true;
}

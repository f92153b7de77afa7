// The little-endian binary stream: values are taken apart into bytes by shifting, so
// the file is the same on any machine.
#include "model/Folyam.h"

#include <bit>
#include <cstring>

namespace {

// Typed values pass through here as byte arrays. The writers end in IrBajtok and the readers in
// OlvasBajtok, and only these two touch the stream or the memory range and set HibaTortent. Once
// that flag is set it stays set, so later calls fail at once without moving any data. A memory
// source has no output side, so writing to it counts as a failure.
template <typename T>
void Bajtokra(T x, unsigned char* b) {
  // The lowest byte goes first: 0x01020304 becomes 04 03 02 01.
  for (std::size_t n = 0; n < sizeof(T); ++n) b[n] = static_cast<unsigned char>(x >> (8 * n));
}

template <typename T>
T Bajtokbol(const unsigned char* b) {
  T x = 0;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&x, b, sizeof x);  // the file's order is the machine's
  } else {
    // The byte is widened to T before the shift; a plain int could not be shifted by 32 or more
    // for the upper half of a 64-bit value.
    for (std::size_t n = 0; n < sizeof(T); ++n) x |= static_cast<T>(b[n]) << (8 * n);
  }
  return x;
}

}  // namespace

TFolyam::TFolyam(std::istream& Be) : Be(&Be) {}
TFolyam::TFolyam(std::ostream& Ki) : Ki(&Ki) {}
TFolyam::TFolyam(std::iostream& BeKi) : Be(&BeKi), Ki(&BeKi) {}
TFolyam::TFolyam(std::string_view Bajtok)
    : Eleje(Bajtok.data()), Poz(Bajtok.data()), Vege(Bajtok.data() + Bajtok.size()) {}

void TFolyam::IrBajtok(const void* Adat, std::size_t Hossz) {
  if (Ki == nullptr || HibaTortent) {
    HibaTortent = true;
    return;
  }
  Ki->write(static_cast<const char*>(Adat), static_cast<std::streamsize>(Hossz));
  if (!*Ki) HibaTortent = true;
}

void TFolyam::IrBajt(std::uint8_t x) { IrBajtok(&x, 1); }

void TFolyam::IrBool(bool x) { IrBajt(x ? 1 : 0); }

void TFolyam::IrEgesz(std::int32_t x) {
  unsigned char b[4];
  Bajtokra(static_cast<std::uint32_t>(x), b);
  IrBajtok(b, sizeof b);
}

void TFolyam::IrValos(double x) {
  unsigned char b[8];
  Bajtokra(std::bit_cast<std::uint64_t>(x), b);
  IrBajtok(b, sizeof b);
}

void TFolyam::IrVektor(const T3DVektor& v) {
  IrValos(v.A);
  IrValos(v.B);
  IrValos(v.C);
}

bool TFolyam::OlvasBajtok(void* Adat, std::size_t Hossz) {
  if (Eleje != nullptr && !HibaTortent) {
    // The bytes left are compared with Hossz, rather than Poz + Hossz with Vege, because a pointer
    // beyond the end may not even be formed.
    if (static_cast<std::size_t>(Vege - Poz) < Hossz) {
      HibaTortent = true;
      return false;
    }
    if (Hossz > 0) std::memcpy(Adat, Poz, Hossz);
    Poz += Hossz;
    return true;
  }
  // A memory source that has already failed also arrives here, and is refused.
  if (Be == nullptr || HibaTortent) {
    HibaTortent = true;
    return false;
  }
  Be->read(static_cast<char*>(Adat), static_cast<std::streamsize>(Hossz));
  // The count decides: with 8 bytes asked for and 5 left, gcount is 5 and the read fails.
  if (Be->gcount() != static_cast<std::streamsize>(Hossz)) {
    HibaTortent = true;
    return false;
  }
  return true;
}

bool TFolyam::OlvasBajt(std::uint8_t& x) {
  unsigned char b;
  if (!OlvasBajtok(&b, 1)) return false;
  x = b;
  return true;
}

bool TFolyam::OlvasBool(bool& x) {
  std::uint8_t b;
  if (!OlvasBajt(b)) return false;
  x = b != 0;
  return true;
}

bool TFolyam::OlvasEgesz(std::int32_t& x) {
  unsigned char b[4];
  // The local buffer takes whatever a short read delivers, so x is assigned only when all four
  // bytes have come.
  if (!OlvasBajtok(b, sizeof b)) return false;
  x = static_cast<std::int32_t>(Bajtokbol<std::uint32_t>(b));
  return true;
}

bool TFolyam::OlvasValos(double& x) {
  unsigned char b[8];
  if (!OlvasBajtok(b, sizeof b)) return false;
  x = std::bit_cast<double>(Bajtokbol<std::uint64_t>(b));
  return true;
}

bool TFolyam::OlvasVektor(T3DVektor& v) {
  // The three reals in one read: a short stream fails the same as at its first short real.
  unsigned char b[24];
  if (!OlvasBajtok(b, sizeof b)) return false;
  v = {std::bit_cast<double>(Bajtokbol<std::uint64_t>(b)), std::bit_cast<double>(Bajtokbol<std::uint64_t>(b + 8)),
       std::bit_cast<double>(Bajtokbol<std::uint64_t>(b + 16))};
  return true;
}

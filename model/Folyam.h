// TFolyam: the little-endian binary stream of the model file. Values are written with
// no padding: byte, bool (one byte, 0 / 1), int32, real (IEEE 754, 8 bytes) and vector
// (three reals A, B, C: 24 bytes), whatever the byte order of the machine.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <ostream>
#include <string_view>

#include "numerics/Vektorok3D.h"

// Reads from a std::istream, writes to a std::ostream, or both on a std::iostream.
// The stream is not owned and must outlive the TFolyam. Over bytes in memory (which the
// caller keeps alive) it only reads, with no stream between: a record of a model image is
// read that way, many small reads that a stream's checks would make cost more than the
// record itself.
// Reading: every Olvas... returns False when the stream ends early or fails; the
// destination is then left unchanged and the TFolyam stays failed (Hibas), so a reader
// may check once after a whole record. Writing to a failed stream is likewise recorded.
// Using the missing direction (reading from a write-only TFolyam) is a failure too.
class TFolyam {
 public:
  explicit TFolyam(std::istream& Be);
  explicit TFolyam(std::ostream& Ki);
  explicit TFolyam(std::iostream& BeKi);
  explicit TFolyam(std::string_view Bajtok);

  void IrBajt(std::uint8_t x);
  void IrBool(bool x);
  void IrEgesz(std::int32_t x);
  void IrValos(double x);
  void IrVektor(const T3DVektor& v);
  void IrBajtok(const void* Adat, std::size_t Hossz);

  bool OlvasBajt(std::uint8_t& x);
  // Any byte other than 0 reads as True.
  bool OlvasBool(bool& x);
  bool OlvasEgesz(std::int32_t& x);
  bool OlvasValos(double& x);
  bool OlvasVektor(T3DVektor& v);
  bool OlvasBajtok(void* Adat, std::size_t Hossz);

  // True once any read or write has failed.
  bool Hibas() const { return HibaTortent; }
  // Over bytes in memory: how many were read so far (a failed read takes none).
  std::size_t OlvasottBajtok() const { return static_cast<std::size_t>(Poz - Eleje); }

 private:
  std::istream* Be = nullptr;
  const char* Eleje = nullptr;  // the bytes in memory; null with a stream
  const char* Poz = nullptr;
  const char* Vege = nullptr;
  std::ostream* Ki = nullptr;
  bool HibaTortent = false;
};

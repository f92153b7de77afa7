// The binary stream over bytes in memory reads what the stream over the same bytes reads,
// and a short read fails the same: the destination unchanged, the failure kept.
#include "model/Folyam.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <sstream>
#include <string>

namespace {

std::string Irva() {
  std::ostringstream Ki(std::ios::binary);
  TFolyam F(Ki);
  F.IrBajt(0xA5);
  F.IrBool(true);
  F.IrEgesz(-123456789);
  F.IrValos(-0.1);
  F.IrVektor({1.5, -2.25, 1e300});
  F.IrBajtok("xyz", 3);
  return Ki.str();
}

// Everything read, one field after the other, as text; Hibas and the bytes taken last.
std::string Olvasva(TFolyam& F) {
  std::uint8_t b = 0;
  bool l = false;
  std::int32_t e = 0;
  double v = 0;
  T3DVektor w;
  char s[3] = {};
  std::ostringstream o;
  o.precision(17);
  o << F.OlvasBajt(b) << int(b) << F.OlvasBool(l) << l << F.OlvasEgesz(e) << e << F.OlvasValos(v) << v
    << F.OlvasVektor(w) << w.A << w.B << w.C << F.OlvasBajtok(s, 3) << std::string(s, 3) << F.Hibas();
  return o.str();
}

TEST(Folyam, ReadingFromMemoryGivesWhatTheStreamGives) {
  const std::string Bajtok = Irva();
  std::istringstream Be(Bajtok);
  TFolyam Folyam(Be);
  TFolyam Memoria{std::string_view(Bajtok)};
  EXPECT_EQ(Olvasva(Memoria), Olvasva(Folyam));
  EXPECT_FALSE(Memoria.Hibas());
  EXPECT_EQ(Memoria.OlvasottBajtok(), Bajtok.size());
}

// Each kind of read one byte short: it fails, leaves its destination as it was and takes
// no byte; every read after it fails too, even one that the bytes would allow.
struct TRovidOlvasas {
  const char* Nev;
  std::size_t Hossz;
  // Reads into a destination filled with a mark; Valtozatlan: the mark is still there.
  std::function<bool(TFolyam&, bool& Valtozatlan)> Olvas;
};
class RovidOlvasasTeszt : public ::testing::TestWithParam<TRovidOlvasas> {};

TEST_P(RovidOlvasasTeszt, FailsWithTheDestinationUnchanged) {
  const TRovidOlvasas& e = GetParam();
  const std::string Bajtok(e.Hossz - 1, '\x11');
  TFolyam F{std::string_view(Bajtok)};
  bool Valtozatlan = false;
  EXPECT_FALSE(e.Olvas(F, Valtozatlan));
  EXPECT_TRUE(Valtozatlan);
  EXPECT_TRUE(F.Hibas());
  EXPECT_EQ(F.OlvasottBajtok(), 0u);
  std::uint8_t b = 0;
  EXPECT_FALSE(F.OlvasBajt(b));
  EXPECT_EQ(F.OlvasottBajtok(), 0u);
}

template <class T>
bool Jelolt(bool (TFolyam::*Olvas)(T&), TFolyam& F, bool& Valtozatlan, const T& Jel) {
  T x = Jel;
  const bool Jo = (F.*Olvas)(x);
  Valtozatlan = std::memcmp(&x, &Jel, sizeof x) == 0;
  return Jo;
}

INSTANTIATE_TEST_SUITE_P(
    Esetek, RovidOlvasasTeszt,
    ::testing::Values(
        TRovidOlvasas{"Bajt", 1,
                      [](TFolyam& F, bool& V) { return Jelolt(&TFolyam::OlvasBajt, F, V, std::uint8_t{0x77}); }},
        TRovidOlvasas{"Egesz", 4,
                      [](TFolyam& F, bool& V) { return Jelolt(&TFolyam::OlvasEgesz, F, V, std::int32_t{77}); }},
        TRovidOlvasas{"Valos", 8, [](TFolyam& F, bool& V) { return Jelolt(&TFolyam::OlvasValos, F, V, 7.7); }},
        TRovidOlvasas{"Vektor", 24,
                      [](TFolyam& F, bool& V) { return Jelolt(&TFolyam::OlvasVektor, F, V, T3DVektor{7, 7, 7}); }},
        TRovidOlvasas{"Bajtok", 5,
                      [](TFolyam& F, bool& V) {
                        char s[5] = {7, 7, 7, 7, 7};
                        const bool Jo = F.OlvasBajtok(s, 5);
                        V = std::string(s, 5) == std::string(5, '\x07');
                        return Jo;
                      }}),
    [](const auto& i) { return std::string(i.param.Nev); });

TEST(Folyam, AStreamOverMemoryDoesNotWrite) {
  const std::string Bajtok = "abc";
  TFolyam F{std::string_view(Bajtok)};
  F.IrEgesz(1);
  EXPECT_TRUE(F.Hibas());
  EXPECT_EQ(Bajtok, "abc");
}

}  // namespace

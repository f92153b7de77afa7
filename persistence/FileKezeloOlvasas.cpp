// The model file reader: parsing and checking every section into plain records (no model
// data is touched), then building the model of a checked file in the order of the
// layout, with the nodes in the file's numbering.
//
// Every count is bounded by the bytes that remain before anything is allocated for it,
// so a damaged count can never ask for more memory than the file itself has.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <typeinfo>
#include <unordered_map>

#include "display/KepernyoInterfesz.h"
#include "display/Arnyalas.h"
#include "display/MegjelenitesVezerlo.h"
#include "display/RajzElemKezelo.h"
#include "display/RajzKezelo.h"
#include "elements/VElemLeiro.h"
#include "elements/VElemek.h"
#include "model/Beallitasok.h"
#include "model/Ellenorzes.h"
#include "model/Ertesitesek.h"
#include "model/Folyam.h"
#include "model/ModellAllapot.h"
#include "model/TerhekEsKenyszerek.h"
#include "model/TulajdonsagListak.h"
#include "model/VElemKezelo.h"
#include "numerics/Szamok.h"
#include "persistence/FileKezelo.h"
#include "persistence/FileKezeloBelso.h"
#include "persistence/Munkamenet.h"

namespace {

// The largest word length a file may set: beyond it one matrix of a small model would
// need more memory than any machine has, whatever the file says.
constexpr std::int32_t LegnagyobbOlvasottSzoHossz = 10000;
// A model file is read into memory whole; no model comes near this size.
constexpr std::uintmax_t LegnagyobbFajlMeret = std::uintmax_t{1} << 30;
// The rows a constraint or load record stores, in the record's order.
constexpr int TetelSorai[4] = {TTeherEsKenyszer::SorCsomoPont, TTeherEsKenyszer::SorIrany,
                               TTeherEsKenyszer::SorCsoport, TTeherEsKenyszer::SorErtek};

std::string Sz(std::uint64_t x) { return std::to_string(x); }
std::string Sz(int x) { return std::to_string(x); }

std::string Hexa(std::uint32_t x) {
  static const char Jegyek[] = "0123456789ABCDEF";
  std::string s = "0x";
  for (int n = 7; n >= 0; --n) s += Jegyek[(x >> (4 * n)) & 0xF];
  return s;
}

// The cursor over the file's bytes: every read first checks that the bytes are there;
// the position, section and record in hand name the place of a fault.
class TOlvaso {
 public:
  explicit TOlvaso(std::string_view Bajtok) : Adat(Bajtok), F(Bajtok), Meret(Bajtok.size()) {}

  std::uint64_t Hely() const { return Poz; }
  std::uint64_t Maradek() const { return Meret - Poz; }

  int Szakasz = mszFejlec;
  int Rekord = 0;

  [[noreturn]] void HibaItt(std::uint64_t Hol, const std::string& Magyar,
                            const std::string& Angol) const {
    const TKetNyelvuSzoveg Nev = SzakaszNevKetNyelven(Szakasz);
    const std::string RekordMagyar = Rekord > 0 ? ", " + Sz(Rekord) + ". rekord" : "";
    const std::string RekordAngol = Rekord > 0 ? ", record " + Sz(Rekord) : "";
    throw EModellFajlHiba({"Hibás modell file: " + Magyar + " (" + Nev.Magyar + RekordMagyar +
                               ", " + Sz(Hol) + ". bájt).",
                           "Damaged model file: " + Angol + " (" + Nev.Angol + RekordAngol +
                               ", byte offset " + Sz(Hol) + ")."},
                          Hol, Szakasz, Rekord);
  }
  [[noreturn]] void Hiba(const std::string& Magyar, const std::string& Angol) const {
    HibaItt(Poz, Magyar, Angol);
  }

  void Kell(std::uint64_t n) const {
    if (Maradek() < n)
      Hiba("a file idő előtt véget ér: még " + Sz(n) + " bájt kellene, de csak " +
               Sz(Maradek()) + " maradt",
           "the file ends early: " + Sz(n) + " more bytes are needed but only " +
               Sz(Maradek()) + " remain");
  }

  std::uint8_t Bajt() {
    Kell(1);
    std::uint8_t x = 0;
    Olvasva(F.OlvasBajt(x), 1);
    return x;
  }
  bool Bool() { return Bajt() != 0; }
  std::int32_t Egesz() {
    Kell(4);
    std::int32_t x = 0;
    Olvasva(F.OlvasEgesz(x), 4);
    return x;
  }
  double Valos() {
    Kell(8);
    double x = 0.0;
    Olvasva(F.OlvasValos(x), 8);
    return x;
  }
  T3DVektor Vektor() {
    Kell(24);
    T3DVektor v;
    Olvasva(F.OlvasVektor(v), 24);
    return v;
  }
  std::string Bajtok(std::size_t n) {
    Kell(n);
    std::string s(n, '\0');
    Olvasva(F.OlvasBajtok(s.data(), n), n);
    return s;
  }
  void BajtokBe(void* Cel, std::size_t n) {
    Kell(n);
    Olvasva(F.OlvasBajtok(Cel, n), n);
  }

  // The bytes read since position Tol.
  std::string Szelet(std::uint64_t Tol) const {
    return std::string(Adat.substr(static_cast<std::size_t>(Tol), static_cast<std::size_t>(Poz - Tol)));
  }

  // A real that must be finite; Mit names it in both languages.
  double VegesValos(const std::string& MitMagyar, const std::string& MitAngol) {
    const std::uint64_t Hol = Poz;
    const double x = Valos();
    if (!std::isfinite(x))
      HibaItt(Hol, MitMagyar + " nem véges szám", MitAngol + " is not a finite number");
    return x;
  }
  T3DVektor VegesVektor(const std::string& MitMagyar, const std::string& MitAngol) {
    const std::uint64_t Hol = Poz;
    const T3DVektor v = Vektor();
    if (!VegesVektorE(v))
      HibaItt(Hol, MitMagyar + " nem véges vektor", MitAngol + " is not a finite vector");
    return v;
  }

  // A count of records of at least LegkisebbRekord bytes each, all of which must fit into
  // the bytes that remain.
  int Darab(std::uint64_t LegkisebbRekord, const std::string& MitMagyar,
            const std::string& MitAngol) {
    const std::uint64_t Hol = Poz;
    const std::int32_t n = Egesz();
    if (n < 0)
      HibaItt(Hol, MitMagyar + " száma negatív (" + Sz(n) + ")",
              "the number of " + MitAngol + " is negative (" + Sz(n) + ")");
    if (static_cast<std::uint64_t>(n) * LegkisebbRekord > Maradek())
      HibaItt(Hol,
              MitMagyar + " száma (" + Sz(n) + ") lehetetlen: legalább " +
                  Sz(static_cast<std::uint64_t>(n) * LegkisebbRekord) + " bájt kellene, de csak " +
                  Sz(Maradek()) + " maradt",
              "the number of " + MitAngol + " (" + Sz(n) + ") is impossible: at least " +
                  Sz(static_cast<std::uint64_t>(n) * LegkisebbRekord) +
                  " bytes would be needed but only " + Sz(Maradek()) + " remain");
    return n;
  }

 private:
  void Olvasva(bool Sikeres, std::uint64_t n) {
    // The length was checked above: a failing read of the memory stream is our fault.
    ELLENORIZ(Sikeres);
    Poz += n;
  }

  std::string_view Adat;
  TFolyam F;
  std::uint64_t Meret;
  std::uint64_t Poz = 0;
};

// ---- Checking a record the way its class reads it ----

// While records are tried on objects outside the model, nothing of the model may
// change: the distinct-value lists (which a BeOlvas fills) are put back as they were and
// no redraw happens.
class TProbaOlvasas {
 public:
  TProbaOlvasas() {
    for (int n = 1; n <= TulajdonsagListakSzama; ++n) Mentett[n - 1] = *TulajdonsagLista(n);
  }
  ~TProbaOlvasas() {
    for (int n = 1; n <= TulajdonsagListakSzama; ++n) *TulajdonsagLista(n) = Mentett[n - 1];
  }
  TProbaOlvasas(const TProbaOlvasas&) = delete;
  TProbaOlvasas& operator=(const TProbaOlvasas&) = delete;

 private:
  std::array<TErtekLista, TulajdonsagListakSzama> Mentett;
  TUjrarajzolasSzunet Szunet;
};

// Reads an element's own record with its class's BeOlvas into E. False: the class
// refused the values. The class must take exactly the bytes the layout gives it.
bool VElemRekordBeolvasasa(TVElemTeljes& E, std::string_view Rekord) {
  TFolyam F(Rekord);
  if (!E.BeOlvas(F)) return false;
  ELLENORIZ(!F.Hibas() && F.OlvasottBajtok() == Rekord.size());
  return true;
}

double ValosAt(const std::string& s, std::size_t Hely) {
  std::uint64_t b = 0;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&b, s.data() + Hely, 8);  // the file's order is the machine's
  } else {
    for (std::size_t n = 0; n < 8; ++n)
      b |= std::uint64_t{static_cast<unsigned char>(s[Hely + n])} << (8 * n);
  }
  return std::bit_cast<double>(b);
}

// ---- Sections ----

void FejlecElemzes(TOlvaso& O, TModellFajlFejlec& H) {
  static const char* const SzinNevek[8][2] = {
      {"a drótváz színe", "the wireframe colour"},
      {"a felület színe", "the surface colour"},
      {"a csomópontok színe", "the node colour"},
      {"a kényszerek színe", "the constraint colour"},
      {"a terhek színe", "the load colour"},
      {"a rajzelemek színe", "the drawing-element colour"},
      {"a háttér színe", "the background colour"},
      {"a kijelölés színe", "the selection colour"}};
  for (std::size_t n = 0; n < 8; ++n) {
    const std::uint64_t Hol = O.Hely();
    const auto Szin = static_cast<std::uint32_t>(O.Egesz());
    if (Szin > 0xFFFFFF)
      O.HibaItt(Hol, std::string(SzinNevek[n][0]) + " (" + Hexa(Szin) + ") nem színérték",
                std::string(SzinNevek[n][1]) + " (" + Hexa(Szin) + ") is not a colour value");
    H.Szinek[n] = Szin;
  }

  const std::uint64_t NezetHely = O.Hely();
  for (T3DVektor& v : H.Nezet) v = O.VegesVektor("a nézet egy vektora", "a vector of the view");
  T3DKoordinataRendszer Proba;
  if (!Proba.Modosit(H.Nezet[0], H.Nezet[1], H.Nezet[2], H.Nezet[3], H.Nezet[4]))
    O.HibaItt(NezetHely, "a nézet rendszere nem használható (nulla torzítás)",
              "the view system is unusable (zero axis distortion)");

  H.TeljesKep = O.Bool();
  auto Pozitiv = [&](const char* Magyar, const char* Angol) {
    const std::uint64_t Hol = O.Hely();
    const double x = O.VegesValos(Magyar, Angol);
    if (!(x > 0.0))
      O.HibaItt(Hol, std::string(Magyar) + " nem pozitív", std::string(Angol) + " is not positive");
    return x;
  };
  auto NemNegativ = [&](const char* Magyar, const char* Angol) {
    const std::uint64_t Hol = O.Hely();
    const double x = O.VegesValos(Magyar, Angol);
    if (x < 0.0)
      O.HibaItt(Hol, std::string(Magyar) + " negatív", std::string(Angol) + " is negative");
    return x;
  };
  H.HosszLeptek = Pozitiv("a hossz lépték", "the length scale");
  H.AlakzatLeptek = Pozitiv("az alakzat lépték", "the symbol scale");
  H.HelytalloPont = O.VegesVektor("a helytálló pont", "the fixed point");
  H.Kepsik = O.VegesValos("a képsík", "the view plane");
  H.EroLeptek = NemNegativ("az erő lépték", "the force scale");
  H.NyomatekLeptek = NemNegativ("a nyomaték lépték", "the moment scale");
  H.DeformacioSzorzo = O.VegesValos("a deformáció szorzó", "the deformation multiplier");
  H.SkalazasiMod = O.Egesz();
  H.SzovegFajlMod = O.Egesz();

  const std::uint64_t SzoHosszHely = O.Hely();
  H.SzoHossz = O.Egesz();
  if (H.SzoHossz < LegkisebbSzoHossz || H.SzoHossz > LegnagyobbOlvasottSzoHossz)
    O.HibaItt(SzoHosszHely,
              "a szóhossz (" + Sz(H.SzoHossz) + ") nincs " + Sz(LegkisebbSzoHossz) + " és " +
                  Sz(LegnagyobbOlvasottSzoHossz) + " között",
              "the word length (" + Sz(H.SzoHossz) + ") is not between " +
                  Sz(LegkisebbSzoHossz) + " and " + Sz(LegnagyobbOlvasottSzoHossz));
  H.KerekitesJegyei = O.Egesz();
  H.NRkul = O.Egesz();
  H.NRkulAlkalmaz = O.Bool();
  H.MegjVezLathato = O.Bool();
  H.TulajdonsagAblakLathato = O.Bool();

  static const char* const FormatumNevek[3][2] = {
      {"a vektor koordináták", "the vector coordinates"},
      {"a skalár paraméterek", "the scalar parameters"},
      {"az egyenletrendszer elemei", "the equation system elements"}};
  for (std::size_t n = 0; n < 3; ++n) {
    const std::uint64_t Hol = O.Hely();
    H.Fajtak[n] = O.Bajt();
    if (H.Fajtak[n] > ffNormal)
      O.HibaItt(Hol,
                std::string(FormatumNevek[n][0]) + " számformátuma (" + Sz(int{H.Fajtak[n]}) +
                    ") ismeretlen",
                "the number format of " + std::string(FormatumNevek[n][1]) + " (" +
                    Sz(int{H.Fajtak[n]}) + ") is unknown");
  }
  for (std::size_t n = 0; n < 3; ++n) {
    const std::uint64_t Hol = O.Hely();
    H.Pontossagok[n] = O.Egesz();
    if (!PontossagElfogadhatoE(H.Fajtak[n], H.Pontossagok[n]))
      O.HibaItt(Hol,
                std::string(FormatumNevek[n][0]) + " pontossága (" + Sz(H.Pontossagok[n]) +
                    ") nem megengedett",
                "the precision of " + std::string(FormatumNevek[n][1]) + " (" +
                    Sz(H.Pontossagok[n]) + ") is not allowed");
  }
  const std::uint64_t SzovegHely = O.Hely();
  H.SzovegFajlPontossag = O.Egesz();
  if (!PontossagElfogadhatoE(ffNormal, H.SzovegFajlPontossag))
    O.HibaItt(SzovegHely,
              "az eredmény text file pontossága (" + Sz(H.SzovegFajlPontossag) +
                  ") nincs 1 és 15 között",
              "the precision of the result text file (" + Sz(H.SzovegFajlPontossag) +
                  ") is not between 1 and 15");
  for (std::size_t n = 0; n < 3; ++n) {
    const std::uint64_t Hol = O.Hely();
    H.MasikPontossagok[n] = O.Egesz();
    if (H.MasikPontossagok[n] < 0 || H.MasikPontossagok[n] > 15)
      O.HibaItt(Hol,
                std::string(FormatumNevek[n][0]) + " másik pontossága (" +
                    Sz(H.MasikPontossagok[n]) + ") nincs 0 és 15 között",
                "the other precision of " + std::string(FormatumNevek[n][1]) + " (" +
                    Sz(H.MasikPontossagok[n]) + ") is not between 0 and 15");
  }
}

void RajzElemekElemzese(TOlvaso& O, std::vector<TRajzElemRekord>& Lista) {
  O.Szakasz = mszRajzElemek;
  const int n = O.Darab(RajzElemRekordHossz(0), "a rajzelemek", "drawing elements");
  Lista.reserve(static_cast<std::size_t>(n));
  for (int h = 0; h < n; ++h) {
    O.Rekord = h + 1;
    TRajzElemRekord r;
    const std::uint64_t Hol = O.Hely();
    r.Tipus = O.Bajt();
    if (RajzElemRekordHossz(r.Tipus) == 0)
      O.HibaItt(Hol, "ismeretlen rajzelem típus (" + Sz(int{r.Tipus}) + ")",
                "unknown drawing-element type (" + Sz(int{r.Tipus}) + ")");
    O.Kell(RajzElemRekordHossz(r.Tipus) - 1);
    const std::uint64_t MezokHelye = O.Hely();
    for (int p = 0; p < RajzElemPontjai(r.Tipus); ++p)
      r.Pontok[static_cast<std::size_t>(p)] = O.VegesVektor("egy pont", "a point");
    if (RajzElemnekValosaVan(r.Tipus)) r.Valos = O.VegesValos("egy valós mező", "a real field");
    r.Mezok = O.Szelet(MezokHelye);
    Lista.push_back(std::move(r));
  }
  O.Rekord = 0;
}

// Two stored nodes closer than the node tolerance would be one node once elements are
// attached to them: such a file is refused. Cells of twice the tolerance, so that two
// such points always lie in the same or in neighbouring cells whatever the rounding.
void KozeliCsomoPontokKeresese(TOlvaso& O, const std::vector<T3DVektor>& P,
                               std::uint64_t ElsoHely) {
  struct TCella {
    double x, y, z;
    bool operator==(const TCella&) const = default;
  };
  struct TCellaHash {
    std::size_t operator()(const TCella& c) const {
      auto h = [](double d) { return std::hash<std::uint64_t>()(std::bit_cast<std::uint64_t>(d + 0.0)); };
      return h(c.x) ^ (h(c.y) * 0x9E3779B97F4A7C15ull) ^ (h(c.z) * 0xC2B2AE3D27D4EB4Full);
    }
  };
  constexpr double Meret = 2.0 * CsomoPontTures;
  auto CellaJa = [&](const T3DVektor& v) {
    return TCella{std::floor(v.A / Meret), std::floor(v.B / Meret), std::floor(v.C / Meret)};
  };
  // The neighbouring cells on one axis that can hold a point within the tolerance: the
  // lower one only when the point lies in the lower three quarters of its cell, the upper
  // one only in the upper three (a quarter cell of margin against rounding); every
  // neighbour far from the origin, where a quarter cell is within rounding.
  auto Szomszedok = [&](double x, double c, int& Also, int& Felso) {
    const double Hely = x - c * Meret;
    const bool Pontos = std::fabs(x) < 1e9;
    Also = Pontos && Hely >= 0.75 * Meret ? 0 : -1;
    Felso = Pontos && Hely <= 0.25 * Meret ? 0 : 1;
  };
  std::unordered_multimap<TCella, int, TCellaHash> Racs;
  Racs.reserve(P.size());
  for (std::size_t h = 0; h < P.size(); ++h) {
    const TCella c = CellaJa(P[h]);
    int x0, x1, y0, y1, z0, z1;
    Szomszedok(P[h].A, c.x, x0, x1);
    Szomszedok(P[h].B, c.y, y0, y1);
    Szomszedok(P[h].C, c.z, z0, z1);
    for (int dx = x0; dx <= x1; ++dx)
      for (int dy = y0; dy <= y1; ++dy)
        for (int dz = z0; dz <= z1; ++dz) {
          const auto [Tol, Ig] = Racs.equal_range(TCella{c.x + dx, c.y + dy, c.z + dz});
          for (auto it = Tol; it != Ig; ++it) {
            const int m = it->second;
            if (Hossz(VektorKulonbseg(P[h], P[static_cast<std::size_t>(m)])) <= CsomoPontTures) {
              O.Rekord = static_cast<int>(h) + 1;
              O.HibaItt(ElsoHely + 24 * h,
                        "a(z) " + Sz(m + 1) + ". és " + Sz(static_cast<int>(h) + 1) +
                            ". csomópont közelebb van egymáshoz, mint " + "0.01 (egy csomóponttá olvadnának)",
                        "nodes " + Sz(m + 1) + " and " + Sz(static_cast<int>(h) + 1) +
                            " lie closer than 0.01 to each other (they would merge)");
            }
          }
        }
    Racs.emplace(c, static_cast<int>(h));
  }
}

void CsomoPontokElemzese(TOlvaso& O, std::vector<T3DVektor>& P) {
  O.Szakasz = mszCsomoPontok;
  const int n = O.Darab(24, "a csomópontok", "nodes");
  const std::uint64_t ElsoHely = O.Hely();
  P.reserve(static_cast<std::size_t>(n));
  for (int h = 0; h < n; ++h) {
    O.Rekord = h + 1;
    P.push_back(O.VegesVektor("a hely", "the position"));
  }
  KozeliCsomoPontokKeresese(O, P, ElsoHely);
  O.Rekord = 0;
}

// Proba: each record is also read by its class (a file from outside); an image this
// program wrote needs no such trial, its building reads every record anyway.
void VElemekElemzese(TOlvaso& O, int CsomoPontokSzama, std::vector<TVElemRekord>& Lista, bool Proba) {
  O.Szakasz = mszVEgesElemek;
  const int n = O.Darab(VElemRekordHossz(1), "a véges elemek", "finite elements");
  Lista.reserve(static_cast<std::size_t>(n));
  std::optional<TProbaOlvasas> Vedelem;
  if (Proba) Vedelem.emplace();
  for (int h = 0; h < n; ++h) {
    O.Rekord = h + 1;
    TVElemRekord r;
    r.Hely = O.Hely();
    r.Helyem = O.Bajt();
    const std::size_t Hossz = VElemRekordHossz(r.Helyem);
    if (Hossz == 0)
      O.HibaItt(r.Hely, "ismeretlen elem osztály (" + Sz(int{r.Helyem}) + ")",
                "unknown element class tag (" + Sz(int{r.Helyem}) + ")");
    std::unique_ptr<TVElemTeljes> Minta(Proba ? VElemLetrehozasa(r.Helyem) : nullptr);
    if (Proba && !Minta)
      O.HibaItt(r.Hely,
                "a(z) " + Sz(int{r.Helyem}) + ". elem osztály ebben a programban nem érhető el",
                "element class " + Sz(int{r.Helyem}) + " is not available in this program");
    const std::size_t Pontok = CSPSzam(r.Helyem);
    ELLENORIZ(!Minta || Minta->CsomoPontokSzama() == Pontok);
    r.CsomoPontIndexek.reserve(Pontok);
    O.Kell(Hossz - 1);
    const std::uint64_t SajatHely = O.Hely();
    r.SajatRekord = O.Bajtok(Hossz - 1 - 4 * Pontok);
    // The reals of the class's own record (after the tag), as (offset, count) runs.
    const TVElemLeiro* Leiro = VElemLeiro(r.Helyem);
    if (Leiro)
      for (const TValosSzakasz& v : Leiro->Valosak)
        for (std::size_t m = 0; m < v.Darab; ++m) {
          const std::size_t Hely = v.Kezdet + 8 * m;
          if (!std::isfinite(ValosAt(r.SajatRekord, Hely)))
            O.HibaItt(SajatHely + Hely, "egy adata nem véges szám", "a value is not a finite number");
        }
    if (Minta && !VElemRekordBeolvasasa(*Minta, r.SajatRekord))
      O.HibaItt(SajatHely, "az elem adatai nem lehetnek egy modellben (az elem elutasította őket)",
                "the element's data cannot belong to a model (the element refused them)");
    for (std::size_t k = 0; k < Pontok; ++k) {
      const std::uint64_t Hol = O.Hely();
      const std::int32_t i = O.Egesz();
      if (i < 0 || i >= CsomoPontokSzama)
        O.HibaItt(Hol,
                  "a(z) " + Sz(static_cast<int>(k) + 1) + ". csomópont indexe (" + Sz(i) +
                      ") nincs 0 és " + Sz(CsomoPontokSzama - 1) + " között",
                  "the index of node " + Sz(static_cast<int>(k) + 1) + " (" + Sz(i) +
                      ") is outside 0.." + Sz(CsomoPontokSzama - 1));
      if (std::find(r.CsomoPontIndexek.begin(), r.CsomoPontIndexek.end(), i) != r.CsomoPontIndexek.end())
        O.HibaItt(Hol, "ugyanaz a csomópont (" + Sz(i) + ") kétszer szerepel",
                  "the same node (" + Sz(i) + ") is used twice");
      r.CsomoPontIndexek.push_back(i);
    }
    Lista.push_back(std::move(r));
  }
  O.Rekord = 0;
}

// One constraint or load record; its node number must lie in 1..CsomoPontokSzama.
TTetelRekord TetelRekordElemzese(TOlvaso& O, int CsomoPontokSzama) {
  TTetelRekord r;
  r.Hely = O.Hely();
  r.Tipus = O.Bajt();
  if (r.Tipus > sfElfordulas)
    O.HibaItt(r.Hely, "ismeretlen típus (" + Sz(int{r.Tipus}) + ")",
              "unknown type (" + Sz(int{r.Tipus}) + ")");
  for (std::size_t m = 0; m < 4; ++m) {
    const std::uint64_t Hol = O.Hely();
    O.BajtokBe(r.Kepek[m].data(), InformacioFajlKepMeret);
    TInformacio I;
    const std::string Param = Sz(TetelSorai[m]);
    if (!InformacioFajlKepbol(r.Kepek[m], I))
      O.HibaItt(Hol, "a(z) " + Param + ". paraméter típusa (" + Sz(int{r.Kepek[m][8]}) + ") ismeretlen",
                "the type of parameter " + Param + " (" + Sz(int{r.Kepek[m][8]}) + ") is unknown");
    if ((I.InformacioTipus == itVektor || I.InformacioTipus == itVektorKodolt) &&
        !VegesVektorE(I.Vektor))
      O.HibaItt(Hol, "a(z) " + Param + ". paraméter nem véges vektor",
                "parameter " + Param + " is not a finite vector");
    if (I.InformacioTipus == itValos && !std::isfinite(I.ValosSzam))
      O.HibaItt(Hol, "a(z) " + Param + ". paraméter nem véges szám",
                "parameter " + Param + " is not a finite number");
    if (m == 0 && (I.InformacioTipus != itEgesz || I.EgeszSzam < 1 || I.EgeszSzam > CsomoPontokSzama))
      O.HibaItt(Hol,
                "a csomópont sorszáma (" + Sz(I.EgeszSzam) + ") nincs 1 és " +
                    Sz(CsomoPontokSzama) + " között",
                "the node number (" + Sz(I.EgeszSzam) + ") is outside 1.." +
                    Sz(CsomoPontokSzama));
  }
  return r;
}

void TetelekElemzese(TOlvaso& O, int Szakasz, int CsomoPontokSzama, std::vector<TTetelRekord>& Lista) {
  O.Szakasz = Szakasz;
  const bool Kenyszer = Szakasz == mszKenyszerek;
  const int n = Kenyszer ? O.Darab(TetelRekordHossz, "a kényszerek", "constraints")
                         : O.Darab(TetelRekordHossz, "a terhek", "loads");
  Lista.reserve(static_cast<std::size_t>(n));
  for (int h = 0; h < n; ++h) {
    O.Rekord = h + 1;
    Lista.push_back(TetelRekordElemzese(O, CsomoPontokSzama));
  }
  O.Rekord = 0;
}

void RendszerekElemzese(TOlvaso& O, std::vector<TRendszerBejegyzes>& Lista) {
  O.Szakasz = mszKoordRendszerek;
  const std::uint64_t Hol = O.Hely();
  const std::int32_t m = O.Egesz();
  if (m < 1)
    O.HibaItt(Hol, "a koordináta-rendszer lista hossza (" + Sz(m) + ") kisebb 1-nél",
              "the length of the coordinate-system list (" + Sz(m) + ") is less than 1");
  if (static_cast<std::uint64_t>(m - 1) * 4 > O.Maradek())
    O.HibaItt(Hol,
              "a koordináta-rendszer lista hossza (" + Sz(m) + ") lehetetlen: csak " +
                  Sz(O.Maradek()) + " bájt maradt",
              "the length of the coordinate-system list (" + Sz(m) + ") is impossible: only " +
                  Sz(O.Maradek()) + " bytes remain");
  Lista.reserve(static_cast<std::size_t>(m - 1));
  for (int h = 1; h < m; ++h) {
    O.Rekord = h;
    TRendszerBejegyzes r;
    r.Jelzo = O.Egesz();
    if (r.Jelzo != -1) {
      r.Ures = false;
      const std::uint64_t RekordHely = O.Hely();
      O.Kell(RendszerRekordHossz);
      for (T3DVektor& v : r.Vektorok) v = O.VegesVektor("a rendszer egy vektora", "a vector of the system");
      T3DKoordinataRendszer Proba;
      if (!Proba.Modosit(r.Vektorok[0], r.Vektorok[1], r.Vektorok[2], r.Vektorok[3], r.Vektorok[4]))
        O.HibaItt(RekordHely, "a rendszer nem használható (nulla torzítás)",
                  "the system is unusable (zero axis distortion)");
    }
    Lista.push_back(r);
  }
  O.Rekord = 0;
}

void CsomoPontRendszerekElemzese(TOlvaso& O, int CsomoPontokSzama,
                                 const std::vector<TRendszerBejegyzes>& Rendszerek,
                                 std::vector<std::int32_t>& Lista) {
  O.Szakasz = mszCsomoPontRendszerek;
  const std::uint64_t Hol = O.Hely();
  const int n = O.Darab(4, "a csomóponti rendszerszámok", "node system numbers");
  if (n != CsomoPontokSzama)
    O.HibaItt(Hol,
              Sz(n) + " rendszerszám áll " + Sz(CsomoPontokSzama) + " csomóponthoz",
              Sz(n) + " system numbers are given for " + Sz(CsomoPontokSzama) + " nodes");
  const int m = static_cast<int>(Rendszerek.size()) + 1;
  Lista.reserve(static_cast<std::size_t>(n));
  for (int h = 0; h < n; ++h) {
    O.Rekord = h + 1;
    const std::uint64_t SzamHely = O.Hely();
    const std::int32_t s = O.Egesz();
    if (s != 0 && (s < 1 || s >= m))
      O.HibaItt(SzamHely, "a rendszerszám (" + Sz(s) + ") nincs 0 és " + Sz(m - 1) + " között",
                "the system number (" + Sz(s) + ") is outside 0.." + Sz(m - 1));
    if (s != 0 && Rendszerek[static_cast<std::size_t>(s - 1)].Ures)
      O.HibaItt(SzamHely, "a(z) " + Sz(s) + ". rendszer helye üres",
                "the slot of system " + Sz(s) + " is empty");
    Lista.push_back(s);
  }
  O.Rekord = 0;
}

}  // namespace

namespace {

TModellFajl Elemzes(std::string_view Bajtok, bool Proba) {
  TOlvaso O(Bajtok);
  TModellFajl M;
  FejlecElemzes(O, M.Fejlec);
  RajzElemekElemzese(O, M.RajzElemek);
  CsomoPontokElemzese(O, M.CsomoPontok);
  const int n = static_cast<int>(M.CsomoPontok.size());
  VElemekElemzese(O, n, M.VElemek, Proba);
  O.Szakasz = mszFenntartott;
  M.FenntartottValos = O.Valos();
  M.FenntartottEgesz = O.Egesz();
  TetelekElemzese(O, mszKenyszerek, n, M.Kenyszerek);
  TetelekElemzese(O, mszTerhek, n, M.Terhek);
  RendszerekElemzese(O, M.Rendszerek);
  CsomoPontRendszerekElemzese(O, n, M.Rendszerek, M.CsomoPontRendszerek);
  M.TobbletBajtok = O.Maradek();
  return M;
}

}  // namespace

TModellFajl ModellFajlElemzes(std::string_view Bajtok) { return Elemzes(Bajtok, true); }

TModellFajl SajatModellKepElemzese(std::string_view Bajtok) { return Elemzes(Bajtok, false); }

// ---- Building the model ----

namespace {

void Figyelmeztetes(TModellBeolvasasEredmenye& Er, std::string Magyar, std::string Angol) {
  Er.Figyelmeztetesek.push_back({std::move(Magyar), std::move(Angol)});
}

void BeallitasokAlkalmazasa(const TModellFajlFejlec& H, TModellBeolvasasEredmenye& Er) {
  DrotvazSzin = H.Szinek[0];
  FeluletSzin = H.Szinek[1];
  SzurkeTablakFeltoltese();
  CsomopontSzin = H.Szinek[2];
  KenyszerSzin = H.Szinek[3];
  TeherSzin = H.Szinek[4];
  RajzElemSzin = H.Szinek[5];
  HatterSzin = H.Szinek[6];
  KijelolesSzin = H.Szinek[7];

  ELLENORIZ(NezetRendszer.Modosit(H.Nezet[0], H.Nezet[1], H.Nezet[2], H.Nezet[3], H.Nezet[4]));

  TeljesKepBejelolve = H.TeljesKep;
  Leptekek.SetHosszLeptek(H.HosszLeptek);
  Leptekek.SetAlakzatLeptek(H.AlakzatLeptek);
  HelytalloPont = H.HelytalloPont;
  Kepsik = H.Kepsik;
  Leptekek.SetEroLeptek(H.EroLeptek);
  Leptekek.SetNyomatekLeptek(H.NyomatekLeptek);
  DeformacioSzorzo = H.DeformacioSzorzo;

  if (H.SkalazasiMod >= smAllando && H.SkalazasiMod <= smFelhasznaloi)
    SkalazasiMod = static_cast<TSkalazasiMod>(H.SkalazasiMod);
  else
    Figyelmeztetes(Er,
                   "Ismeretlen skálázási mód (" + Sz(H.SkalazasiMod) + "): a mostani marad.",
                   "Unknown scaling mode (" + Sz(H.SkalazasiMod) + "): the current one is kept.");
  if (H.SzovegFajlMod >= fmFelulIras && H.SzovegFajlMod <= fmNemKeletkezik)
    SzovegFajlMod = static_cast<TSzovegFajlMod>(H.SzovegFajlMod);
  else
    Figyelmeztetes(Er,
                   "Ismeretlen text file mód (" + Sz(H.SzovegFajlMod) + "): a mostani marad.",
                   "Unknown text file mode (" + Sz(H.SzovegFajlMod) + "): the current one is kept.");

  ELLENORIZ(SzoHosszBeallitasa(H.SzoHossz));
  KerekitesJegyei = H.KerekitesJegyei;
  NRkul = H.NRkul;
  NRkulAlkalmaz = H.NRkulAlkalmaz;
  MegjVezAblakLathato = H.MegjVezLathato;
  TulajdonsagAblakLathato = H.TulajdonsagAblakLathato;
  TSzamFormatum* Formatumok[3] = {&VektorFormatum, &SkalarFormatum, &EgyenletFormatum};
  for (std::size_t n = 0; n < 3; ++n) {
    Formatumok[n]->Fajta = H.Fajtak[n];
    Formatumok[n]->Pontossag = H.Pontossagok[n];
    Formatumok[n]->MasikPontossag = H.MasikPontossagok[n];
  }
  SzovegFajlFormatum.Pontossag = H.SzovegFajlPontossag;
}

// Builds the elements and the nodes. The elements attach their ends in list order, so
// the nodes are made in the order in which the elements first refer to them (as the one
// node rule, CsomoPontHozzarendel, would make them); the stored nodes that no element
// refers to (nodes that carry only loads or constraints) are then made at their stored
// places; finally the list is put into the file's order, so every node keeps its stored
// serial number. No two stored nodes lie within the node tolerance (the file was refused
// otherwise), so the node rule would find for each end exactly the node of its own file
// index: the end is attached to that node without a search.
void VElemekEsCsomoPontok(const TModellFajl& M) {
  const auto& P = M.CsomoPontok;
  const int n = static_cast<int>(P.size());
  std::vector<int> R(static_cast<std::size_t>(n), -1);  // file index → list position
  std::vector<TCsomoPont*> Csomopontok(static_cast<std::size_t>(n), nullptr);  // by file index
  std::vector<TVElemTeljes*> Elemek;  // in list order; owned by VElemLista
  Elemek.reserve(M.VElemek.size());
  int Talalt = 0;
  for (const TVElemRekord& r : M.VElemek) {
    std::unique_ptr<TVElemTeljes> e(VElemLetrehozasa(r.Helyem));
    ELLENORIZ(e && VElemRekordBeolvasasa(*e, r.SajatRekord));
    for (std::size_t k = 0; k < r.CsomoPontIndexek.size(); ++k) {
      const auto i = static_cast<std::size_t>(r.CsomoPontIndexek[k]);
      if (!Csomopontok[i]) {
        Csomopontok[i] = CsomoPontLetrehozasa(P[i]);
        R[i] = Talalt++;
      }
      CsomoPontraKapcsolas(e.get(), static_cast<int>(k) + 1, Csomopontok[i]);
    }
    Elemek.push_back(e.get());
    VElemLista.Hozzaad(e.release());
  }
  for (std::size_t i = 0; i < P.size(); ++i)
    if (R[i] == -1) {
      CsomoPontLetrehozasa(P[i]);
      R[i] = Talalt++;
    }
  ELLENORIZ(Talalt == n && CsomoPontLista.Darab() == n);

  // O: list position → file index; Hol: file index → list position.
  std::vector<int> O(static_cast<std::size_t>(n)), Hol(R);
  for (int i = 0; i < n; ++i) O[static_cast<std::size_t>(R[static_cast<std::size_t>(i)])] = i;
  for (int q = 0; q + 1 < n; ++q) {
    const auto uq = static_cast<std::size_t>(q);
    if (O[uq] == q) continue;
    const int p = Hol[uq];
    const auto up = static_cast<std::size_t>(p);
    CsomoPontLista.Csere(q, p);
    std::swap(O[uq], O[up]);
    Hol[static_cast<std::size_t>(O[uq])] = q;
    Hol[static_cast<std::size_t>(O[up])] = p;
  }
  // The display triangles take their corners from the nodes, now in place.
  for (TVElemTeljes* e : Elemek) e->GeometriaFrissitt();
}

// Makes the item of record r (the h-th of its list, 0-based) at the end of its list, as a
// build makes it.
TTeherEsKenyszer* TetelFelepitese(const TTetelRekord& r, std::size_t h, bool Kenyszer, TModellBeolvasasEredmenye& Er) {
  TTeherEsKenyszer* t = Kenyszer ? static_cast<TTeherEsKenyszer*>(new TKenyszer)
                                 : static_cast<TTeherEsKenyszer*>(new TTeher);
  t->SetSzabadsagfokTipus(static_cast<TSzabadsagfokTipus>(r.Tipus));
  for (std::size_t m = 0; m < 4; ++m) {
    TInformacio I;
    ELLENORIZ(InformacioFajlKepbol(r.Kepek[m], I));
    const bool Elutasitva = !t->SetParam(TetelSorai[m], I);
    // The group of a displacement or a force is not stored: its refusal is expected.
    if (Elutasitva && !(TetelSorai[m] == TTeherEsKenyszer::SorCsoport && r.Tipus == sfElmozdulas)) {
      const std::string Sorszam = Sz(static_cast<int>(h) + 1);
      const std::string Param = Sz(TetelSorai[m]);
      if (Kenyszer)
        Figyelmeztetes(Er, "A(z) " + Sorszam + ". kényszer " + Param + ". paraméterét a kényszer elutasította.",
                       "Constraint " + Sorszam + " refused its parameter " + Param + ".");
      else
        Figyelmeztetes(Er, "A(z) " + Sorszam + ". teher " + Param + ". paraméterét a teher elutasította.",
                       "Load " + Sorszam + " refused its parameter " + Param + ".");
    }
  }
  return t;
}

void TetelekFelepitese(const std::vector<TTetelRekord>& Lista, bool Kenyszer,
                       TModellBeolvasasEredmenye& Er) {
  for (std::size_t h = 0; h < Lista.size(); ++h) {
    TetelFelepitese(Lista[h], h, Kenyszer, Er);
    // The item selected itself while it was set, as an edit does; the reader leaves
    // nothing selected, and a selection that grew with every item would make each
    // membership test (a search of the selection) cost as much as all items before it.
    KijeloltOsszetevok.clear();
  }
}

}  // namespace

TModellBeolvasasEredmenye ModellFelepites(const TModellFajl& M) {
  TModellBeolvasasEredmenye Er;
  TUjrarajzolasSzunet Szunet;
  TErtesitesSzunet Csend;
  // With no results and no copies the model's components go first: the session's reset
  // would otherwise visit every element once more to release results it does not have.
  if (!VanSzamitasiEredm && !SzamitasFolyik() && MasoltOsszetevok.empty() && MasolasFazis == 0) ModellTorlese();
  MunkamenetTorlese();

  BeallitasokAlkalmazasa(M.Fejlec, Er);
  for (const TRajzElemRekord& r : M.RajzElemek) {
    TFolyam F(r.Mezok);
    ELLENORIZ(RajzElemKezelo::RajzElemOlvasas(r.Tipus, F) != nullptr && !F.Hibas());
  }
  VElemekEsCsomoPontok(M);
  TetelekFelepitese(M.Kenyszerek, true, Er);
  TetelekFelepitese(M.Terhek, false, Er);

  for (const TRendszerBejegyzes& r : M.Rendszerek) {
    if (r.Ures) {
      KoordRendszerLista.Hozzaad(nullptr);
      continue;
    }
    auto R = std::make_unique<T3DKoordinataRendszer>();
    ELLENORIZ(R->Modosit(r.Vektorok[0], r.Vektorok[1], r.Vektorok[2], r.Vektorok[3], r.Vektorok[4]));
    KoordRendszerLista.Hozzaad(std::move(R));
  }
  for (std::size_t h = 0; h < M.CsomoPontRendszerek.size(); ++h) {
    const std::int32_t s = M.CsomoPontRendszerek[h];
    if (s == 0) continue;
    if (!CsomoPontLista[static_cast<int>(h)]->SetParam(TCsomoPont::SorRendszer, InformacioEgesz(s)))
      Figyelmeztetes(Er,
                     "A(z) " + Sz(static_cast<int>(h) + 1) + ". csomópont nem vette fel a(z) " +
                         Sz(s) + ". rendszert.",
                     "Node " + Sz(static_cast<int>(h) + 1) + " refused coordinate system " + Sz(s) + ".");
    KijeloltOsszetevok.clear();  // as above: the node selected itself
  }

  if (M.TobbletBajtok > 0)
    Figyelmeztetes(Er,
                   "A file végén " + Sz(M.TobbletBajtok) + " fölösleges bájt áll; ezek figyelmen kívül maradtak.",
                   "The file ends with " + Sz(M.TobbletBajtok) + " extra bytes, which were ignored.");

  KijeloltOsszetevok.clear();
  ModellValtozott = false;
  return Er;
}

// ---- Building a step over the step before ----

namespace {

std::int32_t EgeszAt(std::string_view s, std::size_t Hely) {
  std::uint32_t b = 0;
  for (std::size_t n = 0; n < 4; ++n)
    b |= std::uint32_t{static_cast<unsigned char>(s[Hely + n])} << (8 * n);
  return static_cast<std::int32_t>(b);
}

// Where the constraint section (its count) and the load section start in an image, and
// where the loads end. False for bytes that do not hold these sections.
struct TTetelSzakaszok {
  std::size_t CsomopontokEleje = 0;  // the node count
  std::size_t ElemekEleje = 0;  // the first element record
  std::vector<std::size_t> Elemek;  // each element record's offset
  std::size_t KenyszerEleje = 0, TeherEleje = 0, TeherVege = 0;
};
bool TetelSzakaszok(std::string_view K, TTetelSzakaszok& T) {
  std::size_t Hely = FejlecHossz;
  auto Darab = [&](std::int32_t& n) {
    if (K.size() < Hely + 4) return false;
    n = EgeszAt(K, Hely);
    Hely += 4;
    return n >= 0;
  };
  std::int32_t n = 0;
  if (!Darab(n)) return false;
  for (std::int32_t h = 0; h < n; ++h) {
    if (K.size() <= Hely || RajzElemRekordHossz(static_cast<std::uint8_t>(K[Hely])) == 0) return false;
    Hely += RajzElemRekordHossz(static_cast<std::uint8_t>(K[Hely]));
  }
  T.CsomopontokEleje = Hely;
  if (!Darab(n)) return false;
  Hely += 24 * static_cast<std::size_t>(n);
  if (!Darab(n)) return false;
  T.ElemekEleje = Hely;
  T.Elemek.reserve(static_cast<std::size_t>(n));
  for (std::int32_t h = 0; h < n; ++h) {
    if (K.size() <= Hely || VElemRekordHossz(static_cast<std::uint8_t>(K[Hely])) == 0) return false;
    T.Elemek.push_back(Hely);
    Hely += VElemRekordHossz(static_cast<std::uint8_t>(K[Hely]));
  }
  Hely += 12;  // the reserved real and integer
  T.KenyszerEleje = Hely;
  if (!Darab(n)) return false;
  Hely += TetelRekordHossz * static_cast<std::size_t>(n);
  T.TeherEleje = Hely;
  if (!Darab(n)) return false;
  Hely += TetelRekordHossz * static_cast<std::size_t>(n);
  T.TeherVege = Hely;
  return Hely <= K.size();
}

// The full element view of an element, with one dynamic_cast per class: a cast that
// held for one object holds for every object of exactly that type. With each class goes
// what the caller keeps for it (Adat).
template <class TAdat>
class TOsztalyonkent {
 public:
  // Null for an element that is not a full one.
  std::pair<const TVElemTeljes*, TAdat*> operator()(const TVElem* e) {
    const std::type_info* t = &typeid(*e);
    auto o = std::find_if(Ismert.begin(), Ismert.end(), [t](const TIsmert& i) { return i.Tipus == t; });
    if (o == Ismert.end()) o = Ismert.insert(Ismert.end(), {t, dynamic_cast<const TVElemTeljes*>(e) != nullptr, {}});
    if (!o->Teljes) return {nullptr, nullptr};
    return {static_cast<const TVElemTeljes*>(e), &o->Adat};
  }

 private:
  struct TIsmert {
    const std::type_info* Tipus;
    bool Teljes;
    TAdat Adat;
  };
  std::vector<TIsmert> Ismert;
};

// The distinct-value lists as a build makes them: in the order in which the elements, in
// list order, first use each value.
void ErtekListakEpitese() {
  ListakTorlese();
  // The parameters with a list, and their lists, are the same for every element of a
  // class.
  struct TListas {
    int Index;
    TErtekLista* Lista;
  };
  TOsztalyonkent<std::optional<std::vector<TListas>>> Osztalyok;
  for (int h = 0; h < VElemLista.Darab(); ++h) {
    const auto [e, o] = Osztalyok(VElemLista[h]);
    if (!e) continue;
    if (!*o) {
      o->emplace();
      for (int Index = 1; Index <= 255; ++Index)
        if (TErtekLista* l = e->GetParameterLista(Index)) (*o)->push_back({Index, l});
    }
    for (const TListas& p : **o)
      if (e->GetParamTipus(p.Index) == itValos) ErtekFelvetele(p.Lista, e->GetParam(p.Index).ValosSzam);
  }
}

// What a new model resets besides its lists, which stay as the build of the step before
// made them.
void UjModellAllapota() {
  SzamitasiEredmenyekElengedese();
  MasolasElottiCsomopontok = MasolasElsoCsomopontja = MasolasElottiPontok = 0;
  MasolatEredetiPontjai.clear();
  SzfLista.clear();
  MegjVezAllapot = TMegjVezAllapot{};
  MozgatottCsomoPont = nullptr;
}

// A changed record: the item, its record in both images.
struct TValtozottTetel {
  TTeherEsKenyszer* Tetel;
  TTetelRekord Regi, Uj;
  std::string_view UjBajtok;
};

}  // namespace

bool ErtekValtozasFelepitese(std::string_view Regi, std::string_view Uj, bool Beallitasok, bool EpitesiRend) {
  TTetelSzakaszok T;
  if (Regi.size() != Uj.size() || !TetelSzakaszok(Regi, T)) return false;
  // Drawing elements, nodes, the element count; the reserved block and both counts; the
  // systems. The element records of the same class on the same nodes may differ.
  auto Egyezik = [&](std::size_t Eleje, std::size_t Vege) {
    return Regi.substr(Eleje, Vege - Eleje) == Uj.substr(Eleje, Vege - Eleje);
  };
  const std::size_t ElemekVege = T.KenyszerEleje - 12;
  std::vector<int> ValtozottElemek;
  for (std::size_t h = 0; h < T.Elemek.size(); ++h) {
    const std::size_t Eleje = T.Elemek[h];
    const std::size_t Vege = h + 1 < T.Elemek.size() ? T.Elemek[h + 1] : ElemekVege;
    if (Egyezik(Eleje, Vege)) continue;
    const auto Helyem = static_cast<std::uint8_t>(Regi[Eleje]);
    if (Uj[Eleje] != Regi[Eleje] || !Egyezik(Vege - 4 * CSPSzam(Helyem), Vege)) return false;
    ValtozottElemek.push_back(static_cast<int>(h));
  }
  // Renumbering the list for each remade element: beyond a quarter a build is cheaper.
  if (4 * ValtozottElemek.size() > T.Elemek.size() + 4) return false;
  if (!Egyezik(FejlecHossz, T.ElemekEleje) || !Egyezik(ElemekVege, T.KenyszerEleje + 4) ||
      Regi.substr(T.TeherEleje, 4) != Uj.substr(T.TeherEleje, 4) ||
      Regi.substr(T.TeherVege) != Uj.substr(T.TeherVege))
    return false;
  const int Kenyszerek = EgeszAt(Regi, T.KenyszerEleje), Terhek = EgeszAt(Regi, T.TeherEleje);
  if (Kenyszerek != KenyszerLista.Darab() || Terhek != TeherLista.Darab() ||
      static_cast<int>(T.Elemek.size()) != VElemLista.Darab() || !ReakcioLista.Ures() ||
      !MasoltOsszetevok.empty() || MasolasFazis != 0 || VanSzamitasiEredm || SzamitasFolyik())
    return false;

  TModellFajlFejlec H;
  std::vector<TValtozottTetel> Valtozottak;
  try {
    TOlvaso O(Uj);
    FejlecElemzes(O, H);
    const int Csomopontok = CsomoPontLista.Darab();
    auto Rekord = [&](std::string_view Kep, std::size_t Hely) {
      TOlvaso R(Kep.substr(Hely, TetelRekordHossz));
      return TetelRekordElemzese(R, Csomopontok);
    };
    for (const auto& [Eleje, Lista] : {std::pair{T.KenyszerEleje + 4, &KenyszerLista},
                                       std::pair{T.TeherEleje + 4, &TeherLista}})
      for (int h = 0; h < Lista->Darab(); ++h) {
        const std::size_t Hely = Eleje + TetelRekordHossz * static_cast<std::size_t>(h);
        if (Regi.substr(Hely, TetelRekordHossz) == Uj.substr(Hely, TetelRekordHossz)) continue;
        TValtozottTetel v{(*Lista)[h], Rekord(Regi, Hely), Rekord(Uj, Hely), Uj.substr(Hely, TetelRekordHossz)};
        // The item stays on its node as the same kind of freedom.
        if (v.Regi.Tipus != v.Uj.Tipus || v.Regi.Kepek[0] != v.Uj.Kepek[0]) return false;
        Valtozottak.push_back(std::move(v));
      }
  } catch (const EModellFajlHiba&) {
    return false;
  }
  // The automatic scales follow every load in the order a build meets them.
  if (H.SkalazasiMod == smAutomatikus || SkalazasiMod == smAutomatikus) return false;

  TUjrarajzolasSzunet Szunet;
  TErtesitesSzunet Csend;
  UjModellAllapota();
  // Setting the symbol scale alone redraws every element's diagrams: only when they differ.
  if (Beallitasok) {
    BeallitasokTorlese();
    TModellBeolvasasEredmenye Er;
    BeallitasokAlkalmazasa(H, Er);
  }

  // A changed element is made anew from its record, on its nodes, at its place, as a
  // build makes it; then each of its nodes lists its elements in list order again, and
  // the distinct values come in the order in which the elements first use them.
  for (const int h : ValtozottElemek) {
    const std::size_t Eleje = T.Elemek[static_cast<std::size_t>(h)];
    const auto Helyem = static_cast<std::uint8_t>(Uj[Eleje]);
    const std::size_t Pontok = CSPSzam(Helyem);
    TVElem* RegiElem = VElemLista[h];
    std::unique_ptr<TVElemTeljes> e(VElemLetrehozasa(Helyem));
    ELLENORIZ(e && e->CsomoPontokSzama() == Pontok && RegiElem->CsomoPontok.size() == Pontok);
    ELLENORIZ(VElemRekordBeolvasasa(*e, Uj.substr(Eleje + 1, VElemRekordHossz(Helyem) - 1 - 4 * Pontok)));
    for (std::size_t k = 0; k < Pontok; ++k) {
      ELLENORIZ(RegiElem->CsomoPontok[k] != nullptr);
      CsomoPontHozzarendel(e.get(), static_cast<int>(k) + 1, RegiElem->CsomoPontok[k]->GetEredetiHelyVek());
      ELLENORIZ(e->CsomoPontok[k] == RegiElem->CsomoPontok[k]);
    }
    TVElemTeljes* UjElem = e.release();
    VElemLista.Beszur(h, UjElem);
    // The distinct-value lists are made afresh below: the freed element need not keep them.
    const bool Elozo = ModellTorlesAlatt;
    ModellTorlesAlatt = true;
    delete RegiElem;
    ModellTorlesAlatt = Elozo;
    for (TCsomoPont* n : UjElem->CsomoPontok)
      std::sort(n->KapcsolodoVElemek.begin(), n->KapcsolodoVElemek.end(),
                [](const TVElem* a, const TVElem* b) { return a->ModellListaHelye() < b->ModellListaHelye(); });
    UjElem->GeometriaFrissitt();
  }
  // The build's orders include the distinct-value lists: made once, either way.
  if (EpitesiRend)
    EpitesiRendHelyreallitasa();
  else if (!ValtozottElemek.empty())
    ErtekListakEpitese();

  for (const TValtozottTetel& v : Valtozottak)
    for (std::size_t m = 1; m < 4; ++m) {
      if (v.Regi.Kepek[m] == v.Uj.Kepek[m]) continue;
      TInformacio I;
      ELLENORIZ(InformacioFajlKepbol(v.Uj.Kepek[m], I));
      v.Tetel->SetParam(TetelSorai[m], I);
    }
  KijeloltOsszetevok.clear();
  ModellValtozott = false;
  // Each changed item must now write the record it was given.
  for (const TValtozottTetel& v : Valtozottak) {
    std::ostringstream Ki(std::ios::binary);
    TFolyam F(Ki);
    v.Tetel->ElMent(F);
    ELLENORIZ(Ki.str() == v.UjBajtok);
  }
  return true;
}

bool VegiValtozasFelepitese(std::string_view Regi, std::string_view Uj) {
  TTetelSzakaszok R, U;
  if (Regi.size() < FejlecHossz || Uj.size() < FejlecHossz || !TetelSzakaszok(Regi, R) || !TetelSzakaszok(Uj, U))
    return false;
  const std::size_t mR = R.Elemek.size(), mU = U.Elemek.size();
  const auto nR = static_cast<std::size_t>(EgeszAt(Regi, R.CsomopontokEleje));
  const auto nU = static_cast<std::size_t>(EgeszAt(Uj, U.CsomopontokEleje));
  // H: the image with the tail, K: the one without it.
  const bool Hozzaadas = mU > mR;
  if (mU == mR || (Hozzaadas ? nU < nR : nU > nR)) return false;
  const std::string_view H = Hozzaadas ? Uj : Regi, K = Hozzaadas ? Regi : Uj;
  const TTetelSzakaszok& TH = Hozzaadas ? U : R;
  const TTetelSzakaszok& TK = Hozzaadas ? R : U;
  const std::size_t mK = std::min(mR, mU), nK = std::min(nR, nU), nH = std::max(nR, nU);
  auto Egyezik = [](std::string_view a, std::size_t Ta, std::string_view b, std::size_t Tb, std::size_t Hossz) {
    return a.size() >= Ta + Hossz && b.size() >= Tb + Hossz && a.substr(Ta, Hossz) == b.substr(Tb, Hossz);
  };
  // The header (the caller saw that only the view may differ), the drawing elements, the
  // nodes and the elements up to the tail.
  if (TH.CsomopontokEleje != TK.CsomopontokEleje || !Egyezik(H, FejlecHossz, K, FejlecHossz, TK.CsomopontokEleje - FejlecHossz) ||
      !Egyezik(H, TH.CsomopontokEleje + 4, K, TK.CsomopontokEleje + 4, 24 * nK))
    return false;
  const std::size_t ElemekHossza = TK.KenyszerEleje - 12 - TK.ElemekEleje;
  if (!Egyezik(H, TH.ElemekEleje, K, TK.ElemekEleje, ElemekHossza)) return false;
  // The reserved block, the constraints and the loads; the systems; the node systems of
  // the nodes both have, the nodes of the tail in the global system.
  const std::size_t TetelekHossza = TK.TeherVege - (TK.KenyszerEleje - 12);
  if (TH.TeherVege - (TH.KenyszerEleje - 12) != TetelekHossza ||
      !Egyezik(H, TH.KenyszerEleje - 12, K, TK.KenyszerEleje - 12, TetelekHossza))
    return false;
  if (H.size() < TH.TeherVege + 4 + 4 * nH || K.size() < TK.TeherVege + 4 + 4 * nK) return false;
  const std::size_t RendszerekHossza = K.size() - 4 - 4 * nK - TK.TeherVege;
  if (H.size() - 4 - 4 * nH - TH.TeherVege != RendszerekHossza ||
      !Egyezik(H, TH.TeherVege, K, TK.TeherVege, RendszerekHossza))
    return false;
  const std::size_t RendszerSzamok = TH.TeherVege + RendszerekHossza + 4;
  if (static_cast<std::size_t>(EgeszAt(H, RendszerSzamok - 4)) != nH ||
      !Egyezik(H, RendszerSzamok, K, TK.TeherVege + RendszerekHossza + 4, 4 * nK))
    return false;
  for (std::size_t h = nK; h < nH; ++h)
    if (EgeszAt(H, RendszerSzamok + 4 * h) != 0) return false;

  if (static_cast<std::size_t>(VElemLista.Darab()) != mR || static_cast<std::size_t>(CsomoPontLista.Darab()) != nR ||
      KenyszerLista.Darab() != EgeszAt(K, TK.KenyszerEleje) || TeherLista.Darab() != EgeszAt(K, TK.TeherEleje) ||
      !ReakcioLista.Ures() || !MasoltOsszetevok.empty() || MasolasFazis != 0 || VanSzamitasiEredm ||
      SzamitasFolyik() || SkalazasiMod == smAutomatikus)
    return false;
  // Undoing an addition frees the nodes that only the tail's elements hold: a node both
  // images have must keep an element before the tail.
  if (!Hozzaadas)
    for (std::size_t h = mK; h < mR; ++h)
      for (const TCsomoPont* c : VElemLista[static_cast<int>(h)]->CsomoPontok)
        if (c && static_cast<std::size_t>(c->ModellListaHelye()) < nK &&
            std::none_of(c->KapcsolodoVElemek.begin(), c->KapcsolodoVElemek.end(),
                         [&](const TVElem* e) { return static_cast<std::size_t>(e->ModellListaHelye()) < mK; }))
          return false;
  // The tail's records as a build reads them.
  TModellFajl M;
  if (Hozzaadas) {
    try {
      M = SajatModellKepElemzese(Uj);
    } catch (const EModellFajlHiba&) {
      return false;
    }
  }

  TUjrarajzolasSzunet Szunet;
  TErtesitesSzunet Csend;
  UjModellAllapota();
  if (Hozzaadas) {
    // The tail's nodes at the end of the list in file order, then its elements on their
    // nodes, as a build attaches them.
    for (std::size_t h = nK; h < nH; ++h) CsomoPontLetrehozasa(M.CsomoPontok[h]);
    for (std::size_t h = mK; h < mU; ++h) {
      const TVElemRekord& r = M.VElemek[h];
      std::unique_ptr<TVElemTeljes> e(VElemLetrehozasa(r.Helyem));
      ELLENORIZ(e && VElemRekordBeolvasasa(*e, r.SajatRekord));
      for (std::size_t k = 0; k < r.CsomoPontIndexek.size(); ++k)
        CsomoPontraKapcsolas(e.get(), static_cast<int>(k) + 1, CsomoPontLista[r.CsomoPontIndexek[k]]);
      TVElemTeljes* Uj = e.release();
      VElemLista.Hozzaad(Uj);
      Uj->GeometriaFrissitt();
    }
  } else {
    // The distinct-value lists are made afresh below: the freed elements need not keep them.
    const bool Elozo = ModellTorlesAlatt;
    ModellTorlesAlatt = true;
    while (static_cast<std::size_t>(VElemLista.Darab()) > mK) delete VElemLista.Utolso();
    ModellTorlesAlatt = Elozo;
  }
  ELLENORIZ(static_cast<std::size_t>(VElemLista.Darab()) == mU && static_cast<std::size_t>(CsomoPontLista.Darab()) == nU);
  ELLENORIZ(EpitesiRendbeAllithato());
  EpitesiRendHelyreallitasa();
  KijeloltOsszetevok.clear();
  ModellValtozott = false;
  return true;
}

namespace {

// How one list of records becomes another: keep, free the old record's object, make the
// new one, or both at one place. -1 for the side that has none.
struct TLepes {
  int Regi, Uj;
};

// The steps that turn a list of nR records into one of nU when one is the other with
// records left out (nR ≠ nU), or when both are as long and differ at some places;
// Egyezik(i, j): old record i is new record j. False when neither holds.
template <class TEgyezik>
bool ListaLepesei(int nR, int nU, TEgyezik Egyezik, std::vector<TLepes>& Lepesek, int& Valtozas) {
  Lepesek.clear();
  Valtozas = 0;
  int i = 0, j = 0;
  while (i < nR || j < nU) {
    if (i < nR && j < nU && Egyezik(i, j)) {
      Lepesek.push_back({i++, j++});
      continue;
    }
    ++Valtozas;
    if (nR > nU) {
      if (i >= nR) return false;
      Lepesek.push_back({i++, -1});
    } else if (nR < nU) {
      if (j >= nU) return false;
      Lepesek.push_back({-1, j++});
    } else {
      Lepesek.push_back({-(i++) - 2, j++});  // -2 - i: old record i replaced
    }
  }
  return true;
}

}  // namespace

bool AblakValtozasFelepitese(std::string_view Regi, std::string_view Uj) {
  TTetelSzakaszok R, U;
  if (!TetelSzakaszok(Regi, R) || !TetelSzakaszok(Uj, U)) return false;
  const int mR = static_cast<int>(R.Elemek.size()), mU = static_cast<int>(U.Elemek.size());
  const int nR = EgeszAt(Regi, R.CsomopontokEleje), nU = EgeszAt(Uj, U.CsomopontokEleje);
  // The header (the caller saw that only the view may differ) and the drawing elements.
  if (R.CsomopontokEleje != U.CsomopontokEleje ||
      Regi.substr(FejlecHossz, R.CsomopontokEleje - FejlecHossz) != Uj.substr(FejlecHossz, U.CsomopontokEleje - FejlecHossz))
    return false;
  if (VElemLista.Darab() != mR || CsomoPontLista.Darab() != nR || KenyszerLista.Darab() != EgeszAt(Regi, R.KenyszerEleje) ||
      TeherLista.Darab() != EgeszAt(Regi, R.TeherEleje) || !ReakcioLista.Ures() || !MasoltOsszetevok.empty() ||
      MasolasFazis != 0 || VanSzamitasiEredm || SzamitasFolyik() || SkalazasiMod == smAutomatikus)
    return false;

  // The nodes: a common head and tail; those between are freed or made. Terkep: old file
  // index → new, -1 for a node freed.
  auto Csomopont = [](std::string_view K, const TTetelSzakaszok& T, int h) {
    return K.substr(T.CsomopontokEleje + 4 + 24 * static_cast<std::size_t>(h), 24);
  };
  int q = 0, t = 0;
  while (q < nR && q < nU && Csomopont(Regi, R, q) == Csomopont(Uj, U, q)) ++q;
  while (t < nR - q && t < nU - q && Csomopont(Regi, R, nR - 1 - t) == Csomopont(Uj, U, nU - 1 - t)) ++t;
  std::vector<int> Terkep(static_cast<std::size_t>(nR), -1);
  for (int h = 0; h < q; ++h) Terkep[static_cast<std::size_t>(h)] = h;
  for (int h = nR - t; h < nR; ++h) Terkep[static_cast<std::size_t>(h)] = h - nR + nU;

  // The elements, compared with their node indices mapped.
  const std::size_t VegeR = R.KenyszerEleje - 12, VegeU = U.KenyszerEleje - 12;
  auto ElemRekord = [](std::string_view K, const TTetelSzakaszok& T, std::size_t Vege, int h) {
    const auto u = static_cast<std::size_t>(h);
    const std::size_t Eleje = T.Elemek[u];
    return K.substr(Eleje, (u + 1 < T.Elemek.size() ? T.Elemek[u + 1] : Vege) - Eleje);
  };
  auto ElemEgyezik = [&](int i, int j) {
    const std::string_view a = ElemRekord(Regi, R, VegeR, i), b = ElemRekord(Uj, U, VegeU, j);
    if (a.size() != b.size() || a[0] != b[0]) return false;
    const std::size_t Pontok = CSPSzam(static_cast<std::uint8_t>(a[0]));
    const std::size_t Sajat = a.size() - 4 * Pontok;
    if (a.substr(0, Sajat) != b.substr(0, Sajat)) return false;
    for (std::size_t k = 0; k < Pontok; ++k) {
      const std::int32_t x = EgeszAt(a, Sajat + 4 * k);
      if (x < 0 || x >= nR || Terkep[static_cast<std::size_t>(x)] != EgeszAt(b, Sajat + 4 * k)) return false;
    }
    return true;
  };
  std::vector<TLepes> ElemLepesek;
  int ElemValtozas = 0;
  if (!ListaLepesei(mR, mU, ElemEgyezik, ElemLepesek, ElemValtozas) ||
      4 * ElemValtozas > std::max(mR, mU) + 4)
    return false;
  // The reserved block.
  if (Regi.substr(VegeR, 12) != Uj.substr(VegeU, 12)) return false;

  // The constraints and the loads, compared with their node numbers mapped; an item that
  // differs is freed and made anew.
  constexpr std::size_t CspHely = 1 + 12;  // the node number's integer in the record
  auto TetelEgyezik = [&](std::size_t ElejeR, std::size_t ElejeU) {
    return [&, ElejeR, ElejeU](int i, int j) {
      const std::string_view a = Regi.substr(ElejeR + TetelRekordHossz * static_cast<std::size_t>(i), TetelRekordHossz);
      const std::string_view b = Uj.substr(ElejeU + TetelRekordHossz * static_cast<std::size_t>(j), TetelRekordHossz);
      if (a.substr(0, CspHely) != b.substr(0, CspHely) || a.substr(CspHely + 4) != b.substr(CspHely + 4)) return false;
      const std::int32_t x = EgeszAt(a, CspHely);
      return x >= 1 && x <= nR && Terkep[static_cast<std::size_t>(x - 1)] + 1 == EgeszAt(b, CspHely);
    };
  };
  std::vector<TLepes> TetelLepesek[2];
  const std::size_t TetelEleje[2][2] = {{R.KenyszerEleje, U.KenyszerEleje}, {R.TeherEleje, U.TeherEleje}};
  for (int k = 0; k < 2; ++k) {
    int Valtozas = 0;
    if (!ListaLepesei(EgeszAt(Regi, TetelEleje[k][0]), EgeszAt(Uj, TetelEleje[k][1]),
                      TetelEgyezik(TetelEleje[k][0] + 4, TetelEleje[k][1] + 4), TetelLepesek[k], Valtozas))
      return false;
  }
  // The systems the same; each kept node in the same system, each new one in the global.
  if (Regi.size() < R.TeherVege + 4 + 4 * static_cast<std::size_t>(nR) ||
      Uj.size() < U.TeherVege + 4 + 4 * static_cast<std::size_t>(nU))
    return false;
  const std::size_t RendszerekR = Regi.size() - 4 * static_cast<std::size_t>(nR);
  const std::size_t RendszerekU = Uj.size() - 4 * static_cast<std::size_t>(nU);
  if (RendszerekR < R.TeherVege + 4 || RendszerekU < U.TeherVege + 4 || EgeszAt(Regi, RendszerekR - 4) != nR ||
      EgeszAt(Uj, RendszerekU - 4) != nU ||
      Regi.substr(R.TeherVege, RendszerekR - 4 - R.TeherVege) != Uj.substr(U.TeherVege, RendszerekU - 4 - U.TeherVege))
    return false;
  for (int h = 0; h < nR; ++h) {
    const int j = Terkep[static_cast<std::size_t>(h)];
    if (j >= 0 && EgeszAt(Regi, RendszerekR + 4 * static_cast<std::size_t>(h)) !=
                      EgeszAt(Uj, RendszerekU + 4 * static_cast<std::size_t>(j)))
      return false;
  }
  for (int j = q; j < nU - t; ++j)
    if (EgeszAt(Uj, RendszerekU + 4 * static_cast<std::size_t>(j)) != 0) return false;

  // The new records as a build reads them.
  std::vector<T3DVektor> UjPontok;
  std::vector<TVElemRekord> UjElemek;
  std::vector<TTetelRekord> UjTetelek[2];
  try {
    for (int j = q; j < nU - t; ++j) {
      TOlvaso O(Csomopont(Uj, U, j));
      UjPontok.push_back(O.VegesVektor("a hely", "the position"));
    }
    for (const TLepes& l : ElemLepesek)
      if (l.Regi < 0 && l.Uj >= 0) {
        const std::string_view b = ElemRekord(Uj, U, VegeU, l.Uj);
        TVElemRekord r;
        r.Helyem = static_cast<std::uint8_t>(b[0]);
        const std::size_t Pontok = CSPSzam(r.Helyem);
        r.SajatRekord = b.substr(1, b.size() - 1 - 4 * Pontok);
        for (std::size_t k = 0; k < Pontok; ++k) {
          const std::int32_t x = EgeszAt(b, b.size() - 4 * Pontok + 4 * k);
          if (x < 0 || x >= nU) return false;
          r.CsomoPontIndexek.push_back(x);
        }
        UjElemek.push_back(std::move(r));
      }
    for (int k = 0; k < 2; ++k)
      for (const TLepes& l : TetelLepesek[k])
        if (l.Regi < 0) {
          TOlvaso E(Uj.substr(TetelEleje[k][1] + 4 + TetelRekordHossz * static_cast<std::size_t>(l.Uj), TetelRekordHossz));
          UjTetelek[k].push_back(TetelRekordElemzese(E, nU));
        }
  } catch (const EModellFajlHiba&) {
    return false;
  }

  // A node both lists have must keep an element that stays or gain a new one: one that
  // only the freed elements hold would go with them.
  {
    std::vector<char> Marad(static_cast<std::size_t>(mR), 1), Kap(static_cast<std::size_t>(nU), 0);
    for (const TLepes& l : ElemLepesek)
      if (l.Regi != -1 && (l.Uj < 0 || l.Regi <= -2)) Marad[static_cast<std::size_t>(l.Regi >= 0 ? l.Regi : -2 - l.Regi)] = 0;
    for (const TVElemRekord& r : UjElemek)
      for (const std::int32_t x : r.CsomoPontIndexek) Kap[static_cast<std::size_t>(x)] = 1;
    for (int h = 0; h < mR; ++h) {
      if (Marad[static_cast<std::size_t>(h)]) continue;
      for (const TCsomoPont* c : VElemLista[h]->CsomoPontok) {
        if (!c) return false;
        const int j = Terkep[static_cast<std::size_t>(c->ModellListaHelye())];
        if (j < 0 || Kap[static_cast<std::size_t>(j)]) continue;
        if (std::none_of(c->KapcsolodoVElemek.begin(), c->KapcsolodoVElemek.end(), [&](const TVElem* e) {
              return Marad[static_cast<std::size_t>(e->ModellListaHelye())] != 0;
            }))
          return false;
      }
    }
  }

  TUjrarajzolasSzunet Szunet;
  TErtesitesSzunet Csend;
  UjModellAllapota();
  // The new nodes behind the old ones that go, so that the list is the new one once those
  // are freed.
  std::vector<TCsomoPont*> Csomopontok(static_cast<std::size_t>(nU), nullptr);  // by new file index
  for (int h = 0; h < nR; ++h)
    if (Terkep[static_cast<std::size_t>(h)] >= 0)
      Csomopontok[static_cast<std::size_t>(Terkep[static_cast<std::size_t>(h)])] = CsomoPontLista[h];
  for (int j = q; j < nU - t; ++j) {
    TCsomoPont* c = CsomoPontLetrehozasa(UjPontok[static_cast<std::size_t>(j - q)]);
    CsomoPontLista.Eltavolit(c);
    CsomoPontLista.Beszur(nR - t + (j - q), c);
    Csomopontok[static_cast<std::size_t>(j)] = c;
  }
  const std::vector<TCsomoPont*> RegiCsomopontok = [&] {
    std::vector<TCsomoPont*> v;
    for (int h = q; h < nR - t; ++h) v.push_back(CsomoPontLista[h]);
    return v;
  }();
  // The new elements at their places, each before the old one it replaces; the old ones
  // then go (and with them the nodes that only they held).
  std::vector<TVElem*> Regiek;
  std::vector<TVElem*> Eredeti(static_cast<std::size_t>(mR));
  for (int h = 0; h < mR; ++h) Eredeti[static_cast<std::size_t>(h)] = VElemLista[h];
  int Hely = 0;
  std::size_t Kovetkezo = 0;
  for (const TLepes& l : ElemLepesek) {
    if (l.Uj >= 0 && l.Regi < 0) {
      const TVElemRekord& r = UjElemek[Kovetkezo++];
      std::unique_ptr<TVElemTeljes> e(VElemLetrehozasa(r.Helyem));
      ELLENORIZ(e && VElemRekordBeolvasasa(*e, r.SajatRekord));
      for (std::size_t k = 0; k < r.CsomoPontIndexek.size(); ++k)
        CsomoPontraKapcsolas(e.get(), static_cast<int>(k) + 1, Csomopontok[static_cast<std::size_t>(r.CsomoPontIndexek[k])]);
      TVElemTeljes* Elem = e.release();
      VElemLista.Beszur(Hely++, Elem);
      Elem->GeometriaFrissitt();
    }
    const int Regie = l.Regi >= 0 ? l.Regi : -2 - l.Regi;
    if (l.Regi != -1) {
      if (l.Uj < 0 || l.Regi <= -2) Regiek.push_back(Eredeti[static_cast<std::size_t>(Regie)]);
      ++Hely;
    }
  }
  const bool Elozo = ModellTorlesAlatt;
  ModellTorlesAlatt = true;
  for (int k = 0; k < 2; ++k) {
    auto& Lista = k == 0 ? static_cast<TOsszetevoLista&>(KenyszerLista) : static_cast<TOsszetevoLista&>(TeherLista);
    std::vector<TOsszetevo*> Torlendok;
    for (const TLepes& l : TetelLepesek[k])
      if (l.Uj < 0 || l.Regi <= -2) Torlendok.push_back(Lista.Osszetevo(l.Regi >= 0 ? l.Regi : -2 - l.Regi));
    for (TOsszetevo* o : Torlendok) delete o;
  }
  for (TVElem* e : Regiek) delete e;
  ModellTorlesAlatt = Elozo;
  // Old nodes that no element held, or that an element of the new list holds no more.
  while (CsomoPontLista.Darab() > nU) {
    TCsomoPont* c = CsomoPontLista[q];
    ELLENORIZ(std::find(RegiCsomopontok.begin(), RegiCsomopontok.end(), c) != RegiCsomopontok.end() &&
              c->KapcsolodoVElemek.empty());
    delete c;
  }
  ELLENORIZ(VElemLista.Darab() == mU && CsomoPontLista.Darab() == nU);
  for (int j = 0; j < nU; ++j) ELLENORIZ(CsomoPontLista[j] == Csomopontok[static_cast<std::size_t>(j)]);
  // The new items at their places.
  TModellBeolvasasEredmenye Er;
  for (int k = 0; k < 2; ++k) {
    auto& Lista = k == 0 ? static_cast<TOsszetevoLista&>(KenyszerLista) : static_cast<TOsszetevoLista&>(TeherLista);
    std::size_t n = 0;
    for (const TLepes& l : TetelLepesek[k])
      if (l.Regi < 0) {
        TTeherEsKenyszer* Tetel = TetelFelepitese(UjTetelek[k][n++], static_cast<std::size_t>(l.Uj), k == 0, Er);
        Lista.Eltavolit(Tetel);
        Lista.Beszur(l.Uj, Tetel);
      }
  }
  ELLENORIZ(Er.Figyelmeztetesek.empty());
  ELLENORIZ(KenyszerLista.Darab() == EgeszAt(Uj, U.KenyszerEleje) && TeherLista.Darab() == EgeszAt(Uj, U.TeherEleje));
  ELLENORIZ(EpitesiRendbeAllithato());
  EpitesiRendHelyreallitasa();
  KijeloltOsszetevok.clear();
  ModellValtozott = false;
  return true;
}

// ---- The orders of a build on a model that user actions made ----

bool EpitesiRendbeAllithato() {
  // Only the nodes' pairs in the projection list: no element lays out a display triangle
  // (whose pairs and triangle lists follow the history of the actions).
  if (VektorParLista.size() != static_cast<std::size_t>(CsomoPontLista.Darab())) return false;
  TOsztalyonkent<char> Osztalyok;
  for (int h = 0; h < VElemLista.Darab(); ++h) {
    const TVElemTeljes* e = Osztalyok(VElemLista[h]).first;
    if (!e || e->GetGeometria()) return false;
  }
  // Every node where a build puts it: at its place, with no displacement shown.
  for (int h = 0; h < CsomoPontLista.Darab(); ++h) {
    const TCsomoPont* n = CsomoPontLista[h];
    const T3DVektor& P = n->GetEredetiHelyVek();
    const T3DVektor M = n->GetMegjHelyVek();
    if (!(n->HelyVek.A == P.A && n->HelyVek.B == P.B && n->HelyVek.C == P.C && M.A == P.A && M.B == P.B &&
          M.C == P.C))
      return false;
  }
  return true;
}

void EpitesiRendHelyreallitasa() {
  const int n = CsomoPontLista.Darab();
  for (int h = 0; h < n; ++h) {
    TCsomoPont* c = CsomoPontLista[h];
    // A build attaches the ends in element order.
    std::stable_sort(c->KapcsolodoVElemek.begin(), c->KapcsolodoVElemek.end(),
                     [](const TVElem* a, const TVElem* b) { return a->ModellListaHelye() < b->ModellListaHelye(); });
    // The items need nothing: a node keeps them by kind and list position whatever the
    // order they came in, and no action reorders the constraint or load list.
    c->SzfKSsz = 0;  // a new node has no freedoms numbered
  }
  ErtekListakEpitese();
  // The nodes' pairs in the order in which a build makes the nodes: as the elements in
  // list order first refer to them, then the nodes that no element refers to.
  std::vector<char> Megvan(static_cast<std::size_t>(n), 0);
  std::vector<TVektorParMutato> Parok;
  Parok.reserve(static_cast<std::size_t>(n));
  auto Felvesz = [&](const TCsomoPont* c) {
    char& m = Megvan[static_cast<std::size_t>(c->ModellListaHelye())];
    if (m) return;
    m = 1;
    Parok.push_back(c->GetMegjHelyMutato());
  };
  for (int h = 0; h < VElemLista.Darab(); ++h)
    for (const TCsomoPont* c : VElemLista[h]->CsomoPontok)
      if (c) Felvesz(c);
  for (int h = 0; h < n; ++h) Felvesz(CsomoPontLista[h]);
  ELLENORIZ(Parok.size() == VektorParLista.size());
  VektorParLista.swap(Parok);
}

TModellBeolvasasEredmenye ModellBeolvasas(const std::string& FajlNev) {
  std::ifstream Be(FajlNev, std::ios::binary);
  if (!Be)
    throw EFajlHiba({"A(z) \"" + FajlNev + "\" file nem nyitható meg olvasásra.",
                     "The file \"" + FajlNev + "\" cannot be opened for reading."});
  std::string Bajtok;
  char Puffer[65536];
  while (Be.read(Puffer, sizeof Puffer) || Be.gcount() > 0) {
    Bajtok.append(Puffer, static_cast<std::size_t>(Be.gcount()));
    if (Bajtok.size() > LegnagyobbFajlMeret)
      throw EFajlHiba({"A(z) \"" + FajlNev + "\" file túl nagy ahhoz, hogy modell legyen.",
                       "The file \"" + FajlNev + "\" is too large to be a model."});
  }
  if (Be.bad())
    throw EFajlHiba({"A(z) \"" + FajlNev + "\" file nem olvasható.",
                     "The file \"" + FajlNev + "\" cannot be read."});

  TModellFajl M;
  try {
    M = ModellFajlElemzes(Bajtok);
  } catch (const EModellFajlHiba& h) {
    throw EModellFajlHiba({"\"" + FajlNev + "\": " + h.Szoveg().Magyar,
                           "\"" + FajlNev + "\": " + h.Szoveg().Angol},
                          h.Hely(), h.Szakasz(), h.Rekord());
  }
  TModellBeolvasasEredmenye Er = ModellFelepites(M);
  MunkamenetKezdete(FajlNev);
  if (ModellBetoltesUtan) ModellBetoltesUtan();
  return Er;
}

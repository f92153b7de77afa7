// The table of the finite-element classes.
#include "elements/VElemLeiro.h"

#include "elements/VElemek.h"
#include "elements/VElemekHaromszog.h"

namespace {

template <class T>
TVElemTeljes* Uj() {
  return new T;
}

// The triangles' stress fields, through their own functions: constant over the
// constant-strain triangle, varying over the bending triangle's face and thickness.
float HaromszogFeszultsegErteke(const TVElemTeljes& e, float L1, float L2, float z, int Tipus) {
  return static_cast<const TD2C3&>(e).GetFeszultseg(L1, L2, z, Tipus);
}
float HaromszogFeszMax(const TVElemTeljes& e, int Tipus) { return static_cast<const TD2C3&>(e).GetFeszMax(Tipus); }
float HaromszogFeszMin(const TVElemTeljes& e, int Tipus) { return static_cast<const TD2C3&>(e).GetFeszMin(Tipus); }

constexpr TFeszultsegMezo AllandoFeszultseg{HaromszogFeszultsegErteke, HaromszogFeszMax, HaromszogFeszMin, nullptr};
constexpr TFeszultsegMezo LemezFeszultseg{
    HaromszogFeszultsegErteke, HaromszogFeszMax, HaromszogFeszMin,
    [](const TVElemTeljes& e) { return static_cast<float>(static_cast<const TD2C3&>(e).Vastagsag()) / 2; }};

// ---- The sections of the result text file ----

constexpr std::uint32_t Vonalak = 1u << TD1C2S2::OsztalyHelye | 1u << TD1C2S12::OsztalyHelye;
constexpr std::uint32_t Haromszogek = 1u << TD2C3S6::OsztalyHelye | 1u << TD2C3S15::OsztalyHelye;

template <int Index>
double Param(const TVElemTeljes& e) {
  return e.GetParam(Index).ValosSzam;
}
template <int Sor>
double VegEroja(const TVElemTeljes& e) {
  return VegEro(e, Sor);
}
// The largest stress of kind Tipus over the element, through its class's stress field.
template <int Tipus>
double LegnagyobbFeszultseg(const TVElemTeljes& e) {
  return static_cast<double>(VElemLeiro(e.Helyem())->Feszultseg->Max(e, Tipus));
}

constexpr TEredmenyOszlop Sorszam1{"Ssz.", "No.", ecSorszam, {4, 3}};
constexpr TEredmenyOszlop Sorszam2{"SSz.", "No.", ecSorszam, {4, 3}};
constexpr TEredmenyOszlop Csomopontok{"Glob.csp.", "Glob.node", ecCsomoPontok, {9, 9}};
// The axial force of a line element, with one exponent width in every table.
constexpr TEredmenyOszlop NormalEro{"N", "N", ecValos, {0, 0}, Vonalak, true, VegEroja<1>};
constexpr TEredmenyOszlop VonalA{"A", "A", ecValos, {0, 0}, Vonalak, false, Param<TD1C2::SorA>};
constexpr TEredmenyOszlop VonalE{"E", "E", ecValos, {0, 0}, Vonalak, false, Param<TD1C2::SorE>};

constexpr TEredmenyOszlop RacsrudOszlopok[] = {Sorszam1, Csomopontok, VonalA, VonalE, NormalEro};
constexpr TEredmenySzakasz RacsrudSzakaszok[] = {{"", false, RacsrudOszlopok}};

// The beam's data: its groups at the two ends, its local y axis and its section; after a
// calculation its end forces: N, the shears, the torque and the bending moments at both ends.
constexpr TEredmenyOszlop GerendaOszlopok1[] = {
    Sorszam1,
    Csomopontok,
    {"Csoport", "Group", ecEgeszPar, {7, 5}, 0, false, nullptr, nullptr,
     [](const TVElemTeljes& e) {
       return std::array<int, 2>{e.GetParam(TD1C2::SorKezdoCsoport).EgeszSzam,
                                 e.GetParam(TD1C2::SorVegCsoport).EgeszSzam};
     }},
    {"Y-teng.", "Y-axis", ecVektor, {0, 0}, 0, false, nullptr,
     [](const TVElemTeljes& e) { return e.SajatKoordRendsz->GetjEgysegVektor(); }},
    VonalA,
    VonalE,
    {"G", "G", ecValos, {0, 0}, 0, false, Param<TD1C2::SorG>},
    {"Ipo", "Ipo", ecValos, {0, 0}, 0, false, Param<TD1C2::SorIpo>},
    {"Iyy", "Iyy", ecValos, {0, 0}, 0, false, Param<TD1C2::SorIyy>},
    {"Izz", "Izz", ecValos, {0, 0}, 0, false, Param<TD1C2::SorIzz>},
};
constexpr TEredmenyOszlop GerendaOszlopok2[] = {
    Sorszam2,
    NormalEro,
    {"Qy", "Qy", ecValos, {0, 0}, 0, true, VegEroja<2>},
    {"Qz", "Qz", ecValos, {0, 0}, 0, true, VegEroja<3>},
    {"T", "T", ecValos, {0, 0}, 0, true, VegEroja<4>},
    {"My1", "My1", ecValos, {0, 0}, 0, true, VegEroja<6>},
    {"My2", "My2", ecValos, {0, 0}, 0, true, VegEroja<12>},
    {"Mz1", "Mz1", ecValos, {0, 0}, 0, true, VegEroja<5>},
    {"Mz2", "Mz2", ecValos, {0, 0}, 0, true, VegEroja<11>},
};
constexpr TEredmenySzakasz GerendaSzakaszok[] = {{"-1", false, GerendaOszlopok1},
                                                 {"-2", true, GerendaOszlopok2}};

// The triangles' data; after a calculation the largest stresses of the constant-strain
// triangle: the local ones, the principal ones, their spread and the reduced stress.
constexpr TEredmenyOszlop HaromszogOszlopok1[] = {
    Sorszam1,
    Csomopontok,
    {"Vast.", "Width", ecValos, {0, 0}, Haromszogek, false, Param<TD2C3::SorVastagsag>},
    {"E", "E", ecValos, {0, 0}, Haromszogek, false, Param<TD2C3::SorE>},
    {"Poisson szám", "Poissons ratio", ecValos, {12, 14}, Haromszogek, false, Param<TD2C3::SorPoisson>},
};
constexpr TEredmenyOszlop FeszultsegOszlopok[] = {
    Sorszam2,
    {"Lok x", "Local x", ecValos, {0, 0}, 0, true, LegnagyobbFeszultseg<1>},
    {"Lok y", "Local y", ecValos, {0, 0}, 0, true, LegnagyobbFeszultseg<2>},
    {"Lok xy", "Local xy", ecValos, {0, 0}, 0, true, LegnagyobbFeszultseg<3>},
    {"Fő 1", "Princ 1", ecValos, {0, 0}, 0, true, LegnagyobbFeszultseg<4>},
    {"Fő 2", "Princ 2", ecValos, {0, 0}, 0, true, LegnagyobbFeszultseg<5>},
    {"Fő 3", "Princ 3", ecValos, {0, 0}, 0, true, LegnagyobbFeszultseg<6>},
    {"Fő1-Fő3", "Pr1-Pr3", ecValos, {0, 0}, 0, true, LegnagyobbFeszultseg<7>},
    {"Red HMH", "Red HMH", ecValos, {0, 0}, 0, true, LegnagyobbFeszultseg<8>},
};
constexpr TEredmenySzakasz MembranSzakaszok[] = {{"-1", false, HaromszogOszlopok1},
                                                 {"-2", true, FeszultsegOszlopok}};
// The bending triangle's stresses are not written yet.
constexpr TEredmenySzakasz LemezSzakaszok[] = {
    {"-1", false, HaromszogOszlopok1},
    {"-2", false, {}, "Folyamatban...", "Under construction..."}};

// Own data of a bar: one-axis system, Hossz, A, E; of a beam: its system, two group
// bytes, seven section values; of the triangles: system, KettoY … mu (then the bending
// triangle's Ztag byte).
constexpr TVElemLeiro Leirok[] = {
    {TD1C2S2::OsztalyHelye, "TD1C2S2", 2, 105, {{{0, 12}, {0, 0}}}, nullptr, Uj<TD1C2S2>,
     TD1C2S2::SorTabla, RacsrudSzakaszok},
    {TD1C2S12::OsztalyHelye, "TD1C2S12", 2, 187, {{{0, 15}, {122, 7}}}, nullptr, Uj<TD1C2S12>,
     TD1C2S12::SorTabla, GerendaSzakaszok},
    {TD2C3S6::OsztalyHelye, "TD2C3S6", 3, 181, {{{0, 21}, {0, 0}}}, &AllandoFeszultseg, Uj<TD2C3S6>,
     TD2C3S6::SorTabla, MembranSzakaszok},
    {TD2C3S15::OsztalyHelye, "TD2C3S15", 3, 182, {{{0, 21}, {0, 0}}}, &LemezFeszultseg,
     Uj<TD2C3S15>, TD2C3S15::SorTabla, LemezSzakaszok},
};

}  // namespace

std::span<const TVElemLeiro> VElemLeirok() { return Leirok; }

double VegEro(const TVElemTeljes& e, int Sor) {
  const TMatrix* f = e.SajatTeherMatrix.get();
  if (!f || Sor > f->SorokSzama() || f->OszlopokSzama() < 1) return 0.0;
  return f->SzamOlv(Sor, 1);
}

const TVElemLeiro* VElemLeiro(std::uint8_t Helyem) {
  for (const TVElemLeiro& l : Leirok)
    if (l.Helyem == Helyem) return &l;
  return nullptr;
}

std::uint8_t LathatoSorokSzama(std::span<const TVElemParamSor> Sorok) {
  std::uint8_t n = 0;
  for (const TVElemParamSor& s : Sorok)
    if (s.Tipus != itErdektelen) ++n;
  return n;
}

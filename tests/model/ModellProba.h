// Small stand-ins for the element and item classes, made just far enough to exercise the
// node code: a two-node element that attaches its ends through CsomoPontHozzarendel the
// way the line elements do, and a nodal item of any kind.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "model/ModellAllapot.h"
#include "model/Osszetevok.h"
#include "model/TerhekEsKenyszerek.h"
#include "model/VElemAlap.h"
#include "model/VElemKezelo.h"

// Tag 1 behaves as a truss bar (displacements only, no groups), tag 2 as a beam
// (rotations too, groups Csop1 and Csop2 at its two ends).
class TProbaElem : public TVElem {
 public:
  explicit TProbaElem(std::uint8_t Tag = 1, std::uint8_t Csop1 = 0, std::uint8_t Csop2 = 0)
      : Tag(Tag), Csop{Csop1, Csop2} {
    CsomoPontokSzamanakBeallitasa(2);
    PSZ = 4;
  }

  TCsomopontiSzabadsagFokok SzabadsagFokFajtai(int) const override {
    return Tag == 2 ? TCsomopontiSzabadsagFokok{sfElmozdulas, sfElfordulas}
                    : TCsomopontiSzabadsagFokok{sfElmozdulas};
  }
  std::uint8_t GetCsoport(int Index) const override {
    return (Tag == 2 && (Index == 1 || Index == 2)) ? Csop[Index - 1] : 0;
  }
  std::uint8_t Helyem() const override { return Tag; }

  // 3, 4: node positions; 8: a real "A" value (> 0).
  bool SetParam(int Index, const TInformacio& Ertek) override {
    if (Index == 3 || Index == 4) {
      if (MozgatottCsomoPont) {
        ++Mozgatasok;  // a node moved: the ends stay, only the geometry would follow
        return true;
      }
      CsomoPontHozzarendel(this, Index - 2, Ertek.Vektor);
      return true;
    }
    if (Index == 8 && Ertek.ValosSzam > 0) {
      A = Ertek.ValosSzam;
      return true;
    }
    return false;
  }
  bool GetParamIrhato(int Index) const override { return Index == 3 || Index == 4 || Index == 8; }
  std::string GetParamMegnevezes(int) const override { return {}; }
  TInfoTipus GetParamTipus(int Index) const override {
    switch (Index) {
      case 1:
        return itSzoveg;
      case 2:
        return itEgesz;
      case 3:
      case 4:
        return itVektor;
      case 8:
        return itValos;
      default:
        return itErdektelen;
    }
  }
  TInformacio GetParam(int Index) const override {
    if (Index == 8) return InformacioValos(A);
    if ((Index == 3 || Index == 4) && CsomoPontok[Index - 3])
      return CsomoPontok[Index - 3]->GetParam(TCsomoPont::SorHely);
    return InformacioErdektelen();
  }
  TKiterjedes Kiterjedes() const override { return {}; }
  void Orokol() override {}
  void TranszformacioElott() override {}
  void TranszformacioUtan() override {}
  TTranszfOsszetevo* Create() const override { return new TProbaElem(Tag, Csop[0], Csop[1]); }

  std::uint8_t Tag;
  std::uint8_t Csop[2];
  double A = 1.0;
  int Mozgatasok = 0;
};

// A constraint, load or reaction with a given type, group and direction.
class TProbaTetel : public TTeherEsKenyszer {
 public:
  explicit TProbaTetel(TTeherEsKenyszerFajta Fajta, TSzabadsagfokTipus Tip = sfElmozdulas,
                       std::uint8_t Csoport = 0, T3DVektor Ir = {1, 0, 0})
      : TTeherEsKenyszer(Fajta) {
    Tipus = Tip;
    Csop = Csoport;
    Irany = Ir;
  }
  bool SetParam(int, const TInformacio&) override { return false; }
  bool GetParamIrhato(int) const override { return false; }
  std::string GetParamMegnevezes(int) const override { return {}; }
  TInfoTipus GetParamTipus(int) const override { return itErdektelen; }
  TInformacio GetParam(int) const override { return {}; }
  TKiterjedes Kiterjedes() const override { return {}; }
  void Orokol() override {}
  void TranszformacioElott() override {}
  void TranszformacioUtan() override {}
  TTranszfOsszetevo* Create() const override { return new TProbaTetel(Fajta(), Tipus, Csop); }
};

// An element of class Tag from P1 to P2, in VElemLista, attached as the model file
// reader and the element code attach it.
inline TProbaElem* Rud(const T3DVektor& P1, const T3DVektor& P2, std::uint8_t Tag = 1,
                       std::uint8_t Csop1 = 0, std::uint8_t Csop2 = 0) {
  auto* e = new TProbaElem(Tag, Csop1, Csop2);
  VElemLista.Hozzaad(e);
  CsomoPontHozzarendel(e, 1, P1);
  CsomoPontHozzarendel(e, 2, P2);
  return e;
}

inline TProbaTetel* Tetel(TCsomoPont* Csp, TTeherEsKenyszerFajta Fajta,
                          TSzabadsagfokTipus Tip = sfElmozdulas, std::uint8_t Csoport = 0) {
  auto* t = new TProbaTetel(Fajta, Tip, Csoport);
  t->SetCsomoPontomm(Csp);
  return t;
}

// Every test starts from, and leaves, the state of a fresh start.
class ModellTeszt : public ::testing::Test {
 protected:
  void SetUp() override { ModellAlaphelyzet(); }
  void TearDown() override {
    ModellAlaphelyzet();
    Ujrarajzolas = UresUjrarajzolas;
    Nyelv = 1;
  }
};

inline bool Egyenlo(const T3DVektor& a, const T3DVektor& b) { return EgyenloE(a, b); }

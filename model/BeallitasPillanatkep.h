// The settings as one value: what the settings window remembers before it is shown,
// writes back when it is cancelled, and compares when it is closed with OK (every
// setting the model file stores, the four scales but the symbol scale included).
#pragma once

#include <string>
#include <vector>

#include "model/Beallitasok.h"

struct TBeallitasPillanatkep {
  TSkalazasiMod Skalazas = smAllando;
  double HosszLeptek = 1.0;
  double EroLeptek = 1.0;
  double NyomatekLeptek = 1.0;
  bool CsakNezetben = false;
  double Deformacio = 1.0;
  bool Jelmagyarazat = true;
  int SzoHosszErtek = AlapSzoHossz;
  int Kerekites = 9;
  int NRkulErtek = 3;
  bool NRkulAlkalmazva = true;
  TSzovegFajlMod SzovegFajl = fmFelulIras;
  TSzamFormatum Vektor, Skalar, Egyenlet, SzovegFajlSzam;
  bool Savos = false;
};

// The current settings.
TBeallitasPillanatkep BeallitasPillanatkep();
// Every remembered value written back, the scales through their properties (with their
// side effects), the word length unchecked (a snapshot only holds accepted values).
void BeallitasVisszaallitas(const TBeallitasPillanatkep& P);
// The names of the settings in which a and b differ, in the order of the fields above;
// of a number format its kind and active precision count (the remembered other
// precision only follows the kind).
std::vector<std::string> ElteroBeallitasok(const TBeallitasPillanatkep& a,
                                           const TBeallitasPillanatkep& b);

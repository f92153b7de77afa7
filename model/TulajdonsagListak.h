// The eight lists of distinct material and section values in use by the finite
// elements, each in order of first appearance, and the operations the elements and the
// property window use on them.
#pragma once

#include <array>
#include <vector>

class TOsszetevoLista;

using TErtekLista = std::vector<double>;

// The lists by number: 1 cross-section area A, 2 Young's modulus E, 3 shear modulus G,
// 4 torsional moment of inertia, 5 Iyy, 6 Izz, 7 plate thickness t, 8 Poisson's ratio.
enum TTulajdonsagListaSorszam : int {
  tlKeresztmetszet = 1,
  tlRugalmassagiModulus = 2,
  tlNyirasiModulus = 3,
  tlCsavarasiInercia = 4,
  tlIyy = 5,
  tlIzz = 6,
  tlVastagsag = 7,
  tlPoisson = 8,
};
inline constexpr int TulajdonsagListakSzama = 8;

// List Sorszam (1..8); null for any other number.
TErtekLista* TulajdonsagLista(int Sorszam);

// Appends x unless a value exactly equal to x is in the list. A value that is not
// finite is not taken: a NaN could never be found again to be removed.
void ErtekFelvetele(TErtekLista* Lista, double x);
// Counts the components of Osszetevok whose parameter Index is a real (itValos) equal
// to x exactly; when there is none, removes x from Lista.
void ErtekTorlese(TErtekLista* Lista, const TOsszetevoLista& Osszetevok, int Index, double x);
// The value after x (Elore; after the last comes the first) or before it (before the
// first comes the last); the first entry when x is not in the list. False only for a
// missing or empty list (Ertek unchanged).
bool SzomszedosErtek(const TErtekLista* Lista, bool Elore, double x, double& Ertek);
// Empties all eight lists (new model).
void ListakTorlese();

// Pieces shared by the source files of FileKezelo only: the section names, the safe file replacement and the caption refresh.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/FileKezelo.h"

// The section's name in both languages.
TKetNyelvuSzoveg SzakaszNevKetNyelven(int Szakasz);

// The number of points of a drawing-element type and whether a real follows them.
int RajzElemPontjai(std::uint8_t Tipus);
bool RajzElemnekValosaVan(std::uint8_t Tipus);

// Writes Tartalom to FajlNev through a complete new file beside it; EFajlHiba on failure
// (its text names a model file when Modell, else the result text file), the old file
// untouched.
void FajlCsere(const std::string& FajlNev, const std::string& Tartalom, bool Modell);

// Shows FoAblakFelirata through FeliratBeallitas.
void FeliratFrissitese();

// ModellFajlElemzes for an image that this program wrote (an undo step): the same checks
// except that the element records are not tried on their classes, which building the
// model does anyway.
TModellFajl SajatModellKepElemzese(std::string_view Bajtok);

// MunkamenetAlaphelyzet without its notifications, keeping the file name: the reader
// clears with it and tells the listeners once the model is built.
void MunkamenetTorlese();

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
// The part of it that leaves the model alone: settings, view, colours, stress colouring
// and the stored window states back to a new model's.
void BeallitasokTorlese();

// Turns the model in memory, which must have been built from the image Regi and not
// changed since, into the model that building the image Uj gives, when the two differ
// only in the header, in element records of the same class on the same nodes (their
// materials and sections; up to about a quarter of the elements) and in the direction,
// group or value of constraints and loads (everything else, the counts and each item's
// kind and node included, the same). Beallitasok: the headers differ in more than the
// view that the model in memory has, so the settings are set as a build sets them.
// False, with nothing changed, for any other pair; then only a full build will do.
// EProgramHiba when the result is not the image Uj: the caller then builds it in full.
// EpitesiRend: the model is one that actions made whose image is Regi, and it is put
// into a build's orders as well (EpitesiRendHelyreallitasa).
bool ErtekValtozasFelepitese(std::string_view Regi, std::string_view Uj, bool Beallitasok, bool EpitesiRend = false);
// The same for two images that differ only in a tail of elements that one of them has
// past the other's (elements added at the end, perhaps with nodes of their own at the end
// of the node list, in the global system), their headers only in the view: the tail is
// made or freed, and the model is put into a build's orders (EpitesiRendHelyreallitasa).
// The model in memory must be the build of Regi, or a model that actions made whose
// image is Regi, with no display triangle (EpitesiRendbeAllithato) before and after.
// False, with nothing changed, for any other pair; EProgramHiba when the result is not
// the image Uj.
bool VegiValtozasFelepitese(std::string_view Regi, std::string_view Uj);

// The same for two images whose element lists differ by records left out of one of them
// or, as long, at some places (up to about a quarter of the elements); whose node lists
// differ between a common head and tail (the element and item records compared with
// their node numbers mapped, each new node in the global system); whose constraint and
// load lists differ in the same ways; their headers only in the view. The elements and
// items that go are freed (with the nodes that only they held), the new ones made at their
// places, and the model put into a build's orders. Same conditions and results as above.
bool AblakValtozasFelepitese(std::string_view Regi, std::string_view Uj);

// A model that user actions made may differ from the build of its own image only in the
// orders that the history of the actions set: each node's elements, the distinct-value
// lists, the projection list (and the freedom numbers of a calculation long gone). EpitesiRendbeAllithato: whether those are
// all (no element with a display triangle, every node at its place with no displacement
// shown); EpitesiRendHelyreallitasa then puts them into the build's orders.
bool EpitesiRendbeAllithato();
void EpitesiRendHelyreallitasa();


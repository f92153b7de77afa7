// Typed parameter values as the windows show and read them: the display text by the
// number formats of the settings, the editor's full-precision text, and the value read
// back from a text. Numbers use the decimal separator TizedesJel; booleans and the
// coded directions use the current language's words and the direction names.
#pragma once

#include <string>
#include <string_view>

#include "model/InformacioKezelo.h"

// The display text: itVektor by the vector format, itValos by the scalar format,
// itEgesz in decimal, itSzoveg the text itself, itBool "Be"/"Ki" ("On"/"Off" in
// English), itVektorKodolt the direction name ("x" … "-z", "/" for any other vector);
// itErdektelen the empty text.
std::string InformacioSzovegge(const TInformacio& Ertek);

// The editor's text: as InformacioSzovegge, but vectors with 15 decimals in the general
// form and reals in the shortest general form without rounding.
std::string InformacioSzerkesztoSzovege(const TInformacio& Ertek);

// Reads Szoveg as a value of type Tipus into Ertek (its InformacioTipus := Tipus):
// itVektor the text form "( A ; B ; C )", itValos one real, itEgesz a decimal integer
// (blanks around it and a sign allowed, 32 bits), itSzoveg the text unchanged, itBool
// exactly the current language's "Be"/"Ki" ("On"/"Off"), itVektorKodolt a direction name
// in any case. Numbers that are not finite are refused. False when the text does not
// convert (and for itErdektelen); Ertek may then be partly written.
bool SzovegbolInformacio(std::string_view Szoveg, TInfoTipus Tipus, TInformacio& Ertek);

// The boolean's word in the current language.
const char* BoolSzovegge(bool b);

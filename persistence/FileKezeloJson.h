// The results of a calculation as a document of the JSON library, shared by the JSON
// and the CSV writers so that both carry the same content.
#pragma once

#include <nlohmann/json.hpp>

#include "analysis/StatikusSzamitas.h"

// The object EredmenyJson writes (see there).
nlohmann::ordered_json EredmenyDokumentum(const TSzamitasEredmenye& Eredmeny, bool Matrixszal);

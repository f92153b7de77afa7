// The results of one component as rows of the property window in EVALUATION: a node's
// displacement and its rotations per element group, an element's end forces (a
// triangle's eight stress kinds at its three corners), a constraint's reaction. Every
// number in the equation-system number format.
#pragma once

#include <string>
#include <utility>
#include <vector>

class TOsszetevo;

using TEredmenySor = std::pair<std::string, std::string>;  // label, value text

// Empty while there are no results, and for a component without results of its own
// (a load, a drawing element).
std::vector<TEredmenySor> OsszetevoEredmenySorai(const TOsszetevo& C);

// The order the Groups window lists groups in, without Qt, so the command line lists them alike.
#pragma once

#include <string>
#include <vector>

namespace runbolt {

// Sorts UTF-8 names by their simple case folding (one code point at a time), then by the names themselves,
// both compared as UTF-16: QString::toCaseFolded() and QString's own comparison, as the Groups window sorts.
void SortGroupNames(std::vector<std::string>& names);

} // namespace runbolt

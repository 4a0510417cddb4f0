#pragma once
// A small version-3 game TINY in Spring 1901, written as files: France with an
// army in Paris ordered to Burgundy.
//
//   par --- bur
//     \     /
//      mar

#include <string>

#include "support/temp_dir.h"

namespace brelox::testing {

// Writes TINY.GMF, .MAP, .TYP and the S01 countries, units and orders files
// into `dir` (under the sub-folder `sub` when not empty), with lower-case file
// names when `lowerCase` is set.
void writeTinyGame(const TempDir& dir, const std::string& sub = "", bool lowerCase = false);

}  // namespace brelox::testing

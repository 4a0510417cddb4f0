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

// Turns TINY's Spring 1901 (written by writeTinyGame into `dir`) into a
// battle: Gascony is added next to Paris and Marseilles, and a German army
// from Burgundy, supported from Marseilles, dislodges the French army in
// Paris, whose one retreat is Gascony.
void writeTinyRetreat(const TempDir& dir);

// Moves TINY (written by writeTinyGame into `dir`) to Autumn 1901 with the
// French army holding in Paris: France owns Paris and Marseilles and builds
// one unit.
void writeTinyBuild(const TempDir& dir);

}  // namespace brelox::testing

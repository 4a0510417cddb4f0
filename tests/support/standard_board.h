#pragma once
// The standard board loaded into a game state: the version-3 templates in
// data/ (map, unit types, the 1901 units and countries), or the version-2
// sample game OLDV2 at Spring 1901.

#include "data/game_state.h"

namespace brelox::testing {

// Loads the board; false when a file could not be read.
bool loadStandardBoard(GameState& gs, int gameVersion = 3);

}  // namespace brelox::testing

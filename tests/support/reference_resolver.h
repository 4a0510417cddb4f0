#pragma once
// The move resolution as first written: every pass weighs every move again by
// comparing the order table's texts, and the settled-pass check runs on a copy
// of the whole table. Slow but plain; the program's resolver must agree with
// it on every season, log lines included.

#include "data/game_state.h"

namespace brelox::testing {

// Support cutting, the move passes and convoy disruption, as resolveMoves.
bool resolveMovesByName(GameState& gs);

}  // namespace brelox::testing

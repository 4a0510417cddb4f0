#pragma once
// Support cutting: before any move is resolved, a support attacked by another
// country's unit is cut and adds nothing. Cutting depends only on what is
// ordered, never on whether the attack succeeds.

namespace brelox {

struct GameState;

// Tests every active support against the orders aimed at the supporter's
// province: supports of moves first, then supports of holds, each in row
// order. A cut support gets supportCut and failed; every attack is logged as
// " was cut" or, from the supporter's own country, " was not cut".
void cutSupports(GameState& gs);

}  // namespace brelox

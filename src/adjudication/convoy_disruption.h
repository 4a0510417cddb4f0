#pragma once
// Convoy disruption. Moves are first resolved as if every convoy worked; then
// a dislodged convoying fleet breaks the convoy it serves, and the season is
// resolved again with that convoy's orders failed for good.

namespace brelox {

struct GameState;

// Finds the first convoy order, in row order, whose fleet was dislodged and
// whose convoy is not yet broken. Marks it convoyBroken and fails the convoyed
// move, the convoy's other convoy orders and the move's supports, logging
// each. False when there is no such fleet.
bool findBrokenConvoy(GameState& gs);

// Clears every support cut, and every failed and dislodged flag except those
// the broken convoys keep, before the season is resolved again.
void resetForReresolution(GameState& gs);

}  // namespace brelox

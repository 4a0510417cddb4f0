#pragma once
// Cross-checks run after every order has been parsed: supports and convoys are
// matched with the orders of the units they name, implied moves and holds are
// added, convoyed moves are checked for an unbroken chain of fleets, and every
// unit left without an order gets a hold. Each decision is one line of the
// processing log; a disagreement makes the support, convoy or move illegal.
//
// Rows marked misordered are skipped everywhere. Rows appended here may take
// the order table past the 51 orders an orders file may hold.

namespace brelox {

struct GameState;

// Supports of a move, then supports of a hold. Pass 0 takes the supports of
// units of the supporter's own country (no possessive), pass 1 the others.
void checkSupports(GameState& gs, int pass);

// Convoys, with the same passes as checkSupports.
void checkConvoys(GameState& gs, int pass);

// Groups the convoys by army and walks each group's fleets from the army to
// the destination; a move by convoy without convoys, or with a broken or
// branching chain, becomes illegal along with its convoys.
void checkConvoyChains(GameState& gs);

// Gives every unit without an order an unordered hold, then reports when the
// rows do not add up to one per unit.
void addUnorderedHolds(GameState& gs);

}  // namespace brelox

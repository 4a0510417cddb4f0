#pragma once
// The resolution loop of an adjudication run: support cutting, the move
// passes, their results, and convoy disruption, repeated until no dislodged
// convoying fleet is left unhandled.

namespace brelox {

struct GameState;

// Resolves the season's moves on the cross-checked order table. Leaves the
// failed, dislodged and supportCut flags for the reports and retreats. False,
// with "Unrecoverable loop in orders analysis" on the status line, when the
// moves are still undetermined after pass 20.
bool resolveMoves(GameState& gs);

}  // namespace brelox

#pragma once
// The season loader: every operation that needs the board reads it afresh.

namespace brelox {

struct GameState;

// Reads, in this order, the map file, the unit types, the current season's
// units file and, when `withOrders` is set, its orders file. Two units in one
// province are a failure of the units file ("Two units in PROV"). Clears
// misorderCount first. Stops at the first failure, which the reader concerned
// has already shown in a message box titled with its file's caption, and
// returns false; tables read before it keep their new contents.
bool loadSeason(GameState& gs, bool withOrders);

}  // namespace brelox

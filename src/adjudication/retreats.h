#pragma once
// Retreats: every dislodged unit retreats where the game master chooses or is
// disbanded; retreats that collide are cancelled. Then next season's units
// file and the unit moves file (the moves animation's script) are written.

#include <string>
#include <vector>

namespace brelox {

struct GameState;
struct Order;

// Where a dislodged unit may go: a province and a coast with its final "c"
// ("nc"), or no coast.
struct RetreatOption {
    std::string province;
    std::string coast;
    bool operator==(const RetreatOption&) const = default;
};

// The retreat options of the dislodged unit of `row`, in the adjacency order
// of the location it stands on: neighbours it may enter that no unit holds
// after the moves, that the attacker did not come from and that no move by an
// undislodged unit tried to enter.
std::vector<RetreatOption> retreatOptions(const GameState& gs, int row);

// Asks the game master where the unit of `row` retreats ("Set Retreats") when
// it has any option, and sets the row's retreatProv, retreatCoast and
// disbandReason; logs the decision.
void chooseRetreat(GameState& gs, int row);

// The unit moves file line of an order row: owner, type, and the unit's
// location at each step (start, move target, bounce back, retreat).
std::string unitMovesLine(const Order& o);

// Settles every retreat in row order, cancels colliding retreats and writes
// next season's units file and the unit moves file (movement lines in
// version-3 games; emptied in version-2 games). A write error shows a message
// box titled nextUnitsTitle and returns false.
bool settleRetreats(GameState& gs);

}  // namespace brelox

#pragma once
// Checks on a loaded board that the tests of the shipped boards and sample
// games share.

#include <string>

#include "data/game_state.h"

namespace brelox::testing {

// True when the unit's type may stand where the unit is: a land type on the
// province row of a land or coastal province, any other type on a sea
// province or on the coast row whose coast name is the unit's coast (in a
// version-2 game: on a coastal province, at one of its split coast letters
// when it has them).
bool unitCanStand(const GameState& gs, const Unit& unit);

// Empty when every unit of the unit table has exactly one order whose unit 1
// is written as its type, "(", its province and ")" (spaces ignored);
// otherwise a description of the first unit or order that breaks this.
std::string ordersCoverUnits(const GameState& gs);

}  // namespace brelox::testing

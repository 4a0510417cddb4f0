#pragma once
// The order parser: reads one row of the order table, splits its text into the
// order's kind, units, provinces and coasts, ties the units to the unit table
// and checks the order against the map. Every failure shows its message on the
// status line and is told apart by the result class.

namespace brelox {

struct GameState;

// Result classes of parseOrder.
inline constexpr int kOrderEmpty = -1;  // the row's text is empty; nothing was done
inline constexpr int kOrderNoUnit = 0;  // unit 1 is unknown or already ordered
inline constexpr int kOrderWrong = 1;   // unit 1 is known, the rest of the order is wrong
inline constexpr int kOrderValid = 2;   // the order is valid

// Parses row `row` of gs.orders: clears it, fills its parse fields, marks the
// owner of unit 1 as having sent orders and returns the result class. The
// earlier rows must have been parsed already ("Unit 1 already ordered").
int parseOrder(GameState& gs, int row);

}  // namespace brelox

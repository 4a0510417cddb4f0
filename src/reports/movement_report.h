#pragma once
// The season's output file: the movement results in the normal, condensed or
// JUDGE style, one section per country that owned a centre at the start of
// the season, then the orders whose unit could not be identified.

#include <string>

namespace brelox {

struct GameState;

// Writes the output file (outputPath) anew with the movement results. A write
// error shows a message box titled outputTitle and returns false.
bool writeMovementReport(GameState& gs);

// Appends the order of `row` and its results to `out` in the report's style,
// without ending the line. `out` holds the file written so far; its last line
// is the one being written (the normal style pads it to resultColumn).
void writeOrderResult(const GameState& gs, std::string& out, int row);

}  // namespace brelox

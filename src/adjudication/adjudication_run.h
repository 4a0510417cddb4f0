#pragma once
// One season from its files to next season's files.

namespace brelox {

struct GameState;

// Adjudicates the current season: loads it with its orders, parses every order
// (asking the game master about faulty ones), cross-checks the orders,
// resolves the moves, writes the output file, settles retreats and, after an
// autumn, ownership and adjustments. Returns false when the run stopped early
// (failed load, "Stop" on a faulty order, pass limit); then nothing was
// written. The writing steps report their own errors and never stop the run;
// the files they could not write are left in GameState::failedWrites, and
// the steps that would read or append to such a file leave that part out.
// When the front end abandons the run from a retreat or adjustment dialog,
// the run returns false after that step; the files written up to and in that
// step stay.
bool runAdjudication(GameState& gs);

}  // namespace brelox

#pragma once
// The Adjudicate command without its window: refresh the season, run the
// adjudication, refresh again, show the result and optionally advance. The
// desktop program and the command-line tool both call it.

#include <functional>

namespace brelox {

struct GameState;

// What a front end adds to the command.
struct AdjudicateHooks {
    // Draws and saves the season's map bitmap silently (option 0x1, version 3).
    std::function<void(GameState&)> drawSeasonMap;
    // Shows the season's output file (option 0x800) in place of the status
    // line "Adjudication complete".
    std::function<void(GameState&)> showOutput;
};

// Runs the command on the open game. Returns runAdjudication's result; on
// false the status line keeps the run's last message and nothing else is done.
bool adjudicateCommand(GameState& gs, const AdjudicateHooks& hooks);

}  // namespace brelox

#include "adjudication/adjudication_run.h"

#include "data/game_state.h"
#include "data/season_loader.h"

namespace brelox {

bool runAdjudication(GameState& gs) {
    // The board, the units and the order lines.
    if (!loadSeason(gs, true)) return false;

    // TODO: parse every order row, asking about faulty ones (order parsing
    // has not landed yet).

    // The log shows this run's lines only when the game master wants to see them.
    if (gs.option(opt::ShowProcessing)) {
        gs.ui().clearLog();
        gs.ui().showLog(true);
    }

    // TODO: cross-checks (supports, convoys, convoy chains, unordered holds).
    // TODO: resolution loop (resolveMoves).
    // TODO: first output file, retreats, output file again, ownership,
    // adjustments.
    return true;
}

}  // namespace brelox

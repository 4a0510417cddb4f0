#include "adjudication/adjudication_run.h"

#include "adjudication/resolution_loop.h"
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
    // Supports, moves and convoys; stops the run when the passes do not settle.
    if (!resolveMoves(gs)) return false;

    // TODO: first output file, retreats, output file again, ownership,
    // adjustments.
    return true;
}

}  // namespace brelox

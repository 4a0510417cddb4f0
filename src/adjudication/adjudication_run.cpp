#include "adjudication/adjudication_run.h"

#include "adjudication/resolution_loop.h"
#include "data/game_state.h"
#include "data/season_loader.h"
#include "orders/parse_loop.h"

namespace brelox {

bool runAdjudication(GameState& gs) {
    // The board, the units and the order lines.
    if (!loadSeason(gs, true)) return false;

    // Every order parsed in row order; the game master judges faulty ones.
    if (!parseOrders(gs)) return false;

    // The log shows this run's lines only when the game master wants to see them.
    if (gs.option(opt::ShowProcessing)) {
        gs.ui().clearLog();
        gs.ui().showLog(true);
    }

    // Supports and convoys matched with the orders they serve; implied and
    // unordered holds added.
    crossCheckOrders(gs);

    // Support cutting, move passes and convoy disruption.
    if (!resolveMoves(gs)) return false;

    // TODO: first output file, retreats, output file again, ownership and
    // adjustments (the writing steps have not landed yet).
    return true;
}

}  // namespace brelox

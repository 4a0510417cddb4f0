#include "adjudication/adjudication_run.h"

#include "adjudication/adjustments.h"
#include "adjudication/ownership.h"
#include "adjudication/resolution_loop.h"
#include "adjudication/retreats.h"
#include "data/game_state.h"
#include "data/season_loader.h"
#include "orders/parse_loop.h"
#include "reports/movement_report.h"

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

    // The writing steps report their own errors and never stop the run: the
    // first output file lets the game master look at the results while
    // choosing retreats; the second shows the retreats.
    writeMovementReport(gs);
    settleRetreats(gs);
    writeMovementReport(gs);
    updateOwnership(gs);
    settleAdjustments(gs);
    return true;
}

}  // namespace brelox

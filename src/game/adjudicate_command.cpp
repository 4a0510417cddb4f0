#include "game/adjudicate_command.h"

#include "adjudication/adjudication_run.h"
#include "data/game_state.h"
#include "game/game_session.h"

namespace brelox {

bool adjudicateCommand(GameState& gs, const AdjudicateHooks& hooks) {
    changeSeason(gs, 0, false);
    {
        BusyPointer busy(gs.ui());
        if (!runAdjudication(gs)) return false;
        if (gs.option(opt::AutoBitmap) && gs.gameInfo.gameVersion > 2 && hooks.drawSeasonMap) {
            hooks.drawSeasonMap(gs);
        }
        changeSeason(gs, 0, true);
    }
    if (gs.option(opt::ShowOutput) && hooks.showOutput) {
        hooks.showOutput(gs);
    } else {
        showStatus(gs, "Adjudication complete");
    }
    if (gs.option(opt::AdvanceSeason)) changeSeason(gs, 1, false);
    return true;
}

}  // namespace brelox

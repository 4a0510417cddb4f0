#include "orders/parse_loop.h"

#include "data/game_state.h"
#include "data/lookups.h"
#include "game/front_end.h"
#include "orders/cross_checks.h"
#include "orders/parser.h"

namespace brelox {

bool parseOrders(GameState& gs) {
    const ScopedLocationIndex index(gs);
    for (int i = 0; i < gs.orderCount(); ++i) {
        const int resultClass = parseOrder(gs, i);
        if (resultClass == kOrderEmpty) break;
        if (resultClass == kOrderValid) continue;
        if (!confirmOrderError(gs, i, resultClass == kOrderWrong)) {
            showStatus(gs, "Order processing terminated");
            return false;
        }
    }
    return true;
}

void crossCheckOrders(GameState& gs) {
    const ScopedLocationIndex index(gs);
    checkSupports(gs, 0);
    checkConvoys(gs, 0);
    checkSupports(gs, 1);
    checkConvoys(gs, 1);
    checkConvoyChains(gs);
    addUnorderedHolds(gs);
}

}  // namespace brelox

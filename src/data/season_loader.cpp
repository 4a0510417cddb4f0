#include "data/season_loader.h"

#include <cassert>

#include "data/game_state.h"
#include "data/map_file.h"
#include "data/units_file.h"
#include "orders/orders_file.h"

namespace brelox {

bool loadSeason(GameState& gs, bool withOrders) {
    gs.misorderCount = 0;
    if (!readMapFile(gs)) return false;
    if (!readUnitTypes(gs)) return false;
    if (!readUnitsFile(gs, gs.unitsPath, gs.unitsTitle)) return false;
    if (withOrders && !readOrdersFile(gs)) return false;
    assert(gs.locationCount() <= kMaxLocations && gs.unitTypeCount() <= kMaxUnitTypes);
    assert(gs.unitCount() <= kMaxUnits);
    assert(!withOrders || gs.orderCount() <= kMaxOrdersInFile);
    return true;
}

}  // namespace brelox

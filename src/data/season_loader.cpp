#include "data/season_loader.h"

#include <cassert>
#include <string>

#include "data/game_state.h"
#include "data/map_file.h"
#include "data/text_file.h"
#include "data/units_file.h"
#include "orders/orders_file.h"

namespace brelox {

namespace {

// The province of the first unit that stands where an earlier unit stands
// (letter case aside), or empty when every unit has a province of its own.
std::string sharedProvince(const GameState& gs) {
    for (int i = 1; i < gs.unitCount(); ++i) {
        const std::string& province = gs.units[static_cast<std::size_t>(i)].province;
        if (trim(province).empty()) continue;
        for (int j = 0; j < i; ++j) {
            if (equalsIgnoreCase(gs.units[static_cast<std::size_t>(j)].province, province)) {
                return province;
            }
        }
    }
    return {};
}

}  // namespace

bool loadSeason(GameState& gs, bool withOrders) {
    gs.misorderCount = 0;
    if (!readMapFile(gs)) return false;
    if (!readUnitTypes(gs)) return false;
    if (!readUnitsFile(gs, gs.unitsPath, gs.unitsTitle)) return false;
    // A second unit in a province would get no order and be lost from next
    // season's units file.
    if (const std::string province = sharedProvince(gs); !province.empty()) {
        messageBox(gs, "Two units in " + province, gs.unitsTitle);
        return false;
    }
    if (withOrders && !readOrdersFile(gs)) return false;
    assert(gs.locationCount() <= kMaxLocations && gs.unitTypeCount() <= kMaxUnitTypes);
    assert(gs.unitCount() <= kMaxUnits);
    assert(!withOrders || gs.orderCount() <= kMaxOrdersInFile);
    return true;
}

}  // namespace brelox

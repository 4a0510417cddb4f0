#include "support/board_checks.h"

#include <algorithm>

#include "data/lookups.h"

namespace brelox::testing {

bool unitCanStand(const GameState& gs, const Unit& unit) {
    const int t = findUnitType(gs, unit.type);
    if (t < 0) return false;
    const UnitType& type = gs.unitTypes[t];
    if (gs.gameInfo.gameVersion < 3) {
        // One row per province; split coasts are letters on that row.
        const int p = findProvince(gs, unit.province);
        if (p < 0) return false;
        const Location& row = gs.locations[p];
        if (type.isLand()) return unit.coast.empty() && (row.terrain == "L" || row.terrain == "C");
        if (row.terrain == "S") return unit.coast.empty();
        if (row.terrain != "C") return false;
        if (row.splitCoast1 == " ") return unit.coast.empty();
        return unit.coast == row.splitCoast1 || unit.coast == row.splitCoast2;
    }
    for (const Location& row : gs.locations) {
        if (row.abbrev != unit.province) continue;
        const bool coastRow = row.coastFlag == "C";
        if (type.isLand()) {
            if (!coastRow && unit.coast.empty() &&
                (row.terrain == type.terrain1 || row.terrain == type.terrain2))
                return true;
        } else if (coastRow) {
            if (type.terrain2 == "C" && row.coastName == unit.coast) return true;
        } else if (row.terrain == "S" && type.terrain3 == "S" && unit.coast.empty()) {
            return true;
        }
    }
    return false;
}

std::string ordersCoverUnits(const GameState& gs) {
    std::vector<int> times(gs.units.size(), 0);
    for (const Order& order : gs.orders) {
        std::string text = order.text;
        text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
        const auto open = text.find('(');
        if (open == std::string::npos || text.size() < open + 5 || text[open + 4] != ')')
            return "no unit in order \"" + order.text + "\"";
        const std::string type = text.substr(0, open);
        const std::string province = text.substr(open + 1, 3);
        const int u = findUnitAt(gs, province, true);
        if (u < 0 || gs.units[u].type != type) return "no such unit: \"" + order.text + "\"";
        ++times[u];
    }
    for (std::size_t u = 0; u < times.size(); ++u) {
        if (times[u] != 1)
            return gs.units[u].type + "(" + gs.units[u].province + ") has " +
                   std::to_string(times[u]) + " orders";
    }
    return {};
}

}  // namespace brelox::testing

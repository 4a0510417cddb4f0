#include "data/lookups.h"

#include <algorithm>
#include <cctype>

#include "data/game_state.h"

namespace brelox {

namespace {

std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

int findLocationFrom(const GameState& gs, const std::string& abbrev, int start) {
    for (int i = std::max(start, 0); i < gs.locationCount(); ++i) {
        if (gs.locations[i].abbrev == abbrev) return i;
    }
    return -1;
}

int findProvince(const GameState& gs, const std::string& abbrev) {
    for (int i = 0; i < gs.locationCount(); ++i) {
        const Location& loc = gs.locations[i];
        if (loc.abbrev == abbrev && loc.coastFlag.empty()) return i;
    }
    return -1;
}

int findUnitType(const GameState& gs, const std::string& abbrev) {
    for (int i = 0; i < gs.unitTypeCount(); ++i) {
        if (gs.unitTypes[i].abbrev == abbrev) return i;
    }
    return -1;
}

int findUnitAt(const GameState& gs, const std::string& province, bool exactCase) {
    const std::string wanted = exactCase ? province : upper(province);
    for (int i = 0; i < gs.unitCount(); ++i) {
        const std::string& prov = gs.units[i].province;
        if ((exactCase ? prov : upper(prov)) == wanted) return i;
    }
    return -1;
}

int findCountryByPossessive(const GameState& gs, const std::string& abbrev,
                            const std::string& possessive) {
    if (possessive.empty()) return -2;
    for (int i = 0; i < gs.countryCount(); ++i) {
        const Country& c = gs.countries[i];
        if (c.abbrev == abbrev && c.possessive == possessive) return i;
    }
    return -1;
}

void markOrdersReceived(GameState& gs, int unitRow) {
    if (unitRow < 0 || unitRow >= gs.unitCount()) return;
    const std::string& owner = gs.units[unitRow].country;
    for (Country& c : gs.countries) {
        if (c.abbrev == owner) c.ordersReceived = true;
    }
}

bool provincesAdjacent(const GameState& gs, const std::string& province1,
                       const std::string& province2) {
    for (const Location& loc : gs.locations) {
        if (loc.abbrev != province1) continue;
        for (const std::string& link : loc.adjacent) {
            if (link.substr(0, 3) == province2) return true;
        }
    }
    return false;
}

}  // namespace brelox

#pragma once
// A small board for the order tests, built in memory in either map generation.
//
//                pic
//                 |                 pic, par, bur   inland
//     gas ------ par ------ bur     gas, mar, por   coastal, one coast
//      |  \       |       /         spa             coastal, north and south
//      |   +---- mar ----+                           coasts
//      |        /   \                mao, nao, wes   sea
//     mao ---- spa   wes
//      |  \     |                    gas also borders spa, mao borders wes
//     nao ---- por
//
// Army links: par-gas, par-bur, par-mar, par-pic, bur-gas, bur-mar, gas-mar,
// gas-spa, mar-spa, spa-por.
// Fleet links: gas-mao, gas-spa(nc), mao-spa(nc), mao-spa(sc), mao-por,
// mao-wes, mao-nao, nao-por, por-spa(nc), por-spa(sc), spa(sc)-mar,
// spa(sc)-wes, wes-mar.
// Version 2 only: pic has a three-character link to bur, usable by no unit.
//
// Units: French (F) A par, A gas, F spa/sc, F mao, A lon (lon is not on the
// map), and on version 3 Gar bur (cannot move or support) and Spy pic (cannot
// be supported), on version 2 A bur and A pic; German (G) A por, F wes, A mar.

#include <string>
#include <vector>

#include "data/game_state.h"

namespace brelox::testing {

inline Location v3Row(std::string abbrev, std::string coastFlag, std::string coastName,
                      std::string terrain, std::vector<std::string> links) {
    Location l;
    l.abbrev = std::move(abbrev);
    l.coastFlag = std::move(coastFlag);
    l.coastName = std::move(coastName);
    l.terrain = std::move(terrain);
    l.adjacent = std::move(links);
    return l;
}

inline Location v2Row(std::string abbrev, std::string terrain, std::string split1,
                      std::string split2, std::vector<std::string> links) {
    Location l;
    l.abbrev = std::move(abbrev);
    l.terrain = std::move(terrain);
    l.splitCoast1 = std::move(split1);
    l.splitCoast2 = std::move(split2);
    l.adjacent = std::move(links);
    return l;
}

inline UnitType unitType(std::string abbrev, std::string t1, std::string t2, std::string t3,
                         int moveRange, std::string canSupport, std::string canBeSupported) {
    UnitType t;
    t.abbrev = std::move(abbrev);
    t.terrain1 = std::move(t1);
    t.terrain2 = std::move(t2);
    t.terrain3 = std::move(t3);
    t.moveRange = moveRange;
    t.canSupport = std::move(canSupport);
    t.canBeSupported = std::move(canBeSupported);
    return t;
}

inline Country country(std::string abbrev, std::string possessive) {
    Country c;
    c.name = possessive;
    c.abbrev = std::move(abbrev);
    c.possessive = std::move(possessive);
    return c;
}

// Fills the board, unit types, countries and units of `gs` for the given
// generation (2 or 3).
inline void buildFixtureBoard(GameState& gs, int version) {
    gs.gameInfo.gameVersion = version;
    if (version >= 3) {
        gs.locations = {
            v3Row("par", "", "", "L", {"gas", "bur", "mar", "pic"}),
            v3Row("pic", "", "", "L", {"par"}),
            v3Row("bur", "", "", "L", {"par", "gas", "mar"}),
            v3Row("gas", "", "", "C", {"par", "bur", "mar", "spa"}),
            v3Row("gas", "C", "", "C", {"mao", "span"}),
            v3Row("mar", "", "", "C", {"par", "bur", "gas", "spa"}),
            v3Row("mar", "C", "", "C", {"spas", "wes"}),
            v3Row("spa", "C", "n", "C", {"gas", "mao", "por"}),
            v3Row("spa", "", "", "C", {"gas", "mar", "por"}),
            v3Row("spa", "C", "s", "C", {"mao", "por", "mar", "wes"}),
            v3Row("por", "", "", "C", {"spa"}),
            v3Row("por", "C", "", "C", {"mao", "nao", "span", "spas"}),
            v3Row("mao", "", "", "S", {"gas", "span", "spas", "por", "wes", "nao"}),
            v3Row("nao", "", "", "S", {"mao", "por"}),
            v3Row("wes", "", "", "S", {"mao", "spas", "mar"}),
        };
        gs.unitTypes = {
            unitType("A", "L", "C", " ", 1, "Y", "Y"),
            unitType("F", " ", "C", "S", 1, "Y", "Y"),
            unitType("Gar", "L", "C", " ", 0, "N", "Y"),
            unitType("Spy", "L", "C", " ", 1, "Y", "N"),
        };
    } else {
        gs.locations = {
            v2Row("par", "L", " ", " ", {"gasA", "burA", "marA", "picA"}),
            v2Row("pic", "L", " ", " ", {"parA", "bur"}),
            v2Row("bur", "L", " ", " ", {"parA", "gasA", "marA"}),
            v2Row("gas", "C", " ", " ", {"parA", "burA", "marA", "spaBn", "maoF"}),
            v2Row("mar", "C", " ", " ", {"parA", "burA", "gasA", "spaBs", "wesF"}),
            v2Row("spa", "C", "n", "s", {"gasBn", "marBs", "porB", "maoF", "wesFs"}),
            v2Row("por", "C", " ", " ", {"spaB", "maoF", "naoF"}),
            v2Row("mao", "S", " ", " ", {"gasF", "spaF", "porF", "wesF", "naoF"}),
            v2Row("nao", "S", " ", " ", {"maoF", "porF"}),
            v2Row("wes", "S", " ", " ", {"maoF", "spaFs", "marF"}),
        };
        gs.unitTypes = {
            unitType("A", "L", "C", " ", 1, "Y", "Y"),
            unitType("F", " ", "C", "S", 1, "Y", "Y"),
        };
    }
    gs.countries = {country("F", "French"), country("G", "German")};
    const bool v3 = version >= 3;
    gs.units = {
        {"F", "A", "par", ""},
        {"F", "A", "gas", ""},
        {"F", "F", "spa", "s"},
        {"F", "F", "mao", ""},
        {"F", "A", "lon", ""},
        {"F", v3 ? "Gar" : "A", "bur", ""},
        {"F", v3 ? "Spy" : "A", "pic", ""},
        {"G", "A", "por", ""},
        {"G", "F", "wes", ""},
        {"G", "A", "mar", ""},
    };
}

// Replaces the order table by the given lines, as the orders file gives them.
inline void setOrderLines(GameState& gs, const std::vector<std::string>& lines) {
    gs.orders.clear();
    for (const std::string& line : lines) {
        Order o;
        o.text = line;
        gs.orders.push_back(o);
    }
    gs.misorderCount = 0;
}

}  // namespace brelox::testing

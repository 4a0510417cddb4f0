#pragma once
// The game's tables: the board (Location), the kinds of unit (UnitType), the
// units on the board (Unit), the countries (Country) and the game header
// (GameInfo). The file readers fill them; everything else reads them by row
// index. Rows are indexed from 0; the row count of a table is its size().

#include <cstdint>
#include <string>
#include <vector>

namespace brelox {

// Capacities. A file that holds more rows than these is a read error of that
// file ("Subscript out of range"); per-row lists keep their first entries.
inline constexpr int kMaxLocations = 201;
inline constexpr int kMaxAdjacent = 30;  // entries the map reader keeps per row
inline constexpr int kMaxUnitTypes = 51;
inline constexpr int kMaxUnits = 51;
inline constexpr int kMaxCountries = 31;
inline constexpr int kMaxCentres = 30;  // home, owned and build-site entries kept

// One row of the board: a whole province, or (version 3) one coast of it.
struct Location {
    std::string abbrev;                 // exactly 3 characters as written in the map file
    std::string coastFlag;              // "C" on a coast row, empty on a province row
    std::string coastName;              // split coast letters without the final "c"
    std::string fullName;               // right-trimmed, up to 26 characters
    std::string terrain;                // "L", "C" or "S"
    std::string centreMark;             // "S" or "Y" marks a supply centre
    std::string buildMark;              // "B": build site under the build-anywhere option
    std::string splitCoast1;            // version 2: first split coast letter or " "
    std::string splitCoast2;            // version 2: second split coast letter or " "
    std::vector<std::string> adjacent;  // right-trimmed link entries
    int mapX = 0;                       // version 3: percent of the bitmap's width
    int mapY = 0;                       // version 3: percent of the bitmap's height

    int adjacentCount() const { return static_cast<int>(adjacent.size()); }
    bool isSupplyCentre() const { return centreMark == "S" || centreMark == "Y"; }
};

struct UnitType {
    std::string abbrev;    // "A", "F", ...
    std::string name;      // "Army", "Fleet", ...
    std::string terrain1;  // "L" when it may stand on land provinces
    std::string terrain2;  // "C" when it may stand on coastal provinces
    std::string terrain3;  // "S" when it may stand at sea
    int strength = 1;
    int moveRange = 1;
    std::string canSupport;      // "Y" when it may support
    std::string canBeSupported;  // "Y" when it may be supported

    // A land unit stands on province rows and never takes a coast.
    bool isLand() const { return terrain1 == "L"; }
};

struct Unit {
    std::string country;   // one character, compared with Country.abbrev
    std::string type;      // UnitType.abbrev
    std::string province;  // 3 characters
    std::string coast;     // split coast letters without the final "c"
};

struct Country {
    std::string name;
    std::string abbrev;
    std::string player;
    std::string possessive;
    std::string anarchy;  // "A", "P" or empty
    std::vector<std::string> homeCentres;
    std::vector<std::string> ownedCentres;
    std::vector<std::string> buildSites;
    bool ordersReceived = false;
    int colourIndex = 0;
    std::uint32_t colour = 0;  // &H00BBGGRR, follows colourIndex

    int homeCount() const { return static_cast<int>(homeCentres.size()); }
    int ownedCount() const { return static_cast<int>(ownedCentres.size()); }
    int buildSiteCount() const { return static_cast<int>(buildSites.size()); }
    // Sets colourIndex and the palette colour that goes with it.
    void setColourIndex(int index);
};

struct GameInfo {
    std::string fullName;
    std::string boardmanNumber;
    std::string zineName;
    std::string gmName;
    std::string startingDate;
    int seasonNumber = 0;
    int gameVersion = 3;
};

// The 16-colour palette as &H00BBGGRR values (red in the lowest byte). An index
// outside 0..15 gives black.
std::uint32_t paletteColour(int index);

}  // namespace brelox

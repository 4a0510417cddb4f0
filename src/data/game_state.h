#pragma once
// Everything the program knows about one open game: the tables, the order
// table, the game header, the per-season file names, the program-wide values
// and the settings. Every procedure takes it by reference, so several games can
// live side by side (the tests hold many at once).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/tables.h"
#include "game/front_end.h"
#include "orders/order_table.h"
#include "settings/settings.h"

namespace brelox {

class LocationIndex;

struct GameState {
    explicit GameState(FrontEnd& fe) : frontEnd(&fe) {}

    FrontEnd& ui() { return *frontEnd; }

    // The front end this game reports through.
    FrontEnd* frontEnd;

    // Tables.
    std::vector<Location> locations;
    std::vector<UnitType> unitTypes;
    std::vector<Unit> units;
    std::vector<Country> countries;
    std::vector<Order> orders;
    int misorderCount = 0;
    GameInfo gameInfo;
    // While the orders are parsed and cross-checked the board does not
    // change, and the location lookups go through this index (see
    // ScopedLocationIndex); null at all other times.
    const LocationIndex* locationIndex = nullptr;

    int locationCount() const { return static_cast<int>(locations.size()); }
    int unitTypeCount() const { return static_cast<int>(unitTypes.size()); }
    int unitCount() const { return static_cast<int>(units.size()); }
    int countryCount() const { return static_cast<int>(countries.size()); }
    int orderCount() const { return static_cast<int>(orders.size()); }

    // The game and its per-season files (full paths and their captions).
    std::string gamePath;  // always ends in ".GMF"
    std::string gameName;
    std::string gameFolder;  // the game's folder: the current folder of the game
    std::string countriesPath, countriesTitle;
    std::string nextCountriesPath, nextCountriesTitle;
    std::string unitsPath, unitsTitle;
    std::string nextUnitsPath, nextUnitsTitle;
    std::string ordersPath, ordersTitle;
    std::string outputPath, outputTitle;
    std::string seasonBitmapPath;
    std::string mapPath, mapTitle;
    std::string unitTypesPath, unitTypesTitle;
    std::string mapBitmapPath;  // from the map file's "Bitmap:" line

    // Program-wide values. The program's files lie in two folders: the data
    // folder holds what it only reads (templates, help, pictures, default.clr),
    // the user folder what it writes. A portable program folder is both.
    std::string dataDir;
    std::string programDir;     // the user folder
    std::string iniPath;        // programDir + "/BRELOX.INI"
    std::string unitMovesPath;  // programDir + "/BRELOX.UNM"
    std::string helpFile;       // dataDir + "/brelox.hlp"
    bool debugTrace = false;
    int resultColumn = 50;
    bool gameOpen = false;

    // Settings (BRELOX.INI).
    std::uint32_t optionBits = 0;
    WindowPlacement mainWindowPlacement;
    WindowPlacement editWindowPlacement;
    std::string editFontName;
    int editFontSize = 0;
    bool editFontBold = false;
    bool editFontItalic = false;
    std::array<std::string, 5> recentGames;  // [0] is "Game1=", the most recent
    TranslationTable Translation;

    bool option(std::uint32_t bit) const { return (optionBits & bit) != 0; }

    // The files whose last write failed, with their captions, in the order of
    // the failures. A whole-file save that succeeds takes its file off the
    // list; an append never does. The adjudication run clears the list when it
    // starts, so during and after a run it names the files this run could not
    // write, and no later step reads or appends to them.
    struct FailedWrite {
        std::string path;
        std::string title;
    };
    std::vector<FailedWrite> failedWrites;
    bool writeFailed(const std::string& path) const;

    // Makes `dir` both the data and the user folder.
    void setProgramDir(const std::string& dir) { setProgramDirs(dir, dir); }
    // Sets the two folders and the program files that live in them.
    void setProgramDirs(const std::string& data, const std::string& user);
};

}  // namespace brelox

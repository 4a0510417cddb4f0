#include "data/map_file.h"

#include <gtest/gtest.h>

#include "data/game_state.h"
#include "data/text_file.h"
#include "support/recording_front_end.h"
#include "support/season_files.h"
#include "support/temp_dir.h"

namespace brelox {
namespace {

using testing::RecordingFrontEnd;
using testing::TempDir;
using Strings = std::vector<std::string>;

struct LocationCase {
    const char* what;
    bool version3;
    std::string line;
    const char* abbrev;
    const char* coastFlag;
    const char* coastName;
    const char* fullName;
    const char* terrain;
    const char* centreMark;
    const char* buildMark;
    const char* splitCoast1;
    const char* splitCoast2;
    int mapX, mapY;
    Strings adjacent;
};

TEST(MapFileTest, LocationLinesSplitByColumns) {
    const std::string thirtyOne = [] {
        std::string s;
        for (int k = 0; k < 31; ++k)
            s += "p" + std::string(k < 10 ? "0" : "") + std::to_string(k) + "  ";
        return s;
    }();
    Strings firstThirty;
    for (int k = 0; k < 30; ++k)
        firstThirty.push_back("p" + std::string(k < 10 ? "0" : "") + std::to_string(k));

    const LocationCase cases[] = {
        {"v3 province row with build mark",
         true,
         "spa      Spain                     CSB 4070      por  gas  mar  ",
         "spa",
         "",
         "",
         "Spain",
         "C",
         "S",
         "B",
         "",
         "",
         40,
         70,
         {"por", "gas", "mar"}},
        {"v3 split coast row",
         true,
         "spa Cs   Spain                     CS  3876      por  mao  wes  gol  mar  ",
         "spa",
         "C",
         "s",
         "Spain",
         "C",
         "S",
         " ",
         "",
         "",
         38,
         76,
         {"por", "mao", "wes", "gol", "mar"}},
        {"v3 single coast row, leading space in mapX, entry with coast",
         true,
         "mar C    Marseilles                CS   560      spascgol  ",
         "mar",
         "C",
         "",
         "Marseilles",
         "C",
         "S",
         " ",
         "",
         "",
         5,
         60,
         {"spasc", "gol"}},
        {"v3 trailing spaces give empty entries",
         true,
         "bur      Burgundy                  L   5050      par            ",
         "bur",
         "",
         "",
         "Burgundy",
         "L",
         " ",
         " ",
         "",
         "",
         50,
         50,
         {"par", "", ""}},
        {"v3 partly reached entry is taken as far as it goes",
         true,
         "bur      Burgundy                  L   5050      par  mu",
         "bur",
         "",
         "",
         "Burgundy",
         "L",
         " ",
         " ",
         "",
         "",
         50,
         50,
         {"par", "mu"}},
        {"v3 keeps the first 30 of 31 entries", true,
         "bur      Burgundy                  L   5050      " + thirtyOne, "bur", "", "", "Burgundy",
         "L", " ", " ", "", "", 50, 50, firstThirty},
        {"v2 split coast province",
         false,
         "spaSpain                     CSnsporB gasA gasFnmarB ",
         "spa",
         "",
         "",
         "Spain",
         "C",
         "S",
         "",
         "n",
         "s",
         0,
         0,
         {"porB", "gasA", "gasFn", "marB"}},
        {"v2 split coast letters are kept as spaces",
         false,
         "parParis                     L   bur  picA ",
         "par",
         "",
         "",
         "Paris",
         "L",
         " ",
         "",
         " ",
         " ",
         0,
         0,
         {"bur", "picA"}},
        {"v2 line ending at the terrain",
         false,
         "parParis                     L",
         "par",
         "",
         "",
         "Paris",
         "L",
         "",
         "",
         "",
         "",
         0,
         0,
         {}},
    };
    for (const LocationCase& c : cases) {
        SCOPED_TRACE(c.what);
        Location row;
        row.mapX = 99;  // stale values must be replaced
        row.splitCoast1 = "x";
        std::string error;
        ASSERT_TRUE(splitLocationLine(c.line, c.version3, row, error)) << error;
        EXPECT_EQ(row.abbrev, c.abbrev);
        EXPECT_EQ(row.coastFlag, c.coastFlag);
        EXPECT_EQ(row.coastName, c.coastName);
        EXPECT_EQ(row.fullName, c.fullName);
        EXPECT_EQ(row.terrain, c.terrain);
        EXPECT_EQ(row.centreMark, c.centreMark);
        EXPECT_EQ(row.buildMark, c.buildMark);
        EXPECT_EQ(row.splitCoast1, c.splitCoast1);
        EXPECT_EQ(row.splitCoast2, c.splitCoast2);
        EXPECT_EQ(row.mapX, c.mapX);
        EXPECT_EQ(row.mapY, c.mapY);
        EXPECT_EQ(row.adjacent, c.adjacent);
    }
}

TEST(MapFileTest, BuiltInUnitTypesMatchTheirColumns) {
    UnitType army, fleet;
    std::string error;
    ASSERT_TRUE(splitUnitTypeLine(kBuiltInArmyLine, army, error));
    ASSERT_TRUE(splitUnitTypeLine(kBuiltInFleetLine, fleet, error));
    EXPECT_EQ(army.abbrev + "|" + army.name + "|" + army.terrain1 + army.terrain2 + army.terrain3,
              "A|Army|LC ");
    EXPECT_EQ(
        fleet.abbrev + "|" + fleet.name + "|" + fleet.terrain1 + fleet.terrain2 + fleet.terrain3,
        "F|Fleet| CS");
    for (const UnitType* t : {&army, &fleet}) {
        EXPECT_EQ(t->strength, 1);
        EXPECT_EQ(t->moveRange, 1);
        EXPECT_EQ(t->canSupport, "Y");
        EXPECT_EQ(t->canBeSupported, "Y");
    }
}

class MapReadTest : public ::testing::Test {
protected:
    TempDir dir;
    RecordingFrontEnd ui;
    GameState gs{ui};
    void SetUp() override { testing::pointAtTestFiles(gs, dir); }
};

TEST_F(MapReadTest, VersionAndBitmapLinesAreNotLocations) {
    gs.mapBitmapPath = "stale";
    dir.writeLines(
        "TEST.MAP",
        {"Version 3 map format", "Bitmap: first.bmp",
         "par      Paris                     LS  3030      bur  ", "Bitmap: Europe Map.bmp",
         "bur      Burgundy                  L   4040      par  ", "",
         "xxx      not read: after the end   L   ??        ", "Bitmap: ignored.bmp"});
    ASSERT_TRUE(readMapFile(gs));
    EXPECT_TRUE(ui.messages.empty());
    ASSERT_EQ(gs.locationCount(), 2);
    EXPECT_EQ(gs.locations[0].abbrev, "par");
    EXPECT_EQ(gs.locations[1].abbrev, "bur");
    EXPECT_EQ(gs.mapBitmapPath, dir.path() + "/Europe Map.bmp");
}

TEST_F(MapReadTest, MapWithoutBitmapKeepsThePreviousPicture) {
    gs.mapBitmapPath = "/keep/this.bmp";
    dir.writeLines("TEST.MAP", {"par      Paris                     LS  3030      bur  "});
    ASSERT_TRUE(readMapFile(gs));
    EXPECT_EQ(gs.mapBitmapPath, "/keep/this.bmp");
}

TEST_F(MapReadTest, EmptyFirstLineMeansNoLocations) {
    gs.locations.resize(3);
    dir.writeLines("TEST.MAP", {"", "par      Paris                     LS  3030      bur  "});
    ASSERT_TRUE(readMapFile(gs));
    EXPECT_EQ(gs.locationCount(), 0);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(MapReadTest, FailuresAreShownUnderTheMapTitle) {
    const std::string good = "par      Paris                     LS  3030      bur  ";
    Strings full(201, good);
    Strings tooMany(202, good);
    struct Case {
        const char* what;
        Strings lines;
        const char* message;
    } cases[] = {
        {"202 locations", tooMany, "TEST.MAP: Subscript out of range"},
        {"blank map position",
         {good, "bur      Burgundy                  L       4      par  "},
         "TEST.MAP: Type mismatch"},
        {"line ends before the map position",
         {good, "bur      Burgundy                  L"},
         "TEST.MAP: Type mismatch"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui.messages.clear();
        dir.writeLines("TEST.MAP", c.lines);
        EXPECT_FALSE(readMapFile(gs));
        EXPECT_EQ(ui.messages, Strings{c.message});
    }
    // 201 locations fit, and lines after the end marker do not count.
    full.push_back("");
    full.push_back(good);
    ui.messages.clear();
    dir.writeLines("TEST.MAP", full);
    EXPECT_TRUE(readMapFile(gs));
    EXPECT_EQ(gs.locationCount(), 201);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(MapReadTest, MissingMapShowsTheSystemError) {
    EXPECT_FALSE(readMapFile(gs));
    EXPECT_EQ(ui.messages, Strings{"TEST.MAP: No such file or directory"});
}

TEST_F(MapReadTest, Version2MapUsesTheVersion2Layout) {
    gs.gameInfo.gameVersion = 2;
    dir.writeLines("TEST.MAP", {"spaSpain                     CSnsporB gasA gasFnmarB "});
    ASSERT_TRUE(readMapFile(gs));
    ASSERT_EQ(gs.locationCount(), 1);
    EXPECT_EQ(gs.locations[0].splitCoast1 + gs.locations[0].splitCoast2, "ns");
    EXPECT_EQ(gs.locations[0].adjacentCount(), 4);
}

TEST_F(MapReadTest, Version2UsesTheBuiltInTypesWithoutAFile) {
    gs.gameInfo.gameVersion = 2;
    dir.writeLines("TEST.TYP", {"X         Xebec                CS        1 1 Y Y"});
    ASSERT_TRUE(readUnitTypes(gs));
    ASSERT_EQ(gs.unitTypeCount(), 2);
    EXPECT_EQ(gs.unitTypes[0].name, "Army");
    EXPECT_EQ(gs.unitTypes[1].name, "Fleet");
    std::string error;
    ASSERT_TRUE(deleteFile(dir.file("TEST.TYP"), error));
    EXPECT_TRUE(readUnitTypes(gs));
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(MapReadTest, Version3ReadsTheUnitTypeFile) {
    dir.writeLines(
        "TEST.TYP",
        {"Version 3 unit type format", "A         Army                LC         1 1 Y Y",
         "Art       Artillery           L          2 0 N Y", " comment: the end",
         "Z         Zeppelin            LCS        1 1 Y Y"});
    ASSERT_TRUE(readUnitTypes(gs));
    ASSERT_EQ(gs.unitTypeCount(), 2);
    const UnitType& art = gs.unitTypes[1];
    EXPECT_EQ(art.abbrev, "Art");
    EXPECT_EQ(art.name, "Artillery");
    EXPECT_EQ(art.strength, 2);
    EXPECT_EQ(art.moveRange, 0);
    EXPECT_EQ(art.canSupport, "N");
    EXPECT_EQ(art.canBeSupported, "Y");
}

TEST_F(MapReadTest, UnitTypeFailuresAreShownUnderTheUnitTypeTitle) {
    const std::string army = "A         Army                LC         1 1 Y Y";
    struct Case {
        const char* what;
        Strings lines;
        const char* message;
    } cases[] = {
        {"52 unit types", Strings(52, army), "TEST.TYP: Subscript out of range"},
        {"blank strength",
         {army, "F         Fleet                CS          1 Y Y"},
         "TEST.TYP: Type mismatch"},
        {"letter as move range",
         {"F         Fleet                CS        1 x Y Y"},
         "TEST.TYP: Type mismatch"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui.messages.clear();
        dir.writeLines("TEST.TYP", c.lines);
        EXPECT_FALSE(readUnitTypes(gs));
        EXPECT_EQ(ui.messages, Strings{c.message});
    }
    ui.messages.clear();
    std::string error;
    ASSERT_TRUE(deleteFile(dir.file("TEST.TYP"), error));
    EXPECT_FALSE(readUnitTypes(gs));
    EXPECT_EQ(ui.messages, Strings{"TEST.TYP: No such file or directory"});
}

}  // namespace
}  // namespace brelox

#include "data/season_loader.h"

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

// A version-3 season: Paris and Burgundy, one army; the unit type file has a
// third type so that the built-in types cannot pass for it.
class SeasonLoaderTest : public ::testing::Test {
protected:
    TempDir dir;
    RecordingFrontEnd ui;
    GameState gs{ui};

    void SetUp() override {
        testing::pointAtTestFiles(gs, dir);
        dir.writeLines("TEST.MAP", {"Version 3 map format", "Bitmap: europe.bmp",
                                    "par      Paris                     LS  3030      bur  ",
                                    "bur      Burgundy                  L   4040      par  "});
        dir.writeLines("TEST.TYP", {"Version 3 unit type format",
                                    "A         Army                LC         1 1 Y Y",
                                    "F         Fleet                CS        1 1 Y Y",
                                    "Art       Artillery           L          2 0 N Y"});
        dir.writeLines("TEST.UNI", {"Version 3 unit format", "F    A         par  "});
        dir.writeLines("TEST.ORD", {"A(par) - bur"});
    }

    void remove(const std::string& name) {
        std::string error;
        ASSERT_TRUE(deleteFile(dir.file(name), error));
    }
};

TEST_F(SeasonLoaderTest, LoadsEveryTableOfTheSeason) {
    gs.misorderCount = 3;
    gs.orders.resize(5);
    ASSERT_TRUE(loadSeason(gs, true));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(gs.misorderCount, 0);
    EXPECT_EQ(gs.locationCount(), 2);
    EXPECT_EQ(gs.mapBitmapPath, dir.path() + "/europe.bmp");
    EXPECT_EQ(gs.unitTypeCount(), 3);
    ASSERT_EQ(gs.unitCount(), 1);
    EXPECT_EQ(gs.units[0].province, "par");
    ASSERT_EQ(gs.orderCount(), 1);
    EXPECT_EQ(gs.orders[0].text, "A(par) - bur");
}

TEST_F(SeasonLoaderTest, WithoutOrdersTheOrdersFileIsNotRead) {
    remove("TEST.ORD");
    gs.orders.resize(4);
    ASSERT_TRUE(loadSeason(gs, false));
    EXPECT_EQ(gs.orderCount(), 4);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(SeasonLoaderTest, StopsAtTheFirstFailureUnderThatFilesTitle) {
    // Each case removes one file; the tables read before it are new, those
    // after it untouched (the stale unit type count of 7 shows which).
    struct Case {
        const char* file;
        const char* message;
        int locations, unitTypes;
    } cases[] = {
        {"TEST.ORD", "TEST.ORD: No such file or directory", 2, 3},
        {"TEST.UNI", "TEST.UNI: No such file or directory", 2, 3},
        {"TEST.TYP", "TEST.TYP: No such file or directory", 2, 7},
        {"TEST.MAP", "TEST.MAP: No such file or directory", 0, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        gs.locations.clear();
        gs.unitTypes.resize(7);
        ui.messages.clear();
        remove(c.file);
        gs.misorderCount = 2;
        EXPECT_FALSE(loadSeason(gs, true));
        EXPECT_EQ(gs.misorderCount, 0);
        EXPECT_EQ(ui.messages, Strings{c.message});
        EXPECT_EQ(gs.locationCount(), c.locations);
        EXPECT_EQ(gs.unitTypeCount(), c.unitTypes);
    }
}

// Two units in one province would leave one of them without an order, and it
// would vanish from next season's units file: the season does not load.
TEST_F(SeasonLoaderTest, TwoUnitsInOneProvinceStopTheLoad) {
    dir.writeLines("TEST.UNI", {"Version 3 unit format", "F    A         par  ",
                                "G    A         bur  ", "G    F         PAR  "});
    for (bool withOrders : {true, false}) {
        ui.messages.clear();
        EXPECT_FALSE(loadSeason(gs, withOrders));
        EXPECT_EQ(ui.messages, Strings{"TEST.UNI: Two units in PAR"});
    }
}

TEST_F(SeasonLoaderTest, Version2GameNeedsNoUnitTypeFile) {
    gs.gameInfo.gameVersion = 2;
    remove("TEST.TYP");
    dir.writeLines("TEST.MAP", {"parParis                     LS  bur  ",
                                "burBurgundy                  L   par  "});
    dir.writeLines("TEST.UNI", {"FApar"});
    ASSERT_TRUE(loadSeason(gs, true));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(gs.unitTypeCount(), 2);
    EXPECT_EQ(gs.locations[1].fullName, "Burgundy");
    EXPECT_EQ(gs.units[0].type, "A");
}

}  // namespace
}  // namespace brelox

// Orders from an orders file to the cross-checked order table: the season is
// read with loadSeason(true) from files, then parsed and cross-checked.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/countries_file.h"
#include "data/game_state.h"
#include "data/season_loader.h"
#include "data/text_file.h"
#include "fixture_board.h"
#include "orders/parse_loop.h"
#include "support/recording_front_end.h"
#include "support/season_files.h"
#include "support/temp_dir.h"

namespace brelox {
namespace {

using testing::RecordingFrontEnd;
using testing::TempDir;
using Lines = std::vector<std::string>;

// The fixture board as map, unit type and units files of its generation.
void writeFixtureFiles(const TempDir& dir, int version) {
    RecordingFrontEnd fe;
    GameState board{fe};
    testing::buildFixtureBoard(board, version);
    Lines map, types, units;
    if (version >= 3) {
        map.push_back("Version 3 map format");
        types.push_back("Version 3 unit type format");
        units.push_back("Version 3 unit format");
    }
    for (const Location& l : board.locations) {
        std::string line;
        if (version >= 3) {
            line = l.abbrev + " " + padRight(l.coastFlag, 1) + padRight(l.coastName, 2) + "  " +
                   padRight(l.abbrev + " land", 26) + l.terrain + "   1010      ";
        } else {
            line = l.abbrev + padRight(l.abbrev + " land", 26) + l.terrain + " " + l.splitCoast1 +
                   l.splitCoast2;
        }
        for (const std::string& link : l.adjacent) line += padRight(link, 5);
        map.push_back(line);
    }
    for (const UnitType& t : board.unitTypes) {
        types.push_back(padRight(t.abbrev, 10) + padRight(t.abbrev + " unit", 20) + t.terrain1 +
                        t.terrain2 + t.terrain3 + "        1 " + std::to_string(t.moveRange) + " " +
                        t.canSupport + " " + t.canBeSupported);
    }
    for (const Unit& u : board.units) {
        units.push_back(version >= 3 ? padRight(u.country, 5) + padRight(u.type, 10) + u.province +
                                           "  " + u.coast
                                     : u.country + u.type + u.province + u.coast);
    }
    dir.writeLines("TEST.MAP", map);
    if (version >= 3) dir.writeLines("TEST.TYP", types);
    dir.writeLines("TEST.UNI", units);
}

// A season of the fixture board read from files, with its countries.
struct FileSeason {
    TempDir dir;
    RecordingFrontEnd fe;
    GameState gs{fe};

    FileSeason(int version, const Lines& orders) {
        testing::pointAtTestFiles(gs, dir, version);
        writeFixtureFiles(dir, version);
        dir.writeLines("TEST.ORD", orders);
        gs.countries = {testing::country("F", "French"), testing::country("G", "German")};
    }
};

TEST(SeasonOrdersTest, OrdersFileToCheckedOrdersOnBothGenerations) {
    const Lines orders = {
        "A(par) S A(gas) - mar",         // implies the move of A(gas)
        "F(wes) S French A(gas) - mar",  // finds it
        "A (nao) H",                     // no unit there: misordered
        "A(por) - mar",                  // by convoy, but no fleet convoys it
        "F(mao) - spa",                  // no coast named: illegal
        "",
        "A(mar) H",  // after the end of the orders
    };
    const Lines log = {
        "Adding implied supported move A(gas)  - mar ",
        "Misorder - convoy for move A(por)  - mar  was not ordered",
        "Adding unordered hold F(spa) sc St",
        "Adding unordered hold A(lon)  St",
        "Adding unordered hold %(bur)  St",
        "Adding unordered hold %(pic)  St",
        "Adding unordered hold A(mar)  St",
    };
    struct Generation {
        int version;
        std::string unitTypeAtBur, unitTypeAtPic;
        Lines statuses;
    } generations[] = {
        {3,
         "Gar",
         "Spy",
         {"Unit 1 does not exist", "200b Destination is inaccessible to unit moving",
          "103a Destination split coast incorrect"}},
        {2,
         "A",
         "A",
         {"Unit 1 does not exist", "100 Destination is not adjacent to unit moving",
          "103 Destination split coast incorrect"}},
    };
    for (const Generation& g : generations) {
        SCOPED_TRACE("version " + std::to_string(g.version));
        FileSeason season(g.version, orders);
        season.gs.debugTrace = true;
        ASSERT_TRUE(loadSeason(season.gs, true));
        ASSERT_EQ(season.gs.orderCount(), 5);
        ASSERT_TRUE(parseOrders(season.gs));
        EXPECT_EQ(season.fe.statuses, g.statuses);
        EXPECT_EQ(season.gs.orders[2].text, "A (nao) H");
        EXPECT_TRUE(season.gs.orders[2].misordered);
        EXPECT_TRUE(season.gs.orders[4].illegal);

        crossCheckOrders(season.gs);
        Lines expected = log;
        expected[4].replace(expected[4].find('%'), 1, g.unitTypeAtBur);
        expected[5].replace(expected[5].find('%'), 1, g.unitTypeAtPic);
        EXPECT_EQ(season.fe.log, expected);
        EXPECT_EQ(season.gs.orderCount(), 11);
        EXPECT_TRUE(season.gs.orders[3].illegal);
        EXPECT_FALSE(season.gs.orders[1].illegal);
    }
}

TEST(SeasonOrdersTest, SpringOrdersOnTheStandardBoard) {
    TempDir dir;
    RecordingFrontEnd fe;
    GameState gs{fe};
    testing::pointAtTestFiles(gs, dir, 3);
    const std::string data = std::string(BRELOX_SOURCE_DIR) + "/data/";
    gs.mapPath = data + "ZENRA.MA3";
    gs.unitTypesPath = data + "ZENRA.TY3";
    gs.unitsPath = data + "ZENRA.UN3";
    ASSERT_TRUE(readCountries(gs, data + "ZENRA.CO3"));
    dir.writeLines("TEST.ORD", {
                                   "F(lon) - nth",
                                   "F(edi) - nwg",
                                   "A(lvp) - edi",
                                   "F(bre) - mao",
                                   "A(par) - bur",
                                   "A(mar) S A(par) - bur",
                                   "A(mun) S French A(par) - bur",
                                   "F(stp) sc - bot",
                                   "F(nap) - spa",
                                   "A(ven) - tri",
                               });
    ASSERT_TRUE(loadSeason(gs, true));
    ASSERT_TRUE(parseOrders(gs));
    EXPECT_EQ(fe.statuses, Lines{" Destination split coast incorrect"});
    EXPECT_TRUE(gs.orders[8].illegal);
    EXPECT_FALSE(gs.countries[0].ordersReceived);  // Austria
    EXPECT_TRUE(gs.countries[1].ordersReceived);   // England

    crossCheckOrders(gs);
    EXPECT_EQ(fe.log, (Lines{
                          "Adding unordered hold A(vie)  St",
                          "Adding unordered hold A(bud)  St",
                          "Adding unordered hold F(tri)  St",
                          "Adding unordered hold F(kie)  St",
                          "Adding unordered hold A(ber)  St",
                          "Adding unordered hold A(rom)  St",
                          "Adding unordered hold A(mos)  St",
                          "Adding unordered hold A(war)  St",
                          "Adding unordered hold F(sev)  St",
                          "Adding unordered hold F(ank)  St",
                          "Adding unordered hold A(con)  St",
                          "Adding unordered hold A(smy)  St",
                      }));
    EXPECT_EQ(gs.orderCount(), 22);
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(gs.orders[i].illegal) << gs.orders[i].text;
}

}  // namespace
}  // namespace brelox

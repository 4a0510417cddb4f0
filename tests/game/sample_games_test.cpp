// The sample games in examples/ open and load in every season they hold, and
// each season's orders give every unit exactly one valid order.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "data/game_state.h"
#include "data/season_loader.h"
#include "game/game_session.h"
#include "orders/parse_loop.h"
#include "orders/parser.h"
#include "support/board_checks.h"
#include "support/recording_front_end.h"
#include "support/temp_dir.h"

namespace brelox {
namespace {

using testing::RecordingFrontEnd;
using testing::TempDir;

struct SampleGame {
    const char* name;
    int version;
    int season;       // the season the game file names
    int firstSeason;  // the earliest season whose files are kept
    int units;        // units in the current season
    int locations;    // rows of the map
    const char* fullName;
};

class SampleGamesTest : public ::testing::TestWithParam<SampleGame> {};

TEST_P(SampleGamesTest, EverySeasonLoadsWithCompleteOrders) {
    const SampleGame& game = GetParam();
    // Opening and stepping rewrite the game file, so work on a copy.
    TempDir dir;
    std::filesystem::copy(std::string(BRELOX_SOURCE_DIR) + "/examples/" + game.name, dir.path(),
                          std::filesystem::copy_options::recursive);
    RecordingFrontEnd ui;
    GameState gs{ui};
    gs.setProgramDir(std::string(BRELOX_SOURCE_DIR) + "/data");

    ASSERT_EQ(openGame(gs, dir.file(std::string(game.name) + ".GMF"), dir.path()),
              OpenGameResult::Opened);
    EXPECT_EQ(gs.gameInfo.gameVersion, game.version);
    EXPECT_EQ(gs.gameInfo.seasonNumber, game.season);
    EXPECT_EQ(gs.gameInfo.fullName, game.fullName);
    EXPECT_EQ(gs.countryCount(), 7);

    for (int season = game.season; season >= game.firstSeason; --season) {
        SCOPED_TRACE("season " + std::to_string(season));
        ASSERT_EQ(gs.gameInfo.seasonNumber, season);
        ASSERT_TRUE(loadSeason(gs, true));
        EXPECT_EQ(gs.locationCount(), game.locations);
        EXPECT_EQ(gs.unitTypeCount(), 2);
        if (season == game.season) {
            EXPECT_EQ(gs.unitCount(), game.units);
        }
        for (const Unit& u : gs.units) {
            EXPECT_TRUE(testing::unitCanStand(gs, u)) << u.type << "(" << u.province << ")";
            EXPECT_TRUE(std::any_of(gs.countries.begin(), gs.countries.end(),
                                    [&](const Country& c) { return c.abbrev == u.country; }));
        }
        EXPECT_EQ(testing::ordersCoverUnits(gs), "");
        // Every order is valid on the board and agrees with the others: the
        // cross-checks neither refuse nor add an order.
        for (int row = 0; row < gs.orderCount(); ++row) {
            EXPECT_EQ(parseOrder(gs, row), kOrderValid) << gs.orders[row].text << ":" << ui.status;
        }
        crossCheckOrders(gs);
        EXPECT_EQ(ui.logText(), "");
        EXPECT_EQ(gs.orderCount(), gs.unitCount());
        if (season == game.season) {
            EXPECT_TRUE(std::any_of(gs.orders.begin(), gs.orders.end(), [](const Order& o) {
                return o.kind == "-" && o.viaConvoy && !o.illegal;
            })) << "the current season has a convoyed move";
        }
        // Every build was taken, so each spring opens with as many units as
        // centres for every country.
        if (season % 2 == 1) {
            for (const Country& c : gs.countries) {
                int units = 0;
                for (const Unit& u : gs.units) units += u.country == c.abbrev;
                EXPECT_EQ(units, c.ownedCount()) << c.name;
            }
        }
        if (season > game.firstSeason) {
            ASSERT_TRUE(changeSeason(gs, -1, false));
        }
    }
    EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
}

INSTANTIATE_TEST_SUITE_P(Examples, SampleGamesTest,
                         ::testing::Values(SampleGame{"DEMO", 3, 3, 1, 33, 75 + 45,
                                                      "Brelox Demonstration Game"},
                                           SampleGame{"OLDV2", 2, 4, 1, 34, 75, "Old Guard"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brelox

#include "adjudication/adjudication_run.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "data/game_state.h"
#include "game/game_session.h"
#include "support/recording_front_end.h"
#include "support/temp_dir.h"
#include "support/tiny_game.h"

namespace brelox {
namespace {

using testing::RecordingFrontEnd;
using testing::TempDir;

class AdjudicationRunTest : public ::testing::Test {
protected:
    TempDir dir;
    RecordingFrontEnd ui;
    GameState gs{ui};

    void SetUp() override {
        testing::writeTinyGame(dir);
        gs.setProgramDir(dir.path());
        ASSERT_EQ(openGame(gs, dir.file("TINY.GMF"), dir.path()), OpenGameResult::Opened);
    }

    long count(const std::string& event) const {
        return std::count(ui.events.begin(), ui.events.end(), event);
    }
};

TEST_F(AdjudicationRunTest, CleanOrdersNeverShowTheProcessingDialog) {
    // The army in Marseilles has no order: the cross-checks log its hold.
    dir.writeLines("TINYS01.UNI",
                   {"Version 3 unit format", "F    A         par  ", "F    A         mar  "});
    ASSERT_TRUE(runAdjudication(gs));
    EXPECT_EQ(count("ask continue"), 0);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(count("show log"), 0);
    // The log receives its lines though it stays hidden.
    EXPECT_EQ(std::count(ui.log.begin(), ui.log.end(), "Adding unordered hold A(mar)  St"), 1)
        << ui.logText();
}

TEST_F(AdjudicationRunTest, StopOnTheSecondFaultyOrderEndsTheRun) {
    dir.writeLines("TINYS01.ORD", {"A(mar) H", "A(par) - bur", "A(bur) H"});
    ui.continueAnswers = {true, false};
    EXPECT_FALSE(runAdjudication(gs));
    EXPECT_EQ(count("ask continue"), 2);
    EXPECT_EQ(ui.status, "Order processing terminated");
    EXPECT_EQ(gs.misorderCount, 1);
    EXPECT_TRUE(ui.log.empty());
    EXPECT_FALSE(dir.exists("TINYS01.OUT"));
    EXPECT_FALSE(dir.exists("TINYA01.UNI"));
}

TEST_F(AdjudicationRunTest, ShowProcessingClearsAndShowsTheLogAfterParsing) {
    gs.optionBits = opt::ShowProcessing;
    ui.appendLog("from an earlier run");
    dir.writeLines("TINYS01.ORD", {"A(mar) H", "A(par) - bur"});
    ASSERT_TRUE(runAdjudication(gs));
    const auto asked = std::find(ui.events.begin(), ui.events.end(), "ask continue");
    const auto cleared = std::find(ui.events.begin(), ui.events.end(), "clear log");
    ASSERT_NE(cleared, ui.events.end());
    EXPECT_LT(asked, cleared);
    EXPECT_EQ(*(cleared + 1), "show log");
    EXPECT_EQ(std::count(ui.log.begin(), ui.log.end(), "from an earlier run"), 0);
}

TEST_F(AdjudicationRunTest, FailedLoadShowsOnlyTheLoadersMessage) {
    dir.writeLines("TINYS01.UNI", std::vector<std::string>(52, "F    A         par  "));
    EXPECT_FALSE(runAdjudication(gs));
    EXPECT_EQ(ui.messages, std::vector<std::string>{"TINYS01.UNI: Subscript out of range"});
    EXPECT_EQ(count("ask continue"), 0);
}

}  // namespace
}  // namespace brelox

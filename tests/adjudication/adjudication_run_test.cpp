#include "adjudication/adjudication_run.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "data/game_state.h"
#include "data/text_file.h"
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

TEST(AdjudicationRunAbandonTest, AbandonedDialogEndsTheRunAfterItsStep) {
    struct Case {
        const char* what;
        void (*fixture)(const TempDir&);
        int abandonAt;
        bool result;
        const char* caption;
        const char* nextCountries;  // written by the ownership step, after retreats
    } cases[] = {
        {"retreat answered", testing::writeTinyRetreat, -1, true, "Set Retreats", "TINYA01.COU"},
        {"retreat abandoned", testing::writeTinyRetreat, 0, false, "Set Retreats", nullptr},
        {"build answered", testing::writeTinyBuild, -1, true, "Set Builds", "TINYS02.COU"},
        {"build abandoned", testing::writeTinyBuild, 0, false, "Set Builds", "TINYS02.COU"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        RecordingFrontEnd ui;
        GameState gs{ui};
        testing::writeTinyGame(dir);
        c.fixture(dir);
        gs.setProgramDir(dir.path());
        ASSERT_EQ(openGame(gs, dir.file("TINY.GMF"), dir.path()), OpenGameResult::Opened);
        ui.abandonAtChoice = c.abandonAt;

        EXPECT_EQ(runAdjudication(gs), c.result);
        ASSERT_EQ(ui.choices.size(), 1u);
        EXPECT_EQ(ui.choices[0].caption, c.caption);
        if (c.nextCountries != nullptr) {
            EXPECT_TRUE(dir.exists(c.nextCountries));
        } else {
            EXPECT_FALSE(dir.exists("TINYA01.COU"));
        }
    }
}

TEST(AdjudicationRunOutputTest, TheOutputIsWrittenBeforeTheRetreatsOnlyWhereItCanBeViewed) {
    // The same season twice: the output file before the retreat dialog only
    // for a front end that can show it there; the final file is the same.
    std::string outputs[2];
    for (const bool views : {true, false}) {
        SCOPED_TRACE(views);
        TempDir dir;
        RecordingFrontEnd ui;
        GameState gs{ui};
        testing::writeTinyGame(dir);
        testing::writeTinyRetreat(dir);
        gs.setProgramDir(dir.path());
        ASSERT_EQ(openGame(gs, dir.file("TINY.GMF"), dir.path()), OpenGameResult::Opened);
        ui.viewsOutput = views;
        ASSERT_TRUE(runAdjudication(gs));
        ASSERT_EQ(ui.outputExistedAtChoice.size(), 1u);
        EXPECT_EQ(ui.outputExistedAtChoice[0], views);
        outputs[views ? 0 : 1] = dir.read("TINYS01.OUT");
    }
    EXPECT_EQ(outputs[0], outputs[1]);
}

TEST(AdjudicationRunWriteFailureTest, NoStepReadsOrAppendsToAFileTheRunFailedToWrite) {
    // An autumn with a build, and the files an earlier run left: a units file
    // with other units, a unit moves file and an output file. Each failing
    // file leaves out the steps that would read or append to it.
    struct Case {
        const char* failing;
        const char* logLine;
        bool countriesWritten;
        bool unitsGetBuild;
        bool outputGetsSections;
        bool unitMovesGetsBuild;
    } cases[] = {
        {"TINYS02.UNI", "Ownership and adjustments left out: TINYS02.UNI could not be written",
         false, false, false, false},
        {"TINYA01.OUT",
         "Ownership and adjustments not added to TINYA01.OUT: it could not be written", true, true,
         false, true},
        {"BRELOX.UNM", "Builds not added to the unit moves file: it could not be written", true,
         true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failing);
        TempDir dir;
        RecordingFrontEnd ui;
        GameState gs{ui};
        testing::writeTinyGame(dir);
        testing::writeTinyBuild(dir);
        const std::string staleUnits = "Version 3 unit format\r\nG    A         bur  \r\n";
        dir.write("TINYS02.UNI", staleUnits);
        dir.write("BRELOX.UNM", "another game\r\n");
        dir.write("TINYA01.OUT", "an earlier report\r\n");
        gs.setProgramDir(dir.path());
        ASSERT_EQ(openGame(gs, dir.file("TINY.GMF"), dir.path()), OpenGameResult::Opened);
        ui.listAnswers = {1};  // the first build site
        setWriteFailureHookForTesting([failing = std::string(c.failing)](const std::string& path) {
            return path.ends_with("/" + failing) ? std::string("Disk full") : std::string();
        });
        const bool done = runAdjudication(gs);
        setWriteFailureHookForTesting(nullptr);

        EXPECT_TRUE(done);
        ASSERT_FALSE(gs.failedWrites.empty());
        EXPECT_EQ(gs.failedWrites.front().path, dir.file(c.failing));
        EXPECT_EQ(std::count(ui.log.begin(), ui.log.end(), c.logLine), 1) << ui.logText();
        EXPECT_EQ(dir.exists("TINYS02.COU"), c.countriesWritten);
        const std::string units = dir.read("TINYS02.UNI");
        if (std::string(c.failing) == "TINYS02.UNI") {
            EXPECT_EQ(units, staleUnits);
            EXPECT_TRUE(ui.choices.empty());  // no build was offered
        }
        EXPECT_EQ(units.find("F    A         mar") != std::string::npos, c.unitsGetBuild) << units;
        const std::string output = dir.read("TINYA01.OUT");
        if (std::string(c.failing) == "TINYA01.OUT") {
            EXPECT_EQ(output, "an earlier report\r\n");
        }
        EXPECT_EQ(output.find("A(mar)") != std::string::npos, c.outputGetsSections) << output;
        const std::string moves = dir.read("BRELOX.UNM");
        if (std::string(c.failing) != "TINYA01.OUT") {
            EXPECT_EQ(moves.find(std::string(36, ' ')) != std::string::npos, c.unitMovesGetsBuild)
                << moves;
        }
    }
}

}  // namespace
}  // namespace brelox

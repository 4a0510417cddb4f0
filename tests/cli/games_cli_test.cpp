#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <sstream>

#include "cli/cli.h"
#include "support/temp_dir.h"

namespace brelox::cli {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

class GamesCliTest : public ::testing::Test {
protected:
    TempDir games;
    TempDir program;
    std::ostringstream out, err;

    void SetUp() override {
        ::setenv("BRELOX_DIR", program.path().c_str(), 1);
        program.writeLines("BRELOX.INI", {"[Options]", "Other options=0"});
        fs::create_directories(games.file("league/old"));
        for (const char* game : {"DEMO", "OLDV2"}) {
            const std::string target = std::string(game) == "DEMO" ? "league" : "league/old";
            for (const auto& f :
                 fs::directory_iterator(std::string(BRELOX_SOURCE_DIR "/examples/") + game)) {
                fs::copy(f.path(), games.file(target + "/" + f.path().filename().string()));
            }
        }
    }
    void TearDown() override { ::unsetenv("BRELOX_DIR"); }

    int run(std::vector<std::string> args) {
        args.insert(args.begin(), "brelox-cli");
        out.str("");
        err.str("");
        return runCli(args, out, err);
    }
};

TEST_F(GamesCliTest, PrintsOneTabSeparatedLinePerGameSortedByPath) {
    EXPECT_EQ(run({"games", games.file("league")}), 0) << err.str();
    const std::string league = games.file("league");
    EXPECT_EQ(out.str(),
              "Game\tFull Name\tBoardman\tSeason\tOrders\tNo Order\tAdjudicated\tPath\tProblem\n"
              "DEMO\tBrelox Demonstration Game\t2026DM\tSpring 1902\tyes\t0\tno\t" +
                  league +
                  "/DEMO.GMF\t\n"
                  "OLDV2\tOld Guard\t1998KQ\tAutumn 1902\tyes\t0\tno\t" +
                  league + "/old/OLDV2.GMF\t\n");
}

TEST_F(GamesCliTest, AnUnreadableGameGivesStatusFourAMissingFolderTwo) {
    games.write("league/BROKEN.GMF", "Season number: 1\r\n");
    EXPECT_EQ(run({"games", games.file("league")}), 4);
    EXPECT_NE(out.str().find("BROKEN\t\t\tSpring 1901\tno\t\tno\t" + games.file("league") +
                             "/BROKEN.GMF\tBROKENS01.COU does not exist\n"),
              std::string::npos)
        << out.str();

    EXPECT_EQ(run({"games", games.file("nowhere")}), 2);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find("cannot read " + games.file("nowhere")), std::string::npos);
}

TEST_F(GamesCliTest, WithoutAFolderTheRecentGamesFoldersAloneAreRead) {
    program.writeLines("BRELOX.INI", {"[Options]", "Other options=0", "[Lastopen]",
                                      "Game1=" + games.file("league/DEMO.GMF")});
    EXPECT_EQ(run({"games"}), 0) << err.str();
    EXPECT_NE(out.str().find("\nDEMO\t"), std::string::npos) << out.str();
    EXPECT_EQ(out.str().find("OLDV2"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace brelox::cli

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <sstream>

#include "cli/cli.h"
#include "support/temp_dir.h"

namespace brelox::cli {
namespace {

using testing::TempDir;

// The sample game DEMO in Spring 1902, copied into a fresh folder.
class HistoryCliTest : public ::testing::Test {
protected:
    TempDir games;
    TempDir program;
    std::ostringstream out, err;

    void SetUp() override {
        ::setenv("BRELOX_DIR", program.path().c_str(), 1);
        program.writeLines("BRELOX.INI", {"[Options]", "Other options=0"});
        for (const auto& entry :
             std::filesystem::directory_iterator(BRELOX_SOURCE_DIR "/examples/DEMO")) {
            const std::string name = entry.path().filename().string();
            games.write(name, testing::readBytes(entry.path().string()));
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

TEST_F(HistoryCliTest, PrintsTheTextThatCopyPutsOnTheClipboard) {
    EXPECT_EQ(run({"history", games.file("demo.gmf")}), 0);
    EXPECT_EQ(out.str(),
              "Game History\r\n\r\n"
              "2026DM Brelox Demonstration Game (Spring 1902)\r\n"
              "Spring                 01    02\r\n\r\n"
              "Austria                 3     5\r\n"
              "England                 3     4\r\n"
              "France                  3     5\r\n"
              "Germany                 3     5\r\n"
              "Italy                   3     4\r\n"
              "Russia                  4     6\r\n"
              "Turkey                  3     4\r\n\r\n");
    EXPECT_EQ(err.str(), "");
}

TEST_F(HistoryCliTest, AGameThatCannotBeOpenedIsAUsageError) {
    EXPECT_EQ(run({"history", games.file("NONE")}), 2);
    EXPECT_NE(err.str().find("game NONE cannot be opened"), std::string::npos);
    EXPECT_EQ(out.str(), "");
    std::filesystem::remove(games.file("DEMOS02.UNI"));
    EXPECT_EQ(run({"history", games.file("DEMO")}), 2);
    EXPECT_EQ(run({"history"}), 2);
}

}  // namespace
}  // namespace brelox::cli

#include "cli/cli.h"

#include <gtest/gtest.h>

#include <sstream>

namespace brelox::cli {
namespace {

TEST(CliTest, HelpAndVersion) {
    std::ostringstream out, err;
    EXPECT_EQ(runCli({"brelox-cli", "--help"}, out, err), 0);
    EXPECT_NE(out.str().find("brelox-cli"), std::string::npos);
    out.str("");
    EXPECT_EQ(runCli({"brelox-cli", "--version"}, out, err), 0);
    EXPECT_EQ(out.str(), std::string("brelox-cli ") + BRELOX_VERSION + "\n");
}

TEST(CliTest, UnknownOptionIsAUsageError) {
    std::ostringstream out, err;
    EXPECT_EQ(runCli({"brelox-cli", "--bogus"}, out, err), 2);
    EXPECT_FALSE(err.str().empty());
    // Without a command there is nothing to do: the help goes to standard error.
    std::ostringstream out2, err2;
    EXPECT_EQ(runCli({"brelox-cli"}, out2, err2), 2);
    EXPECT_EQ(out2.str(), "");
    EXPECT_NE(err2.str().find("adjudicate"), std::string::npos);
}

}  // namespace
}  // namespace brelox::cli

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
}

}  // namespace
}  // namespace brelox::cli

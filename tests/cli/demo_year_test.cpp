#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/cli.h"
#include "data/text_file.h"
#include "support/temp_dir.h"

namespace brelox::cli {
namespace {

using testing::TempDir;
namespace fs = std::filesystem;

// A whole game year of the demo game through the command-line tool, compared
// with golden files in tests/cli/golden/demo_year:
// - Spring 1902 with the demo's own orders: the Russian army in Rumania is
//   dislodged and retreats to the Ukraine (spring.answers).
// - Autumn 1902 with DEMOA02.ORD: a faulty support (continue), Italy takes
//   Trieste, Germany Belgium and Turkey Rumania; Austria and Russia remove a
//   unit, Germany, Italy and Turkey build (autumn.answers).
// The settings are the shipped BRELOX.INI with "Show Output after
// adjudication" and "Advance season after adjudication" on.
// BRELOX_UPDATE_GOLDEN=1 rewrites the golden files from this run.
class DemoYearTest : public ::testing::Test {
protected:
    TempDir start;
    const fs::path golden = fs::path(BRELOX_SOURCE_DIR) / "tests/cli/golden/demo_year";
    const bool update = std::getenv("BRELOX_UPDATE_GOLDEN") != nullptr;

    void SetUp() override {
        fs::copy(fs::path(BRELOX_SOURCE_DIR) / "examples/DEMO", start.file("DEMO"),
                 fs::copy_options::recursive);
        std::string ini = testing::readBytes(std::string(BRELOX_SOURCE_DIR) + "/data/BRELOX.INI");
        const auto at = ini.find("Other options=");
        ASSERT_NE(at, std::string::npos);
        ini.replace(at, ini.find('\r', at) - at, "Other options= 2056 ");
        start.write("prog/BRELOX.INI", ini);
        ::setenv("BRELOX_DIR", start.file("prog").c_str(), 1);
    }
    void TearDown() override { ::unsetenv("BRELOX_DIR"); }

    std::string goldenFile(const std::string& name) const {
        return testing::readBytes((golden / name).string());
    }

    // Compares `actual` with the golden file `name` (or rewrites it).
    void expectGolden(const std::string& name, const std::string& actual) const {
        SCOPED_TRACE(name);
        if (update) {
            std::ofstream((golden / name).string(), std::ios::binary) << actual;
            return;
        }
        EXPECT_EQ(actual, goldenFile(name));
    }

    void adjudicate(const std::string& answers, const std::string& stdoutName) {
        std::ostringstream out, err;
        std::istringstream noInput;
        const int status = runCli({"brelox-cli", "adjudicate", start.file("DEMO/DEMO.GMF"),
                                   "--answers", (golden / answers).string()},
                                  out, err, noInput, false);
        EXPECT_EQ(status, 0) << err.str();
        EXPECT_EQ(err.str(), "");
        expectGolden(stdoutName, out.str());
    }
};

TEST_F(DemoYearTest, SpringRetreatAndAutumnBuilds) {
    adjudicate("spring.answers", "spring.stdout");
    expectGolden("DEMOA02.UNI", start.read("DEMO/DEMOA02.UNI"));
    expectGolden("spring.BRELOX.UNM", start.read("prog/BRELOX.UNM"));

    start.write("DEMO/DEMOA02.ORD", goldenFile("DEMOA02.ORD"));
    adjudicate("autumn.answers", "autumn.stdout");
    for (const char* name :
         {"DEMOS02.OUT", "DEMOA02.OUT", "DEMOS03.UNI", "DEMOS03.COU", "DEMOA02.COU", "DEMO.GMF"}) {
        expectGolden(name, start.read(std::string("DEMO/") + name));
    }
    expectGolden("autumn.BRELOX.UNM", start.read("prog/BRELOX.UNM"));
}

}  // namespace
}  // namespace brelox::cli

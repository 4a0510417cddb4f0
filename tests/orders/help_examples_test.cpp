// The order examples of the help file must be orders that the parser accepts:
// every "!example" line of data/brelox.hlp is parsed on the standard board
// with the units below, and must come out valid.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/countries_file.h"
#include "data/game_state.h"
#include "data/map_file.h"
#include "data/text_file.h"
#include "fixture_board.h"
#include "orders/parser.h"
#include "support/recording_front_end.h"

namespace brelox {
namespace {

using testing::RecordingFrontEnd;
using testing::setOrderLines;

// The units the examples name, on the standard board of the templates:
//
//        nth(E F)        stp/sc (R F)
//          |
//   lon (E A)        mun (G A)
//          |             |
//   eng (F F)  par (F A) - bur (F A)
//          |      |        |
//   bre (F F)  mao (F F) - mar (F A)
//               |    \      |
//          por (F F) - spa/sc (F F)
//
// (F: French, E: English, G: German, R: Russian; the lines only hint at the
// links that the examples use.)
const std::vector<Unit> kExampleUnits = {
    {"F", "A", "par", ""}, {"F", "A", "bur", ""},  {"F", "A", "mar", ""}, {"F", "F", "bre", ""},
    {"F", "F", "mao", ""}, {"F", "F", "spa", "s"}, {"F", "F", "por", ""}, {"F", "F", "eng", ""},
    {"E", "A", "lon", ""}, {"E", "F", "nth", ""},  {"G", "A", "mun", ""}, {"R", "F", "stp", "s"},
};

std::vector<std::string> helpFileExamples() {
    std::string bytes, error;
    EXPECT_TRUE(readFile(std::string(BRELOX_SOURCE_DIR) + "/data/brelox.hlp", bytes, error))
        << error;
    std::vector<std::string> examples;
    const std::string mark = "!example ";
    std::string line;
    for (std::size_t i = 0; i <= bytes.size(); ++i) {
        if (i < bytes.size() && bytes[i] != '\r' && bytes[i] != '\n') {
            line += bytes[i];
            continue;
        }
        if (line.compare(0, mark.size(), mark) == 0)
            examples.push_back(rtrim(line.substr(mark.size())));
        line.clear();
    }
    return examples;
}

TEST(HelpExamplesTest, EveryOrderExampleOfTheHelpFileIsValid) {
    const std::string data = std::string(BRELOX_SOURCE_DIR) + "/data/";
    const std::vector<std::string> examples = helpFileExamples();
    ASSERT_FALSE(examples.empty()) << "no \"!example\" lines in the help file";

    // What the examples show between them: every kind, a possessive, coasts
    // and a move by convoy.
    std::set<std::string> kinds;
    bool possessive = false, unitCoast = false, destCoast = false, byConvoy = false;
    for (const std::string& example : examples) {
        SCOPED_TRACE(example);
        RecordingFrontEnd fe;
        GameState gs{fe};
        gs.gameInfo.gameVersion = 3;
        gs.mapPath = data + "ZENRA.MA3";
        gs.unitTypesPath = data + "ZENRA.TY3";
        ASSERT_TRUE(readMapFile(gs));
        ASSERT_TRUE(readUnitTypes(gs));
        ASSERT_TRUE(readCountries(gs, data + "ZENRA.CO3"));
        gs.units = kExampleUnits;
        setOrderLines(gs, {example});

        EXPECT_EQ(parseOrder(gs, 0), kOrderValid) << "status line: " << fe.status;
        const Order& o = gs.orders[0];
        kinds.insert(o.kind);
        possessive = possessive || !o.unit2Possessive.empty();
        unitCoast = unitCoast || !o.unit1Coast.empty();
        destCoast = destCoast || !o.destCoast.empty();
        byConvoy = byConvoy || (o.kind == "-" && o.viaConvoy);
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"H", "-", "S", "SH", "C"}));
    EXPECT_TRUE(possessive);
    EXPECT_TRUE(unitCoast);
    EXPECT_TRUE(destCoast);
    EXPECT_TRUE(byConvoy);
}

}  // namespace
}  // namespace brelox

#include "data/invariants.h"

#include <gtest/gtest.h>

#include <functional>

#include "data/game_state.h"
#include "support/recording_front_end.h"

namespace brelox {
namespace {

// Each case breaks one rule of a small sound board, or none.
TEST(InvariantsTest, NamesTheFirstBrokenRule) {
    struct Case {
        const char* what;
        std::function<void(GameState&)> change;
        const char* broken;
    };
    const Case cases[] = {
        {"sound", [](GameState&) {}, ""},
        {"two units, letter case aside",
         [](GameState& gs) {
             gs.units.push_back({"G", "F", "PAR", ""});
         },
         "Two units in PAR"},
        {"units without a province do not count",
         [](GameState& gs) {
             gs.units.push_back({"G", "A", "", ""});
             gs.units.push_back({"G", "A", "", ""});
         },
         ""},
        {"52 units", [](GameState& gs) { gs.units.resize(52); }, "Unit holds 52 rows of 51"},
        {"32 countries", [](GameState& gs) { gs.countries.resize(32); },
         "Country holds 32 rows of 31"},
        {"202 locations", [](GameState& gs) { gs.locations.resize(202); },
         "Location holds 202 rows of 201"},
        {"31 owned centres", [](GameState& gs) { gs.countries[0].ownedCentres.resize(31); },
         "France has 31 centres in one list"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::RecordingFrontEnd fe;
        GameState gs(fe);
        gs.units = {{"F", "A", "par", ""}, {"G", "A", "mun", ""}};
        Country france;
        france.name = "France";
        france.ownedCentres = {"par"};
        gs.countries = {france};
        c.change(gs);
        EXPECT_EQ(brokenInvariant(gs), c.broken);
    }
}

}  // namespace
}  // namespace brelox

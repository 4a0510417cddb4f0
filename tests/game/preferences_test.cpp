#include "game/preferences.h"

#include <gtest/gtest.h>

#include <deque>

namespace brelox {
namespace {

const std::vector<std::string> kPowers = {"A", "E", "F", "G", "I", "R", "T"};

// Returns the given draws in order (then 0), counting how many were taken.
struct FixedDraws {
    std::deque<double> draws;
    int taken = 0;
    RandomSource source() {
        return [this] {
            ++taken;
            if (draws.empty()) return 0.0;
            const double d = draws.front();
            draws.pop_front();
            return d;
        };
    }
};

TEST(PreferencesTest, AllDifferentFirstChoicesAreAllGranted) {
    const std::vector<std::vector<std::string>> prefs = {{"T", "A"}, {"R"}, {"A", "T"},     {"E"},
                                                         {"G"},      {"F"}, {"I", "E", "R"}};
    FixedDraws random{{0.99, 0.99, 0.99, 0.99, 0.99, 0.99, 0.99}};
    EXPECT_EQ(assignPreferences(kPowers, prefs, random.source()),
              (std::vector<int>{6, 5, 0, 1, 3, 2, 4}));
}

TEST(PreferencesTest, TwoEqualFirstChoicesAreDrawnAndTheLoserMovesOn) {
    // Players 0 and 2 both want England first; player 1 wants Germany.
    const std::vector<std::string> three = {"E", "F", "G"};
    const std::vector<std::vector<std::string>> prefs = {{"E", "G"}, {"G", "F"}, {"E", "F"}};
    struct Case {
        double draw;  // the draw among England's two claimants, in row order
        std::vector<int> assigned;
    };
    const Case cases[] = {
        // Player 0 wins England; player 2 gets France, his second choice.
        {0.0, {0, 2, 1}},
        {0.49, {0, 2, 1}},
        // Player 2 wins England; player 0's second choice, Germany, is gone,
        // so he gets the country left over.
        {0.5, {1, 2, 0}},
        {0.99, {1, 2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        FixedDraws random{{c.draw}};
        EXPECT_EQ(assignPreferences(three, prefs, random.source()), c.assigned);
    }
}

TEST(PreferencesTest, LeftoverCountriesGoToPlayersWithoutOne) {
    // Player 1 lists nothing; nobody lists Italy or Russia.
    const std::vector<std::string> four = {"E", "I", "R", "T"};
    const std::vector<std::vector<std::string>> prefs = {{"T"}, {}, {"E"}, {"T", "E"}};
    // England's one claimant is drawn too; Turkey's two: 0.7 gives it to
    // player 3. Italy is then drawn between players 0 and 1 (0.6: player 1)
    // and Russia goes to player 0, the last without a country.
    FixedDraws random{{0.0, 0.7, 0.6, 0.0}};
    EXPECT_EQ(assignPreferences(four, prefs, random.source()), (std::vector<int>{2, 1, 0, 3}));
    EXPECT_EQ(random.taken, 4);
}

TEST(PreferencesTest, TheClockSourceDrawsBelowOne) {
    const RandomSource random = clockSeededRandom();
    for (int i = 0; i < 1000; ++i) {
        const double d = random();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
    }
}

}  // namespace
}  // namespace brelox

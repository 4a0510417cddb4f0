#include "game/preferences.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <random>

namespace brelox {

namespace {

// The a-th (from 0) of `d` candidates, a = int(d * uniform draw).
std::size_t draw(const RandomSource& random, std::size_t d) {
    const double a = static_cast<double>(d) * random();
    if (a < 0) return 0;
    return std::min(static_cast<std::size_t>(a), d - 1);
}

}  // namespace

RandomSource clockSeededRandom() {
    const auto seed =
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    auto engine = std::make_shared<std::mt19937_64>(seed);
    return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}

std::vector<int> assignPreferences(const std::vector<std::string>& abbrevs,
                                   const std::vector<std::vector<std::string>>& preferences,
                                   const RandomSource& random) {
    const std::size_t countries = abbrevs.size();
    const std::size_t players = preferences.size();
    std::vector<int> assigned(players, -1);
    std::vector<bool> free(countries, true);
    auto unassigned = [&](std::size_t player) { return assigned[player] == -1; };
    auto prefersAt = [&](std::size_t player, std::size_t r, std::size_t country) {
        const auto& list = preferences[player];
        return r < list.size() && list[r] == abbrevs[country];
    };
    // Gives country j to the a-th of the players for whom `candidate` holds.
    auto giveToDrawn = [&](std::size_t j, std::size_t d, auto candidate) {
        std::size_t a = draw(random, d);
        for (std::size_t l = 0; l < players; ++l) {
            if (!unassigned(l) || !candidate(l)) continue;
            if (a-- == 0) {
                assigned[l] = static_cast<int>(j);
                free[j] = false;
                return;
            }
        }
    };

    // Preference positions in turn: each free country that unassigned players
    // put at this position goes to one of them at random.
    for (std::size_t r = 0; r < countries; ++r) {
        std::vector<std::size_t> demand(countries, 0);
        for (std::size_t j = 0; j < countries; ++j) {
            for (std::size_t k = 0; k < players; ++k) {
                if (free[j] && unassigned(k) && prefersAt(k, r, j)) ++demand[j];
            }
        }
        for (std::size_t j = 0; j < countries; ++j) {
            if (!free[j] || demand[j] == 0) continue;
            giveToDrawn(j, demand[j], [&](std::size_t l) { return prefersAt(l, r, j); });
        }
    }

    // The countries nobody got go, in row order, to players drawn among those
    // still without a country.
    for (std::size_t j = 0; j < countries; ++j) {
        if (!free[j]) continue;
        std::size_t left = 0;
        for (std::size_t k = 0; k < players; ++k) left += unassigned(k) ? 1 : 0;
        if (left == 0) break;
        giveToDrawn(j, left, [](std::size_t) { return true; });
    }
    return assigned;
}

}  // namespace brelox

#pragma once
// Assigning the countries of a new game to its players by their lists of
// preferred countries, with random tie-breaks.

#include <functional>
#include <string>
#include <vector>

namespace brelox {

// A uniform random number in [0, 1).
using RandomSource = std::function<double()>;

// A source seeded from the clock, as the program uses.
RandomSource clockSeededRandom();

// The most preferences a player may list.
inline constexpr int kMaxPreferences = 30;

// Gives each player (row p of `preferences`, the abbreviations the player
// listed, first choice first) one of the countries (`abbrevs`, in row order).
// For each preference position r in turn, every country still free that
// unassigned players put at position r goes to one of them, drawn with
// `random`, the countries taken in row order. The countries left over then go
// one by one, in row order, to a player drawn among those still without one.
// Returns, per player, the country row assigned, or -1 when the players
// outnumber the countries.
std::vector<int> assignPreferences(const std::vector<std::string>& abbrevs,
                                   const std::vector<std::vector<std::string>>& preferences,
                                   const RandomSource& random);

}  // namespace brelox

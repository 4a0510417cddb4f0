#pragma once
// Move resolution in passes. Each pass evaluates every valid move once, in row
// order, from the strengths around it and the statuses other moves have
// reached so far; a move that depends on an undecided move stays undetermined
// (moveStatus -1) until a later pass.
//
// moveStatus: -1 undetermined, 0 fails (also every row that is no valid move),
// 1 succeeds, 2 succeeds and dislodges the unit in its destination.

#include <string>
#include <vector>

namespace brelox {

struct GameState;
struct Order;

// One origin from which a unit moves, or is supported to move, into the
// destination of the move under evaluation.
struct Rival {
    std::string origin;
    int strength = 0;
};

// The working values of one move's evaluation.
struct MoveEvaluation {
    int attack = 0;           // the unit plus every active support of the move
    int effectiveAttack = 0;  // attack without the occupant's own country's supports
    int defence = 0;
    std::vector<Rival> rivals;  // in the order their first row comes; no fixed limit
    std::string situation;      // "NU", "H", "MA" or "MS"
    std::string resultCode = "-";
    int strongRivals = 0;      // rivals at least as strong as attack
    int effectiveRivals = 0;   // rivals at least as strong as effectiveAttack
    int lastStrongRival = -1;  // index into rivals of the last strong one, or -1
};

// Strength of the unit that gives the order: its unit type's strength, or 1
// when the type is not in the unit type table.
int unitStrength(const GameState& gs, const Order& row);

// attack, effectiveAttack, defence and the rival list of the move in row `k`.
MoveEvaluation weighMove(const GameState& gs, const std::vector<Order>& rows, int k);

// Evaluates every row once and returns the number of moves left undetermined.
// With secondChance, a move whose occupant is still undetermined and moving
// away assumes it leaves. Under debugTrace logs "PASS n", a line per move and
// "n indeterminates".
int resolvePass(GameState& gs, int pass, bool secondChance);

// True when one more normal pass, run on a copy of the rows without logging,
// would change any moveStatus: the statuses reached do not agree with each
// other yet.
bool passWouldChangeStatuses(GameState& gs, int pass);

// Turns the statuses of the moves into failed flags and dislodged occupants.
void applyPassResults(GameState& gs);

}  // namespace brelox

#pragma once
// What the writing steps after the retreats may append to. A step never
// appends to a file that this adjudication run failed to write, so a failed
// write never leaves an old file with this season's sections added to it.

namespace brelox {

struct WritingSteps {
    bool appendToOutput = true;     // the season's output file
    bool appendToUnitMoves = true;  // the unit moves file
};

}  // namespace brelox

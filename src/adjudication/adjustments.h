#pragma once
// Adjustments after an autumn: countries with more centres than units build
// on their free build sites, countries with more units than centres remove
// units, each choice asked of the game master. The section goes to the output
// file, the result to next season's units file and the builds to the unit
// moves file.

#include "adjudication/writing_steps.h"

namespace brelox {

struct GameState;

// Fills every country's buildSites: its owned centres marked "B" on the map
// in a version-3 game with option 0x10, its home centres otherwise.
void computeBuildSites(GameState& gs);

// Computes the build sites; after an autumn then reads next season's units
// file into the unit table, asks for every build ("Set Builds") and removal
// ("Set Disbands") in country order, appends the adjustments section to the
// output file, rewrites next season's units file and appends the builds to
// the unit moves file; `steps` says which of the appends may be made. Errors
// show a message box and return false, except that an output file that
// cannot be appended to is left alone for the rest of the step.
bool settleAdjustments(GameState& gs, const WritingSteps& steps = {});

}  // namespace brelox

#pragma once
// Supply-centre ownership at the end of an autumn: a centre occupied by a unit
// after the retreats belongs to that unit's country, an empty centre stays
// with its owner. The section goes to the output file and the new ownership
// to the country table and next season's countries file.

#include "adjudication/writing_steps.h"

namespace brelox {

struct GameState;

// After a spring only writes next season's countries file. After an autumn
// reads next season's units file, appends the ownership section to the output
// file (unless `steps` says it may not), stores the new ownership and writes
// next season's countries file. A read error (titled nextUnitsTitle) ends the
// step with the old ownership kept and returns false; an output error (titled
// outputTitle) leaves the section out of the output file and the step goes on.
bool updateOwnership(GameState& gs, const WritingSteps& steps = {});

}  // namespace brelox

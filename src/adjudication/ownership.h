#pragma once
// Supply-centre ownership at the end of an autumn: a centre occupied by a unit
// after the retreats belongs to that unit's country, an empty centre stays
// with its owner. The section goes to the output file and the new ownership
// to the country table and next season's countries file.

namespace brelox {

struct GameState;

// After a spring only writes next season's countries file. After an autumn
// reads next season's units file, appends the ownership section to the output
// file, stores the new ownership and writes next season's countries file.
// A read error (titled nextUnitsTitle) or output error (titled outputTitle)
// ends the step with the old ownership kept and returns false.
bool updateOwnership(GameState& gs);

}  // namespace brelox

#pragma once
// Points a game state's per-season file set at fixture files in a test folder,
// without going through the game file: TEST.MAP, TEST.TYP, TEST.UNI, TEST.ORD
// and next season's NEXT.UNI, each captioned with its own file name.

#include "data/game_state.h"
#include "support/temp_dir.h"

namespace brelox::testing {

void pointAtTestFiles(GameState& gs, const TempDir& dir, int gameVersion = 3);

}  // namespace brelox::testing

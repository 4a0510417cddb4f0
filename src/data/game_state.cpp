#include "data/game_state.h"

namespace brelox {

void GameState::setProgramDir(const std::string& dir) {
    programDir = dir;
    std::string prefix = dir;
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    iniPath = prefix + "BRELOX.INI";
    unitMovesPath = prefix + "BRELOX.UNM";
    helpFile = prefix + "brelox.hlp";
}

}  // namespace brelox

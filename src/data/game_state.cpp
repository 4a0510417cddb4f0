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

bool GameState::writeFailed(const std::string& path) const {
    for (const FailedWrite& f : failedWrites) {
        if (f.path == path) return true;
    }
    return false;
}

}  // namespace brelox

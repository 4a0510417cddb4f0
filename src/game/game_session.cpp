#include "game/game_session.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "data/countries_file.h"
#include "data/game_file.h"
#include "data/game_state.h"
#include "data/seasons.h"
#include "data/text_file.h"

namespace brelox {

namespace {

std::string withoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

}  // namespace

OpenGameResult openGame(GameState& gs, const std::string& path, const std::string& currentFolder) {
    gs.gameOpen = false;
    const GamePathParts parts = normaliseGamePath(path, currentFolder);
    gs.gameName = parts.name;
    gs.gameFolder = parts.folder;
    gs.gamePath = parts.path;

    if (!readGameFile(gs)) return OpenGameResult::GameFileUnreadable;
    if (!setSeasonFiles(gs)) return OpenGameResult::NotOpened;
    if (!readCountries(gs, gs.countriesPath)) return OpenGameResult::NotOpened;
    gs.gameOpen = true;
    return OpenGameResult::Opened;
}

void closeGame(GameState& gs) { gs.gameOpen = false; }

bool changeSeason(GameState& gs, int delta, bool afterAdjudication) {
    bool moved = true;
    gs.gameInfo.seasonNumber += delta;
    // Season numbers are 16-bit in the game file: a step beyond that range
    // would leave a game file that no longer reads.
    const bool inRange = gs.gameInfo.seasonNumber >= -32768 && gs.gameInfo.seasonNumber <= 32767;
    if (!inRange || !setSeasonFiles(gs)) {
        showStatus(gs, "Game Files do not exist");
        gs.gameInfo.seasonNumber -= delta;
        moved = false;
    }
    setSeasonFiles(gs);
    readCountries(gs, gs.countriesPath);
    writeGameFile(gs);

    // Each step above reports its own failure; the old bitmap goes regardless.
    if (afterAdjudication && gs.option(opt::DeleteLastBitmap)) {
        std::string error;
        deleteFile(gameBase(gs) + seasonCode(gs.gameInfo.seasonNumber - 1) + ".BMP", error);
    }
    return moved;
}

std::string programDirFor(const std::string& executablePath) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (const char* dir = std::getenv("BRELOX_DIR"); dir != nullptr && *dir != '\0') {
        return withoutTrailingSlash(fs::absolute(dir, ec).lexically_normal().generic_string());
    }
    fs::path exe = executablePath;
    if (exe.empty()) exe = fs::read_symlink("/proc/self/exe", ec);
    const fs::path folder = fs::absolute(exe, ec).lexically_normal().parent_path();
    return withoutTrailingSlash(folder.generic_string());
}

}  // namespace brelox

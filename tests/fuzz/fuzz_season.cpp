// A whole season in-process, as the command-line tool adjudicates it with no
// answers (every dialog takes its default): a sample game of either
// generation, in spring or autumn, with one file of the season replaced by
// the input. The first byte chooses: bit 0 the generation, bit 1 the season,
// the rest which file.

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "fuzz/fuzz_support.h"

namespace fs = std::filesystem;
using namespace brelox::fuzz;

namespace {

struct Choice {
    const char* game;
    const char* season;  // the season's file stem suffix: S01 or A01
    int number;
};

// Copies the sample game into a fresh folder with the game file naming the
// chosen season.
std::string prepareGame(const Choice& c) {
    const fs::path folder = fs::path(scratchFolder()) / "game";
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    fs::create_directories(folder);
    const fs::path source = fs::path(BRELOX_SOURCE_DIR) / "examples" / c.game;
    for (const auto& entry : fs::directory_iterator(source)) {
        fs::copy_file(entry.path(), folder / entry.path().filename());
    }
    const fs::path gmf = folder / (std::string(c.game) + ".GMF");
    std::istringstream in(fileBytes(gmf.string()));
    std::string text, line;
    while (std::getline(in, line)) {
        if (line.rfind("Season number:", 0) == 0)
            line = "Season number: " + std::to_string(c.number) + "\r";
        text += line + "\n";
    }
    std::ofstream(gmf, std::ios::binary | std::ios::trunc) << text;
    return folder.string();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t selector = data[0];
    ++data;
    --size;
    const bool version2 = (selector & 1) != 0;
    const bool autumn = (selector & 2) != 0;
    const Choice c{version2 ? "OLDV2" : "DEMO", autumn ? "A01" : "S01", autumn ? 2 : 1};
    const std::string folder = prepareGame(c);
    const std::string stem = std::string(c.game) + c.season;
    const std::vector<std::string> files = {stem + ".ORD",
                                            stem + ".UNI",
                                            stem + ".COU",
                                            std::string(c.game) + ".MAP",
                                            std::string(c.game) + ".TYP",
                                            std::string(c.game) + ".GMF"};
    const std::string& replaced = files[(selector >> 2) % files.size()];
    std::ofstream(folder + "/" + replaced, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    const std::string program = scratchFolder() + "/program";
    fs::create_directories(program);
    ::setenv("BRELOX_DIR", program.c_str(), 1);
    std::ostringstream out, err;
    std::istringstream noInput;
    const int status = brelox::cli::runCli(
        {"brelox-cli", "adjudicate", folder + "/" + c.game + ".GMF"}, out, err, noInput, false);
    require(status >= 0 && status <= 4, "an exit status of the table");
    return 0;
}

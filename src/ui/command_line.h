#pragma once
// The desktop program's command line: at most one game and one of the
// switches "-S" (no splash) and "-SD" (no splash, debug trace).

#include <string>
#include <vector>

namespace brelox::ui {

struct CommandLine {
    bool valid = true;
    std::string game;  // the game named, file name upper-cased; empty when none
    bool debugTrace = false;
    bool showSplash = true;
};

// `args` are the arguments after the program's name, one token each (an empty
// argument is an empty token).
CommandLine parseCommandLine(const std::vector<std::string>& args);

// "Invalid command line: " with the executable's base name and the arguments
// joined by single spaces.
std::string invalidCommandLineMessage(const std::string& exePath,
                                      const std::vector<std::string>& args);

}  // namespace brelox::ui

#pragma once
// brelox-render: draws a game's board picture without a window, with the map
// window's painter, so that brelox-cli stays free of Qt. A function with
// injected streams, so tests run it in-process (a QGuiApplication must exist).

#include <iosfwd>
#include <string>
#include <vector>

namespace brelox::render {

inline constexpr int kExitDone = 0;
inline constexpr int kExitMessage = 1;  // one of the map's three messages
inline constexpr int kExitUsage = 2;    // usage, or the game cannot be opened

// args[0] is the program's path; args[1] the command ("map").
int runRender(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace brelox::render

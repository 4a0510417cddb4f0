#include "ui/command_line.h"

#include "data/seasons.h"
#include "data/text_file.h"

namespace brelox::ui {

namespace {

bool isSwitch(const std::string& token) {
    return equalsIgnoreCase(token, "-S") || equalsIgnoreCase(token, "-SD");
}

bool isDebugSwitch(const std::string& token) { return equalsIgnoreCase(token, "-SD"); }

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& args) {
    CommandLine cl;
    if (args.empty()) return cl;
    if (args.size() == 1) {
        if (isSwitch(args[0])) {
            cl.debugTrace = isDebugSwitch(args[0]);
            cl.showSplash = false;
        } else {
            cl.game = commandLineGamePath(args[0]);
        }
        return cl;
    }
    if (args.size() == 2) {
        const bool first = isSwitch(args[0]);
        const bool second = isSwitch(args[1]);
        if (!first && !second) {
            cl.valid = false;
            return cl;
        }
        // With two switches the second one is taken as the game's name.
        const std::string& sw = first ? args[0] : args[1];
        const std::string& game = first ? args[1] : args[0];
        cl.debugTrace = isDebugSwitch(sw);
        cl.showSplash = false;
        cl.game = commandLineGamePath(game);
        return cl;
    }
    cl.valid = false;
    return cl;
}

std::string invalidCommandLineMessage(const std::string& exePath,
                                      const std::vector<std::string>& args) {
    const auto slash = exePath.find_last_of('/');
    std::string text = "Invalid command line: " +
                       (slash == std::string::npos ? exePath : exePath.substr(slash + 1));
    text += ' ';
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i > 0) text += ' ';
        text += args[i];
    }
    return text;
}

}  // namespace brelox::ui

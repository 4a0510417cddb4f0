#include "cli/cli.h"

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <iostream>
#include <ostream>

#include "cli/answering_front_end.h"
#include "data/game_state.h"
#include "data/seasons.h"
#include "data/text_file.h"
#include "game/adjudicate_command.h"
#include "game/game_session.h"
#include "settings/settings.h"

namespace brelox::cli {

namespace {

// Exit statuses of "adjudicate".
constexpr int kExitDone = 0;
constexpr int kExitStopped = 1;
constexpr int kExitUsage = 2;
constexpr int kExitFileError = 3;

constexpr const char* kAdjudicateHelp =
    R"(Adjudicates the current season of GAME exactly as the desktop program's
Adjudicate command does (without drawing the season's map bitmap), writing
next season's files and advancing the season when the settings say so.

GAME is a path to a game file (any case of ".GMF") or a game name: the game
name is the file name up to its first dot, in upper case; the game's folder
becomes the current folder and file names match without regard to case.
GAME, --answers and a relative $BRELOX_DIR are taken from the folder the tool
was started in.

The program folder is $BRELOX_DIR when set, else the executable's folder. Its
BRELOX.INI is read (never written) for the options and report words;
BRELOX.UNM is written there.

Answers: each dialog of the run takes the next non-blank line of the answers
file (lines end at LF, a CR before it is dropped, lines of only spaces and
tabs are skipped). A faulty order takes "continue" or "stop" (any case); a
list dialog (retreats, builds, disbands) takes a 0-based list position or an
item's text (trailing spaces ignored). An answer that fits no choice ends the
run with exit status 2. Without an answers file, or once it has run out, the
dialogs are asked on the terminal, or, when standard input is no terminal,
take their defaults (continue; the pre-selected item).

Standard output, in the order things happen: "status: TEXT" for each status
line, "log: TEXT" for each processing-log line, and, when the option "Show
Output after adjudication" (0x800) is on, the season's output file as one
"output: LINE" per line in place of "status: Adjudication complete". Message
boxes go to standard error as "message: TITLE: TEXT".

The season's map bitmap is not drawn, even under the option "Auto-generate
BMP files when adjudicating" (0x1): draw it afterwards with
"brelox-render map GAME", which draws the board as this run left it.

Exit status:
  0  the season was adjudicated and no message box was shown
  1  the run stopped early (Stop on a faulty order, pass limit, failed load)
  2  usage error, an answer that fits no choice, or a game that cannot be opened
  3  the season was adjudicated but a message box reported a file error)";

std::string currentFolder() {
    std::vector<char> buffer(4096);
    if (::getcwd(buffer.data(), buffer.size()) == nullptr) return ".";
    return buffer.data();
}

std::string absoluteFrom(const std::string& folder, const std::string& path) {
    if (path.empty() || path.front() == '/') return path;
    return folder + "/" + path;
}

// Makes the game's folder the process's current folder for the run and goes
// back afterwards (the tests run the tool in-process).
class CurrentFolderGuard {
public:
    explicit CurrentFolderGuard(std::string previous) : previous_(std::move(previous)) {}
    ~CurrentFolderGuard() { (void)::chdir(previous_.c_str()); }
    CurrentFolderGuard(const CurrentFolderGuard&) = delete;
    CurrentFolderGuard& operator=(const CurrentFolderGuard&) = delete;

private:
    std::string previous_;
};

struct AdjudicateArgs {
    std::string game;
    std::string answers;
    bool debug = false;
};

// Prints the season's output file, one "output: " line per line.
void printOutputFile(GameState& gs, std::ostream& out) {
    std::vector<std::string> lines;
    std::string error;
    if (!readLines(gs.outputPath, lines, error)) {
        messageBox(gs, error, gs.outputTitle);
        return;
    }
    for (const std::string& line : lines) out << "output: " << line << '\n';
}

int adjudicate(const AdjudicateArgs& args, std::ostream& out, std::ostream& err, std::istream& in,
               bool terminal) {
    const std::string startFolder = currentFolder();

    AnswerScript script;
    if (!args.answers.empty()) {
        std::string content, error;
        if (!readFile(absoluteFrom(startFolder, args.answers), content, error)) {
            err << "brelox-cli: cannot read the answers file " << args.answers << ": " << error
                << '\n';
            return kExitUsage;
        }
        script = AnswerScript(content);
    }

    AnsweringFrontEnd ui(out, err, std::move(script), in, terminal);
    GameState gs(ui);
    gs.setProgramDir(programDirFor(""));
    readSettings(gs);
    gs.debugTrace = args.debug;

    const OpenGameResult opened = openGame(gs, commandLineGamePath(args.game), startFolder);
    // The game's folder becomes the current folder, as when the desktop program
    // opens a game named on its command line.
    CurrentFolderGuard restore(startFolder);
    if (folderExists(gs.gameFolder)) (void)::chdir(gs.gameFolder.c_str());
    if (opened == OpenGameResult::GameFileUnreadable) {
        showStatus(gs, "Game " + gs.gameName + " does not exist");
        return kExitUsage;
    }
    if (opened != OpenGameResult::Opened) {
        err << "brelox-cli: game " << gs.gameName
            << " cannot be opened: the files of its current season are missing or unreadable\n";
        return kExitUsage;
    }
    const int messagesBefore = ui.messageCount();

    AdjudicateHooks hooks;
    hooks.showOutput = [&out](GameState& state) { printOutputFile(state, out); };
    const bool done = adjudicateCommand(gs, hooks);
    // An answer that fitted no choice has already been reported.
    if (ui.runAbandoned()) return kExitUsage;
    if (!done) return kExitStopped;
    return ui.messageCount() > messagesBefore ? kExitFileError : kExitDone;
}

}  // namespace

int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return runCli(args, out, err, std::cin, ::isatty(STDIN_FILENO) != 0);
}

int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           std::istream& in, bool terminal) {
    CLI::App app{"brelox-cli: adjudicates Diplomacy games kept in Brelox game files."};
    app.name("brelox-cli");
    app.set_version_flag("--version", std::string("brelox-cli ") + BRELOX_VERSION);
    app.require_subcommand(0, 1);

    AdjudicateArgs adjudicateArgs;
    CLI::App* adjudicateCmd =
        app.add_subcommand("adjudicate", "Adjudicate a game's current season");
    adjudicateCmd->add_option("GAME", adjudicateArgs.game, "Game file or game name")->required();
    adjudicateCmd->add_option("--answers", adjudicateArgs.answers,
                              "File with the answers to the run's dialogs");
    adjudicateCmd->add_flag("--debug", adjudicateArgs.debug,
                            "Debug trace: reach codes in order messages, pass trace in the log");
    adjudicateCmd->footer(kAdjudicateHelp);
    app.footer("Run \"brelox-cli adjudicate --help\" for the adjudicator's contract.");

    std::vector<std::string> rest(args.size() > 1 ? args.begin() + 1 : args.end(), args.end());
    std::reverse(rest.begin(), rest.end());  // CLI11 parses a reversed vector
    try {
        app.parse(rest);
    } catch (const CLI::CallForHelp&) {
        // The help of the subcommand given, if any.
        out << app.help();
        return 0;
    } catch (const CLI::CallForVersion& e) {
        out << e.what() << '\n';
        return 0;
    } catch (const CLI::ParseError& e) {
        err << e.what() << '\n' << "Run with --help for more information.\n";
        return kExitUsage;
    }
    if (adjudicateCmd->parsed()) {
        return adjudicate(adjudicateArgs, out, err, in, terminal);
    }
    // No command given: a usage error, with the help to say what there is.
    err << app.help();
    return kExitUsage;
}

}  // namespace brelox::cli

#pragma once
// The commands of the main window's menus, toolbar and keys. Each one reads
// what it needs from the window, calls the core and shows the outcome.

#include <QString>
#include <string>

namespace brelox {
struct GameState;
}

namespace brelox::ui {

class FrmMain;

// The Edit menu's files.
enum class EditFile {
    Orders,
    Output,
    Map,
    UnitTypes,
    Game,
    Countries,
    Units,
    NextCountries,
    NextUnits
};

// Start-up: reads the settings, sets the menus for no game and places the
// window as the settings say.
void mainWindowLoad(FrmMain& w);
// Close: remembers the window's placement and writes the settings.
void mainWindowUnload(FrmMain& w);

// The season label's text for the current season.
QString seasonCaption(const GameState& gs);

// Puts `path` first among the recent games (moving the others down, never
// holding a path twice) and writes the settings.
void addRecentGame(GameState& gs, const std::string& path);

void openGameCommand(FrmMain& w);
// Opens the game `path` (after closing the open one); false when its game file
// could not be read.
bool openGameAt(FrmMain& w, const std::string& path);
void openRecentGame(FrmMain& w, int k);  // k = 1..5
void closeGameCommand(FrmMain& w);
// Opens the game named on the command line: "Game NAME does not exist" when
// its game file cannot be read.
void openCommandLineGame(FrmMain& w, const std::string& game);
// The season arrows and the Left and Right keys: delta -1 or +1.
void stepSeason(FrmMain& w, int delta);
void editFileCommand(FrmMain& w, EditFile file);
void editOtherFileCommand(FrmMain& w);
// Opens `path` in the edit window (closing an open one first, which may ask
// to save; a Cancel there stops here).
void openEditWindow(FrmMain& w, const std::string& path, const std::string& title, int helpTopic);
// The settings and the open game's header are held in memory and written
// back from there (the settings at close and after Options or an open, the
// game file at every season step). When the game master saves one of these
// files in the edit window, it is read again, so the saved text is what gets
// written back.
void readAgainAfterSave(FrmMain& w, const std::string& savedPath);
void showOptions(FrmMain& w);
void adjudicateCommand(FrmMain& w);
// Game > Order Entry (F5): the Enter Orders dialog for the current season.
void orderEntryCommand(FrmMain& w);
// "Display &Map" (version-3 games): the board after the current season.
void displayMapCommand(FrmMain& w);
// "&Show Moves" (version-3 games): the replay of the last adjudication.
void showMovesCommand(FrmMain& w);
void helpCommand(FrmMain& w, int topic);
// "&New Game": closes the open game, asks for the new game's file name and
// shows the new-game dialog; the game is open when the dialog created it.
void newGameCommand(FrmMain& w);
// "C&opy/Rename Game", "&Move/Rename Game" and "&Delete Game" (only with no
// game open): a game file dialog for the game, then a save dialog for the new
// name or the question whether to delete it.
void copyGameCommand(FrmMain& w);
void moveGameCommand(FrmMain& w);
void deleteGameCommand(FrmMain& w);
// "&Country Details": the dialog between two refreshes of the season.
void showCountryDetails(FrmMain& w);
// "&History": the Game History window between two refreshes of the season.
void showHistory(FrmMain& w);

}  // namespace brelox::ui

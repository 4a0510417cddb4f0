// The commands that create a game, edit its countries and show its history:
// "&New Game" of the File menu, "&Country Details" and "&History" of the Game
// menu.
#include <QDir>
#include <QFileDialog>

#include "data/game_state.h"
#include "display/frm_history.h"
#include "game/game_session.h"
#include "ui/frm_countries.h"
#include "ui/frm_main.h"
#include "ui/frm_new.h"
#include "ui/help_viewer.h"
#include "ui/main_commands.h"
#include "ui/text_codec.h"
#include "ui/widgets.h"

namespace brelox::ui {

void newGameCommand(FrmMain& w) {
    GameState& gs = w.gs();
    if (gs.gameOpen) closeGameCommand(w);

    const std::string folder = gs.gameFolder.empty() ? toPath(QDir::currentPath()) : gs.gameFolder;
    QFileDialog dialog(&w, "New Game", fromPath(folder), "Game Files (*.gmf)");
    dialog.setObjectName("cmdMain");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix("GMF");
    giveFileDialogRoom(&dialog);
    static const int kNewGameTopic = 1062;
    addHelpKey(&dialog, &gs.helpFile, &kNewGameTopic);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    if (!chooseNewGameName(gs, toPath(dialog.selectedFiles().first()), folder)) return;

    FrmNew* form = nullptr;
    {
        BusyPointer busy(gs.ui());
        form = new FrmNew(gs, &w);
    }
    const bool created = form->exec() == QDialog::Accepted;
    delete form;
    if (!created) return;
    // The new game is open: shown as an opened game is.
    w.showGame();
    addRecentGame(gs, gs.gamePath);
    w.refreshMenus();
}

void showCountryDetails(FrmMain& w) {
    GameState& gs = w.gs();
    if (!gs.gameOpen) return;
    changeSeason(gs, 0, false);
    {
        FrmCountries dialog(gs, &w);
        dialog.exec();
    }
    // Reads back the countries file the dialog wrote.
    changeSeason(gs, 0, false);
    w.showSeason();
    w.refreshMenus();
}

void showHistory(FrmMain& w) {
    GameState& gs = w.gs();
    if (!gs.gameOpen) return;
    changeSeason(gs, 0, false);
    {
        FrmHistory window(gs, &w);
        window.exec();
    }
    // The history read the countries files of earlier springs: read the
    // season's own again.
    changeSeason(gs, 0, false);
    w.showSeason();
    w.refreshMenus();
}

}  // namespace brelox::ui

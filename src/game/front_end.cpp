#include "game/front_end.h"

#include "data/game_state.h"
#include "data/text_file.h"

namespace brelox {

void showStatus(GameState& gs, const std::string& text) {
    if (gs.option(opt::Sounds)) gs.ui().beep();
    gs.ui().showStatusText(text);
}

void clearStatus(GameState& gs) { gs.ui().clearStatus(); }

void appendLog(GameState& gs, const std::string& text) { gs.ui().appendLog(text); }

void messageBox(GameState& gs, const std::string& text, const std::string& title) {
    gs.ui().messageBox(text, title);
}

namespace {

void recordFailedWrite(GameState& gs, const std::string& path, const std::string& title) {
    if (!gs.writeFailed(path)) gs.failedWrites.push_back({path, title});
}

}  // namespace

bool saveOrReport(GameState& gs, const std::string& path, std::string_view content,
                  const std::string& title) {
    std::string error;
    if (saveFileAtomic(path, content, error)) {
        std::erase_if(gs.failedWrites,
                      [&path](const GameState::FailedWrite& f) { return f.path == path; });
        return true;
    }
    recordFailedWrite(gs, path, title);
    messageBox(gs, error, title);
    return false;
}

bool saveIfChangedOrReport(GameState& gs, const std::string& path, std::string_view content,
                           const std::string& title) {
    std::string onDisk, error;
    if (readFile(path, onDisk, error) && onDisk == content) {
        std::erase_if(gs.failedWrites,
                      [&path](const GameState::FailedWrite& f) { return f.path == path; });
        return true;
    }
    return saveOrReport(gs, path, content, title);
}

bool appendOrReport(GameState& gs, const std::string& path, std::string_view content,
                    const std::string& title) {
    std::string error;
    if (appendToFile(path, content, error)) return true;
    recordFailedWrite(gs, path, title);
    messageBox(gs, error, title);
    return false;
}

bool confirmOrderError(GameState& gs, int row, bool classOne) {
    // The dialog is shown with the normal pointer over the parser's message;
    // either answer clears that message, then the hourglass comes back.
    gs.ui().setBusy(false);
    const bool goOn = gs.ui().askContinue();
    gs.ui().clearStatus();
    gs.ui().setBusy(true);
    if (!goOn) return false;
    if (row >= 0 && row < gs.orderCount()) {
        if (classOne) {
            gs.orders[row].illegal = true;
        } else {
            gs.orders[row].misordered = true;
            ++gs.misorderCount;
        }
    }
    return true;
}

BusyPointer::BusyPointer(FrontEnd& frontEnd) : frontEnd_(frontEnd) { frontEnd_.setBusy(true); }

BusyPointer::~BusyPointer() { frontEnd_.setBusy(false); }

}  // namespace brelox

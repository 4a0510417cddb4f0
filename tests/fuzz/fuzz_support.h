#pragma once
// Shared pieces of the fuzz targets: each target reads its input as one file
// of a game, through the same readers the program uses.

#include <cstddef>
#include <cstdint>
#include <string>

#include "game/front_end.h"

namespace brelox::fuzz {

// A folder of this process's own, made once and removed at exit.
const std::string& scratchFolder();

// Writes the bytes to `name` in the scratch folder and returns its path.
std::string writeInput(const std::string& name, const std::uint8_t* data, std::size_t size);

// The bytes of a file, or empty when it cannot be read.
std::string fileBytes(const std::string& path);

// Stops the process (libFuzzer records the input) when `ok` is false.
void require(bool ok, const char* what);

// A front end that shows nothing and answers every dialog with its default.
class SilentFrontEnd : public FrontEnd {
public:
    void showStatusText(const std::string&) override {}
    void clearStatus() override {}
    void appendLog(const std::string&) override {}
    void clearLog() override {}
    void messageBox(const std::string&, const std::string&) override {}
    void beep() override {}
    void setBusy(bool) override {}
    void setProcessingText(const std::string&) override {}
    bool askContinue() override { return true; }
    int chooseFromList(const ListChoice& choice) override { return choice.selected; }
    YesNoCancel askYesNoCancel(const std::string&, const std::string&) override {
        return YesNoCancel::Cancel;
    }
};

}  // namespace brelox::fuzz

#include "cli/console_front_end.h"

#include <ostream>

namespace brelox::cli {

void ConsoleFrontEnd::showStatusText(const std::string& text) {
    out_ << "status: " << text << '\n';
}

void ConsoleFrontEnd::appendLog(const std::string& text) { out_ << "log: " << text << '\n'; }

void ConsoleFrontEnd::messageBox(const std::string& text, const std::string& title) {
    ++messageCount_;
    out_.flush();
    err_ << "message: " << title << ": " << text << '\n';
}

bool ConsoleFrontEnd::askContinue() { return true; }

int ConsoleFrontEnd::chooseFromList(const ListChoice& choice) { return choice.selected; }

YesNoCancel ConsoleFrontEnd::askYesNoCancel(const std::string&, const std::string&) {
    return YesNoCancel::Cancel;
}

}  // namespace brelox::cli

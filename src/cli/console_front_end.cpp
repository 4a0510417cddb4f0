#include "cli/console_front_end.h"

#include <ostream>

namespace brelox::cli {

std::string printable(const std::string& text) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string shown;
    shown.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && c != '\t') || byte == 0x7F) {
            shown += "\\x";
            shown += kHex[byte >> 4];
            shown += kHex[byte & 0xF];
        } else {
            shown += c;
        }
    }
    return shown;
}

void ConsoleFrontEnd::showStatusText(const std::string& text) {
    out_ << "status: " << printable(text) << '\n';
}

void ConsoleFrontEnd::appendLog(const std::string& text) {
    out_ << "log: " << printable(text) << '\n';
}

void ConsoleFrontEnd::messageBox(const std::string& text, const std::string& title) {
    ++messageCount_;
    out_.flush();
    err_ << "message: " << printable(title) << ": " << printable(text) << '\n';
}

bool ConsoleFrontEnd::askContinue() { return true; }

int ConsoleFrontEnd::chooseFromList(const ListChoice& choice) { return choice.selected; }

YesNoCancel ConsoleFrontEnd::askYesNoCancel(const std::string&, const std::string&) {
    return YesNoCancel::Cancel;
}

}  // namespace brelox::cli

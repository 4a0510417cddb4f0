#include "cli/answering_front_end.h"

#include <istream>
#include <ostream>

#include "data/text_file.h"

namespace brelox::cli {

std::optional<std::string> AnsweringFrontEnd::prompt(const std::string& question) {
    out_.flush();
    err_ << question << std::flush;
    std::string line;
    if (!std::getline(in_, line)) {
        err_ << '\n';
        return std::nullopt;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

void AnsweringFrontEnd::reject(const std::string& reason) {
    rejection_ = reason;
    out_.flush();
    err_ << "brelox-cli: " << printable(reason) << '\n';
}

void AnsweringFrontEnd::showStatusText(const std::string& text) {
    if (!runAbandoned()) ConsoleFrontEnd::showStatusText(text);
}

void AnsweringFrontEnd::appendLog(const std::string& text) {
    if (!runAbandoned()) ConsoleFrontEnd::appendLog(text);
}

bool AnsweringFrontEnd::askContinue() {
    if (runAbandoned()) return false;
    if (const auto answer = answers_.next()) {
        if (const auto choice = continueAnswer(*answer)) return *choice;
        reject("answer \"" + *answer +
               "\" does not fit the processing dialog (expected continue or stop)");
        return false;
    }
    if (!interactive_) return true;
    out_.flush();
    // The processing dialog has no caption: it shows the order ("Order N:
    // ...") while the status line above holds the parser's message.
    err_ << printable(processingText_) << '\n';
    while (true) {
        const auto line = prompt("Continue or stop? [continue] ");
        if (!line || trim(*line).empty()) return true;
        if (const auto choice = continueAnswer(*line)) return *choice;
        if (equalsIgnoreCase(trim(*line), "c")) return true;
        if (equalsIgnoreCase(trim(*line), "s")) return false;
    }
}

int AnsweringFrontEnd::chooseFromList(const ListChoice& choice) {
    if (runAbandoned()) return choice.selected;
    if (const auto answer = answers_.next()) {
        if (const auto position = listAnswer(*answer, choice)) return *position;
        reject("answer \"" + *answer + "\" fits no item of the dialog \"" + choice.caption + "\"");
        return choice.selected;
    }
    if (!interactive_) return choice.selected;
    out_.flush();
    err_ << printable(choice.caption) << '\n' << printable(choice.label) << '\n';
    for (std::size_t i = 0; i < choice.items.size(); ++i) {
        err_ << "  " << i << ": " << printable(choice.items[i]) << '\n';
    }
    while (true) {
        const auto line = prompt("Choice [" + std::to_string(choice.selected) + "] ");
        if (!line || trim(*line).empty()) return choice.selected;
        if (const auto position = listAnswer(trim(*line), choice)) return *position;
        err_ << "Type a number from the list or an item's text.\n";
    }
}

}  // namespace brelox::cli

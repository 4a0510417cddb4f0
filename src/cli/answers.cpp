#include "cli/answers.h"

#include <cctype>

#include "data/text_file.h"

namespace brelox::cli {

namespace {

bool isBlank(const std::string& line) { return line.find_first_not_of(" \t") == std::string::npos; }

}  // namespace

AnswerScript::AnswerScript(const std::string& content) {
    std::size_t start = 0;
    while (start < content.size()) {
        std::size_t end = content.find('\n', start);
        if (end == std::string::npos) end = content.size();
        std::string line = content.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!isBlank(line)) answers_.push_back(line);
        start = end + 1;
    }
}

std::optional<std::string> AnswerScript::next() {
    if (next_ >= answers_.size()) return std::nullopt;
    return answers_[next_++];
}

std::optional<bool> continueAnswer(const std::string& answer) {
    const std::string word = toLower(trim(answer));
    if (word == "continue") return true;
    if (word == "stop") return false;
    return std::nullopt;
}

std::optional<int> listAnswer(const std::string& answer, const ListChoice& choice) {
    const std::string text = rtrim(answer);
    const bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    if (digits) {
        if (text.size() > 9) return std::nullopt;
        const int position = std::stoi(text);
        if (position < static_cast<int>(choice.items.size())) return position;
        return std::nullopt;
    }
    for (std::size_t i = 0; i < choice.items.size(); ++i) {
        if (rtrim(choice.items[i]) == text) return static_cast<int>(i);
    }
    return std::nullopt;
}

}  // namespace brelox::cli

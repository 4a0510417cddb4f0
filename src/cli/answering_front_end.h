#pragma once
// The adjudicator's front end: the console output of ConsoleFrontEnd, with the
// dialogs answered from the answers file, then (on a terminal) by asking on
// standard error and reading standard input, else by their defaults.

#include <iosfwd>
#include <string>

#include "cli/answers.h"
#include "cli/console_front_end.h"

namespace brelox::cli {

class AnsweringFrontEnd : public ConsoleFrontEnd {
public:
    // `in` is read only when `interactive` is set.
    AnsweringFrontEnd(std::ostream& out, std::ostream& err, AnswerScript answers, std::istream& in,
                      bool interactive)
        : ConsoleFrontEnd(out, err),
          answers_(std::move(answers)),
          in_(in),
          interactive_(interactive) {}

    bool askContinue() override;
    int chooseFromList(const ListChoice& choice) override;
    void showStatusText(const std::string& text) override;
    void appendLog(const std::string& text) override;

    // An answer from the answers file that fits none of the dialog's choices
    // abandons the run: the reason goes to standard error at once, that dialog
    // and every later one take their default without reading an answer
    // ("Stop" for the processing dialog, so no file is written), and the run's
    // status and log lines are no longer printed. The tool then exits with 2.
    bool runAbandoned() const override { return !rejection_.empty(); }

private:
    void reject(const std::string& reason);
    // One line typed at the prompt, or nothing at the end of the input.
    std::optional<std::string> prompt(const std::string& question);

    AnswerScript answers_;
    std::istream& in_;
    bool interactive_;
    std::string rejection_;
};

}  // namespace brelox::cli

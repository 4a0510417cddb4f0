#pragma once
// The adjudicator's front end: the console output of ConsoleFrontEnd, with the
// dialogs answered from the answers file, then (on a terminal) by asking on
// standard error and reading standard input, else by their defaults.

#include <iosfwd>
#include <stdexcept>
#include <string>

#include "cli/answers.h"
#include "cli/console_front_end.h"

namespace brelox::cli {

// An answer from the answers file that fits none of the dialog's choices. The
// run ends at once; the tool exits with status 2.
class AnswerRejected : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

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

private:
    // One line typed at the prompt, or nothing at the end of the input.
    std::optional<std::string> prompt(const std::string& question);

    AnswerScript answers_;
    std::istream& in_;
    bool interactive_;
};

}  // namespace brelox::cli

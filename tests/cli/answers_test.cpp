#include "cli/answers.h"

#include <gtest/gtest.h>

#include <sstream>

#include "cli/answering_front_end.h"

namespace brelox::cli {
namespace {

TEST(AnswersTest, BlankLinesAreSkippedAndCrDropped) {
    AnswerScript script("continue\r\n\r\n \t \n  Stop  \nlast");
    EXPECT_EQ(script.next(), "continue");
    EXPECT_EQ(script.next(), "  Stop  ");
    EXPECT_EQ(script.next(), "last");
    EXPECT_EQ(script.next(), std::nullopt);
}

TEST(AnswersTest, ContinueOrStopInAnyCase) {
    EXPECT_EQ(continueAnswer("  CONTINUE "), true);
    EXPECT_EQ(continueAnswer("stop"), false);
    EXPECT_EQ(continueAnswer("Stop"), false);
    EXPECT_EQ(continueAnswer("yes"), std::nullopt);
    EXPECT_EQ(continueAnswer("0"), std::nullopt);
}

TEST(AnswersTest, ListAnswersByPositionOrText) {
    ListChoice choice;
    choice.items = {"Disband by Player", "Disband by GM", "No Retreat Ordered", "bur ", "gas "};
    struct Case {
        const char* answer;
        std::optional<int> position;
    } cases[] = {
        {"0", 0},
        {"4", 4},
        {"5", std::nullopt},
        {"bur", 3},
        {"bur   ", 3},
        {"gas ", 4},
        {"Bur", std::nullopt},
        {" bur", std::nullopt},
        {"Disband by GM", 1},
        {"99999999999999", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        EXPECT_EQ(listAnswer(c.answer, choice), c.position);
    }
}

TEST(AnswersTest, FrontEndTakesScriptThenPromptsThenDefaults) {
    ListChoice choice;
    choice.caption = "Set Retreats";
    choice.label = "Retreats for French unit A(bur) ";
    choice.items = {"Disband by Player", "Disband by GM", "No Retreat Ordered", "par "};
    choice.selected = 0;

    std::ostringstream out, err;
    std::istringstream typed("nonsense\n3\nstop\n");
    AnsweringFrontEnd interactive(out, err, AnswerScript("Disband by GM\ncontinue\n"), typed, true);
    EXPECT_EQ(interactive.chooseFromList(choice), 1);  // from the script
    EXPECT_TRUE(interactive.askContinue());            // from the script
    EXPECT_EQ(interactive.chooseFromList(choice), 3);  // typed, after a retry
    EXPECT_FALSE(interactive.askContinue());           // typed
    EXPECT_EQ(interactive.chooseFromList(choice), 0);  // end of input: the default
    EXPECT_NE(err.str().find("  3: par \n"), std::string::npos);
    EXPECT_EQ(out.str(), "");

    std::istringstream unused("stop\n");
    AnsweringFrontEnd batch(out, err, AnswerScript(), unused, false);
    EXPECT_TRUE(batch.askContinue());
    choice.selected = 2;
    EXPECT_EQ(batch.chooseFromList(choice), 2);

    AnsweringFrontEnd strict(out, err, AnswerScript("maybe\n7\n"), unused, false);
    EXPECT_THROW(strict.askContinue(), AnswerRejected);
    EXPECT_THROW(strict.chooseFromList(choice), AnswerRejected);
}

}  // namespace
}  // namespace brelox::cli

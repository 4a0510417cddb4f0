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
    interactive.setProcessingText("Order 2: A(mar) H");
    EXPECT_FALSE(interactive.askContinue());  // typed
    EXPECT_NE(err.str().find("Order 2: A(mar) H\nContinue or stop? [continue] "),
              std::string::npos);
    EXPECT_EQ(err.str().find("Order: "), std::string::npos) << err.str();
    EXPECT_EQ(interactive.chooseFromList(choice), 0);  // end of input: the default
    EXPECT_NE(err.str().find("  3: par \n"), std::string::npos);
    EXPECT_EQ(out.str(), "");

    std::istringstream unused("stop\n");
    AnsweringFrontEnd batch(out, err, AnswerScript(), unused, false);
    EXPECT_TRUE(batch.askContinue());
    choice.selected = 2;
    EXPECT_EQ(batch.chooseFromList(choice), 2);
}

TEST(AnswersTest, AnswerThatFitsNothingAbandonsTheRun) {
    // The reason goes to standard error at once; that dialog and every later
    // one take their default without reading an answer (Stop for the
    // processing dialog), and nothing more is printed on standard output.
    ListChoice choice;
    choice.caption = "Set Builds";
    choice.items = {"No Build", "A mar", "F mar"};
    choice.selected = 0;
    struct Case {
        const char* script;
        bool listFirst;
        const char* reason;
    } cases[] = {
        {"maybe\n1\ncontinue\n", false, "answer \"maybe\" does not fit the processing dialog"},
        {"7\n1\ncontinue\n", true, "answer \"7\" fits no item of the dialog \"Set Builds\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        std::ostringstream out, err;
        std::istringstream typed("1\ncontinue\n");
        AnsweringFrontEnd ui(out, err, AnswerScript(c.script), typed, true);
        ui.showStatusText("before");
        if (c.listFirst) {
            EXPECT_EQ(ui.chooseFromList(choice), 0);
        } else {
            EXPECT_FALSE(ui.askContinue());
        }
        EXPECT_TRUE(ui.runAbandoned());
        EXPECT_NE(err.str().find(c.reason), std::string::npos) << err.str();
        EXPECT_EQ(ui.chooseFromList(choice), 0);
        EXPECT_FALSE(ui.askContinue());
        ui.showStatusText("Order processing terminated");
        ui.appendLog("after");
        EXPECT_EQ(out.str(), "status: before\n");
    }
}

}  // namespace
}  // namespace brelox::cli

// The help viewer: the markup of the help file, the contents list, Back and
// Forward, and the links of the help file that comes with the program.

#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QtTest>

#include "data/text_file.h"
#include "support/temp_dir.h"
#include "ui/help_viewer.h"
#include "ui_support.h"

using brelox::testing::TempDir;
using brelox::ui::HelpViewer;

namespace {

// The help text uses CRLF line endings, a "#" comment line, and topics "@n Title" out of numeric
// order with one title in lower case. Topic 2's text links to topic 9, which has no entry, and
// holds a list, an example block and a refused order.
const char* const kHelpFile =
    "# comment\r\n"
    "@3 Gamma\r\n"
    "Third topic.\r\n"
    "@1 Alpha\r\n"
    "First topic, see [[2]].\r\n"
    "@2 beta\r\n"
    "Second topic, see [[1]] and [[9]].\r\n"
    "\r\n"
    "- one item\r\n"
    "  going on\r\n"
    "- two <b>\r\n"
    "\r\n"
    "!example A(par)-bur\r\n"
    "!line    A(par) - bur   Succeeds\r\n"
    "!line   \r\n"
    "!line x\r\n"
    "!refused A PAR-BUR | Unit 1 type not found\r\n"
    "After.\r\n";

// Item texts in display order, so a comparison also checks how the list is sorted.
QStringList listTitles(const QListWidget* list) {
    QStringList titles;
    for (int i = 0; i < list->count(); ++i) titles << list->item(i)->text();
    return titles;
}

// Clicks the centre of the single item whose text matches exactly; if there is not exactly one
// match, QVERIFY records the failure and returns from this helper only.
void clickItem(QListWidget* list, const QString& title) {
    const QList<QListWidgetItem*> found = list->findItems(title, Qt::MatchExactly);
    QVERIFY(found.size() == 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(found.first()).center());
}

}  // namespace

class HelpViewerTest : public QObject {
    Q_OBJECT
private slots:
    void markupBecomesParagraphsListsExamplesAndLinks() {
        const auto topics = brelox::ui::parseHelpFile(kHelpFile);
        // Topic 2 is the third topic in the file, so rendering it checks lookup by number rather
        // than by position.
        const QString html = brelox::ui::helpTopicHtml(topics, 2);
        // A link to an existing topic is drawn with that topic's title, and a link to the missing
        // topic 9 as "topic 9". In the pre block, the refused order's message starts at column 26:
        // nine characters of "A PAR-BUR" plus 17 spaces.
        QVERIFY2(html.startsWith("<h3>beta</h3><p>Second topic, see <a href=\"#1\">Alpha</a> and "
                                 "<a href=\"#9\">topic 9</a>.</p>"),
                 qPrintable(html));
        // A list item goes on over its next line; text is escaped.
        QVERIFY(html.contains("<ul><li>one item going on</li><li>two &lt;b&gt;</li></ul>"));
        // Examples, typed lines and refused orders share one block and keep their
        // spaces; a refused order's message stands in a column.
        QVERIFY(
            html.contains(">A(par)-bur\n   A(par) - bur   Succeeds\n\nx\n"
                          "A PAR-BUR" +
                          QString(17, ' ') + "Unit 1 type not found</pre><p>After.</p>"));
        // No topic 7 exists, so a notice page is rendered instead of an error.
        QVERIFY(brelox::ui::helpTopicHtml(topics, 7).contains("no help on this subject"));
        // An empty topic set stands for a help file that could not be read.
        QVERIFY(brelox::ui::helpTopicHtml({}, 1).contains("cannot be read"));
    }

    void contentsBackAndForwardWorkWithTheMouse() {
        TempDir dir;
        dir.write("brelox.hlp", kHelpFile);
        HelpViewer viewer;
        // The topic is chosen before the window is shown, so the first page enters no history.
        viewer.showTopic(dir.file("brelox.hlp"), 2);
        viewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        auto* list = viewer.findChild<QListWidget*>("lstHelpContents");
        auto* back = viewer.findChild<QPushButton*>("butHelpBack");
        auto* forward = viewer.findChild<QPushButton*>("butHelpForward");
        auto* text = viewer.findChild<QTextBrowser*>("txtHelp");
        QVERIFY(list && back && forward && text);

        // Every topic by title, whatever its letter case; the shown one selected.
        QCOMPARE(listTitles(list), (QStringList{"Alpha", "beta", "Gamma"}));
        QCOMPARE(list->currentItem()->text(), QString("beta"));
        // Nothing has been visited yet, so both history buttons start disabled.
        QVERIFY(!back->isEnabled() && !forward->isEnabled());

        clickItem(list, "Gamma");
        QCOMPARE(viewer.currentTopic(), 3);
        QVERIFY(text->toPlainText().contains("Third topic."));
        QVERIFY(back->isEnabled() && !forward->isEnabled());

        QTest::mouseClick(back, Qt::LeftButton);
        QCOMPARE(viewer.currentTopic(), 2);
        QCOMPARE(list->currentItem()->text(), QString("beta"));
        QVERIFY(!back->isEnabled() && forward->isEnabled());

        QTest::mouseClick(forward, Qt::LeftButton);
        QCOMPARE(viewer.currentTopic(), 3);
        // History is now beta, then Gamma, with the viewer back on beta and Gamma ahead.
        QTest::mouseClick(back, Qt::LeftButton);

        // A link in the text: its title is clicked where it is drawn.
        QTextCursor at = text->document()->find("Alpha");
        QVERIFY(!at.isNull());
        // Moves the cursor two characters into "Alpha" so that the click falls inside the link's
        // drawn text rather than on its edge.
        at.setPosition(at.selectionStart() + 2);
        QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, text->cursorRect(at).center());
        QCOMPARE(viewer.currentTopic(), 1);
        QCOMPARE(list->currentItem()->text(), QString("Alpha"));
        // A new topic after going back drops the topics ahead.
        QVERIFY(back->isEnabled() && !forward->isEnabled());
        // Back from Alpha lands on beta, which is now the oldest entry, so Back becomes disabled.
        QTest::mouseClick(back, Qt::LeftButton);
        QCOMPARE(viewer.currentTopic(), 2);
        QVERIFY(!back->isEnabled() && forward->isEnabled());
        brelox::testing::saveScreen(&viewer, "help_viewer");
    }

    void openHelpReusesTheViewerAndRemembersTheTopics() {
        TempDir dir;
        dir.write("brelox.hlp", kHelpFile);
        QWidget window;
        // Both calls use the same parent, so the second one must find the first viewer and switch
        // it to topic 3, adding topic 1 to its history.
        brelox::ui::openHelp(&window, dir.file("brelox.hlp"), 1);
        brelox::ui::openHelp(&window, dir.file("brelox.hlp"), 3);
        const auto viewers = window.findChildren<HelpViewer*>();
        QCOMPARE(viewers.size(), 1);
        QCOMPARE(viewers.first()->currentTopic(), 3);
        QTest::mouseClick(viewers.first()->findChild<QPushButton*>("butHelpBack"), Qt::LeftButton);
        QCOMPARE(viewers.first()->currentTopic(), 1);
    }

    // Checks the help file shipped with the program, not the sample text above.
    void everyLinkOfTheHelpFileNamesATopic() {
        std::string bytes, error;
        QVERIFY(
            brelox::readFile(std::string(BRELOX_SOURCE_DIR) + "/data/brelox.hlp", bytes, error));
        const auto topics = brelox::ui::parseHelpFile(bytes);
        // Captures the digits of each "[[n]]" link; the regex is static so it is compiled only
        // once.
        static const QRegularExpression link("\\[\\[(\\d+)\\]\\]");
        for (const auto& [number, topic] : topics) {
            for (auto it = link.globalMatch(topic.text); it.hasNext();) {
                const int target = it.next().captured(1).toInt();
                // The topic number must appear exactly once among the parsed topics.
                QVERIFY2(topics.count(target) == 1,
                         qPrintable(QString("topic %1 links to %2").arg(number).arg(target)));
            }
        }
    }
};

// QTEST_MAIN supplies main(); the moc include is needed because this Q_OBJECT class is declared in
// a .cpp file.
QTEST_MAIN(HelpViewerTest)
#include "help_viewer_test.moc"

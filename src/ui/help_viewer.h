#pragma once
// The help viewer: reads the help file and shows one numbered topic, with a
// contents list of every topic and Back and Forward through the topics seen.
//
// The help file is plain text. A line "@NNNN Title" starts topic NNNN; the
// lines after it, up to the next topic line, are its text. Lines starting with
// "#" before the first topic are comments. Within a topic's text:
//   - an empty line separates paragraphs;
//   - a line starting "- " starts a list item (later lines continue it);
//   - a line starting "!example " is an order example and one starting
//     "!line " any other line to show as typed ("!line" alone is an empty
//     one); "!refused ORDER | MESSAGE" is an order the checks refuse with
//     MESSAGE; all three are shown monospaced, one per line (the tests parse
//     every "!example" and "!refused" order and compare the outcome);
//   - "[[NNNN]]" anywhere is a link to topic NNNN, shown as its title.

#include <QDialog>
#include <map>
#include <string>
#include <vector>

class QListWidget;
class QPushButton;
class QTextBrowser;

namespace brelox::ui {

struct HelpTopic {
    QString title;
    QString text;
};

// Parses a help file's bytes (Windows-1252) into its topics by number.
std::map<int, HelpTopic> parseHelpFile(const std::string& bytes);

// The HTML for one topic of `topics`: its title and its text with the markup
// above; a missing topic gives a short notice.
QString helpTopicHtml(const std::map<int, HelpTopic>& topics, int topic);

class HelpViewer : public QDialog {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* parent = nullptr);
    // Loads `helpFile` and shows `topic`, adding it to the history.
    void showTopic(const std::string& helpFile, int topic);
    int currentTopic() const { return current_; }

private:
    QListWidget* contents_;
    QTextBrowser* browser_;
    QPushButton* back_;
    QPushButton* forward_;
    std::map<int, HelpTopic> topics_;
    std::vector<int> history_;
    std::size_t place_ = 0;  // index of the shown topic in history_
    int current_ = 0;
    void fillContents();
    void go(int topic);
    void step(int delta);
    void render(int topic);
};

// Opens the program's help viewer at `topic` (one viewer, reused).
void openHelp(QWidget* from, const std::string& helpFile, int topic);

// Gives `window` an F1 key that opens `topic`. Returns nothing; the shortcut
// lives as long as the window. `topic` is read through the pointer each time,
// so a window may change its topic later.
void addHelpKey(QWidget* window, const std::string* helpFile, const int* topic);

}  // namespace brelox::ui

#pragma once
// The help viewer: reads the help file and shows one numbered topic.
//
// The help file is plain text. A line "@NNNN Title" starts topic NNNN; the
// lines after it, up to the next topic line, are its text, where an empty
// line separates paragraphs. Lines starting with "#" before the first topic
// are comments.

#include <QDialog>
#include <map>
#include <string>

class QTextBrowser;

namespace brelox::ui {

struct HelpTopic {
    QString title;
    QString text;
};

// Parses a help file's bytes (Windows-1252) into its topics by number.
std::map<int, HelpTopic> parseHelpFile(const std::string& bytes);

class HelpViewer : public QDialog {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* parent = nullptr);
    // Loads `helpFile` and shows `topic` (the contents when it has none).
    void showTopic(const std::string& helpFile, int topic);
    int currentTopic() const { return current_; }

private:
    QTextBrowser* browser_;
    std::map<int, HelpTopic> topics_;
    int current_ = 0;
    void render(int topic);
};

// Opens the program's help viewer at `topic` (one viewer, reused).
void openHelp(QWidget* from, const std::string& helpFile, int topic);

// Gives `window` an F1 key that opens `topic`. Returns nothing; the shortcut
// lives as long as the window. `topic` is read through the pointer each time,
// so a window may change its topic later.
void addHelpKey(QWidget* window, const std::string* helpFile, const int* topic);

}  // namespace brelox::ui

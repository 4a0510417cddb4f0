#pragma once
// The text edit window. In the edit mode it is a modeless window that closes
// itself, asking whether to save changes, as soon as another window of the
// program becomes active. In the view mode it shows the output file modally
// and never saves.

#include <QDialog>
#include <QStringList>
#include <string>

class QPagedPaintDevice;
class QPlainTextEdit;
class QPushButton;

namespace brelox {
struct GameState;
}

namespace brelox::ui {

class FrmEdit : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Edit, View };

    FrmEdit(GameState& gs, Mode mode, QWidget* parent = nullptr);

    // Loads `path` into the window; a file that cannot be read gives an empty,
    // modified text so that saving creates it.
    void load(const std::string& path, const std::string& title, int helpTopic);

    bool modified() const { return modified_; }
    Mode mode() const { return mode_; }
    const std::string& editPath() const { return path_; }
    const std::string& editTitle() const { return title_; }
    QPlainTextEdit* textBox() const { return text_; }

    // Leaves the window as when another window becomes active: asks about
    // unsaved changes. Returns true when the window closed.
    bool leave();
    // Writes the text with CR LF line ends and one more at the end, then
    // closes. On failure shows the error and stays open.
    bool save();

signals:
    // The text was written to editPath().
    void saved();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void reject() override;

private:
    GameState& gs_;
    Mode mode_;
    std::string path_;
    std::string title_;
    int helpTopic_ = 0;
    bool modified_ = false;
    bool asking_ = false;
    bool closing_ = false;
    QPlainTextEdit* text_;
    QPushButton* print_;
    QPushButton* font_;
    QPushButton* save_;
    QPushButton* cancel_;

    QStringList textLines() const;
    void applySettingsFont();
    void updateButtons();
    void chooseFont();
    void print();
    void finish();
    void checkStillActive();
};

// Shows the current season's output file in the view mode, modally.
void viewOutput(GameState& gs, const std::string& outputPath, QWidget* parent);

// Prints text lines: "Arial" 10, half an inch in from the printable area,
// 54 lines on the first page and 55 on each later one. For an output file a
// result line (see splitAtResultColumn) has its result placed at character
// column 56, so results align in a proportional font. Returns the number of
// pages printed.
int printTextLines(QPagedPaintDevice& device, const QStringList& lines, bool outputFile);

// A line of a normal-style report with a result: columns 45 to 49 blank and
// column 50 not. Gives its first 49 characters and the rest from column 50.
bool splitAtResultColumn(const QString& line, QString& before, QString& result);

}  // namespace brelox::ui

#pragma once
// The main window: menus, the toolbar with its delayed tips, the processing
// log area, the season box and the status line. Its commands live in
// main_commands.h; the window itself only shows state and routes events.

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <map>
#include <string>

#include "data/game_state.h"
#include "orders/order_entry.h"
#include "ui/qt_front_end.h"

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QTimer;

namespace brelox::ui {

class FrmEdit;
class PictureButton;
class Panel;

class FrmMain : public QMainWindow {
    Q_OBJECT
public:
    // `programDir` is the folder holding the settings and help files.
    explicit FrmMain(const std::string& programDir = std::string(), QWidget* parent = nullptr);
    ~FrmMain() override;

    GameState& gs() { return gs_; }
    QtFrontEnd& frontEnd() { return frontEnd_; }

    // Status line and processing log.
    void setStatusText(const QString& text);
    QString statusText() const;
    void appendLogLine(const QString& text);
    void clearLogText();
    // Shows or hides the log. Its fixed-width font is set when it is first
    // shown: loading a second font family costs a twentieth of the start.
    void showLogArea(bool visible);
    QWidget* logArea() const;

    // Menus and season box for the current state.
    void refreshMenus();
    // Fills the season box for the open game / empties it after closing.
    void showGame();
    void clearGame();
    void showSeason();
    // Places every region of the window; `emptyLog` also empties the log.
    void layOut(bool emptyLog);
    // Clears the status line, hides the log and resets the tool tip state:
    // what every menu title and toolbar button does first.
    void resetForCommand();

    QAction* action(const QString& name) const;
    QMenu* menu(const QString& name) const;

    // The one edit window, when open.
    QPointer<FrmEdit> editWindow;

    // The order list of an order entry whose orders file could not be written.
    KeptOrderEntry keptOrderEntry;

    // Help topic of the window (F1).
    int helpTopic = 1047;

    // Tool tips of the toolbar.
    int hoverIndex() const { return hoverIndex_; }
    bool tooltipMode() const { return tooltipMode_; }

    // The window's placement to and from the settings.
    void restorePlacement();
    void savePlacement();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QtFrontEnd frontEnd_;
    GameState gs_;
    std::map<QString, QAction*> actions_;
    std::map<QString, QMenu*> menus_;

    QWidget* body_ = nullptr;
    QWidget* picToolbar_ = nullptr;
    QWidget* linToolbar_ = nullptr;
    std::array<PictureButton*, 12> imgToolbar_{};
    std::array<QLabel*, 12> imgToolbarp_{};
    QLabel* lblToolMsg_ = nullptr;
    QTimer* tmrToolbar_ = nullptr;
    QPlainTextEdit* txtMain_ = nullptr;
    bool logFontSet_ = false;
    Panel* picSeason_ = nullptr;
    QLabel* lblGame_ = nullptr;
    QLabel* lblVersion_ = nullptr;
    QLabel* lblSeasonVal_ = nullptr;
    PictureButton* imgSeasonD_ = nullptr;
    PictureButton* imgSeasonU_ = nullptr;
    QLabel* imgSeasonDp_ = nullptr;
    QLabel* imgSeasonUp_ = nullptr;
    Panel* picMain_ = nullptr;
    QLabel* lblMsg_ = nullptr;

    int hoverIndex_ = -1;
    bool tooltipMode_ = false;
    int lastWidth_ = -1;
    bool closed_ = false;

    void buildMenus();
    void buildToolbar();
    void buildBody();
    QAction* addItem(QMenu* menu, const QString& name, const QString& caption,
                     const QKeySequence& shortcut = QKeySequence());
    void hoverButton(int index);
    void showTip();
    void hideTipAndReset();
    void buttonPressed(int index);
    void buttonReleased(int index);
    void seasonArrow(bool left, bool pressed);
    bool previewKey(QKeyEvent* key, bool press);
};

// The game label's caption: "Full Name (GAME)", the full name cut short with
// "... (" while the text is wider than `width` pixels in `metrics`.
QString gameCaption(const QString& fullName, const QString& gameName, const QFontMetrics& metrics,
                    int width);

}  // namespace brelox::ui

#pragma once
// The new-game dialog: the game's header, the starting season, the four
// template files and the players' names. "&OK" creates the game's files
// (the core's createNewGame) and leaves the game open; a failure keeps the
// dialog open so that the game master can choose another template.

#include <QDialog>
#include <array>
#include <vector>

#include "game/new_game.h"
#include "game/preferences.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace brelox {
struct GameState;
}

namespace brelox::ui {

class PictureButton;

class FrmNew : public QDialog {
    Q_OBJECT
public:
    // Opens on gs's game name and folder (set by the New Game command):
    // season 1, empty header and players, the default templates.
    explicit FrmNew(GameState& gs, QWidget* parent = nullptr);

    // The random source the preference assignment draws from.
    void setRandomSource(RandomSource random) { random_ = std::move(random); }

    const TemplatePaths& templates() const { return templates_; }
    // The file dialog of a template's row ("Change" and a double click).
    void chooseTemplate(Template t);
    // Reads the countries template and rebuilds the players' rows.
    void loadTemplateCountries(const std::string& path);

    int playerRows() const { return static_cast<int>(playerBoxes_.size()); }
    QLineEdit* playerBox(int row) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    GameState& gs_;
    TemplatePaths templates_;
    RandomSource random_;
    std::array<QLineEdit*, 5> details_{};
    QLabel* season_ = nullptr;
    std::array<QLineEdit*, kTemplateCount> templateBoxes_{};
    QWidget* players_ = nullptr;  // the rows' panel inside the scroll area
    QScrollArea* playersArea_ = nullptr;
    std::vector<QLabel*> countryLabels_;
    std::vector<QLineEdit*> playerBoxes_;
    QPushButton* ok_ = nullptr;

    void buildDetails();
    void buildSeason();
    void buildTemplates();
    void buildPlayers();
    void showTemplates();
    void stepSeason(int delta);
    void assignPrefs();
    void create();
};

}  // namespace brelox::ui

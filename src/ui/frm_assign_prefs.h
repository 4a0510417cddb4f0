#pragma once
// Assign Preferences: each player's name and list of preferred countries,
// built by pressing the numbered button beside a country while the player's
// name box has the focus. "&OK" assigns the countries (the core's
// assignPreferences); the new-game dialog then takes the names.

#include <QDialog>
#include <vector>

#include "game/preferences.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace brelox {
struct GameState;
}

namespace brelox::ui {

class FrmAssignPrefs : public QDialog {
    Q_OBJECT
public:
    FrmAssignPrefs(GameState& gs, RandomSource random, QWidget* parent = nullptr);

    // After "&OK": per player row, the country row assigned (or -1).
    const std::vector<int>& assigned() const { return assigned_; }
    QString playerName(int row) const;
    int currentPlayer() const { return currentPlayer_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    GameState& gs_;
    RandomSource random_;
    std::vector<QLineEdit*> names_;
    std::vector<QLabel*> prefLabels_;
    std::vector<QPushButton*> countryButtons_;
    std::vector<QLabel*> countryLabels_;
    std::vector<std::vector<std::string>> prefList_;  // per player, first choice first
    std::vector<int> assigned_;
    int currentPlayer_ = 0;

    void focusPlayer(int p);
    void choose(int country);
    void assign();
};

}  // namespace brelox::ui

#pragma once
// Country Details: one country at a time, its player, its anarchy marker and
// its home and owned supply centres. Every move to another country and the
// close store the country and write the season's countries file.

#include <QDialog>

#include "game/country_details.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace brelox {
struct GameState;
}

namespace brelox::ui {

class FrmCountries : public QDialog {
    Q_OBJECT
public:
    explicit FrmCountries(GameState& gs, QWidget* parent = nullptr);

    int currentCountry() const { return currentCountry_; }
    // Shows row currentCountry.
    void showCountry();
    // Stores the row shown and writes the countries file.
    void saveCountry();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;  // Escape is "&Close"
    void showEvent(QShowEvent* event) override;

private:
    GameState& gs_;
    int currentCountry_ = 0;
    CountryEdit edit_;
    QLabel* lblCountry_;
    QLabel* lblPlayer_;
    QLineEdit* txtPlayerChange_;
    QLabel* lblAnarchy_;
    QLineEdit* txtAnarchy_;
    QListWidget* lstHcent_;
    QListWidget* lstScent_;
    QLineEdit* txtNewHcent_;
    QLineEdit* txtNewScent_;
    QPushButton* butDelete_;
    QPushButton* butAdd_;
    QPushButton* butPrev_;
    QPushButton* butNext_;
    QPushButton* butClose_;

    void move(int delta);
    void fillList(QListWidget* list, const std::vector<std::string>& centres);
    // Clears both selections and both new-centre boxes and disables both
    // buttons.
    void clearGroup();
    void listSelected(QListWidget* list);
    void newCentreTyped(QLineEdit* box);
    void deleteCentre();
    void addCentre();
};

}  // namespace brelox::ui

#pragma once
// The Enter Orders dialog: the game master composes each country's orders by
// picking from five lists (unit, what it does, unit 2 or destination, what
// unit 2 does, destination), or types an order, and collects them in the
// order list that order entry writes to the orders file when it closes.

#include <QDialog>
#include <QString>
#include <string>
#include <vector>

#include "orders/order_entry.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace brelox {
struct GameState;
}

namespace brelox::ui {

class FrmOrders : public QDialog {
    Q_OBJECT
public:
    explicit FrmOrders(GameState& gs, QWidget* parent = nullptr);

    void setOrderLines(const std::vector<std::string>& lines);
    // The order list's lines in Windows-1252, in list order.
    std::vector<std::string> orderLines() const;

    int orderEntryCountry() const { return countryIndex_; }
    QString composedOrder() const { return composed_; }
    QString typedPrefix() const { return prefix_; }

    // Shows the country `orderEntryCountry` afresh: its units without an order
    // in the unit list, every other list empty. A country with nothing left to
    // order is passed over in the direction of travel (`forward`), turning
    // back at the last or first country. When no unit is left anywhere it says
    // "All Units Ordered".
    void refreshOrderEntry(bool forward);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    enum class Step { Unit1, Move, Unit2, Move2, Dest };
    // Which button Escape presses.
    enum class CancelRole { Close, CancelOrder, None };

    QListWidget* makeList(const QString& name);
    void fill(QListWidget* list, const std::vector<std::string>& items,
              const std::vector<int>* rows = nullptr);
    void startStep(QListWidget* list);
    void choose(QListWidget* list);
    void addComposedOrder();
    void appendItem(const QString& item);
    void nextCountry();
    void previousCountry();
    void freeTextChanged();
    void cancelOrEnter();
    void deleteOrder();
    void pasteOrders();
    bool quickSelect(QListWidget* list, QKeyEvent* event);
    void beep();
    void setCancelRole(CancelRole role);
    std::vector<std::string> currentLines() const;
    std::string shownCountry() const;

    GameState& gs_;
    std::vector<EntryCountry> countries_;
    int countryIndex_ = 0;
    QString composed_;
    QString prefix_;
    QString kind_;  // "-", "H", "S" or "C" once chosen in the second list
    int unit1Row_ = -1;
    bool shownOnce_ = false;
    CancelRole cancelRole_ = CancelRole::Close;

    QLabel* lblCountry_;
    QLabel* lblPlayer_;
    QListWidget* lstU1_;
    QListWidget* lstMove_;
    QListWidget* lstU2_;
    QListWidget* lstMove2_;
    QListWidget* lstDest_;
    QLabel* lblOrder_;
    QPushButton* butCancel_;
    QLabel* lblMisorder_;
    QLineEdit* txtMisorder_;
    QPushButton* butDelete_;
    QPushButton* butPaste_;
    QListWidget* lstOrders_;
    QPushButton* butPrevCountry_;
    QPushButton* butNextCountry_;
    QPushButton* butClose_;
};

// The Game menu's Order Entry: asks what to do with orders already in the
// file, shows the dialog, and writes its order list to the orders file when
// it closes. When that write fails the list is kept in `kept` for the next
// order entry of the season.
void enterOrders(GameState& gs, KeptOrderEntry& kept, QWidget* parent);

}  // namespace brelox::ui

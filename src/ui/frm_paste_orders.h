#pragma once
// The preview of pasted orders: the text of a player's e-mail (from the
// clipboard, and editable) beside what each line becomes. Lines that read as
// orders can be ticked off; lines with a problem show it and are not added.

#include <QDialog>
#include <string>
#include <vector>

class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

namespace brelox {
struct GameState;
}

namespace brelox::ui {

class FrmPasteOrders : public QDialog {
    Q_OBJECT
public:
    // `existing` are the order lines already in hand: their units count as
    // ordered.
    FrmPasteOrders(const GameState& gs, std::vector<std::string> existing,
                   QWidget* parent = nullptr);

    void setText(const QString& text);
    // The ticked order lines, in the order of the text (Windows-1252).
    std::vector<std::string> acceptedOrders() const;

private:
    void convert();
    QString countryName(const std::string& abbrev) const;

    const GameState& gs_;
    std::vector<std::string> existing_;
    QPlainTextEdit* txtPaste_;
    QTreeWidget* lstPasted_;
    QPushButton* butAdd_;
    QPushButton* butCancel_;
};

}  // namespace brelox::ui

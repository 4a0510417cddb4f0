#pragma once
// The order check's window: every faulty order, every finding of the
// cross-checks and the units without an order, listed at once.

#include <QDialog>

class QPlainTextEdit;

namespace brelox {
struct OrderCheckReport;
}

namespace brelox::ui {

class FrmMain;

class FrmCheckOrders : public QDialog {
    Q_OBJECT
public:
    FrmCheckOrders(const OrderCheckReport& report, const QString& season, QWidget* parent);
    QPlainTextEdit* textBox() const { return text_; }

private:
    QPlainTextEdit* text_;
};

// Game > Check Orders: checks the current season's orders as the
// adjudication would, writing and asking nothing, and shows what it found.
void checkOrdersCommand(FrmMain& w);

}  // namespace brelox::ui

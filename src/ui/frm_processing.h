#pragma once
// The processing dialog: shows one faulty order over the log area and asks
// whether the run goes on ("&Continue", Enter) or stops ("&Stop", Escape).

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace brelox::ui {

class FrmProcessing : public QDialog {
    Q_OBJECT
public:
    explicit FrmProcessing(QWidget* parent = nullptr);
    // The order as the parser saw it, and under it why it is faulty (the
    // status line's message).
    void setText(const QString& text, const QString& reason = QString());
    // Places the dialog over `area` (the main window's log area).
    void placeOver(const QWidget* area);
    // Shows the dialog modally; true for Continue.
    bool ask();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void layOut();
    QWidget* panel_;
    QPlainTextEdit* text_;
    QLabel* reason_;
    QPushButton* continue_;
    QPushButton* stop_;
};

}  // namespace brelox::ui

#pragma once
// The processing dialog: shows one faulty order over the log area and asks
// whether the run goes on ("&Continue", Enter) or stops ("&Stop", Escape).

#include <QDialog>

class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace brelox::ui {

class FrmProcessing : public QDialog {
    Q_OBJECT
public:
    explicit FrmProcessing(QWidget* parent = nullptr);
    void setText(const QString& text);
    // Places the dialog over `area` (the main window's log area).
    void placeOver(const QWidget* area);
    // Shows the dialog modally; true for Continue.
    bool ask();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* panel_;
    QPlainTextEdit* text_;
    QPushButton* continue_;
    QPushButton* stop_;
};

}  // namespace brelox::ui

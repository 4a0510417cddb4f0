#pragma once
// The About box, also shown for three seconds as the start-up splash.

#include <QDialog>
#include <string>

class QPushButton;
class QTimer;

namespace brelox::ui {

class FrmAbout : public QDialog {
    Q_OBJECT
public:
    FrmAbout(bool asSplash, const std::string* helpFile, QWidget* parent = nullptr);
    QTimer* timer() const { return timer_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // Escape closes the About box; the splash only goes when its timer fires.
    void reject() override {
        if (timer_ == nullptr) QDialog::reject();
    }

private:
    QTimer* timer_ = nullptr;
    int helpTopic_ = 1001;
};

// Shows the About box modally, centred on the screen: as a splash without
// caption or button, closed by its timer after three seconds, or with the
// caption "Brelox" and "&OK".
void showAbout(bool asSplash, const std::string* helpFile, QWidget* parent = nullptr);

}  // namespace brelox::ui

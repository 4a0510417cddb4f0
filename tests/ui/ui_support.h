#pragma once
// Helpers for the window tests: answering modal dialogs from inside their
// event loop, and saving pictures of windows when BRELOX_SCREENS_DIR is set.

#include <QApplication>
#include <QDialog>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

namespace brelox::testing {

// Runs `act` on the next modal widget once it is shown (polled every 10 ms,
// for up to five seconds). Several calls queue up answers in order.
inline void whenModal(std::function<void(QWidget*)> act, QWidget* notThis = nullptr) {
    auto tries = std::make_shared<int>(0);
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [act, tries, poll, notThis] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal != notThis && modal->isVisible()) {
            act(modal);
            *poll = nullptr;  // breaks the cycle
            return;
        }
        if (++*tries < 500) {
            QTimer::singleShot(10, [poll] {
                if (*poll) (*poll)();
            });
        }
    };
    QTimer::singleShot(0, [poll] {
        if (*poll) (*poll)();
    });
}

// Saves a picture of `w` as NAME.png in BRELOX_SCREENS_DIR, when set.
inline void saveScreen(QWidget* w, const QString& name) {
    const QByteArray dir = qgetenv("BRELOX_SCREENS_DIR");
    if (dir.isEmpty() || w == nullptr) return;
    w->grab().save(QString::fromLocal8Bit(dir) + "/" + name + ".png");
}

}  // namespace brelox::testing

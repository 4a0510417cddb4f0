#pragma once
// The main window.

#include <QMainWindow>

namespace brelox::ui {

class FrmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit FrmMain(QWidget* parent = nullptr);
};

}  // namespace brelox::ui

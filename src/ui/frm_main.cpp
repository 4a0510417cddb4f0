#include "ui/frm_main.h"

namespace brelox::ui {

FrmMain::FrmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName("frmMain");
    setWindowTitle("Brelox");
    resize(640, 480);
}

}  // namespace brelox::ui

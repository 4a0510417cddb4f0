// The floor for the desktop program's start: a Qt Widgets program that shows
// an empty main window and, under BRELOX_QUIT_WHEN_IDLE, quits as soon as its
// event loop is idle.

#include <QApplication>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(640, 480);
    window.show();
    if (qEnvironmentVariableIsSet("BRELOX_QUIT_WHEN_IDLE"))
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return QApplication::exec();
}

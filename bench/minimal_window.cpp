// The floor for the desktop program's start: a Qt Widgets program that shows
// a main window with one line of text and, under BRELOX_QUIT_WHEN_IDLE, quits
// as soon as its event loop is idle. The text matters: the first text a
// program measures loads the font database (about 10 ms here), which every
// window that shows text pays; an empty window skips it.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(640, 480);
    QLabel label("Brelox", &window);
    label.adjustSize();
    window.show();
    if (qEnvironmentVariableIsSet("BRELOX_QUIT_WHEN_IDLE"))
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return QApplication::exec();
}

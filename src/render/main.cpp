#include <QGuiApplication>
#include <iostream>
#include <string>
#include <vector>

#include "render/render.h"

int main(int argc, char** argv) {
    // No window is ever shown: Qt's offscreen platform unless one is chosen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    std::vector<std::string> args(argv, argv + argc);
    QGuiApplication app(argc, argv);
    return brelox::render::runRender(args, std::cout, std::cerr);
}

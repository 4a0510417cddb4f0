#include "ui/desktop.h"

int main(int argc, char** argv) { return brelox::ui::runDesktop(argc, argv); }

#pragma once
// The desktop program from its command line to the end of its event loop.

namespace brelox::ui {

// Runs the program; returns the process's exit status.
int runDesktop(int argc, char** argv);

}  // namespace brelox::ui

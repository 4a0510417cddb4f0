#pragma once
// The command-line tool as a function with injected streams, so tests run it
// in-process.

#include <iosfwd>
#include <string>
#include <vector>

namespace brelox::cli {

// args[0] is the program's path. Returns the process's exit status. Dialogs
// are asked on standard input when it is a terminal.
int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The same with the input the dialogs read and whether it is a terminal.
int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           std::istream& in, bool terminal);

}  // namespace brelox::cli

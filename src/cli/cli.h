#pragma once
// The command-line tool as a function with injected streams, so tests run it
// in-process.

#include <iosfwd>
#include <string>
#include <vector>

namespace brelox::cli {

// args[0] is the program's path. Returns the process's exit status.
int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace brelox::cli

#include "cli/cli.h"

#include <CLI/CLI.hpp>
#include <ostream>

namespace brelox::cli {

int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    CLI::App app{"brelox-cli: adjudicates Diplomacy games kept in Brelox game files."};
    app.name(args.empty() ? "brelox-cli" : "brelox-cli");
    app.set_version_flag("--version", std::string("brelox-cli ") + BRELOX_VERSION);

    std::vector<std::string> rest(args.size() > 1 ? args.begin() + 1 : args.end(), args.end());
    std::reverse(rest.begin(), rest.end());  // CLI11 parses a reversed vector
    try {
        app.parse(rest);
    } catch (const CLI::CallForHelp& e) {
        out << app.help();
        return 0;
    } catch (const CLI::CallForVersion& e) {
        out << e.what() << '\n';
        return 0;
    } catch (const CLI::ParseError& e) {
        err << e.what() << '\n' << "Run with --help for more information.\n";
        return 2;
    }
    out << app.help();
    return 0;
}

}  // namespace brelox::cli

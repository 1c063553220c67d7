#pragma once
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

namespace escape_app {

// Parses a program's command line (args[0] is the program's name) for the programs'
// CLI11 definitions. Nothing when the program goes on; otherwise the exit status: 0 after
// --help, 2 on a usage error, whose message is written to `err`.
inline std::optional<int> ParseCommandLine(CLI::App& app, const std::vector<std::string>& args, std::ostream& out,
                                           std::ostream& err) {
    // CLI11 takes the arguments last first, without the program's name.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    if (!reversed.empty()) reversed.pop_back();
    try {
        app.parse(reversed);
    } catch (const CLI::ParseError& e) {
        return app.exit(e, out, err) == 0 ? 0 : 2;
    }
    return std::nullopt;
}

}  // namespace escape_app

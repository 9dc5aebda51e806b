#include "platform/runtime/CommandLine.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <sstream>
#include <string>

namespace platform {

namespace {

// The program as its command line names it, without the folder it was started from.
std::string ProgramName(const CLI::App& app, int argc, const char* const* argv) {
    const std::string named = !app.get_name().empty() ? app.get_name() : argc > 0 ? argv[0] : "";
    const std::size_t slash = named.rfind('/', named.find(' '));
    return slash == std::string::npos ? named : named.substr(slash + 1);
}

}  // namespace

Result<bool> ParseCommandLine(CLI::App& app, int argc, const char* const* argv) {
    app.set_version_flag("--version", ProgramName(app, argc, argv) + " " + BRELVOX_VERSION,
                         "Print the program's version and exit");
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& asked) {  // --help, --version
        app.exit(asked);
        return false;
    } catch (const CLI::ParseError& error) {
        std::ostringstream message;
        app.exit(error, std::cout, message);
        std::string text = message.str();
        while (!text.empty() && text.back() == '\n')
            text.pop_back();
        return Error(text);
    }
    return true;
}

}  // namespace platform

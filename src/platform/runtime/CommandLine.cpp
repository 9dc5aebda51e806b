#include "platform/runtime/CommandLine.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <sstream>

namespace platform {

Result<bool> ParseCommandLine(CLI::App& app, int argc, const char* const* argv) {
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

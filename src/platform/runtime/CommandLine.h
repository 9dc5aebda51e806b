#pragma once

#include "platform/runtime/Result.h"

namespace CLI {
class App;
}

namespace platform {

// Reads a program's command line with the options `app` declares: true when the program goes on, false
// when the user asked for --help or --version (printed on standard output; the program then ends with 0), or
// what is wrong with the arguments, as the command-line library words it with its hint to --help (the program
// then ends with 2). The one way every program takes its arguments.
Result<bool> ParseCommandLine(CLI::App& app, int argc, const char* const* argv);

}  // namespace platform

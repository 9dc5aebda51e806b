#pragma once

#include <cstdio>

namespace platform {
class Engine;
}

struct ConsoleOptions;

// `brelvox report --lrs URL [--since DATE] [--activity IRI] --out DIR [--partial]`: reads the game's
// statements from the store with the read key and secret (`brelvox lrs-credentials --read KEY`), shows
// how far the read has come on standard error, and writes the class's results into DIR once every page
// has come. A read that stops early writes nothing, unless --partial asks for a report of what was read,
// which then says on every page that it is partial.
class ReportCommand {
  public:
    // The process exit status: 0 when the report was written from every statement, 1 when the read or
    // the writing failed (or the report is partial), 2 for arguments that cannot be used.
    static int Run(platform::Engine& engine, const ConsoleOptions& options, std::FILE* out);
};

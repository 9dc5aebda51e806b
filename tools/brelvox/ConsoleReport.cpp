/*
 * Writes messages for the user to standard error, with the length passed along because a
 * string_view need not end in a null character.
 */
#include "ConsoleReport.h"

#include <cstdio>

void TellUser(std::string_view message) {
    std::fprintf(stderr, "brelvox: %.*s\n", static_cast<int>(message.size()), message.data());
}

int ReportFailure(const platform::Error& error, int exitStatus) {
    TellUser(error.message());
    return exitStatus;
}

#pragma once

#include "platform/runtime/Result.h"

#include <string_view>

// What the console client tells the user beside its JSON lines goes to standard error, after "brelvox: ".
void TellUser(std::string_view message);

// Tells the user why the command cannot go on, and gives back the exit status to end with.
int ReportFailure(const platform::Error& error, int exitStatus);

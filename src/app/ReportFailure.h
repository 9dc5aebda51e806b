#pragma once

#include "platform/runtime/Result.h"

// Tells the user on standard error why the program cannot go on, and gives back the exit status to end
// with; the one place the program writes a failure there.
int ReportFailure(const platform::Error& error, int exitStatus);

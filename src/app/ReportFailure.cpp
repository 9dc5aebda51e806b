#include "app/ReportFailure.h"

#include <cstdio>

int ReportFailure(const platform::Error& error, int exitStatus) {
    std::fprintf(stderr, "%s\n", error.message().c_str());
    return exitStatus;
}

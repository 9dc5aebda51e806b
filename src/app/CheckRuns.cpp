#include "app/CheckRuns.h"

#include "app/Application.h"

#include <cstdio>

AppOptions CheckRunOptions() {
    AppOptions options;
    options.headless = true;
    options.dt = 1.0 / 60.0;
    options.autoplay = true;
    options.quiet = true;
    options.seed = 1;
    return options;
}

int PlayCheckRun(Application& game, const std::string& run) {
    const int status = game.Run();
    if (status == 0) return 0;
    std::printf("(%s): the run ended with status %d\n", run.c_str(), status);
    return 1;
}

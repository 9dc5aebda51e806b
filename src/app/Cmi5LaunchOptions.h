#pragma once

#include "platform/runtime/Result.h"

#include <string>

namespace CLI {
class App;
}

namespace platform {
class Engine;
}

// The parameters an LMS launches the game with through cmi5, as options named as cmi5 names them
// (--endpoint, --fetch, --actor, --registration, --activityId): the page turns its address's query into
// them.
struct Cmi5LaunchText {
    std::string endpoint;
    std::string fetch;
    std::string actor;
    std::string registration;
    std::string activityId;

    bool given() const {
        return !endpoint.empty() || !fetch.empty() || !actor.empty() || !registration.empty() ||
               !activityId.empty();
    }
};

void AddCmi5LaunchOptions(CLI::App& app, Cmi5LaunchText& launch);

// Without the parameters, nothing. With them, all five must be there and usable: the launch becomes the
// engine's (its runs go to the LMS); once the session ended, `leave` takes the game back to the LMS.
platform::Result<void> StartCmi5Launch(platform::Engine& engine, const Cmi5LaunchText& launch);

#pragma once

#include "platform/data/Json.h"
#include "platform/runtime/Result.h"

#include <functional>
#include <string>

// What an LMS hands the game when it launches it through cmi5 (the launch address's parameters): where
// the statements go, the one-time address of the session's token, who plays, the registration and the
// assignable unit's activity. An engine service, added at start-up when the program was launched so.
struct Cmi5Launch {
    std::string endpoint;  // the xAPI endpoint, without a trailing slash
    std::string fetch;
    platform::Json actor;
    std::string registration;
    std::string activityId;
    // How the game goes back to the LMS once the session ended (a page leaves for the returnURL); none:
    // it stays.
    std::function<void(const std::string& returnUrl)> leave;

    // Checks the parameters as cmi5 defines them: http or https addresses, an Agent with an account,
    // a UUID, an IRI. Fails with the first that cannot be used.
    static platform::Result<Cmi5Launch> From(std::string endpoint, std::string fetch,
                                             const std::string& actor, std::string registration,
                                             std::string activityId);
};

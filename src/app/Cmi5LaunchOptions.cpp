#include "app/Cmi5LaunchOptions.h"

#include "platform/runtime/Engine.h"
#include "platform/system/PageNavigation.h"
#include "record/Cmi5Launch.h"

#include <CLI/CLI.hpp>

void AddCmi5LaunchOptions(CLI::App& app, Cmi5LaunchText& launch) {
    const char* group = "Launch from an LMS (cmi5)";
    app.add_option("--endpoint", launch.endpoint, "cmi5: the LMS's xAPI endpoint")->group(group);
    app.add_option("--fetch", launch.fetch, "cmi5: the address that gives the session's token, once")
        ->group(group);
    app.add_option("--actor", launch.actor, "cmi5: the learner, an xAPI Agent as JSON")->group(group);
    app.add_option("--registration", launch.registration, "cmi5: the registration, a UUID")->group(group);
    app.add_option("--activityId", launch.activityId, "cmi5: the assignable unit's activity IRI")
        ->group(group);
}

platform::Result<void> StartCmi5Launch(platform::Engine& engine, const Cmi5LaunchText& launch) {
    if (!launch.given()) return {};
    if (launch.endpoint.empty() || launch.fetch.empty() || launch.actor.empty() ||
        launch.registration.empty() || launch.activityId.empty())
        return platform::Error(
            "a cmi5 launch needs all of --endpoint, --fetch, --actor, --registration and --activityId");
    TRY_ASSIGN(Cmi5Launch made, Cmi5Launch::From(launch.endpoint, launch.fetch, launch.actor,
                                                 launch.registration, launch.activityId));
    made.leave = [&engine](const std::string& returnUrl) {
        if (returnUrl.empty()) {
            engine.log().Message("The LMS gave no address to return to");
        } else if (platform::PageNavigation::Leave(returnUrl)) {
            engine.log().Message("Back to the LMS at " + returnUrl);
        } else {
            engine.log().Message("Back to the LMS at " + returnUrl + " (a program outside a page stays)");
        }
    };
    engine.AddService<Cmi5Launch>(std::move(made));
    return {};
}

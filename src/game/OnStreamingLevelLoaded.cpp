#include "game/OnStreamingLevelLoaded.h"

using namespace platform;

void OnStreamingLevelLoaded::OnStart() {
    StartRoutine("WaitForLevels", WaitForLevels());
}

Routine OnStreamingLevelLoaded::WaitForLevels() {
    std::vector<std::string> waiting = levels;
    while (!waiting.empty()) {
        // The first scene of the list is available (no scene is streamed), so it leaves the list.
        waiting.erase(waiting.begin());
        co_await Wait::NextFrame();
    }
    InvokeAll(events);
}

void OnStreamingLevelLoaded::Describe(TypeBuilder<OnStreamingLevelLoaded>& type) {
    type.Field("levels", &OnStreamingLevelLoaded::levels).Field("events", &OnStreamingLevelLoaded::events);
}

#pragma once

#include "platform/assets/MemoryAssetSource.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/LogCapture.h"
#include "platform/runtime/ManualClock.h"
#include "platform/runtime/ManualExecutor.h"
#include "platform/runtime/ScriptedRandomSource.h"

#include <memory>
#include <string>
#include <vector>

namespace testing_support {

// An engine for one test: a manual clock, in-memory assets, asynchronous loads that run only when the
// test says so, a captured log and the services of every platform layer. Frames are stepped by hand.
class TestEngine {
  public:
    explicit TestEngine(double frameDuration = 0.1);

    platform::Engine& engine() { return *engine_; }
    platform::Engine* operator->() { return engine_.get(); }
    platform::ManualClock& clock() { return *clock_; }
    platform::MemoryAssetSource& assets() { return *assets_; }
    platform::ManualExecutor& executor() { return *executor_; }
    platform::LogCapture& log() { return *capture_; }

    // Steps `frames` frames.
    void Step(int frames = 1);
    // Steps frames until `seconds` of game time have passed (by the clock's frame duration).
    void StepSeconds(double seconds);
    // Replaces the shared generator's draws with scripted ones and returns the script.
    platform::ScriptedRandomSource& ScriptRandom();

  private:
    platform::ManualClock* clock_;
    platform::MemoryAssetSource* assets_;
    platform::ManualExecutor* executor_;
    std::unique_ptr<platform::Engine> engine_;
    std::unique_ptr<platform::LogCapture> capture_;
};

}  // namespace testing_support

#include "support/TestEngine.h"

#include "platform/touch/PresentationLayer.h"

#include <cmath>

namespace testing_support {

TestEngine::TestEngine(double frameDuration) {
    auto clock = std::make_unique<platform::ManualClock>(frameDuration);
    auto assets = std::make_unique<platform::MemoryAssetSource>();
    auto executor = std::make_unique<platform::ManualExecutor>();
    clock_ = clock.get();
    assets_ = assets.get();
    executor_ = executor.get();
    platform::EngineSettings settings;
    settings.clock = std::move(clock);
    settings.assetSource = std::move(assets);
    settings.executor = std::move(executor);
    settings.console = platform::Log::Console::None;
    engine_ = std::make_unique<platform::Engine>(std::move(settings));
    platform::AddPresentationLayer(*engine_);
    capture_ = std::make_unique<platform::LogCapture>(engine_->log());
}

void TestEngine::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        engine_->Step();
}

void TestEngine::StepSeconds(double seconds) {
    const int frames = static_cast<int>(std::lround(seconds / clock_->frameDuration()));
    Step(frames);
}

platform::ScriptedRandomSource& TestEngine::ScriptRandom() {
    auto source = std::make_unique<platform::ScriptedRandomSource>();
    platform::ScriptedRandomSource& script = *source;
    engine_->random().SetSource(std::move(source));
    return script;
}

}  // namespace testing_support

#include "platform/runtime/Engine.h"

#include "platform/assets/Assets.h"
#include "platform/assets/MemoryAssetSource.h"
#include "platform/assets/StandardLoaders.h"
#include "platform/runtime/FrameSystem.h"
#include "platform/runtime/ManualClock.h"
#include "platform/runtime/RoutineScheduler.h"
#include "platform/runtime/ThreadPoolExecutor.h"
#include "platform/scene/FrameHooks.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"
#include "platform/scene/TypeRegistry.h"

#include <algorithm>
#include <thread>

namespace platform {

Engine::Engine(EngineSettings settings)
    : log_(std::make_unique<Log>(settings.console)),
      random_(settings.seed),
      types_(std::make_unique<TypeRegistry>()),
      clock_(settings.clock ? std::move(settings.clock) : std::make_unique<ManualClock>()),
      routines_(std::make_unique<RoutineScheduler>(time_, *log_)),
      hooks_(std::make_unique<FrameHooks>()),
      maxFixedSteps_(std::max(1, settings.maxFixedStepsPerFrame)) {
    std::unique_ptr<AssetSource> source =
        settings.assetSource ? std::move(settings.assetSource) : std::make_unique<MemoryAssetSource>();
    std::unique_ptr<AsyncExecutor> executor =
        settings.executor ? std::move(settings.executor)
                          : std::make_unique<ThreadPoolExecutor>(ThreadPoolExecutor::ThreadsForThisProcess());
    assets_ = std::make_unique<Assets>(std::move(source), std::move(executor), *log_, *types_, this);
    RegisterStandardLoaders(*assets_);
    Template::RegisterLoader(*assets_);
    scenes_ = std::make_unique<SceneManager>(*this);
}

Engine::~Engine() {
    // Components go first (their destruction hooks may still use everything else), then the systems,
    // the statics (newest first) and the services (in the reverse order of start-up); the members
    // below follow in reverse declaration order.
    scenes_->DestroyEverything();
    systems_.clear();
    DestroyStatics();
    services_.Clear();
    assets_.reset();
}

void Engine::DestroyStatics() {
    for (auto it = staticsOrder_.rbegin(); it != staticsOrder_.rend(); ++it)
        statics_.erase(*it);
    staticsOrder_.clear();
}

void Engine::SetClock(std::unique_ptr<Clock> clock) {
    if (clock) clock_ = std::move(clock);
}

std::optional<IdleWaiter::TimePoint> Engine::NextFrameDue() const {
    if (const auto due = clock_->NextFrameDue()) return due;
    return DueWhileTransfersAreOut();
}

void Engine::WaitForFrame() {
    const auto due = NextFrameDue();
    if (!due) return;
    const bool startsEarlyOnAnswer = !clock_->NextFrameDue() || clock_->StartsEarlyOnAnswer();
    if (!idleWaiter_) {
        std::this_thread::sleep_until(*due);
        return;
    }
    for (;;) {
        const IdleWaiter::Wake wake = idleWaiter_->WaitUntil(*due);
        if (wake == IdleWaiter::Wake::Due) return;
        if (wake == IdleWaiter::Wake::Answer && startsEarlyOnAnswer) return;
    }
}

std::optional<IdleWaiter::TimePoint> Engine::DueWhileTransfersAreOut() const {
    if (!idleWaiter_ || !idleWaiter_->HasTransfersInFlight()) return std::nullopt;
    const auto shortest = clock_->ShortestFrameWhileTransfersAreOut();
    if (!shortest) return std::nullopt;
    return frameStarted_ + *shortest;
}

void Engine::Step() {
    mainThread_.Require();
    WaitForFrame();
    frameStarted_ = std::chrono::steady_clock::now();
    time_.BeginFrame(clock_->NextFrameDuration());
    routines_->BeginFrame();
    scenes_->ApplyPendingLoads();
    assets_->Poll();
    // By index: a system added during the frame joins the walk without invalidating it.
    for (std::size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->OnFrameStart();
    RunFixedSteps();
    scenes_->graph().RunStarts();
    hooks_->RunUpdates();
    routines_->RunDue();
    hooks_->RunLateUpdates();
    for (std::size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->OnLateUpdate();
    for (std::size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->OnRender();
    routines_->RunEndOfFrame();
    scenes_->ProcessDestroys();
    time_.EndFrame();
}

void Engine::RunFixedSteps() {
    const double step = time_.fixedDeltaTime();
    fixedBacklog_ += static_cast<double>(time_.deltaTime());
    int steps = 0;
    // The tolerance keeps float rounding of the step from dropping a step that is due now.
    while (fixedBacklog_ + 1e-6 >= step && steps < maxFixedSteps_) {
        hooks_->RunFixedUpdates();
        for (std::size_t i = 0; i < systems_.size(); ++i)
            systems_[i]->OnFixedStep();
        routines_->RunFixedStep();
        fixedBacklog_ -= step;
        ++steps;
    }
    if (steps == maxFixedSteps_) fixedBacklog_ = std::min(fixedBacklog_, step);
}

std::uint64_t Engine::Run(std::uint64_t maxFrames) {
    std::uint64_t frames = 0;
    while (!quitRequested_ && (maxFrames == 0 || frames < maxFrames)) {
        Step();
        ++frames;
    }
    return frames;
}

}  // namespace platform

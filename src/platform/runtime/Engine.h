#pragma once

#include "platform/assets/AssetSource.h"
#include "platform/runtime/AsyncExecutor.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/IdleWaiter.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/MainThread.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/ServiceRegistry.h"
#include "platform/runtime/Time.h"

#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

class Assets;
class FrameHooks;
class FrameSystem;
class RoutineScheduler;
class SceneManager;
class TypeRegistry;

struct EngineSettings {
    // Frame durations; a manual clock (1/60 s a frame) when none is given.
    std::unique_ptr<Clock> clock;
    // Asset files; an empty in-memory set when none is given.
    std::unique_ptr<AssetSource> assetSource;
    // Where asynchronous loads run, and the work they share out; when none is given, the engine's pool
    // of threads, one for each processor the process may run on (ThreadPoolExecutor), started as needed
    // and kept for the engine's life: the program's whole life, in a program that makes one engine.
    std::unique_ptr<AsyncExecutor> executor;
    std::uint32_t seed = 0x5eed;
    Log::Console console = Log::Console::StandardError;
    // Fixed steps in one frame at most; a longer backlog is dropped.
    int maxFixedStepsPerFrame = 8;
};

// One running application: its clock, log, shared random generator, types, assets, scenes, routines,
// its services and the static state of the system's classes. Every test makes its own, so nothing leaks
// between runs.
//
// Services (the screen, the UI registry, HTTP, storage, ...) are added at start-up, right after the
// engine is made, by the layers the program uses, lower layers first: AddServiceLayer(engine) (system,
// storage, http), AddPresentationLayer(engine) (which adds the service layer too). Code reaches one
// with engine.Service<Screen>(); a service that was never added stops the program with its name. They
// are destroyed in the reverse order, after the scenes' objects, the frame systems and the statics.
//
// Statics<T> is for the static classes and static fields of the system itself (WebComms, CurrentVexler,
// GameManager.instance, ...): made on first use, destroyed newest first, before the services.
//
// On a clock that paces frames, the engine sleeps between them in its idle waiter, which serves the
// network meanwhile; a clock that starts early on answers ends the sleep when one arrives.
//
// A frame runs, in this order: scene loads asked for last frame; asset completions and systems' frame
// start (input, network); fixed steps (fixed hooks, physics, fixed-step routines); the before-the-
// first-frame hooks of components that became live; the per-frame hooks; the routines due this frame;
// the late per-frame hooks (tweeners, toolkit) and systems' late update; rendering; end-of-frame
// routines; deferred destroys; then time advances.
class Engine {
  public:
    explicit Engine(EngineSettings settings = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Waits until the next frame is due (the clock's pace, or the network's answers), then runs it.
    void Step();
    // When the next frame is due on the steady clock; none when it may start at once. For a frame loop
    // that must not sleep (a page's, which the browser calls at each display refresh): it calls Step
    // once the time has come, and Step then runs the frame without waiting.
    std::optional<IdleWaiter::TimePoint> NextFrameDue() const;
    // Runs frames until Quit is called, or until maxFrames have run when it is not 0; returns the count.
    std::uint64_t Run(std::uint64_t maxFrames = 0);
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    Log& log() { return *log_; }
    Time& time() { return time_; }
    Random& random() { return random_; }
    TypeRegistry& types() { return *types_; }
    Assets& assets() { return *assets_; }
    SceneManager& scenes() { return *scenes_; }
    RoutineScheduler& routines() { return *routines_; }
    FrameHooks& hooks() { return *hooks_; }
    Clock& clock() { return *clock_; }
    void SetClock(std::unique_ptr<Clock> clock);
    // Where the engine sleeps until a frame is due (the network transport sets itself); a plain sleep
    // without one. The waiter must outlive every frame run while it is set; none resets to the sleep.
    void SetIdleWaiter(IdleWaiter* waiter) { idleWaiter_ = waiter; }
    // The thread the engine was made on, the only one its frames, scenes and routines run on.
    const MainThread& mainThread() const { return mainThread_; }

    // The service of type T added at start-up.
    template <class T>
    T& Service() const {
        return services_.Get<T>();
    }
    // Adds a service, made from the engine when T takes one and from `args`; once per type, at start-up.
    template <class T, class... Args>
    T& AddService(Args&&... args);
    ServiceRegistry& services() { return services_; }

    // The engine's one instance of T, made on first use (from the engine when T takes one): where the
    // system's static classes keep their state.
    template <class T>
    T& Statics();

    template <class T>
    T& AddSystem(std::unique_ptr<T> system) {
        mainThread_.Require();
        T& added = *system;
        systems_.push_back(std::move(system));
        return added;
    }

  private:
    struct StaticsSlot {
        virtual ~StaticsSlot() = default;
    };
    template <class T>
    struct StaticsHolder final : StaticsSlot {
        template <class... Args>
        explicit StaticsHolder(Args&... args) : value(args...) {}
        T value;
    };

    void WaitForFrame();
    std::optional<IdleWaiter::TimePoint> DueWhileTransfersAreOut() const;
    void RunFixedSteps();
    void DestroyStatics();

    MainThread mainThread_;
    std::unique_ptr<Log> log_;
    Time time_;
    Random random_;
    std::unique_ptr<TypeRegistry> types_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<FrameHooks> hooks_;
    std::unique_ptr<Assets> assets_;
    ServiceRegistry services_;
    std::unordered_map<std::type_index, std::unique_ptr<StaticsSlot>> statics_;
    std::vector<std::type_index> staticsOrder_;
    std::vector<std::unique_ptr<FrameSystem>> systems_;
    std::unique_ptr<SceneManager> scenes_;
    IdleWaiter* idleWaiter_ = nullptr;
    IdleWaiter::TimePoint frameStarted_{};
    double fixedBacklog_ = 0.0;
    int maxFixedSteps_;
    bool quitRequested_ = false;
};

template <class T, class... Args>
T& Engine::AddService(Args&&... args) {
    mainThread_.Require();
    if constexpr (std::is_constructible_v<T, Engine&, Args&&...>) {
        return services_.Add(std::make_unique<T>(*this, std::forward<Args>(args)...));
    } else {
        return services_.Add(std::make_unique<T>(std::forward<Args>(args)...));
    }
}

template <class T>
T& Engine::Statics() {
    const std::type_index key(typeid(T));
    auto it = statics_.find(key);
    if (it == statics_.end()) {
        std::unique_ptr<StaticsSlot> slot;
        if constexpr (std::is_constructible_v<T, Engine&>) {
            slot = std::make_unique<StaticsHolder<T>>(*this);
        } else {
            slot = std::make_unique<StaticsHolder<T>>();
        }
        it = statics_.emplace(key, std::move(slot)).first;
        staticsOrder_.push_back(key);
    }
    return static_cast<StaticsHolder<T>&>(*it->second).value;
}

}  // namespace platform

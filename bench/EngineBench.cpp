// The engine's speed goals: per-frame hooks, waiting and resuming routines, and instantiation.

#include "BenchReport.h"
#include "platform/assets/MemoryAssetSource.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/ManualClock.h"
#include "platform/runtime/RoutineScheduler.h"
#include "platform/scene/FrameHooks.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/touch/PresentationLayer.h"

#include <coroutine>
#include <memory>
#include <string>
#include <vector>

using namespace platform;

namespace {

std::unique_ptr<Engine> MakeEngine(std::unique_ptr<MemoryAssetSource> assets = nullptr) {
    EngineSettings settings;
    settings.console = Log::Console::None;
    if (assets) settings.assetSource = std::move(assets);
    auto engine = std::make_unique<Engine>(std::move(settings));
    AddPresentationLayer(*engine);
    return engine;
}

class Ticker : public Component {
  public:
    int ticks = 0;
    void Update() override { ++ticks; }
};

constexpr int kComponents = 10000;

void Components_Update(benchmark::State& state) {
    auto engine = MakeEngine();
    for (int i = 0; i < kComponents; ++i)
        engine->scenes().CreateObject("T").AddComponent<Ticker>();
    engine->Step();
    for (auto _ : state)
        engine->hooks().RunUpdates();
    state.SetItemsProcessed(state.iterations() * kComponents);
}

// The same virtual call over the same components, from a plain vector.
void Components_Baseline(benchmark::State& state) {
    auto engine = MakeEngine();
    std::vector<Component*> components;
    for (int i = 0; i < kComponents; ++i)
        components.push_back(&engine->scenes().CreateObject("T").AddComponent<Ticker>());
    for (auto _ : state) {
        for (Component* component : components)
            component->Update();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kComponents);
}

class Holder : public Component {};

Routine SleepLong() {
    co_await Wait::Seconds(1e6f);
}

// A frame in which none of 10,000 timed routines is due: the whole routine step of that frame.
void Routines_WaitingFrame(benchmark::State& state) {
    auto engine = MakeEngine();
    auto& holder = engine->scenes().CreateObject("H").AddComponent<Holder>();
    for (int i = 0; i < kComponents; ++i)
        holder.StartRoutine(SleepLong());
    for (auto _ : state) {
        engine->routines().BeginFrame();
        engine->routines().RunDue();
    }
    state.SetItemsProcessed(state.iterations());
}

// What a routine step that looked at every waiting routine would cost.
void Routines_WaitingBaseline(benchmark::State& state) {
    std::vector<double> due(kComponents, 1e6);
    for (auto _ : state) {
        int ready = 0;
        for (double d : due)
            ready += d <= 1.0 ? 1 : 0;
        benchmark::DoNotOptimize(ready);
    }
    state.SetItemsProcessed(state.iterations());
}

Routine EveryFrame() {
    for (;;)
        co_await Wait::NextFrame();
}

void Routines_ResumeDue(benchmark::State& state) {
    auto engine = MakeEngine();
    auto& holder = engine->scenes().CreateObject("H").AddComponent<Holder>();
    for (int i = 0; i < state.range(0); ++i)
        holder.StartRoutine(EveryFrame());
    for (auto _ : state) {
        engine->routines().BeginFrame();
        engine->routines().RunDue();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The bare resume of suspended coroutines, with no scheduling at all.
struct Bare {
    struct promise_type {
        Bare get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {}
    };
    std::coroutine_handle<promise_type> handle;
};

Bare BareLoop() {
    for (;;)
        co_await std::suspend_always{};
}

void Routines_ResumeBaseline(benchmark::State& state) {
    std::vector<Bare> coroutines;
    for (int i = 0; i < kComponents; ++i)
        coroutines.push_back(BareLoop());
    for (auto _ : state) {
        for (Bare& c : coroutines)
            c.handle.resume();
    }
    for (Bare& c : coroutines)
        c.handle.destroy();
    state.SetItemsProcessed(state.iterations() * kComponents);
}

Routine OneFrame() {
    co_await Wait::NextFrame();
}

constexpr int kBatch = 1000;

void Routines_StartAndFree(benchmark::State& state) {
    auto engine = MakeEngine();
    auto& holder = engine->scenes().CreateObject("H").AddComponent<Holder>();
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i)
            holder.StartRoutine(OneFrame());
        engine->routines().BeginFrame();
        engine->routines().RunDue();
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
}

// Making, resuming once and freeing bare coroutines: the frame allocation every routine pays.
void Routines_StartBaseline(benchmark::State& state) {
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i) {
            Bare c = BareLoop();
            c.handle.resume();
            c.handle.resume();
            c.handle.destroy();
        }
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
}

class Part : public Component {
  public:
    int number = 0;
    std::string label;
    Ref<SceneObject> neighbour;
    static void Describe(TypeBuilder<Part>& type) {
        type.Field("number", &Part::number).Field("label", &Part::label).Field("neighbour", &Part::neighbour);
    }
};

std::string TwoHundredObjects() {
    std::string children;
    for (int i = 0; i < 199; ++i) {
        if (!children.empty()) children += ",";
        children += R"({"name": "P)" + std::to_string(i) + R"(", "transform": {"position": [1, 2, 0]},
            "components": [{"type": "Part", "number": )" +
                    std::to_string(i) + R"(, "label": "part", "neighbour": "/Root"}]})";
    }
    return R"({"name": "Root", "components": [{"type": "Part"}], "children": [)" + children + "]}";
}

void Instantiate_200(benchmark::State& state) {
    auto assets = std::make_unique<MemoryAssetSource>();
    assets->Add("Prefabs/Big.json", TwoHundredObjects());
    auto engine = MakeEngine(std::move(assets));
    engine->types().Register<Part>("Part");
    const AssetPtr<Template> big = engine->assets().Load<Template>("Prefabs/Big");
    for (auto _ : state) {
        Ref<SceneObject> instance = engine->scenes().Instantiate(*big);
        state.PauseTiming();
        engine->scenes().Destroy(*instance);
        engine->scenes().ProcessDestroys();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
}

// Two hundred bare heap objects of about a scene object's size, each with a name.
void Instantiate_Baseline(benchmark::State& state) {
    struct Blob {
        std::string name;
        char payload[256];
    };
    for (auto _ : state) {
        std::vector<std::unique_ptr<Blob>> blobs;
        blobs.reserve(200);
        for (int i = 0; i < 200; ++i)
            blobs.push_back(std::make_unique<Blob>(Blob{"a scene object", {}}));
        benchmark::DoNotOptimize(blobs.data());
    }
    state.SetItemsProcessed(state.iterations());
}

constexpr int kDestroyed = 16000;

// Destroying 16,000 objects at the end of a frame, each with a component: roots of the active scene
// when `children` is 0, else children of one root.
void Destroy(benchmark::State& state) {
    auto engine = MakeEngine();
    const bool children = state.range(0) != 0;
    SceneObject& parent = engine->scenes().CreateObject("Parent");
    std::vector<Ref<SceneObject>> doomed;
    doomed.reserve(kDestroyed);
    for (auto _ : state) {
        state.PauseTiming();
        doomed.clear();
        for (int i = 0; i < kDestroyed; ++i) {
            SceneObject& object = children ? engine->scenes().CreateObject("O", parent.transform())
                                           : engine->scenes().CreateObject("O");
            object.AddComponent<Holder>();
            doomed.emplace_back(object);
        }
        state.ResumeTiming();
        for (const Ref<SceneObject>& object : doomed)
            engine->scenes().Destroy(*object);
        engine->scenes().ProcessDestroys();
    }
    state.SetItemsProcessed(state.iterations());
}

// Freeing as many heap objects of about a scene object's size, each with a name and a component.
void Destroy_Baseline(benchmark::State& state) {
    struct Blob {
        std::string name;
        char payload[256];
        std::unique_ptr<Holder> component;
    };
    std::vector<std::unique_ptr<Blob>> blobs;
    blobs.reserve(kDestroyed);
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < kDestroyed; ++i)
            blobs.push_back(std::make_unique<Blob>(Blob{"a scene object", {}, std::make_unique<Holder>()}));
        state.ResumeTiming();
        blobs.clear();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(Components_Update);
BENCHMARK(Components_Baseline);
BENCHMARK(Routines_WaitingFrame);
BENCHMARK(Routines_WaitingBaseline);
BENCHMARK(Routines_ResumeDue)->Arg(kComponents);
BENCHMARK(Routines_ResumeBaseline);
BENCHMARK(Routines_StartAndFree);
BENCHMARK(Routines_StartBaseline);
BENCHMARK(Instantiate_200)->Unit(benchmark::kMicrosecond);
BENCHMARK(Instantiate_Baseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(Destroy)->ArgName("children")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Destroy_Baseline)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    BenchReport report;
    report.AddGoal("Components_Update", "Components_Baseline", 5, "component and frame");
    report.AddGoal("Routines_WaitingFrame", "Routines_WaitingBaseline", 2000,
                   "frame of 10,000 waiting routines");
    report.AddGoal("Routines_ResumeDue/10000", "Routines_ResumeBaseline", 30, "resumed routine");
    report.AddGoal("Routines_StartAndFree", "Routines_StartBaseline", 150, "routine started, run and freed");
    report.AddGoal("Instantiate_200", "Instantiate_Baseline", 300000, "200-object instance");
    report.AddGoal("Destroy/children:0", "Destroy_Baseline", 5e6, "16,000 roots destroyed");
    report.AddGoal("Destroy/children:1", "Destroy_Baseline", 5e6, "16,000 children of one root destroyed");
    return report.Run(argc, argv) == 0 ? 0 : 1;
}

// The inspection game's speed goals: a whole autoplay run on simulated time drawing nothing, start-up to
// the main scene's first drawn frame, an asynchronous minigame template load, and a minigame's frame
// drawn offscreen; each beside a baseline measured in the same run. The run's peak memory is checked too.

#include "BenchReport.h"
#include "GameEngines.h"
#include "app/autoplay/AutoPlayer.h"
#include "game/GameManager.h"
#include "platform/assets/Assets.h"
#include "platform/assets/StandardLoaders.h"
#include "platform/assets/TextAsset.h"
#include "platform/assets/Texture.h"
#include "platform/render/ImageDecoder.h"
#include "platform/render/RasterCache.h"
#include "platform/render/RenderSystem.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"
#include "platform/system/Screen.h"

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

using namespace platform;

namespace {

constexpr const char* kTemplate = "ScenePrefabs/TRENCH/Phase2/scene";

// The program's --null-renderer: nothing drawn, images read for their size.
std::unique_ptr<Engine> DrawingNothing() {
    auto engine = MakeGameEngine();
    engine->Service<Screen>().SetSize(1280, 720);
    RegisterImageLoaders(engine->assets(), &Texture::SizeOnly);
    return engine;
}

// One whole run: 18 minigames found by the bot at 1/60 s a frame; returns the frames it took.
std::uint64_t PlayRun() {
    auto engine = DrawingNothing();
    // As the program's --dt: a frame that asks for a load has it by the next.
    engine->assets().CompleteLoadsByNextFrame(true);
    auto& bot = engine->AddSystem(
        std::make_unique<AutoPlayer>(*engine, AutoPlayer::Options{1.f, 7, {}, {}}, nullptr));
    engine->scenes().LoadScene("Main");
    std::uint64_t frames = 0;
    while (!bot.finished() && frames < 200000) {
        engine->Step();
        ++frames;
    }
    return frames;
}

void Run_Autoplay18(benchmark::State& state) {
    std::uint64_t frames = 0;
    for (auto _ : state)
        frames = PlayRun();
    state.counters["frames"] = static_cast<double>(frames);
    state.SetItemsProcessed(state.iterations());
}

// The same engine stepping the same number of frames over an empty scene.
void Run_Baseline(benchmark::State& state) {
    for (auto _ : state) {
        auto engine = DrawingNothing();
        for (int i = 0; i < 13000; ++i)
            engine->Step();
    }
    state.SetItemsProcessed(state.iterations());
}

// From nothing to the main scene's first frame drawn offscreen at 1280x720.
void Startup_FirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        auto engine = MakeGameEngine();
        DrawOffscreen(*engine);
        engine->scenes().LoadScene("Main");
        engine->Step();
        engine->Step();
        benchmark::DoNotOptimize(GameManager::instance(*engine));
    }
    state.SetItemsProcessed(state.iterations());
}

// Seconds from nothing to the main scene's first drawn frame, with its drawings taken from a raster
// cache kept in `folder` (none: drawn anew, as without a cache). What the run leaves to do after that
// (writing the cache, tearing down) is not counted.
double StartWithRasterCache(const std::filesystem::path& folder) {
    const auto start = std::chrono::steady_clock::now();
    auto engine = MakeGameEngine();
    if (!folder.empty())
        ImageDecoder::RegisterLoaders(engine->assets(), std::make_shared<RasterCache>(folder));
    DrawOffscreen(*engine);
    engine->scenes().LoadScene("Main");
    engine->Step();
    engine->Step();
    benchmark::DoNotOptimize(GameManager::instance(*engine));
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::filesystem::path FreshFolder(const char* name) {
    const auto folder =
        std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    return folder;
}

void Startup_NoCache(benchmark::State& state) {
    for (auto _ : state)
        state.SetIterationTime(StartWithRasterCache({}));
    state.SetItemsProcessed(state.iterations());
}

// Every drawing already kept by an earlier run.
void Startup_WarmCache(benchmark::State& state) {
    const auto folder = FreshFolder("brelvox-bench-rasters-warm");
    StartWithRasterCache(folder);
    for (auto _ : state)
        state.SetIterationTime(StartWithRasterCache(folder));
    std::filesystem::remove_all(folder);
    state.SetItemsProcessed(state.iterations());
}

// A first run: nothing kept yet, everything drawn, and written meanwhile.
void Startup_ColdCache(benchmark::State& state) {
    const auto folder = FreshFolder("brelvox-bench-rasters-cold");
    for (auto _ : state) {
        std::filesystem::remove_all(folder);
        state.SetIterationTime(StartWithRasterCache(folder));
    }
    std::filesystem::remove_all(folder);
    state.SetItemsProcessed(state.iterations());
}

// The same start-up drawing the gallery's engine demo scene, which holds next to nothing.
void Startup_Baseline(benchmark::State& state) {
    for (auto _ : state) {
        auto engine = MakeGameEngine();
        DrawOffscreen(*engine);
        engine->scenes().LoadScene("Demo");
        engine->Step();
        engine->Step();
    }
    state.SetItemsProcessed(state.iterations());
}

// The minigame template loaded as a T on the engine's pool, unloaded (untimed) after each. The frame
// after the one that asks waits for it, as on simulated time in the program (a frame spun meanwhile
// would only take the core from the load): the figure is the load's own wall time, on however many
// threads it takes.
template <class T>
void LoadTemplateAs(benchmark::State& state, Engine& engine) {
    engine.assets().CompleteLoadsByNextFrame(true);
    for (auto _ : state) {
        auto request = engine.assets().LoadAsync<T>(kTemplate);
        while (!request->isDone())
            engine.Step();
        benchmark::DoNotOptimize(request->asset());
        request.reset();
        state.PauseTiming();
        engine.assets().UnloadUnused();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
}

// A minigame template loaded with every sprite it names, as every run after the first loads it: its
// drawings come from the raster cache that an earlier load filled.
void Load_MinigameTemplate(benchmark::State& state) {
    const auto folder = FreshFolder("brelvox-bench-rasters-load");
    auto engine = MakeGameEngine();
    auto cache = std::make_shared<RasterCache>(folder);
    ImageDecoder::RegisterLoaders(engine->assets(), cache);
    DrawOffscreen(*engine);
    engine->assets().Load<Template>(kTemplate);
    cache->Flush();
    engine->assets().UnloadUnused();
    LoadTemplateAs<Template>(state, *engine);
    std::filesystem::remove_all(folder);
}

// The same load in a first run: every drawing rasterised anew.
void Load_MinigameTemplate_Drawn(benchmark::State& state) {
    auto engine = MakeGameEngine();
    DrawOffscreen(*engine);
    LoadTemplateAs<Template>(state, *engine);
}

// Reading the same template's file, without compiling it or loading what it names.
void Load_Baseline(benchmark::State& state) {
    auto engine = MakeGameEngine();
    LoadTemplateAs<TextAsset>(state, *engine);
}

// Frames of a minigame in play, drawn offscreen at 1280x720: the site, the plan going away, the bar.
void Minigame_Frame(benchmark::State& state) {
    auto engine = MinigameInPlay();
    for (auto _ : state)
        engine->Step();
    state.SetItemsProcessed(state.iterations());
}

void Frame_Baseline(benchmark::State& state) {
    auto engine = MakeGameEngine();
    RenderSystem& renderer = DrawOffscreen(*engine);
    auto& device = renderer.device();
    const AssetPtr<Texture> site = engine->assets().Load<Texture>("Inspection/Trench/Phase2/SceneView");
    for (auto _ : state) {
        device.BeginFrame(Color::black());
        device.DrawImage(site, {0.f, 0.f, 1280.f, 720.f}, {0.f, 0.f, 1280.f, 720.f}, Color::white());
        device.EndFrame();
    }
    state.SetItemsProcessed(state.iterations());
}

long PeakResidentKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace

// Wall time throughout: asset loads run on the engine's pool, and a template shares its images out.
BENCHMARK(Run_Autoplay18)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(Run_Baseline)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(Startup_FirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Startup_Baseline)->Unit(benchmark::kMillisecond)->UseRealTime();
// To the first frame, timed by hand: what the run leaves to do after it is not counted.
BENCHMARK(Startup_NoCache)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(Startup_WarmCache)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(Startup_ColdCache)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(Load_MinigameTemplate)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Load_MinigameTemplate_Drawn)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Load_Baseline)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Minigame_Frame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Frame_Baseline)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    // The run's memory, measured before anything else has grown the process.
    const auto start = std::chrono::steady_clock::now();
    const std::uint64_t frames = PlayRun();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double peakMegabytes = static_cast<double>(PeakResidentKilobytes()) / 1024.0;
    const double gameSeconds = static_cast<double>(frames) / 60.0;
    std::printf("Autoplay run: %llu frames, %.1f s of game time in %.3f s (%.0fx real time, goal 1000x)\n",
                static_cast<unsigned long long>(frames), gameSeconds, seconds, gameSeconds / seconds);
    std::printf("Autoplay run: peak resident memory %.1f MB, goal at most 100 MB  %s\n", peakMegabytes,
                peakMegabytes <= 100.0 ? "met" : "MISSED");

    BenchReport report;
    report.AddGoal("Run_Autoplay18/iterations:3/real_time", "Run_Baseline/iterations:3/real_time", 100e6,
                   "autoplay run of 18 minigames");
    report.AddGoal("Startup_FirstFrame/real_time", "Startup_Baseline/real_time", 150e6,
                   "start-up to the first frame");
    report.AddGoal("Startup_WarmCache/manual_time", "Startup_NoCache/manual_time", 40e6,
                   "start-up to the first frame, drawings kept from an earlier run");
    report.AddRatioGoal("Startup_ColdCache/manual_time", "Startup_NoCache/manual_time", 1.0,
                        "start-up to the first frame, nothing kept yet");
    report.AddGoal("Load_MinigameTemplate/real_time", "Load_Baseline/real_time", 20e6,
                   "minigame template load, drawings kept");
    report.AddGoal("Minigame_Frame/real_time", "Frame_Baseline/real_time", 5e6, "minigame frame at 1280x720");
    int missed = report.Run(argc, argv);
    if (peakMegabytes > 100.0) ++missed;
    return missed == 0 ? 0 : 1;
}

// The UI layers' speed goals: tweeners of every kind, Begin without heap allocation once warm, routing a
// tap through a thousand UI elements, and drawing the gallery offscreen.

#include "AllocationCounter.h"
#include "BenchReport.h"
#include "app/AppTypes.h"
#include "motion/MotionTypes.h"
#include "motion/TweenAlpha_BX.h"
#include "motion/TweenPosition_BX.h"
#include "motion/TweenScale_BX.h"
#include "motion/TweenSlider.h"
#include "motion/TweenSpriteFill.h"
#include "motion/TweenToPosition.h"
#include "motion/TweenToTransform.h"
#include "motion/TweenToTransformPosition.h"
#include "net/DeploymentSettings.h"
#include "platform/assets/FileAssetSource.h"
#include "platform/render/FontData.h"
#include "platform/render/NullGraphicsDevice.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlGraphicsDevice.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/FixedStepClock.h"
#include "platform/scene/FrameHooks.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/toolkit/ToolkitSprite.h"
#include "platform/toolkit/ToolkitTypes.h"
#include "platform/toolkit/TweenAlpha.h"
#include "platform/toolkit/TweenFill.h"
#include "platform/toolkit/TweenPosition.h"
#include "platform/toolkit/TweenRotation.h"
#include "platform/toolkit/TweenScale.h"
#include "platform/toolkit/TweenTransform.h"
#include "platform/touch/PointerRouter.h"
#include "platform/touch/PresentationLayer.h"
#include "platform/touch/TouchInput.h"
#include "platform/ui/LayoutRectangle.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UICanvas.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UISlider.h"
#include "platform/ui/UiTypes.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using namespace platform;

namespace {

constexpr int kTweeners = 10000;
long beginAllocations = 0;

std::unique_ptr<Engine> MakeEngine(std::unique_ptr<AssetSource> assets = nullptr) {
    EngineSettings settings;
    settings.console = Log::Console::None;
    settings.clock = std::make_unique<FixedStepClock>(1.0 / 60.0);
    if (assets) settings.assetSource = std::move(assets);
    auto engine = std::make_unique<Engine>(std::move(settings));
    AddPresentationLayer(*engine);
    engine->AddService<Orvanne::Net::DeploymentSettings>();
    RegisterAppTypes(engine->types());
    return engine;
}

// 10,000 objects, each with one tweener of kind T that ping-pongs forever, set up by `prepare`.
template <class T>
void Tweeners(benchmark::State& state, void (*prepare)(Engine&, SceneObject&, T&)) {
    auto engine = MakeEngine();
    SceneObject& canvas = engine->scenes().CreateObject("Canvas");
    canvas.AddComponent<UICanvas>();
    for (int i = 0; i < kTweeners; ++i) {
        SceneObject& object = engine->scenes().CreateObject("T", canvas.transform());
        object.SetActive(false);
        T& tween = object.AddComponent<T>();
        tween.style = TweenStyle::PingPong;
        tween.method = TweenMethod::Linear;
        prepare(*engine, object, tween);
        object.SetActive(true);
    }
    engine->Step();
    for (auto _ : state)
        engine->hooks().RunLateUpdates();
    state.SetItemsProcessed(state.iterations() * kTweeners);
}

template <class T>
void Nothing(Engine&, SceneObject&, T&) {}

Transform& Target(Engine& engine, const Quaternion& rotation) {
    SceneObject& target = engine.scenes().CreateObject("Target");
    target.transform().SetPosition({5.f, 5.f, 0.f});
    target.transform().SetLocalRotation(rotation);
    return target.transform();
}

template <class T>
void Towards(Engine& engine, SceneObject&, T& tween) {
    tween.to = Ref<Transform>(Target(engine, Quaternion::identity()));
}

// The same towards targets turned by a different angle each, so that every step interpolates a rotation.
template <class T>
void TowardsTurned(Engine& engine, SceneObject& object, T& tween) {
    const float degrees = 30.f + 0.01f * static_cast<float>(object.transform().GetSiblingIndex());
    tween.to = Ref<Transform>(Target(engine, Quaternion::Euler(0.f, 0.f, degrees)));
}

void WithSprite(Engine&, SceneObject& object, Component&) {
    object.AddComponent<ToolkitSprite>();
}

void WithImage(Engine&, SceneObject& object, Component&) {
    object.AddComponent<UIImage>();
}

void WithSlider(Engine&, SceneObject& object, TweenSlider& tween) {
    object.AddComponent<UISlider>();
    tween.from = 1.f;
    tween.to = 0.f;
}

void Toolkit_TweenPosition(benchmark::State& s) {
    Tweeners<TweenPosition>(s, [](Engine&, SceneObject&, TweenPosition& t) { t.to = {100.f, 50.f, 0.f}; });
}
void Toolkit_TweenRotation(benchmark::State& s) {
    Tweeners<TweenRotation>(s, [](Engine&, SceneObject&, TweenRotation& t) { t.to = {0.f, 0.f, 90.f}; });
}
void Toolkit_TweenScale(benchmark::State& s) {
    Tweeners<TweenScale>(s, [](Engine&, SceneObject&, TweenScale& t) { t.to = {2.f, 2.f, 1.f}; });
}
void Toolkit_TweenAlpha(benchmark::State& s) {
    Tweeners<TweenAlpha>(s, [](Engine& e, SceneObject& o, TweenAlpha& t) {
        WithSprite(e, o, t);
        t.to = 0.f;
    });
}
void Toolkit_TweenFill(benchmark::State& s) {
    Tweeners<TweenFill>(s, [](Engine& e, SceneObject& o, TweenFill& t) {
        WithSprite(e, o, t);
        t.from = 0.f;
    });
}
void Toolkit_TweenTransform(benchmark::State& s) {
    Tweeners<TweenTransform>(s, &Towards<TweenTransform>);
}
void Shell_TweenAlpha_BX(benchmark::State& s) {
    Tweeners<Orvanne::Brelvox::TweenAlpha_BX>(
        s, [](Engine& e, SceneObject& o, Orvanne::Brelvox::TweenAlpha_BX& t) {
            WithImage(e, o, t);
            t.to = 0.f;
        });
}
void Shell_TweenPosition_BX(benchmark::State& s) {
    Tweeners<Orvanne::Brelvox::TweenPosition_BX>(
        s, [](Engine&, SceneObject& o, Orvanne::Brelvox::TweenPosition_BX& t) {
            o.AddComponent<LayoutRectangle>();
            t.to = {100.f, 0.f, 0.f};
        });
}
void Shell_TweenScale_BX(benchmark::State& s) {
    Tweeners<Orvanne::Brelvox::TweenScale_BX>(s,
                                              [](Engine&, SceneObject&, Orvanne::Brelvox::TweenScale_BX& t) {
                                                  t.to = {0.5f, 0.5f, 1.f};
                                              });
}
void Target_TweenToPosition(benchmark::State& s) {
    Tweeners<TweenToPosition>(s, [](Engine&, SceneObject&, TweenToPosition& t) { t.to = {3.f, 4.f, 0.f}; });
}
void Target_TweenToTransform(benchmark::State& s) {
    Tweeners<TweenToTransform>(s, &Towards<TweenToTransform>);
}
void Toolkit_TweenTransform_Turning(benchmark::State& s) {
    Tweeners<TweenTransform>(s, &TowardsTurned<TweenTransform>);
}
void Target_TweenToTransform_Turning(benchmark::State& s) {
    Tweeners<TweenToTransform>(s, &TowardsTurned<TweenToTransform>);
}
void Target_TweenToTransformPosition(benchmark::State& s) {
    Tweeners<TweenToTransformPosition>(s, &Towards<TweenToTransformPosition>);
}
void Target_TweenSpriteFill(benchmark::State& s) {
    Tweeners<TweenSpriteFill>(s, [](Engine& e, SceneObject& o, TweenSpriteFill& t) {
        WithSprite(e, o, t);
        t.to = 1.f;
    });
}
void Target_TweenSlider(benchmark::State& s) {
    Tweeners<TweenSlider>(s, &WithSlider);
}

// The arithmetic of a position tween with none of the engine around it: ease, lerp, store.
void Tweeners_Baseline(benchmark::State& state) {
    struct Plain {
        float factor = 0.f;
        Vector3 position;
    };
    std::vector<Plain> plain(kTweeners);
    for (auto _ : state) {
        for (Plain& p : plain) {
            p.factor += 0.016f;
            if (p.factor > 1.f) p.factor -= 1.f;
            const float eased = p.factor * p.factor * (3.f - 2.f * p.factor);
            p.position = Vector3{0.f, 0.f, 0.f} * (1.f - eased) + Vector3{100.f, 50.f, 0.f} * eased;
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kTweeners);
}

// Begin on an object whose tweener exists already: it is reused, so nothing is allocated.
void Begin_Warm(benchmark::State& state) {
    auto engine = MakeEngine();
    SceneObject& object = engine->scenes().CreateObject("Panel");
    TweenPosition::Begin(object, 1.f, {1.f, 0.f, 0.f});
    Orvanne::Brelvox::TweenScale_BX::Begin(object, 1.f, {2.f, 2.f, 1.f});
    engine->Step();
    AllocationCounter::Start();
    float x = 0.f;
    for (auto _ : state) {
        x += 1.f;
        benchmark::DoNotOptimize(TweenPosition::Begin(object, 0.5f, {x, 0.f, 0.f}));
        benchmark::DoNotOptimize(Orvanne::Brelvox::TweenScale_BX::Begin(object, 0.5f, {x, x, 1.f}));
    }
    beginAllocations += AllocationCounter::Stop();
    state.counters["allocations"] = static_cast<double>(beginAllocations);
    state.SetItemsProcessed(state.iterations() * 2);
}

// Resetting a component's fields by hand, as a reused tweener's Begin must.
void Begin_Baseline(benchmark::State& state) {
    auto engine = MakeEngine();
    auto& tween = engine->scenes().CreateObject("Panel").AddComponent<TweenPosition>();
    float x = 0.f;
    for (auto _ : state) {
        x += 1.f;
        tween.duration = 0.5f;
        tween.mFactor = 0.f;
        tween.from = tween.transform().localPosition();
        tween.to = {x, 0.f, 0.f};
        benchmark::DoNotOptimize(&tween);
    }
    state.SetItemsProcessed(state.iterations());
}

constexpr int kElements = 1000;

// A thousand images that catch pointer input, in rows of nested panels, with a button under the tap; the
// frame before has drawn them (on a device that draws nothing), as a running game has.
void Tap_Through1000(benchmark::State& state) {
    auto engine = MakeEngine();
    engine->AddSystem(
        std::make_unique<RenderSystem>(*engine, std::make_unique<NullGraphicsDevice>(1280, 720)));
    SceneObject& canvas = engine->scenes().CreateObject("Canvas");
    canvas.AddComponent<UICanvas>();
    int made = 0;
    for (int row = 0; made < kElements; ++row) {
        SceneObject& panel = engine->scenes().CreateObject("Row", canvas.transform());
        auto& rowLayout = panel.AddComponent<LayoutRectangle>();
        rowLayout.SetSizeDelta({1280.f, 28.f});
        rowLayout.SetAnchoredPosition({0.f, -346.f + 28.f * static_cast<float>(row % 25)});
        panel.AddComponent<UIImage>();
        ++made;
        for (int column = 0; column < 39 && made < kElements; ++column, ++made) {
            SceneObject& cell = engine->scenes().CreateObject("Cell", panel.transform());
            auto& layout = cell.AddComponent<LayoutRectangle>();
            layout.SetSizeDelta({30.f, 24.f});
            layout.SetAnchoredPosition({-608.f + 32.f * static_cast<float>(column), 0.f});
            cell.AddComponent<UIImage>();
            cell.AddComponent<UIButton>();
        }
    }
    PointerRouter router(*engine);
    TouchInput& touches = engine->Service<TouchInput>();
    engine->Step();
    const Vector2 point{640.f + 0.f, 360.f};
    float now = 1.f;
    for (auto _ : state) {
        touches.Queue({TouchInput::EventKind::Down, 0, point});
        touches.BeginFrame(now += 1.f);
        router.Route(touches.touches(), std::nullopt);
        touches.Queue({TouchInput::EventKind::Up, 0, point});
        touches.BeginFrame(now += 1.f);
        router.Route(touches.touches(), std::nullopt);
    }
    state.SetItemsProcessed(state.iterations());
}

// The least a tap through a thousand elements must do: test the point against each of their rectangles.
void Tap_Baseline(benchmark::State& state) {
    std::vector<Rect> rects;
    for (int i = 0; i < kElements; ++i)
        rects.push_back({static_cast<float>(i % 40) * 32.f, static_cast<float>(i / 40) * 28.f, 30.f, 24.f});
    for (auto _ : state) {
        int hits = 0;
        for (const Rect& r : rects)
            hits += r.Contains({640.f, 360.f}) ? 1 : 0;
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations());
}

std::unique_ptr<Engine> GalleryEngine(RenderSystem*& renderer,
                                      RenderSystem::Frames drawn = RenderSystem::Frames::All) {
    auto engine = MakeEngine(std::make_unique<FileAssetSource>(BRELVOX_ASSETS_DIR));
    auto device = SdlGraphicsDevice::CreateOffscreen(1280, 720);
    if (!device) std::fprintf(stderr, "no offscreen device: %s\n", device.error().message().c_str());
    renderer = &engine->AddSystem(
        std::make_unique<RenderSystem>(*engine, std::move(device).value_or(nullptr), drawn));
    return engine;
}

// Whole frames of the gallery scene at 1280x720: its tweeners move, and everything is drawn offscreen.
void Gallery_Frame(benchmark::State& state) {
    RenderSystem* renderer = nullptr;
    auto engine = GalleryEngine(renderer);
    engine->scenes().LoadScene("Gallery");
    for (int i = 0; i < 30; ++i)
        engine->Step();
    for (auto _ : state)
        engine->Step();
    state.SetItemsProcessed(state.iterations());
}

// The same frames offscreen when no screenshot is due: everything but the pixels.
void Gallery_UnseenFrame(benchmark::State& state) {
    RenderSystem* renderer = nullptr;
    auto engine = GalleryEngine(renderer, RenderSystem::Frames::WithScreenshot);
    engine->scenes().LoadScene("Gallery");
    for (int i = 0; i < 30; ++i)
        engine->Step();
    for (auto _ : state)
        engine->Step();
    state.SetItemsProcessed(state.iterations());
}

// The same device filling the screen with one opaque colour and copying one full-screen image.
void Gallery_Baseline(benchmark::State& state) {
    RenderSystem* renderer = nullptr;
    auto engine = GalleryEngine(renderer);
    auto& device = renderer->device();
    const AssetPtr<Texture> ground = engine->assets().Load<Texture>("Gallery/Ground");
    for (auto _ : state) {
        device.BeginFrame(Color::black());
        device.DrawImage(ground, {0.f, 0.f, 1280.f, 200.f}, {0.f, 0.f, 1280.f, 720.f}, Color::white());
        device.EndFrame();
    }
    state.SetItemsProcessed(state.iterations());
}

// A text label's words, wrapped at 400 pixels, laid out and drawn into a fresh image (a device of its
// own each time, so that nothing is cached), per byte of text: the cost must grow no faster than the text.
void DrawWrappedText(benchmark::State& state, std::size_t bytes) {
    auto engine = MakeEngine(std::make_unique<FileAssetSource>(BRELVOX_ASSETS_DIR));
    FontData::RegisterLoader(engine->assets());
    TextRequest request;
    request.font = engine->assets().Load<FontData>(FontData::kDefaultFont);
    request.pixelSize = 20;
    request.wrapWidth = 400;
    std::string text;
    while (text.size() < bytes)
        text += "Inspect the scaffold and the crane before work starts. ";
    text.resize(bytes);
    request.text = text;
    for (auto _ : state) {
        state.PauseTiming();
        auto device = SdlGraphicsDevice::CreateOffscreen(1280, 720);
        state.ResumeTiming();
        GraphicsDevice& drawing = **device;
        const TextImage image = drawing.PrepareText(request);
        if (!image.handle) state.SkipWithError("the text was not laid out");
        const auto width = static_cast<float>(image.width), height = static_cast<float>(image.height);
        const Vector2 corners[4] = {{0.f, 0.f}, {width, 0.f}, {width, height}, {0.f, height}};
        drawing.BeginFrame(Color::black());
        drawing.DrawText(image, corners, 1.f);
        drawing.EndFrame();
        state.PauseTiming();
        device = Error("done");
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
}

void Text_Long200KB(benchmark::State& state) {
    DrawWrappedText(state, 200'000);
}

void Text_Baseline2KB(benchmark::State& state) {
    DrawWrappedText(state, 2'000);
}

}  // namespace

BENCHMARK(Toolkit_TweenPosition);
BENCHMARK(Toolkit_TweenRotation);
BENCHMARK(Toolkit_TweenScale);
BENCHMARK(Toolkit_TweenAlpha);
BENCHMARK(Toolkit_TweenFill);
BENCHMARK(Toolkit_TweenTransform);
BENCHMARK(Shell_TweenAlpha_BX);
BENCHMARK(Shell_TweenPosition_BX);
BENCHMARK(Shell_TweenScale_BX);
BENCHMARK(Target_TweenToPosition);
BENCHMARK(Target_TweenToTransform);
BENCHMARK(Toolkit_TweenTransform_Turning);
BENCHMARK(Target_TweenToTransform_Turning);
BENCHMARK(Target_TweenToTransformPosition);
BENCHMARK(Target_TweenSpriteFill);
BENCHMARK(Target_TweenSlider);
BENCHMARK(Tweeners_Baseline);
BENCHMARK(Begin_Warm);
BENCHMARK(Begin_Baseline);
BENCHMARK(Tap_Through1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Tap_Baseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(Gallery_Frame)->Unit(benchmark::kMillisecond);
BENCHMARK(Gallery_UnseenFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(Gallery_Baseline)->Unit(benchmark::kMillisecond);
BENCHMARK(Text_Long200KB)->Unit(benchmark::kMillisecond);
BENCHMARK(Text_Baseline2KB)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    BenchReport report;
    // Every kind within 10 ns a tweener; those that follow no other transform within 4 times the bare
    // ease-and-lerp loop as well.
    const char* const simpleKinds[] = {
        "Toolkit_TweenPosition",  "Toolkit_TweenRotation",  "Toolkit_TweenScale",     "Toolkit_TweenAlpha",
        "Toolkit_TweenFill",      "Shell_TweenAlpha_BX",    "Shell_TweenPosition_BX", "Shell_TweenScale_BX",
        "Target_TweenToPosition", "Target_TweenSpriteFill", "Target_TweenSlider"};
    const char* const followingKinds[] = {"Toolkit_TweenTransform", "Target_TweenToTransform",
                                          "Target_TweenToTransformPosition", "Toolkit_TweenTransform_Turning",
                                          "Target_TweenToTransform_Turning"};
    for (const char* kind : simpleKinds) {
        report.AddGoal(kind, "Tweeners_Baseline", 10, "tweener and frame");
        report.AddRatioGoal(kind, "Tweeners_Baseline", 4, "tweener and frame");
    }
    for (const char* kind : followingKinds)
        report.AddGoal(kind, "Tweeners_Baseline", 10, "tweener and frame");
    report.AddGoal("Begin_Warm", "Begin_Baseline", 100, "Begin on a warm tweener");
    report.AddGoal("Tap_Through1000", "Tap_Baseline", 20000, "tap through 1,000 UI elements");
    report.AddGoal("Gallery_Frame", "Gallery_Baseline", 5000000, "gallery frame at 1280x720");
    // Headless frames without a screenshot: at least ten times faster than drawn ones.
    report.AddRatioGoal("Gallery_UnseenFrame", "Gallery_Frame", 0.1, "gallery frame nobody sees");
    report.AddRatioGoal("Text_Long200KB", "Text_Baseline2KB", 1.5, "byte of a wrapped text label");
    int missed = report.Run(argc, argv);
    if (beginAllocations != 0) {
        std::printf("Begin on a warm tweener: %ld heap allocations, goal 0  MISSED\n", beginAllocations);
        ++missed;
    } else {
        std::printf("Begin on a warm tweener: no heap allocation  met\n");
    }
    return missed == 0 ? 0 : 1;
}

// The platform shell's goals: over a minigame drawn offscreen at 1280x720 the shell adds at most
// 1 ms to a frame, and a sign-in against the stand-in on loopback takes, from the tap on "Sign in" to
// the greeting, at most four 60 Hz frames beyond the time the network itself needs for its two calls.

#include "BenchReport.h"
#include "BenchStandin.h"
#include "account/AccountLink.h"
#include "app/AppTypes.h"
#include "app/autoplay/AutoPlayer.h"
#include "game/GameManager.h"
#include "game/OrderedTapsMinigame.h"
#include "localization/Localizer.h"
#include "net/AWSWrapper.h"
#include "net/DeploymentSettings.h"
#include "net/WebComms.h"
#include "platform/assets/FileAssetSource.h"
#include "platform/http/Http.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlGraphicsDevice.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/FixedStepClock.h"
#include "platform/runtime/PacedClock.h"
#include "platform/scene/SceneManager.h"
#include "platform/touch/InputSystem.h"
#include "platform/touch/PresentationLayer.h"
#include "platform/ui/TextInputField.h"
#include "platform/ui/TextLabel.h"
#include "shell/BrelvoxUIManager.h"

#include <curl/curl.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

using namespace platform;
using Orvanne::Brelvox::BrelvoxUIManager;

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr const char* kGreeting = "BrelvoxShell/Top/Banner/Main";
constexpr const char* kPassword = "bench-password";
double signInFrames = 0;

std::unique_ptr<Engine> MakeEngine(std::unique_ptr<Clock> clock) {
    EngineSettings settings;
    settings.console = Log::Console::None;
    settings.clock = std::move(clock);
    settings.assetSource = std::make_unique<FileAssetSource>(BRELVOX_ASSETS_DIR);
    auto engine = std::make_unique<Engine>(std::move(settings));
    AddPresentationLayer(*engine);
    engine->AddService<Orvanne::Net::DeploymentSettings>();
    RegisterAppTypes(engine->types());
    return engine;
}

void DrawOffscreen(Engine& engine) {
    auto device = SdlGraphicsDevice::CreateOffscreen(1280, 720);
    if (!device) std::fprintf(stderr, "no offscreen device: %s\n", device.error().message().c_str());
    engine.AddSystem(std::make_unique<RenderSystem>(engine, std::move(device).value_or(nullptr)));
}

// A minigame of the main scene in play, the bot playing it. With the shell its main button is brought
// back over the minigame (a run keeps it away; here it costs what it would), after the start screen's
// tray has gone; without the shell, its object goes as soon as the scene is in.
void GameScreenFrames(benchmark::State& state, bool withShell) {
    auto engine = MakeEngine(std::make_unique<FixedStepClock>(kFrame));
    DrawOffscreen(*engine);
    engine->AddSystem(std::make_unique<InputSystem>(*engine));
    engine->AddSystem(std::make_unique<AutoPlayer>(*engine, AutoPlayer::Options{1.f, 7, {}, {}}, nullptr));
    Localizer::UseLanguage(*engine, "en");
    engine->scenes().LoadScene("Main");
    engine->Step();
    if (!withShell) engine->scenes().Destroy(*engine->scenes().Find("BrelvoxShell"));
    for (int i = 0; i < 100000; ++i) {
        engine->Step();
        const GameManager* manager = GameManager::instance(*engine);
        const OrderedTapsMinigame* game = manager ? manager->currentGameScene.get() : nullptr;
        if (game && !game->dontAllowInteraction) break;
    }
    if (BrelvoxUIManager* shell = BrelvoxUIManager::Instance(*engine)) shell->ShowMainButton();
    for (int i = 0; i < 30; ++i)
        engine->Step();
    for (auto _ : state)
        engine->Step();
    state.SetItemsProcessed(state.iterations());
}

void GameScreen_WithShell(benchmark::State& state) {
    GameScreenFrames(state, true);
}

void GameScreen_Alone(benchmark::State& state) {
    GameScreenFrames(state, false);
}

// The stand-in in this process, for every benchmark of the run.
BenchStandin& TheService() {
    static BenchStandin service(kPassword);
    return service;
}

std::string TextAt(Engine& engine, const char* path) {
    SceneObject* object = engine.scenes().Find(path, true);
    const TextLabel* label = object ? object->GetComponent<TextLabel>() : nullptr;
    return label ? label->text : std::string();
}

// The shell's form, real time at 60 frames a second: each iteration taps "Sign in" and runs frames
// until the banner greets the player, then signs out again (not timed).
void SignIn_TapToGreeting(benchmark::State& state) {
    auto engine = MakeEngine(std::make_unique<PacedClock>(kFrame));
    if (auto used = Http::Of(*engine).UseNetwork({}); !used) {
        state.SkipWithError(used.error().message().c_str());
        return;
    }
    Orvanne::Net::AWSWrapper::Statics& wrapper = Orvanne::Net::AWSWrapper::statics(*engine);
    wrapper.rootUrl = TheService().baseUrl();
    wrapper.apiKey = "bench-key";
    Orvanne::Net::WebComms::statics(*engine)._key = "bench-key";
    Orvanne::Brelvox::AccountLink::Install(*engine);
    engine->scenes().LoadScene("ShellDemo");
    for (int i = 0; i < 60; ++i)
        engine->Step();
    BrelvoxUIManager& shell = *BrelvoxUIManager::Instance(*engine);
    long frames = 0;
    for (auto _ : state) {
        shell.emailField->SetText("demo@example.com");
        shell.passwordField->SetText(kPassword);
        shell.LoginButton_OnTap();
        while (TextAt(*engine, kGreeting) != "Welcome back!") {
            engine->Step();
            ++frames;
        }
        state.PauseTiming();
        for (int i = 0; i < 30; ++i)  // the rest of the chain (registration, badge event, ads) ends
            engine->Step();
        shell.SignOutButton_OnTap();
        shell.CloseOverlay();
        engine->Step();
        state.ResumeTiming();
    }
    signInFrames = static_cast<double>(frames) / static_cast<double>(state.iterations());
    state.counters["frames"] = signInFrames;
    state.SetItemsProcessed(state.iterations());
}

// The network's own time for what the greeting waits for: the sign-in call and the profile call, one
// after the other, straight through libcurl on one connection.
void SignIn_NetworkOnly(benchmark::State& state) {
    const std::string base = TheService().baseUrl();
    CURL* curl = curl_easy_init();
    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
    headers = curl_slist_append(headers, "x-api-key: bench-key");
    std::string answer;
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(
        curl, CURLOPT_WRITEFUNCTION, +[](char* data, size_t size, size_t count, void* out) {
            static_cast<std::string*>(out)->append(data, size * count);
            return size * count;
        });
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answer);
    const auto post = [&](const std::string& path, const std::string& body) {
        answer.clear();
        curl_easy_setopt(curl, CURLOPT_URL, (base + path).c_str());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
        curl_easy_perform(curl);
    };
    for (auto _ : state) {
        post("/vexlers/login",
             std::string(R"({"email": "demo@example.com","password": ")") + kPassword + "\"}");
        const std::size_t at = answer.find("\"accessToken\":\"");
        const std::string token = at == std::string::npos ? "" : answer.substr(at + 15, 64);
        post("/vexlers/getprofile", R"({"accessToken": ")" + token + "\"}");
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

// Real time: the renderer and the network work on other threads, and the goals are about what a player
// waits for.
BENCHMARK(GameScreen_WithShell)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(GameScreen_Alone)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SignIn_TapToGreeting)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SignIn_NetworkOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    BenchReport report;
    report.AddDifferenceGoal("GameScreen_WithShell/real_time", "GameScreen_Alone/real_time", 1e6,
                             "frame of a minigame with the shell on top");
    report.AddDifferenceGoal("SignIn_TapToGreeting/real_time", "SignIn_NetworkOnly/real_time",
                             4 * kFrame * 1e9, "sign-in, tap to greeting, beyond the network's own time");
    const int missed = report.Run(argc, argv);
    std::printf("Sign-in from tap to greeting: %.1f frames of 60 Hz\n", signInFrames);
    return missed == 0 ? 0 : 1;
}

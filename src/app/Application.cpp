#include "app/Application.h"

#include "account/PlatformClient.h"
#include "app/AppTypes.h"
#include "app/InstalledAssets.h"
#include "app/LanguageChoice.h"
#include "app/ReportFailure.h"
#include "app/automation/ScriptParser.h"
#include "app/automation/ScriptRunner.h"
#include "app/autoplay/AutoPlayer.h"
#include "localization/Localizer.h"
#include "net/DeploymentSettings.h"
#include "platform/assets/Assets.h"
#include "platform/assets/FileAssetSource.h"
#include "platform/assets/StandardLoaders.h"
#include "platform/assets/Texture.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/ImageDecoder.h"
#include "platform/render/RasterCache.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlGraphicsDevice.h"
#include "platform/render/SdlWindow.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/FixedStepClock.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/PacedClock.h"
#include "platform/runtime/RealClock.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Storage.h"
#include "platform/storage/UserFolders.h"
#include "platform/system/LinkOpener.h"
#include "platform/system/Screen.h"
#include "platform/system/SplashScreen.h"
#include "platform/touch/InputSystem.h"
#include "platform/touch/PresentationLayer.h"
#include "platform/touch/SdlEventPump.h"
#include "platform/ui/UiDrawLogDevice.h"
#include "platform/ui/UiRegistry.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

namespace {

constexpr float kSplashSeconds = 1.5f;
// The game's name, as its start screen shows it.
constexpr const char* kSplashTitle = "${UI/title}";
constexpr double kFallbackSeconds = 10.0;

std::unique_ptr<platform::Clock> MakeClock(const AppOptions& options) {
    if (!options.dt) return std::make_unique<platform::RealClock>();
    if (options.paced) return std::make_unique<platform::PacedClock>(*options.dt);
    return std::make_unique<platform::FixedStepClock>(*options.dt);
}

platform::Result<std::filesystem::path> AssetFolder(const AppOptions& options) {
    if (!options.assets.empty()) return std::filesystem::path(options.assets);
    return InstalledAssets::Find();
}

std::string Fixed(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

}  // namespace

Application::Application(const AppOptions& options) : options_(options) {
    platform::EngineSettings settings;
    settings.clock = MakeClock(options_);
    const auto assets = AssetFolder(options_);
    assets_ = assets ? *assets : std::filesystem::path();
    if (!assets) assetsMissing_ = assets.error();
    settings.assetSource = std::make_unique<platform::FileAssetSource>(assets_);
    settings.console = options_.quiet ? platform::Log::Console::None : platform::Log::Console::StandardOutput;
    // Without a seed every run draws differently (request hashes among them); --seed replays a run.
    seed_ = options_.seed ? *options_.seed : std::random_device{}();
    settings.seed = seed_;
    engine_ = std::make_unique<platform::Engine>(std::move(settings));
    engine_->log().ShowDebug(options_.verbose);
    // A run as fast as the CPU allows is the same on every machine, drawn or not.
    if (options_.dt && !options_.paced) engine_->assets().CompleteLoadsByNextFrame(true);
    platform::AddPresentationLayer(*engine_);
    // Drawings rasterised in one run are kept for the next, in the user's cache folder.
    platform::ImageDecoder::RegisterLoaders(
        engine_->assets(),
        std::make_shared<platform::RasterCache>(
            platform::RasterCache::DefaultFolder(platform::StorageSettings{}.appName), &engine_->log()));
    engine_->AddService<Orvanne::Net::DeploymentSettings>();
    OpenLogFile();
    RegisterAppTypes(engine_->types());
    startup_.Mark("engine");
}

Application::~Application() = default;

platform::Result<std::unique_ptr<platform::GraphicsDevice>> Application::OpenWindow() {
    TRY_ASSIGN(window_, platform::SdlWindow::Open("Inspection Game", options_.width, options_.height));
    TRY_ASSIGN(auto device, platform::SdlGraphicsDevice::CreateForWindow(window_->window()));
    return std::unique_ptr<platform::GraphicsDevice>(std::move(device));
}

void Application::WatchTexts(platform::TextWatchingDevice::Watcher watcher) {
    textWatcher_ = std::move(watcher);
}

void Application::InspectFrames(platform::UiDrawLog& log, std::function<void()> inspect) {
    drawLog_ = &log;
    inspect_ = std::move(inspect);
}

void Application::OpenDisplay() {
    std::unique_ptr<platform::GraphicsDevice> device;
    if (!options_.headless && !Inspected()) {
        auto windowed = OpenWindow();
        if (windowed) {
            device = *std::move(windowed);
        } else {
            window_.reset();
            // Nothing could close this run; one that was given no end of its own stops after a while.
            const bool endless = options_.frames == 0 && options_.script.empty() && !options_.autoplay;
            if (endless) stopAfterSeconds_ = kFallbackSeconds;
            engine_->log().Warning("No window (" + windowed.error().message() +
                                   "): drawing offscreen instead" +
                                   (endless ? ", for " + Fixed(kFallbackSeconds) + " s" : std::string()));
        }
    }
    if (options_.nullRenderer && !Inspected()) {
        // Nothing is drawn: the screen has its size, images are read for their size alone, and taps
        // find their targets through the layout.
        engine_->Service<platform::Screen>().SetSize(options_.width, options_.height);
        platform::RegisterImageLoaders(engine_->assets(), &platform::Texture::SizeOnly);
        NoteLinksInstead();
        return;
    }
    if (!device) {
        auto offscreen = platform::SdlGraphicsDevice::CreateOffscreen(options_.width, options_.height);
        if (!offscreen) {
            engine_->log().Error("Cannot draw offscreen: " + offscreen.error().message());
            return;
        }
        device = *std::move(offscreen);
    }
    if (textWatcher_)
        device = std::make_unique<platform::TextWatchingDevice>(std::move(device), textWatcher_);
    if (drawLog_) {
        device = std::make_unique<platform::UiDrawLogDevice>(std::move(device), *drawLog_);
        engine_->Service<platform::UiRegistry>().AttachDrawLog(drawLog_);
    }
    if (window_) engine_->AddSystem(std::make_unique<platform::SdlEventPump>(*engine_));
    // Offscreen, nobody sees a frame that is not written to a file.
    const auto drawn = window_ || options_.drawEveryFrame ? platform::RenderSystem::Frames::All
                                                          : platform::RenderSystem::Frames::WithScreenshot;
    renderer_ =
        &engine_->AddSystem(std::make_unique<platform::RenderSystem>(*engine_, std::move(device), drawn));
    if (!window_) NoteLinksInstead();
}

void Application::NoteLinksInstead() {
    // Nobody could follow a link from a run without a window; it is noted, not opened.
    platform::Log& log = engine_->log();
    engine_->Service<platform::LinkOpener>().SetLauncher([&log](const std::string&) {
        log.Message("No browser in a run without a window: the link is not opened");
        return true;
    });
}

platform::Result<void> Application::LoadScript() {
    if (options_.script.empty()) return {};
    std::ifstream in(options_.script, std::ios::binary);
    if (!in) {
        return platform::Error(
            options_.script + ": cannot read the script: " +
            (std::filesystem::exists(options_.script) ? "it cannot be opened" : "no such file"));
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto parsed = ScriptParser::Parse(text);
    if (!parsed) {
        return platform::Error(options_.script + ":" + std::to_string(parsed.error().line) + ": " +
                               parsed.error().reason);
    }
    const std::string name = std::filesystem::path(options_.script).filename().string();
    script_ =
        &engine_->AddSystem(std::make_unique<ScriptRunner>(*engine_, name, *std::move(parsed), renderer_));
    return {};
}

void Application::OpenLogFile() {
    platform::Log& log = engine_->log();
    std::filesystem::path file = options_.logFile;
    if (options_.logToStateFolder) {
        auto inState =
            platform::UserFolders::LogFile(platform::StorageSettings{}.appName, "inspection-game", log);
        if (!inState) {
            log.Error(inState.error().message());
            return;
        }
        file = *std::move(inState);
    }
    if (file.empty()) return;
    if (const auto opened = log.OpenFile(file); !opened) log.Error(opened.error().message());
}

platform::Result<void> Application::StartPlatformClient() {
    const auto apiBase = Orvanne::Net::DeploymentSettings::ProcessEnvironment(
        Orvanne::Net::DeploymentSettings::kApiBaseVariable);
    // Without --settings, the settings the desktop keeps for the game, when there are some.
    auto links = platform::SymbolicLinks::Follow;
    if (options_.settings.empty()) {
        if (const auto found = platform::UserFolders::SettingsFile(
                platform::StorageSettings{}.appName, Orvanne::Net::DeploymentSettings::kMaxFileBytes,
                engine_->log())) {
            options_.settings = found->string();
            links = platform::SymbolicLinks::Refuse;
            engine_->log().Message("Deployment settings from " + options_.settings);
        }
    }
    if (options_.settings.empty() && !(apiBase && !apiBase->empty())) {
        engine_->log().Message("No platform settings: playing offline");
        // The trainer's record and the preferences still live in the data folder; with no platform
        // to sign in to, there are no credentials to protect.
        platform::StorageSettings storage;
        storage.dataFolder = platform::DataFolder::Resolve(options_.dataDir, storage.appName);
        storage.credentials = platform::CredentialStorageKind::Memory;
        storage.keptPreferences = Orvanne::Brelvox::PlatformClient::KeptPreferences();
        if (const auto opened = platform::Storage::Of(*engine_).Open(storage); !opened)
            return platform::Error("The data folder cannot be used: " + opened.error().message());
        return {};
    }
    const auto started =
        Orvanne::Brelvox::PlatformClient::Start(*engine_, {options_.settings, links, {}, options_.dataDir});
    if (!started) return platform::Error("The platform client cannot start: " + started.error().message());
    return {};
}

void Application::StartAutoplay() {
    AutoPlayer::Options bot;
    bot.accuracy = options_.accuracy;
    // The bot draws from its own generator, so that it leaves the game's draws as a player would.
    bot.seed = seed_ ^ 0x5a5a5a5au;
    bot.screenshots = options_.autoplayShots;
    // A script given with the bot plays first (a sign-in through the shell, say); then the bot plays
    // the run, and its end ends the program.
    if (ScriptRunner* script = script_) {
        script->LeaveTheEndToOthers();
        bot.mayBegin = [script] {
            return script->finished();
        };
    }
    autoplay_ = &engine_->AddSystem(std::make_unique<AutoPlayer>(*engine_, bot, renderer_));
}

int Application::Run() {
    if (assetsMissing_) return ReportFailure(*assetsMissing_, 2);
    if (const auto started = StartPlatformClient(); !started) return ReportFailure(started.error(), 2);
    if (const auto launched = StartCmi5Launch(*engine_, options_.cmi5); !launched)
        return ReportFailure(launched.error(), 2);
    startup_.Mark("storage and platform client");
    OpenDisplay();
    startup_.Mark("display");
    if (const auto loaded = LoadScript(); !loaded) return ReportFailure(loaded.error(), 2);
    if (options_.autoplay) StartAutoplay();
    engine_->AddSystem(std::make_unique<platform::InputSystem>(*engine_));
    engine_->AddSystem(std::make_unique<platform::PhysicsSystem>(*engine_));
    LanguageChoice::Apply(*engine_, LanguageChoice::Choose(*engine_, options_.language));
    if (options_.splash) {
        platform::SplashScreen& splash = engine_->Service<platform::SplashScreen>();
        splash.SetTitle(Localizer::Translate(*engine_, kSplashTitle));
        splash.Show(kSplashSeconds);
    }
    platform::SceneManager& scenes = engine_->scenes();
    if (!scenes.CanLoadScene(options_.scene)) {
        engine_->log().Error("No scene '" + options_.scene + "' in " + assets_.string());
        return 1;
    }
    scenes.LoadScene(options_.scene);
    startup_.Mark("systems");
    runStarted_ = std::chrono::steady_clock::now();
    return platform::FrameLoop::Run(
        *engine_, [this](bool shown) { return RunFrame(shown); }, [this] { return Finish(); });
}

bool Application::RunFrame(bool shown) {
    const bool closing = !running_;
    if (!closing && FramesEnd()) {
        // A run that the scene, the script or the window ended shows its last state in one more frame.
        if (options_.screenshot.empty() || (options_.frames != 0 && frames_ >= options_.frames)) return false;
        running_ = false;
        RequestScreenshot();
    } else if (options_.frames != 0 && frames_ + 1 == options_.frames) {
        RequestScreenshot();
    }
    if (renderer_) renderer_->ShowNextFrame(shown);
    engine_->Step();
    ++frames_;
    if (!running_) return false;
    if (inspect_) inspect_();
    // The scene is read in the first frame; a run of one that cannot be read ends there.
    if (frames_ == 1) NoteStartup();
    if (frames_ == 1 && !engine_->scenes().FindScene(options_.scene)) {
        sceneUnreadable_ = true;
        return false;
    }
    return true;
}

bool Application::FramesEnd() const {
    if (engine_->quitRequested()) return true;
    if (options_.frames != 0 && frames_ >= options_.frames) return true;
    return stopAfterSeconds_ && engine_->time().preciseRealTime() >= *stopAfterSeconds_;
}

void Application::RequestScreenshot() {
    if (options_.screenshot.empty() || !renderer_) return;
    renderer_->RequestScreenshot(
        options_.screenshot, [this](const platform::Result<void>& written) { screenshotFailed_ = !written; });
}

int Application::Finish() {
    const double realSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - runStarted_).count();
    if (!options_.screenshot.empty() && !renderer_) screenshotFailed_ = true;
    Summarise(frames_, realSeconds);
    const int status = ExitStatus();
    // A frame loop that never returns (a page's) ends the program here: it goes as it would at the end
    // of main, the engine first, then the window it drew into.
    if (!platform::FrameLoop::kReturnsAfterTheLastFrame) {
        engine_.reset();
        window_.reset();
    }
    return status;
}

int Application::ExitStatus() {
    if (sceneUnreadable_) return 1;
    if (script_ && script_->failed()) return ReportFailure(platform::Error(script_->failure()), 1);
    if (autoplay_ && autoplay_->stalled())
        return ReportFailure(platform::Error("The autoplay run stalled " + autoplay_->stalledWhere()), 1);
    if (autoplay_ && !autoplay_->finished()) {
        const platform::Error unfinished("The autoplay run did not finish within " + std::to_string(frames_) +
                                         " frames");
        engine_->log().Error(unfinished.message());
        return ReportFailure(unfinished, 1);
    }
    if (script_ && !script_->finished()) {
        const platform::Error unfinished("The script " + options_.script + " did not finish within " +
                                         std::to_string(frames_) + " frames");
        engine_->log().Error(unfinished.message());
        return ReportFailure(unfinished, 1);
    }
    return screenshotFailed_ ? 1 : 0;
}

void Application::NoteStartup() {
    startup_.Mark("first frame (scene, sprites, drawing)");
    engine_->log().Debug(startup_.Summary());
}

void Application::Summarise(std::uint64_t frames, double realSeconds) {
    platform::Log& log = engine_->log();
    log.Message("Ran " + std::to_string(frames) + " frames of the scene '" + options_.scene +
                "': " + Fixed(engine_->time().preciseTime()) + " s of game time in " + Fixed(realSeconds) +
                " s of real time" +
                (window_                 ? ""
                 : options_.nullRenderer ? ", drawing nothing"
                                         : ", drawn offscreen"));
}

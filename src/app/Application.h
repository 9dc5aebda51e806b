#pragma once

#include "app/AppOptions.h"
#include "platform/render/TextWatchingDevice.h"
#include "platform/runtime/Result.h"
#include "platform/runtime/StartupTimings.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class Engine;
class GraphicsDevice;
class RenderSystem;
class SdlWindow;
class UiDrawLog;
}  // namespace platform

class AutoPlayer;
class ScriptRunner;

// One run of the program: builds the engine the options describe (a window when a display is there,
// offscreen drawing with --headless), loads the scene, runs frames (driven by a script when one is
// given) and ends with a summary in the log.
class Application {
  public:
    explicit Application(const AppOptions& options);
    ~Application();

    // The process exit status (a page gets it when the run ends, after Run returned): 0 when the run ended
    // normally and every expectation of its script held; 1 when an expectation failed, the scene is missing
    // or cannot be read, or a screenshot could not be written; 2 for a script that cannot be read or
    // deployment settings that cannot be used.
    int Run();

    // Before Run: every text drawn in the run is told to `watcher`; the frames are then drawn
    // offscreen, seen or not, even when a window could be opened.
    void WatchTexts(platform::TextWatchingDevice::Watcher watcher);
    // Before Run: what the UI draws in each frame goes to `log`, and `inspect` runs after every frame;
    // the frames are drawn offscreen, seen or not, even when a window could be opened.
    void InspectFrames(platform::UiDrawLog& log, std::function<void()> inspect);
    platform::Engine& engine() { return *engine_; }

  private:
    // Connects the platform client when the settings file or the environment names a platform; without
    // one the game plays offline. Fails when the settings cannot be used.
    platform::Result<void> StartPlatformClient();
    // The log file asked for: --log-file, or --log's in the user's state folder.
    void OpenLogFile();
    // A window and a device drawing into it.
    platform::Result<std::unique_ptr<platform::GraphicsDevice>> OpenWindow();
    void StartAutoplay();
    void OpenDisplay();
    void NoteLinksInstead();
    platform::Result<void> LoadScript();
    // One frame of the run and what goes with it (screenshots, the first frame's checks); false once
    // the run is over.
    bool RunFrame(bool shown);
    bool FramesEnd() const;
    void RequestScreenshot();
    // After the last frame: the summary and the exit status.
    int Finish();
    int ExitStatus();
    // Logs where the time up to the first frame went.
    void NoteStartup();
    void Summarise(std::uint64_t frames, double realSeconds);

    // Made first, so that it tells what ran before the program did.
    platform::StartupTimings startup_;
    AppOptions options_;
    // The asset folder, as given or found beside the program; why none was found, when none was.
    std::filesystem::path assets_;
    std::optional<platform::Error> assetsMissing_;
    // Declared before the engine, so the window outlives the renderer drawing into it.
    std::unique_ptr<platform::SdlWindow> window_;
    std::unique_ptr<platform::Engine> engine_;
    platform::RenderSystem* renderer_ = nullptr;
    ScriptRunner* script_ = nullptr;
    AutoPlayer* autoplay_ = nullptr;
    bool screenshotFailed_ = false;
    std::uint32_t seed_ = 0;
    bool sceneUnreadable_ = false;
    std::optional<double> stopAfterSeconds_;
    std::uint64_t frames_ = 0;
    // Until the run ends; then one closing frame may follow, for the screenshot of its last state.
    bool running_ = true;
    std::chrono::steady_clock::time_point runStarted_;
    platform::TextWatchingDevice::Watcher textWatcher_;
    platform::UiDrawLog* drawLog_ = nullptr;
    std::function<void()> inspect_;

    // Whether a tool looks at what every frame draws: then nothing opens a window or draws nothing.
    bool Inspected() const { return textWatcher_ || drawLog_; }
};

#pragma once

#include "app/automation/ScriptCommand.h"
#include "platform/math/Vector2.h"
#include "platform/runtime/FrameSystem.h"
#include "platform/runtime/LogCapture.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Component;
class Engine;
class RenderSystem;
class SceneObject;
}  // namespace platform

// Plays an automation script the way a player would: at the start of every frame, before input is
// routed, it carries on with the current command. Taps and drags go in as touches, so whatever covers
// the target takes them. Commands that check something fail the run at once with a message that names
// the script line; the run ends when the script does (or at `quit`), unless something else is to go on
// after it.
class ScriptRunner final : public platform::FrameSystem {
  public:
    // A tap's press and release, a drag's press, five moves and release: a frame each.
    static constexpr int kDragSteps = 5;

    ScriptRunner(platform::Engine& engine, std::string scriptName, std::vector<ScriptCommand> commands,
                 platform::RenderSystem* renderer);

    void OnFrameStart() override;

    // The run goes on when the script is done (a failed command still ends it); `quit` still ends it.
    void LeaveTheEndToOthers() { endsTheRun_ = false; }

    bool finished() const { return finished_; }
    bool failed() const { return !failure_.empty(); }
    // "Gallery.script line 4 (expect-text ...): ..." once a command failed.
    const std::string& failure() const { return failure_; }

  private:
    enum class Status { Running, Done, Failed };

    Status Tick(const ScriptCommand& command);
    Status Touch(const ScriptCommand& command);
    Status Point(const ScriptCommand& command);
    Status Call(const ScriptCommand& command);
    Status SetText(const ScriptCommand& command);
    Status ExpectText(const ScriptCommand& command);
    Status WaitUntilLog(const ScriptCommand& command);
    Status TakeScreenshot(const ScriptCommand& command);
    Status Fail(std::string reason);
    bool TimedOut(const ScriptCommand& command) const;

    platform::SceneObject* Find(const std::string& path) const;
    platform::Component* FirstLive(const std::string& type) const;
    void Press(platform::Vector2 point, int kind);

    platform::Engine& engine_;
    std::string scriptName_;
    std::vector<ScriptCommand> commands_;
    platform::RenderSystem* renderer_;
    platform::LogCapture log_;
    std::size_t current_ = 0;
    std::size_t logCursor_ = 0;
    bool finished_ = false;
    bool endsTheRun_ = true;
    std::string failure_;
    std::string reason_;

    // The state of the command under way.
    int step_ = 0;
    double startTime_ = 0.0;
    std::uint64_t startFrame_ = 0;
    platform::Vector2 point_;
    std::optional<bool> screenshotWritten_;
    std::string screenshotError_;
};

#pragma once

#include "app/autoplay/RunSummary.h"
#include "platform/math/Vector2.h"
#include "platform/runtime/FrameSystem.h"
#include "platform/scene/Ref.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>

namespace platform {
class Engine;
class RenderSystem;
class SceneObject;
}  // namespace platform

class GameManager;
class OrderedTapsMinigame;

// A bot that plays a run of the inspection game the way a player does, through taps at the screen
// points of the controls: it starts the run, turns the intro pages, taps the issue part (with
// probability `accuracy`; otherwise another part, or it waits the timer out), moves on from each score
// panel, opens the debrief from the end screen and puts it away, taps through the end screen, and ends
// the run with its summary in the log. With a folder for screenshots it leaves one of each key moment there.
class AutoPlayer final : public platform::FrameSystem {
  public:
    struct Options {
        float accuracy = 1.f;
        std::uint32_t seed = 1;
        std::filesystem::path screenshots;  // empty: none
        // The bot begins once this holds (at once without it): what goes first, such as a script that
        // signs in through the platform shell, has the screen to itself until then.
        std::function<bool()> mayBegin;
    };

    AutoPlayer(platform::Engine& engine, Options options, platform::RenderSystem* renderer);

    void OnFrameStart() override;

    bool finished() const { return finished_; }
    bool stalled() const { return stalled_; }

  private:
    enum class Choice { FindIssue, TapOtherPart, WaitOut };
    enum class DebriefStep { Open, Reading, Closing, Done };

    void Play(GameManager& manager);
    // A badge pop-up lies over the screen: the bot reads it and taps continue; true while one shows.
    bool ReadBadgePopup();
    void PlayMinigame(GameManager& manager, OrderedTapsMinigame& game);
    void RecordOutcome(GameManager& manager, const OrderedTapsMinigame& game);
    void PlayEnding(GameManager& manager);
    // Opens the debrief with the end screen's button, reads it (leaving a screenshot) and puts it away;
    // true while that goes on. An end screen without a debrief button has none to visit.
    bool VisitDebrief(GameManager& manager);
    void Finish(GameManager& manager);
    // Ends the program, once the recorder has handed the run's statements over.
    void QuitOnceRecorded();
    // Presses at the object's screen point now and lets go at the next frame; false when it is not on
    // the screen.
    bool Tap(const platform::SceneObject& object);
    // A screenshot of a key moment, once, when `seconds` have passed since the moment began.
    void Capture(const std::string& moment, bool showing, double seconds = 0.6);
    bool After(double& since, bool condition, double seconds);
    double Now() const;
    float Draw() { return std::uniform_real_distribution<float>(0.f, 1.f)(random_); }

    platform::Engine& engine_;
    Options options_;
    platform::RenderSystem* renderer_;
    std::mt19937 random_;
    RunSummary summary_;

    std::optional<platform::Vector2> release_;
    double lastTap_ = -1.0;
    double lastProgress_ = 0.0;
    bool began_ = false;
    bool finished_ = false;
    bool stalled_ = false;

    // The minigame in play.
    platform::Ref<OrderedTapsMinigame> game_;
    double playStart_ = 0.0;
    double actAt_ = 0.0;
    Choice choice_ = Choice::FindIssue;
    bool acted_ = false;
    bool recorded_ = false;
    int movedOn_ = 0;
    double panelShown_ = -1.0;

    double startShown_ = -1.0;
    double endShown_ = -1.0;
    bool endTapped_ = false;
    DebriefStep debriefStep_ = DebriefStep::Open;
    double debriefSince_ = -1.0;
    double finalShown_ = -1.0;
    double badgeShown_ = -1.0;

    std::set<std::string> captured_;
    std::map<std::string, double> momentStart_;
    int shotNumber_ = 0;
};

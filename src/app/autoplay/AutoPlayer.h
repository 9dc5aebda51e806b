#pragma once

#include "app/autoplay/RunSummary.h"
#include "platform/math/Vector2.h"
#include "platform/runtime/FrameSystem.h"
#include "platform/scene/Ref.h"
#include "platform/touch/PointerHitTester.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace platform {
class Engine;
class RenderSystem;
class SceneObject;
}  // namespace platform

class DebriefPanel;
class GameManager;
class OrderedTapsMinigame;

// A bot that plays a run of the inspection game the way a player does, through taps at the screen
// points of the controls: it starts the run, turns the intro pages, taps the issue part (with
// probability `accuracy`; otherwise another part, or it waits the timer out), moves on from each score
// panel, opens the debrief from the end screen and puts it away, taps through the end screen, and ends
// the run with its summary in the log. With a folder for screenshots it leaves one of each key moment there.
// A pop-up over what it must tap (a badge earned, a prompt, an ad) it closes first, as a player would.
// A run that makes no progress for kStallSeconds of the program's clock (game time that a pause does
// not stop) has stalled: the bot ends it, naming the screen it was on.
class AutoPlayer final : public platform::FrameSystem {
  public:
    static constexpr double kStallSeconds = 120.0;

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
    // Where the run stalled ("on the start screen, under BadgePopup"); empty unless it did.
    const std::string& stalledWhere() const { return stalledWhere_; }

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
    // the screen, or when a pop-up lay over it and the tap went to the pop-up's closing button instead.
    bool Tap(const platform::SceneObject& object);
    // The button that closes what covers `point`, when something other than `target` would take a
    // touch there; none when nothing covers it or nothing that covers it can be closed.
    const platform::SceneObject* CloserOver(const platform::SceneObject& target, platform::Vector2 point);
    // The screen the run is on, as the stall message names it.
    std::string Screen(const GameManager* manager) const;
    // Ends the run when what it shows has not changed for kStallSeconds.
    void WatchProgress(const GameManager* manager);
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
    platform::PointerHitTester hits_;
    double lastTap_ = -1.0;
    // Progress: what the run shows, and since when (the program's clock).
    std::string lastState_;
    double lastProgress_ = 0.0;
    // What lay over the last tap's target, when something did.
    std::string coveredBy_;
    std::string stalledWhere_;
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

    // The first debrief panel on an active object, asked for every frame: the panels, active or not,
    // are looked for through the scene only when its shape has changed since the last look (the scene
    // graph's shape version).
    DebriefPanel* Debrief() const;
    mutable std::vector<platform::Ref<DebriefPanel>> debriefs_;
    mutable std::uint64_t debriefLookedFor_ = 0;
    mutable bool debriefLooked_ = false;
};

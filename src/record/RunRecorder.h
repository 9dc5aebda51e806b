#pragma once

#include "platform/runtime/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TypeBuilder.h"
#include "record/RunRecord.h"
#include "record/StatementFiles.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class Cmi5Session;
class GameManager;
class MiniGameBase;
class OrderedTapsMinigame;
class StatementSender;

// Keeps the trainer's record of the runs of a game flow controller. It follows the run as it is
// played; when the run ends, or is given up by a restart once a minigame was played, its xAPI
// statements are written to the data folder and, when the settings name a learning record store,
// sent there. Runs that did not reach the store go at the next start. The debrief reads the last run
// here.
//
// Scene data: `game`, the GameManager whose runs it follows.
class RunRecorder final : public platform::Component {
  public:
    using WallClock = std::function<std::chrono::system_clock::time_point()>;

    platform::Ref<GameManager> game;

    RunRecorder();
    ~RunRecorder() override;

    // The last run that was recorded; none before the first.
    const RunRecord* lastRun() const { return last_ ? &*last_ : nullptr; }
    // The name of its file in the statements folder; empty when it could not be written.
    const std::string& lastRunFile() const { return lastFile_; }
    // Raised once a run is recorded, its file written.
    platform::Event<const RunRecord&> onRunRecorded;

    // The statements folder; only once the recorder is created.
    const StatementFiles& files() const { return *files_; }
    // A request to the learning record store (or a cmi5 launch's LMS) is on its way.
    bool sending() const;
    // The player is done with the game: a cmi5 launch's session ends (terminated, then the return to the
    // LMS). A restart after a run's ending does the same.
    void EndLaunchSession();
    // The clock of the statements' timestamps (the system's unless a test sets another).
    void SetWallClock(WallClock clock) { wallClock_ = std::move(clock); }

    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void OnDestroy() override;

    static void Describe(platform::TypeBuilder<RunRecorder>& type);

  private:
    struct Subscriptions;
    struct InPlay {
        MinigameRecord record;
        std::optional<double> timerStartedAt;  // game time
    };

    void RunStarted();
    void MinigameStarted(const OrderedTapsMinigame& minigame);
    void TimerStarted();
    void MinigameEnded(const MiniGameBase& minigame);
    void RunEnded(bool win);
    void Restarted();
    // Ends the run in play with its ending, writes its statements and (when `send`) sends them.
    void Finish(RunEnding ending, bool send);
    RecordActor Actor() const;
    double SinceRunStarted() const;

    std::optional<RunRecord> current_;
    std::optional<InPlay> inPlay_;
    std::optional<RunRecord> last_;
    std::string lastFile_;
    double runStartedAt_ = 0;  // real time
    WallClock wallClock_;
    std::unique_ptr<StatementFiles> files_;
    std::unique_ptr<StatementSender> sender_;
    // When the program was launched through cmi5: the runs go to the launch's LMS instead.
    std::unique_ptr<Cmi5Session> cmi5_;
    bool runReachedAnEnding_ = false;
    std::unique_ptr<Subscriptions> subscriptions_;
};

#pragma once

#include "platform/data/Json.h"
#include "platform/http/HttpTransfer.h"
#include "record/Cmi5Launch.h"
#include "record/Cmi5Statements.h"

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class Engine;
}

class RunRecord;

// The game's side of a cmi5 launch, from the first frame to the return to the LMS: it takes the session's
// token from the launch's fetch address once (kept in memory only: nothing of a launch is stored), reads
// LMS.LaunchData from the State API, says initialized, sends the game's statements with the launch's actor
// and registration, judges the first run that reaches an ending (passed or failed by the mastery score,
// or by the ending without one) and says completed, and at the end says terminated and goes back to the
// returnURL. Statements go in the order they were made, one request at a time, each asked again after a
// failure, so none is lost while the session lasts.
class Cmi5Session {
  public:
    // Where the return goes: a page leaves for the address, a program ends.
    using Leave = std::function<void(const std::string& returnUrl)>;

    Cmi5Session(platform::Engine& engine, const Cmi5Launch& launch, Leave leave);
    ~Cmi5Session();
    Cmi5Session(const Cmi5Session&) = delete;
    Cmi5Session& operator=(const Cmi5Session&) = delete;

    // Moves the session on; once a frame.
    void Poll();
    // A recorded run: its statements as cmi5-allowed ones and, for the first run that reached an ending
    // in a normal launch, the judgement and the completion.
    void Recorded(const RunRecord& run, const platform::Json& statements);
    // The player is done: terminated, then the return.
    void End();
    // Statements are still to reach the LMS.
    bool busy() const;
    bool ended() const { return ended_; }

  private:
    enum class Stage { Fetching, ReadingLaunchData, Sending, Failed };

    void StartFetch();
    void TokenCame();
    void LaunchDataCame();
    void SendNext();
    void Answered();
    // Something to send once the launch data has come, in the order asked.
    void Queue(std::function<platform::Json(const Cmi5Statements&)> make);
    std::string AuthorizationHeader() const;
    double SessionSeconds() const;
    void Fail(const std::string& why);

    platform::Engine& engine_;
    const Cmi5Launch& launch_;
    Leave leave_;
    Stage stage_ = Stage::Fetching;
    std::string token_;
    std::unique_ptr<Cmi5Statements> statements_;
    std::optional<double> masteryScore_;
    bool normalMode_ = true;
    std::string returnUrl_;
    std::deque<std::function<platform::Json(const Cmi5Statements&)>> waiting_;
    std::deque<std::string> outbox_;  // statement arrays as sent, the next first
    platform::HttpTransfer transfer_;
    double retryAt_ = 0;
    double retryWait_ = 1;
    double startedAt_ = 0;
    bool judged_ = false;
    bool ending_ = false;
    bool ended_ = false;
};

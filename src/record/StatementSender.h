#pragma once

#include "platform/runtime/Event.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Engine;
}

namespace Orvanne::Net {
class AWSResponseModel;
}

class StatementFiles;

// Sends the recorded runs to the learning record store that the settings name ("lrsEndpoint"),
// through the platform's call queue: `POST {endpoint}/statements`, one run's array per request, oldest
// first, with the xAPI version header and Basic authentication. The statements carry the game's ids,
// so a run sent again after its answer was lost is kept once by the store.
//
// No run holds back another. A run file that cannot be read as a run is moved to the damaged folder
// with an error naming the file and why. A run the store refuses (4xx) stays in the data folder, is
// reported once with the store's own words, and is sent again at later attempts no more than the
// settings allow ("lrsRetries"); the others go on. A run that does not get through (no answer, a
// time-out, a 5xx) stays, and so do the runs after it, for a later attempt (the next run's end, the
// next start). A store that refuses the key and secret (401, 403) is reported once, and nothing more
// goes to it until the program starts again. A run that could not be written to disk is sent from
// memory.
class StatementSender {
  public:
    StatementSender(platform::Engine& engine, const StatementFiles& files);
    ~StatementSender();
    StatementSender(const StatementSender&) = delete;
    StatementSender& operator=(const StatementSender&) = delete;

    // Sends every run no store has taken yet, unless a request is on its way or the store refused the
    // key and secret.
    void SendWaiting();
    // Sends a run whose file could not be written (`name` is the file it was to have), then the others.
    // It is kept in memory until the store takes it, refuses it for good, or the program ends.
    void SendUnkept(std::string name, std::string statements);
    // A request to the store is on its way.
    bool busy() const { return inFlight_.has_value(); }

  private:
    struct Run {
        std::string name;
        // The statements of a run that is not on disk; none for a run file.
        std::optional<std::string> unkept;
    };
    struct Unkept {
        std::string name;
        std::string statements;
        std::int64_t refusals = 0;
    };

    void SendNext();
    // The run's statements, or none when its file cannot be sent now (said in the log, the file moved
    // to the damaged folder when it cannot be read as a run).
    std::optional<std::string> StatementsOf(const Run& run);
    void OnAnswer(const Orvanne::Net::AWSResponseModel& response);
    void Handle(const Run& run, const Orvanne::Net::AWSResponseModel& response);
    void Delivered(const Run& run, int status);
    void Refused(const Run& run, int status, const std::string& answer);
    std::int64_t NoteRefusal(const Run& run);
    void Forget(const Run& run);
    std::string StaysText(const Run& run) const;

    platform::Engine& engine_;
    const StatementFiles& files_;
    std::string endpoint_;
    std::string authorization_;
    std::int64_t retries_ = 0;
    std::deque<Run> waiting_;
    std::vector<Unkept> unkept_;
    std::optional<Run> inFlight_;
    std::string inFlightHash_;
    // Set while this sender's own call is being queued: a call that cannot start is answered at once,
    // before its hash is known.
    bool queueing_ = false;
    bool credentialsRefused_ = false;
    bool toldNoCredentials_ = false;
    platform::Event<const Orvanne::Net::AWSResponseModel&>::HandlerId subscription_ = 0;
};

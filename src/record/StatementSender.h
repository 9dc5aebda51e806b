#pragma once

#include "platform/runtime/Event.h"

#include <deque>
#include <string>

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
// so a run sent again after its answer was lost is kept once by the store. A run that does not get
// through stays in the data folder and goes again on a later attempt (the next run's end, the next
// start); a store that refuses the runs (4xx) is reported once, and nothing more goes to it until the
// program starts again.
class StatementSender {
  public:
    StatementSender(platform::Engine& engine, const StatementFiles& files);
    ~StatementSender();
    StatementSender(const StatementSender&) = delete;
    StatementSender& operator=(const StatementSender&) = delete;

    // Sends every run no store has taken yet, unless a request is on its way or the store refused.
    void SendWaiting();
    // A request to the store is on its way.
    bool busy() const { return !inFlightRun_.empty(); }

  private:
    void SendNext();
    void OnAnswer(const Orvanne::Net::AWSResponseModel& response);
    void Handle(const std::string& run, const Orvanne::Net::AWSResponseModel& response);
    std::string StaysText() const;

    platform::Engine& engine_;
    const StatementFiles& files_;
    std::string endpoint_;
    std::string authorization_;
    std::deque<std::string> waiting_;
    std::string inFlightRun_;
    std::string inFlightHash_;
    // Set while this sender's own call is being queued: a call that cannot start is answered at once,
    // before its hash is known.
    bool queueing_ = false;
    bool refused_ = false;
    bool toldNoCredentials_ = false;
    platform::Event<const Orvanne::Net::AWSResponseModel&>::HandlerId subscription_ = 0;
};

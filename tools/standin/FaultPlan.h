#pragma once

#include "platform/runtime/Result.h"

#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <string>

namespace standin {

// What goes wrong on purpose when an endpoint is asked: a delay before answering, another status, a
// body that is not JSON or one of its own, a connection dropped without an answer, or a redirect
// elsewhere.
struct Fault {
    double delaySeconds = 0;
    int status = 0;
    bool malformed = false;
    bool drop = false;
    std::string redirect;
    std::string body;  // answered with `status` (200 when none)
    int count = -1;    // how many requests it applies to; -1: all of them
    // The share of the requests it applies to, drawn per request (1: every one).
    double chance = 1.0;
    // Of the kinds it names (delay, status, malformed, drop), one picked at random per request
    // instead of all of them together.
    bool pick = false;

    static Fault Delay(double seconds) {
        Fault fault;
        fault.delaySeconds = seconds;
        return fault;
    }
    static Fault Status(int status) {
        Fault fault;
        fault.status = status;
        return fault;
    }
    static Fault Malformed() {
        Fault fault;
        fault.malformed = true;
        return fault;
    }
    static Fault Drop() {
        Fault fault;
        fault.drop = true;
        return fault;
    }
    static Fault Redirect(std::string url) {
        Fault fault;
        fault.redirect = std::move(url);
        return fault;
    }

    bool Empty() const {
        return delaySeconds <= 0 && status == 0 && !malformed && !drop && redirect.empty() && body.empty();
    }
};

// Faults by endpoint path; a path ending in "*" covers every path that starts with what precedes it.
class FaultPlan {
  public:
    FaultPlan() : random_(std::random_device{}()) {}
    // Repeats the same draws for the faults that apply by chance.
    void Seed(unsigned seed);
    void Set(const std::string& endpoint, const Fault& fault);
    void Clear(const std::string& endpoint);
    void ClearAll();
    // The fault for this request, counted as used.
    std::optional<Fault> Take(const std::string& path);

    // "ENDPOINT:delay=SECONDS", ":status=CODE", ":malformed", ":drop", ":redirect=URL", ":body=TEXT",
    // ":count=N", ":chance=P", ":pick", several joined by commas (a redirect or a body last); fails when
    // the text says something else.
    static platform::Result<std::pair<std::string, Fault>> Parse(const std::string& text);

  private:
    // One of the kinds the fault names, for a fault that picks.
    Fault PickOne(const Fault& fault);

    std::mutex mutex_;
    std::map<std::string, Fault> faults_;
    std::mt19937 random_;
};

}  // namespace standin

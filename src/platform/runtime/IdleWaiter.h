#pragma once

#include <chrono>

namespace platform {

// Where the frame loop sleeps between frames on the real clock: the network transport, which can be
// woken by its own sockets, so that a program waiting on a server neither spins nor oversleeps.
class IdleWaiter {
  public:
    using TimePoint = std::chrono::steady_clock::time_point;

    enum class Wake {
        // The due time has come.
        Due,
        // The transport moved on (bytes came or went) and nothing finished yet.
        Activity,
        // A transfer finished: there is news for the next frame.
        Answer,
    };

    virtual ~IdleWaiter() = default;
    // Sleeps until `due` or until the transport has something to do, whichever comes first, and does
    // it. Returns Due only once `due` has passed.
    virtual Wake WaitUntil(TimePoint due) = 0;
    // Whether a request is out and its answer still to come.
    virtual bool HasTransfersInFlight() const { return false; }
};

}  // namespace platform

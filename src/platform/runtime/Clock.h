#pragma once

#include <chrono>
#include <optional>

namespace platform {

// Where the engine's frame durations come from.
class Clock {
  public:
    virtual ~Clock() = default;
    // When the next frame may start on the steady clock; none for a clock that never waits (manual or
    // simulated time run as fast as the CPU allows). The engine sleeps until then.
    virtual std::optional<std::chrono::steady_clock::time_point> NextFrameDue() const { return std::nullopt; }
    // Whether an answer from the network may start the next frame before it is due: for a program that
    // draws nothing and only waits on its calls.
    virtual bool StartsEarlyOnAnswer() const { return false; }
    // For a clock that never waits: how long a frame lasts on the real clock at least while a request
    // is out, so that time-outs counted in game time still give a peer real time to answer; an answer
    // starts the next frame at once. None: frames never wait for the network.
    virtual std::optional<std::chrono::steady_clock::duration> ShortestFrameWhileTransfersAreOut() const {
        return std::nullopt;
    }
    // Called once at the start of every frame, once it is due; returns that frame's duration in real
    // seconds.
    virtual double NextFrameDuration() = 0;
};

}  // namespace platform

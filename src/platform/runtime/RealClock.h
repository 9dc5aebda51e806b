#pragma once

#include "platform/runtime/Clock.h"

#include <chrono>
#include <optional>

namespace platform {

// Frame durations measured on the steady clock. Frames are capped at a target rate (the engine sleeps
// until the next one is due rather than spin), and one long stall counts as at most maxFrameDuration so
// that a suspended process does not come back to a burst of catch-up work.
class RealClock final : public Clock {
  public:
    enum class Pace {
        // Frames at the target rate, as a program that draws needs.
        FrameRate,
        // Frames at the target rate, and at once whenever a network answer arrives: for a program that
        // draws nothing and waits on its calls.
        FrameRateOrAnswer,
    };

    explicit RealClock(double targetFrameRate = 60.0, double maxFrameDuration = 0.5,
                       Pace pace = Pace::FrameRate);
    std::optional<std::chrono::steady_clock::time_point> NextFrameDue() const override;
    bool StartsEarlyOnAnswer() const override { return pace_ == Pace::FrameRateOrAnswer; }
    double NextFrameDuration() override;

  private:
    std::chrono::steady_clock::duration minFrame_;
    double maxFrameDuration_;
    Pace pace_;
    std::optional<std::chrono::steady_clock::time_point> lastFrame_;
};

}  // namespace platform

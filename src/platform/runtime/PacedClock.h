#pragma once

#include "platform/runtime/Clock.h"

#include <chrono>

namespace platform {

// Fixed simulated steps that never run ahead of the real clock: frame n starts no earlier than
// n steps after the first frame, so the simulation stays deterministic while the outside world
// (a network peer, say) gets its real time.
class PacedClock final : public Clock {
  public:
    explicit PacedClock(double step);
    std::optional<std::chrono::steady_clock::time_point> NextFrameDue() const override;
    double NextFrameDuration() override;

  private:
    double step_;
    std::chrono::steady_clock::time_point start_;
    long long frames_ = 0;
};

}  // namespace platform

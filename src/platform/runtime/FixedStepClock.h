#pragma once

#include "platform/runtime/Clock.h"

namespace platform {

// Every frame lasts the same simulated step, and frames follow each other as fast as the CPU allows.
// While a request is out, game time runs at most kMostAheadOfRealTime times as fast as real time: a
// 30 s time-out still gives the peer well over half a second, however cheap the frames are.
class FixedStepClock final : public Clock {
  public:
    static constexpr double kMostAheadOfRealTime = 50.0;

    explicit FixedStepClock(double step) : step_(step) {}
    double NextFrameDuration() override { return step_; }
    std::optional<std::chrono::steady_clock::duration> ShortestFrameWhileTransfersAreOut() const override {
        return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(step_ / kMostAheadOfRealTime));
    }

  private:
    double step_;
};

}  // namespace platform

#include "platform/runtime/RealClock.h"

#include <algorithm>

namespace platform {

RealClock::RealClock(double targetFrameRate, double maxFrameDuration, Pace pace)
    : minFrame_(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
          std::chrono::duration<double>(targetFrameRate > 0.0 ? 1.0 / targetFrameRate : 0.0))),
      maxFrameDuration_(maxFrameDuration),
      pace_(pace) {}

std::optional<std::chrono::steady_clock::time_point> RealClock::NextFrameDue() const {
    if (!lastFrame_) return std::nullopt;
    return *lastFrame_ + minFrame_;
}

double RealClock::NextFrameDuration() {
    const auto now = std::chrono::steady_clock::now();
    if (!lastFrame_) {
        lastFrame_ = now;
        return 0.0;
    }
    const double elapsed = std::chrono::duration<double>(now - *lastFrame_).count();
    lastFrame_ = now;
    return std::min(elapsed, maxFrameDuration_);
}

}  // namespace platform

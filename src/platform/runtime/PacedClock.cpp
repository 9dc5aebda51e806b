#include "platform/runtime/PacedClock.h"

namespace platform {

PacedClock::PacedClock(double step) : step_(step), start_(std::chrono::steady_clock::now()) {}

std::optional<std::chrono::steady_clock::time_point> PacedClock::NextFrameDue() const {
    return start_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                        std::chrono::duration<double>(step_ * static_cast<double>(frames_)));
}

double PacedClock::NextFrameDuration() {
    ++frames_;
    return step_;
}

}  // namespace platform

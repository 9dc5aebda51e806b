#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// Where a program's start-up time goes, phase by phase, for the debug log. Made first thing in main:
// what ran before it (mapping and relocating the shared libraries, static constructors) is told by the
// processor time the process had already used, as nothing else runs before main.
class StartupTimings {
  public:
    StartupTimings();

    // Ends the phase that began at the previous mark (or at the start).
    void Mark(std::string_view phase);
    // "Start-up: 15.1 ms before main (106 shared libraries), engine 2.0 ms, ..., 60.3 ms in all".
    std::string Summary() const;

  private:
    using Clock = std::chrono::steady_clock;

    double beforeMainMs_;
    int libraries_;
    Clock::time_point start_;
    Clock::time_point last_;
    std::vector<std::pair<std::string, double>> phases_;
};

}  // namespace platform

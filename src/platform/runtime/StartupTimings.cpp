#include "platform/runtime/StartupTimings.h"

#ifndef __EMSCRIPTEN__
#include <link.h>
#endif

#include <cstdio>
#include <ctime>

namespace platform {

namespace {

double ProcessorMsSoFar() {
    timespec used{};
    if (::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used) != 0) return 0.0;
    return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

// The shared objects mapped into the process, the program itself and the kernel's helper left out. A
// program in a page is one module, with everything linked in.
int LoadedLibraries() {
#ifdef __EMSCRIPTEN__
    return 0;
#else
    int count = 0;
    ::dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            if (info->dlpi_name && info->dlpi_name[0] != '\0') ++*static_cast<int*>(data);
            return 0;
        },
        &count);
    return count;
#endif
}

std::string Milliseconds(double ms) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f ms", ms);
    return text;
}

}  // namespace

StartupTimings::StartupTimings()
    : beforeMainMs_(ProcessorMsSoFar()), libraries_(LoadedLibraries()), start_(Clock::now()), last_(start_) {}

void StartupTimings::Mark(std::string_view phase) {
    const Clock::time_point now = Clock::now();
    phases_.emplace_back(std::string(phase), std::chrono::duration<double, std::milli>(now - last_).count());
    last_ = now;
}

std::string StartupTimings::Summary() const {
    std::string text = "Start-up: " + Milliseconds(beforeMainMs_) + " before main (" +
                       std::to_string(libraries_) + " shared libraries)";
    for (const auto& [phase, ms] : phases_)
        text += ", " + phase + " " + Milliseconds(ms);
    const double sinceMain = std::chrono::duration<double, std::milli>(last_ - start_).count();
    return text + ", " + Milliseconds(beforeMainMs_ + sinceMain) + " in all";
}

}  // namespace platform

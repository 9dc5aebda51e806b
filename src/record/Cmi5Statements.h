#pragma once

#include "platform/data/Json.h"
#include "record/Cmi5Launch.h"

#include <chrono>
#include <optional>
#include <string>

// The statements of a cmi5 session as its rules ask them of an assignable unit: each with the launch's
// actor and registration and the context the LMS's template gives (its session id above all), the
// cmi5-defined ones (initialized, passed or failed, completed, terminated) in cmi5's category, those that
// decide moving on in its moveOn category too, and the game's own statements as cmi5-allowed ones (each
// run's own registration kept in the game's "run" extension).
class Cmi5Statements {
  public:
    using TimePoint = std::chrono::system_clock::time_point;

    // `contextTemplate` is the LMS.LaunchData's, an object.
    Cmi5Statements(const Cmi5Launch& launch, platform::Json contextTemplate);

    platform::Json Initialized(TimePoint when) const;
    // Passed when the share found reaches the mastery score, or, without one, when the run was won.
    platform::Json Judged(bool passed, double scaled, std::optional<double> masteryScore, double seconds,
                          TimePoint when) const;
    platform::Json Completed(double seconds, TimePoint when) const;
    platform::Json Terminated(double sessionSeconds, TimePoint when) const;
    // One of the game's statements, made a statement of this session.
    platform::Json Allowed(platform::Json statement) const;

  private:
    platform::Json Defined(std::string_view verb, std::string_view display, platform::Json result,
                           bool moveOn, TimePoint when) const;
    platform::Json Context(bool moveOn) const;

    const Cmi5Launch& launch_;
    platform::Json template_;
};

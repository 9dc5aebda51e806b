#pragma once

#include "PlayedMinigame.h"

#include <map>
#include <string>

namespace report {

class ClassResults;

// Where the figures came from, as every page says it.
struct ReportSource {
    std::string store;  // the statements API's address
    TimePoint readAt;
    std::string since;     // as given; empty for all
    std::string activity;  // as given; empty for the game's own
    // Why the figures are incomplete, for a report written from what could be read; empty when whole.
    std::string partial;
};

// The report's pages: "index.html" (the class table and a line per issue part, the most missed first)
// and "trainee-<n>.html" for the n-th trainee of the class table (runs over time and the miss rate by
// issue type as charts, every run and every miss with its issue part, the tapped part and the rule).
class HtmlReport {
  public:
    // File name to page.
    static std::map<std::string, std::string> Pages(const ClassResults& results, const ReportSource& source);
    static std::string TraineePageName(std::size_t index);
};

}  // namespace report

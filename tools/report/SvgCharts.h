#pragma once

#include "ClassResults.h"

#include <array>
#include <string>
#include <vector>

namespace report {

// The charts of a trainee's page, drawn as SVG inside the page (no script, no image files): each scales
// to the width it is given and says its figures in words too, so no reader depends on its colours.
class SvgCharts {
  public:
    // The share of each run's minigames found, run after run, with the first and last run's dates.
    static std::string RunsOverTime(const std::vector<RunSummary>& runs);
    // A bar per issue type played: the share of its minigames missed, and the counts.
    static std::string MissRateByIssueType(const std::array<MissCount, 5>& byIssueType);
};

}  // namespace report

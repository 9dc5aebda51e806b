#include "BenchReport.h"

#include <cstdio>

namespace {

// Keeps the nanoseconds per item of every run while the console shows the usual table.
class CollectingReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const auto items = run.counters.find("items_per_second");
            if (items == run.counters.end() || items->second.value <= 0) continue;
            perItem[run.benchmark_name()] = 1e9 / items->second.value;
        }
    }
    std::map<std::string, double> perItem;
};

}  // namespace

void BenchReport::AddGoal(std::string name, std::string baseline, double goalNanoseconds, std::string unit) {
    goals_.push_back({std::move(name), std::move(baseline), goalNanoseconds, std::move(unit)});
}

void BenchReport::AddRatioGoal(std::string name, std::string baseline, double maxRatio, std::string unit) {
    goals_.push_back({std::move(name), std::move(baseline), 0, std::move(unit), maxRatio});
}

void BenchReport::AddDifferenceGoal(std::string name, std::string baseline, double maxExtraNanoseconds,
                                    std::string unit) {
    goals_.push_back({std::move(name), std::move(baseline), maxExtraNanoseconds, std::move(unit), 0, true});
}

int BenchReport::Run(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    int missed = 0;
    std::printf("\n%-44s %14s %14s %8s %12s\n", "goal", "measured", "baseline", "ratio", "goal");
    for (const Goal& goal : goals_) {
        const auto measured = reporter.perItem.find(goal.name);
        const auto baseline = reporter.perItem.find(goal.baseline);
        if (measured == reporter.perItem.end() || baseline == reporter.perItem.end()) continue;
        const double ratio = measured->second / baseline->second;
        const double extra = measured->second - baseline->second;
        const bool met = goal.maxRatio > 0   ? ratio <= goal.maxRatio
                         : goal.onDifference ? extra <= goal.goalNanoseconds
                                             : measured->second <= goal.goalNanoseconds;
        missed += met ? 0 : 1;
        if (goal.onDifference) {
            std::printf("%-44s %11.2f ns %11.2f ns %8.2f %9.0f ns  %s added per %s (added %.0f ns)\n",
                        goal.name.c_str(), measured->second, baseline->second, ratio, goal.goalNanoseconds,
                        met ? "met   " : "MISSED", goal.unit.c_str(), extra);
            continue;
        }
        if (goal.maxRatio > 0) {
            std::printf("%-44s %11.2f ns %11.2f ns %8.2f %9.2f x   %s per %s\n", goal.name.c_str(),
                        measured->second, baseline->second, ratio, goal.maxRatio, met ? "met   " : "MISSED",
                        goal.unit.c_str());
            continue;
        }
        std::printf("%-44s %11.2f ns %11.2f ns %8.2f %9.0f ns  %s per %s\n", goal.name.c_str(),
                    measured->second, baseline->second, ratio, goal.goalNanoseconds,
                    met ? "met   " : "MISSED", goal.unit.c_str());
    }
    benchmark::Shutdown();
    return missed;
}

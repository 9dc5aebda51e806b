#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// Runs the registered benchmarks and prints, for each measured one, its cost per item beside the
// baseline measured in the same run, their ratio and the goal.
//
// A benchmark reports its items with state.SetItemsProcessed; it is paired with its baseline through
// AddGoal(name, baselineName, goalNanosecondsPerItem, unit).
class BenchReport {
  public:
    void AddGoal(std::string name, std::string baseline, double goalNanoseconds, std::string unit);
    // A goal on the ratio itself: the measured cost at most `maxRatio` times the baseline's.
    void AddRatioGoal(std::string name, std::string baseline, double maxRatio, std::string unit);
    // A goal on what the measured thing adds: at most `maxExtraNanoseconds` beyond the baseline's cost.
    void AddDifferenceGoal(std::string name, std::string baseline, double maxExtraNanoseconds,
                           std::string unit);
    // Runs everything and prints the table; returns how many goals were missed.
    int Run(int argc, char** argv);

  private:
    struct Goal {
        std::string name;
        std::string baseline;
        double goalNanoseconds;
        std::string unit;
        double maxRatio = 0;        // when above 0, the goal is this ratio rather than goalNanoseconds
        bool onDifference = false;  // the goal is goalNanoseconds beyond the baseline
    };
    std::vector<Goal> goals_;
};

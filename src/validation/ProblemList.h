#pragma once

#include "validation/Location.h"

#include <string>
#include <string_view>
#include <vector>

// The problems found, one line each, in the order they were found; the same line is kept once.
class ProblemList {
  public:
    void Add(const Location& where, std::string_view problem);
    // A line that already names its place (a complaint of the scene-data compiler).
    void AddLine(std::string line);

    const std::vector<std::string>& lines() const { return lines_; }
    bool empty() const { return lines_.empty(); }

  private:
    std::vector<std::string> lines_;
};

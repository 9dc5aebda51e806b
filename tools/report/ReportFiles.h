#pragma once

#include "platform/runtime/Result.h"

#include <filesystem>
#include <map>
#include <string>

namespace report {

// Writes a report's files into its folder once every figure is known: each file replaced atomically
// and private to the user (a report names trainees and their results), the folder made when missing
// (private too), and the trainee pages of an earlier report that this one no longer has removed.
class ReportFiles {
  public:
    static platform::Result<void> Write(const std::filesystem::path& folder,
                                        const std::map<std::string, std::string>& files);
};

}  // namespace report

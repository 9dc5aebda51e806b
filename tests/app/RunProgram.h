#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace app_testing {

struct RunResult {
    int exitCode = -1;
    std::string output;  // standard output and standard error together
};

// Runs the real program, without a display, with the given arguments (after --headless, a fixed step
// and no splash, unless `defaults` is off) and collects what it printed.
RunResult RunGame(const std::vector<std::string>& arguments, bool defaults = true);
// Runs the real program with exactly these arguments (a command of its own, such as validate), without a
// display and with a data folder of the run's own.
RunResult RunProgram(const std::vector<std::string>& arguments);

// A file in a fresh folder of its own that is removed with the object.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::filesystem::path File(const std::string& name) const { return path_ / name; }
    // Writes `text` to a file of that name and returns its path.
    std::filesystem::path Write(const std::string& name, const std::string& text) const;

  private:
    std::filesystem::path path_;
};

}  // namespace app_testing

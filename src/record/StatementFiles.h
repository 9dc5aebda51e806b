#pragma once

#include "platform/data/Json.h"
#include "platform/runtime/Result.h"
#include "platform/storage/DataFiles.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Engine;
}

class RunRecord;

// The trainer's record in the data folder: the statements of each run in a file of its own under
// "statements/" ("run-<UTC time>-<registration>.json", one JSON array, replaced atomically, so a crash
// leaves the whole run or none of it), and the names of the runs a learning record store has taken
// ("delivered.json").
class StatementFiles {
  public:
    static constexpr std::string_view kFolder = "statements";
    static constexpr std::string_view kDelivered = "delivered.json";

    explicit StatementFiles(platform::Engine& engine) : engine_(engine) {}

    // Where the files go; empty while no data folder is open.
    std::filesystem::path folder() const;

    // Writes the run's statements; gives the file's name.
    platform::Result<std::string> Write(const RunRecord& run, const platform::Json& statements) const;
    // The runs no store has taken yet, oldest first.
    platform::Result<std::vector<std::string>> Undelivered() const;
    platform::Result<std::string> Read(std::string_view name) const;
    platform::Result<void> MarkDelivered(std::string_view name) const;

  private:
    // The statements folder, made private to the user when missing.
    platform::Result<platform::DataFiles> Files() const;
    std::vector<std::string> Delivered(const platform::DataFiles& files) const;

    platform::Engine& engine_;
};

#pragma once

#include "platform/data/Json.h"
#include "platform/runtime/Result.h"
#include "platform/storage/DataFiles.h"

#include <cstdint>
#include <filesystem>
#include <map>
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
// leaves the whole run or none of it), the names of the runs a learning record store has taken
// ("delivered.json") and how often it refused the others ("refused.json"). A run file that cannot be
// used is moved to "statements/damaged/", where it harms nothing and can still be looked at.
class StatementFiles {
  public:
    static constexpr std::string_view kFolder = "statements";
    static constexpr std::string_view kDamagedFolder = "damaged";
    static constexpr std::string_view kDelivered = "delivered.json";
    static constexpr std::string_view kRefused = "refused.json";
    // The largest run file read: a whole run's statements take some 40 KiB.
    static constexpr std::uint64_t kMaxRunBytes = 4u << 20;
    // The largest list of runs taken or refused read: some 70 bytes a run.
    static constexpr std::uint64_t kMaxListBytes = 16u << 20;

    explicit StatementFiles(platform::Engine& engine) : engine_(engine) {}

    // Where the files go; empty while no data folder is open.
    std::filesystem::path folder() const;
    std::filesystem::path damagedFolder() const;

    // The name of the run's file.
    static std::string NameOf(const RunRecord& run);
    // Writes the run's statements; gives the file's name.
    platform::Result<std::string> Write(const RunRecord& run, const platform::Json& statements) const;
    // The runs no store has taken yet, oldest first.
    platform::Result<std::vector<std::string>> Undelivered() const;
    // The run's statements as its file holds them, once they are known to be a run: a JSON array of
    // statement objects. A file that is not (cut short, emptied, changed) fails as Malformed.
    platform::Result<std::string, platform::FileError> Read(std::string_view name) const;
    // Moves a run file that cannot be used to the damaged folder; gives its path there.
    platform::Result<std::filesystem::path> MoveToDamaged(std::string_view name) const;
    platform::Result<void> MarkDelivered(std::string_view name) const;
    // How often a store refused each run it refused.
    std::map<std::string, std::int64_t> Refusals() const;
    // Counts one more refusal of the run; gives how many there were in all.
    platform::Result<std::int64_t> NoteRefusal(std::string_view name) const;
    // Finishes the writes a crash or a kill interrupted: a whole run left under its temporary name
    // becomes the run's file (and goes to the store with the others); what is cut short is removed.
    // Says so in the log.
    void FinishInterruptedWrites() const;

    // Whether the text is a run's statements, as Read checks them; the reason when it is not.
    static std::optional<std::string> WhyNotARun(std::string_view text);

  private:
    // The statements folder, made private to the user when missing.
    platform::Result<platform::DataFiles> Files() const;
    std::vector<std::string> Delivered(const platform::DataFiles& files) const;
    // A list file's JSON, or null when it is missing; a damaged one is set aside with a warning.
    platform::Json ReadList(const platform::DataFiles& files, std::string_view name,
                            platform::Json::Type type, std::string_view what) const;

    platform::Engine& engine_;
};

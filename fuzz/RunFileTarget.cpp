// Arbitrary bytes as a recorded run in the statements folder, read as the statement sender reads it
// (regular file, size, a JSON array of statements), and as a temporary file a kill left beside a
// missing run, which the next start finishes only when it reads as a whole run.

#include "FuzzTargets.h"
#include "platform/data/Json.h"
#include "platform/storage/DataFiles.h"
#include "record/StatementFiles.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

void Write(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

void fuzzing::RunFile(std::string_view bytes) {
    static const ScratchFolder scratch("run-file-fuzz");
    scratch.Clear();
    const std::filesystem::path& folder = scratch.path();
    const platform::DataFiles files(folder);
    const std::string run = "run-20240501T083000Z-fuzz.json";

    Write(folder / run, bytes);
    const auto text = files.ReadAll(run, StatementFiles::kMaxRunBytes);
    if (!text) std::abort();  // a regular file within its size always reads
    const bool whole = !StatementFiles::WhyNotARun(*text);
    if (whole) {
        const auto parsed = platform::ParseJson(*text);
        if (!parsed || !parsed->isArray() || parsed->size() == 0) std::abort();
    }

    std::filesystem::remove(folder / run);
    Write(folder / (run + ".tmp-Fz0000"), bytes);
    const auto leftovers = files.FinishInterruptedWrites(
        [](std::string_view) { return true; },
        [](std::string_view, std::string_view content) { return !StatementFiles::WhyNotARun(content); },
        StatementFiles::kMaxRunBytes);
    if (!leftovers) std::abort();
    // Finished exactly when whole, and never left behind.
    if (files.Exists(run) != whole || files.Taken(run + ".tmp-Fz0000")) std::abort();
}

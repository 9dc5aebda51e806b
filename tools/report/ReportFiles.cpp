/*
 * Puts a finished set of files into a folder, making the folder when needed, and then removes
 * trainee pages that are not in the set. Removal comes last, so a failed write returns with the
 * earlier pages still there.
 */
#include "ReportFiles.h"

#include "platform/storage/DataFiles.h"

#include <system_error>

namespace report {

platform::Result<void> ReportFiles::Write(const std::filesystem::path& folder,
                                          const std::map<std::string, std::string>& files) {
    std::error_code error;
    if (!std::filesystem::exists(folder, error)) {
        if (!std::filesystem::create_directories(folder, error))
            return platform::Error("cannot make the folder " + folder.string() + ": " + error.message());
        // Applies just to a folder made here; one that was there before keeps its permissions.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
    } else if (!std::filesystem::is_directory(folder, error)) {
        return platform::Error(folder.string() + " is not a folder");
    }
    const platform::DataFiles out(folder);
    for (const auto& [name, content] : files) {
        if (auto written = out.Overwrite(name, content); !written)
            return platform::Error("cannot write " + (folder / name).string() + ": " +
                                   written.error().message());
    }
    // Pages of trainees an earlier report had beyond this one's.
    const auto earlier = out.Names("trainee-", ".html");
    // The new files are all written by now, so failing to list old pages does not fail the report.
    if (!earlier) return {};
    for (const std::string& name : *earlier) {
        if (!files.contains(name)) std::filesystem::remove(out.PathOf(name), error);
    }
    return {};
}

}  // namespace report

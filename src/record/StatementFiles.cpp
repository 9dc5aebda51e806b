#include "record/StatementFiles.h"

#include "platform/runtime/Engine.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Storage.h"
#include "record/RunRecord.h"
#include "xapi/Iso8601.h"

#include <algorithm>

using platform::DataFiles;
using platform::Error;
using platform::Json;
using platform::Result;

namespace {

constexpr std::string_view kRunPrefix = "run-";
constexpr std::string_view kRunSuffix = ".json";

}  // namespace

std::filesystem::path StatementFiles::folder() const {
    const DataFiles& data = platform::Storage::Of(engine_).files();
    return data.isOpen() ? data.folder() / std::string(kFolder) : std::filesystem::path();
}

Result<DataFiles> StatementFiles::Files() const {
    const std::filesystem::path path = folder();
    if (path.empty()) return Error("no data folder is open");
    TRY(platform::DataFolder::Prepare(path, engine_.log()));
    return DataFiles(path);
}

Result<std::string> StatementFiles::Write(const RunRecord& run, const Json& statements) const {
    TRY_ASSIGN(const DataFiles files, Files());
    const std::string name = std::string(kRunPrefix) + Iso8601::BasicTimestamp(run.startedAt) + "-" +
                             run.registration + std::string(kRunSuffix);
    TRY(files.Overwrite(name, statements.Dump()));
    return name;
}

Result<std::vector<std::string>> StatementFiles::Undelivered() const {
    TRY_ASSIGN(const DataFiles files, Files());
    TRY_ASSIGN(std::vector<std::string> runs, files.Names(kRunPrefix, kRunSuffix));
    const std::vector<std::string> delivered = Delivered(files);
    std::erase_if(runs, [&delivered](const std::string& name) {
        return std::find(delivered.begin(), delivered.end(), name) != delivered.end();
    });
    return runs;
}

Result<std::string> StatementFiles::Read(std::string_view name) const {
    TRY_ASSIGN(const DataFiles files, Files());
    return files.ReadAll(name);
}

Result<void> StatementFiles::MarkDelivered(std::string_view name) const {
    TRY_ASSIGN(const DataFiles files, Files());
    std::vector<std::string> delivered = Delivered(files);
    if (std::find(delivered.begin(), delivered.end(), name) != delivered.end()) return {};
    delivered.emplace_back(name);
    Json list = Json::MakeArray();
    for (std::string& entry : delivered)
        list.PushBack(std::move(entry));
    return files.Overwrite(kDelivered, list.Dump());
}

std::vector<std::string> StatementFiles::Delivered(const DataFiles& files) const {
    std::vector<std::string> names;
    if (!files.Exists(kDelivered)) return names;
    std::optional<Json> parsed;
    if (const auto text = files.ReadAll(kDelivered)) {
        if (auto read = platform::ParseJson(*text)) parsed = *std::move(read);
    }
    if (!parsed || !parsed->isArray()) {
        // Runs it named will be sent again; the store keeps each statement once, by its id.
        const auto aside = files.SetAside(kDelivered);
        engine_.log().Warning(
            "The list of runs a learning record store has taken is damaged; it is set aside" +
            (aside ? " as " + *aside : std::string()));
        return names;
    }
    for (const Json& entry : parsed->AsArray())
        if (entry.isString()) names.push_back(entry.AsString());
    return names;
}

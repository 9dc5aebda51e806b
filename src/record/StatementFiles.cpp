/*
 * Keeps each run as a JSON file in a folder under the data folder, beside two lists: the runs a
 * store has taken and how often it refused others. Operations look the folder up anew, so they
 * work as soon as a data folder is open and fail with an error while none is. A run's file is not
 * changed when it is delivered; Undelivered finds what is still to be sent by taking the delivered
 * names from those on disk. Both lists are read whole, changed in memory and written back whole.
 * FinishInterruptedWrites belongs before the first reading after a start.
 */
#include "record/StatementFiles.h"

#include "platform/runtime/Engine.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Storage.h"
#include "record/RunRecord.h"
#include "xapi/Iso8601.h"

#include <algorithm>

using platform::DataFiles;
using platform::Error;
using platform::FileError;
using platform::FileProblem;
using platform::Json;
using platform::Result;

namespace {

constexpr std::string_view kRunPrefix = "run-";
constexpr std::string_view kRunSuffix = ".json";

bool IsRunName(std::string_view name) {
    // The length must exceed both affixes together, 4 + 5 characters, so "run-.json" with nothing
    // between them is not a run.
    return name.size() > kRunPrefix.size() + kRunSuffix.size() && name.starts_with(kRunPrefix) &&
           name.ends_with(kRunSuffix);
}

}  // namespace

std::filesystem::path StatementFiles::folder() const {
    const DataFiles& data = platform::Storage::Of(engine_).files();
    // An empty path stands for "no data folder is open"; the callers test for it before they use
    // the path.
    return data.isOpen() ? data.folder() / std::string(kFolder) : std::filesystem::path();
}

std::filesystem::path StatementFiles::damagedFolder() const {
    const std::filesystem::path statements = folder();
    return statements.empty() ? statements : statements / std::string(kDamagedFolder);
}

Result<DataFiles> StatementFiles::Files() const {
    const std::filesystem::path path = folder();
    if (path.empty()) return Error("no data folder is open");
    TRY(platform::DataFolder::Prepare(path, engine_.log()));
    return DataFiles(path);
}

std::string StatementFiles::NameOf(const RunRecord& run) {
    // Made only from the start time and the registration, so writing the same run again replaces
    // its file instead of adding a second.
    return std::string(kRunPrefix) + Iso8601::BasicTimestamp(run.startedAt) + "-" + run.registration +
           std::string(kRunSuffix);
}

Result<std::string> StatementFiles::Write(const RunRecord& run, const Json& statements) const {
    TRY_ASSIGN(const DataFiles files, Files());
    const std::string name = NameOf(run);
    TRY(files.Overwrite(name, statements.Dump()));
    return name;
}

Result<std::vector<std::string>> StatementFiles::Undelivered() const {
    TRY_ASSIGN(const DataFiles files, Files());
    TRY_ASSIGN(std::vector<std::string> runs, files.Names(kRunPrefix, kRunSuffix));
    const std::vector<std::string> delivered = Delivered(files);
    // Only delivered runs are taken out. Refused ones stay in, and their counts have to be asked
    // for through Refusals.
    std::erase_if(runs, [&delivered](const std::string& name) {
        return std::find(delivered.begin(), delivered.end(), name) != delivered.end();
    });
    return runs;
}

// An empty result means the text will do as a run. Only the outer shape is checked, a filled array
// of objects, not what the statements say.
std::optional<std::string> StatementFiles::WhyNotARun(std::string_view text) {
    const auto parsed = platform::ParseJson(text);
    if (!parsed) {
        return "it is not JSON (line " + std::to_string(parsed.error().line) + ", column " +
               std::to_string(parsed.error().column) + ": " + parsed.error().message + ")";
    }
    if (!parsed->isArray()) return std::string("it is not a JSON array of statements");
    if (parsed->size() == 0) return std::string("it holds no statements");
    for (const Json& statement : parsed->AsArray()) {
        if (!statement.isObject()) return std::string("it holds something other than statements");
    }
    return std::nullopt;
}

// The kind of problem tells a caller what to do next: text that was read but is no run comes back
// as Malformed, while a failure of ReadAll is passed on as it is.
Result<std::string, FileError> StatementFiles::Read(std::string_view name) const {
    auto files = Files();
    if (!files) return FileError(FileProblem::Unreadable, files.error().message());
    auto text = files->ReadAll(name, kMaxRunBytes);
    if (!text) return std::move(text).error();
    if (const auto why = WhyNotARun(*text)) return FileError(FileProblem::Malformed, *why);
    return text;
}

Result<std::filesystem::path> StatementFiles::MoveToDamaged(std::string_view name) const {
    TRY_ASSIGN(const DataFiles files, Files());
    const std::filesystem::path damaged = damagedFolder();
    TRY(platform::DataFolder::Prepare(damaged, engine_.log()));
    TRY_ASSIGN(const std::string moved, files.MoveInto(name, DataFiles(damaged)));
    // Built from the name MoveInto returns, which need not be the one asked for.
    return damaged / moved;
}

Result<void> StatementFiles::MarkDelivered(std::string_view name) const {
    TRY_ASSIGN(const DataFiles files, Files());
    std::vector<std::string> delivered = Delivered(files);
    // A name already listed is a success without a write, so marking a run twice neither repeats
    // the entry nor touches the file.
    if (std::find(delivered.begin(), delivered.end(), name) != delivered.end()) return {};
    delivered.emplace_back(name);
    Json list = Json::MakeArray();
    for (std::string& entry : delivered)
        list.PushBack(std::move(entry));
    return files.Overwrite(kDelivered, list.Dump());
}

Json StatementFiles::ReadList(const DataFiles& files, std::string_view name, Json::Type type,
                              std::string_view what) const {
    const auto text = files.ReadAll(name, kMaxListBytes);
    // A missing list is the normal state before the first entry, so it gives an empty value
    // without a warning.
    if (!text && text.error().problem() == FileProblem::Missing) return Json();
    std::optional<Json> parsed;
    if (text) {
        if (auto read = platform::ParseJson(*text)) parsed = *std::move(read);
    }
    // Text that cannot be read, cannot be parsed or has the wrong outer type falls through to the
    // damaged case.
    if (parsed && parsed->type() == type) return *std::move(parsed);
    // Moved away before returning, because the next MarkDelivered or NoteRefusal writes a new list
    // under this name and would replace the old content.
    const auto aside = files.SetAside(name);
    const char* shape = type == Json::Type::Array ? "it is not a JSON array" : "it is not a JSON object";
    engine_.log().Warning("The list of runs " + std::string(what) + " is damaged (" +
                          (text ? std::string(shape) : text.error().message()) + "); it is set aside" +
                          (aside ? " as " + *aside : std::string()));
    return Json();
}

std::vector<std::string> StatementFiles::Delivered(const DataFiles& files) const {
    std::vector<std::string> names;
    // Runs a damaged list named are sent again; the store keeps each statement once, by its id.
    const Json list = ReadList(files, kDelivered, Json::Type::Array, "a learning record store has taken");
    for (const Json& entry : list.AsArray())
        if (entry.isString()) names.push_back(entry.AsString());
    return names;
}

std::map<std::string, std::int64_t> StatementFiles::Refusals() const {
    std::map<std::string, std::int64_t> counts;
    const auto files = Files();
    if (!files) return counts;
    const Json list = ReadList(*files, kRefused, Json::Type::Object, "a learning record store has refused");
    // Entries that are not whole numbers above zero are skipped, so a run missing from the map has
    // no refusal on record. NoteRefusal writes this map back, which drops them from the file too.
    for (const Json::Member& member : list.AsObject())
        if (member.value.isInteger() && member.value.AsInt() > 0) counts[member.key] = member.value.AsInt();
    return counts;
}

Result<std::int64_t> StatementFiles::NoteRefusal(std::string_view name) const {
    TRY_ASSIGN(const DataFiles files, Files());
    std::map<std::string, std::int64_t> counts = Refusals();
    // A run not yet in the map starts at 0, so its first refusal returns 1.
    const std::int64_t count = ++counts[std::string(name)];
    Json list = Json::MakeObject();
    for (const auto& [run, refusals] : counts)
        list.AddMember(run, Json(refusals));
    // The count is returned only once it is stored; a failed write gives the caller the error
    // instead.
    TRY(files.Overwrite(kRefused, list.Dump()));
    return count;
}

void StatementFiles::FinishInterruptedWrites() const {
    const std::filesystem::path path = folder();
    std::error_code failure;
    // Goes by folder() and not Files(), which would prepare the folder just to look into it. With
    // the error code, a failed check counts as no folder and does not throw.
    if (path.empty() || !std::filesystem::is_directory(path, failure)) return;
    const DataFiles files(path);
    // The first test admits the names this class writes, the second only content that its readers
    // would accept. The larger of the two size limits is passed because one call covers runs and
    // lists.
    const auto leftovers = files.FinishInterruptedWrites(
        [](std::string_view target) {
            return IsRunName(target) || target == kDelivered || target == kRefused;
        },
        [](std::string_view target, std::string_view content) {
            // The same check as in Read, so a run finished here is not turned away there as
            // malformed.
            if (IsRunName(target)) return !WhyNotARun(content).has_value();
            const auto parsed = platform::ParseJson(content);
            return parsed && (target == kDelivered ? parsed->isArray() : parsed->isObject());
        },
        std::max(kMaxRunBytes, kMaxListBytes));
    if (!leftovers) {
        engine_.log().Warning("The writes a crash interrupted in " + path.string() +
                              " cannot be looked at: " + leftovers.error().message());
        return;
    }
    for (const std::string& name : leftovers->finished)
        engine_.log().Message("Finished writing " + (path / name).string() +
                              ", which a crash had interrupted");
    if (leftovers->removed > 0) {
        engine_.log().Message("Removed " + std::to_string(leftovers->removed) +
                              (leftovers->removed == 1 ? " file" : " files") +
                              " that interrupted writes left in " + path.string());
    }
}

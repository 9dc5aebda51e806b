#include "platform/storage/PreferenceStore.h"

#include "platform/data/NumberText.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Result.h"
#include "platform/storage/CheckedFile.h"
#include "platform/storage/DataFiles.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>

namespace platform {

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS preferences ("
    " key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL)";

// A prepared statement, reset after each use so that it can be run again.
class Statement {
  public:
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr); }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const { return statement_; }
    bool valid() const { return statement_ != nullptr; }

  private:
    sqlite3_stmt* statement_ = nullptr;
};

struct ResetOnExit {
    sqlite3_stmt* statement;
    ~ResetOnExit() {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

void BindKey(sqlite3_stmt* statement, std::string_view key) {
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

// The files SQLite keeps beside the database in write-ahead mode; they belong to it.
constexpr const char* kCompanions[] = {"-wal", "-shm"};
// How long a write waits for another program's write to the same file (a second instance) to end.
constexpr int kBusyMilliseconds = 5000;

}  // namespace

struct PreferenceStore::Database {
    sqlite3* db = nullptr;
    std::unique_ptr<Statement> select;
    std::unique_ptr<Statement> upsert;
    std::unique_ptr<Statement> remove;
    std::unique_ptr<Statement> removeAll;

    ~Database() {
        select.reset();
        upsert.reset();
        remove.reset();
        removeAll.reset();
        sqlite3_close(db);
    }

    // Fails as Malformed when the file is there but is no sound database.
    Result<void, FileError> Open(const std::string& file) {
        // SQLite makes its write-ahead log and index with the mode of the database file, so a file made
        // private here keeps all three private.
        if (file != ":memory:") {
            const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
            if (fd >= 0) ::close(fd);
        }
        const int flags =
            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX | SQLITE_OPEN_NOFOLLOW;
        if (sqlite3_open_v2(file.c_str(), &db, flags, nullptr) != SQLITE_OK) return Failure();
        sqlite3_busy_timeout(db, kBusyMilliseconds);
        // Each write is its own transaction; FULL makes it reach the disk before the call returns.
        if (!Exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;")) return Failure();
        if (file != ":memory:") TRY(Check());
        if (!Exec(kSchema)) return Failure();
        select = std::make_unique<Statement>(db, "SELECT kind, value FROM preferences WHERE key = ?1");
        upsert = std::make_unique<Statement>(
            db,
            "INSERT INTO preferences (key, kind, value) VALUES (?1, ?2, ?3)"
            " ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
        remove = std::make_unique<Statement>(db, "DELETE FROM preferences WHERE key = ?1");
        removeAll = std::make_unique<Statement>(db, "DELETE FROM preferences");
        if (!select->valid() || !upsert->valid() || !remove->valid() || !removeAll->valid()) return Failure();
        return {};
    }

    // SQLite finds most damage only where it reads; the integrity check reads every page of the file
    // and checks the index against the rows (the quick check does not, and a write can then find an
    // index it cannot use). The file is small: this costs a millisecond or two.
    Result<void, FileError> Check() {
        Statement check(db, "PRAGMA integrity_check(1)");
        if (!check.valid()) return Failure();
        const int step = sqlite3_step(check.get());
        if (step != SQLITE_ROW) return Failure();
        const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
        const std::string text = verdict ? verdict : "";
        if (text != "ok") return FileError(FileProblem::Malformed, "the database is damaged: " + text);
        return {};
    }

    // Why the last call failed; damage to the file tells itself from the errors of opening it.
    FileError Failure() const {
        const int code = db ? sqlite3_errcode(db) & 0xff : SQLITE_NOMEM;
        const std::string message = db ? sqlite3_errmsg(db) : "out of memory";
        // What the machine refuses (no room, no access, a lock held, no memory) says nothing of the file;
        // anything else (damaged pages, a header of no known format, a table not ours) is the file's.
        const bool damaged = code != SQLITE_CANTOPEN && code != SQLITE_IOERR && code != SQLITE_FULL &&
                             code != SQLITE_READONLY && code != SQLITE_PERM && code != SQLITE_BUSY &&
                             code != SQLITE_LOCKED && code != SQLITE_NOMEM && code != SQLITE_AUTH &&
                             code != SQLITE_NOLFS && code != SQLITE_INTERRUPT;
        if (damaged) return FileError(FileProblem::Malformed, "the database is damaged: " + message);
        return FileError(FileProblem::Unreadable, message);
    }

    bool Exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
};

// A value as it lies in the table.
struct PreferenceStore::Row {
    std::string key;
    int kind = 0;
    std::string value;
};

// The rows of `keys` that can still be read from a damaged file, by a walk of the table itself (its
// key index may be what is damaged); the walk ends where the damage begins.
std::vector<PreferenceStore::Row> PreferenceStore::Salvage(const std::filesystem::path& file,
                                                           const std::vector<std::string>& keys) {
    std::vector<Row> rows;
    if (keys.empty()) return rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW, nullptr) ==
        SQLITE_OK) {
        // Lets the walk read a file shorter than its header says (cut short) as far as it goes; the
        // connection is read-only, so nothing is written.
        sqlite3_exec(db, "PRAGMA writable_schema=ON", nullptr, nullptr, nullptr);
        sqlite3_stmt* walk = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, kind, value FROM preferences NOT INDEXED", -1, &walk,
                               nullptr) == SQLITE_OK) {
            while (sqlite3_step(walk) == SQLITE_ROW) {
                const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(walk, 0));
                const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(walk, 2));
                if (!key || !value || std::find(keys.begin(), keys.end(), key) == keys.end()) continue;
                rows.push_back({key, sqlite3_column_int(walk, 1),
                                std::string(value, static_cast<std::size_t>(sqlite3_column_bytes(walk, 2)))});
            }
        }
        sqlite3_finalize(walk);
    }
    sqlite3_close(db);
    return rows;
}

namespace {

// Why the file or one of its companions cannot be opened as a database: a link, a FIFO, a device or
// a file too large; none when each is a regular file of its size or missing.
std::optional<std::string> WhyNotOpened(const std::filesystem::path& file) {
    std::vector<std::filesystem::path> files{file};
    for (const char* companion : kCompanions)
        files.push_back(file.string() + companion);
    for (const std::filesystem::path& each : files) {
        const auto checked = CheckedFile::Open(each, PreferenceStore::kMaxFileBytes);
        if (!checked && checked.error().problem() != FileProblem::Missing) return checked.error().message();
    }
    return std::nullopt;
}

// Moves the database and its companions out of the way together, so that the copy set aside stays
// whole; gives the name the database has now.
Result<std::string> SetAsideWithCompanions(const std::filesystem::path& file) {
    const DataFiles folder(file.parent_path());
    const std::string name = file.filename().string();
    TRY_ASSIGN(const std::string aside, folder.SetAside(name));
    for (const char* companion : kCompanions) {
        if (folder.Taken(name + companion)) TRY(folder.Rename(name + companion, aside + companion));
    }
    return aside;
}

}  // namespace

PreferenceStore::PreferenceStore(const std::filesystem::path& file, Log& log,
                                 std::vector<std::string> keptWhenRebuilt)
    : log_(log) {
    if (!file.empty() && OpenFile(file, keptWhenRebuilt)) {
        persistent_ = true;
        return;
    }
    db_ = std::make_unique<Database>();
    if (const auto opened = db_->Open(":memory:"); !opened)
        log_.Error("Cannot make a preference store in memory: " + opened.error().message());
}

bool PreferenceStore::OpenFile(const std::filesystem::path& file, const std::vector<std::string>& kept) {
    if (const auto why = WhyNotOpened(file)) return Rebuild(file, *why, {});
    db_ = std::make_unique<Database>();
    const auto opened = db_->Open(file.string());
    if (opened) return true;
    db_.reset();
    if (opened.error().problem() == FileProblem::Malformed)
        return Rebuild(file, opened.error().message(), Salvage(file, kept));
    log_.Error("Cannot open the preference store " + file.string() + ": " + opened.error().message() +
               "; preferences are kept for this run only");
    return false;
}

bool PreferenceStore::Rebuild(const std::filesystem::path& file, const std::string& why,
                              const std::vector<Row>& rows) {
    const auto aside = SetAsideWithCompanions(file);
    if (!aside) {
        log_.Error("The preferences in " + file.string() + " cannot be used (" + why + ") nor set aside (" +
                   aside.error().message() + "); preferences are kept for this run only");
        return false;
    }
    db_ = std::make_unique<Database>();
    if (const auto opened = db_->Open(file.string()); !opened) {
        db_.reset();
        log_.Error("The preferences in " + file.string() + " cannot be used (" + why +
                   "); they are set aside as " + *aside + ", and a new store cannot be made (" +
                   opened.error().message() + "): preferences are kept for this run only");
        return false;
    }
    std::string keptText;
    for (const Row& row : rows) {
        Write(row.key, static_cast<Kind>(row.kind), row.value);
        keptText += (keptText.empty() ? "" : ", ") + row.key;
    }
    log_.Error("The preferences in " + file.string() + " cannot be used (" + why +
               "); they are set aside as " + *aside + " and made anew" +
               (keptText.empty() ? std::string() : ", keeping " + keptText));
    return true;
}

PreferenceStore::~PreferenceStore() = default;

std::optional<std::string> PreferenceStore::ReadText(std::string_view key, Kind kind) const {
    if (!db_->select) return std::nullopt;
    sqlite3_stmt* statement = db_->select->get();
    ResetOnExit reset{statement};
    BindKey(statement, key);
    if (sqlite3_step(statement) != SQLITE_ROW) return std::nullopt;
    if (sqlite3_column_int(statement, 0) != static_cast<int>(kind)) return std::nullopt;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
    const int length = sqlite3_column_bytes(statement, 1);
    return text ? std::string(text, static_cast<size_t>(length)) : std::string();
}

bool PreferenceStore::HasKey(std::string_view key) const {
    if (!db_->select) return false;
    sqlite3_stmt* statement = db_->select->get();
    ResetOnExit reset{statement};
    BindKey(statement, key);
    return sqlite3_step(statement) == SQLITE_ROW;
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
    const auto text = ReadText(key, Kind::Integer);
    if (!text) return fallback;
    std::int64_t value = 0;
    const auto result = std::from_chars(text->data(), text->data() + text->size(), value);
    return result.ec == std::errc() ? static_cast<int>(value) : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
    const auto text = ReadText(key, Kind::Float);
    if (!text) return fallback;
    float value = 0.f;
    return NumberText::Read(text->data(), text->data() + text->size(), value) ? value : fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    auto text = ReadText(key, Kind::String);
    return text ? std::move(*text) : std::string(fallback);
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    Write(key, Kind::Integer, std::to_string(value));
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    // The shortest text that reads back as the same value.
    Write(key, Kind::Float, NumberText::Shortest(value));
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Write(key, Kind::String, value);
}

void PreferenceStore::Write(std::string_view key, Kind kind, std::string_view text) {
    if (!db_->upsert) return;
    sqlite3_stmt* statement = db_->upsert->get();
    ResetOnExit reset{statement};
    BindKey(statement, key);
    sqlite3_bind_int(statement, 2, static_cast<int>(kind));
    sqlite3_bind_text(statement, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(statement) != SQLITE_DONE)
        log_.Error("Cannot write the preference '" + std::string(key) + "': " + sqlite3_errmsg(db_->db));
}

void PreferenceStore::DeleteKey(std::string_view key) {
    if (!db_->remove) return;
    sqlite3_stmt* statement = db_->remove->get();
    ResetOnExit reset{statement};
    BindKey(statement, key);
    if (sqlite3_step(statement) != SQLITE_DONE)
        log_.Error("Cannot delete the preference '" + std::string(key) + "': " + sqlite3_errmsg(db_->db));
}

void PreferenceStore::DeleteAll() {
    if (!db_->removeAll) return;
    sqlite3_stmt* statement = db_->removeAll->get();
    ResetOnExit reset{statement};
    if (sqlite3_step(statement) != SQLITE_DONE)
        log_.Error(std::string("Cannot delete the preferences: ") + sqlite3_errmsg(db_->db));
}

}  // namespace platform

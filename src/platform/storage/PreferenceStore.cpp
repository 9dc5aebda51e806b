#include "platform/storage/PreferenceStore.h"

#include "platform/data/NumberText.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Result.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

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

    Result<void> Open(const std::string& file) {
        // SQLite makes its write-ahead log and index with the mode of the database file, so a file made
        // private here keeps all three private.
        if (file != ":memory:") {
            const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
            if (fd >= 0) ::close(fd);
        }
        const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
        if (sqlite3_open_v2(file.c_str(), &db, flags, nullptr) != SQLITE_OK)
            return Error(db ? sqlite3_errmsg(db) : "out of memory");
        // Each write is its own transaction; FULL makes it reach the disk before the call returns.
        TRY(Exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"));
        TRY(Exec(kSchema));
        select = std::make_unique<Statement>(db, "SELECT kind, value FROM preferences WHERE key = ?1");
        upsert = std::make_unique<Statement>(
            db,
            "INSERT INTO preferences (key, kind, value) VALUES (?1, ?2, ?3)"
            " ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
        remove = std::make_unique<Statement>(db, "DELETE FROM preferences WHERE key = ?1");
        removeAll = std::make_unique<Statement>(db, "DELETE FROM preferences");
        if (!select->valid() || !upsert->valid() || !remove->valid() || !removeAll->valid())
            return Error(sqlite3_errmsg(db));
        return {};
    }

    Result<void> Exec(const char* sql) {
        char* message = nullptr;
        if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return {};
        Error failure(message ? message : "unknown error");
        sqlite3_free(message);
        return failure;
    }
};

PreferenceStore::PreferenceStore(const std::filesystem::path& file, Log& log) : log_(log) {
    if (!file.empty()) {
        db_ = std::make_unique<Database>();
        const auto opened = db_->Open(file.string());
        if (opened) {
            persistent_ = true;
            return;
        }
        log_.Error("Cannot open the preference store " + file.string() + ": " + opened.error().message() +
                   "; preferences are kept for this run only");
    }
    db_ = std::make_unique<Database>();
    if (const auto opened = db_->Open(":memory:"); !opened)
        log_.Error("Cannot make a preference store in memory: " + opened.error().message());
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

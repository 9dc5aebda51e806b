#include "StandinStore.h"

#include <fcntl.h>
#include <sodium.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <initializer_list>
#include <limits>
#include <variant>

namespace standin {

namespace {

constexpr const char* kSchema = R"sql(
PRAGMA journal_mode=WAL;
CREATE TABLE IF NOT EXISTS accounts (
    id INTEGER PRIMARY KEY, email TEXT NOT NULL UNIQUE, password_hash TEXT NOT NULL,
    first_name TEXT NOT NULL, last_name TEXT NOT NULL, zip_code TEXT NOT NULL, vxid TEXT NOT NULL UNIQUE);
CREATE TABLE IF NOT EXISTS tokens (
    token_hash TEXT PRIMARY KEY, kind TEXT NOT NULL, account_id INTEGER NOT NULL, expires_at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS games (game TEXT PRIMARY KEY);
INSERT OR IGNORE INTO games (game) VALUES ('orvannegames.pzr');
CREATE TABLE IF NOT EXISTS registrations (account_id INTEGER NOT NULL, game TEXT NOT NULL,
    PRIMARY KEY (account_id, game));
CREATE TABLE IF NOT EXISTS awards (account_id INTEGER NOT NULL, tag TEXT NOT NULL, PRIMARY KEY (account_id, tag));
CREATE TABLE IF NOT EXISTS events (id INTEGER PRIMARY KEY, vxid TEXT NOT NULL, game TEXT NOT NULL,
    name TEXT NOT NULL, data TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS outbox (id INTEGER PRIMARY KEY, recipient TEXT NOT NULL, first_name TEXT NOT NULL,
    vxid TEXT NOT NULL, game_id TEXT NOT NULL, subject TEXT NOT NULL, body TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS ads (adid TEXT NOT NULL, zip TEXT NOT NULL, text TEXT NOT NULL, sponsor_url TEXT NOT NULL,
    image TEXT NOT NULL, image2 TEXT NOT NULL, PRIMARY KEY (adid, zip));
CREATE TABLE IF NOT EXISTS statements (sequence INTEGER PRIMARY KEY, id TEXT NOT NULL UNIQUE,
    registration TEXT NOT NULL, stored TEXT NOT NULL, text TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS statement_activities (sequence INTEGER NOT NULL, activity TEXT NOT NULL,
    related INTEGER NOT NULL, PRIMARY KEY (sequence, activity, related)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS places (name TEXT PRIMARY KEY, lat REAL NOT NULL, lon REAL NOT NULL, street TEXT NOT NULL,
    city TEXT NOT NULL, region TEXT NOT NULL, country TEXT NOT NULL, postal_code TEXT NOT NULL);
)sql";

// The activities a statement is about, kept beside it so that a GET filters by activity through an
// index: its object (related 0) and its context's activities (related 1; a list, or one activity as
// older statements give it). For the statements the condition picks ("?1" in it is a parameter).
std::string IndexActivities(const std::string& which) {
    return "INSERT OR IGNORE INTO statement_activities (sequence, activity, related)"
           " SELECT s.sequence, json_extract(s.text, '$.object.id'), 0 FROM statements AS s WHERE " +
           which +
           " AND json_extract(s.text, '$.object.id') IS NOT NULL"
           " UNION ALL SELECT s.sequence, json_extract(kind.value, '$.id'), 1"
           " FROM statements AS s, json_each(s.text, '$.context.contextActivities') AS kind WHERE " +
           which +
           " AND kind.type = 'object' AND json_extract(kind.value, '$.id') IS NOT NULL"
           " UNION ALL SELECT s.sequence, json_extract(one.value, '$.id'), 1"
           " FROM statements AS s, json_each(s.text, '$.context.contextActivities') AS kind,"
           " json_each(kind.value) AS one WHERE " +
           which +
           " AND kind.type = 'array' AND one.type = 'object' AND json_extract(one.value, '$.id') IS NOT NULL";
}

using Value = std::variant<std::int64_t, double, std::string>;

// The hash under which a token is kept: the database never holds a usable token.
std::string TokenHash(const std::string& token) {
    unsigned char digest[crypto_generichash_BYTES];
    crypto_generichash(digest, sizeof digest, reinterpret_cast<const unsigned char*>(token.data()),
                       token.size(), nullptr, 0);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (const unsigned char byte : digest) {
        hex += kHex[byte >> 4];
        hex += kHex[byte & 0xF];
    }
    return hex;
}

std::string NewVxid() {
    unsigned char bytes[8];
    randombytes_buf(bytes, sizeof bytes);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string vxid = "vx";
    for (const unsigned char byte : bytes) {
        vxid += kHex[byte >> 4];
        vxid += kHex[byte & 0xF];
    }
    return vxid;
}

// E-mail addresses are kept and looked up in lower case, as a person types them in either.
std::string LowerEmail(std::string email) {
    for (char& c : email) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return email;
}

}  // namespace

struct StandinStore::Database {
    sqlite3* db = nullptr;
    ~Database() { sqlite3_close(db); }

    // Runs one statement with its parameters bound in order; `row` sees each result row.
    bool Run(const char* sql, std::initializer_list<Value> parameters,
             const std::function<void(sqlite3_stmt*)>& row = {}) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) return false;
        int index = 1;
        for (const Value& value : parameters) {
            if (const auto* integer = std::get_if<std::int64_t>(&value)) {
                sqlite3_bind_int64(statement, index, *integer);
            } else if (const auto* real = std::get_if<double>(&value)) {
                sqlite3_bind_double(statement, index, *real);
            } else {
                const auto& text = std::get<std::string>(value);
                sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()),
                                  SQLITE_TRANSIENT);
            }
            ++index;
        }
        int result = SQLITE_ROW;
        while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
            if (row) row(statement);
        }
        sqlite3_finalize(statement);
        return result == SQLITE_DONE;
    }

    int Changes() const { return sqlite3_changes(db); }
};

namespace {

std::string Text(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)))
                : std::string();
}

Account ReadAccount(sqlite3_stmt* row) {
    return Account{
        sqlite3_column_int64(row, 0), Text(row, 1), Text(row, 2), Text(row, 3), Text(row, 4), Text(row, 5)};
}

constexpr const char* kAccountColumns =
    "SELECT id, email, first_name, last_name, zip_code, vxid FROM accounts ";

}  // namespace

platform::Result<std::unique_ptr<StandinStore>> StandinStore::Open(const std::filesystem::path& file) {
    if (sodium_init() < 0) return platform::Error("libsodium cannot start");
    auto db = std::make_unique<Database>();
    // SQLite gives its log and index the mode of the database, so all three are private.
    if (const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600); fd >= 0) {
        ::fchmod(fd, 0600);
        ::close(fd);
    }
    if (sqlite3_open_v2(file.c_str(), &db->db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK)
        return platform::Error(db->db ? sqlite3_errmsg(db->db) : "out of memory");
    sqlite3_busy_timeout(db->db, 5000);
    char* message = nullptr;
    // A store written before its activities were indexed has them indexed now.
    const std::string backfill =
        IndexActivities("s.sequence NOT IN (SELECT sequence FROM statement_activities)") + ";";
    for (const char* sql : {kSchema, backfill.c_str()}) {
        if (sqlite3_exec(db->db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
            platform::Error failure(message ? message : "cannot create the tables");
            sqlite3_free(message);
            return failure;
        }
    }
    return std::unique_ptr<StandinStore>(new StandinStore(std::move(db)));
}

StandinStore::StandinStore(std::unique_ptr<Database> db) : db_(std::move(db)) {}
StandinStore::~StandinStore() = default;

std::optional<Account> StandinStore::UpsertAccount(const std::string& email, const std::string& password,
                                                   const std::string& firstName, const std::string& lastName,
                                                   const std::string& zipCode) {
    char hash[crypto_pwhash_STRBYTES];
    hashing_.acquire();
    const int hashed =
        crypto_pwhash_str(hash, password.c_str(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE);
    hashing_.release();
    if (hashed != 0) return std::nullopt;
    {
        std::lock_guard lock(mutex_);
        db_->Run(
            "INSERT INTO accounts (email, password_hash, first_name, last_name, zip_code, vxid)"
            " VALUES (?1, ?2, ?3, ?4, ?5, ?6) ON CONFLICT(email) DO UPDATE SET"
            " password_hash = excluded.password_hash, first_name = excluded.first_name,"
            " last_name = excluded.last_name, zip_code = excluded.zip_code",
            {LowerEmail(email), std::string(hash), firstName, lastName, zipCode, NewVxid()});
    }
    return FindAccountByEmail(email);
}

std::optional<Account> StandinStore::FindAccountByEmail(const std::string& email) {
    std::lock_guard lock(mutex_);
    std::optional<Account> found;
    db_->Run((std::string(kAccountColumns) + "WHERE email = ?1").c_str(), {LowerEmail(email)},
             [&](sqlite3_stmt* row) { found = ReadAccount(row); });
    return found;
}

std::optional<Account> StandinStore::FindAccountByVxid(const std::string& vxid) {
    std::lock_guard lock(mutex_);
    std::optional<Account> found;
    db_->Run((std::string(kAccountColumns) + "WHERE vxid = ?1").c_str(), {vxid},
             [&](sqlite3_stmt* row) { found = ReadAccount(row); });
    return found;
}

std::optional<Account> StandinStore::FindAccountById(std::int64_t id) {
    std::lock_guard lock(mutex_);
    std::optional<Account> found;
    db_->Run((std::string(kAccountColumns) + "WHERE id = ?1").c_str(), {id},
             [&](sqlite3_stmt* row) { found = ReadAccount(row); });
    return found;
}

bool StandinStore::CheckPassword(const std::string& email, const std::string& password) {
    std::string hash;
    {
        std::lock_guard lock(mutex_);
        db_->Run("SELECT password_hash FROM accounts WHERE email = ?1", {LowerEmail(email)},
                 [&](sqlite3_stmt* row) { hash = Text(row, 0); });
    }
    if (hash.empty()) return false;
    hashing_.acquire();
    const bool matches = crypto_pwhash_str_verify(hash.c_str(), password.c_str(), password.size()) == 0;
    hashing_.release();
    return matches;
}

void StandinStore::StoreToken(const std::string& kind, const std::string& token, std::int64_t accountId,
                              std::int64_t expiresAt) {
    std::lock_guard lock(mutex_);
    db_->Run(
        "INSERT OR REPLACE INTO tokens (token_hash, kind, account_id, expires_at) VALUES (?1, ?2, ?3, ?4)",
        {TokenHash(token), kind, accountId, expiresAt});
}

std::optional<std::int64_t> StandinStore::TokenOwner(const std::string& kind, const std::string& token,
                                                     std::int64_t now, bool requireValid) {
    std::lock_guard lock(mutex_);
    std::optional<std::int64_t> owner;
    db_->Run("SELECT account_id, expires_at FROM tokens WHERE token_hash = ?1 AND kind = ?2",
             {TokenHash(token), kind}, [&](sqlite3_stmt* row) {
                 if (!requireValid || sqlite3_column_int64(row, 1) > now)
                     owner = sqlite3_column_int64(row, 0);
             });
    return owner;
}

void StandinStore::ExtendToken(const std::string& kind, const std::string& token, std::int64_t expiresAt) {
    std::lock_guard lock(mutex_);
    db_->Run("UPDATE tokens SET expires_at = ?1 WHERE token_hash = ?2 AND kind = ?3",
             {expiresAt, TokenHash(token), kind});
}

bool StandinStore::IsKnownGame(const std::string& game) {
    std::lock_guard lock(mutex_);
    bool known = false;
    db_->Run("SELECT 1 FROM games WHERE game = ?1", {game}, [&](sqlite3_stmt*) { known = true; });
    return known;
}

bool StandinStore::RegisterGame(std::int64_t accountId, const std::string& game) {
    std::lock_guard lock(mutex_);
    db_->Run("INSERT OR IGNORE INTO registrations (account_id, game) VALUES (?1, ?2)", {accountId, game});
    return db_->Changes() > 0;
}

bool StandinStore::IsRegistered(std::int64_t accountId, const std::string& game) {
    std::lock_guard lock(mutex_);
    bool registered = false;
    db_->Run("SELECT 1 FROM registrations WHERE account_id = ?1 AND game = ?2", {accountId, game},
             [&](sqlite3_stmt*) { registered = true; });
    return registered;
}

bool StandinStore::AwardBadge(std::int64_t accountId, const std::string& tag) {
    std::lock_guard lock(mutex_);
    db_->Run("INSERT OR IGNORE INTO awards (account_id, tag) VALUES (?1, ?2)", {accountId, tag});
    return db_->Changes() > 0;
}

void StandinStore::RecordEvent(const RecordedEvent& event) {
    std::lock_guard lock(mutex_);
    db_->Run("INSERT INTO events (vxid, game, name, data) VALUES (?1, ?2, ?3, ?4)",
             {event.vxid, event.game, event.name, event.data});
}

std::vector<RecordedEvent> StandinStore::Events() {
    std::lock_guard lock(mutex_);
    std::vector<RecordedEvent> events;
    db_->Run("SELECT vxid, game, name, data FROM events ORDER BY id", {}, [&](sqlite3_stmt* row) {
        events.push_back({Text(row, 0), Text(row, 1), Text(row, 2), Text(row, 3)});
    });
    return events;
}

StatementBatchOutcome StandinStore::StoreStatements(const std::vector<StoredStatement>& batch) {
    std::lock_guard lock(mutex_);
    StatementBatchOutcome outcome;
    db_->Run("BEGIN IMMEDIATE", {});
    for (const StoredStatement& statement : batch) {
        std::optional<std::string> held;
        db_->Run("SELECT text FROM statements WHERE id = ?1", {statement.id},
                 [&](sqlite3_stmt* row) { held = Text(row, 0); });
        if (held && *held != statement.text) {
            outcome.conflict = statement.id;
            db_->Run("ROLLBACK", {});
            outcome.ids.clear();
            return outcome;
        }
        if (!held) {
            db_->Run("INSERT INTO statements (id, registration, stored, text) VALUES (?1, ?2, ?3, ?4)",
                     {statement.id, statement.registration, statement.stored, statement.text});
            db_->Run(IndexActivities("s.sequence = ?1").c_str(),
                     {static_cast<std::int64_t>(sqlite3_last_insert_rowid(db_->db))});
        }
        outcome.ids.push_back(statement.id);
    }
    db_->Run("COMMIT", {});
    return outcome;
}

std::vector<StoredStatement> StandinStore::Statements(const StatementQuery& query) {
    std::lock_guard lock(mutex_);
    std::vector<StoredStatement> statements;
    db_->Run(
        "SELECT id, registration, stored, text, sequence FROM statements"
        " WHERE (?1 = '' OR registration = ?1)"
        " AND (?2 = '' OR julianday(stored) > julianday(?2))"
        " AND (?3 = '' OR EXISTS (SELECT 1 FROM statement_activities AS a"
        "   WHERE a.sequence = statements.sequence AND a.activity = ?3 AND (?4 OR a.related = 0)))"
        // A range on the key, so that a page begins where the last one ended instead of at the latest.
        " AND sequence < ?5"
        " ORDER BY sequence DESC LIMIT ?6",
        {query.registration, query.since, query.activity, static_cast<std::int64_t>(query.relatedActivities),
         query.before > 0 ? query.before : std::numeric_limits<std::int64_t>::max(),
         static_cast<std::int64_t>(query.limit)},
        [&](sqlite3_stmt* row) {
            statements.push_back(
                {Text(row, 0), Text(row, 1), Text(row, 2), Text(row, 3), sqlite3_column_int64(row, 4)});
        });
    return statements;
}

void StandinStore::AddToOutbox(const OutboxEmail& email) {
    std::lock_guard lock(mutex_);
    db_->Run(
        "INSERT INTO outbox (recipient, first_name, vxid, game_id, subject, body) VALUES (?1, ?2, ?3, ?4, "
        "?5, ?6)",
        {email.to, email.firstName, email.vxid, email.gameID, email.subject, email.body});
}

std::vector<OutboxEmail> StandinStore::Outbox() {
    std::lock_guard lock(mutex_);
    std::vector<OutboxEmail> emails;
    db_->Run("SELECT recipient, first_name, vxid, game_id, subject, body FROM outbox ORDER BY id", {},
             [&](sqlite3_stmt* row) {
                 emails.push_back(
                     {Text(row, 0), Text(row, 1), Text(row, 2), Text(row, 3), Text(row, 4), Text(row, 5)});
             });
    return emails;
}

void StandinStore::UpsertAd(const std::string& adid, const std::string& zip, const Ad& ad) {
    std::lock_guard lock(mutex_);
    db_->Run(
        "INSERT OR REPLACE INTO ads (adid, zip, text, sponsor_url, image, image2) VALUES (?1, ?2, ?3, ?4, "
        "?5, ?6)",
        {adid, zip, ad.text, ad.sponsorUrl, ad.image, ad.image2});
}

std::optional<Ad> StandinStore::FindAd(const std::string& adid, const std::string& zip) {
    std::lock_guard lock(mutex_);
    std::optional<Ad> found;
    // The postal code's own ad sorts before the general one.
    db_->Run(
        "SELECT adid, text, sponsor_url, image, image2 FROM ads WHERE adid = ?1 AND (zip = ?2 OR zip = '*')"
        " ORDER BY zip = '*' LIMIT 1",
        {adid, zip}, [&](sqlite3_stmt* row) {
            found = Ad{Text(row, 0), Text(row, 1), Text(row, 2), Text(row, 3), Text(row, 4)};
        });
    return found;
}

void StandinStore::AddPlace(const Place& place) {
    std::lock_guard lock(mutex_);
    db_->Run(
        "INSERT OR REPLACE INTO places (name, lat, lon, street, city, region, country, postal_code)"
        " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)",
        {place.name, place.lat, place.lon, place.street, place.city, place.region, place.country,
         place.postalCode});
}

std::vector<Place> StandinStore::Places() {
    std::lock_guard lock(mutex_);
    std::vector<Place> places;
    db_->Run("SELECT name, lat, lon, street, city, region, country, postal_code FROM places ORDER BY name",
             {}, [&](sqlite3_stmt* row) {
                 places.push_back({Text(row, 0), sqlite3_column_double(row, 1), sqlite3_column_double(row, 2),
                                   Text(row, 3), Text(row, 4), Text(row, 5), Text(row, 6), Text(row, 7)});
             });
    return places;
}

}  // namespace standin

#pragma once

#include "platform/runtime/Result.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <semaphore>
#include <string>
#include <vector>

namespace standin {

struct Account {
    std::int64_t id = 0;
    std::string email;
    std::string firstName;
    std::string lastName;
    std::string zipCode;
    std::string vxid;
};

struct Ad {
    std::string adid;
    std::string text;
    std::string sponsorUrl;
    std::string image;   // file name under /images/ads/
    std::string image2;  // file name under /images/ads/
};

struct Place {
    std::string name;
    double lat = 0;
    double lon = 0;
    std::string street;
    std::string city;
    std::string region;
    std::string country;
    std::string postalCode;  // empty: the place has none
};

struct OutboxEmail {
    std::string to;
    std::string firstName;
    std::string vxid;
    std::string gameID;
    std::string subject;
    std::string body;
};

// One xAPI statement as the learning record store keeps it: its text as it came (an id set), the
// registration it names, and when it was stored.
struct StoredStatement {
    std::string id;
    std::string registration;
    std::string stored;  // ISO 8601
    std::string text;
    // Its place in the order of storing: a later statement has a greater one.
    std::int64_t sequence = 0;
};

// Which stored statements to list, the latest first: xAPI's filters of a GET, and where a page begins.
struct StatementQuery {
    std::string registration;  // any when empty
    std::string since;         // stored after this ISO 8601 time; any when empty
    // The object's id; with `relatedActivities`, an id among the context's activities counts too.
    std::string activity;
    bool relatedActivities = false;
    std::int64_t before = 0;  // only statements stored before this sequence; 0 for the latest on
    std::size_t limit = 500;
};

// What became of a batch of statements: stored (the ids, in order), or refused as a whole because a
// statement's id was already taken by a different statement.
struct StatementBatchOutcome {
    std::vector<std::string> ids;
    std::optional<std::string> conflict;
};

struct RecordedEvent {
    std::string vxid;
    std::string game;
    std::string name;
    std::string data;  // the event's "data" as JSON text
};

// The stand-in's data in SQLite: accounts with salted password hashes, token hashes with expiry
// times, game registrations, badge awards, recorded events, the certificate outbox, ads, places and
// the xAPI statements of its learning record store.
// Every statement is prepared with its values bound as parameters. Safe to use from several threads.
class StandinStore {
  public:
    // Password hashes worked out at once: each takes 64 MiB, so a rush of sign-ins waits its turn
    // instead of taking gigabytes.
    static constexpr std::ptrdiff_t kConcurrentHashes = 4;

    // Opens (creating when missing) the database file.
    static platform::Result<std::unique_ptr<StandinStore>> Open(const std::filesystem::path& file);
    ~StandinStore();

    // Adds the account, or gives an existing one of that e-mail a new password and names.
    std::optional<Account> UpsertAccount(const std::string& email, const std::string& password,
                                         const std::string& firstName, const std::string& lastName,
                                         const std::string& zipCode);
    std::optional<Account> FindAccountByEmail(const std::string& email);
    std::optional<Account> FindAccountByVxid(const std::string& vxid);
    std::optional<Account> FindAccountById(std::int64_t id);
    bool CheckPassword(const std::string& email, const std::string& password);

    // Keeps the hash of a token of `kind` ("access" or "refresh") valid until `expiresAt` (Unix time).
    void StoreToken(const std::string& kind, const std::string& token, std::int64_t accountId,
                    std::int64_t expiresAt);
    // The account a token names, when it is of that kind and (with `requireValid`) not expired.
    std::optional<std::int64_t> TokenOwner(const std::string& kind, const std::string& token,
                                           std::int64_t now, bool requireValid);
    void ExtendToken(const std::string& kind, const std::string& token, std::int64_t expiresAt);

    bool IsKnownGame(const std::string& game);
    // True when the game was registered now, false when it was registered before.
    bool RegisterGame(std::int64_t accountId, const std::string& game);
    bool IsRegistered(std::int64_t accountId, const std::string& game);
    // True when the badge is awarded now, false when it was awarded before.
    bool AwardBadge(std::int64_t accountId, const std::string& tag);
    void RecordEvent(const RecordedEvent& event);
    std::vector<RecordedEvent> Events();

    // Stores a batch in one transaction: a statement whose id is stored already with the same text is
    // kept once; one whose id is stored with another text refuses the whole batch.
    StatementBatchOutcome StoreStatements(const std::vector<StoredStatement>& batch);
    // The stored statements the query asks for, the latest first.
    std::vector<StoredStatement> Statements(const StatementQuery& query);

    void AddToOutbox(const OutboxEmail& email);
    std::vector<OutboxEmail> Outbox();

    void UpsertAd(const std::string& adid, const std::string& zip, const Ad& ad);
    // The ad for that postal code, else the ad's general one ("*").
    std::optional<Ad> FindAd(const std::string& adid, const std::string& zip);

    void AddPlace(const Place& place);
    std::vector<Place> Places();

  private:
    struct Database;
    explicit StandinStore(std::unique_ptr<Database> db);
    std::unique_ptr<Database> db_;
    std::mutex mutex_;
    std::counting_semaphore<kConcurrentHashes> hashing_{kConcurrentHashes};
};

}  // namespace standin

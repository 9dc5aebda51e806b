#pragma once

#include "platform/runtime/Result.h"

#include <cstddef>
#include <functional>
#include <string>

namespace platform {
class Engine;
class Json;
}  // namespace platform

namespace report {

// What to ask a store for.
struct StatementQuery {
    std::string store;          // the statements API's base address: "https://lrs.example.com/xapi"
    std::string authorization;  // the Authorization header's value
    std::string since;          // ISO 8601; empty for every statement
    std::string activity;       // statements about it or with it among their context's activities
};

struct ReadProgress {
    std::size_t statements = 0;
    std::size_t pages = 0;
};

// Reads statements from any xAPI 1.0.3 store through its statements API: GET {store}/statements with the
// version header and the credentials, then every `more` link, page after page, until the store says
// there is no more. A page that does not come (no answer, a time-out, a 5xx or 429) is asked for again a
// few times before the read fails. An answer that is not an xAPI statement result, a refusal, or a
// `more` link to another server (the credentials go to the store's own server only) stops the read.
class StatementReader {
  public:
    struct Options {
        double requestSeconds = 60;    // how long one page may take
        int attempts = 4;              // for each page
        double firstRetrySeconds = 1;  // doubling after each failed attempt
    };
    using PageHandler = std::function<void(const platform::Json& statements)>;
    using ProgressHandler = std::function<void(const ReadProgress&)>;

    StatementReader(platform::Engine& engine, Options options);

    // Hands each page's statements to `onPage` as it comes. Fails with why the read stopped; what was
    // read before went to `onPage` already, and `progress()` says how much that was.
    platform::Result<void> ReadAll(const StatementQuery& query, const PageHandler& onPage,
                                   const ProgressHandler& onProgress = {});
    const ReadProgress& progress() const { return progress_; }

    // The first page's address.
    static std::string FirstPage(const StatementQuery& query);

  private:
    struct Answer {
        int status = 0;
        std::string body;
        std::string error;
    };
    Answer Get(const std::string& url, const std::string& authorization);
    // The page's text, after the attempts a page that does not come is given.
    platform::Result<std::string> Page(const std::string& url, const std::string& authorization);
    void Wait(double seconds);
    platform::Result<std::string> NextPage(const std::string& store, const std::string& current,
                                           const std::string& more) const;

    platform::Engine& engine_;
    Options options_;
    ReadProgress progress_;
};

}  // namespace report

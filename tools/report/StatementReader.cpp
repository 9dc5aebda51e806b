/*
 * Fetches a query's statements page by page and hands each page to a callback. ReadAll follows the
 * links from one answer to the next, Page repeats a failed request with growing waits, and Get
 * makes a single request. The calls block, but they step the engine while they wait instead of
 * sleeping. The first error that remains ends the read, and pages handed over before it stay
 * handed over.
 */
#include "StatementReader.h"

#include "platform/data/Json.h"
#include "platform/http/Http.h"
#include "platform/http/HttpUrl.h"
#include "platform/runtime/Engine.h"
#include "xapi/XapiVocabulary.h"

#include <set>

namespace report {

namespace {

// What a refusal says of itself: the message of a JSON answer, else the start of the text.
std::string Said(const std::string& body) {
    if (const auto parsed = platform::ParseJson(body); parsed && parsed->isObject()) {
        if (const platform::Json* message = parsed->Find("message"); message && message->isString())
            return message->AsString();
    }
    // At most 200 bytes, with control characters made into spaces so that the message stays on one
    // line. The cast keeps bytes from 0x80 up, as in UTF-8 text, from comparing as negative where
    // char is signed.
    std::string text = body.substr(0, 200);
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    return text;
}

// Status 0 is what Get gives on a time-out. Other refusals, such as 400 or 404, would be the same
// next time and end the attempts at once.
bool WorthAnotherAttempt(int status) {
    return status == 0 || status == 429 || status >= 500;
}

}  // namespace

StatementReader::StatementReader(platform::Engine& engine, Options options)
    : engine_(engine), options_(options) {}

std::string StatementReader::FirstPage(const StatementQuery& query) {
    // Without an activity of its own, the game's: runs are its statements' object or their grouping.
    const std::string activity = query.activity.empty() ? XapiVocabulary::RunActivity() : query.activity;
    // The activity is an IRI with characters of its own such as ":" and "/", so it is encoded
    // before it goes into the query.
    std::string url = query.store + "/statements?activity=" + platform::HttpUrl::Encode(activity) +
                      "&related_activities=true";
    if (!query.since.empty()) url += "&since=" + platform::HttpUrl::Encode(query.since);
    return url;
}

platform::Result<void> StatementReader::ReadAll(const StatementQuery& query, const PageHandler& onPage,
                                                const ProgressHandler& onProgress) {
    // Each read counts from zero, so one reader can be used again.
    progress_ = {};
    std::set<std::string> asked;
    std::string url = FirstPage(query);
    while (!url.empty()) {
        // insert reports false for an address already asked for. Without this a store whose links
        // form a circle would keep the loop running for ever.
        if (!asked.insert(url).second)
            return platform::Error("the store's next page is one already read (" + url + "): the read stops");
        TRY_ASSIGN(const std::string body, Page(url, query.authorization));
        auto parsed = platform::ParseJson(body);
        const platform::Json* statements =
            parsed && parsed->isObject() ? parsed->Find("statements") : nullptr;
        const platform::Json* more = parsed && parsed->isObject() ? parsed->Find("more") : nullptr;
        // A missing or null "more" is accepted as the end; one of another type fails the read, so
        // that it does not pass for a complete one.
        if (!statements || !statements->isArray() || (more && !more->isString() && !more->isNull())) {
            return platform::Error(
                "the answer of " + url +
                " is not an xAPI statement result (an object with a \"statements\" array): " + "is " +
                query.store + " the base address of an xAPI statements API?");
        }
        // The statements live inside this turn's parsed answer, so the handler must not keep a
        // reference to them.
        onPage(*statements);
        progress_.statements += statements->size();
        progress_.pages += 1;
        if (onProgress) onProgress(progress_);
        const std::string next = more && more->isString() ? more->AsString() : std::string();
        if (next.empty()) break;
        TRY_ASSIGN(url, NextPage(query.store, url, next));
    }
    return {};
}

// Handles three forms of link: a path from the server's root, a full address, and a relative path.
// A full address must have the store's origin, because the next request carries the same
// Authorization header.
platform::Result<std::string> StatementReader::NextPage(const std::string& store, const std::string& current,
                                                        const std::string& more) const {
    const std::string origin = platform::HttpUrl::Origin(store);
    if (more.starts_with("/")) return origin + more;
    if (platform::HttpUrl::IsHttpOrHttps(more)) {
        if (platform::HttpUrl::Origin(more) != origin)
            return platform::Error("the store's next page is on another server (" + more +
                                   "); the read key and secret go to " + origin + " only");
        return more;
    }
    // A path relative to the page that gave it.
    const std::size_t query = current.find('?');
    // The query is cut off first, since a "/" in it would mislead rfind.
    // "/xapi/statements?since=a/b" with the link "page2" gives "/xapi/page2".
    const std::string path = current.substr(0, query);
    return path.substr(0, path.rfind('/') + 1) + more;
}

platform::Result<std::string> StatementReader::Page(const std::string& url,
                                                    const std::string& authorization) {
    // With the default options the waits are 1, 2 and 4 seconds between four attempts. No wait
    // follows the last attempt.
    double wait = options_.firstRetrySeconds;
    Answer answer;
    for (int attempt = 1; attempt <= options_.attempts; ++attempt) {
        if (attempt > 1) {
            Wait(wait);
            wait *= 2;
        }
        answer = Get(url, authorization);
        if (answer.status >= 200 && answer.status < 300) return std::move(answer.body);
        if (!WorthAnotherAttempt(answer.status)) break;
    }
    // Tested before the general case, which would also match, so that refused credentials get
    // their own advice.
    if (answer.status == 401 || answer.status == 403)
        return platform::Error("the store refused the read key and secret (HTTP " +
                               std::to_string(answer.status) +
                               "): give them with brelvox lrs-credentials --read KEY");
    if (answer.status >= 300)
        return platform::Error("the store answered " + url + " with HTTP " + std::to_string(answer.status) +
                               (answer.body.empty() ? std::string() : ": " + Said(answer.body)));
    // A status of 0 ends here, where there is no answer to quote and the transfer's own error says
    // why.
    return platform::Error("no answer from " + url + " after " + std::to_string(options_.attempts) +
                           " attempts: " + answer.error);
}

// The header list gets an Authorization entry only when there is a value for it, so a store
// without credentials can be read too.
StatementReader::Answer StatementReader::Get(const std::string& url, const std::string& authorization) {
    platform::HttpHeaderList headers = {{"X-Experience-API-Version", std::string(XapiVocabulary::kVersion)},
                                        {"Accept", "application/json"}};
    if (!authorization.empty()) headers.emplace_back("Authorization", authorization);
    platform::HttpTransfer transfer = platform::Http::Of(engine_).client().Get(url, headers);
    const double deadline = engine_.time().preciseRealTime() + options_.requestSeconds;
    while (!transfer->isDone()) {
        // The transfer is given up before returning, and the status 0 makes Page try again.
        if (engine_.time().preciseRealTime() > deadline) {
            transfer.GiveUp();
            return {0,
                    {},
                    "no answer within " + std::to_string(static_cast<int>(options_.requestSeconds)) + " s"};
        }
        engine_.Step();
    }
    const int status = transfer->status();
    return {status, transfer->text(), status > 0 ? std::string() : transfer->error()};
}

// Time is checked between steps, so the wait can run over by the length of one step.
void StatementReader::Wait(double seconds) {
    const double until = engine_.time().preciseRealTime() + seconds;
    while (engine_.time().preciseRealTime() < until)
        engine_.Step();
}

}  // namespace report

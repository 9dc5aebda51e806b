/*
 * Answers writes and reads of xAPI statements over a StandinStore. Both Post and Get first go
 * through Refused, which checks the credentials and then the version header. Post prepares and
 * checks the whole batch before it calls the store once, so a bad statement anywhere means nothing
 * from the request is stored. Get asks the store for one page and builds the reply as text around
 * the kept JSON, with a link that carries the filters and a cursor to the next page.
 */
#include "StatementsResource.h"

#include "StatementRules.h"
#include "platform/http/HttpUrl.h"

#include <sodium.h>

#include <regex>
#include <set>
#include <vector>

namespace standin {

using platform::Json;

namespace {

ServiceAnswer Message(int status, const std::string& message) {
    Json body = Json::MakeObject();
    body.AddMember("message", message);
    return {status, std::move(body)};
}

std::string NewUuid() {
    unsigned char bytes[16];
    randombytes_buf(bytes, sizeof bytes);
    // These two lines set the version digit to 4 and the variant bits to binary 10, so that the id
    // passes StatementRules::IsUuid. A byte 6 of 0xF7 becomes 0x47, and a byte 8 of 0xFF becomes
    // 0xBF.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += kHex[bytes[i] >> 4];
        text += kHex[bytes[i] & 0xF];
    }
    return text;
}

// "key:secret" from a Basic authorization; none for anything else.
std::optional<std::string> BasicCredentials(std::string_view authorization) {
    constexpr std::string_view kScheme = "Basic ";
    if (!authorization.starts_with(kScheme)) return std::nullopt;
    const std::string_view encoded = authorization.substr(kScheme.size());
    // Base64 turns four characters into at most three bytes, so a buffer of the encoded length is
    // large enough. It is cut to the real length after decoding.
    std::string decoded(encoded.size(), '\0');
    std::size_t length = 0;
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(decoded.data()), decoded.size(), encoded.data(),
                          encoded.size(), nullptr, &length, nullptr, sodium_base64_VARIANT_ORIGINAL) != 0)
        return std::nullopt;
    decoded.resize(length);
    return decoded;
}

// "2024-05-01", "2024-05-01T08:30Z", "2024-05-01T08:30:00.250+02:00" and the like.
bool IsTimestamp(const std::string& text) {
    static const std::regex kTimestamp(
        R"(\d{4}-\d{2}-\d{2}(T\d{2}:\d{2}(:\d{2}(\.\d{1,9})?)?(Z|[+-]\d{2}:\d{2})?)?)");
    // The longest text the pattern takes has 35 characters, so the cap turns away no valid time
    // and keeps long input from reaching the regex.
    return text.size() < 64 && std::regex_match(text, kTimestamp);
}

// The address of the page that follows, on the same filters, as a path on this server.
std::string MoreLink(const StatementQuery& query, std::int64_t lastSequence) {
    // The limit is always written and comes first, so every later parameter can start with "&".
    // With a limit of 10, no filters and a last sequence of 42 the link is
    // "/statements?limit=10&cursor=42".
    std::string link = "/statements?limit=" + std::to_string(query.limit);
    const auto add = [&link](const char* name, const std::string& value) {
        if (!value.empty()) link += std::string("&") + name + "=" + platform::HttpUrl::Encode(value);
    };
    add("registration", query.registration);
    add("since", query.since);
    add("activity", query.activity);
    if (query.relatedActivities) link += "&related_activities=true";
    return link + "&cursor=" + std::to_string(lastSequence);
}

}  // namespace

// The store is held by reference and must outlive this object.
StatementsResource::StatementsResource(StandinStore& store, std::string key, std::string secret,
                                       std::string homePage, PlatformService::Clock clock)
    : store_(store),
      key_(std::move(key)),
      secret_(std::move(secret)),
      homePage_(std::move(homePage)),
      clock_(std::move(clock)) {}

bool StatementsResource::Admitted(std::string_view authorization) const {
    const auto given = BasicCredentials(authorization);
    const std::string expected = key_ + ":" + secret_;
    // The sizes must be compared first, because sodium_memcmp reads the same number of bytes from
    // both sides. Its running time does not depend on where the bytes differ.
    return given && given->size() == expected.size() &&
           sodium_memcmp(given->data(), expected.data(), expected.size()) == 0;
}

std::optional<ServiceAnswer> StatementsResource::Refused(std::string_view authorization,
                                                         std::string_view version) const {
    // Credentials come before the version, so a request that fails on both gets 401.
    if (!Admitted(authorization))
        return Message(401, "The key and secret of the learning record store are required");
    if (!version.starts_with("1.0"))
        return Message(400, "An X-Experience-API-Version header of 1.0.x is required");
    return std::nullopt;
}

ServiceAnswer StatementsResource::Post(std::string_view authorization, std::string_view version,
                                       std::string_view body) {
    if (auto refused = Refused(authorization, version)) return *std::move(refused);
    auto parsed = platform::ParseJson(body);
    if (!parsed || !(parsed->isObject() || parsed->isArray()))
        return Message(400, "The body is not a statement or an array of statements");
    Json::Array statements = parsed->isArray() ? parsed->AsArray() : Json::Array{*parsed};
    if (statements.empty()) return Message(400, "The array holds no statement");

    std::vector<StoredStatement> batch;
    std::set<std::string> ids;
    // Taken once, so that all statements of a batch carry the same stored time.
    const std::string stored = PlatformService::IsoTime(clock_());
    for (std::size_t i = 0; i < statements.size(); ++i) {
        Json& statement = statements[i];
        // The id has to be added before the check and the dump, as the code below reads it and the
        // kept text must contain it. An item that is not an object is left for Check to refuse.
        if (statement.isObject() && !statement.Find("id")) statement["id"] = NewUuid();
        if (const auto problem = StatementRules::Check(statement))
            return Message(400, "Statement " + std::to_string(i) + ": " + *problem);
        const std::string& id = statement.Find("id")->AsString();
        // This catches an id used twice within the request; a clash with statements already kept
        // is reported by the store below.
        if (!ids.insert(id).second)
            return Message(400, "Statement " + std::to_string(i) + " repeats the id " + id);
        const Json* context = statement.Find("context");
        const Json* registration = context ? context->Find("registration") : nullptr;
        batch.push_back(
            {id, registration ? registration->AsString() : std::string(), stored, statement.Dump()});
    }
    const StatementBatchOutcome outcome = store_.StoreStatements(batch);
    if (outcome.conflict)
        return Message(409, "The id " + *outcome.conflict + " is already taken by a different statement");
    Json answer = Json::MakeArray();
    for (const std::string& id : outcome.ids)
        answer.PushBack(id);
    return {200, std::move(answer)};
}

ServiceAnswer StatementsResource::Get(std::string_view authorization, std::string_view version,
                                      StatementQuery query) {
    if (auto refused = Refused(authorization, version)) return *std::move(refused);
    if (!query.since.empty() && !IsTimestamp(query.since))
        return Message(400, "since must be an ISO 8601 time, not \"" + query.since + "\"");
    // After this line the page holds at least one statement, so found.back() below is valid
    // whenever there are more.
    if (query.limit == 0 || query.limit > kMostListed) query.limit = kMostListed;
    const std::size_t page = query.limit;
    // One more than the page holds tells whether another page follows.
    query.limit = page + 1;
    std::vector<StoredStatement> found = store_.Statements(query);
    // For a page of 10 the store is asked for 11. If 11 come back, the last is dropped and a link
    // is given; if exactly 10 do, this is the last page.
    const bool more = found.size() > page;
    if (more) found.resize(page);
    // The statements as they were stored (whole JSON objects the store wrote), each closed with when it
    // was stored and under whose key, without reading them again.
    Json authority = Json::MakeObject();
    authority.AddMember("objectType", "Agent");
    Json account = Json::MakeObject();
    account.AddMember("homePage", homePage_);
    account.AddMember("name", key_);
    authority.AddMember("account", std::move(account));
    const std::string authorityText = authority.Dump();
    std::string text = "{\"statements\":[";
    for (std::size_t i = 0; i < found.size(); ++i) {
        const std::string& kept = found[i].text;
        const std::size_t close = kept.find_last_of('}');
        if (close == std::string::npos) continue;
        if (i > 0) text += ',';
        text.append(kept, 0, close);
        // A comma is needed only if the object already has a member: {"id":"x"} gets one before
        // "stored", while {} has its closing brace as the first character after the opening one
        // and gets none.
        if (kept.find_first_not_of(" \t\r\n", kept.find('{') + 1) != close) text += ',';
        text += "\"stored\":";
        platform::AppendJsonString(text, found[i].stored);
        text += ",\"authority\":" + authorityText + "}";
    }
    text += "],\"more\":";
    // The limit goes back to the page size before the link is built; otherwise each following page
    // would ask for one more than the last.
    query.limit = page;
    platform::AppendJsonString(text, more ? MoreLink(query, found.back().sequence) : std::string());
    text += "}";
    return {200, Json(), std::move(text)};
}

}  // namespace standin

/*
 * Checks the statement rules by breaking one of them at a time. A helper parses one statement that
 * satisfies them all and replaces, adds or removes a single member, so a complaint can only come
 * from that change. The tests expect no problem for a sound statement, and otherwise a text that
 * starts with the place at fault. The cases lean on values in that base statement, such as its
 * score range, so an edit there can change what they test.
 */
#include "StatementRules.h"

#include <gtest/gtest.h>

using platform::Json;
using standin::StatementRules;

namespace {

// A statement that keeps every rule, with one of its members replaced by `json` at a dotted path.
Json Statement(const std::string& path = {}, const std::string& json = {}) {
    auto statement = platform::ParseJson(R"({
      "id": "6fa459ea-ee8a-4ca4-894e-db77e160355e",
      "actor": {"objectType": "Agent", "account": {"homePage": "https://example.com", "name": "vx01"}},
      "verb": {"id": "http://adlnet.gov/expapi/verbs/passed", "display": {"en-US": "passed", "es": "aprobó"}},
      "object": {"objectType": "Activity", "id": "https://example.com/a/1",
                 "definition": {"name": {"en": "One"}, "type": "http://adlnet.gov/expapi/activities/interaction"}},
      "result": {"score": {"scaled": 0.5, "raw": 9, "min": 0, "max": 18}, "success": true, "completion": true,
                 "duration": "PT4.25S", "extensions": {"https://example.com/x/issue-type": "PPE"}},
      "context": {"registration": "3f2504e0-4f89-41d3-9a0c-0305e82c3301", "platform": "Linux", "language": "en",
                  "contextActivities": {"parent": [{"id": "https://example.com/run"}]}},
      "timestamp": "2024-05-01T08:30:00.123Z"})");
    EXPECT_TRUE(statement);
    Json result = *statement;
    if (path.empty()) return result;
    // The pointer goes into `result`, so the change lands in the copy that is returned. For
    // "actor.account.name" the steps are actor, account and name, and only the last is replaced. A
    // key that itself holds a dot, like the extension's address, can't be reached this way, so
    // extensions are replaced whole.
    Json* at = &result;
    std::string rest = path;
    while (true) {
        const std::size_t dot = rest.find('.');
        const std::string step = rest.substr(0, dot);
        if (dot == std::string::npos) {
            // Taking a member away rebuilds the object from the others, in their old order.
            // Otherwise indexing also makes a member that isn't there yet, as the cases adding
            // "actor.mbox" or "score" need.
            if (json.empty()) {
                Json::Object kept;
                for (const Json::Member& member : at->AsObject())
                    if (member.key != step) kept.push_back(member);
                *at = Json(std::move(kept));
            } else {
                (*at)[step] = *platform::ParseJson(json);
            }
            return result;
        }
        at = &(*at)[step];
        rest = rest.substr(dot + 1);
    }
}

TEST(StatementRules, AStatementThatKeepsEveryRulePasses) {
    EXPECT_EQ(StatementRules::Check(Statement()), std::nullopt);
    // An agent may be named by e-mail instead, and a group may be anonymous with members.
    EXPECT_EQ(StatementRules::Check(Statement("actor", R"({"mbox": "mailto:dana@example.com"})")),
              std::nullopt);
    EXPECT_EQ(StatementRules::Check(Statement(
                  "actor", R"({"objectType": "Group", "member": [{"mbox": "mailto:dana@example.com"}]})")),
              std::nullopt);
}

TEST(StatementRules, EachBrokenRuleIsFoundWhereItIsBroken) {
    // Some cases depend on the base statement: raw 19 is above its max of 18, and a min of 18
    // equals that max, which is refused too. That min also leaves raw 9 below it, but the
    // complaint expected is the one about min. Adding "actor.mbox" makes two identifiers because
    // the account stays.
    const struct {
        const char* path;
        const char* json;  // empty: the member is taken away
        const char* where;
    } cases[] = {
        {"id", R"("42")", "statement.id"},
        {"id", R"("6fa459ea-ee8a-4ca4-c94e-db77e160355e")", "statement.id"},  // not the RFC 4122 variant
        {"actor", "", "statement: has no actor"},
        {"actor.account.homePage", R"("example.com")", "actor.account.homePage"},
        {"actor.account.name", R"("")", "actor.account.name"},
        {"actor.mbox", R"("mailto:dana@example.com")", "actor: has 2 identifiers"},
        {"actor.account.email", R"("x")", "actor.account: has a member \"email\""},
        {"verb.id", R"("passed")", "verb.id"},
        {"verb.display", R"({"en US": "passed"})", "verb.display"},
        {"verb.display.en", "1", "verb.display.en"},
        {"object.id", R"("/activities/1")", "object.id"},
        {"object.objectType", R"("Lesson")", "object.objectType"},
        {"object.definition.type", R"("interaction")", "object.definition.type"},
        {"result.duration", R"("4.25s")", "result.duration"},
        {"result.duration", R"("PT")", "result.duration"},
        {"result.success", R"("yes")", "result.success"},
        {"result.score.scaled", "1.5", "result.score.scaled"},
        {"result.score.raw", "19", "result.score.raw"},
        {"result.score.min", "18", "result.score: has a min"},
        {"result.extensions", R"({"issue-type": "PPE"})", "result.extensions"},
        {"context.registration", R"("run-1")", "context.registration"},
        {"context.language", R"("en_US")", "context.language"},
        {"context.contextActivities.parent", R"([{"id": "run"}])", "context.contextActivities.parent[0].id"},
        {"timestamp", R"("2024-05-01 08:30:00")", "statement.timestamp"},
        {"timestamp", R"("2024-13-01T08:30:00Z")", "statement.timestamp"},
        {"timestamp", R"("2024-05-01T08:30:00-00:00")", "statement.timestamp"},
        {"score", "1", "statement: has a member \"score\""},
    };
    for (const auto& c : cases) {
        const auto problem = StatementRules::Check(Statement(c.path, c.json));
        ASSERT_TRUE(problem) << c.path << " = " << c.json;
        // Searching back from position 0 can only match at the start, so the place must come first
        // and the wording after it is free.
        EXPECT_EQ(problem->rfind(c.where, 0), 0u) << c.path << ": " << *problem;
    }
}

TEST(StatementRules, ContextPlatformIsOnlyForStatementsAboutActivities) {
    const Json aboutAgent =
        Statement("object", R"({"objectType": "Agent", "mbox": "mailto:lee@example.com"})");
    // The base context has platform "Linux", which passes while the object is an activity; only
    // the object was changed, yet the complaint is about the context.
    const auto problem = StatementRules::Check(aboutAgent);
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->rfind("context: has a revision or platform", 0), 0u) << *problem;
}

}  // namespace

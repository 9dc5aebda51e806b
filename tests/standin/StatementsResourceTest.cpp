/*
 * Drives the statements resource by direct calls, without a socket: the tests post JSON text, then
 * look at the status, the body and what a listing gives back from a database in a temporary
 * folder. Time comes from a field that the tests move by hand, so stored times can be compared
 * exactly. Several refusals are followed by a listing, because a refused batch must leave nothing
 * behind, not even its sound statements.
 */
#include "StandinStore.h"
#include "StatementRules.h"
#include "StatementsResource.h"
#include "platform/storage/SecretBox.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

using platform::Json;
using standin::ServiceAnswer;
using standin::StatementsResource;

namespace {

// A statement of a run, with an id when one is given.
std::string Statement(const std::string& id, const std::string& registration,
                      const std::string& verb = "passed") {
    // An empty id leaves the whole member out rather than sending an empty one, so the service has
    // to make the id.
    return std::string("{") + (id.empty() ? "" : R"("id": ")" + id + R"(", )") +
           R"("actor": {"account": {"homePage": "https://example.com", "name": "vx01"}},
              "verb": {"id": "http://adlnet.gov/expapi/verbs/)" +
           verb + R"("}, "object": {"id": "https://example.com/a/1"},
              "context": {"registration": ")" +
           registration + R"("}})";
}

// The two runs differ only in their last digit, as do the two ids below, so matching on less than
// the whole text would mix them up.
constexpr const char* kRunA = "3f2504e0-4f89-41d3-9a0c-0305e82c3301";
constexpr const char* kRunB = "3f2504e0-4f89-41d3-9a0c-0305e82c3302";
constexpr const char* kFirst = "6fa459ea-ee8a-4ca4-894e-db77e160355e";
constexpr const char* kSecond = "6fa459ea-ee8a-4ca4-894e-db77e160355f";

// `folder` is declared before `store`, which opens its database there; members are destroyed in
// reverse, so the store goes before its folder. The resource's clock reads `now` when it is
// called, so a test can change the time between two requests.
class StatementsResourceTest : public ::testing::Test {
  protected:
    StatementsResourceTest()
        : store(*standin::StandinStore::Open(folder / "standin.sqlite3")),
          resource(*store, "key", "secret", "http://127.0.0.1:1", [this] { return now; }) {}

    static std::string Basic(const std::string& credentials) {
        return "Basic " + platform::SecretBox::ToBase64(credentials);
    }
    ServiceAnswer Post(const std::string& body) { return resource.Post(Basic("key:secret"), "1.0.3", body); }
    Json Listed(const std::string& registration = {}) {
        standin::StatementQuery query;
        query.registration = registration;
        return *resource.Get(Basic("key:secret"), "1.0.3", query).Body().Find("statements");
    }

    testing_support::TemporaryFolder folder;
    std::unique_ptr<standin::StandinStore> store;
    // 2024-05-01T08:30:00Z in Unix seconds.
    std::int64_t now = 1'714'552'200;
    StatementsResource resource;
};

TEST_F(StatementsResourceTest, OnlyTheStoresKeyAndSecretWithTheVersionHeaderGetIn) {
    const std::string body = "[" + Statement(kFirst, kRunA) + "]";
    for (const std::string& wrong : {Basic("key:wrong"), Basic("key"), std::string("Bearer key:secret"),
                                     std::string("Basic !!!"), std::string()}) {
        EXPECT_EQ(resource.Post(wrong, "1.0.3", body).status, 401) << wrong;
        EXPECT_EQ(resource.Get(wrong, "1.0.3", {}).status, 401) << wrong;
    }
    // The credentials are right here, so the 400 is for the version: none, then 0.95.
    EXPECT_EQ(resource.Post(Basic("key:secret"), "", body).status, 400);
    EXPECT_EQ(resource.Post(Basic("key:secret"), "0.95", body).status, 400);
    EXPECT_EQ(Listed().size(), 0u);
}

TEST_F(StatementsResourceTest, ABatchIsStoredOnceHoweverOftenItIsSent) {
    const std::string batch =
        "[" + Statement(kFirst, kRunA) + "," + Statement(kSecond, kRunA, "completed") + "]";
    const ServiceAnswer first = Post(batch);
    ASSERT_EQ(first.status, 200) << first.body.Dump();
    EXPECT_EQ(first.body.Dump(), std::string(R"([")") + kFirst + R"(",")" + kSecond + R"("])");
    // A minute later, so that storing the statements anew would show as 08:31:00Z instead of the
    // 08:30:00Z expected below.
    now += 60;
    const ServiceAnswer again = Post(batch);
    EXPECT_EQ(again.status, 200);
    EXPECT_EQ(again.body, first.body);

    const Json listed = Listed();
    ASSERT_EQ(listed.size(), 2u);
    // The latest first, each with when it was first stored and under whose key.
    EXPECT_EQ(listed[0].Find("id")->AsString(), kSecond);
    EXPECT_EQ(listed[0].Find("stored")->AsString(), "2024-05-01T08:30:00Z");
    EXPECT_EQ(listed[0].Find("authority")->Dump(),
              R"({"objectType":"Agent","account":{"homePage":"http://127.0.0.1:1","name":"key"}})");
    // The listed statement has gained `stored` and `authority`, and must still pass the rules with
    // them.
    EXPECT_EQ(standin::StatementRules::Check(listed[0]), std::nullopt);
}

TEST_F(StatementsResourceTest, ATakenIdWithAnotherStatementRefusesTheWholeBatch) {
    ASSERT_EQ(Post(Statement(kFirst, kRunA)).status, 200);
    // Only the second statement clashes: its id is taken and its verb is now "failed". The first
    // is new, so the count of 1 below shows that it was not stored either.
    const ServiceAnswer clash =
        Post("[" + Statement(kSecond, kRunB) + "," + Statement(kFirst, kRunA, "failed") + "]");
    EXPECT_EQ(clash.status, 409);
    EXPECT_NE(clash.body.Find("message")->AsString().find(kFirst), std::string::npos);
    EXPECT_EQ(Listed().size(), 1u);
}

TEST_F(StatementsResourceTest, BadStatementsAreRefusedWithWhereTheyBreakTheRules) {
    // Positions count from 0, and a statement sent without an array is number 0 too. One id twice
    // in a batch is refused even when both statements are the same, unlike a whole batch sent
    // again, which gets 200.
    const struct {
        std::string body;
        const char* message;
    } cases[] = {
        {"not json", "The body is not a statement"},
        {"[]", "The array holds no statement"},
        {"[" + Statement(kFirst, kRunA) + R"(, {"verb": {"id": "x"}})" + "]",
         "Statement 1: statement: has no actor"},
        {"[" + Statement(kFirst, kRunA) + "," + Statement(kFirst, kRunA) + "]", "Statement 1 repeats the id"},
        {Statement("42", kRunA), "Statement 0: statement.id"},
    };
    for (const auto& c : cases) {
        const ServiceAnswer answer = Post(c.body);
        EXPECT_EQ(answer.status, 400) << c.body;
        EXPECT_EQ(answer.body.Find("message")->AsString().rfind(c.message, 0), 0u) << answer.body.Dump();
    }
    EXPECT_EQ(Listed().size(), 0u);
}

TEST_F(StatementsResourceTest, StatementsWithoutAnIdGetOneAndCanBeListedByRegistration) {
    const ServiceAnswer answer = Post("[" + Statement("", kRunA) + "," + Statement(kSecond, kRunB) + "]");
    ASSERT_EQ(answer.status, 200) << answer.body.Dump();
    // Ids are answered in the order sent, so the one made for the first statement is at 0, and run
    // A must list that same id.
    EXPECT_TRUE(standin::StatementRules::IsUuid(answer.body[0].AsString()));
    const Json runA = Listed(kRunA);
    const Json runB = Listed(kRunB);
    ASSERT_EQ(runA.size(), 1u);
    ASSERT_EQ(runB.size(), 1u);
    EXPECT_EQ(runA[0].Find("id")->AsString(), answer.body[0].AsString());
    EXPECT_EQ(runB[0].Find("id")->AsString(), kSecond);
    EXPECT_EQ(Listed().size(), 2u);
}

// Four statements a minute apart: on a/1, on a/2 below a/1, on a/3 grouped by a/1 (a single activity, as
// older statements give it), on b/1; the first two of run A.
class StatementsResourceQuery : public StatementsResourceTest {
  protected:
    // The clock moves after each post, so the statements ending in 1 to 4 are stored at 08:30,
    // 08:31, 08:32 and 08:33. ASSERT macros need a function returning void, which a constructor is
    // not, and a fatal failure here keeps the test body from running.
    void SetUp() override {
        const std::string ids[] = {
            "6fa459ea-ee8a-4ca4-894e-db77e1603501", "6fa459ea-ee8a-4ca4-894e-db77e1603502",
            "6fa459ea-ee8a-4ca4-894e-db77e1603503", "6fa459ea-ee8a-4ca4-894e-db77e1603504"};
        const std::string tails[] = {
            R"("object": {"id": "https://example.com/a/1"}, "context": {"registration": ")" +
                std::string(kRunA) + "\"}",
            R"("object": {"id": "https://example.com/a/2"}, "context": {"registration": ")" +
                std::string(kRunA) +
                R"(", "contextActivities": {"parent": [{"id": "https://example.com/a/1"}]}})",
            R"("object": {"id": "https://example.com/a/3"},
                "context": {"contextActivities": {"grouping": {"id": "https://example.com/a/1"}}})",
            R"("object": {"id": "https://example.com/b/1"})"};
        for (int i = 0; i < 4; ++i) {
            const ServiceAnswer stored = Post(R"({"id": ")" + ids[i] + R"(", "actor": {"account": {"homePage":
                "https://example.com", "name": "vx01"}}, "verb": {"id": "http://adlnet.gov/expapi/verbs/passed"}, )" +
                                              tails[i] + "}");
            ASSERT_EQ(stored.status, 200) << stored.body.Dump();
            now += 60;
        }
    }
    // The last digit of each listed id, in the order listed, and the `more` link.
    std::pair<std::string, std::string> List(const standin::StatementQuery& query) {
        const ServiceAnswer answer = resource.Get(Basic("key:secret"), "1.0.3", query);
        const Json body = answer.Body();
        EXPECT_EQ(answer.status, 200) << body.Dump();
        std::string digits;
        for (const Json& statement : body.Find("statements")->AsArray())
            digits += statement.Find("id")->AsString().back();
        return {digits, body.Find("more")->AsString()};
    }
};

TEST_F(StatementsResourceQuery, FiltersAsTheStatementsApiSays) {
    const auto query = [](std::string activity, bool related, std::string since, std::string registration) {
        standin::StatementQuery made;
        made.activity = std::move(activity);
        made.relatedActivities = related;
        made.since = std::move(since);
        made.registration = std::move(registration);
        return made;
    };
    // Without related activities a/1 matches only a statement's own object, giving 1; with them,
    // parent and grouping count too, giving 321. 10:31 at +02:00 is 08:31 UTC, exactly when
    // statement 2 was stored, so 2 is left out. In the last case 321 loses 1 to the time and 3 to
    // the run, leaving 2.
    const struct {
        standin::StatementQuery query;
        const char* listed;
    } cases[] = {
        {query("", false, "", ""), "4321"},
        {query("https://example.com/a/1", false, "", ""), "1"},
        {query("https://example.com/a/1", true, "", ""), "321"},
        {query("https://example.com/b/1", true, "", ""), "4"},
        // Stored after, not at, the time given; a day alone is its midnight.
        {query("", false, "2024-05-01T08:31:00Z", ""), "43"},
        {query("", false, "2024-05-01T10:31:00.000+02:00", ""), "43"},
        {query("", false, "2024-05-01", ""), "4321"},
        {query("", false, "", kRunA), "21"},
        {query("https://example.com/a/1", true, "2024-05-01T08:30:30Z", kRunA), "2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(List(c.query).first, c.listed) << c.query.activity << " " << c.query.since;
    // A time that can't be read is refused, not ignored as if no filter were given.
    const ServiceAnswer bad = resource.Get(Basic("key:secret"), "1.0.3", query("", false, "yesterday", ""));
    EXPECT_EQ(bad.status, 400);
}

TEST_F(StatementsResourceQuery, PagesFollowOneAnotherByTheirMoreLinksWithTheSameFilters) {
    standin::StatementQuery query;
    query.activity = "https://example.com/a/1";
    query.relatedActivities = true;
    query.limit = 2;
    const auto [first, more] = List(query);
    // Statements 3, 2 and 1 match, so a page of two leaves one over and needs a link. The link
    // repeats the filters that were set, percent-encoded, and omits the empty ones.
    EXPECT_EQ(first, "32");
    EXPECT_EQ(
        more,
        "/statements?limit=2&activity=https%3A%2F%2Fexample.com%2Fa%2F1&related_activities=true&cursor=2");
    // Takes the cursor from the link by hand: only what was stored before statement 2 is left,
    // which is 1.
    query.before = 2;
    using Page = std::pair<std::string, std::string>;
    EXPECT_EQ(List(query), Page("1", ""));
    // A page that ends with the last statement has no next one.
    query = {};
    // Exactly as many as are stored: a full page alone must not produce a link.
    query.limit = 4;
    EXPECT_EQ(List(query), Page("4321", ""));
}

}  // namespace

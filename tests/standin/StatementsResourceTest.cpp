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
    return std::string("{") + (id.empty() ? "" : R"("id": ")" + id + R"(", )") +
           R"("actor": {"account": {"homePage": "https://example.com", "name": "vx01"}},
              "verb": {"id": "http://adlnet.gov/expapi/verbs/)" +
           verb + R"("}, "object": {"id": "https://example.com/a/1"},
              "context": {"registration": ")" +
           registration + R"("}})";
}

constexpr const char* kRunA = "3f2504e0-4f89-41d3-9a0c-0305e82c3301";
constexpr const char* kRunB = "3f2504e0-4f89-41d3-9a0c-0305e82c3302";
constexpr const char* kFirst = "6fa459ea-ee8a-4ca4-894e-db77e160355e";
constexpr const char* kSecond = "6fa459ea-ee8a-4ca4-894e-db77e160355f";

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
        return *resource.Get(Basic("key:secret"), "1.0.3", registration, 0).body.Find("statements");
    }

    testing_support::TemporaryFolder folder;
    std::unique_ptr<standin::StandinStore> store;
    std::int64_t now = 1'714'552'200;
    StatementsResource resource;
};

TEST_F(StatementsResourceTest, OnlyTheStoresKeyAndSecretWithTheVersionHeaderGetIn) {
    const std::string body = "[" + Statement(kFirst, kRunA) + "]";
    for (const std::string& wrong : {Basic("key:wrong"), Basic("key"), std::string("Bearer key:secret"),
                                     std::string("Basic !!!"), std::string()}) {
        EXPECT_EQ(resource.Post(wrong, "1.0.3", body).status, 401) << wrong;
        EXPECT_EQ(resource.Get(wrong, "1.0.3", {}, 0).status, 401) << wrong;
    }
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
    EXPECT_EQ(standin::StatementRules::Check(listed[0]), std::nullopt);
}

TEST_F(StatementsResourceTest, ATakenIdWithAnotherStatementRefusesTheWholeBatch) {
    ASSERT_EQ(Post(Statement(kFirst, kRunA)).status, 200);
    const ServiceAnswer clash =
        Post("[" + Statement(kSecond, kRunB) + "," + Statement(kFirst, kRunA, "failed") + "]");
    EXPECT_EQ(clash.status, 409);
    EXPECT_NE(clash.body.Find("message")->AsString().find(kFirst), std::string::npos);
    EXPECT_EQ(Listed().size(), 1u);
}

TEST_F(StatementsResourceTest, BadStatementsAreRefusedWithWhereTheyBreakTheRules) {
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
    EXPECT_TRUE(standin::StatementRules::IsUuid(answer.body[0].AsString()));
    const Json runA = Listed(kRunA);
    const Json runB = Listed(kRunB);
    ASSERT_EQ(runA.size(), 1u);
    ASSERT_EQ(runB.size(), 1u);
    EXPECT_EQ(runA[0].Find("id")->AsString(), answer.body[0].AsString());
    EXPECT_EQ(runB[0].Find("id")->AsString(), kSecond);
    EXPECT_EQ(Listed().size(), 2u);
}

}  // namespace

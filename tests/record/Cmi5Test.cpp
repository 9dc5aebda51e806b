/*
 * Checks how launch parameters become a Cmi5Launch and how that launch, joined with a context
 * template, shapes the xAPI statements sent for a session. The first test spoils one parameter at
 * a time and looks for the matching error. The others share a fixture with a valid launch and
 * cover the statements cmi5 defines and the game's own, which are adapted to the session. Much of
 * the JSON is compared as dumped text, so the order of members matters as well as their values.
 */
#include "record/Cmi5Launch.h"
#include "record/Cmi5Statements.h"

#include <gtest/gtest.h>

using platform::Json;

namespace {

constexpr const char* kActor =
    R"({"objectType": "Agent", "account": {"homePage": "https://lms.example.com", "name": "l1"}})";
constexpr const char* kRegistration = "3f2504e0-4f89-41d3-9a0c-0305e82c3301";

TEST(Cmi5Launch, RefusesParametersThatCannotBeUsed) {
    // Each row has one bad parameter among good ones, so the error must come from that parameter.
    // The message is a fragment to be found in the error, not its full text.
    const struct {
        std::string endpoint, fetch, actor, registration, activityId;
        const char* message;
    } cases[] = {
        {"ftp://lms/xapi", "https://lms/fetch", kActor, kRegistration, "https://a/1",
         "endpoint must be an http"},
        {"https://lms/xapi", "javascript:alert(1)", kActor, kRegistration, "https://a/1",
         "fetch must be an http"},
        {"https://lms/xapi", "https://lms/fetch", R"({"mbox": "mailto:a@b"})", kRegistration, "https://a/1",
         "actor must be an Agent with an account"},
        {"https://lms/xapi", "https://lms/fetch", "not json", kRegistration, "https://a/1", "actor must be"},
        {"https://lms/xapi", "https://lms/fetch", kActor, "42", "https://a/1", "registration must be a UUID"},
        {"https://lms/xapi", "https://lms/fetch", kActor, kRegistration, "one", "activityId must be an IRI"},
    };
    for (const auto& c : cases) {
        const auto launch = Cmi5Launch::From(c.endpoint, c.fetch, c.actor, c.registration, c.activityId);
        // Stops at a launch that was wrongly accepted, since the next line reads an error that
        // would not be there.
        ASSERT_FALSE(launch) << c.message;
        EXPECT_NE(launch.error().message().find(c.message), std::string::npos) << launch.error().message();
    }
    const auto good =
        Cmi5Launch::From("https://lms/xapi/", "https://lms/fetch", kActor, kRegistration, "https://a/1");
    ASSERT_TRUE(good) << good.error().message();
    // The slash at the end of the endpoint given above is dropped.
    EXPECT_EQ(good->endpoint, "https://lms/xapi");
}

class Cmi5StatementsTest : public ::testing::Test {
  protected:
    // Both results are dereferenced unchecked, so these inputs have to stay valid. Members are
    // built in the order of their declaration, and statements needs launch, so launch must remain
    // declared first.
    Cmi5StatementsTest()
        : launch(*Cmi5Launch::From("https://lms/xapi", "https://lms/fetch", kActor, kRegistration,
                                   "https://au/1")),
          statements(launch,
                     *platform::ParseJson(R"({"contextActivities": {"grouping": [{"id": "https://course/1"}]},
              "extensions": {"https://w3id.org/xapi/cmi5/context/extensions/sessionid": "s-1"}})")) {}

    Cmi5Launch launch;
    Cmi5Statements statements;
    std::chrono::system_clock::time_point when = std::chrono::system_clock::from_time_t(1714552200);
};

TEST_F(Cmi5StatementsTest, DefinedStatementsCarryTheTemplateTheCategoriesAndTheLaunch) {
    // False selects the verb "failed", 0.5 becomes the scaled score and 65 seconds become PT1M5S.
    // The 0.8 appears as the mastery score among the context's extensions, not in the result.
    const Json judged = statements.Judged(false, 0.5, 0.8, 65, when);
    EXPECT_EQ(judged.Find("verb")->Find("id")->AsString(), "http://adlnet.gov/expapi/verbs/failed");
    EXPECT_EQ(judged.Find("object")->Find("id")->AsString(), "https://au/1");
    EXPECT_EQ(judged.Find("result")->Dump(),
              R"({"score":{"scaled":0.5},"success":false,"duration":"PT1M5S"})");
    // The grouping and the session id come from the template and the registration from the launch;
    // the two categories and the mastery score are added.
    EXPECT_EQ(
        judged.Find("context")->Dump(),
        R"({"contextActivities":{"grouping":[{"id":"https://course/1"}],"category":[{"id":"https://w3id.org/xapi/cmi5/context/categories/cmi5"},{"id":"https://w3id.org/xapi/cmi5/context/categories/moveon"}]},)"
        R"("extensions":{"https://w3id.org/xapi/cmi5/context/extensions/sessionid":"s-1","https://w3id.org/xapi/cmi5/context/extensions/masteryscore":0.8},)"
        R"("registration":"3f2504e0-4f89-41d3-9a0c-0305e82c3301"})");
    EXPECT_EQ(judged.Find("actor")->Find("account")->Find("name")->AsString(), "l1");
    // Only the judgement and the completion decide moving on.
    const Json initialized = statements.Initialized(when);
    EXPECT_EQ(initialized.Find("context")->Find("contextActivities")->Find("category")->size(), 1u);
    EXPECT_EQ(initialized.Find("result"), nullptr);
    EXPECT_EQ(statements.Completed(3, when).Find("result")->Dump(),
              R"({"completion":true,"duration":"PT3S"})");
    // The same kind of statement for the same moment still gets a new id on each call.
    EXPECT_NE(statements.Initialized(when).Find("id")->AsString(), initialized.Find("id")->AsString());
}

TEST_F(Cmi5StatementsTest, TheGamesStatementsJoinTheSessionAndKeepTheirRun) {
    // The statement brings its own actor and registration, and a grouping that is a single object
    // instead of an array, so that replacing, moving and merging are all exercised.
    const Json own =
        *platform::ParseJson(R"({"id": "x", "actor": {"account": {"homePage": "h", "name": "device"}},
        "context": {"registration": "6fa459ea-ee8a-4ca4-894e-db77e160355e",
                    "contextActivities": {"parent": [{"id": "https://game/minigame"}], "grouping": {"id": "https://game/run"}},
                    "extensions": {"https://game/phase": 2}}})");
    const Json allowed = statements.Allowed(own);
    // Parsing and dumping the expected actor evens out its spacing, leaving only the content to
    // compare.
    EXPECT_EQ(allowed.Find("actor")->Dump(), platform::ParseJson(kActor)->Dump());
    // The launch's registration takes the place of the game's, which is kept as the run extension.
    // The lone grouping object becomes an array, with the template's course after it. Parent and
    // phase stay as they were, and no category is added, unlike in the defined statements.
    EXPECT_EQ(
        allowed.Find("context")->Dump(),
        R"({"registration":"3f2504e0-4f89-41d3-9a0c-0305e82c3301",)"
        R"("contextActivities":{"parent":[{"id":"https://game/minigame"}],"grouping":[{"id":"https://game/run"},{"id":"https://course/1"}]},)"
        R"("extensions":{"https://game/phase":2,"https://orvannegames.com/xapi/pzr/extensions/run":"6fa459ea-ee8a-4ca4-894e-db77e160355e",)"
        R"("https://w3id.org/xapi/cmi5/context/extensions/sessionid":"s-1"}})");
}

}  // namespace

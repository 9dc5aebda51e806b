// The stand-in as a page of another origin meets it: through the browser's cross-origin rules.

#include "CorsPolicy.h"
#include "StandinServer.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <httplib.h>

namespace {

// The one origin the server is told to allow. Scheme, host and port all belong to it, so another
// port on the same host is another origin.
constexpr const char* kSite = "http://127.0.0.1:8080";

// Runs a real server for each test and talks to it over HTTP, since the rules under test live in
// the response headers.
class CorsPolicyTest : public ::testing::Test {
  protected:
    CorsPolicyTest() {
        standin::StandinOptions options;
        options.dataDir = folder.path();
        options.apiKey = "test-key";
        options.allowedOrigins = {kSite};
        server = std::make_unique<standin::StandinServer>(options);
        // Only kept here, because ASSERT macros can't be used in a constructor. Each test asserts
        // it first.
        started = server->Start().ok();
    }

    // Sends what a browser sends before a cross-origin POST: the headers are only named, and no
    // API key comes with them. The result is empty if the connection fails, so callers assert it
    // before they read it.
    httplib::Result Preflight(const std::string& origin) {
        httplib::Client client("127.0.0.1", server->port());
        return client.Options("/vexlers/login",
                              {{"Origin", origin},
                               {"Access-Control-Request-Method", "POST"},
                               {"Access-Control-Request-Headers", "content-type,x-api-key"}});
    }

    // Declared before the server, so it is destroyed after it and the data folder outlives the
    // server that uses it.
    testing_support::TemporaryFolder folder;
    std::unique_ptr<standin::StandinServer> server;
    bool started = false;
};

TEST_F(CorsPolicyTest, APreflightFromANamedOriginIsAllowedTheGamesMethodsAndHeaders) {
    ASSERT_TRUE(started);
    const auto answer = Preflight(kSite);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 204);
    EXPECT_EQ(answer->get_header_value("Access-Control-Allow-Origin"), kSite);
    // The answer lists everything that is allowed, not just the POST and the two headers that were
    // asked for.
    EXPECT_EQ(answer->get_header_value("Access-Control-Allow-Methods"), "GET, POST");
    EXPECT_EQ(answer->get_header_value("Access-Control-Allow-Headers"),
              "Authorization, Content-Type, X-Api-Key, X-Experience-API-Version");
}

TEST_F(CorsPolicyTest, PagesOfOtherOriginsAreNotAllowed) {
    ASSERT_TRUE(started);
    // The first two differ from the allowed origin only in port or scheme. Browsers send "null"
    // for a page without an origin of its own, such as a sandboxed one.
    for (const char* origin : {"http://127.0.0.1:8081", "https://127.0.0.1:8080", "null", ""}) {
        const auto answer = Preflight(origin);
        ASSERT_TRUE(answer) << origin;
        // The server still answers; a missing header is what makes the browser refuse.
        EXPECT_FALSE(answer->has_header("Access-Control-Allow-Origin")) << origin;
        EXPECT_FALSE(answer->has_header("Access-Control-Allow-Headers")) << origin;
    }
}

TEST_F(CorsPolicyTest, AnAnswerToANamedOriginSaysThePageMayReadIt) {
    ASSERT_TRUE(started);
    httplib::Client client("127.0.0.1", server->port());
    // The sign-in need not succeed: a page must be able to read a refusal as well.
    const auto allowed =
        client.Post("/vexlers/login", {{"Origin", kSite}, {"x-api-key", "test-key"}},
                    R"({"email":"demo@example.com","password":"wrong"})", "application/json");
    ASSERT_TRUE(allowed);
    EXPECT_EQ(allowed->get_header_value("Access-Control-Allow-Origin"), kSite);
    // Tells caches that the answer depends on the Origin header, so that one site is not given the
    // copy stored for another.
    EXPECT_EQ(allowed->get_header_value("Vary"), "Origin");
    const auto other =
        client.Post("/vexlers/login", {{"Origin", "http://elsewhere.example"}, {"x-api-key", "test-key"}},
                    R"({"email":"demo@example.com","password":"wrong"})", "application/json");
    ASSERT_TRUE(other);
    EXPECT_FALSE(other->has_header("Access-Control-Allow-Origin"));
}

TEST(CorsOriginTest, AnOriginIsASchemeAndAHostWithNothingAfter) {
    struct Case {
        const char* text;
        bool origin;
    };
    // A lone trailing slash is enough to fail, because browsers send an origin without a path. An
    // IPv6 host needs its brackets, and the wildcard does not count as an origin.
    const Case cases[] = {
        {"http://127.0.0.1:8080", true},
        {"https://game.example.com", true},
        {"http://[::1]:8080", true},
        {"http://127.0.0.1:8080/", false},
        {"http://a/index.html", false},
        {"ftp://host", false},
        {"http://", false},
        {"127.0.0.1:8080", false},
        {"http://user@host", false},
        {"*", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(standin::CorsPolicy::IsOrigin(c.text), c.origin) << c.text;
}

}  // namespace

#include "StandinServer.h"
#include "platform/assets/Texture.h"
#include "platform/http/CurlHttpClient.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace platform;
using testing_support::TemporaryFolder;

namespace {

const std::string kCertificates = TEST_CERTIFICATES;

// A stand-in on loopback, over HTTPS when given a certificate name from certs/.
class Standin {
  public:
    explicit Standin(const std::string& certificate = {}) {
        standin::StandinOptions options;
        options.dataDir = folder.path();
        options.apiKey = "test-key";
        if (!certificate.empty()) {
            options.certFile = kCertificates + "/" + certificate + ".pem";
            options.keyFile = kCertificates + "/" + certificate + ".key";
        }
        server = std::make_unique<standin::StandinServer>(options);
        const auto result = server->Start();
        started = result.ok();
        EXPECT_TRUE(started) << result.error().message();
    }
    std::string Url(const std::string& path) const { return server->baseUrl() + path; }
    std::string LocalhostUrl(const std::string& path) const {
        return "https://localhost:" + std::to_string(server->port()) + path;
    }

    TemporaryFolder folder;
    std::unique_ptr<standin::StandinServer> server;
    bool started = false;
};

// Polls until the request is done, as frames would, for at most ten seconds.
bool WaitFor(CurlHttpClient& client, const HttpTransfer& transfer) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!transfer->isDone() && std::chrono::steady_clock::now() < deadline) {
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return transfer->isDone();
}

const HttpHeaderList kJsonHeaders = {{"Content-Type", "application/json"}, {"x-api-key", "test-key"}};

class CurlHttpClientTest : public ::testing::Test {
  protected:
    Standin standin;
    CurlHttpClient client;
};

TEST_F(CurlHttpClientTest, APostGivesTheStatusLineHeadersAndBody) {
    HttpTransfer transfer = client.Post(standin.Url("/vexlers/login"), "{}", kJsonHeaders);
    ASSERT_TRUE(WaitFor(client, transfer));
    EXPECT_EQ(transfer->error(), "");
    EXPECT_EQ(transfer->text(), R"({"code":10501,"message":"Missing required arguments"})");
    EXPECT_EQ(transfer->headers().at("STATUS"), "HTTP/1.1 200 OK");
    EXPECT_EQ(transfer->headers().at("Content-Type"), "application/json");
    EXPECT_EQ(transfer->status(), 200);
}

TEST_F(CurlHttpClientTest, AnHttpErrorStatusIsAnErrorThatStillCarriesItsResponse) {
    HttpTransfer transfer = client.Post(standin.Url("/vexlers/login"), "{}", {{"x-api-key", "wrong"}});
    ASSERT_TRUE(WaitFor(client, transfer));
    EXPECT_EQ(transfer->error(), "HTTP/1.1 403 Forbidden");
    EXPECT_EQ(transfer->status(), 403);
    EXPECT_EQ(transfer->text(), R"({"message":"Forbidden"})");
}

TEST_F(CurlHttpClientTest, AnImageDownloadDecodesIntoATexture) {
    HttpTransfer transfer = client.Get(standin.Url("/images/badges/issueSpotter.png"));
    ASSERT_TRUE(WaitFor(client, transfer));
    const auto decoded = transfer->DecodeTexture();
    ASSERT_TRUE(decoded) << decoded.error().message();
    EXPECT_EQ((*decoded)->width(), 256);
    EXPECT_EQ((*decoded)->height(), 256);
}

TEST_F(CurlHttpClientTest, RequestsThatCouldEscapeHttpEndBeforeReachingTheNetwork) {
    struct Case {
        std::string url;
        HttpHeaderList headers;
    };
    const Case cases[] = {
        {"ftp://127.0.0.1/file", {}},
        {"file:///etc/passwd", {}},
        {"127.0.0.1/no-scheme", {}},
        {"http:///no-host", {}},
        {standin.Url("/vexlers/login"), {{"x-api-key", "key\r\nX-Injected: yes"}}},
        {standin.Url("/vexlers/login"), {{"x-api-key", "key\nX-Injected: yes"}}},
        {standin.Url("/vexlers/login"), {{"Bad Name", "value"}}},
        {standin.Url("/vexlers/login"), {{"X-Split:Name", "value"}}},
    };
    for (const Case& c : cases) {
        HttpTransfer transfer = c.headers.empty() ? client.Get(c.url) : client.Post(c.url, "{}", c.headers);
        EXPECT_TRUE(transfer->isDone()) << c.url;
        EXPECT_FALSE(transfer->error().empty()) << c.url;
        EXPECT_EQ(transfer->status(), 0) << c.url;
        EXPECT_EQ(client.activeTransfers(), 0u) << c.url;
    }
}

TEST_F(CurlHttpClientTest, RedirectsAreFollowedOnlyToHttpAndHttps) {
    standin.server->faults().Set("/images/ads/moved.png",
                                 standin::Fault::Redirect(standin.Url("/images/ads/tray-1.png")));
    HttpTransfer followed = client.Get(standin.Url("/images/ads/moved.png"));
    ASSERT_TRUE(WaitFor(client, followed));
    EXPECT_EQ(followed->error(), "");
    EXPECT_EQ(followed->headers().at("STATUS"), "HTTP/1.1 200 OK");
    EXPECT_TRUE(followed->DecodeTexture());

    for (const std::string target :
         {"file:///etc/passwd", "ftp://127.0.0.1/file", "dict://127.0.0.1:11211/"}) {
        standin.server->faults().Set("/images/ads/elsewhere.png", standin::Fault::Redirect(target));
        HttpTransfer refused = client.Get(standin.Url("/images/ads/elsewhere.png"));
        ASSERT_TRUE(WaitFor(client, refused)) << target;
        EXPECT_FALSE(refused->error().empty()) << target;
        EXPECT_EQ(refused->text().find("root:"), std::string::npos) << target;
    }
}

// A redirect must not carry the API key, a password or a token to anyone but the service asked.
TEST_F(CurlHttpClientTest, RedirectsAreFollowedOnlyWithinTheOrigin) {
    const std::string elsewhere = "http://localhost:" + std::to_string(standin.server->port());
    for (const int status : {302, 307, 308}) {
        standin::Fault fault = standin::Fault::Redirect(elsewhere + "/vexlers/login");
        fault.status = status;
        standin.server->faults().Set("/vexlers/event", fault);
        HttpTransfer refused =
            client.Post(standin.Url("/vexlers/event"), R"({"password":"p"})", kJsonHeaders);
        ASSERT_TRUE(WaitFor(client, refused));
        EXPECT_EQ(refused->error(),
                  "refused a redirect to another host: localhost:" + std::to_string(standin.server->port()))
            << status;
        EXPECT_EQ(refused->status(), 0) << status;
        EXPECT_EQ(refused->text(), "") << status;
    }
    // Within the origin a 307 repeats the POST with its body and headers; a 302 fetches the target.
    standin::Fault repeat = standin::Fault::Redirect(standin.Url("/vexlers/login"));
    repeat.status = 307;
    standin.server->faults().Set("/vexlers/event", repeat);
    HttpTransfer repeated = client.Post(standin.Url("/vexlers/event"), R"({"email":"a@b.c"})", kJsonHeaders);
    ASSERT_TRUE(WaitFor(client, repeated));
    EXPECT_EQ(repeated->status(), 200) << repeated->error();
    EXPECT_EQ(repeated->text(), R"({"code":10501,"message":"Missing required arguments"})");
}

TEST_F(CurlHttpClientTest, AnAnswerLargerThanTheLimitIsRefused) {
    HttpSettings settings;
    settings.maxResponseBytes = 100;
    CurlHttpClient small(settings);
    HttpTransfer transfer = small.Get(standin.Url("/images/badges/issueSpotter.png"));
    ASSERT_TRUE(WaitFor(small, transfer));
    EXPECT_EQ(transfer->error(), "the answer is larger than 100 bytes");
    EXPECT_EQ(transfer->status(), 0);
    EXPECT_EQ(transfer->text(), "");
}

TEST_F(CurlHttpClientTest, AGivenUpTransferIsRemovedAtOnceAndNeverCompletes) {
    standin.server->faults().Set("/vexlers/getprofile", standin::Fault::Delay(5));
    HttpTransfer transfer = client.Post(standin.Url("/vexlers/getprofile"), "{}", kJsonHeaders);
    const std::shared_ptr<HttpRequest> request = transfer.request();
    EXPECT_EQ(client.activeTransfers(), 1u);
    transfer.GiveUp();
    EXPECT_EQ(client.activeTransfers(), 0u);
    EXPECT_TRUE(request->aborted());
    for (int i = 0; i < 20; ++i)
        client.Poll();
    EXPECT_FALSE(request->isDone());
}

TEST_F(CurlHttpClientTest, DroppingTheTransferGivesTheRequestUp) {
    standin.server->faults().Set("/vexlers/getprofile", standin::Fault::Delay(5));
    std::shared_ptr<HttpRequest> request;
    {
        HttpTransfer transfer = client.Post(standin.Url("/vexlers/getprofile"), "{}", kJsonHeaders);
        request = transfer.request();
    }
    EXPECT_TRUE(request->aborted());
    EXPECT_EQ(client.activeTransfers(), 0u);
}

TEST_F(CurlHttpClientTest, SequentialRequestsReuseOneConnection) {
    for (int i = 0; i < 3; ++i) {
        HttpTransfer transfer = client.Get(standin.Url("/images/badges/valdrenite.png"));
        ASSERT_TRUE(WaitFor(client, transfer));
        EXPECT_EQ(transfer->error(), "");
    }
    EXPECT_EQ(client.connectionsOpened(), 1);
}

TEST_F(CurlHttpClientTest, ADroppedConnectionGivesAnErrorWithoutStatus) {
    standin.server->faults().Set("/vexlers/login", standin::Fault::Drop());
    HttpTransfer transfer = client.Post(standin.Url("/vexlers/login"), "{}", kJsonHeaders);
    ASSERT_TRUE(WaitFor(client, transfer));
    EXPECT_FALSE(transfer->error().empty());
    EXPECT_EQ(transfer->headers().count("STATUS"), 0u);
}

// TLS: only a server whose certificate chains to a trusted authority and names the host is answered.
TEST(CurlHttpsTest, PeersAndHostNamesAreVerified) {
    struct Case {
        const char* certificate;
        bool trustTestCa;
        bool answered;
    };
    const Case cases[] = {
        {"localhost", true, true},     // signed by the extra authority the client was given
        {"localhost", false, false},   // the same, without the extra authority
        {"self-signed", true, false},  // signed by itself
        {"untrusted", true, false},    // signed by an authority the client does not know
        {"wrong-host", true, false},   // trusted, but for another host name
    };
    for (const Case& c : cases) {
        Standin standin(c.certificate);
        ASSERT_TRUE(standin.started);
        HttpSettings settings;
        if (c.trustTestCa) settings.extraCaFile = kCertificates + "/test-ca.pem";
        CurlHttpClient client(settings);
        HttpTransfer transfer = client.Get(standin.LocalhostUrl("/images/badges/issueSpotter.png"));
        ASSERT_TRUE(WaitFor(client, transfer)) << c.certificate;
        EXPECT_EQ(transfer->error().empty(), c.answered) << c.certificate << ": " << transfer->error();
        EXPECT_EQ(transfer->status(), c.answered ? 200 : 0) << c.certificate;
        // A refusal says which check failed.
        if (!c.answered) {
            EXPECT_EQ(transfer->error().rfind("the server's certificate was refused (", 0), 0u)
                << transfer->error();
        }
    }
}

// The extra authorities add to the system's: a peer the system trusts is still answered.
TEST(CurlHttpsTest, TheExtraAuthoritiesAddToTheSystemsTrust) {
    Standin standin("localhost");
    ASSERT_TRUE(standin.started);
    HttpSettings settings;
    settings.systemCaFile = kCertificates + "/test-ca.pem";  // the system trusts the test authority
    settings.extraCaFile = kCertificates + "/other-ca.pem";
    CurlHttpClient client(settings);
    HttpTransfer transfer = client.Get(standin.LocalhostUrl("/images/badges/issueSpotter.png"));
    ASSERT_TRUE(WaitFor(client, transfer));
    EXPECT_EQ(transfer->error(), "");
    EXPECT_EQ(transfer->status(), 200);
}

TEST(CurlHttpsTest, ARedirectFromHttpsToPlainHttpIsRefused) {
    Standin standin("localhost");
    ASSERT_TRUE(standin.started);
    const std::string port = std::to_string(standin.server->port());
    standin.server->faults().Set("/vexlers/login",
                                 standin::Fault::Redirect("http://localhost:" + port + "/vexlers/login"));
    HttpSettings settings;
    settings.extraCaFile = kCertificates + "/test-ca.pem";
    CurlHttpClient client(settings);
    HttpTransfer transfer = client.Post(standin.LocalhostUrl("/vexlers/login"), "{}", kJsonHeaders);
    ASSERT_TRUE(WaitFor(client, transfer));
    EXPECT_EQ(transfer->error(), "refused a redirect from https to http: another host: localhost:" + port);
    EXPECT_EQ(transfer->status(), 0);
}

}  // namespace

namespace {

TEST(CurlHttpsTest, AnExtraAuthorityFileThatCannotBeReadFailsEveryRequestClearly) {
    HttpSettings settings;
    settings.extraCaFile = "/nonexistent/extra-ca.pem";
    CurlHttpClient client(settings);
    HttpTransfer transfer = client.Get("https://localhost/");
    EXPECT_TRUE(transfer->isDone());
    EXPECT_EQ(transfer->error(), "Cannot read the certificate authorities in /nonexistent/extra-ca.pem");
    // Asked for up front, the same settings are refused.
    const auto created = CurlHttpClient::Create(settings);
    ASSERT_FALSE(created);
    EXPECT_EQ(created.error().message(), transfer->error());
}

}  // namespace

// Waiting between frames: the client sleeps on its sockets and wakes for an answer, telling each once.
TEST_F(CurlHttpClientTest, AWaitEndsWithTheAnswerLongBeforeItsDueTime) {
    HttpTransfer transfer = client.Post(standin.Url("/vexlers/login"), "{}", kJsonHeaders);
    const auto due = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    IdleWaiter::Wake wake = IdleWaiter::Wake::Activity;
    while (wake == IdleWaiter::Wake::Activity)
        wake = client.WaitUntil(due);
    EXPECT_EQ(wake, IdleWaiter::Wake::Answer);
    EXPECT_TRUE(transfer->isDone());
    EXPECT_EQ(transfer->status(), 200);
    // Told once: the next wait sleeps to its due time.
    EXPECT_EQ(client.WaitUntil(std::chrono::steady_clock::now() + std::chrono::milliseconds(2)),
              IdleWaiter::Wake::Due);
}

TEST_F(CurlHttpClientTest, AnAnswerThatCameBetweenFramesEndsTheNextWaitAtOnce) {
    HttpTransfer transfer = client.Post(standin.Url("/vexlers/login"), "{}", kJsonHeaders);
    // Completed by the polls that starting a request makes (each new one given up at once), not by a
    // frame's: as when an answer comes within the call that made its request.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!transfer->isDone() && std::chrono::steady_clock::now() < deadline) {
        client.Get(standin.Url("/missing")).GiveUp();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(transfer->isDone());
    EXPECT_EQ(client.WaitUntil(std::chrono::steady_clock::now() + std::chrono::seconds(30)),
              IdleWaiter::Wake::Answer);
}

TEST_F(CurlHttpClientTest, AnAnswerTheFrameHasPolledDoesNotEndAWait) {
    HttpTransfer transfer = client.Post(standin.Url("/vexlers/login"), "{}", kJsonHeaders);
    ASSERT_TRUE(WaitFor(client, transfer));
    EXPECT_EQ(client.WaitUntil(std::chrono::steady_clock::now() + std::chrono::milliseconds(2)),
              IdleWaiter::Wake::Due);
}

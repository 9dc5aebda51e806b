// The stand-in as its clients, friendly or not, meet it over loopback.

#include "StandinServer.h"
#include "platform/data/Json.h"
#include "platform/http/CurlHttpClient.h"
#include "support/TemporaryFolder.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <vector>

using platform::CurlHttpClient;
using platform::HttpTransfer;

namespace {

const platform::HttpHeaderList kHeaders = {{"Content-Type", "application/json"}, {"x-api-key", "test-key"}};

class StandinServerTest : public ::testing::Test {
  protected:
    StandinServerTest() {
        standin::StandinOptions options;
        options.dataDir = folder.path();
        options.apiKey = "test-key";
        server = std::make_unique<standin::StandinServer>(options);
        started = server->Start().ok();
    }

    // Polls until the request is done, for at most `seconds`.
    bool WaitFor(const HttpTransfer& transfer, int seconds) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (!transfer->isDone() && std::chrono::steady_clock::now() < deadline) {
            client.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return transfer->isDone();
    }

    testing_support::TemporaryFolder folder;
    std::unique_ptr<standin::StandinServer> server;
    bool started = false;
    CurlHttpClient client;
};

// A client that opens a connection and sends nothing holds it only for a few seconds, and many of them
// at once leave workers for everyone else.
TEST_F(StandinServerTest, HalfOpenConnectionsDoNotStarveTheOthers) {
    ASSERT_TRUE(started);
    std::vector<int> silent;
    for (int i = 0; i < 60; ++i) {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(server->port()));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        silent.push_back(fd);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    HttpTransfer transfer = client.Get(server->baseUrl() + "/images/badges/issueSpotter.png");
    EXPECT_TRUE(WaitFor(transfer, 3));
    EXPECT_EQ(transfer->status(), 200) << transfer->error();
    for (const int fd : silent)
        ::close(fd);
}

TEST_F(StandinServerTest, ABodyPastTheLimitIsRefusedUnread) {
    ASSERT_TRUE(started);
    HttpTransfer transfer =
        client.Post(server->baseUrl() + "/vexlers/login", std::string(2u << 20, ' '), kHeaders);
    ASSERT_TRUE(WaitFor(transfer, 10));
    EXPECT_EQ(transfer->status(), 413);
}

// Found by a tester: a megabyte of "[" with the right key used to end the service.
TEST_F(StandinServerTest, ABodyNestedTooDeeplyIsAnsweredAsAnyBadBody) {
    ASSERT_TRUE(started);
    HttpTransfer transfer =
        client.Post(server->baseUrl() + "/vexlers/login", std::string(1'000'000, '['), kHeaders);
    ASSERT_TRUE(WaitFor(transfer, 10));
    EXPECT_EQ(transfer->status(), 200);
    EXPECT_EQ(transfer->text(), R"({"code":10501,"message":"Missing required arguments"})");
}

TEST_F(StandinServerTest, ImageAddressesNameTheConfiguredServiceWhateverTheHostHeaderSays) {
    ASSERT_TRUE(started);
    platform::HttpHeaderList headers = kHeaders;
    headers.emplace_back("Host", "evil.example");
    HttpTransfer transfer = client.Post(server->baseUrl() + "/vexlers/getad",
                                        R"({"game":"pzr","adid":"1001","zip":"98104"})", headers);
    ASSERT_TRUE(WaitFor(transfer, 10));
    const auto answer = platform::ParseJson(transfer->text());
    ASSERT_TRUE(answer) << transfer->text();
    const platform::Json* data = answer->Find("data");
    ASSERT_TRUE(data) << transfer->text();
    EXPECT_EQ(data->Find("URL")->AsText().rfind(server->baseUrl() + "/images/ads/", 0), 0u)
        << data->Find("URL")->AsText();
}

}  // namespace

// The stand-in as its clients, friendly or not, meet it over loopback.

#include "StandinServer.h"
#include "platform/data/Json.h"
#include "platform/http/CurlHttpClient.h"
#include "support/TemporaryFolder.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <mutex>
#include <string>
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

// A client that trickles its request a byte at a time has its whole request's time and no more: a crowd
// of them, more than there are workers, holds the service up only until their deadline (before, for as
// long as they went on).
TEST(StandinDeadlines, TrickledRequestsAreCutSoThatOthersAreServed) {
    testing_support::TemporaryFolder folder;
    standin::StandinOptions options;
    options.dataDir = folder.path();
    options.requestSeconds = 1.5;
    standin::StandinServer server(options);
    ASSERT_TRUE(server.Start());
    // A byte every 300 ms on every connection made so far, from its first moment, until the test ends.
    std::mutex mutex;
    std::vector<int> trickling;
    std::atomic<bool> stop = false;
    std::thread trickle([&] {
        const std::string request = "POST /vexlers/login HTTP/1.1\r\nHost: x\r\nX-Slow: ";
        for (std::size_t at = 0; !stop; ++at) {
            {
                std::lock_guard lock(mutex);
                for (const int fd : trickling)
                    ::send(fd, &request[std::min(at, request.size() - 1)], 1, MSG_NOSIGNAL | MSG_DONTWAIT);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
    });
    for (int i = 0; i < 160; ++i) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(server.port()));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        std::lock_guard lock(mutex);
        trickling.push_back(fd);
    }
    CurlHttpClient client;
    HttpTransfer transfer = client.Get(server.baseUrl() + "/images/badges/issueSpotter.png");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(8);
    while (!transfer->isDone() && std::chrono::steady_clock::now() < deadline) {
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(transfer->isDone());
    EXPECT_EQ(transfer->status(), 200) << transfer->error();
    stop = true;
    trickle.join();
    for (const int fd : trickling)
        ::close(fd);
}

// A second stand-in on a port that is taken does not start; before, both listened.
TEST_F(StandinServerTest, APortThatIsTakenIsRefused) {
    ASSERT_TRUE(started);
    testing_support::TemporaryFolder other;
    standin::StandinOptions options;
    options.dataDir = other.path();
    options.port = server->port();
    standin::StandinServer second(options);
    const auto start = second.Start();
    ASSERT_FALSE(start);
    EXPECT_EQ(start.error().message(), "cannot listen on 127.0.0.1:" + std::to_string(server->port()) +
                                           " (is another server using the port?)");
}

// Accounts, password hashes and tokens are the user's alone, whatever the session's umask.
TEST(StandinFiles, TheDataFolderItMakesAndItsDatabaseArePrivate) {
    testing_support::TemporaryFolder folder;
    const mode_t usual = ::umask(022);
    standin::StandinOptions options;
    options.dataDir = folder / "standin";
    standin::StandinServer server(options);
    const bool started = server.Start().ok();
    ::umask(usual);
    ASSERT_TRUE(started);
    for (const auto& [path, mode] :
         {std::pair{folder / "standin", 0700u}, std::pair{folder / "standin" / "standin.sqlite3", 0600u}}) {
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0) << path;
        EXPECT_EQ(info.st_mode & 0777, mode) << path;
    }
}

// Each password hash takes 64 MiB: a rush of sign-ins works through them a few at a time, rather than
// all at once (which took gigabytes).
TEST_F(StandinServerTest, ARushOfSignInsHashesAFewPasswordsAtATime) {
    ASSERT_TRUE(started);
    const auto peak = [] {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6)) * 1024;
        return 0l;
    };
    const long before = peak();
    const std::string body = "{\"email\": \"" + server->options().demoEmail + "\", \"password\": \"" +
                             server->options().demoPassword + "\"}";
    // A client of its own for each, so that each has a connection of its own and all arrive at once.
    std::vector<std::unique_ptr<CurlHttpClient>> clients;
    std::vector<HttpTransfer> logins;
    for (int i = 0; i < 24; ++i) {
        clients.push_back(std::make_unique<CurlHttpClient>());
        logins.push_back(clients.back()->Post(server->baseUrl() + "/vexlers/login", body, kHeaders));
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    const auto done = [&] {
        return std::all_of(logins.begin(), logins.end(),
                           [](const HttpTransfer& login) { return login->isDone(); });
    };
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        for (const auto& each : clients)
            each->Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    for (const HttpTransfer& login : logins)
        EXPECT_EQ(login->status(), 200) << login->error();
    const long grown = peak() - before;
    // Four at a time take 256 MiB at most; unbounded, the same rush took three times as much and more.
    EXPECT_LT(grown, 6l * 64 * 1024 * 1024) << grown / (1024 * 1024) << " MiB";
}

}  // namespace

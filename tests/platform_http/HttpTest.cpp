#include "platform/http/Http.h"
#include "platform/http/HttpUrl.h"
#include "platform/http/ScriptedHttpClient.h"
#include "platform/runtime/FrameSystem.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Starts one transfer at the start of the first frame, from the program's own system, as code polled
// at the start of a frame may.
class StartsAtFrameStart final : public FrameSystem {
  public:
    explicit StartsAtFrameStart(Engine& engine) : engine_(engine) {}
    void OnFrameStart() override {
        if (!transfer) transfer = Http::Of(engine_).client().Get("https://example.test/");
    }
    HttpTransfer transfer;

  private:
    Engine& engine_;
};

TEST(HttpTest, TheTransportIsAServiceFromStartUpPolledBeforeTheProgramsSystems) {
    testing_support::TestEngine test;
    auto client = std::make_unique<ScriptedHttpClient>();
    client->SetResponder([](const ScriptedHttpClient::Sent&) {
        return ScriptedHttpClient::Reply{200, "ok", {}};
    });
    Http::Of(test.engine()).Install(std::move(client));
    auto& system = test->AddSystem(std::make_unique<StartsAtFrameStart>(test.engine()));

    test.Step();
    ASSERT_TRUE(system.transfer);
    EXPECT_FALSE(system.transfer->isDone()) << "the transport was polled before the system started it";
    test.Step();
    EXPECT_TRUE(system.transfer->isDone());
    EXPECT_EQ(system.transfer->text(), "ok");
}

TEST(HttpUrlTest, OnlyHttpAndHttpsAddressesWithAHostPass) {
    for (const char* url : {"http://a", "https://api.example.com/vexlers/login", "HTTPS://Example.com"})
        EXPECT_TRUE(HttpUrl::IsHttpOrHttps(url)) << url;
    for (const char* url :
         {"", "http", "http://", "https:///path", "ftp://a", "xhttp://a", "file:///etc/passwd", "http://a b",
          "http://a\n", "/images/badges/x", "Badges/issueSpotter"})
        EXPECT_FALSE(HttpUrl::IsHttpOrHttps(url)) << url;
}

}  // namespace

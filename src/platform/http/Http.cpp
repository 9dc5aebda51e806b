#include "platform/http/Http.h"

#include "platform/http/CurlHttpClient.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/FrameSystem.h"

namespace platform {

class Http::Poller final : public FrameSystem {
  public:
    explicit Poller(Http& http) : http_(http) {}
    void OnFrameStart() override {
        if (http_.client_) http_.client_->Poll();
    }

  private:
    Http& http_;
};

// The engine clears its systems before its services, so the poller never outlives this object.
Http::Http(Engine& engine) {
    engine.AddSystem(std::make_unique<Poller>(*this));
}

Http::~Http() = default;

Http& Http::Of(Engine& engine) {
    return engine.Service<Http>();
}

HttpClient& Http::client() {
    if (!client_) client_ = std::make_unique<CurlHttpClient>();
    return *client_;
}

Result<void> Http::UseCurl(const HttpSettings& settings) {
    TRY_ASSIGN(client_, CurlHttpClient::Create(settings));
    return {};
}

void Http::Install(std::unique_ptr<HttpClient> client) {
    client_ = std::move(client);
}

}  // namespace platform

#include "platform/http/Http.h"

#include "platform/runtime/Engine.h"
#include "platform/runtime/FrameSystem.h"

#include <thread>

namespace platform {

// Moves the transfers on at the start of every frame, and is where the engine sleeps between frames.
class Http::Poller final : public FrameSystem, public IdleWaiter {
  public:
    explicit Poller(Http& http) : http_(http) {}
    void OnFrameStart() override {
        if (http_.client_) http_.client_->Poll();
    }
    Wake WaitUntil(TimePoint due) override {
        if (http_.client_) return http_.client_->WaitUntil(due);
        std::this_thread::sleep_until(due);
        return Wake::Due;
    }
    bool HasTransfersInFlight() const override {
        return http_.client_ && http_.client_->HasTransfersInFlight();
    }

  private:
    Http& http_;
};

// The engine clears its systems before its services, so the poller never outlives this object.
Http::Http(Engine& engine) : engine_(engine) {
    engine.SetIdleWaiter(&engine.AddSystem(std::make_unique<Poller>(*this)));
}

Http::~Http() {
    engine_.SetIdleWaiter(nullptr);
}

Http& Http::Of(Engine& engine) {
    return engine.Service<Http>();
}

HttpClient& Http::client() {
    if (!client_) {
        // Default settings can always be used.
        auto client = HttpClient::ForNetwork({});
        client_ = std::move(*client);
    }
    return *client_;
}

Result<void> Http::UseNetwork(const HttpSettings& settings) {
    TRY_ASSIGN(client_, HttpClient::ForNetwork(settings));
    return {};
}

void Http::Install(std::unique_ptr<HttpClient> client) {
    client_ = std::move(client);
}

}  // namespace platform

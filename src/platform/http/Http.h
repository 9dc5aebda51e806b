#pragma once

#include "platform/http/HttpClient.h"
#include "platform/http/HttpSettings.h"
#include "platform/runtime/Result.h"

#include <memory>

namespace platform {

class Engine;

// The engine's HTTP transport, polled at the start of every frame; an engine service (Http::Of(engine)).
// Its client is made on first use as the network's (HttpClient::ForNetwork) with default settings,
// unless a program chose its settings (UseNetwork) or a test installed its own.
class Http {
  public:
    explicit Http(Engine& engine);
    ~Http();

    static Http& Of(Engine& engine);

    HttpClient& client();
    // Fails, leaving the transport as it was, when the settings cannot be used.
    Result<void> UseNetwork(const HttpSettings& settings);
    // Replaces the transport; requests of the old one are given up.
    void Install(std::unique_ptr<HttpClient> client);

  private:
    class Poller;
    Engine& engine_;
    std::unique_ptr<HttpClient> client_;
};

}  // namespace platform

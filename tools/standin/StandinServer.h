#pragma once

#include "FaultPlan.h"
#include "StandinStore.h"
#include "platform/runtime/Result.h"

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace standin {

struct StandinOptions {
    std::string host = "127.0.0.1";
    int port = 0;  // 0: any free port
    std::filesystem::path dataDir;
    // HTTPS when both are given.
    std::string certFile;
    std::string keyFile;
    // Made at random when empty.
    std::string apiKey;
    std::string geocodingKey;
    std::string adminToken;
    std::string demoEmail = "demo@example.com";
    std::string demoPassword;
    // The learning record store's key and secret (Basic authentication of /statements); random when
    // empty.
    std::string lrsKey;
    std::string lrsSecret;
    std::vector<std::pair<std::string, Fault>> faults;
    // The origins of the web pages that may call it from a browser (CorsPolicy).
    std::vector<std::string> allowedOrigins;
    // How long a connection may take to bring its next request whole (from its opening or its last
    // answer) before it is cut off.
    double requestSeconds = 10;
    bool verbose = false;
};

// The stand-in for the platform's web service and the geocoding service on one port: the seven
// endpoints, the reverse geocoding path, badge and ad images, a learning record store's statements
// resource (/statements), and an admin interface (faults, the certificate outbox, recorded events,
// accounts) guarded by its own token.
class StandinServer {
  public:
    explicit StandinServer(StandinOptions options);
    ~StandinServer();
    StandinServer(const StandinServer&) = delete;
    StandinServer& operator=(const StandinServer&) = delete;

    // Opens the data, seeds the demo account and content, binds and serves on a thread of its own.
    platform::Result<void> Start();
    void Stop();

    int port() const;
    // "http://127.0.0.1:PORT" (https with a certificate).
    std::string baseUrl() const;
    const StandinOptions& options() const;
    StandinStore& store();
    FaultPlan& faults();

    // The settings file a client needs to talk to this stand-in.
    std::string ClientSettingsJson(const std::string& caFile = {}) const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace standin

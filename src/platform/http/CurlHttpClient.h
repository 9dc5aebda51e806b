#pragma once

#include "platform/http/HttpClient.h"
#include "platform/http/HttpSettings.h"
#include "platform/runtime/Result.h"

#include <cstddef>
#include <memory>

namespace platform {

// HTTP over libcurl's multi interface, driven from the main thread: a request starts inside Get or
// Post, and Poll moves every transfer on without blocking. Only http and https are spoken; peers and
// host names are verified, and a redirect is followed only within the request's origin, so that its
// headers and body never go to another host or from https to plain http. Connections are kept and
// reused between requests.
class CurlHttpClient final : public HttpClient {
  public:
    // A client whose settings can be used; fails when the extra authorities cannot be read.
    static Result<std::unique_ptr<CurlHttpClient>> Create(HttpSettings settings);
    // Every request of a client whose extra authorities cannot be read fails with that reason.
    explicit CurlHttpClient(HttpSettings settings = {});
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    HttpTransfer Get(std::string url, const HttpHeaderList& headers = {}) override;
    HttpTransfer Post(std::string url, std::string body, const HttpHeaderList& headers) override;
    void Poll() override;
    // Sleeps in libcurl's poll on the transfers' sockets, so that bytes are moved as they come.
    IdleWaiter::Wake WaitUntil(IdleWaiter::TimePoint due) override;

    // Transfers started and neither completed nor given up.
    std::size_t activeTransfers() const;
    bool HasTransfersInFlight() const override { return activeTransfers() > 0; }
    // New connections opened so far (a reused connection adds none).
    long connectionsOpened() const;

  private:
    struct Core;
    HttpTransfer Start(std::shared_ptr<HttpRequest> request, std::string body, const HttpHeaderList& headers);

    std::shared_ptr<Core> core_;
};

}  // namespace platform

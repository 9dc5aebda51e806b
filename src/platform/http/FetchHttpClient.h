#pragma once

#include "platform/http/HttpClient.h"
#include "platform/http/HttpSettings.h"

#include <map>
#include <memory>

namespace platform {

// HTTP through the browser's fetch, for the program running in a page. A request starts inside Get or
// Post; the browser carries it while frames go on, and Poll completes those that ended, at the start
// of a frame. The browser checks certificates and keeps connections; what curl does for the native
// build is kept where a page can: only http and https, safe headers, the size limit on an answer, and
// a redirect followed only within the request's origin (an API call's POST follows none).
class FetchHttpClient final : public HttpClient {
  public:
    explicit FetchHttpClient(HttpSettings settings = {});
    ~FetchHttpClient() override;
    FetchHttpClient(const FetchHttpClient&) = delete;
    FetchHttpClient& operator=(const FetchHttpClient&) = delete;

    HttpTransfer Get(std::string url, const HttpHeaderList& headers = {}) override;
    HttpTransfer Post(std::string url, std::string body, const HttpHeaderList& headers) override;
    void Poll() override;
    // A page never sleeps: the browser calls the next frame when it is time.
    IdleWaiter::Wake WaitUntil(IdleWaiter::TimePoint due) override;
    bool HasTransfersInFlight() const override { return !transfers_->empty(); }

  private:
    using Transfers = std::map<int, std::weak_ptr<HttpRequest>>;

    HttpTransfer Start(std::shared_ptr<HttpRequest> request, const std::string& body,
                       const HttpHeaderList& headers);
    void Finish(int id, HttpRequest& request);

    HttpSettings settings_;
    // Shared with the abort handlers, which may outlive the client.
    std::shared_ptr<Transfers> transfers_ = std::make_shared<Transfers>();
};

}  // namespace platform

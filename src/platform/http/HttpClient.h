#pragma once

#include "platform/http/HttpSettings.h"
#include "platform/http/HttpTransfer.h"
#include "platform/runtime/IdleWaiter.h"
#include "platform/runtime/Result.h"

#include <memory>
#include <string>
#include <string_view>
#include <thread>

namespace platform {

// What the client code needs of HTTP: a plain GET, a POST with a body and headers, polled once a
// frame. A request that cannot start (a scheme other than http or https, a header that would split
// the request) is done at once with its error; it never reaches the network.
class HttpClient {
  public:
    // The program's way onto the network: libcurl, or the browser's fetch in a page. Fails when the
    // settings cannot be used.
    static Result<std::unique_ptr<HttpClient>> ForNetwork(const HttpSettings& settings);

    virtual ~HttpClient() = default;
    // A GET without a body, with the headers given (none: a plain GET).
    virtual HttpTransfer Get(std::string url, const HttpHeaderList& headers = {}) = 0;
    virtual HttpTransfer Post(std::string url, std::string body, const HttpHeaderList& headers) = 0;
    // Moves transfers on and completes those that ended; the engine calls it at the start of a frame.
    virtual void Poll() {}
    // Sleeps until `due` or until its transfers need moving on, and moves them (see IdleWaiter). A
    // transport without sockets of its own just sleeps.
    virtual IdleWaiter::Wake WaitUntil(IdleWaiter::TimePoint due) {
        std::this_thread::sleep_until(due);
        return IdleWaiter::Wake::Due;
    }
    // Whether a request it started is still waiting for its answer.
    virtual bool HasTransfersInFlight() const { return false; }
};

}  // namespace platform

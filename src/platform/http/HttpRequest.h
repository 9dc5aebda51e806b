#pragma once

#include "platform/assets/Texture.h"
#include "platform/runtime/Result.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// Request headers in the order they are sent.
using HttpHeaderList = std::vector<std::pair<std::string, std::string>>;
// Response headers by name; the status line ("HTTP/1.1 404 Not Found") is under "STATUS".
using HttpResponseHeaders = std::map<std::string, std::string>;

// One HTTP transfer as its caller sees it: polled for isDone() once a frame, then read. Transports
// complete it on the main thread, at the start of a frame.
class HttpRequest {
  public:
    enum class Method { Get, Post };

    HttpRequest(Method method, std::string url) : method_(method), url_(std::move(url)) {}

    Method method() const { return method_; }
    const std::string& url() const { return url_; }

    bool isDone() const { return done_; }
    // After done: why the transfer failed, empty when it did not. A response with an HTTP error
    // status (400 and above) counts as failed and gives its status line here, as well as its body.
    const std::string& error() const { return error_; }
    const std::string& text() const { return body_; }
    const HttpResponseHeaders& headers() const { return headers_; }
    // The status code of the response; 0 when none arrived.
    int status() const;
    // The body decoded as an image; fails when it is not one or declares more than `maxPixels`.
    Result<std::shared_ptr<Texture>> DecodeTexture(
        std::uint64_t maxPixels = Texture::kDefaultMaxPixels) const;

    // Gives the transfer up: the transport drops and frees it at once; it never completes.
    void Abort();
    bool aborted() const { return aborted_; }

    // For transports.
    void Complete(std::string error, std::string body, HttpResponseHeaders headers);
    void SetAbortHandler(std::function<void()> handler) { abortHandler_ = std::move(handler); }

  private:
    Method method_;
    std::string url_;
    bool done_ = false;
    bool aborted_ = false;
    std::string error_;
    std::string body_;
    HttpResponseHeaders headers_;
    std::function<void()> abortHandler_;
};

}  // namespace platform

#pragma once

#include "platform/http/HttpClient.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// A transport for tests: records every request, and answers only when the test says so, either by
// hand (Respond, Fail) or through a responder that answers requests at the next poll.
class ScriptedHttpClient final : public HttpClient {
  public:
    struct Sent {
        std::shared_ptr<HttpRequest> request;
        std::string body;
        HttpHeaderList headers;
        const std::string& url() const { return request->url(); }
        bool isGet() const { return request->method() == HttpRequest::Method::Get; }
        bool pending() const { return !request->isDone() && !request->aborted(); }
    };
    struct Reply {
        int status = 200;
        std::string body;
        HttpResponseHeaders headers;
    };
    // Answers a request at the poll after it was sent; none leaves it unanswered.
    using Responder = std::function<std::optional<Reply>(const Sent&)>;

    HttpTransfer Get(std::string url, const HttpHeaderList& headers = {}) override;
    HttpTransfer Post(std::string url, std::string body, const HttpHeaderList& headers) override;
    void Poll() override;

    void SetResponder(Responder responder) { responder_ = std::move(responder); }

    const std::vector<Sent>& sent() const { return sent_; }
    const Sent& last() const { return sent_.back(); }
    std::size_t pendingCount() const;

    // Answers request `index` (in the order sent) with a status line for `status`, its body and
    // headers; a status of 400 or more also reports the status line as the error, as curl does.
    void Respond(std::size_t index, int status, std::string body = {}, HttpResponseHeaders headers = {});
    // Fails request `index` without any response, as a refused connection does.
    void Fail(std::size_t index, std::string error);

    static std::string StatusLine(int status);

  private:
    HttpTransfer Record(std::shared_ptr<HttpRequest> request, std::string body, HttpHeaderList headers);

    std::vector<Sent> sent_;
    std::deque<std::size_t> awaitingResponder_;
    Responder responder_;
};

}  // namespace platform

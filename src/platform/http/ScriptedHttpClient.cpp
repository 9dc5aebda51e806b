#include "platform/http/ScriptedHttpClient.h"

namespace platform {

HttpTransfer ScriptedHttpClient::Get(std::string url, const HttpHeaderList& headers) {
    return Record(std::make_shared<HttpRequest>(HttpRequest::Method::Get, std::move(url)), {}, headers);
}

HttpTransfer ScriptedHttpClient::Post(std::string url, std::string body, const HttpHeaderList& headers) {
    return Record(std::make_shared<HttpRequest>(HttpRequest::Method::Post, std::move(url)), std::move(body),
                  headers);
}

HttpTransfer ScriptedHttpClient::Record(std::shared_ptr<HttpRequest> request, std::string body,
                                        HttpHeaderList headers) {
    sent_.push_back({request, std::move(body), std::move(headers)});
    awaitingResponder_.push_back(sent_.size() - 1);
    return HttpTransfer(std::move(request));
}

void ScriptedHttpClient::Poll() {
    if (!responder_) return;
    // Only the requests sent before this poll: an answer never arrives in the frame that sent it.
    for (std::size_t count = awaitingResponder_.size(); count > 0; --count) {
        const std::size_t index = awaitingResponder_.front();
        awaitingResponder_.pop_front();
        if (!sent_[index].pending()) continue;
        if (auto reply = responder_(sent_[index])) {
            Respond(index, reply->status, std::move(reply->body), std::move(reply->headers));
        }
    }
}

std::size_t ScriptedHttpClient::pendingCount() const {
    std::size_t pending = 0;
    for (const Sent& sent : sent_)
        pending += sent.pending() ? 1 : 0;
    return pending;
}

std::string ScriptedHttpClient::StatusLine(int status) {
    const char* reason = "";
    switch (status) {
        case 200:
            reason = " OK";
            break;
        case 302:
            reason = " Found";
            break;
        case 401:
            reason = " Unauthorized";
            break;
        case 403:
            reason = " Forbidden";
            break;
        case 404:
            reason = " Not Found";
            break;
        case 500:
            reason = " Internal Server Error";
            break;
        default:
            break;
    }
    return "HTTP/1.1 " + std::to_string(status) + reason;
}

void ScriptedHttpClient::Respond(std::size_t index, int status, std::string body,
                                 HttpResponseHeaders headers) {
    headers["STATUS"] = StatusLine(status);
    std::string error = status >= 400 ? headers["STATUS"] : std::string();
    sent_.at(index).request->Complete(std::move(error), std::move(body), std::move(headers));
}

void ScriptedHttpClient::Fail(std::size_t index, std::string error) {
    sent_.at(index).request->Complete(std::move(error), {}, {});
}

}  // namespace platform

/*
 * Carries HTTP requests through the page's own fetch, reached by the C functions below, which know
 * each transfer by an integer id. Start vets the address and headers, hands the request over and
 * files it under that id. Poll later asks which ids are done, and Finish turns the outcome and
 * body into the request's completion. The map of ids is shared by Start, Poll, the destructor and
 * the abort handlers, and holds the requests weakly.
 */
#include "platform/http/FetchHttpClient.h"

#include "platform/data/Json.h"
#include "platform/http/HttpUrl.h"

#include <cstdlib>

// The page's side of a transfer (web/runtime/library.js).
extern "C" {
int brelvox_fetch_start(const char* method, const char* url, const char* headers, const char* body,
                        int bodyLength, double maxBytes, int followRedirects);
int brelvox_fetch_done(int id);
char* brelvox_fetch_outcome(int id);
int brelvox_fetch_body_size(int id);
void brelvox_fetch_copy_body(int id, char* into);
void brelvox_fetch_forget(int id);
}

namespace platform {

namespace {

std::string HeadersJson(const HttpHeaderList& headers) {
    Json::Object members;
    for (const auto& [name, value] : headers)
        members.push_back({name, Json(value)});
    return Json(std::move(members)).Dump();
}

}  // namespace

FetchHttpClient::FetchHttpClient(HttpSettings settings) : settings_(std::move(settings)) {}

// Requests still under way are dropped on the page's side and not completed from here.
FetchHttpClient::~FetchHttpClient() {
    for (const auto& [id, request] : *transfers_)
        brelvox_fetch_forget(id);
    transfers_->clear();
}

HttpTransfer FetchHttpClient::Get(std::string url, const HttpHeaderList& headers) {
    return Start(std::make_shared<HttpRequest>(HttpRequest::Method::Get, std::move(url)), {}, headers);
}

HttpTransfer FetchHttpClient::Post(std::string url, std::string body, const HttpHeaderList& headers) {
    return Start(std::make_shared<HttpRequest>(HttpRequest::Method::Post, std::move(url)), body, headers);
}

HttpTransfer FetchHttpClient::Start(std::shared_ptr<HttpRequest> request, const std::string& body,
                                    const HttpHeaderList& headers) {
    if (!HttpUrl::IsHttpOrHttps(request->url())) {
        request->Complete("Only http and https addresses can be requested", {}, {});
        return HttpTransfer(std::move(request));
    }
    // Headers are checked before anything starts, so one unsafe header completes the request with
    // an error and no id is ever taken.
    for (const auto& [name, value] : headers) {
        if (!HttpUrl::IsSafeHeader(name, value)) {
            request->Complete("Refused the request header '" + name +
                                  "': a name must be a token and a value may not hold a line break",
                              {}, {});
            return HttpTransfer(std::move(request));
        }
    }
    const bool post = request->method() == HttpRequest::Method::Post;
    // An API call's body goes to the address it was meant for or nowhere: its redirects are refused.
    const int id = brelvox_fetch_start(
        post ? "POST" : "GET", request->url().c_str(), HeadersJson(headers).c_str(), body.data(),
        static_cast<int>(body.size()), static_cast<double>(settings_.maxResponseBytes), post ? 0 : 1);
    transfers_->emplace(id, request);
    // The handler holds the map weakly and the id by value, so it keeps neither client nor request
    // alive. Once the client is gone, only the page's side is told.
    request->SetAbortHandler([transfers = std::weak_ptr<Transfers>(transfers_), id] {
        if (const auto live = transfers.lock()) live->erase(id);
        brelvox_fetch_forget(id);
    });
    return HttpTransfer(std::move(request));
}

void FetchHttpClient::Poll() {
    // Ids are gathered first because the second loop erases from the map.
    std::vector<int> finished;
    for (const auto& [id, request] : *transfers_)
        if (brelvox_fetch_done(id)) finished.push_back(id);
    for (const int id : finished) {
        const auto found = transfers_->find(id);
        // A request nobody holds any more locks to null; its result is skipped, but the page still
        // forgets the id.
        const std::shared_ptr<HttpRequest> request = found->second.lock();
        transfers_->erase(found);
        if (request) Finish(id, *request);
        // Forgetting comes last, as Finish reads the outcome and body by this id.
        brelvox_fetch_forget(id);
    }
}

void FetchHttpClient::Finish(int id, HttpRequest& request) {
    // The string is owned here and released with free once parsed.
    char* outcome = brelvox_fetch_outcome(id);
    const auto parsed = ParseJson(outcome);
    std::free(outcome);
    if (!parsed) {
        request.Complete("the browser gave no readable outcome", {}, {});
        return;
    }
    std::string error = parsed->Find("error") ? parsed->Find("error")->AsText() : std::string();
    HttpResponseHeaders headers;
    const Json* status = parsed->Find("status");
    // Without a status the received headers are left out too.
    if (status && !status->AsText().empty()) {
        headers["STATUS"] = status->AsText();
        if (const Json* received = parsed->Find("headers"); received && received->isObject()) {
            for (const Json::Member& member : received->AsObject())
                headers[member.key] = member.value.AsText();
        }
    }
    std::string body(static_cast<std::size_t>(brelvox_fetch_body_size(id)), '\0');
    if (!body.empty()) brelvox_fetch_copy_body(id, body.data());
    request.Complete(std::move(error), std::move(body), std::move(headers));
}

IdleWaiter::Wake FetchHttpClient::WaitUntil(IdleWaiter::TimePoint) {
    return IdleWaiter::Wake::Due;
}

}  // namespace platform

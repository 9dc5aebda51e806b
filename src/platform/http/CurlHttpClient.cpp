#include "platform/http/CurlHttpClient.h"

#include "platform/http/HttpUrl.h"

#include <curl/curl.h>

#include <cctype>
#include <chrono>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>

namespace platform {

namespace {

void EnsureCurlGlobal() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

std::optional<std::string> ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The authorities a peer may chain to: the system's bundle and the extra ones, in one list, so that
// an extra file adds to the system's trust rather than replacing it. Empty without extra ones: libcurl
// then uses the system's bundle itself.
Result<std::string> TrustedAuthorities(const HttpSettings& settings) {
    if (settings.extraCaFile.empty()) return std::string();
    const auto extra = ReadFile(settings.extraCaFile.c_str());
    if (!extra) return Error("Cannot read the certificate authorities in " + settings.extraCaFile);
    std::string systemFile = settings.systemCaFile;
    if (systemFile.empty()) {
        CURL* probe = curl_easy_init();
        char* bundle = nullptr;
        if (probe && curl_easy_getinfo(probe, CURLINFO_CAINFO, &bundle) == CURLE_OK && bundle)
            systemFile = bundle;
        curl_easy_cleanup(probe);
    }
    std::string authorities;
    if (const auto system = ReadFile(systemFile.c_str())) authorities = *system + "\n";
    return authorities + *extra;
}

// Scheme, host and port: the parts two addresses must share for a request to follow from one to the
// other.
std::optional<std::string> Origin(const char* url) {
    CURLU* parsed = curl_url();
    if (!parsed) return std::nullopt;
    std::optional<std::string> origin;
    if (curl_url_set(parsed, CURLUPART_URL, url, 0) == CURLUE_OK) {
        char* scheme = nullptr;
        char* host = nullptr;
        char* port = nullptr;
        if (curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
            curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK &&
            curl_url_get(parsed, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK) {
            std::string text = std::string(scheme) + "://" + host + ":" + port;
            for (char& c : text)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            origin = std::move(text);
        }
        curl_free(scheme);
        curl_free(host);
        curl_free(port);
    }
    curl_url_cleanup(parsed);
    return origin;
}

// The host of an address, for messages.
std::string HostOf(const char* url) {
    std::string text(url);
    const auto start = text.find("://");
    if (start == std::string::npos) return text;
    const auto end = text.find_first_of("/?#", start + 3);
    return text.substr(start + 3, end == std::string::npos ? std::string::npos : end - start - 3);
}

bool IsRedirect(long status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// What a failed transfer says, with the check that failed named for a refused secure connection.
std::string TransferError(CURLcode result, const char* detail) {
    const std::string text = detail && *detail ? detail : curl_easy_strerror(result);
    switch (result) {
        case CURLE_PEER_FAILED_VERIFICATION:
            return "the server's certificate was refused (" + text + ")";
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
            return "the secure connection failed (" + text + ")";
        default:
            return text;
    }
}

// One transfer in flight: what curl reads from and writes into while it runs.
struct Transfer {
    std::shared_ptr<HttpRequest> request;
    std::string body;
    curl_slist* headerList = nullptr;
    std::string received;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
    HttpResponseHeaders headers;
    int redirects = 0;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    ~Transfer() { curl_slist_free_all(headerList); }
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    if (transfer.received.size() + size * count > transfer.maxBytes) {
        transfer.tooLarge = true;
        return 0;  // curl ends the transfer with a write error
    }
    transfer.received.append(data, size * count);
    return size * count;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::string_view line(data, size * count);
    // Each response of a redirect chain (and an interim 100 Continue) starts with its status line;
    // only the last response's headers are kept.
    if (line.rfind("HTTP/", 0) == 0) {
        transfer.headers.clear();
        transfer.headers["STATUS"] = Trim(line);
        return line.size();
    }
    const auto colon = line.find(':');
    if (colon == std::string_view::npos) return line.size();
    const std::string name = Trim(line.substr(0, colon));
    const std::string value = Trim(line.substr(colon + 1));
    if (name.empty() || name == "STATUS") return line.size();
    auto [entry, added] = transfer.headers.try_emplace(name, value);
    if (!added) entry->second += ", " + value;
    return line.size();
}

}  // namespace

struct CurlHttpClient::Core {
    CURLM* multi = nullptr;
    HttpSettings settings;
    std::map<CURL*, std::unique_ptr<Transfer>> transfers;
    long connectionsOpened = 0;
    // Transfers that ended with an outcome, and how many of them a frame or a wait has been told of:
    // a wait returns at once for an answer nobody has seen yet, even one that came within the call
    // that started its request, and tells each answer once.
    unsigned long long completed = 0;
    unsigned long long completedTold = 0;

    bool TellNewAnswers() {
        if (completed == completedTold) return false;
        completedTold = completed;
        return true;
    }

    std::string authorities;
    std::string setupError;

    Core(HttpSettings chosen, Result<std::string> trusted) : settings(std::move(chosen)) {
        if (trusted) {
            authorities = *std::move(trusted);
        } else {
            setupError = trusted.error().message();
        }
    }

    ~Core() {
        while (!transfers.empty())
            Remove(transfers.begin()->first);
        if (multi) curl_multi_cleanup(multi);
    }

    // libcurl (and the TLS library it starts) is set up for the first transfer that leaves, not for a
    // client that only ever refuses what it is asked (an address that is no http or https one).
    CURLM* Multi() {
        if (!multi) {
            EnsureCurlGlobal();
            multi = curl_multi_init();
        }
        return multi;
    }

    void Remove(CURL* easy) {
        const auto found = transfers.find(easy);
        if (found == transfers.end()) return;
        CountConnections(easy);
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        transfers.erase(found);
    }

    void CountConnections(CURL* easy) {
        long connects = 0;
        curl_easy_getinfo(easy, CURLINFO_NUM_CONNECTS, &connects);
        connectionsOpened += connects;
    }

    void Configure(CURL* easy, Transfer& transfer) const {
        curl_easy_setopt(easy, CURLOPT_URL, transfer.request->url().c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirects are followed here, one at a time, after their target is checked.
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!authorities.empty()) {
            curl_blob blob{const_cast<char*>(authorities.data()), authorities.size(), CURL_BLOB_NOCOPY};
            curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &blob);
        }
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(settings.maxResponseBytes));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_USERAGENT, settings.userAgent.c_str());
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorBuffer);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
        if (transfer.request->method() == HttpRequest::Method::Post) {
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer.body.data());
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(transfer.body.size()));
        }
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headerList);
    }

    // A redirect within the request's origin starts over at its target, with the same transfer; one
    // anywhere else ends the transfer without an answer, so nothing of the request goes there.
    // None when the redirect is being followed.
    std::optional<std::string> Redirect(CURL* easy, Transfer& transfer, long status) {
        char* target = nullptr;
        char* current = nullptr;
        curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &target);
        curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &current);
        if (!target || !current) return "a redirect without a target";
        const auto from = Origin(current);
        const auto to = Origin(target);
        if (!from || !to || *from != *to) {
            const bool downgrade = std::string_view(current).starts_with("https:") &&
                                   !std::string_view(target).starts_with("https:");
            return std::string(downgrade ? "refused a redirect from https to http: "
                                         : "refused a redirect to ") +
                   "another host: " + HostOf(target);
        }
        if (transfer.redirects >= settings.maxRedirects)
            return "more than " + std::to_string(settings.maxRedirects) + " redirects";
        ++transfer.redirects;
        const std::string next = target;
        CountConnections(easy);
        curl_multi_remove_handle(multi, easy);
        curl_easy_setopt(easy, CURLOPT_URL, next.c_str());
        // As browsers do: 307 and 308 repeat the request, the others fetch the target.
        if (status != 307 && status != 308) curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        transfer.received.clear();
        transfer.headers.clear();
        transfer.errorBuffer[0] = '\0';
        curl_multi_add_handle(multi, easy);
        return std::nullopt;
    }

    void Finish(CURL* easy, CURLcode result) {
        const auto found = transfers.find(easy);
        if (found == transfers.end()) return;
        Transfer& transfer = *found->second;
        std::string error;
        bool answered = true;
        if (transfer.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
            error = "the answer is larger than " + std::to_string(settings.maxResponseBytes) + " bytes";
            answered = false;
        } else if (result != CURLE_OK) {
            // Whatever came before the transfer broke off (a status line, some headers) is no answer:
            // a caller never takes a cut-off transfer for one that got through.
            error = TransferError(result, transfer.errorBuffer);
            answered = false;
        } else {
            long status = 0;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
            if (IsRedirect(status)) {
                const auto refused = Redirect(easy, transfer, status);
                if (!refused) return;
                error = *refused;
                answered = false;
            } else if (status >= 400) {
                const auto line = transfer.headers.find("STATUS");
                error =
                    line != transfer.headers.end() ? line->second : "HTTP error " + std::to_string(status);
            }
        }
        const std::shared_ptr<HttpRequest> request = transfer.request;
        std::string body = answered ? std::move(transfer.received) : std::string();
        HttpResponseHeaders headers = answered ? std::move(transfer.headers) : HttpResponseHeaders();
        Remove(easy);
        ++completed;
        request->Complete(std::move(error), std::move(body), std::move(headers));
    }

    void Poll() {
        if (transfers.empty()) return;
        int running = 0;
        curl_multi_perform(multi, &running);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
        }
    }
};

Result<std::unique_ptr<CurlHttpClient>> CurlHttpClient::Create(HttpSettings settings) {
    TRY(TrustedAuthorities(settings));
    return std::make_unique<CurlHttpClient>(std::move(settings));
}

CurlHttpClient::CurlHttpClient(HttpSettings settings) {
    auto trusted = TrustedAuthorities(settings);
    core_ = std::make_shared<Core>(std::move(settings), std::move(trusted));
}

CurlHttpClient::~CurlHttpClient() = default;

HttpTransfer CurlHttpClient::Get(std::string url, const HttpHeaderList& headers) {
    return Start(std::make_shared<HttpRequest>(HttpRequest::Method::Get, std::move(url)), {}, headers);
}

HttpTransfer CurlHttpClient::Post(std::string url, std::string body, const HttpHeaderList& headers) {
    return Start(std::make_shared<HttpRequest>(HttpRequest::Method::Post, std::move(url)), std::move(body),
                 headers);
}

HttpTransfer CurlHttpClient::Start(std::shared_ptr<HttpRequest> request, std::string body,
                                   const HttpHeaderList& headers) {
    if (!core_->setupError.empty()) {
        request->Complete(core_->setupError, {}, {});
        return HttpTransfer(std::move(request));
    }
    if (!HttpUrl::IsHttpOrHttps(request->url())) {
        request->Complete("Only http and https addresses can be requested", {}, {});
        return HttpTransfer(std::move(request));
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->request = request;
    transfer->body = std::move(body);
    transfer->maxBytes = core_->settings.maxResponseBytes;
    for (const auto& [name, value] : headers) {
        if (!HttpUrl::IsSafeHeader(name, value)) {
            request->Complete("Refused the request header '" + name +
                                  "': a name must be a token and a value " + "may not hold a line break",
                              {}, {});
            return HttpTransfer(std::move(request));
        }
        // "Name;" is how curl is told to send a header with an empty value.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        transfer->headerList = curl_slist_append(transfer->headerList, line.c_str());
    }
    // A body goes with the request at once instead of after an interim "100 Continue" answer.
    if (request->method() == HttpRequest::Method::Post)
        transfer->headerList = curl_slist_append(transfer->headerList, "Expect:");

    CURLM* const multi = core_->Multi();
    CURL* easy = multi ? curl_easy_init() : nullptr;
    if (!easy) {
        request->Complete("Cannot start a transfer: out of memory", {}, {});
        return HttpTransfer(std::move(request));
    }
    core_->Configure(easy, *transfer);
    core_->transfers.emplace(easy, std::move(transfer));
    curl_multi_add_handle(multi, easy);
    request->SetAbortHandler([weak = std::weak_ptr<Core>(core_), easy] {
        if (auto core = weak.lock()) core->Remove(easy);
    });
    // The request leaves now, inside the call that made it, not at the next frame.
    core_->Poll();
    return HttpTransfer(std::move(request));
}

void CurlHttpClient::Poll() {
    core_->Poll();
    core_->TellNewAnswers();
}

IdleWaiter::Wake CurlHttpClient::WaitUntil(IdleWaiter::TimePoint due) {
    if (core_->TellNewAnswers()) return IdleWaiter::Wake::Answer;
    const auto now = std::chrono::steady_clock::now();
    if (now >= due) return IdleWaiter::Wake::Due;
    // Rounded up, so that a wake for the due time comes after it; libcurl shortens the wait on its own
    // when one of its timers (a connection attempt, a time-out) falls earlier.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(due - now).count();
    if (!core_->multi) {
        // Nothing has ever left: nothing can answer.
        std::this_thread::sleep_until(due);
        return IdleWaiter::Wake::Due;
    }
    int ready = 0;
    curl_multi_poll(core_->multi, nullptr, 0, static_cast<int>(left), &ready);
    core_->Poll();
    if (core_->TellNewAnswers()) return IdleWaiter::Wake::Answer;
    return std::chrono::steady_clock::now() >= due ? IdleWaiter::Wake::Due : IdleWaiter::Wake::Activity;
}

std::size_t CurlHttpClient::activeTransfers() const {
    return core_->transfers.size();
}

long CurlHttpClient::connectionsOpened() const {
    return core_->connectionsOpened;
}

}  // namespace platform

#include "StandinServer.h"

#include "ConnectionWatch.h"
#include "CorsPolicy.h"
#include "PlatformService.h"
#include "PngImage.h"
#include "StatementsResource.h"
#include "platform/data/Json.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sodium.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <thread>

namespace standin {

using platform::Json;

namespace {

std::string RandomText(std::size_t length, std::string_view alphabet) {
    std::string text;
    for (std::size_t i = 0; i < length; ++i)
        text += alphabet[randombytes_uniform(static_cast<std::uint32_t>(alphabet.size()))];
    return text;
}

constexpr std::string_view kAlphanumeric = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// A request's body may be this large at most; the service's requests are a few hundred bytes.
constexpr std::size_t kMaxBodyBytes = 1u << 20;
// Connections served at once; more wait until one ends.
constexpr std::size_t kMaxOpenConnections = 128;
// How long a connection may idle or take to send its request.
constexpr time_t kIdleSeconds = 5;

std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

int LocalPort(int fd) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) return -1;
    if (address.ss_family == AF_INET) return ntohs(reinterpret_cast<sockaddr_in*>(&address)->sin_port);
    if (address.ss_family == AF_INET6) return ntohs(reinterpret_cast<sockaddr_in6*>(&address)->sin6_port);
    return -1;
}

int PeerPort(int fd) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getpeername(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) return -1;
    if (address.ss_family == AF_INET) return ntohs(reinterpret_cast<sockaddr_in*>(&address)->sin_port);
    if (address.ss_family == AF_INET6) return ntohs(reinterpret_cast<sockaddr_in6*>(&address)->sin6_port);
    return -1;
}

// The server library hands handlers no socket, so a dropped connection is found among the process's
// sockets by its two ports, and shut down before any answer is written.
void DropConnection(const httplib::Request& request) {
    if (request.ssl) {
        ::shutdown(SSL_get_fd(request.ssl), SHUT_RDWR);
        return;
    }
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        int fd = -1;
        const std::string name = entry.path().filename().string();
        if (std::sscanf(name.c_str(), "%d", &fd) != 1) continue;
        struct stat info {};
        if (fstat(fd, &info) != 0 || !S_ISSOCK(info.st_mode)) continue;
        if (LocalPort(fd) == request.local_port && PeerPort(fd) == request.remote_port) {
            ::shutdown(fd, SHUT_RDWR);
            return;
        }
    }
}

void SendJson(httplib::Response& response, int status, const Json& body) {
    response.status = status;
    response.set_content(body.Dump(), "application/json");
}

bool ValidImageName(const std::string& name) {
    if (name.size() < 5 || name.substr(name.size() - 4) != ".png") return false;
    for (const char c : name.substr(0, name.size() - 4)) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') return false;
    }
    return true;
}

// The filters and the page of a GET of the statements resource, from its query.
StatementQuery QueryOf(const httplib::Request& request) {
    const auto number = [&request](const char* name) -> std::int64_t {
        const std::string text = request.get_param_value(name);
        return text.empty() ? 0 : std::max<std::int64_t>(0, std::strtoll(text.c_str(), nullptr, 10));
    };
    StatementQuery query;
    query.registration = request.get_param_value("registration");
    query.since = request.get_param_value("since");
    query.activity = request.get_param_value("activity");
    query.relatedActivities = request.get_param_value("related_activities") == "true";
    query.before = number("cursor");
    query.limit = static_cast<std::size_t>(number("limit"));
    return query;
}

}  // namespace

struct StandinServer::Impl {
    StandinOptions options;
    std::unique_ptr<StandinStore> store;
    std::unique_ptr<PlatformService> service;
    std::unique_ptr<StatementsResource> statements;
    // Before the server, whose handlers use it.
    std::unique_ptr<CorsPolicy> cors;
    std::unique_ptr<httplib::Server> server;
    std::unique_ptr<ConnectionWatch> watch;
    FaultPlan faults;
    std::thread thread;
    int port = 0;
    bool secure = false;
    std::mutex stopMutex;
    std::condition_variable stopSignal;
    bool stopping = false;

    // Waits the fault's delay, or less when the server is stopping.
    void Delay(double seconds) {
        std::unique_lock lock(stopMutex);
        stopSignal.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return stopping; });
    }

    // Applies the request's fault; true when the fault answered (or dropped) the request itself.
    bool ApplyFault(const httplib::Request& request, httplib::Response& response) {
        const auto fault = faults.Take(request.path);
        if (!fault) return false;
        if (fault->delaySeconds > 0) Delay(fault->delaySeconds);
        if (fault->drop) {
            DropConnection(request);
            return true;
        }
        if (!fault->redirect.empty()) {
            // A 3xx status given with the redirect is its status (307 and 308 repeat a POST).
            const bool redirectStatus = fault->status >= 300 && fault->status < 400;
            response.set_redirect(fault->redirect, redirectStatus ? fault->status : 302);
            return true;
        }
        if (!fault->body.empty()) {
            response.status = fault->status != 0 ? fault->status : 200;
            response.set_content(fault->body, "application/json");
            return true;
        }
        if (fault->status != 0) {
            Json body = Json::MakeObject();
            body.AddMember("message", "Injected fault");
            SendJson(response, fault->status, body);
            return true;
        }
        if (fault->malformed) {
            response.status = 200;
            response.set_content("{\"code\": 10", "application/json");
            return true;
        }
        return false;
    }

    // Image addresses name the service as it was configured; a request's own Host header never
    // decides where a client is sent.
    std::string ImageBase() const {
        return std::string(secure ? "https://" : "http://") + options.host + ":" + std::to_string(port);
    }

    // Every route's handler runs inside the connection watch's Began and Ended: a request being
    // handled is never cut by its deadline, and an answered one starts the next request's.
    httplib::Server::Handler Watched(httplib::Server::Handler handler) {
        return [this, handler = std::move(handler)](const httplib::Request& request,
                                                    httplib::Response& response) {
            // Ended however the handler leaves, so that a throwing one does not keep its connection uncut.
            struct Handling {
                ConnectionWatch* watch;
                int port;
                ~Handling() {
                    if (watch) watch->Ended(port);
                }
            } handling{watch.get(), request.remote_port};
            if (watch) watch->Began(request.remote_port);
            handler(request, response);
        };
    }
    void Post(const std::string& pattern, httplib::Server::Handler handler) {
        server->Post(pattern, Watched(std::move(handler)));
    }
    void Get(const std::string& pattern, httplib::Server::Handler handler) {
        server->Get(pattern, Watched(std::move(handler)));
    }

    using Endpoint = std::function<ServiceAnswer(const Json*, const httplib::Request&)>;

    void AddEndpoint(const std::string& path, Endpoint endpoint) {
        Post(path, [this, path, endpoint](const httplib::Request& request, httplib::Response& response) {
            if (ApplyFault(request, response)) return;
            if (request.get_header_value("x-api-key") != options.apiKey) {
                Json body = Json::MakeObject();
                body.AddMember("message", "Forbidden");
                SendJson(response, 403, body);
                return;
            }
            const auto parsed = platform::ParseJson(request.body);
            const Json* body = parsed && parsed->isObject() ? &*parsed : nullptr;
            const ServiceAnswer answer = endpoint(body, request);
            SendJson(response, answer.status, answer.body);
            if (options.verbose) {
                const Json* code = answer.body.Find("code");
                std::printf("standin: POST %s %d %s\n", path.c_str(), answer.status,
                            code ? code->AsText().c_str() : "-");
                std::fflush(stdout);
            }
        });
    }

    bool Admitted(const httplib::Request& request, httplib::Response& response) const {
        const std::string token = request.get_header_value("x-admin-token");
        if (!token.empty() && token.size() == options.adminToken.size() &&
            sodium_memcmp(token.data(), options.adminToken.data(), token.size()) == 0) {
            return true;
        }
        Json body = Json::MakeObject();
        body.AddMember("message", "Forbidden");
        SendJson(response, 403, body);
        return false;
    }

    void AddRoutes() {
        AddEndpoint("/vexlers/login", [this](const Json* body, const auto&) { return service->Login(body); });
        AddEndpoint("/vexlers/getprofile",
                    [this](const Json* body, const auto&) { return service->GetProfile(body); });
        AddEndpoint("/vexlers/registergame",
                    [this](const Json* body, const auto&) { return service->RegisterGame(body); });
        AddEndpoint("/vexlers/event",
                    [this](const Json* body, const auto&) { return service->Event(body, ImageBase()); });
        AddEndpoint("/vexlers/refreshtoken",
                    [this](const Json* body, const auto&) { return service->RefreshToken(body); });
        AddEndpoint("/vexlers/sendcertificateemail",
                    [this](const Json* body, const auto&) { return service->SendCertificateEmail(body); });
        AddEndpoint("/vexlers/getad",
                    [this](const Json* body, const auto&) { return service->GetAd(body, ImageBase()); });

        Get("/maps/api/geocode/json", [this](const httplib::Request& request, httplib::Response& response) {
            if (ApplyFault(request, response)) return;
            SendJson(response, 200,
                     service->Geocode(request.get_param_value("latlng"), request.get_param_value("key"),
                                      options.geocodingKey));
        });
        Get(R"(/images/(badges|ads)/([^/]+))",
            [this](const httplib::Request& request, httplib::Response& response) {
                if (ApplyFault(request, response)) return;
                const std::string kind = request.matches[1];
                const std::string name = request.matches[2];
                if (!ValidImageName(name)) {
                    response.status = 404;
                    return;
                }
                const auto color = PngImage::ColorOf(name);
                // The sizes the shell shows them at: a tray's picture, and the ad window's large one.
                const std::string png = kind == "badges"              ? PngImage::Medal(256, color)
                                        : name.rfind("tray-", 0) == 0 ? PngImage::Poster(356, 146, color)
                                                                      : PngImage::Poster(560, 260, color);
                response.set_content(png, "image/png");
            });
        AddStatementRoutes();
        AddAdminRoutes();
    }

    void AddStatementRoutes() {
        const auto answer = [](httplib::Response& response, const ServiceAnswer& answer) {
            response.set_header("X-Experience-API-Version", StatementsResource::kVersion);
            if (answer.status == 401) response.set_header("WWW-Authenticate", "Basic realm=\"xAPI\"");
            if (!answer.text.empty()) {
                response.status = answer.status;
                response.set_content(answer.text, "application/json");
                return;
            }
            SendJson(response, answer.status, answer.body);
        };
        Post("/statements", [this, answer](const httplib::Request& request, httplib::Response& response) {
            if (ApplyFault(request, response)) return;
            answer(response,
                   statements->Post(request.get_header_value("Authorization"),
                                    request.get_header_value("X-Experience-API-Version"), request.body));
        });
        Get("/statements", [this, answer](const httplib::Request& request, httplib::Response& response) {
            if (ApplyFault(request, response)) return;
            answer(response,
                   statements->Get(request.get_header_value("Authorization"),
                                   request.get_header_value("X-Experience-API-Version"), QueryOf(request)));
        });
    }

    void AddAdminRoutes() {
        Post("/admin/faults", [this](const httplib::Request& request, httplib::Response& response) {
            if (!Admitted(request, response)) return;
            const auto parsed = platform::ParseJson(request.body);
            const Json* endpoint = parsed ? parsed->Find("endpoint") : nullptr;
            if (!endpoint || !endpoint->isString()) {
                Json body = Json::MakeObject();
                body.AddMember("message", "An \"endpoint\" is required");
                SendJson(response, 400, body);
                return;
            }
            const Json& fields = *parsed;
            Fault fault;
            if (const Json* v = fields.Find("delay")) fault.delaySeconds = v->AsDouble();
            if (const Json* v = fields.Find("status")) fault.status = static_cast<int>(v->AsInt());
            if (const Json* v = fields.Find("malformed")) fault.malformed = v->AsBool();
            if (const Json* v = fields.Find("drop")) fault.drop = v->AsBool();
            if (const Json* v = fields.Find("redirect")) fault.redirect = v->AsString();
            if (const Json* v = fields.Find("body")) fault.body = v->AsString();
            if (const Json* v = fields.Find("chance")) fault.chance = v->AsDouble();
            if (const Json* v = fields.Find("pick")) fault.pick = v->AsBool();
            if (const Json* v = fields.Find("count"))
                fault.count = v->AsInt() > 0 ? static_cast<int>(v->AsInt()) : -1;
            faults.Set(endpoint->AsString(), fault);
            SendJson(response, 200, Json::MakeObject());
        });
        Post("/admin/accounts", [this](const httplib::Request& request, httplib::Response& response) {
            if (!Admitted(request, response)) return;
            const auto parsed = platform::ParseJson(request.body);
            const Json* fields = parsed && parsed->isObject() ? &*parsed : nullptr;
            const auto text = [fields](std::string_view name) {
                const Json* member = fields ? fields->Find(name) : nullptr;
                return member ? member->AsText() : std::string();
            };
            if (text("email").empty() || text("password").empty()) {
                Json body = Json::MakeObject();
                body.AddMember("message", "\"email\" and \"password\" are required");
                SendJson(response, 400, body);
                return;
            }
            const auto account = store->UpsertAccount(text("email"), text("password"), text("firstName"),
                                                      text("lastName"), text("zipCode"));
            Json body = Json::MakeObject();
            body.AddMember("vxid", account ? account->vxid : std::string());
            SendJson(response, account ? 200 : 500, body);
        });
        Post("/admin/outbox", [this](const httplib::Request& request, httplib::Response& response) {
            if (!Admitted(request, response)) return;
            Json emails = Json::MakeArray();
            for (const OutboxEmail& email : store->Outbox()) {
                Json entry = Json::MakeObject();
                entry.AddMember("to", email.to);
                entry.AddMember("firstName", email.firstName);
                entry.AddMember("vxid", email.vxid);
                entry.AddMember("gameID", email.gameID);
                entry.AddMember("subject", email.subject);
                entry.AddMember("body", email.body);
                emails.PushBack(std::move(entry));
            }
            Json body = Json::MakeObject();
            body.AddMember("emails", std::move(emails));
            SendJson(response, 200, body);
        });
        Post("/admin/events", [this](const httplib::Request& request, httplib::Response& response) {
            if (!Admitted(request, response)) return;
            Json events = Json::MakeArray();
            for (const RecordedEvent& event : store->Events()) {
                Json entry = Json::MakeObject();
                entry.AddMember("vxid", event.vxid);
                entry.AddMember("game", event.game);
                entry.AddMember("event", event.name);
                const auto data = platform::ParseJson(event.data);
                entry.AddMember("data", data ? *data : Json());
                events.PushBack(std::move(entry));
            }
            Json body = Json::MakeObject();
            body.AddMember("events", std::move(events));
            SendJson(response, 200, body);
        });
    }
};

StandinServer::StandinServer(StandinOptions options) : impl_(std::make_unique<Impl>()) {
    impl_->options = std::move(options);
}

StandinServer::~StandinServer() {
    Stop();
}

platform::Result<void> StandinServer::Start() {
    Impl& impl = *impl_;
    StandinOptions& options = impl.options;
    if (sodium_init() < 0) return platform::Error("libsodium cannot start");
    // Its data (accounts, password hashes, tokens, statements) are the user's alone: a folder made for
    // them is private, and so is the database in it.
    std::error_code failure;
    const bool made = std::filesystem::create_directories(options.dataDir, failure);
    if (failure)
        return platform::Error("cannot create " + options.dataDir.string() + ": " + failure.message());
    if (made) ::chmod(options.dataDir.c_str(), 0700);
    TRY_ASSIGN(impl.store, StandinStore::Open(options.dataDir / "standin.sqlite3"));
    impl.service = std::make_unique<PlatformService>(*impl.store, &Now);
    impl.service->SeedContent();
    if (options.apiKey.empty()) options.apiKey = RandomText(40, kAlphanumeric);
    if (options.geocodingKey.empty())
        options.geocodingKey = "AIza" + RandomText(35, std::string(kAlphanumeric) + "-");
    if (options.adminToken.empty()) options.adminToken = RandomText(32, kAlphanumeric);
    if (options.demoPassword.empty()) options.demoPassword = RandomText(16, kAlphanumeric);
    if (options.lrsKey.empty()) options.lrsKey = RandomText(20, kAlphanumeric);
    if (options.lrsSecret.empty()) options.lrsSecret = RandomText(32, kAlphanumeric);
    if (!impl.store->UpsertAccount(options.demoEmail, options.demoPassword, "Dana", "Reyes", "98104"))
        return platform::Error("cannot seed the demo account");
    for (const auto& [endpoint, fault] : options.faults)
        impl.faults.Set(endpoint, fault);

    impl.secure = !options.certFile.empty() && !options.keyFile.empty();
    if (impl.secure) {
        impl.server = std::make_unique<httplib::SSLServer>(options.certFile.c_str(), options.keyFile.c_str());
    } else {
        impl.server = std::make_unique<httplib::Server>();
    }
    if (!impl.server->is_valid())
        return platform::Error("cannot use the certificate " + options.certFile + " with the key " +
                               options.keyFile);
    // One connection serves a whole run of calls, as a client that keeps its connections expects.
    impl.server->set_keep_alive_max_count(100000);
    // Headers and body leave at once instead of waiting on the client's delayed acknowledgement.
    impl.server->set_tcp_nodelay(true);
    // Each connection holds a worker while it is open, so a client that connects and says nothing, or
    // idles, is let go after a few seconds, and there are workers enough for many such at once.
    impl.server->set_keep_alive_timeout(kIdleSeconds);
    impl.server->set_read_timeout(kIdleSeconds);
    impl.server->new_task_queue = [] {
        return new httplib::ThreadPool(kMaxOpenConnections);
    };
    impl.server->set_payload_max_length(kMaxBodyBytes);
    // Only one server listens on a port: a second stand-in started on a port in use is refused,
    // rather than sharing it (the library's default lets both listen).
    impl.server->set_socket_options([](socket_t sock) {
        int yes = 1;
        ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    impl.AddRoutes();
    impl.cors = std::make_unique<CorsPolicy>(options.allowedOrigins);
    impl.cors->Install(*impl.server);
    impl.port = options.port == 0
                    ? impl.server->bind_to_any_port(options.host)
                    : (impl.server->bind_to_port(options.host, options.port) ? options.port : -1);
    if (impl.port <= 0)
        return platform::Error("cannot listen on " + options.host + ":" + std::to_string(options.port) +
                               (options.port != 0 ? " (is another server using the port?)" : ""));
    impl.watch = std::make_unique<ConnectionWatch>(
        impl.port, std::chrono::milliseconds(static_cast<long>(options.requestSeconds * 1000)));
    impl.statements =
        std::make_unique<StatementsResource>(*impl.store, options.lrsKey, options.lrsSecret, baseUrl(), &Now);
    impl.thread = std::thread([&impl] { impl.server->listen_after_bind(); });
    // A stop that comes before the server runs would be lost, and the server would run on.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!impl.server->is_running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (impl.server->is_running()) return {};
    return platform::Error("the server did not start listening");
}

void StandinServer::Stop() {
    Impl& impl = *impl_;
    {
        std::lock_guard lock(impl.stopMutex);
        impl.stopping = true;
    }
    impl.stopSignal.notify_all();
    if (impl.server) impl.server->stop();
    if (impl.thread.joinable()) impl.thread.join();
    impl.watch.reset();
}

int StandinServer::port() const {
    return impl_->port;
}

std::string StandinServer::baseUrl() const {
    return std::string(impl_->secure ? "https://" : "http://") + impl_->options.host + ":" +
           std::to_string(impl_->port);
}

const StandinOptions& StandinServer::options() const {
    return impl_->options;
}

StandinStore& StandinServer::store() {
    return *impl_->store;
}

FaultPlan& StandinServer::faults() {
    return impl_->faults;
}

std::string StandinServer::ClientSettingsJson(const std::string& caFile) const {
    Json settings = Json::MakeObject();
    settings.AddMember("apiBase", baseUrl());
    settings.AddMember("apiKey", impl_->options.apiKey);
    settings.AddMember("profileSite", baseUrl() + "/profile");
    settings.AddMember("geocodingBase", baseUrl());
    settings.AddMember("geocodingKey", impl_->options.geocodingKey);
    settings.AddMember("lrsEndpoint", baseUrl());
    if (!caFile.empty()) settings.AddMember("caFile", caFile);
    return settings.Dump();
}

}  // namespace standin

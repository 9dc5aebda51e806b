// The stand-in platform service: answers the client's requests on loopback so that the whole system
// runs on a machine with no platform account. See the README for how the scripts start it.

#include "CorsPolicy.h"
#include "FaultPlan.h"
#include "StandinServer.h"
#include "platform/data/Json.h"
#include "platform/runtime/CommandLine.h"
#include "platform/runtime/Result.h"

#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

namespace {

// Written beside its final name and renamed, so that a script that waits for the file never reads
// half of it; private to the user from the moment it is made, as it holds keys. A write that does not
// reach the file (a full disk) fails the start.
platform::Result<void> WritePrivateFile(const std::string& path, const std::string& text) {
    const std::string temporary = path + ".tmp";
    const std::string content = text + "\n";
    ::unlink(temporary.c_str());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return platform::Error("cannot write " + temporary + ": " + std::strerror(errno));
    std::size_t written = 0;
    while (written < content.size()) {
        const ssize_t wrote = ::write(fd, content.data() + written, content.size() - written);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) break;
        written += static_cast<std::size_t>(wrote);
    }
    const int writeError = errno;
    const bool whole = written == content.size() && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !whole) {
        ::unlink(temporary.c_str());
        return platform::Error("cannot write " + temporary + ": " +
                               std::strerror(whole ? errno : writeError));
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return platform::Error("cannot write " + path + ": " + std::strerror(errno));
    }
    return {};
}

// Tells the user why the service cannot go on, and gives back the exit status to end with.
int ReportFailure(const platform::Error& error, int exitStatus) {
    std::fprintf(stderr, "standin: %s\n", error.message().c_str());
    return exitStatus;
}

std::string InfoJson(const standin::StandinServer& server) {
    const standin::StandinOptions& options = server.options();
    platform::Json info = platform::Json::MakeObject();
    info.AddMember("port", server.port());
    info.AddMember("baseUrl", server.baseUrl());
    info.AddMember("apiKey", options.apiKey);
    info.AddMember("geocodingKey", options.geocodingKey);
    info.AddMember("adminToken", options.adminToken);
    info.AddMember("demoEmail", options.demoEmail);
    info.AddMember("demoPassword", options.demoPassword);
    info.AddMember("lrsEndpoint", server.baseUrl());
    info.AddMember("lrsKey", options.lrsKey);
    info.AddMember("lrsSecret", options.lrsSecret);
    return info.Dump();
}

}  // namespace

int main(int argc, char** argv) {
    standin::StandinOptions options;
    options.dataDir = "standin-data";
    std::string dataDir = options.dataDir.string();
    std::vector<std::string> faultTexts;
    std::string settingsFile;
    std::string settingsCaFile;
    std::string infoFile;

    CLI::App app{
        "The stand-in platform service: the platform's endpoints, geocoding and images on one port."};
    app.add_option("--host", options.host, "Address to listen on")->capture_default_str();
    app.add_option("--port", options.port, "Port to listen on; 0 takes a free one and prints it")
        ->capture_default_str()
        ->check(CLI::Range(0, 65535));
    app.add_option("--data-dir", dataDir, "Folder of the service's SQLite data")->capture_default_str();
    app.add_option("--cert", options.certFile, "PEM certificate: serve HTTPS (with --key)");
    app.add_option("--key", options.keyFile, "PEM private key of --cert");
    app.add_option("--api-key", options.apiKey, "API key the client must send (default: a random one)");
    app.add_option("--geocoding-key", options.geocodingKey, "Geocoding key (default: a random one)");
    app.add_option("--admin-token", options.adminToken,
                   "Token of the admin requests (default: a random one)");
    app.add_option("--demo-email", options.demoEmail, "E-mail of the seeded demo account")
        ->capture_default_str();
    app.add_option("--demo-password", options.demoPassword,
                   "Its password (default: a new random one each start)");
    app.add_option("--lrs-key", options.lrsKey, "Key of the learning record store (default: a random one)");
    app.add_option("--lrs-secret", options.lrsSecret,
                   "Secret of the learning record store (default: a new random one each start)");
    app.add_option("--fault", faultTexts,
                   "Inject a fault: ENDPOINT:delay=SECONDS|status=CODE|malformed|drop|redirect=URL|body=TEXT"
                   "[,count=N][,chance=P][,pick] (pick: one of the kinds given, at random, per request)");
    app.add_option("--write-settings", settingsFile, "Write the client's settings file here");
    app.add_option("--settings-ca-file", settingsCaFile,
                   "CA file the written settings tell the client to trust");
    app.add_option("--info-file", infoFile,
                   "Write port, keys, admin token, demo account and the learning record store's key and "
                   "secret here (JSON)");
    app.add_flag("--verbose", options.verbose, "Print one line per request answered");
    app.add_option("--allow-origin", options.allowedOrigins,
                   "Let pages of this origin (http://host:port) call it from a browser; repeatable")
        ->check([](const std::string& origin) {
            return standin::CorsPolicy::IsOrigin(origin)
                       ? std::string()
                       : "an origin is scheme://host[:port], not '" + origin + "'";
        });
    const auto goOn = platform::ParseCommandLine(app, argc, argv);
    if (!goOn) return ReportFailure(goOn.error(), 2);
    if (!*goOn) return 0;
    if (options.certFile.empty() != options.keyFile.empty())
        return ReportFailure(platform::Error("--cert and --key go together"), 2);
    options.dataDir = dataDir;
    for (const std::string& text : faultTexts) {
        auto fault = standin::FaultPlan::Parse(text);
        if (!fault) return ReportFailure(fault.error(), 2);
        options.faults.push_back(*std::move(fault));
    }

    // The signals are taken by sigwait below, not by whichever server thread they would hit.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    standin::StandinServer server(options);
    if (const auto started = server.Start(); !started) return ReportFailure(started.error(), 1);
    if (!settingsFile.empty()) {
        const auto written = WritePrivateFile(settingsFile, server.ClientSettingsJson(settingsCaFile));
        if (!written) return ReportFailure(written.error(), 1);
    }
    if (!infoFile.empty()) {
        if (const auto written = WritePrivateFile(infoFile, InfoJson(server)); !written)
            return ReportFailure(written.error(), 1);
    }
    std::printf("standin: listening on %s\n", server.baseUrl().c_str());
    std::printf("standin: port %d\n", server.port());
    std::printf("standin: demo account %s password %s\n", server.options().demoEmail.c_str(),
                server.options().demoPassword.c_str());
    std::printf("standin: learning record store at %s/statements, key %s\n", server.baseUrl().c_str(),
                server.options().lrsKey.c_str());
    if (!settingsFile.empty()) std::printf("standin: client settings in %s\n", settingsFile.c_str());
    std::fflush(stdout);

    int received = 0;
    sigwait(&signals, &received);
    server.Stop();
    return 0;
}

#include "Standin.h"

#include "platform/http/CurlHttpClient.h"

#include <chrono>
#include <filesystem>
#include <thread>

namespace e2e {

StandinProcess::StandinProcess(const std::vector<std::string>& extraArguments) {
    const std::string infoFile = (folder_ / "info.json").string();
    settingsFile_ = (folder_ / "settings.json").string();
    std::vector<std::string> argv = {
        STANDIN_BINARY,     "--port",     "0", "--data-dir", folder_.path().string(), "--info-file", infoFile,
        "--write-settings", settingsFile_};
    argv.insert(argv.end(), extraArguments.begin(), extraArguments.end());
    process_ = std::make_unique<Subprocess>(argv);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!std::filesystem::exists(infoFile) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const auto parsed = platform::ParseJson(folder_.Read("info.json"));
    if (!parsed) return;
    info_ = *parsed;
    // The client in these tests keeps its secrets in its data folder, never in the desktop's keyring.
    auto settings = platform::ParseJson(folder_.Read("settings.json"));
    if (!settings) return;
    (*settings)["credentialStorage"] = platform::Json("file");
    folder_.Write("settings.json", settings->Dump());
    ready_ = true;
}

std::string StandinProcess::Info(const std::string& member) const {
    const platform::Json* value = info_.Find(member);
    return value ? value->AsText() : std::string();
}

std::optional<platform::Json> StandinProcess::Admin(const std::string& path, const std::string& body) const {
    platform::CurlHttpClient client;
    const std::string url = baseUrl() + path;
    const platform::HttpHeaderList headers = {{"x-admin-token", Info("adminToken")},
                                              {"Content-Type", "application/json"}};
    platform::HttpTransfer transfer = client.Post(url, body, headers);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!transfer->isDone() && std::chrono::steady_clock::now() < deadline) {
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!transfer->isDone() || !transfer->error().empty()) return std::nullopt;
    auto parsed = platform::ParseJson(transfer->text());
    if (!parsed) return std::nullopt;
    return *parsed;
}

}  // namespace e2e

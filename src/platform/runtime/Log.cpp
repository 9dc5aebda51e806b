#include "platform/runtime/Log.h"

#include "platform/data/Json.h"

#include <fcntl.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>
#include <vector>

namespace platform {

std::string_view LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "DEBUG";
        case LogLevel::Message:
            return "MESSAGE";
        case LogLevel::Warning:
            return "WARNING";
        case LogLevel::Error:
            return "ERROR";
    }
    return "MESSAGE";
}

namespace {

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return spdlog::level::debug;
        case LogLevel::Message:
            return spdlog::level::info;
        case LogLevel::Warning:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
    }
    return spdlog::level::info;
}

std::shared_ptr<spdlog::sinks::sink> MakeConsoleSink(Log::Console console) {
    std::shared_ptr<spdlog::sinks::sink> sink;
    if (console == Log::Console::StandardOutput)
        sink = std::make_shared<spdlog::sinks::stdout_color_sink_mt>();
    if (console == Log::Console::StandardError)
        sink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    if (sink) sink->set_pattern("%^%v%$");
    return sink;
}

}  // namespace

struct Log::Impl {
    std::mutex mutex;
    std::shared_ptr<spdlog::sinks::sink> consoleSink;
    std::shared_ptr<spdlog::sinks::sink> fileSink;
    spdlog::logger logger{"engine"};
    std::vector<std::pair<ListenerId, Listener>> listeners;
    ListenerId nextListenerId = 1;
    std::vector<std::string> secrets;
    bool showDebug = false;

    void BlankSecrets(std::string& text) const {
        for (const std::string& secret : secrets) {
            for (auto at = text.find(secret); at != std::string::npos; at = text.find(secret, at))
                text.erase(at, secret.size());
        }
    }

    void RebuildSinks() {
        auto& sinks = logger.sinks();
        sinks.clear();
        if (consoleSink) sinks.push_back(consoleSink);
        if (fileSink) sinks.push_back(fileSink);
    }
};

Log::Log(Console console) : impl_(std::make_unique<Impl>()) {
    impl_->logger.set_level(spdlog::level::trace);
    impl_->logger.flush_on(spdlog::level::trace);
    impl_->consoleSink = MakeConsoleSink(console);
    impl_->RebuildSinks();
}

Log::~Log() = default;

void Log::Write(LogLevel level, std::string_view text) {
    std::string shown(text);
    std::vector<Listener> listeners;
    {
        std::lock_guard lock(impl_->mutex);
        impl_->BlankSecrets(shown);
        std::string line;
        line.reserve(shown.size() + 8);
        line.append(LevelName(level)).append(" ").append(shown);
        if (level != LogLevel::Debug || impl_->showDebug)
            impl_->logger.log(ToSpdlog(level), std::string_view(line));
        listeners.reserve(impl_->listeners.size());
        for (const auto& entry : impl_->listeners)
            listeners.push_back(entry.second);
    }
    // Listeners run outside the lock so that they may log or remove themselves.
    for (const auto& listener : listeners)
        listener(level, shown);
}

void Log::Blank(std::string_view secret) {
    if (secret.size() < kShortestSecret) return;
    // A secret echoed in an answer stands in the log as it does inside a JSON string.
    const std::string escaped = JsonEscaped(secret);
    std::lock_guard lock(impl_->mutex);
    for (const std::string& form : {std::string(secret), escaped}) {
        if (std::find(impl_->secrets.begin(), impl_->secrets.end(), form) == impl_->secrets.end())
            impl_->secrets.push_back(form);
    }
    // A longer secret that holds a shorter one goes first, so that none of it is left behind.
    std::sort(impl_->secrets.begin(), impl_->secrets.end(),
              [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
}

namespace {

// The log names the player (e-mail, name, postal code): a file made for it is the user's alone, and an
// existing one is made so. Anything but a regular file (a terminal, a pipe) is left as it is.
void MakePrivate(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0600);
    if (fd < 0) return;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) ::fchmod(fd, 0600);
    ::close(fd);
}

}  // namespace

Result<void> Log::OpenFile(const std::filesystem::path& path) {
    MakePrivate(path);
    try {
        auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path.string(), true);
        sink->set_pattern("%v");
        std::lock_guard lock(impl_->mutex);
        impl_->fileSink = std::move(sink);
        impl_->RebuildSinks();
        return {};
    } catch (const spdlog::spdlog_ex& error) {
        return platform::Error("Cannot open the log file " + path.string() + ": " + error.what());
    }
}

void Log::SetConsole(Console console) {
    std::lock_guard lock(impl_->mutex);
    impl_->consoleSink = MakeConsoleSink(console);
    impl_->RebuildSinks();
}

void Log::ShowDebug(bool show) {
    std::lock_guard lock(impl_->mutex);
    impl_->showDebug = show;
}

Log::ListenerId Log::AddListener(Listener listener) {
    std::lock_guard lock(impl_->mutex);
    const ListenerId id = impl_->nextListenerId++;
    impl_->listeners.emplace_back(id, std::move(listener));
    return id;
}

void Log::RemoveListener(ListenerId id) {
    std::lock_guard lock(impl_->mutex);
    std::erase_if(impl_->listeners, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace platform

#include "platform/runtime/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>
#include <vector>

namespace platform {

std::string_view LevelName(LogLevel level) {
    switch (level) {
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
    std::string line;
    line.reserve(text.size() + 8);
    line.append(LevelName(level)).append(" ").append(text);

    std::vector<Listener> listeners;
    {
        std::lock_guard lock(impl_->mutex);
        impl_->logger.log(ToSpdlog(level), std::string_view(line));
        listeners.reserve(impl_->listeners.size());
        for (const auto& entry : impl_->listeners)
            listeners.push_back(entry.second);
    }
    // Listeners run outside the lock so that they may log or remove themselves.
    for (const auto& listener : listeners)
        listener(level, text);
}

Result<void> Log::OpenFile(const std::filesystem::path& path) {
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

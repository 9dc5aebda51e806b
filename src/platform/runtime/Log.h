#pragma once

#include "platform/runtime/Result.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

enum class LogLevel { Debug, Message, Warning, Error };

// "DEBUG", "MESSAGE", "WARNING" or "ERROR": the level as it starts every written line.
std::string_view LevelName(LogLevel level);

// The engine's log: written as "LEVEL text" lines to the console and, when opened, to a file. Debug lines
// (timings, cache decisions: what a developer looks at, not a player) are written only once ShowDebug
// asks for them. Listeners see every line, debug lines too (tests capture the log through one). Safe to
// call from worker threads.
class Log {
  public:
    enum class Console { None, StandardOutput, StandardError };
    using Listener = std::function<void(LogLevel, std::string_view)>;
    using ListenerId = std::uint64_t;

    explicit Log(Console console = Console::StandardError);
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
    void Message(std::string_view text) { Write(LogLevel::Message, text); }
    void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    void Error(std::string_view text) { Write(LogLevel::Error, text); }
    void Write(LogLevel level, std::string_view text);

    // From now on the value is written blank wherever it appears in a line, for the console, the file
    // and every listener alike; so is its form inside a JSON string. For the secrets the program knows
    // (a password being sent, the tokens, keys), whatever text carries them. Values of fewer than
    // kShortestSecret characters are not taken: blanking them would wipe ordinary words.
    void Blank(std::string_view secret);
    static constexpr std::size_t kShortestSecret = 4;

    // Writes every later line to the file as well; fails when it cannot be opened.
    Result<void> OpenFile(const std::filesystem::path& path);
    void SetConsole(Console console);
    // Writes debug lines to the console and the file as well (listeners always see them).
    void ShowDebug(bool show);

    ListenerId AddListener(Listener listener);
    void RemoveListener(ListenerId id);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform

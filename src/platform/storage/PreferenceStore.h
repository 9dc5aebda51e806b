#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Log;

// Integers, floats and strings by key, kept across runs in an SQLite file of the data folder. Every
// write has reached the disk when the call returns; one that meets another program's write to the file
// waits for it a few seconds. A key holds one value of one kind; reading it as another kind gives the
// default, as a missing key does.
class PreferenceStore {
  public:
    // The largest database file (and write-ahead log) opened.
    static constexpr std::uint64_t kMaxFileBytes = 64u << 20;

    // A store in the file, created when missing; a store in memory when `file` is empty. A file that is
    // damaged, is not a regular file (nor are its companions) or is too large is set aside (renamed
    // "<file>.unreadable", with its companions) and the store made anew, keeping the values of
    // `keptWhenRebuilt` that can still be read; the log says so. When the file cannot be opened for
    // another reason the store logs why and keeps its values in memory for this run.
    PreferenceStore(const std::filesystem::path& file, Log& log,
                    std::vector<std::string> keptWhenRebuilt = {});
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.f) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Whether the values reach a file (false for a store in memory).
    bool persistent() const { return persistent_; }

  private:
    struct Database;
    struct Row;
    enum class Kind { Integer = 1, Float = 2, String = 3 };

    static std::vector<Row> Salvage(const std::filesystem::path& file, const std::vector<std::string>& keys);
    bool OpenFile(const std::filesystem::path& file, const std::vector<std::string>& kept);
    bool Rebuild(const std::filesystem::path& file, const std::string& why, const std::vector<Row>& rows);

    void Write(std::string_view key, Kind kind, std::string_view text);
    std::optional<std::string> ReadText(std::string_view key, Kind kind) const;

    std::unique_ptr<Database> db_;
    Log& log_;
    bool persistent_ = false;
};

}  // namespace platform

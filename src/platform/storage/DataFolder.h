#pragma once

#include "platform/runtime/Result.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

class Log;

// The application's private data folder: where its preferences, protected credentials (when no secret
// service answers) and data files live.
class DataFolder {
  public:
    // `chosen` when it is not empty (--data-dir); otherwise $XDG_DATA_HOME/<appName>, or
    // ~/.local/share/<appName> when XDG_DATA_HOME is unset or not absolute.
    static std::filesystem::path Resolve(std::string_view chosen, std::string_view appName);

    // Creates the folder (and its parents) when missing, private to the user (0700). An existing folder
    // that others could enter, and files in it that others could read, are made private, with a
    // warning; a shared folder (one with the sticky bit, such as /tmp) is refused.
    static Result<void> Prepare(const std::filesystem::path& folder, Log& log);
};

}  // namespace platform

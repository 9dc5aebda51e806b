#pragma once

#include "platform/runtime/Result.h"

#include <string>
#include <string_view>

namespace platform {

// A checked resource path: names separated by "/", relative to the asset root, that cannot leave it.
// Refused: an empty path, a leading or doubled "/", "." or ".." as a name, a backslash, a colon,
// control characters.
class ResourcePath {
  public:
    static Result<ResourcePath> Parse(std::string_view text);

    const std::string& str() const { return text_; }

  private:
    explicit ResourcePath(std::string text) : text_(std::move(text)) {}
    std::string text_;
};

}  // namespace platform

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Bytes as lower-case hexadecimal digits, two a byte (keys in the credential store, cache file names).
struct Hex {
    static std::string Of(std::string_view bytes);
    // None for text that is not an even run of hexadecimal digits (either case).
    static std::optional<std::string> Bytes(std::string_view hex);
};

}  // namespace platform

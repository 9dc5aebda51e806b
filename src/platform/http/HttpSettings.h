#pragma once

#include <cstddef>
#include <string>

namespace platform {

struct HttpSettings {
    // A PEM file of certificate authorities trusted besides the system's (empty: the system's only).
    std::string extraCaFile;
    // The system's authorities (empty: the bundle libcurl was built to use).
    std::string systemCaFile;
    // Redirects are followed only within the origin of the request (same scheme, host and port).
    int maxRedirects = 5;
    // A response whose body grows past this is refused.
    std::size_t maxResponseBytes = 8u << 20;
    std::string userAgent = "inspection-game";
};

}  // namespace platform

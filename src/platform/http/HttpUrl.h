#pragma once

#include <string_view>

namespace platform {

// Checks on addresses before they reach the network.
class HttpUrl {
  public:
    // True for "http://HOST..." and "https://HOST..." (scheme in any case) with a host present.
    static bool IsHttpOrHttps(std::string_view url);
    // True when a header name is an HTTP token and its value holds no CR, LF or NUL, so that the
    // header cannot end early or add a header or body of its own.
    static bool IsSafeHeader(std::string_view name, std::string_view value);
    // "https://host:8443" of "https://host:8443/path?query": scheme, host and port, as written; empty
    // for an address that is not http or https.
    static std::string Origin(std::string_view url);
    // A query component with every byte but the unreserved ones (letters, digits, "-._~") written as
    // "%XX".
    static std::string Encode(std::string_view component);
};

}  // namespace platform

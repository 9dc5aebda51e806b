#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace httplib {
class Server;
}

namespace standin {

// Cross-origin calls from the pages of the origins named (the web build's site, "http://127.0.0.1:8080"):
// a preflight (OPTIONS) is answered with the methods and the headers the game sends, and every answer
// to such a page says it may read it. A page of any other origin gets no such headers, and the browser
// keeps the answers from it. Named origins only: never "*", since the answers carry tokens.
class CorsPolicy {
  public:
    // The headers the game's calls carry besides the simple ones.
    static constexpr std::string_view kAllowedHeaders =
        "Authorization, Content-Type, X-Api-Key, X-Experience-API-Version";

    explicit CorsPolicy(std::vector<std::string> origins) : origins_(std::move(origins)) {}

    bool Allows(std::string_view origin) const;
    // Answers preflights and marks the answers of the server.
    void Install(httplib::Server& server) const;

    // "scheme://host[:port]" with no path: what a browser sends as a page's origin.
    static bool IsOrigin(std::string_view text);

  private:
    std::vector<std::string> origins_;
};

}  // namespace standin

/*
 * Decides which page origins may read the server's answers and adds the headers that tell the
 * browser so. Install hooks in twice: before routing, where every OPTIONS request is answered at
 * once, and after routing, where other answers get their headers.
 */
#include "CorsPolicy.h"

#include <httplib.h>

#include <algorithm>

namespace standin {

bool CorsPolicy::Allows(std::string_view origin) const {
    return !origin.empty() && std::find(origins_.begin(), origins_.end(), origin) != origins_.end();
}

bool CorsPolicy::IsOrigin(std::string_view text) {
    const std::size_t scheme = text.find("://");
    if (scheme == std::string_view::npos) return false;
    const std::string_view name = text.substr(0, scheme);
    if (name != "http" && name != "https") return false;
    const std::string_view authority = text.substr(scheme + 3);
    return !authority.empty() && authority.find_first_of("/?#@ ") == std::string_view::npos;
}

// The handlers keep a pointer to this policy, so it must outlive the server's use of them. Without
// named origins nothing is installed, and OPTIONS requests are routed like others.
void CorsPolicy::Install(httplib::Server& server) const {
    if (origins_.empty()) return;
    server.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        if (request.method != "OPTIONS") return httplib::Server::HandlerResponse::Unhandled;
        const std::string origin = request.get_header_value("Origin");
        response.status = 204;
        response.set_header("Vary", "Origin");
        // An origin not named still gets the 204, only without the permissions.
        if (Allows(origin)) {
            response.set_header("Access-Control-Allow-Origin", origin);
            response.set_header("Access-Control-Allow-Methods", "GET, POST");
            response.set_header("Access-Control-Allow-Headers", std::string(kAllowedHeaders));
            response.set_header("Access-Control-Max-Age", "600");
        }
        return httplib::Server::HandlerResponse::Handled;
    });
    server.set_post_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        const std::string origin = request.get_header_value("Origin");
        // A preflight was answered whole before routing.
        if (!Allows(origin) || response.has_header("Access-Control-Allow-Origin")) return;
        response.set_header("Access-Control-Allow-Origin", origin);
        response.set_header("Vary", "Origin");
    });
}

}  // namespace standin

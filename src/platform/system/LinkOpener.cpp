#include "platform/system/LinkOpener.h"

#include "platform/runtime/Engine.h"

#include <algorithm>
#include <cctype>

namespace platform {

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::string_view SchemeOf(std::string_view url) {
    const std::size_t colon = url.find(':');
    return colon == std::string_view::npos ? std::string_view{} : url.substr(0, colon);
}

}  // namespace

LinkOpener::LinkOpener(Engine& engine) : engine_(engine) {
    launcher_ = [this](const std::string& url) {
        return browser_.Open(url);
    };
}

LinkOpener::~LinkOpener() = default;

bool LinkOpener::IsWebLink(std::string_view url) {
    const std::string scheme = Lower(SchemeOf(url));
    if (scheme != "http" && scheme != "https") return false;
    if (url.substr(scheme.size(), 3) != "://") return false;
    // Nothing a terminal or the opener could take for something else: no blanks, no control characters.
    for (const char c : url) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7f) return false;
    }
    const std::string_view rest = url.substr(scheme.size() + 3);
    const std::size_t hostEnd = rest.find_first_of("/?#");
    return !rest.substr(0, hostEnd).empty();
}

std::string LinkOpener::SchemeAndHost(std::string_view url) {
    if (!IsWebLink(url)) return {};
    const std::string scheme = Lower(SchemeOf(url));
    std::string_view rest = url.substr(scheme.size() + 3);
    rest = rest.substr(0, rest.find_first_of("/?#"));
    // A user name or password before the host stays out of the log.
    if (const std::size_t at = rest.rfind('@'); at != std::string_view::npos) rest = rest.substr(at + 1);
    return scheme + "://" + std::string(rest);
}

bool LinkOpener::OpenURL(std::string_view url) {
    if (!IsWebLink(url)) {
        const std::string scheme = Lower(SchemeOf(url));
        engine_.log().Error(
            "Refused to open a link " +
            (scheme.empty() ? std::string("without a scheme") : "with the scheme '" + scheme + "'") +
            ": only http and https links with a host are opened");
        return false;
    }
    engine_.log().Message("Opening a link to " + SchemeAndHost(url));
    if (launcher_ && launcher_(std::string(url))) return true;
    engine_.log().Error("Could not start the browser for a link to " + SchemeAndHost(url));
    return false;
}

}  // namespace platform

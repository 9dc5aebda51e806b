#include "platform/http/HttpRequest.h"

#include "platform/assets/Texture.h"

#include <cctype>

namespace platform {

int HttpRequest::status() const {
    const auto line = headers_.find("STATUS");
    if (line == headers_.end()) return 0;
    // "HTTP/1.1 200 OK" and "HTTP/2 200": the code is the second word.
    const std::string& text = line->second;
    const auto space = text.find(' ');
    if (space == std::string::npos || space + 4 > text.size()) return 0;
    int code = 0;
    for (std::size_t i = space + 1; i < space + 4; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return 0;
        code = code * 10 + (text[i] - '0');
    }
    return code;
}

Result<std::shared_ptr<Texture>> HttpRequest::DecodeTexture(std::uint64_t maxPixels) const {
    return Texture::Decode(url_, body_, maxPixels);
}

void HttpRequest::Abort() {
    if (done_ || aborted_) return;
    aborted_ = true;
    if (auto handler = std::move(abortHandler_)) handler();
}

void HttpRequest::Complete(std::string error, std::string body, HttpResponseHeaders headers) {
    if (done_ || aborted_) return;
    done_ = true;
    error_ = std::move(error);
    body_ = std::move(body);
    headers_ = std::move(headers);
    abortHandler_ = nullptr;
}

}  // namespace platform

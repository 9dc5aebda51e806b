#include "platform/http/HttpClient.h"

#include "platform/http/FetchHttpClient.h"

namespace platform {

Result<std::unique_ptr<HttpClient>> HttpClient::ForNetwork(const HttpSettings& settings) {
    return std::unique_ptr<HttpClient>(std::make_unique<FetchHttpClient>(settings));
}

}  // namespace platform

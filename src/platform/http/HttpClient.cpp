#include "platform/http/HttpClient.h"

#include "platform/http/CurlHttpClient.h"

namespace platform {

Result<std::unique_ptr<HttpClient>> HttpClient::ForNetwork(const HttpSettings& settings) {
    TRY_ASSIGN(auto client, CurlHttpClient::Create(settings));
    return std::unique_ptr<HttpClient>(std::move(client));
}

}  // namespace platform

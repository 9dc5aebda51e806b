#pragma once

#include "platform/http/HttpRequest.h"

#include <optional>
#include <string>

namespace Orvanne::Net {

using ResponseHeaders = std::optional<platform::HttpResponseHeaders>;

// The outcome of one queued call, reported once through AWSWrapper's onApiCallFinished.
class AWSResponseModel {
  public:
    AWSResponseModel() = default;
    // `is_cached` is not kept: no response of this system comes from a cache.
    AWSResponseModel(bool is_timeout, std::string api_hash, ResponseHeaders api_header,
                     std::string api_response, bool is_cached);

    // Set for every call that did not get through, whether it ran out of time or failed sooner.
    bool isTimeout = false;
    // Of those, the calls that ran out of time, so that a caller can tell a service that was slow
    // from one that could not be reached.
    bool ranOutOfTime = false;
    std::string apiHash;
    ResponseHeaders apiHeader;
    std::string apiResponse;
    bool isCached = false;

    // The HTTP status of the response, or -1 (see AWSWrapper::GetStatusCode).
    int GetStatusCode() const;
};

}  // namespace Orvanne::Net

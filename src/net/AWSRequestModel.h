#pragma once

#include "net/OrderedDictionary.h"
#include "net/SerializableDictionay.h"
#include "platform/runtime/Result.h"

#include <optional>
#include <string>
#include <string_view>

namespace Orvanne::Net {

using HeaderMap = OrderedDictionary<std::string, std::string>;

// One request to the platform's web service, as it is queued, sent and kept in the request cache.
// Its JSON form is one compact line with the members in the order of the fields below.
class AWSRequestModel {
  public:
    AWSRequestModel() = default;
    // Copies the header map, so that later changes to the request's headers never reach the caller's.
    AWSRequestModel(std::string api_url, std::string api_parameters,
                    const std::optional<HeaderMap>& api_header, std::string api_payload,
                    std::string api_method, bool is_cached, std::string _basicGETOverrideURL);

    std::string apiUrl;
    std::string apiParameters;
    SerializableDictionay<std::string, std::string> apiHeader;
    std::string apiPayload;
    std::string apiMethod;
    bool isCached = false;
    std::string apiHeaderShadow;
    std::string shadowHash;
    std::string basicGETOverrideURL;

    void OnBeforeSerialize();
    // The headers come from the shadow text, whatever the nested "apiHeader" object held.
    void OnAfterDeserialize();

    // The request's one-line JSON text (refreshing apiHeaderShadow first).
    std::string ToJsonLine();
    // A request read from one line; fails when the line is not a JSON object of a request (members of
    // the wrong type, or no path beginning with "/").
    static platform::Result<AWSRequestModel> FromJsonLine(std::string_view line);
};

}  // namespace Orvanne::Net

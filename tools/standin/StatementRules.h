#pragma once

#include "platform/data/Json.h"

#include <optional>
#include <string>
#include <string_view>

namespace standin {

// The rules of xAPI 1.0.3 for a statement, as a learning record store checks one on the way in: the
// members each object may have and must have, one identifier per agent, UUIDs, absolute IRIs, ISO 8601
// durations and timestamps, RFC 5646 language maps, scores within their bounds. Statements whose
// object is a sub-statement are beyond the stand-in and refused as such.
class StatementRules {
  public:
    // The first rule the statement breaks, as "where: what" ("actor.account: has no homePage"); none
    // when it keeps them all.
    static std::optional<std::string> Check(const platform::Json& statement);

    static bool IsUuid(std::string_view text);
    static bool IsAbsoluteIri(std::string_view text);
    static bool IsDuration(std::string_view text);
    static bool IsTimestamp(std::string_view text);
    static bool IsLanguageTag(std::string_view text);
};

}  // namespace standin

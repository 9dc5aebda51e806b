#include "localization/ReferencePattern.h"

std::optional<ReferenceMatch> ReferencePattern::Find(std::string_view text, std::size_t from) const {
    const std::size_t open = text.find("${", from);
    if (open == std::string_view::npos) return std::nullopt;
    const std::size_t close = text.find('}', open + 2);
    if (close == std::string_view::npos) return std::nullopt;
    return ReferenceMatch{text.substr(open, close + 1 - open), text.substr(open + 2, close - open - 2)};
}

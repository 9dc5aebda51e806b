#pragma once

#include <source_location>
#include <string_view>

namespace platform {

// A broken precondition is a fault of the calling code, not of the data: it is reported with the rule
// that was broken and the place that broke it, and the program stops there, before the fault can
// corrupt anything further.
[[noreturn]] void FailPrecondition(std::string_view rule,
                                   std::source_location where = std::source_location::current());

inline void Require(bool holds, std::string_view rule,
                    std::source_location where = std::source_location::current()) {
    if (!holds) [[unlikely]]
        FailPrecondition(rule, where);
}

}  // namespace platform

#pragma once

#include <string_view>

namespace platform {

// Where a call was written, taken at the call as std::source_location would be (the compilers' own
// built-ins serve, as clang 14 lacks the standard one with this standard library).
struct CallSite {
    const char* file = "";
    unsigned line = 0;
    const char* function = "";

    static constexpr CallSite Here(const char* file = __builtin_FILE(), unsigned line = __builtin_LINE(),
                                   const char* function = __builtin_FUNCTION()) {
        return {file, line, function};
    }
};

// A broken precondition is a fault of the calling code, not of the data: it is reported with the rule
// that was broken and the place that broke it, and the program stops there, before the fault can
// corrupt anything further.
[[noreturn]] void FailPrecondition(std::string_view rule, CallSite where = CallSite::Here());

inline void Require(bool holds, std::string_view rule, CallSite where = CallSite::Here()) {
    if (!holds) [[unlikely]]
        FailPrecondition(rule, where);
}

}  // namespace platform

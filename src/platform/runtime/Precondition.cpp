#include "platform/runtime/Precondition.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

void FailPrecondition(std::string_view rule, std::source_location where) {
    std::fprintf(stderr, "%s:%u: %s: precondition failed: %.*s\n", where.file_name(),
                 static_cast<unsigned>(where.line()), where.function_name(), static_cast<int>(rule.size()),
                 rule.data());
    std::fflush(stderr);
    std::abort();
}

}  // namespace platform

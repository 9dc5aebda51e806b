#include "platform/runtime/Precondition.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

void FailPrecondition(std::string_view rule, CallSite where) {
    std::fprintf(stderr, "%s:%u: %s: precondition failed: %.*s\n", where.file, where.line, where.function,
                 static_cast<int>(rule.size()), rule.data());
    std::fflush(stderr);
    std::abort();
}

}  // namespace platform

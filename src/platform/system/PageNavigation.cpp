#include "platform/system/PageNavigation.h"

namespace platform {

bool PageNavigation::Leave(const std::string&) {
    return false;
}

}  // namespace platform

#include "platform/system/PageNavigation.h"

#include "platform/http/HttpUrl.h"

// The page's side (web/runtime/library.js).
extern "C" void brelvox_leave_page(const char* url);

namespace platform {

bool PageNavigation::Leave(const std::string& url) {
    // Never a javascript: or data: address, which would run in the page instead of leaving it.
    if (!HttpUrl::IsHttpOrHttps(url)) return false;
    brelvox_leave_page(url.c_str());
    return true;
}

}  // namespace platform

#include "platform/system/SystemBrowser.h"

// The page's side (web/runtime/library.js).
extern "C" int brelvox_open_link(const char* url);

namespace platform {

SystemBrowser::~SystemBrowser() = default;

bool SystemBrowser::Open(const std::string& url) {
    return brelvox_open_link(url.c_str()) != 0;
}

}  // namespace platform

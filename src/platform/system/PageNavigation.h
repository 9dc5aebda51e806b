#pragma once

#include <string>

namespace platform {

// Where the program runs in a web page, the page itself going to another address (as a return to the LMS
// that launched it asks); only an http or https address is followed. A program outside a page has no
// page to leave.
class PageNavigation {
  public:
    // False when there is no page, or for an address that is not http or https.
    static bool Leave(const std::string& url);
};

}  // namespace platform

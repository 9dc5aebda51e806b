#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace platform {

// The browser that shows a web link: the desktop's, started through its opener (xdg-open) with the link
// as its one argument, never through a shell; or, for the program running in a page, a new tab that
// gets no hold on the game's. Links reach it checked (LinkOpener).
class SystemBrowser {
  public:
    SystemBrowser() = default;
    ~SystemBrowser();
    SystemBrowser(const SystemBrowser&) = delete;
    SystemBrowser& operator=(const SystemBrowser&) = delete;

    // False when the browser could not be started.
    bool Open(const std::string& url);

  private:
    // Openers that have finished are waited for, so that none lingers as a zombie.
    void ReapFinished();

    std::vector<pid_t> children_;
};

}  // namespace platform

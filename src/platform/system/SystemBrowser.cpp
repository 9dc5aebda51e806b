#include "platform/system/SystemBrowser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>

extern char** environ;

namespace platform {

SystemBrowser::~SystemBrowser() {
    ReapFinished();
}

bool SystemBrowser::Open(const std::string& url) {
    ReapFinished();
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
    children_.push_back(child);
    return true;
}

void SystemBrowser::ReapFinished() {
    std::erase_if(children_, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

}  // namespace platform

#pragma once

#include "platform/system/SystemBrowser.h"

#include <functional>
#include <string>
#include <string_view>

namespace platform {

class Engine;

// Opens web links in the system's browser (SystemBrowser). Only http and https links with a host are opened,
// and never through a shell: the link is one argument of the desktop's opener. Anything else is refused and
// logged. Log lines name the link's scheme and host only, since links may carry tokens. An engine service:
// engine.Service<LinkOpener>().
class LinkOpener {
  public:
    // Starts the opener for a link that passed the checks; false when it could not be started.
    using Launcher = std::function<bool(const std::string& url)>;

    explicit LinkOpener(Engine& engine);
    ~LinkOpener();
    LinkOpener(const LinkOpener&) = delete;
    LinkOpener& operator=(const LinkOpener&) = delete;

    // True when the link was handed to the opener.
    bool OpenURL(std::string_view url);
    // Replaces the desktop's opener (a test's recorder, or a headless run's log line).
    void SetLauncher(Launcher launcher) { launcher_ = std::move(launcher); }

    // "https://host": the part of a link that is safe to show; empty when it is not a web link.
    static std::string SchemeAndHost(std::string_view url);
    static bool IsWebLink(std::string_view url);

  private:
    Engine& engine_;
    SystemBrowser browser_;
    Launcher launcher_;
};

}  // namespace platform

#pragma once

#include "localization/Language.h"
#include "platform/runtime/Event.h"

#include <functional>

namespace platform {
class Engine;
}

namespace Orvanne::Brelvox {

// Calls back each time the player picks another language in the shell (after the string tables have
// switched), from Follow until Stop: a component that has put texts on the screen keeps one, so that
// what it shows follows the choice. Components stop it when they are destroyed.
class LanguageFollower {
  public:
    LanguageFollower() = default;
    ~LanguageFollower() { Stop(); }
    LanguageFollower(const LanguageFollower&) = delete;
    LanguageFollower& operator=(const LanguageFollower&) = delete;

    void Follow(platform::Engine& engine, std::function<void()> changed);
    void Stop();

  private:
    platform::Engine* engine_ = nullptr;
    platform::Event<Language>::HandlerId handler_ = 0;
};

}  // namespace Orvanne::Brelvox

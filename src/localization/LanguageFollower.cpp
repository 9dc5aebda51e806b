#include "localization/LanguageFollower.h"

#include "localization/OBXLocalizationManager.h"

namespace Orvanne::Brelvox {

void LanguageFollower::Follow(platform::Engine& engine, std::function<void()> changed) {
    Stop();
    engine_ = &engine;
    handler_ = OBXLocalizationManager::statics(engine).languageChanged.Add(
        [changed = std::move(changed)](Language) { changed(); });
}

void LanguageFollower::Stop() {
    if (engine_ && handler_ != 0) OBXLocalizationManager::statics(*engine_).languageChanged.Remove(handler_);
    engine_ = nullptr;
    handler_ = 0;
}

}  // namespace Orvanne::Brelvox

#include "game/LocalizedLabel.h"

#include "localization/OBXLocalizationManager.h"
#include "platform/ui/TextLabel.h"
#include "score/ScreenText.h"

void LocalizedLabel::OnCreate() {
    auto* label = GetComponent<platform::TextLabel>();
    if (!label) return;
    source_ = label->text;
    Show();
    // The shell's choice has switched the string tables by the time it is announced.
    languageHandler_ = Orvanne::Brelvox::OBXLocalizationManager::statics(engine()).languageChanged.Add(
        [this](Orvanne::Brelvox::Language) { Show(); });
}

void LocalizedLabel::OnDestroy() {
    if (languageHandler_ != 0)
        Orvanne::Brelvox::OBXLocalizationManager::statics(engine()).languageChanged.Remove(languageHandler_);
    languageHandler_ = 0;
}

void LocalizedLabel::Show() {
    if (auto* label = GetComponent<platform::TextLabel>())
        label->text = ScreenText::Localize(engine(), source_);
}

#include "shell/ui/BXMessageBanner.h"

#include "localization/OBXLocalizedText.h"
#include "platform/ui/TextLabel.h"
#include "shell/ui/SimplePanel.h"

namespace Orvanne::Brelvox::UI {

void BXMessageBanner::ShowMessage(const std::string& mainTextKey, const std::string& subTextKey,
                                  bool autoHide, bool useKeyForSub) {
    if (OBXLocalizedText* mainText = main.get()) mainText->SetKey(mainTextKey);
    if (OBXLocalizedText* subText = sub.get()) {
        subText->suppress = !useKeyForSub;
        if (useKeyForSub) subText->SetKey(subTextKey);
    }
    if (!useKeyForSub) {
        if (platform::TextLabel* label = subTextLabel.get()) label->text = subTextKey;
    }
    if (SimplePanel* panel = thisPanel.get()) panel->Show();
    if (autoHide) StartRoutine(hideTimer());
}

void BXMessageBanner::Hide() {
    if (SimplePanel* panel = thisPanel.get()) panel->Hide();
}

// A later message does not cancel a running timer.
platform::Routine BXMessageBanner::hideTimer() {
    co_await platform::Wait::Seconds(showTime);
    Hide();
}

void BXMessageBanner::Describe(platform::TypeBuilder<BXMessageBanner>& type) {
    type.Field("thisPanel", &BXMessageBanner::thisPanel)
        .Field("mainTextLabel", &BXMessageBanner::mainTextLabel)
        .Field("subTextLabel", &BXMessageBanner::subTextLabel)
        .Field("main", &BXMessageBanner::main)
        .Field("sub", &BXMessageBanner::sub)
        .Field("showTime", &BXMessageBanner::showTime)
        .Method("Hide", &BXMessageBanner::Hide);
}

}  // namespace Orvanne::Brelvox::UI

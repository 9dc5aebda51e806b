#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TypeBuilder.h"

#include <memory>

namespace platform {
class TextLabel;
class UIImage;
}  // namespace platform

namespace Orvanne::Brelvox {
class Badge;
class BrelvoxUIManager;
}  // namespace Orvanne::Brelvox

namespace Orvanne::Brelvox::UI {

class SimplePanel;

// The pop-up that shows an awarded badge, in the shown language, until the player taps continue. A
// badge without an image shows without a picture.
class BXBadgePopup final : public platform::Component {
  public:
    platform::Ref<BrelvoxUIManager> BXManager;
    platform::Ref<SimplePanel> popupPanel;
    platform::Ref<platform::UIImage> badgeImage;
    platform::Ref<platform::TextLabel> badgeTitleLabel;
    platform::Ref<platform::TextLabel> badgeDescLabel;
    std::shared_ptr<Badge> currentBadge;
    bool lastBadgeWasOfflineMode = false;

    void ShowBadge(const std::shared_ptr<Badge>& newBadge, bool offline);
    void ContinueButton_OnTap();
    void Hide();

    static void Describe(platform::TypeBuilder<BXBadgePopup>& type);

  private:
    void ShowImage(const Badge& badge);
};

}  // namespace Orvanne::Brelvox::UI

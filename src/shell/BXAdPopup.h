#pragma once

#include "platform/assets/Texture.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TypeBuilder.h"

#include <string>

namespace platform {
class RawImage;
class TextLabel;
}  // namespace platform

namespace Orvanne::Brelvox {

class OpenURL;

namespace UI {
class SimplePanel;
}

// The shell's window for one sponsored ad: its large picture, its text and a link to the sponsor.
class BXAdPopup final : public platform::Component {
  public:
    platform::Ref<UI::SimplePanel> popupPanel;
    platform::Ref<platform::RawImage> zoomImage;
    platform::Ref<platform::TextLabel> descLabel;
    platform::Ref<OpenURL> openURL;

    void Set(const platform::AssetPtr<platform::Texture>& texture, const std::string& text,
             const std::string& _url);
    void ShowAd(const platform::AssetPtr<platform::Texture>& texture, const std::string& text,
                const std::string& _url);
    // Leaves the overlay darkened: the shell's CloseOverlay takes it away.
    void Hide();
    bool IsShowing() const;
    void VisitLink_OnClick();

    static void Describe(platform::TypeBuilder<BXAdPopup>& type);
};

}  // namespace Orvanne::Brelvox

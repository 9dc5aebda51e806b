#pragma once

#include "platform/runtime/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TypeBuilder.h"

#include <string>

namespace platform {
class TextLabel;
}

namespace Orvanne::Brelvox {
class OBXLocalizedText;
}

namespace Orvanne::Brelvox::UI {

class SimplePanel;

// The shell's greeting and status banner: a main line that always comes from the text table and a
// second line that comes from it too, or is a plain text such as the player's name.
class BXMessageBanner final : public platform::Component {
  public:
    platform::Ref<SimplePanel> thisPanel;
    platform::Ref<platform::TextLabel> mainTextLabel;
    platform::Ref<platform::TextLabel> subTextLabel;
    platform::Ref<OBXLocalizedText> main;
    platform::Ref<OBXLocalizedText> sub;
    float showTime = 3.f;

    void ShowMessage(const std::string& mainTextKey, const std::string& subTextKey, bool autoHide,
                     bool useKeyForSub);
    void Hide();

    static void Describe(platform::TypeBuilder<BXMessageBanner>& type);

  private:
    platform::Routine hideTimer();
};

}  // namespace Orvanne::Brelvox::UI

#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TypeBuilder.h"

#include <string>

namespace platform {
class TextLabel;
class UIButton;
class UIImage;
}  // namespace platform

namespace Orvanne::Brelvox {
class TweenAlpha_BX;
}

namespace Orvanne::Brelvox::UI {

// The platform's round main button, with the signed-in player's initials. Its animator plays
// "LoginButtonAppear" and "LoginButtonDisappear" only on a real change of visibility.
class BrelvoxButton final : public platform::Component {
  public:
    static constexpr const char* kAppearState = "LoginButtonAppear";
    static constexpr const char* kDisappearState = "LoginButtonDisappear";

    platform::Ref<platform::UIButton> _button;
    platform::Ref<platform::UIImage> _buttonImage;
    platform::Ref<platform::TextLabel> _initialsText;
    platform::Ref<TweenAlpha_BX> _initialsTween;
    bool visible = false;

    void SetTouchable(bool touchable);
    void SetInitialsText(const std::string& initials);
    void ShowInitials();
    void HideInitials();
    void PlayAppearAnimation();
    void PlayDisappearAnimation();

    static void Describe(platform::TypeBuilder<BrelvoxButton>& type);

  private:
    void PlayState(const char* state);
};

}  // namespace Orvanne::Brelvox::UI

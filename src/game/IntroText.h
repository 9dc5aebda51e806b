#pragma once

#include "localization/LanguageFollower.h"
#include "platform/assets/Asset.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TypeBuilder.h"

#include <string>
#include <vector>

namespace platform {
class Sprite;
class TextLabel;
class TweenScale;
class UIImage;
}  // namespace platform

class GamePanel;
class WaitForSceneLoadButton;

// Three pages of text, each with a picture, turned by a next button: the intro before the first
// minigame, or (with `outro`) the closing sequence, whose last tap restarts the game.
//
// Scene data: `introText`, `characterImage`, `introTexts` and `images` (three pages each), `outro`,
// `nextButton`, `link1`, `link2` (toolkit scale tweeners), `thePanel` (carried), `but` (the load-wait
// button of the last intro page, may be empty). The next button calls ClickNext.
class IntroText final : public platform::Component {
  public:
    static constexpr int kLastPage = 2;

    platform::Ref<platform::TextLabel> introText;
    platform::Ref<platform::UIImage> characterImage;
    bool instructionsFinished = false;
    std::vector<std::string> introTexts;
    std::vector<platform::AssetPtr<platform::Sprite>> images;
    bool outro = false;
    platform::Ref<platform::TweenScale> nextButton;
    platform::Ref<platform::TweenScale> link1;
    platform::Ref<platform::TweenScale> link2;
    platform::Ref<GamePanel> thePanel;
    platform::Ref<WaitForSceneLoadButton> but;
    int instructionNum = 0;

    void OnCreate() override;
    void OnDestroy() override { language_.Stop(); }

    void InstructionPanelStart();
    void SwitchPanel();
    void ClickNext();
    void Reset();

    static void Describe(platform::TypeBuilder<IntroText>& type);

  private:
    void ShowPage(int page);
    void PlayLinks(bool forward);

    Orvanne::Brelvox::LanguageFollower language_;
};

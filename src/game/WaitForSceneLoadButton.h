#pragma once

#include "platform/assets/Asset.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TypeBuilder.h"

namespace platform {
class Animator;
class Sprite;
class UIButton;
class UIImage;
}  // namespace platform

// Turns its button into a loading indicator while the game flow controller loads the next minigame:
// taps do nothing, the animator plays "LoadAnim" and the image shows `altSprite`; afterwards the button
// shows its own sprite again and takes taps.
//
// Scene data: a UI button and image on the same object, an animator in its children with the states
// "LoadAnim" and "Empty", `altSprite`, `childImage` (the loading indicator).
class WaitForSceneLoadButton final : public platform::Component {
  public:
    static constexpr const char* kLoadState = "LoadAnim";
    static constexpr const char* kIdleState = "Empty";

    platform::AssetPtr<platform::Sprite> altSprite;
    platform::Ref<platform::UIImage> childImage;

    void OnStart() override;
    void Update() override;

    static void Describe(platform::TypeBuilder<WaitForSceneLoadButton>& type);

  private:
    void ShowLoading();
    void ShowReady();

    platform::Ref<platform::UIButton> b;
    platform::AssetPtr<platform::Sprite> mainSprite;
    platform::Ref<platform::Animator> loadAnimation;
    platform::Ref<platform::UIImage> i;
};

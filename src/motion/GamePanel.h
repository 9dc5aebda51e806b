#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TypeBuilder.h"

namespace platform {
class TweenPosition;
class TweenRotation;
}  // namespace platform

class ImageRandomizer;

// The sliding panel of every game screen and of the score panel: it comes down from `topPos_Y` to rest
// at its anchor, and leaves by dropping to `bottomPos_Y` while its rotation tweener tilts it away.
//
// Scene data: a toolkit position and rotation tweener on the same object, `topPos_Y`, `bottomPos_Y`,
// `rotAmount` (carried), `randomizer` (may be empty), `backdrop` (may be empty: an object, placed
// inactive, that is active exactly while the panel is shown, such as a blind over the whole screen).
// Place a hidden panel at (0, bottomPos_Y).
class GamePanel final : public platform::Component {
  public:
    platform::Ref<platform::TweenPosition> tweenPos;
    platform::Ref<platform::TweenRotation> tweenRot;
    int topPos_Y = 1000;
    int bottomPos_Y = -1000;
    int rotAmount = 0;
    bool isActive = false;
    platform::Ref<ImageRandomizer> randomizer;
    platform::Ref<platform::SceneObject> backdrop;

    void Show();
    // Nothing when the panel is not shown.
    void Hide();

    void OnCreate() override;

    static void Describe(platform::TypeBuilder<GamePanel>& type);
};

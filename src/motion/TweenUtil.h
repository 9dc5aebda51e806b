#pragma once

#include "platform/runtime/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TypeBuilder.h"

#include <vector>

namespace platform {
class UITweener;
}

class ScrollBack;

// Plays the first tweener of its object in reverse, then switches the object off: after the tweener's
// duration it brings in `attachedObject` (each scale tweener among them from its end), waits for a
// scroll view gliding back (`sb`) to arrive, and deactivates its own object.
class TweenUtil final : public platform::Component {
  public:
    std::vector<platform::Ref<platform::SceneObject>> attachedObject;
    platform::Ref<ScrollBack> sb;

    void PlayReverse_ThenDisable();

    void OnCreate() override;

    static void Describe(platform::TypeBuilder<TweenUtil>& type);

  private:
    platform::Routine ReverseThenDisable();

    platform::Ref<platform::UITweener> tween;
};

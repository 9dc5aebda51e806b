#pragma once

#include "platform/runtime/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TypeBuilder.h"

#include <vector>

namespace platform {
class TweenScale;
class UITweener;
}  // namespace platform

// Brings a group of buttons in once a tweener has had its time.
//
// Scene data: `objs` (each carrying a toolkit scale tweener), `tweenScale`, `tweener` (its duration is
// the wait). EnableButtons and ShowLinks are bound in scene data.
class WaitForButtonEnable final : public platform::Component {
  public:
    std::vector<platform::Ref<platform::SceneObject>> objs;
    std::vector<platform::Ref<platform::TweenScale>> tweenScale;
    platform::Ref<platform::UITweener> tweener;

    void EnableButtons();
    void ShowLinks();

    static void Describe(platform::TypeBuilder<WaitForButtonEnable>& type);

  private:
    platform::Routine EnableButtonsRoutine();
    platform::Routine ShowLinksRoutine();
    float TweenerSeconds() const;
};

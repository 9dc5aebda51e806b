#pragma once

#include "platform/runtime/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TypeBuilder.h"

namespace platform {
class LayoutRectangle;
class ScrollView;
class UITweener;
}  // namespace platform

// Glides a scrolled rectangle back to its rest height: the scroll view is held still meanwhile, and
// the glide takes two thirds of `theTween`'s duration. `trans` is its own layout rectangle and `sr`
// the scroll view on it or above it, unless scene data names others.
class ScrollBack final : public platform::Component {
  public:
    float originalY = 0.f;
    float startScrollY = 0.f;
    platform::Ref<platform::UITweener> theTween;
    platform::Ref<platform::ScrollView> sr;
    bool inRoutine = false;
    platform::Ref<platform::LayoutRectangle> trans;

    void ReturnToPosition();

    void OnStart() override;

    static void Describe(platform::TypeBuilder<ScrollBack>& type);

  private:
    static constexpr float kRestY = -656.f;

    platform::Routine Return();
};

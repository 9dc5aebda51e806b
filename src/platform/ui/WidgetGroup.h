#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/UiElement.h"

namespace platform {

class SceneObject;

// A UI subtree's shared switches: an opacity that multiplies down the subtree, whether its controls
// respond (interactable) and whether its elements catch pointer input at all. A group that ignores
// its parent groups starts the chain afresh.
class WidgetGroup final : public Component, public UiElement {
  public:
    float alpha = 1.f;
    bool interactable = true;
    bool catchesPointerInput = true;
    bool ignoreParentGroups = false;

    void SetAlpha(float value) { alpha = value; }

    // What the enabled groups from `object` up to the first group that ignores its parents say.
    struct Effect {
        float alpha = 1.f;
        bool interactable = true;
        bool catchesPointerInput = true;
    };
    static Effect EffectOn(const SceneObject& object);
    // Adds this group's switches to an effect gathered from below, when it is enabled; returns whether
    // the groups above it count too.
    bool AddTo(Effect& effect) const;

    void EnterScope(UiScope& scope) const override;

    static void Describe(TypeBuilder<WidgetGroup>& type);
};

}  // namespace platform

#include "platform/ui/WidgetGroup.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/UiScope.h"

namespace platform {

WidgetGroup::Effect WidgetGroup::EffectOn(const SceneObject& object) {
    Effect effect;
    for (const SceneObject* o = &object; o; o = o->parent()) {
        const WidgetGroup* group = o->GetComponent<WidgetGroup>();
        if (group && !group->AddTo(effect)) break;
    }
    return effect;
}

bool WidgetGroup::AddTo(Effect& effect) const {
    if (!enabled()) return true;
    effect.alpha *= alpha;
    effect.interactable = effect.interactable && interactable;
    effect.catchesPointerInput = effect.catchesPointerInput && catchesPointerInput;
    return !ignoreParentGroups;
}

void WidgetGroup::EnterScope(UiScope& scope) const {
    scope.groupAlpha = (ignoreParentGroups ? 1.f : scope.groupAlpha) * alpha;
    scope.catches = (ignoreParentGroups || scope.catches) && catchesPointerInput;
}

void WidgetGroup::Describe(TypeBuilder<WidgetGroup>& type) {
    type.Field("alpha", &WidgetGroup::alpha)
        .Field("interactable", &WidgetGroup::interactable)
        .Field("catchesPointerInput", &WidgetGroup::catchesPointerInput)
        .Field("ignoreParentGroups", &WidgetGroup::ignoreParentGroups)
        .Method("SetAlpha", &WidgetGroup::SetAlpha);
}

}  // namespace platform

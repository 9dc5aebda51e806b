#include "platform/ui/UIButton.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/UIGraphic.h"

namespace platform {

bool UIButton::IsInteractable() const {
    return interactable && isActiveAndEnabled() && groups_.EffectOn(sceneObject()).interactable;
}

void UIButton::Press() {
    if (IsInteractable()) onClick.Invoke();
}

Color UIButton::StateColor() const {
    if (!IsInteractable()) return disabledColor;
    if (pressed_) return pressedColor;
    return hovered_ ? highlightedColor : normalColor;
}

void UIButton::OnCreate() {
    if (!targetGraphic) targetGraphic = Ref<UIGraphic>(GetComponent<UIGraphic>());
}

void UIButton::OnDeactivate() {
    pressed_ = hovered_ = false;
    // A button switched off shows as disabled, as it would if it were drawn.
    if (UIGraphic* graphic = targetGraphic.get()) graphic->SetTint(disabledColor);
}

void UIButton::LateUpdate() {
    if (UIGraphic* graphic = targetGraphic.get()) graphic->SetTint(StateColor());
}

void UIButton::Describe(TypeBuilder<UIButton>& type) {
    type.Field("interactable", &UIButton::interactable)
        .Field("onClick", &UIButton::onClick)
        .Field("targetGraphic", &UIButton::targetGraphic)
        .Field("normalColor", &UIButton::normalColor)
        .Field("highlightedColor", &UIButton::highlightedColor)
        .Field("pressedColor", &UIButton::pressedColor)
        .Field("disabledColor", &UIButton::disabledColor)
        .Method("Press", &UIButton::Press);
}

}  // namespace platform

#include "platform/ui/UIGraphic.h"

#include "platform/runtime/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/LayoutRectangle.h"
#include "platform/ui/UICanvas.h"
#include "platform/ui/UiDrawContext.h"
#include "platform/ui/UiRegistry.h"

namespace platform {

Rect UIGraphic::rect() const {
    const LayoutRectangle* layout = layout_.get();
    return layout ? layout->rect() : Rect{};
}

const Rect& UIGraphic::RectAt(unsigned version) const {
    if (keptVersion_ != version) {
        keptRect_ = rect();
        keptVersion_ = version;
    }
    return keptRect_;
}

void UIGraphic::AddHitBoxes(UiDrawContext& context) const {
    if (catchesPointerInput) context.AddHitBox(rect());
}

void UIGraphic::OnCreate() {
    // Every graphic is laid out; one placed without a layout rectangle gets the default one.
    LayoutRectangle* layout = GetComponent<LayoutRectangle>();
    if (!layout) layout = &sceneObject().AddComponent<LayoutRectangle>();
    layout_ = Ref<LayoutRectangle>(layout);
}

void UIGraphic::OnActivate() {
    canvas_ = Ref<UICanvas>(sceneObject().GetComponentInParent<UICanvas>());
    if (!layout_) layout_ = Ref<LayoutRectangle>(GetComponent<LayoutRectangle>());
    keptVersion_ = 0;
    engine().Service<UiRegistry>().graphics().Add(*this, liveSlot_);
}

void UIGraphic::OnDeactivate() {
    engine().Service<UiRegistry>().graphics().Remove(liveSlot_);
}

void UIGraphic::Describe(TypeBuilder<UIGraphic>& type) {
    type.Field("color", &UIGraphic::color)
        .Field("catchesPointerInput", &UIGraphic::catchesPointerInput)
        .Method("SetAlpha", &UIGraphic::SetAlpha);
}

}  // namespace platform

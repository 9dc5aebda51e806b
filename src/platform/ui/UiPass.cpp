#include "platform/ui/UiPass.h"

#include "platform/render/DeviceProjection.h"
#include "platform/render/FontData.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/system/Screen.h"
#include "platform/ui/LayoutRectangle.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UICanvas.h"
#include "platform/ui/UiDrawLog.h"
#include "platform/ui/UiElement.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiRegistry.h"

#include <algorithm>
#include <vector>

namespace platform {

void UiPass::Draw(GraphicsDevice& device) {
    UiLayout::Run(engine_);
    UiRegistry& registry = engine_.Service<UiRegistry>();
    const Screen& screen = engine_.Service<Screen>();
    screenCentre_ = {static_cast<float>(screen.width()) * 0.5f, static_cast<float>(screen.height()) * 0.5f};
    screenHeight_ = static_cast<float>(screen.height());
    drawLog_ = registry.drawLog();
    if (drawLog_) drawLog_->BeginFrame();
    UiHitBoxes& hitBoxes = registry.hitBoxes();
    hitBoxes.boxes.clear();
    hitBoxes.frame = engine_.time().frameCount();
    hitBoxes.deviceHeight = screenHeight_;
    std::vector<UICanvas*> canvases = registry.canvases().items();
    std::stable_sort(canvases.begin(), canvases.end(), [](const UICanvas* a, const UICanvas* b) {
        return a->sortingOrder() < b->sortingOrder();
    });
    for (UICanvas* canvas : canvases)
        DrawCanvas(device, *canvas);
    device.SetClip(std::nullopt);
}

void UiPass::DrawCanvas(GraphicsDevice& device, UICanvas& canvas) {
    const UiDrawContext::Canvas shared{device, engine_.assets(),
                                       fonts_, engine_.Service<UiRegistry>().hitBoxes(),
                                       canvas, canvas.scaleFactor()};
    clip_.reset();
    device.SetClip(std::nullopt);
    Visit(shared, canvas.sceneObject(), {});
}

Affine2D UiPass::ToDevice(const UiDrawContext::Canvas& canvas, SceneObject& object) const {
    const Affine2D frame = Affine2D::FromMatrix(object.transform().localToWorldMatrix());
    const float scale = canvas.scale;
    const Affine2D toScreen{frame.a * scale,
                            frame.b * scale,
                            frame.c * scale,
                            frame.d * scale,
                            screenCentre_.x + frame.tx * scale,
                            screenCentre_.y + frame.ty * scale};
    return DeviceProjection{screenHeight_}.Compose(toScreen);
}

void UiPass::CollectElements(SceneObject& object) {
    elements_.clear();
    for (const auto& component : object.components()) {
        if (!component->enabled()) continue;
        if (const auto* element = dynamic_cast<const UiElement*>(component.get()))
            elements_.push_back(element);
    }
}

void UiPass::Log(SceneObject& object, const UiElement& element, const UiDrawContext& context) {
    const auto* layout = object.GetComponent<LayoutRectangle>();
    std::optional<Rect> box;
    if (layout) box = context.BoundsOnDevice(layout->rect());
    drawLog_->Enter(object, element, dynamic_cast<const TextLabel*>(&element) != nullptr, box);
}

void UiPass::Visit(const UiDrawContext::Canvas& canvas, SceneObject& object, UiScope scope) {
    if (!object.activeInHierarchy()) return;
    CollectElements(object);
    for (const UiElement* element : elements_)
        element->EnterScope(scope);

    UiDrawContext context(canvas, object, ToDevice(canvas, object), scope);
    for (const UiElement* element : elements_)
        element->AddHitBoxes(context);
    if (scope.visible()) {
        if (clip_ != scope.clip) {
            clip_ = scope.clip;
            canvas.device.SetClip(clip_);
        }
        for (const UiElement* element : elements_) {
            if (drawLog_) Log(object, *element, context);
            element->Draw(context);
            if (drawLog_) drawLog_->Leave();
        }
    }

    const Transform& t = object.transform();
    for (int i = 0; i < t.childCount(); ++i)
        Visit(canvas, t.GetChild(i).sceneObject(), scope);
}

}  // namespace platform

#pragma once

#include "platform/assets/Asset.h"
#include "platform/render/RenderPass.h"
#include "platform/ui/UiDrawContext.h"
#include "platform/ui/UiScope.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Engine;
class FontData;
class SceneObject;
class UICanvas;
class UiDrawLog;
class UiElement;

// Draws every live canvas over the world, in increasing sorting order, each tree in order: an object's
// own elements, then its children in sibling order. The pass walks the trees and carries what each
// object inherits (opacity, pointer catching, clipping); the UI elements on the objects do the rest
// (UiElement), and it records where they take the pointer. The layout is brought up to date first.
class UiPass final : public RenderPass {
  public:
    explicit UiPass(Engine& engine) : engine_(engine) {}

    void Draw(GraphicsDevice& device) override;

  private:
    void DrawCanvas(GraphicsDevice& device, UICanvas& canvas);
    void Visit(const UiDrawContext::Canvas& canvas, SceneObject& object, UiScope scope);
    Affine2D ToDevice(const UiDrawContext::Canvas& canvas, SceneObject& object) const;
    void CollectElements(SceneObject& object);
    // Tells the draw log which element draws next, and where its layout rectangle lies.
    void Log(SceneObject& object, const UiElement& element, const UiDrawContext& context);

    Engine& engine_;
    Vector2 screenCentre_;
    float screenHeight_ = 0.f;
    std::optional<Rect> clip_;
    std::map<std::string, AssetPtr<FontData>> fonts_;
    // The enabled elements of the object being visited.
    std::vector<const UiElement*> elements_;
    UiDrawLog* drawLog_ = nullptr;
};

}  // namespace platform

#include "platform/ui/UiLayout.h"

#include "platform/runtime/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/system/Screen.h"
#include "platform/ui/FitGridLayout.h"
#include "platform/ui/LayoutRectangle.h"
#include "platform/ui/UICanvas.h"
#include "platform/ui/UiRegistry.h"

#include <vector>

namespace platform {

void UiLayout::RunSubtree(SceneObject& root) {
    if (!root.activeInHierarchy()) return;
    if (LayoutRectangle* layout = root.GetComponent<LayoutRectangle>()) layout->Relayout();
    // A grid places its children once its own rectangle is known, before they lay out theirs.
    if (FitGridLayout* grid = root.GetComponent<FitGridLayout>()) grid->Arrange();
    const Transform& t = root.transform();
    for (int i = 0; i < t.childCount(); ++i)
        RunSubtree(t.GetChild(i).sceneObject());
}

void UiLayout::Run(Engine& engine) {
    auto& registry = engine.Service<UiRegistry>();
    // Driving a canvas may add its layout rectangle, which touches the list: walk a copy.
    const std::vector<UICanvas*> canvases = registry.canvases().items();
    for (UICanvas* canvas : canvases) {
        canvas->Drive();
        SceneObject& root = canvas->sceneObject();
        const Transform& t = root.transform();
        for (int i = 0; i < t.childCount(); ++i)
            RunSubtree(t.GetChild(i).sceneObject());
    }
    registry.MarkLaidOut(engine.Service<Screen>().version());
}

void UiLayout::EnsureCurrent(Engine& engine) {
    if (engine.Service<UiRegistry>().IsLaidOut(engine.Service<Screen>().version())) return;
    Run(engine);
}

}  // namespace platform

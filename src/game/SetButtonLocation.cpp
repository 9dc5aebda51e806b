#include "game/SetButtonLocation.h"

#include "platform/render/Camera.h"
#include "platform/ui/LayoutRectangle.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UICanvas.h"

using namespace platform;

void SetButtonLocation::OnActivate() {
    UIButton* button = thebutton.get();
    LayoutRectangle* layout = button ? button->GetComponent<LayoutRectangle>() : nullptr;
    if (!layout || !obj || !theCam || !canvas) return;
    const Vector3 viewport = theCam->WorldToViewportPoint(obj->position());
    const Vector2 size = canvas->size();
    layout->SetAnchoredPosition({viewport.x * size.x - size.x * 0.5f, viewport.y * size.y - size.y * 0.5f});
}

void SetButtonLocation::Describe(TypeBuilder<SetButtonLocation>& type) {
    type.Field("thebutton", &SetButtonLocation::thebutton)
        .Field("obj", &SetButtonLocation::obj)
        .Field("theCam", &SetButtonLocation::theCam)
        .Field("canvas", &SetButtonLocation::canvas);
}

#include "motion/ScrollBack.h"

#include "platform/math/Mathf.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/toolkit/UITweener.h"
#include "platform/ui/LayoutRectangle.h"
#include "platform/ui/ScrollView.h"

using namespace platform;

void ScrollBack::OnStart() {
    originalY = kRestY;
    if (!trans) trans = Ref<LayoutRectangle>(GetComponent<LayoutRectangle>());
    if (!sr) sr = Ref<ScrollView>(sceneObject().GetComponentInParent<ScrollView>());
}

void ScrollBack::ReturnToPosition() {
    if (!trans) return;
    StartRoutine(Return());
}

Routine ScrollBack::Return() {
    inRoutine = true;
    if (sr) sr->SetEnabled(false);
    const float total = theTween ? theTween->duration / 1.5f : 0.f;
    float t = 0.f;
    startScrollY = trans->anchoredPosition().y;
    while (trans) {
        Vector2 position = trans->anchoredPosition();
        if (position.y == originalY) break;
        // Without a duration the glide is over at once, rather than dividing by zero.
        const float progress = total > 0.f ? Mathf::Clamp01(t / total) : 1.f;
        position.y = startScrollY + (originalY - startScrollY) * progress;
        trans->SetAnchoredPosition(position);
        t += engine().time().deltaTime();
        co_await Wait::EndOfFrame();
    }
    if (sr) sr->SetEnabled(true);
    inRoutine = false;
}

void ScrollBack::Describe(TypeBuilder<ScrollBack>& type) {
    type.Field("originalY", &ScrollBack::originalY)
        .Field("startScrollY", &ScrollBack::startScrollY)
        .Field("theTween", &ScrollBack::theTween)
        .Field("sr", &ScrollBack::sr)
        .Field("trans", &ScrollBack::trans)
        .Method("ReturnToPosition", &ScrollBack::ReturnToPosition);
}

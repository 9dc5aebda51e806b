#include "motion/TweenPosition_BX.h"

#include "platform/scene/Transform.h"
#include "platform/ui/LayoutRectangle.h"

namespace Orvanne::Brelvox {

using namespace platform;

void TweenPosition_BX::OnCreate() {
    state().mRect = Ref<LayoutRectangle>(GetComponent<LayoutRectangle>());
}

void TweenPosition_BX::Cache(TweenPosition_BX& tween, State& state) {
    if (state.mCached) return;
    state.mCached = true;
    state.mTrans = Ref<Transform>(tween.transform());
    state.mRect = Ref<LayoutRectangle>(tween.GetComponent<LayoutRectangle>());
    state.pose = &tween.transform().pose();
}

Vector3 TweenPosition_BX::Read(TweenPosition_BX& tween, State& state) {
    Cache(tween, state);
    if (state.worldSpace) return state.pose->position();
    if (const LayoutRectangle* rect = state.mRect.get()) {
        const Vector2 anchored = rect->anchoredPosition();
        return {anchored.x, anchored.y, 0.f};
    }
    return state.pose->localPosition;
}

void TweenPosition_BX::Write(TweenPosition_BX& tween, State& state, const Vector3& position) {
    Cache(tween, state);
    Vector3 target = position;
    LayoutRectangle* rect = state.mRect.get();
    if (state.ignoreEqualFields) {
        const Vector3 now = Read(tween, state);
        if (state.from.x == state.to.x) target.x = now.x;
        if (state.from.y == state.to.y) target.y = now.y;
        if (!rect && state.from.z == state.to.z) target.z = now.z;
    }
    if (state.worldSpace) {
        state.pose->SetPosition(target);
    } else if (rect) {
        rect->SetAnchoredPosition({target.x, target.y}, *state.pose);
    } else {
        state.pose->SetLocalPosition(target);
    }
}

TweenPosition_BX* TweenPosition_BX::Begin(SceneObject& go, float duration, const Vector3& position) {
    TweenPosition_BX* tweener = UITweener_BX::Begin<TweenPosition_BX>(go, duration);
    tweener->from = tweener->value();
    tweener->to = position;
    tweener->JumpToEndIfInstant(duration);
    return tweener;
}

TweenPosition_BX* TweenPosition_BX::Begin(SceneObject& go, float duration, const Vector3& position,
                                          bool worldSpace) {
    TweenPosition_BX* tweener = UITweener_BX::Begin<TweenPosition_BX>(go, duration);
    tweener->worldSpace = worldSpace;
    tweener->from = tweener->value();
    tweener->to = position;
    tweener->JumpToEndIfInstant(duration);
    return tweener;
}

void TweenPosition_BX::Describe(TypeBuilder<TweenPosition_BX>& type) {
    type.Base<UITweener_BX>()
        .Field("from", &TweenPosition_BX::from)
        .Field("to", &TweenPosition_BX::to)
        .Field("ignoreEqualFields", &TweenPosition_BX::ignoreEqualFields)
        .Field("worldSpace", &TweenPosition_BX::worldSpace)
        .Method("SetCurrentValueToStart", &TweenPosition_BX::SetCurrentValueToStart)
        .Method("SetCurrentValueToEnd", &TweenPosition_BX::SetCurrentValueToEnd);
}

}  // namespace Orvanne::Brelvox

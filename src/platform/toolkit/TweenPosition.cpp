#include "platform/toolkit/TweenPosition.h"

namespace platform {

Vector3 TweenPosition::value() const {
    return worldSpace ? transform().position() : transform().localPosition();
}

void TweenPosition::SetValue(const Vector3& position) {
    if (worldSpace) {
        transform().SetPosition(position);
    } else {
        transform().SetLocalPosition(position);
    }
}

TweenPosition* TweenPosition::Begin(SceneObject& go, float duration, const Vector3& position) {
    TweenPosition* tweener = UITweener::Begin<TweenPosition>(go, duration);
    tweener->from = tweener->value();
    tweener->to = position;
    tweener->JumpToEndIfInstant(duration);
    return tweener;
}

TweenPosition* TweenPosition::Begin(SceneObject& go, float duration, const Vector3& position,
                                    bool worldSpace) {
    TweenPosition* tweener = UITweener::Begin<TweenPosition>(go, duration);
    tweener->worldSpace = worldSpace;
    tweener->from = tweener->value();
    tweener->to = position;
    tweener->JumpToEndIfInstant(duration);
    return tweener;
}

void TweenPosition::Describe(TypeBuilder<TweenPosition>& type) {
    type.Base<UITweener>()
        .Field("from", &TweenPosition::from)
        .Field("to", &TweenPosition::to)
        .Field("worldSpace", &TweenPosition::worldSpace);
}

}  // namespace platform

#include "platform/toolkit/TweenRotation.h"

#include "platform/math/Mathf.h"

#include <cmath>

namespace platform {

void TweenRotation::Apply(TweenRotation& tween, State& state, float factor, bool) {
    const Vector3& from = state.from;
    const Vector3& to = state.to;
    TransformPose& pose = OwnPose(tween, state.pose);
    if (!state.quaternionLerp && from.x == 0.f && to.x == 0.f && from.y == 0.f && to.y == 0.f) {
        // A turn in the screen's plane, the common case: the same quaternion as Euler(0, 0, z) gives,
        // without the two turns about the other axes.
        const float half = Mathf::Lerp(from.z, to.z, factor) * Mathf::Deg2Rad * 0.5f;
        pose.SetLocalRotation({0.f, 0.f, std::sin(half), std::cos(half)});
    } else if (state.quaternionLerp) {
        pose.SetLocalRotation(Quaternion::Slerp(Quaternion::Euler(from), Quaternion::Euler(to), factor));
    } else {
        pose.SetLocalRotation(Quaternion::Euler(Mathf::Lerp(from.x, to.x, factor),
                                                Mathf::Lerp(from.y, to.y, factor),
                                                Mathf::Lerp(from.z, to.z, factor)));
    }
}

TweenRotation* TweenRotation::Begin(SceneObject& go, float duration, const Quaternion& rotation) {
    TweenRotation* tweener = UITweener::Begin<TweenRotation>(go, duration);
    tweener->from = tweener->value().EulerAngles();
    tweener->to = rotation.EulerAngles();
    tweener->JumpToEndIfInstant(duration);
    return tweener;
}

void TweenRotation::Describe(TypeBuilder<TweenRotation>& type) {
    type.Base<UITweener>()
        .Field("from", &TweenRotation::from)
        .Field("to", &TweenRotation::to)
        .Field("quaternionLerp", &TweenRotation::quaternionLerp);
}

}  // namespace platform

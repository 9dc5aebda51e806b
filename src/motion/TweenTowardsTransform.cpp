#include "motion/TweenTowardsTransform.h"

#include "platform/runtime/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

using namespace platform;

TransformPose* TweenTowardsTransformState::FindTarget() {
    Transform* transform = to.get();
    if (!transform) return nullptr;
    target = PoseHandle(*transform);
    return target.get();
}

TransformPose& TweenTowardsTransformState::FindOwn(Component& tween) {
    mTrans = Ref<Transform>(tween.transform());
    pose = &tween.transform().pose();
    return *pose;
}

TransformPose& TweenTowardsTransformState::FindMarker(Component& tween, bool withRotation, bool withScale) {
    // A marker that went away makes way for a new one at the object's place now.
    if (Transform* existing = from.get()) {
        marker = PoseHandle(*existing);
        return existing->pose();
    }
    TransformPose& own = Own(tween);
    SceneObject& made = tween.engine().scenes().CreateObject("from");
    made.transform().SetPosition(own.position());
    if (withRotation) made.transform().SetRotation(own.rotation());
    if (withScale) made.transform().SetLocalScale(own.localScale);
    from = Ref<Transform>(made.transform());
    marker = PoseHandle(made.transform());
    return made.transform().pose();
}

void TweenTowardsTransformState::ClearStart(Component& tween) {
    // The marker is destroyed at the end of the frame; forgetting it now makes the next run start afresh.
    if (Transform* start = from.get()) tween.engine().scenes().Destroy(start->sceneObject());
    from.reset();
    marker = {};
}

void TweenTowardsTransformState::EndRun(Component& tween) {
    ClearStart(tween);
    if (parentWhenFinished) {
        if (Transform* destination = to.get()) tween.transform().SetParent(destination, true);
    }
}

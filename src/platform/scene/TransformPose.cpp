#include "platform/scene/TransformPose.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace platform {

void TransformPose::MarkSubtreeDirty() {
    dirty = true;
    for (const auto& child : owner->children())
        child->transform().pose().MarkDirty();
}

void TransformPose::ComputeWorld() {
    const Matrix4x4 local = Matrix4x4::TRS(localPosition, localRotation, localScale);
    if (parent) {
        parent->UpdateWorld();
        localToWorld = parent->localToWorld * local;
        worldRotation = (parent->worldRotation * localRotation).Normalized();
        lossyScale = Vector3::Scale(parent->lossyScale, localScale);
    } else {
        localToWorld = local;
        worldRotation = localRotation;
        lossyScale = localScale;
    }
    worldPosition = {localToWorld(0, 3), localToWorld(1, 3), localToWorld(2, 3)};
    dirty = false;
    inverseCurrent = false;
}

void TransformPose::ComputeInverse() {
    worldToLocal = localToWorld.Inverse();
    inverseRotation = Quaternion::Inverse(worldRotation);
    const auto& m = localToWorld.m;
    const bool linearIdentity = m[0] == 1.f && m[1] == 0.f && m[2] == 0.f && m[4] == 0.f && m[5] == 1.f &&
                                m[6] == 0.f && m[8] == 0.f && m[9] == 0.f && m[10] == 1.f;
    translationOnly = linearIdentity && worldRotation == Quaternion::identity();
    inverseCurrent = true;
}

}  // namespace platform

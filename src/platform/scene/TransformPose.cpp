#include "platform/scene/TransformPose.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace platform {

void TransformPose::SetRotation(const Quaternion& rotation) {
    SetLocalRotation(parent ? (Quaternion::Inverse(parent->rotation()) * rotation).Normalized() : rotation);
}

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
    inverseCurrent = true;
}

}  // namespace platform

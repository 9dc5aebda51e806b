#pragma once

#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

#include <cstdint>

namespace platform {

class PoseStore;
class Transform;

// The numbers of one transform, kept by its engine in a dense store (PoseStore) rather than in the
// scene object, so that code touching thousands of transforms a frame (the tweener driver) walks
// packed memory. The first cache line holds what a local change reads and writes, the second the world
// values that whatever follows another object reads, the last two the matrices.
struct alignas(64) TransformPose {
    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale = Vector3::one();
    // The world values below are stale. A dirty pose always has dirty descendants.
    bool dirty = true;
    bool inverseCurrent = false;
    // Advances whenever the slot passes to another transform, so that a kept handle can tell.
    std::uint32_t generation = 0;
    TransformPose* parent = nullptr;
    Transform* owner = nullptr;

    Vector3 worldPosition;
    Quaternion worldRotation;
    Vector3 lossyScale = Vector3::one();
    PoseStore* store = nullptr;

    Matrix4x4 localToWorld;
    Matrix4x4 worldToLocal;

    // Local writes mark the world values of this transform and of everything below it stale.
    void SetLocalPosition(const Vector3& position) {
        localPosition = position;
        MarkDirty();
    }
    void SetLocalRotation(const Quaternion& rotation) {
        localRotation = rotation;
        MarkDirty();
    }
    void SetLocalScale(const Vector3& scale) {
        localScale = scale;
        MarkDirty();
    }
    // World writes, through the parent's inverse (kept until the parent changes).
    void SetPosition(const Vector3& position) {
        SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
    }
    void SetRotation(const Quaternion& rotation);

    // Brings the world values up to date, the parent's first.
    void UpdateWorld() {
        if (dirty) ComputeWorld();
    }
    const Vector3& position() {
        UpdateWorld();
        return worldPosition;
    }
    const Quaternion& rotation() {
        UpdateWorld();
        return worldRotation;
    }
    const Vector3& lossyScaleNow() {
        UpdateWorld();
        return lossyScale;
    }
    const Matrix4x4& WorldToLocal() {
        UpdateWorld();
        if (!inverseCurrent) ComputeInverse();
        return worldToLocal;
    }
    Vector3 InverseTransformPoint(const Vector3& world) { return WorldToLocal().MultiplyPoint(world); }

    void MarkDirty() {
        if (!dirty) MarkSubtreeDirty();
    }

  private:
    void MarkSubtreeDirty();
    void ComputeWorld();
    void ComputeInverse();
};

static_assert(sizeof(TransformPose) == 256, "a pose is four cache lines");

}  // namespace platform

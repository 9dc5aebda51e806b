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
    // Kept with the inverse: the world rotation is the identity and the world scale one, so that the
    // inverse moves points by the world position alone (most parents of moving UI elements are so).
    bool translationOnly = false;
    // Advances whenever the slot passes to another transform, so that a kept handle can tell.
    std::uint32_t generation = 0;
    TransformPose* parent = nullptr;
    Transform* owner = nullptr;

    Vector3 worldPosition;
    Quaternion worldRotation;
    Vector3 lossyScale = Vector3::one();
    // The inverse of worldRotation, kept with worldToLocal while inverseCurrent.
    Quaternion inverseRotation;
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
    void SetRotation(const Quaternion& rotation) {
        SetLocalRotation(parent ? parent->IntoLocal(rotation).Normalized() : rotation);
    }
    // World position, world rotation of any length and local scale at once, as a tweener that carries
    // its object onto another sets them: the parent is looked at once and the subtree marked once.
    [[gnu::always_inline]] void SetPose(const Vector3& position, const Quaternion& rotation,
                                        const Vector3& scale) {
        if (parent) {
            parent->UpdateInverse();
            localPosition = parent->translationOnly ? position - parent->worldPosition
                                                    : parent->worldToLocal.MultiplyPoint(position);
            localRotation =
                (parent->translationOnly ? rotation : parent->inverseRotation * rotation).Normalized();
        } else {
            localPosition = position;
            localRotation = rotation.Normalized();
        }
        localScale = scale;
        MarkDirty();
    }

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
        UpdateInverse();
        return worldToLocal;
    }
    const Quaternion& InverseRotation() {
        UpdateInverse();
        return inverseRotation;
    }
    Vector3 InverseTransformPoint(const Vector3& world) {
        UpdateInverse();
        return translationOnly ? world - worldPosition : worldToLocal.MultiplyPoint(world);
    }
    // A world rotation as seen from this transform, not normalised.
    Quaternion IntoLocal(const Quaternion& world) {
        UpdateInverse();
        return translationOnly ? world : inverseRotation * world;
    }

    void MarkDirty() {
        if (!dirty) MarkSubtreeDirty();
    }

  private:
    void UpdateInverse() {
        UpdateWorld();
        if (!inverseCurrent) ComputeInverse();
    }
    void MarkSubtreeDirty();
    void ComputeWorld();
    void ComputeInverse();
};

static_assert(sizeof(TransformPose) == 256, "a pose is four cache lines");

}  // namespace platform

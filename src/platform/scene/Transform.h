#pragma once

#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/scene/LifeToken.h"
#include "platform/scene/SiblingList.h"
#include "platform/scene/TransformPose.h"

#include <memory>
#include <string_view>
#include <vector>

namespace platform {

class SceneObject;

// The placement of a scene object and its place in the hierarchy. A transform owns the scene objects
// below it, in sibling order; world values are derived from the parent chain and cached until a local
// value above them changes. The numbers themselves live in the engine's pose store (see TransformPose).
class Transform {
  public:
    explicit Transform(SceneObject& owner);
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& sceneObject() const { return owner_; }
    // Where this transform's numbers are kept: the same place for the transform's whole life.
    TransformPose& pose() const { return pose_; }

    const Vector3& localPosition() const { return pose_.localPosition; }
    // The local setters are inline: tweeners call them for thousands of objects every frame.
    void SetLocalPosition(const Vector3& position) { pose_.SetLocalPosition(position); }
    const Quaternion& localRotation() const { return pose_.localRotation; }
    void SetLocalRotation(const Quaternion& rotation) { pose_.SetLocalRotation(rotation); }
    Vector3 localEulerAngles() const { return pose_.localRotation.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    const Vector3& localScale() const { return pose_.localScale; }
    void SetLocalScale(const Vector3& scale) { pose_.SetLocalScale(scale); }

    Vector3 position() const { return pose_.position(); }
    void SetPosition(const Vector3& position) { pose_.SetPosition(position); }
    Quaternion rotation() const { return pose_.rotation(); }
    void SetRotation(const Quaternion& rotation) { pose_.SetRotation(rotation); }
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // The world scale, ignoring the skew that rotated parents with uneven scales would add.
    Vector3 lossyScale() const { return pose_.lossyScaleNow(); }

    const Matrix4x4& localToWorldMatrix() const {
        pose_.UpdateWorld();
        return pose_.localToWorld;
    }
    // Kept until the transform changes: every world-space write to a child needs its parent's.
    Matrix4x4 worldToLocalMatrix() const { return pose_.WorldToLocal(); }
    Vector3 TransformPoint(const Vector3& local) const { return localToWorldMatrix().MultiplyPoint(local); }
    Vector3 InverseTransformPoint(const Vector3& world) const {
        return worldToLocalMatrix().MultiplyPoint(world);
    }

    Transform* parent() const { return parent_; }
    // Moves this object under `parent` (to the root of its scene for none). With worldPositionStays the
    // object keeps its world position, rotation and (lossy) scale; otherwise it keeps its local values.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform& GetChild(int index) const;
    // The scene objects below this one, in sibling order.
    const SiblingList& children() const { return children_; }
    SiblingPlace& siblingPlace() { return place_; }
    const SiblingPlace& siblingPlace() const { return place_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    // The descendant at a path of child names separated by "/", or none.
    Transform* Find(std::string_view path) const;
    // True when `ancestor` is this transform or lies above it.
    bool IsChildOf(const Transform& ancestor) const;
    Transform& root();

  private:
    friend class SceneGraph;

    void MarkDirty() { pose_.MarkDirty(); }
    // The parent link changes only here, so that the pose's link follows it.
    void LinkParent(Transform* parent);

    SceneObject& owner_;
    TransformPose& pose_;
    Transform* parent_ = nullptr;
    SiblingList children_;
    SiblingPlace place_;
};

LifeToken* LifeTokenOf(const Transform& transform);

}  // namespace platform

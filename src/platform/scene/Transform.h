#pragma once

#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/scene/LifeToken.h"
#include "platform/scene/SiblingList.h"

#include <memory>
#include <string_view>
#include <vector>

namespace platform {

class SceneObject;

// The placement of a scene object and its place in the hierarchy. A transform owns the scene objects
// below it, in sibling order; world values are derived from the parent chain and cached until a local
// value above them changes.
class Transform {
  public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& sceneObject() const { return owner_; }

    const Vector3& localPosition() const { return localPosition_; }
    // The local setters are inline: tweeners call them for thousands of objects every frame.
    void SetLocalPosition(const Vector3& position) {
        localPosition_ = position;
        MarkDirty();
    }
    const Quaternion& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& rotation) {
        localRotation_ = rotation;
        MarkDirty();
    }
    Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    const Vector3& localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& scale) {
        localScale_ = scale;
        MarkDirty();
    }

    Vector3 position() const;
    void SetPosition(const Vector3& position);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // The world scale, ignoring the skew that rotated parents with uneven scales would add.
    Vector3 lossyScale() const;

    const Matrix4x4& localToWorldMatrix() const;
    // Kept until the transform changes: every world-space write to a child needs its parent's.
    Matrix4x4 worldToLocalMatrix() const;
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

    // A dirty transform always has dirty descendants, so marking stops at the first dirty one.
    void MarkDirty() {
        if (!dirty_) MarkSubtreeDirty();
    }
    void MarkSubtreeDirty();
    void UpdateWorld() const;

    SceneObject& owner_;
    Transform* parent_ = nullptr;
    SiblingList children_;
    SiblingPlace place_;

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();

    mutable bool dirty_ = true;
    mutable Matrix4x4 localToWorld_;
    mutable Quaternion worldRotation_;
    mutable Vector3 lossyScale_ = Vector3::one();
    mutable bool inverseCurrent_ = false;
    mutable Matrix4x4 worldToLocal_;
};

LifeToken* LifeTokenOf(const Transform& transform);

}  // namespace platform

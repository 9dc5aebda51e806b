#include "platform/scene/Transform.h"

#include "platform/runtime/Engine.h"
#include "platform/scene/SceneGraph.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

#include <cassert>

namespace platform {

LifeToken* LifeTokenOf(const Transform& transform) {
    return transform.sceneObject().lifeToken();
}

Transform::Transform(SceneObject& owner)
    : owner_(owner), pose_(owner.engine().scenes().poses().Acquire(*this)) {}

Transform::~Transform() {
    pose_.store->Release(pose_);
}

void Transform::LinkParent(Transform* parent) {
    parent_ = parent;
    pose_.parent = parent ? &parent->pose_ : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (!owner_.scene() || (parent && !parent->sceneObject().scene())) {
        owner_.LogError("Cannot move '" + owner_.name() + "': only objects in a scene can change parents");
        return;
    }
    if (parent && parent->IsChildOf(*this)) {
        owner_.LogError("Cannot move '" + owner_.name() + "' under its own descendant '" +
                        parent->sceneObject().name() + "'");
        return;
    }
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();

    SceneGraph& graph = owner_.engine().scenes().graph();
    std::unique_ptr<SceneObject> self = graph.Detach(owner_);
    if (parent) {
        graph.AttachChild(std::move(self), *parent);
    } else {
        graph.AttachRoot(std::move(self), *owner_.scene());
    }

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3::one();
        const auto divide = [](float a, float b) {
            return b != 0.f ? a / b : a;
        };
        SetLocalScale({divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                       divide(worldScale.z, parentScale.z)});
    }
    graph.Refresh(owner_);
}

Transform& Transform::GetChild(int index) const {
    assert(index >= 0 && index < childCount());
    return children_.at(static_cast<size_t>(index)).transform();
}

int Transform::GetSiblingIndex() const {
    const SiblingList* list = place_.list();
    return list ? static_cast<int>(list->IndexOf(owner_)) : 0;
}

void Transform::SetSiblingIndex(int index) {
    owner_.engine().scenes().graph().MoveToSiblingIndex(owner_, index);
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (name.empty()) continue;
        const Transform* next = nullptr;
        for (const auto& child : current->children_) {
            if (child->name() == name) {
                next = &child->transform();
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return *t;
}

}  // namespace platform

#include "platform/scene/SceneObject.h"

#include "platform/runtime/Engine.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/LayerMask.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeRegistry.h"

#include <algorithm>

namespace platform {

void SceneObject::SetLayer(int layer) {
    if (!LayerMask::IsLayer(layer)) {
        LogError("A layer is from 0 to " + std::to_string(LayerMask::kLayerCount - 1) + ", not " +
                 std::to_string(layer));
        return;
    }
    layer_ = static_cast<std::uint8_t>(layer);
}

SceneObject::SceneObject(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

SceneObject* SceneObject::parent() const {
    Transform* p = transform_.parent();
    return p ? &p->sceneObject() : nullptr;
}

std::string SceneObject::Path() const {
    std::vector<const SceneObject*> chain;
    for (const SceneObject* o = this; o; o = o->parent())
        chain.push_back(o);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += (*it)->name_;
    }
    return path;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

bool SceneObject::ShouldBeActiveInHierarchy() const {
    if (!activeSelf_ || destroying_) return false;
    if (const SceneObject* p = parent()) return p->activeInHierarchy_;
    return scene_ != nullptr;
}

void SceneObject::RefreshActiveInHierarchy() {
    const bool shouldBeActive = ShouldBeActiveInHierarchy();
    if (shouldBeActive == activeInHierarchy_) return;
    if (shouldBeActive) {
        ActivateSubtree();
    } else {
        DeactivateSubtree();
    }
}

namespace {

void CollectWaking(SceneObject& object, std::vector<SceneObject*>& out, auto&& shouldWake,
                   auto&& markActive) {
    markActive(object);
    out.push_back(&object);
    for (int i = 0; i < object.transform().childCount(); ++i) {
        SceneObject& child = object.transform().GetChild(i).sceneObject();
        if (shouldWake(child)) CollectWaking(child, out, shouldWake, markActive);
    }
}

}  // namespace

void SceneObject::ActivateSubtree() {
    // Every flag is set before the first hook runs, so that hooks see the whole subtree as active.
    std::vector<SceneObject*> waking;
    CollectWaking(
        *this, waking,
        [](SceneObject& child) { return !child.activeInHierarchy_ && child.ShouldBeActiveInHierarchy(); },
        [](SceneObject& object) { object.activeInHierarchy_ = true; });
    for (SceneObject* object : waking) {
        for (size_t i = 0; i < object->components_.size() && object->activeInHierarchy_; ++i) {
            object->components_[i]->EnterActiveHierarchy();
        }
    }
}

void SceneObject::DeactivateSubtree() {
    std::vector<SceneObject*> sleeping;
    CollectWaking(
        *this, sleeping, [](SceneObject& child) { return child.activeInHierarchy_; },
        [](SceneObject& object) { object.activeInHierarchy_ = false; });
    for (SceneObject* object : sleeping) {
        for (size_t i = 0; i < object->components_.size(); ++i)
            object->components_[i]->UpdateLiveness();
        for (size_t i = 0; i < object->components_.size(); ++i)
            object->components_[i]->StopAllRoutines();
    }
}

void SceneObject::CollectSubtree(std::vector<SceneObject*>& out) {
    out.push_back(this);
    for (int i = 0; i < transform_.childCount(); ++i)
        transform_.GetChild(i).sceneObject().CollectSubtree(out);
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component, std::uint8_t hooks,
                                     const ComponentType* type) {
    Component& added = *component;
    added.object_ = this;
    added.hooks_ = hooks;
    added.type_ = type;
    components_.push_back(std::move(component));
    if (activeInHierarchy_) added.EnterActiveHierarchy();
    return added;
}

Component* SceneObject::GetComponent(std::string_view typeName) const {
    for (const auto& component : components_) {
        if (component->type() && component->type()->IsA(typeName)) return component.get();
    }
    return nullptr;
}

int SceneObject::SendMessage(std::string_view method, std::span<const Argument> arguments) {
    int receivers = 0;
    const size_t count = components_.size();
    for (size_t i = 0; i < count && i < components_.size(); ++i) {
        Component& component = *components_[i];
        if (!component.type()) continue;
        if (const MethodBinding* binding = component.type()->FindMethod(method)) {
            if (binding->Invoke(component, arguments) == InvokeResult::Called) ++receivers;
        }
    }
    return receivers;
}

void SceneObject::LogError(std::string_view text) const {
    engine_.log().Error(text);
}

std::unique_ptr<SceneObject> SceneObject::DetachFromHierarchy() {
    std::vector<std::unique_ptr<SceneObject>>& list = transform_.siblings();
    const auto it = std::find_if(list.begin(), list.end(), [this](const auto& o) { return o.get() == this; });
    std::unique_ptr<SceneObject> self = std::move(*it);
    list.erase(it);
    transform_.parent_ = nullptr;
    rootList_ = nullptr;
    return self;
}

void SceneObject::AdoptAsRoot(std::unique_ptr<SceneObject> self) {
    rootList_ = &scene_->roots_;
    rootList_->push_back(std::move(self));
}

void SceneObject::MoveToScene(Scene* scene) {
    scene_ = scene;
    for (const auto& child : transform_.children_)
        child->MoveToScene(scene);
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::owningRoots() {
    return *rootList_;
}

const ComponentType* SceneObject::FindRegisteredType(const std::type_info& type) const {
    return engine_.types().Find(type);
}

}  // namespace platform

#pragma once

#include "platform/scene/Argument.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform {

class Engine;
class Scene;

// A node of the scene graph: a name, a tag, an active flag, a transform and an ordered list of
// components. Scene objects are made by the SceneManager (or by instantiating a template) and destroyed
// through it; code that does not own one keeps a Ref<SceneObject>. Its place in the tree and the state
// of its life are the SceneGraph's to change.
class SceneObject final : public Object {
  public:
    SceneObject(Engine& engine, std::string name);
    ~SceneObject() override;

    Engine& engine() const { return engine_; }
    // The scene this object belongs to; none for the objects of a template's prototype.
    Scene* scene() const { return scene_; }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    bool isStatic() const { return isStatic_; }
    void SetStatic(bool isStatic) { isStatic_ = isStatic; }
    // Which cameras draw it and take its touches (see LayerMask): 0 to 31, 0 unless told otherwise.
    int layer() const { return layer_; }
    // A layer outside 0 to 31 is logged and ignored.
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool pendingDestroy() const { return pendingDestroy_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    SceneObject* parent() const;
    // "Root/Child/Leaf": the names from the scene root down to this object.
    std::string Path() const;

    template <class T, class... Args>
    requires std::is_base_of_v<Component, T> T& AddComponent(Args&&... args);
    Component& AddComponent(std::unique_ptr<Component> component, std::uint8_t hooks,
                            const ComponentType* type);

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    // The first component whose registered type, or one of its registered bases, has this name.
    Component* GetComponent(std::string_view typeName) const;

    // Calls the bound method of that name on every component that has one; returns how many did.
    int SendMessage(std::string_view method, std::span<const Argument> arguments = {});

    void LogError(std::string_view text) const;

  private:
    friend class SceneGraph;

    bool ShouldBeActiveInHierarchy() const;
    const ComponentType* FindRegisteredType(const std::type_info& type) const;

    Engine& engine_;
    Scene* scene_ = nullptr;
    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool isStatic_ = false;
    std::uint8_t layer_ = 0;
    bool pendingDestroy_ = false;
    bool destroying_ = false;
    std::vector<std::unique_ptr<Component>> components_;
    // Declared last so that children go before this object's own components.
    Transform transform_{*this};
};

template <class T, class... Args>
requires std::is_base_of_v<Component, T> T& SceneObject::AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    AddComponent(std::move(component), Component::HooksOf<T>(), FindRegisteredType(typeid(T)));
    return added;
}

template <class T>
T* SceneObject::GetComponent() const {
    for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> matches;
    for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
    }
    return matches;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_ && scene_) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : transform_.children()) {
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> matches;
    if (!includeInactive && !activeInHierarchy_ && scene_) return matches;
    for (T* own : GetComponents<T>())
        matches.push_back(own);
    for (const auto& child : transform_.children()) {
        for (T* found : child->GetComponentsInChildren<T>(includeInactive))
            matches.push_back(found);
    }
    return matches;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->parent()) {
        if (T* found = o->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return object_->GetComponent<T>();
}

// Inline, so that per-frame code (thousands of tweeners) reaches them without a call.
inline Transform& Component::transform() const {
    return object_->transform();
}

inline Engine& Component::engine() const {
    return object_->engine();
}

}  // namespace platform

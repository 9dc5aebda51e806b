#include "platform/scene/SceneObject.h"

#include "platform/runtime/Engine.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/LayerMask.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneGraph.h"
#include "platform/scene/SceneManager.h"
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
    engine_.scenes().graph().Refresh(*this);
}

bool SceneObject::ShouldBeActiveInHierarchy() const {
    if (!activeSelf_ || destroying_) return false;
    if (const SceneObject* p = parent()) return p->activeInHierarchy_;
    return scene_ != nullptr;
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component, std::uint8_t hooks,
                                     const ComponentType* type) {
    return engine_.scenes().graph().AddComponent(*this, std::move(component), hooks, type);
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

const ComponentType* SceneObject::FindRegisteredType(const std::type_info& type) const {
    return engine_.types().Find(type);
}

}  // namespace platform

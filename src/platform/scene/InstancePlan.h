#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

class Asset;
class Component;
class ComponentType;
class Log;
class SceneObject;

// What a field binder sees when it runs: the objects of the document it was written in, by the index
// the compiler gave them, made for this instance.
struct BindContext {
    std::span<SceneObject* const> objects;
    Log* log = nullptr;

    SceneObject* ObjectAt(int index) const {
        return index >= 0 && static_cast<size_t>(index) < objects.size() ? objects[static_cast<size_t>(index)]
                                                                         : nullptr;
    }
};

using ComponentFieldBinder = std::function<void(Component&, const BindContext&)>;

struct PlanBinder {
    // Where the binder's document starts among the plan's objects.
    int contextOffset = 0;
    ComponentFieldBinder apply;
};

struct PlanComponent {
    const ComponentType* type = nullptr;
    bool enabled = true;
    std::vector<PlanBinder> binders;  // applied in order: a template's own values, then overrides
};

struct PlanObject {
    std::string name;
    std::string tag = "Untagged";
    bool active = true;
    bool isStatic = false;
    // The layer the document gives the object, if it does; `layer` is what it gets: its own, else its
    // parent's in the document, else 0.
    std::optional<int> ownLayer;
    int layer = 0;
    int parent = -1;
    std::vector<int> children;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vector3::one();
    std::vector<PlanComponent> components;
};

// A compiled scene or template: its objects in depth-first order (parents before children), with
// every field value decoded and every reference turned into an object index, so that making an
// instance needs no parsing and no lookups by name.
struct InstancePlan {
    std::vector<PlanObject> objects;
    std::vector<int> roots;
    // Assets the plan's values refer to, kept loaded while the plan lives.
    std::vector<std::shared_ptr<const Asset>> dependencies;

    std::string PathOf(int index) const;
};

}  // namespace platform

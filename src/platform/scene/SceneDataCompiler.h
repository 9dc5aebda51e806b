#pragma once

#include "platform/scene/InstancePlan.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Assets;
class CompileContext;
class Json;
class Log;
class TypeRegistry;

// Turns a scene or template document into an InstancePlan.
//
// An object: {"name", "tag", "active", "static", "transform": {"position", "rotation", "scale"},
//             "components": [{"type": "Name", "enabled": false, "<field>": value, ...}], "children": [...]}
// A placed template: {"template": "Resource/Path", "name", "active", "transform", ...,
//             "override": {"Type": {fields}, "Child/Path:Type": {fields}, "Child/Path": {"active": false}},
//             "components": [...more on its root], "children": [...more under its root]}
// A template document is one object; a scene document is {"objects": [...]}.
//
// Bad data never stops the compile: each unknown type, unknown field, wrong value or unresolved
// reference is logged with the file, the object and the field, and left out. Only a document that would
// make more than kMaxObjects objects (its placed templates counted in) is refused whole. The object tree
// is walked with a list of its own, not on the C stack.
class SceneDataCompiler {
  public:
    static constexpr std::size_t kMaxObjects = 50'000;

    SceneDataCompiler(const TypeRegistry& types, Assets& assets, Log& log);

    // None when the document is refused.
    std::shared_ptr<InstancePlan> CompileTemplate(const std::string& file, const Json& document);
    std::shared_ptr<InstancePlan> CompileScene(const std::string& file, const Json& document);

  private:
    struct ComponentJob {
        int object;
        std::size_t component;
        const Json* fields;
    };
    struct OverrideJob {
        int instanceRoot;
        const Json* overrides;
    };
    struct Document {
        InstancePlan& plan;
        CompileContext& context;
        std::vector<ComponentJob> components;
        std::vector<OverrideJob> overrides;
        bool tooLarge = false;
    };

    // Adds the objects (and what they hold) under `parent`, depth first, in their order.
    void AddObjects(Document& document, const std::vector<const Json*>& objects, int parent);
    // One object without its children; its index, or -1 when it is left out.
    int AddObject(Document& document, const Json& object, int parent);
    int AddPlacedTemplate(Document& document, const Json& object, int parent);
    // The children of the object just added at `index`, if it has any to add.
    const Json* ChildrenOf(Document& document, const Json& object, int index) const;
    std::shared_ptr<InstancePlan> Finish(const std::string& file, Document& document,
                                         std::shared_ptr<InstancePlan> plan);
    void ReadObjectProperties(Document& document, const Json& object, int index, bool placedTemplate);
    void AddComponents(Document& document, const Json& components, int object);
    void Link(InstancePlan& plan, int index, int parent);
    static void ResolveLayers(InstancePlan& plan);
    void CompileFields(Document& document, const ComponentJob& job);
    void ApplyOverrides(Document& document, const OverrideJob& job);

    const TypeRegistry& types_;
    Assets& assets_;
    Log& log_;
};

}  // namespace platform

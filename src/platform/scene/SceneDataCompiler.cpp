#include "platform/scene/SceneDataCompiler.h"

#include "platform/data/Json.h"
#include "platform/runtime/Log.h"
#include "platform/scene/CompileContext.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/LayerMask.h"
#include "platform/scene/Template.h"
#include "platform/scene/TypeRegistry.h"

#include <algorithm>

namespace platform {

namespace {

bool IsOneOf(std::string_view key, std::initializer_list<std::string_view> keys) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace

SceneDataCompiler::SceneDataCompiler(const TypeRegistry& types, Assets& assets, Log& log)
    : types_(types), assets_(assets), log_(log) {}

std::shared_ptr<InstancePlan> SceneDataCompiler::CompileTemplate(const std::string& file,
                                                                 const Json& document) {
    auto plan = std::make_shared<InstancePlan>();
    CompileContext context(types_, assets_, log_, file, *plan);
    if (!document.isObject()) {
        context.Error("a template is one object, found " + codec::Describe(document));
        return plan;
    }
    Document compiling{*plan, context, {}, {}};
    AddObjects(compiling, {&document}, -1);
    return Finish(file, compiling, std::move(plan));
}

std::shared_ptr<InstancePlan> SceneDataCompiler::CompileScene(const std::string& file, const Json& document) {
    auto plan = std::make_shared<InstancePlan>();
    CompileContext context(types_, assets_, log_, file, *plan);
    const Json* objects = document.Find("objects");
    if (!objects || !objects->isArray()) {
        context.Error("a scene is {\"objects\": [...]}");
        return plan;
    }
    Document compiling{*plan, context, {}, {}};
    std::vector<const Json*> roots;
    for (const Json& object : objects->AsArray())
        roots.push_back(&object);
    AddObjects(compiling, roots, -1);
    return Finish(file, compiling, std::move(plan));
}

std::shared_ptr<InstancePlan> SceneDataCompiler::Finish(const std::string& file, Document& document,
                                                        std::shared_ptr<InstancePlan> plan) {
    if (document.tooLarge) {
        log_.Error(file + ": the template would make more than " + std::to_string(kMaxObjects) +
                   " objects; it is refused");
        return nullptr;
    }
    for (const ComponentJob& job : document.components)
        CompileFields(document, job);
    for (const OverrideJob& job : document.overrides)
        ApplyOverrides(document, job);
    ResolveLayers(*plan);
    return plan;
}

void SceneDataCompiler::AddObjects(Document& document, const std::vector<const Json*>& objects, int parent) {
    struct Pending {
        const Json* object;
        int parent;
    };
    // Taken from the back, so children go on in reverse to come off in their order, right after their
    // parent: every subtree stays contiguous in the plan.
    std::vector<Pending> pending;
    for (auto it = objects.rbegin(); it != objects.rend(); ++it)
        pending.push_back({*it, parent});
    while (!pending.empty() && !document.tooLarge) {
        const Pending next = pending.back();
        pending.pop_back();
        const int index = AddObject(document, *next.object, next.parent);
        if (index < 0) continue;
        const Json* children = ChildrenOf(document, *next.object, index);
        if (!children) continue;
        const Json::Array& list = children->AsArray();
        for (auto it = list.rbegin(); it != list.rend(); ++it)
            pending.push_back({&*it, index});
    }
}

const Json* SceneDataCompiler::ChildrenOf(Document& document, const Json& object, int index) const {
    const Json* children = object.Find("children");
    if (!children) return nullptr;
    // A placed template's extra children that are not a list are left out without a word.
    if (!children->isArray() && !object.Find("template")) {
        document.context.SetObject(index);
        document.context.Error("\"children\" must be a list");
        return nullptr;
    }
    return children;
}

void SceneDataCompiler::ResolveLayers(InstancePlan& plan) {
    // Parents come before their children, so one pass hands every layer down. A placed template's
    // objects keep the layers their own document gave them and take the others from where they sit.
    for (PlanObject& object : plan.objects) {
        const int inherited = object.parent >= 0 ? plan.objects[static_cast<size_t>(object.parent)].layer : 0;
        object.layer = object.ownLayer.value_or(inherited);
    }
}

void SceneDataCompiler::Link(InstancePlan& plan, int index, int parent) {
    plan.objects[static_cast<size_t>(index)].parent = parent;
    if (parent < 0) {
        plan.roots.push_back(index);
    } else {
        plan.objects[static_cast<size_t>(parent)].children.push_back(index);
    }
}

int SceneDataCompiler::AddObject(Document& document, const Json& object, int parent) {
    CompileContext& context = document.context;
    context.SetObject(parent);
    context.SetComponent({});
    context.SetField({});
    if (!object.isObject()) {
        context.Error("expected an object, found " + codec::Describe(object));
        return -1;
    }
    if (object.Find("template")) return AddPlacedTemplate(document, object, parent);
    if (document.plan.objects.size() >= kMaxObjects) {
        document.tooLarge = true;
        return -1;
    }

    const int index = static_cast<int>(document.plan.objects.size());
    document.plan.objects.emplace_back();
    const Json* name = object.Find("name");
    document.plan.objects.back().name = name && name->isString() ? name->AsString() : "Object";
    Link(document.plan, index, parent);
    ReadObjectProperties(document, object, index, false);
    if (const Json* components = object.Find("components")) AddComponents(document, *components, index);
    return index;
}

int SceneDataCompiler::AddPlacedTemplate(Document& document, const Json& object, int parent) {
    CompileContext& context = document.context;
    const Json& path = *object.Find("template");
    if (!path.isString()) {
        context.Error("\"template\" must be a resource path");
        return -1;
    }
    AssetPtr<Template> placed = context.LoadAsset<Template>(path.AsString());
    if (!placed || placed->plan().roots.empty()) return -1;
    const InstancePlan& nested = placed->plan();
    // The first root's subtree joins this plan (depth-first order keeps it contiguous); its binders keep
    // addressing their own document, which now starts `shift` objects further on.
    const auto begin = static_cast<std::size_t>(nested.roots.front());
    const std::size_t end =
        nested.roots.size() > 1 ? static_cast<std::size_t>(nested.roots[1]) : nested.objects.size();
    if (document.plan.objects.size() + (end - begin) > kMaxObjects) {
        document.tooLarge = true;
        return -1;
    }
    const int shift = static_cast<int>(document.plan.objects.size()) - static_cast<int>(begin);
    for (std::size_t i = begin; i < end; ++i) {
        PlanObject copy = nested.objects[i];
        if (copy.parent >= 0) copy.parent += shift;
        for (int& child : copy.children)
            child += shift;
        for (PlanComponent& component : copy.components) {
            for (PlanBinder& binder : component.binders)
                binder.contextOffset += shift;
        }
        document.plan.objects.push_back(std::move(copy));
    }
    if (nested.roots.size() > 1)
        context.Error("only the first root of template '" + path.AsString() + "' is placed");
    const int root = static_cast<int>(begin) + shift;
    Link(document.plan, root, parent);

    ReadObjectProperties(document, object, root, true);
    if (const Json* overrides = object.Find("override")) document.overrides.push_back({root, overrides});
    if (const Json* components = object.Find("components")) AddComponents(document, *components, root);
    return root;
}

void SceneDataCompiler::ReadObjectProperties(Document& document, const Json& object, int index, bool placed) {
    CompileContext& context = document.context;
    context.SetObject(index);
    PlanObject& target = document.plan.objects[static_cast<size_t>(index)];
    for (const Json::Member& member : object.AsObject()) {
        const std::string& key = member.key;
        const Json& value = member.value;
        context.SetField(key);
        if (key == "name") {
            if (value.isString()) {
                target.name = value.AsString();
            } else {
                context.Error("expected a text, found " + codec::Describe(value));
            }
        } else if (key == "tag") {
            if (auto tag = codec::Evaluate<std::string>(value, context)) target.tag = *tag;
        } else if (key == "active") {
            if (auto active = codec::Evaluate<bool>(value, context)) target.active = *active;
        } else if (key == "layer") {
            if (!value.isInteger() || value.AsInt() < 0 || value.AsInt() >= LayerMask::kLayerCount) {
                context.Error("a layer is a whole number from 0 to 31, found " + codec::Describe(value));
            } else {
                target.ownLayer = static_cast<int>(value.AsInt());
            }
        } else if (key == "static") {
            if (auto isStatic = codec::Evaluate<bool>(value, context)) target.isStatic = *isStatic;
        } else if (key == "transform") {
            for (const Json::Member& part : value.AsObject()) {
                CompileContext::FieldScope scope(context, "." + part.key);
                if (part.key == "position") {
                    if (auto position = codec::Evaluate<Vector3>(part.value, context))
                        target.position = *position;
                } else if (part.key == "rotation") {
                    if (auto rotation = codec::Evaluate<Quaternion>(part.value, context))
                        target.rotation = *rotation;
                } else if (part.key == "scale") {
                    if (part.value.isNumber()) {
                        const auto s = static_cast<float>(part.value.AsDouble());
                        target.scale = {s, s, s};
                    } else if (auto scale = codec::Evaluate<Vector3>(part.value, context)) {
                        target.scale = *scale;
                    }
                } else {
                    context.Error("a transform has a position, a rotation and a scale");
                }
            }
            if (!value.isObject()) context.Error("expected an object, found " + codec::Describe(value));
        } else if (!IsOneOf(key, {"components", "children"}) &&
                   !(placed && IsOneOf(key, {"template", "override"}))) {
            context.Error("unknown property of a scene object");
        }
    }
    context.SetField({});
}

void SceneDataCompiler::AddComponents(Document& document, const Json& components, int object) {
    CompileContext& context = document.context;
    context.SetObject(object);
    if (!components.isArray()) {
        context.Error("\"components\" must be a list");
        return;
    }
    for (const Json& component : components.AsArray()) {
        const Json* typeName = component.Find("type");
        if (!typeName || !typeName->isString()) {
            context.Error("a component needs a \"type\"");
            continue;
        }
        const ComponentType* type = types_.Find(typeName->AsString());
        if (!type) {
            context.Error("unknown component type '" + typeName->AsString() + "'");
            continue;
        }
        if (!type->canCreate()) {
            context.Error("component type '" + typeName->AsString() + "' cannot be created on its own");
            continue;
        }
        auto& list = document.plan.objects[static_cast<size_t>(object)].components;
        list.push_back(PlanComponent{type, true, {}});
        document.components.push_back({object, list.size() - 1, &component});
    }
}

void SceneDataCompiler::CompileFields(Document& document, const ComponentJob& job) {
    CompileContext& context = document.context;
    PlanComponent& component =
        document.plan.objects[static_cast<size_t>(job.object)].components[job.component];
    context.SetObject(job.object);
    context.SetComponent(component.type->name());
    for (const Json::Member& member : job.fields->AsObject()) {
        if (member.key == "type") continue;
        context.SetField(member.key);
        if (member.key == "enabled") {
            if (auto enabled = codec::Evaluate<bool>(member.value, context)) component.enabled = *enabled;
            continue;
        }
        const ComponentField* field = component.type->FindField(member.key);
        if (!field) {
            context.Error("unknown field");
            continue;
        }
        if (ComponentFieldBinder binder = field->compile(member.value, context)) {
            component.binders.push_back({0, std::move(binder)});
        }
    }
    context.SetComponent({});
    context.SetField({});
}

void SceneDataCompiler::ApplyOverrides(Document& document, const OverrideJob& job) {
    CompileContext& context = document.context;
    context.SetObject(job.instanceRoot);
    context.SetComponent({});
    context.SetField("override");
    if (!job.overrides->isObject()) {
        context.Error("expected an object of overrides, found " + codec::Describe(*job.overrides));
        return;
    }
    for (const Json::Member& member : job.overrides->AsObject()) {
        std::string path;
        std::string typeName;
        if (const size_t colon = member.key.rfind(':'); colon != std::string::npos) {
            path = member.key.substr(0, colon);
            typeName = member.key.substr(colon + 1);
        } else if (types_.Find(member.key)) {
            typeName = member.key;
        } else {
            path = member.key;
        }
        context.SetObject(job.instanceRoot);
        context.SetField("override." + member.key);
        const auto target = path.empty() ? std::optional<int>(job.instanceRoot) : context.ResolveObject(path);
        if (!target) continue;
        if (typeName.empty()) {
            ReadObjectProperties(document, member.value, *target, false);
            continue;
        }
        auto& components = document.plan.objects[static_cast<size_t>(*target)].components;
        const auto found = std::find_if(components.begin(), components.end(),
                                        [&](const PlanComponent& c) { return c.type->IsA(typeName); });
        if (found == components.end()) {
            context.Error("no component '" + typeName + "' to override");
            continue;
        }
        const std::size_t component = static_cast<std::size_t>(found - components.begin());
        CompileFields(document, ComponentJob{*target, component, &member.value});
    }
}

}  // namespace platform

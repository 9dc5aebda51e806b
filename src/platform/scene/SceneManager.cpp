#include "platform/scene/SceneManager.h"

#include "platform/assets/Assets.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"
#include "platform/scene/FrameHooks.h"
#include "platform/scene/Instantiator.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"

#include <algorithm>

namespace platform {

namespace {

std::string ScenePath(std::string_view name) {
    return "Scenes/" + std::string(name);
}

void VisitDepthFirst(SceneObject& object, const std::function<void(SceneObject&)>& visit,
                     bool includeInactive) {
    if (!includeInactive && !object.activeInHierarchy()) return;
    visit(object);
    Transform& transform = object.transform();
    for (int i = 0; i < transform.childCount(); ++i) {
        VisitDepthFirst(transform.GetChild(i).sceneObject(), visit, includeInactive);
    }
}

std::vector<Ref<SceneObject>> RootsOf(const Scene& scene) {
    std::vector<Ref<SceneObject>> roots;
    for (const auto& root : scene.rootObjects())
        roots.emplace_back(*root);
    return roots;
}

}  // namespace

SceneManager::SceneManager(Engine& engine)
    : engine_(engine), graph_(engine), persistent_(std::make_unique<Scene>("Persistent", true)) {
    scenes_.push_back(std::make_unique<Scene>("Untitled", false));
    active_ = scenes_.back().get();
}

SceneManager::~SceneManager() {
    DestroyEverything();
}

void SceneManager::PlaceRoot(std::unique_ptr<SceneObject> root, Transform* parent) {
    if (parent && parent->sceneObject().scene()) {
        graph_.AttachChild(std::move(root), *parent);
        return;
    }
    if (parent)
        engine_.log().Error("Cannot place '" + root->name() + "' under an object that is in no scene");
    graph_.AttachRoot(std::move(root), *active_);
}

SceneObject& SceneManager::CreateObject(std::string name) {
    auto object = std::make_unique<SceneObject>(engine_, std::move(name));
    SceneObject& created = *object;
    PlaceRoot(std::move(object), nullptr);
    graph_.Refresh(created);
    return created;
}

SceneObject& SceneManager::CreateObject(std::string name, Transform& parent) {
    auto object = std::make_unique<SceneObject>(engine_, std::move(name));
    SceneObject& created = *object;
    PlaceRoot(std::move(object), &parent);
    graph_.Refresh(created);
    return created;
}

Ref<SceneObject> SceneManager::Instantiate(const Template& original, Transform* parent) {
    return InstantiateRoot(original, parent, nullptr, nullptr);
}

Ref<SceneObject> SceneManager::Instantiate(const Template& original, const Vector3& position,
                                           const Quaternion& rotation, Transform* parent) {
    return InstantiateRoot(original, parent, &position, &rotation);
}

Ref<SceneObject> SceneManager::InstantiateRoot(const Template& original, Transform* parent,
                                               const Vector3* position, const Quaternion* rotation) {
    auto roots = Instantiator(engine_).Build(original.plan());
    if (roots.empty()) return {};
    SceneObject& instance = *roots.front();
    PlaceRoot(std::move(roots.front()), parent);
    // The placement is set before the activation hooks, which may read it.
    if (position) instance.transform().SetPosition(*position);
    if (rotation) instance.transform().SetRotation(*rotation);
    graph_.Refresh(instance);
    return Ref<SceneObject>(instance);
}

void SceneManager::Destroy(SceneObject& object) {
    graph_.Destroy(object);
}

void SceneManager::Destroy(Component& component) {
    graph_.Destroy(component);
}

void SceneManager::SurviveSceneChange(SceneObject& object) {
    if (object.parent()) {
        engine_.log().Warning("Only a root object can survive scene changes: '" + object.name() + "'");
        return;
    }
    if (!object.scene() || object.scene() == persistent_.get()) return;
    graph_.AttachRoot(graph_.Detach(object), *persistent_);
}

void SceneManager::LoadScene(std::string name, LoadSceneMode mode) {
    engine_.mainThread().Require();
    pendingLoads_.push_back({std::move(name), mode});
}

void SceneManager::UnloadScene(std::string_view name) {
    engine_.mainThread().Require();
    Scene* scene = FindScene(name);
    if (!scene) {
        engine_.log().Warning("Cannot unload scene '" + std::string(name) + "': it is not loaded");
        return;
    }
    scene->MarkUnloading();
    for (const auto& root : RootsOf(*scene))
        Destroy(*root);
}

bool SceneManager::CanLoadScene(std::string_view name) const {
    return engine_.assets().Exists<Template>(ScenePath(name));
}

Scene* SceneManager::FindScene(std::string_view name) const {
    for (const auto& scene : scenes_) {
        if (scene->name() == name && !scene->unloading()) return scene.get();
    }
    return nullptr;
}

std::vector<Scene*> SceneManager::scenes() const {
    std::vector<Scene*> all;
    for (const auto& scene : scenes_)
        all.push_back(scene.get());
    all.push_back(persistent_.get());
    return all;
}

void SceneManager::ForEachObject(const std::function<void(SceneObject&)>& visit, bool includeInactive) const {
    for (Scene* scene : scenes()) {
        for (const auto& root : RootsOf(*scene)) {
            if (SceneObject* object = root.get()) VisitDepthFirst(*object, visit, includeInactive);
        }
    }
}

SceneObject* SceneManager::FindWithTag(std::string_view tag) const {
    const std::vector<SceneObject*> found = FindObjectsWithTag(tag);
    return found.empty() ? nullptr : found.front();
}

std::vector<SceneObject*> SceneManager::FindObjectsWithTag(std::string_view tag) const {
    std::vector<SceneObject*> found;
    ForEachObject([&](SceneObject& object) {
        if (object.CompareTag(tag)) found.push_back(&object);
    });
    return found;
}

SceneObject* SceneManager::Find(std::string_view pathOrName, bool includeInactive) const {
    const size_t slash = pathOrName.find('/');
    if (slash == std::string_view::npos) {
        SceneObject* found = nullptr;
        ForEachObject(
            [&](SceneObject& object) {
                if (!found && object.name() == pathOrName) found = &object;
            },
            includeInactive);
        return found;
    }
    const std::string_view rootName = pathOrName.substr(0, slash);
    const std::string_view rest = pathOrName.substr(slash + 1);
    for (Scene* scene : scenes()) {
        for (const auto& root : scene->rootObjects()) {
            if (root->name() != rootName) continue;
            if (Transform* found = root->transform().Find(rest)) {
                SceneObject& object = found->sceneObject();
                if (includeInactive || object.activeInHierarchy()) return &object;
            }
        }
    }
    return nullptr;
}

void SceneManager::ApplyPendingLoads() {
    const std::vector<PendingLoad> loads = std::move(pendingLoads_);
    pendingLoads_.clear();
    for (const PendingLoad& load : loads)
        LoadNow(load);
}

void SceneManager::LoadNow(const PendingLoad& load) {
    const AssetPtr<Template> content = engine_.assets().Load<Template>(ScenePath(load.name));
    if (!content) {
        engine_.log().Error("Scene '" + load.name + "' cannot be loaded");
        return;
    }
    if (load.mode == LoadSceneMode::Single) {
        for (const auto& scene : scenes_) {
            for (const auto& root : RootsOf(*scene)) {
                if (SceneObject* object = root.get()) graph_.DestroyNow(*object);
            }
        }
        scenes_.clear();
    }
    scenes_.push_back(std::make_unique<Scene>(load.name, false));
    active_ = scenes_.back().get();

    // Every root is in the scene before the first hook runs, so that hooks can find each other.
    std::vector<Ref<SceneObject>> placed;
    for (auto& root : Instantiator(engine_).Build(content->plan())) {
        placed.emplace_back(*root);
        PlaceRoot(std::move(root), nullptr);
    }
    for (const auto& root : placed) {
        if (SceneObject* object = root.get()) graph_.Refresh(*object);
    }
}

void SceneManager::ProcessDestroys() {
    graph_.ProcessDestroys();
    ForgetEmptyUnloadedScenes();
}

void SceneManager::ForgetEmptyUnloadedScenes() {
    std::erase_if(scenes_,
                  [](const auto& scene) { return scene->unloading() && scene->rootObjects().empty(); });
    const bool activeGone =
        std::none_of(scenes_.begin(), scenes_.end(), [this](const auto& s) { return s.get() == active_; });
    if (!activeGone) return;
    if (scenes_.empty()) scenes_.push_back(std::make_unique<Scene>("Untitled", false));
    active_ = scenes_.front().get();
}

void SceneManager::DestroyEverything() {
    for (Scene* scene : scenes()) {
        for (const auto& root : RootsOf(*scene)) {
            if (SceneObject* object = root.get()) graph_.DestroyNow(*object);
        }
    }
    ProcessDestroys();
}

}  // namespace platform

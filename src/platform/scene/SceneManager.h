#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/scene/PoseStore.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneGraph.h"
#include "platform/scene/SceneObject.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Component;
class Engine;
class Scene;
class SceneObject;
class Template;
class Transform;

enum class LoadSceneMode { Single, Additive };

// The scenes of an engine and the objects in them: making, instantiating, destroying and finding. The
// tree itself changes only through its SceneGraph.
//
// Scenes are documents at the resource path "Scenes/<name>". Loading one takes effect at the start of
// the next frame; in Single mode it first destroys every object of the other scenes, except those
// marked to survive scene changes. Destroying is deferred to the end of the frame.
class SceneManager {
  public:
    explicit SceneManager(Engine& engine);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // A new active object at the root of the active scene, or under `parent`.
    SceneObject& CreateObject(std::string name);
    SceneObject& CreateObject(std::string name, Transform& parent);

    // An instance of the template's first root, keeping the template's own placement, as a root of the
    // active scene or under `parent`; its creation and activation hooks run inside this call.
    Ref<SceneObject> Instantiate(const Template& original, Transform* parent = nullptr);
    // The same, placed at a world position and rotation.
    Ref<SceneObject> Instantiate(const Template& original, const Vector3& position,
                                 const Quaternion& rotation, Transform* parent = nullptr);

    void Destroy(SceneObject& object);
    void Destroy(Component& component);
    // Moves a root object into the persistent scene.
    void SurviveSceneChange(SceneObject& object);

    void LoadScene(std::string name, LoadSceneMode mode = LoadSceneMode::Single);
    // Destroys the scene's objects at the end of the frame and forgets the scene.
    void UnloadScene(std::string_view name);
    bool CanLoadScene(std::string_view name) const;
    bool IsLoaded(std::string_view name) const { return FindScene(name) != nullptr; }
    Scene& activeScene() { return *active_; }
    void SetActiveScene(Scene& scene) { active_ = &scene; }
    Scene* FindScene(std::string_view name) const;
    Scene& persistentScene() { return *persistent_; }
    // The loaded scenes in load order, then the persistent scene.
    std::vector<Scene*> scenes() const;

    // Visits the objects of every scene depth first, in scene, root and sibling order.
    void ForEachObject(const std::function<void(SceneObject&)>& visit, bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    SceneObject* FindWithTag(std::string_view tag) const;
    std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag) const;
    // "Root/Child/Leaf" from a scene root (whatever lies above it is active or not), or a bare name
    // searched depth first. Inactive objects are found only with includeInactive.
    SceneObject* Find(std::string_view pathOrName, bool includeInactive = false) const;

    SceneGraph& graph() { return graph_; }
    // The numbers of every transform of this engine.
    PoseStore& poses() { return poses_; }

    // Frame stages, called by the engine.
    void ApplyPendingLoads();
    void ProcessDestroys();
    void DestroyEverything();

  private:
    struct PendingLoad {
        std::string name;
        LoadSceneMode mode;
    };

    void PlaceRoot(std::unique_ptr<SceneObject> root, Transform* parent);
    // The template's first root placed under `parent` (or in the active scene), at a world position and
    // rotation when given, then activated.
    Ref<SceneObject> InstantiateRoot(const Template& original, Transform* parent, const Vector3* position,
                                     const Quaternion* rotation);
    void LoadNow(const PendingLoad& load);
    void ForgetEmptyUnloadedScenes();

    Engine& engine_;
    // Declared first, so that it outlives every transform of the graph and the scenes.
    PoseStore poses_;
    SceneGraph graph_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistent_;
    Scene* active_ = nullptr;
    std::vector<PendingLoad> pendingLoads_;
};

template <class T>
std::vector<T*> SceneManager::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> found;
    ForEachObject(
        [&found](SceneObject& object) {
            for (T* match : object.GetComponents<T>())
                found.push_back(match);
        },
        includeInactive);
    return found;
}

template <class T>
T* SceneManager::FindObjectOfType(bool includeInactive) const {
    const std::vector<T*> found = FindObjectsOfType<T>(includeInactive);
    return found.empty() ? nullptr : found.front();
}

}  // namespace platform

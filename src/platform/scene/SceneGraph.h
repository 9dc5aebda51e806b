#pragma once

#include "platform/runtime/MainThread.h"
#include "platform/scene/Ref.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace platform {

class Component;
class ComponentType;
class Engine;
class Scene;
class SceneObject;
class Transform;

// The one owner of the scene graph: every object enters the tree, leaves it, moves in it and is
// destroyed here, and only here are the flags of the objects' and components' lives set (active in the
// hierarchy, created, live, started, destroyed). Everything that changes the tree (the scene manager,
// transforms, the instantiator) goes through it.
//
// Attaching and detaching run no hook: an object attached where it is active in the hierarchy wakes
// when Refresh is called, so that a whole tree can be placed before its first hook runs. Destroying is
// deferred to the end of the frame; destroying N objects, roots or children, costs O(N). Main thread
// only (checked in debug builds).
class SceneGraph {
  public:
    explicit SceneGraph(Engine& engine) : engine_(engine) {}
    SceneGraph(const SceneGraph&) = delete;
    SceneGraph& operator=(const SceneGraph&) = delete;

    // Takes the object as the last child of `parent`; it and its subtree join the parent's scene.
    SceneObject& AttachChild(std::unique_ptr<SceneObject> object, Transform& parent);
    // Takes the object as the last root of `scene`.
    SceneObject& AttachRoot(std::unique_ptr<SceneObject> object, Scene& scene);
    // Hands back an attached object, out of its parent's children or its scene's roots.
    std::unique_ptr<SceneObject> Detach(SceneObject& object);
    // Moves an attached object among its siblings; past the end, or negative, to the end.
    void MoveToSiblingIndex(SceneObject& object, int index);

    // Brings the object's and its subtree's active-in-hierarchy state up to date with their flags and
    // places, running the creation, activation and deactivation hooks that the change calls for.
    void Refresh(SceneObject& object);
    // Adds a component, which wakes at once when its object is active in the hierarchy.
    Component& AddComponent(SceneObject& object, std::unique_ptr<Component> component, std::uint8_t hooks,
                            const ComponentType* type);
    // Switches a component on or off, running the activation or deactivation hook that calls for.
    void SetEnabled(Component& component, bool enabled);
    // The before-the-first-frame calls of the components that became live since the last; those that
    // become live meanwhile (made by an OnStart, say) have theirs in this same pass.
    void RunStarts();

    // Destroys at the end of the frame; objects in no scene (a template's prototype) are refused.
    void Destroy(SceneObject& object);
    void Destroy(Component& component);
    // Destroys everything asked for so far, and whatever those destructions ask for.
    void ProcessDestroys();
    // Destroys now: deactivation hooks, routines stopped, destruction hooks, then freed.
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);

    // Counts the changes of the tree's shape and of the components on its objects (an object attached or
    // detached, a component added or removed), so that what is derived from them (the widget groups
    // above a control, say) can be kept until the next change instead of being looked for every frame.
    std::uint64_t shapeVersion() const { return shapeVersion_; }

  private:
    struct PendingDestroy {
        Ref<SceneObject> object;
        Ref<Component> component;
        // Where the target lay when it was asked for, only ever prefetched.
        const void* address = nullptr;
    };

    // A list of objects to work on, borrowed for one call: hooks run meanwhile may call in again, and
    // destroying thousands of objects should not cost thousands of allocations.
    class Scratch {
      public:
        explicit Scratch(SceneGraph& graph);
        ~Scratch() { --graph_.scratchInUse_; }
        Scratch(const Scratch&) = delete;
        Scratch& operator=(const Scratch&) = delete;
        std::vector<SceneObject*>& list() { return list_; }

      private:
        SceneGraph& graph_;
        std::vector<SceneObject*>& list_;
    };

    static void PrefetchAhead(const std::vector<PendingDestroy>& batch, std::size_t i);
    // A component whose object has become active in the hierarchy: created on the first time, then live
    // when enabled.
    void Wake(Component& component);
    // Brings a component's liveness up to date with its switch, its object and its life.
    void UpdateLiveness(Component& component);
    void Activate(SceneObject& object);
    void Deactivate(SceneObject& object);
    static void JoinScene(SceneObject& object, Scene* scene);

    Engine& engine_;
    MainThread mainThread_;
    std::vector<PendingDestroy> pendingDestroys_;
    std::vector<PendingDestroy> spareBatch_;
    // A deque keeps the lists in place while nested calls borrow more.
    std::deque<std::vector<SceneObject*>> scratch_;
    std::size_t scratchInUse_ = 0;
    std::uint64_t shapeVersion_ = 0;
};

}  // namespace platform

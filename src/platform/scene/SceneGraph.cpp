/*
 * Carries out the changes to the object tree and drives each component from creation to
 * destruction. Attaching and detaching only relink objects, set their scene and raise the shape
 * version; Refresh then compares an object's flag with what its place calls for and walks the
 * subtree to wake or retire components. Those walks end in UpdateLiveness, which runs the
 * activation and deactivation hooks and keeps the engine's FrameHooks in step. Destroy only
 * queues, and ProcessDestroys later empties the queue through DestroyNow. Hooks may call back in
 * at almost any point, so flags are set before the hook they belong to.
 */
#include "platform/scene/SceneGraph.h"

#include "platform/runtime/Engine.h"
#include "platform/runtime/Prefetch.h"
#include "platform/scene/Component.h"
#include "platform/scene/FrameHooks.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>

namespace platform {

namespace {

// Destroying thousands of objects would wait on memory at each one: they lie wherever the heap put
// them. An object is asked for this many destroys ahead, and, once it is there, its components and
// its children's list a few destroys later (Prefetch).
constexpr std::size_t kObjectsAhead = 8;
constexpr std::size_t kPartsAhead = 4;

// Marks the object and, through the children that `follows` accepts, its subtree, parents first.
void CollectMarking(SceneObject& object, std::vector<SceneObject*>& out, auto&& follows, auto&& mark) {
    // Marking comes before the children are tested, because ShouldBeActiveInHierarchy reads the
    // parent's flag: a child tested first would still see its parent as inactive.
    mark(object);
    out.push_back(&object);
    for (const auto& child : object.transform().children()) {
        if (follows(*child)) CollectMarking(*child, out, follows, mark);
    }
}

// Unlike CollectMarking this skips nothing, so inactive branches are listed too.
void CollectSubtree(SceneObject& object, std::vector<SceneObject*>& out) {
    out.push_back(&object);
    for (const auto& child : object.transform().children())
        CollectSubtree(*child, out);
}

}  // namespace

// Lists are lent like a stack: the one at index scratchInUse_ is taken, and a new one is made only
// when calls nest deeper than before. With one list in use, a nested call gets index 1. Since the
// destructor only counts down, borrowers must end in reverse order, which local variables do.
SceneGraph::Scratch::Scratch(SceneGraph& graph)
    : graph_(graph),
      list_(graph.scratchInUse_ < graph.scratch_.size() ? graph.scratch_[graph.scratchInUse_]
                                                        : graph.scratch_.emplace_back()) {
    ++graph_.scratchInUse_;
    // Clearing keeps the capacity, so a reused list seldom allocates.
    list_.clear();
}

void SceneGraph::JoinScene(SceneObject& object, Scene* scene) {
    object.scene_ = scene;
    for (const auto& child : object.transform().children())
        JoinScene(*child, scene);
}

SceneObject& SceneGraph::AttachChild(std::unique_ptr<SceneObject> object, Transform& parent) {
    mainThread_.Require();
    // The reference is taken first because `object` is empty once it has been moved into the list.
    SceneObject& attached = *object;
    ++shapeVersion_;
    attached.transform_.LinkParent(&parent);
    parent.children_.Append(std::move(object));
    JoinScene(attached, parent.sceneObject().scene());
    attached.transform_.MarkDirty();
    return attached;
}

SceneObject& SceneGraph::AttachRoot(std::unique_ptr<SceneObject> object, Scene& scene) {
    mainThread_.Require();
    SceneObject& attached = *object;
    ++shapeVersion_;
    attached.transform_.LinkParent(nullptr);
    scene.roots_.Append(std::move(object));
    JoinScene(attached, &scene);
    attached.transform_.MarkDirty();
    return attached;
}

// Only the links change: scene_ and the active flag keep their values until an attach and a
// Refresh update them. An object moved between two active places therefore sees no hooks.
std::unique_ptr<SceneObject> SceneGraph::Detach(SceneObject& object) {
    mainThread_.Require();
    SiblingList* list = object.transform_.siblingPlace().list();
    if (!list) [[unlikely]]
        FailPrecondition("only an attached object can be detached: '" + object.name() + "'");
    ++shapeVersion_;
    std::unique_ptr<SceneObject> owned = list->Remove(object);
    object.transform_.LinkParent(nullptr);
    return owned;
}

// An unattached object is left alone without an error, and reordering does not raise
// shapeVersion_.
void SceneGraph::MoveToSiblingIndex(SceneObject& object, int index) {
    mainThread_.Require();
    if (SiblingList* list = object.transform_.siblingPlace().list()) list->Move(object, index);
}

void SceneGraph::Refresh(SceneObject& object) {
    mainThread_.Require();
    // Only this object's own state decides. When it already matches, the subtree is not walked,
    // even if something below it is out of date.
    const bool shouldBeActive = object.ShouldBeActiveInHierarchy();
    if (shouldBeActive == object.activeInHierarchy_) return;
    if (shouldBeActive) {
        Activate(object);
    } else {
        Deactivate(object);
    }
}

void SceneGraph::Activate(SceneObject& object) {
    // Every flag is set before the first hook runs, so that hooks see the whole subtree as active.
    Scratch scratch(*this);
    std::vector<SceneObject*>& waking = scratch.list();
    // The walk stops at a child that is switched off or already active, so everything below a
    // switched-off child stays asleep until that child is switched on.
    CollectMarking(
        object, waking,
        [](SceneObject& child) { return !child.activeInHierarchy_ && child.ShouldBeActiveInHierarchy(); },
        [](SceneObject& o) { o.activeInHierarchy_ = true; });
    for (SceneObject* o : waking) {
        // The size and the flag are read again on each step, since a hook may add components or
        // deactivate this object. A component woken by AddComponent meanwhile is met again here,
        // but Wake then finds nothing left to do.
        for (size_t i = 0; i < o->components_.size() && o->activeInHierarchy_; ++i)
            Wake(*o->components_[i]);
    }
}

void SceneGraph::Deactivate(SceneObject& object) {
    Scratch scratch(*this);
    std::vector<SceneObject*>& sleeping = scratch.list();
    CollectMarking(
        object, sleeping, [](SceneObject& child) { return child.activeInHierarchy_; },
        [](SceneObject& o) { o.activeInHierarchy_ = false; });
    for (SceneObject* o : sleeping) {
        for (size_t i = 0; i < o->components_.size(); ++i)
            UpdateLiveness(*o->components_[i]);
        // A second loop, so that routines started by an OnDeactivate on this object are stopped as
        // well. It also reaches components that were not live.
        for (size_t i = 0; i < o->components_.size(); ++i)
            o->components_[i]->StopAllRoutines();
    }
}

Component& SceneGraph::AddComponent(SceneObject& object, std::unique_ptr<Component> component,
                                    std::uint8_t hooks, const ComponentType* type) {
    mainThread_.Require();
    Component& added = *component;
    // The component is filled in and stored before Wake, because OnCreate and OnActivate may
    // already use its object or look it up there.
    added.object_ = &object;
    added.hooks_ = hooks;
    added.type_ = type;
    object.components_.push_back(std::move(component));
    // Raised before Wake, so that hooks which compare versions already see the change.
    ++shapeVersion_;
    if (object.activeInHierarchy_) Wake(added);
    return added;
}

void SceneGraph::SetEnabled(Component& component, bool enabled) {
    mainThread_.Require();
    if (component.enabled_ == enabled) return;
    // On an inactive object, or before creation, only the switch changes; the next Wake takes it
    // into account.
    component.enabled_ = enabled;
    UpdateLiveness(component);
}

void SceneGraph::Wake(Component& component) {
    if (component.destroyed_) return;
    if (!component.created_) {
        // Set before the hook, so that a nested Wake cannot run OnCreate twice. If OnCreate
        // disables the component, UpdateLiveness below finds nothing to activate.
        component.created_ = true;
        component.OnCreate();
    }
    UpdateLiveness(component);
}

void SceneGraph::UpdateLiveness(Component& component) {
    const bool shouldLive = component.enabled_ && component.created_ && !component.destroyed_ &&
                            component.sceneObject().activeInHierarchy();
    if (shouldLive == component.live_) return;
    // Changed before the hooks, so that nested calls compare against the new state. If OnActivate
    // calls SetEnabled(false), the inner call sees live_ true against a wanted false, retires the
    // component and runs OnDeactivate; back here live_ is false and Enliven is skipped.
    component.live_ = shouldLive;
    FrameHooks& hooks = engine_.hooks();
    if (shouldLive) {
        component.OnActivate();
        // OnActivate may have disabled the component again.
        if (component.live_) hooks.Enliven(component);
    } else {
        hooks.Retire(component);
        component.OnDeactivate();
    }
}

void SceneGraph::RunStarts() {
    FrameHooks& hooks = engine_.hooks();
    while (Component* component = hooks.TakePendingStart()) {
        // A component may have been disabled, or already started, between being queued and being
        // taken.
        if (!component->live_ || component->started_) continue;
        component->started_ = true;
        component->OnStart();
        // OnStart may have disabled the component, in which case it must not join.
        if (component->live_) hooks.Join(*component);
    }
}

void SceneGraph::Destroy(SceneObject& object) {
    mainThread_.Require();
    // The flag makes a second request in the same frame a no-op, so a target is queued at most
    // once.
    if (object.pendingDestroy_ || !object.scene()) return;
    object.pendingDestroy_ = true;
    pendingDestroys_.push_back({Ref<SceneObject>(object), {}, &object});
}

void SceneGraph::Destroy(Component& component) {
    mainThread_.Require();
    if (component.pendingDestroy_ || !component.sceneObject().scene()) return;
    component.pendingDestroy_ = true;
    pendingDestroys_.push_back({{}, Ref<Component>(component), &component});
}

void SceneGraph::ProcessDestroys() {
    mainThread_.Require();
    // The batch's buffer is kept for the next frame: freeing a large block makes the allocator sweep
    // every small block freed before it, which costs more than all the destroys together.
    std::vector<PendingDestroy> batch;
    batch.swap(spareBatch_);
    while (!pendingDestroys_.empty()) {
        // The queue receives the empty buffer in exchange, so a hook that asks for more destroys
        // never reallocates the batch being read. If a batch of three leads to one new request,
        // that one is handled in the next round of the loop.
        batch.swap(pendingDestroys_);
        for (std::size_t i = 0; i < batch.size(); ++i) {
            PrefetchAhead(batch, i);
            const PendingDestroy& item = batch[i];
            // A reference comes back empty when the target was already freed, for instance with
            // its parent; such an item is skipped.
            if (SceneObject* object = item.object.get()) {
                DestroyNow(*object);
            } else if (Component* component = item.component.get()) {
                DestroyNow(*component);
            }
        }
        batch.clear();
    }
    spareBatch_.swap(batch);
}

// In a batch of ten, step 0 asks for object 8 itself and for the parts of object 4, step 2 only
// for the parts of object 6, and from step 6 on nothing is left to ask for.
void SceneGraph::PrefetchAhead(const std::vector<PendingDestroy>& batch, std::size_t i) {
    // Only addresses are asked for: an object of the batch may already be gone with its parent.
    if (i + kObjectsAhead < batch.size()) Prefetch(batch[i + kObjectsAhead].address, 128);
    if (i + kPartsAhead >= batch.size()) return;
    if (const SceneObject* object = batch[i + kPartsAhead].object.get()) {
        Prefetch(&object->transform().children(), 64);
        for (const auto& component : object->components())
            Prefetch(component.get(), 128);
    }
}

void SceneGraph::DestroyNow(SceneObject& object) {
    // This makes ShouldBeActiveInHierarchy false, so the Refresh below deactivates the object
    // whatever its parent's state.
    object.destroying_ = true;
    Refresh(object);  // deactivation hooks; stops the routines of the active part

    Scratch scratch(*this);
    std::vector<SceneObject*>& doomed = scratch.list();
    // Collected after the deactivation hooks, so that children they attached are included.
    CollectSubtree(object, doomed);
    for (SceneObject* o : doomed) {
        // Refresh reached only the part that was active; this covers the inactive branches too.
        for (size_t i = 0; i < o->components_.size(); ++i)
            o->components_[i]->StopAllRoutines();
    }
    // All OnDestroy hooks run before anything is freed, so they can still reach other objects of
    // the subtree. Components that were never created get no hook.
    for (SceneObject* o : doomed) {
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component& component = *o->components_[i];
            if (component.destroyed_) continue;
            component.destroyed_ = true;
            if (component.created_) component.OnDestroy();
        }
    }
    for (SceneObject* o : doomed) {
        for (const auto& component : o->components_)
            engine_.hooks().Forget(*component);
    }
    // Freeing comes last, once FrameHooks has forgotten every component. Detach requires the
    // object to be attached.
    Detach(object).reset();
}

void SceneGraph::DestroyNow(Component& component) {
    if (component.destroyed_) return;
    // Set first, so that UpdateLiveness sees the component as no longer fit to live and runs
    // OnDeactivate if it was live.
    component.destroyed_ = true;
    UpdateLiveness(component);
    component.StopAllRoutines();
    if (component.created_) component.OnDestroy();
    engine_.hooks().Forget(component);
    auto& components = component.sceneObject().components_;
    // Looked up only now, because the hooks above may have changed the list. Erasing frees the
    // component, so it must not be touched afterwards.
    const auto it = std::find_if(components.begin(), components.end(),
                                 [&](const auto& c) { return c.get() == &component; });
    if (it != components.end()) components.erase(it);
    ++shapeVersion_;
}

}  // namespace platform

#include "platform/ui/WidgetGroupChain.h"

#include "platform/runtime/Engine.h"
#include "platform/scene/SceneGraph.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

namespace platform {

WidgetGroup::Effect WidgetGroupChain::EffectOn(const SceneObject& object) {
    const std::uint64_t version = object.engine().scenes().graph().shapeVersion();
    if (!gathered_ || version != shapeVersion_) {
        Gather(object);
        shapeVersion_ = version;
        gathered_ = true;
    }
    WidgetGroup::Effect effect;
    for (const WidgetGroup* group : groups_) {
        if (!group->AddTo(effect)) break;
    }
    return effect;
}

void WidgetGroupChain::Gather(const SceneObject& object) {
    groups_.clear();
    for (const SceneObject* o = &object; o; o = o->parent()) {
        if (const WidgetGroup* group = o->GetComponent<WidgetGroup>()) groups_.push_back(group);
    }
}

}  // namespace platform

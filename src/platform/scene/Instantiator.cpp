#include "platform/scene/Instantiator.h"

#include "platform/runtime/Engine.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/InstancePlan.h"
#include "platform/scene/SceneObject.h"

namespace platform {

std::vector<std::unique_ptr<SceneObject>> Instantiator::Build(const InstancePlan& plan) const {
    std::vector<std::unique_ptr<SceneObject>> roots;
    std::vector<SceneObject*> objects(plan.objects.size(), nullptr);
    std::vector<std::vector<Component*>> components(plan.objects.size());

    for (std::size_t i = 0; i < plan.objects.size(); ++i) {
        const PlanObject& planned = plan.objects[i];
        auto object = std::make_unique<SceneObject>(engine_, planned.name);
        objects[i] = object.get();
        object->tag_ = planned.tag;
        object->activeSelf_ = planned.active;
        object->isStatic_ = planned.isStatic;
        object->layer_ = static_cast<std::uint8_t>(planned.layer);
        Transform& transform = object->transform_;
        transform.localPosition_ = planned.position;
        transform.localRotation_ = planned.rotation;
        transform.localScale_ = planned.scale;
        components[i].reserve(planned.components.size());
        for (const PlanComponent& plannedComponent : planned.components) {
            std::unique_ptr<Component> component = plannedComponent.type->Create();
            component->enabled_ = plannedComponent.enabled;
            components[i].push_back(&object->AddComponent(
                std::move(component), plannedComponent.type->hooks(), plannedComponent.type));
        }
        if (planned.parent < 0) {
            roots.push_back(std::move(object));
        } else {
            SceneObject& parent = *objects[static_cast<size_t>(planned.parent)];
            transform.parent_ = &parent.transform_;
            parent.transform_.children_.push_back(std::move(object));
        }
    }

    const std::span<SceneObject* const> all(objects);
    for (std::size_t i = 0; i < plan.objects.size(); ++i) {
        const auto& plannedComponents = plan.objects[i].components;
        for (std::size_t c = 0; c < plannedComponents.size(); ++c) {
            for (const PlanBinder& binder : plannedComponents[c].binders) {
                const BindContext context{all.subspan(static_cast<size_t>(binder.contextOffset)),
                                          &engine_.log()};
                binder.apply(*components[i][c], context);
            }
        }
    }
    return roots;
}

}  // namespace platform

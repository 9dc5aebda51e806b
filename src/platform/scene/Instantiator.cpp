#include "platform/scene/Instantiator.h"

#include "platform/runtime/Engine.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/InstancePlan.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

namespace platform {

std::vector<std::unique_ptr<SceneObject>> Instantiator::Build(const InstancePlan& plan) const {
    std::vector<std::unique_ptr<SceneObject>> roots;
    std::vector<SceneObject*> objects(plan.objects.size(), nullptr);
    std::vector<std::vector<Component*>> components(plan.objects.size());

    for (std::size_t i = 0; i < plan.objects.size(); ++i) {
        const PlanObject& planned = plan.objects[i];
        // Outside any scene nothing is active, so the setters below run no hook.
        auto object = std::make_unique<SceneObject>(engine_, planned.name);
        objects[i] = object.get();
        object->SetTag(planned.tag);
        object->SetActive(planned.active);
        object->SetStatic(planned.isStatic);
        object->SetLayer(planned.layer);
        Transform& transform = object->transform();
        transform.SetLocalPosition(planned.position);
        transform.SetLocalRotation(planned.rotation);
        transform.SetLocalScale(planned.scale);
        components[i].reserve(planned.components.size());
        for (const PlanComponent& plannedComponent : planned.components) {
            Component& added = object->AddComponent(plannedComponent.type->Create(),
                                                    plannedComponent.type->hooks(), plannedComponent.type);
            added.SetEnabled(plannedComponent.enabled);
            components[i].push_back(&added);
        }
        if (planned.parent < 0) {
            roots.push_back(std::move(object));
        } else {
            SceneObject& parent = *objects[static_cast<size_t>(planned.parent)];
            engine_.scenes().graph().AttachChild(std::move(object), parent.transform());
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

#include "motion/ButtonRandomizer.h"

#include "platform/runtime/Engine.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/SceneObject.h"

#include <variant>

using namespace platform;

namespace {

// The ordered buttons belong to the game, a layer above this one: they are known here by their
// registered type and field names. True when the object carries one whose `failOnSubmit` is clear.
bool HasOrderedButtonToShuffle(const SceneObject& object) {
    for (const auto& component : object.components()) {
        const ComponentType* type = component->type();
        if (!type || !type->IsA("OrderedButtonBase")) continue;
        const ComponentField* failOnSubmit = type->FindField("failOnSubmit");
        if (!failOnSubmit || !failOnSubmit->read) return false;
        const Argument value = failOnSubmit->read(*component);
        return std::holds_alternative<bool>(value) && !std::get<bool>(value);
    }
    return false;
}

}  // namespace

void ButtonRandomizer::Randomize() {
    const Transform& parent = transform();
    for (int i = 0; i < parent.childCount(); ++i) {
        SceneObject& child = parent.GetChild(i).sceneObject();
        if (HasOrderedButtonToShuffle(child)) child.SetActive(engine().random().Value() < 0.5f);
    }
}

void ButtonRandomizer::Describe(TypeBuilder<ButtonRandomizer>& type) {
    type.Method("Randomize", &ButtonRandomizer::Randomize);
}

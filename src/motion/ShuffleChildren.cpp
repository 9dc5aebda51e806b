#include "motion/ShuffleChildren.h"

#include "platform/runtime/Engine.h"
#include "platform/scene/Transform.h"
#include "tasks/ListExtensions.h"

#include <vector>

using namespace platform;

void ShuffleChildren::Shuffle() {
    std::vector<Ref<Transform>> children;
    for (int i = 0; i < transform().childCount(); ++i)
        children.emplace_back(transform().GetChild(i));
    ListExtensions::Shuffle(engine().random(), children);
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (Transform* child = children[i].get()) child->SetSiblingIndex(static_cast<int>(i));
    }
}

void ShuffleChildren::Describe(TypeBuilder<ShuffleChildren>& type) {
    type.Method("Shuffle", &ShuffleChildren::Shuffle);
}

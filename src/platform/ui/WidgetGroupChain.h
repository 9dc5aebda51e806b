#pragma once

#include "platform/ui/WidgetGroup.h"

#include <cstdint>
#include <vector>

namespace platform {

class SceneObject;

// The widget groups on an object and on its ancestors, nearest first, for a control that asks every
// frame whether it may respond. They are looked for up the tree only when its shape or the components on
// it have changed since the last time (the scene graph's shape version); the groups' switches are read as
// they are at each call, so a group turned off, faded or made to ignore its parents counts at once.
class WidgetGroupChain {
  public:
    WidgetGroup::Effect EffectOn(const SceneObject& object);

  private:
    void Gather(const SceneObject& object);

    std::vector<const WidgetGroup*> groups_;
    std::uint64_t shapeVersion_ = 0;
    bool gathered_ = false;
};

}  // namespace platform

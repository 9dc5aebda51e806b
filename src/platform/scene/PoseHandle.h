#pragma once

#include "platform/scene/Transform.h"
#include "platform/scene/TransformPose.h"

#include <cstdint>

namespace platform {

// A kept reference to another transform's pose that reads as absent once that transform is gone:
// the slot's generation has moved on by then. Reading it touches only the pose itself.
class PoseHandle {
  public:
    PoseHandle() = default;
    explicit PoseHandle(Transform& transform)
        : pose_(&transform.pose()), generation_(transform.pose().generation) {}

    TransformPose* get() const { return pose_ && pose_->generation == generation_ ? pose_ : nullptr; }

  private:
    TransformPose* pose_ = nullptr;
    std::uint32_t generation_ = 0;
};

}  // namespace platform

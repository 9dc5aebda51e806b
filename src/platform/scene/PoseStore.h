#pragma once

#include "platform/scene/TransformPose.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class Transform;

// Where an engine keeps the poses of its transforms: in blocks of fixed size, so that a pose never moves
// while its transform lives, with the slots of transforms that are gone handed out again.
class PoseStore {
  public:
    PoseStore() = default;
    PoseStore(const PoseStore&) = delete;
    PoseStore& operator=(const PoseStore&) = delete;

    TransformPose& Acquire(Transform& owner);
    void Release(TransformPose& pose);

    // Slots given out and not released.
    std::size_t size() const { return used_ - free_.size(); }

  private:
    static constexpr std::size_t kBlock = 256;

    std::vector<std::unique_ptr<TransformPose[]>> blocks_;
    std::vector<TransformPose*> free_;
    std::size_t used_ = 0;
};

}  // namespace platform

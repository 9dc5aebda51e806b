#include "platform/scene/PoseStore.h"

namespace platform {

TransformPose& PoseStore::Acquire(Transform& owner) {
    TransformPose* pose = nullptr;
    if (!free_.empty()) {
        pose = free_.back();
        free_.pop_back();
    } else {
        if (used_ == blocks_.size() * kBlock) blocks_.push_back(std::make_unique<TransformPose[]>(kBlock));
        pose = &blocks_.back()[used_ % kBlock];
        ++used_;
    }
    const std::uint32_t generation = pose->generation;
    *pose = TransformPose{};
    pose->generation = generation;
    pose->owner = &owner;
    pose->store = this;
    return *pose;
}

void PoseStore::Release(TransformPose& pose) {
    ++pose.generation;
    pose.owner = nullptr;
    pose.parent = nullptr;
    free_.push_back(&pose);
}

}  // namespace platform

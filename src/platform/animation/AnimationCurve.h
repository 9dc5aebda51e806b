#pragma once

#include "platform/scene/TypeBuilder.h"

#include <vector>

namespace platform {

// One key of a keyframed curve: where it sits and the slopes on either side of it.
struct Keyframe {
    float time = 0.f;
    float value = 0.f;
    float inTangent = 0.f;
    float outTangent = 0.f;

    constexpr bool operator==(const Keyframe&) const = default;

    static void Describe(StructBuilder<Keyframe>& type);
};

// A value over time given by keys, evaluated by cubic Hermite interpolation between neighbouring keys
// and held at the first and last key's value outside them. An infinite tangent makes a step.
class AnimationCurve {
  public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {}

    // The keys (0, 0, 0, 1) and (1, 1, 1, 0): the identity on [0, 1].
    static AnimationCurve Default();
    // Puts the default keys back into this curve's own storage, so a warm curve is reset in place.
    void ResetToDefault();

    const std::vector<Keyframe>& keys() const { return keys_; }
    // True for the keys Default() gives.
    bool IsDefault() const;
    void SetKeys(std::vector<Keyframe> keys);

    float Evaluate(float time) const {
        if (shape_ == Shape::Unknown) shape_ = Classify();
        if (shape_ == Shape::Identity) return time <= 0.f ? 0.f : (time >= 1.f ? 1.f : time);
        return EvaluateKeys(time);
    }

    bool operator==(const AnimationCurve& other) const { return keys_ == other.keys_; }

    static void Describe(StructBuilder<AnimationCurve>& type);

  private:
    enum class Shape : unsigned char { Unknown, Identity, Keyed };

    float EvaluateKeys(float time) const;
    Shape Classify() const;

    std::vector<Keyframe> keys_;
    // Whether the keys are the default ones, found at the first evaluation: every tweener evaluates
    // its curve every frame, and most keep the default, which needs no look at the keys at all.
    mutable Shape shape_ = Shape::Unknown;
};

}  // namespace platform

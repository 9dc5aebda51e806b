#include "platform/animation/AnimationCurve.h"

#include <cmath>

namespace platform {

namespace {

constexpr Keyframe kStartKey{0.f, 0.f, 0.f, 1.f};
constexpr Keyframe kEndKey{1.f, 1.f, 1.f, 0.f};

float Hermite(const Keyframe& a, const Keyframe& b, float time) {
    const float span = b.time - a.time;
    if (span <= 0.f) return b.value;
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.f * s3 - 3.f * s2 + 1.f;
    const float h10 = s3 - 2.f * s2 + s;
    const float h01 = -2.f * s3 + 3.f * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace

void Keyframe::Describe(StructBuilder<Keyframe>& type) {
    type.Field("time", &Keyframe::time)
        .Field("value", &Keyframe::value)
        .Field("inTangent", &Keyframe::inTangent)
        .Field("outTangent", &Keyframe::outTangent);
}

AnimationCurve AnimationCurve::Default() {
    return AnimationCurve({kStartKey, kEndKey});
}

void AnimationCurve::ResetToDefault() {
    keys_.resize(2);
    keys_[0] = kStartKey;
    keys_[1] = kEndKey;
    shape_ = Shape::Identity;
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    keys_ = std::move(keys);
    shape_ = Shape::Unknown;
}

bool AnimationCurve::IsDefault() const {
    return keys_.size() == 2 && keys_[0] == kStartKey && keys_[1] == kEndKey;
}

AnimationCurve::Shape AnimationCurve::Classify() const {
    return IsDefault() ? Shape::Identity : Shape::Keyed;
}

float AnimationCurve::EvaluateKeys(float time) const {
    if (keys_.empty()) return 0.f;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    std::size_t next = 1;
    while (keys_[next].time < time)
        ++next;
    return Hermite(keys_[next - 1], keys_[next], time);
}

void AnimationCurve::Describe(StructBuilder<AnimationCurve>& type) {
    type.Field("keys", &AnimationCurve::keys_);
}

}  // namespace platform

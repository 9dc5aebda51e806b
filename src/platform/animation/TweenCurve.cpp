#include "platform/animation/TweenCurve.h"

namespace platform {

TweenCurve& TweenCurve::operator=(const TweenCurve& other) {
    if (this == &other) return *this;
    if (other.shape_ == Shape::Keyed) return *this = *other.keyed_;
    shape_ = other.shape_;
    return *this;
}

TweenCurve& TweenCurve::operator=(const AnimationCurve& curve) {
    if (curve.IsDefault()) {
        shape_ = Shape::Default;
        return *this;
    }
    if (keyed_) {
        *keyed_ = curve;
    } else {
        keyed_ = std::make_unique<AnimationCurve>(curve);
    }
    shape_ = Shape::Keyed;
    return *this;
}

std::optional<AnimationCurve> TweenCurve::curve() const {
    switch (shape_) {
        case Shape::Absent:
            return std::nullopt;
        case Shape::Default:
            return AnimationCurve::Default();
        case Shape::Keyed:
            return *keyed_;
    }
    return std::nullopt;
}

bool TweenCurve::operator==(const AnimationCurve& other) const {
    if (shape_ == Shape::Default) return other.IsDefault();
    return shape_ == Shape::Keyed && *keyed_ == other;
}

}  // namespace platform

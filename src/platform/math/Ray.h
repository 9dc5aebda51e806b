#pragma once

#include "platform/math/Vector3.h"

namespace platform {

// A half-line in world space; `direction` need not be of unit length.
struct Ray {
    Vector3 origin;
    Vector3 direction{0.f, 0.f, 1.f};

    Vector3 GetPoint(float t) const { return origin + direction * t; }
};

// An axis-aligned box in world space.
struct Bounds {
    Vector3 min;
    Vector3 max;

    Vector3 center() const { return (min + max) * 0.5f; }
    bool Intersects(const Bounds& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y &&
               min.z <= o.max.z && max.z >= o.min.z;
    }
};

}  // namespace platform

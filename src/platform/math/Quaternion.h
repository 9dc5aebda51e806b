#pragma once

#include "platform/math/Vector3.h"

#include <cmath>

namespace platform {

// A rotation as a unit quaternion. Euler angles are in degrees and apply about z, then x, then y.
struct Quaternion {
    float x = 0.f;
    float y = 0.f;
    float z = 0.f;
    float w = 1.f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0.f, 0.f, 0.f, 1.f}; }
    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    static Quaternion AngleAxis(float degrees, const Vector3& axis);
    static Quaternion Inverse(const Quaternion& q);
    static float Dot(const Quaternion& a, const Quaternion& b);
    // The smaller angle between two rotations, in degrees.
    static float Angle(const Quaternion& a, const Quaternion& b);
    // Spherical interpolation along the shorter arc; t is clamped to [0, 1].
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Slerp's result before it is scaled to unit length, for callers that normalise it themselves.
    // Inline, with the arc's weights out of line: tweeners interpolate thousands of rotations every frame,
    // nearly all of them between rotations so close that a lerp is as exact.
    static Quaternion SlerpDirection(const Quaternion& a, const Quaternion& b, float t) {
        // Between a rotation and itself every step is that rotation: the common case of an object
        // carried onto another without turning.
        if (a == b) return a;
        float cosTheta = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
        // Take the shorter arc.
        const float sign = cosTheta < 0.f ? -1.f : 1.f;
        cosTheta *= sign;
        float wa = 1.f - t;
        float wb = t;
        // Rotations less than about two degrees apart take a normalised lerp instead of the arc.
        if (cosTheta < 0.9995f) ArcWeights(cosTheta, t, wa, wb);
        wb *= sign;
        return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
    }

    Vector3 EulerAngles() const;
    // Scaled to unit length; a zero quaternion gives the identity. Products and near lerps of unit
    // quaternions are within 2^-12 of unit length, where one Newton step of the reciprocal square root
    // from 1 is as exact as a float holds (the error is below 3/8 of 2^-24), and much faster.
    Quaternion Normalized() const {
        const float lengthSquared = x * x + y * y + z * z + w * w;
        if (lengthSquared <= 1e-24f) return identity();
        const float inverse = std::fabs(lengthSquared - 1.f) < 0x1p-12f ? 1.5f - 0.5f * lengthSquared
                                                                        : 1.f / std::sqrt(lengthSquared);
        return {x * inverse, y * inverse, z * inverse, w * inverse};
    }

    // Inline: tweeners compose rotations for thousands of objects every frame.
    Quaternion operator*(const Quaternion& o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    Vector3 operator*(const Vector3& v) const;
    constexpr bool operator==(const Quaternion&) const = default;

  private:
    // The weights of the two ends along the arc between rotations cosTheta apart (cosTheta >= 0).
    static void ArcWeights(float cosTheta, float t, float& wa, float& wb);
};

}  // namespace platform

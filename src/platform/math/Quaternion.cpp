#include "platform/math/Quaternion.h"

#include "platform/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace platform {

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    const Quaternion qx = AngleAxis(xDegrees, {1.f, 0.f, 0.f});
    const Quaternion qy = AngleAxis(yDegrees, {0.f, 1.f, 0.f});
    const Quaternion qz = AngleAxis(zDegrees, {0.f, 0.f, 1.f});
    return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 n = axis.Normalized();
    const float half = degrees * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
    const float lengthSquared = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
    if (lengthSquared <= 0.f) return identity();
    const float inv = 1.f / lengthSquared;
    return {-q.x * inv, -q.y * inv, -q.z * inv, q.w * inv};
}

float Quaternion::Dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    const float d = std::min(std::fabs(Dot(a.Normalized(), b.Normalized())), 1.f);
    return d > 1.f - 1e-6f ? 0.f : 2.f * std::acos(d) * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpDirection(a, b, t).Normalized();
}

namespace {

// acos(c) for c in [0, 1], as sqrt(1 - c) times a degree-7 polynomial fitted to float precision. The
// polynomials are evaluated in Estrin's form: a shorter chain of dependent steps than Horner's, which is
// what bounds their speed here.
float ArcCosine(float c) {
    constexpr float a0 = 1.570796312505f, a1 = -2.145996894900e-1f, a2 = 8.899561391894e-2f,
                    a3 = -5.028845578873e-2f, a4 = 3.125903583854e-2f, a5 = -1.768672385789e-2f,
                    a6 = 7.149144314835e-3f, a7 = -1.411853801158e-3f;
    const float c2 = c * c;
    const float c4 = c2 * c2;
    const float low = (a0 + a1 * c) + c2 * (a2 + a3 * c);
    const float high = (a4 + a5 * c) + c2 * (a6 + a7 * c);
    return std::sqrt(1.f - c) * (low + c4 * high);
}

// sin(x) for x in [-pi/2, pi/2], odd degree 9, within 1.3e-7 of the sine relative to it.
float SineWithinQuarterTurn(float x) {
    constexpr float s1 = -1.666665998815e-1f, s2 = 8.333075658722e-3f, s3 = -1.981020634706e-4f,
                    s4 = 2.606978413200e-6f;
    const float y = x * x;
    const float p = (s1 + s2 * y) + (y * y) * (s3 + s4 * y);
    return x + (x * y) * p;
}

}  // namespace

void Quaternion::ArcWeights(float cosTheta, float t, float& wa, float& wb) {
    const float inverseSinTheta = 1.f / std::sqrt((1.f - cosTheta) * (1.f + cosTheta));
    if (t < 0.f || t > 1.f) {
        // Beyond the ends the arc's angles leave the range the polynomials hold.
        const float theta = std::acos(cosTheta);
        wa = std::sin((1.f - t) * theta) * inverseSinTheta;
        wb = std::sin(t * theta) * inverseSinTheta;
        return;
    }
    // cosTheta >= 0, so theta <= pi/2 and both angles below stay within a quarter turn.
    const float theta = ArcCosine(cosTheta);
    wa = SineWithinQuarterTurn((1.f - t) * theta) * inverseSinTheta;
    wb = SineWithinQuarterTurn(t * theta) * inverseSinTheta;
}

Vector3 Quaternion::EulerAngles() const {
    // Rows of the rotation matrix needed to invert R = Ry * Rx * Rz.
    const float r02 = 2.f * (x * z + w * y);
    const float r10 = 2.f * (x * y + w * z);
    const float r11 = 1.f - 2.f * (x * x + z * z);
    const float r12 = 2.f * (y * z - w * x);
    const float r22 = 1.f - 2.f * (x * x + y * y);
    const float r00 = 1.f - 2.f * (y * y + z * z);
    const float r20 = 2.f * (x * z - w * y);

    const float sinX = std::clamp(-r12, -1.f, 1.f);
    float ex = std::asin(sinX);
    float ey = 0.f;
    float ez = 0.f;
    if (std::fabs(sinX) < 0.9999f) {
        ey = std::atan2(r02, r22);
        ez = std::atan2(r10, r11);
    } else {
        ey = std::atan2(-r20, r00);
    }
    const auto wrap = [](float degrees) {
        return degrees < 0.f ? degrees + 360.f : degrees;
    };
    return {wrap(ex * Mathf::Rad2Deg), wrap(ey * Mathf::Rad2Deg), wrap(ez * Mathf::Rad2Deg)};
}

Vector3 Quaternion::operator*(const Vector3& v) const {
    // v' = v + 2w(q x v) + 2(q x (q x v))
    const Vector3 q{x, y, z};
    const Vector3 t = Vector3::Cross(q, v) * 2.f;
    return v + t * w + Vector3::Cross(q, t);
}

}  // namespace platform

#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

#include <array>

namespace platform {

// A 4x4 matrix acting on column vectors; element (row, column) is m[row * 4 + column].
struct Matrix4x4 {
    std::array<float, 16> m{1.f, 0.f, 0.f, 0.f, 0.f, 1.f, 0.f, 0.f, 0.f, 0.f, 1.f, 0.f, 0.f, 0.f, 0.f, 1.f};

    static Matrix4x4 identity() { return {}; }
    static Matrix4x4 TRS(const Vector3& translation, const Quaternion& rotation, const Vector3& scale);

    float operator()(int row, int column) const { return m[static_cast<size_t>(row * 4 + column)]; }
    float& operator()(int row, int column) { return m[static_cast<size_t>(row * 4 + column)]; }

    Matrix4x4 operator*(const Matrix4x4& o) const;
    // Inline: world-space tweeners move thousands of points into their parents' space every frame.
    Vector3 MultiplyPoint(const Vector3& p) const {
        const float w = m[12] * p.x + m[13] * p.y + m[14] * p.z + m[15];
        const Vector3 r{m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3],
                        m[4] * p.x + m[5] * p.y + m[6] * p.z + m[7],
                        m[8] * p.x + m[9] * p.y + m[10] * p.z + m[11]};
        return w != 0.f && w != 1.f ? r / w : r;
    }
    Vector3 MultiplyVector(const Vector3& v) const;
    // The general inverse; a singular matrix gives the identity.
    Matrix4x4 Inverse() const;
};

}  // namespace platform

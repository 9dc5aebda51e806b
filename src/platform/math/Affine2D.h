#pragma once

#include "platform/math/Matrix4x4.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

namespace platform {

// A 2D affine map (x, y) -> (a x + c y + tx, b x + d y + ty): how a UI element's own frame lies in its
// canvas, seen straight on, so rotations about any axis show as they would on a flat screen.
struct Affine2D {
    float a = 1.f, b = 0.f, c = 0.f, d = 1.f, tx = 0.f, ty = 0.f;

    // The x, y part of a transform matrix.
    static Affine2D FromMatrix(const Matrix4x4& m) {
        return {m(0, 0), m(1, 0), m(0, 1), m(1, 1), m(0, 3), m(1, 3)};
    }

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    float determinant() const { return a * d - b * c; }
    // False, leaving `out` untouched, when the map squashes everything onto a line or a point.
    bool Invert(Affine2D& out) const {
        const float det = determinant();
        if (det == 0.f) return false;
        const float inv = 1.f / det;
        out = {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
        return true;
    }
    // True when `p` (in the outer frame) lies inside `rect` of this frame. Upright frames, the usual
    // ones, are tested without inverting the map.
    bool Hits(const Rect& rect, Vector2 p) const {
        if (b == 0.f && c == 0.f && a != 0.f && d != 0.f) {
            const float x0 = a * rect.x + tx;
            const float x1 = a * (rect.x + rect.width) + tx;
            const float y0 = d * rect.y + ty;
            const float y1 = d * (rect.y + rect.height) + ty;
            return p.x >= (a > 0.f ? x0 : x1) && p.x < (a > 0.f ? x1 : x0) && p.y >= (d > 0.f ? y0 : y1) &&
                   p.y < (d > 0.f ? y1 : y0);
        }
        Affine2D inverse;
        return Invert(inverse) && rect.Contains(inverse.Apply(p));
    }
};

}  // namespace platform

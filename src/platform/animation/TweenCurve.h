#pragma once

#include "platform/animation/AnimationCurve.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace platform {

// A tweener's value curve: absent, the default one (the identity on [0, 1]) or keyed. The default
// needs no storage, so that a tweener's record stays small and Begin resets it without allocating.
class TweenCurve {
  public:
    TweenCurve() = default;
    TweenCurve(std::nullopt_t) {}
    TweenCurve(const AnimationCurve& curve) { *this = curve; }
    TweenCurve(const std::optional<AnimationCurve>& curve) {
        if (curve) *this = *curve;
    }
    TweenCurve(const TweenCurve& other) { *this = other; }
    TweenCurve(TweenCurve&&) noexcept = default;
    TweenCurve& operator=(const TweenCurve& other);
    TweenCurve& operator=(TweenCurve&&) noexcept = default;
    TweenCurve& operator=(const AnimationCurve& curve);

    static TweenCurve Default() {
        TweenCurve curve;
        curve.shape_ = Shape::Default;
        return curve;
    }
    // Back to the default curve; storage that held keys is kept for the next keyed curve.
    void ResetToDefault() { shape_ = Shape::Default; }

    explicit operator bool() const { return shape_ != Shape::Absent; }
    bool keyed() const { return shape_ == Shape::Keyed; }
    // The curve at `time`; only for a curve that is present.
    float Evaluate(float time) const {
        if (shape_ == Shape::Default) return time <= 0.f ? 0.f : (time >= 1.f ? 1.f : time);
        return keyed_->Evaluate(time);
    }
    // The curve as keys, or none when absent.
    std::optional<AnimationCurve> curve() const;

    bool operator==(const TweenCurve& other) const { return curve() == other.curve(); }
    bool operator==(const AnimationCurve& other) const;

  private:
    enum class Shape : std::uint8_t { Absent, Default, Keyed };

    std::unique_ptr<AnimationCurve> keyed_;
    Shape shape_ = Shape::Absent;
};

// A curve that may be absent: null in scene data, else {"keys": [...]}.
template <>
struct FieldCodec<TweenCurve> {
    static ValueBinder<TweenCurve> Compile(const Json& value, CompileContext& context) {
        if (value.isNull()) return codec::Constant(TweenCurve());
        ValueBinder<AnimationCurve> curve = FieldCodec<AnimationCurve>::Compile(value, context);
        if (!curve) return {};
        return [curve = std::move(curve)](TweenCurve& out, const BindContext& bind) {
            AnimationCurve made;
            curve(made, bind);
            out = made;
        };
    }
};

}  // namespace platform

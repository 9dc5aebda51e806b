#pragma once

#include "platform/math/Mathf.h"
#include "platform/scene/EnumTraits.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace platform {

// How a tweener shapes its factor before it reaches the property.
enum class TweenMethod : std::uint8_t {
    Linear = 0,
    EaseIn = 1,
    EaseOut = 2,
    EaseInOut = 3,
    BounceIn = 4,
    BounceOut = 5
};

// What a tweener does when its factor reaches an end.
enum class TweenStyle : std::uint8_t { Once = 0, Loop = 1, PingPong = 2 };

namespace AnimationOrTween {
enum class Direction { Reverse = -1, Toggle = 0, Forward = 1 };
}  // namespace AnimationOrTween

// The easing arithmetic every tweener family shares.
struct TweenMath {
    // The single-precision constants the easing formulas are defined with.
    static constexpr float kHalfPi = 1.5707964f;
    static constexpr float kTwoPi = 6.2831855f;

    // Four parabola segments rising from 0 to 1.
    static float Bounce(float v);
    // Clamps `factor` to [0, 1] and shapes it by `method`. Inline: every tweener runs it every frame.
    [[gnu::always_inline]] static float Ease(TweenMethod method, bool steeperCurves, float factor) {
        const float val = Mathf::Clamp01(factor);
        switch (method) {
            case TweenMethod::Linear:
                return val;
            case TweenMethod::EaseIn:
                return steeperCurves ? val * val : 1.f - std::sin(kHalfPi * (1.f - val));
            case TweenMethod::EaseOut:
                return steeperCurves ? 1.f - (1.f - val) * (1.f - val) : std::sin(kHalfPi * val);
            case TweenMethod::EaseInOut:
                return steeperCurves ? SteepInOut(val) : val - std::sin(kTwoPi * val) / kTwoPi;
            case TweenMethod::BounceIn:
                return Bounce(val);
            case TweenMethod::BounceOut:
                return 1.f - Bounce(1.f - val);
        }
        return val;
    }

  private:
    static float SteepInOut(float val) {
        const float s = 2.f * val - 1.f;
        const float m = 1.f - (1.f - std::fabs(s)) * (1.f - std::fabs(s));
        return (s >= 0.f ? m : -m) * 0.5f + 0.5f;
    }
};

template <>
struct EnumTraits<TweenMethod> {
    static constexpr std::array entries{
        EnumEntry{TweenMethod::Linear, "Linear"},     EnumEntry{TweenMethod::EaseIn, "EaseIn"},
        EnumEntry{TweenMethod::EaseOut, "EaseOut"},   EnumEntry{TweenMethod::EaseInOut, "EaseInOut"},
        EnumEntry{TweenMethod::BounceIn, "BounceIn"}, EnumEntry{TweenMethod::BounceOut, "BounceOut"}};
};

template <>
struct EnumTraits<TweenStyle> {
    static constexpr std::array entries{EnumEntry{TweenStyle::Once, "Once"},
                                        EnumEntry{TweenStyle::Loop, "Loop"},
                                        EnumEntry{TweenStyle::PingPong, "PingPong"}};
};

template <>
struct EnumTraits<AnimationOrTween::Direction> {
    static constexpr std::array entries{EnumEntry{AnimationOrTween::Direction::Reverse, "Reverse"},
                                        EnumEntry{AnimationOrTween::Direction::Toggle, "Toggle"},
                                        EnumEntry{AnimationOrTween::Direction::Forward, "Forward"}};
};

}  // namespace platform

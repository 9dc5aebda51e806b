#pragma once

namespace platform {

class Time;

// The frame's durations and times as tweeners read them: once a frame for all of them.
struct TweenClock {
    float delta;
    float time;
    float realDelta;
    float realTime;

    static TweenClock Of(const Time& time);
};

}  // namespace platform

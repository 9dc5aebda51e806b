#pragma once

#include "platform/math/Vector2.h"

#include <string>

// One line of an automation script, checked when the script is read.
struct ScriptCommand {
    enum class Kind {
        Wait,             // wait SECONDS
        Frames,           // frames N
        Tap,              // tap PATH
        Point,            // point PATH
        Drag,             // drag PATH DX DY
        Call,             // call TYPE METHOD [ARG ...]
        SetText,          // set-text PATH TEXT | set-text TYPE FIELD TEXT
        WaitUntilActive,  // wait-until-active PATH [TIMEOUT]
        WaitUntilLog,     // wait-until-log TEXT [TIMEOUT]
        ExpectActive,     // expect-active PATH
        ExpectInactive,   // expect-inactive PATH
        ExpectText,       // expect-text PATH TEXT
        ExpectLog,        // expect-log TEXT
        Screenshot,       // screenshot FILE
        Quit,             // quit
    };

    static constexpr float kDefaultTimeout = 30.f;
    // The largest numbers a script may give: a day of game time, ten million frames (two days at 60 a
    // second), a hundred thousand pixels. Anything larger is a mistake, and would not fit the counts.
    static constexpr float kMaxSeconds = 86400.f;
    static constexpr long long kMaxFrames = 10'000'000;
    static constexpr float kMaxPixels = 100'000.f;

    Kind kind = Kind::Quit;
    int line = 0;
    // The line as written, for messages.
    std::string source;
    // The object path, type name or file the command names first.
    std::string target;
    // What follows the target: the text to type or expect, or the method and its arguments.
    std::string rest;
    float seconds = 0.f;
    long long count = 0;
    platform::Vector2 offset;
};

#pragma once

#include "app/automation/ScriptCommand.h"
#include "platform/runtime/Result.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reads an automation script: one command a line; a '#' at the start of a line, or after a blank and
// outside double quotes, starts a comment. A text may be written in double quotes to keep blanks at its
// ends, a '#' or a trailing number. Every line is checked before anything runs.
class ScriptParser {
  public:
    // The first line that cannot be read, and why.
    struct Error {
        int line = 0;
        std::string reason;
    };

    static platform::Result<std::vector<ScriptCommand>, Error> Parse(std::string_view script);

    // Splits off the first blank-separated word (a double-quoted word keeps its blanks).
    static std::pair<std::string, std::string> SplitWord(std::string_view text);
    // The text without the double quotes around it, if it has them.
    static std::string Unquote(std::string_view text);
    // A whole number or a decimal one, nothing else.
    static std::optional<float> Number(std::string_view text);
};

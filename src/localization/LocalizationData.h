#pragma once

#include "platform/runtime/Result.h"

#include <string>
#include <string_view>
#include <vector>

namespace Orvanne::Brelvox {

// One row of the shell's text table: a key and its English and Spanish texts.
struct LocalizationItem {
    std::string Key;
    std::string English;
    std::string Spanish;
};

// The shell's text table as the file "OBXLocalizationFile" holds it: {"items": [{"Key", "English",
// "Spanish"}, ...]}. Members are read by name, case-sensitively; missing ones read as empty.
struct LocalizationData {
    std::vector<LocalizationItem> items;

    // The table in `text`, or why it cannot be read (with the line and column when the JSON is at fault,
    // text nested too deeply among it).
    static platform::Result<LocalizationData> Parse(std::string_view text);
};

}  // namespace Orvanne::Brelvox

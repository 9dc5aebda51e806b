#pragma once

#include "platform/data/Json.h"

#include <string>

namespace scenegen {

// Two-space indented JSON with a final newline; lists of plain values stay on one line, so that
// positions and sizes read as [640, 360, 0] and a diff shows what moved.
std::string PrettyJson(const platform::Json& value);

}  // namespace scenegen

#pragma once

#include "platform/data/Json.h"

#include <string>

namespace scenegen {

// What the first line of every file scenegen writes says.
inline constexpr const char* kGenerated =
    "Written by scenegen from assets/content: edit the catalogue and run scenegen, not this file.";

// Two-space indented JSON with a final newline; lists of plain values stay on one line, so that
// positions and sizes read as [640, 360, 0] and a diff shows what moved.
std::string PrettyJson(const platform::Json& value);

// A generated document: as PrettyJson, its first line a member of its own ("generated", which the game's
// loader passes over) that names what wrote it.
std::string GeneratedJson(const platform::Json& value);

}  // namespace scenegen
